// The point sets, the settings read from the keyword line, and the cavity:
// closed forms for one and two spheres, the closure, invariance under
// rotation and translation, and the factor of A.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "cosmo/cavity.h"
#include "cosmo/cavity_geometry.h"
#include "cosmo_fixture.h"

namespace karvo::cosmo_test {
namespace {

TEST(PointSets, UnitVectorsWithWeightsSummingToTheSphere) {
  for (int n : {12, 32, 42, 92, 272, 1082}) {
    SCOPED_TRACE(n);
    Array2<double> p(4, n);
    dvfill(n, View2<double>(p));
    double w = 0.0, m[3] = {0.0, 0.0, 0.0};
    for (int i = 1; i <= n; ++i) {
      EXPECT_NEAR(p(1, i) * p(1, i) + p(2, i) * p(2, i) + p(3, i) * p(3, i), 1.0, 1e-12);
      EXPECT_GT(p(4, i), 0.0);
      w += p(4, i);
      for (int c = 0; c < 3; ++c) m[c] += p(4, i) * p(c + 1, i);
    }
    EXPECT_NEAR(w, 4.0 * pi, 1e-12);
    for (double c : m) EXPECT_NEAR(c, 0.0, 1e-12);
    // No point twice.
    double closest = 4.0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j < i; ++j) {
        double d = 0.0;
        for (int c = 1; c <= 3; ++c) d += (p(c, i) - p(c, j)) * (p(c, i) - p(c, j));
        closest = std::min(closest, d);
      }
    EXPECT_GT(closest, 1e-4);
  }
  Array2<double> p(4, 12);
  dvfill(12, View2<double>(p));
  for (int i = 1; i <= 12; ++i) EXPECT_NEAR(p(4, i), pi / 3.0, 1e-14);
}

class Settings : public Solvated {};

TEST_F(Settings, SegmentCountsRoundedToTheAcceptedForms) {
  struct Case {
    const char* keys;
    int n1, n2;
    const char* message;  // printed, or nullptr for none
  };
  const std::vector<Case> cases = {{"PM6 1SCF EPS=78.4", 42, 12, nullptr},
                                   {"PM6 1SCF EPS=78.4 NSPA=92", 92, 32, nullptr},
                                   {"PM6 1SCF EPS=78.4 NSPA=100", 92, 32, "NSPA IS SET TO    92"},
                                   {"PM6 1SCF EPS=78.4 NSPA=60", 42, 12, "NSPA IS SET TO    42"},
                                   {"PM6 1SCF EPS=78.4 NSPA=272", 272, 92, nullptr},
                                   {"PM6 1SCF EPS=78.4 NSPA=5", 12, 12, "NSPA IS SET TO    12"},
                                   {"PM6 1SCF EPS=78.4 NSPA=811", 752, 252, "NSPA IS SET TO   752"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(solvated_job(c.keys, water));
    const int asked = cosmo_c::nspa;
    cosini();
    EXPECT_FALSE(karerr);
    EXPECT_EQ(cosmo_c::n0(1), c.n1);
    EXPECT_EQ(cosmo_c::n0(2), c.n2);
    EXPECT_EQ(cosmo_c::nspa, c.n1);
    EXPECT_EQ(cosmo_c::lenabc, std::max(asked * 3, 100));  // from the count asked for
    if (c.message) {
      EXPECT_TRUE(printed(c.message));
    } else {
      EXPECT_FALSE(printed("NSPA IS SET TO"));
    }
    EXPECT_NEAR(cosmo_c::disex2, 4.0 * 6.8 * 6.8 / c.n1, 1e-12);
    files::close_unit(chanel_c::iw);
    files::open_unit(chanel_c::iw, path("job.out"), "replace");
  }
}

TEST_F(Settings, SolventRadiusAndRefractiveIndex) {
  struct Case {
    const char* keys;
    double rsolv, fnsq;
    const char* message;
  };
  const std::vector<Case> cases = {{"PM6 1SCF EPS=78.4", 1.3, 0.4, nullptr},
                                   {"PM6 1SCF EPS=78.4 RSOLV=0.3", 0.5, 0.4, " RSOLV IS SET TO 0.5"},
                                   {"PM6 1SCF EPS=78.4 RSOLV=1.0 N**2=1.78", 1.0, 0.78 / 2.28, nullptr},
                                   {"PM6 1SCF EPS=78.4 N**2=0", 1.3, -2.0, nullptr},
                                   {"PM6 1SCF EPS=78.4 N**2=0.5", 1.3, -0.5, "N**2 IS SMALLER THAN 1.d0, OK?"},
                                   {"PM6 1SCF EPS=78.4 N**2=1", 1.3, 0.0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(solvated_job(c.keys, water));
    cosini();
    EXPECT_FALSE(karerr);
    EXPECT_DOUBLE_EQ(cosmo_c::rsolv, c.rsolv);
    EXPECT_NEAR(cosmo_c::fnsq, c.fnsq, 1e-14);
    if (c.message) {
      EXPECT_TRUE(printed(c.message));
    } else {
      EXPECT_FALSE(printed("RSOLV IS SET") || printed("N**2 IS SMALLER"));
    }
    files::close_unit(chanel_c::iw);
    files::open_unit(chanel_c::iw, path("job.out"), "replace");
  }
}

TEST_F(Settings, FatalSettingsEndTheJob) {
  struct Case {
    const char* keys;
    const char* error;
    const char* printed;
  };
  const std::vector<Case> cases = {
      {"PM6 1SCF EPS=78.4 NSPA=812", "CHOSE NSPA < 0.75*1082", nullptr},
      {"PM6 1SCF EPS=78.4 N**2=-1", "N**2 CANNOT BE NEGATIVE", "N**2 CANNOT BE NEGATIVE"},
      {"PM6 1SCF EPS=78.4 VDW(O:999)", "MISSING VAN DER WAALS RADIUS O", "To correct this, add keyword 'VDW(:O=n.nn)'"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(solvated_job(c.keys, water));
    cosini();
    EXPECT_TRUE(karerr);
    EXPECT_TRUE(printed(c.error));
    if (c.printed) {
      EXPECT_TRUE(printed(c.printed));
    }
    karerr = false;
  }
}

TEST_F(Settings, RadiiEditedByWholeSymbols) {
  struct Case {
    const char* keys;
    double carbon, chlorine;
    const char* rewritten;
  };
  const std::vector<Case> cases = {{"PM6 1SCF EPS=78.4", 2.00, 2.05, nullptr},
                                   {"PM6 1SCF EPS=78.4 VDW(C:1.9)", 1.9, 2.05, "VDW(;C;1.9)"},
                                   {"PM6 1SCF EPS=78.4 VDW(CL:2.1,C:1.8)", 1.8, 2.1, "VDW(;CL;2.1;C;1.8)"},
                                   {"PM6 1SCF EPS=78.4 VDW(C:1.8;CL:2.1)", 1.8, 2.1, nullptr},
                                   {"PM6 1SCF EPS=78.4 VDW(:CL=2.3)", 2.00, 2.3, nullptr}};
  const std::vector<At> ccl = {{"C", 0.0, 0.0, 0.0}, {"Cl", 1.77, 0.0, 0.0}, {"H", -0.36, 1.03, 0.0},
                               {"H", -0.36, -0.51, 0.89}, {"H", -0.36, -0.51, -0.89}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(solvated_job(c.keys, ccl));
    cosini();
    ASSERT_FALSE(karerr);
    EXPECT_DOUBLE_EQ(cosmo_c::srad(1), c.carbon);
    EXPECT_DOUBLE_EQ(cosmo_c::srad(2), c.chlorine);
    EXPECT_DOUBLE_EQ(cosmo_c::srad(3), 1.30);
    if (c.rewritten) {
      EXPECT_NE(keywrd.find(c.rewritten), std::string::npos) << keywrd;
    }
    // A second set-up (a new calculation) reads the same radii.
    cosini();
    EXPECT_DOUBLE_EQ(cosmo_c::srad(1), c.carbon);
    EXPECT_DOUBLE_EQ(cosmo_c::srad(2), c.chlorine);
  }
}

TEST_F(Settings, OneCentreDensityMap) {
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4", water));
  cosini();
  ASSERT_FALSE(karerr);
  ASSERT_EQ(lm61, 12);
  EXPECT_EQ(cosmo_c::idenat(1), 1);
  EXPECT_EQ(cosmo_c::idenat(2), 11);
  EXPECT_EQ(cosmo_c::idenat(3), 12);
  // Oxygen's 4 x 4 block by rows, then the two hydrogen diagonals.
  const std::vector<int> pos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 21};
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(cosmo_c::ipiden(i), pos[i - 1]) << i;
    const bool diagonal = i == 1 || i == 3 || i == 6 || i == 10 || i > 10;
    EXPECT_EQ(cosmo_c::gden(i), diagonal ? -1.0 : -2.0) << i;
  }
}

class Cavity : public Solvated {};

TEST_F(Cavity, OneSphere) {
  struct Case {
    const char* el;
    int nspa;
    double r;
  };
  for (const Case& c : std::vector<Case>{{"Cl", 42, 2.05}, {"Cl", 92, 2.05}, {"H", 42, 1.30}, {"K", 752, 3.22},
                                         {"F", 12, 1.72}}) {
    SCOPED_TRACE(std::string(c.el) + " " + std::to_string(c.nspa));
    ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4 NSPA=" + std::to_string(c.nspa), {{c.el, 3.0, -7.0, 11.0}}));
    cavity();
    EXPECT_NEAR(cosmo_c::area, 4.0 * pi * c.r * c.r, 1e-9 * cosmo_c::area);
    EXPECT_NEAR(cosmo_c::cosvol, 4.0 * pi * c.r * c.r * c.r / 3.0, 1e-9 * cosmo_c::cosvol);
    EXPECT_EQ(cosmo_c::nps, std::string(c.el) == "H" ? cosmo_c::n0(2) : cosmo_c::n0(1));
    EXPECT_EQ(cosmo_c::nipc, 0);
    for (int k = 1; k <= cosmo_c::nps; ++k) {
      double d = 0.0;
      for (int x = 1; x <= 3; ++x) d += std::pow(cosmo_c::cosurf(x, k) - coord(x, 1), 2);
      EXPECT_NEAR(std::sqrt(d), c.r, 1e-12);
    }
  }
}

// The neighbours from the grid of cells are those of the test of every pair,
// list for list, so the cavity (and the gas-phase area print) is the same
// whichever search made them: a random cluster, a chain along one axis,
// atoms on the cell faces, one atom, and groups thousands of angstroms
// apart, whose grid (5 x 10^8 cells) keeps only the cells that hold atoms; no
// grid holds more than 8 cells per atom and 64.  A grid of more cells than
// max_cells is refused, and the pair test then serves: two atoms far apart
// are two whole spheres.
TEST_F(Cavity, CellGridFindsTheNeighboursOfThePairTest) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> box(0.0, 12.0);
  const char* elements[] = {"O", "H", "C", "Cl"};
  std::vector<At> cluster, chain, faces;
  for (int k = 0; k < 60; ++k) cluster.push_back({elements[k % 4], box(random), box(random), box(random)});
  for (int k = 0; k < 40; ++k) chain.push_back({"C", 1.5 * k, 0.1 * std::sin(k), 0.1 * std::cos(k)});
  double edge = 0.0;  // of the cells of carbon atoms, 2 (radius + rsolv)
  auto check = [&](const std::vector<At>& atoms) {
    ASSERT_TRUE(solvated_job("PM6 1SCF", atoms));
    gmetry(geo, coord);
    cosini();
    ASSERT_FALSE(karerr);
    edge = 2.0 * (cosmo_c::srad(1) + cosmo_c::rsolv);
    cavity::Work w;
    w.numat = numat;
    ASSERT_TRUE(cavity::cell_neighbours(w, coord, 0.0));
    EXPECT_LE(w.grid_cells, 8L * numat + 64);
    long total = 0;
    for (int i = 1; i <= numat; ++i) {
      std::vector<int> pairs;
      for (int j = 1; j <= numat; ++j) {
        const double r = cosmo_c::srad(i) + cosmo_c::srad(j) + 2.0 * cosmo_c::rsolv;
        double d2 = 0.0;
        for (int c = 1; c <= 3; ++c) d2 += (coord(c, i) - coord(c, j)) * (coord(c, i) - coord(c, j));
        if (j != i && r * r > d2) pairs.push_back(j);
      }
      ASSERT_EQ(w.nn[i], static_cast<int>(pairs.size())) << i;
      EXPECT_EQ(w.nstart[i], total);
      EXPECT_EQ(std::vector<int>(w.nlist.begin() + w.nstart[i], w.nlist.begin() + w.nstart[i] + w.nn[i]), pairs)
          << i;
      total += w.nn[i];
    }
    EXPECT_EQ(w.nstart[numat + 1], total);
  };
  check(cluster);
  check({{"O", 1.0, 2.0, 3.0}});
  check(chain);
  // Carbons on the faces of the cells, and pairs just inside a cell edge.
  for (int k = 0; k < 6; ++k) {
    faces.push_back({"C", k * edge, 0.0, 0.0});
    faces.push_back({"C", (k + 0.5) * edge, edge, 0.999999 * edge});
  }
  check(faces);
  // Part of the cluster, the faces and one lone atom far apart: the same lists.
  std::vector<At> apart(cluster.begin(), cluster.begin() + 40);
  for (const At& a : faces) apart.push_back({a.el, a.x + 3000.0, a.y - 2000.0, a.z + 4500.0});
  apart.push_back({"O", -1500.0, 5000.0, 20.0});
  check(apart);

  ASSERT_TRUE(solvated_job("PM6 1SCF", {{"C", 0.0, 0.0, 0.0}, {"C", 300.0, 300.0, 300.0}}));
  gmetry(geo, coord);
  cosini();
  cavity::Work w;
  w.numat = numat;
  EXPECT_FALSE(cavity::cell_neighbours(w, coord, 8.0 * numat + 64.0));
  const double r = cosmo_c::srad(1);
  coscav();
  ASSERT_FALSE(karerr);
  EXPECT_NEAR(cosmo_c::area, 2.0 * 4.0 * pi * r * r, 1e-9 * cosmo_c::area);
}

TEST_F(Cavity, TwoSpheresApartAddUp) {
  const double d = 2.05 + 1.72 + 2.6 + 0.01;
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4 CHARGE=-2", {{"Cl", 0.0, 0.0, 0.0}, {"F", 0.3 * d, 0.4 * d, std::sqrt(0.75) * d}}));
  cavity();
  const double a = 4.0 * pi * (2.05 * 2.05 + 1.72 * 1.72), v = 4.0 * pi * (std::pow(2.05, 3) + std::pow(1.72, 3)) / 3.0;
  EXPECT_NEAR(cosmo_c::area, a, 1e-9 * a);
  EXPECT_NEAR(cosmo_c::cosvol, v, 1e-9 * v);
  EXPECT_EQ(cosmo_c::nipc, 0);
}

TEST_F(Cavity, TwoOverlappingSpheresAgainstTheirClosedForm) {
  const double ri = 2.00, rj = 1.72, rs = 1.3;
  for (double d : {1.0, 1.5, 2.5, 3.5, 4.5, 6.0}) {
    SCOPED_TRACE(d);
    const std::vector<At> co = {{"C", 0.1, 0.2, 0.3}, {"O", 0.1 + 0.6 * d, 0.2, 0.3 + 0.8 * d}};
    ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4", co));
    cavity();
    const PairAreas pa = ansude(ri, rj, d, rs);
    const double with_closure = cosmo_c::area, volume = cosmo_c::cosvol;
    EXPECT_NEAR(with_closure, pa.pi + pa.pj, 0.005 * (pa.pi + pa.pj));
    EXPECT_EQ(cosmo_c::nipc, 1);
    cosmo_c::ioldcv = 1;
    coscav();
    EXPECT_NEAR(with_closure - cosmo_c::area, pa.bi + pa.bj, 1e-8 * (pa.bi + pa.bj));
    // Union of the two spheres.
    double lens = 0.0;
    if (d < ri + rj) {
      const double x = (d * d + ri * ri - rj * rj) / (2 * d);
      const double hi = ri - x, hj = rj - (d - x);
      lens = pi * hi * hi * (3 * ri - hi) / 3 + pi * hj * hj * (3 * rj - hj) / 3;
    }
    const double uni = 4.0 * pi * (ri * ri * ri + rj * rj * rj) / 3.0 - lens;
    EXPECT_GE(volume, 0.99 * uni);
    EXPECT_LE(volume, 1.2 * uni);
  }
}

TEST(ClosedForm, PairAreaDerivativesAgainstDifferences) {
  struct Case {
    double ri, rj, d, rs;
  };
  for (const Case& c : std::vector<Case>{{2.0, 1.72, 1.5, 1.3}, {2.0, 1.72, 4.0, 1.3}, {1.3, 2.05, 2.2, 1.3},
                                         {2.66, 1.3, 5.5, 0.5}, {1.72, 1.72, 3.0, 2.0}}) {
    SCOPED_TRACE(c.d);
    const double h = 1e-5;
    const PairAreas a = ansude(c.ri, c.rj, c.d, c.rs), p = ansude(c.ri, c.rj, c.d + h, c.rs),
                    m = ansude(c.ri, c.rj, c.d - h, c.rs);
    EXPECT_NEAR(a.dpi, (p.pi - m.pi) / (2 * h), 1e-6 * (1.0 + std::fabs(a.dpi)));
    EXPECT_NEAR(a.dpj, (p.pj - m.pj) / (2 * h), 1e-6 * (1.0 + std::fabs(a.dpj)));
    // Each pair area is the exposed cap plus its band.
    const double ci = (c.d * c.d + std::pow(c.ri + c.rs, 2) - std::pow(c.rj + c.rs, 2)) / (2 * c.d * (c.ri + c.rs));
    EXPECT_NEAR(a.pi - a.bi, 2 * pi * c.ri * c.ri * (1 + ci), 1e-12);
  }
}

// A crossing the build recorded, recomputed where a third sphere misses the
// circle by a hair (q just above 1, by rounding or by the jitter of a later
// build at the same atoms), sits at the touch: its position and its slopes
// were NaN (a glutathione in water ended "A value of the gradient is not a
// finite number").
TEST(ClosedForm, CrossingAHairPastTheTouchSitsAtTheTouch) {
  using cavity::Circle;
  using cavity::Dual;
  using cavity::V3;
  const double rs = 1.3, si = 1.72, sj = 2.0, sk = 1.3;
  for (double past : {0.0, 1e-12, 6e-10, 1e-7}) {
    SCOPED_TRACE(past);
    Circle<double> o;
    ASSERT_TRUE(cavity::pair_circle(V3<double>{0.0, 0.0, 0.0}, V3<double>{3.0, 0.0, 0.0}, si, sj, rs, o));
    // A third atom in the circle's plane, delta from its centre, whose
    // enlarged sphere gives q = 1 + past.
    const double delta = o.rho + 1.5, q = 1.0 + past;
    const double rk = std::sqrt(o.rho * o.rho + delta * delta - 2.0 * delta * o.rho * q);
    ASSERT_NEAR(rk, sk + rs, 2.0);
    const V3<double> xk = o.x0 + V3<double>{0.0, delta, 0.0};
    const cavity::Cut<double> c = cavity::circle_cut(o, xk, rk);
    EXPECT_NEAR(c.q, q, 1e-9);
    const auto lo = cavity::crossing_point(o, c, -1, xk, sk, rs), hi = cavity::crossing_point(o, c, 1, xk, sk, rs);
    for (const auto& x : {lo, hi}) {
      EXPECT_TRUE(std::isfinite(x.phi) && std::isfinite(x.tri));
      const V3<double> r = x.p - o.x0;
      EXPECT_NEAR(std::sqrt(cavity::dot(r, r)), o.rho, 1e-6);
      EXPECT_NEAR(r.y, o.rho, 1e-4);  // towards the third atom
    }
    // The same with the slopes carried.
    Circle<Dual<3>> od;
    V3<Dual<3>> xkd{Dual<3>{xk.x, {1.0, 0.0, 0.0}}, Dual<3>{xk.y, {0.0, 1.0, 0.0}}, Dual<3>{xk.z, {0.0, 0.0, 1.0}}};
    ASSERT_TRUE(cavity::pair_circle(V3<Dual<3>>{}, V3<Dual<3>>{Dual<3>{3.0, {}}, {}, {}}, si, sj, rs, od));
    const auto xd = cavity::crossing_point(od, cavity::circle_cut(od, xkd, rk), 1, xkd, sk, rs);
    EXPECT_TRUE(std::isfinite(xd.phi.v));
    for (double d : xd.phi.d) EXPECT_TRUE(std::isfinite(d));
  }
}

TEST_F(Cavity, UnchangedByTurningAndMovingTheMolecule) {
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4", acetamide));
  cavity();
  const double a0 = cosmo_c::area, v0 = cosmo_c::cosvol;
  // Turned about an oblique axis by 0.7 rad and moved by 50 Angstrom.
  const double ax[3] = {1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0)}, t = 0.7;
  const double c = std::cos(t), s = std::sin(t);
  std::vector<At> moved = acetamide;
  for (At& a : moved) {
    const double p[3] = {a.x, a.y, a.z};
    double r[3];
    const double dot = ax[0] * p[0] + ax[1] * p[1] + ax[2] * p[2];
    const double cr[3] = {ax[1] * p[2] - ax[2] * p[1], ax[2] * p[0] - ax[0] * p[2], ax[0] * p[1] - ax[1] * p[0]};
    for (int k = 0; k < 3; ++k) r[k] = p[k] * c + cr[k] * s + ax[k] * dot * (1 - c);
    a.x = r[0] + 30.0, a.y = r[1] - 40.0, a.z = r[2];
  }
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4", moved));
  cavity();
  EXPECT_NEAR(cosmo_c::area, a0, 1e-8 * a0);
  EXPECT_NEAR(cosmo_c::cosvol, v0, 1e-4 * v0);
}

