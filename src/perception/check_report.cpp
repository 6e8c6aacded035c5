// What the structure check prints: backbone angles, topography, the Lewis
// structure, counts of its elements, filled levels, oxidation states of
// the non-main-group atoms, the charged sites and every ion with its
// nearest counter-ions.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/elemts_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "perception/near_atoms.h"
#include "perception/perception.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {


// Turns a finished Lewis structure into printed text. The tables it reads, among them lewis_elem,
// ions and noccupied, must be filled beforehand. check_report goes from totals to detail: orbital
// lists laid out by lewis_grid, element counts, oxidation states, then the charged sites, where it
// returns early if every atom is neutral. print_backbone_angles stands apart and needs only the
// angles, res_start and the atom labels.
const char* const ion_names[13] = {"Less than -5", "Penta-anion ", "Tetra-anion ", "Tri-anion   ", "Di-anion    ",
                                   "Anion       ", "(not used)  ", "Cation      ", "Di-cation   ", "Tri-cation  ",
                                   "Tetra-cation", "Penta-cation", "More than +5"};

// Lewis elements in four columns of h rows each, column by column.
void lewis_grid(bool occupied) {
  using namespace vorlan_c;
  std::vector<std::string> cells;
  int q = 0;
  for (int k = 1; k <= lewis_tot; ++k) {
    const int a = lewis_elem(1, k), b = lewis_elem(2, k);
    if (occupied) {
      // An element with no first atom is an empty orbital and has no place among the occupied
      // ones. A lone pair has no second atom, so its cell shows one number.
      if (a < 1) continue;
      ++q;
      cells.push_back(fmt::I(q, 8) + fmt::I(a, 6) + (b < 1 ? std::string() : fmt::I(b, 6)));
    } else {
      // A two-atom element passes this test and the occupied one, so it appears in both lists,
      // numbered separately in each.
      if (b < 1) continue;
      ++q;
      cells.push_back(fmt::I(q, 8) + (a < 1 ? fmt::I(b, 6) : fmt::I(a, 6) + fmt::I(b, 6)));
    }
  }
  // Ten cells give h = 3, and row 0 then shows cells 0, 3, 6 and 9. With no cells h is still 1,
  // and the break below keeps a blank row from being printed.
  const int h = static_cast<int>(cells.size()) / 4 + 1;
  for (int row = 0; row < h; ++row) {
    if (static_cast<std::size_t>(row) >= cells.size()) break;
    std::string l;
    for (int col = 0; col < 4; ++col) {
      const std::size_t c = static_cast<std::size_t>(col * h + row);
      l += fixed(c < cells.size() ? cells[c] : std::string(), 20) + "    ";
    }
    put(l);
  }
}

}  // namespace

void print_backbone_angles(int residues) {
  using namespace vorlan_c;
  if (residues >= 2) {
    put("");
    put(std::string(10, ' ') + "        Ramachandran Angles");
    put(std::string(10, ' ') + "    Residue    phi    psi  omega");
    put("");
  }
  for (int i = 1; i <= residues && i <= static_cast<int>(angles.extent(2)); ++i) {
    // A residue is left out when its first and third angles are both zero; the second angle is not
    // tested.
    if (std::fabs(angles(1, i)) + std::fabs(angles(3, i)) <= 1.0e-20) continue;
    const int s = res_start(i);
    if (s < 1) continue;
    const std::string& t = common_arrays_c::txtatm(s);
    put(std::string(14, ' ') + fixed(sub(t, 8, 10) + " " + sub(t, 12, 14), 7) + fmt::F(angles(1, i), 7, 1) +
        fmt::F(angles(2, i), 7, 1) + fmt::F(angles(3, i), 7, 1));
  }
  put("");
}

