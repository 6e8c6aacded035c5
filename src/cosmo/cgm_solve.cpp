// Screening charges of the linear-scaling cavity: A x = b by preconditioned
// conjugate gradients, with A applied as its diagonal, the stored near
// elements and the far field (direct sums, or the fast multipole method on
// the segment tree), and an exact inverse of each atom's diagonal block as
// the preconditioner.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "cosmo/cosmo_c.h"
#include "cosmo/linear_cosmo.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "numerics/blas.h"
#include "numerics/vector_paths.h"

namespace karvo {

namespace {

namespace cc = cosmo_c;
namespace cm = cosmo_mini;
namespace lc = linear_cosmo;

// Fine points of up to two segments at a time: position and area.
struct fine_point {
  double x, y, z, w;
};
std::vector<fine_point> slot[2];
int slot_segment[2] = {0, 0};

// Basis points of segment k (placed on its atom's sphere through the atom's
// frame) followed, unless ioldcv is 1, by its closure points.
const std::vector<fine_point>& segment_points(int k, int half) {
  std::vector<fine_point>& v = slot[half - 1];
  if (slot_segment[half - 1] == k) return v;
  v.clear();
  const int a = cc::iatsp(k);
  const double r = cc::srad(a);
  for (int e = 0; e < cc::nar_csm(k); ++e) {
    const int l = lc::nset(cc::nsetf(k) + e);
    double pos[3];
    for (int c = 1; c <= 3; ++c) {
      double dir = 0.0;
      for (int m = 1; m <= 3; ++m) dir += cc::dirvec(m, l) * cm::tm(m, c, a);
      pos[c - 1] = common_arrays_c::coord(c, a) + r * dir;
    }
    v.push_back({pos[0], pos[1], pos[2], cc::dirvec(4, l) * r * r});
  }
  if (cc::ioldcv != 1 && lc::nipsrs.allocated() && k <= static_cast<long>(lc::nipsrs.size())) {
    const int lo = k > 1 ? lc::nipsrs(k - 1) : 0;
    for (int c = lo + 1; c <= lc::nipsrs(k); ++c)
      v.push_back({lc::rsc(1, c), lc::rsc(2, c), lc::rsc(3, c), lc::rsc(4, c)});
  }
  slot_segment[half - 1] = k;
  return v;
}

// A new cavity may reuse segment numbers: forget the fetched points.
void forget_points() { slot_segment[0] = slot_segment[1] = 0; }

double squared_distance(int i, int j) {
  const double dx = cc::cosurf(1, i) - cc::cosurf(1, j), dy = cc::cosurf(2, i) - cc::cosurf(2, j),
               dz = cc::cosurf(3, i) - cc::cosurf(3, j);
  return dx * dx + dy * dy + dz * dz;
}
bool is_near(int i, int j) { return squared_distance(i, j) <= cc::disex2; }

double near_element(int i, int j) {
  const std::vector<fine_point>& pi = segment_points(i, 1);
  const std::vector<fine_point>& pj = segment_points(j, 2);
  double s = 0.0;
  for (const fine_point& u : pi)
    for (const fine_point& v : pj)
      s += u.w * v.w / std::sqrt((u.x - v.x) * (u.x - v.x) + (u.y - v.y) * (u.y - v.y) + (u.z - v.z) * (u.z - v.z));
  return s / (cc::cosurf(4, i) * cc::cosurf(4, j));
}

// Element of a pair visited by a product: the next stored near element, or 1/r.
double pair_element(int i, int j, long& pos) {
  const double d2 = squared_distance(i, j);
  return d2 <= cc::disex2 ? cm::a_part(++pos) : 1.0 / std::sqrt(d2);
}

// The pairs of one step of the pair walk, in the order every reader and
// writer of a_part shares: within a leaf, (i, j) with j before i in its
// list; otherwise every point of list 1 against every point of list 2.
template <typename F>
void for_pairs(int list1, int count1, int list2, int count2, bool same_box, F f) {
  using afmm_mod::points_index;
  for (int a = 0; a < count1; ++a) {
    const int i = points_index(list1 + a);
    const int nb = same_box ? a : count2;
    for (int c = 0; c < nb; ++c) f(i, points_index((same_box ? list1 : list2) + c));
  }
}

// Position of block element (i, j) of one atom in the preconditioner store.
long block_position(int i, int j) {
  const int a = cc::iatsp(i);
  const int k = std::max(i, j) - lc::npoints(a) + 1, l = std::min(i, j) - lc::npoints(a) + 1;
  return cm::iblock_pos(a) + static_cast<long>(k) * (k - 1) / 2 + l - 1;
}

// Index of the near elements of the direct order, made when they are
// stored: row_start[i-1] counts the near pairs of the rows before i and
// near_column[k] is the partner j of stored element k+1.  The products and
// the preconditioner find a row's near pairs through it instead of testing
// every pair of the row again.
std::vector<long> row_start;
std::vector<int> near_column;
const double* indexed_part = nullptr;  // the store the index was made with

bool near_index_valid(int n) {
  const std::size_t npart = cm::a_part.allocated() ? cm::a_part.size() : 0;
  return n > 0 && indexed_part == cm::a_part.data() && row_start.size() == static_cast<std::size_t>(n) + 1 &&
         row_start[static_cast<std::size_t>(n)] == static_cast<long>(npart) && near_column.size() == npart;
}

void forget_near_index() {
  row_start.clear();
  near_column.clear();
  indexed_part = nullptr;
}

// The elements of the direct order kept whole, row after row (row i, from
// 0, at i(i-1)/2 holding j = 0..i-1), when the index is made and the memory
// is there: the products then read them instead of forming them again.
std::vector<double> stored_rows;

void forget_stored_rows() { std::vector<double>().swap(stored_rows); }

bool rows_stored(int n) {
  return near_index_valid(n) && stored_rows.size() == static_cast<std::size_t>(n) * (n - 1) / 2;
}

// Element (i, j), j < i, of the direct order (from 0) into row i of e.
KARVO_VECTOR_BODY void form_row_impl(int i, const std::vector<double>& sx, const std::vector<double>& sy,
                                const std::vector<double>& sz, double* er) {
  const double xi = sx[i], yi = sy[i], zi = sz[i];
  for (int j = 0; j < i; ++j) {
    const double dx = xi - sx[j], dy = yi - sy[j], dz = zi - sz[j];
    er[j] = 1.0 / std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  for (long k = row_start[i]; k < row_start[i + 1]; ++k) er[near_column[k] - 1] = cm::a_part(k + 1);
}
KARVO_AVX2_KERNEL(void, form_row, (int i, const std::vector<double>& sx, const std::vector<double>& sy, const std::vector<double>& sz, double* er), (i, sx, sy, sz, er))

void store_rows(int n) {
  forget_stored_rows();
  try {
    stored_rows.resize(static_cast<std::size_t>(n) * (n - 1) / 2);
  } catch (const std::bad_alloc&) {
    return;  // the products form the elements as they go
  }
  std::vector<double> sx, sy, sz;
  segment_centres(sx, sy, sz);
  for (int i = 1; i < n; ++i) form_row(i, sx, sy, sz, stored_rows.data() + static_cast<std::size_t>(i) * (i - 1) / 2);
}

// Rows of A handled together by the direct product.
constexpr int block_rows = 4;

// y = A x through the index of the near elements, n > 0.  The rows go in
// blocks of block_rows, each row's elements taken from the stored rows or
// formed for the block, and the sums are taken in the order of aq_vec's pair
// loop (the own row of a y(i) first, then the later rows), so that every
// y(i) is the same to the last bit.
void indexed_product(int n, View1<const double> x, View1<double> y) {
  const bool stored = rows_stored(n);
  std::vector<double> sx, sy, sz, e, zero(static_cast<std::size_t>(n), 0.0);
  if (!stored) {
    segment_centres(sx, sy, sz);
    e.assign(static_cast<std::size_t>(block_rows) * n, 0.0);
  }
  const double* xv = x.data();
  double* yv = y.data();
  for (int i0 = 0; i0 < n; i0 += block_rows) {
    const int rows = std::min(block_rows, n - i0);
    double xr[block_rows] = {}, acc[block_rows] = {};
    const double* er[block_rows];
    for (int r = 0; r < block_rows; ++r) {
      const int i = i0 + r;
      if (r >= rows) {
        er[r] = zero.data();  // rows past the last one add nothing
        continue;
      }
      xr[r] = xv[i];
      if (stored) {
        er[r] = stored_rows.data() + static_cast<std::size_t>(i) * (i - 1) / 2;
      } else {
        form_row(i, sx, sy, sz, &e[static_cast<std::size_t>(r) * n]);
        er[r] = &e[static_cast<std::size_t>(r) * n];
      }
    }
    const double *e0 = er[0], *e1 = er[1], *e2 = er[2], *e3 = er[3];
    for (int j = 0; j < i0; ++j) {
      const double xj = xv[j];
      acc[0] += e0[j] * xj;
      acc[1] += e1[j] * xj;
      acc[2] += e2[j] * xj;
      acc[3] += e3[j] * xj;
      double yj = yv[j];
      yj += e0[j] * xr[0];
      yj += e1[j] * xr[1];
      yj += e2[j] * xr[2];
      yj += e3[j] * xr[3];
      yv[j] = yj;
    }
    // The pairs within the block, row after row.
    double yb[block_rows];
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < r; ++c) {
        const double el = er[r][i0 + c];
        acc[r] += el * xv[i0 + c];
        yb[c] += el * xr[r];
      }
      yb[r] = acc[r];
    }
    for (int r = 0; r < rows; ++r) yv[i0 + r] = yb[r];
  }
}

long read_position = 0;       // of aq_dir_int in a_part
double stored_tolerance = 0.01;
View1<double> block_store;    // where precond_aq_dir_int puts its elements

// y = A v.
void product(int n, View1<const double> v, View1<double> y) {
  if (n <= lc::max_direct_segments) {
    aq_vec(n, v, y, cm::a_diag);
    return;
  }
  cm::new_iteration = true;
  afmm(cc::cosurf.data(), 4, v, y, n, aq_dir_int, aq_mult_int);
  for (int i = 1; i <= n; ++i) y(i) += cm::a_diag(i) * v(i);
}

double dot(int n, View1<const double> u, View1<const double> v) {
  const int one = 1;
  return ddot_(&n, u.data(), &one, v.data(), &one);
}

// Near elements of the cavity in the order of its size into a_part, which
// is (re)sized to their count.
bool fill_near_elements(int n) {
  long count = 0;
  if (n <= lc::max_direct_segments)
    simulate_aq_vec(false, count);
  else
    count = count_short_ints(cc::cosurf.data(), 4, simulate_aq_dir_int, false);
  if (!cm::a_part.allocated() || static_cast<long>(cm::a_part.size()) != count) {
    try {
      cm::a_part.allocate(count);
    } catch (const std::bad_alloc&) {
      memory_error("cgm_solve");
      return false;
    }
  }
  if (n <= lc::max_direct_segments) {
    simulate_aq_vec(true, count);
    store_rows(n);
  } else {
    forget_near_index();
    forget_stored_rows();
    count_short_ints(cc::cosurf.data(), 4, simulate_aq_dir_int, true);
  }
  return true;
}

}  // namespace

