// Overlap integrals over Slater orbitals of an atom pair and the resonance
// integrals made from them.
#include <climits>
#include <cmath>

#include "integrals/frame.h"
#include "integrals/integrals.h"
#include "integrals/overlaps_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

// Molecular-frame orbital of shell l and component k (k = 3 + m).
constexpr int ival[3][5] = {{0, 0, 1, 0, 0}, {0, 3, 4, 2, 0}, {9, 8, 7, 6, 5}};

// Light-atom classes of elements 1..17 and the closed-form case of a pair of
// classes k >= l at k(k-1)/2 + l.
constexpr int inmb[17] = {1, 0, 2, 2, 3, 4, 5, 6, 7, 0, 8, 8, 8, 9, 10, 11, 12};
// Class 1 is hydrogen, 2 to 7 the second row and 8 to 12 the third, so the case depends only on
// the two rows. Carbon with hydrogen has classes 4 and 1 and gives case 2; silicon with oxygen has
// 9 and 6 and gives case 5.
constexpr int light_case(int k, int l) {
  if (k == 1) return 1;
  if (k <= 7) return l == 1 ? 2 : 4;
  return l == 1 ? 3 : l <= 7 ? 5 : 6;
}

// Calculation number for which use_diat2 was last built; INT_MIN makes the first call of diat
// build it.
int icalcn = INT_MIN;
bool use_diat2[107] = {};

// B_k(x), k = 0..kmax, by the rules of bfn.
void b_functions(double x, double* bf, int kmax) {
  double absx = std::fabs(x);
  // The upward recursion divides by x at each step and subtracts nearly equal numbers when x is
  // small, so it is kept for large |x| and the power series serves the rest.
  if (absx > 3.0) {
    double ex = std::exp(x), emx = 1.0 / ex;
    bf[0] = (ex - emx) / x;
    for (int k = 1; k <= kmax; ++k) bf[k] = (k * bf[k - 1] + ((k % 2 == 0) ? ex : -ex) - emx) / x;
    return;
  }
  if (absx <= 1.0e-6) {
    for (int k = 0; k <= kmax; ++k) bf[k] = (k % 2 == 0) ? 2.0 / (k + 1) : 0.0;
    return;
  }
  int last = absx > 2.0 ? 15 : absx > 1.0 ? 12 : absx > 0.5 ? 7 : 6;
  for (int k = 0; k <= kmax; ++k) {
    double y = 0.0, term = 1.0;  // term = (-x)^i / i!
    for (int i = 0; i <= last; ++i) {
      if (i > 0) term *= -x / i;
      // Integrating t^(k+i) over -1..1 gives 2/(k+i+1) for an even power and zero for an odd one.
      // For k = 0 the first two surviving terms are 2 + x*x/3.
      if ((k + i) % 2 == 0) y += term * 2.0 / (k + i + 1);
    }
    bf[k] = y;
  }
}

// Tables of ss: binomials bi(n+1, k+1) = C(n, k), n = 0..12, and the angular
// coefficients aff(l+1, mu+1, i+1).
struct SsTables {
  double bi[13][13] = {};
  // The last index i lowers the power of cos(theta) from l - mu. For l = 2, mu = 0 the entries 1.5
  // and -0.5 stand for 1.5 cos^2 - 0.5.
  double aff[3][3][3] = {};
  SsTables() {
    for (int n = 0; n < 13; ++n) {
      bi[n][0] = 1.0;
      bi[n][n] = 1.0;
      for (int k = 1; k < n; ++k) bi[n][k] = bi[n - 1][k - 1] + bi[n - 1][k];
    }
    aff[0][0][0] = 1.0;
    aff[1][0][0] = 1.0;
    aff[2][0][0] = 1.5;
    aff[2][0][2] = -0.5;
    aff[1][1][0] = 0.7071067811865476;
    aff[2][1][0] = 1.224744871391589;
    aff[2][2][0] = 0.6123724356957945;
  }
};

