// Pi bonds between bonded atoms that still hold one electron per free
// orbital: exocyclic bonds of five-membered rings, chain ends inwards,
// aromatic sextets, then any remaining pair, each of which restarts the
// chain-end rule.  Only atoms that had a free orbital at the start are
// visited, so a protein's saturated atoms cost nothing here.
#include <algorithm>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "perception/lewis_work.h"
#include "perception/perception.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using common_arrays_c::ibonds;
using common_arrays_c::nat;
using common_arrays_c::nbonds;
using vorlan_c::ib;
using vorlan_c::iz;

// Ring numbers are unique over the whole run.
int ring_counter = 1;

// Nine basis orbitals mean a d shell on the atom. The chain-end, aromatic and remaining-pair rules
// below skip a pair in which either atom has one; the five-ring rule does not ask.
bool sd(int i) { return parameters_c::natorb(nat(i)) == 9; }

// A null list, or an atom number beyond its size, counts as no onium centre.
bool onium_centre(const LewisWork& w, int i) {
  return w.onium && static_cast<std::size_t>(i) < w.onium->size() && (*w.onium)[static_cast<std::size_t>(i)];
}

// Reads the list of a alone, so the answer relies on the lists naming a bond from both sides.
bool bonded(int a, int b) {
  for (int m = 1; m <= nbonds(a); ++m)
    if (ibonds(m, a) == b) return true;
  return false;
}

// mb(i) becomes the number of neighbours that still have a free orbital, or 0 when i has none
// itself. In an open chain 1-2-3-4 with one free orbital on each atom the values are 1, 2, 2, 1.
// Atoms outside w.active keep the 0 that place_pi_bonds gave them.
void recompute_mb(LewisWork& w) {
  Array1<int>& mb = *w.mb;
  for (int i : w.active) {
    mb(i) = 0;
    if (ib(i) == 0) continue;
    for (int m = 1; m <= nbonds(i); ++m)
      if (ib(ibonds(m, i)) != 0) ++mb(i);
  }
}

// The pi bond i-j; stages 2 and 3 lower mb and record the pair.
void make_pi(LewisWork& w, int i, int j, bool chain_stage) {
  // Lowering mb for the two atoms keeps the current sweep going without a recount. Their
  // neighbours keep the old values until the next recompute_mb.
  if (chain_stage) {
    --(*w.mb)(i);
    --(*w.mb)(j);
  }
  // A later pi bond of the same atom overwrites its partner, so the ring tests see the latest one.
  w.partner[i] = j;
  w.partner[j] = i;
  add_lewis_element(i, j, 0, w.numbon[2]);
  if (chain_stage) {
    w.pairs.push_back(i);
    w.pairs.push_back(j);
  }
  if (w.debug && has_keyword(" LARGE"))
    files::write_line(chanel_c::iw, " PI BOND BETWEEN ATOMS" + fmt::I(i, 5) + " AND" + fmt::I(j, 5));
}

// Looks for a ring a, g, x, r, h around an atom with at least three free neighbours, then gives
// the ring atoms their pi bonds to atoms outside it. It needs mb freshly counted, which
// place_pi_bonds does just before the call.
void five_membered_rings(LewisWork& w) {
  const Array1<int>& mb = *w.mb;
  for (int a : w.active) {
    if (mb(a) <= 2 || w.ring[a] != 0) continue;
    bool found = false;
    for (int p = 1; p <= nbonds(a) && !found; ++p) {
      const int g = ibonds(p, a);
      if (mb(g) < 3) continue;
      for (int q = p + 1; q <= nbonds(a) && !found; ++q) {
        const int h = ibonds(q, a);
        for (int s = 1; s <= nbonds(g) && !found; ++s) {
          const int x = ibonds(s, g);
          if (x == a || mb(x) < 3) continue;
          for (int t = 1; t <= nbonds(h) && !found; ++t) {
            const int r = ibonds(t, h);
            if (r == a || mb(r) < 3) continue;
            if (!bonded(r, x)) continue;
            found = true;
            // The counter starts at 1 and is raised before use, so the first ring is number 2 and
            // 0 stays free for "no ring". An atom shared with an earlier ring takes the number of
            // the later one.
            ++ring_counter;
            for (int v : {a, g, h, x, r}) w.ring[v] = ring_counter;
          }
        }
      }
    }
  }
  for (int i : w.active) {
    if (w.ring[i] == 0) continue;
    for (int m = 1; m <= nbonds(i); ++m) {
      const int j = ibonds(m, i);
      // Differing ring numbers make the bond exocyclic, whether j is in another ring or in none.
      // The free orbitals are read again for each neighbour, because the bond just made may have
      // used them up.
      if (w.ring[j] != w.ring[i] && mb(j) != 0 && ib(j) != 0 && ib(i) > 0) make_pi(w, i, j, true);
    }
  }
}

