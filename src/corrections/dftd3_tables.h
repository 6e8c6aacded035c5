// The built-in DFT-D3 reference data (generated_dftd3.cpp).
#pragma once

namespace karvo::dftd3_tables {

// Rows of code_i, code_j, C6 (hartree bohr^6), CN_i, CN_j; a code is
// Z + 100 (k - 1) for reference point k of element Z.
inline constexpr int c6_rows = 32385;
extern const double c6_reference[5 * c6_rows];
// R0 (Angstrom) of element pair (i, j), i <= j, at position i + j (j - 1) / 2.
extern const double r0_pairs[4465];
// r^4/r^2 of elements 1 to 94.
extern const double r4_over_r2[94];

}  // namespace karvo::dftd3_tables
