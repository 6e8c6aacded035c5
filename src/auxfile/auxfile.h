// Auxiliary and exchange output files.
#pragma once

#include <string>
#include <string_view>

#include "auxfile/auxfile_c.h"
#include "modules/array.h"

namespace karvo {

// Auxiliary-file writers, current and older layout.
void current_version(std::string_view message);
void version0(std::string_view message);
// Start of a run: no file, no calculation open, no progress banner yet.
void reset_auxfile();
// SYBYL file <job>.syb from the net charges, total charge, ionization potential and dipole.
void mpcsyb(View1<const double> q, int charge, double ip, double dipole);
// Mulliken populations and charges: 1 also into the SYBYL file, 0 only the
// SYBYL heading, negative the table alone.
void mpcpop(int mode);
// Overlap matrix (packed) from the one-electron matrix of an ordinary run.
void fill_overlap_matrix(View1<double> s);
// Halved resonance parameters of an element's nine orbitals.
void halved_betas(int element, Fixed1<double, 9>& b);

// Blocks of the current layout.
// The elements of vec above thresh by decreasing magnitude, with their positions.
void write_comp_vect(int iunit, View1<const double> vec, long n, double thresh, bool normalise,
                     std::string_view name_idx, std::string_view name_coef, auxfile_c::Real fmt5);
void print_conventional_m_o_s(int iunit, bool compressed, int moa_lower, int moa_upper, int mob_lower, int mob_upper,
                              auxfile_c::Real fmt5, int width);
void print_m_o_data(int iunit, int moa_lower, int moa_upper, bool lnmoas, int mob_lower, int mob_upper, bool lnmobs,
                    int width, auxfile_c::Real fmt5);
void overlap_block(int unit);
void density_block(int unit);
void bond_order_block(int unit);
void vorlan_overlap_block(int unit);
void vorlan_density_block(int unit);
void vorlan_bond_order_block(int unit);
void occupancies_block(int unit);
void localized_block(int unit, std::string_view text);
// older: the older layout (no orientation block, other label fields).
void force_block(int unit, bool older);
void internal_force_block(int unit);

}  // namespace karvo