const SsTables& ss_tables() {
  static const SsTables t;
  return t;
}

}  // namespace

// Writes B_0 to B_12 into bf(1) to bf(13), so the view must hold at least 13 values.
void bfn(double x, View1<double> bf) { b_functions(x, &bf(1), 12); }

// Overlap of two Slater functions in the local frame, found by expanding their product in elliptic
// coordinates and integrating term by term with A and B functions. la, lb and m count from 1, so s
// is 1 and sigma is 1. Each cosine is measured towards the other atom, a convention diat corrects
// with signs. Needs r > 0, na >= la and nb >= lb.
double ss(int na, int nb, int la, int lb, int m, double ua, double ub, double r, double a0) {
  const SsTables& t = ss_tables();
  int lam = la - 1, lbm = lb - 1, mu = m - 1;
  if (lam < mu || lbm < mu) return 0.0;
  // A function with a vanishing exponent has a vanishing normalisation.
  if (ua <= 0.0 || ub <= 0.0) return 0.0;
  double rho = r / a0;
  double p = (ua + ub) * rho * 0.5;
  double tt = (ua - ub) * rho * 0.5;
  // The highest index used below is na + nb for both arrays, so bf limits the sum of the quantum
  // numbers to 14.
  double af[20], bf[15];
  af[0] = std::exp(-p) / p;
  // A_k(p) is the integral of t^k exp(-pt) from 1 to infinity. Its recursion adds positive terms
  // only, so it loses no digits going upward.
  for (int k = 1; k < 20; ++k) af[k] = (k / p) * af[k - 1] + af[0];
  b_functions(tt, bf, 14);
  double sum = 0.0;
  for (int i = 0; i <= lam - mu; i += 2)
    for (int j = 0; j <= lbm - mu; j += 2) {
      double coef = t.aff[lam][mu][i] * t.aff[lbm][mu][j];
      if (coef == 0.0) continue;
      // Powers of (u+v), (u-v), (1+uv) and (1-uv) in the elliptic coordinates u and v, after the
      // cosines' denominators have been absorbed. Since na >= la, none of them is negative.
      int ia = na - lam + i, ib = nb - lbm + j, ic = lam - mu - i, id = lbm - mu - j;
      double sum1 = 0.0;
      for (int k1 = 0; k1 <= ia; ++k1)
        for (int k2 = 0; k2 <= ib; ++k2)
          for (int k3 = 0; k3 <= ic; ++k3)
            for (int k4 = 0; k4 <= id; ++k4) {
              double c4 = t.bi[ia][k1] * t.bi[ib][k2] * t.bi[ic][k3] * t.bi[id][k4];
              for (int k5 = 0; k5 <= mu; ++k5)
                for (int k6 = 0; k6 <= mu; ++k6) {
                  // The signs come from -v in (u-v), -uv in (1-uv), and the expansions of
                  // (u*u-1)^mu and (1-v*v)^mu. Powers of u select the A function and powers of v
                  // the B function.
                  int sgn = (mu + k2 + k4 + k5 + k6) % 2 == 0 ? 1 : -1;
                  sum1 += c4 * t.bi[mu][k5] * t.bi[mu][k6] * sgn * af[ia + ib - k1 - k2 + k3 + k4 + 2 * k5] *
                          bf[k1 + k2 + k3 + k4 + 2 * k6];
                }
            }
      sum += coef * sum1;
    }
  const auto& fact = overlaps_c::fact;
  return 0.5 * sum * std::pow(rho, na + nb + 1) * std::pow(ua, na) * std::pow(ub, nb) *
         std::sqrt((2 * lam + 1) * (2 * lbm + 1) * ua * ub / (fact(2 * na + 1) * fact(2 * nb + 1)));
}

