// Internal consistency of every term through the driver: the gradient
// against central differences of the energy, and the energy and gradient
// under rotation, translation and reordering of the atoms.
#include "corr_fixture.h"

using namespace corr;

namespace {

const Mol water_dimer{{8, -1.551007, -0.114520, 0.000000}, {1, -1.934259, 0.762503, 0.000000},
                      {1, -0.599677, 0.040712, 0.000000},  {8, 1.350625, 0.111469, 0.000000},
                      {1, 1.680398, -0.373741, -0.758561}, {1, 1.680398, -0.373741, 0.758561}};
// Methane beside the water dimer (carbon C6 of a four-bonded carbon).  The
// dimer's mirror plane is broken: where two reference atoms of the DH+ model
// are equally far from the hydrogen, its energy has a kink.
const Mol with_methane = [] {
  Mol m = water_dimer;
  m[4].z -= 0.05;
  m[2].z += 0.03;
  for (const At& a : Mol{{6, 0.2, 3.5, 0.4}, {1, 0.2, 4.59, 0.4}, {1, 1.23, 3.14, 0.4}, {1, -0.31, 3.14, 1.29},
                         {1, -0.31, 3.14, -0.49}})
    m.push_back(a);
  return m;
}();

// Chloromethane's chlorine 3.1 Angstrom from the oxygen of the first water.
const Mol with_chlorine = [] {
  Mol m = with_methane;
  m.push_back({17, -1.4, -0.9, 2.9});
  return m;
}();
// Halogen term alone: Br and I near N and O, no hydrogen.
const Mol halogen_only{{35, 0, 0, 0}, {7, 2.9, 0.3, 0.1}, {53, 0.4, 3.1, -0.2}, {8, 2.7, 3.3, 0.5}};

struct Row {
  const char* keywords;
  const Mol* mol;
  double tolerance;  // gradient against central differences, kcal/mol/Angstrom
  bool reorder;      // the energy does not depend on the atom order
};
const Row rows[] = {
    {"PM6-D", &with_methane, 1e-4, true},
    {"PM6-D(1-3)", &with_methane, 1e-4, false},
    {"PM6-DH+", &with_methane, 1e-4, true},
    {"PM6-DH+(4-11)", &with_methane, 1e-4, false},
    {"PM7", &with_methane, 1e-4, true},
    {"PM6-DH2", &with_methane, 1e-4, true},
    {"PM6-H", &with_methane, 1e-4, true},
    {"PM6-DH2(1-3)", &with_methane, 1e-4, false},
    {"PM6-DH2X", &with_chlorine, 1e-5, true},
    {"PM6-D2X", &halogen_only, 1e-5, true},
    {"PM6-D3", &with_chlorine, 1e-5, true},
    {"PM6-D3", &halogen_only, 1e-5, true},
};

// Net charges for the PM6-DH2 term (H +0.3, O -0.6, C -0.2, others 0),
// fixed while the atoms move.
void frozen_charges() {
  std::vector<double> q;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const int z = common_arrays_c::nat(i);
    q.push_back(z == 1 ? 0.3 : z == 8 ? -0.6 : z == 6 ? -0.2 : 0.0);
  }
  charges(q);
}

void rotate(Mol& m, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (At& a : m) {
    const double x = c * a.x - s * a.y, y = s * a.x + c * a.y;
    a.x = x;
    a.y = 0.6 * y - 0.8 * a.z;
    a.z = 0.8 * y + 0.6 * a.z;
  }
}

TEST(Consistency, GradientAgainstCentralDifferences) {
  for (const Row& r : rows) {
    job(r.keywords);
    molecule(*r.mol);
    frozen_charges();
    EXPECT_LT(gradient_error(), r.tolerance) << r.keywords;
    EXPECT_FALSE(molkst_c::karerr);
  }
  setup_karvo_arrays(0, 0);
}

