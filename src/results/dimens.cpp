// Molecular dimensions: the longest atom-atom distance, the longest one
// perpendicular to it, and the extent along the third direction.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "results/print.h"
#include "results/results.h"

namespace karvo {
namespace {

// A pass of "farthest atom" searches never needs more than this many
// restarts in practice; the bound keeps a pathological geometry finite.
constexpr int max_restarts = 50;

}  // namespace

void dimens(Array2<double>& coord, int iprt) {
  const int n = molkst_c::numat;
  if (n <= 1) return;
  // The rotation and the later steps overwrite coord in place. A copy gives the caller the same
  // bits back, which turning the molecule back would not.
  const std::vector<double> saved(coord.data(), coord.data() + 3 * static_cast<std::size_t>(n));
  auto x = [&](int k, int i) -> double& { return coord(k, i); };
  auto r2 = [&](int i, int j) {
    double s = 0.0;
    for (int k = 1; k <= 3; ++k) s += (x(k, i) - x(k, j)) * (x(k, i) - x(k, j));
    return s;
  };
  auto r2_to = [&](int i, const double* c) {
    double s = 0.0;
    for (int k = 1; k <= 3; ++k) s += (x(k, i) - c[k - 1]) * (x(k, i) - c[k - 1]);
    return s;
  };
  // Farthest atom from a measure, starting from a given candidate, replaced
  // only when strictly farther.
  auto farthest = [&](int start, auto&& dist, double& best) {
    // The start atom wins a tie, so a search that finds nothing strictly farther returns it
    // unchanged and the alternating searches below can settle.
    int a = start;
    best = dist(start);
    for (int i = 1; i <= n; ++i) {
      double d = dist(i);
      if (d > best) {
        best = d;
        a = i;
      }
    }
    return a;
  };

  // First length.
  int ii = 1, jj = 1;
  if (n <= 20) {
    // Up to 20 atoms there are at most 190 pairs, and each is tried. Starting from -1 lets even
    // coincident atoms, at distance zero, set a pair of two different atoms.
    double best = -1.0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j < i; ++j) {
        double d = r2(i, j);
        if (d > best) {
          best = d;
          ii = i;
          jj = j;
        }
      }
  } else {
    // For larger systems the search alternates: the atom farthest from k, then the atom farthest
    // from the midpoint of that pair as the next k. It stops when the squared distance settles to
    // within 1.0e-5 or after 10 passes, which avoids the cost of testing every pair.
    int k = 1, a = 1;
    double best = 0.0;
    for (int pass = 0; pass < 10; ++pass) {
      double d = 0.0;
      a = farthest(a, [&](int i) { return r2(i, k); }, d);
      if (std::fabs(d - best) < 1.0e-5) break;
      ii = a;
      jj = k;
      best = std::max(best, d);
      double mid[3];
      for (int c = 1; c <= 3; ++c) mid[c - 1] = 0.5 * (x(c, k) + x(c, a));
      double dm = 0.0;
      k = farthest(k, [&](int i) { return r2_to(i, mid); }, dm);
    }
  }
  double dim1 = std::sqrt(r2(ii, jj));

  // Rotate so that the direction from jj to ii is the first axis.
  {
    double d[3];
    for (int c = 1; c <= 3; ++c) d[c - 1] = x(c, ii) - x(c, jj);
    const double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double rho = std::sqrt(d[0] * d[0] + d[1] * d[1]);
    double cp, sp, ct, st;
    // On the z axis rho vanishes and the azimuth is undefined, so dividing by it must be avoided;
    // the sign of d[2] alone then sets the direction.
    if (rho >= 1.0e-10) {
      cp = d[0] / rho;
      sp = d[1] / rho;
      ct = d[2] / r;
      st = rho / r;
    } else {
      sp = st = 0.0;
      cp = ct = d[2] > 0.0 ? 1.0 : d[2] == 0.0 ? 0.0 : -1.0;
    }
    // The first column is the unit vector from jj to ii and the other two are perpendicular to it.
    // For d = (3, 0, 4), r is 5 and rho is 3, which gives the columns (0.6, 0, 0.8), (0, 1, 0) and
    // (0.8, 0, -0.6).
    Fixed2<double, 3, 3> c;
    c(1, 1) = cp * st;
    c(2, 1) = sp * st;
    c(3, 1) = ct;
    c(1, 2) = -sp;
    c(2, 2) = cp;
    c(3, 2) = 0.0;
    c(1, 3) = cp * ct;
    c(2, 3) = sp * ct;
    c(3, 3) = -st;
    symopr(n, View2<double>(coord.data(), 3, n), 1, c);
  }

