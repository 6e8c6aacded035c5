// Starting LMOs from the Lewis structure: hybrids on every atom pointing at
// its bonded neighbours, a bonding and an antibonding pair of hybrids for
// every bond, and one hybrid for every lone pair and empty orbital.
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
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

void out(const std::string& line) { files::write_line(chanel_c::iw, line); }

// Running positions of the LMO builder: next free atom and coefficient
// offsets of each set, and the LMOs made so far.
struct Positions {
  long icocc = 0, icvir = 0, cocc = 0, cvir = 0;
  int nocc = 0, nvir = 0;
};

// The new LMO(s) of the element (a, b) recorded; their coefficients stand
// at the free positions already and their atom-list offsets are set.
void mlmo(Positions& at, int a, int b) {
  using namespace vorlan_c;
  const long pad2 = std::min<long>(2L * molkst_c::numat, ipad2), pad4 = std::min<long>(2L * molkst_c::norbs, ipad4);
  auto close = [&](Array1<double>& c, long dim, long& next, long used) {
    for (long q = next + used + 1; q <= std::min(next + pad4, dim); ++q) c(q) = 0.0;
    next += std::max(pad4, used);
  };
  if (a != 0) {
    const int k = ++at.nocc;
    ncocc(k) = static_cast<int>(at.cocc);
    ncf(k) = 1;
    icocc(nncf(k) + 1) = a;
    long used = iorbs(a);
    if (b != 0) {
      ncf(k) = 2;
      icocc(nncf(k) + 2) = b;
      used += iorbs(b);
    }
    at.icocc += pad2;
    close(cocc, cocc_dim, at.cocc, used);
  }
  if (b != 0) {
    const int v = ++at.nvir;
    ncvir(v) = static_cast<int>(at.cvir);
    long used = iorbs(b);
    if (a != 0) {
      nce(v) = 2;
      icvir(nnce(v) + 1) = a;
      icvir(nnce(v) + 2) = b;
      used += iorbs(a);
    } else {
      nce(v) = 1;
      icvir(nnce(v) + 1) = b;
    }
    at.icvir += pad2;
    close(cvir, cvir_dim, at.cvir, used);
  }
}

// The stores cannot take the next LMO: the advice line and the end of the
// job.  The suggested value is the average number of atoms per LMO at which
// stores sized as the set-up sizes them would hold need_occ and need_vir
// coefficients.
void no_room(long need_occ, long need_vir) {
  const float o = static_cast<float>(std::max(1, molkst_c::nelecs / 2));
  const float v = std::max(1.0f, static_cast<float>(molkst_c::norbs) - o);
  const float scale = static_cast<float>(molkst_c::numat) / static_cast<float>(molkst_c::norbs);
  const long suggest = std::max(std::lround(static_cast<float>(need_occ) / o * scale),
                                std::lround(static_cast<float>(need_vir) / v * scale));
  out(" THIS FAULT CAN PROBABLY BE CORRECTED BY USE OF KEYWORD 'NLMO=" + fmt::I(suggest, 3) + "'");
  out("");
  karend("VALUE OF NLMO IS TOO SMALL");
}

// Outcome of the bond builder.
enum class Bond { none, made, no_room };

// Occupied and virtual LMO of the bond a-b from the free pair of hybrids
// most strongly coupled by the Fock matrix.
Bond mbonds(const Positions& at, const Array2<double>& hyb, std::vector<char>& used, int a, int b) {
  using namespace vorlan_c;
  using common_arrays_c::f;
  using common_arrays_c::nfirst;
  const int na = iorbs(a), nb = iorbs(b);
  const long oab = ijbo(a, b);
  auto hybrid_of = [&](int atom, int m) { return &hyb(1, nfirst(atom) + m - 1); };
  int min_a = 0, min_b = 0, max_a = 0, max_b = 0;
  double w_min = 0.0, w_max = -1.0e5;
  bool any = false;
  for (int ha = 1; ha <= na; ++ha) {
    if (used[nfirst(a) + ha - 1]) continue;
    for (int hb = 1; hb <= nb; ++hb) {
      if (used[nfirst(b) + hb - 1]) continue;
      const double w = oab < 0 ? 0.0
                               : vorlan_blocks::sandwich(f.data() + oab, a, na, b, nb, hybrid_of(a, ha), hybrid_of(b, hb));
      any = true;
      if (w < w_min) w_min = w, min_a = ha, min_b = hb;
      if (w > w_max) w_max = w, max_a = ha, max_b = hb;
    }
  }
  if (!any) return Bond::none;
  int n_used = 0;
  for (int m = 1; m <= na; ++m) n_used += used[nfirst(a) + m - 1];
  for (int m = 1; m <= nb; ++m) n_used += used[nfirst(b) + m - 1];
  const long need_occ = at.cocc + na + nb - n_used, need_vir = at.cvir + na + nb - n_used;
  if (cocc_dim < need_occ || cvir_dim < need_vir) {
    no_room(need_occ, need_vir);
    return Bond::no_room;
  }
  int ha, hb;
  double t, s;
  if (w_max > -w_min) {
    ha = max_a, hb = max_b, t = -w_max, s = -1.0;
  } else if (min_a > 0) {
    ha = min_a, hb = min_b, t = w_min, s = 1.0;
  } else {
    // No coupling at all: the first free pair.
    ha = max_a, hb = max_b, t = 0.0, s = 1.0;
  }
  const double* xa = hybrid_of(a, ha);
  const double* xb = hybrid_of(b, hb);
  const double e_a = vorlan_blocks::sandwich(f.data() + ijbo(a, a), a, na, a, na, xa, xa);
  const double e_b = vorlan_blocks::sandwich(f.data() + ijbo(b, b), b, nb, b, nb, xb, xb);
  const double m = e_a - e_b, r = std::sqrt(4.0 * t * t + m * m);
  double c_a = r > 0.0 ? std::sqrt(0.5 * (1.0 + std::abs(m) / r)) : 0.5;
  c_a = std::min(0.866, std::max(0.5, c_a));
  const double c_b = t < 0.0 ? std::sqrt(1.0 - c_a * c_a) : -std::sqrt(1.0 - c_a * c_a);
  for (int q = 1; q <= na; ++q) {
    if (at.cocc + q <= cocc_dim) cocc(at.cocc + q) = c_a * xa[q - 1];
    if (at.cvir + q <= cvir_dim) cvir(at.cvir + q) = c_b * xa[q - 1];
  }
  for (int q = 1; q <= nb; ++q) {
    if (at.cocc + na + q <= cocc_dim) cocc(at.cocc + na + q) = s * c_b * xb[q - 1];
    if (at.cvir + na + q <= cvir_dim) cvir(at.cvir + na + q) = -s * c_a * xb[q - 1];
  }
  used[nfirst(a) + ha - 1] = 1;
  used[nfirst(b) + hb - 1] = 1;
  return Bond::made;
}

