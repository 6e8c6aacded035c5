// Frequencies of FORCE jobs against CP2K's vibrational analysis at CP2K's
// optimum, the trivial modes, saddle points, isotopes, moments of inertia
// and invariance under moving the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "force_run.h"

namespace karvo::vib_test {
namespace {

int genuine_count(const Case& c) {
  const bool linear = c.name == "hcn" || c.name == "co2";
  return 3 * static_cast<int>(c.atoms.size()) - (linear ? 5 : 6);
}

// Every genuine frequency within 2 cm-1 (AM1) or 5 cm-1 (PM6) of CP2K's,
// twice that below 500 cm-1.
TEST(Frequencies, AgreeWithCp2kAtItsOptimum) {
  for (const char* method : {"AM1", "PM6"})
    for (const char* name : {"water", "d2o", "formaldehyde", "ammonia", "ammonia_planar", "methane", "hcn", "co2",
                             "ethylene", "methanol", "formic_acid", "benzene", "ethane_eclipsed"}) {
      SCOPED_TRACE(std::string(name) + " " + method);
      const Case& c = cp2k_case(name, method);
      const Output r = run(data_set(std::string(method) + " FORCE LARGE", c.atoms));
      const std::vector<double> f = r.frequencies();
      const int n = genuine_count(c);
      ASSERT_EQ(f.size(), 3 * c.atoms.size());
      ASSERT_EQ(static_cast<int>(c.freq.size()), n);
      // Largest deviations measured (cm-1): PM6 water 2.1 at 2529, PM6
      // methanol 2.0 at 245, PM6 benzene 1.8 at 1061, AM1 methanol 1.7 at 295,
      // AM1 benzene 1.2 at 744, AM1 ammonia 0.6 (with the displaced gradients
      // at the SCF criterion of the reference point ammonia's umbrella was
      // 6.7 away, benzene's 1366 7.2 (AM1) and 1060 10.1 (PM6)).
      const double tol = std::string(method) == "AM1" ? 2.0 : 5.0;
      for (int i = 0; i < n; ++i)
        EXPECT_NEAR(f[i], c.freq[i], std::fabs(c.freq[i]) < 500.0 ? 2.0 * tol : tol) << "mode " << i + 1;
    }
}

// The trivial values of LARGE ("=TX" ... "=RZ") are the eigenvalues of the
// shifted rigid-body projections: near zero, five of them for a linear molecule.
TEST(Frequencies, TrivialVibrationsAreSmall) {
  for (const char* name : {"water", "methane", "co2"}) {
    SCOPED_TRACE(name);
    const Case& c = cp2k_case(name, "PM6");
    const Output r = run(data_set("PM6 FORCE LARGE", c.atoms));
    int seen = 0;
    for (std::size_t i = 0; i < r.lines.size(); ++i)
      if (r.lines[i].find("TRIVIAL VIBRATIONS, SHOULD BE ZERO") != std::string::npos) {
        std::string l = r.lines[i + 2];
        for (const char* t : {"=TX", "=TY", "=TZ", "=RX", "=RY", "=RZ"})
          for (auto p = l.find(t); p != std::string::npos; p = l.find(t)) l.replace(p, 3, "   ");
        std::istringstream in(l);
        double x;
        while (in >> x) {
          ++seen;
          EXPECT_LT(std::fabs(x), 0.01);
        }
      }
    EXPECT_EQ(seen, std::string(name) == "co2" ? 5 : 6);
  }
}

// A saddle point: one negative frequency; the zero-point energy sums the
// positive ones and says so; TRANS leaves the imaginary mode out of THERMO.
// (Eclipsed ethane's one negative frequency is in the CP2K table above.)
TEST(Frequencies, SaddlePointHasOneImaginaryMode) {
  const Case& c = cp2k_case("ammonia_planar", "PM6");
  const Output r = run(data_set("PM6 FORCE LARGE THERMO TRANS", c.atoms));
  const std::vector<double> f = r.frequencies();
  ASSERT_GE(f.size(), 6u);
  EXPECT_LT(f[0], 0.0);
  EXPECT_NEAR(f[0], c.freq[0], 5.0);
  for (int i = 1; i < 6; ++i) EXPECT_GT(f[i], 0.0);
  double sum = 0.0;
  for (int i = 1; i < 6; ++i) sum += f[i];
  // 0.5 NA h c per cm-1, in kcal/mol, with the program's constants.
  const double per_cm = 0.5 * 6.0221367e23 * 6.6260755e-27 * 29979245800.0 / 4.184e10;
  EXPECT_NEAR(r.number("ZERO POINT ENERGY"), sum * per_cm, 0.001);
  EXPECT_TRUE(r.has(" DOES NOT INCLUDE THE  1 IMAGINARY FREQUENCIES"));
  EXPECT_TRUE(r.has("SYSTEM IS A TRANSITION STATE"));
  EXPECT_TRUE(r.has("THERE ARE  5 GENUINE VIBRATIONS IN THIS SYSTEM"));
  const Output minimum = run(data_set("PM6 FORCE", cp2k_case("ammonia", "PM6").atoms));
  EXPECT_FALSE(minimum.has("IMAGINARY FREQUENCIES"));
}

// Principal moments in amu Angstrom^2 of the atoms about their centre of mass.
std::vector<double> moments(const std::vector<Atom>& atoms) {
  double m = 0, cx = 0, cy = 0, cz = 0;
  for (const Atom& a : atoms) {
    const double w = mass_of(a.el);
    m += w;
    cx += w * a.x;
    cy += w * a.y;
    cz += w * a.z;
  }
  cx /= m, cy /= m, cz /= m;
  double t[3][3] = {};
  for (const Atom& a : atoms) {
    const double w = mass_of(a.el), r[3] = {a.x - cx, a.y - cy, a.z - cz};
    const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t[i][j] += w * ((i == j ? r2 : 0.0) - r[i] * r[j]);
  }
  // Eigenvalues of the symmetric 3 x 3 tensor (trigonometric closed form).
  const double p1 = t[0][1] * t[0][1] + t[0][2] * t[0][2] + t[1][2] * t[1][2];
  const double q = (t[0][0] + t[1][1] + t[2][2]) / 3.0;
  const double p2 = (t[0][0] - q) * (t[0][0] - q) + (t[1][1] - q) * (t[1][1] - q) + (t[2][2] - q) * (t[2][2] - q) + 2 * p1;
  const double p = std::sqrt(p2 / 6.0);
  if (p < 1e-14) return {q, q, q};
  double b[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) b[i][j] = (t[i][j] - (i == j ? q : 0.0)) / p;
  const double detb = b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) - b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0]) +
                      b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0]);
  const double phi = std::acos(std::clamp(detb / 2.0, -1.0, 1.0)) / 3.0;
  const double e1 = q + 2 * p * std::cos(phi), e3 = q + 2 * p * std::cos(phi + 2.0 * M_PI / 3.0);
  std::vector<double> e = {e3, 3 * q - e1 - e3, e1};
  std::sort(e.begin(), e.end());
  for (double& x : e)
    if (x < 3e-4) x = 0.0;
  return e;
}

