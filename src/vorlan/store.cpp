// The two LMO sets of the store as LmoStore views.
#include "vorlan/lmo.h"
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

void reset_lmo_state() {
  reset_diagg_state();
  reset_tidy_state();
  vorlan_c::isort.deallocate();
}

}  // namespace karvo