void amat_diag(int n, View1<const int> segments, View1<double> diag) {
  forget_points();
  for (int k = 1; k <= n; ++k) {
    const int s = segments(k);
    const std::vector<fine_point>& v = segment_points(s, 1);
    double sum = 0.0;
    for (size_t p = 0; p < v.size(); ++p) {
      sum += 3.7221530869015833 * std::pow(v[p].w, 1.5);
      for (size_t q = 0; q < p; ++q)
        sum += 2.0 * v[p].w * v[q].w /
               std::sqrt((v[p].x - v[q].x) * (v[p].x - v[q].x) + (v[p].y - v[q].y) * (v[p].y - v[q].y) +
                         (v[p].z - v[q].z) * (v[p].z - v[q].z));
    }
    diag(s) = sum / (cc::cosurf(4, s) * cc::cosurf(4, s));
  }
}

void simulate_aq_vec(bool compute, long& count) {
  forget_points();
  forget_near_index();
  forget_stored_rows();
  count = 0;
  const int n = cc::nps;
  if (n <= 0) return;
  std::vector<double> sx, sy, sz, d2(static_cast<std::size_t>(n));
  segment_centres(sx, sy, sz);
  if (compute) {
    row_start.assign(static_cast<std::size_t>(n) + 1, 0);
    near_column.reserve(cm::a_part.allocated() ? cm::a_part.size() : 0);
  }
  for (int i = 1; i <= n; ++i) {
    if (compute) row_start[i - 1] = count;
    const double xi = sx[i - 1], yi = sy[i - 1], zi = sz[i - 1];
    for (int j = 0; j < i - 1; ++j) {
      const double dx = xi - sx[j], dy = yi - sy[j], dz = zi - sz[j];
      d2[j] = dx * dx + dy * dy + dz * dz;
    }
    for (int j = 1; j < i; ++j) {
      if (!(d2[j - 1] <= cc::disex2)) continue;
      ++count;
      if (!compute) continue;
      cm::a_part(count) = near_element(i, j);
      near_column.push_back(j);
    }
  }
  if (compute) {
    row_start[n] = count;
    indexed_part = cm::a_part.data();
  }
}

