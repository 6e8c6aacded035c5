// Point-group library: the 57 groups the program knows, with the
// operations a molecule must have, the generators that serve as classes
// and the character tables; identification of the group from the
// operations found and printing of the tables.
#include <cmath>
#include <string>

#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

namespace sc = symmetry_c;

// One library entry: name; magic number (the sum of 2**(e-1) over the
// operations e the group requires); generator operations (classes 2 ..);
// representation names; for each representation after the first its
// dimension and its characters under the generators.  A value of 10 or
// more is a code 10 n + k for 2 cos(2 pi k / n) (never for "R3", whose
// dimensions reach 19).
struct Group {
  const char* name;
  // C2v has 52 = 4 + 16 + 32, the bits of operations 3, 5 and 6: C2(z), Sigma(v) and Sigma(d).
  // Operation numbers count from 1 and match the order of opname.
  int magic;
  // A zero ends the list, and entries left out of the initializer are zero. D*h uses all four
  // places and so has no end mark.
  int gen[4];
  // A null pointer ends the list, except in R3, which fills all twenty places.
  const char* rep[20];
  // Row i belongs to rep[i + 1], because the first representation is all ones and is not stored.
  // Column 0 is the dimension and column c goes with gen[c - 1]: the row {2, -1, 0} of E in C3v
  // means dimension 2, -1 under C3 and 0 under Sigma(v). A value left out reads as 0, so a row
  // that is too short passes unnoticed.
  int chars[19][5];
};

