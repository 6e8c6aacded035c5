// One-electron matrix, two-electron store and nuclear energy of a VORLAN
// run, in the atom-pair storage: full NDDO terms for near pairs, charges
// and dipoles for intermediate pairs, point charges for far pairs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>


#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/cell_list.h"
#include "input/keywords.h"
#include "integrals/integrals.h"
#include "integrals/overlaps_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/vector_paths.h"
#include "results/results.h"
#include "scf/scf.h"
#include "vorlan/pair_kernels.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

int icalcn = -1;
Fixed2<double, 9, 9> di, dibits;
Fixed1<double, 45> e1b, e2a;
Fixed1<double, 2025> wjd, wkd;

void cut_off_line(std::string text, double value, std::string_view tag) {
  text.resize(56, ' ');
  files::write_line(chanel_c::iw, text + fmt::F(value, 12, 6) + std::string(tag));
}

// Values a pair keeps in w (what the Fock build walks past).
int stored_count(long code, int ni, int nj, int ti, int tj) {
  using vorlan_c::direct;
  using vorlan_c::semidr;
  const bool periodic = molkst_c::id > 0;
  if (code >= 0) {
    if (periodic) return ti * tj;
    return direct ? 0 : ti * tj;
  }
  if (semidr && !periodic) return 0;
  if (ni == 0 || nj == 0) return 0;
  if (code == -1) return 1;
  return ni > 1 && nj > 1 ? 7 : (ni > 1 || nj > 1 ? 4 : 1);
}

// The far pairs' point-charge values of a full build of a molecule, as
// outer1 gives them (the same operations in the same order, no fused
// multiply-add), for atom i with atoms 1..i-1 at once over contiguous
// coordinates: g[j].  The terms are then added in the pair walk's order.
struct FarPairs {
  std::vector<double> x, y, z, ham, tore, g;
  void take_atoms() {
    using common_arrays_c::coord;
    using common_arrays_c::nat;
    const int numat = molkst_c::numat;
    for (auto* v : {&x, &y, &z, &ham, &tore, &g}) v->assign(static_cast<std::size_t>(numat) + 4, 0.0);
    for (int j = 1; j <= numat; ++j) {
      const int e = nat(j);
      x[j] = coord(1, j);
      y[j] = coord(2, j);
      z[j] = coord(3, j);
      const double a = parameters_c::am(e);
      ham[j] = a > 0.0 ? 0.5 / a : 0.0;
      tore[j] = parameters_c::tore(e);
    }
  }
};

void far_scalar(FarPairs& f, int i, int j, int n) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4), a02 = a0 * a0;
  const double xi = f.x[i], yi = f.y[i], zi = f.z[i], hi = f.ham[i];
  for (; j <= n; ++j) {
    const double d0 = xi - f.x[j], d1 = yi - f.y[j], d2 = zi - f.z[j];
    const double r2 = d0 * d0 + d1 * d1 + d2 * d2;
    const double rho = hi + f.ham[j];
    f.g[j] = ev / std::sqrt(rho * rho + r2 / a02);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) int far_avx2(FarPairs& f, int i, int n) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4), a02 = a0 * a0;
  const double *x = f.x.data(), *y = f.y.data(), *z = f.z.data(), *ham = f.ham.data();
  const __m256d vxi = _mm256_set1_pd(x[i]), vyi = _mm256_set1_pd(y[i]), vzi = _mm256_set1_pd(z[i]);
  const __m256d vhi = _mm256_set1_pd(ham[i]), vev = _mm256_set1_pd(ev), va02 = _mm256_set1_pd(a02);
  int j = 1;
  for (; j + 3 <= n; j += 4) {
    const __m256d r2 = pair_kernels::squared_distances(vxi, vyi, vzi, x, y, z, j);
    _mm256_storeu_pd(f.g.data() + j, pair_kernels::monopoles(r2, vhi, ham, j, vev, va02));
  }
  return j;
}
#endif