// An atom with mb 1 has one possible partner left, so its pi bond is forced. Each round bonds such
// ends and recounts, which exposes new ends further in. On return mb is up to date, since the last
// round changed nothing.
void chain_ends(LewisWork& w) {
  Array1<int>& mb = *w.mb;
  for (;;) {
    recompute_mb(w);
    if (w.debug) lewis_table(" Number of atoms pi bonding to each atom (MB)", {w.mb}, w.limit);
    bool made = false;
    // The first sweep serves the ends whose tore value rounds to 4, as for carbon, so they get a
    // shared partner before the other ends do.
    for (int sweep = 1; sweep <= 2; ++sweep)
      for (int i : w.active) {
        if (mb(i) != 1) continue;
        if (sweep == 1 && nint(parameters_c::tore(nat(i))) != 4) continue;
        for (int m = 1; m <= nbonds(i); ++m) {
          const int j = ibonds(m, i);
          if (mb(j) == 0 || sd(i) || sd(j)) continue;
          // One visit can place two pi bonds on the same pair. Two atoms that have just each other
          // stop after the first, as mb(j) falls from 1 to 0; if orbitals remain, the recount
          // gives 1 again and the next round adds the second.
          while (ib(j) != 0 && ib(i) >= 1) {
            make_pi(w, i, j, true);
            made = true;
            // An onium centre ends the loop after one bond, even if it still has a free orbital.
            if (ib(i) == 0 || ib(j) == 0 || mb(j) == 0 || onium_centre(w, i) || onium_centre(w, j)) break;
          }
        }
      }
    if (!made) return;
  }
}

// Sextet with two pi bonds already in the ring a, x, y, v, u, b.
bool sextet(const LewisWork& w, int a, int b) {
  for (int p = 1; p <= nbonds(a); ++p) {
    const int x = ibonds(p, a);
    if (x == b || w.partner[x] == 0) continue;
    const int y = w.partner[x];
    for (int q = 1; q <= nbonds(b); ++q) {
      const int u = ibonds(q, b);
      if (u == a || w.partner[u] == 0) continue;
      // In a ring 1 to 6 with pi bonds 3=4 and 5=6, a = 1 and b = 2 give x = 6, y = 5, u = 3 and
      // its partner 4. Atoms 4 and 5 are bonded, so 1=2 would complete the sextet.
      if (bonded(w.partner[u], y)) return true;
    }
  }
  return false;
}

// Ring with one pi bond: a partner of a with a pi partner y, a partner f
// of b, and an atom bonded to both y and f.
bool one_pi_ring(const LewisWork& w, int a, int b) {
  // The pi bond is sought on the side of a alone, which is why the caller tries both orders. With
  // 5=6 in a ring 1 to 6, a = 1 and b = 2 give x = 6, y = 5 and f = 3, joined through atom 4.
  for (int p = 1; p <= nbonds(a); ++p) {
    const int x = ibonds(p, a);
    if (x == b || w.partner[x] == 0) continue;
    const int y = w.partner[x];
    for (int q = 1; q <= nbonds(b); ++q) {
      const int f = ibonds(q, b);
      if (f == a) continue;
      for (int s = 1; s <= nbonds(y); ++s)
        if (bonded(f, ibonds(s, y))) return true;
    }
  }
  return false;
}

// Keeps the first entry of each atom that still has a free orbital. The marks in seen must be all
// zero on entry and are zero again on return.
void compact(std::vector<int>& list, std::vector<char>& seen) {
  std::vector<int> kept;
  for (int a : list)
    if (ib(a) != 0 && !seen[a]) {
      seen[a] = 1;
      kept.push_back(a);
    }
  for (int a : kept) seen[a] = 0;
  list.swap(kept);
}

void append_free_partners(std::vector<int>& list, int a) {
  for (int m = 1; m <= nbonds(a); ++m)
    if (ib(ibonds(m, a)) != 0) list.push_back(ibonds(m, a));
}

