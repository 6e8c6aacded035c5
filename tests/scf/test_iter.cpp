// The SCF iteration on model systems of s-orbital atoms with hand-built
// integral stores, against an independent full-matrix SCF.
#include <gtest/gtest.h>

#include <regex>

#include "ci/ci.h"
#include "main/main.h"
#include "model.h"

namespace karvo::test {
namespace {

// Each test builds a model, loads it with an occupancy and a keyword string, lets iter run, and
// then checks the returned energy, the state left in the global modules, and the text caught by
// OutputFile. That state outlives a call: run loads everything anew, while a bare iter call
// carries on from the last density. Tests that must alter globals between loading and iterating
// call load and iter themselves.
double run(const Model& m, const Occupancy& occ, const std::string& keywords) {
  load(m, occ, keywords);
  double ee = 0.0;
  iter(ee, true, true);
  return ee;
}

// The count printed by " NO. OF ITERATIONS =" (keyword ITER), last one.
int iterations(const OutputFile& out) {
  std::smatch mt;
  // The regex iterators point into this string, so it must be a named copy that outlives the loop.
  std::string text = out.text();
  int last = -1;
  std::regex re(" NO\\. OF ITERATIONS = *([0-9]+)");
  // Output of several calculations collects in one file, so the last match belongs to the latest
  // one. Without a match the result stays -1, which fails the comparisons made with it.
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) last = std::stoi((*it)[1]);
  return last;
}

std::vector<double> weights(std::initializer_list<double> w) { return std::vector<double>(w); }

// The half-electron and C.I. cases here test the SCF itself; the C.I.
// correction that follows it is not part of these tests.
const bool zero_ci_correction = (pending_terms_zero_for_tests = true);

TEST(Iter, ConvergesToTheSelfConsistentEnergy) {
  struct Case {
    const char* what;
    int atoms;
    Occupancy occ;
    // Weight of each occupied orbital per spin, for the reference SCF. The half-electron doublet
    // has 1 + 1 + 0.5 in both lists, which gives 2.5 + 2.5 = 5 electrons on 5 atoms.
    std::vector<double> wa, wb;
    const char* keywords;
    // Allowed energy error; it also selects the commutator limit below.
    double tolerance;
  };
  const Occupancy doublet_rhf = {false, 2, 3, 0, 0, 1.0}, triplet_rhf = {false, 2, 4, 0, 0, 1.0};
  const Case cases[] = {
      {"closed shell, default criterion", 6, closed_shell(3), weights({1, 1, 1}), weights({1, 1, 1}), "", 1e-4},
      {"closed shell", 6, closed_shell(3), weights({1, 1, 1}), weights({1, 1, 1}), "SCFCRT=1.D-9", 1e-7},
      {"closed shell, Pulay", 6, closed_shell(3), weights({1, 1, 1}), weights({1, 1, 1}), "PULAY SCFCRT=1.D-9", 1e-7},
      {"closed shell, Camp-King", 6, closed_shell(3), weights({1, 1, 1}), weights({1, 1, 1}), "CAMP SCFCRT=1.D-9",
       1e-7},
      {"closed shell, both", 6, closed_shell(3), weights({1, 1, 1}), weights({1, 1, 1}), "KING PULAY SCFCRT=1.D-9",
       1e-7},
      {"closed shell, no level shift", 6, closed_shell(3), weights({1, 1, 1}), weights({1, 1, 1}),
       "SHIFT=0 SCFCRT=1.D-9", 1e-7},
      {"half-electron doublet", 5, doublet_rhf, weights({1, 1, 0.5}), weights({1, 1, 0.5}), "SCFCRT=1.D-9", 1e-6},
      {"half-electron triplet", 6, triplet_rhf, weights({1, 1, 0.5, 0.5}), weights({1, 1, 0.5, 0.5}),
       "SCFCRT=1.D-9", 1e-6},
      {"UHF doublet", 5, unrestricted(3, 2), weights({1, 1, 1}), weights({1, 1}), "UHF SCFCRT=1.D-9", 1e-6},
      {"UHF doublet, Pulay", 5, unrestricted(3, 2), weights({1, 1, 1}), weights({1, 1}), "UHF PULAY SCFCRT=1.D-9",
       1e-6},
      {"UHF doublet, Camp-King", 5, unrestricted(3, 2), weights({1, 1, 1}), weights({1, 1}), "UHF CAMP SCFCRT=1.D-9",
       1e-6},
      {"UHF, no beta electron", 2, unrestricted(1, 0), weights({1}), weights({}), "UHF CAMP SCFCRT=1.D-9", 1e-6},
      {"UHF triplet", 6, unrestricted(4, 2), weights({1, 1, 1, 1}), weights({1, 1}), "UHF TRIPLET SCFCRT=1.D-9", 1e-6},
      {"closed shell, every print", 6, closed_shell(3), weights({1, 1, 1}), weights({1, 1, 1}),
       "DEBUG ITER TIMES EIGS PL 1ELE DENS FOCK VEC SCFCRT=1.D-9", 1e-7},
      {"UHF doublet, every print", 5, unrestricted(3, 2), weights({1, 1, 1}), weights({1, 1}),
       "UHF DEBUG ITER TIMES EIGS PL 1ELE DENS FOCK VEC SCFCRT=1.D-9", 1e-6},
  };
  // The timing prints read the clock, which keeps a stop file.
  chanel_c::end_fn = fixed(test_file("iter") + ".end", 241);
  reset_clock_state();
  for (const Case& t : cases) {
    OutputFile out("iter");
    const Model m = make_model(t.atoms, false, 0.4);
    const double ee = run(m, t.occ, t.keywords);
    EXPECT_FALSE(molkst_c::karerr) << t.what;
    EXPECT_NEAR(ee, reference_energy(m, t.wa, t.wb, t.occ.uhf), t.tolerance) << t.what;
    // The expected count is 1 in every case although the loop runs many calculations, so the count
    // has to start again with each load.
    EXPECT_EQ(molkst_c::nscf, 1) << t.what;
    EXPECT_EQ(molkst_c::iscf, 1) << t.what;
    // emin is on the scale of the total energy: the nuclear term is added to the electronic energy
    // before the conversion factor is applied.
    EXPECT_NEAR(molkst_c::emin, (ee + molkst_c::enuclr) * 23.060529, 1e-9) << t.what;
    // The energy error is of second order in the density error, so the commutator is held to a
    // looser limit than the energy. Tolerances of 1e-6 and 1e-7 give 1e-4; the default criterion,
    // with exactly 1e-4, gives 1e-2.
    const double tight = t.tolerance < 1e-4 ? 1e-4 : 1e-2;
    if (t.occ.uhf) {
      // At self-consistency F and P commute, a check that does not depend on the reference energy.
      // In UHF each spin has its own pair, and both must commute.
      EXPECT_LT(commutator(m.n, common_arrays_c::f, common_arrays_c::pa), tight) << t.what;
      EXPECT_LT(commutator(m.n, common_arrays_c::fb, common_arrays_c::pb), tight) << t.what;
    } else {
      EXPECT_LT(commutator(m.n, common_arrays_c::f, common_arrays_c::p), tight) << t.what;
    }
    EXPECT_FALSE(out.has("UNABLE")) << t.what;
  }
  // The unit is closed before its file is removed, since some systems refuse to delete an open
  // file.
  files::close_unit(chanel_c::iend);
  std::remove(trim(chanel_c::end_fn).c_str());
}

TEST(Iter, NonConvergenceEndsTheJob) {
  for (bool banner : {true, false}) {
    OutputFile out("iter");
    const Model m = make_model(6, false, 0.4);
    // Five cycles are too few for this model. SADDLE must suppress the banner and change none of
    // the other results checked here.
    run(m, closed_shell(3), banner ? "ITRY=5" : "ITRY=5 SADDLE");
    EXPECT_TRUE(molkst_c::karerr);
    EXPECT_EQ(molkst_c::iflepo, 9);
    EXPECT_EQ(molkst_c::iscf, 2);
    // A failed calculation is not counted as a finished SCF.
    EXPECT_EQ(molkst_c::nscf, 0);
    // Reaching the limit once does not end the job: the convergers are forced on and the counter
    // is reset for another attempt, so this text must appear before the failure.
    EXPECT_TRUE(out.has(" ALL CONVERGERS ARE NOW FORCED ON\n SHIFT=10, PULAY ON, CAMP-KING ON\n AND ITERATION COUNTER RESET\n"));
    // Comparing with the flag tests both the presence and the absence of the banner.
    EXPECT_EQ(out.has("\n\n          \"\"\"\"\"\"\"\"\"\"\"\"\"UNABLE TO ACHIEVE SELF-CONSISTENCE\n\n"), banner);
    // The final errors are not fixed values, so the pattern pins down their layout: four decimals
    // and a two-digit exponent.
    EXPECT_TRUE(std::regex_search(out.text(), std::regex("\n\n          DELTAE= [ -]+0\\.[0-9]{4}E[-+][0-9]{2}     "
                                                         "DELTAP= [ -]+0\\.[0-9]{4}E[-+][0-9]{2}\n\n\n\n")));
    // the final print of the unconverged state says why it shows no results
    EXPECT_TRUE(out.has("\n FOR SOME REASON THE SCF CALCULATION FAILED.\n"));
  }
}

TEST(Iter, StoredDensityStartsTheNextJob) {
  OutputFile out("iter");
  chanel_c::density_fn = fixed(test_file("iter") + ".den", 241);
  const Model m = make_model(6, false, 0.4);
  const double first = run(m, closed_shell(3), "ITER SCFCRT=1.D-9 DENOUT");
  // Must be read before the second run, because iterations() reports the last count in the file.
  const int fresh = iterations(out);
  den_in_out(1);
  // Without a stored density the rest of the test would mean nothing, so it stops here.
  ASSERT_FALSE(molkst_c::karerr);
  const double second = run(m, closed_shell(3), "ITER SCFCRT=1.D-9 OLDENS");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_NEAR(second, first, 1e-8);
  // At least five cycles always run; a converged start needs no more.
  EXPECT_EQ(iterations(out), 5);
  // Shows that the short second run is due to the stored density and not to an easy model.
  EXPECT_GT(fresh, 5);
  // A density file of another molecule is refused.
  double ee = 0.0;
  // The file holds the packed density of 6 orbitals, 6 * 7 / 2 = 21 values, while this molecule
  // needs 5 * 6 / 2 = 15.
  load(make_model(5, false, 0.4), closed_shell(2), "OLDENS");
  iter(ee, true, true);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(out.has("  Density file read in does not match current data set\n"));
  std::remove(trim(chanel_c::density_fn).c_str());
}

TEST(Iter, LaterCallsContinueFromTheLastDensity) {
  OutputFile out("iter");
  const Model m = make_model(6, false, 0.4);
  const double first = run(m, closed_shell(3), "ITER SCFCRT=1.D-9");
  double ee = 0.0;
  // No load in between, so the converged density is the starting point and the minimum number of
  // cycles is enough.
  iter(ee, true, true);  // same calculation
  EXPECT_NEAR(ee, first, 1e-8);
  EXPECT_EQ(iterations(out), 5);
  // The energy of the current densities from one Fock build.
  iter(ee, false, true);
  EXPECT_NEAR(ee, first, 1e-8);
  // One from run and one from each of the two direct calls: the single Fock build counts as well.
  EXPECT_EQ(molkst_c::nscf, 3);
  EXPECT_EQ(iterations(out), 1);
}

TEST(Iter, FillKeepsTheChosenOrbitalOccupied) {
  // The lowest empty orbital of the first cycle stays occupied: an excited
  // configuration, higher in energy.
  OutputFile out("iter");
  // Four atoms give four orbitals. With two doubly occupied, number 3 is the lowest empty one.
  const Model m = make_model(4, false, 0.0);
  const double ground = run(m, closed_shell(2), "SCFCRT=1.D-9");
  const double excited = run(m, closed_shell(2), "FILL=3 SCFCRT=1.D-9");
  EXPECT_FALSE(molkst_c::karerr);
  // The margin rules out a run that slid back to the ground state.
  EXPECT_GT(excited, ground + 0.5);
  // swap prints CAUTION when no orbital resembles the followed one closely enough, so its absence
  // shows that the orbital was tracked.
  EXPECT_FALSE(out.has("CAUTION"));
  const double ignored = run(m, closed_shell(2), "FILL=5 SCFCRT=1.D-9");
  EXPECT_TRUE(out.has(" FILL=5 is not an orbital of this system (1 to 4); FILL= is ignored\n"));
  EXPECT_NEAR(ignored, ground, 1e-8);
}

TEST(Iter, LevelShiftCorrectionStartsAfreshInEachCalculation) {
  // A half-electron calculation that stops after a level-shifted cycle
  // leaves a correction behind; the next calculation, without a shift,
  // must not add it to its heat of formation.
  OutputFile out("iter");
  const Model m = make_model(5, false, 0.4);
  const Occupancy doublet = {false, 2, 3, 0, 0, 1.0};
  run(m, doublet, "ITRY=2");
  // If the short run converged, it would not leave the state this test needs.
  ASSERT_TRUE(molkst_c::karerr);
  // PL prints a line with the energy for each cycle, which is read back below.
  const double ee = run(m, doublet, "SHIFT=0 PL SCFCRT=1.D-9");
  ASSERT_FALSE(molkst_c::karerr);
  std::smatch mt;
  const std::string text = out.text();
  double last = 0.0;
  std::regex re(" ITERATION +[0-9]+ PLS=.{20} ENERGY +(-?[0-9.]+) DELTAE");
  // Keeps the energy of the final cycle; a leftover correction would separate it from the value
  // computed from ee.
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) last = std::stod((*it)[1]);
  EXPECT_NEAR(last, (ee + molkst_c::enuclr) * 23.060529, 1e-3);
}

