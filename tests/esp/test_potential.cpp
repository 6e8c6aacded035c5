// The pieces of the ESP potential: the Boys function and its table, the
// Gaussian expansions, the electron-attraction sums against closed forms,
// sum rules and invariance of the potential, and the charge fit.
#include <cmath>
#include <fstream>
#include <iterator>

#include "esp/esp_internal.h"
#include "esp_fixture.h"
#include "integrals/overlaps_c.h"
#include "main/main.h"

namespace karvo::esp_test {
namespace {

// Checks the ESP potential from its smallest pieces upwards. The Boys routines are compared with
// boys_reference in long double, the Gaussian expansions with Slater orbitals on a radial grid,
// and naicas and naicap with closed forms on hand-made bases. Small molecules then go through
// elesn, surfac and espfit. These routines pass data through the shared modules esp_c, molkst_c
// and common_arrays_c, so a test sets up the molecule first, then the points, then the potential,
// then the fit. An expected failure leaves karerr set, and the test must clear it before going on.
TEST(Boys, SeriesAndAsymptoticBranchesAgainstLongDouble) {
  double f = 0.0;
  for (int m = 0; m <= 8; ++m)
    for (double t : {0.0, 1.0e-8, 0.3, 1.0, 2.5, 7.0, 12.0, 19.99, 23.9, 24.0, 24.1, 27.0, 30.0, 36.0, 41.0}) {
      fsub(m, t, f);
      const double ref = static_cast<double>(boys_reference(m, t));
      // The ratio is tested, not the difference: the values fall to about 1.4e-10 at m = 8, t =
      // 41, where an absolute bound of 1e-13 would check only about three digits.
      EXPECT_NEAR(f / ref, 1.0, 1.0e-13) << "m " << m << " t " << t;
    }
  fsub(2, 30.0, f);
  EXPECT_NEAR(f, 1.34835132814729e-4, 1.0e-18);
  fsub(8, 41.0, f);
  EXPECT_NEAR(f, 1.37246506362794e-10, 1.0e-24);
  fsub(0, 1.0, f);
  EXPECT_NEAR(f, 0.746824132812427, 1.0e-15);
  fsub(0, 50.0, f);
  // F0(t) is sqrt(pi/t)/2 times erf(sqrt(t)). At t = 50 the erf differs from 1 by far less than
  // double precision, so the bare asymptotic form serves as an exact reference.
  EXPECT_NEAR(f / (0.5 * std::sqrt(3.14159265358979323846 / 50.0)), 1.0, 1.0e-15);
}

TEST(Boys, TableInterpolationAndAsymptoticForms) {
  boys_tables();
  for (double t = 0.0; t <= 60.0; t += 0.0137) {
    double f[3];
    // One call fills f[0] to f[2], the orders 0 up to the given maximum, so the array needs one
    // element more than that maximum.
    boys_table(t, 2, f);
    for (int m = 0; m <= 2; ++m) {
      const double ref = static_cast<double>(boys_reference(m, t));
      // ASSERT ends the test at the first miss; the sweep has some 4380 arguments with three
      // orders each, and a broken table would otherwise flood the log.
      ASSERT_NEAR(f[m] / ref, 1.0, 1.0e-12) << "m " << m << " t " << t;
    }
  }
}

TEST(Boys, DoubleFactorials) {
  // Entry m + 1 belongs to m, so the list starts at m = -1. The expected value is the product of
  // the odd numbers up to m: dex2(5) = 15, and dex2(6) is also 15, not the usual 6!! = 48.
  const double want[] = {1, 1, 1, 1, 3, 3, 15, 15, 105, 105, 945, 945};
  for (int m = -1; m <= 10; ++m) EXPECT_EQ(dex2(m), want[m + 1]) << m;
}

// Radial overlap of two functions: five-point Gauss-Legendre on panels of 0.05 out to 60.
template <typename F, typename G>
long double radial(F f, G g) {
  const long double x[5] = {-0.9061798459386640L, -0.5384693101056831L, 0.0L, 0.5384693101056831L, 0.9061798459386640L};
  const long double w[5] = {0.2369268850561891L, 0.4786286704993665L, 0.5688888888888889L, 0.4786286704993665L,
                            0.2369268850561891L};
  long double s = 0.0L;
  const long double h = 0.05L;
  for (int p = 0; p < 1200; ++p)
    for (int k = 0; k < 5; ++k) {
      // Maps the node x from [-1, 1] onto panel p: for p = 0 and x = 0 this gives r = 0.025, the
      // middle of the first panel.
      const long double r = h * (p + 0.5L + 0.5L * x[k]);
      // 0.5 h is the Jacobian of that mapping and r * r the radial volume element, so f and g must
      // be passed without the factor r.
      s += 0.5L * h * w[k] * f(r) * g(r) * r * r;
    }
  return s;
}

TEST(Expansions, EveryRowIsNormalisedAndFitsItsSlaterOrbital) {
  using overlaps_c::allc;
  using overlaps_c::allz;
  for (int three = 0; three <= 1; ++three) {
    // Both setups fill the same tables allc and allz, so all rows of one expansion are checked
    // before the other is loaded.
    if (three) setup3(); else setupg();
    const int k_count = three ? 3 : 6, nmax = three ? 5 : 6;
    // l is one more than the angular momentum: 1 is s and 2 is p, hence the power l - 1 in the
    // Gaussians and the start of n at l.
    for (int l = 1; l <= 2; ++l)
      for (int n = l; n <= nmax; ++n) {
        // Radial Gaussians r^(l-1) exp(-a r^2), normalised on the same grid.
        long double norm[7];
        for (int k = 1; k <= k_count; ++k) {
          const long double a = allz(k, n, l);
          auto g = [&](long double x) { return std::pow(x, l - 1) * std::exp(-a * x * x); };
          // The coefficients in allc refer to primitives of unit norm, so each primitive is scaled
          // by its own self-overlap before it enters the sum.
          norm[k] = 1.0L / std::sqrt(radial(g, g));
        }
        auto gauss = [&](long double r) {
          long double s = 0.0L;
          for (int k = 1; k <= k_count; ++k)
            s += allc(k, n, l) * norm[k] * std::pow(r, l - 1) * std::exp(-(long double)allz(k, n, l) * r * r);
          return s;
        };
        long double fact = 1.0L;
        for (int k = 2; k <= 2 * n; ++k) fact *= k;
        // The norm of r^(n-1) exp(-r) is sqrt(2^(2n+1) / (2n)!), for exponent 1. For n = 1 that is
        // sqrt(8 / 2) = 2, the familiar 2 exp(-r).
        const long double sto_norm = std::sqrt(std::pow(2.0L, 2 * n + 1) / fact);
        auto slater = [&](long double r) { return sto_norm * std::pow(r, n - 1) * std::exp(-r); };
        EXPECT_NEAR(static_cast<double>(radial(gauss, gauss)), 1.0, 3.0e-7) << "n " << n << " l " << l;
        // The overlap of two functions of unit norm cannot exceed 1 and reaches it only when they
        // are equal, so a lower bound is enough to measure the quality of the fit.
        EXPECT_GE(static_cast<double>(radial(gauss, slater)), three ? 0.9998 : 0.99999) << "n " << n << " l " << l;
      }
  }
}

// One primitive per function: types 0 s, 1 px, 2 py, 3 pz; exponent; centre (bohr).
struct Prim {
  int type;
  double a, x, y, z;
};

// Runs naicas and naicap on a basis written straight into esp_c, without elesn. With a density
// that picks out one pair of functions, the electronic sum at a single point is just the
// attraction integral of that pair.
class Attraction : public EspTest {
 protected:
  // The basis in esp_c in the order given (s first, then px, py, pz, each
  // block in the same atom order), coefficient 1, and P(f1, f2) = P(f2, f1) = 1/2.
  double potential(const std::vector<Prim>& basis, int f1, int f2, const double c[3]) {
    using namespace esp_c;
    const int n = static_cast<int>(basis.size());
    molkst_c::norbs = n;
    molkst_c::numat = 1;
    // The keywords leave out ESPRST, so the sums start from nothing instead of from a restart
    // file.
    molkst_c::keywrd = fixed(" 1SCF ESP", 241);
    setup_esp(1);
    boys_tables();
    icd = 1;
    // Each function has a single primitive, so the counts of functions and primitives coincide and
    // indc below is the identity.
    ncc = npr = ip = n;
    is_esp = isc = 0;
    for (int j = 1; j <= n; ++j) {
      const Prim& p = basis[j - 1];
      cc(j) = 1.0;
      ex(j) = p.a;
      cen(j, 1) = p.x;
      cen(j, 2) = p.y;
      cen(j, 3) = p.z;
      iam(j, 1) = p.type == 0 ? 0 : 1;
      iam(j, 2) = p.type;
      indc(j) = j;
      if (p.type == 0) ++is_esp;
    }
    isc = is_esp;
    // The blocks are known by their counts alone, so the p functions must come in complete
    // triples. One s with px, py, pz gives ipx = 1 and ipe = 2, the index of the last px.
    ipx = (npr - is_esp) / 3;
    ipe = is_esp + ipx;
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= n; ++b) cespm(a, b) = 0.0;
    // The density is symmetric and both halves are summed, so 1/2 in each place counts the
    // integral once. Adding rather than assigning also gives 1 on the diagonal should f1 equal f2.
    cespm(f1, f2) += 0.5;
    cespm(f2, f1) += 0.5;
    // Resetting the count makes the new point number 1, the one whose sum is returned.
    nesp = 0;
    const double a0 = funcon_c::fpc(3);
    // Basis centres are in bohr, but points are handed over in Angstrom, so c is multiplied by a0
    // here.
    add_esp_point(c[0] * a0, c[1] * a0, c[2] * a0);
    // naicas and naicap both contribute to es, so it has to start at zero and be read only after
    // the second call.
    es(1) = 0.0;
    naicas();
    naicap();
    return es(1);
  }
};

// Closed form of the s-s attraction integral (long double).
long double vss(long double a, const long double* A, long double b, const long double* B, const double* C) {
  const long double p = a + b;
  long double r2 = 0, d2 = 0;
  for (int k = 0; k < 3; ++k) {
    r2 += (A[k] - B[k]) * (A[k] - B[k]);
    // The product of two Gaussians is a Gaussian at the weighted centre P; only the distance from
    // P to the point C enters the integral.
    const long double pk = (a * A[k] + b * B[k]) / p;
    d2 += (pk - C[k]) * (pk - C[k]);
  }
  const long double pi = 3.141592653589793238462643383279L;
  const long double k = std::exp(-a * b / p * r2), d = std::sqrt(d2);
  // This is (2 pi / p) K F0(p d^2) with F0 written as an erf, for unnormalised Gaussians. It
  // divides by d, so C must not coincide with the product centre; the cases below keep them apart.
  return std::pow(pi / p, 1.5L) * k * std::erf(std::sqrt(p) * d) / d;
}

TEST_F(Attraction, PrimitivePairsAgainstClosedFormsAndTheirDerivatives) {
  const double c[3] = {0.4, -0.7, 1.9};
  // Step of the numerical derivatives. The mixed difference divides by 4 h^2 = 1.6e-5, which
  // magnifies rounding errors and is the reason for long double throughout the reference.
  const long double h = 2.0e-3L;
  struct Case {
    double a, b;
    double A[3], B[3];
  } cases[] = {{0.8, 1.3, {0.1, 0.2, -0.3}, {1.5, -0.4, 0.9}},
               {3.0, 0.25, {-1.0, 0.0, 0.5}, {0.0, 0.0, 0.5}},
               {0.5, 0.5, {0.3, 0.3, 0.3}, {0.3, 0.3, 0.3}}};
  for (const Case& k : cases) {
    long double A[3] = {k.A[0], k.A[1], k.A[2]}, B[3] = {k.B[0], k.B[1], k.B[2]};
    // s-s.
    const double ss = potential({{0, k.a, k.A[0], k.A[1], k.A[2]}, {0, k.b, k.B[0], k.B[1], k.B[2]}}, 1, 2, c);
    EXPECT_NEAR(ss / static_cast<double>(vss(k.a, A, k.b, B, c)), 1.0, 1.0e-9);
    // s on A with p on B: (1/2b) d/dB_x of the s-s form.
    for (int comp = 1; comp <= 3; ++comp) {
      std::vector<Prim> basis{{0, k.a, k.A[0], k.A[1], k.A[2]}};
      // All three components are added though only one is tested, because potential() takes the
      // number of px functions as a third of the p functions.
      for (int t = 1; t <= 3; ++t) basis.push_back({t, k.b, k.B[0], k.B[1], k.B[2]});
      const double sp = potential(basis, 1, 1 + comp, c);
      auto diff = [&](long double step) {
        long double Bp[3] = {B[0], B[1], B[2]}, Bm[3] = {B[0], B[1], B[2]};
        Bp[comp - 1] += step;
        Bm[comp - 1] -= step;
        return (vss(k.a, A, k.b, Bp, c) - vss(k.a, A, k.b, Bm, c)) / (2 * step);
      };
      // Combining steps h and h/2 this way (Richardson) cancels the h^2 error of the central
      // difference and leaves one of order h^4. The factor 2b comes from differentiating exp(-b (r
      // - B)^2) with respect to B.
      const long double ref = (4 * diff(h / 2) - diff(h)) / 3 / (2 * k.b);
      // The small absolute term keeps the bound usable where the reference is close to zero.
      EXPECT_NEAR(sp, static_cast<double>(ref), 1.0e-9 * std::fabs(static_cast<double>(ref)) + 1.0e-14);
    }
    // p on A with p on B: (1/4ab) d2/dA_i dB_j.
    for (int ci = 1; ci <= 3; ++ci)
      for (int cj = 1; cj <= 3; ++cj) {
        std::vector<Prim> basis;
        for (int t = 1; t <= 3; ++t) {
          basis.push_back({t, k.a, k.A[0], k.A[1], k.A[2]});
          basis.push_back({t, k.b, k.B[0], k.B[1], k.B[2]});
        }
        // The order is px on A, px on B, py on A and so on, so A has the odd and B the even
        // numbers: ci = 2 with cj = 3 is the pair 3 and 6.
        const double pp = potential(basis, 2 * ci - 1, 2 * cj, c);
        auto diff = [&](long double step) {
          long double d = 0.0L;
          for (int sa = -1; sa <= 1; sa += 2)
            for (int sb = -1; sb <= 1; sb += 2) {
              long double Ax[3] = {A[0], A[1], A[2]}, Bx[3] = {B[0], B[1], B[2]};
              Ax[ci - 1] += sa * step;
              Bx[cj - 1] += sb * step;
              // The product of the signs gives the four-point mixed difference: f(+,+) - f(+,-) -
              // f(-,+) + f(-,-).
              d += sa * sb * vss(k.a, Ax, k.b, Bx, c);
            }
          return d / (4 * step * step);
        };
        const long double ref = (4 * diff(h / 2) - diff(h)) / 3 / (4 * k.a * k.b);
        EXPECT_NEAR(pp, static_cast<double>(ref), 1.0e-9 * std::fabs(static_cast<double>(ref)) + 1.0e-12)
            << ci << cj;
      }
  }
}

const std::vector<Atom> ammonium = {{7, 0.0, 0.0, 0.0},
                                    {1, 0.6, 0.6, 0.6},
                                    {1, -0.6, -0.6, 0.6},
                                    {1, -0.6, 0.6, -0.6},
                                    {1, 0.6, -0.6, -0.6}};

TEST_F(EspTest, DensitySumRuleAndTheFarPotential) {
  molecule(ammonium, 4);
  // At 1e5 bohr the potential is the charge divided by the distance, and dipole terms are smaller
  // by a further factor of about 1e5. Multiplying by the distance therefore gives the charge
  // itself.
  const double a0 = funcon_c::fpc(3), far = 1.0e5;
  points({{far * a0, 0.0, 0.0}, {0.0, -far * a0, 0.0}});
  elesn();
  ASSERT_FALSE(molkst_c::karerr);
  double trace = 0.0;
  for (int a = 1; a <= 8; ++a)
    for (int b = 1; b <= 8; ++b) trace += esp_c::cespm(a, b) * esp_c::ovl(a, b);
  EXPECT_NEAR(trace, 8.0, 1.0e-10);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_NEAR(esp_c::es(k) * far, 8.0, 1.0e-4);
    // es holds the electrons' part with a positive sign, whereas esp_array is the total potential
    // and so shows the net charge of +1.
    EXPECT_NEAR(esp_c::esp_array(k) * far, 1.0, 1.0e-4);
  }
}