// clang-format off
const Group library[57] = {
    {"C1", 0, {},
     {"A"}, {}},
    {"Cs", 8, {4},
     {"A'", "A\""},
     {{1, -1}}},
    {"Ci", 64, {7},
     {"Ag", "Au"},
     {{1, -1}}},
    {"C2", 4, {3},
     {"A", "B"},
     {{1, -1}}},
    {"D2", 7, {3, 2},
     {"A", "B1", "B2", "B3"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}}},
    {"C2v", 52, {3, 5},
     {"A1", "A2", "B1", "B2"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}}},
    {"C2h", 76, {3, 7},
     {"Ag", "Au", "Bg", "Bu"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}}},
    {"D2h", 127, {3, 2, 7},
     {"Ag", "B1g", "B2g", "B3g", "Au", "B1u", "B2u", "B3u"},
     {{1, 1, -1, 1}, {1, -1, 1, 1}, {1, -1, -1, 1}, {1, 1, 1, -1}, {1, 1, -1, -1}, {1, -1, 1, -1}, {1, -1, -1, -1}}},
    {"C3", 128, {8},
     {"A", "E"},
     {{2, -1}}},
    {"C4", 260, {9},
     {"A", "B", "E"},
     {{1, -1}, {2, 0}}},
    {"S4", 8196, {14},
     {"A", "B", "E"},
     {{1, -1}, {2, 0}}},
    {"D3", 129, {8, 1},
     {"A1", "A2", "E"},
     {{1, 1, -1}, {2, -1, 0}}},
    {"C3v", 144, {8, 5},
     {"A1", "A2", "E"},
     {{1, 1, -1}, {2, -1, 0}}},
    {"C3h", 136, {8, 4},
     {"A'", "E'", "A\"", "E\""},
     {{2, -1, 2}, {1, 1, -1}, {2, -1, -2}}},
    {"C5", 512, {10},
     {"A", "E1", "E2"},
     {{2, 51}, {2, 52}}},
    {"C6", 1156, {11},
     {"A", "B", "E1", "E2"},
     {{1, -1}, {2, 1}, {2, -1}}},
    {"S6", 16576, {15},
     {"Ag", "Au", "Eu", "Eg"},
     {{1, -1}, {2, 1}, {2, -1}}},
    {"C7", 2048, {12},
     {"A", "E1", "E2", "E3"},
     {{2, 71}, {2, 72}, {2, 73}}},
    {"C8", 4356, {13},
     {"A", "B", "E1", "E2", "E3"},
     {{1, -1}, {2, 81}, {2, 0}, {2, 83}}},
    {"S8", 33028, {16},
     {"A", "B", "E1", "E2", "E3"},
     {{1, -1}, {2, 81}, {2, 0}, {2, 83}}},
    {"C4v", 308, {9, 5},
     {"A1", "A2", "B1", "B2", "E"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {2, 0, 0}}},
    {"D4", 263, {9, 1},
     {"A1", "A2", "B1", "B2", "E"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {2, 0, 0}}},
    {"D2d", 8244, {14, 5},
     {"A1", "A2", "B2", "B1", "E"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {2, 0, 0}}},
    {"C5v", 528, {10, 5},
     {"A1", "A2", "E1", "E2"},
     {{1, 1, -1}, {2, 51, 0}, {2, 52, 0}}},
    {"C6v", 1204, {8, 5, 3},
     {"A1", "B1", "A2", "B2", "E1", "E2"},
     {{1, 1, 1, -1}, {1, 1, -1, 1}, {1, 1, -1, -1}, {2, -1, 0, -2}, {2, -1, 0, 2}}},
    {"D6", 1159, {8, 1, 3},
     {"A1", "B1", "A2", "B2", "E1", "E2"},
     {{1, 1, 1, -1}, {1, 1, -1, 1}, {1, 1, -1, -1}, {2, -1, 0, -2}, {2, -1, 0, 2}}},
    {"C4h", 8524, {9, 7},
     {"Ag", "Au", "Bg", "Bu", "Eg", "Eu"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {2, 0, 2}, {2, 0, -2}}},
    {"D3h", 153, {8, 1, 4},
     {"A1'", "A1\"", "A2'", "A2\"", "E\"", "E'"},
     {{1, 1, 1, -1}, {1, 1, -1, 1}, {1, 1, -1, -1}, {2, -1, 0, -2}, {2, -1, 0, 2}}},
    {"D3d", 16594, {8, 2, 7},
     {"A1g", "A1u", "A2g", "A2u", "Eu", "Eg"},
     {{1, 1, 1, -1}, {1, 1, -1, 1}, {1, 1, -1, -1}, {2, -1, 0, -2}, {2, -1, 0, 2}}},
    {"C7v", 2064, {12, 5},
     {"A1", "A2", "E1", "E2", "E3"},
     {{1, 1, -1}, {2, 71, 0}, {2, 72, 0}, {2, 73, 0}}},
    {"C7h", 2056, {12, 4},
     {"A'", "A\"", "E1'", "E1\"", "E2'", "E2\"", "E3'", "E3\""},
     {{1, 1, -1}, {2, 71, 2}, {2, 71, -2}, {2, 72, 2}, {2, 72, -2}, {2, 73, 2}, {2, 73, -2}}},
    {"C8v", 4404, {13, 5},
     {"A1", "A2", "B2", "B1", "E1", "E2", "E3"},
     {{1, 1, -1}, {1, -1, -1}, {1, -1, 1}, {2, 81, 0}, {2, 0, 0}, {2, 83, 0}}},
    {"D8", 4359, {13, 1},
     {"A1", "A2", "B2", "B1", "E1", "E2", "E3"},
     {{1, 1, -1}, {1, -1, -1}, {1, -1, 1}, {2, 81, 0}, {2, 0, 0}, {2, 83, 0}}},
    {"D4d", 33076, {16, 5},
     {"A1", "A2", "B1", "B2", "E1", "E2", "E3"},
     {{1, 1, -1}, {1, -1, -1}, {1, -1, 1}, {2, 81, 0}, {2, 0, 0}, {2, 83, 0}}},
    {"D4h", 8575, {9, 1, 4},
     {"A1g", "A1u", "A2g", "A2u", "B1g", "B1u", "B2g", "B2u", "Eg", "Eu"},
     {{1, 1, 1, -1}, {1, 1, -1, 1}, {1, 1, -1, -1}, {1, -1, 1, 1}, {1, -1, 1, -1}, {1, -1, -1, 1}, {1, -1, -1, -1},
      {2, 0, 0, -2}, {2, 0, 0, 2}}},
    {"C5h", 520, {10, 4},
     {"A'", "A\"", "E1'", "E1\"", "E2'", "E2\""},
     {{1, 1, -1}, {2, 51, 2}, {2, 51, -2}, {2, 52, 2}, {2, 52, -2}}},
    {"D5", 513, {10, 1},
     {"A1", "A2", "E1", "E2"},
     {{1, 1, -1}, {2, 51, 0}, {2, 52, 0}}},
    {"D5h", 537, {10, 4, 5},
     {"A1'", "A1\"", "A2'", "A2\"", "E1'", "E1\"", "E2'", "E2\""},
     {{1, 1, -1, -1}, {1, 1, 1, -1}, {1, 1, -1, 1}, {2, 51, 2, 0}, {2, 51, -2, 0}, {2, 52, 2, 0}, {2, 52, -2, 0}}},
    {"D5d", 66130, {10, 7, 5},
     {"A1g", "A1u", "A2g", "A2u", "E1g", "E1u", "E2g", "E2u"},
     {{1, 1, -1, -1}, {1, 1, 1, -1}, {1, 1, -1, 1}, {2, 51, 2, 0}, {2, 51, -2, 0}, {2, 52, 2, 0}, {2, 52, -2, 0}}},
    {"C6h", 17612, {11, 7},
     {"Ag", "Au", "Bg", "Bu", "E1g", "E1u", "E2g", "E2u"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {2, 1, 2}, {2, 1, -2}, {2, -1, 2}, {2, -1, -2}}},
    {"D6h", 17663, {11, 1, 7},
     {"A1g", "A1u", "A2g", "A2u", "B1g", "B1u", "B2g", "B2u", "E1g", "E1u", "E2g", "E2u"},
     {{1, 1, 1, -1}, {1, 1, -1, 1}, {1, 1, -1, -1}, {1, -1, 1, 1}, {1, -1, 1, -1}, {1, -1, -1, 1}, {1, -1, -1, -1},
      {2, 1, 0, 2}, {2, 1, 0, -2}, {2, -1, 0, 2}, {2, -1, 0, -2}}},
    {"D6d", 140468, {18, 5},
     {"A1", "A2", "B1", "B2", "E1", "E2", "E3", "E4", "E5"},
     {{1, 1, -1}, {1, -1, -1}, {1, -1, 1}, {2, 121, 0}, {2, 1, 0}, {2, 0, 0}, {2, -1, 0}, {2, 125, 0}}},
    {"D7", 2049, {12, 1},
     {"A1", "A2", "E1", "E2", "E3"},
     {{1, 1, -1}, {2, 71, 0}, {2, 72, 0}, {2, 73, 0}}},
    {"D7h", 2073, {12, 4, 5},
     {"A1'", "A1\"", "A2'", "A2\"", "E1'", "E1\"", "E2'", "E2\"", "E3'", "E3\""},
     {{1, 1, -1, -1}, {1, 1, 1, -1}, {1, 1, -1, 1}, {2, 71, 2, 0}, {2, 71, -2, 0}, {2, 72, 2, 0}, {2, 72, -2, 0},
      {2, 73, 2, 0}, {2, 73, -2, 0}}},
    {"D7d", 2130, {12, 7, 5},
     {"A1g", "A1u", "A2g", "A2u", "E1g", "E1u", "E2g", "E2u", "E3g", "E3u"},
     {{1, 1, -1, -1}, {1, 1, 1, -1}, {1, 1, -1, 1}, {2, 71, 2, 0}, {2, 71, -2, 0}, {2, 72, 2, 0}, {2, 72, -2, 0},
      {2, 73, 2, 0}, {2, 73, -2, 0}}},
    {"C8h", 45388, {13, 7},
     {"Ag", "Au", "Bg", "Bu", "E1g", "E1u", "E2g", "E2u", "E3g", "E3u"},
     {{1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {2, 81, 2}, {2, 81, -2}, {2, 0, 2}, {2, 0, -2}, {2, 83, 2}, {2, 83, -2}}},
    {"D8h", 45439, {13, 4, 5},
     {"A1g", "A1u", "A2g", "A2u", "B2u", "B2g", "B1u", "B1g", "E1g", "E1u", "E2g", "E2u", "E3g", "E3u"},
     {{1, 1, -1, -1}, {1, 1, 1, -1}, {1, 1, -1, 1}, {1, -1, -1, -1}, {1, -1, 1, 1}, {1, -1, -1, 1}, {1, -1, 1, -1},
      {2, 81, -2, 0}, {2, 81, 2, 0}, {2, 0, 2, 0}, {2, 0, -2, 0}, {2, 83, -2, 0}, {2, 83, 2, 0}}},
    {"T", 262276, {8, 3},
     {"A", "E", "T"},
     {{2, -1, 2}, {3, 0, -1}}},
    {"Td", 270516, {5, 8, 3},
     {"A1", "A2", "E", "T1", "T2"},
     {{1, -1, 1, 1}, {2, 0, -1, 2}, {3, -1, 0, -1}, {3, 1, 0, -1}}},
    {"O", 262273, {1, 8},
     {"A1", "A2", "E", "T2", "T1"},
     {{1, -1, 1}, {2, 0, -1}, {3, 1, 0}, {3, -1, 0}}},
    {"Th", 278732, {8, 7, 3},
     {"Ag", "Au", "Eg", "Eu", "Tg", "Tu"},
     {{1, 1, -1, 1}, {2, -1, 2, 2}, {2, -1, -2, 2}, {3, 0, 3, -1}, {3, 0, -3, -1}}},
    {"Oh", 287231, {1, 7, 8},
     {"A1g", "A1u", "A2g", "A2u", "Eg", "Eu", "T1g", "T1u", "T2g", "T2u"},
     {{1, 1, -1, 1}, {1, -1, 1, 1}, {1, -1, -1, 1}, {2, 0, 2, -1}, {2, 0, -2, -1}, {3, -1, 3, 0}, {3, -1, -3, 0},
      {3, 1, 3, 0}, {3, 1, -3, 0}}},
    {"I", 262657, {1, 10},
     {"A", "T1", "T2", "G", "H"},
     {{3, -1, 101}, {3, -1, 103}, {4, 0, -1}, {5, 1, 0}}},
    {"Ih", 344786, {10, 7, 8},
     {"Ag", "Au", "T1g", "T1u", "T2g", "T2u", "Gg", "Gu", "Hg", "Hu"},
     {{1, 1, -1, 1}, {3, 101, 3, 0}, {3, 101, -3, 0}, {3, 103, 3, 0}, {3, 103, -3, 0}, {4, -1, 4, 1},
      {4, -1, -4, 1}, {5, 0, 5, -1}, {5, 0, -5, -1}}},
    {"C*v", 524340, {12, 11, 5},
     {"Sig", "Sig-", "Pi", "Del", "Phi", "Gam"},
     {{1, 1, 1, -1}, {2, 71, 61, 0}, {2, 72, 62, 0}, {2, 73, 63, 0}, {2, 74, 64, 0}}},
    {"D*h", 524415, {12, 11, 7, 5},
     {"Sig", "Siu", "Sig-", "Siu-", "Pig", "Piu", "Delg", "Delu", "Phig", "Phiu", "Gamg", "Gamu"},
     {{1, 1, 1, -1, 1}, {1, 1, 1, 1, -1}, {1, 1, 1, -1, -1}, {2, 71, 61, 2, 0}, {2, 71, 61, -2, 0},
      {2, 72, 62, 2, 0}, {2, 72, 62, -2, 0}, {2, 73, 63, 2, 0}, {2, 73, 63, -2, 0}, {2, 74, 64, 2, 0},
      {2, 74, 64, -2, 0}}},
    {"R3", 524992, {10, 8, 7},
     {"S(g)", "S(u)", "P(g)", "P(u)", "D(g)", "D(u)", "F(g)", "F(u)", "G(g)", "G(u)", "H(g)", "H(u)", "I(g)",
      "I(u)", "K(g)", "K(u)", "L(g)", "L(u)", "M(g)", "M(u)"},
     {{1, 1, 1, -1}, {3, 101, 0, 3}, {3, 101, 0, -3}, {5, 0, -1, 5}, {5, 0, -1, -5}, {7, 106, 1, 7},
      {7, 106, 1, -7}, {9, -1, 0, 9}, {9, -1, 0, -9}, {11, 1, -1, 11}, {11, 1, -1, -11}, {13, 101, 1, 13},
      {13, 101, 1, -13}, {15, 0, 0, 15}, {15, 0, 0, -15}, {17, 106, -1, 17}, {17, 106, -1, -17}, {19, -1, 1, 19},
      {19, -1, 1, -19}}},
};
// clang-format on

