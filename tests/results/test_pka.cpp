// pKa of hydroxyl hydrogens: which hydrogens count, the estimate and its
// order, and the job's state put back afterwards.  The job is set up with
// PM6's parameters and its SCF runs; the trace hook of the energy hub then
// gives each evaluation its density.
#include <cmath>
#include <string>
#include <vector>

#include "main/setup.h"
#include "modules/format.h"
#include "results_fixture.h"
#include "run_state.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

// Coefficients of pKa = c1 q + c2 r + c3, with q the hydrogen's net charge and r its O-H distance.
// For q = 0.3 and r = 0.96 this is -86.416 + 27.541 + 89.117 = 30.243. As c1 is negative, a more
// positive hydrogen has a lower pKa.
constexpr double c1 = -288.0530769, c2 = 28.6888717, c3 = 89.1172382;

std::vector<std::vector<double>> densities;  // diagonal of each evaluation's density, in turn
int evaluations = 0;

// Stands in for the SCF result: after each "iter" step the density is replaced by the next
// prepared diagonal, which fixes the net charges exactly. Other steps are ignored and not counted.
void after_step(const char* operation) {
  if (std::string(operation) != "iter") return;
  // Once the list is used up the last entry is repeated. The list must not be empty when the hook
  // is installed.
  const std::vector<double>& d = densities[std::min<std::size_t>(evaluations, densities.size() - 1)];
  ++evaluations;
  common_arrays_c::p.fill(0.0);
  for (int i = 1; i <= molkst_c::norbs; ++i) common_arrays_c::p(ipack(i, i)) = d[i - 1];
}

// run() is set_up() followed by estimate(). They are separate so that a test can change parameters
// after the job's set-up and before the estimate.
class Pka : public ResultsTest {
 protected:
  Array1<int> sorted_atoms, atoms_in_order;
  Array1<double> sorted_pka, pka_in_order;
  int count = 0;

  void SetUp() override {
    ResultsTest::SetUp();
    keywords("PM6 1SCF PKA");
    // These two are globals and outlive a test, so each test starts by clearing them.
    evaluations = 0;
    densities.clear();
  }
  void TearDown() override {
    // Cleared here too, so that a test that ends early does not leave its hook to the next one.
    compfg_trace = nullptr;
    ResultsTest::TearDown();
  }
  // Set up the job and run the estimate; the net charges of the hydrogens
  // in the pKa evaluation are given per atom (heavy atoms get their core
  // charge back).
  void run(const std::vector<double>& h_charge) {
    set_up();
    estimate(h_charge);
  }
  // The job's set-up of the geometry given to atoms().
  static void set_up() {
    test_state::job();
    ASSERT_FALSE(karerr);
  }
  void estimate(const std::vector<double>& h_charge) {
    // It runs before the hook is installed, so it is neither replaced nor counted in evaluations.
    compfg(xparam, true, escf, true, grad, false);  // the job's own SCF, before the final print
    std::vector<double> pka_density, job_density;
    for (int i = 1; i <= numat; ++i)
      for (int k = nfirst(i); k <= nlast(i); ++k) {
        const int n = nlast(i) - nfirst(i) + 1;
        const double core = parameters_c::tore(nat(i));
        // A hydrogen's single orbital gets 1 - q electrons, so 0.3 gives 0.7. A heavy atom's core
        // charge is spread evenly over its orbitals, 6 / 4 = 1.5 for oxygen, which leaves it
        // neutral; its entry in h_charge is not used.
        pka_density.push_back(nat(i) == 1 ? 1.0 - h_charge[i - 1] : core / n);
        // A marker value: finding 0.25 in p afterwards shows that the job's density, not the one
        // for the pKa, was left behind.
        job_density.push_back(0.25);
      }
    // The order matters: prtpka evaluates with the pKa parameters first and then repeats the job's
    // own calculation.
    densities = {pka_density, job_density};
    evaluations = 0;
    compfg_trace = after_step;
    // Filled with zeros, so places past the last listed hydrogen read as 0.
    for (auto* a : {&sorted_atoms, &atoms_in_order}) a->allocate_fill(0, numat);
    for (auto* a : {&sorted_pka, &pka_in_order}) a->allocate_fill(0.0, numat);
    count = 0;
    prtpka(sorted_atoms, sorted_pka, atoms_in_order, pka_in_order, count);
    compfg_trace = nullptr;
  }
  static double pka(double q, double r) { return c1 * q + c2 * r + c3; }
};

// Methanol with the O-H bond r long.
std::vector<Atom> methanol(double r) {
  // s and t are the cosine and sine of one angle (1/9 + 8/9 = 1), so the O-H distance is exactly r
  // and the C-O-H angle is tetrahedral.
  const double s = 1.0 / 3.0, t = std::sqrt(8.0) / 3.0;
  return {{6, 0, 0, 0},         {8, 1.43, 0, 0},      {1, 1.43 + r * s, r * t, 0},
          {1, -0.36, 0.9, 0.3}, {1, -0.36, -0.6, 0.7}, {1, -0.36, -0.3, -0.95}};
}