// Printed moments (10^-40 g cm^2) and rotational constants (cm-1) equal the
// test's own from the input geometry and the masses.
TEST(Frequencies, MomentsAndRotationalConstants) {
  for (const char* name : {"water", "ammonia", "formaldehyde", "co2"}) {
    SCOPED_TRACE(name);
    const Case& c = cp2k_case(name, "PM6");
    const Output r = run(data_set("PM6 FORCE", c.atoms));
    const std::vector<double> i = moments(c.atoms);
    const std::vector<double> mom = r.abc_after("PRINCIPAL MOMENTS OF INERTIA");
    const std::vector<double> rot = r.abc_after("ROTATIONAL CONSTANTS IN CM(-1)");
    ASSERT_EQ(mom.size(), 3u);
    ASSERT_EQ(rot.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(mom[k], i[k] * 1.66054, 1e-4 * mom[k] + 1e-4);
      const double want = i[k] > 0 ? 16.8576 / i[k] : 0.0;
      EXPECT_NEAR(rot[k], want, 1e-4 * want + 1e-8);
    }
  }
}

// Teller-Redlich: the ratio of the products of the frequencies of H2O and
// D2O follows from the masses and the moments alone; the force matrices of
// the two are the same.
TEST(Frequencies, IsotopeProductRule) {
  const Case& h = cp2k_case("water", "PM6");
  std::vector<Atom> d = h.atoms;
  d[1].el = d[2].el = "D";
  const Output rh = run(data_set("PM6 FORCE LARGE DFORCE", h.atoms));
  const Output rd = run(data_set("PM6 FORCE LARGE DFORCE", d));
  const auto fh = rh.frequencies(), fd = rd.frequencies();
  ASSERT_GE(fh.size(), 3u);
  ASSERT_GE(fd.size(), 3u);
  double lhs = 1.0;
  for (int k = 0; k < 3; ++k) lhs *= fh[k] / fd[k];
  const auto ih = moments(h.atoms), id = moments(d);
  const double mh = mass_of("H"), md = mass_of("D"), mo = mass_of("O");
  const double rhs = std::pow(md / mh, 3.0) * std::pow((mo + 2 * mh) / (mo + 2 * md), 1.5) *
                     std::sqrt(ih[0] * ih[1] * ih[2] / (id[0] * id[1] * id[2]));
  EXPECT_NEAR(lhs / rhs, 1.0, 5e-4);
  const auto a = rh.dforce(), b = rd.dforce();
  ASSERT_EQ(a.size(), 9u);
  ASSERT_EQ(b.size(), 9u);
  for (std::size_t i = 0; i < a.size(); ++i)
    // (within the noise of the displaced gradients: a few 1e-5 on the
    // elements near zero with some BLAS kernels)
    for (std::size_t j = 0; j < a[i].size(); ++j) EXPECT_NEAR(a[i][j], b[i][j], 5e-5) << i << " " << j;
}