// Names of the twenty test operations.
const char* const opname[20] = {"C2(x)    ", "C2(y)    ", "C2(z)    ", "Sigma(XY)", "Sigma(v) ",
                                "Sigma(d) ", "Inversion", " C3      ", " C4      ", " C5      ",
                                " C6      ", " C7      ", " C8      ", " S4      ", " S6      ",
                                " S8      ", " S10     ", " S12     ", " ??      ", "C(Inf)   "};

// Counts up to the first zero. The bound of 4 is needed for groups with a full list, where no zero
// follows.
int generators(const Group& g) {
  int n = 0;
  while (n < 4 && g.gen[n] != 0) ++n;
  return n;
}
// Counts the names up to the null pointer, with the bound of 20 ending the count for R3.
int representations(const Group& g) {
  int n = 0;
  while (n < 20 && g.rep[n] != nullptr) ++n;
  return n;
}

// Character-table number of each group: groups whose stored tables agree
// share one, numbered in library order.
const int* table_numbers() {
  // Filled on the first call and kept, since the library is constant.
  static int table[57] = {};
  static bool done = false;
  if (done) return table;
  int ntab = 0;
  for (int k = 0; k < 57; ++k) {
    const Group& g = library[k];
    // w is the number of columns in use: the dimension and one per generator.
    const int m = representations(g), w = generators(g) + 1;
    table[k] = 0;
    for (int j = 0; j < k && table[k] == 0; ++j) {
      const Group& h = library[j];
      // Tables of different shape cannot agree. Without this test the unused zeros of a smaller
      // table would be compared as if they were characters.
      if (representations(h) != m || generators(h) + 1 != w) continue;
      bool same = true;
      for (int i = 0; i < m - 1 && same; ++i)
        for (int c = 0; c < w && same; ++c) same = g.chars[i][c] == h.chars[i][c];
      // Takes over the number of the earlier group. Cs, Ci and C2 all store the single row {1,
      // -1}, so C1 is table 1 and these three are table 2.
      if (same) table[k] = table[j];
    }
    // Zero still means that no earlier table matched, so the next free number is given out.
    if (table[k] == 0) table[k] = ++ntab;
  }
  done = true;
  return table;
}