TEST_F(Cavity, BuriedAtomHasNoSegmentsAndSegmentsKeepToTheirAtoms) {
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4", acetamide));
  cavity();
  double sum = 0.0;
  int previous = 0;
  for (int k = 1; k <= cosmo_c::nps; ++k) {
    EXPECT_GE(cosmo_c::iatsp(k), previous);  // grouped by atom
    previous = cosmo_c::iatsp(k);
    EXPECT_GT(cosmo_c::cosurf(4, k), 0.0);
    sum += cosmo_c::cosurf(4, k);
  }
  EXPECT_NEAR(sum, cosmo_c::area, 1e-9 * sum);
  double atoms = 0.0;
  for (int i = 1; i <= numat; ++i) atoms += cosmo_c::arat(i);
  EXPECT_NEAR(atoms, cosmo_c::area, 1e-9 * atoms);
  // A hydrogen atom between two chlorine atoms lies inside their enlarged spheres.
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4 CHARGE=-1", {{"Cl", 0.0, 0.0, -1.0}, {"H", 0.0, 0.0, 0.0}, {"Cl", 0.0, 0.0, 1.0}}));
  cavity();
  EXPECT_EQ(cosmo_c::arat(2), 0.0);
  for (int k = 1; k <= cosmo_c::nps; ++k) EXPECT_NE(cosmo_c::iatsp(k), 2);
  EXPECT_GT(cosmo_c::arat(1), 0.0);
}

