// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include <vector>

#include "main/main.h"
#include "perception/perception.h"

namespace karvo {

void lyse() {}
bool peptide_n(int) { return false; }
void findn1(int& start, const std::vector<char>&, int& chain_oxygen) {
  start = 0;
  chain_oxygen = 0;
}
void nxtmer(int, int[4]) {}
void names(std::vector<char>&, Array1<int>&, int& start, int, int, int, int&, int&) { start = 0; }
void ligand(int&) {}
void moiety(std::vector<char>&, std::vector<int>&, int, int&) {}
void reseq(std::vector<char>&, std::vector<int>&, int, int&, int&) {}
void site(const bool[8]) { not_available("The ionisation of residues (SITE)"); }

}  // namespace karvo