// Prepares the shared state that the closed forms of diat2 read: exponents sa and sb, the A and B
// tables, and the indices isp and ips. Here na and nb are element numbers, not quantum numbers. sa
// goes to the lighter atom, and when the second atom is lighter the two indices swap so that
// results still land in first-atom, second-atom order.
void set(double s1, double s2, int na, int nb, double rab, int ii) {
  using namespace overlaps_c;
  if (na > nb) {
    sa = s2;
    sb = s1;
    isp = 2;
    ips = 1;
  } else {
    sa = s1;
    sb = s2;
    isp = 1;
    ips = 2;
  }
  double alpha = (sa + sb) * rab * 0.5;
  double beta = (sb - sa) * rab * 0.5;
  // Number of orders to fill, one more than the highest the case uses: case 2 reads up to A(3) and
  // gets 4, case 6 reads up to A(6) and gets 7, which is also the size of bf.
  int jcall = ii <= 3 ? ii + 2 : ii + 1;
  double ea = std::exp(-alpha);
  a(1) = ea / alpha;
  for (int k = 1; k < jcall; ++k) a(k + 1) = (k * a(k) + ea) / alpha;
  double absb = std::fabs(beta);
  int top = jcall - 1;
  double bf[7];
  // Fewer orders amplify rounding errors less, so the recursion is allowed at smaller |beta| than
  // in b_functions. With top at most 6, it starts above 1 for case 6 and above 0.5 for the others.
  bool recursion = absb > 3.0 || (absb > 2.0 && top <= 10) || (absb > 1.0 && top <= 7) || (absb > 0.5 && top <= 5);
  if (recursion) {
    double ex = std::exp(beta), emx = 1.0 / ex;
    bf[0] = (ex - emx) / beta;
    for (int k = 1; k <= top; ++k) bf[k] = (k * bf[k - 1] + ((k % 2 == 0) ? ex : -ex) - emx) / beta;
  } else {
    // b_functions chooses the series by |beta| (15, 12, 7 or 6 terms) or the
    // limit values, as wanted here.
    b_functions(beta, bf, top);
  }
  for (int k = 0; k <= top; ++k) b(k + 1) = bf[k];
}

