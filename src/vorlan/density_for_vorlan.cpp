// Density of the occupied LMOs and the electronic energy, in the atom-pair
// storage.
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"
#include "numerics/vector_paths.h"

namespace karvo {
namespace {

bool first = true, prnt = false;

// The occupied LMOs arranged atom by atom.  LMO l's atoms are
// atoms[listed[l]] .. atoms[listed[l + 1] - 1]: first its atoms with more
// than one orbital (heavy[l] of them), then those with one, each kind
// ascending; its coefficients, copied in that order, from coef[coef_at[l]]
// on, each atom's from start; twice[l] marks an LMO that lists an atom more
// than once.  The LMOs that hold atom i are lmo[e] for e = held[i] ..
// held[i + 1] - 1, ascending; self[e] is i's place in that LMO's list and
// other[e] the number of the LMO's atoms of the other kind below i.
struct AtomLists {
  const long *listed, *coef_at;
  const double* coef;
  const int *atoms, *start, *heavy;
  const char* twice;
  const long* held;
  const int *lmo, *self, *other, *order;
  int widest;
  double scale;
};

// Offsets of the blocks of atom i with its partners up to i, by partner
// number (column[j], negative for a pair without a block): the table's
// column where there is a table, else i's list (or, without an index, all
// atoms up to i) spread into a scratch column, cleared for the next atom.
class PartnerColumn {
 public:
  PartnerColumn() {
    using namespace vorlan_c;
    table_ = lijbo && nijbo.allocated();
    if (!table_) slot_.assign(static_cast<std::size_t>(molkst_c::numat) + 1, -1);
  }
  const int* column(int i) {
    using namespace vorlan_c;
    if (table_) return nijbo.ptr(1, i) - 1;
    for (int j : set_) slot_[j] = -1;
    if (!lijbo) {
      // i's listed partners (ascending, i itself last), looked up in one walk.
      set_.assign(ijall.data() + (iij(i) - 1), ijall.data() + numij(i));
    } else {
      // No index (storage laid out by hand): every pair has its block.
      set_.resize(static_cast<std::size_t>(i));
      for (int j = 1; j <= i; ++j) set_[static_cast<std::size_t>(j - 1)] = j;
    }
    found_.resize(set_.size());
    ijbo_column_search(i, set_.data(), static_cast<int>(set_.size()), found_.data());
    for (std::size_t q = 0; q < set_.size(); ++q) slot_[set_[q]] = static_cast<int>(found_[q]);
    return slot_.data();
  }

