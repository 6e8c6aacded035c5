// The atom-pair index of the VORLAN storage: distance classes of all pairs,
// block offsets of the near pairs and of the atoms, and its later growth.
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "geometry/cell_list.h"
#include "input/input.h"
#include "input/keywords.h"
#include "integrals/overlaps_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "scf/iter_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

long npairs = 0;        // running count of stored pairs
int last_numcal = -1;   // calculation of the last add_more_interactions

// Atom of the last single search in the lists, and the searches of that
// atom in a row.
int last_searched = 0, searches_in_row = 0;
// Cells of the atoms at the present geometry, for the partners within the
// intermediate cut-off of an atom whose whole column is made.
CellList class_cells;
bool class_cells_made = false;
std::vector<int> class_candidates;
// Entries of the whole row that hold other than -1 (far), put back on the
// next atom's row: a row costs its partners, not numat.
std::vector<int> row_set;

// Value of a keyword given as " WORD=d"; false when the keyword is absent.
bool value_of(std::string_view word, double& v) {
  const int i = find_keyword(molkst_c::keywrd, word);
  if (i == 0) return false;
  v = keyword_number(molkst_c::keywrd, i + static_cast<int>(word.size()));
  return true;
}

void set_cut_offs() {
  using overlaps_c::cutof1;
  using overlaps_c::cutof2;
  using vorlan_c::cutofs;
  cutof2 = 144.0;
  cutof1 = 900.0;
  if (molkst_c::cutofp < 100.0) {
    cutof2 = molkst_c::cutofp * molkst_c::cutofp;
    cutof1 = cutof2 + 0.0001;
  }
  if (molkst_c::numat < 30) {
    cutof2 = 1.0e6;
    cutof1 = 1000010.0;
  }
  double d = 0.0;
  if (value_of(" CUTOFF=", d)) {
    cutof1 = d * d;
    cutof2 = d * d - 0.1;
  } else {
    if (value_of(" CUTOF1=", d)) cutof1 = d * d;
    if (value_of(" CUTOF2=", d)) cutof2 = d * d;
  }
  cutofs = 49.0;
  if (value_of(" CUTOFS=", d)) cutofs = d * d;
  vorlan_c::direct = vorlan_c::semidr = true;
  if (has_keyword(" NODIRECT")) {
    vorlan_c::direct = vorlan_c::semidr = false;
  } else if (has_keyword(" SEMIDIRECT")) {
    vorlan_c::direct = false;
    vorlan_c::semidr = true;
  }
  if (molkst_c::id > 0) vorlan_c::direct = vorlan_c::semidr = false;
  if (cutof2 > cutof1) {
    cutof1 = cutof2 + 0.0001;
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, " CUTOF1 WAS SET SMALLER THAN CUTOF2, RESET TO" + fmt::F(std::sqrt(cutof1), 12, 4));
    files::write_line(chanel_c::iw, "");
  }
}

// Whether the full table of numat^2 offsets is worth its memory: it answers
// a lookup at once, but grows with the square of the atoms where the lists
// grow with the stored pairs.  It is used while it takes no more than four
// times the lists or table_floor bytes; table_limit, when set, replaces the
// rule.
bool table_fits(long pairs) {
  const double bytes = 4.0 * molkst_c::numat * static_cast<double>(molkst_c::numat);
  if (vorlan_c::table_limit > 0.0) return bytes <= vorlan_c::table_limit;
  const double lists = 4.0 * (2.0 * static_cast<double>(pairs) + 2.0 * molkst_c::natoms);
  return bytes <= std::max(vorlan_c::table_floor, 4.0 * lists);
}

// Atoms j < i within reach of atom i, in no particular order; the cell list
// answers for molecules, a plain scan for systems with translation vectors
// (whose images the cells do not hold).
void partners(const CellList& cells, int i, double reach, std::vector<int>& out) {
  if (molkst_c::id > 0) {
    out.clear();
    for (int j = 1; j < i; ++j) out.push_back(j);
    return;
  }
  const double x[3] = {common_arrays_c::coord(1, i), common_arrays_c::coord(2, i), common_arrays_c::coord(3, i)};
  cells.around(x, reach, out);
  out.erase(std::remove_if(out.begin(), out.end(), [i](int j) { return j >= i; }), out.end());
}

