// Matrix blocks of the auxiliary file: overlap, density and bond orders,
// in full (packed lower triangle) or compressed, for ordinary runs and for
// the atom-pair storage of VORLAN runs.
#include <cmath>
#include <string>
#include <vector>

#include "auxfile/aux_lines.h"
#include "auxfile/auxfile.h"
#include "input/keywords.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

using namespace auxfile;
namespace ac = auxfile_c;

// Writes symmetric matrices as lower triangles, with element (r, c), c <= r, at r(r - 1)/2 + c,
// either in full or as a list of indices with a matching list of values. Ordinary runs pass packed
// arrays to lower_triangle or write_comp_vect; compressed bond orders and compressed VORLAN blocks
// gather elements in Kept for matrix_form. VORLAN blocks find a pair's elements through ijbo,
// where a negative value means that none are held. The flag compressed chooses the form, so the
// options must have been read. write_comp_vect itself sorts positions by magnitude and can
// normalise what it kept.
void write_comp_vect(int iunit, View1<const double> vec, long n, double thresh, bool normalise,
                     std::string_view name_idx, std::string_view name_coef, auxfile_c::Real fmt5) {
  // Positions are sorted, not values, so vec stays untouched and both lists come out in the same
  // order: 0.1, -0.9, 0.5 with a threshold of 0.2 gives positions 2, 3.
  std::vector<long> pos;
  for (long i = 1; i <= n; ++i)
    if (std::fabs(vec(i)) > thresh) pos.push_back(i);
  // Decreasing magnitude; equal magnitudes keep their order (lower position first).
  std::stable_sort(pos.begin(), pos.end(), [&](long a, long b) { return std::fabs(vec(a)) > std::fabs(vec(b)); });
  const long m = static_cast<long>(pos.size());
  double f = 1.0;
  // With nothing kept, s would be zero and pos[0] would not exist, so the factor stays 1.
  if (normalise && m > 0) {
    double s = 0.0;
    for (long i : pos) s += vec(i) * vec(i);
    // The norm is taken over the kept elements alone. Kept values -0.6 and 0.3 give s = 0.45 and f
    // = 1.4907; the sign change below then makes them 0.8944 and -0.4472.
    f = 1.0 / std::sqrt(s);
    // The overall sign of a vector is arbitrary, so it is fixed by making the largest element
    // positive.
    if (vec(pos[0]) < 0.0) f = -f;
  }
  const int w = m < 999 ? 3 : 6;
  put(iunit, " " + trim(name_idx) + "[" + count(m, w) + "]=");
  list(iunit, m, 20, [&](long long k) { return fmt::I(pos[static_cast<std::size_t>(k - 1)], 6); });
  put(iunit, " " + trim(name_coef) + "[" + count(m, w) + "]=");
  list(iunit, m, 10, [&](long long k) { return F(vec(pos[static_cast<std::size_t>(k - 1)]) * f, fmt5); });
}

