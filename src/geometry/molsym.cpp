// Point-group detection: which of twenty test operations map the molecule
// onto itself, the standard orientation of its group, and the operations
// and atom maps of the group found.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "geometry/cell_list.h"
#include "geometry/geometry.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "numerics/vector_paths.h"

namespace karvo {
namespace {

namespace sc = symmetry_c;

void set_identity(Mat3& a) {
  a.fill(0.0);
  for (int i = 1; i <= 3; ++i) a(i, i) = 1.0;
}

// Column k of a := column i of a x column j of a.
void cross_columns(Mat3& a, int i, int j, int k) {
  // The result is written in place, so k must differ from i and j. For two orthonormal columns the
  // third completes the frame; (1, 2, 3), (2, 3, 1) or (3, 1, 2) gives a right-handed one.
  a(1, k) = a(2, i) * a(3, j) - a(3, i) * a(2, j);
  a(2, k) = a(3, i) * a(1, j) - a(1, i) * a(3, j);
  a(3, k) = a(1, i) * a(2, j) - a(2, i) * a(1, j);
}

void print_flags(const char* heading) {
  int iw = chanel_c::iw;
  files::write_line(iw, heading);
  std::string line;
  for (int i = 1; i <= 20; ++i) line += fmt::I(sc::ielem(i), 3);
  files::write_line(iw, line);
}

// Squared distance; callers that need a length take the root themselves, and the cutoffs on it are
// squared too.
double dist2(View2<const double> x, int a, int b) {
  double s = 0.0;
  for (int k = 1; k <= 3; ++k) s += (x(k, a) - x(k, b)) * (x(k, a) - x(k, b));
  return s;
}

// Sum over all atoms b, in order, of the distance from atom a, for atoms
// a = first, first + 1, ...: the sum as the loop over b makes it.
void distance_sums_from(View2<const double> x, int n, int first, Array1<double>& dsum) {
  for (int a = first; a <= n; ++a) {
    double s = 0.0;
    for (int b = 1; b <= n; ++b) s += std::sqrt(dist2(x, a, b));
    dsum(a) = s;
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same sums four atoms a at a time in the lanes of AVX2 registers: each
// lane adds its terms in the order of b, and the square root, differences,
// products and sums are the correctly rounded ones of the loop above, so
// the results agree bit for bit.
__attribute__((target("avx2"))) void distance_sums_avx2(View2<const double> x, int n, Array1<double>& dsum) {
  // After the loop a is the first atom not yet summed. With n = 10 the blocks are 1-4 and 5-8, and
  // the scalar loop finishes atoms 9 and 10; with n below 4 it does them all.
  int a = 1;
  for (; a + 3 <= n; a += 4) {
    const __m256d xa = _mm256_setr_pd(x(1, a), x(1, a + 1), x(1, a + 2), x(1, a + 3));
    const __m256d ya = _mm256_setr_pd(x(2, a), x(2, a + 1), x(2, a + 2), x(2, a + 3));
    const __m256d za = _mm256_setr_pd(x(3, a), x(3, a + 1), x(3, a + 2), x(3, a + 3));
    __m256d s = _mm256_setzero_pd();
    for (int b = 1; b <= n; ++b) {
      const __m256d dx = _mm256_sub_pd(xa, _mm256_set1_pd(x(1, b)));
      const __m256d dy = _mm256_sub_pd(ya, _mm256_set1_pd(x(2, b)));
      const __m256d dz = _mm256_sub_pd(za, _mm256_set1_pd(x(3, b)));
      // The grouping, x plus y and then z, is that of the k loop in dist2. A fused multiply-add or
      // another grouping would round differently and break the bitwise agreement.
      const __m256d r2 = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)), _mm256_mul_pd(dz, dz));
      s = _mm256_add_pd(s, _mm256_sqrt_pd(r2));
    }
    double out[4];
    _mm256_storeu_pd(out, s);
    for (int k = 0; k < 4; ++k) dsum(a + k) = out[k];
  }
  distance_sums_from(x, n, a, dsum);
}
#endif

// Every pair is needed; where the processor has AVX2, four sums run side by side.
void distance_sums(View2<const double> x, int n, Array1<double>& dsum) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  if (use_avx2()) {
    distance_sums_avx2(x, n, dsum);
    return;
  }
#endif
  distance_sums_from(x, n, 1, dsum);
}