TEST_F(Cavity, ClosureCapacityEndsTheJob) {
  // A dense cluster with the largest solvent radius: every atom a neighbour
  // of all 124 others.
  capacity_for(300);
  auto cube = [](double spacing) {
    std::vector<At> atoms;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j)
        for (int k = 0; k < 5; ++k) atoms.push_back({"Ne", spacing * i, spacing * j, spacing * k});
    return atoms;
  };
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4 RSOLV=5", cube(1.2)));
  gmetry(geo, coord);
  cosini();
  ASSERT_FALSE(karerr);
  coscav();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("          Solvent radius too large - reduce RSOLV"));
  EXPECT_TRUE(printed("(Current value of RSOLV:  5.00 Angstroms)"));
  karerr = false;
  // Too few segment slots: NSPA=5 sizes for 5 a sphere, 12 are made.
  std::vector<At> cluster = cube(3.0);
  cluster.resize(27);
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4 NSPA=5", cluster));
  gmetry(geo, coord);
  cosini();
  coscav();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" NPS IS GREATER THAN LENABC-USE SMALLER NSPA"));
  EXPECT_LE(cosmo_c::nps, cosmo_c::lenabc);
  karerr = false;
}

// A solvent radius far above the atoms' radii: the probe rolls flat over
// the molecule, whose surface is then the convex hull of the spheres
// (areas by Cauchy's formula, four times the mean area of the shadows,
// each the convex hull of the projected disks: water 42.94, acetamide
// 97.93 square Angstroms).  The cavity stays within it and not far below
// it (the closure's triangles at the triple points stand for the hull's
// flat faces, in part); it once grew as the square of the radius (water
// at RSOLV=100: 86,000 square Angstroms, and a heat of -7.7e9).
TEST_F(Cavity, LargeSolventRadiusTendsToTheConvexHull) {
  struct Case {
    const std::vector<At>* atoms;
    double hull;
  };
  for (const Case& c : {Case{&water, 42.94}, Case{&acetamide, 97.93}})
    for (double r : {10.0, 100.0, 1000.0, 1.0e5}) {
      SCOPED_TRACE(std::to_string(r) + " " + std::to_string(c.hull));
      ASSERT_TRUE(solvated_job("PM6 1SCF EPS=78.4", *c.atoms));
      gmetry(geo, coord);
      cosini();
      ASSERT_FALSE(karerr);
      cosmo_c::rsolv = r;  // (whatever bound the keyword check sets on RSOLV=)
      coscav();
      ASSERT_FALSE(karerr);
      EXPECT_LT(cosmo_c::area, 1.01 * c.hull);
      EXPECT_GT(cosmo_c::area, 0.85 * c.hull);
      EXPECT_GT(cosmo_c::cosvol, 0.0);
      for (int k = 1; k <= cosmo_c::nps; ++k) EXPECT_LT(cosmo_c::cosurf(4, k), 0.2 * c.hull) << k;
    }
}

