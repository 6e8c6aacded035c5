// Hybrid orbitals of every atom: as many orthonormal hybrids as the atom
// has orbitals, each s-p hybrid pointing as far as possible at one bonded
// neighbour, the d orbitals unmixed.
#include <cmath>
#include <string>

#include "geometry/elemts_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "vorlan/blocks.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

// Atom by atom, this code builds a small symmetric matrix coupling the atom's four s-p orbitals to
// one orbital of each bonded neighbour, and turns its first four eigenvectors into hybrids. The
// vectors are changed in place, first by minloc, for atoms with fewer than three bonds, then by
// the pairwise rotations of local2. Their first four rows are then normalised and stored in hyb. A
// running column count carries over from atom to atom, so the columns follow the atom order. The
// HYBRID keyword prints the intermediate stages.
void out(const std::string& line) { files::write_line(chanel_c::iw, line); }

// Values in fields of 10 with 4 decimals, 8 to a line.
void print_values(const double* v, int n) {
  std::string line;
  for (int k = 0; k < n; ++k) {
    line += fmt::F(v[k], 10, 4);
    if ((k + 1) % 8 == 0 || k + 1 == n) {
      out(line);
      line.clear();
    }
  }
}

// Columns 1..4 of the n x n vectors.
void print_columns(const double* c, int n) {
  for (int k = 0; k < 4; ++k) print_values(c + static_cast<long>(k) * n, n);
}

// Rotation of columns u and v of c (n rows, from 1) that zeroes c(r, v).
void rotate_by_row(double* c, int n, int u, int v, int r) {
  double* cu = c + static_cast<long>(u - 1) * n;
  double* cv = c + static_cast<long>(v - 1) * n;
  // Column u ends with w in row r: entries 3 and 4 give w = 5, cs = 0.6 and sn = 0.8, so u gets 5
  // and v gets 0. Two zero entries need no rotation and would divide by zero.
  const double w = std::sqrt(cu[r - 1] * cu[r - 1] + cv[r - 1] * cv[r - 1]);
  if (w == 0.0) return;
  const double cs = cu[r - 1] / w, sn = cv[r - 1] / w;
  for (int k = 0; k < n; ++k) {
    const double a = cu[k], b = cv[k];
    cu[k] = cs * a + sn * b;
    cv[k] = -sn * a + cs * b;
  }
  // The rotation can leave round-off here, so the zero is stored exactly.
  cv[r - 1] = 0.0;
}

}  // namespace