// Without an index (matrices laid out by hand, outside a VORLAN set-up):
// every pair near, in storage order.
long every_pair_offset(int i, int j) {
  using vorlan_c::iorbs;
  if (i < j) std::swap(i, j);
  long k = 0;
  for (int a = 1; a < i; ++a) {
    for (int b = 1; b < a; ++b) k += static_cast<long>(iorbs(a)) * iorbs(b);
    k += static_cast<long>(iorbs(a)) * (iorbs(a) + 1) / 2;
  }
  for (int b = 1; b < j; ++b) k += static_cast<long>(iorbs(i)) * iorbs(b);
  return k;
}

}  // namespace

double vorlan_pair_r2(int i, int j) {
  const auto& coord = common_arrays_c::coord;
  double d[3];
  for (int k = 0; k < 3; ++k) d[k] = coord(k + 1, i) - coord(k + 1, j);
  if (molkst_c::id == 0) return d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  const auto& t = common_arrays_c::tvec;
  double best = 1.0e10;
  for (int l1 = -molkst_c::l1u; l1 <= molkst_c::l1u; ++l1)
    for (int l2 = -molkst_c::l2u; l2 <= molkst_c::l2u; ++l2)
      for (int l3 = -molkst_c::l3u; l3 <= molkst_c::l3u; ++l3) {
        double r2 = 0.0;
        for (int k = 1; k <= 3; ++k) {
          const double x = d[k - 1] - l1 * t(k, 1) - l2 * t(k, 2) - l3 * t(k, 3);
          r2 += x * x;
        }
        best = std::min(best, r2);
      }
  return best;
}

void fillij(bool count_only) {
  using namespace vorlan_c;
  using molkst_c::mpack;
  using molkst_c::n2elec;
  using overlaps_c::cutof1;
  using overlaps_c::cutof2;
  const int numat = molkst_c::numat;
  const bool first = !nijbo.allocated();
  long size = first ? 0 : mpack, n2 = first ? 0 : n2elec;
  if (first) {
    npairs = 0;
    morb = molkst_c::ispd > 0 ? 9 : 4;
  }
  if (!count_only && first) {
    if (lijbo) {
      try {
        nijbo.allocate_fill(-1, numat, numat);
      } catch (const std::bad_alloc&) {
        lijbo = false;
      }
    }
    if (!lijbo) {
      try {
        release_columns();
        iijj.allocate_fill(0, ij_dim);
        ijall.allocate_fill(0, ij_dim);
        iij.allocate_fill(0, molkst_c::natoms);
        numij.allocate_fill(0, molkst_c::natoms);
      } catch (const std::bad_alloc&) {
        iijj.deallocate();
        ijall.deallocate();
        iij.deallocate();
        numij.deallocate();
        karend("There is not enough memory to create the ijbo-type arrays");
        return;
      }
    }
  }
  set_cut_offs();
  const bool table = !count_only && lijbo, lists = !count_only && !lijbo;
  const bool later = !first && table;
  // Intermediate pairs are visited only where something depends on them.
  const bool need_middle = !semidr || (table && (first || later));
  const double reach = std::sqrt(need_middle ? cutof1 : cutof2);
  CellList cells;
  if (molkst_c::id == 0)
    cells = CellList(View2<const double>(common_arrays_c::coord.data(), 3, numat), numat, std::max(1.0, 0.5 * reach));
  std::vector<int> candidates, near;
  for (int i = 1; i <= numat; ++i) {
    const long ni = iorbs(i), ti = ni * (ni + 1) / 2;
    if (first) n2 += ti * ti;
    if (lists) iij(i) = static_cast<int>(npairs + 1);
    partners(cells, i, reach, candidates);
    // The intermediate pairs in any order; the near ones, whose blocks are
    // laid out in the partners' order, sorted.
    long middle = 0;
    near.clear();
    for (int j : candidates) {
      const double r2 = vorlan_pair_r2(i, j);
      if (r2 >= cutof1) continue;
      if (r2 < cutof2) {
        near.push_back(j);
      } else {
        const long nj = iorbs(j);
        ++middle;
        if (!semidr && first) n2 += ni > 1 && nj > 1 ? 7 : (ni > 1 || nj > 1 ? 4 : 1);
        if (table && nijbo(i, j) == -1) nijbo(i, j) = nijbo(j, i) = -2;
      }
    }
    std::sort(near.begin(), near.end());
    const long close = static_cast<long>(near.size());
    for (int j : near) {
      const long nj = iorbs(j), tj = nj * (nj + 1) / 2;
      if (later) {
        if (nijbo(i, j) >= 0) continue;
        nijbo(i, j) = nijbo(j, i) = static_cast<int>(size);
      } else if (table) {
        nijbo(i, j) = nijbo(j, i) = static_cast<int>(size);
      } else if (lists) {
        iijj(npairs + 1) = static_cast<int>(size);
        ijall(npairs + 1) = j;
      }
      ++npairs;
      size += ni * nj;
      if (!direct && first) n2 += ti * tj;
    }
    if (!semidr && first) n2 += (i - 1) - close - middle;  // far pairs
    if (!later) {
      if (table) nijbo(i, i) = static_cast<int>(size);
      if (lists) {
        iijj(npairs + 1) = static_cast<int>(size);
        ijall(npairs + 1) = i;
        numij(i) = static_cast<int>(npairs + 1);
      }
      ++npairs;
      size += ti;
      if (molkst_c::id > 0) n2 += ti * ti;
    }
  }
  mpack = static_cast<int>(size);
  if (count_only) {
    ij_dim = static_cast<int>(npairs);
    lijbo = table_fits(npairs);
  }
  if (first) {
    n2 = std::max<long>(n2, 2025) + 10;
    if (direct) n2 += molkst_c::ispd > 0 ? 2025 : 100;
    if (molkst_c::id > 0) n2 *= 2;
    n2elec = static_cast<int>(n2);
  }
}

