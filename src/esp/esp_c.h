// Electrostatic-potential state.
#pragma once

#include "modules/array.h"

namespace karvo::esp_c {
inline Array1<double> a2, al, b_esp, cc, ce, cen, cequiv, cesp, cespm2, cespm, cespml, co, dx_array,
    dy_array, dz_array, es, esp_array, espi, ewcx, ewcy, ewcz, ex, expn, exs, exsr, f0, f1, fc, ovl, pce, pewcx,
    pewcy, pewcz, pexpn, pexs, pf0, pf1, pf2, potpt, ptd, qesp, qsc, rad, rnai1, rnai2, rnai, td, temp, u_esp;
inline Array1<int> iam, ind, indc, ird, itemp;
}  // namespace karvo::esp_c