TEST_F(EspTest, PotentialMovesWithTheMolecule) {
  const std::vector<Atom> mol = {{8, 0.1, 0.0, -0.2}, {6, 1.3, 0.2, 0.1}, {1, -0.5, 0.8, 0.0}, {1, 1.9, -0.7, 0.5}};
  const std::vector<std::array<double, 3>> pts = {{2.5, 0.3, -1.0}, {-1.8, 1.1, 0.7}, {0.4, -2.2, 1.6}, {3.1, 1.9, 2.0}};
  molecule(mol, 5);
  points(pts);
  elesn();
  // A copy is needed because the second elesn overwrites es.
  std::vector<double> before(esp_c::es.begin(), esp_c::es.begin() + 4);
  // Rotate about an arbitrary axis and translate: atoms, points and the p rows of the orbitals.
  const double th = 0.7, ax[3] = {0.36, 0.48, 0.8};
  double r[3][3];
  const double cs = std::cos(th), sn = std::sin(th);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = (i == j ? cs : 0.0) + (1 - cs) * ax[i] * ax[j];
      // For i != j this is the remaining axis: 0 and 1 give 2. On the diagonal it can be 3 or -1,
      // so it must be used as an index only under the test that follows.
      const int k = 3 - i - j;
      if (i != j) r[i][j] += ((i + 1) % 3 == j ? -1.0 : 1.0) * sn * ax[k];
    }
  const double shift[3] = {4.0, -3.0, 7.5};
  auto move = [&](const double* v, double* out) {
    for (int i = 0; i < 3; ++i) out[i] = shift[i] + r[i][0] * v[0] + r[i][1] * v[1] + r[i][2] * v[2];
  };
  std::vector<Atom> moved = mol;
  for (auto& a : moved) {
    const double v[3] = {a.x, a.y, a.z};
    double o[3];
    move(v, o);
    a.x = o[0];
    a.y = o[1];
    a.z = o[2];
  }
  // Saved before molecule() sets up the moved atoms, so that both runs use the same orbitals apart
  // from the rotation of their p rows.
  Array2<double> c0 = common_arrays_c::c;
  molecule(moved, 5);
  common_arrays_c::c = c0;
  auto& c = common_arrays_c::c;
  for (int a = 1; a <= molkst_c::numat; ++a) {
    // An atom with a single orbital has only an s function, which a rotation leaves unchanged.
    if (common_arrays_c::nlast(a) == common_arrays_c::nfirst(a)) continue;
    const int f = common_arrays_c::nfirst(a);
    for (int m = 1; m <= molkst_c::norbs; ++m) {
      // Read from the saved c0, since c is overwritten component by component. The coefficients
      // turn like a vector but take no shift.
      const double v[3] = {c0(f + 1, m), c0(f + 2, m), c0(f + 3, m)};
      for (int i = 0; i < 3; ++i) c(f + 1 + i, m) = r[i][0] * v[0] + r[i][1] * v[1] + r[i][2] * v[2];
    }
  }
  std::vector<std::array<double, 3>> pm;
  for (const auto& p : pts) {
    double o[3];
    move(p.data(), o);
    pm.push_back({o[0], o[1], o[2]});
  }
  points(pm);
  elesn();
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(esp_c::es(k), before[k - 1], 1.0e-8) << k;
}

