// Working state shared by the Lewis structure and its pi-bond placement.
#pragma once

#include <string>
#include <vector>

#include "modules/array.h"

namespace karvo {

struct LewisWork {
  Array1<int>* mb = nullptr;   // pi-capable partners of each atom
  std::vector<int> ring;       // five-membered ring of each atom (0 none)
  std::vector<int> partner;    // last pi partner of each atom (0 none)
  std::vector<int> pairs;      // atoms of the pi bonds made, two per bond
  std::vector<int> active;     // atoms that had a free orbital when placement began
  const std::vector<char>* onium = nullptr;  // onium centres (one pi bond to each partner)
  int* numbon = nullptr;       // sigma bonds, lone pairs, pi bonds
  int limit = 20;
  bool debug = false;
};

// Whether atom i keeps its d orbitals for bonds: a main-group atom with a
// d shell and more partners than its ordinary valence (sulfate, perchlorate).
bool uses_d_orbitals(int i);
// Lone pairs kept by centre i with `electrons` unplaced electrons beside
// end atoms that hold `odd` odd electrons: as many of its electrons as
// pair those go to them (one fewer where the rest would be odd), and the
// rest stay in lone pairs; none at the centre of a tetrahedron, at least
// one at the apex of a pyramid of three partners.  -1 where the count does
// not decide (an odd number of electrons and no odd end atom).
int centre_lone_pairs(int i, int electrons, int odd);
// Pi bonds between neighbours that each keep one electron per free orbital.
void place_pi_bonds(LewisWork& w);
// Diagnostic table: the heading, then blocks of twenty atoms, a line of
// atom numbers and one line per list, four columns per number.
void lewis_table(const std::string& heading, const std::vector<const Array1<int>*>& rows, int limit);

}  // namespace karvo
