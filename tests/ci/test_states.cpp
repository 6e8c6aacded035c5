// C.I. on real molecules through the energy hub: closed forms of the
// half-electron doublets, the open-shell RHF energy against the UHF energy
// expression at the same orbitals, the two-state formulas of C.I.=2, spin
// components, MICROS in any order, the root of a later call, the state
// density and transition dipoles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "ci/meci_state.h"
#include "geometry/symmetry_c.h"
#include "input/keywords.h"
#include "input/readmo_c.h"
#include "main/setup_fixture.h"
#include "modules/funcon_c.h"
#include "run_state.h"
#include "scf/scf.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;

// Runs whole energy evaluations on small molecules and compares the C.I. results with formulas,
// with other runs, or with the same run set up differently. A test calls heat, which resets the
// fixture, sets up the job and calls compfg; it then reads the orbitals, microstates, eigenvalues
// and vectors left in the shared modules. Some tests go on to call meci, mecip, mecid or ciosci on
// that state. Since another heat call replaces it, values needed later are copied first.
std::vector<Atom> methyl() { return {{6, 0, 0, 0}, {1, 1.08, 0, 0}, {1, -0.54, 0.935307, 0}, {1, -0.54, -0.935307, 0}}; }
std::vector<Atom> hydroxyl() { return {{8, 0, 0, 0}, {1, 0.97, 0, 0}}; }
std::vector<Atom> nitrogen_dioxide() {
  // Half the O-N-O angle: the oxygens lie 67 degrees either side of the x axis, so the full angle
  // is 134 degrees.
  const double a = 67.0 * M_PI / 180.0;
  return {{7, 0, 0, 0}, {8, 1.2 * std::cos(a), 1.2 * std::sin(a), 0}, {8, 1.2 * std::cos(a), -1.2 * std::sin(a), 0}};
}
std::vector<Atom> oxygen() { return {{8, 0, 0, 0}, {8, 1.21, 0, 0}}; }
std::vector<Atom> hydrogen() { return {{1, 0, 0, 0}, {1, 0.74, 0, 0}}; }
std::vector<Atom> ethylene() {
  return {{6, 0.667, 0, 0}, {6, -0.667, 0, 0}, {1, 1.23, 0.92, 0}, {1, 1.23, -0.92, 0}, {1, -1.23, 0.92, 0},
          {1, -1.23, -0.92, 0}};
}
std::vector<Atom> formaldehyde() { return {{6, 0, 0, 0}, {8, 1.22, 0, 0}, {1, -0.55, 0.94, 0}, {1, -0.55, -0.94, 0}}; }
std::vector<Atom> benzene() {
  std::vector<Atom> a;
  for (int k = 0; k < 12; ++k) {
    // Atoms 0 to 5 are the carbons and 6 to 11 the hydrogens, at the same angles but further out:
    // k = 7 gives k % 6 = 1, or 60 degrees, the direction of carbon 1. The C-H distance is 2.481 -
    // 1.397 = 1.084.
    const double t = M_PI / 3.0 * (k % 6), r = k < 6 ? 1.397 : 2.481;
    a.push_back({k < 6 ? 6 : 1, r * std::cos(t), r * std::sin(t), 0.0});
  }
  return a;
}

class CiJob : public SetupTest {
 protected:
  Array1<double> variables, gradient;

  // The heat of formation of a single evaluation with the keywords.
  double heat(const std::string& keys, const std::vector<Atom>& atoms_) {
    // Resetting the fixture here lets one test make several evaluations without shared state
    // leaking from one into the next.
    TearDown();
    SetUp();
    keywords(keys + " 1SCF SCFCRT=1.D-12");
    method_pm6 = keys.find("PM6") != std::string::npos;
    atoms(atoms_);
    // (the keyword check sets the wavefunction flags in a job)
    uhf = has_keyword(" UHF");
    rhf = !uhf;
    test_state::job();
    EXPECT_FALSE(karerr) << keys;
    atheat = 0.0;
    variables.allocate_fill(0.0, 1);
    gradient.allocate_fill(0.0, 1);
    double escf = 0.0;
    compfg(variables, true, escf, true, gradient, false);
    EXPECT_FALSE(karerr) << keys;
    return escf;
  }

