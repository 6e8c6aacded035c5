// Housekeeping of one set of LMOs: dropping negligible atoms, packing and
// re-cutting the slots (tidy), the reordering of RAPID runs (selmos,
// compct) and the normalisation check (check).
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

void out(const std::string& line) { files::write_line(chanel_c::iw, line); }

// What tidy keeps between calls: the calculation whose keywords were read, the calculation whose
// virtual set was last tidied to the end, and for each kind (occupied, virtual) the step of its
// last reordering.
struct TidyMemory {
  int keywords_numcal = -1, virtual_numcal = -1;
  bool tidy = false, large = false;
  int step[2] = {0, 0};
};
TidyMemory memory;

// Drop the atoms at or below the threshold and lay the LMOs out one after
// another from the start of the stores; end(i) receives the end of LMO i.
void pack(int n, Array1<int>& nc, Array1<int>& ic, Array1<double>& c, Array1<int>& nnc, Array1<int>& ncmo,
          std::vector<int>& end, int& atoms_used, int& coefs_used, int& largest, int& smallest) {
  using vorlan_c::iorbs;
  // Write positions in the stores. Packing is done in place, so the LMOs must lie in ascending
  // order without overlap: then a and m never pass the place being read.
  long a = 0, m = 0;
  for (int i = 1; i <= n; ++i) {
    largest = std::max(largest, nc(i));
    smallest = std::min(smallest, nc(i));
    const long old_atoms = nnc(i);
    long old_c = ncmo(i);
    nnc(i) = static_cast<int>(a);
    ncmo(i) = static_cast<int>(m);
    int kept = 0;
    for (int q = 1; q <= nc(i); ++q) {
      const int x = ic(old_atoms + q), nx = iorbs(x);
      if (coefficient_weight(c, old_c, nx) > vorlan_c::thresh) {
        ic(++a) = x;
        for (int k = 1; k <= nx; ++k) c(m + k) = c(old_c + k);
        m += nx;
        ++kept;
      }
      // The read position also passes the coefficients of a dropped atom, or the next atom would
      // get the wrong ones.
      old_c += nx;
    }
    nc(i) = kept;
    // An absolute position, not a length: the callers take end minus ncmo as the number of
    // coefficients.
    end[i - 1] = static_cast<int>(m);
  }
  atoms_used = static_cast<int>(a);
  coefs_used = static_cast<int>(m);
}

// Slots re-cut from the top of a store down: each LMO from n to 2 gets its
// size and its share, capped at `cap`; LMO 1 keeps offset 0 and the rest.
template <typename T>
void recut(int n, Array1<T>& store, int dim, int used, int share, int cap, Array1<int>& offset,
           const std::vector<int>& size) {
  // What rounding left over from the shares, or the whole free room when share is 0. For dim 100,
  // sizes 30, 12, 25, share 11 and cap 30, left starts at 0. LMO 3 wants 36, gets 30 and leaves 6;
  // LMO 2 wants 23 and gets 29. The offsets become 70 and 41, and LMO 1 has 41 places for its 30.
  long top = dim, left = static_cast<long>(dim - used) - static_cast<long>(n) * share;
  for (int i = n; i >= 2; --i) {
    const long z = size[i - 1], want = z + share;
    long slot;
    if (want > cap) {
      slot = cap;
      left += want - cap;
    } else {
      slot = std::min<long>(cap, want + std::max<long>(0, left));
      left += want - slot;
    }
    top -= slot;
    const long from = offset(i);
    // While left is not negative, the new place is at or above the old one and may overlap it,
    // hence the copy from the last element down. Going from LMO n downward keeps the LMOs still to
    // be moved intact.
    for (long q = z; q >= 1; --q) store(top + q) = store(from + q);
    offset(i) = static_cast<int>(top);
  }
}

}  // namespace

void reset_tidy_state() { memory = TidyMemory{}; }

