// DFT-D3 dispersion of PM6-D3: two-body C6 and C8 terms with C6 from the
// published reference table, interpolated by coordination number, and zero
// damping; with the simple hydrogen-bond term.  Atomic units inside.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "corrections/dftd3_tables.h"
#include "geometry/elemts_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace corrections_c::dftd3_c;

// Evaluates the dispersion energy, and on request its gradient, in one pass over atom pairs. dftd3
// is the driver: it unpacks the tables on first use, checks the elements, converts to bohr, adds
// the hydrogen-bond term and converts back. Within pair_terms, coordination numbers come first,
// then the weights made from them, then the interpolated C6 of each pair. The gradient has a
// direct distance part and a part through the coordination numbers, applied after the pair loop.
// The other table routines need the same unpacked tables.
constexpr double s6 = 1.0, rs6 = 1.56, s18 = 1.009, rs8 = 1.0, alp6 = 14.0, alp8 = 16.0, hbscale = 1.301;
// rthr is compared with a squared distance, so pairs beyond about 141 bohr are dropped. k3 is
// negative so that weights fall off away from a reference point.
constexpr double rthr = 20000.0, k1 = 16.0, k3 = -4.0;

double c6ref(int zi, int zj, int ki, int kj) { return c6ab[static_cast<std::size_t>(c6_index(zi, zj, ki, kj, 1))]; }

void set_up() {
  using corrections_c::covrad_listed;
  const double bohr = funcon_c::fpc(3);
  for (int z = 1; z <= 94; ++z) {
    rcov(z) = covrad_listed[z - 1] * 4.0 / 3.0 / bohr;
    r2r4(z) = std::sqrt(0.5 * dftd3_tables::r4_over_r2[z - 1] * std::sqrt(static_cast<double>(z)));
  }
  autokcal = funcon_c::fpc(2) * funcon_c::fpc(9) / bohr;
  setr0ab(bohr);
  copyc6();
  // Reads r0ab, so setr0ab has to run first.
  rthr2 = 1600.0 / r0ab(1, 1);
  corrections_c::d3_ready = true;
}

// Counting function of the coordination number and its derivative by r.
double count(int zi, int zj, double r, double& dcount) {
  const double rc = rcov(zi) + rcov(zj);
  // At r = rc the count is 0.5, at half of rc nearly 1, at twice rc 0.0003. The exponent cannot
  // exceed k1, so a distant atom still counts about 1e-7 and ex does not overflow.
  const double ex = std::exp(-k1 * (rc / r - 1.0));
  const double f = 1.0 / (1.0 + ex);
  dcount = -f * f * ex * k1 * rc / (r * r);
  return f;
}

// Returns the squared distance; d points from j to i, which fixes the sign of the gradients built
// on it.
double dist(View2<const double> x, int i, int j, double d[3]) {
  double s = 0.0;
  for (int c = 0; c < 3; ++c) {
    d[c] = x(c + 1, i) - x(c + 1, j);
    s += d[c] * d[c];
  }
  return s;
}

// Gaussian weights of each atom's reference points (k3 (CNref - CN)^2 in
// the exponent); the weight of a pair of points is their product.
struct Weights {
  std::vector<double> w;  // (5, n)
  Weights(int n, View1<const int> iz, View1<const double> cn) : w(5 * static_cast<std::size_t>(n), 0.0) {
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= mxc(iz(i)); ++k) {
        const double d = cnref(k, iz(i)) - cn(i);
        // A reference 0.5 away from the actual coordination number weighs exp(-1) = 0.37, one 2
        // away only 1e-7. The weights belong to the cn passed in and must be rebuilt when it
        // changes.
        w[5 * static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(k - 1)] = std::exp(k3 * d * d);
      }
  }
  double operator()(int k, int i) const { return w[5 * static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(k - 1)]; }
};

// C6 of atoms i, j and (with derivatives) its derivatives by CN(i), CN(j).
double pair_c6(int i, int j, int zi, int zj, View1<const double> cn, const Weights& w, double* dci, double* dcj) {
  double sw = 0.0, sz = 0.0, dwi = 0.0, dzi = 0.0, dwj = 0.0, dzj = 0.0, last = -1.0e99;
  for (int ki = 1; ki <= mxc(zi); ++ki) {
    // ai is the logarithmic derivative of wi by CN(i), so ai times a weight is that weight's
    // derivative.
    const double wi = w(ki, i), ai = 2.0 * k3 * (cn(i) - cnref(ki, zi));
    for (int kj = 1; kj <= mxc(zj); ++kj) {
      const double c = c6ref(zi, zj, ki, kj);
      // Absent table entries are -1 and must not enter the average.
      if (c <= 0.0) continue;
      last = c;
      const double l = wi * w(kj, j);
      sw += l;
      sz += l * c;
      if (dci) {
        const double aj = 2.0 * k3 * (cn(j) - cnref(kj, zj));
        dwi += ai * l;
        dzi += ai * l * c;
        dwj += aj * l;
        dzj += aj * l * c;
      }
    }
  }
  // All weights can underflow to zero when the coordination numbers lie far from the references.
  // The last valid C6 then stands in, with zero derivatives. dci and dcj must be passed together,
  // since only dci is tested.
  if (sw > 0.0) {
    if (dci) {
      *dci = (dzi * sw - sz * dwi) / (sw * sw);
      *dcj = (dzj * sw - sz * dwj) / (sw * sw);
    }
    return sz / sw;
  }
  if (dci) *dci = *dcj = 0.0;
  return last;
}

