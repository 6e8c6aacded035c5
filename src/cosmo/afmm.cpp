// Fast multipole method on box trees: construction, selection, the pair walk
// and the order-3 expansions with their translations.
#include "cosmo/afmm.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <vector>

namespace karvo {

using namespace afmm_mod;
using cplx = std::complex<double>;
// The two specialisations of tables below would be one and the same if the orders were equal, and
// the P == order branches could not tell the trees apart.
static_assert(atom_order > order, "the atom tree keeps more terms than the segment tree");

namespace {

// Plain complex product (std::complex guards against infinities and NaN,
// which the expansions never hold, at several times the cost).
inline cplx cmul(cplx a, cplx b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// i^e for even e.
inline double i_power_even(int e) { return (e / 2) % 2 == 0 ? 1.0 : -1.0; }

// The tables of order P: the module's own for order 3, the atom tree's for
// its order.
template <int P>
struct tables;
template <>
struct tables<order> {
  static real_table& y_norm() { return afmm_mod::y_norm; }
  static real_table& amn() { return afmm_mod::amn; }
  // The Legendre table is scratch space that get_legendre overwrites for each direction, so its
  // values hold only until the next call at this order.
  static real_table& pmn() { return afmm_mod::pmn; }
};
template <>
struct tables<atom_order> {
  static atom_real_table& y_norm() { return afmm_mod::atom_y_norm; }
  static atom_real_table& amn() { return afmm_mod::atom_amn; }
  static atom_real_table& pmn() { return afmm_mod::atom_pmn; }
};

// Translation coefficients (all real: the powers of i are even), built with
// the normalisation tables.  Indices [j][k][n][m]: k and m shifted by P.
template <int P>
struct translation_coefs {
  // m runs from -P to P, hence 2P + 1 entries. In m2m and m2l the index k is not shifted, because
  // just k >= 0 is stored; l2l keeps both signs.
  static constexpr int nm = 2 * P + 1;
  double m2m[P + 1][P + 1][P + 1][nm];
  double m2l[P + 1][P + 1][P + 1][nm];
  double l2l[P + 1][nm][P + 1][nm];
};
template <int P>
translation_coefs<P> coefs;

// Y_n^m of the direction of (dx, dy, dz), n <= P, both signs of m; rho
// its length.  With phi_cut, phi is 0 when |dx| and |dy| are both below 1e-6.
template <int P>
void harmonics(double dx, double dy, double dz, bool phi_cut, double& rho, expansion_of<P>& yv) {
  const real_table_of<P>& yn = tables<P>::y_norm();
  real_table_of<P>& pm = tables<P>::pmn();
  rho = std::sqrt(dx * dx + dy * dy + dz * dz);
  // A vector of zero length has no direction and is treated as pointing along +z, which avoids
  // 0/0.
  double ct = rho > 0.0 ? dz / rho : 1.0;
  get_legendre<P>(P, ct, pm);
  // e^{i phi} with phi = atan2(dy, dx), taken from dx and dy directly.
  const double rxy = std::sqrt(dx * dx + dy * dy);
  cplx e1(1.0, 0.0);
  // For boxes stacked along z, dx and dy may be mere rounding residue with a meaningless azimuth.
  // The cut keeps e1 at 1 for them.
  if (rxy > 0.0 && !(phi_cut && std::fabs(dx) < 1.0e-6 && std::fabs(dy) < 1.0e-6)) e1 = cplx(dx / rxy, dy / rxy);
  cplx em(1.0, 0.0);
  for (int m = 0; m <= P; ++m) {
    for (int n = m; n <= P; ++n) {
      const cplx v = yn(m, n) * pm(m, n) * em;
      yv(m, n) = v;
      yv(-m, n) = std::conj(v);
    }
    em = cmul(em, e1);
  }
}

// The expansions of box k at order P: the box's own at order 3, beside the
// boxes (one evaluation at a time) at the atom tree's order.
template <int P>
std::vector<expansion_of<P>> wide_mpole;
template <int P>
std::vector<expansion_of<P>> wide_local;
// Boxes count from 1 and the vectors from 0. step1 refills the vectors for the selected tree, so
// it must run before this is used at the atom order, and a reference obtained here does not
// outlive the next refill.
template <int P>
expansion_of<P>& mpole_of(int k) {
  if constexpr (P == order)
    return b(k).mpole;
  else
    return wide_mpole<P>[static_cast<std::size_t>(k - 1)];
}
template <int P>
expansion_of<P>& local_of(int k) {
  if constexpr (P == order)
    return b(k).local_exp;
  else
    return wide_local<P>[static_cast<std::size_t>(k - 1)];
}

// Normalisation constants and translation coefficients of order P.
template <int P>
void make_tables() {
  // Needs fact up to 2P, since n + m reaches that value. For n = m = 1, yn is sqrt(0!/2!) = 0.7071
  // and an is -1/sqrt(0! 2!) = -0.7071.
  real_table_of<P>& yn = tables<P>::y_norm();
  real_table_of<P>& an = tables<P>::amn();
  translation_coefs<P>& cf = coefs<P>;
  yn.fill(0.0);
  an.fill(0.0);
  yn(0, 0) = 1.0;
  an(0, 0) = 1.0;
  for (int n = 1; n <= P; ++n) {
    for (int m = 0; m <= n; ++m) {
      yn(m, n) = yn(-m, n) = std::sqrt(fact(n - m) / fact(n + m));
    }
    const double sg = n % 2 == 0 ? 1.0 : -1.0;
    for (int m = -n; m <= n; ++m) an(m, n) = sg / std::sqrt(fact(n - m) * fact(n + m));
  }
  for (int j = 0; j <= P; ++j)
    for (int k = 0; k <= j; ++k)
      for (int n = 0; n <= P; ++n)
        for (int m = -n; m <= n; ++m) {
          double& c2 = cf.m2m[j][k][n][m + P];
          c2 = 0.0;
          // an(k - m, j - n) exists only under this condition. The other coefficients stay zero,
          // and the upward pass skips the same combinations.
          if (n <= j && std::abs(k - m) <= j - n)
            c2 = i_power_even(std::abs(k) - std::abs(m) - std::abs(k - m)) * an(m, n) * an(k - m, j - n) / an(k, j);
          double& c3 = cf.m2l[j][k][n][m + P];
          c3 = 0.0;
          // The constants end at degree P, so a multipole of degree n contributes to a local term
          // of degree j only while j + n <= P. step2 lists its terms under the same limit.
          if (j + n <= P)
            c3 = i_power_even(std::abs(k - m) - std::abs(k) - std::abs(m)) * an(m, n) * an(k, j) /
                 ((n % 2 == 0 ? 1.0 : -1.0) * an(m - k, j + n));
        }
  for (int j = 0; j <= P; ++j)
    for (int k = -j; k <= j; ++k)
      for (int n = 0; n <= P; ++n)
        for (int m = -n; m <= n; ++m) {
          double& c = cf.l2l[j][k + P][n][m + P];
          c = 0.0;
          // Here j and k belong to the child's expansion and n and m to the parent's. A parent
          // term feeds child terms of its own degree or lower.
          if (n >= j && std::abs(m - k) <= n - j)
            c = i_power_even(std::abs(m) - std::abs(m - k) - std::abs(k)) * an(m - k, n - j) * an(k, j) /
                (((n + j) % 2 == 0 ? 1.0 : -1.0) * an(m, n));
        }
}

void zero_lists(box_rec& bx) {
  bx.nchild = bx.nnear = bx.nfar = 0;
  bx.mpole.fill(cplx(0.0, 0.0));
  bx.local_exp.fill(cplx(0.0, 0.0));
}

// The tree under construction.
tesselation* building = nullptr;

// Appends a box; false when the store is full.
bool append_box(tesselation& t, const box_rec& bx) {
  // The store is allocated once by divide_box and does not grow here, so references to earlier
  // boxes stay valid while children are appended.
  if (static_cast<long>(t.b.size()) <= t.nbox) return false;
  t.b(++t.nbox) = bx;
  return true;
}

// Room for the boxes of a tree of the given depth: at most 8^l boxes on
// level l, and no more than 8 children of each box split on the level above,
// which holds over points_per_box points (the boxes of a level are disjoint).
long box_capacity(int n, int points_per_box, int levels) {
  // A box is split only when it holds at least points_per_box + 1 points. With n = 1000, 20 points
  // per box and 3 levels, split is 47 and the levels get 8, min(64, 376) = 64 and min(512, 376) =
  // 376 boxes, 448 in total.
  const long split = points_per_box >= 0 ? n / (points_per_box + 1L) : n;
  long total = 0, full = 1;
  for (int l = 1; l <= levels; ++l) {
    full = std::min(full * 8, 8L * INT_MAX);
    total += l == 1 ? std::min<long>(8, full) : std::min(full, 8 * split);
    // Box numbers are ints, so a larger tree is refused; divide_box turns the -1 into status -2.
    if (total > INT_MAX) return -1;
  }
  return total;
}

// Partitions ind(lo..hi) by coordinate c against value v: the points below v
// keep their order at the front, the others fill the run from its end (so
// they stand in reverse order).  Returns the number below.
int partition(const double* coord, int ld, int c, double v, int lo, int hi) {
  // Works on the tree in building, with ind1 as scratch. Points 1 to 4 at 5, 1, 7, 2 against v = 4
  // end in the order 2, 4, 3, 1 and the result is 2. A point exactly at v counts as above, and an
  // empty run returns 0.
  tesselation& t = *building;
  int nl = 0, nu = 0;
  for (int k = lo; k <= hi; ++k) {
    const int p = t.ind(k);
    if (coord[static_cast<long>(p - 1) * ld + c] < v)
      t.ind1(lo + nl++) = p;
    else
      t.ind1(hi - nu++) = p;
  }
  for (int k = lo; k <= hi; ++k) t.ind(k) = t.ind1(k);
  return nl;
}

// Splits the run of count points from first (a box with the given centre)
// into octants by x, then y, then z; makes a child of level child_level for
// each non-empty octant at centre +- offset per axis.  parent 0 is the root.
bool split_box(const double* coord, int ld, int parent, const double centre[3], double offset, int first,
               int count, int child_level) {
  tesselation& t = *building;
  // Runs of the octants: start and length, in child order.
  int start[8], len[8];
  const int last = first + count - 1;
  // Each later pass reorders points only inside a run left by the one before, so every octant ends
  // as one contiguous stretch of ind. That is what lets a box describe its points by first_point
  // and npts alone.
  const int nx = partition(coord, ld, 0, centre[0], first, last);
  const int xs[2] = {first, first + nx}, xn[2] = {nx, count - nx};
  for (int ix = 0; ix < 2; ++ix) {
    const int ny = partition(coord, ld, 1, centre[1], xs[ix], xs[ix] + xn[ix] - 1);
    const int ys[2] = {xs[ix], xs[ix] + ny}, yn[2] = {ny, xn[ix] - ny};
    for (int iy = 0; iy < 2; ++iy) {
      const int nz = partition(coord, ld, 2, centre[2], ys[iy], ys[iy] + yn[iy] - 1);
      const int o = 4 * ix + 2 * iy;
      start[o] = ys[iy];
      len[o] = nz;
      start[o + 1] = ys[iy] + nz;
      len[o + 1] = yn[iy] - nz;
    }
  }
  for (int o = 0; o < 8; ++o) {
    // Empty octants get no box, so a child's position in the parent's list is not its octant
    // number.
    if (len[o] == 0) continue;
    box_rec bx;
    zero_lists(bx);
    bx.parent = parent;
    bx.box_level = child_level;
    bx.npts = len[o];
    bx.first_point = start[o];
    // The bits of o give the side per axis: 4 for x, 2 for y, 1 for z. Octant 5 is upper x, lower
    // y, upper z.
    bx.centre(1) = centre[0] + ((o & 4) ? offset : -offset);
    bx.centre(2) = centre[1] + ((o & 2) ? offset : -offset);
    bx.centre(3) = centre[2] + ((o & 1) ? offset : -offset);
    if (!append_box(t, bx)) return false;
    // The root has no record of its own. Its children are found through level(1) and level(2)
    // instead.
    if (parent > 0) {
      box_rec& p = t.b(parent);
      p.child(++p.nchild) = t.nbox;
    }
  }
  return true;
}

// Compares centres of boxes of one level, with tol slightly above their edge, so boxes touching at
// a face, edge or corner count as adjacent. A box is adjacent to itself too, which callers must
// allow for.
bool adjacent(const box_rec& a, const box_rec& c, double tol) {
  return std::fabs(a.centre(1) - c.centre(1)) < tol && std::fabs(a.centre(2) - c.centre(2)) < tol &&
         std::fabs(a.centre(3) - c.centre(3)) < tol;
}

// Near lists of every level.  The boxes adjacent to a box are children of
// its parent or of its parent's neighbours (which holds for any box edge),
// so only those are tested, in ascending order.
bool make_near_lists(tesselation& t) {
  // Levels are handled from the top down because the candidates of a box come from its parent's
  // near list, which must be complete by then.
  std::vector<int> cand;
  for (int l = 1; l <= t.nlev; ++l) {
    const double tol = t.d(l) + 0.001;
    for (int i = t.level(l); i < t.level(l + 1); ++i) {
      box_rec& bi = t.b(i);
      cand.clear();
      if (l == 1) {
        for (int j = t.level(1); j < t.level(2); ++j) cand.push_back(j);
      } else {
        const box_rec& p = t.b(bi.parent);
        for (int c = 1; c <= p.nchild; ++c) cand.push_back(p.child(c));
        for (int q = 1; q <= p.nnear; ++q) {
          const box_rec& bq = t.b(p.near(q));
          for (int c = 1; c <= bq.nchild; ++c) cand.push_back(bq.child(c));
        }
        std::sort(cand.begin(), cand.end());
      }
      for (int j : cand) {
        if (j == i) continue;
        const box_rec& bj = t.b(j);
        if (!adjacent(bi, bj, tol)) continue;
        // Two adjacent leaves are recorded once, in the box with the higher number, so pair_walk
        // meets the pair once. If either box is split, both sides record it, since the children of
        // a split box need all neighbours of their parent.
        if (bi.nchild == 0 && bj.nchild == 0 && j > i) continue;
        if (bi.nnear == max_near) return false;
        bi.near(++bi.nnear) = j;
      }
    }
  }
  return true;
}

bool make_far_lists(tesselation& t) {
  // The boxes of level 1 are all adjacent to one another, their centres differing by at most one
  // edge per axis, so far pairs begin at level 2.
  if (t.nlev < 2) return true;
  for (int k = t.level(2); k <= t.nbox; ++k) {
    box_rec& bk = t.b(k);
    const double tol = t.d(bk.box_level) + 0.001;
    const box_rec& p = t.b(bk.parent);
    for (int q = 1; q <= p.nnear; ++q) {
      const box_rec& bq = t.b(p.near(q));
      for (int c = 1; c <= bq.nchild; ++c) {
        const int ic = bq.child(c);
        // Far boxes are children of the parent's neighbours that do not touch this box. The box's
        // siblings need no test because they are all adjacent. A neighbour of the parent that is a
        // leaf has no children and is covered by pair_walk instead.
        if (adjacent(bk, t.b(ic), tol)) continue;
        if (bk.nfar == max_far) return false;
        bk.far(++bk.nfar) = ic;
      }
    }
  }
  return true;
}

// The pair walk: each leaf against itself, then against its near list.
template <typename Visit>
void pair_walk(Visit visit) {
  // Reads the selected tree through nbox and b, so store_tesselation or set_tesselation must have
  // run.
  for (int k = 1; k <= nbox; ++k) {
    const box_rec& bk = b(k);
    if (bk.nchild > 0) continue;
    visit(bk.first_point, bk.npts, bk.first_point, bk.npts, true);
    for (int q = 1; q <= bk.nnear; ++q) {
      // The neighbour may itself be split. Its run of points then covers all its descendants, so
      // the leaf meets them here in one visit and they need no entry of their own.
      const box_rec& bm = b(bk.near(q));
      visit(bk.first_point, bk.npts, bm.first_point, bm.npts, false);
    }
  }
}

}  // namespace

// Must run before an evaluation. The factorials come first because make_tables reads them, and the
// limit for atom_order also covers the smaller order.
void afmm_ini() {
  fact(0) = 1.0;
  for (int k = 1; k <= 2 * atom_order; ++k) fact(k) = fact(k - 1) * k;
  make_tables<order>();
  make_tables<atom_order>();
}

void prepare_tesselations(int count_a, int count_b, View1<int> handles, int ntrees, int& status) {
  tess.deallocate();
  points_index.deallocate();
  // These views point into the trees just released, so they are emptied along with them. With
  // max_tess at 0, later calls refuse every handle if the allocation below fails.
  b = View1<box_rec>();
  d = View1<double>();
  level = ind = ind1 = View1<int>();
  nbox = nlev = 0;
  max_tess = 0;
  current_tess = 0;
  try {
    tess.allocate(std::max(ntrees, 0));
    points_index.allocate(std::max({count_a, count_b, 0}));
  } catch (const std::bad_alloc&) {
    tess.deallocate();
    points_index.deallocate();
    status = -1;
    return;
  }
  for (int k = 1; k <= ntrees; ++k) handles(k) = k;
  max_tess = std::max(ntrees, 0);
  status = 0;
}

// Status is 0 on success, -10 for a stride below 3, -1 for an unknown handle, -2 when storage
// cannot be had and -3 when a near or far list overflows. Success also selects the tree, but
// points_index gets its order only from set_tesselation, which must precede an evaluation.
void divide_box(const double* coord, int ld, int n, double box_size, int points_per_box, int nlevels, int handle,
                int& status) {
  if (ld < 3) {
    status = -10;
    return;
  }
  if (handle < 1 || handle > max_tess) {
    status = -1;
    return;
  }
  n = std::max(n, 0);
  tesselation& t = tess(handle);
  t = tesselation();
  // If the tree being rebuilt is the selected one, its storage has just been released and the
  // global view of its boxes must go too.
  if (current_tess == handle) {
    current_tess = 0;
    b = View1<box_rec>();
    nbox = nlev = 0;
  }
  building = &t;

  double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0};
  for (int j = 1; j <= n; ++j)
    for (int c = 0; c < 3; ++c) {
      const double v = coord[static_cast<long>(j - 1) * ld + c];
      if (j == 1 || v < lo[c]) lo[c] = v;
      if (j == 1 || v > hi[c]) hi[c] = v;
    }
  double centre[3];
  double h0 = 0.0;
  for (int c = 0; c < 3; ++c) {
    // The root is a cube: its half edge is the largest half extent of the three axes, so one
    // offset per level serves all directions.
    centre[c] = (hi[c] + lo[c]) / 2.0;
    h0 = std::max(h0, (hi[c] - lo[c]) / 2.0);
  }