// Closed-form s and p overlaps for pairs of light elements, in the same local layout and sign
// convention as ss. Each group of formulas must directly follow its own call of set, which
// overwrites the exponents and tables of the group before. Both elements need a nonzero class in
// inmb, which diat ensures through use_diat2.
void diat2(int ni, double zsi, double zpi, double r, int nj, double zsj, double zpj, View1<double> s, double a0) {
  using namespace overlaps_c;
  double rho = r / a0;
  int ci = inmb[ni - 1], cj = inmb[nj - 1];
  int k = ci > cj ? ci : cj, l = ci > cj ? cj : ci;
  int ii = light_case(k, l);
  for (int x = 1; x <= 27; ++x) s(x) = 0.0;
  // s(i, j, mu) of the 3 x 3 x 3 local block.
  auto at = [&](int i, int j, int mu) -> double& { return s(i + 3 * (j - 1) + 9 * (mu - 1)); };
  // The lighter atom (smaller element number, the first when equal).
  bool first_lighter = ni <= nj;
  const double q = 0.5773502691896258;
  // These read the shared tables at the moment of use, so they follow the latest call of set; the
  // shift by one lets the formulas use the order k directly.
  auto A = [](int k0) { return a(k0 + 1); };
  auto B = [](int k0) { return b(k0 + 1); };

  // s-s
  set(zsi, zsj, ni, nj, rho, ii);
  double pre;
  switch (ii) {
    case 1:
      pre = 0.25 * std::pow(sa * sb * rho * rho, 1.5);
      at(1, 1, 1) = pre * (A(2) * B(0) - A(0) * B(2));
      // Two hydrogens have no p functions, so the s-s term is the whole result.
      return;
    case 2:
      pre = std::pow(rho, 4) / 8.0 * std::sqrt(sa * sa * sa * std::pow(sb, 5));
      at(1, 1, 1) = pre * q * (A(3) * B(0) - A(0) * B(3) + A(2) * B(1) - A(1) * B(2));
      break;
    case 3:
      pre = std::pow(rho, 5) / 16.0;
      at(1, 1, 1) = pre * std::sqrt(sa * sa * sa * std::pow(sb, 7) / 22.5) *
                    (A(4) * B(0) - A(0) * B(4) + 2.0 * (A(3) * B(1) - A(1) * B(3)));
      break;
    case 4:
      pre = std::pow(rho, 5) / 16.0 * std::pow(sa * sb, 2.5);
      at(1, 1, 1) = pre * (A(4) * B(0) + A(0) * B(4) - 2.0 * A(2) * B(2)) / 3.0;
      break;
    case 5:
      pre = std::pow(rho, 6) / 32.0 / std::sqrt(7.5) * std::sqrt(std::pow(sa, 5) * std::pow(sb, 7));
      at(1, 1, 1) = pre * (A(5) * B(0) + A(4) * B(1) - 2.0 * (A(3) * B(2) + A(2) * B(3)) + A(1) * B(4) + A(0) * B(5)) / 3.0;
      break;
    default:
      pre = std::pow(rho, 7) / 480.0 * std::pow(sa * sb, 3.5);
      at(1, 1, 1) = pre * (A(6) * B(0) - 3.0 * (A(4) * B(2) - A(2) * B(4)) - A(0) * B(6)) / 3.0;
      break;
  }

  // s of the lighter atom with p-sigma of the heavier.
  if (first_lighter)
    set(zsi, zpj, ni, nj, rho, ii);
  else
    set(zpi, zsj, ni, nj, rho, ii);
  double v;
  switch (ii) {
    case 2:
      pre = std::pow(rho, 4) / 8.0 * std::sqrt(sa * sa * sa * std::pow(sb, 5));
      v = pre * (A(3) * B(1) - A(1) * B(3) + A(2) * B(0) - A(0) * B(2));
      break;
    case 3:
      pre = std::pow(rho, 5) / 16.0;
      v = pre * std::sqrt(sa * sa * sa * std::pow(sb, 7) / 7.5) *
          ((A(4) + A(2)) * B(1) + (B(0) + B(2)) * A(3) - (B(4) + B(2)) * A(1) - (A(2) + A(0)) * B(3));
      break;
    case 4:
      pre = std::pow(rho, 5) / 16.0 * std::pow(sa * sb, 2.5);
      v = pre * q *
          ((A(0) - A(2)) * B(3) - (A(2) - A(4)) * B(1) + (B(0) - B(2)) * A(3) - (B(2) - B(4)) * A(1));
      break;
    case 5:
      pre = std::pow(rho, 6) / 32.0 / std::sqrt(7.5) * std::sqrt(std::pow(sa, 5) * std::pow(sb, 7));
      v = pre * q * (A(5) * B(1) + A(4) * B(0) - 2.0 * (A(3) * B(3) + A(2) * B(2)) + A(1) * B(5) + A(0) * B(4));
      break;
    default:
      pre = std::pow(rho, 7) / 480.0 * std::pow(sa * sb, 3.5);
      v = pre * q *
          (2.0 * ((A(2) - A(4)) * B(3) - (B(2) - B(4)) * A(3)) + (B(0) - B(2)) * A(5) - (A(0) - A(2)) * B(5) -
           (A(4) - A(6)) * B(1) + (B(4) - B(6)) * A(1));
      break;
  }
  // isp and ips come from the last set call: (1, 2) if the first atom is the lighter, otherwise
  // (2, 1), with the p function on the first atom.
  at(isp, ips, 1) = v;
  // In cases 2 and 3 the lighter atom is hydrogen, and the remaining terms all need a p function
  // on it.
  if (ii <= 3) return;

  // p-sigma of the lighter atom with s of the heavier.
  if (first_lighter)
    set(zpi, zsj, ni, nj, rho, ii);
  else
    set(zsi, zpj, ni, nj, rho, ii);
  switch (ii) {
    case 4:
      pre = std::pow(rho, 5) / 16.0 * std::pow(sa * sb, 2.5);
      v = pre * q *
          ((B(0) - B(2)) * A(3) - (A(0) - A(2)) * B(3) + (A(2) - A(4)) * B(1) - (B(2) - B(4)) * A(1));
      break;
    case 5:
      pre = std::pow(rho, 6) / 32.0 / std::sqrt(7.5) * std::sqrt(std::pow(sa, 5) * std::pow(sb, 7));
      v = -pre * q *
          ((2.0 * B(2) - B(0)) * A(4) - (2.0 * A(2) - A(0)) * B(4) - (B(5) - 2.0 * B(3)) * A(1) +
           (A(5) - 2.0 * A(3)) * B(1));
      break;
    default:
      pre = std::pow(rho, 7) / 480.0 * std::pow(sa * sb, 3.5);
      v = pre * q *
          ((B(0) - B(2)) * A(5) - 2.0 * A(3) * (B(2) - B(4)) + (B(4) - B(6)) * A(1) + (A(0) - A(2)) * B(5) -
           2.0 * B(3) * (A(2) - A(4)) + (A(4) - A(6)) * B(1));
      break;
  }
  at(ips, isp, 1) = v;

  // p-p sigma and pi.
  set(zpi, zpj, ni, nj, rho, ii);
  double sig, pi;
  switch (ii) {
    case 4:
      pre = std::pow(rho, 5) / 16.0 * std::pow(sa * sb, 2.5);
      sig = -pre * ((A(0) + A(4)) * B(2) - (B(0) + B(4)) * A(2));
      pi = 0.5 * pre * (A(4) * (B(0) - B(2)) - A(2) * B(0) + A(0) * B(2) - B(4) * (A(0) - A(2)));
      break;
    case 5:
      pre = std::pow(rho, 6) / 32.0 / std::sqrt(7.5) * std::sqrt(std::pow(sa, 5) * std::pow(sb, 7));
      sig = -pre * ((A(0) + A(4)) * B(3) - (B(5) + B(1)) * A(2) + (A(5) + A(1)) * B(2) - (B(0) + B(4)) * A(3));
      pi = 0.5 * pre *
           (A(5) * (B(0) - B(2)) - A(2) * B(1) - A(3) * B(0) + A(1) * B(2) - B(5) * (A(0) - A(2)) + A(0) * B(3) +
            A(4) * (B(1) - B(3)) - B(4) * (A(1) - A(3)));
      break;
    default:
      pre = std::pow(rho, 7) / 480.0 * std::pow(sa * sb, 3.5);
      sig = -pre * (A(6) * B(2) - (B(0) + 2.0 * B(4)) * A(4) - A(0) * B(4) + (2.0 * B(2) + B(6)) * A(2));
      pi = 0.5 * pre *
           (2.0 * A(2) * B(2) + A(6) * (B(0) - B(2)) + (B(4) - B(0) - B(2)) * A(4) + B(4) * (A(4) - A(2) - A(0)) +
            (A(0) - A(2)) * B(6));
      break;
  }
  at(2, 2, 1) = sig;
  at(2, 2, 2) = pi;
}

