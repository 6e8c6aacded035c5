// Stages of the molecular set-up and the trace hook of the energy hub.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"
#include "modules/chanel_c.h"
#include "modules/files.h"

namespace karvo {

// Lines of the set-up stages and the hub on the output file.
namespace setup_lines {
inline void out(std::string_view s) { files::write_line(chanel_c::iw, s); }
inline void empty_lines(int n) {
  for (int i = 0; i < n; ++i) out("");
}
// s preceded by n blanks.
inline std::string indent(int n, std::string_view s) {
  return std::string(static_cast<std::size_t>(n), ' ') + std::string(s);
}
}  // namespace setup_lines

// Empirical-formula line of the real atoms, into molkst_c::formula.
void empiri();

// Electron count, wavefunction, spin state, occupancy and default C.I.
// active space from the electron total (core charges less the charge);
// quiet suppresses the confirmation and occupancy lines.
void set_up_occupancy(double electrons, bool quiet);

// n and m of "OPEN(n,m)" or "C.I.=(n,m)" found in keywrd at position i:
// the first number follows the parenthesis (open_len characters on), the
// second the first comma of the eleven characters from i.
void pair_after(int i, int open_len, int& n, int& m);

// Peptide-linkage torsion list and the bond-specific correction flags, from
// the coordinates and bond lists of the real atoms; charge: the charge of
// the system.
void set_up_peptide(int charge, bool quiet);
// Its two parts: the linkages H-N-C=O of coord into molmec_c's torsion list
// (full when the list ran out; returns 1 + twice the linkages passed over
// with NOMM, else 0), and the flags of the nitrogen and Si-O-H terms set
// from the bond lists (set_up_peptide only raises them).
int find_peptide_linkages(bool& full);
void bond_correction_flags();

// Test hook of compfg: when set, called with the name of each operation
// that compfg delegates ("gmetry", "hcore", "iter", ...) right after it
// returns, so that a test can follow the order of the steps.
inline void (*compfg_trace)(const char* operation) = nullptr;

}  // namespace karvo