  int nl = 3;
  if (nlevels >= 3) {
    nl = nlevels;
  } else if (h0 > 0.0) {
    // Level l has edge h0 / 2^(l-1), so this is the level whose edge equals box_size: h0 = 16 and
    // box_size = 2 give 4.
    const double by_size = std::log(h0 / box_size) / 0.6931471805599453 + 1.0;
    // The divisor is ln 8, for the eightfold growth per level. 64 times points_per_box points give
    // 2 + 2 = 4. The smaller estimate wins, and the cap at 60 keeps the conversion to int in
    // range.
    const double by_count = std::log(static_cast<double>(n) / points_per_box) / 2.0794415416798357 + 2.0;
    const double l = std::min(by_size, by_count);
    nl = l >= 3.0 ? static_cast<int>(std::min(l, 60.0)) : 3;
  }

  const long capacity = box_capacity(n, points_per_box, nl);
  if (capacity < 0) {
    t = tesselation();
    status = -2;
    return;
  }
  try {
    t.b.allocate(capacity);
    t.d.allocate(nl);
    t.level.allocate(nl + 1);
    t.ind.allocate(n + 1);
    t.ind1.allocate(std::max(n + 1, 1134));
    // points_index is shared by all trees and only ever grows here. The old entries are copied so
    // that the order loaded for a selected tree survives.
    if (static_cast<long>(points_index.size()) < n) {
      Array1<int> grown(n);
      for (long k = 1; k <= static_cast<long>(points_index.size()); ++k) grown(k) = points_index(k);
      points_index = std::move(grown);
    }
  } catch (const std::bad_alloc&) {
    t = tesselation();
    status = -2;
    return;
  }
  for (int k = 1; k <= n; ++k) t.ind(k) = k;
  t.n_points = n;

