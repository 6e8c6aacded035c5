// RAPID: one full evaluation of the whole system, then the split of the
// core Hamiltonian, the nuclear energy and the gradient into the terms of
// the moving atoms and the frozen rest, which later steps reuse.
#include "gradients/gradients.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

void set_up_rapid() {
  using namespace common_arrays_c;
  using vorlan_c::mode;
  mode = 0;
  compfg(xparam, true, molkst_c::escf, true, grad, true);
  if (molkst_c::karerr) return;
  pinout(1);
  if (molkst_c::karerr) return;
  picopt(1);
  molkst_c::iflepo = 1;
  ++molkst_c::step_num;
  mode = -1;
  hcore_for_vorlan();
  if (molkst_c::karerr) return;
  dcart(coord, dxyz);
  mode = 1;
}

}  // namespace karvo