  // The UHF energy expression with alpha = closed + open and beta = closed
  // M.O.s of the current orbitals, through the program's Fock builder.
  static double uhf_expression() {
    using namespace common_arrays_c;
    const int n = norbs;
    Array1<double> pa(mpack), pb(mpack), pt(mpack), fa(mpack), fb(mpack);
    densit(c, n, n, nclose, 1.0, nopen, 1.0, pa, 2);
    // Passing nclose twice leaves the open range empty, so beta fills only the closed M.O.s, while
    // alpha above fills them up to nopen, one electron in each.
    densit(c, n, n, nclose, 1.0, nclose, 1.0, pb, 2);
    for (int k = 1; k <= mpack; ++k) {
      pt(k) = pa(k) + pb(k);
      // Both Fock matrices start from the one-electron part; fock2 then adds the repulsion,
      // Coulomb from the total density and exchange from that of the one spin.
      fa(k) = fb(k) = h(k);
    }
    int na = numat;
    fock2(fa, pt, pa, w, w, w, na, nfirst, nlast, 2);
    // na is passed as a variable, so it is set again for the second call.
    na = numat;
    fock2(fb, pt, pb, w, w, w, na, nfirst, nlast, 2);
    return helect(n, pa, h, fa) + helect(n, pb, h, fb);
  }
};

TEST_F(CiJob, HalfElectronDoubletsClosedFormsAndTheUhfExpression) {
  struct Case {
    const char* method;
    const char* what;
    std::vector<Atom> atoms;
    // Serves as a switch only: the number itself is never compared.
    double closed_form;  // 0: none
  };
  const char* methods[] = {"MNDO", "AM1", "PM3", "PM6", "RM1"};
  for (const char* mth : methods) {
    const Case cases[] = {{mth, "CH3", methyl(), 1}, {mth, "OH", hydroxyl(), 1}, {mth, "NO2", nitrogen_dioxide(), 0},
                          {mth, "O2 triplet", oxygen(), 0}};
    for (const Case& t : cases) {
      const bool triplet = std::string(t.what) == "O2 triplet";
      const std::string keys = std::string(t.method) + (triplet ? " RHF OPEN(2,2) TRIPLET" : " RHF");
      const double rhf = heat(keys, t.atoms);
      EXPECT_EQ(meci_c::lab, 1) << keys << " " << t.what;
      EXPECT_EQ(meci_c::ispin(meci_run::kroot), triplet ? 3 : 2) << keys << " " << t.what;
      if (t.closed_form != 0) {
        // The singly occupied M.O. is a pure p orbital of the heavy atom.
        const int z = t.atoms[0].el;
        // The half-electron field contains a spurious self-repulsion of the odd electron, which
        // the C.I. removes as a quarter of gpp. In AM1 that is 11.08 / 4 = 2.77 for carbon and
        // 14.52 / 4 = 3.63 for oxygen.
        EXPECT_NEAR(meci_c::eig(1), -parameters_c::gpp(z) / 4.0, 1e-6) << keys << " " << t.what;
        if (std::string(mth) == "AM1") { EXPECT_NEAR(meci_c::eig(1), z == 6 ? -2.77 : -3.63, 1e-6) << t.what; }
      }
      // Must come before the UHF run, which replaces both the orbitals and elect.
      EXPECT_NEAR(elect, uhf_expression(), 1e-6) << keys << " " << t.what;
      const double uhf = heat(std::string(t.method) + (triplet ? " UHF TRIPLET" : " UHF"), t.atoms);
      // The RHF orbitals are one choice open to the UHF expression, which the UHF run minimises,
      // so the RHF heat lies above it.
      EXPECT_GT(rhf, uhf) << keys << " " << t.what;
      EXPECT_LT(rhf - uhf, 3.0) << keys << " " << t.what;
    }
  }
}