// Angle at atom j between atoms i and k, radians.
double angle_at(View2<const double> x, int i, int j, int k) {
  double d1 = std::sqrt(dist2(x, i, j)), d2 = std::sqrt(dist2(x, k, j));
  // An atom on top of j has no direction, so the angle is reported as 0 instead of dividing by
  // almost nothing.
  if (d1 * d2 < 1e-20) return 0.0;
  double c = 0.0;
  for (int m = 1; m <= 3; ++m) c += (x(m, i) - x(m, j)) * (x(m, k) - x(m, j));
  // Rounding can push the cosine of collinear atoms just past 1, where acos would return NaN.
  return std::acos(std::clamp(c / (d1 * d2), -1.0, 1.0));
}

// Second-moment tensor, packed xx, yx, yy, zx, zy, zz, with weight w(a).
template <typename W>
void moments(View2<const double> x, int n, W w, Fixed1<double, 6>& f) {
  static const int p[6] = {1, 2, 2, 3, 3, 3}, q[6] = {1, 1, 2, 1, 2, 3};
  for (int l = 1; l <= 6; ++l) {
    // Each element starts from its own tiny offset, 1e-8 to 6e-8, so moments that would vanish or
    // tie exactly come out slightly different. The offsets are far below the 0.01 limits molsym
    // tests against.
    double s = l * 1.0e-8;
    for (int a = 1; a <= n; ++a) s += w(a) * x(p[l - 1], a) * x(q[l - 1], a);
    f(l) = s;
  }
}

// Sweep of the axial operations C3..C8 and S4..S12 about z, halving the
// tolerance until the axes found are consistent; returns the order of the
// main axis (2 when none was found).
int sweep_axes(View2<const double> coord, double& toler) {
  for (;;) {
    int m = 7, nfix = 0;
    bool restart = false;
    for (int i = 8; i <= 18 && !restart; ++i) {
      // The tolerance shrinks with the square of the order, since high-order rotations move atoms
      // less and would pass too easily. With toler 0.1, C3 (i = 8) gets 0.1 and C6 (i = 11) 0.025;
      // S4 (i = 14) gets 0.1 and S12 (i = 18) about 0.011.
      double t = i <= 13 ? toler * 9.0 / ((i - 5) * (i - 5)) : toler * 16.0 / ((2 * i - 24) * (2 * i - 24));
      chi(t, coord, i, nfix);
      if (i <= 13 && sc::ielem(i) == 1) {
        // C3 or C4 may be followed by a higher axis, as in C3 with C6. Once C5 or higher is held
        // (m > 9), another axis is a contradiction, so the sweep starts again with a tighter
        // tolerance.
        if (m > 9)
          restart = true;
        else
          m = i;
      }
    }
    if (!restart) {
      auto& e = sc::ielem;
      // Some improper axes exclude each other: at most one flag may be set in each of the groups
      // S4, S6, S10; S6, S8, S10; and S8, S10, S12.
      restart = e(14) + e(15) + e(17) > 1 || e(15) + e(17) + e(16) > 1 || e(18) + e(17) + e(16) > 1;
      if (!restart) return m - 5;
    }
    // toler is the caller's variable, so the tightened value also governs the alignment and the
    // later checks in molsym.
    toler *= 0.5;
  }
}

