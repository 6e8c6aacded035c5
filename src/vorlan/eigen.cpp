// Canonical orbitals from the LMOs: the Fock matrix over one LMO set,
// diagonalised, and its eigenvectors taken back to the atomic orbitals;
// occupied and virtual sets apart, so no occupied-virtual mixing arises.
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "input/input.h"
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
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

// Turns two sets of localized orbitals into canonical ones and prints those nearest the
// occupied-virtual gap on request. For each set, eigen calls lmo_to_eigenvectors, which has
// flmofromfao build the packed Fock triangle, passes it to rsp and expands the result over the
// atomic orbitals. Both sets write from the first column of the same array c, so the occupied
// orbitals must be printed before the virtual call overwrites them. The energies of both sets end
// up side by side in eigs. After each set eigen checks molkst_c::karerr and stops if it is raised.
void out(const std::string& line) { files::write_line(chanel_c::iw, line); }

// Numbers of canonical occupied and virtual orbitals asked for.
void print_counts(int& m_occ, int& m_vir) {
  using molkst_c::keywrd;
  m_occ = m_vir = 8;
  if (has_keyword(" ALLVEC")) {
    m_occ = vorlan_c::noccupied;
    m_vir = vorlan_c::nvirtual;
  } else {
    int at = find_keyword(keywrd, "VECTORS(");
    if (at == 0) at = find_keyword(keywrd, "VECTORS=(");
    if (at > 0) {
      std::string copy = keywrd;
      const int close = index_from(copy, ")", at);
      // Text outside the parentheses is blanked so that a separator belonging to another keyword
      // is not found below.
      if (close > 0) blank(copy, close, static_cast<int>(copy.size()));
      blank(copy, 1, at - 1);
      m_occ = static_cast<int>(std::lround(keyword_number(copy, at)));
      int sep = index_from(copy, ",", at);
      const int colon = index_from(copy, ":", at);
      // The earlier of comma and colon separates the counts: VECTORS(4,6) asks for 4 occupied and
      // 6 virtual orbitals, while VECTORS(4) keeps 8 virtual.
      if (sep == 0 || (colon > 0 && colon < sep)) sep = colon;
      if (sep > 0) m_vir = static_cast<int>(std::lround(keyword_number(copy, sep + 1)));
    }
  }
  // Clamping keeps the first printed column, noccupied - m_occ + 1, at 1 or above.
  m_occ = std::max(0, std::min(m_occ, vorlan_c::noccupied));
  m_vir = std::max(0, std::min(m_vir, vorlan_c::nvirtual));
}

// Columns first..last of c, numbered from `number`, in blocks of eight.
void print_orbitals(const Array2<double>& c, const double* eig, int first, int last, int number) {
  using common_arrays_c::nat;
  static const char* const label[9] = {"S ", "Px", "Py", "Pz", "x2", "xz", "z2", "yz", "xy"};
  // Columns 3 to 12 come out as 3 to 10, then 11 to 12; with last below first nothing is printed.
  for (int from = first; from <= last; from += 8) {
    const int to = std::min(last, from + 7);
    out("");
    out("");
    std::string line = "    Root No.";
    for (int k = from; k <= to; ++k) line += fmt::I(number + k - first, 6) + "  ";
    out(line);
    out("");
    line = std::string(12, ' ');
    for (int k = from; k <= to; ++k) line += fmt::F(eig[k - 1], 8, 3);
    out(line);
    out("");
    for (int a = 1; a <= molkst_c::numat; ++a)
      for (int mu = common_arrays_c::nfirst(a); mu <= common_arrays_c::nlast(a); ++mu) {
        line = " " + std::string(label[mu - common_arrays_c::nfirst(a)]) + " " + elemts_c::elemnt(nat(a)) + " " +
               fmt::I(a, 5);
        for (int k = from; k <= to; ++k) line += fmt::F(c(mu, k), 8, 4);
        out(line + " ");
      }
  }
}

}  // namespace