// Fills the coefficients that turn local orbitals into molecular ones, and returns the vector's
// length in r. One table serves both atoms, so it is built up to the larger of the two basis
// sizes; entries of higher shells stay zero.
void coe(double x, double y, double z, int norbi, int norbj, View1<double> c, double& r) {
  double rxy = std::sqrt(x * x + y * y);
  r = std::sqrt(rxy * rxy + z * z);
  double cf, sf, ct, st;
  // On the z axis phi is undefined and the division by rxy would fail. Taking cf = ct = -1 for a
  // downward vector still gives a right-handed frame; a zero vector gives zero angles' values and
  // no division.
  if (rxy < 1.0e-10) {
    double sgn = z > 0.0 ? 1.0 : z < 0.0 ? -1.0 : 0.0;
    cf = ct = sgn;
    sf = st = 0.0;
  } else {
    cf = x / rxy;
    sf = y / rxy;
    st = rxy / r;
    ct = z / r;
  }
  for (int k = 1; k <= 75; ++k) c(k) = 0.0;
  // c(l, k, n): shell l, molecular component k, local component n.
  auto at = [&](int l, int k, int n) -> double& { return c(l + 3 * (k - 1) + 15 * (n - 1)); };
  at(1, 3, 3) = 1.0;
  int nmax = norbi > norbj ? norbi : norbj;
  if (nmax <= 1) return;
  double p[3][3], d[5][5];
  frame_coefficients(cf, sf, ct, st, 0.86602540378444, nmax > 4, p, d);
  // Molecular components of px, py, pz and local components of sigma, pi, pi'.
  constexpr int kp[3] = {4, 2, 3}, np[3] = {3, 4, 2};
  // Moves the columns x, y, z to components 4, 2, 3, which ival then maps to orbitals 2, 3, 4.
  for (int a = 0; a < 3; ++a)
    for (int m = 0; m < 3; ++m) at(2, kp[m], np[a]) = p[a][m];
  if (nmax <= 4) return;
  // x2-y2, xz, z2, yz, xy and sigma, pi, pi', delta, delta'.
  constexpr int kd[5] = {5, 4, 3, 2, 1}, nd[5] = {3, 4, 2, 5, 1};
  for (int a = 0; a < 5; ++a)
    for (int m = 0; m < 5; ++m) at(3, kd[m], nd[a]) = d[a][m];
}

