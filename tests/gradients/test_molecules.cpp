// The gradient is the derivative of the program's own heat of formation:
// every component against the central difference of the heat (step 5e-4
// Angstrom or radian, SCF converged to 1e-10), for molecules, ions,
// radicals, d-orbital atoms, the correction terms and a field.
#include "job_fixture.h"
#include "molecules.h"
#include <algorithm>

namespace karvo::gradient_test {
namespace {

void check_all(JobTest& t, const Case& c, double tolerance) {
  SCOPED_TRACE(std::string(c.what) + ": " + c.keys);
  ASSERT_TRUE(t.job(c.keys, c.geometry));
  const std::vector<double> g = t.gradient();
  ASSERT_FALSE(karerr);
  double sum[3] = {0.0, 0.0, 0.0};
  for (int i = 1; i <= nvar; ++i) {
    SCOPED_TRACE(i);
    const double d = t.difference(i);
    EXPECT_NEAR(g[i - 1], d, tolerance);
    sum[(i - 1) % 3] += g[i - 1];
  }
  for (double s : sum) EXPECT_NEAR(s, 0.0, 1e-5);
}

class Molecules : public JobTest {};

TEST_F(Molecules, PreciseGradientIsTheDerivativeOfTheHeat) {
  const std::vector<Case> cases = {
      {"water", "MNDO 1SCF PRECISE SCFCRT=1.D-10", water},
      {"water", "AM1 1SCF PRECISE SCFCRT=1.D-10", water},
      {"water", "PM3 1SCF PRECISE SCFCRT=1.D-10", water},
      {"water", "RM1 1SCF PRECISE SCFCRT=1.D-10", water},
      {"water", "PM6 1SCF PRECISE SCFCRT=1.D-10", water},
      {"ethanol", "MNDO 1SCF PRECISE SCFCRT=1.D-10", ethanol},
      {"ethanol", "AM1 1SCF PRECISE SCFCRT=1.D-10", ethanol},
      {"ethanol", "PM3 1SCF PRECISE SCFCRT=1.D-10", ethanol},
      {"ethanol", "RM1 1SCF PRECISE SCFCRT=1.D-10", ethanol},
      {"ethanol", "PM6 1SCF PRECISE SCFCRT=1.D-10", ethanol},
      {"ammonium", "PM6 1SCF PRECISE CHARGE=1 SCFCRT=1.D-10", ammonium},
      {"methyl radical", "PM6 UHF 1SCF PRECISE SCFCRT=1.D-10", methyl},
      {"sulfur dioxide, d orbitals", "PM6 1SCF PRECISE SCFCRT=1.D-10", so2},
      {"sulfur dioxide, d orbitals", "MNDOD 1SCF PRECISE SCFCRT=1.D-10", so2},
      {"N-methylacetamide, nitrogen term", "PM6 1SCF PRECISE SCFCRT=1.D-10", nma},
      {"N-methylacetamide, peptide term", "AM1 MMOK 1SCF PRECISE SCFCRT=1.D-10", nma},
  };
  for (const auto& c : cases) check_all(*this, c, 0.003);
}

// The dispersion and hydrogen-bond terms of the corrected methods carry
// their own Cartesian gradients; the heat's difference must see them.  The
// PM6-DH2 and PM6-H hydrogen-bond terms hold the net charges fixed in their
// gradient, so they are not in this table.
TEST_F(Molecules, CorrectedMethodsGradientIsTheDerivativeOfTheHeat) {
  const char* const dimer =
      "O 0.0 1 0.0 1 0.0 1\nH 0.957 1 0.0 1 0.0 1\nH -0.24 1 0.927 1 0.0 1\n"
      "O 2.9 1 0.3 1 0.2 1\nH 3.3 1 1.1 1 0.1 1\nH 3.3 1 -0.4 1 0.5 1\n";
  const std::vector<Case> cases = {
      {"water dimer", "PM6-D 1SCF PRECISE SCFCRT=1.D-10", dimer},
      {"water dimer", "PM6-DH+ 1SCF PRECISE SCFCRT=1.D-10", dimer},
      {"water dimer", "PM6-D3 1SCF PRECISE SCFCRT=1.D-10", dimer},
      {"water dimer", "PM6-D2X 1SCF PRECISE SCFCRT=1.D-10", dimer},
  };
  for (const auto& c : cases) check_all(*this, c, 0.003);
}

TEST_F(Molecules, DefaultGradientWithinTheOneSidedScheme) {
  const std::vector<Case> cases = {
      {"water", "PM6 1SCF SCFCRT=1.D-10", water},
      {"ethanol", "AM1 1SCF SCFCRT=1.D-10", ethanol},
      {"methyl radical", "AM1 UHF 1SCF SCFCRT=1.D-10", methyl},
      {"sulfur dioxide", "PM6 1SCF SCFCRT=1.D-10", so2},
  };
  for (const auto& c : cases) check_all(*this, c, 0.1);
}

// The correction terms of the table above are really present: the peptide
// torsion and the PM6 nitrogen term change the gradient.
TEST_F(Molecules, CorrectionTermsTakePartInTheGradient) {
  struct Pair {
    const char* with;
    const char* without;
    bool (*active)();
  };
  const std::vector<Pair> cases = {
      {"AM1 MMOK 1SCF PRECISE", "AM1 NOMM 1SCF PRECISE", [] { return molmec_c::nnhco > 0; }},
      {"PM6 1SCF PRECISE", "PM6 1SCF PRECISE", [] { return mm_corrections(1) && method_pm6_plus; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.with);
    ASSERT_TRUE(job(c.with, nma));
    EXPECT_TRUE(c.active());
    const std::vector<double> a = gradient();
    double largest = 0.0;
    if (std::string(c.with) == c.without) {
      // the nitrogen term alone: switched off by hand, the bonding held
      mm_corrections(1) = false;
      const BondingHeld held;
      const std::vector<double> b = gradient();
      for (int i = 0; i < nvar; ++i) largest = std::max(largest, std::fabs(a[i] - b[i]));
    } else {
      ASSERT_TRUE(job(c.without, nma));
      const std::vector<double> b = gradient();
      for (int i = 0; i < nvar; ++i) largest = std::max(largest, std::fabs(a[i] - b[i]));
    }
    EXPECT_GT(largest, 0.01);
  }
}

}  // namespace
}  // namespace karvo::gradient_test