namespace {

using namespace molkst_c;
using namespace common_arrays_c;

// The packed array is already in row order, so it is written as one run of n values without regard
// to where rows end.
void lower_triangle(int unit, std::string_view literal, View1<const double> v, long n) {
  key(unit, literal, n, ac::orbs2);
  put(unit, " #  Lower half triangle only");
  list(unit, n, 10, [&](long long i) { return F(v(i), ac::fmt9p4); });
}

// The matrix form: kept elements with their packed indices, in the order met.
struct Kept {
  std::vector<long> index;
  std::vector<double> value;
  void add(long i, double v) {
    // The cutoff is a fixed 0.05 on the magnitude, and 0.05 itself is dropped. Index and value are
    // added together, so the two vectors stay parallel.
    if (std::fabs(v) > 0.05) {
      index.push_back(i);
      value.push_back(v);
    }
  }
};

void matrix_form(int unit, const Kept& k, long size, std::string_view idx_key, std::string_view val_key) {
  const long m = static_cast<long>(k.index.size());
  const int w = m < 999 ? 3 : 6;
  // Items per line and field width change together so that a line stays at 120 characters: 20 * 6,
  // 15 * 8 or 10 * 12. The field has to hold the largest packed index: size 309 gives 47895, and
  // size 4469 gives 9988215.
  const int per = size < 310 ? 20 : size < 4470 ? 15 : 10;
  const int field = size < 310 ? 6 : size < 4470 ? 8 : 12;
  put(unit, " " + std::string(idx_key) + count(m, w) + "]=");
  list(unit, m, per, [&](long long i) { return fmt::I(k.index[static_cast<std::size_t>(i - 1)], field); });
  put(unit, " " + std::string(val_key) + count(m, w) + "]=");
  list(unit, m, 10, [&](long long i) { return F(k.value[static_cast<std::size_t>(i - 1)], ac::fmt9p4); });
}

void compressed_banner(int unit, std::string_view title) {
  banner(unit, title);
  put(unit, " #  Lower half triangle only");
}

// Counts from 1 and needs c <= r: (3, 2) gives 3 + 2 = 5, and (3, 3) gives 6.
long packed(long r, long c) { return r * (r - 1) / 2 + c; }

// Orbital (k, l) of the pair block (i, j), j < i, in the atom-pair storage.
double pair_element(const Array1<double>& m, long kk, int nj, int k, int l) {
  // kk is the offset just before the block, whose rows of nj elements follow one another: with nj
  // = 4, orbital k = 2 and l = 3 is element kk + 7.
  return m(kk + static_cast<long>(k - 1) * nj + l);
}

double pair_bond_order(int i, int j) {
  using vorlan_c::iorbs;
  const long kk = ijbo(i, j);
  // A sum of squares cannot be negative, so -1.0 clearly marks a pair without a block, as distinct
  // from a bond order of zero.
  if (kk < 0) return -1.0;
  double s = 0.0;
  // The bond order is the sum of the squared density elements over all orbital pairs of the two
  // atoms.
  for (long t = 1; t <= static_cast<long>(iorbs(i)) * iorbs(j); ++t) s += p(kk + t) * p(kk + t);
  return s;
}

// The full lower triangle of a matrix in atom-pair storage, a row at a time:
// at the start of each atom i atom(i), then for its orbital k fill(i, k, row)
// sets the elements of the row that are held, the others staying zero.
template <class Atom, class Fill>
void pair_lower_triangle(int unit, std::string_view literal, Atom atom, Fill fill) {
  using vorlan_c::iorbs;
  key(unit, literal, static_cast<long>(norbs) * (norbs + 1) / 2, ac::orbs2);
  put(unit, " #  Lower half triangle only");
  std::vector<double> row(static_cast<std::size_t>(norbs) + 1);
  for (int i = 1; i <= numat; ++i) {
    // Lets the caller prepare what holds for the whole atom once, before its rows are filled.
    atom(i);
    for (int k = 1; k <= iorbs(i); ++k) {
      // The same vector serves every row, so it has to be cleared: pairs without a block are
      // skipped by fill and would otherwise show values of an earlier row.
      std::fill(row.begin(), row.end(), 0.0);
      // The orbital's number in the whole basis, which is also the length of its row in the
      // triangle.
      const long r = nfirst(i) + k - 1;
      fill(i, k, row);
      list(unit, r, 10, [&](long long cix) { return F(row[static_cast<std::size_t>(cix)], ac::fmt9p4); });
    }
  }
}

}  // namespace

void overlap_block(int unit) {
  const long n = static_cast<long>(norbs) * (norbs + 1) / 2;
  // The overlap is rebuilt from h into a local array, so the caller needs no stored copy.
  Array1<double> s(n);
  fill_overlap_matrix(s);
  if (ac::compressed)
    write_comp_vect(unit, s, n, 1.0e-4, false, "OVERLAP_INDICES", "OVERLAP_COEFFICIENTS", ac::fmt9p4);
  else
    lower_triangle(unit, " OVERLAP_MATRIX[", s, n);
}

