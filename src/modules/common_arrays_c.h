// Arrays shared across the program: geometry and connectivity, variables,
// orbital ranges, electronic matrices of the current job, gradient.
// Sized by setup_karvo_arrays (geometry once per run, electronic per
// calculation) unless noted.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::common_arrays_c {

// Geometry arrays (n = capacity in geometry lines).
inline Array2<double> geo;       // (3, n)
inline Array2<double> coord;     // (3, n)
inline Array1<int> na, nb, nc;   // (n)
inline Array1<int> na_store;     // (n)
inline Array1<int> labels;       // (n)
inline Array1<double> atmass;    // (n)
inline Array1<std::string> txtatm;  // (n), 41 characters each
inline Array1<std::string> simbol;  // (3n), 10 characters each
inline Array2<int> loc;          // (2, 3n)
inline Array1<double> xparam;    // (3n)
inline Array1<double> xparef;    // (3n)
inline Array1<int> nat;          // (n)
inline Array1<int> nfirst, nlast;  // (n)
inline Array1<double> uspd;      // (9n)
inline Array1<double> pdiag;     // (9n)
inline Array1<int> nbonds;       // (n)
inline Array2<int> ibonds;       // (15, n)
inline Array1<bool> l_atom;      // (n)

// Electronic arrays (per calculation).
inline Array1<double> grad;      // (nvar)
inline Array1<double> h;         // (mpack)
inline Array1<double> p, pa, pb; // (mpack)
inline Array1<double> f;         // (mpack)
inline Array2<double> c;         // (norbs, norbs)
inline Array1<double> eigs;      // (norbs + 1)
inline Array1<double> q;         // (numat)
inline Array1<double> eigb;      // (norbs)
inline Array1<double> errfn;     // (3 natoms l123)
inline Array1<double> aicorr;    // (nvar)
inline Array1<double> w;         // (n2elec + 2025)
inline Array2<double> dxyz;      // (3, numat l123) stored as (3, numat*l123)
inline Array1<double> fb;        // (mpack), UHF
inline Array2<double> cb;        // (norbs, norbs), UHF
inline Array1<double> wk;        // (n2elec + 2025), l123 > 1

// Arrays sized by the Parts that use them.
inline Array1<int> nw;                   // (numat)
inline Array2<double> geoa;              // (3, natoms + 300)
inline Array2<int> lopt;                 // (3, natoms)
inline Array1<std::string> all_comments; // 80 characters each
inline Array2<int> pibonds;              // (2, numat)
inline Array1<double> bondab;
inline Array1<double> chrg;
inline Array1<double> ch;
inline Array1<double> fmatrx;
inline Array1<double> hesinv;
inline Array1<double> gmin1, gnext1;
inline Array1<double> profil;
inline Array1<int> ifact, i1fact;
inline Array2<double> ptot2;
inline Array1<double> parsij;
inline Array2<int> ijpars;
inline Array1<double> pka_sorted;
inline Array1<int> ipka_sorted, ipka_unsorted;
inline Array1<int> set_a, set_b, acceptor_a, acceptor_b, bonding_a_h, bonding_b_h;
inline Array2<int> hblist;

// Fixed-size members.
inline Fixed2<double, 3, 3> tvec;  // translation vectors, one per column
inline Fixed1<int, 3> cell_ijk;
inline Fixed1<double, 3> vab;

}  // namespace karvo::common_arrays_c