TEST(Factor, SolvesAndFlagsANegativePivot) {
  const int n = 7;
  std::mt19937 g(3);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> m(n * n);
  for (double& x : m) x = u(g);
  // A = M M^T + n I, packed by rows.
  Array1<double> a(n * (n + 1) / 2), x(n), y(n), full(n * n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double s = i == j ? n : 0.0;
      for (int k = 0; k < n; ++k) s += m[(i - 1) * n + k] * m[(j - 1) * n + k];
      full((i - 1) * n + j) = s;
      if (j <= i) a(ipack(i, j)) = s;
    }
  for (int i = 1; i <= n; ++i) y(i) = u(g);
  Array1<int> off(n);
  int status = 1;
  coscl1(View1<double>(a), View1<int>(off), n, status);
  EXPECT_EQ(status, 0);
  for (int k = 1; k <= n; ++k) EXPECT_EQ(off(k), k * (k - 1) / 2);
  coscl2(View1<const double>(a), View1<const int>(off), View1<double>(x), View1<const double>(y), n);
  for (int i = 1; i <= n; ++i) {
    double s = 0.0;
    for (int j = 1; j <= n; ++j) s += full((i - 1) * n + j) * x(j);
    EXPECT_NEAR(s, y(i), 1e-12);
  }
  Array1<double> b(3);
  b(1) = 1.0, b(2) = 2.0, b(3) = 1.0;  // [[1, 2], [2, 1]] is not positive definite
  Array1<int> o2(2);
  coscl1(View1<double>(b), View1<int>(o2), 2, status);
  EXPECT_EQ(status, -1);
}

}  // namespace
}  // namespace karvo::cosmo_test