namespace {

// The column of atom a, made in its slot when the slot holds another atom.
struct Column {
  vorlan_c::ColumnEntry* entry;
  int stamp;
};
Column column_of(int a) {
  using namespace vorlan_c;
  const int n = molkst_c::numat;
  if (column_rows != n + 1 || column_atom.empty() || column_next_stamp == std::numeric_limits<int>::max()) {
    column_rows = n + 1;
    column_next_stamp = 0;
    column_atom.assign(column_slots, 0);
    column_stamp.assign(column_slots, 0);
    column_entries.assign(static_cast<std::size_t>(column_slots) * (n + 1), ColumnEntry{0, 0});
  }
  const int s = a % column_slots;
  ColumnEntry* e = column_entries.data() + static_cast<std::size_t>(s) * (n + 1);
  if (column_atom[s] != a) {
    const int stamp = ++column_next_stamp;
    for (int q = iij(a); q < numij(a); ++q) e[ijall(q)] = ColumnEntry{stamp, iijj(q)};
    column_atom[s] = a;
    column_stamp[s] = stamp;
  }
  return {e, column_stamp[s]};
}

// Class of a pair that has no block: -1 far, -2 intermediate.
long unlisted_class(int i, int j) {
  double r2;
  if (molkst_c::id == 0) {
    const double* x = common_arrays_c::coord.ptr(1, i);
    const double* y = common_arrays_c::coord.ptr(1, j);
    const double d[3] = {x[0] - y[0], x[1] - y[1], x[2] - y[2]};
    r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  } else {
    r2 = vorlan_pair_r2(i, j);
  }
  return r2 > overlaps_c::cutof1 ? -1 : -2;
}

// Entry b (< a) of the column of a, its class found and kept when new.
long column_entry(const Column& c, int b, int a) {
  vorlan_c::ColumnEntry& x = c.entry[b];
  if (x.stamp == c.stamp) return x.value;
  const long v = unlisted_class(b, a);
  x = vorlan_c::ColumnEntry{c.stamp, static_cast<int>(v)};
  return v;
}

}  // namespace

