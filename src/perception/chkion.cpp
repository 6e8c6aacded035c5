// Formal charges of the atoms whose electrons the Lewis structure left
// unplaced: each element is brought to its reference oxidation state by
// charged lone pairs or empty orbitals; carbons are judged by their
// neighbours and by a carbonyl their pi bonds lead to, and undecided ones
// balance the electron count at the end.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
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
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "perception/lewis_work.h"
#include "perception/perception.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

struct OxRef {
  int ref, sp, spd1, spd2;
};

// Reference oxidation states: unbonded, usual bonded, and two higher ones.
OxRef oxidation_reference(int z) {
  switch (z) {
    case 9: return {-1, -1, -1, -1};
    case 7: return {3, 3, 3, -3};
    case 8: return {-2, -2, -2, 2};
    case 15: case 33: case 51: return {3, 3, 5, -5};
    case 16: case 34: case 52: return {-2, -2, 6, 6};
    case 17: return {-1, -1, 3, 7};
    case 23: case 41: case 73: case 94: return {3, 3, 5, 3};
    case 24: case 42: case 74: case 95: return {2, 2, 6, 2};
    case 25: case 43: case 75: case 96: return {3, 3, 7, 3};
    case 35: return {-1, 1, 3, 5};
    case 53: return {-1, 1, 3, 7};
    case 83: return {3, 3, 3, -3};
    case 84: return {-2, -2, 4, 2};
    case 85: return {-1, 0, 0, 0};
    default: break;
  }
  if (z >= 58 && z <= 62) return {3, 0, 0, 0};
  if (z >= 63 && z <= 71) return {3, 2, 2, 2};
  int v = 0;
  switch (z) {
    case 1: case 3: case 11: case 19: case 29: case 37: case 47: case 55: case 79: case 87: v = 1; break;
    case 4: case 12: case 20: case 21: case 26: case 28: case 30: case 38: case 39: case 44: case 46: case 48:
    case 56: case 57: case 76: case 78: case 80: case 88: case 89: case 91: case 92: case 97: case 99: v = 2; break;
    case 5: case 13: case 27: case 31: case 45: case 49: case 77: case 81: case 98: v = 3; break;
    case 6: case 14: case 22: case 32: case 40: case 50: case 72: case 82: case 90: case 93: v = 4; break;
    default: v = 0; break;
  }
  return {v, v, v, v};
}


void carbon_warning(int c) {
  using namespace common_arrays_c;
  put("");
  put(std::string(10, ' ') + " WARNING: Carbon atom " + fmt::I(c, 6) + " has an unexpected valency!");
  if (nbonds(c) == 0) {
    put(" It is not connected to any other atom.");
  } else {
    std::string l = std::string(10, ' ') + " It is connected to:  ";
    for (int m = 1; m <= std::min(nbonds(c), 10); ++m) {
      const int p = ibonds(m, c);
      if (m > 1) l += "   ";
      l += elemts_c::elemnt(nat(p)) + std::to_string(p);
    }
    put(l + "   only");
  }
  put("");
}

// The pi partners of every atom: the second and later elements of a pair.
std::vector<std::vector<int>> pi_partners() {
  using namespace vorlan_c;
  const int n = molkst_c::numat;
  std::vector<std::vector<int>> pi(static_cast<std::size_t>(n) + 1);
  std::map<std::pair<int, int>, int> seen;
  for (int e = 1; e <= lewis_tot; ++e) {
    const int a = lewis_elem(1, e), b = lewis_elem(2, e);
    if (a < 1 || b < 1 || a > n || b > n) continue;
    if (++seen[{std::min(a, b), std::max(a, b)}] == 2) {
      pi[a].push_back(b);
      pi[b].push_back(a);
    }
  }
  return pi;
}

