// Work data of one call of the final print, shared by its summary, its
// matrices and analyses, and the archive entry.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::writmo_c {

inline std::string method_label = std::string(8, ' ');
inline std::string date = std::string(24, ' ');
inline bool lgrad = false;  // " GRAD" with variables
inline bool ci = false;     // " C.I."
inline double ip = 0.0;     // ionization potential, eV
inline int filled = 0;      // filled levels
inline int open_levels = 0; // open levels
inline int total_charge = 0;
inline double dipole_length = 0.0;
inline double distortion = 0.0;  // average GEO_REF distortion per atom, Angstrom
inline bool geometry_warning = false;
// Point of a reaction path: value of the path coordinate and the derivative along it.
inline double rxn_value = 0.0, rxn_gradient = 0.0;
// pKa of the hydroxyl hydrogens in atom order.
inline Array1<double> pka_unsorted;

}  // namespace karvo::writmo_c

namespace karvo {

// Steps of the final print (each writes to the output file or the archive).
void final_matrices();   // matrices and keyword-chosen analyses
void archive_entry();    // archive entry and PDB file
void path_point();       // value and derivative of a path coordinate

// Lines shared by the output file and the archive.
std::string energy_line(std::string_view label, double kcal);
std::string ev_line(std::string_view label, double ev);
std::string total_energy_line();
std::string termination_message(int iflepo);
std::string scf_message(int iscf);
void frontier_lines(int channel);
void pka_table(int channel);
void pressure_lines(int channel);
void warning_lines(int channel);

}  // namespace karvo
