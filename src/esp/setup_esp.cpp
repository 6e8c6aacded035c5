// Storage of the ESP job, made afresh for every job.
#include <new>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "main/main.h"
#include "modules/molkst_c.h"

namespace karvo {

namespace {
// Prepares the shared arrays of the ESP job and collects its points. setup_esp sizes everything
// from the atom and orbital counts, so molkst_c must hold both before the call. add_esp_point then
// appends to potpt, with nesp as the count of points stored; setup_esp leaves nesp alone.
constexpr int initial_points = 5000;
}

void setup_esp(int mode) {
  using namespace esp_c;
  // Any other mode returns with the arrays untouched.
  if (mode != 1) return;
  const int n = molkst_c::numat, no = molkst_c::norbs, n6 = 6 * no;
  try {
    potpt.allocate_fill(1.0e9, 3, initial_points);
    es.allocate_fill(1.0e9, initial_points);
    esp_array.allocate_fill(0.0, initial_points);
    co.allocate_fill(1.0e9, 3, n);
    rad.allocate_fill(1.0e9, n);
    b_esp.allocate_fill(1.0e9, n + 4);
    qsc.allocate_fill(0.0, n);
    cc.allocate_fill(1.0e9, n6);
    ex.allocate_fill(0.0, n6);
    cen.allocate_fill(0.0, n6, 3);
    iam.allocate_fill(0, n6, 2);
    ind.allocate_fill(0, n6);
    itemp.allocate_fill(0, n6);
    temp.allocate_fill(0.0, n6);
    indc.allocate_fill(0, no);
    ovl.allocate_fill(1.0e9, no, no);
    cespm2.allocate_fill(1.0e9, no, no);
    cespm.allocate_fill(1.0e9, no, no);
    cespml.allocate_fill(0.0, no * no);
    cesp.allocate_fill(1.0e9, no * no);
    espi.allocate_fill(0.0, no, no);
    for (auto* a : {&f0, &f1, &ce, &u_esp, &exs, &expn, &rnai, &rnai1, &rnai2, &ewcx, &ewcy, &ewcz, &exsr})
      a->allocate_fill(0.0, n6, 6);
    for (auto* a : {&dx_array, &dy_array, &dz_array, &td}) a->allocate_fill(0.0, n6);
    ird.allocate_fill(0, n6);
  } catch (const std::bad_alloc&) {
    memory_error("setup_esp");
  }
}

void add_esp_point(double x, double y, double z) {
  using namespace esp_c;
  // Tested before nesp is raised, so that slot nesp + 1 exists when the point is written. A full
  // table of 5000 grows to 5000 + 2500 + 1000 = 8500 columns. Only potpt grows; es and esp_array
  // keep their size.
  if (nesp >= potpt.extent(2)) {
    // Grow by half again, keeping the points made so far.
    const long cap = potpt.extent(2) + potpt.extent(2) / 2 + 1000;
    Array2<double> grown;
    grown.allocate_fill(1.0e9, 3, cap);
    for (long k = 1; k <= nesp; ++k)
      for (int c = 1; c <= 3; ++c) grown(c, k) = potpt(c, k);
    potpt = std::move(grown);
  }
  ++nesp;
  potpt(1, nesp) = x;
  potpt(2, nesp) = y;
  potpt(3, nesp) = z;
}

}  // namespace karvo