TEST_F(EspTest, FitReturnsKnownPointCharges) {
  // Potentials of known charges on points around the atoms; with and without
  // dipole constraints the fit gives the charges back.
  const std::vector<Atom> mol = {{8, 0.0, 0.0, 0.0}, {6, 1.2, 0.1, -0.3}, {1, -0.4, 0.9, 0.2}, {1, 1.5, -0.8, 0.6}};
  // The charges add up to zero, in agreement with iz = 0 below; otherwise the charge constraint
  // would keep the fit from returning them.
  const double q0[4] = {-0.62, 0.35, 0.21, 0.06};
  for (int dip = 0; dip <= 1; ++dip) {
    molecule(mol, 5);
    std::vector<std::array<double, 3>> pts;
    std::mt19937 g(3);
    std::normal_distribution<double> u(0.0, 1.0);
    for (int k = 0; k < 300; ++k) {
      double v[3] = {u(g), u(g), u(g)};
      // Scaling normal deviates to length 3 spreads the points evenly over a sphere of 3 Angstrom,
      // centred between the two heavy atoms. The fixed seed gives both passes the same points.
      const double s = 3.0 / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      pts.push_back({0.6 + s * v[0], s * v[1], s * v[2]});
    }
    points(pts);
    using namespace esp_c;
    const double a0 = funcon_c::fpc(3);
    const int n = 4;
    for (int i = 1; i <= n + 4; ++i) b_esp(i) = 0.0;
    for (int k = 1; k <= nesp; ++k) {
      double v = 0.0;
      for (int i = 1; i <= n; ++i) v += q0[i - 1] * a0 / std::sqrt(dist2(potpt.ptr(1, k), co.ptr(1, i)));
      esp_array(k) = v;
      // espfit takes its right-hand side from b_esp, the sum over the points of potential times
      // inverse distance. elesn is not called here, so the test forms these sums itself, with
      // distances in bohr.
      for (int i = 1; i <= n; ++i) b_esp(i) += v * a0 / std::sqrt(dist2(potpt.ptr(1, k), co.ptr(1, i)));
    }
    iz = 0;
    idip = dip;
    cf = funcon_c::fpc(1) * funcon_c::fpc(3) * funcon_c::fpc(8) * 1.0e-10;
    double d[3] = {0, 0, 0};
    for (int i = 1; i <= n; ++i)
      for (int k = 0; k < 3; ++k) d[k] += q0[i - 1] * co(k + 1, i) / a0 * cf;
    dx = d[0];
    dy = d[1];
    dz = d[2];
    espfit();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
      EXPECT_NEAR(common_arrays_c::q(i), q0[i - 1], 1.0e-8) << i;
      sum += common_arrays_c::q(i);
    }
    EXPECT_NEAR(sum, 0.0, 1.0e-10);
    EXPECT_LT(rms, 1.0e-6);
  }
}