void tidy(int n, Array1<int>& nc, Array1<int>& ic, int ic_dim, Array1<double>& c, int c_dim, Array1<int>& nnc,
          Array1<int>& ncmo, int& atoms_used, int& coefs_used, int kind) {
  using molkst_c::numat;
  using molkst_c::numcal;
  std::vector<int> end;
  try {
    end.assign(static_cast<std::size_t>(std::max(n, molkst_c::norbs)) + 1, 0);
  } catch (const std::bad_alloc&) {
    memory_error("tidy");
    return;
  }
  if (memory.keywords_numcal != numcal) {
    memory.keywords_numcal = numcal;
    memory.tidy = has_keyword(" TIDY");
    memory.large = has_keyword(" LARGE");
  }
  // Leaves before the divisions by n; the two used counts stay as the caller passed them.
  if (n == 0) return;
  // Until the virtual set of this calculation has been tidied once, both kinds take the current
  // step as already handled, so these first calls do not reorder.
  if (numcal != memory.virtual_numcal) memory.step[0] = memory.step[1] = molkst_c::step_num;
  int largest = 0, smallest = 10000;
  pack(n, nc, ic, c, nnc, ncmo, end, atoms_used, coefs_used, largest, smallest);
  int& step = memory.step[kind == 1 ? 0 : 1];
  // Each set is reordered at most once per step, and only when at least two atoms stay fixed: with
  // 100 atoms, 98 moving ones pass and 99 do not.
  if (molkst_c::step_num > 1 && molkst_c::step_num != step) {
    step = molkst_c::step_num;
    if (vorlan_c::numred < numat - 1) {
      selmos(n, nc, ic, ic_dim, c, c_dim, nnc, ncmo, atoms_used, coefs_used, end, kind);
      if (molkst_c::karerr) return;
      // Packs in the new order. The largest and smallest counts carry on from the first call, so
      // they now also take in the counts after dropping: an LMO cut from 12 atoms to 9 can lower
      // the minimum to 9.
      pack(n, nc, ic, c, nnc, ncmo, end, atoms_used, coefs_used, largest, smallest);
    }
  }
  // Average free places per LMO for atoms (v) and coefficients (k); s is the average atom slot.
  int v = (ic_dim - atoms_used) / n, k = (c_dim - coefs_used) / n;
  const int s = ic_dim / n;
  // Too little room for the atom lists to grow. With s = 100 and 500 atoms the limit is max(20,
  // 20), so v = 15 ends the run, after the LMOs, packed and still consistent, are handed to
  // pinout.
  if (v + s < numat && v < std::max(20, s / 5)) {
    pinout(1);
    molkst_c::karerr = true;
    return;
  }
  std::string line = " MAX.:" + fmt::I(largest, 5) + " MIN.:" + fmt::I(smallest, 5) + " AVE. IC:" +
                     fmt::I(atoms_used / n, 5) + " AVE. C:" + fmt::I(coefs_used / n, 5);
  // With ample room the fixed share is dropped and recut deals out all the free room as leftover,
  // from the last LMO down. As v exceeds numat, the atom slots of LMOs 2 to n then all reach the
  // cap of numat.
  if (v > numat && k > n) {
    v = k = 0;
  } else {
    line += " FREE IC:" + fmt::I(v, 5) + " FREE C:" + fmt::I(k, 5);
  }
  if (memory.tidy) out(line);
  if (n >= 2) {
    std::vector<int> size(static_cast<std::size_t>(n));
    // The coefficient counts must be taken before recut moves ncmo, since end still refers to the
    // packed layout.
    for (int i = 1; i <= n; ++i) size[i - 1] = end[i - 1] - ncmo(i);
    recut(n, c, c_dim, coefs_used, k, molkst_c::norbs, ncmo, size);
    for (int i = 1; i <= n; ++i) size[i - 1] = nc(i);
    recut(n, ic, ic_dim, atoms_used, v, numat, nnc, size);
  }
  if (memory.tidy && memory.large) {
    out(" ADDRESSES IN TIDY");
    out("               NNC       NC     NCMO ");
    for (int i = 1; i <= n; ++i) out(fmt::I(i, 9) + fmt::I(nnc(i), 9) + fmt::I(nc(i), 9) + fmt::I(ncmo(i), 9));
    out(" Contents of IC");
    for (int i = 1; i <= n; ++i) {
      std::string l = fmt::I(i, 4);
      for (int q = 1; q <= nc(i); ++q) {
        if (q > 1 && (q - 1) % 19 == 0) {
          out(l);
          // Width 11 is the 4 of the LMO number plus the 7 of the first atom, which keeps the
          // columns of continued lines aligned.
          l = fmt::I(ic(nnc(i) + q), 11);
        } else {
          l += fmt::I(ic(nnc(i) + q), q == 1 ? 7 : 4);
        }
      }
      out(l);
    }
  }
  // Set only here, at the end of a virtual call, so that an occupied call made earlier in the
  // calculation does not end the starting phase for the virtual set.
  if (kind == 2) memory.virtual_numcal = numcal;
}