// Gives a definite orientation to columns that the bonds leave undetermined. The caller passes m
// as 4 minus the number of bonds: m = 2 settles columns 3 and 4 alone, a larger m first brings in
// column 2.
void minloc(View2<double> cv, int n, int m) {
  double* c = cv.data();
  auto el = [&](int r, int col) { return c[static_cast<long>(col - 1) * n + r - 1]; };
  auto first_row = [&](int u, int v) {
    // A row qualifies only if the two columns hold more than 0.1 there, so that no angle is taken
    // from near-zero entries; 0 reports that none did.
    for (int r = 2; r <= 4; ++r)
      if (el(r, u) * el(r, u) + el(r, v) * el(r, v) > 0.1) return r;
    return 0;
  };
  if (m != 2) {
    int r = first_row(2, 3);
    if (r > 0)
      rotate_by_row(c, n, 2, 3, r);
    else
      r = 5;
    // Row 5, the fallback, exists only if the atom has a neighbour; with n = 4 the step is
    // skipped.
    if (r <= n) rotate_by_row(c, n, 2, 4, r);
  }
  const int r = first_row(3, 4);
  if (r == 0) return;
  rotate_by_row(c, n, 3, 4, r);
  // Since 0.999 squared plus s squared is 1, each step below keeps the columns orthonormal while
  // it nearly exchanges the pair and mixes in a little of the other column.
  const double s = 0.04471017781221601;
  const int pairs[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  for (const auto& p : pairs) {
    double* ci = c + static_cast<long>(p[0] - 1) * n;
    double* cj = c + static_cast<long>(p[1] - 1) * n;
    for (int k = 0; k < n; ++k) {
      const double a = ci[k], b = cj[k];
      ci[k] = 0.999 * b - s * a;
      cj[k] = 0.999 * a + s * b;
    }
  }
}

// Rows are gathered into groups, and each pair of columns is compared through its overlap and its
// difference in squared weight within every group. The rotations act on all rows up to the end of
// the last group.
void local2(View2<double> cv, int n, int m, View1<const int> first, View1<const int> last, int ngroups) {
  double* c = cv.data();
  const int rows = last(ngroups);
  const int sweeps = m == 4 ? 19 : 1;
  for (int sweep = 1; sweep <= sweeps; ++sweep) {
    double total = 0.0;
    for (int i = 1; i <= m; ++i) {
      double* ci = c + static_cast<long>(i - 1) * n;
      for (int k = 1; k <= m; ++k) {
        if (k == i) continue;
        double* ck = c + static_cast<long>(k - 1) * n;
        double a = 0.0, b = 0.0, diff2 = 0.0;
        for (int g = 0; g < ngroups; ++g) {
          double e = 0.0, fg = 0.0, h = 0.0;
          for (int r = first(g + 1) - 1; r < last(g + 1); ++r) {
            e += ci[r] * ck[r];
            fg += ci[r] * ci[r];
            h += ck[r] * ck[r];
          }
          a += e * e;
          diff2 += (fg - h) * (fg - h);
          b += e * (fg - h);
        }
        a -= 0.25 * diff2;
        const double r = std::sqrt(a * a + b * b);
        // A zero r implies a zero a, so this test also keeps a / r below from dividing by zero.
        if (a + r <= 1.0e-14) continue;
        const double cos2 = 0.5 * (1.0 + std::sqrt(0.5 * (1.0 - a / r)));
        // The formula keeps cos2 between 0.5 and 1; the max guards the root against round-off near
        // 1.
        const double sn = std::sqrt(std::max(0.0, 1.0 - cos2)), cs = std::sqrt(cos2);
        for (int q = 0; q < rows; ++q) {
          const double x = ci[q], y = ck[q];
          ci[q] = cs * x + sn * y;
          ck[q] = cs * y - sn * x;
        }
        total += sn;
      }
    }
    if (total < 1.0e-5) break;
  }
}

void hybrid(Array2<double>& hyb) {
  using namespace vorlan_c;
  using common_arrays_c::f;
  using common_arrays_c::ibonds;
  using common_arrays_c::nbonds;
  // Group 1 is rows 1 to 4, the atom's own orbitals; each later group is the single row of one
  // neighbour. Two bonds thus use three groups ending at row 6.
  static const int nf_loc[16] = {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  static const int nl_loc[16] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  static const double lift[10] = {1.0e-8, 4.0e-8, 6.0e-8, 1.2e-7, 1.0e-7, 6.0e-8, 1.4e-7, 8.0e-8, 9.0e-8, 1.0e-7};
  const bool show = has_keyword(" HYBRID");
  double a[190], eig[19], vec[19 * 19];
  long col = 0;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const int nb = nbonds(i);
    // Fifteen bonds give n = 19, which exactly fills a (19 * 20 / 2 = 190), eig, vec and the 16
    // groups.
    if (nb > 15) {
      std::string name = trim_both(elemts_c::atom_names(common_arrays_c::nat(i)));
      const std::string line = " For atom" + fmt::I(i, 4) + ", a " + name + ", number of bonds:" + fmt::I(nb, 8);
      out(line);
      karend(line);
      return;
    }
    const int ni = iorbs(i);
    if (ni == 0) continue;
    if (ni == 1) {
      hyb(1, ++col) = 1.0;
      continue;
    }
    const int n = nb + 4;
    for (int q = 0; q < n * (n + 1) / 2; ++q) a[q] = 0.0;
    for (int j = 1; j <= nb; ++j) {
      const int other = ibonds(j, i);
      const long off = ijbo(other, i);
      // A pair without a stored block, or a neighbour without orbitals, leaves its row at zero
      // until the small increments below.
      if (off < 0 || iorbs(other) < 1) continue;
      for (int m = 1; m <= 4; ++m)
        a[(4 + j) * (3 + j) / 2 + m - 1] = vorlan_blocks::element(f.data() + off, other, iorbs(other), i, ni, 1, m);
    }
    // The atom's own 4 x 4 block is otherwise zero; tiny unequal values separate vectors that
    // would be degenerate.
    for (int q = 0; q < 10; ++q) a[q] += lift[q];
    for (int j = 1; j <= nb; ++j)
      for (int m = 1; m <= 4; ++m) {
        // Packed position counted from 1: neighbour 2 has row 6, so m = 1 gives q = 16 and an
        // increment of 0.0032.
        const int q = (4 + j) * (3 + j) / 2 + m;
        a[q - 1] += q * 2.0e-4;
      }
    if (show) {
      out(" ATOM NUMBER" + fmt::I(i, 4));
      for (int r = 1; r <= n; ++r) print_values(a + r * (r - 1) / 2, r);
    }
    rsp(View1<double>(a, 190), n, n, View1<double>(eig, 19), View1<double>(vec, 19 * 19));
    // The sign of an eigenvector is arbitrary; this makes its first component positive unless it
    // is practically zero.
    for (int k = 0; k < n; ++k)
      if (vec[static_cast<long>(k) * n] < 1.0e-14)
        for (int r = 0; r < n; ++r) vec[static_cast<long>(k) * n + r] = -vec[static_cast<long>(k) * n + r];
    if (show) {
      out("");
      print_values(eig, n);
      out("");
      print_columns(vec, n);
    }
    if (8 - n > 1) minloc(View2<double>(vec, n, n), n, 8 - n);
    local2(View2<double>(vec, n, n), n, 4, View1<const int>(nf_loc, 16), View1<const int>(nl_loc, 16), nb + 1);
    if (show) {
      out(" Hybrid orbitals");
      out("");
      print_columns(vec, n);
      out("");
    }
    for (int k = 1; k <= 4; ++k) {
      const double* v = vec + static_cast<long>(k - 1) * n;
      // The neighbour rows are dropped here, so each hybrid must be rescaled to unit length over
      // the four rows that remain.
      const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
      for (int r = 1; r <= 4; ++r) hyb(r, col + k) = len > 0.0 ? v[r - 1] / len : 0.0;
      for (int r = 5; r <= ni; ++r) hyb(r, col + k) = 0.0;
      if (show) {
        std::string line(20, ' ');
        for (int r = 1; r <= 4; ++r) line += fmt::F(hyb(r, col + k), 12, 5);
        out(line);
      }
    }
    for (int m = 1; m <= ni - 4; ++m) {
      for (int r = 1; r <= ni; ++r) hyb(r, col + 4 + m) = 0.0;
      hyb(4 + m, col + 4 + m) = 1.0;
    }
    col += ni;
  }
}

}  // namespace karvo