// The geometry lines of the atoms, as the point generators read them.
void geometry_lines(const std::vector<Atom>& mol) {
  const int n = static_cast<int>(mol.size());
  common_arrays_c::labels.allocate(n);
  common_arrays_c::geo.allocate(3, n);
  common_arrays_c::na.allocate(n);
  for (int i = 1; i <= n; ++i) {
    common_arrays_c::labels(i) = mol[i - 1].el;
    common_arrays_c::na(i) = 0;
    common_arrays_c::geo(1, i) = mol[i - 1].x;
    common_arrays_c::geo(2, i) = mol[i - 1].y;
    common_arrays_c::geo(3, i) = mol[i - 1].z;
  }
}

// A layer of points that cannot be made ends the job with the program's
// lines and the setting that caused it, whatever values the keyword check
// lets through: a scale that gives a radius below 0.01 Angstrom (a negative
// one too, which once made a sphere turned inside out close to the nuclei:
// charges of +5.86, -5.00, -0.86), fewer than one point a sphere from DEN,
// no layer at all from NSURF.
TEST_F(EspTest, LayersWithoutPointsEndTheJob) {
  const std::vector<Atom> water = {{8, 0.0, 0.0, 0.0}, {1, 0.95, 0.0, 0.0}, {1, -0.25, 0.92, 0.0}};
  struct Case {
    double scale, first, scincr;
    int layer;
    double den;
    std::vector<std::string> lines;
  };
  const std::string zero = " VAN DER WAALS' RADIUS FOR ATOM   1 IS ZERO, SUPPLY A VALUE IN SUBROUTINE SURFAC)";
  // scale is the factor of the layer being made and first that of layer 1. In the second case 1.4
  // + 3 x (-0.5) = -0.1, which times the oxygen radius of 1.40 gives -0.140. In the third the
  // radius is good, so the line about a zero radius is not expected.
  const std::vector<Case> cases = {
      {-1.0, -1.0, 0.2, 1, 1.0,
       {zero, " VECTOR LENGTH OF ZERO IN SURFAC",
        " Layer 1 of the points: atom 1 (O) has the radius -1.400 Angstrom, SCALE=-1.000 times its van der Waals "
        "radius, and a radius below 0.01 Angstrom makes no points"}},
      {-0.1, 1.4, -0.5, 4, 1.0,
       {zero, " VECTOR LENGTH OF ZERO IN SURFAC",
        " Layer 4 of the points: atom 1 (O) has the radius -0.140 Angstrom, (SCALE=1.400 plus 3 x SCINCR=-0.500) "
        "times its van der Waals radius, and a radius below 0.01 Angstrom makes no points"}},
      {1.4, 1.4, 0.2, 1, -1.0,
       {" VECTOR LENGTH OF ZERO IN SURFAC",
        " Layer 1 of the points: atom 1 (O) has the radius 1.960 Angstrom, SCALE=1.400 times its van der Waals "
        "radius, and DEN=-1.0000 gives it fewer than one point (DEN x 4 pi x radius**2 must be at least 1)"}},
  };
  auto output = [&] {
    // The output is still open for writing, so buffered text must reach the file before it is read
    // through a second stream.
    files::flush_unit(chanel_c::iw);
    std::ifstream in(dir + "/job.out");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    // Starting the output file anew keeps the messages of an earlier case from satisfying this
    // one.
    files::close_unit(chanel_c::iw);
    ASSERT_EQ(files::open_unit(chanel_c::iw, dir + "/job.out", "replace"), 0);
    molecule(water, 4);
    geometry_lines(water);
    setup_esp(1);
    esp_c::nesp = 0;
    esp_c::scale = c.scale;
    esp_c::scale0 = c.first;
    esp_c::scincr = c.scincr;
    esp_c::layer = c.layer;
    esp_c::den = c.den;
    reset_run_status();
    surfac();
    EXPECT_TRUE(molkst_c::karerr);
    EXPECT_EQ(run_status(), 1);
    EXPECT_EQ(esp_c::nesp, 0);
    const std::string all = output();
    std::size_t at = 0;
    for (const std::string& l : c.lines) {
      // Each search starts where the last line was found, so the lines must also come in the given
      // order. After a miss the position is npos and the later lines fail too.
      at = all.find(l + "\n", at);
      EXPECT_NE(at, std::string::npos) << l << "\n" << all;
    }
    molkst_c::karerr = false;
  }
  // Gives the layer settings usable values again, since they are shared state that outlives the
  // loop.
  esp_c::scale0 = esp_c::scale = 1.4;
  esp_c::scincr = 0.2;
  esp_c::layer = 1;
  esp_c::den = 1.0;
  for (const auto& [nsurf, fit] : {std::pair{-5, "ESP"}, std::pair{0, "MEP"}}) {
    EXPECT_FALSE(layers_asked(nsurf, fit));
    EXPECT_TRUE(molkst_c::karerr);
    const std::string all = output();
    EXPECT_NE(all.find(" No points were made for the " + std::string(fit) + " fit; no charges are fitted\n NSURF=" +
                       std::to_string(nsurf) + " asks for no layer of points; at least one is needed"),
              std::string::npos)
        << all;
    molkst_c::karerr = false;
  }
  EXPECT_TRUE(layers_asked(1, "ESP"));
  EXPECT_FALSE(molkst_c::karerr);
  reset_run_status();
}