// Turn a symmetric top about z so that a pair of equivalent atoms lies
// symmetric about the xz plane; false when no such pair exists.
bool align_about_z(View2<double> coord, Mat3& r, double toler, int naxis) {
  const int n = molkst_c::numat;
  const auto& nat = common_arrays_c::nat;
  const auto& nbonds = common_arrays_c::nbonds;
  const auto& ibonds = common_arrays_c::ibonds;
  const bool bonds = nbonds.allocated() && nbonds.extent(1) >= n;
  int j = 0;
  for (int a = 1; a <= n && j == 0; ++a)
    if (coord(1, a) * coord(1, a) + coord(2, a) * coord(2, a) >= toler) j = a;
  // Every atom is on or close to the z axis, so nothing fixes the turn about it; molsym then falls
  // back to asymmetric_axes.
  if (j == 0) return false;
  const double rj = coord(1, j) * coord(1, j) + coord(2, j) * coord(2, j);
  const int nbj = bonds ? nbonds(j) : 0;
  int k = 0;
  double best = 1000.0;
  for (int a = j + 1; a <= n; ++a) {
    if (nat(a) != nat(j)) continue;
    // Absolute heights are compared, so the partner may lie on the other side of the xy plane, as
    // atoms related by a horizontal C2 axis do.
    if (std::fabs(std::fabs(coord(3, a)) - std::fabs(coord(3, j))) > 0.2) continue;
    if (std::fabs(coord(1, a) * coord(1, a) + coord(2, a) * coord(2, a) - rj) > toler) continue;
    if (bonds) {
      if (nbonds(a) != nbj) continue;
      bool same = true;
      // Neighbour elements are compared in list order, so two atoms with the same neighbours
      // listed differently do not count as equivalent.
      for (int l = 1; l <= nbj && same; ++l) same = nat(ibonds(l, a)) == nat(ibonds(l, j));
      if (!same) continue;
    }
    double d = (coord(1, j) - coord(1, a)) * (coord(1, j) - coord(1, a)) +
               (coord(2, j) - coord(2, a)) * (coord(2, j) - coord(2, a));
    // The nearest partner in projection on the xy plane wins, and among exact ties the last one.
    if (d <= best) {
      best = d;
      k = a;
    }
  }
  if (k == 0) return false;
  double bx = coord(1, j) + coord(1, k), by = coord(2, j) + coord(2, k);
  double b = std::sqrt(bx * bx + by * by);
  if (b < 1.0e-10) {
    // The pair is opposite: its line is the direction to take.
    bx = coord(1, j);
    by = coord(2, j);
    b = std::sqrt(bx * bx + by * by);
  }
  // The turn brings the bisector of the pair onto x, which places the two atoms at opposite angles
  // from the xz plane.
  rotmol(n, coord, by / b, bx / b, 1, 2, r);
  int nfix = 0;
  chi(toler, coord, 5, nfix);
  // Slot 5 is the mirror y to -y. If it holds, the xz plane is already a symmetry plane and the
  // alignment is done.
  if (sc::ielem(5) == 1) return true;
  chi(toler, coord, 1, nfix);
  if (sc::ielem(1) == 0) return true;
  // There is a C2 axis along x but no mirror in the xz plane. Planes may lie halfway between such
  // axes, so try a turn of 90 degrees over the axis order: 30 degrees for naxis = 3, 45 for naxis
  // = 2. The turn is undone if slot 5 still fails.
  const double t = 1.5707963268 / naxis;
  rotmol(n, coord, std::sin(t), std::cos(t), 1, 2, r);
  chi(toler, coord, 5, nfix);
  if (sc::ielem(5) == 0) rotmol(n, coord, -std::sin(t), std::cos(t), 1, 2, r);
  return true;
}

// Axes of an asymmetric top from the C2 axes and mirror planes found:
// the main axis becomes z, the best remaining plane the yz plane.
void asymmetric_axes(View2<double> coord, Mat3& r, bool reorient) {
  const int n = molkst_c::numat;
  int icyc[7] = {0, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 6; ++i) {
    int nfix = 0;
    chi(0.2, coord, i, nfix);
    // Score of an operation: zero if absent, otherwise one more than the number of atoms it leaves
    // in place. The one keeps a valid operation that fixes no atom above an absent one.
    icyc[i] = (nfix + 1) * sc::ielem(i);
  }
  // The six flags have been set by now even when the axes must stay as given.
  if (!reorient) return;
  const int nc2 = sc::ielem(1) + sc::ielem(2) + sc::ielem(3);
  int c;
  if (nc2 >= 2) {
    c = 1;
    if (icyc[2] > icyc[c]) c = 2;
    if (icyc[3] > icyc[c]) c = 3;
  } else if (nc2 == 1) {
    c = sc::ielem(1) ? 1 : (sc::ielem(2) ? 2 : 3);
  } else {
    // Planes 4, 5, 6 have the normals z, y, x.
    int plane = 4;
    c = 3;
    if (icyc[5] > icyc[4]) {
      plane = 5;
      c = 2;
    }
    if (icyc[6] > icyc[plane]) c = 1;
  }
  int plane = 0;
  for (int cand : {6, 5, 4}) {
    // Plane 7 - c is perpendicular to the main axis, so only the two planes containing that axis
    // are candidates. On equal scores the earlier one in the list stays.
    if (cand == 7 - c) continue;
    if (plane == 0 || icyc[cand] > icyc[plane]) plane = cand;
  }
  // p is the axis normal to the chosen plane and t the remaining one. With c = 1 and plane 4, p =
  // 3 and t = 2: old z becomes x, y stays, and the cross product puts the old x axis, reversed,
  // along z.
  const int p = 7 - plane, t = 6 - c - p;
  // The coordinates must return to the input axes with the same r that turned them, before r is
  // replaced.
  symopr(n, coord, -1, r);
  Mat3 s;
  for (int k = 1; k <= 3; ++k) {
    s(k, 1) = r(k, p);
    s(k, 2) = r(k, t);
  }
  cross_columns(s, 1, 2, 3);
  r = s;
  symopr(n, coord, 1, r);
}

}  // namespace

