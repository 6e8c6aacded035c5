// State of the localized-orbital SCF read by other subsystems.
#pragma once

#include "modules/array.h"

namespace karvo::vorlan_c {
inline int nres = 0;
inline bool rapid = false;
// Squared distance (Angstrom^2) beyond which resonance integrals are zero;
// set by the one-electron set-up of each calculation.
inline double cutofs = 10000.0;
}  // namespace karvo::vorlan_c
