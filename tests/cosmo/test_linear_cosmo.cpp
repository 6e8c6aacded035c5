// Solvation of runs with localized orbitals: the cavity built atom by atom
// against the dense cavity, whole solvated VORLAN SCFs against the dense
// model, the tree paths against the direct sums, and a dielectric constant
// of 1.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cosmo/linear_cosmo.h"
#include "cosmo/linear_terms.h"
#include "cosmo_fixture.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "perception/perception.h"
#include "vorlan/vorlan.h"

namespace karvo::cosmo_test {
namespace {

namespace cc = cosmo_c;
namespace lc = linear_cosmo;

// Waters on a lattice of nx x ny x nz points, every one turned a little differently.
std::vector<At> waters(int nx, int ny, int nz, double spacing) {
  static std::vector<std::string> names = {"O", "H"};
  std::vector<At> atoms;
  int k = 0;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j)
      for (int l = 0; l < nz; ++l, ++k) {
        const double x = i * spacing, y = j * spacing, z = l * spacing, t = 0.7 * k;
        atoms.push_back({"O", x, y, z});
        atoms.push_back({"H", x + 0.957 * std::cos(t), y + 0.957 * std::sin(t), z});
        atoms.push_back({"H", x - 0.24 * std::cos(t), y - 0.24 * std::sin(t), z + 0.927});
      }
  return atoms;
}

struct Result {
  double heat, ediel, area, volume;
};

class LinearCosmo : public Solvated {
 protected:
  void TearDown() override {
    delete_vorlan_arrays();
    vorlan = false;
    lc::max_direct_segments = 6000;
    lc::max_direct_atoms = 8000;
    Solvated::TearDown();
  }

  // Heat, dielectric energy, area and volume of one 1SCF job (VORLAN in the
  // keys selects the linear-scaling model), set up as the job driver does.
  Result run(const std::string& keys, const std::vector<At>& atoms) {
    EXPECT_TRUE(solvated_job(keys, atoms));
    if (vorlan) {
      ++step_num;
      geochk();
      EXPECT_FALSE(karerr);
      set_up_vorlan_arrays();
      EXPECT_FALSE(karerr);
    }
    const double e = heat(x0);
    EXPECT_FALSE(karerr) << keys;
    if (vorlan) delete_vorlan_arrays();
    vorlan = false;
    return {e, cc::ediel, cc::area, cc::cosvol};
  }

  // The cavity of the linear-scaling model for the job as read.
  void linear_cavity() {
    gmetry(geo, coord);
    ++step_num;
    geochk();
    ASSERT_FALSE(karerr);
    set_up_vorlan_arrays();
    cosini();
    ini_linear_cosmo();
    coscavz(coord, nat);
    ASSERT_FALSE(karerr);
  }