void simulate_aq_dir_int(int list1, int count1, int list2, int count2, const double*, int, bool same_box,
                         bool compute, long& count) {
  for_pairs(list1, count1, list2, count2, same_box, [&](int i, int j) {
    if (!is_near(i, j)) return;
    ++count;
    if (compute) cm::a_part(count) = near_element(i, j);
  });
}

void aq_vec(int n, View1<const double> x, View1<double> y, View1<const double> a_diag) {
  for (int i = 1; i <= n; ++i) y(i) = 0.0;
  if (near_index_valid(n)) {
    indexed_product(n, x, y);
    for (int i = 1; i <= n; ++i) y(i) += a_diag(i) * x(i);
    return;
  }
  long pos = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j) {
      const double e = pair_element(i, j, pos);
      y(i) += e * x(j);
      y(j) += e * x(i);
    }
  for (int i = 1; i <= n; ++i) y(i) += a_diag(i) * x(i);
}

void aq_dir_int(int list1, int count1, int list2, int count2, const double*, int, View1<const double> x,
                View1<double> y, bool same_box) {
  if (cm::new_iteration) {
    read_position = 0;
    cm::new_iteration = false;
  }
  for_pairs(list1, count1, list2, count2, same_box, [&](int i, int j) {
    const double e = pair_element(i, j, read_position);
    y(i) += e * x(j);
    y(j) += e * x(i);
  });
}

