// Polarizability results read by the auxiliary file.
#pragma once

namespace karvo::polar_c {
inline double omega = 0.0;   // photon energy, eV
inline double alpavg = 0.0;  // isotropic average polarizability, atomic units
}  // namespace karvo::polar_c