  // Second length, in the plane of the second and third coordinates.
  auto p2 = [&](int i, int j) {
    return (x(2, i) - x(2, j)) * (x(2, i) - x(2, j)) + (x(3, i) - x(3, j)) * (x(3, i) - x(3, j));
  };
  // The ends of the first length fall together in this plane, so they serve only as starting
  // candidates.
  int cur = jj, far = ii;
  double dim2 = 0.0;
  for (int restart = 0;; ++restart) {
    int a = far, best_far = far, best_cur = cur;
    double best = 0.0;
    for (int pass = 0; pass < 10; ++pass) {
      double d = 0.0;
      a = farthest(a, [&](int i) { return p2(i, cur); }, d);
      if (std::fabs(d - best) < 1.0e-5) {
        best_far = a;
        best_cur = cur;
        break;
      }
      // A pass can come out shorter than an earlier one, so the best pair is kept apart from the
      // current a and cur.
      if (d > best) {
        best = d;
        best_far = a;
        best_cur = cur;
      }
      const double m2 = 0.5 * (x(2, cur) + x(2, a)), m3 = 0.5 * (x(3, cur) + x(3, a));
      double dm = 0.0;
      cur = farthest(
          cur, [&](int i) { return (x(2, i) - m2) * (x(2, i) - m2) + (x(3, i) - m3) * (x(3, i) - m3); }, dm);
    }
    far = best_far;
    cur = best_cur;
    const double d2 = x(2, far) - x(2, cur), d3 = x(3, far) - x(3, cur);
    // The 1.0e-20 keeps dim2 above zero for a linear molecule. There d2 and d3 vanish, so cs and
    // sn become 0 instead of 0/0.
    dim2 = std::sqrt(d2 * d2 + 1.0e-20 + d3 * d3);
    const double cs = d2 / dim2, sn = d3 / dim2;
    // Leaves in the third coordinate only the part perpendicular to the second length, on which
    // both of its ends agree: for d2 = 3 and d3 = 4, cs is 0.6, sn is 0.8, and 4*0.6 - 3*0.8 = 0.
    for (int i = 1; i <= n; ++i) x(3, i) = x(3, i) * cs - x(2, i) * sn;
    if (dim2 - dim1 > 1.0e-10 && restart < max_restarts) {
      ii = far;
      jj = cur;
      dim1 = dim2;
      continue;
    }
    break;
  }

  // Third length.
  int imax = 1, imin = 1;
  double hi = -1.0e16, lo = 1.0e16;
  for (int i = 1; i <= n; ++i) {
    if (x(3, i) > hi) {
      hi = x(3, i);
      imax = i;
    }
    if (x(3, i) < lo) {
      lo = x(3, i);
      imin = i;
    }
  }
  // In a flat or linear molecule the third coordinates can all be equal and both searches stop at
  // the same atom. Another is named so that the row shows two atoms; it exists because n is at
  // least 2 here.
  if (imax == imin) imin = imax == 1 ? 2 : 1;
  const double dim3 = hi - lo;

  auto sym = [](int i) { return print::symbol(common_arrays_c::nat(i)); };
  const double lengths[3] = {dim1, dim2, dim3};
  // One width is found for the three lengths together, so that the column stays aligned.
  const int w = fmt::fitting_width(lengths, 3, 12, 5);
  auto row = [&](int a, int b, double len) {
    files::write_line(iprt, std::string(11, ' ') + sym(a) + fmt::I(a, 6) + "   " + sym(b) + fmt::I(b, 6) +
                                fmt::F(len, w, 5));
  };
  files::write_line(iprt, "");
  files::write_line(iprt, "          MOLECULAR DIMENSIONS (Angstroms)");
  files::write_line(iprt, "");
  files::write_line(iprt, "            Atom       Atom       Distance");
  row(ii, jj, dim1);
  row(far, cur, dim2);
  row(imax, imin, dim3);

  std::copy(saved.begin(), saved.end(), coord.data());
}

}  // namespace karvo
