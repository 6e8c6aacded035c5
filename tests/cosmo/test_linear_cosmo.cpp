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

#include "cosmo/cavity.h"
#include "cosmo/linear_cosmo.h"
#include "cosmo/linear_terms.h"
#include "cosmo_fixture.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/parameters_c.h"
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

// The waters of a lattice whose oxygens lie within `radius` of its centre.
std::vector<At> droplet(int n, double spacing, double radius) {
  const std::vector<At> all = waters(n, n, n, spacing);
  const double c = 0.5 * (n - 1) * spacing;
  std::vector<At> atoms;
  for (size_t k = 0; k < all.size(); k += 3) {
    const double dx = all[k].x - c, dy = all[k].y - c, dz = all[k].z - c;
    if (dx * dx + dy * dy + dz * dz <= radius * radius) atoms.insert(atoms.end(), all.begin() + k, all.begin() + k + 3);
  }
  return atoms;
}

// A zigzag n-alkane CnH(2n+2) along x, its carbons in the x-y plane.
std::vector<At> alkane(int n) {
  std::vector<At> atoms;
  for (int k = 0; k < n; ++k) {
    const double s = k % 2 == 0 ? 1.0 : -1.0, x = 1.26 * k, y = 0.43 * s;
    atoms.push_back({"C", x, y, 0.0});
    atoms.push_back({"H", x, y + 0.63 * s, 0.89});
    atoms.push_back({"H", x, y + 0.63 * s, -0.89});
    // The methyl ends' third hydrogen, along the chain.
    if (k == 0) atoms.push_back({"H", x - 0.886, y - 0.635 * s, 0.0});
    if (k == n - 1) atoms.push_back({"H", x + 0.886, y - 0.635 * s, 0.0});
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

// Two waters thousands of angstroms apart: the neighbour grid keeps only the
// cells that hold atoms (the full grid took 1.2 x 10^8 cells and 1 GB at
// 3000 A, and at 30000 A, past 2^31 cells, it ended the job), the cavity is
// the dense cavity's, and the job gives the dense model's energies.
TEST_F(LinearCosmo, FarApartWatersKeepTheGridSmall) {
  const std::vector<At> water = molecule("pm6_water");
  for (double d : {3000.0, 30000.0}) {
    SCOPED_TRACE(d);
    std::vector<At> atoms = water;
    for (const At& a : water) atoms.push_back({a.el, a.x + d, a.y + d, a.z - d});
    ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4", atoms));
    cavity();
    const int nps = cc::nps;
    const double area = cc::area, volume = cc::cosvol;
    const Array2<double> cosurf = cc::cosurf;
    const Array1<int> iatsp = cc::iatsp;
    ASSERT_TRUE(solvated_job("PM6 VORLAN 1SCF EPS=78.4", atoms));
    linear_cavity();
    ASSERT_EQ(cc::nps, nps);
    EXPECT_NEAR(cc::area, area, 1e-10);
    EXPECT_NEAR(cc::cosvol, volume, 1e-10);
    for (int s = 1; s <= nps; ++s) {
      EXPECT_EQ(cc::iatsp(s), iatsp(s));
      for (int c = 1; c <= 4; ++c) EXPECT_NEAR(cc::cosurf(c, s), cosurf(c, s), 1e-10 * std::max(1.0, d));
    }
    cavity::Work w;
    w.numat = numat;
    ASSERT_TRUE(cavity::cell_neighbours(w, coord, 0.0));
    EXPECT_LE(w.grid_cells, numat);
    EXPECT_EQ(w.nstart[numat + 1], 12);  // each atom touches the two others of its water
    delete_vorlan_arrays();

    const Result dense = run("PM6 1SCF EPS=78.4 SCFCRT=0.0001", atoms);
    const Result linear = run("PM6 VORLAN 1SCF EPS=78.4 SCFCRT=0.0001", atoms);
    EXPECT_NEAR(linear.ediel, dense.ediel, 1e-4);
    EXPECT_NEAR(linear.heat, dense.heat, 0.001);
  }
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
// chain of waters 100 A long, which lies on the root's splitting planes; a
// droplet and an alkane take the minimum depth, and boxes of 2 to 4 A.  Far
// boxes see each atom's net charge, atomic dipole and quadrupole (with net
// charges alone the droplet's dielectric energy was 6.9% off); the segments
// stand in the boxes of their own positions, and the expansions go to
// order 6.  Measured (atom tree, both trees): chain -0.18%, 0.00%; droplet
// -0.005%; alkane +0.014%.  With the segments in their atoms' boxes the
// order-3 cut left chain -1.0%, droplet +1.1%, alkane +0.5% (order 6 there:
// droplet +2.3%, the series diverging where segments lie outside their
// boxes); with the segments placed but order 3, chain -1.2%, alkane +2.9%.
// The segment tree errs by 0.2%.
TEST_F(LinearCosmo, TreePathsMatchTheDirectPaths) {
  struct System {
    const char* what;
    std::vector<At> atoms;
    bool segment_tree;  // also the segment tree alone and both trees
  };
  const System systems[] = {{"water chain", waters(33, 1, 1, 3.1), true},
                            {"water droplet", droplet(6, 3.1, 7.0), false},
                            {"alkane", alkane(30), false}};
  struct Case {
    const char* what;
    int segments, atoms;
    bool atom_tree_only;
    double tolerance;
  };
  for (const System& sys : systems) {
    SCOPED_TRACE(sys.what);
    capacity_for(static_cast<int>(sys.atoms.size()) + 10);
    const Result direct = run("PM6 VORLAN 1SCF EPS=78.4", sys.atoms);
    ASSERT_GT(cc::nps, 400);
    for (const Case& c : {Case{"segment tree", 100, 8000, false, 0.005}, Case{"atom tree", 6000, 20, true, 0.005},
                          Case{"both trees", 100, 20, false, 0.005}}) {
      if (!c.atom_tree_only && !sys.segment_tree) continue;
      SCOPED_TRACE(c.what);
      lc::max_direct_segments = c.segments;
      lc::max_direct_atoms = c.atoms;
      const Result tree = run("PM6 VORLAN 1SCF EPS=78.4", sys.atoms);
      lc::max_direct_segments = 6000;
      lc::max_direct_atoms = 8000;
      EXPECT_NEAR(tree.ediel, direct.ediel, c.tolerance * std::fabs(direct.ediel));
      EXPECT_NEAR(tree.area, direct.area, 1e-8);
    }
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

// The atom tree's far field on a droplet of 160 waters, against the direct
// sums: each water's diagonal block is that of a PM6 water in solvent,
// turned with the water (its s-p elements along the bisector), and the
// screening charges are of the size a solve gives.  Checked: the potential
// at the segments, the potential at every one-centre distribution (charges,
// s-p dipoles, p-p quadrupoles), and that the two are one operator seen
// from both sides, so that the energy the Fock term implies is the
// screening charges' energy.  Measured: potential rms 0.15% off,
// distributions 0.004%, 0.11% and 1.8%.  With the segments in their atoms'
// boxes and order 3: 1.7% (5.9% with net atomic charges as the only far
// sources), 0.25%, 3.5% and 15% (0.25%, 57% and 37% when the dipoles and
// quadrupoles got no far field).
TEST_F(LinearCosmo, AtomTreeFarFieldAgainstTheDirectSums) {
  const std::vector<At> atoms = droplet(8, 3.1, 11.0);
  capacity_for(static_cast<int>(atoms.size()) + 10);
  ASSERT_TRUE(solvated_job("PM6 VORLAN 1SCF EPS=78.4", atoms));
  lc::max_direct_atoms = 20;
  linear_cavity();
  const int nps = cc::nps, lm61 = molkst_c::lm61;
  // The tree's points are the atoms and the segment centres, each inside
  // the leaf that holds it.
  {
    int status = 0;
    set_tesselation(lc::atom_handle, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(afmm_mod::tess(lc::atom_handle).n_points, numat + nps);
    int segments = 0;
    for (int k = 1; k <= afmm_mod::nbox; ++k) {
      const afmm_mod::box_rec& bk = afmm_mod::b(k);
      if (bk.nchild > 0) continue;
      const double half = 0.5 * afmm_mod::d(bk.box_level) + 1e-9;
      for (int i = 0; i < bk.npts; ++i) {
        const int j = afmm_mod::points_index(bk.first_point + i);
        const double* at = j <= numat ? &coord(1, j) : &cc::cosurf(1, j - numat);
        if (j > numat) ++segments;
        for (int c = 0; c < 3; ++c) ASSERT_LE(std::fabs(at[c] - bk.centre(c + 1)), half) << "point " << j;
      }
    }
    EXPECT_EQ(segments, nps);
  }
  for (int a = 1; a <= numat; a += 3) {
    // O, H, H: the oxygen's s-p elements point along the bisector.
    double u[3], l = 0.0;
    for (int c = 1; c <= 3; ++c) {
      u[c - 1] = 0.5 * (coord(c, a + 1) + coord(c, a + 2)) - coord(c, a);
      l += u[c - 1] * u[c - 1];
    }
    const long o = lc::ijbo_diag(a);
    for (int e = 1; e <= 10; ++e) p(o + e) = 0.0;
    p(o + 1) = 1.77;
    p(o + 3) = p(o + 6) = p(o + 10) = 1.64;
    p(o + 2) = -0.325 * u[0] / std::sqrt(l);
    p(o + 4) = -0.325 * u[1] / std::sqrt(l);
    p(o + 7) = -0.325 * u[2] / std::sqrt(l);
    p(lc::ijbo_diag(a + 1) + 1) = p(lc::ijbo_diag(a + 2) + 1) = 0.66;
  }
  std::vector<double> direct(nps), tree(nps, 0.0);
  bpnew_vec(View1<double>(direct.data(), nps));
  for (int s = 1; s <= nps; ++s)
    for (int a = 1; a <= numat; ++a) {
      double d2 = 0.0;
      for (int c = 1; c <= 3; ++c) d2 += (cc::cosurf(c, s) - coord(c, a)) * (cc::cosurf(c, s) - coord(c, a));
      direct[s - 1] += parameters_c::tore(nat(a)) / std::sqrt(d2);
    }
  atom_tree_potential(View1<double>(tree.data(), nps));
  std::vector<double> q(nps);
  double err = 0.0, size = 0.0, e_segments = 0.0;
  for (int s = 0; s < nps; ++s) {
    q[s] = -0.06 * direct[s] * cc::cosurf(4, s + 1);
    err += (tree[s] - direct[s]) * (tree[s] - direct[s]);
    size += direct[s] * direct[s];
    e_segments += q[s] * tree[s];
  }
  EXPECT_LT(std::sqrt(err / size), 0.004);

  // Potential of the screening charges at the distributions.
  std::vector<double> v_direct(lm61, 0.0), v_tree(lm61, 0.0);
  for (int a = 1; a <= numat; ++a) {
    const int n = nlast(a) - nfirst(a) + 1;
    const double at[3] = {coord(1, a), coord(2, a), coord(3, a)};
    double b[45];
    for (int s = 1; s <= nps; ++s) {
      const double point[3] = {cc::cosurf(1, s), cc::cosurf(2, s), cc::cosurf(3, s)};
      get_bvec(point, at, n, nat(a), b);
      for (int e = 0; e < n * (n + 1) / 2; ++e) v_direct[lc::iatom_pos(a) + e] += q[s - 1] * b[e];
    }
  }
  for (int s = 1; s <= nps; ++s) cc::qscnet(s, 2) = q[s - 1];
  atom_tree_screening(View1<double>(v_tree.data(), lm61));
  // Errors by kind of distribution: 0 charge-like (s-s and the diagonal),
  // 1 s-p, 2 off-diagonal p-p.
  double kind_err[3] = {}, kind_size[3] = {}, e_distributions = 0.0;
  for (int a = 1; a <= numat; ++a) {
    const int n = nlast(a) - nfirst(a) + 1;
    int e = 0;
    for (int mu = 1; mu <= n; ++mu)
      for (int nu = 1; nu <= mu; ++nu, ++e) {
        const int i = lc::iatom_pos(a) + e + 1;
        const int kind = mu == nu ? 0 : nu == 1 ? 1 : 2;
        kind_err[kind] += (v_tree[i - 1] - v_direct[i - 1]) * (v_tree[i - 1] - v_direct[i - 1]);
        kind_size[kind] += v_direct[i - 1] * v_direct[i - 1];
        const double charge = (mu == 1 && nu == 1 ? parameters_c::tore(nat(a)) : 0.0) + cc::gden(i) * p(cc::ipiden(i));
        e_distributions += charge * v_tree[i - 1];
      }
  }
  const double bound[3] = {2e-4, 0.004, 0.05};
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    ASSERT_GT(kind_size[kind], 0.0);
    EXPECT_LT(std::sqrt(kind_err[kind] / kind_size[kind]), bound[kind]);
  }
  EXPECT_NEAR(e_distributions, e_segments, 1e-10 * std::fabs(e_segments));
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
