// Geometries of the LMO tests (Cartesian, every coordinate flagged).
#pragma once

namespace karvo::vorlan_test {

inline const char* const methane_geometry =
    "C 0.0 1 0.0 1 0.0 1\nH 0.63 1 0.63 1 0.63 1\nH -0.63 1 -0.63 1 0.63 1\nH -0.63 1 0.63 1 -0.63 1\n"
    "H 0.63 1 -0.63 1 -0.63 1\n";
inline const char* const water_geometry = "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n";
// Methanethiol and water: sp, s and, under PM6, d orbitals on sulfur, and
// two molecules that share no LMO.
inline const char* const thiol_water_geometry =
    "C 0.0 1 0.0 1 0.0 1\nS 1.82 1 0.0 1 0.0 1\nH 2.15 1 1.33 1 0.0 1\nH -0.36 1 1.03 1 0.0 1\n"
    "H -0.36 1 -0.51 1 0.89 1\nH -0.36 1 -0.51 1 -0.89 1\nO 3.9 1 2.2 1 0.5 1\nH 4.6 1 2.8 1 0.4 1\n"
    "H 3.3 1 2.5 1 1.2 1\n";

}  // namespace karvo::vorlan_test
