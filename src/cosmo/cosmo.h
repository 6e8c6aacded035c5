// Continuum solvation.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void cosini();
void ini_linear_cosmo();
void coscav();
void mkbmat();
void coscavz(Array2<double>& coord, Array1<int>& nat);
// Write the COSMO surface file <job>.cos.
void coswrt();
// Solvation core term added to enuclr (after all pairs of hcore).
void addnuc();
// Solvation one-electron term added to the diagonal of h.
void addhcr();
// Solvation term of the total density ptot added to the Fock matrix f.
void addfck(View1<double> f, View1<const double> ptot);
// Solvation terms of a VORLAN run: the core part into h and enuclr (atom-pair
// storage), and the density part into f, with solv_energy.
void addnucz();
void addfckz();
// Solvation derivatives added to the Cartesian gradient dxyz.
void diegrd(Array2<double>& dxyz);

}  // namespace karvo