// Unselected LMOs (order[first..] of the new order) moved up, the last one
// first, to lie one after another from the given atom and coefficient
// offsets on: each moves to a place at or above its own, so the copies run
// backward.
void compct(std::vector<int>& order, int first, int n, Array1<int>& nc, Array1<int>& ic, Array1<double>& c,
            Array1<int>& nnc, Array1<int>& ncmo, const std::vector<int>& size, int atoms_from, int coefs_from) {
  // All new places are worked out first, since each depends on the sizes before it. With 3, 4 and
  // 5 atoms in LMOs 1 to 3 and LMO 2 selected, LMO 1 goes from offset 0 to 4 and LMO 3 stays at 7.
  std::vector<long> at(static_cast<std::size_t>(n) + 1), cat(static_cast<std::size_t>(n) + 1);
  long a = atoms_from, m = coefs_from;
  for (int q = first; q < n; ++q) {
    const int l = order[q];
    at[q] = a;
    cat[q] = m;
    a += nc(l);
    m += size[l - 1];
  }
  for (int q = n - 1; q >= first; --q) {
    const int l = order[q];
    for (long t = nc(l); t >= 1; --t) ic(at[q] + t) = ic(nnc(l) + t);
    for (long t = size[l - 1]; t >= 1; --t) c(cat[q] + t) = c(ncmo(l) + t);
    nnc(l) = static_cast<int>(at[q]);
    ncmo(l) = static_cast<int>(cat[q]);
  }
}

// Puts the LMOs with a moving atom among the first two of their list in front, keeping the order
// within both groups, and renumbers them to match. The set must come packed, with end as pack left
// it, because sizes and new places rest on that.
void selmos(int n, Array1<int>& nc, Array1<int>& ic, int ic_dim, Array1<double>& c, int c_dim, Array1<int>& nnc,
            Array1<int>& ncmo, int atoms_used, int coefs_used, std::vector<int>& end, int kind) {
  using vorlan_c::jopt;
  using vorlan_c::numred;
  std::vector<char> moving(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
  for (int q = 1; q <= numred; ++q) moving[jopt(q)] = 1;
  std::vector<int> size(static_cast<std::size_t>(n)), order;
  std::vector<char> selected(static_cast<std::size_t>(n) + 1, 0);
  order.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) size[i - 1] = end[i - 1] - ncmo(i);
  long sel_atoms = 0, sel_coefs = 0;
  for (int i = 1; i <= n; ++i) {
    // An LMO without atoms has no first atom to test and goes with the unselected ones.
    if (nc(i) < 1) continue;
    const int first = ic(nnc(i) + 1), second = nc(i) > 1 ? ic(nnc(i) + 2) : first;
    if (moving[first] || moving[second]) {
      order.push_back(i);
      selected[i] = 1;
      sel_atoms += nc(i);
      sel_coefs += size[i - 1];
    }
  }
  const int nsel = static_cast<int>(order.size());
  // The selected LMOs are set aside, the others moved up behind the room
  // they need, and the selected ones written in front.
  std::vector<int> sel_ic;
  std::vector<double> sel_c;
  for (int l : order) {
    for (int t = 1; t <= nc(l); ++t) sel_ic.push_back(ic(nnc(l) + t));
    for (int t = 1; t <= size[l - 1]; ++t) sel_c.push_back(c(ncmo(l) + t));
  }
  for (int i = 1; i <= n; ++i)
    if (!selected[i]) order.push_back(i);
  compct(order, nsel, n, nc, ic, c, nnc, ncmo, size, static_cast<int>(sel_atoms), static_cast<int>(sel_coefs));
  long a = 0, m = 0;
  for (int q = 0; q < nsel; ++q) {
    const int l = order[q];
    for (int t = 1; t <= nc(l); ++t) ic(a + t) = sel_ic[a + t - 1];
    for (int t = 1; t <= size[l - 1]; ++t) c(m + t) = sel_c[m + t - 1];
    nnc(l) = static_cast<int>(a);
    ncmo(l) = static_cast<int>(m);
    a += nc(l);
    m += size[l - 1];
  }
  const bool occupied = kind == 1;
  // The front block must end at or before the first unselected LMO; when every LMO is selected,
  // the used length is the bound instead.
  const long lowest_c = nsel < n ? ncmo(order[nsel]) : coefs_used, lowest_a = nsel < n ? nnc(order[nsel]) : atoms_used;
  if (m > lowest_c || m > c_dim) {
    out(occupied ? " OCCUPIED C VECTOR DAMAGED IN SELMOS" : " VIRTUAL C VECTOR DAMAGED IN SELMOS");
    out(occupied ? " (THIS IS A BUG IN THE PROGRAM)" : "  (THIS IS A BUG IN THE PROGRAM)");
    karend("BUG IN SELMOS");
    return;
  }
  if (a > lowest_a || a > ic_dim) {
    out(occupied ? " OCCUPIED IC VECTOR DAMAGED IN SELMOS" : " VIRTUAL IC VECTOR DAMAGED IN SELMOS");
    out("  (THIS IS A BUG IN THE PROGRAM)");
    karend("BUG IN SELMOS");
    return;
  }
  // Records in the new order.
  std::vector<int> nc2(n), nnc2(n), ncmo2(n), end2(n);
  // Read into copies first: writing record q + 1 in place could destroy one that a later position
  // still needs.
  for (int q = 0; q < n; ++q) {
    const int l = order[q];
    nc2[q] = nc(l);
    nnc2[q] = nnc(l);
    ncmo2[q] = ncmo(l);
    end2[q] = ncmo(l) + size[l - 1];
  }
  for (int q = 0; q < n; ++q) {
    nc(q + 1) = nc2[q];
    nnc(q + 1) = nnc2[q];
    ncmo(q + 1) = ncmo2[q];
    end[q] = end2[q];
  }
  // Two electrons per selected occupied LMO. The virtual call adds its count to the occupied one,
  // so the occupied set must be reordered first: 30 occupied and 25 virtual give nelred 60 and
  // norred 55.
  if (occupied)
    vorlan_c::nelred = 2 * nsel;
  else
    vorlan_c::norred = nsel + vorlan_c::nelred / 2;
}

