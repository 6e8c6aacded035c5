// Constant tables of the multipole model: factorials and binomials (fbx),
// orbital-pair numbering, the local two-centre integral list with its
// symmetry relations, and the multipole coefficients of the local
// distributions (fordd).
#include <cmath>

#include "integrals/integrals.h"
#include "integrals/mndod_c.h"

namespace karvo {
namespace mndod_c {

const Fixed1<int, 107> iii = [] {
  Fixed1<int, 107> t;
  for (int e = 1; e <= 107; ++e)
    t(e) = e <= 2 ? 1 : e <= 10 ? 2 : e <= 18 ? 3 : e <= 36 ? 4 : e <= 54 ? 5 : e <= 86 ? 6 : 0;
  return t;
}();

const Fixed1<int, 107> iiid = [] {
  Fixed1<int, 107> t;
  for (int e = 1; e <= 107; ++e) t(e) = e <= 30 ? 3 : e <= 48 ? 4 : e <= 80 ? 5 : e <= 86 ? 6 : 0;
  return t;
}();

namespace {

// (ij, kl, repd index) of the one-centre integrals with d orbitals.
constexpr int one_centre[243][3] = {
    {1, 15, 1}, {1, 21, 1}, {1, 28, 1}, {1, 36, 1}, {1, 45, 1}, {2, 12, 3}, {2, 19, 3}, {2, 23, 8},
    {2, 39, 3}, {3, 11, 9}, {3, 15, 6}, {3, 21, 6}, {3, 22, 12}, {3, 26, 14}, {3, 28, 13}, {3, 36, 7},
    {3, 45, 6}, {4, 13, 15}, {4, 24, 8}, {4, 32, 3}, {4, 38, 3}, {5, 34, 11}, {5, 37, 9}, {5, 43, 14},
    {6, 11, 17}, {6, 15, 6}, {6, 21, 7}, {6, 22, 12}, {6, 26, 18}, {6, 28, 13}, {6, 36, 6}, {6, 45, 6},
    {7, 17, 3}, {7, 25, 2}, {7, 31, 3}, {8, 16, 9}, {8, 20, 11}, {8, 27, 10}, {8, 44, 11}, {9, 29, 9},
    {9, 33, 16}, {9, 35, 10}, {9, 42, 11}, {10, 15, 7}, {10, 21, 6}, {10, 22, 4}, {10, 28, 5}, {10, 36, 6},
    {10, 45, 7}, {11, 3, 9}, {11, 6, 17}, {11, 11, 19}, {11, 21, 32}, {11, 26, 22}, {11, 36, 40}, {12, 2, 3},
    {12, 12, 33}, {12, 19, 34}, {12, 23, 27}, {12, 39, 46}, {13, 4, 15}, {13, 13, 33}, {13, 24, 28}, {13, 32, 41},
    {13, 38, 47}, {14, 14, 35}, {14, 17, 35}, {14, 31, 42}, {15, 1, 1}, {15, 3, 6}, {15, 6, 6}, {15, 10, 7},
    {15, 15, 29}, {15, 21, 38}, {15, 22, 22}, {15, 28, 31}, {15, 36, 38}, {15, 45, 51}, {16, 8, 9}, {16, 16, 19},
    {16, 20, 32}, {16, 27, 21}, {16, 44, 32}, {17, 7, 3}, {17, 14, 35}, {17, 17, 33}, {17, 25, 24}, {17, 31, 34},
    {18, 18, 35}, {18, 30, 35}, {18, 40, 35}, {19, 2, 3}, {19, 12, 34}, {19, 19, 33}, {19, 23, 26}, {19, 39, 34},
    {20, 8, 11}, {20, 16, 32}, {20, 20, 44}, {20, 27, 37}, {20, 44, 49}, {21, 1, 1}, {21, 3, 6}, {21, 6, 7},
    {21, 10, 6}, {21, 11, 32}, {21, 15, 38}, {21, 21, 29}, {21, 22, 21}, {21, 26, 39}, {21, 28, 30}, {21, 36, 38},
    {21, 45, 38}, {22, 3, 12}, {22, 6, 12}, {22, 10, 4}, {22, 15, 22}, {22, 21, 21}, {22, 22, 19}, {22, 28, 20},
    {22, 36, 21}, {22, 45, 22}, {23, 2, 8}, {23, 12, 27}, {23, 19, 26}, {23, 23, 25}, {23, 39, 27}, {24, 4, 8},
    {24, 13, 28}, {24, 24, 25}, {24, 32, 26}, {24, 38, 27}, {25, 7, 2}, {25, 17, 24}, {25, 25, 23}, {25, 31, 24},
    {26, 3, 14}, {26, 6, 18}, {26, 11, 22}, {26, 21, 39}, {26, 26, 48}, {26, 36, 45}, {27, 8, 10}, {27, 16, 21},
    {27, 20, 37}, {27, 27, 36}, {27, 44, 37}, {28, 1, 1}, {28, 3, 13}, {28, 6, 13}, {28, 10, 5}, {28, 15, 31},
    {28, 21, 30}, {28, 22, 20}, {28, 28, 29}, {28, 36, 30}, {28, 45, 31}, {29, 9, 9}, {29, 29, 19}, {29, 33, 40},
    {29, 35, 21}, {29, 42, 32}, {30, 18, 35}, {30, 30, 35}, {30, 40, 35}, {31, 7, 3}, {31, 14, 42}, {31, 17, 34},
    {31, 25, 24}, {31, 31, 33}, {32, 4, 3}, {32, 13, 41}, {32, 24, 26}, {32, 32, 33}, {32, 38, 34}, {33, 9, 16},
    {33, 29, 40}, {33, 33, 44}, {33, 35, 43}, {33, 42, 50}, {34, 5, 11}, {34, 34, 44}, {34, 37, 32}, {34, 43, 39},
    {35, 9, 10}, {35, 29, 21}, {35, 33, 43}, {35, 35, 36}, {35, 42, 37}, {36, 1, 1}, {36, 3, 7}, {36, 6, 6},
    {36, 10, 6}, {36, 11, 40}, {36, 15, 38}, {36, 21, 38}, {36, 22, 21}, {36, 26, 45}, {36, 28, 30}, {36, 36, 29},
    {36, 45, 38}, {37, 5, 9}, {37, 34, 32}, {37, 37, 19}, {37, 43, 22}, {38, 4, 3}, {38, 13, 47}, {38, 24, 27},
    {38, 32, 34}, {38, 38, 33}, {39, 2, 3}, {39, 12, 46}, {39, 19, 34}, {39, 23, 27}, {39, 39, 33}, {40, 18, 35},
    {40, 30, 35}, {40, 40, 35}, {41, 41, 52}, {42, 9, 11}, {42, 29, 32}, {42, 33, 50}, {42, 35, 37}, {42, 42, 44},
    {43, 5, 14}, {43, 34, 39}, {43, 37, 22}, {43, 43, 48}, {44, 8, 11}, {44, 16, 32}, {44, 20, 49}, {44, 27, 37},
    {44, 44, 44}, {45, 1, 1}, {45, 3, 6}, {45, 6, 6}, {45, 10, 7}, {45, 15, 51}, {45, 21, 38}, {45, 22, 22},
    {45, 28, 31}, {45, 36, 38}, {45, 45, 29},
};

template <int Column>
Fixed1<int, 243> one_centre_column() {
  Fixed1<int, 243> t;
  for (int k = 1; k <= 243; ++k) t(k) = one_centre[k - 1][Column];
  return t;
}

}  // namespace

const Fixed1<int, 243> intij = one_centre_column<0>();
const Fixed1<int, 243> intkl = one_centre_column<1>();
const Fixed1<int, 243> intrep = one_centre_column<2>();

}  // namespace mndod_c

namespace {

// Local orbitals s, psig, ppi, ppi', dsig, dpi, dpi', ddel, ddel': angular
// number, |m| and whether the function is of sine type.
constexpr int lorb[9] = {0, 1, 1, 1, 2, 2, 2, 2, 2};
constexpr int morb[9] = {0, 0, 1, 1, 0, 1, 1, 2, 2};
constexpr bool sine[9] = {false, false, false, true, false, false, true, false, true};

// Multipole coefficients (indexd number, l, m, value).
struct ChEntry {
  int p, l, m;
  double v;
};
constexpr ChEntry ch_entries[] = {
    {1, 0, 0, 1.0},          {2, 1, 0, 1.0},          {3, 1, 1, 1.0},          {4, 1, -1, 1.0},
    {5, 2, 0, 1.15470054},   {6, 2, 1, 1.0},          {7, 2, -1, 1.0},         {8, 2, 2, 1.0},
    {9, 2, -2, 1.0},         {10, 0, 0, 1.0},         {10, 2, 0, 1.33333333},  {11, 2, 1, 1.0},
    {12, 2, -1, 1.0},        {13, 1, 0, 1.15470054},  {14, 1, 1, 1.0},         {15, 1, -1, 1.0},
    {18, 0, 0, 1.0},         {18, 2, 0, -0.66666667}, {18, 2, 2, 1.0},         {19, 2, -2, 1.0},
    {20, 1, 1, -0.57735027}, {21, 1, 0, 1.0},         {23, 1, 1, 1.0},         {24, 1, -1, 1.0},
    {25, 0, 0, 1.0},         {25, 2, 0, -0.66666667}, {25, 2, 2, -1.0},        {26, 1, -1, -0.57735027},
    {28, 1, 0, 1.0},         {29, 1, -1, -1.0},       {30, 1, 1, 1.0},         {31, 0, 0, 1.0},
    {31, 2, 0, 1.33333333},  {32, 2, 1, 0.57735027},  {33, 2, -1, 0.57735027}, {34, 2, 2, -1.15470054},
    {35, 2, -2, -1.15470054}, {36, 0, 0, 1.0},        {36, 2, 0, 0.66666667},  {36, 2, 2, 1.0},
    {37, 2, -2, 1.0},        {38, 2, 1, 1.0},         {39, 2, -1, 1.0},        {40, 0, 0, 1.0},
    {40, 2, 0, 0.66666667},  {40, 2, 2, -1.0},        {41, 2, -1, -1.0},       {42, 2, 1, 1.0},
    {43, 0, 0, 1.0},         {43, 2, 0, -1.33333333}, {45, 0, 0, 1.0},         {45, 2, 0, -1.33333333},
};

// Signed axial components of the product of local orbitals i and j (cosine
// type +|m|, sine type -|m|); returns their number (1 or 2).
int components(int i, int j, int out[2]) {
  int a = morb[i - 1], b = morb[j - 1];
  int d = a > b ? a - b : b - a;
  if (sine[i - 1] == sine[j - 1]) {
    out[0] = a + b;
    out[1] = d;
    return d == a + b ? 1 : 2;
  }
  out[0] = -(a + b);
  if (a == b) return 1;
  out[1] = -d;
  return 2;
}

bool share_component(int i, int j, int k, int l) {
  int c1[2], c2[2];
  int n1 = components(i, j, c1), n2 = components(k, l, c2);
  for (int x = 0; x < n1; ++x)
    for (int y = 0; y < n2; ++y)
      if (c1[x] == c2[y]) return true;
  return false;
}

// Symmetry signature of local integral n.  Each local distribution is
// expanded in real spherical harmonics up to l = 4 (the exact angular content
// of a product of s, p and d functions); for an interaction that is
// invariant under the symmetry of the pair, integral n is a sum over (lA, lB,
// |m|) of the coefficient products (summed over the cosine and sine types of
// m) times a value that depends only on the shell-pair types of the two
// distributions and on (lA, lB, |m|).  Integrals with equal (opposite)
// signatures are equal (opposite) for the exact integrals, and so in the
// multipole model.
struct Signature {
  int ta = 0, tb = 0;
  double s[5][5][5] = {};
};

// Expansion coefficients c[l][m][kind] (kind 0 cosine, 1 sine type) of the
// 45 products of local orbitals, by packed pair number.
struct Expansion {
  double c[45][5][5][2] = {};
  Expansion() {
    // Gauss-Legendre nodes in cos(theta) and equal steps in phi integrate
    // the products (polynomials of degree 8 at most) exactly.
    constexpr int nt = 8, nf = 18;
    double xs[nt], ws[nt];
    // P_nt(x) and its derivative.
    auto pn = [](double x, double& dp) {
      double p0 = 1.0, p1 = x;
      for (int k = 2; k <= nt; ++k) {
        double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      dp = nt * (x * p1 - p0) / (x * x - 1.0);
      return p1;
    };
    for (int i = 0; i < nt; ++i) {
      double x = std::cos(3.141592653589793 * (i + 0.75) / (nt + 0.5)), dp;
      for (int it = 0; it < 100; ++it) {
        double dx = pn(x, dp) / dp;
        x -= dx;
        if (std::fabs(dx) < 1e-15) break;
      }
      pn(x, dp);
      xs[i] = x;
      ws[i] = 2.0 / ((1.0 - x * x) * dp * dp);
    }
    auto legendre = [](int l, int m, double x, double s) {
      switch (l * 10 + m) {
        case 0: return 1.0;
        case 10: return x;
        case 11: return s;
        case 20: return 0.5 * (3 * x * x - 1);
        case 21: return 3 * x * s;
        case 22: return 3 * s * s;
        case 30: return 0.5 * (5 * x * x * x - 3 * x);
        case 31: return 1.5 * (5 * x * x - 1) * s;
        case 32: return 15 * x * s * s;
        case 33: return 15 * s * s * s;
        case 40: return 0.125 * (35 * x * x * x * x - 30 * x * x + 3);
        case 41: return 2.5 * (7 * x * x * x - 3 * x) * s;
        case 42: return 7.5 * (7 * x * x - 1) * s * s;
        case 43: return 105 * x * s * s * s;
        default: return 105 * s * s * s * s;
      }
    };
    auto orbital = [](int o, double x, double s, double f) {
      switch (o) {
        case 1: return 1.0;
        case 2: return x;
        case 3: return s * std::cos(f);
        case 4: return s * std::sin(f);
        case 5: return 0.5 * (3 * x * x - 1);
        case 6: return x * s * std::cos(f);
        case 7: return x * s * std::sin(f);
        case 8: return s * s * std::cos(2 * f);
        default: return s * s * std::sin(2 * f);
      }
    };
    double norm[9] = {}, ynorm[5][5][2] = {};
    double proj[45][5][5][2] = {};
    for (int i = 0; i < nt; ++i)
      for (int j = 0; j < nf; ++j) {
        double x = xs[i], s = std::sqrt(1.0 - x * x), f = 2.0 * 3.141592653589793 * j / nf;
        double wgt = ws[i];
        double val[9];
        for (int o = 1; o <= 9; ++o) {
          val[o - 1] = orbital(o, x, s, f);
          norm[o - 1] += wgt * val[o - 1] * val[o - 1];
        }
        for (int l = 0; l <= 4; ++l)
          for (int m = 0; m <= l; ++m)
            for (int kind = 0; kind < (m == 0 ? 1 : 2); ++kind) {
              double y = legendre(l, m, x, s) * (kind == 0 ? std::cos(m * f) : std::sin(m * f));
              ynorm[l][m][kind] += wgt * y * y;
              for (int a = 1; a <= 9; ++a)
                for (int b = 1; b <= a; ++b)
                  proj[a * (a - 1) / 2 + b - 1][l][m][kind] += wgt * val[a - 1] * val[b - 1] * y;
            }
      }
    for (int a = 1; a <= 9; ++a)
      for (int b = 1; b <= a; ++b)
        for (int l = 0; l <= 4; ++l)
          for (int m = 0; m <= l; ++m)
            for (int kind = 0; kind < (m == 0 ? 1 : 2); ++kind) {
              int k = a * (a - 1) / 2 + b - 1;
              double v = proj[k][l][m][kind] / (ynorm[l][m][kind] * std::sqrt(norm[a - 1] * norm[b - 1]));
              c[k][l][m][kind] = std::fabs(v) < 1e-12 ? 0.0 : v;
            }
  }
};

Signature signature(const Expansion& x, int n) {
  using namespace mndod_c;
  Signature g;
  int pa = ij_loc(n), pb = kl_loc(n);
  g.ta = blk(pa);
  g.tb = blk(pb);
  for (int la = 0; la <= 4; ++la)
    for (int lb = 0; lb <= 4; ++lb)
      for (int m = 0; m <= (la < lb ? la : lb); ++m)
        for (int kind = 0; kind < (m == 0 ? 1 : 2); ++kind)
          g.s[la][lb][m] += x.c[pa - 1][la][m][kind] * x.c[pb - 1][lb][m][kind];
  return g;
}

// 1 when the signatures agree, -1 when they are opposite, 0 otherwise.
int compare(const Signature& x, const Signature& y) {
  if (x.ta != y.ta || x.tb != y.tb) return 0;
  bool same = true, opposite = true;
  for (int la = 0; la < 5; ++la)
    for (int lb = 0; lb < 5; ++lb)
      for (int m = 0; m < 5; ++m) {
        double u = x.s[la][lb][m], v = y.s[la][lb][m];
        if (std::fabs(u - v) > 1e-9) same = false;
        if (std::fabs(u + v) > 1e-9) opposite = false;
      }
  return same ? 1 : opposite ? -1 : 0;
}

}  // namespace

void fbx() {
  using mndod_c::b;
  using mndod_c::fx;
  fx(1) = 1.0;
  for (int i = 2; i <= 30; ++i) fx(i) = fx(i - 1) * (i - 1);
  b.fill(0.0);
  for (int i = 1; i <= 30; ++i) b(i, 1) = 1.0;
  for (int i = 1; i <= 29; ++i)
    for (int j = 1; j <= i; ++j) b(i + 1, j + 1) = b(i, j + 1) + b(i, j);
}

void fordd() {
  using namespace mndod_c;
  // Orbital-pair numbers.
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= i; ++j) {
      indx(i, j) = indx(j, i) = i * (i - 1) / 2 + j;
      indexd(i, j) = indexd(j, i) = (j - 1) * (18 - j) / 2 + i;
    }
  for (int a = 1; a <= 5; ++a)
    for (int c = 1; c <= a; ++c) inddd(a, c) = inddd(c, a) = a == c ? a : 5 + (a - 1) * (a - 2) / 2 + c;