// Checks that each operation in the mask was found, that is, has ielem equal to 1. Further
// operations the molecule may have are ignored, so a molecule usually passes for several groups
// and the order of the search decides. C1 has the mask 0 and passes for any molecule.
bool has_required(int magic) {
  for (int e = 1; e <= 20; ++e)
    if ((magic >> (e - 1)) & 1)
      if (sc::ielem(e) != 1) return false;
  return true;
}

// Turns a stored character into its value. Numbers below 10, negative ones included, stand for
// themselves. Otherwise the last digit is k and the digits before it are n: 51 gives 2 cos(72
// degrees) = 0.618, and 125 gives 2 cos(150 degrees) = -1.732. So k cannot exceed 9.
double decode(int v) {
  if (v < 10) return v;
  return 2.0 * std::cos(6.283185307179586 * (v % 10) / (v / 10));
}

// Lists the whole library as stored: characters appear as their codes, for example 51, and not as
// the decoded cosines that print_table shows. The identity has no entry in gen, which is why one
// is added to the number of operations.
void print_library() {
  const int iw = chanel_c::iw;
  const int* table = table_numbers();
  for (int k = 0; k < 57; ++k) {
    const Group& g = library[k];
    const int ng = generators(g), m = representations(g);
    files::write_line(iw, std::string(" ") + "         Point Group: " + fixed(g.name, 4));
    files::write_line(iw, " No. Ops:" + fmt::I(ng + 1, 4) + " No. Reps:" + fmt::I(m, 4) +
                              " Table:" + fmt::I(table[k], 4) + " \"Magic\" No.:" + fmt::I(g.magic, 9));
    files::write_line(iw, "");
    std::string line = std::string(10, ' ') + "   Identity   ";
    for (int c = 0; c < ng; ++c) line += std::string(opname[g.gen[c] - 1]) + " ";
    files::write_line(iw, line);
    for (int i = 0; i < m; ++i) {
      line = "    " + fixed(g.rep[i], 8);
      // The first representation has no stored row, so its ones are written here and row i - 1
      // serves the others.
      for (int c = 0; c <= ng; ++c) line += fmt::I(i == 0 ? 1 : g.chars[i - 1][c], 10);
      files::write_line(iw, line);
    }
  }
}

