// Lewis structure of the real atoms: sigma bonds along the topology, lone
// pairs and empty orbitals, the user's SETPI bonds, then the pi bonds.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

void add_lewis_element(int a, int b, int k, int& count) {
  using namespace vorlan_c;
  if (lewis_tot >= lewis_elem.extent(2)) {
    // More elements than orbitals (user pi bonds in a tolerant run): room grows.
    Array2<int> more(2, std::max<long>(2 * lewis_elem.extent(2), 16));
    more.fill(0);
    for (int n = 1; n <= lewis_tot; ++n) {
      more(1, n) = lewis_elem(1, n);
      more(2, n) = lewis_elem(2, n);
    }
    lewis_elem = std::move(more);
  }
  ++lewis_tot;
  lewis_elem(1, lewis_tot) = a;
  lewis_elem(2, lewis_tot) = b;
  if (a > 0 && b > 0) {
    --iz(a);
    --ib(a);
    --iz(b);
    --ib(b);
    ++count;
  } else if (a > 0) {
    iz(a) -= 2 + k;
    --ib(a);
    ++count;
    ions(a) += k;
  } else if (a == 0) {
    iz(b) -= k;
    --ib(b);
    ions(b) += k;
  } else {
    --ib(-a);
  }
}

namespace {

// A main-group atom with a d shell in its basis (nine orbitals) and three
// to seven valence electrons.
bool holds_d_shell(int i) {
  using namespace common_arrays_c;
  const int z = nat(i), v = nint(parameters_c::tore(z));
  const bool p_block = (z >= 13 && z <= 17) || (z >= 31 && z <= 35) || (z >= 49 && z <= 53) || (z >= 81 && z <= 85);
  return p_block && nlast(i) - nfirst(i) + 1 == 9 && v >= 3 && v <= 7;
}

// The cosine of the angle a-i-b.
double cos_angle(int a, int i, int b) {
  using common_arrays_c::coord;
  double ua = 0, ub = 0, uab = 0;
  for (int c = 1; c <= 3; ++c) {
    const double da = coord(c, a) - coord(c, i), db = coord(c, b) - coord(c, i);
    ua += da * da;
    ub += db * db;
    uab += da * db;
  }
  return ua > 0 && ub > 0 ? uab / std::sqrt(ua * ub) : 1.0;
}

}  // namespace

bool uses_d_orbitals(int i) {
  const int v = nint(parameters_c::tore(common_arrays_c::nat(i)));
  return holds_d_shell(i) && common_arrays_c::nbonds(i) > std::min(v, 8 - v);
}

int centre_lone_pairs(int i, int electrons, int odd) {
  using common_arrays_c::ibonds;
  using common_arrays_c::nbonds;
  const int n = nbonds(i);
  // Four partners at the corners of a tetrahedron (no angle of 145 degrees
  // or more): no lone pair.
  if (n == 4) {
    bool tetrahedral = true;
    for (int p = 1; p <= 4; ++p)
      for (int r = p + 1; r <= 4; ++r) tetrahedral = tetrahedral && cos_angle(ibonds(p, i), i, ibonds(r, i)) > -0.819;
    if (tetrahedral) return 0;
  }
  int pi = std::min(electrons, odd);
  if ((electrons - pi) % 2 != 0) --pi;
  if (pi < 0) return -1;
  int pairs = (electrons - pi) / 2;
  // Three partners whose angles add up to less than 350 degrees: a pyramid,
  // whose apex holds a lone pair.
  if (n == 3 && pairs == 0 && electrons >= 2) {
    const double sum = std::acos(std::clamp(cos_angle(ibonds(1, i), i, ibonds(2, i)), -1.0, 1.0)) +
                       std::acos(std::clamp(cos_angle(ibonds(1, i), i, ibonds(3, i)), -1.0, 1.0)) +
                       std::acos(std::clamp(cos_angle(ibonds(2, i), i, ibonds(3, i)), -1.0, 1.0));
    if (sum < 350.0 * M_PI / 180.0) pairs = 1;
  }
  return pairs;
}

void lewis_table(const std::string& heading, const std::vector<const Array1<int>*>& rows, int limit) {
  files::write_line(chanel_c::iw, fmt::ld(heading));
  const int n = std::min(molkst_c::numat, limit);
  for (int first = 1; first <= n; first += 20) {
    const int last = std::min(n, first + 19);
    std::string l;
    for (int i = first; i <= last; ++i) l += fmt::I(i, 4);
    files::write_line(chanel_c::iw, l);
    for (const auto* r : rows) {
      l.clear();
      for (int i = first; i <= last; ++i) l += fmt::I((*r)(i), 4);
      files::write_line(chanel_c::iw, l);
    }
  }
}