TEST_F(EspTest, FitMeetsItsConstraintsOnARealPotential) {
  // The fitted charges sum to the imposed charge and reproduce the target dipole.
  const std::vector<Atom> mol = {{7, 0.0, 0.0, 0.1}, {1, 0.95, 0.0, -0.25}, {1, -0.45, 0.8, -0.25}, {1, -0.45, -0.8, -0.3}};
  molecule(mol, 4);
  molkst_c::keywrd = fixed(" 1SCF ESP NSURF=2", 241);
  setup_esp(1);
  esp_c::nesp = 0;
  esp_c::scale = 1.4;
  esp_c::den = 1.0;
  geometry_lines(mol);
  surfac();
  ASSERT_FALSE(molkst_c::karerr);
  // The points must exist before elesn, which computes the potential at them.
  elesn();
  using namespace esp_c;
  // A dipole is imposed only with total charge zero, as the dipole of a charged set depends on the
  // origin. The potential is computed once; only the constraints change between fits.
  struct Case {
    int iz, idip;
    double d[3];
  } cases[] = {{0, 1, {0.3, -1.2, 0.8}}, {1, 0, {0, 0, 0}}, {-2, 0, {0, 0, 0}}};
  for (const Case& k : cases) {
    iz = k.iz;
    idip = k.idip;
    dx = k.d[0];
    dy = k.d[1];
    dz = k.d[2];
    espfit();
    double sum = 0.0, d[3] = {0, 0, 0};
    for (int i = 1; i <= 4; ++i) {
      sum += common_arrays_c::q(i);
      for (int c = 0; c < 3; ++c) d[c] += common_arrays_c::q(i) * co(c + 1, i) / funcon_c::fpc(3) * cf;
    }
    EXPECT_NEAR(sum, k.iz, 1.0e-10);
    if (k.idip) {
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(d[c], k.d[c], 1.0e-5);
    }
  }
  // A potential of NaN gives charges (from its sums over the points) or
  // deviations (from one point) that are not finite numbers, and no points
  // at all no fit: each ends the job (exit status 1) unprinted.
  ASSERT_FALSE(molkst_c::karerr);
  reset_run_status();
  // A bad b_esp spoils the charges themselves, whereas a bad esp_array value leaves them finite
  // and shows up only in the deviations. The two entries thus reach two different checks.
  for (double* v : {&b_esp(2), &esp_array(3)}) {
    // Each value is put back after its fit, so the second failure comes from its own entry alone.
    const double kept = *v;
    *v = std::nan("");
    espfit();
    EXPECT_TRUE(molkst_c::karerr);
    EXPECT_EQ(run_status(), 1);
    *v = kept;
    molkst_c::karerr = false;
  }
  const int points = nesp;
  nesp = 0;
  espfit();
  EXPECT_TRUE(molkst_c::karerr);
  nesp = points;
  molkst_c::karerr = false;
  reset_run_status();
  files::flush_unit(chanel_c::iw);
  std::ifstream in(dir + "/job.out");
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* m : {" A value of the ESP charges is not a finite number (NaN at 1 of 4): the job ends without a result",
                        " A value of the deviations of the ESP fit is not a finite number (NaN at 1 of 2)"})
    EXPECT_NE(all.find(m), std::string::npos) << m << "\n" << all;
  EXPECT_NE(all.find(" No points were made for the ESP fit; no charges are fitted"), std::string::npos);
}