// Fills fl with the lower triangle of F over the LMOs, row by row. flag must come in all zero and
// is handed back so; v needs one element per atomic orbital, weight and flag one per atom, indexed
// from 1.
void flmofromfao(int n, const Array1<int>& nc, const Array1<int>& nnc, const Array1<int>& ncmo, const Array1<int>& ic,
                 const Array1<double>& c, std::vector<char>& flag, std::vector<double>& weight, std::vector<double>& v,
                 std::vector<double>& fl) {
  using common_arrays_c::f;
  using common_arrays_c::nfirst;
  using vorlan_c::iorbs;
  std::fill(fl.begin(), fl.end(), 0.0);
  const double* fp = f.data();
  for (int i = 1; i <= n; ++i) {
    const int na = nc(i);
    long pos = ncmo(i);
    for (int q = 1; q <= na; ++q) {
      const int a = ic(nnc(i) + q);
      const double w = coefficient_weight(c, pos, iorbs(a));
      weight[a] = w;
      flag[a] = 1;
      pos += iorbs(a);
    }
    // v receives F c_i on the atoms of LMO i only; elsewhere it holds leftovers of earlier LMOs,
    // which flag keeps out of the sums below.
    for (int qa = 1; qa <= na; ++qa) {
      const int a = ic(nnc(i) + qa);
      double* y = v.data() + nfirst(a) - 1;
      for (int m = 0; m < iorbs(a); ++m) y[m] = 0.0;
      long pb = ncmo(i);
      for (int qb = 1; qb <= na; ++qb) {
        const int b = ic(nnc(i) + qb);
        const long off = ijbo(a, b);
        if (weight[b] > 1.0e-8 && off >= 0)
          vorlan_blocks::add_product(fp + off, a, iorbs(a), b, iorbs(b), c.data() + pb, y);
        // The offset advances for skipped atoms too, since their coefficients still occupy the
        // list.
        pb += iorbs(b);
      }
    }
    int a1, a2;
    const bool has_atoms = leading_atoms(nc, nnc, ic, i, a1, a2);
    for (int j = 1; j <= i && has_atoms; ++j) {
      int b1, b2;
      if (!leading_atoms(nc, nnc, ic, j, b1, b2)) continue;
      const long o[4] = {ijbo(a1, b1), ijbo(a1, b2), ijbo(a2, b1), ijbo(a2, b2)};
      bool any = false;
      double s = 0.0;
      for (long off : o)
        if (off >= 0) any = true, s += std::abs(fp[off]);
      // Pairs whose leading atoms share no block, or only negligible first elements, keep the zero
      // set at the start.
      if (!any || s < 1.0e-8) continue;
      double e = 0.0;
      long pj = ncmo(j);
      for (int q = 1; q <= nc(j); ++q) {
        const int b = ic(nnc(j) + q);
        if (flag[b]) {
          const double* y = v.data() + nfirst(b) - 1;
          for (int m = 1; m <= iorbs(b); ++m) e += c(pj + m) * y[m - 1];
        }
        pj += iorbs(b);
      }
      // Packed from zero: i = 3, j = 2 gives 3 + 2 - 1 = 4. The cast comes first because i * (i -
      // 1) overflows a 32-bit int beyond i = 46341.
      fl[static_cast<std::size_t>(i) * (i - 1) / 2 + j - 1] = e;
    }
    for (int q = 1; q <= na; ++q) flag[ic(nnc(i) + q)] = 0;
  }
}

