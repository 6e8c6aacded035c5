// Tables of the multipole model of s, p and d charge distributions, the
// one-centre d integrals of the elements, and the per-pair work data of the
// two-centre integrals.
#pragma once

#include "modules/array.h"

namespace karvo::mndod_c {

// Factorials fx(i) = (i - 1)! and binomials b(i, j) = C(i - 1, j - 1).
inline Fixed1<double, 30> fx;
inline Fixed2<double, 30, 30> b;

// Principal quantum numbers of the s and p shells (iii) and of the d shell
// (iiid) used by the one-centre d integrals.
extern const Fixed1<int, 107> iii, iiid;

// Radial factors of the distributions sp, pp, sd, pd, dd (rows 2..6) and the
// 52 distinct one-centre integrals with d orbitals (eV) of each element.
inline Fixed2<double, 6, 107> aij;
inline Fixed2<double, 52, 107> repd;

// One-centre integral table: (intij(k) | intkl(k)) = repd(intrep(k)).
extern const Fixed1<int, 243> intij, intkl, intrep;

// indx(i, j): packed number of an orbital pair (lower triangle by rows);
// indexd(i, j): number of a local distribution (lower triangle by columns);
// ind2(p, q): number of the local two-centre integral of A's distribution p
// and B's q (indexd numbers), 0 where it vanishes by symmetry; isym(n): an
// earlier integral equal (+m) or opposite (-m) to n, 0 when n is computed;
// inddd(a, b): number of the product of two d functions.
inline Fixed2<int, 9, 9> indx, indexd;
inline Fixed2<int, 45, 45> ind2;
inline Fixed1<int, 491> isym;
inline Fixed2<int, 5, 5> inddd;
// ch(p, l, m), l = 0..2, m = -2..2: multipole coefficients of local
// distribution p (indexd number).  Allocated by fordd.
inline Array3<double> ch;

// Local core-electron integrals of the current pair: column 1 for A's
// distributions with B's core, column 2 for B's with A's; rows s s, s psig,
// psig psig, ppi ppi, s dsig, psig dsig, dsig dsig, ppi dpi, dpi dpi,
// ddel ddel.
inline Fixed2<double, 10, 2> cored;

// Rotation of the current pair.  prot(a, m): component of local p function a
// (sigma, pi, pi') along molecular axis m (x, y, z); drot(a, m): coefficient
// of molecular d function m (x2-y2, xz, z2, yz, xy) in local d function a
// (sigma, pi, pi', delta, delta').  The product tables give, for each block of
// distributions of the same two shells, the coefficient of a local pair
// (column) in a molecular pair (row), both in the order of the block (see
// blocks below): sp (p s), pp, sd (d s), dp (d p), d_d.
inline Fixed2<double, 3, 3> prot;
inline Fixed2<double, 5, 5> drot;
inline Fixed2<double, 3, 3> sp;
inline Fixed2<double, 6, 6> pp;
inline Fixed2<double, 5, 5> sd;
inline Fixed2<double, 15, 15> dp;
inline Fixed2<double, 15, 15> d_d;

// Lookup tables built by fordd for the pair integrals.
//
// Blocks of distributions: 1 ss, 2 ps, 3 pp, 4 ds, 5 dp, 6 dd.  For a packed
// pair number k (indx order, local or molecular orbitals alike): blk(k) its
// block, pos(k) its place in the block, orb1(k) >= orb2(k) its orbitals.
// members(blk, pos) is the inverse.
inline Fixed1<int, 45> blk, pos, orb1, orb2;
inline Fixed2<int, 6, 15> members;
inline constexpr int block_size[6] = {1, 3, 6, 5, 15, 15};

// Local integral n (1..491): packed numbers (indx order of the local
// orbitals) of A's and B's local distributions.
inline Fixed1<int, 491> ij_loc, kl_loc;

}  // namespace karvo::mndod_c