void far_pairs(FarPairs& f, int i) {
  int j = 1;
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool avx2 = use_avx2();
  if (avx2) j = far_avx2(f, i, i - 1);
#endif
  far_scalar(f, i, j, i - 1);
}

// The diagonal elements of the atoms' own blocks during a full build, one
// contiguous row per orbital index: d[m][j] is element m + 1 of atom j
// (rows beyond an atom's orbitals are never read).
struct Diagonals {
  std::vector<double> d[9];
  int rows = 0;
  void set_up(int numat, int n) {
    rows = n > 1 ? std::max(n, 4) : n;
    for (int m = 0; m < 9; ++m) d[m].assign(m < rows ? static_cast<std::size_t>(numat) + 1 : 0, 0.0);
  }
};

// The far terms of row i to the atoms j < i: d[m][j] += -g[j] tore_i for
// every m below n (g zero for the listed partners, whose term -0.0 adds
// nothing), one pass over contiguous rows.
KARVO_VECTOR_BODY void far_rows_impl(Diagonals& s, const double* g, double tore_i, int i, int n) {
  const double t = -tore_i;
  double* __restrict d0 = s.d[0].data();
  double* __restrict d1 = n > 1 ? s.d[1].data() : nullptr;
  double* __restrict d2 = n > 1 ? s.d[2].data() : nullptr;
  double* __restrict d3 = n > 1 ? s.d[3].data() : nullptr;
  if (n <= 1) {
    for (int j = 1; j < i; ++j) d0[j] += g[j] * t;
  } else {
    for (int j = 1; j < i; ++j) {
      const double a = g[j] * t;
      d0[j] += a;
      d1[j] += a;
      d2[j] += a;
      d3[j] += a;
    }
  }
  for (int m = 4; m < n; ++m) {
    double* __restrict dm = s.d[m].data();
    for (int j = 1; j < i; ++j) dm[j] += g[j] * t;
  }
}
KARVO_AVX2_KERNEL(void, far_rows, (Diagonals & s, const double* g, double tore_i, int i, int n), (s, g, tore_i, i, n))

// Atom i's own diagonal elements e[0..N-1] and the core-core energy along
// row i, in the pair walk's order: the far terms of j = from..to-1.
template <int N>
inline void own_far_terms(const FarPairs& f, int from, int to, double tore_i, double* e, int n, double& enuc) {
  const double* g = f.g.data();
  const double* tore = f.tore.data();
  const int count = N >= 0 ? N : n;
  double s[9];
  for (int m = 0; m < count; ++m) s[m] = e[m];
  double c = enuc;
  for (int j = from; j < to; ++j) {
    const double tore_j = tore[j], gj = g[j];
    c += tore_i * tore_j * gj;
    const double a = -gj * tore_j;
    for (int m = 0; m < count; ++m) s[m] += a;
  }
  for (int m = 0; m < count; ++m) e[m] = s[m];
  enuc = c;
}
void own_far(const FarPairs& f, int from, int to, double tore_i, double* e, int n, double& enuc) {
  switch (n) {
    case 0: return own_far_terms<0>(f, from, to, tore_i, e, n, enuc);
    case 1: return own_far_terms<1>(f, from, to, tore_i, e, n, enuc);
    case 4: return own_far_terms<4>(f, from, to, tore_i, e, n, enuc);
    case 9: return own_far_terms<9>(f, from, to, tore_i, e, n, enuc);
    default: return own_far_terms<-1>(f, from, to, tore_i, e, n, enuc);
  }
}