  // Level 1: the children of the root cube.
  if (!split_box(coord, ld, 0, centre, h0 / 2.0, 1, n, 1)) {
    t = tesselation();
    status = -2;
    return;
  }
  t.d(1) = h0;
  t.level(1) = 1;
  // level(l + 1) is one past the last box of level l, so loops over a level run up to it. Boxes
  // are therefore numbered level by level, parents before children, which the passes below rely
  // on.
  t.level(2) = t.nbox + 1;
  t.nlev = 1;
  for (int l = 1; l <= nl - 1; ++l) {
    bool split = false;
    for (int ib = t.level(l); ib < t.level(l + 1); ++ib) {
      // A box with few enough points stays a leaf, so leaves can occur on any level.
      if (t.b(ib).npts <= points_per_box) continue;
      const box_rec bx = t.b(ib);
      const double c[3] = {bx.centre(1), bx.centre(2), bx.centre(3)};
      if (!split_box(coord, ld, ib, c, t.d(l) / 4.0, bx.first_point, bx.npts, l + 1)) {
        t = tesselation();
        status = -2;
        return;
      }
      split = true;
    }
    if (!split) break;
    t.nlev = l + 1;
    t.d(l + 1) = t.d(l) / 2.0;
    t.level(l + 2) = t.nbox + 1;
  }
  // The order matters: far lists are derived from the finished near lists of the parents.
  if (!make_near_lists(t) || !make_far_lists(t)) {
    t = tesselation();
    status = -3;
    return;
  }
  building = nullptr;
  status = 0;
  store_tesselation(handle);
}

// The globals become views of the tree's own arrays, not copies, so they are valid only while that
// tree is kept. points_index is left alone.
void store_tesselation(int handle) {
  tesselation& t = tess(handle);
  current_tess = handle;
  b = View1<box_rec>(t.b.data(), t.nbox);
  d = View1<double>(t.d);
  level = View1<int>(t.level);
  ind = View1<int>(t.ind);
  ind1 = View1<int>(t.ind1);
  nbox = t.nbox;
  nlev = t.nlev;
}

void set_tesselation(int handle, int& status) {
  if (handle < 1 || handle > max_tess) {
    status = -1;
    return;
  }
  store_tesselation(handle);
  const tesselation& t = tess(handle);
  // The expansion callbacks turn positions in a box's run into point numbers through points_index,
  // so it has to hold the order of the tree being evaluated.
  for (int k = 1; k <= t.n_points; ++k) points_index(k) = t.ind(k);
  status = 0;
}

long count_short_ints(const double* coord, int ld, pair_count_fn pair_count, bool flag) {
  long count = 0;
  pair_walk([&](int l1, int n1, int l2, int n2, bool same) {
    pair_count(l1, n1, l2, n2, coord, ld, same, flag, count);
  });
  return count;
}

void normal_multipoles(double cx, double cy, double cz, int list, int count, real_table& pm,
                       const real_table& yn, const double* coord, int ld, View1<const double> x, expansion& mpole,
                       int p) {
  // Adds rho^n times the conjugate harmonic of each point, weighted by x(j), so mpole must be zero
  // on entry; step1 clears it. A point at the centre contributes to degree 0 alone.
  p = std::min(p, order);
  for (int k = 0; k < count; ++k) {
    const int j = points_index(list + k);
    const double* r = coord + static_cast<long>(j - 1) * ld;
    const double dx = r[0] - cx, dy = r[1] - cy, dz = r[2] - cz;
    const double rxy = std::sqrt(dx * dx + dy * dy);
    const double rho = std::sqrt(rxy * rxy + dz * dz);
    double ct = rho > 0.0 ? dz / rho : 1.0;
    get_legendre<order>(p, ct, pm);
    // e^{-i phi}
    const cplx e1 = rxy > 0.0 ? cplx(dx / rxy, -dy / rxy) : cplx(1.0, 0.0);
    double rn = x(j);
    for (int n = 0; n <= p; ++n) {
      cplx em(1.0, 0.0);
      for (int m = 0; m <= n; ++m) {
        mpole(m, n) += rn * yn(m, n) * pm(m, n) * em;
        em = cmul(em, e1);
      }
      rn *= rho;
    }
  }
  // The weights are real, so negative orders are conjugates of the positive ones. They are set
  // once, after all points have been summed.
  for (int n = 1; n <= p; ++n)
    for (int m = 1; m <= n; ++m) mpole(-m, n) = std::conj(mpole(m, n));
}

// Fills pm with the associated Legendre functions, sign (-1)^m included, so pm(1, 1) is -s. An x
// outside -1 to 1, as rounding may give, is clamped in the caller's variable, which is why it is
// passed by reference. Entries for -m repeat those for m, and the sign of m enters through the
// phase factor.
template <int P>
void get_legendre(int p, double& x, real_table_of<P>& pm) {
  p = std::min(p, P);
  double s;
  if (x * x >= 1.0) {
    x = x > 0.0 ? 1.0 : -1.0;
    s = 0.0;
  } else {
    s = std::sqrt(1.0 - x * x);
  }
  pm(0, 0) = 1.0;
  if (p >= 1) {
    pm(0, 1) = x;
    pm(1, 1) = -s;
  }
  if (p >= 2) {
    pm(0, 2) = (3.0 * x * x - 1.0) / 2.0;
    pm(1, 2) = -3.0 * x * s;
    pm(2, 2) = 3.0 * s * s;
  }
  if (p > 2) {
    double dfact = 3.0, si = s * s;  // (2i-1)!! and s^i for i = 2
    for (int i = 3; i <= p; ++i) {
      dfact *= 2 * i - 1;
      si *= s;
      // For i = 3 the double factorial is 3 * 5 = 15, giving -15 s^3.
      pm(i, i) = (i % 2 == 0 ? 1.0 : -1.0) * dfact * si;
    }
    for (int j = 3; j <= p; ++j)
      for (int k = j - 1; k >= 0; --k) {
        double v = (2 * j - 1) * x * pm(k, j - 1);
        // For k = j - 1 the degree j - 2 function does not exist, so its term is left out and not
        // read from the table.
        if (k <= j - 2) v -= (j - 1 + k) * pm(k, j - 2);
        pm(k, j) = v / (j - k);
      }
  }
  for (int n = 1; n <= p; ++n)
    for (int m = 1; m <= n; ++m) pm(-m, n) = pm(m, n);
}

// The template is defined in this source file, so the two orders used elsewhere are instantiated
// explicitly.
template void get_legendre<order>(int, double&, real_table&);
template void get_legendre<atom_order>(int, double&, atom_real_table&);

namespace {

// Leaf multipoles and the upward pass at order P.
template <int P>
void step1(const double* coord, int ld, View1<const double> x, multipole_fn_of<P> multipoles) {
  if constexpr (P == order) {
    // The default moments exist for order 3 alone. At the atom order the caller has to supply a
    // function.
    if (!multipoles) multipoles = normal_multipoles;
    for (int k = 1; k <= nbox; ++k) {
      b(k).mpole.fill(cplx(0.0, 0.0));
      b(k).local_exp.fill(cplx(0.0, 0.0));
    }
  } else {
    wide_mpole<P>.assign(static_cast<std::size_t>(nbox), expansion_of<P>());
    wide_local<P>.assign(static_cast<std::size_t>(nbox), expansion_of<P>());
  }
  for (int k = 1; k <= nbox; ++k) {
    box_rec& bk = b(k);
    if (bk.nchild > 0) continue;
    multipoles(bk.centre(1), bk.centre(2), bk.centre(3), bk.first_point, bk.npts, tables<P>::pmn(),
               tables<P>::y_norm(), coord, ld, x, mpole_of<P>(k), P);
  }
  // Upward pass: M_j^k(parent) from the children's moments.
  const translation_coefs<P>& cf = coefs<P>;
  expansion_of<P> yv;
  double rho;
  // Runs from the deepest level upwards so that a child's moments are complete before its parent
  // collects them. It stops at level 2, as level 1 has no far pairs to use its moments.
  for (int l = nlev - 1; l >= 2; --l) {
    for (int ip = level(l); ip < level(l + 1); ++ip) {
      box_rec& bp = b(ip);
      if (bp.nchild == 0) continue;
      expansion_of<P>& mp = mpole_of<P>(ip);
      for (int c = 1; c <= bp.nchild; ++c) {
        const box_rec& bc = b(bp.child(c));
        const expansion_of<P>& mc = mpole_of<P>(bp.child(c));
        harmonics<P>(bc.centre(1) - bp.centre(1), bc.centre(2) - bp.centre(2), bc.centre(3) - bp.centre(3), false,
                     rho, yv);
        double rp[P + 1];
        rp[0] = 1.0;
        for (int n = 1; n <= P; ++n) rp[n] = rp[n - 1] * rho;
        for (int j = 0; j <= P; ++j)
          for (int k = 0; k <= j; ++k) {
            cplx sum(0.0, 0.0);
            for (int n = 0; n <= j; ++n)
              for (int m = -n; m <= n; ++m) {
                // The coefficient is zero here, and the index k - m would lie outside the child's
                // moments of degree j - n.
                if (std::abs(k - m) > j - n) continue;
                const double f = cf.m2m[j][k][n][m + P] * rp[n];
                sum += f * cmul(mc(k - m, j - n), std::conj(yv(m, n)));
              }
            mp(k, j) += sum;
          }
      }
      // The next level up reads moments of negative order, so they must be filled in before it is
      // reached.
      for (int j = 1; j <= P; ++j)
        for (int k = 1; k <= j; ++k) mp(-k, j) = std::conj(mp(k, j));
    }
  }
}

// Multipole to local at order P.
template <int P>
void step2() {
  // With one level there are no far pairs, and pair_walk covers all interactions directly.
  if (nlev < 2) return;
  // The factors of a translation depend only on the offset between the two
  // boxes, which on one level is one of 7^3 grid steps: each is made once.
  constexpr int nterm = [] {
    // For a given j there are j + 1 values of k and (P - j + 1)^2 pairs (n, m). At order 3 that is
    // 16 + 18 + 12 + 4 = 50.
    int t = 0;
    for (int j = 0; j <= P; ++j) t += (j + 1) * (P - j + 1) * (P - j + 1);
    return t;
  }();  // (j, k >= 0, n <= P - j, m): 50 at order 3
  struct term {
    int j, k, n, m;
  };
  static term terms[nterm];
  static bool listed = false;
  if (!listed) {
    int t = 0;
    for (int j = 0; j <= P; ++j)
      for (int k = 0; k <= j; ++k)
        for (int n = 0; n <= P - j; ++n)
          for (int m = -n; m <= n; ++m) terms[t++] = {j, k, n, m};
    listed = true;
  }
  static std::vector<cplx> factors(343 * nterm);
  static std::vector<char> made(343);
  const translation_coefs<P>& cf = coefs<P>;
  expansion_of<P> yv;
  double rho;
  int cached_level = 0;
  for (int s = level(2); s <= nbox; ++s) {
    const box_rec& bs = b(s);
    const expansion_of<P>& ms = mpole_of<P>(s);
    const int lv = bs.box_level;
    // The factors contain powers of the distance, so those of another box edge cannot be reused.
    // cached_level starts at 0, which also clears whatever an earlier call left in these static
    // arrays.
    if (lv != cached_level) {
      std::fill(made.begin(), made.end(), 0);
      cached_level = lv;
    }
    const double step = d(lv);
    for (int q = 1; q <= bs.nfar; ++q) {
      const box_rec& bt = b(bs.far(q));
      expansion_of<P>& lt = local_of<P>(bs.far(q));
      const double dx = bs.centre(1) - bt.centre(1), dy = bs.centre(2) - bt.centre(2),
                   dz = bs.centre(3) - bt.centre(3);
      // Grid offset of the pair; -1 when the boxes are off the grid.
      int key = -1;
      if (step > 0.01) {
        const double o[3] = {dx / step, dy / step, dz / step};
        // The three offsets, each from -3 to 3, become digits of a number in base 7. Offset (2,
        // -1, 0) gives 5, then 37, then 262. Once the key is -1 it stays so, and the factors are
        // made locally without being kept.
        key = 0;
        for (double v : o) {
          const double r = std::nearbyint(v);
          if (std::fabs(v - r) > 1.0e-6 || std::fabs(r) > 3.0) key = -1;
          if (key >= 0) key = 7 * key + static_cast<int>(r) + 3;
        }
      }
      cplx local_factors[nterm];
      cplx* f = key >= 0 ? &factors[static_cast<size_t>(key) * nterm] : local_factors;
      if (key < 0 || !made[key]) {
        harmonics<P>(dx, dy, dz, true, rho, yv);
        double ir[P + 2];
        // ir[n] is rho^-(n+1), the decay of a multipole of degree n.
        ir[0] = 1.0 / rho;
        for (int n = 1; n <= P; ++n) ir[n] = ir[n - 1] / rho;
        for (int t = 0; t < nterm; ++t) {
          const term& e = terms[t];
          f[t] = cf.m2l[e.j][e.k][e.n][e.m + P] * ir[e.j + e.n] * yv(e.m - e.k, e.j + e.n);
        }
        if (key >= 0) made[key] = 1;
      }
      cplx acc[P + 1][P + 1] = {};
      for (int t = 0; t < nterm; ++t) {
        const term& e = terms[t];
        acc[e.j][e.k] += cmul(ms(e.m, e.n), f[t]);
      }
      for (int j = 0; j <= P; ++j)
        for (int k = 0; k <= j; ++k) {
          // Several far boxes add to the same local expansion, so the negative orders are set anew
          // from the running sum after each addition.
          lt(k, j) += acc[j][k];
          if (k > 0) lt(-k, j) = std::conj(lt(k, j));
        }
    }
  }
}

// Local to local at order P.
template <int P>
void step35() {
  if (nlev < 2) return;
  const translation_coefs<P>& cf = coefs<P>;
  expansion_of<P> yv;
  double rho;
  // Ascending numbers visit parents before children, so a box has already received its parent's
  // share when it hands its own expansion down. At the end a leaf holds the field of everything
  // outside its near region.
  for (int iq = level(2); iq <= nbox; ++iq) {
    const box_rec& bq = b(iq);
    const expansion_of<P>& lq = local_of<P>(iq);
    for (int c = 1; c <= bq.nchild; ++c) {
      const box_rec& bc = b(bq.child(c));
      expansion_of<P>& lc = local_of<P>(bq.child(c));
      // The offset runs from child to parent, opposite to the upward pass, and the l2l
      // coefficients are made for that direction.
      harmonics<P>(bq.centre(1) - bc.centre(1), bq.centre(2) - bc.centre(2), bq.centre(3) - bc.centre(3), false, rho,
                   yv);
      double rp[P + 1];
      rp[0] = 1.0;
      for (int n = 1; n <= P; ++n) rp[n] = rp[n - 1] * rho;
      for (int j = 0; j <= P; ++j)
        for (int k = -j; k <= j; ++k) {
          cplx sum(0.0, 0.0);
          for (int n = j; n <= P; ++n)
            for (int m = -n; m <= n; ++m) {
              if (std::abs(m - k) > n - j) continue;
              const double f = cf.l2l[j][k + P][n][m + P] * rp[n - j];
              sum += f * cmul(lq(m, n), yv(m - k, n - j));
            }
          lc(k, j) += sum;
        }
    }
  }
}

// Needs the tables of afmm_ini and a tree chosen by set_tesselation. The far field is gathered
// into the leaves first; then y is cleared, and near_pair and evaluate both have to add to it. ny
// is the length of y, which may differ from the number of points in the tree.
template <int P>
void afmm_of(const double* coord, int ld, View1<const double> x, View1<double> y, int ny, near_pair_fn near_pair,
             evaluation_fn_of<P> evaluate, multipole_fn_of<P> multipoles) {
  step1<P>(coord, ld, x, multipoles);
  step2<P>();
  step35<P>();
  for (int i = 1; i <= ny; ++i) y(i) = 0.0;
  pair_walk([&](int l1, int n1, int l2, int n2, bool same) { near_pair(l1, n1, l2, n2, coord, ld, x, y, same); });
  for (int k = 1; k <= nbox; ++k) {
    const box_rec& bk = b(k);
    if (bk.nchild > 0) continue;
    evaluate(bk.first_point, bk.npts, local_of<P>(k), P, bk.centre(1), bk.centre(2), bk.centre(3),
             tables<P>::y_norm(), tables<P>::pmn(), coord, ld, x, y);
  }
}

}  // namespace

// The three phases can also be run one by one at order 3, in the sequence step1, step2, step35.
// Their results stay in the box records.
void afmm_step1(const double* coord, int ld, View1<const double> x, multipole_fn multipoles) {
  step1<order>(coord, ld, x, multipoles);
}

void afmm_step2() { step2<order>(); }

void afmm_step35() { step35<order>(); }

void afmm(const double* coord, int ld, View1<const double> x, View1<double> y, int ny, near_pair_fn near_pair,
          evaluation_fn evaluate, multipole_fn multipoles) {
  afmm_of<order>(coord, ld, x, y, ny, near_pair, evaluate, multipoles);
}

// The expansions at this order live beside the boxes, so the order-3 expansions stored in the tree
// are left untouched.
void afmm_atom_order(const double* coord, int ld, View1<const double> x, View1<double> y, int ny,
                     near_pair_fn near_pair, evaluation_fn_of<atom_order> evaluate,
                     multipole_fn_of<atom_order> multipoles) {
  afmm_of<atom_order>(coord, ld, x, y, ny, near_pair, evaluate, multipoles);
}

template <int P>
double local_exp_value(const expansion_of<P>& le, int p, double dx, double dy, double dz, const real_table_of<P>& yn,
                       real_table_of<P>& pm) {
  p = std::min(p, P);
  const double rxy = std::sqrt(dx * dx + dy * dy);
  const double rho = std::sqrt(rxy * rxy + dz * dz);
  // At the centre all terms but degree 0 vanish, and returning here avoids dividing by rho = 0.
  if (rho == 0.0) return le(0, 0).real();
  double ct = dz / rho;
  get_legendre<P>(p, ct, pm);
  const cplx e1 = rxy > 0.0 ? cplx(dx / rxy, dy / rxy) : cplx(1.0, 0.0);
  cplx em[P + 1];
  em[0] = cplx(1.0, 0.0);
  for (int m = 1; m <= p; ++m) em[m] = cmul(em[m - 1], e1);
  double value = 0.0, rn = 1.0;
  for (int n = 0; n <= p; ++n) {
    double term = pm(0, n) * le(0, n).real();
    // Orders m and -m are conjugates, so together they give twice the real part. The m = 0 term
    // needs no factor because yn(0, n) is 1.
    for (int m = 1; m <= n; ++m) term += 2.0 * yn(m, n) * pm(m, n) * cmul(le(m, n), em[m]).real();
    value += rn * term;
    rn *= rho;
  }
  return value;
}

// Callers in other source files use both orders, so both are instantiated here.
template double local_exp_value<order>(const expansion&, int, double, double, double, const real_table&,
                                       real_table&);
template double local_exp_value<atom_order>(const atom_expansion&, int, double, double, double,
                                            const atom_real_table&, atom_real_table&);

}  // namespace karvo
