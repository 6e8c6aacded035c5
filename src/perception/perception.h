// Structure perception and biomolecules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/array.h"

namespace karvo {

// Structure checks of large systems (and resequencing with RESEQ).
void geochk();
// Bond lists nbonds, ibonds of the real atoms from coord.
void set_up_dentate();

// Bonding radius of every real atom (-1 for metals) from the defaults by
// element and the METAL= and VDWM keywords.
void extvdw_for_vorlan(Array1<double>& radii, const Fixed1<double, 106>& defaults);
// Two-character upper-case symbol of element e (1..102) as METAL and VDWM name it.
std::string radius_symbol(int e);
// Bond topology of the structure check from the per-atom radii.
void lewis(const Array1<double>& radii);
// The bond lists with labels, as the structure check prints them.
void topography();
// One Lewis element (a, b) carrying charge k, counted in count.
void add_lewis_element(int a, int b, int k, int& count);
// Lewis structure: sigma bonds, lone pairs, empty orbitals, pi bonds.
void chklew(Array1<int>& mb, int numbon[3], int limit, bool debug);
// Charge sign of an atom label: 1 "+", -1 "-", 0 none.
int label_sign(const std::string& label);
// Formal charges of the atoms left with unplaced electrons.
void chkion(Array1<int>& q, int& numbon2);
// Reference oxidation state of element z: which 0 unbonded, 1 bonded,
// 2 and 3 the higher states.
int oxidation_reference_for_tests(int z, int which);
// The computed charge written into the keyword lines.
void fix_charges(int charge);
// Atoms (1..numat) whose formal charge in `charge` is not that of an
// ordinary ion (ammonium, carboxylate and the like), judged by their bonds
// in the Lewis structure.
std::vector<int> unexpected_ions(const Array1<int>& charge);
// Lists those atoms with the charge they would give the system, advises
// CHARGE=, SETPI or the missing hydrogen atoms, and ends the job (if it
// has not ended already).
void report_unexpected_ions(const std::vector<int>& atoms, const Array1<int>& charge, int computed);
// Report of the structure check; backbone angles of the residues.
void check_report(const int numbon[3]);
void print_backbone_angles(int residues);

// First residue numbers (minus one) of the chains from START_RES=(...), -2
// where none is given; blank_after marks values followed by a blank.  A
// value below -2 is refused (reported, false).
bool start_residues(const std::string& keywrd, int start_res[100], bool blank_after[100]);

// The report of a group that grew too large: "There are more than" limit
// "atoms in <what>" number, the "Atoms in <what>" line, and the first
// `limit` atoms ten to a line (element symbol, number).
void too_many_atoms(const std::string& what, int limit, const std::string& number, const std::vector<int>& atoms);

// Residues.  Flags are indexed by real atom (1..numat).
void lyse();
bool peptide_n(int atom);
void findn1(int& start, const std::vector<char>& used, int& chain_oxygen);
void nxtmer(int nitrogen, int backbone[4]);
void atomrs(Array1<int>& resnum, std::vector<char>& used, int& r, int chain_start, int chain_oxygen, int residue_index,
            bool first_residue);
void greek(const std::vector<int>& residue_atoms, int next_nitrogen);
void txtype(std::vector<int>& shell, char letter);
void names(std::vector<char>& used, Array1<int>& resnum, int& start, int& offset, int chain, int chain_oxygen,
           int& residues, int& angle_count);
void ligand(int& residue);
void moiety(std::vector<char>& used, std::vector<int>& order, int start, int& count);
void reseq(std::vector<char>& used, std::vector<int>& order, int start, int& count, int& chain_oxygen);
// Ionisation of acid, amine, arginine and histidine groups: COOH, COO,
// NH3, NH2, ARG(+), ARG, HIS(+), HIS.
void site(const bool neutral[8]);
// A hydrogen 1.1 Angstrom from a (sp: opposite b, beside c) or from the
// centre x of two (sp2) or three (sp3) partners.
void add_sp_h(int a, int b, int c);
void add_sp2_h(int a, int x, int b);
void add_sp3_h(int a, int x, int b, int c);

}  // namespace karvo
