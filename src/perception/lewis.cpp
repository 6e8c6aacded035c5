// Bond topology of the structure check: every hydrogen on its nearest
// heavy atom, heavy atoms bonded within 1.1 (carbon pairs 1.17) times the
// sum of their radii, user changes by CVB, checks of the hydrogens, and each
// list sorted by decreasing element.  Two atoms bonded to a common neighbour
// are bonded to each other only by their own distance (the two oxygens of a
// nitro group, 2.2 Angstrom apart, are not).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "perception/near_atoms.h"
#include "perception/perception.h"

namespace karvo {
namespace {


// Partner j entered into the list of i, at most eight kept (a ninth
// replaces the eighth).
void add_capped(int i, int j) {
  using namespace common_arrays_c;
  // Once the list is full, the atom pushed out of the eighth place still has i in its own list, so
  // a bond can stand on one side only.
  nbonds(i) = std::min(nbonds(i) + 1, 8);
  ibonds(nbonds(i), i) = j;
}

// Later partners move up one place, which keeps their order, and the freed last entry is cleared:
// removing 7 from 5, 7, 9 leaves 5, 9, 0 and a count of 2. Only the list of i changes, so deleting
// a bond takes a second call with the atoms exchanged.
bool remove_partner(int i, int j) {
  using namespace common_arrays_c;
  for (int k = 1; k <= nbonds(i); ++k) {
    if (ibonds(k, i) != j) continue;
    for (int m = k; m < nbonds(i); ++m) ibonds(m, i) = ibonds(m + 1, i);
    ibonds(nbonds(i), i) = 0;
    --nbonds(i);
    return true;
  }
  return false;
}

void cvb_echo(const std::string& piece) {
  put(std::string(10, ' ') + " CVB keyword =\"" + piece + "\"");
}

// The CVB pairs; false when the keyword is faulty (reported, karend called).
bool user_bonds(bool tolerant) {
  using namespace common_arrays_c;
  using molkst_c::keywrd;
  using molkst_c::numat;
  const int p = index(keywrd, " CVB");
  if (p == 0) return true;
  const int close = index_from(keywrd, ")", p);
  if (close == 0) {
    put("");
    put("");
    put(std::string(10, ' ') + " No closing parenthesis for CVB keyword");
    const int b = index_from(keywrd, " ", p + 1);
    cvb_echo(sub(keywrd, p, b > 0 ? b + 1 : len_trim(keywrd)));
    karend("ERROR IN CVB KEYWORD");
    return false;
  }
  const int q = close + 1;
  const std::string all = sub(keywrd, p, q);
  // Bonds added here may fill the whole storage of a list; the limit of eight in add_capped does
  // not apply to them.
  const int rows = static_cast<int>(ibonds.extent(1));
  int start = p;
  for (;;) {
    const std::string text = sub(keywrd, start, q);
    const int a = nint(keyword_number(text, 1));
    const int colon = index(text, ":");
    if (colon == 0) {
      put("");
      put(" ERROR IN CVB KEYWORD - ':' EXPECTED BUT NOT FOUND");
      cvb_echo(all);
      karend("ERROR IN CVB KEYWORD");
      return false;
    }
    const int b = nint(keyword_number(text, colon + 1));
    // Negative numbers down to -numat are accepted because a minus sign on either atom asks for
    // the bond to be deleted. Pairs read before a faulty one have already been applied and are not
    // undone.
    for (int v : {a, b})
      if (v > numat || v == 0 || v < -numat) {
        put(" AT LEAST ONE ATOM DEFINED BY CVB IS FAULTY");
        put(" THE FAULTY ATOM NUMBER IS" + fmt::ld(v));
        cvb_echo(all);
        karend("AT LEAST ONE ATOM DEFINED BY CVB IS FAULTY");
        return false;
      }
    const int ia = std::abs(a), jb = std::abs(b);
    if (a < 0 || b < 0) {
      // Both removals run before the test, so that a bond listed on one side only is still
      // deleted; it is an error only when neither list had it.
      const bool had = remove_partner(ia, jb);
      const bool had2 = remove_partner(jb, ia);
      if (!had && !had2) {
        put("");
        put("");
        put(" The bond defined by CVB between atoms" + fmt::I(ia, 5) + " and" + fmt::I(jb, 5) +
            " did not exist.  Correct error and re-submit");
        karend(" Fault in CVB keyword");
        return false;
      }
    } else {
      bool exists = false;
      for (int k = 1; k <= nbonds(a); ++k) exists = exists || ibonds(k, a) == b;
      if (exists && !tolerant) {
        put("");
        put("");
        put(" The bond defined by CVB between atoms" + fmt::I(a, 5) + " and" + fmt::I(b, 5) +
            " already exists.  Correct error and re-submit");
        put(" (If an extra bond needs to be added, use keyword 'SETPI')");
        karend(" Fault in CVB keyword");
        return false;
      }
      // Room is checked in both lists before either is written, so a refused bond leaves no half
      // entry.
      if (nbonds(a) >= rows || nbonds(b) >= rows) {
        // The bond lists have no room for another partner.
        put(" AT LEAST ONE ATOM DEFINED BY CVB IS FAULTY");
        put(" THE FAULTY ATOM NUMBER IS" + fmt::ld(nbonds(a) >= rows ? a : b));
        put(std::string(10, ' ') + " (An atom can have at most" + fmt::I(rows, 3) + " partners)");
        cvb_echo(all);
        karend("ERROR IN CVB KEYWORD");
        return false;
      }
      ibonds(++nbonds(a), a) = b;
      ibonds(++nbonds(b), b) = a;
    }
    // Positions in rest count from the character after the colon. For " CVB=(3:7,9:12)" with start
    // 1 the colon is at 8 and the comma at 2 of rest, so the next start is 1 + 8 + 2 = 11, the
    // digit 9. The nearer of comma and semicolon ends a pair.
    const std::string rest = sub(text, colon + 1);
    int sep = index(rest, ",");
    const int semi = index(rest, ";");
    if (sep == 0 || (semi > 0 && semi < sep)) sep = semi;
    if (sep == 0) break;
    start = start + colon + sep;  // just after the separator
  }
  return true;
}

}  // namespace

void topography() {
  using namespace common_arrays_c;
  using molkst_c::maxtxt;
  put("");
  put("   TOPOGRAPHY OF SYSTEM");
  put("");
  const int m = std::max(maxtxt / 2 + 1, 0);
  put("   ATOM No. " + std::string(m, ' ') + "  LABEL  " + std::string(m, ' ') + "Atoms connected to this atom");
  int line = 0;
  for (int i = 1; i <= molkst_c::natoms; ++i) {
    if (labels(i) == 99 || labels(i) == 107) continue;
    ++line;
    std::string l = fmt::I(line, 7) + std::string(9, ' ') + elemts_c::elemnt(nat(line)) + " ";
    if (maxtxt >= 1) l += sub(txtatm(i), 1, maxtxt);
    l += " ";
    for (int k = 1; k <= nbonds(line); ++k) l += fmt::I(ibonds(k, line), 7);
    put(l);
  }
}

// Hydrogens choose their heavy atom first, then bonds are entered in atom order, changed by CVB,
// checked and finally sorted. The sort must follow CVB, which appends its partners at the end of
// the lists. A faulty CVB returns early and leaves the lists unsorted.
void lewis(const Array1<double>& radii) {
  using namespace common_arrays_c;
  using molkst_c::keywrd;
  using molkst_c::numat;
  const bool tolerant = has_keyword(" 0SCF") || has_keyword(" LET") || has_keyword(" RESEQ");
  std::vector<int> map;  // geometry line of each real atom
  // If fewer lines than numat qualify, the remaining atoms are mapped to their own numbers, so
  // map[i - 1] exists for every real atom.
  for (int i = 1; i <= molkst_c::natoms && static_cast<int>(map.size()) < numat; ++i)
    if (labels(i) != 99 && labels(i) != 107) map.push_back(i);
  while (static_cast<int>(map.size()) < numat) map.push_back(static_cast<int>(map.size()) + 1);
  for (int i = 1; i <= numat; ++i) {
    nbonds(i) = 0;
    for (int k = 1; k <= ibonds.extent(1); ++k) ibonds(k, i) = 0;
  }
  std::vector<int> heavy, eligible;
  double rmax = 0.0;
  for (int i = 1; i <= numat; ++i) {
    if (nat(i) == 1) continue;
    heavy.push_back(i);
    // An atom with a negative radius cannot receive a hydrogen, but it stays in heavy and can
    // still bond to an atom whose radius makes the sum positive.
    if (radii(i) >= 0.0) eligible.push_back(i);
    rmax = std::max(rmax, radii(i));
  }
  // 2. The nearest eligible heavy atom of each hydrogen.
  std::vector<int> nearest(static_cast<std::size_t>(numat) + 1, 0);
  int faults = 0;
  {
    const NearAtoms cand(eligible, 2.0);
    std::vector<int> near;
    for (int i = 1; i <= numat; ++i) {
      if (nat(i) != 1) continue;
      const double p[3] = {coord(1, i), coord(2, i), coord(3, i)};
      int best = 0;
      // This start value lies below the 1.0e30 that dist2 returns when no distance is usable, so a
      // candidate with coordinates that are not numbers is never chosen.
      double best2 = 1.0e15;
      // A hit counts only when it lies inside the reach, as a nearer atom might otherwise have
      // been missed. A hydrogen 3.1 from its nearest heavy atom is not settled at reach 2 but is
      // at reach 4, since 9.61 is below 16. An infinite coordinate makes the span infinite, and
      // the test on 2.0 * r then ends the loop.
      for (double r = 2.0; !eligible.empty(); r *= 2.0) {
        cand.within(p, r, near);
        best = 0;
        best2 = 1.0e15;
        for (int j : near) {
          const double d2 = cand.dist2(i, j);
          if (d2 < best2) {
            best2 = d2;
            best = j;
          }
        }
        // The reach doubles until it covers every candidate: a bounded
        // number of rounds, also for a point that is not finite.
        if ((best != 0 && best2 <= r * r) || !(r <= cand.span(p)) || !std::isfinite(2.0 * r)) break;
      }
      nearest[i] = best;
      if (best == 0) {
        put(" Atom" + fmt::I(i, 4) + " is very far from any non-hydrogen atom!");
        karend("One hydrogen appears to have no bonds");
        continue;
      }
      const double d = std::sqrt(best2), r = radii(best);
      if (d > std::max(1.3, 3.0 * r)) {
        // Counting goes on after the printing stops at twenty, because the total decides later
        // whether the run ends.
        ++faults;
        if (faults == 1) put("");
        if (faults <= 20) {
          put(" Hydrogen atom" + fmt::I(i, 5) + " is" + fmt::F(d, 8, 3) + " angstroms from the nearest non-hydrogen atom.");
          put(" It should be within" + fmt::F(std::max(1.3, 2.0 * r), 8, 3) +
              " angstroms from the non-hydrogen atom in VORLAN.");
        } else if (faults == 21) {
          put(" REMAINING ERRORS SUPPRESSED");
        }
      }
    }
  }
  if (faults == 1) put("");
  if (faults > 0 && !tolerant) karend("A hydrogen atom is badly positioned");
  // 3. Bonds: hydrogens on their nearest heavy atom, heavy pairs by radii,
  // in the order of the atoms.
  bool unattached = false;
  {
    // The cell width is the longest possible bond limit, 1.17 times twice the largest radius, with
    // a floor for radii that are zero or negative.
    const NearAtoms cand(heavy, std::max(2.34 * rmax, 0.5));
    std::vector<int> near;
    for (int i = 1; i <= numat; ++i) {
      if (nat(i) == 1) {
        const int k = nearest[i];
        if (k == 0) {
          put(" HYDROGEN ATOM" + fmt::ld(i) + " DOES NOT APPEAR TO BE BONDED TO ANYTHING");
          unattached = true;
          continue;
        }
        nbonds(i) = 1;
        ibonds(1, i) = k;
        add_capped(k, i);
        continue;
      }
      // The search uses the larger factor and the largest radius, so no partner can be missed; the
      // exact limit of each pair is applied below.
      const double reach = 1.17 * (radii(i) + rmax);
      if (reach <= 0.0) continue;
      const double p[3] = {coord(1, i), coord(2, i), coord(3, i)};
      cand.within(p, reach, near);
      for (int j : near) {
        // Each pair is handled once, from its higher atom. Leaving the loop here relies on near
        // being in ascending order.
        if (j >= i) break;
        const double f = nat(i) == 6 && nat(j) == 6 ? 1.17 : 1.1;
        // Two carbons of radius 0.77 bond below 1.54 * 1.17 = 1.80, where the other factor would
        // give 1.69. The sign of limit is tested separately because squaring would turn a negative
        // limit into a valid one.
        const double limit = (radii(i) + radii(j)) * f;
        if (limit > 0.0 && cand.dist2(i, j) < limit * limit) {
          add_capped(i, j);
          add_capped(j, i);
        }
      }
    }
  }
  // 4. The user's changes.
  if (!user_bonds(tolerant)) return;
  // 5. Unattached hydrogens.
  if (unattached) {
    if (!tolerant) {
      put(" (HYDROGENS MUST BE BONDED TO NON-HYDROGEN ATOMS)");
      karend("HYDROGENS MUST BE BONDED TO NON-HYDROGEN ATOMS");
    }
    ++faults;
  }
  // 6. Hydrogens within bonding distance of a second heavy atom.
  bool bridging = false;
  for (int i = 1; i <= numat; ++i) {
    const int k = nearest[i];
    if (nat(i) != 1 || k == 0) continue;
    // Only partners of the hydrogen's nearest heavy atom are examined, with the lists as CVB left
    // them.
    for (int m = 1; m <= nbonds(k); ++m) {
      const int l = ibonds(m, k);
      if (l == i || nat(l) == 1) continue;
      double r2 = 0.0;
      for (int c = 1; c <= 3; ++c) r2 += (coord(c, i) - coord(c, l)) * (coord(c, i) - coord(c, l));
      // r2 is a squared distance, so the threshold corresponds to about 1.14 Angstrom.
      if (r2 < 1.3) {
        put(" HYDROGEN ATOM" + fmt::I(map[i - 1], 5) + " HAS COVALENT BONDS TO " + elemts_c::elemnt(nat(k)) +
            fmt::I(map[k - 1], 5) + " AND " + elemts_c::elemnt(nat(l)) + fmt::I(map[l - 1], 5));
        bridging = true;
      }
    }
  }
  if (bridging) {
    if (!tolerant) karend("A HYDROGEN ATOM IS BRIDGING");
    ++faults;
  }
  // 8. Partners by decreasing element number, ties in list order.
  std::vector<int> row;
  for (int i = 1; i <= numat; ++i) {
    if (nbonds(i) < 2) continue;
    // The list is sorted in a copy and written back. Hydrogens end up last, so the first entry is
    // a heavy atom whenever there is one.
    row.assign(&ibonds(1, i), &ibonds(1, i) + nbonds(i));
    std::stable_sort(row.begin(), row.end(), [](int a, int b) { return nat(a) > nat(b); });
    for (int k = 1; k <= nbonds(i); ++k) ibonds(k, i) = row[k - 1];
  }
  if (faults > 0 && !tolerant) {
    if (has_keyword(" LEWIS")) topography();
    karend("Geometry is faulty");
  }
}

}  // namespace karvo