// Write the matrix of operation code into slot of sc::elem. Codes 1-3 are C2 about x, y, z; 4-6
// the mirrors normal to z, y, x; 7 the inversion; 8-13 C3 to C8; 14-18 S4 to S12 in even orders;
// 19 S5; 20 a C2 axis along the line x = y. The slot need not equal the code: molsym uses equal
// numbers, makopr one slot per class.
void bldsym(int code, int slot) {
  Mat3 m;
  m.fill(0.0);
  if (code <= 7) {
    static const int diag[7][3] = {{1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, 1, -1},
                                   {1, -1, 1},  {-1, 1, 1},  {-1, -1, -1}};
    for (int i = 1; i <= 3; ++i) m(i, i) = diag[code - 1][i - 1];
  } else if (code == 20) {
    m(1, 2) = 1.0;
    m(2, 1) = 1.0;
    m(3, 3) = -1.0;
  } else {
    int order;
    double zz = 1.0;
    if (code <= 13) {
      order = code - 5;
    } else if (code <= 18) {
      // Improper axes reverse z and have even orders here: code 14 gives 4 and code 18 gives 12.
      order = 2 * (code - 12);
      zz = -1.0;
    } else {
      order = 5;
      zz = -1.0;
    }
    double t = 6.2831853071796 / order;
    m(1, 1) = std::cos(t);
    m(2, 2) = std::cos(t);
    m(2, 1) = std::sin(t);
    m(1, 2) = -std::sin(t);
    m(3, 3) = zz;
  }
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) sc::elem(i, j, slot) = m(i, j);
  // These two codes also pass through sc::cub, so their matrices depend on what it holds at the
  // time of the call. It must be set before bldsym runs.
  if (code == 8 || code == 15) mult33(sc::cub, slot);
}

// Replace the operation in slot by the result of mat33 with a. Working copies keep the input
// intact until the result is complete. The change is cumulative: applying the same a twice is not
// the same as once.
void mult33(const Mat3& a, int slot) {
  Mat3 e, t;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) e(i, j) = sc::elem(i, j, slot);
  mat33(a, e, t);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) sc::elem(i, j, slot) = t(i, j);
}

// Test whether the operation in slot io maps the molecule onto itself. Sets ielem(io) to 1 or 0,
// records the image of each matched atom in jelem, and returns in nfix how many atoms stay in
// place. The coordinates must already be in the frame in which the operation is defined.
void chi(double toler, View2<const double> coord, int io, int& nfix) {
  const int n = molkst_c::numat;
  const auto& nat = common_arrays_c::nat;
  nfix = 0;
  int ok = 1;
  // The image of an atom is the first atom of its element within toler of
  // its transform on every axis; the candidates come from a cell list.
  const CellList cells(coord, n, std::max(2.0 * toler, 1.0));
  for (int a = 1; a <= n; ++a) {
    double y[3], lo[3], hi[3];
    for (int i = 1; i <= 3; ++i) {
      y[i - 1] = sc::elem(i, 1, io) * coord(1, a) + sc::elem(i, 2, io) * coord(2, a) + sc::elem(i, 3, io) * coord(3, a);
      // The search box is a little wider than toler, so rounding of its edges cannot drop an atom
      // that the exact test below would accept.
      const double m = toler * (1.0 + 1.0e-6) + 1.0e-12 * (1.0 + std::fabs(y[i - 1]));
      lo[i - 1] = y[i - 1] - m;
      hi[i - 1] = y[i - 1] + m;
    }
    int image = 0;
    cells.visit(lo, hi, [&](int b) {
      // Keeping the lowest index makes the answer independent of the order in which the cells are
      // visited.
      if ((image == 0 || b < image) && nat(b) == nat(a) && std::fabs(coord(1, b) - y[0]) <= toler &&
          std::fabs(coord(2, b) - y[1]) <= toler && std::fabs(coord(3, b) - y[2]) <= toler)
        image = b;
    });
    if (image == 0) {
      // The loop goes on after a failure, so nfix and the remaining images are still filled in;
      // jelem keeps its earlier value for the unmatched atom.
      ok = 0;
      continue;
    }
    sc::jelem(io, a) = image;
    if (image == a) ++nfix;
  }
  sc::ielem(io) = ok;
}

// Turn the frame r in the plane of its columns i and j, with s and c the sine and cosine, and keep
// the coordinates in step. They are taken back to the input axes with the old r and forward with
// the new one. With s = 1 and c = 0, column i becomes the old j and column j the old i reversed.
void rotmol(int n, View2<double> coord, double s, double c, int i, int j, Mat3& r) {
  symopr(n, coord, -1, r);
  for (int k = 1; k <= 3; ++k) {
    double ri = r(k, i), rj = r(k, j);
    r(k, i) = c * ri + s * rj;
    r(k, j) = c * rj - s * ri;
  }
  symopr(n, coord, 1, r);
}