// Whether atom c, through a chain of single and pi bonds taken in turn
// (c-a=b-d=e...), reaches an oxygen or other six-electron atom (for a
// nitrogen, also a nitrogen) at the far end of a pi bond: the carbanion is
// then the enolate form of that atom's anion (the para carbon of phenolate
// written as a quinone), and the nitrogen that of an amide, a cyanate or a
// nitro group's anion (dinitramide, a nitrosamide), where an empty orbital
// would make a cation of an anion.
bool conjugated_to_carbonyl(int c) {
  using namespace common_arrays_c;
  const int n = molkst_c::numat;
  const std::vector<std::vector<int>> pi = pi_partners();
  std::vector<char> reached(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> ends{c};  // atoms entered by a pi bond (or the start)
  reached[c] = 1;
  while (!ends.empty()) {
    const int x = ends.back();
    ends.pop_back();
    for (int m = 1; m <= nbonds(x); ++m) {
      const int a = ibonds(m, x);
      for (int b : pi[a]) {
        if (b == x || reached[b]) continue;
        const int core = nint(parameters_c::tore(nat(b)));
        if (core == 6 || (core == 5 && nat(c) == 7)) return true;
        reached[b] = 1;
        ends.push_back(b);
      }
    }
  }
  return false;
}

// Whether atom c closes a five-membered ring c-a=b-d=e-c whose other four
// atoms hold two pi bonds within it: with c's odd electron paired the ring
// holds six pi electrons, the aromatic anion (cyclopentadienide, pyrrolide,
// the azolates), where an empty orbital would leave four.
bool closes_aromatic_five_ring(int c) {
  using namespace common_arrays_c;
  const std::vector<std::vector<int>> pi = pi_partners();
  auto bonded = [](int x, int y) {
    for (int m = 1; m <= nbonds(x); ++m)
      if (ibonds(m, x) == y) return true;
    return false;
  };
  for (int p = 1; p <= nbonds(c); ++p) {
    const int a = ibonds(p, c);
    for (int b : pi[a]) {
      if (b == c) continue;
      for (int r = 1; r <= nbonds(c); ++r) {
        const int e = ibonds(r, c);
        if (e == a || e == b) continue;
        for (int d : pi[e])
          if (d != c && d != a && d != b && bonded(b, d)) return true;
      }
    }
  }
  return false;
}

}  // namespace

int oxidation_reference_for_tests(int z, int which) {
  const OxRef r = oxidation_reference(z);
  return which == 0 ? r.ref : which == 1 ? r.sp : which == 2 ? r.spd1 : r.spd2;
}