TEST(Iter, RapidExitWhenTheEnergyStaysAboveTheLowestSoFar) {
  OutputFile out("iter");
  const Model m = make_model(6, false, 0.4);
  // The very tight criterion keeps ordinary convergence from ending the run before the rapid exit
  // can.
  load(m, closed_shell(3), "ITER SCFCRT=1.D-12");
  molkst_c::limscf = true;
  // Puts the lowest energy so far 1000 units below the converged value, so the energy cannot come
  // down to it.
  molkst_c::emin =
      (reference_energy(m, weights({1, 1, 1}), weights({1, 1, 1}), false) + molkst_c::enuclr) * 23.060529 - 1000.0;
  double ee = 0.0;
  iter(ee, true, true);
  EXPECT_TRUE(out.has(" RAPID EXIT BECAUSE ENERGY IS CONSISTENTLY HIGHER\n"));
  EXPECT_GE(iterations(out), 9);
  // The flag is global; left on, it could cut short calculations in later tests.
  molkst_c::limscf = false;
}

TEST(Iter, CriterionLines) {
  OutputFile out("iter");
  // 1.D-13 is printed in normalised form as 0.1000E-12 and lies below the 1.D-12 limit of the
  // warning. Whether the run converges is not checked.
  run(make_model(4, false, 0.4), closed_shell(2), "SCFCRT=1.D-13");
  EXPECT_TRUE(out.has("  SCF CRITERION =    0.1000E-12\n"));
  EXPECT_TRUE(out.has("\n\n   THERE IS A RISK OF INFINITE LOOPING WITH THE SCFCRT LESS THAN 1.D-12\n"));
}

TEST(Iter, CappedBondsAddTheirCorrection) {
  OutputFile out("iter");
  const Model m = make_model(6, false, 0.4);
  load(m, closed_shell(3), "SCFCRT=1.D-9");
  // Type 102 marks a capping atom for capcor. It is written straight into the loaded arrays and
  // must be in place before iter runs.
  common_arrays_c::nat(1) = 102;
  double ee = 0.0;
  iter(ee, true, true);
  using namespace common_arrays_c;
  const double correction = capcor(nat, nfirst, nlast, p, h);
  // Guards against an empty test: with a zero correction the next check would pass even if iter
  // added nothing.
  EXPECT_NE(correction, 0.0);
  // helect on the alpha density gives the energy of one spin, half the trace of P(H + F); a closed
  // shell has twice that.
  EXPECT_NEAR(ee - correction, 2.0 * helect(6, pa, h, f), 1e-10);
}

}  // namespace
}  // namespace karvo::test