// Near and intermediate partners j < i of atom i with their class codes (as
// ijbo gives them), for a full build of a molecule: down the table's column
// in storage order, or from the cells around i with the pair lists.
struct Partners {
  CellList cells;
  std::vector<int> candidates, atoms;
  std::vector<long> codes, listed;
  std::vector<double> r2;
  std::vector<std::uint64_t> marks;
  double reach = 0.0;
  void set_up() {
    using namespace vorlan_c;
    atoms.clear();
    codes.clear();
    if (lijbo && nijbo.allocated()) return;
    const int numat = molkst_c::numat;
    reach = std::sqrt(overlaps_c::cutof1);
    cells = CellList(View2<const double>(common_arrays_c::coord.data(), 3, numat), numat, std::max(1.0, 0.25 * reach));
    listed.assign(static_cast<std::size_t>(numat) + 1, -1);
    r2.assign(static_cast<std::size_t>(numat) + 1, 0.0);
    marks.assign(static_cast<std::size_t>(numat) / 64 + 1, 0);
  }
  void of(int i) {
    using namespace vorlan_c;
    atoms.clear();
    codes.clear();
    if (lijbo && nijbo.allocated()) {
      table_column_partners(i, [](int code) { return code != -1; }, atoms, codes);  // near and intermediate
      return;
    }
    for (int q = iij(i); q < numij(i); ++q) listed[ijall(q)] = iijj(q);
    const auto& coord = common_arrays_c::coord;
    const double xi[3] = {coord(1, i), coord(2, i), coord(3, i)};
    cells.around(xi, reach, candidates);
    // Marks of the partners within reach, read back in ascending order (the
    // table's), so that both forms add the same terms in the same order.
    // (The squared distances as vorlan_pair_r2 gives them for a molecule.)
    for (int j : candidates) {
      if (j >= i) continue;
      const double d[3] = {coord(1, j) - xi[0], coord(2, j) - xi[1], coord(3, j) - xi[2]};
      const double rr = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      r2[j] = rr;
      if (!(rr > overlaps_c::cutof1)) marks[j >> 6] |= std::uint64_t{1} << (j & 63);
    }
    for (int word = 0; word <= (i - 1) >> 6; ++word) {
      for (std::uint64_t bits = marks[word]; bits != 0; bits &= bits - 1) {
        const int j = word * 64 + __builtin_ctzll(bits);
        atoms.push_back(j);
        codes.push_back(r2[j] > overlaps_c::cutof2 || listed[j] < 0 ? -2 : listed[j]);
      }
      marks[word] = 0;
    }
    for (int q = iij(i); q < numij(i); ++q) listed[ijall(q)] = -1;
  }
};

void out_of_w(int kr, int i) {
  files::write_line(chanel_c::iw, " " + fmt::ld(kr) + " " + fmt::ld(molkst_c::n2elec + 101));
  files::write_line(chanel_c::iw, " Running out of storage for W in HCORE ");
  files::write_line(chanel_c::iw, " NUMBER OF ATOMS CALCULATED FOR 'W':" + fmt::ld(i));
  files::write_line(chanel_c::iw, " NUMBER OF ATOMS IN SYSTEM:" + fmt::ld(molkst_c::numat));
  karend("Running out of storage for W in HCORE");
}

}  // namespace

