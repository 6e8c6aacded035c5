// The first hyperpolarizability: at zero photon energy against central
// differences of the dipole in finite fields, symmetric in its three
// indices, zero for a centrosymmetric molecule; the iterative routes agree
// with one another where their processes coincide.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/common_arrays_c.h"
#include "polar_fixture.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;

// Largest absolute value among the first n entries, 0 when n is 0. The test below scales its
// tolerance by it, so components that vanish by symmetry are not held to a relative error of their
// own.
double largest(const double* v, int n) {
  double m = 0.0;
  for (int k = 0; k < n; ++k) m = std::max(m, std::fabs(v[k]));
  return m;
}

TEST_F(PolarJob, StaticBetaAgainstFiniteFields) {
  const Molecule molecules[] = {{"AM1", "water", water()},
                                {"AM1", "formaldehyde", formaldehyde()},
                                {"AM1", "HCN", hydrogen_cyanide()}};
  for (const Molecule& m : molecules) {
    const std::string what = std::string(m.keys) + " " + m.name;
    main_job(std::string(m.keys) + " 1SCF SCFCRT=1.D-12", m.atoms);
    double ff[27];
    // The second differences divide by h squared, 2.5e-5 here, so an error in a dipole grows by up
    // to about 40000 times; hence the tight SCFCRT. The call ends with an SCF at zero field, which
    // beta_at needs for its orbitals.
    finite_field_beta(0.005, ff);
    beta_at(0.0, 0);
    ASSERT_FALSE(karerr) << what;
    const double big = largest(ff, 27);
    for (int i = 1; i <= 3; ++i)
      for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b) {
          // The flat table runs fastest over the dipole index: i=2, a=1, b=3 reads ff[1 + 0 + 18]
          // = ff[19].
          const double v = ff[(i - 1) + 3 * (a - 1) + 9 * (b - 1)];
          EXPECT_NEAR(polar_c::beta(i, a, b), v, 0.01 * big) << what << " " << i << a << b;
        }
  }
}

TEST_F(PolarJob, StaticBetaSymmetricAndTheSameByEveryProcess) {
  // At zero photon energy the static, second-harmonic, Pockels and
  // rectification tensors are one tensor, symmetric in its three indices.
  main_job("AM1 1SCF SCFCRT=1.D-10", formaldehyde());
  Array3<double> reference;
  // Process 0 has to come first, because its pass fills the reference that the other three are
  // compared with.
  for (int iwflb : {0, 1, 2, 3}) {
    beta_at(0.0, iwflb);
    ASSERT_FALSE(karerr) << iwflb;
    const Array3<double>& b = polar_c::beta;
    if (iwflb == 0) reference = b;
    double big = 0.0;
    for (double v : reference) big = std::max(big, std::fabs(v));
    for (int i = 1; i <= 3; ++i)
      for (int a = 1; a <= 3; ++a)
        for (int c = 1; c <= 3; ++c) {
          EXPECT_NEAR(b(i, a, c), reference(i, a, c), 1.0e-4 * big) << iwflb << " " << i << a << c;
          // Swapping the first two indices here and the last two below is enough for full
          // symmetry, as the two swaps generate all six orders of the indices.
          EXPECT_NEAR(b(i, a, c), b(a, i, c), 1.0e-4 * big) << iwflb << " " << i << a << c;
          EXPECT_NEAR(b(i, a, c), b(i, c, a), 1.0e-4 * big) << iwflb << " " << i << a << c;
        }
  }
}

// Inversion reverses the sign of a third-rank tensor but leaves these molecules unchanged, so each
// component must equal its own negative. With no nonzero scale to compare against, the bounds are
// absolute.
TEST_F(PolarJob, CentrosymmetricMoleculesHaveNoBeta) {
  const Molecule molecules[] = {{"AM1", "N2", nitrogen()}, {"AM1", "CO2", carbon_dioxide()},
                                {"AM1", "ethylene", ethylene()}, {"PM6", "benzene", benzene()},
                                {"PM6", "SF6", sulfur_hexafluoride()}};
  for (const Molecule& m : molecules) {
    main_job(std::string(m.keys) + " 1SCF SCFCRT=1.D-10", m.atoms);
    for (int iwflb : {0, 1}) {
      beta_at(iwflb == 0 ? 0.0 : 0.25, iwflb);
      ASSERT_FALSE(karerr) << m.name;
      for (double v : polar_c::beta) EXPECT_LT(std::fabs(v), 1.0e-5) << m.name << " " << iwflb;
      EXPECT_LT(polar_c::beta_magnitude, 1.0e-5) << m.name;
    }
  }
}

TEST_F(PolarJob, IterativeAndFirstOrderRoutesAgree) {
  // betaf (second harmonic) and nonbet, beopor (Pockels) and nonope, beopor
  // (rectification) and nonor, at 0.25 and 0.5 eV.
  struct Route {
    int iwflb, kind;
  };
  main_job("AM1 1SCF SCFCRT=1.D-10", formaldehyde());
  for (double ev : {0.25, 0.5})
    for (const Route r : {Route{1, -1}, Route{2, -2}, Route{3, -3}}) {
      beta_at(ev, r.iwflb);
      ASSERT_FALSE(karerr) << ev << " " << r.iwflb;
      // Kept before the second route runs, since both routes leave their result in polar_c::beta.
      const Array3<double> iterated = polar_c::beta;
      const double magnitude = polar_c::beta_magnitude;
      beta_from_first_order(ev, r.kind);
      ASSERT_FALSE(karerr) << ev << " " << r.kind;
      double big = 0.0;
      for (double v : iterated) big = std::max(big, std::fabs(v));
      // Without a sizeable tensor the comparison would prove little: two zero results would agree.
      // It also keeps the tolerance below above 1.0e-4.
      ASSERT_GT(big, 1.0);
      for (int i = 1; i <= 3; ++i)
        for (int a = 1; a <= 3; ++a)
          for (int b = 1; b <= 3; ++b)
            EXPECT_NEAR(polar_c::beta(i, a, b), iterated(i, a, b), 1.0e-4 * big) << ev << " " << r.kind << " " << i << a << b;
      EXPECT_NEAR(polar_c::beta_magnitude, magnitude, 1.0e-4 * magnitude) << ev << " " << r.kind;
    }
}

}  // namespace
}  // namespace karvo::setup_test