void chkion(Array1<int>& q, int& numbon2) {
  using namespace common_arrays_c;
  using namespace vorlan_c;
  using molkst_c::numat;
  int unused = 0;
  for (int i = 1; i <= numat; ++i) q(i) = 0;
  for (int n = 1; n <= lewis_tot; ++n) {
    const int a = lewis_elem(1, n), b = lewis_elem(2, n);
    if (a == 0 || b == 0) continue;
    for (int v : {a, b}) {
      if (v < 1 || v > numat) continue;
      const OxRef r = oxidation_reference(nat(v));
      q(v) += (nbonds(v) == 0 ? r.ref : r.sp) < 0 ? -1 : 1;
    }
  }
  for (int i = 1; i <= numat; ++i) {
    q(i) += ions(i);
    if (ib(i) == 0) {
      ions(i) = iz(i);
      iz(i) = 0;
    }
  }
  // Centres with d orbitals in their bonds (perchlorate, bromate, SO3), and
  // centres whose end atoms keep odd electrons (SO2 with its d shell
  // empty), keep the lone pairs their geometry and those end atoms leave;
  // the rest of their electrons are taken off (the end atoms become the
  // anions), so the target of the charge estimate is set here, before any
  // end atom is treated.  (The reference states, chosen again after each
  // step, left lone pairs on the centre: ClO4- came out -3, BrO3- -3.)
  std::vector<int> target_of(static_cast<std::size_t>(numat) + 1, 0);
  std::vector<char> fixed_target(static_cast<std::size_t>(numat) + 1, 0);
  for (int i = 1; i <= numat; ++i) {
    if (ib(i) <= 0 || nat(i) == 6 || nat(i) == 7 || nint(parameters_c::tore(nat(i))) < 5) continue;
    int odd = 0;
    for (int m = 1; m <= nbonds(i); ++m) {
      const int j = ibonds(m, i);
      if (nat(j) != 1 && nint(parameters_c::tore(nat(j))) >= 5 && nbonds(j) == 1 && ib(j) >= 1 && iz(j) >= 1 &&
          iz(j) <= ib(j))
        odd += iz(j);
    }
    if (odd == 0 && !uses_d_orbitals(i)) continue;
    const int pairs = centre_lone_pairs(i, iz(i), odd);
    if (pairs < 0) continue;
    fixed_target[i] = 1;
    target_of[i] = q(i) + iz(i) - 2 * pairs;
  }
  for (int pass = 1; pass <= 2; ++pass)
    for (int i = 1; i <= numat; ++i) {
      if (ib(i) <= 0) continue;
      int steps = 0;
      auto step = [&]() {
        if (++steps <= 10) return true;
        put(" CHARGE ON ATOM" + fmt::ld(i) + " UNREASONABLE");
        karend("Charge on an atom is unreasonable");
        return false;
      };
      if (nat(i) == 6) {
        if (pass == 2) {
          if (!step()) return;
          add_lewis_element(-i, 0, 0, unused);
          continue;
        }
        if (iz(i) >= 2) {
          while (ib(i) > 0) {
            if (!step()) return;
            if (iz(i) >= 2) {
              add_lewis_element(i, 0, 0, numbon2);
              if (iz(i) == 0 && ib(i) == 1) add_lewis_element(0, i, 0, unused);
            } else {
              break;
            }
          }
          if (ib(i) <= 0 || iz(i) >= 2) continue;
        }
        if (!step()) return;
        auto core = [](int a) { return nint(parameters_c::tore(nat(a))); };
        int decide = 0;  // -1 anionic lone pair, +1 cationic empty orbital
        if (iz(i) == 1 && ib(i) == 1 && closes_aromatic_five_ring(i)) decide = -1;
        for (int m = 1; m <= nbonds(i) && decide == 0; ++m) {
          const int j = ibonds(m, i);
          if (ions(j) != 0) decide = ions(j) > 0 ? -1 : 1;
        }
        for (int m = 1; m <= nbonds(i) && decide == 0; ++m) {
          const int j = ibonds(m, i);
          if (core(j) == 5) decide = 1;
          else if (core(j) == 6) decide = -1;
          else
            for (int s = 1; s <= nbonds(j) && decide == 0; ++s)
              if (core(ibonds(s, j)) == 5) decide = 1;
        }
        for (int m = 1; m <= nbonds(i) && decide == 0; ++m) {
          const int j = ibonds(m, i);
          if (core(j) == 6) decide = -1;
          for (int s = 1; s <= nbonds(j) && decide == 0; ++s)
            if (core(ibonds(s, j)) == 6) decide = -1;
        }
        if (decide == 0 && conjugated_to_carbonyl(i)) decide = -1;
        if (decide == -1) add_lewis_element(i, 0, -1, numbon2);
        if (decide == 1) add_lewis_element(0, i, 1, unused);
        continue;
      }
      // A nitrogen left one odd electron next to a pi bond to an oxygen or
      // a nitrogen, or closing an aromatic five-membered ring, is the
      // amide-type anion (see conjugated_to_carbonyl).
      if (nat(i) == 7 && iz(i) == 1 && ib(i) == 1 && (conjugated_to_carbonyl(i) || closes_aromatic_five_ring(i))) {
        if (!step()) return;
        add_lewis_element(i, 0, -1, numbon2);
        q(i) -= 1;
        continue;
      }
      const OxRef r = oxidation_reference(nat(i));
      bool first = true;
      while (ib(i) > 0) {
        if (!step()) return;
        if (first) {
          bool next_atom = false;
          for (;;) {
            int target;
            if (fixed_target[i])
              target = target_of[i];
            else if (std::abs(q(i)) > std::abs(r.spd1))
              target = r.spd2;
            else if (std::abs(q(i)) > std::abs(r.sp))
              target = r.spd1;
            else
              target = nbonds(i) == 0 ? r.ref : r.sp;
            const int delta = target - q(i);
            if (delta == 0) break;
            if (ib(i) == 0) {
              next_atom = true;
              break;
            }
            if (delta == 1) {
              add_lewis_element(0, i, 1, unused);
              q(i) += 1;
            } else if (delta >= 2) {
              add_lewis_element(0, i, 2, unused);
              q(i) += 2;
            } else if (delta == -1) {
              add_lewis_element(i, 0, -1, numbon2);
              q(i) -= 1;
            } else {
              add_lewis_element(i, 0, -2, numbon2);
              q(i) -= 2;
            }
          }
          first = false;
          if (next_atom) break;
          continue;
        }
        if (iz(i) < 2)
          add_lewis_element(0, i, 0, unused);
        else
          add_lewis_element(i, 0, 0, numbon2);
      }
    }
  // Provisional marks on undecided carbons: the first ones beyond the
  // electron pairs of the system become empty orbitals, the rest lone pairs.
  int occupied = 0;
  for (int n = 1; n <= lewis_tot; ++n)
    if (lewis_elem(1, n) != 0) ++occupied;
  int excess = occupied - molkst_c::nelecs / 2;
  for (int n = 1; n <= lewis_tot; ++n) {
    const int a = lewis_elem(1, n);
    if (a >= 0 || lewis_elem(2, n) != 0) continue;
    const int c = -a;
    if (excess >= 1) {
      --excess;
      lewis_elem(1, n) = 0;
      lewis_elem(2, n) = c;
      --iz(c);
      if (ib(c) == 1) carbon_warning(c);
      while (ib(c) > 0) add_lewis_element(0, c, 0, unused);
    } else {
      lewis_elem(1, n) = c;
      lewis_elem(2, n) = 0;
      ++numbon2;
      if (iz(c) == 1) iz(c) = 0;
      if (ib(c) == 1) {
        carbon_warning(c);
        add_lewis_element(0, c, 0, unused);
        ib(c) = 0;
      }
    }
  }
}

}  // namespace karvo