void aq_mult_int(int list, int count, const afmm_mod::expansion& local_exp, int p, double cx, double cy, double cz,
                 const afmm_mod::real_table& y_norm, afmm_mod::real_table& pmn, const double* coord, int ld,
                 View1<const double>, View1<double> y) {
  for (int a = 0; a < count; ++a) {
    const int i = afmm_mod::points_index(list + a);
    const double* r = coord + static_cast<long>(i - 1) * ld;
    y(i) += local_exp_value(local_exp, p, r[0] - cx, r[1] - cy, r[2] - cz, y_norm, pmn);
  }
}

void precond_aq_dir_int(int list1, int count1, int list2, int count2, const double*, int, bool same_box, bool,
                        long& count) {
  for_pairs(list1, count1, list2, count2, same_box, [&](int i, int j) {
    const double d2 = squared_distance(i, j);
    const bool near = d2 <= cc::disex2;
    if (near) ++count;
    if (cc::iatsp(i) == cc::iatsp(j))
      block_store(block_position(i, j)) = near ? cm::a_part(count) : 1.0 / std::sqrt(d2);
  });
}

void precondition(int n, View1<const double> a_diag, View1<double> m, int numat) {
  block_store = m;
  if (n <= lc::max_direct_segments && near_index_valid(n)) {
    // Same-atom pairs lie in the atom's run of segments; their near
    // elements are found in the row's part of the index.
    for (int i = 1; i <= n; ++i) {
      const int lo = lc::npoints(cc::iatsp(i));
      long k = row_start[i - 1];
      const long end = row_start[i];
      for (int j = lo; j <= i; ++j) {
        if (j == i) {
          m(block_position(i, i)) = a_diag(i);
          continue;
        }
        while (k < end && near_column[k] < j) ++k;
        const bool near = k < end && near_column[k] == j;
        m(block_position(i, j)) = near ? cm::a_part(k + 1) : 1.0 / std::sqrt(squared_distance(i, j));
      }
    }
  } else if (n <= lc::max_direct_segments) {
    long pos = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= i; ++j) {
        const double d2 = squared_distance(i, j);
        const bool near = j < i && d2 <= cc::disex2;
        if (near) ++pos;
        if (cc::iatsp(i) != cc::iatsp(j)) continue;
        m(block_position(i, j)) = i == j ? a_diag(i) : near ? cm::a_part(pos) : 1.0 / std::sqrt(d2);
      }
  } else {
    long total = 0;
    for (int a = 1; a <= numat; ++a) {
      const long ma = lc::npoints(a + 1) - lc::npoints(a);
      total += ma * (ma + 1) / 2;
    }
    for (long k = 1; k <= total; ++k) m(k) = 0.0;
    count_short_ints(cc::cosurf.data(), 4, precond_aq_dir_int, false);
    for (int i = 1; i <= n; ++i) m(block_position(i, i)) = a_diag(i);
  }
  int kmax = 0;
  for (int a = 1; a <= numat; ++a) kmax = std::max(kmax, lc::npoints(a + 1) - lc::npoints(a));
  if (cm::a_block.extent(1) < kmax) {
    try {
      cm::a_block.allocate(kmax, kmax);
    } catch (const std::bad_alloc&) {
      memory_error("precondition");
      return;
    }
  }
  const int lda = std::max(1L, cm::a_block.extent(1));
  for (int a = 1; a <= numat; ++a) {
    const int ma = lc::npoints(a + 1) - lc::npoints(a);
    if (ma == 0) continue;
    const long base = cm::iblock_pos(a);
    for (int k = 1; k <= ma; ++k)
      for (int l = 1; l <= k; ++l) cm::a_block(l, k) = m(base + static_cast<long>(k) * (k - 1) / 2 + l - 1);
    int info = 0;
    dpotrf_("U", &ma, cm::a_block.data(), &lda, &info, 1);
    if (info != 0) {
      // Not positive definite: the diagonal alone stands in for the block.
      files::write_line(chanel_c::iw, fmt::ld(" Error in decomposition of atom ") + fmt::ld(a) + fmt::ld(" = ") +
                                          fmt::ld(info));
      for (int k = 1; k <= ma; ++k)
        for (int l = 1; l <= k; ++l) {
          double& e = m(base + static_cast<long>(k) * (k - 1) / 2 + l - 1);
          e = l == k ? 1.0 / e : 0.0;
        }
      continue;
    }
    dpotri_("U", &ma, cm::a_block.data(), &lda, &info, 1);
    if (info != 0) {
      files::write_line(chanel_c::iw,
                        fmt::ld(" Error in Matrix invert ") + fmt::ld(a) + fmt::ld(" = ") + fmt::ld(info));
      karend(" Internal error");
      return;
    }
    for (int k = 1; k <= ma; ++k)
      for (int l = 1; l <= k; ++l) m(base + static_cast<long>(k) * (k - 1) / 2 + l - 1) = cm::a_block(l, k);
  }
}