// What the hydrogen-bond gradient drops, one pair per system: a pair above
// -0.01 kcal/mol carries no gradient (two waters with O...H 9.5 Angstrom,
// DH+), and a component of 50 kcal/mol/Angstrom or more is dropped (a PM6-DH2
// contact with net charges of +-3: its H...O components).  Every other
// component is the dispersion's plus the pair's.
TEST(Consistency, DroppedComponents) {
  using namespace common_arrays_c;
  const double t = 250.0 * M_PI / 180.0, w = 104.5 * M_PI / 180.0;
  struct Case {
    const char* keywords;
    Mol mol;
    std::vector<double> q;
    int dropped;  // components expected to be dropped, at least
  } cases[] = {
      {"PM6-DH+",
       {{8, 0, 0, 0}, {1, 0.96, 0, 0.02}, {1, -0.24, 0.93, 0}, {8, 10.46, 0, 0}, {1, 11.0, 0.8, 0}, {1, 11.0, -0.8, 0.1}},
       {0, 0, 0, 0, 0, 0},
       1},
      {"PM6-DH2",
       {{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, 0.96 * std::cos(w), 0.96 * std::sin(w), 0.1},
        {1, 1.9 * std::cos(t), 1.9 * std::sin(t), 0.05}, {8, 2.86 * std::cos(t), 2.86 * std::sin(t), 0.07}},
       {-3.0, 0.3, 0.3, 3.0, -0.6},
       2},
  };
  for (const Case& c : cases) {
    job(c.keywords);
    molecule(c.mol);
    charges(c.q);
    correction(true);
    const double e_pair = molkst_c::e_hb;
    Array2<double> g = dxyz;
    int dropped = 0;
    for (int i = 1; i <= molkst_c::numat; ++i)
      for (int k = 1; k <= 3; ++k) {
        const double x = coord(k, i);
        coord(k, i) = x + 1e-4;
        correction();
        const double dp = molkst_c::e_disp, hp = molkst_c::e_hb;
        coord(k, i) = x - 1e-4;
        correction();
        coord(k, i) = x;
        const double d_disp = (dp - molkst_c::e_disp) / 2e-4, d_hb = (hp - molkst_c::e_hb) / 2e-4;
        const bool keep = e_pair < -0.01 && std::fabs(d_hb) < 50.0;
        if (!keep && std::fabs(d_hb) > 1e-4) ++dropped;
        EXPECT_NEAR(g(k, i), d_disp + (keep ? d_hb : 0.0), 1e-3) << c.keywords << " atom " << i << " axis " << k;
      }
    EXPECT_GE(dropped, c.dropped) << c.keywords;
    EXPECT_LT(e_pair, 0.0) << c.keywords;
  }
  setup_karvo_arrays(0, 0);
}

TEST(Consistency, InvariantUnderRotationTranslationAndOrder) {
  for (const Row& r : rows) {
    job(r.keywords);
    molecule(*r.mol);
    frozen_charges();
    const double e0 = correction(true);
    ASSERT_NE(e0, 0.0) << r.keywords;
    Array2<double> g0 = common_arrays_c::dxyz;
    double sum[3] = {0, 0, 0};
    for (int i = 1; i <= molkst_c::numat; ++i)
      for (int c = 1; c <= 3; ++c) sum[c - 1] += g0(c, i);
    for (double s : sum) EXPECT_NEAR(s, 0.0, 1e-4) << r.keywords;

    Mol m = *r.mol;
    rotate(m, 0.7);
    for (At& a : m) a.x += 3.3, a.y -= 1.7, a.z += 12.0;
    molecule(m);
    frozen_charges();
    EXPECT_NEAR(correction(true), e0, 1e-10 * std::fabs(e0)) << r.keywords;
    // The gradient turns with the molecule.
    Mol g(m.size());
    for (std::size_t i = 0; i < m.size(); ++i)
      g[i] = {0, g0(1, static_cast<long>(i + 1)), g0(2, static_cast<long>(i + 1)), g0(3, static_cast<long>(i + 1))};
    rotate(g, 0.7);
    for (std::size_t i = 0; i < m.size(); ++i) {
      EXPECT_NEAR(common_arrays_c::dxyz(1, static_cast<long>(i + 1)), g[i].x, 1e-4);
      EXPECT_NEAR(common_arrays_c::dxyz(2, static_cast<long>(i + 1)), g[i].y, 1e-4);
      EXPECT_NEAR(common_arrays_c::dxyz(3, static_cast<long>(i + 1)), g[i].z, 1e-4);
    }
    if (r.reorder) {
      Mol rev(r.mol->rbegin(), r.mol->rend());
      molecule(rev);
      frozen_charges();
      EXPECT_NEAR(correction(), e0, 1e-10 * std::fabs(e0)) << r.keywords;
    }
  }
  setup_karvo_arrays(0, 0);
}

}  // namespace

