// Density of the occupied LMOs and the electronic energy, in the atom-pair
// storage.
#include <algorithm>
#include <string>
#include <vector>

#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"
#include "numerics/vector_paths.h"

namespace karvo {
namespace {

bool first = true, prnt = false;

// The terms of the LMOs band by band into out (out[k] element k, x the same
// storage from element 1 for the prefetch).  The products of two atoms'
// coefficients and their sums are those of plain scalar code whatever the
// vector width (no fused multiply-add in the AVX2 form).
struct BandLists {
  const long* listed;
  const int *sorted, *start;
  const long* entry;
  const int *in_band, *at_band;
  int band, bands, widest;
};

KARVO_VECTOR_BODY void add_bands_impl(double* out, const double* x, const BandLists& l) {
  using namespace vorlan_c;
  std::vector<long> offsets(static_cast<std::size_t>(l.widest) + 1);
  for (int b = 0; b < l.bands; ++b) {
    const int top = (b + 1) * l.band;  // the band's atoms: b band + 1 .. top
    for (long e = l.entry[b]; e < l.entry[b + 1]; ++e) {
      const int lmo = l.in_band[e], na = ncf(lmo);
      const int* atoms = l.sorted + l.listed[lmo];
      const int* starts = l.start + l.listed[lmo];
      const double* c = cocc.data() + ncocc(lmo);
      for (int a = l.at_band[e]; a < na && atoms[a] <= top; ++a) {
        const int ia = atoms[a], n_a = iorbs(ia);
        const double* ca = c + starts[a];
        auto own = [&](const double* y) {
          double* block = out + ijbo(ia, ia);
          for (int m = 1; m <= n_a; ++m)
            for (int k = 1; k <= m; ++k) block[m * (m - 1) / 2 + k] += y[m - 1] * y[k - 1];
        };
        own(ca);
        ijbo_column(ia, atoms, a, offsets.data());
        prefetch_blocks(x, offsets.data(), a);
        for (int q = 0; q < a; ++q) {
          const long o = offsets[q];
          if (o < 0) continue;
          if (atoms[q] == ia) {
            // An atom listed twice (not made by the SCF): each entry's own
            // term once more, as when the entries met in list order.
            own(ca);
            own(c + starts[q]);
            continue;
          }
          const int n_b = iorbs(atoms[q]);
          const double* cb = c + starts[q];
          double* block = out + o + 1;
          if (n_a == 4 && n_b == 4) {
            for (int m = 0; m < 4; ++m)
              for (int k = 0; k < 4; ++k) block[4 * m + k] += ca[m] * cb[k];
          } else {
            for (int m = 0; m < n_a; ++m, block += n_b)
              for (int k = 0; k < n_b; ++k) block[k] += ca[m] * cb[k];
          }
        }
      }
    }
  }
}
KARVO_AVX2_KERNEL(void, add_bands, (double* out, const double* x, const BandLists& l), (out, x, l))

}  // namespace

void density_for_vorlan(Array1<double>& pout, int mode, int nocc, Array1<double>& pin) {
  using namespace vorlan_c;
  const int mpack = molkst_c::mpack;
  if (first) {
    prnt = has_keyword(" DIAG ");
    first = false;
  }
  if (mode == 0) {
    for (int k = 1; k <= mpack; ++k) pout(k) = 0.0;
  } else {
    const double s = mode == 1 ? 0.5 : -0.5;
    for (int k = 1; k <= mpack; ++k) pout(k) = s * pin(k);
  }
  double* out = pout.data() - 1;  // out[k] is element k
  // Each block takes one term per LMO, so the order of an LMO's atom pairs
  // does not matter: its atoms are taken in ascending order (the blocks of
  // an atom's partners below it then lie one after another in storage
  // order), and per atom the offsets of all its partners are looked up
  // before its blocks are added to.  The atoms are taken in bands of
  // consecutive numbers, whose blocks lie together in storage and stay in
  // the caches while every LMO with atoms in the band adds its terms there;
  // every block still takes its terms in the order of the LMOs.
  std::vector<long> listed(static_cast<std::size_t>(nocc) + 2, 0);
  for (int lmo = 1; lmo <= nocc; ++lmo) listed[lmo + 1] = listed[lmo] + ncf(lmo);
  // Per LMO its atoms ascending, and where each atom's coefficients start.
  std::vector<int> sorted(static_cast<std::size_t>(listed[nocc + 1])), start(sorted.size()), order;
  int widest = 0;
  for (int lmo = 1; lmo <= nocc; ++lmo) {
    const int na = ncf(lmo);
    const int* atoms = icocc.data() + nncf(lmo);
    widest = std::max(widest, na);
    if (static_cast<int>(order.size()) < na) order.resize(static_cast<std::size_t>(na));
    int* s_atoms = sorted.data() + listed[lmo];
    int* s_start = start.data() + listed[lmo];
    for (int a = 0, ka = 0; a < na; ka += iorbs(atoms[a]), ++a) {
      order[a] = ka;
      s_atoms[a] = a;
    }
    std::sort(s_atoms, s_atoms + na, [&](int x, int y) { return atoms[x] < atoms[y]; });
    for (int a = 0; a < na; ++a) {
      s_start[a] = order[s_atoms[a]];
      s_atoms[a] = atoms[s_atoms[a]];
    }
  }
  // Bands of about density_band_elements elements of storage (by the mean
  // per atom).
  const int numat = molkst_c::numat;
  const long band_elements = std::max(1L, density_band_elements);
  const long per_atom = std::max(1L, static_cast<long>(mpack) / std::max(1, numat));
  const int band = static_cast<int>(std::max(1L, band_elements / per_atom));
  const int bands = numat / band + 1;
  // For each band the LMOs with atoms in it, ascending, and the position of
  // the first such atom in the LMO's sorted list.
  std::vector<long> entry(static_cast<std::size_t>(bands) + 1, 0);
  auto each_band = [&](auto&& take) {
    for (int lmo = 1; lmo <= nocc; ++lmo)
      for (long q = listed[lmo], last = -1; q < listed[lmo + 1]; ++q) {
        const int b = (sorted[q] - 1) / band;
        if (b != last) take(b, lmo, static_cast<int>(q - listed[lmo]));
        last = b;
      }
  };
  each_band([&](int b, int, int) { ++entry[b + 1]; });
  for (int b = 0; b < bands; ++b) entry[b + 1] += entry[b];
  std::vector<int> in_band(static_cast<std::size_t>(entry[bands])), at_band(in_band.size());
  std::vector<long> fill(entry.begin(), entry.end() - 1);
  each_band([&](int b, int lmo, int q) {
    in_band[fill[b]] = lmo;
    at_band[fill[b]++] = q;
  });
  BandLists lists{listed.data(), sorted.data(), start.data(), entry.data(), in_band.data(), at_band.data(), band, bands,
                  widest};
  add_bands(out, pout.data(), lists);
  const double scale = mode == -1 ? -2.0 : 2.0;
  for (int k = 1; k <= mpack; ++k) pout(k) *= scale;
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
