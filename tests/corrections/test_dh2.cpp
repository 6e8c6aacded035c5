// The PM6-DH2 hydrogen-bond term: acceptor parameters, the closed form of
// one contact, the angular cut-offs and the short-distance limit.
#include "corr_fixture.h"

using namespace corr;

namespace {

constexpr double a0 = 0.5291772083, hartree = 27.2113834 * 23.060529;

// Formamide-type O=C(H)-N: the nitrogen's two substituents are either
// (anti to O, cis to O) = (a, c), hydrogen (1) or methyl carbon (6).
Mol amide(int anti, int cis) {
  return {{6, 0, 0, 0}, {8, 1.22, 0, 0}, {1, -0.55, -0.95, 0}, {7, -0.68, 1.17, 0},
          {anti, -0.68 - (anti == 1 ? 1.01 : 1.45), 1.17, 0},
          {cis, -0.68 + 0.5 * (cis == 1 ? 1.01 : 1.45), 1.17 + 0.866 * (cis == 1 ? 1.01 : 1.45), 0}};
}

TEST(Dh2, AcceptorParameters) {
  struct Case {
    const char* what;
    Mol mol;
    int acceptor;
    double a;
  } cases[] = {
      {"water", {{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, -0.24, 0.93, 0}}, 1, 0.76},
      {"alcohol", {{8, 0, 0, 0}, {1, 0.96, 0, 0}, {6, -0.36, 1.36, 0}}, 1, 1.56},
      {"ammonia", {{7, 0, 0, 0}, {1, 1.01, 0, 0}, {1, -0.34, 0.95, 0}, {1, -0.34, -0.3, 0.9}}, 1, 1.48},
      {"hydrogen sulfide", {{16, 0, 0, 0}, {1, 1.34, 0, 0}, {1, -0.3, 1.3, 0}}, 1, 0.85},
      {"trans secondary amide", amide(1, 6), 2, 0.96},
      {"cis secondary amide", amide(6, 1), 2, 1.56},
      {"tertiary amide", amide(6, 6), 2, 1.56},
      {"primary amide", amide(1, 1), 2, 0.96},
      {"carboxyl", {{6, 0, 0, 0}, {8, 1.22, 0, 0}, {1, -0.55, -0.95, 0}, {8, -0.68, 1.17, 0}, {1, -1.6, 1.1, 0}}, 2, 1.55},
      {"ketone", {{6, 0, 0, 0}, {8, 1.22, 0, 0}, {6, -0.76, -1.3, 0}, {6, -0.76, 1.3, 0}}, 2, 1.56},
  };
  for (const Case& c : cases) {
    job("PM6-DH2");
    molecule(c.mol);
    correction();  // sets the parameters of the calculation
    EXPECT_DOUBLE_EQ(dh2_acceptor_parameter(c.acceptor), c.a) << c.what;
  }
  setup_karvo_arrays(0, 0);
}

// Water acceptor O (atoms 1-3 in the xy plane, H-O-H 104.5 degrees) and a
// donor O-H pointing straight at it from `direction` degrees (same plane),
// H...O r; the donor O is 0.96 beyond the H on the same line unless bent.
Mol water_contact(double direction, double r, double bend = 0.0) {
  const double t = direction * M_PI / 180.0, w = 104.5 * M_PI / 180.0;
  const double hx = r * std::cos(t), hy = r * std::sin(t);
  const double b = t + bend * M_PI / 180.0;
  return {{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, 0.96 * std::cos(w), 0.96 * std::sin(w), 0},
          {1, hx, hy, 0}, {8, hx + 0.96 * std::cos(b), hy + 0.96 * std::sin(b), 0}};
}

TEST(Dh2, ClosedForms) {
  job("PM6-DH2");
  const double qh = 0.31, qy = -0.62;
  // H at 250 degrees: R = the hydrogen at 104.5 degrees (atom 3, 145.5
  // degrees from it), R2 the other; in plane and on the far side of R-O from R2, so omega = 180
  // and g2 = cos(54.74 degrees); g1 = cos(145.5 - 109.48 degrees); F1 = 1.
  const double f = std::cos(145.5 * M_PI / 180.0 - 1.9107864650833921) * std::cos(0.9553932325416961);
  auto hand = [&](double r, double& ec, double& er) {
    const double rb = r / a0;
    ec = f * qh * qy * 0.76 / (rb * rb * rb) * hartree;
    er = f * 0.65 * std::pow(5.0, -rb) * hartree;
    return ec + er;
  };
  struct Case {
    const char* what;
    Mol mol;
    double r_used;  // 0: the term is exactly 0
    int natoms;
  } cases[] = {
      {"linear O-H...OH2", water_contact(250.0, 1.9), 1.9, 5},
      {"H...Y 1.6 is taken as 1.8", water_contact(250.0, 1.6), 1.8, 5},
      {"H...Y 1.8 + 5 (r - 1.75)^2 between 1.75 and 1.85", water_contact(250.0, 1.8), 1.8 + 5.0 * 0.05 * 0.05, 5},
      {"theta below 90 degrees", water_contact(250.0, 1.9, 100.0), 0.0, 3},
      {"g2 <= 0: H cis to R2", water_contact(150.0, 1.9), 0.0, 5},
  };
  for (const Case& c : cases) {
    molecule(c.mol);
    correction();
    int atoms[5], n = 0;
    double ec = 9.0, er = 9.0;
    const double e = ec_plus_er(5, 4, 1, qh, qy, ec, er, atoms, n);
    EXPECT_EQ(n, c.natoms) << c.what;
    if (c.r_used == 0.0) {
      EXPECT_EQ(e, 0.0) << c.what;
      EXPECT_EQ(ec, 0.0);
      EXPECT_EQ(er, 0.0);
      continue;
    }
    double hec, her;
    const double he = hand(c.r_used, hec, her);
    EXPECT_NEAR(ec, hec, 1e-9) << c.what;
    EXPECT_NEAR(er, her, 1e-9) << c.what;
    EXPECT_NEAR(e, he, 1e-9) << c.what;
    EXPECT_LT(ec, 0.0);
    EXPECT_GT(er, 0.0);
    EXPECT_EQ(atoms[3], 3);  // R, then R2
    EXPECT_EQ(atoms[4], 2);
  }
  // A carbonyl acceptor whose hydrogen is closer to the carbon: 0; g1 <= 0.
  molecule({{6, 0, 0, 0}, {8, 1.22, 0, 0}, {1, 0.3, 1.6, 0}, {8, 0.3, 2.56, 0}});
  correction();
  int atoms[5], n = 0;
  double ec, er;
  EXPECT_EQ(ec_plus_er(4, 3, 2, qh, qy, ec, er, atoms, n), 0.0);
  EXPECT_EQ(n, 5);
  const double t = 27.0 * M_PI / 180.0;
  molecule({{6, 0, 0, 0}, {8, 1.22, 0, 0}, {1, 1.22 - 2.5 * std::cos(t), 2.5 * std::sin(t), 0},
            {8, 1.22 - 3.46 * std::cos(t), 3.46 * std::sin(t), 0}});
  correction();
  EXPECT_EQ(ec_plus_er(4, 3, 2, qh, qy, ec, er, atoms, n), 0.0);  // C-O-H 27 degrees: g1 <= 0
  EXPECT_EQ(n, 4);
  setup_karvo_arrays(0, 0);
}

TEST(Halogen, ClosedForms) {
  struct Case {
    int halogen, acceptor;
    double r, expected, b;  // b = 0: no gradient (below the contact distance)
  } cases[] = {
      {17, 8, 3.0, 0.528673, -6.867},
      {17, 8, 2.0, 38.3833, 0.0},
      {35, 7, 3.0, 6.21692, -3.236},
      {53, 8, 3.0, 609120.0 * std::exp(-4.154 * 3.0), -4.154},
      {9, 8, 3.0, 0.0, 0.0},   // fluorine takes no part
      {17, 16, 3.0, 0.0, 0.0},  // nor sulfur
  };
  for (const Case& c : cases) {
    job("PM6-D2X");
    molecule({{c.halogen, 0, 0, 0}, {c.acceptor, c.r, 0, 0}});
    correction();
    common_arrays_c::dxyz.fill(0.0);
    const double e = halogen_bond_energy(true);
    EXPECT_NEAR(e, c.expected, 5e-5 * std::max(1.0, c.expected)) << c.halogen << " " << c.r;
    const double g = common_arrays_c::dxyz(1, 1);
    // A B exp(B r) along the pair (the halogen at the origin), opposite on
    // the two atoms.
    EXPECT_NEAR(g, -c.b * e, 1e-12 * std::max(1.0, e));
    EXPECT_EQ(common_arrays_c::dxyz(1, 2), -g);
  }
  setup_karvo_arrays(0, 0);
}

}  // namespace
