// Work arrays of the SCF iteration: the density and Fock histories of the
// extrapolation and the Pulay converger, and the Camp-King work arrays.
#pragma once

#include "modules/array.h"

namespace karvo::iter_c {
// Sized by the per-job array set-up: pold, pold2, pbold, pbold2 with
// 6 mpack values, pold3 and pbold3 with at least 400.
inline Array1<double> pold, pold2, pold3, pbold, pbold2, pbold3;
// Camp-King arrays of the alpha (RHF) and beta spin, norbs x norbs each;
// allocated by iter when first needed, freed by delete_iter_arrays.
inline Array2<double> vec_ai, fock_ai, p_ai, vec_bi, fock_bi, p_bi;
inline Array1<double> h_ai, vecl_ai, h_bi, vecl_bi;
}  // namespace karvo::iter_c