namespace {

// A chain of water molecules along x, three per cell, each O-H pointing at
// the next oxygen: one hydrogen bond crosses the cell boundary.
TEST(Consistency, WaterChainPolymer) {
  using namespace common_arrays_c;
  Mol water;
  for (int k = 0; k < 3; ++k) {
    // The second hydrogens turned out of the chain's plane, each differently.
    const double x = 2.87 * k, dy = 0.03 * (k - 1), dz = 0.02 * (1 - k), t = (120.0 + 28.6 * k) * M_PI / 180.0;
    water.push_back({8, x, dy, dz});
    water.push_back({1, x + 0.95, dy + 0.02, dz + 0.01});
    water.push_back({1, x - 0.26, dy + 0.92 * std::cos(t), dz + 0.92 * std::sin(t)});
  }
  const double length = 8.62;
  const char* keywords[] = {"PM6-D", "PM6-H", "PM6-DH2", "PM6-DH+", "PM6-DH2X", "PM6-D3"};
  for (const char* k : keywords) {
    job(k);
    molecule(water);
    molkst_c::id = 1;
    molkst_c::l11 = molkst_c::l1u = 1;
    molkst_c::l123 = 3;
    tvec.fill(0.0);
    tvec(1, 1) = length;
    dxyz.deallocate();
    dxyz.allocate(3, 3 * molkst_c::numat);
    charges({-0.6, 0.3, 0.3, -0.6, 0.3, 0.3, -0.6, 0.3, 0.3});
    const double e0 = correction(true);
    ASSERT_NE(e0, 0.0) << k;
    if (std::string(k) != "PM6-D") {
      EXPECT_LT(molkst_c::e_hb, -0.5) << k;
    }
    if (std::string(k) == "PM6-DH2") {
      EXPECT_EQ(corrections_c::nrpairs, 3);  // one of them across the boundary
    }
    Array2<double> g = dxyz;
    const double h = 1e-4;
    // Atom derivatives: the sum over the atom's cell groups.
    for (int i = 1; i <= molkst_c::numat; ++i)
      for (int c = 1; c <= 3; ++c) {
        double analytic = 0.0;
        for (int grp = 0; grp < 3; ++grp) analytic += g(c, 3 * (i - 1) + grp + 1);
        // The DH+ angular factors of the third water's oxygen curve sharply:
        // central differences of 1e-4 Angstrom are off by 2e-4 there (1e-5
        // Angstrom agree to 5e-6).
        const double tolerance = std::string(k) == "PM6-DH+" ? 5e-4 : 1e-4;
        EXPECT_NEAR(analytic, central_difference(coord(c, i), h), tolerance) << k << " atom " << i << " axis " << c;
      }
    // The translation vector: each group weighted by its cell number.
    for (int c = 1; c <= 3; ++c) {
      double analytic = 0.0;
      for (int i = 1; i <= molkst_c::numat; ++i)
        for (int grp = 0; grp < 3; ++grp) analytic += (grp - 1) * g(c, 3 * (i - 1) + grp + 1);
      EXPECT_NEAR(analytic, central_difference(tvec(c, 1), h), 1e-4) << k << " translation axis " << c;
    }
  }
  molkst_c::id = 0;
  molkst_c::l11 = molkst_c::l1u = 0;
  molkst_c::l123 = 1;
  tvec.fill(0.0);
  setup_karvo_arrays(0, 0);
}

}  // namespace
