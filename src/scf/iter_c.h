// Work arrays of the SCF iteration: the density and Fock histories of the
// extrapolation and the Pulay converger, and the Camp-King work arrays.
#pragma once

#include "modules/array.h"

namespace karvo::iter_c {
// Sized by the per-job array set-up: pold and pbold with mpack values,
// pold2 and pbold2 with norbs (the density histories), pold3 and pbold3
// with at least 400.  When the Pulay converger is first used, iter grows
// pold, pold2 (and pbold, pbold2) to its 6 mpack values, keeping what they
// hold.
inline Array1<double> pold, pold2, pold3, pbold, pbold2, pbold3;
// Camp-King arrays of the alpha (RHF) and beta spin, norbs x norbs each;
// allocated by iter when first needed, freed by delete_iter_arrays.
inline Array2<double> vec_ai, fock_ai, p_ai, vec_bi, fock_bi, p_bi;
inline Array1<double> h_ai, vecl_ai, h_bi, vecl_bi;
}  // namespace karvo::iter_c