TEST_F(CiJob, TwoStatesOfAClosedShell) {
  const std::vector<Atom> molecules[] = {hydrogen(), ethylene(), formaldehyde()};
  for (const auto& atoms_ : molecules) {
    heat("AM1 C.I.=2", atoms_);
    using meci_c::xy;
    // The active M.O.s follow the nelec lower ones, so active M.O. 1 is orbital nelec + 1.
    const double e1 = common_arrays_c::eigs(meci_c::nelec + 1), e2 = common_arrays_c::eigs(meci_c::nelec + 2);
    const double j11 = xy(1, 1, 1, 1), j22 = xy(2, 2, 2, 2), j12 = xy(1, 1, 2, 2), k12 = xy(1, 2, 1, 2);
    const double triplet = e2 - e1 - j12, singlet = triplet + 2.0 * k12;
    // Energy of the microstate with both electrons in the upper M.O., relative to the reference.
    // It couples to the reference through k12, and the matrix with diagonal 0 and d has the roots
    // (d -+ root) / 2: d = 3 and k12 = 2 give root = 5 and energies -1 and 4.
    const double d = 2.0 * (e2 - e1) + j11 + j22 - 4.0 * j12 + 2.0 * k12;
    const double root = std::sqrt(d * d + 4.0 * k12 * k12);
    std::vector<double> want = {(d - root) / 2.0, triplet, singlet, (d + root) / 2.0}, got;
    std::sort(want.begin(), want.end());
    for (int i = 1; i <= 4; ++i) got.push_back(meci_c::eig(i));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << atoms_.size() << " atoms, state " << i + 1;
    // Mixing with the doubly excited microstate can only lower the reference, whose energy is the
    // zero.
    EXPECT_LE(meci_c::eig(1), 0.0);
  }
}

TEST_F(CiJob, HigherSpinRunsFindTheStatesOfTheMs0Ci) {
  struct Case {
    const char* full;
    const char* high;
    int spin;
    std::vector<Atom> atoms;
  } cases[] = {{"AM1 C.I.=2", "AM1 C.I.=2 TRIPLET", 3, ethylene()}, {"AM1 C.I.=4", "AM1 C.I.=4 QUINTET", 5, benzene()}};
  for (const Case& t : cases) {
    const double h0 = heat(t.full, t.atoms);
    const double ground = meci_c::eig(meci_run::kroot);
    double lowest = 0.0;
    bool found = false;
    // The eigenvalues ascend, so the first state with the wanted spin is the lowest one.
    for (int i = 1; i <= meci_c::labsiz && !found; ++i)
      if (meci_c::ispin(i) == t.spin) {
        lowest = meci_c::eig(i);
        found = true;
      }
    ASSERT_TRUE(found) << t.full;
    const double h1 = heat(t.high, t.atoms);
    EXPECT_NEAR(meci_c::eig(meci_run::kroot), lowest, 1e-8) << t.high;
    // The SCF part is common to the two runs and cancels, leaving the difference of the two roots;
    // fpc(9) converts it to the units of the heat.
    EXPECT_NEAR(h1 - h0, (lowest - ground) * funcon_c::fpc(9), 1e-6) << t.high;
  }
}

TEST_F(CiJob, SingletDeltaOfOxygenIsDegenerate) {
  heat("AM1 RHF OPEN(2,2)", oxygen());
  // One alpha and one beta electron, each in either of two M.O.s, give 2 * 2 = 4 microstates.
  ASSERT_EQ(meci_c::lab, 4);
  EXPECT_EQ(meci_c::ispin(1), 3);
  EXPECT_EQ(meci_c::ispin(2), 1);
  EXPECT_EQ(meci_c::ispin(3), 1);
  EXPECT_NEAR(meci_c::eig(2), meci_c::eig(3), 1e-6);
  EXPECT_GT(meci_c::eig(4) - meci_c::eig(3), 0.1);
}

TEST_F(CiJob, CisTripletRootLiesAboveSinglets) {
  heat("AM1 C.I.=(4,2) CIS TRIPLET ROOT=1", benzene());
  // ROOT=1 counts among the triplets, while kroot is the position among all states; the loop below
  // checks that no triplet comes earlier.
  const int r = meci_run::kroot;
  EXPECT_EQ(meci_c::ispin(r), 3);
  EXPECT_GT(r, 1);
  for (int i = 1; i < r; ++i) EXPECT_NE(meci_c::ispin(i), 3);
}