// Turned, shifted and reordered input: the same frequencies; the rows of
// the force matrix sum to zero.
TEST(Frequencies, InvariantUnderMovingTheInput) {
  const Case& c = cp2k_case("formaldehyde", "PM6");
  const Output ref = run(data_set("PM6 FORCE LARGE DFORCE", c.atoms));
  const double th = 0.7;
  std::vector<Atom> turned, reordered = {c.atoms[2], c.atoms[0], c.atoms[3], c.atoms[1]};
  for (const Atom& a : c.atoms)
    turned.push_back({a.el, std::cos(th) * a.x - std::sin(th) * a.z + 1.5, a.y - 2.0,
                      std::sin(th) * a.x + std::cos(th) * a.z + 0.25});
  // Turned and shifted input is rebuilt in the same orientation; reordered
  // input gets another one, and the step's higher-order error along the
  // new axes moves the frequencies by up to 0.25 cm-1 (measured 0.23).
  for (const auto& [moved, tol] : {std::pair{turned, 0.01}, std::pair{reordered, 0.3}}) {
    const Output r = run(data_set("PM6 FORCE LARGE", moved));
    const auto f = r.frequencies(), g = ref.frequencies();
    ASSERT_EQ(f.size(), g.size());
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(f[k], g[k], tol) << "mode " << k + 1;
  }
  const auto m = ref.dforce();
  ASSERT_EQ(m.size(), 12u);
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 3; ++k) {
      double s = 0.0;
      for (int a = 0; a < 4; ++a) {
        const int j = 3 * a + k;
        s += j <= i ? m[i][j] : m[j][i];
      }
      EXPECT_NEAR(s, 0.0, 0.01) << "row " << i + 1 << " component " << k + 1;
    }
}