  // Blocks of distributions by shell pair: 1 ss, 2 ps, 3 pp, 4 ds, 5 dp, 6 dd.
  int fill[6] = {0, 0, 0, 0, 0, 0};
  members.fill(0);
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= i; ++j) {
      int k = indx(i, j);
      int t = indx(lorb[i - 1] + 1, lorb[j - 1] + 1);
      blk(k) = t;
      pos(k) = ++fill[t - 1];
      orb1(k) = i;
      orb2(k) = j;
      members(t, pos(k)) = k;
    }

  // Multipole coefficients.
  if (!ch.allocated()) ch.allocate_range({{1, 45}, {0, 2}, {-2, 2}});
  ch.fill(0.0);
  for (const ChEntry& e : ch_entries) ch(e.p, e.l, e.m) = e.v;

  // Local two-centre integrals: first those of s and p orbitals alone, then
  // every other allowed pair, A's distribution outer and B's inner, both in
  // the order of the lower triangle by rows.
  ind2.fill(0);
  int n = 0;
  for (int pass = 1; pass <= 2; ++pass)
    for (int i = 1; i <= 9; ++i)
      for (int j = 1; j <= i; ++j)
        for (int k = 1; k <= 9; ++k)
          for (int l = 1; l <= k; ++l) {
            bool sp_only = i <= 4 && k <= 4;
            if ((pass == 1) != sp_only || !share_component(i, j, k, l)) continue;
            ++n;
            ind2(indexd(i, j), indexd(k, l)) = n;
            ij_loc(n) = indx(i, j);
            kl_loc(n) = indx(k, l);
          }

  // Integrals equal or opposite to an earlier one.
  isym.fill(0);
  static const Expansion expansion;
  static Signature sig[491];
  for (int m = 1; m <= 491; ++m) sig[m - 1] = signature(expansion, m);
  for (int m = 35; m <= 491; ++m)
    for (int e = 35; e < m; ++e) {
      int c = compare(sig[m - 1], sig[e - 1]);
      if (c != 0) {
        isym(m) = c * e;
        break;
      }
    }
}

}  // namespace karvo