void density_block(int unit) {
  const long n = static_cast<long>(norbs) * (norbs + 1) / 2;
  // UHF runs write the two spin densities separately and no total; other runs write p alone.
  if (uhf) {
    if (ac::compressed) {
      write_comp_vect(unit, pa, n, 5.0e-4, false, "ALPHA_DENSITY_MATRIX_INDICES", "ALPHA_DENSITY_MATRIX_COEFFICIENTS",
                      ac::fmt9p4);
      write_comp_vect(unit, pb, n, 5.0e-4, false, "BETA_DENSITY_MATRIX_INDICES", "BETA_DENSITY_MATRIX_COEFFICIENTS",
                      ac::fmt9p4);
    } else {
      lower_triangle(unit, " ALPHA_DENSITY_MATRIX[", pa, n);
      lower_triangle(unit, " BETA_DENSITY_MATRIX[", pb, n);
    }
  } else if (ac::compressed) {
    write_comp_vect(unit, p, n, 5.0e-4, false, "DENSITY_MATRIX_INDICES", "DENSITY_MATRIX_COEFFICIENTS", ac::fmt9p4);
  } else {
    lower_triangle(unit, " TOTAL_DENSITY_MATRIX[", p, n);
  }
}

void bond_order_block(int unit) {
  // Bond orders are computed on demand. The second test covers the case that bonds leaves the
  // array unallocated, and then no block is written.
  if (!bondab.allocated()) bonds();
  if (!bondab.allocated()) return;
  const long n = static_cast<long>(numat) * (numat + 1) / 2;
  if (ac::compressed) {
    // Each pair once, j < i, under its packed index.
    Kept k;
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j < i; ++j) k.add(packed(i, j), bondab(packed(i, j)));
    matrix_form(unit, k, numat, "COMPRESSED_BOND_ORDERS_INDICES[", "COMPRESSED_BOND_ORDERS_VALUES[");
  } else {
    lower_triangle(unit, " BOND_ORDERS[", bondab, n);
  }
}

void vorlan_overlap_block(int unit) {
  using vorlan_c::iorbs;
  Fixed1<double, 9> bi, bj;
  // Divides the one-electron element by the mean beta, here the sum of two halves: betas of -20
  // and -30 give -10 - 15 = -25, so h = -5 means an overlap of 0.2. bi and bj must already hold
  // the values for the two atoms, since the lambda reads them by reference.
  auto overlap = [&](int j, long kk, int k, int l) {
    const double div = bi(k) + bj(l);
    return div != 0.0 ? pair_element(h, kk, iorbs(j), k, l) / div : 0.0;
  };
  if (ac::compressed) {
    compressed_banner(unit, " #    Compressed Overlap Matrix     #");
    Kept kept;
    for (int i = 1; i <= numat; ++i) {
      halved_betas(nat(i), bi);
      for (int j = 1; j < i; ++j) {
        const long kk = ijbo(i, j);
        if (kk < 0) continue;
        halved_betas(nat(j), bj);
        for (int k = 1; k <= iorbs(i); ++k)
          for (int l = 1; l <= iorbs(j); ++l)
            kept.add(packed(nfirst(i) + k - 1, nfirst(j) + l - 1), overlap(j, kk, k, l));
      }
      // An orbital overlaps itself by exactly 1. Other elements within an atom are zero, since its
      // orbitals are orthogonal, and so are not added.
      for (int k = 1; k <= iorbs(i); ++k) kept.add(packed(nfirst(i) + k - 1, nfirst(i) + k - 1), 1.0);
    }
    matrix_form(unit, kept, norbs, "COMPRESSED_OVERLAP_INDICES[", "COMPRESSED_OVERLAP_VALUES[");
    return;
  }
  pair_lower_triangle(
      unit, " OVERLAP_MATRIX[", [&](int i) { halved_betas(nat(i), bi); },
      [&](int i, int k, std::vector<double>& row) {
        for (int j = 1; j < i; ++j) {
          const long kk = ijbo(i, j);
          if (kk < 0) continue;
          halved_betas(nat(j), bj);
          for (int l = 1; l <= iorbs(j); ++l) row[static_cast<std::size_t>(nfirst(j) + l - 1)] = overlap(j, kk, k, l);
        }
        row[static_cast<std::size_t>(nfirst(i) + k - 1)] = 1.0;
      });
}