// FORCETS with every Cartesian coordinate flagged projects nothing out: at
// a stationary point six frequencies near zero, the rest those of FORCE.
// The rigid-body values are the noise of the converged gradients: 67 cm-1
// at most with the default SCF criterion, 19 with SCFCRT=1.D-9.
TEST(Frequencies, ForcetsKeepsTheRigidBodyModes) {
  const Case& c = cp2k_case("water", "PM6", true);
  const Output all = run(data_set("PM6 FORCETS LARGE SCFCRT=1.D-9", c.atoms));
  const Output proj = run(data_set("PM6 FORCE LARGE SCFCRT=1.D-9", c.atoms));
  EXPECT_LT(all.number("GRADIENT NORM ="), 0.02);
  std::vector<double> f = all.frequencies();
  ASSERT_EQ(f.size(), 9u);
  int small = 0;
  std::vector<double> big;
  for (double x : f)
    if (std::fabs(x) < 50.0)
      ++small;
    else
      big.push_back(x);
  EXPECT_EQ(small, 6);
  const auto g = proj.frequencies();
  ASSERT_EQ(big.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(big[k], g[k], 1.0);
}

}  // namespace
}  // namespace karvo::vib_test

namespace karvo::vib_test {
namespace {

// Rows that symmetry supplies equal computed ones: the DFORCE matrix of
// FORCE NOREOR (C3v ammonia, rows of two hydrogens from the first) against
// FORCETS, which computes every row.  Measured: within 1.15e-3, the noise
// of the differences.
TEST(Frequencies, RowsBySymmetryEqualComputedRows) {
  const Case& c = cp2k_case("ammonia", "PM6");
  const Output sym = run(data_set("PM6 FORCE NOREOR DFORCE", c.atoms));
  const Output all = run(data_set("PM6 FORCETS DFORCE", c.atoms));
  EXPECT_TRUE(sym.has("FOR POINT-GROUP C3v"));
  const auto a = sym.dforce(), b = all.dforce();
  ASSERT_EQ(a.size(), 12u);
  ASSERT_EQ(b.size(), 12u);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[i].size(); ++j) EXPECT_NEAR(a[i][j], b[i][j], 2e-3) << i + 1 << " " << j + 1;
}

}  // namespace
}  // namespace karvo::vib_test

namespace karvo::vib_test {
namespace {

// At this program's own stationary points (gradient norm below 0.00001) the
// frequencies agree with CP2K's at its optimum as closely.
TEST(Frequencies, AgreeWithCp2kAtOwnStationaryPoint) {
  for (const auto& [name, method] : {std::pair{"water", "PM6"}, std::pair{"methane", "PM6"}, std::pair{"co2", "PM6"},
                                     std::pair{"water", "AM1"}}) {
    SCOPED_TRACE(std::string(name) + " " + method);
    const Case& own = cp2k_case(name, method, true);
    const Case& ref = cp2k_case(name, method);
    const Output r = run(data_set(std::string(method) + " FORCE LARGE", own.atoms));
    EXPECT_LT(r.number("GRADIENT NORM ="), 0.01);
    const std::vector<double> f = r.frequencies();
    ASSERT_GE(f.size(), ref.freq.size());
    const double tol = std::string(method) == "AM1" ? 2.0 : 5.0;
    for (std::size_t i = 0; i < ref.freq.size(); ++i)
      EXPECT_NEAR(f[i], ref.freq[i], std::fabs(ref.freq[i]) < 500.0 ? 2.0 * tol : tol) << "mode " << i + 1;
  }
}

}  // namespace
}  // namespace karvo::vib_test