TEST_F(CiJob, MicrostatesInAnyOrderGiveTheSameStates) {
  const double h0 = heat("AM1 C.I.=(4,2)", benzene());
  const int lab0 = meci_c::lab, n = meci_c::nmos;
  ASSERT_EQ(lab0, 36);
  std::vector<double> e0;
  for (int i = 1; i <= lab0; ++i) e0.push_back(meci_c::eig(i));
  std::vector<std::string> lines;
  for (int m = 1; m <= lab0; ++m) {
    // One line per microstate: three blanks, the alpha occupations, then the beta ones. The
    // reference with M.O.s 1 and 2 filled reads 11001100.
    std::string l = "   ";
    for (int q = 1; q <= n; ++q) l += char('0' + meci_c::microa(q, m));
    for (int q = 1; q <= n; ++q) l += char('0' + meci_c::microb(q, m));
    lines.push_back(l);
  }
  std::vector<std::string> reversed(lines.rbegin(), lines.rend()), shuffled = lines;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
  for (const auto* order : {&lines, &reversed, &shuffled}) {
    const std::string file = path + ".dat";
    {
      std::ofstream f(file);
      // (the heading is looked for after the data set's geometry, here the blank line)
      const std::string head = " AM1 C.I.=(4,2) MICROS=36\nbenzene\nx\n\n";
      // Set to the length of the text before the heading, so the search starts exactly at the
      // MICROS line. It is cleared again after the run.
      readmo_c::geometry_end = static_cast<long>(head.size());
      f << head << "MICROS\n";
      for (const auto& l : *order) f << l << "\n";
    }
    ASSERT_EQ(files::open_unit(chanel_c::ir, file, "old"), 0);
    const double h = heat("AM1 C.I.=(4,2) MICROS=36", benzene());
    files::close_unit(chanel_c::ir);
    std::filesystem::remove(file);
    readmo_c::geometry_end = 0;
    EXPECT_NEAR(h, h0, 1e-8 * funcon_c::fpc(9));
    ASSERT_EQ(meci_c::lab, lab0);
    for (int i = 1; i <= lab0; ++i) EXPECT_NEAR(meci_c::eig(i), e0[i - 1], 1e-8) << "state " << i;
  }
}

TEST_F(CiJob, CallsOfFewerStatesFindTheSameRoot) {
  const char* keys[] = {"AM1 C.I.=(4,2)", "AM1 C.I.=(4,2) ROOT=3", "AM1 C.I.=(4,2) TRIPLET ROOT=4",
                        "AM1 C.I.=(4,2) SINGLET ROOT=9"};
  for (const char* k : keys) {
    heat(k, benzene());
    // The call of the state table computes and labels every state; the
    // labelling leaves the microstates as they were.
    const Array2<int> a0 = meci_c::microa, b0 = meci_c::microb;
    const Array1<int> n0 = meci_c::nalmat;
    meci_run::prnt2 = true;
    last = 3;
    const double all = meci();
    for (int m = 1; m <= meci_c::lab; ++m) {
      EXPECT_EQ(meci_c::nalmat(m), n0(m));
      for (int q = 1; q <= meci_c::nmos; ++q) {
        EXPECT_EQ(meci_c::microa(q, m), a0(q, m));
        EXPECT_EQ(meci_c::microb(q, m), b0(q, m));
      }
    }
    if (std::string(k).find("TRIPLET") == std::string::npos) { EXPECT_EQ(symmetry_c::namo(1), "A1g ") << k; }
    // A later call of the final SCF: labelled as well, fewer states.
    meci_run::prnt2 = false;
    last = 1;
    ASSERT_EQ(meci_c::labsiz, meci_c::lab) << k;
    const int r = meci_run::kroot, ns = meci_c::nstate, lab = meci_c::lab;
    // Saved before the second meci call overwrites vectci: ns vectors of lab coefficients, one
    // after the other.
    std::vector<double> v(meci_c::vectci.data(), meci_c::vectci.data() + static_cast<long>(ns) * lab);
    const double again = meci();
    last = 0;
    EXPECT_FALSE(karerr) << k;
    EXPECT_LE(meci_c::labsiz, lab) << k;
    // Compares pointers, which works because k is taken from the keys array itself.
    if (k == keys[0]) { EXPECT_EQ(meci_c::labsiz, 11); }
    EXPECT_EQ(meci_run::kroot, r) << k;
    EXPECT_NEAR(again, all, 1e-10) << k;
    ASSERT_EQ(meci_c::nstate, ns) << k;
    // The same vectors (up to sign) of the root set.
    for (int j = 0; j < ns; ++j) {
      double dot = 0.0;
      for (int m = 1; m <= lab; ++m) dot += v[static_cast<std::size_t>(j) * lab + m - 1] * meci_c::vectci(static_cast<long>(j) * lab + m);
      // A single vector may only change sign. Vectors of a degenerate set may also mix with each
      // other, so they are not compared one to one.
      if (ns == 1) { EXPECT_NEAR(std::fabs(dot), 1.0, 1e-8) << k; }
    }
  }
}