TEST_F(Pka, MethanolHasOneHydroxylHydrogen) {
  atoms(methanol(0.96));
  run({0, 0, 0.3, 0.05, 0.05, 0.05});
  ASSERT_EQ(count, 1);
  EXPECT_EQ(sorted_atoms(1), 3);
  EXPECT_EQ(atoms_in_order(1), 3);
  EXPECT_NEAR(sorted_pka(1), pka(0.3, 0.96), 1e-4);
  EXPECT_DOUBLE_EQ(pka_in_order(1), sorted_pka(1));
  EXPECT_EQ(evaluations, 2) << "the pKa evaluation and the job's own again";
  EXPECT_DOUBLE_EQ(p(1), 0.25) << "the job's density is back";
}

TEST_F(Pka, BondLengthLimit) {
  for (double r : {1.41, 1.42}) {
    SCOPED_TRACE(r);
    atoms(methanol(r));
    run({0, 0, 0.3, 0, 0, 0});
    // The limit lies between the two trial lengths; 1.415 here only tells them apart.
    EXPECT_EQ(count, r < 1.415 ? 1 : 0);
  }
}

TEST_F(Pka, WaterAloneAndInALargerSystem) {
  atoms({{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, -0.2404, 0.9294, 0}});
  run({0, 0.3, 0.4});
  ASSERT_EQ(count, 2);
  EXPECT_EQ(sorted_atoms(1), 3) << "the more positive hydrogen is the more acidic";
  EXPECT_EQ(sorted_atoms(2), 2);
  EXPECT_EQ(atoms_in_order(1), 2);
  EXPECT_EQ(atoms_in_order(2), 3);
  EXPECT_NEAR(pka_in_order(1), pka(0.3, 0.96), 1e-4);

  // The carbon is about 8.7 from the oxygen and bonded to nothing, yet its presence is enough for
  // water's hydrogens no longer to count.
  atoms({{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, -0.2404, 0.9294, 0}, {6, 5, 5, 5}});
  mark();
  no_pka = 0;
  run({0, 0.3, 0.4, 0});
  EXPECT_EQ(count, 0);
  const Lines want = {
      "",
      "          A request was made to print the pKa_sorted values for this system,",
      "          but there are no hydrogen atoms attached to an oxygen atom,",
      "          so the pKa_sorted calculation cannot be completed.",
      "",
  };
  Lines l = since();
  int at = find(l, "A request was made");
  ASSERT_GE(at, 1);
  EXPECT_EQ(Lines(l.begin() + at - 1, l.begin() + at + 4), want);
  EXPECT_EQ(evaluations, 2);
}

TEST_F(Pka, TiesInAtomOrderAndHighValuesLeftOut) {
  // Two methanols, mirror images with equal charges (so equal estimates),
  // and a third whose estimate is above 100.
  std::vector<Atom> a;
  // Six atoms per molecule with the hydroxyl hydrogen third, so these are atoms 3, 9 and 15, at
  // q[2], q[8] and q[14].
  for (int m = 0; m < 3; ++m)
    for (Atom at : methanol(0.96)) {
      at.x += 5.0;
      if (m == 1) at.y += 20.0;
      // Mirrored after the shift, which puts the molecule on the other side of the origin with the
      // same bond lengths, and so the same estimate as the first.
      if (m == 2) at.x = -at.x;
      a.push_back(at);
    }
  atoms(a);
  std::vector<double> q(18, 0.0);
  q[2] = 0.3;
  // A charge of -0.1 gives 28.8 + 27.5 + 89.1, about 145.5, which is over the limit of 100.
  q[8] = -0.1;
  q[14] = 0.3;
  run(q);
  // count covers the sorted list only: the high value is left out there but still appears in the
  // list by atom.
  ASSERT_EQ(count, 2);
  EXPECT_EQ(sorted_atoms(1), 3);
  EXPECT_EQ(sorted_atoms(2), 15);
  EXPECT_EQ(atoms_in_order(2), 9) << "listed in atom order";
  EXPECT_GT(pka_in_order(2), 100.0);
  EXPECT_EQ(sorted_atoms(3), 0);
}

