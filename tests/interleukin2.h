// The 2,084 atoms of interleukin-2 (tests/main/data/interleukin2.xyz), as
// element numbers and coordinates, for tests that want a real protein.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace karvo::test_support {

struct ProteinAtom {
  int el;
  double x, y, z;
};

inline std::vector<ProteinAtom> interleukin2() {
  std::vector<ProteinAtom> v;
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/main/data/interleukin2.xyz");
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    if (n < 2) continue;
    std::istringstream s(line);
    std::string sym;
    ProteinAtom a{};
    if (!(s >> sym >> a.x >> a.y >> a.z)) continue;
    a.el = sym == "H" ? 1 : sym == "C" ? 6 : sym == "N" ? 7 : sym == "O" ? 8 : sym == "S" ? 16 : 0;
    v.push_back(a);
  }
  return v;
}

}  // namespace karvo::test_support