// The pair sums E6, E8; with g the gradient of -(s6 E6 + s18 E8), the
// coordination-number part through dE/dCN of each atom.
void pair_terms(int n, View1<const int> iz, View2<const double> x, double& e6, double& e8, View2<double>* g) {
  std::vector<double> cnv(static_cast<std::size_t>(std::max(n, 1)));
  View1<double> cn(cnv.data(), n);
  ncoord(n, iz, x, cn);
  const Weights w(n, iz, cn);
  std::vector<double> dedcn(static_cast<std::size_t>(std::max(n, 1)), 0.0);
  e6 = e8 = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int zi = iz(i);
    for (int j = i + 1; j <= n; ++j) {
      const int zj = iz(j);
      double d[3];
      const double r2 = dist(x, i, j, d);
      if (r2 > rthr) continue;
      const double r = std::sqrt(r2), r0 = r0ab(zi, zj);
      double dci = 0.0, dcj = 0.0;
      const double c6 = pair_c6(i, j, zi, zj, cn, w, g ? &dci : nullptr, g ? &dcj : nullptr);
      // (rs6 R0 / r)^14 and (rs8 R0 / r)^16.
      const double u6 = rs6 * rs6 * r0 * r0 / r2, u8 = rs8 * rs8 * r0 * r0 / r2;
      const double u6_2 = u6 * u6, u8_2 = u8 * u8, u8_4 = u8_2 * u8_2;
      // u6 is a squared ratio, so its seventh power (2 + 2 + 2 + 1) gives exponent 14. These
      // products fix the exponents: changing alp6 or alp8 alone would make the gradient disagree
      // with the energy.
      const double t6 = u6_2 * u6_2 * u6_2 * u6, t8 = u8_4 * u8_4;
      // At r = rs6 R0 damp6 is 1/7, at twice that 0.9996; at short range it falls faster than
      // 1/r^6 grows, so the term vanishes.
      const double damp6 = 1.0 / (1.0 + 6.0 * t6), damp8 = 1.0 / (1.0 + 6.0 * t8);
      // C8 has no table of its own: it is C6 times qq.
      const double r6 = r2 * r2 * r2, r8 = r6 * r2, qq = 3.0 * r2r4(zi) * r2r4(zj);
      e6 += c6 * damp6 / r6;
      e8 += qq * c6 * damp8 / r8;
      if (!g) continue;
      // f = s6 damp6 / r^6 + s18 qq damp8 / r^8; E = -c6 f.
      const double f = s6 * damp6 / r6 + s18 * qq * damp8 / r8;
      // Derivative of f by r: in each bracket the first part comes from the damping, the second
      // from the inverse power.
      const double df = s6 * (6.0 * alp6 * t6 * damp6 * damp6 / r - 6.0 * damp6 / r) / r6 +
                        s18 * qq * (6.0 * alp8 * t8 * damp8 * damp8 / r - 8.0 * damp8 / r) / r8;
      for (int c = 0; c < 3; ++c) {
        // The pair contributes equal and opposite vectors, so the total gradient stays zero.
        const double v = -c6 * df * d[c] / r;
        (*g)(c + 1, i) += v;
        (*g)(c + 1, j) -= v;
      }
      // Collects dE/dCN over all partners of an atom; the chain rule can be applied only once the
      // pair loop has finished.
      dedcn[static_cast<std::size_t>(i - 1)] -= f * dci;
      dedcn[static_cast<std::size_t>(j - 1)] -= f * dcj;
    }
  }
  if (!g) return;
  // No distance limit here, because ncoord counts every pair and the derivative has to match it.
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      double d[3];
      const double r = std::sqrt(dist(x, i, j, d));
      double dcount = 0.0;
      count(iz(i), iz(j), r, dcount);
      // One pair's count enters both CN(i) and CN(j), hence the sum of the two derivatives.
      const double s = (dedcn[static_cast<std::size_t>(i - 1)] + dedcn[static_cast<std::size_t>(j - 1)]) * dcount / r;
      for (int c = 0; c < 3; ++c) {
        (*g)(c + 1, i) += s * d[c];
        (*g)(c + 1, j) -= s * d[c];
      }
    }
}

}  // namespace