namespace karvo::vib_test {
namespace {

// The atoms turned by Euler angles t (degrees) and moved by shift.
std::vector<Atom> turned(const std::vector<Atom>& atoms, const double* t, const double* shift) {
  const double a = t[0] * M_PI / 180, b = t[1] * M_PI / 180, c = t[2] * M_PI / 180;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
               sc = std::sin(c);
  const double r[3][3] = {{ca * cc - sa * cb * sc, -ca * sc - sa * cb * cc, sa * sb},
                          {sa * cc + ca * cb * sc, -sa * sc + ca * cb * cc, -ca * sb},
                          {sb * sc, sb * cc, cb}};
  std::vector<Atom> v;
  for (const Atom& p : atoms)
    v.push_back({p.el, r[0][0] * p.x + r[0][1] * p.y + r[0][2] * p.z + shift[0],
                 r[1][0] * p.x + r[1][1] * p.y + r[1][2] * p.z + shift[1],
                 r[2][0] * p.x + r[2][1] * p.y + r[2][2] * p.z + shift[2]});
  return v;
}

// Dimethyl ether at its PM6 stationary point (EF GNORM=0.001 LET PRECISE
// SCFCRT=1.D-12; gradient norm 0.0017).
std::vector<Atom> dimethyl_ether() {
  return {{"C", 0.89565984, -0.07243202, -0.02716312}, {"O", 2.33361146, -0.10230120, 0.01353014},
          {"C", 2.86058245, -0.88945941, 1.09655209},  {"H", 0.69577935, 0.56172846, -0.89976153},
          {"H", 0.49239441, 0.38234776, 0.88180287},   {"H", 0.49209442, -1.07730430, -0.17893098},
          {"H", 3.94420752, -0.78899054, 0.95798054},  {"H", 2.55372103, -1.93454226, 1.00008851},
          {"H", 2.55403051, -0.47489598, 2.06082924}};
}

// Every genuine mode at this program's stationary points (gradient norm at
// most 0.03) against second differences of its own heat along the mode
// (1SCF, SCFCRT=1.D-12, the heat in kJ/mol, curvatures at four steps fitted
// to c0 + a s^2 + b s^4, at the geometry given here; bench/vibrations/
// orientation.py finds the points): within 2 cm-1 (the molecules with low
// torsions within 0.5) in the axes FORCE chooses and in every copy turned
// in the input (NOREOR), and within 0.5 cm-1 of each other over those
// copies.  The
// fourth turn leaves the C3 axis of ammonia and CH3 2.7 degrees off z, where
// the point group was still found about z, and the rows supplied by symmetry
// put ammonia's umbrella at 1143.20 and CH3's at 785.78; the SCFs of the
// displaced gradients, ending where the pseudo-diagonalisation stalled,
// spread the other copies by up to 1.35 (HNC).  The last seven turns are
// random.  Over the thirteen turns the torsions of H2O2 (near trans),
// dimethyl ether and hydrazine, at PRECISE stationary points, spread by
// 0.51, 0.73 and 0.53 and lay up to 1.03 from their second differences,
// while the SCFs of the displaced gradients stopped about 1e-4
// kcal/Angstrom short and the points 1/120 Angstrom apart left the
// stretches' third derivatives along the axes in them (HNC's bend spread
// 0.30).  H2O2 where EF without PRECISE stops took rows from operations of
// C2h (own axes) or Ci (NOREOR) that its atoms fit only within 0.015
// Angstrom: 134.76 and 127.0 to 128.0 against 128.62.  Measured now,
// largest spread over the modes: 0.15 (ammonia), 0.07 (HNC), 0.09 (CH3),
// 0.01 (the HCN/HNC saddle), 0.19 (H2O2), 0.08 (H2O2 near C2h), 0.12
// (dimethyl ether), 0.05 (hydrazine); largest distance from the second
// differences 0.36 (CH3's degenerate C-H stretches, whose second
// differences differ by 0.6 at this geometry), 0.32 for the torsions (H2O2
// near C2h in its own axes, 0.12 else).
TEST(Frequencies, SameInEveryOrientationAndAsSecondDifferencesOfTheHeat) {
  struct Mode {
    const char* name;
    const char* method;
    std::vector<Atom> atoms;
    std::vector<double> second_differences;
    double from_second_differences = 2.0;
  } cases[] = {
      {"ammonia", "AM1",
       {{"N", 0.0, 0.0, 0.0695}, {"H", 0.9385, 0.0, -0.2694}, {"H", -0.4693, 0.8128, -0.2694},
        {"H", -0.4693, -0.8128, -0.2694}},
       {1140.17, 1764.28, 1764.38, 3463.74, 3464.15, 3534.02}},
      {"hnc",
       "AM1",
       {{"H", -0.9735, 0.0063, 0.0}, {"N", -0.0063, 0.0066, 0.0}, {"C", 1.172, 0.0069, 0.0}},
       {787.60, 787.60, 2294.20, 3646.58}},
      {"ch3", "AM1 UHF DOUBLET",
       {{"C", 0.0, 0.0, 0.0107}, {"H", 1.0863, -0.0001, 0.0107}, {"H", -0.5432, 0.9407, 0.0107},
        {"H", -0.5431, -0.9407, 0.0107}},
       {777.52, 1347.32, 1347.42, 3248.38, 3248.99, 3251.35}},
      {"hcn_ts",
       "AM1",
       {{"C", -0.0123, -0.0085, 0.0}, {"N", 1.2041, -0.0278, 0.0}, {"H", 0.5027, 1.1829, 0.0}},
       {-1406.88, 2102.27, 2401.30}},
      {"h2o2",
       "PM6",
       {{"O", 0.01560628, 0.01568441, 0.14381368},
        {"O", 1.43439515, 0.13881230, 0.03877262},
        {"H", -0.23288644, 0.75647657, -0.48725268},
        {"H", 1.68288076, -0.60201753, 0.66979810}},
       {128.41, 1068.36, 1273.95, 1567.57, 2655.47, 2665.74},
       0.5},
      // where EF without PRECISE stops: 0.015 Angstrom off C2h (gradient
      // norm 0.044); second differences with every row computed
      {"h2o2_near_c2h",
       "PM6",
       {{"O", 0.01561083, 0.01763867, 0.14606905},
        {"O", 1.43439889, 0.14070661, 0.04102064},
        {"H", -0.23287894, 0.74872275, -0.49619873},
        {"H", 1.68284022, -0.60959702, 0.66080188}},
       {128.62, 1068.35, 1274.02, 1567.46, 2655.46, 2665.74},
       0.5},
      {"dimethyl_ether",
       "PM6",
       dimethyl_ether(),
       {134.38, 179.16, 422.21, 980.12, 1032.61, 1063.86, 1075.82, 1176.58, 1208.20, 1247.19, 1253.28,
        1255.06, 1265.42, 1337.40, 1342.08, 2674.82, 2675.21, 2684.75, 2687.35, 2758.87, 2759.10},
       0.5},
      {"hydrazine",
       "PM6",
       {{"N", -0.00074094, -0.02630703, 0.00516965},
        {"N", 1.45074134, -0.02606803, 0.01228896},
        {"H", -0.30300093, 0.95512198, -0.04866466},
        {"H", -0.30761169, -0.34162458, 0.93461479},
        {"H", 1.75299964, -1.00749842, 0.06612235},
        {"H", 1.75761149, 0.28924984, -0.91715637}},
       {275.31, 1129.27, 1141.69, 1254.47, 1338.54, 1485.27, 1571.56, 1634.32, 2752.51, 2777.47, 2809.67, 2815.79},
       0.5},
  };
  // Euler angles (degrees) of the turned copies
  const double turns[][3] = {{0, 0, 0},          {30, 40, 50},         {17, 123, 211},      {20.9, 182.7, 13.5},
                             {156.1, 25.1, 32.7}, {207.8, 142.8, 351.5}, {126.7, 98.0, 163.3}, {123.6, 88.6, 141.3},
                             {14.7, 99.4, 8.5},   {36.9, 118.2, 347.6},  {173.4, 84.6, 330.3}, {323.5, 82.2, 82.8},
                             {188.4, 106.4, 344.8}};
  const double shift[3] = {0.3, 0.6, 0.9};
  for (const Mode& m : cases) {
    SCOPED_TRACE(m.name);
    const std::size_t n = m.second_differences.size();
    const std::vector<double> f = run(data_set(std::string(m.method) + " FORCE LARGE", m.atoms)).frequencies();
    ASSERT_GE(f.size(), n);
    for (std::size_t k = 0; k < n; ++k)
      EXPECT_NEAR(f[k], m.second_differences[k], m.from_second_differences) << "mode " << k + 1;
    std::vector<double> low(n, 1.0e9), high(n, -1.0e9);
    for (const auto& t : turns) {
      SCOPED_TRACE("turned " + std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]));
      const std::vector<double> g =
          run(data_set(std::string(m.method) + " FORCE LARGE NOREOR", turned(m.atoms, t, shift))).frequencies();
      ASSERT_GE(g.size(), n);
      for (std::size_t k = 0; k < n; ++k) {
        EXPECT_NEAR(g[k], m.second_differences[k], m.from_second_differences) << "mode " << k + 1;
        low[k] = std::min(low[k], g[k]);
        high[k] = std::max(high[k], g[k]);
      }
    }
    for (std::size_t k = 0; k < n; ++k) EXPECT_LT(high[k] - low[k], 0.5) << "mode " << k + 1;
  }
}

