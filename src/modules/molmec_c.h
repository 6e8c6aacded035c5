// Peptide-bond torsion correction of the current molecule.
#pragma once

#include "modules/array.h"

namespace karvo::molmec_c {
inline constexpr int max_nhco = 4000;
inline int nnhco = 0;
// nhco(1..4, k): oxygen, carbonyl carbon, nitrogen, fourth atom of torsion k.
inline Fixed2<int, 4, max_nhco> nhco;
inline double htype = 0.0;
}  // namespace karvo::molmec_c
