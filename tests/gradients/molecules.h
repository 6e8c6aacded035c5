// Cases of the gradient tables and the non-equilibrium geometries
// (Cartesian) that several tables share.
#pragma once

namespace karvo::gradient_test {

// Plain data for table-driven gradient tests: a row joins a label, a keyword line and a geometry
// text, which the tests pass to job() before they compare gradient() with differences of the heat.
// In the Cartesian texts the 1 after each coordinate makes it a variable, so N atoms give 3N
// variables in the order x, y, z. Tests that sum the components by (i - 1) % 3 depend on that
// order.
struct Case {
  const char* what;
  // Some tests append more keywords, such as " DERNVO", so the text must stay valid with a suffix.
  const char* keys;
  const char* geometry;
};

// Non-equilibrium geometries, Cartesian.
const char* const water = "O 0.0 1 0.0 1 0.0 1\nH 0.98 1 0.05 1 -0.03 1\nH -0.27 1 0.93 1 0.08 1\n";
const char* const ethanol =
    "C -0.05 1 0.02 1 0.01 1\nC 1.55 1 -0.03 1 0.04 1\nO 2.02 1 1.30 1 -0.05 1\nH -0.42 1 -1.05 1 0.06 1\n"
    "H -0.40 1 0.50 1 0.93 1\nH -0.38 1 0.55 1 -0.88 1\nH 1.90 1 -0.55 1 0.95 1\nH 1.88 1 -0.60 1 -0.80 1\n"
    "H 2.98 1 1.25 1 0.02 1\n";
// The charge is not part of the geometry; the keywords must carry CHARGE=1.
const char* const ammonium =
    "N 0.0 1 0.0 1 0.0 1\nH 1.05 1 0.02 1 0.0 1\nH -0.33 1 0.98 1 0.05 1\nH -0.35 1 -0.49 1 0.86 1\n"
    "H -0.36 1 -0.47 1 -0.90 1\n";
// The carbon's z of 0.05 lifts it out of the hydrogens' plane, which gives it a gradient along z.
const char* const methyl = "C 0.0 1 0.0 1 0.05 1\nH 1.10 1 0.0 1 0.0 1\nH -0.52 1 0.93 1 -0.03 1\nH -0.55 1 -0.92 1 0.02 1\n";
const char* const so2 = "S 0.0 1 0.0 1 0.0 1\nO 1.48 1 0.05 1 0.0 1\nO -0.45 1 1.38 1 0.07 1\n";
// Nitrogen 4 binds carbons 2 and 5 and hydrogen 6, the peptide link that the torsion and nitrogen
// terms need.
const char* const nma =
    "C 0.00 1 0.00 1 0.00 1\nC 1.52 1 0.02 1 0.01 1\nO 2.15 1 1.05 1 0.03 1\nN 2.12 1 -1.20 1 -0.02 1\n"
    "C 3.57 1 -1.33 1 0.05 1\nH 1.58 1 -2.04 1 -0.05 1\nH -0.38 1 1.02 1 0.08 1\nH -0.36 1 -0.55 1 0.88 1\n"
    "H -0.37 1 -0.48 1 -0.92 1\nH 3.90 1 -2.37 1 0.03 1\nH 3.95 1 -0.84 1 0.96 1\nH 3.98 1 -0.80 1 -0.84 1\n";
// Radicals, C.I. cases and a pair without virtual M.O.s.
const char* const allyl =
    "C 0.00 1 0.00 1 0.00 1\nC 1.40 1 0.03 1 0.02 1\nC 2.08 1 1.22 1 -0.04 1\nH -0.55 1 -0.93 1 0.05 1\n"
    "H -0.57 1 0.92 1 -0.06 1\nH 1.93 1 -0.92 1 0.08 1\nH 1.55 1 2.17 1 -0.03 1\nH 3.17 1 1.25 1 0.05 1\n";
const char* const ethylene =
    "C 0.00 1 0.00 1 0.00 1\nC 1.36 1 0.04 1 0.02 1\nH -0.55 1 -0.93 1 0.05 1\nH -0.57 1 0.92 1 -0.06 1\n"
    "H 1.93 1 -0.92 1 0.08 1\nH 1.91 1 0.97 1 -0.03 1\n";
// The methyl radical as a Z-matrix about a dummy atom: angles and dihedrals.
const char* const methyl_zmatrix =
    "C\nXX 1.0 0 0 0 0 0 1\nH 1.08 1 100.0 1 0 0 1 2\nH 1.09 1 101.0 1 121.0 1 1 2 3\n"
    "H 1.07 1 99.0 1 -118.0 1 1 2 3\n";
const char* const helium_pair = "He 0.0 1 0.0 1 0.0 1\nHe 1.2 1 0.1 1 0.0 1\n";
const char* const methylene = "C 0.00 1 0.00 1 0.00 1\nH 1.10 1 0.03 1 0.02 1\nH -0.40 1 1.00 1 -0.06 1\n";

}  // namespace karvo::gradient_test