// Prints the group now held in symmetry_c, so cartab must have filled those arrays first.
void print_table() {
  const int iw = chanel_c::iw;
  files::write_line(iw, " Character Table for Group  " + sc::name);
  std::string line = std::string(7, ' ') + fmt::A("   E    ", 10);
  // Starts at class 2: the identity has no operation number, jy(1) is 0, and opname would be read
  // before its first entry.
  for (int c = 2; c <= sc::nclass; ++c) line += fmt::A(opname[sc::jy(c) - 1], 10);
  files::write_line(iw, line);
  for (int i = 1; i <= sc::nirred; ++i) {
    line = fixed(sc::jx(i), 4);
    for (int c = 1; c <= sc::nclass; ++c) line += fmt::F(sc::group(i, c), 10, 4);
    files::write_line(iw, line);
  }
}

int numcal_seen = -1;  // calculation of the last keyword reading

}  // namespace

// Makes the next cartab call read the keywords again, even if the calculation number is the same.
// The mark that the library has been listed is not cleared by this.
void reset_cartab_state() { numcal_seen = -1; }

// Picks the group whose required operations were all found in ielem, then unpacks its entry into
// symmetry_c: group number, name, classes, representation names and decoded characters. ielem must
// therefore be complete before the call. Each call replaces the previous group.
void cartab() {
  // These outlive the call. The two print switches are renewed for each calculation, while listed
  // stays set, so the library is printed once in a run.
  static bool table_print = false, listing = false, listed = false;
  const std::string& keywrd = molkst_c::keywrd;
  if (numcal_seen != molkst_c::numcal) {
    numcal_seen = molkst_c::numcal;
    table_print = (find_keyword(keywrd, "CARTAB") > 0);
    // LARGE has an effect here only together with CARTAB.
    listing = table_print && (find_keyword(keywrd, "LARGE") > 0);
  }
  if (listing && !listed) {
    listed = true;
    print_library();
  }

  // k counts groups from 1, so entry k is library[k - 1].
  int k = 57;
  if (!has_required(library[56].magic)) {
    // Walks back from the end and stops at the first group that fits. A molecule with just C2(z),
    // Sigma(v) and Sigma(d) fits C2v, C2 and C1, and gets C2v because it stands last of the three.
    // A new entry must therefore come after its subgroups. C1 at k = 1 ends the walk.
    k = 56;
    while (k > 1 && !has_required(library[k - 1].magic)) --k;
  }
  // Placed after the search so that it overrides whatever was found and leaves C1, with the
  // identity as its only class.
  if ((find_keyword(keywrd, " NOSYM") > 0)) k = 1;

  const Group& g = library[k - 1];
  const int ng = generators(g), m = representations(g);
  // In R3 the first and last columns hold plain dimensions up to 19, which decode would take for
  // codes.
  const bool rotation_group = k == 57;
  sc::igroup = k;
  sc::name = fixed(g.name, 4);
  sc::nclass = ng + 1;
  sc::nirred = m;
  // Clears the operations of the previous group, which may have had more classes, and leaves jy(1)
  // at 0 for the identity.
  sc::jy.fill(0);
  for (int c = 2; c <= sc::nclass; ++c) sc::jy(c) = g.gen[c - 2];
  // All 24 places are written, so names from a larger previous group do not linger behind the new
  // ones.
  for (int i = 1; i <= 24; ++i) sc::jx(i) = i <= m ? fixed(g.rep[i - 1], 4) : std::string(4, ' ');
  sc::group.fill(0.0);
  // Supplies the representation of all ones that the library leaves out.
  for (int c = 1; c <= sc::nclass; ++c) sc::group(1, c) = 1.0;
  for (int i = 2; i <= m; ++i)
    for (int c = 1; c <= sc::nclass; ++c) {
      // Two rows back, because i counts from 1 and the first representation is not stored. Column
      // 0 is the dimension, the character under the identity, so class c reads column c - 1.
      int v = g.chars[i - 2][c - 1];
      // Decoding the R3 dimension 19 would give 2 cos(2 pi 9 / 1) = 2. Its middle columns still
      // need decode: 106 becomes 2 cos(216 degrees) = -1.618.
      sc::group(i, c) = rotation_group && (c == 1 || c == sc::nclass) ? v : decode(v);
    }
  // Comes last because print_table reads the arrays filled above.
  if (table_print) print_table();
}

}  // namespace karvo