void check_report(const int numbon[3]) {
  using namespace common_arrays_c;
  using namespace vorlan_c;
  using molkst_c::maxtxt;
  using molkst_c::nelecs;
  using molkst_c::numat;
  const bool lewis_kw = has_keyword(" LEWIS"), large = has_keyword(" LARGE");
  if (noccupied != 0 && (lewis_kw || 2 * noccupied != nelecs)) topography();
  if (noccupied != 0 && lewis_kw) {
    put("");
    put(std::string(37, ' ') + "   Lewis Structure");
    put("");
    if (large) {
      put(std::string(23, ' ') + "  ATOMS IN OCCUPIED LOCALIZED MOLECULAR ORBITALS");
      put("");
    }
    std::string header;
    for (int c = 0; c < 4; ++c) header += "     LMO  Atom  Atom    ";
    put(header);
    lewis_grid(true);
    if (large) {
      put("");
      put(std::string(23, ' ') + "  ATOMS IN UNOCCUPIED LOCALIZED MOLECULAR ORBITALS");
      put("");
      lewis_grid(false);
    }
  }
  put("");
  if (noccupied >= 1) {
    put("          Type          Number of Lewis structural elements identified");
    put("");
  }
  if (numbon[0] != 0) put("         SIGMA BONDS   " + fmt::I(numbon[0], 6));
  if (numbon[1] != 0) put("         LONE PAIRS    " + fmt::I(numbon[1], 6));
  if (numbon[2] != 0) put("         PI BONDS      " + fmt::I(numbon[2], 6));
  // The test compares electrons, not levels: 17 electrons with 8 occupied elements count as a
  // mismatch (16 against 17), although both lines then print 8 because nelecs / 2 drops the
  // remainder.
  if (lewis_kw || (noccupied != 0 && 2 * noccupied != nelecs)) {
    put("");
    put(" Number of filled levels from atoms and charge:" + fmt::I(nelecs / 2, 6));
    put(" Number of filled levels from Lewis structure: " + fmt::I(noccupied, 6));
  }
  // Oxidation states of the atoms outside the main groups.
  {
    // The width is the digit count of numat + 1 plus one blank: for 120 atoms, log10(121) is about
    // 2.08, which gives 4.
    const int w = 2 + static_cast<int>(std::log10(static_cast<float>(numat + 1)));
    std::vector<int> bonds(static_cast<std::size_t>(numat) + 1, 0);
    for (int k = 1; k <= lewis_tot; ++k) {
      const int a = lewis_elem(1, k), b = lewis_elem(2, k);
      // Lone pairs and empty orbitals join no two atoms and are skipped. A double bond is stored
      // as two elements and so adds two to each of its atoms.
      if (a < 1 || b < 1) continue;
      ++bonds[a];
      ++bonds[b];
    }
    bool first = true, odd = false;
    for (int i = 1; i <= numat; ++i) {
      if (parameters_c::main_group(nat(i))) continue;
      // The formal charge plus the number of bonds: an atom with charge +1 and two single bonds is
      // reported as +3.
      const int ox = ions(i) + bonds[i];
      if (first) put("");
      first = false;
      put(std::string(10, ' ') + " Formal oxidation state of atom" + fmt::I(i, w) + ", a " +
          trim_both(elemts_c::elemnt(nat(i))) + ", is" + fmt::A(std::string(ox < 0 ? "-" : "+") + std::to_string(std::abs(ox)), 3));
      odd = odd || ox < 0 || ox > 3;
    }
    if (odd) web_message(chanel_c::iw, "Lewis_structures.html");
  }
  // Charged sites.
  int count[13] = {};
  // Charges from -6 to 6 map to indices 0 to 12, the order of ion_names. Index 6 is the neutral
  // atoms, and anything beyond either end falls into the outermost class.
  for (int i = 1; i <= numat; ++i) ++count[std::clamp(ions(i), -6, 6) + 6];
  bool charged = false;
  for (int c = 0; c < 13; ++c) charged = charged || (c != 6 && count[c] > 0);
  if (!charged) return;
  put("");
  put("          Type           Number of charged sites identified");
  put("");
  int plus = 0, minus = 0;
  for (int m = 1; m <= 6; ++m) {
    if (count[6 + m] > 0) put(std::string(9, ' ') + ion_names[6 + m] + "  " + fmt::I(count[6 + m], 6));
    if (count[6 - m] > 0) put(std::string(9, ' ') + ion_names[6 - m] + "  " + fmt::I(count[6 - m], 6));
    plus += m * count[6 + m];
    minus += m * count[6 - m];
  }
  put("");
  put(" SUM OF POSITIVE CHARGES" + fmt::I(plus, 5));
  put(" SUM OF NEGATIVE CHARGES" + fmt::I(-minus, 5));
  // Every ion, with its counter-ions within 5 Angstrom.
  if (maxtxt < 0) maxtxt = 14;
  const bool labelled = maxtxt >= 2;
  // Equal padding on both sides keeps the label column 34 wide for even lengths up to 32: a
  // 14-character label gets 10 + 14 + 10. Longer labels still keep one blank on each side.
  const int pad = std::max(17 - maxtxt / 2, 1);
  put("");
  put(labelled ? "   Ion Atom No.                 Label                Type    Charge" : "   Ion Atom No.  Type    Charge");
  std::vector<int> cations, anions;
  for (int i = 1; i <= numat; ++i) {
    if (ions(i) > 0) cations.push_back(i);
    if (ions(i) < 0) anions.push_back(i);
  }
  const NearAtoms near_anions(anions, 10.0), near_cations(cations, 10.0);
  auto label = [&](int i) { return maxtxt >= 1 ? sub(txtatm(i), 1, maxtxt) : std::string(); };
  std::vector<int> near;
  std::vector<std::pair<double, int>> found;
  // Groups run from the most positive charge to the most negative, and the numbering in s restarts
  // in each.
  for (int c = 6; c >= -6; --c) {
    if (c == 0) continue;
    int s = 0;
    for (int k = 1; k <= numat; ++k) {
      if (std::clamp(ions(k), -6, 6) != c) continue;
      if (s == 0) put("");
      ++s;
      std::string l = fmt::I(s, 5) + "   " + fmt::I(k, 5);
      if (!labelled) {
        put(l + "     " + elemts_c::elemnt(nat(k)) + fmt::I(c, 9));
        continue;
      }
      l += "   " + std::string(pad, ' ') + label(k) + std::string(pad, ' ') + "    " + elemts_c::elemnt(nat(k)) + fmt::I(c, 9);
      found.clear();
      // Counter-ions are looked up for single charges only, but the partners found may carry any
      // charge of the opposite sign. The search radius, the square root of 99 or about 9.95, stays
      // just under the 10.0 given to both NearAtoms objects.
      if (c == 1 || c == -1) {
        const NearAtoms& other = c == 1 ? near_anions : near_cations;
        const double p[3] = {coord(1, k), coord(2, k), coord(3, k)};
        other.within(p, std::sqrt(99.0), near);
        for (int j : near) {
          const double r2 = other.dist2(k, j);
          if (r2 < 99.0 && found.size() < 100) found.emplace_back(std::sqrt(r2), j);
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      }
      std::size_t shown = found.size();
      // A lone counter-ion is shown at whatever distance it was found. With several, all those
      // within 5.0 are shown, or just the nearest if the second lies beyond that: 3.1, 4.8 and 7.2
      // give two entries, 6.0 and 7.2 give one. The scan relies on the sort above.
      if (found.size() >= 2) {
        if (found[1].first > 5.0) {
          shown = 1;
        } else {
          shown = 0;
          while (shown < found.size() && found[shown].first <= 5.0) ++shown;
        }
      }
      auto text = [&](std::size_t e) {
        const int j = found[e].second;
        return fmt::F(found[e].first, 3, 1) + (c == 1 ? " Angstroms from anion" : " Angstroms from cation") +
               elemts_c::elemnt(nat(j)) + ":  " + label(j) + ")";
      };
      if (shown == 0) {
        put(l);
        continue;
      }
      put(l + "    (" + text(0));
      // The 66 + 3 blanks put this bracket under the first one when the label column is 34 wide
      // and the element symbol takes two characters: 5 + 3 + 5 + 3 + 34 + 4 + 2 + 9 + 4 = 69.
      for (std::size_t e = 1; e < shown; ++e) put(std::string(66, ' ') + "   (" + text(e));
    }
  }
  put("");
}

}  // namespace karvo