// Orient a spherical top along a symmetry axis derived from one shell of equivalent atoms. On
// success the coordinates are in the new frame r. When the shell does not fit, spherical becomes
// false, r is unchanged and the coordinates stay in the input axes, which molsym relies on.
void plato(View2<double> coord, Mat3& r, bool& spherical) {
  const int n = molkst_c::numat;
  const auto& nat = common_arrays_c::nat;
  symopr(n, coord, -1, r);
  Array1<double> d2(n);
  for (int a = 1; a <= n; ++a)
    d2(a) = coord(1, a) * coord(1, a) + coord(2, a) * coord(2, a) + coord(3, a) * coord(3, a);

  // The shell of equivalent atoms with the fewest members.
  double h = 0.1, dshell = 0.0;
  int best = 1000000, type = 0;
  for (;;) {
    // The shell starts from the first atom in index order beyond h, not the nearest. Atoms with
    // squared distance below 0.1 count as central and are skipped.
    int first = 0;
    for (int a = 1; a <= n && first == 0; ++a)
      if (d2(a) >= h) first = a;
    if (first == 0) break;
    const double d = d2(first);
    int count = 0;
    for (int b = 1; b <= n; ++b)
      if (nat(b) == nat(first) && std::fabs(d2(b) - d) < 0.1) ++count;
    if (count < best) {
      best = count;
      dshell = d;
      type = nat(first);
    }
    // Fewer than five members is small enough to stop; otherwise h moves past this shell, so the
    // search must end.
    if (count < 5) break;
    h = d + 0.2;
  }
  std::vector<int> shell;
  if (type != 0)
    for (int b = 1; b <= n; ++b)
      if (nat(b) == type && d2(b) >= 0.1 && d2(b) <= dshell + 0.1 && std::fabs(d2(b) - dshell) < 0.1)
        shell.push_back(b);
  if (shell.empty()) {
    // Nothing to orient on: keep the principal frame.
    symopr(n, coord, 1, r);
    return;
  }
  // A lone atom off the centre has no equivalents, which a true spherical group would require, so
  // the equal moments are accidental.
  if (shell.size() == 1) {
    spherical = false;
    return;
  }
  const int ns = static_cast<int>(shell.size());
  const int a1 = shell[0];
  double dir[3];
  bool have = false;
  if (ns == 4 || ns == 6 || ns == 8 || ns == 12 || ns == 20) {
    double dmin = 10000.0;
    for (int s : shell)
      if (s != a1) dmin = std::min(dmin, dist2(coord, a1, s));
    // na and nb count the nearest neighbours of the first two shell atoms. Equivalent atoms must
    // agree; a mismatch with more than two neighbours rejects the shell, a smaller one leads to
    // the face search below.
    int na = 0, nb = 0;
    for (int s : shell) {
      if (s != a1 && std::fabs(dist2(coord, a1, s) - dmin) < 0.1) ++na;
      if (s != shell[1] && std::fabs(dist2(coord, shell[1], s) - dmin) < 0.1) ++nb;
    }
    if (na != nb) {
      if (na > 2 || nb > 2) {
        spherical = false;
        return;
      }
      na = 0;
    }
    // Vertex and neighbour counts of the tetrahedron, octahedron, cube, icosahedron and
    // dodecahedron. In these solids the line from the centre to a vertex is a rotation axis, so
    // the last shell atom gives the direction.
    if ((ns == 4 && na == 3) || (ns == 6 && na == 4) || (ns == 8 && na == 3) || (ns == 12 && na == 5) ||
        (ns == 20 && na == 3)) {
      for (int k = 1; k <= 3; ++k) dir[k - 1] = coord(k, shell.back());
      have = true;
    }
  }
  if (!have) {
    // The three nearest neighbours of the first shell atom and the face they span.
    int nbr[3] = {0, 0, 0};
    double dd[3] = {10000.0, 10000.0, 10000.0};
    for (int m = 0; m < 3; ++m)
      for (int s : shell) {
        // Neighbours already taken are excluded, so the three found are distinct and ordered by
        // distance.
        if (s == a1 || (m > 0 && s == nbr[0]) || (m > 1 && s == nbr[1])) continue;
        double d = dist2(coord, a1, s);
        if (d < dd[m]) {
          dd[m] = d;
          nbr[m] = s;
        }
      }
    for (int m = 0; m < 3; ++m) {
      // A squared distance under 0.01 means atoms closer than 0.1 Angstrom, and the job is ended.
      if (nbr[m] == 0 || dd[m] >= 0.01) continue;
      int iw = chanel_c::iw;
      files::write_line(iw, " Geometry is apparently cubic, but the distance");
      files::write_line(iw, " between atoms" + fmt::I(a1, 5) + " and" + fmt::I(nbr[m], 5) + " is" +
                                fmt::F(std::sqrt(dd[m]), 12, 8) + " Angstroms");
      files::write_line(iw, "");
      files::write_line(iw, " Here is the current geometry");
      files::write_line(iw, "");
      geout(1);
      karend(" Geometry is severely faulty");
      return;
    }
    if (nbr[0] == 0 || nbr[1] == 0 || nbr[2] == 0) {
      spherical = false;
      return;
    }
    double s[3] = {std::sqrt(dd[0]), std::sqrt(dd[1]), std::sqrt(dd[2])};
    // Two neighbours at equal distance, within 0.01, span a regular face with the first atom; the
    // angle there tells which face it is.
    int pi = -1, pj = -1;
    for (int i = 0; i < 2 && pi < 0; ++i)
      for (int j = i + 1; j < 3 && pi < 0; ++j)
        if (std::fabs(s[i] - s[j]) < 0.01) {
          pi = i;
          pj = j;
        }
    if (pi < 0) {
      spherical = false;
      return;
    }
    const int ni = nbr[pi], nj = nbr[pj];
    const double theta = angle_at(coord, ni, a1, nj);
    for (int k = 1; k <= 3; ++k) {
      // Each sum points through the face centre because the in-plane parts cancel. At 60 degrees
      // the three corners are added; at 90 the two neighbours are opposite corners of a square. At
      // 108 the neighbours' in-plane parts add to 0.618 of the first atom's, and 1.618 times 0.618
      // is 1, which the subtraction removes.
      if (std::fabs(theta - 1.0472) < 0.1)
        dir[k - 1] = coord(k, a1) + coord(k, ni) + coord(k, nj);
      else if (std::fabs(theta - 1.5707963) < 0.1)
        dir[k - 1] = coord(k, ni) + coord(k, nj);
      else if (std::fabs(theta - 1.885) < 0.1)
        dir[k - 1] = 1.6180341 * (coord(k, ni) + coord(k, nj)) - coord(k, a1);
      else {
        spherical = false;
        return;
      }
    }
  }
  double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
  if (len < 1.0e-10) {
    spherical = false;
    return;
  }
  Mat3 f;
  for (int k = 1; k <= 3; ++k) f(k, 3) = dir[k - 1] / len;
  double rxy = std::sqrt(f(1, 3) * f(1, 3) + f(2, 3) * f(2, 3));
  double rxz = std::sqrt(f(1, 3) * f(1, 3) + f(3, 3) * f(3, 3));
  // Dividing by the larger projection is well conditioned: for a unit vector the two squares sum
  // to at least 1, so it is at least 0.707. A direction along z gives rxy = 0 and rxz = 1, and the
  // frame becomes the identity.
  if (rxz < rxy) {
    f(1, 1) = f(2, 3) / rxy;
    f(2, 1) = -f(1, 3) / rxy;
    f(3, 1) = 0.0;
  } else {
    f(1, 1) = f(3, 3) / rxz;
    f(2, 1) = 0.0;
    f(3, 1) = -f(1, 3) / rxz;
  }
  cross_columns(f, 3, 1, 2);
  r = f;
  symopr(n, coord, 1, r);
}