  // The output written so far.
  std::string output() {
    files::flush_unit(chanel_c::iw);
    std::ifstream in(path("job.out"));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(LinearCosmo, SmallMoleculesGiveTheDenseModel) {
  for (const char* name : {"pm6_water", "pm6_methanol", "pm6_ammonia", "pm6_acetone", "am1_formic_acid", "pm6_chloromethane"}) {
    SCOPED_TRACE(name);
    const std::vector<At> atoms = molecule(name);
    const std::string method = std::string(name).substr(0, 3) == "pm6" ? "PM6" : "AM1";
    // The dielectric energy is not stationary: at the default criterion it
    // carries where the VORLAN SCF stops (water 6e-4 eV, chloromethane
    // 3.5e-3 eV off), which the heat does not.
    for (const char* crit : {" ", " SCFCRT=0.0001"}) {
      SCOPED_TRACE(crit);
      const bool tight = crit[1] != '\0';
      const Result dense = run(method + " 1SCF EPS=78.4" + crit, atoms);
      const Result linear = run(method + " VORLAN 1SCF EPS=78.4" + crit, atoms);
      EXPECT_NEAR(linear.area, dense.area, 0.01);
      EXPECT_NEAR(linear.volume, dense.volume, 0.01);
      if (tight) {
        EXPECT_NEAR(linear.ediel, dense.ediel, 1e-4);
      }
      EXPECT_NEAR(linear.heat, dense.heat, tight ? 0.001 : 0.05);
      EXPECT_LT(linear.ediel, 0.0);
    }
  }
}

// The solver's bookkeeping after a converged solvated VORLAN SCF: the atoms'
// charges sum the segments' charges, the core columns are empty, and the
// charges screen the molecule's potential.
TEST_F(LinearCosmo, ChargesAndColumnsAfterTheScf) {
  const std::vector<At> ammonium = {{"N", 0.0, 0.0, 0.0},
                                    {"H", 1.02, 0.0, 0.0},
                                    {"H", -0.34, 0.96, 0.0},
                                    {"H", -0.34, -0.48, 0.83},
                                    {"H", -0.34, -0.48, -0.83}};
  run("PM6 VORLAN 1SCF EPS=78.4 CHARGE=1", ammonium);
  double segments = 0.0, atoms = 0.0;
  for (int s = 1; s <= cc::nps; ++s) {
    segments += cc::qscnet(s, 3);
    EXPECT_EQ(cc::phinet(s, 1), 0.0);
    EXPECT_EQ(cc::qscnet(s, 1), 0.0);
  }
  for (int a = 1; a <= numat; ++a) atoms += cc::qscat(a);
  EXPECT_NEAR(atoms, segments, 1e-12);
  // Gauss: the screening charge of a cation is close to -f times its charge.
  EXPECT_NEAR(segments, -cc::fepsi, 0.025 * cc::fepsi);
  EXPECT_EQ(lc::npoints(numat + 1), cc::nps + 1);
  // Distribution e of atom a: entry iatom_pos(a) + e of the lists, element
  // ijbo_diag(a) + e of the atom-pair matrices.
  for (int a = 1; a <= numat; ++a) {
    const int n = nlast(a) - nfirst(a) + 1;
    for (int e = 1; e <= n * (n + 1) / 2; ++e) EXPECT_EQ(cc::ipiden(lc::iatom_pos(a) + e), lc::ijbo_diag(a) + e);
    EXPECT_EQ(cc::idenat(a), lc::iatom_pos(a) + 1);
  }
}

// The cell grid and the all-pairs search find the same neighbours, so a
// block of waters spanning many cells gets the dense cavity segment for
// segment; the per-atom indices describe it.
TEST_F(LinearCosmo, CellGridCavityIsTheDenseCavity) {
  const std::vector<At> atoms = waters(4, 4, 4, 3.1);
  capacity_for(static_cast<int>(atoms.size()) + 10);
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4", atoms));
  cavity();
  const int nps = cc::nps;
  const double area = cc::area, volume = cc::cosvol;
  const Array2<double> cosurf = cc::cosurf;
  const Array1<int> iatsp = cc::iatsp, nar = cc::nar_csm;
  ASSERT_GT(nps, 500);
  ASSERT_TRUE(solvated_job("PM6 VORLAN 1SCF EPS=78.4", atoms));
  linear_cavity();
  ASSERT_EQ(cc::nps, nps);
  EXPECT_NEAR(cc::area, area, 1e-8);
  EXPECT_NEAR(cc::cosvol, volume, 1e-8);
  double worst = 0.0;
  for (int s = 1; s <= nps; ++s) {
    EXPECT_EQ(cc::iatsp(s), iatsp(s));
    EXPECT_EQ(cc::nar_csm(s), nar(s));
    for (int c = 1; c <= 4; ++c) worst = std::max(worst, std::fabs(cc::cosurf(c, s) - cosurf(c, s)));
  }
  EXPECT_LT(worst, 1e-10);
  double arat = 0.0;
  for (int a = 1; a <= numat; ++a) {
    arat += cc::arat(a);
    for (int s = lc::npoints(a); s < lc::npoints(a + 1); ++s) EXPECT_EQ(cc::iatsp(s), a);
  }
  EXPECT_NEAR(arat, cc::area, 1e-8);
  EXPECT_EQ(lc::npoints(numat + 1), nps + 1);
  for (int s = 1; s < nps; ++s) EXPECT_EQ(cc::nsetf(s + 1), cc::nsetf(s) + cc::nar_csm(s));
}

// Atoms too far apart to touch: each is a whole sphere in the standard frame.
TEST_F(LinearCosmo, LoneAtomsAreWholeSpheres) {
  const double gap = 2.0 + 1.72 + 2.0 * 1.3 + 0.01;
  ASSERT_TRUE(solvated_job("PM6 VORLAN 1SCF EPS=78.4", {{"C", 0.0, 0.0, 0.0}, {"O", gap + 30.0, 0.0, 0.0}}));
  linear_cavity();
  EXPECT_NEAR(cc::area, 4.0 * pi * (2.0 * 2.0 + 1.72 * 1.72), 1e-9 * cc::area);
  EXPECT_NEAR(cc::cosvol, 4.0 * pi * (8.0 + 1.72 * 1.72 * 1.72) / 3.0, 1e-6 * cc::cosvol);
  for (int a = 1; a <= 2; ++a)
    for (int k = 1; k <= 3; ++k)
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(cosmo_mini::tm(k, c, a), k == c ? 1.0 : 0.0);
}

// With the size switches lowered, the segment tree (product, near elements,
// preconditioner) and the atom tree (potential, Fock term) serve the same
// cavity as the direct sums.  The atom tree's boxes are as wide as the
// near-pair cut-off (12 A) only when the system spans several of them: a
// chain of waters 100 A long.
TEST_F(LinearCosmo, TreePathsMatchTheDirectPaths) {
  const std::vector<At> atoms = waters(33, 1, 1, 3.1);
  capacity_for(static_cast<int>(atoms.size()) + 10);
  const Result direct = run("PM6 VORLAN 1SCF EPS=78.4", atoms);
  ASSERT_GT(cc::nps, 400);
  // The segment tree's far field is the exact one of point charges; the
  // atom tree's is that of net atomic charges, seen by the diagonal
  // distributions only, so the atomic dipoles of the waters are lost beyond
  // the adjacent boxes (measured: 1.0% of the dielectric energy, potential
  // rms 1% off).
  struct Case {
    const char* what;
    int segments, atoms;
    double tolerance;
  };
  for (const Case& c : {Case{"segment tree", 100, 8000, 0.005}, Case{"atom tree", 6000, 20, 0.015},
                        Case{"both trees", 100, 20, 0.015}}) {
    SCOPED_TRACE(c.what);
    lc::max_direct_segments = c.segments;
    lc::max_direct_atoms = c.atoms;
    const Result tree = run("PM6 VORLAN 1SCF EPS=78.4", atoms);
    EXPECT_NEAR(tree.ediel, direct.ediel, c.tolerance * std::fabs(direct.ediel));
    EXPECT_NEAR(tree.area, direct.area, 1e-8);
  }
  EXPECT_EQ(output().find("Warning! cgm_solve"), std::string::npos);
}

// The direct sums over atoms and segments (the potential at the segments,
// the Fock term) run several atoms or segments at a time; they are the sums
// of the B elements of get_bvec, for atoms with s, with s and p and with d
// orbitals: the Fock term to the last bit, the potential (whose quadrupole
// length is squared in another order) to rounding.
TEST_F(LinearCosmo, DirectSumsAreThoseOfTheBElements) {
  std::vector<At> atoms = molecule("pm6_chloromethane");
  for (const At& w : waters(2, 1, 1, 3.1)) atoms.push_back({w.el, w.x + 4.0, w.y, w.z});
  ASSERT_TRUE(solvated_job("PM6 VORLAN 1SCF EPS=78.4", atoms));
  ++step_num;
  geochk();
  ASSERT_FALSE(karerr);
  set_up_vorlan_arrays();
  heat(x0);
  ASSERT_FALSE(karerr);
  const int nps = cc::nps;
  ASSERT_GT(nps, 50);
  int counts[10] = {};
  for (int a = 1; a <= numat; ++a) ++counts[nlast(a) - nfirst(a) + 1];
  ASSERT_EQ(counts[1], 7);
  ASSERT_EQ(counts[4], 3);
  ASSERT_EQ(counts[9], 1);
  auto b_elements = [&](int a, int s, double* b) {
    const double point[3] = {cc::cosurf(1, s), cc::cosurf(2, s), cc::cosurf(3, s)};
    const double atom[3] = {coord(1, a), coord(2, a), coord(3, a)};
    get_bvec(point, atom, nlast(a) - nfirst(a) + 1, nat(a), b);
  };

  // Electronic potential: minus the density times the B elements.
  std::vector<double> v(nps);
  bpnew_vec(View1<double>(v.data(), nps));
  for (int s = 1; s <= nps; ++s) {
    double ref = 0.0, scale = 0.0;
    for (int a = 1; a <= numat; ++a) {
      const int n = nlast(a) - nfirst(a) + 1;
      double b[45];
      b_elements(a, s, b);
      for (int mu = 1, e = 0; mu <= n; ++mu)
        for (int nu = 1; nu <= mu; ++nu, ++e) {
          const double t = (mu == nu ? 1.0 : 2.0) * p(lc::ijbo_diag(a) + e + 1) * b[e];
          ref -= t;
          scale += std::fabs(t);
        }
    }
    EXPECT_NEAR(v[s - 1], ref, 1e-14 * scale) << s;
  }

  // Fock term: f less ke times the screening charges' potential at every
  // distribution, summed over the segments in order.
  const std::vector<double> f0(f.data(), f.data() + f.size());
  addfckz();
  const double ke = funcon_c::fpc(3) * funcon_c::fpc(4);
  for (int a = 1; a <= numat; ++a) {
    const int n = nlast(a) - nfirst(a) + 1, m = n * (n + 1) / 2;
    double vs[45] = {};
    for (int s = 1; s <= nps; ++s) {
      double b[45];
      b_elements(a, s, b);
      for (int e = 0; e < m; ++e) vs[e] += cc::qscnet(s, 2) * b[e];
    }
    for (int e = 0; e < m; ++e) {
      const long at = lc::ijbo_diag(a) + e + 1;
      EXPECT_EQ(f(at), f0[at - 1] - ke * vs[e]) << a << " " << e;
    }
  }
}

// A dielectric constant of 1 screens nothing: the gas-phase heat, no NaN.
TEST_F(LinearCosmo, NoScreeningAtEpsOne) {
  const std::vector<At> atoms = molecule("pm6_methanol");
  const Result gas = run("PM6 VORLAN 1SCF SCFCRT=0.0001", atoms);
  const Result one = run("PM6 VORLAN 1SCF SCFCRT=0.0001 EPS=1.0", atoms);
  EXPECT_EQ(cc::fepsi, 0.0);
  EXPECT_FALSE(std::isnan(one.heat));
  EXPECT_EQ(one.ediel, 0.0);
  EXPECT_EQ(cc::solv_energy, 0.0);
  EXPECT_NEAR(one.heat, gas.heat, 1e-3);
}

}  // namespace
}  // namespace karvo::cosmo_test