void hcore_for_vorlan() {
  using namespace common_arrays_c;
  using namespace vorlan_c;
  using molkst_c::efield;
  using molkst_c::enuclr;
  using molkst_c::mpack;
  using molkst_c::numat;
  const bool debug = has_keyword("HCORE");
  add_more_interactions();
  if (molkst_c::karerr) return;
  forget_columns();  // their distance classes belong to the last geometry
  const bool periodic = molkst_c::id > 0;
  if (molkst_c::numcal != icalcn) {
    if (debug || periodic) {
      cut_off_line(" Overlap Cutoff Distance:", std::sqrt(cutofs), " CUTOFS");
      cut_off_line(" Cutoff for quadrupolar and higher 2-electron integrals:", std::sqrt(overlaps_c::cutof2),
                   " CUTOF2");
      cut_off_line(" Cutoff for dipolar integrals:", std::sqrt(overlaps_c::cutof1), " CUTOF1");
      if (periodic) cut_off_line(" Madelung cutoff:", molkst_c::cutofp, " CUTOFP");
    }
    icalcn = molkst_c::numcal;
    read_field();
  }
  if (mode == 0) {
    enuclr = 0.0;
    for (int k = 1; k <= mpack; ++k) h(k) = 0.0;
  } else if (mode == -1) {
    for (int k = 1; k <= mpack; ++k) h(k) = -h(k);
    enuclr = -enuclr;
  } else {
    for (int k = 1; k <= mpack; ++k) h(k) = parth(k);
    enuclr = refnuc;
  }
  const bool field = std::fabs(efield(1)) > 1.0e-10 || std::fabs(efield(2)) > 1.0e-10 || std::fabs(efield(3)) > 1.0e-10;
  const double cfield = funcon_c::fpc(4) / funcon_c::fpc(3);
  const View1<double> ve1b(e1b.data(), 45), ve2a(e2a.data(), 45);
  // A full build of a molecule whose far and intermediate pairs keep
  // nothing and whose near pairs' integrals are recomputed where needed
  // takes each atom's near and intermediate partners from the pair storage
  // and the far pairs' values a row at a time.
  const bool full = mode == 0 && !periodic && direct && semidr && !molkst_c::method_pm7;
  static FarPairs far;
  static Partners partners;
  Diagonals diag;
  // The atoms' own blocks apart from the diagonal, together in own_block
  // (atom a's from own_block[own_start[a]]), not scattered through h.
  std::vector<long> own, own_start;
  std::vector<double> own_block, listed_enuc, listed_e1b;
  if (full) {
    far.take_atoms();
    int most = 0;
    for (int a = 1; a <= numat; ++a) most = std::max(most, iorbs(a));
    diag.set_up(numat, most);
    partners.set_up();
    own.resize(static_cast<std::size_t>(numat) + 1);
    own_start.resize(static_cast<std::size_t>(numat) + 2);
    own_start[1] = 0;
    for (int a = 1; a <= numat; ++a) {
      own[a] = ijbo(a, a);
      own_start[a + 1] = own_start[a] + iorbs(a) * (iorbs(a) + 1) / 2;
    }
    own_block.assign(static_cast<std::size_t>(own_start[numat + 1]) + 1, 0.0);
  }
  int kr = 1, next_i = 1, most_below = 0;
  for (int i = 1; i <= numat; ++i) {
    const int ni = nat(i), n_i = iorbs(i), ti = n_i * (n_i + 1) / 2;
    const double* xi = coord.ptr(1, i);
    const long bii = ijbo(i, i);
    bool i_moves = false;
    if (next_i <= numred && jopt(next_i) == i) {
      i_moves = true;
      ++next_i;
    }
    const double phi = field ? cfield * (xi[0] * efield(1) + xi[1] * efield(2) + xi[2] * efield(3)) : 0.0;
    if (mode == 0 && n_i > 0) {
      for (int m = 1; m <= n_i; ++m) {
        for (int k = 1; k < m; ++k) h(bii + m * (m - 1) / 2 + k) = 0.0;
        h(bii + m * (m + 1) / 2) = uspd(nfirst(i) + m - 1) - phi;
      }
      if (field && n_i > 1)
        for (int k = 1; k <= 3; ++k)
          h(bii + (k + 1) * k / 2 + 1) = -funcon_c::fpc(4) * efield(k) * parameters_c::dd(ni);
    }
    if (field && mode == 0) enuclr += phi * parameters_c::tore(ni);
    if (full) {
      // Every pair j < i as the pair-by-pair walk takes them, so that each
      // sum receives its terms in the same order: the near and
      // intermediate partners first with their own terms (those of atom i
      // and the core-core energy kept), their g then zero; the far terms
      // to the other atoms in one pass over the rows of diag; atom i's own
      // elements and enuclr along the row, the partners' kept terms in
      // their places.
      partners.of(i);
      far_pairs(far, i);
      double di_diag[9];
      for (int m = 1; m <= n_i; ++m) di_diag[m - 1] = h(bii + m * (m + 1) / 2);
      double* oi = own_block.data() + own_start[i] - 1;  // oi[k] is h(bii + k)
      for (int k = 1; k <= ti; ++k) oi[k] = h(bii + k);
      const double tore_i = far.tore[i];
      const int* listed = partners.atoms.data();
      const std::size_t count = partners.atoms.size();
      listed_enuc.resize(count);
      listed_e1b.resize(count * 9);
      for (std::size_t q = 0; q < count; ++q) {
        const int j = listed[q];
        const long code = partners.codes[q];
        const int nj = nat(j), n_j = iorbs(j);
        const double* xj = coord.ptr(1, j);
        double enuc = 0.0;
        if (code >= 0) {
          h1elec(ni, nj, xi, xj, View2<double>(di.data(), 9, 9));
          for (int m = 1; m <= n_i; ++m)
            for (int k = 1; k <= n_j; ++k) h(code + (m - 1) * n_j + k) += di(m, k);
          int k0 = kr;
          rotate(ni, nj, xi, xj, View1<double>(w).from(kr), k0, ve1b, ve2a, enuc);
        } else {
          int k0 = kr;
          outer2(ni, nj, xi, xj, View1<double>(w).from(kr), k0, ve1b, ve2a, enuc, false, true);
        }
        listed_enuc[q] = enuc;
        far.g[j] = 0.0;
        for (int m = 1, k = 1; m <= n_i; ++m)
          for (int l = 1; l <= m; ++l, ++k)
            if (l == m)
              listed_e1b[q * 9 + m - 1] = e1b(k);
            else
              oi[k] += e1b(k);
        double* oj = own_block.data() + own_start[j] - 1;
        for (int m = 1, k = 1; m <= n_j; ++m)
          for (int l = 1; l <= m; ++l, ++k)
            if (l == m)
              diag.d[m - 1][j] += e2a(k);
            else
              oj[k] += e2a(k);
      }
      if (most_below > 0) far_rows(diag, far.g.data(), tore_i, i, most_below);
      int from = 1;
      for (std::size_t q = 0; q < count; ++q) {
        own_far(far, from, listed[q], tore_i, di_diag, n_i, enuclr);
        enuclr += listed_enuc[q];
        for (int m = 0; m < n_i; ++m) di_diag[m] += listed_e1b[q * 9 + m];
        from = listed[q] + 1;
      }
      own_far(far, from, i, tore_i, di_diag, n_i, enuclr);
      for (int m = 0; m < n_i; ++m) diag.d[m][i] = di_diag[m];
      most_below = std::max(most_below, n_i);
      if (kr > molkst_c::n2elec + 1 && i != numat) {
        out_of_w(kr, i);
        return;
      }
      if (ti > 0) wstore(View1<double>(w).from(kr), kr, ni, ti);
      continue;
    }
    int next_j = 1;
    const int jmax = periodic ? i : i - 1;
    for (int j = 1; j <= jmax; ++j) {
      const int nj = nat(j), n_j = iorbs(j), tj = n_j * (n_j + 1) / 2;
      bool j_moves = false;
      if (next_j <= numred && jopt(next_j) == j) {
        j_moves = true;
        ++next_j;
      }
      const long code = ijbo(j, i);
      if (!(i_moves || j_moves || mode == 0)) {
        kr += stored_count(code, n_i, n_j, ti, tj);
        continue;
      }
      const double* xj = coord.ptr(1, j);
      const double cc = j == i ? 0.5 : 1.0;
      double enuc = 0.0;
      if (code >= 0 && !periodic) {
        h1elec(ni, nj, xi, xj, View2<double>(di.data(), 9, 9));
        for (int m = 1; m <= n_i; ++m)
          for (int k = 1; k <= n_j; ++k) h(code + (m - 1) * n_j + k) += di(m, k);
        const int k0 = kr;
        rotate(ni, nj, xi, xj, View1<double>(w).from(kr), kr, ve1b, ve2a, enuc);
        if (direct) kr = k0;
      } else if (code >= 0) {
        di.fill(0.0);
        double xx[3];
        for (int l1 = -molkst_c::l1u; l1 <= molkst_c::l1u; ++l1)
          for (int l2 = -molkst_c::l2u; l2 <= molkst_c::l2u; ++l2)
            for (int l3 = -molkst_c::l3u; l3 <= molkst_c::l3u; ++l3) {
              for (int k = 0; k < 3; ++k) xx[k] = xj[k] + l1 * tvec(k + 1, 1) + l2 * tvec(k + 1, 2) + l3 * tvec(k + 1, 3);
              h1elec(ni, nj, xi, xx, View2<double>(dibits.data(), 9, 9));
              for (int c = 1; c <= 9; ++c)
                for (int r = 1; r <= 9; ++r) di(r, c) += dibits(r, c);
            }
        if (j != i) {
          for (int m = 1; m <= n_i; ++m)
            for (int k = 1; k <= n_j; ++k) h(code + (m - 1) * n_j + k) += di(m, k);
        } else {
          for (int m = 1; m <= n_i; ++m)
            for (int k = 1; k <= m; ++k) h(bii + m * (m - 1) / 2 + k) += di(m, k);
        }
        const int k0 = kr;
        solrot(ni, nj, xi, xj, View1<double>(wjd.data(), 2025), View1<double>(wkd.data(), 2025), kr, ve1b, ve2a, enuc);
        for (int k = 0; k < kr - k0; ++k) {
          w(k0 + k) = wjd(k + 1);
          wk(k0 + k) = wkd(k + 1);
        }
      } else if (code == -2) {
        const int k0 = kr;
        outer2(ni, nj, xi, xj, View1<double>(w).from(kr), kr, ve1b, ve2a, enuc, periodic, semidr);
        if (periodic)
          for (int k = k0; k < kr; ++k) wk(k) = 0.0;
      } else {
        if (periodic) wk(kr) = 0.0;
        outer1(ni, nj, xi, xj, View1<double>(w).from(kr), kr, ve1b, ve2a, enuc, periodic, semidr);
      }
      enuclr += enuc;
      for (int k = 1; k <= ti; ++k) h(bii + k) += cc * e1b(k);
      const long bjj = ijbo(j, j);
      for (int k = 1; k <= tj; ++k) h(bjj + k) += cc * e2a(k);
      if (kr > molkst_c::n2elec + 1 && i != numat) {
        out_of_w(kr, i);
        return;
      }
    }
    if (periodic)
      for (int k = 0; k < ti * ti; ++k) wk(kr + k) = 0.0;
    if (ti > 0) wstore(View1<double>(w).from(kr), kr, ni, ti);
  }
  if (full)
    for (int a = 1; a <= numat; ++a)
      for (int m = 1, k = 1; m <= iorbs(a); ++m)
        for (int l = 1; l <= m; ++l, ++k)
          h(own[a] + k) = l == m ? diag.d[m - 1][a] : own_block[own_start[a] + k - 1];
  if (mode == -1) {
    for (int k = 1; k <= mpack; ++k) parth(k) = -h(k);
    refnuc = -enuclr;
  }
  if (cosmo_c::useps) addnucz();
  if (debug) {
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, std::string(10, ' ') + "ONE-ELECTRON MATRIX FROM HCORE");
    if (mode == -1) files::write_line(chanel_c::iw, std::string(10, ' ') + " AFTER REMOVAL OF TERMS FOR MOVING ATOMS");
    if (mode == 1) files::write_line(chanel_c::iw, std::string(10, ' ') + " AFTER ADDITION OF TERMS FOR MOVING ATOMS");
    vecprt_for_vorlan(h, molkst_c::norbs);
    const int used = kr - 1;
    if (used > 2000) files::write_line(chanel_c::iw, " THE TWO-ELECTRON MATRIX IS TOO LARGE TO PRINT");
    const int count = std::min(used, 2000);
    if (!periodic) {
      print_store("TWO-ELECTRON MATRIX IN HCORE", w, count);
    } else {
      print_store("TWO-ELECTRON J MATRIX IN HCORE", w, count);
      print_store("TWO-ELECTRON K MATRIX IN HCORE", wk, count);
    }
  }
}

void reset_hcore_for_vorlan_state() { icalcn = -1; }

}  // namespace karvo