 private:
  bool table_ = false;
  std::vector<int> slot_, set_;
  std::vector<long> found_;
};

// The atoms in an order that keeps near atoms together (cells of about 3
// Angstrom along a Z curve): atoms taken one after another then share most
// of their LMOs, whose coefficients stay in the caches.  The order changes
// only the speed.
std::vector<int> atoms_in_space_order() {
  const int numat = molkst_c::numat;
  const auto& coord = common_arrays_c::coord;
  double low[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < 3; ++k)
    for (int i = 1; i <= numat; ++i) low[k] = i == 1 ? coord(k + 1, i) : std::min(low[k], coord(k + 1, i));
  std::vector<std::pair<std::uint64_t, int>> keyed(static_cast<std::size_t>(numat));
  for (int i = 1; i <= numat; ++i) {
    std::uint64_t key = 0;
    for (int k = 0; k < 3; ++k) {
      const double x = (coord(k + 1, i) - low[k]) / 3.0;
      const std::uint64_t cell = x < 2097151.0 ? static_cast<std::uint64_t>(x) : 2097151u;
      for (int bit = 0; bit < 21; ++bit) key |= ((cell >> bit) & 1u) << (3 * bit + k);
    }
    keyed[static_cast<std::size_t>(i - 1)] = {key, i};
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> order(static_cast<std::size_t>(numat));
  for (int t = 0; t < numat; ++t) order[static_cast<std::size_t>(t)] = keyed[static_cast<std::size_t>(t)].second;
  return order;
}

// The terms of the LMOs atom by atom into out (out[k] element k): each
// atom's blocks with its partners below it and its own block take the
// terms of every LMO that holds it, in the order of the LMOs, while they
// stay in the caches.  Every term is scale times the product of two
// coefficients (scale a power of two, so exactly the product scaled); the
// products and their sums are those of plain scalar code whatever the
// vector width (no fused multiply-add in the AVX2 form).  The partners are
// taken kind by kind (heavy atoms, then hydrogens) so that the block shapes
// do not change within a loop, and a partner without a block adds its terms
// to a scratch block instead of being skipped, so that the loops do not
// branch on the data.
KARVO_VECTOR_BODY void add_atoms_impl(double* out, const AtomLists& l) {
  using namespace vorlan_c;
  const int numat = molkst_c::numat;
  std::vector<double*> blocks(static_cast<std::size_t>(l.widest) + 1);
  double scratch[81] = {};
  PartnerColumn partners;
  for (int t = 0; t < numat; ++t) {
    const int ia = l.order[t];
    if (l.held[ia] == l.held[ia + 1]) continue;
    const int n_a = iorbs(ia);
    double* own_block = out + ijbo(ia, ia);
    auto own = [&](const double* y) {
      double sy[9];
      for (int m = 0; m < n_a; ++m) sy[m] = l.scale * y[m];
      for (int m = 1; m <= n_a; ++m)
        for (int k = 1; k <= m; ++k) own_block[m * (m - 1) / 2 + k] += sy[m - 1] * y[k - 1];
    };
    const int* column = partners.column(ia);
    for (long e = l.held[ia]; e < l.held[ia + 1]; ++e) {
      const int lmo = l.lmo[e], self = l.self[e];
      const int* atoms = l.atoms + l.listed[lmo];
      const int* starts = l.start + l.listed[lmo];
      const double* c = l.coef + l.coef_at[lmo];
      const double* ca = c + starts[self];
      // The partners below ia: atoms[0 .. nh) heavy, atoms[h0 .. h0 + nl) light.
      const int h0 = l.heavy[lmo];
      const int nh = n_a > 1 ? self : l.other[e], nl = n_a > 1 ? l.other[e] : self - h0;
      double sa[9];
      for (int m = 0; m < n_a; ++m) sa[m] = l.scale * ca[m];
      own(ca);
      if (l.twice[lmo]) {
        // An atom listed twice (not made by the SCF): each entry's own term
        // once more, as when the entries met in list order.
        for (int q : {-1, 0})
          for (int r = q < 0 ? 0 : h0, end = q < 0 ? nh : h0 + nl; r < end; ++r) {
            if (atoms[r] != ia) continue;
            own(ca);
            own(c + starts[r]);
          }
      }
      // A block's address, or the scratch block's, chosen without a branch.
      const auto spare = reinterpret_cast<std::uintptr_t>(scratch);
      auto block_of = [&](int b) {
        const long o = column[b];
        const std::uintptr_t keep = 0 - static_cast<std::uintptr_t>(o >= 0);
        return reinterpret_cast<double*>((keep & reinterpret_cast<std::uintptr_t>(out + o + 1)) | (~keep & spare));
      };
      for (int r = 0; r < nh; ++r) blocks[r] = block_of(atoms[r]);
      for (int r = 0; r < nl; ++r) blocks[nh + r] = block_of(atoms[h0 + r]);
      if (l.twice[lmo])
        for (int r = 0; r < nh + nl; ++r)
          if (atoms[r < nh ? r : h0 + r - nh] == ia) blocks[r] = scratch;
      // The light partners' coefficients, one each, lie one after another.
      const double* cl = nl > 0 ? c + starts[h0] : c;
      // Rows of NA orbitals (ia's): the heavy partners' blocks, then the
      // light partners' (one column each).
      auto rows = [&](auto na) {
        constexpr int NA = decltype(na)::value;
        for (int r = 0; r < nh; ++r) {
          const int n_b = iorbs(atoms[r]);
          const double* cb = c + starts[r];
          double* block = blocks[r];
          if (n_b == 4) {
            const double y[4] = {cb[0], cb[1], cb[2], cb[3]};
            for (int m = 0; m < NA; ++m)
              for (int k = 0; k < 4; ++k) block[4 * m + k] += sa[m] * y[k];
          } else {
            for (int m = 0; m < NA; ++m, block += n_b)
              for (int k = 0; k < n_b; ++k) block[k] += sa[m] * cb[k];
          }
        }
        for (int r = 0; r < nl; ++r) {
          const double y = cl[r];
          double* block = blocks[nh + r];
          for (int m = 0; m < NA; ++m) block[m] += sa[m] * y;
        }
      };
      if (n_a == 4) {
        rows(std::integral_constant<int, 4>{});
      } else if (n_a == 1) {
        rows(std::integral_constant<int, 1>{});
      } else {
        for (int r = 0; r < nh + nl; ++r) {
          const int at = r < nh ? r : h0 + r - nh, n_b = iorbs(atoms[at]);
          const double* cb = c + starts[at];
          double* block = blocks[r];
          for (int m = 0; m < n_a; ++m, block += n_b)
            for (int k = 0; k < n_b; ++k) block[k] += sa[m] * cb[k];
        }
      }
    }
  }
}
KARVO_AVX2_KERNEL(void, add_atoms, (double* out, const AtomLists& l), (out, l))

}  // namespace

void density_for_vorlan(Array1<double>& pout, int mode, int nocc, Array1<double>& pin) {
  using namespace vorlan_c;
  const int mpack = molkst_c::mpack, numat = molkst_c::numat;
  if (first) {
    prnt = has_keyword(" DIAG ");
    first = false;
  }
  // pout = 2 D (mode 0), pin + 2 D (1), pin - 2 D (-1): the stored part
  // first, then each term with its factor.
  if (mode == 0) {
    for (int k = 1; k <= mpack; ++k) pout(k) = 0.0;
  } else {
    for (int k = 1; k <= mpack; ++k) pout(k) = pin(k);
  }
  // Each LMO's atoms ascending within their kind, by a count of the LMOs
  // on each atom: an LMO's atoms come out in the order of their numbers, one
  // atom's entries in list order.
  std::vector<long> listed(static_cast<std::size_t>(nocc) + 2, 0), held(static_cast<std::size_t>(numat) + 2, 0);
  std::vector<int> heavy(static_cast<std::size_t>(nocc) + 1, 0);
  std::vector<char> twice(static_cast<std::size_t>(nocc) + 1, 0);
  int widest = 0;
  for (int lmo = 1; lmo <= nocc; ++lmo) {
    const int na = ncf(lmo);
    listed[lmo + 1] = listed[lmo] + na;
    widest = std::max(widest, na);
    const int* atoms = icocc.data() + nncf(lmo);
    for (int a = 0; a < na; ++a) {
      ++held[atoms[a] + 1];
      heavy[lmo] += iorbs(atoms[a]) > 1;
    }
  }
  for (int i = 1; i <= numat; ++i) held[i + 1] += held[i];
  const std::size_t entries = static_cast<std::size_t>(listed[nocc + 1]);
  std::vector<int> atoms(entries), start(entries), in_lmo(entries), self(entries), other(entries);
  {
    std::vector<long> fill(held.begin(), held.end());
    for (int lmo = 1; lmo <= nocc; ++lmo) {
      const int* list = icocc.data() + nncf(lmo);
      for (int a = 0, ka = 0; a < ncf(lmo); ka += iorbs(list[a]), ++a) {
        const long e = fill[list[a]]++;
        in_lmo[e] = lmo;
        self[e] = ka;
      }
    }
    // Per LMO the atoms placed so far of each kind (0 light, 1 heavy).
    std::vector<int> placed(2 * (static_cast<std::size_t>(nocc) + 1), 0), last(static_cast<std::size_t>(nocc) + 1, 0);
    for (int i = 1; i <= numat; ++i) {
      const int kind = iorbs(i) > 1 ? 1 : 0;
      for (long e = held[i]; e < held[i + 1]; ++e) {
        const int lmo = in_lmo[e];
        int* n = placed.data() + 2 * lmo;
        const int r = kind ? n[1] : heavy[lmo] + n[0];
        const long q = listed[lmo] + r;
        atoms[q] = i;
        start[q] = self[e];
        self[e] = r;
        other[e] = n[1 - kind];
        ++n[kind];
        if (last[lmo] == i) twice[lmo] = 1;
        last[lmo] = i;
      }
    }
  }
  const std::vector<int> order = atoms_in_space_order();
  // The coefficients copied in that order, so that the partners' are read
  // one after another.
  std::vector<long> coef_at(static_cast<std::size_t>(nocc) + 2, 0);
  for (int lmo = 1; lmo <= nocc; ++lmo)
    coef_at[lmo + 1] = coef_at[lmo] + lmo_coefficients(icocc, nncf(lmo), ncf(lmo), iorbs);
  std::vector<double> coef(static_cast<std::size_t>(coef_at[nocc + 1]));
  for (int lmo = 1; lmo <= nocc; ++lmo) {
    const double* from = cocc.data() + ncocc(lmo);
    double* to = coef.data() + coef_at[lmo];
    for (long q = listed[lmo], k = 0; q < listed[lmo + 1]; ++q) {
      const int n = iorbs(atoms[q]);
      std::copy(from + start[q], from + start[q] + n, to + k);
      start[q] = static_cast<int>(k);
      k += n;
    }
  }
  AtomLists lists{listed.data(), coef_at.data(), coef.data(), atoms.data(), start.data(), heavy.data(), twice.data(), held.data(),
                  in_lmo.data(), self.data(), other.data(), order.data(), widest, mode == -1 ? -2.0 : 2.0};
  add_atoms(pout.data() - 1, lists);
  if (prnt) {
    double sum = 0.0;
    for (int i = 1; i <= molkst_c::numat; ++i) {
      const long o = ijbo(i, i);
      for (int m = 1; m <= iorbs(i); ++m) sum += pout(o + m * (m + 1) / 2);
    }
    files::write_line(chanel_c::iw, " COMPUTED NUMBER OF ELECTRONS: " + fmt::ld(sum));
  }
}

double helecz() {
  using common_arrays_c::f;
  using common_arrays_c::h;
  using common_arrays_c::p;
  using vorlan_c::iorbs;
  double e = 0.0;
  const NearPartners& near = near_atom_index();
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const long ni = iorbs(i);
    for (int q = near.start[i]; q < near.start[i + 1] && near.atoms[q] < i; ++q) {
      const int j = near.atoms[q];
      const long o = ijbo(i, j);
      if (o < 0) continue;
      for (long k = o + 1; k <= o + ni * iorbs(j); ++k) e += p(k) * (h(k) + f(k));
    }
    const long o = ijbo(i, i);
    for (int m = 1; m <= ni; ++m) {
      for (int k = 1; k < m; ++k) {
        const long q = o + m * (m - 1) / 2 + k;
        e += p(q) * (h(q) + f(q));
      }
      const long q = o + m * (m + 1) / 2;
      e += 0.5 * p(q) * (h(q) + f(q));
    }
  }
  return e;
}

}  // namespace karvo
