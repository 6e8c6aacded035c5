// The working parameter set of the current method, indexed by element
// number 1..107 (98 fictitious element, 99 dummy atom, 100, 101, 103-106
// point ions, 102 capping atom, 107 translation vector), and the fixed
// per-element data.  Pair tables alpb and xfac are indexed 1..100.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::parameters_c {

using E107 = Fixed1<double, 107>;

// Method parameters (filled by the loader, overwritten by external files).
inline E107 uss, upp, udd;
inline E107 zs, zp, zd;
inline E107 zsn, zpn, zdn;
inline E107 betas, betap, betad;
inline E107 gss, gsp, gpp, gp2, hsp;
inline E107 f0sd, g2sd, f0sd_store, g2sd_store;
inline E107 alp;
inline Fixed2<double, 107, 4> guess1, guess2, guess3;
inline E107 pocord;
inline E107 polvol;
inline Fixed2<double, 100, 100> alpb, xfac;
// Acceptor parameters of the PM6-DH2 hydrogen-bond term (bohr^2), set by
// the correction driver at the first call of every PM6 calculation.
inline Fixed1<double, 6> dh2_a_parameters;

// Core charges and derived parameters.
inline E107 tore;
inline E107 eisol;
inline E107 dd, qq;
inline E107 am, ad, aq;
inline Fixed2<double, 9, 107> po;
inline Fixed2<double, 6, 107> ddp;
inline E107 f0dd, f2dd, f4dd, f0pd, f2pd, g1pd, g3pd;
inline Fixed1<int, 107> natorb;
inline Fixed1<bool, 107> dorbs;

// Fixed per-element data (parameters/fixed_data.cpp and
// parameters/generated_fixed_data.cpp), never changed.
extern const Fixed1<int, 107> ios, iop, iod;
extern const Fixed2<int, 107, 3> npq;
extern const Fixed1<bool, 107> main_group;
extern const Fixed1<int, 107> ndelec;
extern const E107 ams;
extern const E107 eheat;
extern const Fixed1<double, 15> eheat_sparkles;
extern const E107 covalent_atom_radius;
extern const Fixed1<std::string, 37> partyp;

}  // namespace karvo::parameters_c