void mult_triangle_vec(View1<const double> t, View1<const double> x, int k, View1<double> y) {
  for (int i = 1; i <= k; ++i) y(i) = 0.0;
  long pos = 0;
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j <= i; ++j) {
      const double e = t(++pos);
      y(i) += e * x(j);
      if (j < i) y(j) += e * x(i);
    }
}

void precondition_solve(View1<const double> m, View1<double> y, View1<const double> x, int n) {
  const int numat = molkst_c::numat;
  for (int a = 1; a <= numat; ++a) {
    const int ma = lc::npoints(a + 1) - lc::npoints(a);
    if (ma == 0) continue;
    mult_triangle_vec(m.from(cm::iblock_pos(a)), x.from(lc::npoints(a)), ma, y.from(lc::npoints(a)));
  }
}

double some_norm(View1<const double> v, int n) {
  double s = 0.0;
  for (int i = 1; i <= n; ++i) s = std::max(s, std::fabs(v(i)));
  return s;
}

void cgm_solve(View1<double> x, int n, View1<const double> b, View1<double> r, View1<double> p, View1<double> q,
               View1<double> z, View1<double> m, bool start, bool renew) {
  cm::new_iteration = true;
  const bool tree = n > lc::max_direct_segments;
  if (tree) {
    int status = 0;
    set_tesselation(lc::surface_handle, status);
    if (status != 0) {
      karend(" Internal error in cgm_solve");
      return;
    }
  }
  if (renew) {
    stored_tolerance = 0.01;
    Array1<int> all;
    try {
      if (static_cast<long>(cm::a_diag.size()) < n) cm::a_diag.allocate(n);
      all.allocate(n);
    } catch (const std::bad_alloc&) {
      memory_error("cgm_solve");
      return;
    }
    for (int i = 1; i <= n; ++i) all(i) = i;
    amat_diag(n, all, cm::a_diag);
    if (!fill_near_elements(n)) return;
    precondition(n, cm::a_diag, m, molkst_c::numat);
    if (molkst_c::karerr) return;
  }
  if (start) precondition_solve(m, x, b, n);
  product(n, x, q);
  for (int i = 1; i <= n; ++i) r(i) = b(i) - q(i);
  const double c = lc::c_proc;
  const double wanted = c < 0.2 ? 0.01 : c < 0.4 ? 0.001 : c < 0.6 ? 0.0001 : c < 0.8 ? 0.00001 : 0.000001;
  const double tolerance = std::min(wanted, stored_tolerance);
  stored_tolerance = tolerance;
  double err = some_norm(r, n);
  double rho_old = 0.0;
  for (int k = 1; k <= 100; ++k) {
    cm::new_iteration = true;
    precondition_solve(m, z, r, n);
    const double rho = dot(n, r, z);
    if (k == 1) {
      for (int i = 1; i <= n; ++i) p(i) = z(i);
    } else {
      const double beta = rho / rho_old;
      for (int i = 1; i <= n; ++i) p(i) = z(i) + beta * p(i);
    }
    product(n, p, q);
    const double pq = dot(n, p, q);
    // A residual of exactly zero leaves nothing to do: x is the solution.
    if (pq == 0.0) break;
    const double alpha = rho / pq;
    for (int i = 1; i <= n; ++i) {
      x(i) += alpha * p(i);
      r(i) -= alpha * q(i);
    }
    err = some_norm(r, n);
    if (err < tolerance) break;
    rho_old = rho;
  }
  if (err > tolerance)
    files::write_line(chanel_c::iw, fmt::ld(" Warning! cgm_solve finished with error = ") + fmt::ld(err));
}

}  // namespace karvo
