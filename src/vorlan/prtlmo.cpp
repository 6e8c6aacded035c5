// Printing of the localized orbitals, and the copy of a matrix in the
// atom-pair storage into a packed lower triangle.
#include <new>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

void out(const std::string& line) { files::write_line(chanel_c::iw, line); }

}  // namespace

// Prints n LMOs of one set in the sequence given by order, whose entries count from 1. The offsets
// in nnc and ncmo count from 0, so the first atom of LMO l is ic(nnc(l) + 1).
void prtlmn(const Array1<int>& nnc, const Array1<int>& ic, const Array1<int>& ncmo, const Array1<double>& c,
            const Array1<int>& nc, int* order, const double* energy, int n) {
  using common_arrays_c::nat;
  using vorlan_c::iorbs;
  // Only the first entry is tested: if it is outside 1..n the whole list becomes 1, 2, ..., n. The
  // zeros prtlmo fills in lead here.
  if (n > 0 && (order[0] < 1 || order[0] > n))
    for (int k = 0; k < n; ++k) order[k] = k + 1;
  out(fmt::ld(" LOCALIZED MOLECULAR ORBITALS"));
  out("");
  out(" (PSI**2 IS 10000 TIMES THE SQUARE OF THE WAVE-FUNCTION ON AN ATOM)");
  out("");
  out("  LMO   ENERGY    ATOM PSI**2  ATOM PSI**2  ATOM PSI**2  ATOM PSI**2  ATOM PSI**2");
  std::vector<int> atom;
  std::vector<double> weight;
  for (int k = 1; k <= n; ++k) {
    const int l = order[k - 1];
    atom.clear();
    weight.clear();
    long pos = ncmo(l);
    for (int q = 1; q <= nc(l); ++q) {
      const int a = ic(nnc(l) + q);
      const double w = coefficient_weight(c, pos, iorbs(a));
      // The position moves on for atoms below the threshold too, or the next atom would be given
      // the wrong coefficients.
      pos += iorbs(a);
      if (w > 0.0002) {
        atom.push_back(a);
        weight.push_back(w);
      }
    }
    const std::size_t shown = std::min<std::size_t>(atom.size(), 20);
    // A selection sort that stops after the places to be printed, while each search runs over all
    // remaining atoms. Weights 0.1, 0.6, 0.3 become 0.6, 0.1, 0.3 and then 0.6, 0.3, 0.1.
    for (std::size_t s = 0; s < shown; ++s) {
      std::size_t big = s;
      for (std::size_t t = s + 1; t < atom.size(); ++t)
        if (weight[t] > weight[big]) big = t;
      std::swap(atom[s], atom[big]);
      std::swap(weight[s], weight[big]);
    }
    std::string line = fmt::I(k, 5) + fmt::F(energy[l - 1], 9, 4);
    for (std::size_t s = 0; s < shown; ++s) {
      // Five atoms fill a line; the 14 blanks match the widths 5 and 9 of the number and the
      // energy, so the columns stay aligned.
      if (s > 0 && s % 5 == 0) {
        out(line);
        line = std::string(14, ' ');
      }
      // The cast cuts off the fraction: a weight of 0.12345 prints as 1234.
      line += fmt::I(atom[s], 5) + " " + elemts_c::elemnt(nat(atom[s])) + fmt::I(static_cast<long long>(10000.0 * weight[s]), 5);
    }
    out(line);
  }
}

void prtlmo() {
  using namespace vorlan_c;
  using common_arrays_c::eigs;
  // Nothing else orders the LMOs: the order is made afresh (store order) at
  // every print, so that one left by a job of another size is never used.
  try {
    isort.deallocate();
    isort.allocate_fill(0, molkst_c::norbs);
  } catch (const std::bad_alloc&) {
    memory_error("prtlmo");
    return;
  }
  prtlmn(nncf, icocc, ncocc, cocc, ncf, isort.data(), eigs.data(), noccupied);
  // Virtual LMOs use the part of isort and eigs after the occupied ones. Their order entries and
  // printed numbers start again at 1.
  prtlmn(nnce, icvir, ncvir, cvir, nce, isort.data() + noccupied, eigs.data() + noccupied, nvirtual);
}

void convert_mat_packed_to_triangle(const Array1<double>& src, Array1<double>& dst) {
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  const long n = molkst_c::norbs;
  // Atom pairs without a stored block are skipped below, so their elements must be zero
  // beforehand.
  for (long k = 1; k <= n * (n + 1) / 2; ++k) dst(k) = 0.0;
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int j = 1; j <= i; ++j) {
      long q = ijbo(i, j);
      if (q < 0) continue;
      for (long mu = nfirst(i); mu <= nlast(i); ++mu) {
        // A diagonal block holds only its lower triangle, 10 values for 4 orbitals, while a block
        // of two atoms is full. Element (5, 2) goes to 5 * 4 / 2 + 2 = 12.
        const long top = j == i ? mu : nlast(j);
        for (long nu = nfirst(j); nu <= top; ++nu) dst(mu * (mu - 1) / 2 + nu) = src(++q);
      }
    }
}

}  // namespace karvo