long ijbo_search(int i, int j) {
  using namespace vorlan_c;
  if (lijbo) return every_pair_offset(i, j);
  const int a = std::max(i, j), b = std::min(i, j);
  if (a == b) return iijj(numij(a));  // the atom's own block, last of its list
  // The first search among the partners of an atom whose column is not at
  // hand: the first partner not below b in its list (ascending, a itself
  // last), found without branches on the data.  Searches of one atom in a
  // row read its column; a long run (a walk along all the partners) has
  // the classes of all partners below it found at once.
  if (a != last_searched) {
    last_searched = a;
    searches_in_row = 0;
    if (column_atom.empty() || column_atom[a % column_slots] != a) {
      const int* partner = ijall.data() - 1;
      const int first = iij(a);
      const int* p = partner + first;
      for (int len = numij(a) - first + 1; len > 1;) {
        const int half = len / 2;
        p += p[half - 1] < b ? half : 0;
        len -= half;
      }
      const int pos = static_cast<int>(p - partner) + (*p < b ? 1 : 0);
      return partner[pos] == b ? iijj(pos) : unlisted_class(i, j);
    }
  }
  const Column c = column_of(a);
  if (++searches_in_row == 32 && molkst_c::id == 0) {
    // The whole column of a in the row: far (-1) but for the partners within
    // the intermediate cut-off (-2) and those with blocks.
    const int numat = molkst_c::numat;
    const double reach = std::sqrt(overlaps_c::cutof1);
    if (!class_cells_made) {
      class_cells = CellList(View2<const double>(common_arrays_c::coord.data(), 3, numat), numat, std::max(1.0, 0.5 * reach));
      class_cells_made = true;
    }
    if (row.size() != static_cast<std::size_t>(numat) + 1) {
      row.assign(static_cast<std::size_t>(numat) + 1, -1);
      row_set.clear();
    }
    for (int k : row_set) row[k] = -1;
    row_set.clear();
    const double* x = common_arrays_c::coord.ptr(1, a);
    class_cells.around(x, reach, class_candidates);
    for (int k : class_candidates)
      if (k < a) {
        const double* y = common_arrays_c::coord.ptr(1, k);
        const double d[3] = {y[0] - x[0], y[1] - x[1], y[2] - x[2]};
        if (!(d[0] * d[0] + d[1] * d[1] + d[2] * d[2] > overlaps_c::cutof1)) {
          row[k] = -2;
          row_set.push_back(k);
        }
      }
    for (int q = iij(a); q <= numij(a); ++q) {
      row[ijall(q)] = iijj(q);
      row_set.push_back(ijall(q));
    }
    row_values = row.data();
    row_atom = a;
    return row[b];
  }
  return column_entry(c, b, a);
}

void ijbo_column_search(int a, const int* atoms, int n, long* out) {
  using namespace vorlan_c;
  if (lijbo || molkst_c::id != 0) {
    for (int q = 0; q < n; ++q) out[q] = ijbo_search(atoms[q], a);
    return;
  }
  // Partners below a read from a's column; any other one is searched.
  // Only a pair without a block needs its distance.
  const Column column = column_of(a);
  for (int q = 0; q < n; ++q) {
    const int b = atoms[q];
    out[q] = b < a ? column_entry(column, b, a) : ijbo_search(b, a);
  }
}

void add_more_interactions() {
  using namespace vorlan_c;
  if (!direct || !semidr || !lijbo) return;
  if (molkst_c::numcal != last_numcal) {
    last_numcal = molkst_c::numcal;
    return;
  }
  const long old = molkst_c::mpack;
  fillij(false);
  if (molkst_c::karerr) return;
  if (molkst_c::mpack <= old) return;
  const long grown = std::lround(1.2f * static_cast<float>(molkst_c::mpack));
  Array1<double> keep;
  auto enlarge = [&](Array1<double>& a, bool clear) {
    keep.allocate(old);
    std::copy(a.begin(), a.begin() + std::min<long>(old, static_cast<long>(a.size())), keep.begin());
    a.deallocate();
    a.allocate(grown);
    std::copy(keep.begin(), keep.end(), a.begin());
    if (clear) std::fill(a.begin() + old, a.end(), 0.0);
    keep.deallocate();
  };
  try {
    enlarge(iter_c::pold, true);
    enlarge(common_arrays_c::p, true);
    enlarge(common_arrays_c::h, false);
    enlarge(common_arrays_c::f, true);
    if (rapid) {
      enlarge(partp, true);
      enlarge(parth, true);
      enlarge(partf, true);
    }
  } catch (const std::bad_alloc&) {
    keep.deallocate();
    memory_error("add_more_interactions");
  }
}

void release_columns() {
  using namespace vorlan_c;
  last_searched = searches_in_row = row_atom = 0;
  std::vector<int>().swap(row);
  std::vector<int>().swap(row_set);
  row_values = nullptr;
  class_cells = CellList();
  class_cells_made = false;
  std::vector<int>().swap(class_candidates);
  column_rows = column_next_stamp = 0;
  std::vector<int>().swap(column_atom);
  std::vector<int>().swap(column_stamp);
  std::vector<ColumnEntry>().swap(column_entries);
}

void forget_columns() {
  using namespace vorlan_c;
  std::fill(column_atom.begin(), column_atom.end(), 0);
  last_searched = searches_in_row = row_atom = 0;
  class_cells_made = false;
}

void reset_fillij_state() {
  last_numcal = -1;
  release_columns();
}

}  // namespace karvo