// Splits a table code into element and reference point, changing the codes in place: 206 becomes
// element 6, point 3.
void limit(int& code_i, int& code_j, int& k_i, int& k_j) {
  k_i = k_j = 1;
  while (code_i > 100) {
    code_i -= 100;
    ++k_i;
  }
  while (code_j > 100) {
    code_j -= 100;
    ++k_j;
  }
}

void setr0ab(double bohr) {
  for (int j = 1; j <= 94; ++j)
    for (int i = 1; i <= j; ++i) {
      // The table holds the triangle i <= j column by column: pair (2, 3) is at index 2 + 3 - 1 =
      // 4. Both orders are filled, so lookups need no sorting.
      const double r = dftd3_tables::r0_pairs[i + j * (j - 1) / 2 - 1] / bohr;
      r0ab(i, j) = r0ab(j, i) = r;
    }
}

void copyc6() {
  c6ab.assign(94L * 94 * 5 * 5 * 3, -1.0);
  mxc.fill(0);
  cnref.fill(0.0);
  for (int row = 0; row < dftd3_tables::c6_rows; ++row) {
    const double* r = dftd3_tables::c6_reference + 5 * row;
    int zi = static_cast<int>(r[0]), zj = static_cast<int>(r[1]), ki = 0, kj = 0;
    limit(zi, zj, ki, kj);
    mxc(zi) = std::max(mxc(zi), ki);
    mxc(zj) = std::max(mxc(zj), kj);
    // Swapping the elements also swaps their reference coordination numbers, so w exchanges the
    // last two values for the mirrored entry.
    const double v[3] = {r[2], r[3], r[4]}, w[3] = {r[2], r[4], r[3]};
    for (int c = 1; c <= 3; ++c) {
      c6ab[static_cast<std::size_t>(c6_index(zi, zj, ki, kj, c))] = v[c - 1];
      c6ab[static_cast<std::size_t>(c6_index(zj, zi, kj, ki, c))] = w[c - 1];
    }
    cnref(ki, zi) = r[3];
    cnref(kj, zj) = r[4];
  }
}

void ncoord(int n, View1<const int> iz, View2<const double> xyz, View1<double> cn) {
  for (int i = 1; i <= n; ++i) cn(i) = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      double d[3], dc = 0.0;
      const double f = count(iz(i), iz(j), std::sqrt(dist(xyz, i, j, d)), dc);
      cn(i) += f;
      cn(j) += f;
    }
}

double getc6(int zi, int zj, double cni, double cnj) {
  // -1.0e99 signals that there are no data; callers must not use it as a coefficient.
  if (mxc(zi) < 1 || mxc(zj) < 1) return -1.0e99;
  double sw = 0.0, sz = 0.0, last = -1.0e99;
  for (int ki = 1; ki <= mxc(zi); ++ki)
    for (int kj = 1; kj <= mxc(zj); ++kj) {
      const double c = c6ref(zi, zj, ki, kj);
      if (c <= 0.0) continue;
      last = c;
      const double a = c6ab[static_cast<std::size_t>(c6_index(zi, zj, ki, kj, 2))] - cni;
      const double b = c6ab[static_cast<std::size_t>(c6_index(zi, zj, ki, kj, 3))] - cnj;
      const double l = std::exp(k3 * (a * a + b * b));
      sw += l;
      sz += l * c;
    }
  return sw > 0.0 ? sz / sw : last;
}

void edisp(int n, View1<const int> iz, View2<const double> xyz, double& e6, double& e8) {
  pair_terms(n, iz, xyz, e6, e8, nullptr);
}

void gdisp(int n, View1<const int> iz, View2<const double> xyz, View2<double> g) {
  double e6 = 0.0, e8 = 0.0;
  pair_terms(n, iz, xyz, e6, e8, &g);
}

void ncoorda(int n, View1<const int> iz, View2<const double> xyz, View1<double> cn, Array2<double>& dcn,
             Array3<double>& dcnn) {
  dcn.deallocate();
  dcnn.deallocate();
  dcn.allocate_fill(0.0, 3, n);
  dcnn.allocate_fill(0.0, 3, n, n);
  for (int i = 1; i <= n; ++i) cn(i) = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // Visits ordered pairs, so each pass updates atom i alone; dcnn(c, i, i) stays zero and the
      // derivative by the atom's own position is in dcn.
      if (j == i) continue;
      double d[3], dc = 0.0;
      const double r = std::sqrt(dist(xyz, i, j, d));
      cn(i) += count(iz(i), iz(j), r, dc);
      for (int c = 1; c <= 3; ++c) {
        dcn(c, i) += dc * d[c - 1] / r;
        dcnn(c, i, j) = -dc * d[c - 1] / r;
      }
    }
}