// A FORCE data set after an optimisation in the same file gives what it
// gives alone.  The optimiser turns on the SCF's rapid exit (an SCF whose
// energy stays above or below the lowest seen is cut short) and left it on
// for the FORCE job: 48 of its SCFs were cut short and dimethyl ether's
// torsion came out at 132.01 against 134.37.  Measured now: within 0.01.
TEST(Frequencies, SameAfterAnOptimisationInTheFile) {
  const std::string force = data_set("PM6 FORCE LARGE", dimethyl_ether(), "force constants");
  const std::vector<double> alone = run(force).frequencies();
  const std::vector<double> after =
      run(data_set("PM6 EF GNORM=0.01 PRECISE", dimethyl_ether(), "optimisation") + force).frequencies();
  ASSERT_GE(alone.size(), 21u);
  ASSERT_EQ(after.size(), alone.size());
  for (int k = 0; k < 21; ++k) EXPECT_NEAR(after[k], alone[k], 0.05) << "mode " << k + 1;
}

// Every operation of D6h fitted: benzene turned a degree or two off its
// axes, and with its C6 axis 2.7 degrees off z, as in its own axes within
// 0.5 cm-1 (NOREOR).  Measured: within 0.10; before the operations were
// fitted, up to 13.32.
TEST(Frequencies, BenzeneTurnedSlightlyOffItsAxes) {
  const Case& c = cp2k_case("benzene", "PM6");
  const std::vector<double> f = run(data_set("PM6 FORCE LARGE", c.atoms)).frequencies();
  ASSERT_GE(f.size(), 30u);
  for (const auto& t : {std::array<double, 3>{1, 2, 1}, std::array<double, 3>{20.9, 182.7, 13.5}}) {
    SCOPED_TRACE(std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]));
    const double none[3] = {0.0, 0.0, 0.0};
    const std::vector<Atom> v = turned(c.atoms, t.data(), none);
    const std::vector<double> h = run(data_set("PM6 FORCE LARGE NOREOR", v)).frequencies();
    ASSERT_GE(h.size(), 30u);
    for (int k = 0; k < 30; ++k) EXPECT_NEAR(h[k], f[k], 0.5) << "mode " << k + 1;
  }
}

}  // namespace
}  // namespace karvo::vib_test