void lmo_to_eigenvectors(int n, const Array1<int>& nc, const Array1<int>& nnc, const Array1<int>& ncmo,
                         const Array1<int>& ic, const Array1<double>& c, double* eig, double* vectors) {
  using common_arrays_c::nfirst;
  using vorlan_c::iorbs;
  const long norbs = molkst_c::norbs;
  if (n < 1) return;
  std::vector<double> fl, u, x;
  std::vector<char> flag;
  std::vector<double> weight;
  try {
    fl.assign(static_cast<std::size_t>(n) * n, 0.0);
    u.assign(static_cast<std::size_t>(n) * n, 0.0);
    x.assign(static_cast<std::size_t>(norbs), 0.0);
    flag.assign(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
    weight.assign(static_cast<std::size_t>(molkst_c::numat) + 1, 0.0);
  } catch (const std::bad_alloc&) {
    memory_error("DiagonaliseFockLMOScheme");
    return;
  }
  // x serves here as the work vector v, so it is cleared before each LMO is expanded below.
  flmofromfao(n, nc, nnc, ncmo, ic, c, flag, weight, x, fl);
  rsp(View1<double>(fl.data(), static_cast<long>(fl.size())), n, n, View1<double>(eig, n),
      View1<double>(u.data(), static_cast<long>(u.size())));
  for (long q = 0; q < norbs * n; ++q) vectors[q] = 0.0;
  for (int h = 1; h <= n; ++h) {
    std::fill(x.begin(), x.end(), 0.0);
    long pos = ncmo(h);
    for (int q = 1; q <= nc(h); ++q) {
      const int a = ic(nnc(h) + q);
      // Both nfirst and m count from 1 and x from 0, hence the 2: nfirst = 5 with m = 1 gives
      // x[4].
      for (int m = 1; m <= iorbs(a); ++m) x[nfirst(a) + m - 2] = c(pos + m);
      pos += iorbs(a);
    }
    for (long mu = 0; mu < norbs; ++mu) {
      if (std::abs(x[mu]) <= 1.0e-10) continue;
      // Orbital k gains LMO h times its eigenvector component. Eigenvectors lie in u one after
      // another: with n = 4, h = 3 and k = 1 the element is u[6].
      for (int k = 0; k < n; ++k) vectors[mu + norbs * k] += x[mu] * u[(h - 1) + static_cast<std::size_t>(n) * k];
    }
  }
}

void eigen(bool, bool print) {
  using namespace vorlan_c;
  using common_arrays_c::c;
  using common_arrays_c::eigs;
  // Both counts must be set before print_counts, which limits the requests by them.
  noccupied = molkst_c::nelecs / 2;
  nvirtual = molkst_c::norbs - noccupied;
  int m_occ = 0, m_vir = 0;
  if (print) print_counts(m_occ, m_vir);
  std::vector<double> eig_vir;
  try {
    // Released first so that the old and new arrays are never held together; the larger set
    // decides the number of columns.
    c.deallocate();
    c.allocate_fill(0.0, molkst_c::norbs, std::max(noccupied, nvirtual));
    eig_vir.assign(static_cast<std::size_t>(std::max(nvirtual, 1)), 0.0);
  } catch (const std::bad_alloc&) {
    memory_error("eigen");
    return;
  }
  lmo_to_eigenvectors(noccupied, ncf, nncf, ncocc, icocc, cocc, eigs.data(), c.data());
  if (molkst_c::karerr) return;
  const bool shown = print && m_occ + m_vir > 0;
  if (shown) {
    out("");
    out("  Occupied Orbitals");
    out("");
    // The highest m_occ orbitals: with 20 occupied and 8 asked for, columns 13 to 20.
    print_orbitals(c, eigs.data(), noccupied - m_occ + 1, noccupied, noccupied - m_occ + 1);
  }
  // The virtual energies follow the occupied ones in eigs.
  lmo_to_eigenvectors(nvirtual, nce, nnce, ncvir, icvir, cvir, eig_vir.data(), c.data());
  if (molkst_c::karerr) return;
  for (int k = 1; k <= nvirtual; ++k) eigs(noccupied + k) = eig_vir[k - 1];
  if (shown) {
    out("");
    out("  Virtual Orbitals");
    out("");
    // Columns restart at 1 for this set, but the printed numbers continue after the occupied ones.
    print_orbitals(c, eig_vir.data(), 1, m_vir, noccupied + 1);
  }
}

}  // namespace karvo