void anagrdc6(int /*n*/, View1<const double> cn, const Array2<double>& dcn, const Array3<double>& dcnn,
              View1<const int> iz, int i, int j, int k, double gc6[3]) {
  const int zi = iz(i), zj = iz(j);
  double sw = 0.0, sz = 0.0, dw[3] = {0, 0, 0}, dz[3] = {0, 0, 0};
  double di[3], dj[3];
  for (int c = 1; c <= 3; ++c) {
    // An atom's own displacement needs dcn, any other atom's dcnn, whose diagonal is empty.
    di[c - 1] = k == i ? dcn(c, i) : dcnn(c, i, k);
    dj[c - 1] = k == j ? dcn(c, j) : dcnn(c, j, k);
  }
  for (int ki = 1; ki <= mxc(zi); ++ki)
    for (int kj = 1; kj <= mxc(zj); ++kj) {
      const double c6 = c6ref(zi, zj, ki, kj);
      if (c6 <= 0.0) continue;
      const double a = cn(i) - c6ab[static_cast<std::size_t>(c6_index(zi, zj, ki, kj, 2))];
      const double b = cn(j) - c6ab[static_cast<std::size_t>(c6_index(zi, zj, ki, kj, 3))];
      const double l = std::exp(k3 * (a * a + b * b));
      sw += l;
      sz += l * c6;
      for (int c = 0; c < 3; ++c) {
        // The factor -8 is 2 k3 and has to change with it.
        const double dl = -8.0 * l * (a * di[c] + b * dj[c]);
        dw[c] += dl;
        dz[c] += dl * c6;
      }
    }
  for (int c = 0; c < 3; ++c) gc6[c] = sw > 0.0 ? (dz[c] * sw - sz * dw[c]) / (sw * sw) : 0.0;
}

void dftd3(double& e, bool want_gradient, Array2<double>& dxyz) {
  using namespace common_arrays_c;
  const int n = molkst_c::numat;
  e = 0.0;
  // Must precede the element check, which reads the mxc that set_up fills.
  if (!corrections_c::d3_ready) set_up();
  std::vector<int> izv(static_cast<std::size_t>(std::max(n, 1)));
  for (int i = 1; i <= n; ++i) {
    const int z = nat(i);
    // The range tests come first because mxc has only 94 entries.
    if (z < 1 || z > 94 || mxc(z) < 1) {
      const std::string name = z >= 1 && z <= 107 ? trim_both(elemts_c::atom_names(z)) : std::to_string(z);
      const std::string text = " PM6-D3 has no dispersion data for " + name + " (atom " + std::to_string(i) +
                               "): it covers the elements 1 to 94";
      files::write_line(chanel_c::iw, text);
      karend(text);
      return;
    }
    izv[static_cast<std::size_t>(i - 1)] = z;
  }
  const View1<const int> iz(izv.data(), n);
  Array2<double> xyz(3, std::max(n, 1)), g(3, std::max(n, 1));
  for (int i = 1; i <= n; ++i)
    for (int c = 1; c <= 3; ++c) xyz(c, i) = coord(c, i) / funcon_c::fpc(3);
  double e6 = 0.0, e8 = 0.0, ehb = 0.0;
  g.fill(0.0);
  // Has to run before the pair sums: it clears g when a gradient is wanted, and pair_terms then
  // adds to it.
  hbsimple(n, iz, xyz, hbscale, ehb, want_gradient, g);
  // With the gradient the pair sums come from the same pass.
  View2<double> gv = g;
  if (want_gradient)
    pair_terms(n, iz, xyz, e6, e8, &gv);
  else
    edisp(n, iz, xyz, e6, e8);
  // e6 and e8 are positive sums, so attraction gets its sign here; e is the sum of e_disp and
  // e_hb.
  molkst_c::e_disp = -(s6 * e6 + s18 * e8) * autokcal;
  molkst_c::e_hb = ehb * autokcal;
  e = (ehb - s6 * e6 - s18 * e8) * autokcal;
  if (!want_gradient) return;
  // The energy ignores cell images: the gradient goes to the central cell.
  for (int i = 1; i <= n; ++i) {
    const long col = image_column(i, 0, 0, 0);
    // Dividing by the bohr length turns a gradient per bohr into one per Angstrom; it is added to
    // what dxyz already holds.
    for (int c = 1; c <= 3; ++c) dxyz(c, col) += g(c, i) * autokcal / funcon_c::fpc(3);
  }
}

}  // namespace karvo