void vorlan_density_block(int unit) {
  using vorlan_c::iorbs;
  if (ac::compressed) {
    compressed_banner(unit, " #    Compressed Density Matrix     #");
    Kept kept;
    for (int i = 1; i <= numat; ++i) {
      for (int j = 1; j < i; ++j) {
        const long kk = ijbo(i, j);
        if (kk < 0) continue;
        for (int k = 1; k <= iorbs(i); ++k)
          for (int l = 1; l <= iorbs(j); ++l)
            kept.add(packed(nfirst(i) + k - 1, nfirst(j) + l - 1), pair_element(p, kk, iorbs(j), k, l));
      }
      // The block of an atom with itself is a packed triangle, unlike the rectangular pair blocks,
      // so pair_element does not apply: k = 3, l = 2 is element kk + 5.
      const long kk = ijbo(i, i);
      for (int k = 1; k <= iorbs(i); ++k)
        for (int l = 1; l <= k; ++l)
          kept.add(packed(nfirst(i) + k - 1, nfirst(i) + l - 1), p(kk + static_cast<long>(k) * (k - 1) / 2 + l));
    }
    matrix_form(unit, kept, norbs, "COMPRESSED_DENSITY_INDICES[", "COMPRESSED_DENSITY_VALUES[");
    return;
  }
  pair_lower_triangle(
      unit, " DENSITY_MATRIX[", [](int) {},
      [&](int i, int k, std::vector<double>& row) {
        for (int j = 1; j < i; ++j) {
          const long kk = ijbo(i, j);
          if (kk < 0) continue;
          for (int l = 1; l <= iorbs(j); ++l)
            row[static_cast<std::size_t>(nfirst(j) + l - 1)] = pair_element(p, kk, iorbs(j), k, l);
        }
        // Again the triangular block of the atom; l stops at k because the row ends at the
        // diagonal.
        const long kk = ijbo(i, i);
        for (int l = 1; l <= k; ++l)
          row[static_cast<std::size_t>(nfirst(i) + l - 1)] = p(kk + static_cast<long>(k) * (k - 1) / 2 + l);
      });
}

void vorlan_bond_order_block(int unit) {
  const long n = static_cast<long>(numat) * (numat + 1) / 2;
  if (ac::compressed) {
    compressed_banner(unit, " #     Compressed Bond Orders       #");
    Kept kept;
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j < i; ++j) {
        const double b = pair_bond_order(i, j);
        // The mark -1.0 has to be filtered here: add compares magnitudes, so it would pass the
        // cutoff and be written as a bond order.
        if (b >= 0.0) kept.add(packed(i, j), b);
      }
    matrix_form(unit, kept, numat, "COMPRESSED_BOND_ORDERS_INDICES[", "COMPRESSED_BOND_ORDERS_VALUES[");
    return;
  }
  key(unit, " BOND_ORDERS[", n, ac::orbs2);
  put(unit, " #  Lower half triangle only");
  for (int i = 1; i <= numat; ++i)
    list(unit, i, 10, [&](long long j) {
      // The diagonal is written as zero, and the mark for a pair without a block is turned into
      // zero below, so the triangle has its full n values.
      const double b = j < i ? pair_bond_order(i, static_cast<int>(j)) : 0.0;
      return F(b < 0.0 ? 0.0 : b, ac::fmt9p4);
    });
}

}  // namespace karvo
