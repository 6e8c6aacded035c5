// The two LMO sets of the store as LmoStore views.
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

LmoStore occupied_store() {
  using namespace vorlan_c;
  return {ncf, nncf, ncocc, icocc, cocc, icocc_dim, cocc_dim, noccupied};
}

LmoStore virtual_store() {
  using namespace vorlan_c;
  return {nce, nnce, ncvir, icvir, cvir, icvir_dim, cvir_dim, nvirtual};
}

// A counting sort: one pass counts the LMOs of each leading atom, a running sum turns the counts
// into starts, and a second pass fills. The LMOs of atom a are lmos[start[a]] to lmos[start[a + 1]
// - 1], ascending; an LMO with two different leading atoms stands under both.
void index_by_leading_atoms(const Array1<int>& nc, const Array1<int>& nn, const Array1<int>& ic, int n, int numat,
                            std::vector<int>& start, std::vector<int>& lmos) {
  start.assign(static_cast<std::size_t>(numat) + 2, 0);
  for (int l = 1; l <= n; ++l) {
    int a1, a2;
    if (!leading_atoms(nc, nn, ic, l, a1, a2)) continue;
    // Counted one place up, so that the sum leaves in start[a] the entries of the atoms before a.
    ++start[a1 + 1];
    if (a2 != a1) ++start[a2 + 1];
  }
  for (int a = 1; a <= numat + 1; ++a) start[a] += start[a - 1];
  lmos.assign(static_cast<std::size_t>(start[numat + 1]), 0);
  std::vector<int> fill(start.begin(), start.end());
  for (int l = 1; l <= n; ++l) {
    int a1, a2;
    if (!leading_atoms(nc, nn, ic, l, a1, a2)) continue;
    lmos[fill[a1]++] = l;
    if (a2 != a1) lmos[fill[a2]++] = l;
  }
}

void reset_lmo_state() {
  reset_diagg_state();
  reset_tidy_state();
  reset_picopt_state();
  reset_scfcri_state();
  reset_fillij_state();
  reset_iter_for_vorlan_state();
  reset_hcore_for_vorlan_state();
  reset_buildf_state();
  vorlan_c::isort.deallocate();
}

}  // namespace karvo