// Bring a spherical top, already with an axis along z, to its standard orientation and set up
// sc::cub for the tilted threefold axis. It relies on the flags left by sweep_axes and
// align_about_z, so it must run after them.
void orient(int n, View2<double> coord, Mat3& r) {
  int nfix = 0;
  auto test = [&](int slot) {
    chi(0.1, coord, slot, nfix);
    return sc::ielem(slot) == 1;
  };
  auto turn_xz = [&](double phi) { rotmol(n, coord, std::sin(phi), std::cos(phi), 1, 3, r); };
  double phi;
  if (sc::ielem(8) == 0) {
    // Angle between z and the nearest threefold axis: 37.4 degrees from a fivefold axis, 54.7
    // degrees from a cube axis.
    phi = sc::ielem(10) == 1 ? -0.65235813978437 : -0.955316618125;
    // A trial turn only: the frame is put back before the result is used to choose the sign of phi
    // or a 45 degree turn about z.
    turn_xz(-phi);
    bool c3 = test(8);
    turn_xz(phi);
    if (!c3) {
      if (sc::ielem(9) == 1)
        rotmol(n, coord, 0.707106781186, 0.707106781186, 1, 2, r);
      else
        phi = -phi;
    }
  } else {
    // Here z is a threefold axis. First look 54.7 degrees away for S4 or C2, then 37.4 degrees
    // away for C5, each on both sides. The turn by 2 phi goes from one side to the other, and the
    // last one restores the frame before the next angle.
    for (int b = 1; b <= 2; ++b) {
      phi = b == 1 ? 0.955316618125 : 0.65235813978437;
      auto found = [&] {
        if (b == 2) return test(10);
        return test(14) || test(3);
      };
      turn_xz(phi);
      if (found()) break;
      phi = -phi;
      turn_xz(2.0 * phi);
      if (found()) break;
      turn_xz(-phi);
    }
    test(9);
    if (sc::ielem(10) == 1) test(17);
  }
  int set = 0;
  for (int i = 1; i <= 17; ++i) set += sc::ielem(i);
  // With just a C2 along x and a C3 along z there is no tilted axis to describe, so sc::cub stays
  // the identity.
  if (set == 2 && sc::ielem(1) == 1 && sc::ielem(8) == 1) return;
  Mat3& cub = sc::cub;
  set_identity(cub);
  // Rotation about y by phi, which takes z to (sin phi, 0, cos phi); for 54.7 degrees that is
  // (0.816, 0, 0.577).
  cub(1, 1) = std::cos(phi);
  cub(1, 3) = std::sin(phi);
  cub(3, 1) = -std::sin(phi);
  cub(3, 3) = std::cos(phi);
  // Slots 8 and 15 were built while sc::cub was the identity, so each takes the tilt once, and
  // both are tested again afterwards.
  mult33(cub, 8);
  mult33(cub, 15);
  test(8);
  test(15);
}