TEST_F(EspTest, ThreeGaussiansHaveNoSixthRow) {
  // Caesium takes the n = 6 row, which only the six-Gaussian expansion has.
  parameters_c::zs(55) = 1.0;
  parameters_c::zp(55) = 0.9;
  parameters_c::tore(55) = 1.0;
  molecule({{55, 0.0, 0.0, 0.0}, {8, 2.3, 0.0, 0.0}}, 4);
  points({{0.0, 0.0, 4.0}});
  molkst_c::keywrd = fixed(" 1SCF ESP STO3G", 241);
  elesn();
  EXPECT_TRUE(molkst_c::karerr);
  molkst_c::karerr = false;
  // Without STO3G the same molecule and point go through, which shows that the three-Gaussian
  // choice alone caused the failure.
  molkst_c::keywrd = fixed(" 1SCF ESP", 241);
  elesn();
  EXPECT_FALSE(molkst_c::karerr);
  // Both atoms carry one s and three p functions, 2 x 4 = 8.
  EXPECT_EQ(esp_c::ncc, 8);
}

TEST(Surfaces, UnitVectorCounts) {
  struct Case {
    int want, made;
  } cases[] = {{1000, 984}, {35, 30}, {2, 2}, {3, 2}, {4, 2}, {1, 1}};
  Array1<double> u(3000);
  for (const Case& k : cases) {
    int n = k.want;
    // genun takes the wanted number in n and replaces it by the number made, which can be smaller:
    // 35 wanted gives 30.
    genun(u, n);
    EXPECT_EQ(n, k.made) << k.want;
    // Vector i occupies elements 3i - 2 to 3i. The first is the pole (0, 0, 1), and with more than
    // one vector the last has z = -1.
    EXPECT_DOUBLE_EQ(u(3), 1.0);
    EXPECT_NEAR(u(1), 0.0, 1e-15);
    if (n > 1) {
      EXPECT_NEAR(u(3 * n), -1.0, 1e-12);
    }
    for (int i = 1; i <= n; ++i)
      EXPECT_NEAR(u(3 * i - 2) * u(3 * i - 2) + u(3 * i - 1) * u(3 * i - 1) + u(3 * i) * u(3 * i), 1.0, 1e-12);
  }
}

TEST(Surfaces, CollisionIsStrictOnTheSphere) {
  Array2<double> c(3, 1);
  Array1<double> r(1);
  c(1, 1) = 1.0;
  c(2, 1) = c(3, 1) = 0.0;
  r(1) = 1.0;
  // The sphere has radius 1 about (1, 0, 0), so the distances are 0.5, exactly 1 and 1.1. A point
  // on the surface does not count as a collision.
  const double inside[3] = {0.5, 0.0, 0.0}, on[3] = {0.0, 0.0, 0.0}, out[3] = {-0.1, 0.0, 0.0};
  EXPECT_TRUE(collid(inside, 0.0, c, r, 1, 1));
  EXPECT_FALSE(collid(on, 0.0, c, r, 1, 1));
  EXPECT_FALSE(collid(out, 0.0, c, r, 1, 1));
  // The inside point again, now with 3 as the last argument: no collision is reported, nor is one
  // below when the count of spheres is 0.
  EXPECT_FALSE(collid(inside, 0.0, c, r, 1, 3));
  EXPECT_FALSE(collid(inside, 0.0, c, r, 0, 1));
}

}  // namespace
}  // namespace karvo::esp_test