void check(int n, Array1<int>& nnc, Array1<int>& nc, Array1<int>& ic, int ic_dim, const Array1<int>& iorbs,
           Array1<int>& ncmo, Array1<double>& c, int c_dim) {
  using vorlan_c::ws;
  double e = 0.0;
  for (int i = 1; i <= n; ++i) {
    const long l = lmo_coefficients(ic, nnc(i), nc(i), iorbs);
    double s = 0.0;
    for (long q = 1; q <= l; ++q) s += c(ncmo(i) + q) * c(ncmo(i) + q);
    ws(i) = s;
    // Deviations add up over the set, so 200 LMOs each off by 0.001 give 0.2 and fail the test
    // below, though none of them is then listed in detail.
    e += std::abs(1.0 - s);
  }
  for (int i = 1; i <= n; ++i) {
    // A zero norm cannot be scaled; it adds 1 to the error, so the set is still reported.
    if (ws(i) <= 0.0) continue;
    const double scale = 1.0 / std::sqrt(ws(i));
    const long l = lmo_coefficients(ic, nnc(i), nc(i), iorbs);
    for (long q = 1; q <= l; ++q) c(ncmo(i) + q) *= scale;
  }
  if (e <= 0.1) return;
  out(" ERROR DETECTED IN SUBROUTINE CHECK");
  out("");
  out(" MAGNITUDE OF ERROR:" + fmt::F(e, 12, 6));
  out("");
  out(" NUMBER OF VECTORS:" + fmt::I(n, 8));
  out("");
  out(" L.M.O.s WERE NORMALIZED TO");
  out("");
  std::string line;
  for (int i = 1; i <= n; ++i) {
    line += fmt::F(ws(i), 16, 12);
    if (i % 5 == 0 || i == n) {
      out(line);
      line.clear();
    }
  }
  out("");
  for (int i = 1; i <= n; ++i) {
    if (std::abs(ws(i) - 1.0) <= 0.1) continue;
    out("");
    out("  DETAILS OF LMO" + fmt::I(i, 6) + " N:" + fmt::F(ws(i), 12, 6));
    out("");
    out(" NUMBER OF ATOMS IN LMO:         " + fmt::I(nc(i), 8));
    out(" STARTING ADDRESS OF LMO ATOMS:  " + fmt::I(nnc(i), 8));
    out(" STARTING ADDRESS OF LMO COEFFS.:" + fmt::I(ncmo(i), 8));
    out(" ATOM NUMBERS OF ATOMS IN LMO");
    line.clear();
    for (int q = 1; q <= nc(i); ++q) {
      line += fmt::I(ic(nnc(i) + q), 7);
      if (q % 10 == 0 || q == nc(i)) {
        out(line);
        line.clear();
      }
    }
    out(" NNC(I+1):" + fmt::I(nnc(i + 1), 8) + " NCVEC(I+1):" + fmt::I(ncmo(i + 1), 8));
    out(" ORBITAL COEFFICIENTS");
    // The coefficients are already normalised here; this factor brings back the values found on
    // entry for printing.
    const double back = std::sqrt(ws(i));
    long pos = ncmo(i);
    for (int q = 1; q <= nc(i); ++q) {
      const int x = ic(nnc(i) + q);
      line = fmt::I(q, 6) + fmt::I(x, 6);
      for (int m = 1; m <= std::min(iorbs(x), 9); ++m) line += fmt::F(c(pos + m) * back, 12, 6);
      out(line);
      pos += iorbs(x);
    }
    out(" NUMBER OF ORBITALS IN LMO:" + fmt::I(pos - ncmo(i), 8));
  }
  karend("Error detected in subroutine CHECK");
}

}  // namespace karvo
