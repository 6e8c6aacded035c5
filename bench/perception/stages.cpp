// Stage times of the structure check on interleukin-2 tiled n times (70
// Angstrom apart, five to a row): the set-up's bond lists, the radii and
// bond topology, and the Lewis structure with the formal charges.
//
//     bench_perception INTERLEUKIN2.XYZ [COPIES...]
//
// Each stage runs five times; the best wall-clock time is printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "perception/mod_atomradii.h"
#include "perception/perception.h"
#include "vorlan/vorlan_c.h"

using namespace karvo;

namespace {

struct Atom {
  int el;
  double x, y, z;
};

// Returns the shortest of five wall-clock runs. f is called again without any reset in between, so
// it must itself restore whatever state a run changes.
template <typename F>
double best_of_five(F&& f) {
  double best = 1e30;
  for (int k = 0; k < 5; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_perception INTERLEUKIN2.XYZ [COPIES...]\n");
    return 1;
  }
  std::vector<Atom> base;
  {
    std::ifstream in(argv[1]);
    std::string line;
    // n counts lines, not atoms: the first two lines of an XYZ file are its atom count and title.
    // Later lines without a symbol and three numbers are skipped.
    for (int n = 0; std::getline(in, line); ++n) {
      std::istringstream s(line);
      std::string sym;
      Atom a{};
      if (n < 2 || !(s >> sym >> a.x >> a.y >> a.z)) continue;
      // Every symbol other than H, C, N and O is taken as sulfur, so a file with further elements
      // would be timed with wrong atoms.
      a.el = sym == "H" ? 1 : sym == "C" ? 6 : sym == "N" ? 7 : sym == "O" ? 8 : 16;
      base.push_back(a);
    }
  }
  std::vector<int> copies;
  for (int i = 2; i < argc; ++i) copies.push_back(std::atoi(argv[i]));
  if (copies.empty()) copies = {1, 3, 10};
  // Core charges and orbitals as PM6 has them for H, C, N, O, S.
  for (int e : {1, 6, 7, 8, 16}) {
    // For C, N and O the two inner electrons are taken off, giving 4, 5 and 6.
    parameters_c::tore(e) = e == 1 ? 1.0 : e == 16 ? 6.0 : e - 2.0;
    parameters_c::natorb(e) = e == 1 ? 1 : e == 16 ? 9 : 4;
  }
  std::printf("%8s %14s %14s %14s\n", "atoms", "bond lists s", "topology s", "Lewis s");
  for (int c : copies) {
    using namespace common_arrays_c;
    const int n = c * static_cast<int>(base.size());
    setup_karvo_arrays(n + 5, 1);
    molkst_c::numat = molkst_c::natoms = n;
    molkst_c::id = 0;
    molkst_c::keywrd = std::string(241, ' ');
    // Replaces six characters by six, so the keyword string keeps its length of 241.
    molkst_c::keywrd.replace(0, 6, " 0SCF ");
    int orbital = 1, valence = 0;
    for (int i = 1; i <= n; ++i) {
      const Atom& a = base[static_cast<std::size_t>((i - 1) % base.size())];
      // t is the copy this atom belongs to. Copy 7 is shifted by 140 in x and 70 in y.
      const int t = (i - 1) / static_cast<int>(base.size());
      nat(i) = labels(i) = a.el;
      coord(1, i) = a.x + 70.0 * (t % 5);
      coord(2, i) = a.y + 70.0 * (t / 5);
      coord(3, i) = a.z;
      txtatm(i) = std::string(41, ' ');
      // Orbitals are numbered without gaps; orbital is the next free number, hence norbs is one
      // less after the loop.
      nfirst(i) = orbital;
      nlast(i) = orbital + parameters_c::natorb(a.el) - 1;
      orbital = nlast(i) + 1;
      valence += static_cast<int>(parameters_c::tore(a.el));
    }
    molkst_c::norbs = orbital - 1;
    molkst_c::nelecs = valence;
    for (Array1<int>* v : {&vorlan_c::ions, &vorlan_c::iz, &vorlan_c::ib}) v->allocate(n);
    const double t_lists = best_of_five([] { set_up_dentate(); });
    Array1<double> radii(n);
    // The radii filled by the first call are the input of the second, so the two are timed as one
    // stage.
    const double t_topology = best_of_five([&] {
      extvdw_for_vorlan(radii, mod_atomradii::atom_radius_covalent);
      lewis(radii);
    });
    Array1<int> mb(n);
    const double t_lewis = best_of_five([&] {
      // Clearing ions and numbon on each pass gives all five repeats the same start.
      vorlan_c::ions.fill(0);
      int numbon[3] = {0, 0, 0};
      chklew(mb, numbon, 20, false);
      long left = 0;
      // Absolute values, so that opposite entries cannot cancel: +1 and -1 give 2, and chkion
      // still runs. It is skipped only when every iz is zero.
      for (int i = 1; i <= n; ++i) left += std::abs(vorlan_c::iz(i));
      if (left != 0) chkion(mb, numbon[1]);
    });
    std::printf("%8d %14.4f %14.4f %14.4f\n", n, t_lists, t_topology, t_lewis);
  }
  setup_karvo_arrays(0, 0);
  return 0;
}