TEST_F(Pka, TheParametersFoundOnEntryComeBack) {
  atoms(methanol(0.96));
  set_up();
  // as an EXTERNAL= file might have set them
  parameters_c::uss(8) = -123.4;
  parameters_c::betas(1) = -5.5;
  const double uss_h = parameters_c::uss(1), zs_i = parameters_c::zs(53), hsp_c = parameters_c::hsp(6);
  // If a saved value equalled the pKa set's, the comparison after the estimate would pass even
  // without a restore.
  ASSERT_NE(uss_h, -9.3555403);  // the pKa set's values differ from the job's
  ASSERT_NE(zs_i, 4.9453882);
  ASSERT_NE(hsp_c, 0.4200022);
  estimate({0, 0, 0.3, 0, 0, 0});
  EXPECT_EQ(parameters_c::uss(8), -123.4);
  EXPECT_EQ(parameters_c::betas(1), -5.5);
  EXPECT_EQ(parameters_c::uss(1), uss_h);
  EXPECT_EQ(parameters_c::zs(53), zs_i);
  EXPECT_EQ(parameters_c::hsp(6), hsp_c);
  EXPECT_FALSE(cosmo_c::iseps) << "the solvation flags as they were";
  EXPECT_FALSE(cosmo_c::useps);
}

TEST_F(Pka, TablesOfTheFinalPrintAndTheArchive) {
  atoms({{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, -0.2404, 0.9294, 0}});
  // The second O-H distance is worked out from the coordinates because it is not exactly 0.96. The
  // estimates are about 30.243 for atom 2 and 1.437 for atom 3, so the two halves of the table
  // list them in opposite order.
  const double r3 = std::hypot(0.2404, 0.9294);
  const double p2 = pka(0.3, 0.96), p3 = pka(0.4, r3);
  for (bool labelled : {false, true}) {
    SCOPED_TRACE(labelled);
    for (int i = 1; i <= 3; ++i) txtatm(i) = fixed(labelled ? "(OW" + std::to_string(i) + ") water" : "", 41);
    ++numcal;
    run({0, 0.3, 0.4});  // the job's SCF, and the densities of the two evaluations
    no_pka = 0;
    files::close_unit(chanel_c::iarc);
    reset_archive_state();
    // writmo makes its own pKa estimate, so the hook is installed again and the count restarted to
    // replay both densities.
    compfg_trace = after_step;
    evaluations = 0;
    mark();
    writmo();
    compfg_trace = nullptr;
    ASSERT_FALSE(karerr);
    EXPECT_EQ(no_pka, 2);
    Lines rows;
    if (!labelled)
      rows = {std::string(22, ' ') + "Sorted by pKa       Sorted by atom",
              std::string(22, ' ') + "Atom      pKa       Atom      pKa",
              std::string(21, ' ') + fmt::I(3, 5) + fmt::F(p3, 11, 3) + fmt::I(2, 9) + fmt::F(p2, 11, 3),
              std::string(21, ' ') + fmt::I(2, 5) + fmt::F(p2, 11, 3) + fmt::I(3, 9) + fmt::F(p3, 11, 3), ""};
    else
      rows = {"                  Sorted by pKa                    Sorted by atom",
              "          Atom        Label         pKa      Atom        Label         pKa",
              std::string(9, ' ') + fmt::I(3, 5) + "  (OW3)" + fmt::F(p3, 8, 3) + fmt::I(2, 9) + "  (OW2)" + fmt::F(p2, 8, 3),
              std::string(9, ' ') + fmt::I(2, 5) + "  (OW2)" + fmt::F(p2, 8, 3) + fmt::I(3, 9) + "  (OW3)" + fmt::F(p3, 8, 3),
              ""};
    Lines want = {"", "                          pKa for hydroxyl hydrogens", ""};
    want.insert(want.end(), rows.begin(), rows.end());
    Lines o = since();
    const int at = find(o, "pKa for hydroxyl hydrogens");
    ASSERT_GE(at, 1);
    EXPECT_EQ(Lines(o.begin() + at - 1, o.begin() + at + 7), want);
    // The archive holds the same table with its title two places further right.
    want[1] = "                            pKa for hydroxyl hydrogens";
    Lines a = archive();
    const int aa = find(a, "pKa for hydroxyl hydrogens");
    ASSERT_GE(aa, 1);
    EXPECT_EQ(Lines(a.begin() + aa - 1, a.begin() + aa + 7), want);
  }
}

TEST_F(Pka, TheParameterSet) {
  double a = 0, b = 0, c = 0;
  // The call writes the set into parameters_c as well as returning the coefficients, so the values
  // below are read from there.
  parameters_for_pka(a, b, c);
  EXPECT_EQ(a, c1);
  EXPECT_EQ(b, c2);
  EXPECT_EQ(c, c3);
  using namespace parameters_c;
  EXPECT_EQ(uss(8), -89.9472647);
  EXPECT_EQ(hsp(6), 0.4200022);
  EXPECT_EQ(gp2(53), 8.1832762);
  EXPECT_EQ(udd(35), 7.086738);
  EXPECT_EQ(zdn(17), 6.410325);
  EXPECT_EQ(betap(9), -30.1591819);
  EXPECT_EQ(upp(1), 0.0) << "hydrogen has no p parameters in the set";
}

}  // namespace
}  // namespace karvo::results_test