// Find the point group in stages: centre the molecule, take principal axes, classify it by its
// moments, refine the frame, test the operations and call cartab. The caller's coordinates stay
// centred, but are returned in the input axes, with r holding the standard frame for makopr.
void molsym(View2<double> coord, int& ierr, Mat3& r) {
  const int n = molkst_c::numat;
  const auto& nat = common_arrays_c::nat;
  const std::string& keywrd = molkst_c::keywrd;
  const bool prt = (find_keyword(keywrd, " MOLSYM") > 0);
  const bool reorient = !(find_keyword(keywrd, " NOREOR") > 0);
  double toler = 0.1;
  ierr = 0;
  sc::name = "????";
  // This must precede the bldsym loop, which passes codes 8 and 15 through sc::cub.
  set_identity(sc::cub);
  for (int i = 1; i <= 18; ++i) {
    bldsym(i, i);
    sc::ielem(i) = 0;
  }
  sc::ielem(19) = 0;
  sc::ielem(20) = 0;

  // Centre on the type-weighted mean.
  double shift[3] = {0.0, 0.0, 0.0}, wsum = 0.0;
  for (int a = 1; a <= n; ++a) {
    wsum += nat(a);
    for (int k = 1; k <= 3; ++k) shift[k - 1] += nat(a) * coord(k, a);
  }
  if (wsum > 0.0)
    for (int k = 0; k < 3; ++k) shift[k] /= wsum;
  for (int a = 1; a <= n; ++a)
    for (int k = 1; k <= 3; ++k) coord(k, a) -= shift[k - 1];

  Fixed1<double, 6> f;
  moments(
      coord, n, [&](int a) { return static_cast<double>(nat(a)); }, f);

  enum class Path { single, linear, symmetric_top, asymmetric_top } path = Path::asymmetric_top;
  bool spherical = false;
  for (int pass = 1; pass <= 2; ++pass) {
    bool linear, single;
    Fixed1<double, 3> ew;
    if (!reorient) {
      set_identity(r);
      // Elements 1, 3 and 6 are xx, yy and zz. With the axes kept as given, a molecule counts as
      // linear only if it lies along z, leaving zz alone nonzero.
      linear = std::fabs(f(1)) + std::fabs(f(3)) + std::fabs(f(2)) + std::fabs(f(4)) + std::fabs(f(5)) < 0.01;
      single = linear && std::fabs(f(6)) < 0.01;
      spherical = std::fabs(f(1) - f(3)) < 0.01 && std::fabs(f(1) - f(6)) < 0.01 &&
                  std::fabs(f(2)) + std::fabs(f(4)) + std::fabs(f(5)) < 0.01;
    } else {
      rsp(View1<double>(f.data(), 6), 3, 3, View1<double>(ew.data(), 3), View1<double>(r.data(), 9));
      linear = ew(2) < 0.01;
      single = ew(3) < 0.01;
      // Below a largest moment of 40 the limit stays at 0.2, so small molecules are not held to a
      // tighter absolute spread.
      spherical = ew(3) - ew(1) < 0.005 * std::max(ew(3), 40.0);
    }
    // Eigenvector signs are arbitrary; recomputing the third column makes the frame a proper
    // rotation.
    cross_columns(r, 1, 2, 3);
    if (single) {
      path = Path::single;
      break;
    }
    if (linear) {
      symopr(n, coord, 1, r);
      path = Path::linear;
      break;
    }
    bool symtop;
    if (!reorient) {
      symtop = std::fabs(f(1) - f(3)) < 0.01 * f(6);
    } else {
      if (!spherical && ew(3) - ew(2) < 0.01 * ew(3)) {
        // The two largest moments agree: the first axis is the unique one.
        for (int k = 1; k <= 3; ++k) {
          double first = r(k, 1);
          r(k, 1) = r(k, 3);
          // Exchanging two columns reverses the handedness, and the minus sign restores it. A flat
          // ring has its smallest moment along its normal, so this puts the normal on z.
          r(k, 3) = -first;
        }
        std::swap(ew(1), ew(3));
      }
      symtop = std::fabs(ew(1) - ew(2)) < 0.01 * ew(2);
    }
    path = symtop ? Path::symmetric_top : Path::asymmetric_top;
    symopr(n, coord, 1, r);
    if (!spherical) break;
    sc::ielem(19) = 1;
    plato(coord, r, spherical);
    // plato may have ended the job over coinciding atoms; no group is assigned then.
    if (molkst_c::karerr) return;
    if (spherical) break;
    if (pass == 2) {
      // plato left the coordinates in the input axes.
      symopr(n, coord, 1, r);
      break;
    }
    // An accidental spherical top: weight each atom by its distances to all others.
    Array1<double> dsum(n);
    // Symmetry-equivalent atoms have equal distance sums, so the new weights keep real symmetry
    // while they can split moments that agreed by accident. The second pass repeats the
    // classification with them.
    distance_sums(coord, n, dsum);
    moments(
        coord, n, [&](int a) { return dsum(a); }, f);
    sc::ielem(19) = 0;
    f(1) -= 0.8 * f(1);
    f(3) -= 0.8 * f(1);
    f(6) -= 0.8 * f(1);
  }

  bool aligned = false;
  if (path == Path::symmetric_top) {
    int naxis = sweep_axes(coord, toler);
    if (prt) print_flags(" after checking 8-18");
    aligned = align_about_z(coord, r, toler, naxis);
  }
  if (path == Path::asymmetric_top || aligned) {
    if (spherical) orient(n, coord, r);
    if (prt) print_flags(" C2 and sigma-v     ");
  }
  if (path == Path::single) {
    Mat3& cub = sc::cub;
    cub.fill(0.0);
    cub(1, 2) = 1.0;
    cub(2, 3) = 1.0;
    cub(3, 1) = 1.0;
    // For one atom the flags are set directly, without testing. The coordinates were not turned on
    // this path, so there is no frame to undo.
    sc::ielem(7) = 1;
    sc::ielem(8) = 1;
    sc::ielem(10) = 1;
    sc::ielem(20) = 1;
  } else {
    if (path == Path::linear) {
      sc::ielem(20) = 1;
    } else if (!aligned) {
      toler = 0.2;
      asymmetric_axes(coord, r, reorient);
    }
    int nfix = 0;
    // The frame may have turned since these were last tested, so the C2 axes, mirrors and
    // inversion are checked again in the final one.
    for (int i = 1; i <= 7; ++i) chi(toler, coord, i, nfix);
    if (prt) print_flags(" After re-doing 1-7");
    symopr(n, coord, -1, r);
  }
  cartab();
}

// Build the operations of the group, one slot per class, and their atom maps. It needs r from
// molsym and the sc::jy, sc::nclass and sc::cub of the same molecule. Slots 1 to nclass of elem,
// ielem and jelem are overwritten, so the flags there no longer refer to the twenty test
// operations.
void makopr(int n, View2<double> coord, int& ierr, Mat3& r) {
  symopr(n, coord, 1, r);
  for (int c = 2; c <= sc::nclass; ++c) bldsym(sc::jy(c), c);
  // Class 1 is the identity.
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) sc::elem(i, j, 1) = i == j ? 1.0 : 0.0;
  for (int a = 1; a <= n; ++a) sc::jelem(1, a) = a;
  sc::ielem(1) = 1;
  int nfix = 0;
  for (int c = 2; c <= sc::nclass; ++c) {
    chi(0.2, coord, c, nfix);
    // An operation that fails to map the atoms within 0.2 sets ierr to 5; the other classes are
    // still processed. ierr is not cleared here, so the caller must set it beforehand.
    if (sc::ielem(c) == 0) ierr = 5;
  }
  symopr(n, coord, -1, r);
}

}  // namespace karvo
