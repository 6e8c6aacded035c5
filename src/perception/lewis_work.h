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

// Pi bonds between neighbours that each keep one electron per free orbital.
void place_pi_bonds(LewisWork& w);
// Diagnostic table: the heading, then blocks of twenty atoms, a line of
// atom numbers and one line per list, four columns per number.
void lewis_table(const std::string& heading, const std::vector<const Array1<int>*>& rows, int limit);

}  // namespace karvo