// Grows pi bonds outwards from the pairs already placed. With no recorded pairs the list is empty
// and nothing happens. The values of mb are not refreshed here, so the ib tests decide whether an
// atom is still free.
void aromatic_rings(LewisWork& w) {
  const Array1<int>& mb = *w.mb;
  recompute_mb(w);
  std::vector<char> seen(w.partner.size(), 0);
  std::vector<int> list = w.pairs;
  {
    for (int a : list) seen[a] = 1;
    // The size is fixed beforehand, so one shell of neighbours is added and the new atoms are not
    // expanded in turn.
    const std::size_t n = list.size();
    for (std::size_t s = 0; s < n; ++s)
      for (int m = 1; m <= nbonds(list[s]); ++m) {
        const int j = ibonds(m, list[s]);
        if (ib(j) != 0 && !seen[j]) {
          seen[j] = 1;
          list.push_back(j);
        }
      }
    // compact would take leftover marks for repeats and drop those atoms.
    for (int a : list) seen[a] = 0;
    compact(list, seen);
  }
  int p = 1;
  // Level 1 closes sextets, level 2 rings with one pi bond, level 3 takes any allowed pair. A bond
  // made at level 2 or 3 returns the search to level 1, because it may have set up a new sextet.
  while (p <= 3) {
    bool restart = false;
    for (int pos = static_cast<int>(list.size()); pos >= 1 && !restart; --pos) {
      // compact can shorten the list during the scan, leaving pos beyond its end.
      if (pos > static_cast<int>(list.size())) continue;
      const int a = list[static_cast<std::size_t>(pos - 1)];
      if (mb(a) == 0) continue;
      bool made = false;
      for (int m = 1; m <= nbonds(a); ++m) {
        const int b = ibonds(m, a);
        if (sd(a) || sd(b) || mb(b) == 0 || ib(a) <= 0 || ib(b) <= 0) continue;
        const bool t1 = sextet(w, a, b);
        const bool t2 = one_pi_ring(w, a, b) || one_pi_ring(w, b, a);
        if ((p == 1 && t1) || (p == 2 && t2) || p == 3) {
          w.partner[a] = b;
          w.partner[b] = a;
          add_lewis_element(a, b, 0, w.numbon[2]);
          list.push_back(b);
          append_free_partners(list, a);
          append_free_partners(list, b);
          compact(list, seen);
          made = true;
        }
      }
      if (made && p >= 2) restart = true;
    }
    p = restart ? 1 : p + 1;
  }
}

// One pi bond anywhere; false when none can be made.
bool remaining_pair(LewisWork& w) {
  // Makes at most one bond, after which the caller goes back to the forced chain ends.
  const Array1<int>& mb = *w.mb;
  for (int p = 1; p <= 3; ++p) {
    recompute_mb(w);
    for (int a : w.active) {
      if (mb(a) == 0 || (mb(a) == 3 && p < 3)) continue;
      if (p < 3) {
        // Before the last pass the bond must start beside a branch atom with mb 3 and join two
        // atoms that are not branches. In naphthalene this picks C1=C2, next to a fusion carbon,
        // and not the fusion bond itself.
        bool by_three = false;
        for (int m = 1; m <= nbonds(a); ++m) by_three = by_three || mb(ibonds(m, a)) == 3;
        if (!by_three) continue;
      }
      for (int m = 1; m <= nbonds(a); ++m) {
        const int b = ibonds(m, a);
        if (mb(b) == 0 || (mb(b) == 3 && p < 3) || sd(a) || sd(b) || ib(a) < 1) continue;
        if (ib(b) > 0) {
          make_pi(w, a, b, false);
          // The old pairs are dropped, so the next aromatic search starts from this bond and the
          // chain-end bonds that follow it.
          w.pairs.assign({a, b});
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

// Needs ib set for the atoms 1 to numat. The active list is built once, and atoms that run out of
// orbitals later stay in it with mb 0. The arrays have one extra element because atom numbers
// start at 1.
void place_pi_bonds(LewisWork& w) {
  const int n = molkst_c::numat;
  w.ring.assign(static_cast<std::size_t>(n) + 1, 0);
  w.partner.assign(static_cast<std::size_t>(n) + 1, 0);
  w.pairs.clear();
  w.active.clear();
  for (int i = 1; i <= n; ++i) {
    (*w.mb)(i) = 0;
    if (ib(i) != 0) w.active.push_back(i);
  }
  recompute_mb(w);
  five_membered_rings(w);
  auto any_free = [&] {
    for (int i : w.active)
      if (ib(i) > 0) return true;
    return false;
  };
  // Each round makes the forced bonds, then the aromatic ones, then one free choice that may force
  // others. It ends when no orbital is free or no pair can be formed.
  for (;;) {
    chain_ends(w);
    if (!any_free()) return;
    if (w.debug) {
      lewis_table(" After removing open-ended pi systems", {}, 0);
      lewis_table(" Number of bonds to each atom (MB, IB)", {w.mb, &ib}, w.limit);
      lewis_table(" Core charges (ATOM CORE ORBS)", {&iz, &ib}, w.limit);
    }
    aromatic_rings(w);
    if (!remaining_pair(w)) break;
  }
  if (w.debug && any_free()) {
    lewis_table(" After removing closed pi systems", {}, 0);
    lewis_table(" Number of bonds to each atom", {w.mb}, 20);
    lewis_table(" Core charges (ATOM CORE ORBS)", {&iz, &ib}, w.limit);
  }
}

}  // namespace karvo