// The last free hybrid of an atom (scanning down from its last orbital), or 0.
int free_hybrid(const std::vector<char>& used, int atom) {
  for (int col = common_arrays_c::nlast(atom); col >= common_arrays_c::nfirst(atom); --col)
    if (!used[col]) return col;
  return 0;
}

// A lone pair's hybrid: on an sp atom the free hybrid with the most s
// character (the last of equal ones), or 0; on an atom with d orbitals the
// last free one.  The last free hybrid of an sp atom gave the lone pairs of
// N2 and CO a p orbital, so that a pi bond had to be made of the outward
// hybrids and a pi pair held bonding and antibonding LMOs both filled, a
// state the rotations cannot leave by symmetry.
int lone_pair_hybrid(const Array2<double>& hyb, const std::vector<char>& used, int atom) {
  if (vorlan_c::iorbs(atom) > 4) return free_hybrid(used, atom);
  int best = 0;
  double most = -1.0;
  for (int col = common_arrays_c::nlast(atom); col >= common_arrays_c::nfirst(atom); --col)
    if (!used[col] && hyb(1, col) * hyb(1, col) > most + 1.0e-12) {
      most = hyb(1, col) * hyb(1, col);
      best = col;
    }
  return best;
}

}  // namespace

void makvec() {
  using namespace vorlan_c;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  using common_arrays_c::p;
  using common_arrays_c::pdiag;
  const bool times = has_keyword(" TIMES");
  p.fill(0.0);
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const long off = ijbo(i, i);
    for (int m = 1; m <= iorbs(i); ++m) p(off + m * (m + 1) / 2) = pdiag(nfirst(i) + m - 1);
  }
  if (times) timer(" After entry to Makvec");
  buildf(common_arrays_c::f, partf, 0);
  if (molkst_c::karerr) return;
  if (times) timer(" After BUILDF in MAKV");
  Array2<double> hyb;
  std::vector<char> used;
  try {
    hyb.allocate_fill(0.0, morb, molkst_c::norbs);
    used.assign(static_cast<std::size_t>(molkst_c::norbs) + 1, 0);
  } catch (const std::bad_alloc&) {
    memory_error("makvec");
    return;
  }
  molkst_c::karerr = false;
  hybrid(hyb);
  if (molkst_c::karerr) return;
  Positions at;
  auto copy_hybrid = [&](Array1<double>& c, long from, int atom, int col) {
    for (int q = 1; q <= iorbs(atom); ++q) c(from + q) = hyb(q, col);
  };
  for (int k = 1; k <= lewis_tot; ++k) {
    const int a = lewis_elem(1, k), b = lewis_elem(2, k);
    // Room for the LMOs of the element whatever it is: two atoms and their
    // coefficients in each store.
    const long na = a >= 1 ? iorbs(a) : 0, nb = b >= 1 ? iorbs(b) : 0;
    if (at.icocc + 2 > icocc_dim || at.icvir + 2 > icvir_dim || at.cocc + na + nb > cocc_dim ||
        at.cvir + na + nb > cvir_dim) {
      no_room(at.cocc + na + nb, at.cvir + na + nb);
      return;
    }
    if (a <= 0) {
      if (b < 1 || at.nvir >= nvirtual) continue;
      const int col = free_hybrid(used, b);
      if (col == 0) continue;
      used[col] = 1;
      copy_hybrid(cvir, at.cvir, b, col);
      nnce(at.nvir + 1) = static_cast<int>(at.icvir);
      mlmo(at, 0, b);
    } else if (b <= 0) {
      if (at.nocc >= noccupied) continue;
      const int col = lone_pair_hybrid(hyb, used, a);
      if (col == 0) continue;
      used[col] = 1;
      copy_hybrid(cocc, at.cocc, a, col);
      nncf(at.nocc + 1) = static_cast<int>(at.icocc);
      mlmo(at, a, 0);
    } else {
      if (at.nocc >= noccupied || at.nvir >= nvirtual) continue;
      const Bond made = mbonds(at, hyb, used, a, b);
      if (made == Bond::no_room) return;
      if (made == Bond::none) continue;
      nncf(at.nocc + 1) = static_cast<int>(at.icocc);
      nnce(at.nvir + 1) = static_cast<int>(at.icvir);
      mlmo(at, a, b);
    }
  }
}

}  // namespace karvo