// Whether a label carries a charge sign: "+" (1), "-" (-1) or none (0).
// Labels in the PDB layout keep residue numbers (which may be negative) in
// columns 12-15 and a copy of the record in 20-41: those are not read.
int label_sign(const std::string& t) {
  const bool pdb = at(t, 1) == '(' && at(t, 16) == ')';
  auto searched = [&](int c) { return c != 8 && !(pdb && ((c >= 12 && c <= 15) || c >= 20)); };
  for (char s : {'+', '-'})
    for (int c = 1; c <= static_cast<int>(t.size()); ++c)
      if (t[c - 1] == s && searched(c)) return s == '+' ? 1 : -1;
  return 0;
}

void chklew(Array1<int>& mb, int numbon[3], int limit, bool debug) {
  using namespace common_arrays_c;
  using namespace vorlan_c;
  using molkst_c::numat;
  try {
    lewis_elem.deallocate();
    lewis_elem.allocate(2, std::max(2 * molkst_c::norbs, 2));
    lewis_elem.fill(0);
  } catch (const std::bad_alloc&) {
    memory_error("chklew");
    return;
  }
  lewis_tot = 0;
  icharges = 0;
  for (int i = 1; i <= numat; ++i) {
    iz(i) = nint(parameters_c::tore(nat(i)));
    ib(i) = nlast(i) - nfirst(i) + 1;
  }
  int real = 0;
  for (int line = 1; line <= molkst_c::natoms && real < numat; ++line) {
    if (labels(line) == 99 || labels(line) == 107) continue;
    ++real;
    const int s = label_sign(txtatm(line));
    if (s == 0) continue;
    ++icharges;
    iz(real) -= s;
    ions(real) = s;
  }
  if (debug) lewis_table(" Arrays before making Sigma Framework (ATOM CORE ORBS BONDS)", {&iz, &ib, &nbonds}, limit);
  numbon[0] = numbon[1] = numbon[2] = 0;
  for (int i = 1; i <= numat; ++i) mb(i) = 0;
  for (int i = 1; i <= numat; ++i)
    for (int m = 1; m <= nbonds(i); ++m) {
      const int j = ibonds(m, i);
      if (j >= i && ib(i) > 0 && ib(j) > 0) add_lewis_element(i, j, 0, numbon[0]);
    }
  auto any_free = [&] {
    for (int i = 1; i <= numat; ++i)
      if (ib(i) != 0) return true;
    return false;
  };
  if (!any_free()) return;
  // The d orbitals of a main-group atom with no more bonds than its
  // ordinary valence (the sulfur of thiophene, a phosphine, a selenide)
  // hold no electrons and take no part in pi bonds: they are empty.  Only
  // an atom with more bonds (sulfate, a phosphine oxide) uses them.
  for (int i = 1; i <= numat; ++i) {
    if (!holds_d_shell(i) || ib(i) < 5 || uses_d_orbitals(i)) continue;
    int unused = 0;
    for (int m = 0; m < 5; ++m) add_lewis_element(0, i, 0, unused);
  }
  if (debug) lewis_table(" Core charges after making Sigma Framework (ATOM CORE ORBS)", {&iz, &ib}, limit);
  // A nitrogen left one lone pair by its sigma bonds, whose neighbours of
  // five or more valence electrons keep more odd electrons after their own
  // lone pairs than that pair could pair, one of them an end atom (the
  // oxygens of a nitro group, a nitronate or a nitrate, the end atoms of an
  // azide), is the onium centre of that group: it takes no lone pair, its
  // electrons go into pi bonds, one to each partner, and the end atoms left
  // unpaired are the anions.  (With the lone pair the end atoms stayed
  // unpaired, and the charge came out wrong by two.)
  std::vector<char> onium(static_cast<std::size_t>(numat) + 1, 0);
  auto group_end = [](int j) {
    return nat(j) != 1 && nint(parameters_c::tore(nat(j))) >= 5 && nbonds(j) == 1;
  };
  // The first end atom of centre i that holds an odd electron in a free orbital, or 0.
  auto odd_end = [&](int i) {
    for (int m = 1; m <= nbonds(i); ++m) {
      const int j = ibonds(m, i);
      if (group_end(j) && ib(j) >= 1 && iz(j) >= 1 && iz(j) <= ib(j)) return j;
    }
    return 0;
  };
  // Whether atom i has two partners at 165 degrees or more.
  auto straight = [](int i) { return nbonds(i) == 2 && cos_angle(ibonds(1, i), i, ibonds(2, i)) < -0.9659; };
  // Lone pairs kept by a centre other than nitrogen whose end atoms keep
  // odd electrons (the sulfur of SO2 or of a planar SO3, the middle atom of
  // ozone), -1 where the ordinary count holds: it keeps those its geometry
  // and the odd electrons beside it leave, and the rest of its electrons go
  // to the end atoms (with the lone pairs of its valence the end atoms were
  // left unpaired, and the charge came out wrong by two).
  std::vector<int> keep(static_cast<std::size_t>(numat) + 1, -1);
  {
    auto odd_after_pairs = [](int j) {
      const int n = ib(j) < iz(j) ? std::min(ib(j), iz(j) - ib(j)) : 0;
      return std::max(0, std::min(ib(j) - n, iz(j) - 2 * n));
    };
    for (int i = 1; i <= numat; ++i) {
      if (nint(parameters_c::tore(nat(i))) != 5 || nlast(i) - nfirst(i) + 1 != 4 || iz(i) - ib(i) != 1 || ib(i) < 1)
        continue;
      int odd = 0;
      bool end = false;
      for (int m = 1; m <= nbonds(i); ++m) {
        const int j = ibonds(m, i);
        if (nat(j) == 1 || nint(parameters_c::tore(nat(j))) < 5) continue;
        const int k = odd_after_pairs(j);
        odd += k;
        end = end || (k > 0 && group_end(j));
      }
      // A centre between two partners in a straight line (nitronium,
      // diazomethane) holds no lone pair either: its two free orbitals are
      // both pi orbitals, one to each side.
      onium[i] = end && (odd > ib(i) || (odd == ib(i) && straight(i)));
    }
    for (int i = 1; i <= numat; ++i) {
      if (nat(i) == 1 || nat(i) == 7 || nint(parameters_c::tore(nat(i))) < 5 || ib(i) < 1 || iz(i) <= ib(i)) continue;
      int odd = 0;
      for (int m = 1; m <= nbonds(i); ++m)
        if (group_end(ibonds(m, i))) odd += odd_after_pairs(ibonds(m, i));
      if (odd > 0) keep[i] = centre_lone_pairs(i, iz(i), odd);
    }
  }
  for (int i = 1; i <= numat; ++i) {
    if (onium[i]) continue;
    if (ib(i) > 0 && ib(i) < iz(i)) {
      int n = std::min(ib(i), iz(i) - ib(i));
      if (keep[i] >= 0) n = std::min(n, keep[i]);
      for (int m = 0; m < n; ++m) add_lewis_element(i, 0, 0, numbon[1]);
    }
    if (ib(i) > 0 && iz(i) < ib(i)) {
      int unused = 0;
      const int n = ib(i) - iz(i);
      for (int m = 0; m < n; ++m) add_lewis_element(0, i, 0, unused);
    }
  }
  if (has_keyword(" SETPI") && pibonds.allocated()) {
    const bool tolerant = has_keyword(" RESEQ") || has_keyword(" SITE") || has_keyword(" 0SCF");
    for (int n = 1; n <= numat && n <= pibonds.extent(2); ++n) {
      const int a = pibonds(1, n), b = pibonds(2, n);
      if (a == 0) break;
      if (a < 1 || a > numat || b < 1 || b > numat) break;
      add_lewis_element(a, b, 0, numbon[2]);
      if ((ib(a) < 0 || ib(b) < 0) && !tolerant) {
        files::write_line(chanel_c::iw, " Impossible user-supplied pi bond: " + fmt::I(a, 5) + fmt::I(b, 5));
        karend(" Impossible user-supplied pi bond.");
        return;
      }
    }
  }
  if (!any_free()) return;
  if (debug) lewis_table(" Core charges after adding Lone Pairs (ATOM CORE ORBS)", {&iz, &ib}, limit);
  LewisWork w;
  w.mb = &mb;
  w.numbon = numbon;
  w.limit = limit;
  w.debug = debug;
  w.onium = &onium;
  place_pi_bonds(w);
  // End atoms of an onium centre that the pi bonds left with an odd
  // electron are anions too (the second end of a nitrate or an azide).
  for (int i = 1; i <= numat; ++i)
    for (int e = onium[i] ? odd_end(i) : 0; e != 0; e = odd_end(i)) add_lewis_element(e, 0, -1, numbon[1]);
}

}  // namespace karvo