// Overlap block of two atoms, with xj the vector from the first to the second. Local overlaps come
// from diat2 or ss, and coe supplies the rotation. The block is cleared before any early exit, so
// a skipped pair yields zeros.
void diat(int ni, int nj, const double* xj, View2<double> di) {
  using parameters_c::natorb;
  using parameters_c::npq;
  // The choice depends on natorb, so it is remade whenever the calculation number changes.
  if (molkst_c::numcal != icalcn) {
    icalcn = molkst_c::numcal;
    for (int k = 1; k <= 107; ++k) use_diat2[k - 1] = k <= 17 && natorb(k) < 5 && k != 2 && k != 10;
  }
  for (int j = 1; j <= 9; ++j)
    for (int i = 1; i <= 9; ++i) di(i, j) = 0.0;
  if (npq(ni, 1) == 0 || npq(nj, 1) == 0) return;
  if (xj[0] * xj[0] + xj[1] * xj[1] + xj[2] * xj[2] >= overlaps_c::cutof1) return;
  if (natorb(ni) == 0 || natorb(nj) == 0) return;
  double c[75], r;
  coe(xj[0], xj[1], xj[2], natorb(ni), natorb(nj), View1<double>(c, 75), r);
  // Nearly coincident centres are left at zero, because the A functions divide by a multiple of r.
  if (r < 0.001) return;
  int ia = npq(ni, 1) + 1 < 3 ? npq(ni, 1) + 1 : 3;
  int ib = npq(nj, 1) + 1 < 3 ? npq(nj, 1) + 1 : 3;
  double s[27];
  auto S = [&](int i, int j, int mu) -> double& { return s[(i - 1) + 3 * (j - 1) + 9 * (mu - 1)]; };
  const double a0 = funcon_c::fpc(3);
  using namespace parameters_c;
  if (use_diat2[ni - 1] && use_diat2[nj - 1]) {
    diat2(ni, zs(ni), zp(ni), r, nj, zs(nj), zp(nj), View1<double>(s, 27), a0);
  } else {
    // The floor of 0.3 keeps d functions from vanishing, since ss returns zero for an exponent of
    // zero; s and p exponents have no floor.
    double ul1[3] = {zs(ni), zp(ni), zd(ni) > 0.3 ? zd(ni) : 0.3};
    double ul2[3] = {zs(nj), zp(nj), zd(nj) > 0.3 ? zd(nj) : 0.3};
    for (double& x : s) x = 0.0;
    for (int i = 1; i <= ia; ++i)
      for (int j = 1; j <= ib; ++j) {
        // Raises the quantum number to the shell index where needed: a p shell on an element with
        // n = 1 uses 2, as ss requires.
        int nai = npq(ni, i) > i ? npq(ni, i) : i;
        int nbj = npq(nj, j) > j ? npq(nj, j) : j;
        int mumax = i < j ? i : j;
        for (int mu = 1; mu <= mumax; ++mu) S(i, j, mu) = ss(nai, nbj, i, j, mu, ul1[i - 1], ul2[j - 1], r, a0);
      }
  }
  auto C = [&](int l, int k, int n) { return c[(l - 1) + 3 * (k - 1) + 15 * (n - 1)]; };
  // Shell i has 2i - 1 components centred on 3, so s runs over 3 alone, p over 2 to 4 and d over 1
  // to 5.
  for (int i = 1; i <= ia; ++i)
    for (int k = 4 - i; k <= 2 + i; ++k) {
      int a = ival[i - 1][k - 1];
      for (int j = 1; j <= ib; ++j) {
        // Signs of the sigma and pi terms by the second atom's shell.
        double ssig = j == 2 ? -1.0 : 1.0;
        // Local overlaps have the second atom's axis pointing back at the first. Turning it round
        // reverses p-sigma and d-pi, which are odd along the axis, and leaves p-pi, d-sigma and
        // delta alone.
        double spi = j == 3 ? -1.0 : 1.0;
        for (int l = 4 - j; l <= 2 + j; ++l) {
          int bb = ival[j - 1][l - 1];
          di(a, bb) = ssig * S(i, j, 1) * C(i, k, 3) * C(j, l, 3) +
                      spi * S(i, j, 2) * (C(i, k, 4) * C(j, l, 4) + C(i, k, 2) * C(j, l, 2)) +
                      S(i, j, 3) * (C(i, k, 5) * C(j, l, 5) + C(i, k, 1) * C(j, l, 1));
        }
      }
    }
}

