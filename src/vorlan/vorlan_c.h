// State of the localized-orbital SCF (VORLAN): the atom-pair storage and its
// index, the localized orbitals (LMOs), the SCF measures, the RAPID data, and
// what the structure check leaves here (Lewis structure, residues).
//
// Atom-pair storage: one block per atom (its lower triangle by rows) and one
// per near pair (i > j: iorbs(i) x iorbs(j), i's orbitals the rows, row after
// row), packed atom after atom, for atom i its near partners j < i ascending,
// then its own block.  ijbo(i, j) gives the number of elements before a
// block, -2 for an intermediate pair, -1 for a far pair.
#pragma once

#include <string>
#include <vector>

#include "modules/array.h"

namespace karvo::vorlan_c {

// Atom-pair index.  lijbo: the full table nijbo(numat, numat) of offsets and
// class codes is in use; otherwise the lists: the stored pairs of atom i with
// partners j <= i sit at positions iij(i)..numij(i) of ijall (partner) and
// iijj (offset), partners ascending, the diagonal pair last.
inline bool lijbo = true;
inline Array2<int> nijbo;
inline Array1<int> iij, numij, ijall, iijj;
inline int ij_dim = 0;  // stored pairs, the numat diagonal pairs included
// Columns of the table made from the lists for the atoms asked for most
// recently (ijbo reads them, fillij makes them): slot s holds, for atom
// column_atom[s], entries b = 0..numat (column_rows of them, after those
// of the slots before) with the offset of the block (b, atom) of each
// listed partner b below it and the class (-1, -2) of each other partner
// met so far.  An entry belongs to the slot's atom when its stamp is the
// slot's; an atom goes to slot atom mod column_slots.  Loops that ask for
// many partners of one atom thus read as from the table, in memory that
// grows with the atoms only.
struct ColumnEntry {
  int stamp, value;
};
inline constexpr int column_slots = 256;
inline std::vector<int> column_atom, column_stamp;
inline std::vector<ColumnEntry> column_entries;
inline int column_rows = 0, column_next_stamp = 0;
// The whole column of one atom (row_atom): offsets and classes of every
// partner b <= row_atom, made for a walk along all its partners.
inline std::vector<int> row;
inline const int* row_values = nullptr;  // row.data()
inline int row_atom = 0;
// Bytes the full table may take; 0: four times the lists' bytes, or
// table_floor when that is more.
inline double table_limit = 0.0;
inline double table_floor = 256.0e6;
// Orbitals of each atom (1, 4 or 9); largest orbital count of one atom (4 or 9).
inline Array1<int> iorbs;
inline int morb = 4;
// Squared distance (Angstrom^2) beyond which resonance integrals are zero;
// set by the one-electron set-up of each calculation.
inline double cutofs = 10000.0;
// direct: near-pair two-electron integrals are recomputed where needed, not
// stored; semidr: the terms of intermediate and far pairs are not stored.
inline bool direct = true, semidr = true;

// LMO storage, occupied (ncf, nncf, ncocc, icocc, cocc) and virtual (nce,
// nnce, ncvir, icvir, cvir).  For LMO k: atom count, offset of its atom list,
// offset of its coefficients (iorbs(atom) of them per atom, in list order).
inline int noccupied = 0, nvirtual = 0;
inline Array1<int> ncf, nncf, ncocc, nce, nnce, ncvir;
inline Array1<int> icocc, icvir;
inline Array1<double> cocc, cvir;
// Atom and coefficient slots reserved per LMO, and the store sizes.
inline int ipad2 = 0, ipad4 = 0;
inline int icocc_dim = 0, icvir_dim = 0, cocc_dim = 0, cvir_dim = 0;
// Print order of the LMOs (occupied first, each numbered within its set).
inline Array1<int> isort;

// CPU seconds from the job's start to its first cycle (the set-up; negative
// until then) and in the cycles.
inline double setup_seconds = -1.0, cycle_seconds = 0.0;

// SCF control and measures.
inline double thresh = 1.0e-13, tiny = 0.0, sumt = 0.0, sumb = 0.0, ovmax = 0.0, shift = 0.0;
inline double energy_diff = 0.0, pmax = 0.0, scfref = 0.0;
inline int ijc = 0;
inline bool use_three_point_extrap = true;
// Per atomic orbital: work vector, diagonal densities two cycles back, one
// back and now; LMO list work, position of each orbital's diagonal element.
inline Array1<double> ws, p1, p2, p3;
inline Array1<int> nfmo, idiag;
// Occupied-virtual interaction list: ifmo(1..2, k) the two LMOs of entry k,
// fmo(k) their Fock element; fmo_dim = min(norbs, 300) norbs entries.
inline Array1<double> fmo;
inline Array2<int> ifmo;
inline int fmo_dim = 0;

// RAPID: only the atoms jopt(1..numred) (increasing) move.  mode 0 full
// evaluation, -1 store the frozen parts, 1 use them; kopt the atoms covered
// by the LMOs of the reduced set (0-terminated when fewer than numat);
// numred, norred, nelred atoms, orbitals and electrons of the reduced set;
// partp, parth, partf the frozen parts of p, h and f (atom-pair storage),
// refnuc that of enuclr, part_dxyz that of the gradient (3 x numat l123).
inline bool rapid = false;
inline int mode = 0;
inline Array1<int> jopt, kopt;
inline int numred = 0, norred = 0, nelred = 0;
inline Array1<double> partp, parth, partf;
inline double refnuc = 0.0;
inline Array2<double> part_dxyz;

// Structure perception.
inline int nres = 0;
// Per-atom lists of the structure check (maxatoms entries): formal charge;
// unplaced valence electrons, later the real-atom number of each line;
// free orbitals, later the residue number of each atom (-100000 none).
inline Array1<int> ions, iz, ib;
// Lewis elements (a, b): a bond a-b, a lone pair (a, 0), an empty orbital
// (0, b), a provisional mark (-a, 0); lewis_tot of them.  icharges counts
// the atoms whose label carries a charge sign.
inline Array2<int> lewis_elem;
inline int lewis_tot = 0, icharges = 0;
// Residues: residue of each real atom (0 none), first atom (nitrogen) of
// each residue index, residue of each atom (negative backbone, positive
// side chain, 0 none), four-character residue names by residue number
// (-2..2000), backbone angles phi, psi, omega (degrees) by residue index,
// backbone atoms N, CA, C by residue number.
inline Array1<int> at_res, res_start, iopt;
inline Array1<std::string> allres;
inline Array2<double> angles;
inline Array2<int> bbone;
inline const char* const tyres[23] = {"GLY", "ALA", "VAL", "LEU", "ILE", "SER", "THR", "ASP", "ASN", "LYS", "GLU", "GLN",
                                      "ARG", "HIS", "PHE", "CYS", "TRP", "TYR", "MET", "PRO", "PRO", "PRO", "UNK"};
// Working fields of the residue search: backbone of the current residue
// (CA, C, O, next N), nitrogens of the current and next residue, residue
// type found (1..23), XENO entry matched, XENO entries (C, N, O, S counts
// and names; entry 1 is the empty one).
inline int nbackb[4] = {0, 0, 0, 0};
inline int iatom = 0, jatom = 0, k = 0, loop = 0, mxeno = 1;
inline int nxeno[11][4] = {};
inline std::string txeno[11];

}  // namespace karvo::vorlan_c