TEST_F(CiJob, StateDensityKeepsTheElectronCount) {
  using common_arrays_c::p;
  auto trace = [] {
    double t = 0.0;
    // The diagonal of the density sums to the number of electrons.
    for (int i = 1; i <= norbs; ++i) t += p(ipack(i, i));
    return t;
  };
  // A half-electron doublet: its one microstate is the reference.
  heat("AM1 RHF", methyl());
  std::vector<double> before(p.data(), p.data() + mpack);
  mecip();
  double worst = 0.0;
  for (int k = 1; k <= mpack; ++k) worst = std::max(worst, std::fabs(p(k) - before[k - 1]));
  EXPECT_LT(worst, 1e-12);
  // A C.I. ground state moves density, keeps the electrons, and only once.
  heat("AM1 C.I.=(4,2)", benzene());
  const double t0 = trace();
  before.assign(p.data(), p.data() + mpack);
  mecip();
  worst = 0.0;
  for (int k = 1; k <= mpack; ++k) worst = std::max(worst, std::fabs(p(k) - before[k - 1]));
  EXPECT_GT(worst, 1e-4);
  EXPECT_NEAR(trace(), t0, 1e-10);
  before.assign(p.data(), p.data() + mpack);
  mecip();
  // Exact equality: a repeated call must leave the density untouched, not merely add something
  // small.
  EXPECT_EQ(std::vector<double>(p.data(), p.data() + mpack), before);
  // Nor after the final print's C.I. call, which follows no new SCF.
  last = 3;
  meci();
  last = 0;
  mecip();
  EXPECT_EQ(std::vector<double>(p.data(), p.data() + mpack), before);
}

TEST_F(CiJob, MecidReproducesTheDriversDiagonal) {
  heat("AM1 C.I.=(4,2)", benzene());
  const int n = meci_c::nmos, lab = meci_c::lab;
  std::vector<double> eps(n), e(n), diag(lab);
  for (int i = 1; i <= n; ++i) eps[i - 1] = common_arrays_c::eigs(meci_c::nelec + i);
  double g = 0.0;
  mecid(View1<const double>(eps.data(), n), g, View1<double>(e.data(), n), View1<double>(diag.data(), lab), meci_c::xy);
  // Compared without a tolerance, here and for the diagonal, so mecid has to go through the same
  // arithmetic as the driver.
  EXPECT_EQ(g, meci_run::eref);
  for (int m = 1; m <= lab; ++m) EXPECT_EQ(diag[m - 1], meci_c::cdiag(m)) << m;
}

TEST_F(CiJob, LargeFullCiKeepsTheLowestDiagonalEnergies) {
  heat("AM1 C.I.=(8,3) GEO-OK", benzene());
  // Three electrons of each spin in eight M.O.s give 56 strings per spin and 56 * 56 = 3136
  // microstates, of which 1200 are kept.
  ASSERT_EQ(meci_c::lab, 1200);  // of 56 x 56
  for (int m = 2; m <= meci_c::lab; ++m) EXPECT_LE(meci_c::cdiag(m - 1), meci_c::cdiag(m)) << m;
  for (int m = 1; m < meci_c::lab; ++m)
    for (int t = m + 1; t <= std::min(meci_c::lab, m + 60); ++t) {
      bool same = true;
      for (int q = 1; q <= meci_c::nmos && same; ++q)
        same = meci_c::microa(q, m) == meci_c::microa(q, t) && meci_c::microb(q, m) == meci_c::microb(q, t);
      EXPECT_FALSE(same) << m << " " << t;
    }
}

