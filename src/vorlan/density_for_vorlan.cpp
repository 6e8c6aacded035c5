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

namespace karvo {
namespace {

bool first = true, prnt = false;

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
  // before its blocks are added to.
  std::vector<long> offsets;
  std::vector<int> order, sorted, start;
  for (int lmo = 1; lmo <= nocc; ++lmo) {
    const int na = ncf(lmo);
    const int* atoms = icocc.data() + nncf(lmo);
    const double* c = cocc.data() + ncocc(lmo);
    if (static_cast<int>(offsets.size()) < na) {
      offsets.resize(static_cast<std::size_t>(na));
      order.resize(static_cast<std::size_t>(na));
      sorted.resize(static_cast<std::size_t>(na));
      start.resize(static_cast<std::size_t>(na));
    }
    for (int a = 0, ka = 0; a < na; ka += iorbs(atoms[a]), ++a) {
      order[a] = ka;
      sorted[a] = a;
    }
    std::sort(sorted.begin(), sorted.begin() + na, [&](int x, int y) { return atoms[x] < atoms[y]; });
    for (int a = 0; a < na; ++a) {
      start[a] = order[sorted[a]];
      sorted[a] = atoms[sorted[a]];
    }
    for (int a = 0; a < na; ++a) {
      const int ia = sorted[a], n_a = iorbs(ia);
      const double* ca = c + start[a];
      auto own = [&](const double* x) {
        double* block = out + ijbo(ia, ia);
        for (int m = 1; m <= n_a; ++m)
          for (int k = 1; k <= m; ++k) block[m * (m - 1) / 2 + k] += x[m - 1] * x[k - 1];
      };
      own(ca);
      ijbo_column(ia, sorted.data(), a, offsets.data());
      prefetch_blocks(pout.data(), offsets.data(), a);
      for (int b = 0; b < a; ++b) {
        const long o = offsets[b];
        if (o < 0) continue;
        if (sorted[b] == ia) {
          // An atom listed twice (not made by the SCF): each entry's own
          // term once more, as when the entries met in list order.
          own(ca);
          own(c + start[b]);
          continue;
        }
        const int n_b = iorbs(sorted[b]);
        const double* cb = c + start[b];
        double* block = out + o + 1;
        for (int m = 0; m < n_a; ++m, block += n_b)
          for (int k = 0; k < n_b; ++k) block[k] += ca[m] * cb[k];
      }
    }
  }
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