// Resonance integrals as overlap times the mean of the two orbitals' beta parameters. Only the
// natorb(ni) by natorb(nj) block is scaled; entries outside it keep what diat left there.
void h1elec(int ni, int nj, const double* xi, const double* xj, View2<double> smat) {
  using namespace parameters_c;
  double v[3] = {xj[0] - xi[0], xj[1] - xi[1], xj[2] - xi[2]};
  double r2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  // Both limits are squared distances, so pairs with element 102 are cut off beyond 1.8.
  if (r2 > vorlan_c::cutofs || (r2 > 3.24 && (ni == 102 || nj == 102))) {
    for (int j = 1; j <= 9; ++j)
      for (int i = 1; i <= 9; ++i) smat(i, j) = 0.0;
    return;
  }
  diat(ni, nj, v, smat);
  double bi[9], bj[9];
  // Halving here turns the later sum into a mean: betas of -10 and -20 give -5 - 10 = -15 as the
  // factor on the overlap.
  auto half_betas = [](int e, double* out) {
    out[0] = 0.5 * betas(e);
    for (int k = 1; k < 4; ++k) out[k] = 0.5 * betap(e);
    for (int k = 4; k < 9; ++k) out[k] = 0.5 * betad(e);
  };
  half_betas(ni, bi);
  half_betas(nj, bj);
  for (int j = 1; j <= natorb(nj); ++j)
    for (int i = 1; i <= natorb(ni); ++i) smat(i, j) *= bi[i - 1] + bj[j - 1];
}

// Makes the next diat call rebuild use_diat2 even if the calculation number has not changed,
// provided that number is not INT_MIN itself.
void reset_h1elec_state() { icalcn = INT_MIN; }

}  // namespace karvo