TEST_F(CiJob, TransitionDipolesDoNotDependOnWhereTheMoleculeIs) {
  // Water, C.I. over four M.O.s: the sum over the components of every
  // level stays when the molecule is turned and moved.
  std::vector<Atom> water = {{8, 0, 0, 0}, {1, 0.9572, 0, 0}, {1, -0.239987, 0.926627, 0}}, turned;
  const double t = 0.6, c = std::cos(t), s = std::sin(t);
  // A turn by t in the plane followed by a tilt out of it. Since 0.8^2 + 0.6^2 = 1 and the water
  // has z = 0, all distances are kept; the constants then shift the molecule.
  for (const Atom& a : water) turned.push_back({a.el, c * a.x - s * a.y + 1.5, 0.8 * (s * a.x + c * a.y) - 2.0,
                                                0.6 * (s * a.x + c * a.y) + 0.5});
  std::vector<double> sums[2];
  for (int k = 0; k < 2; ++k) {
    heat("AM1 C.I.=4", k == 0 ? water : turned);
    Array2<double> osc(3, meci_c::lab + 4);
    // A view of the columns of c that starts at the first active M.O., without a copy.
    const View2<const double> cact(&common_arrays_c::c(1, meci_c::nelec + 1), norbs, meci_c::nmos);
    ciosci(cact, meci_run::kroot, osc, meci_c::conf);
    // Single components change when the molecule turns, their sum does not.
    for (int i = 1; i <= meci_c::labsiz; ++i) sums[k].push_back(osc(1, i) + osc(2, i) + osc(3, i));
  }
  ASSERT_EQ(sums[0].size(), sums[1].size());
  for (std::size_t i = 0; i < sums[0].size(); ++i) EXPECT_NEAR(sums[0][i], sums[1][i], 1e-6) << "state " << i + 1;
}

TEST_F(CiJob, TransitionDipoleOfHydrogen) {
  heat("AM1 C.I.=2", hydrogen());
  // Ground state a|g g| + b|u u|; the open-shell singlet.
  int a = 0, b = 0;
  for (int m = 1; m <= meci_c::lab; ++m) {
    // The microstate with both electrons in M.O. 1 becomes a, the one with both in M.O. 2 becomes
    // b.
    if (meci_c::microa(1, m) && meci_c::microb(1, m)) a = m;
    if (meci_c::microa(2, m) && meci_c::microb(2, m)) b = m;
  }
  const double ca = meci_c::conf(a), cb = meci_c::conf(b);
  Array2<double> osc(3, meci_c::lab + 4);
  const View2<const double> cact(&common_arrays_c::c(1, meci_c::nelec + 1), norbs, meci_c::nmos);
  meci_c::nstate = 1;
  ciosci(cact, 1, osc, meci_c::conf);
  // The g-u dipole integral is half the bond length, and the open-shell singlet brings a factor
  // sqrt(2). The squared dipole is therefore 0.74^2 (ca + cb)^2 / 2, where ca and cb have opposite
  // signs, hence the difference of magnitudes. For ca = 1 and cb = 0 it would be 0.2738.
  const double want = 0.74 * 0.74 * std::pow(std::fabs(ca) - std::fabs(cb), 2) / 2.0;
  int singlet = 0;
  for (int i = 2; i <= meci_c::lab; ++i) {
    // Spin alone does not single out the state, as the upper mixture of the two closed-shell
    // microstates is a singlet too; only the open-shell one has a dipole along the bond.
    if (meci_c::ispin(i) == 1 && osc(1, i) > 1e-6) singlet = i;
    EXPECT_NEAR(osc(2, i), 0.0, 1e-12);
    EXPECT_NEAR(osc(3, i), 0.0, 1e-12);
  }
  ASSERT_GT(singlet, 0);
  EXPECT_NEAR(osc(1, singlet), want, 1e-9);
  for (int i = 2; i <= meci_c::lab; ++i)
    if (i != singlet) { EXPECT_NEAR(osc(1, i), 0.0, 1e-12) << "state " << i; }
}

}  // namespace
}  // namespace karvo::setup_test
