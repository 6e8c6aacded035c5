// Residues of proteins over the bond graph: pruned bond lists, peptide
// nitrogens, chain starts, the backbone of one residue, and one residue's
// atoms matched against the composition table and labelled.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "perception/perception.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using common_arrays_c::ibonds;
using common_arrays_c::nat;
using common_arrays_c::nbonds;
using common_arrays_c::txtatm;

// Carbon, nitrogen, oxygen, sulfur and hydrogen counts of each residue
// type as it sits in a chain (rows in the order of the residue names).
const int mres[23][5] = {{2, 1, 1, 0, 3},  {3, 1, 1, 0, 5},  {5, 1, 1, 0, 9},  {6, 1, 1, 0, 11}, {6, 1, 1, 0, 11},
                         {3, 1, 2, 0, 5},  {4, 1, 2, 0, 7},  {4, 1, 3, 0, 5},  {4, 2, 2, 0, 6},  {6, 2, 1, 0, 12},
                         {5, 1, 3, 0, 7},  {5, 2, 2, 0, 8},  {6, 4, 1, 0, 12}, {6, 3, 1, 0, 7},  {9, 1, 1, 0, 9},
                         {3, 1, 1, 1, 5},  {11, 2, 1, 0, 10}, {9, 1, 2, 0, 9}, {5, 1, 1, 1, 9},  {6, 2, 1, 0, 7},
                         {5, 1, 2, 0, 9},  {5, 1, 2, 0, 9},  {0, 0, 0, 0, 0}};

// Unknown residues reported in the whole run.
int unknown_reports = 0;

// Clears out first and keeps the order of the bond list, so callers may rely on the first and last
// entries.
int partners_of(int a, int element, std::vector<int>& out) {
  out.clear();
  for (int m = 1; m <= nbonds(a); ++m)
    if (nat(ibonds(m, a)) == element) out.push_back(ibonds(m, a));
  return static_cast<int>(out.size());
}

// Returns 0 when there is no such partner, which cannot be an atom number.
int first_partner(int a, int element) {
  for (int m = 1; m <= nbonds(a); ++m)
    if (nat(ibonds(m, a)) == element) return ibonds(m, a);
  return 0;
}

bool is_partner(int a, int b) {
  for (int m = 1; m <= nbonds(a); ++m)
    if (ibonds(m, a) == b) return true;
  return false;
}

// A nitrogen with one heavy partner is the free amine end of a chain, the sign findn1 looks for.
int heavy_partners(int a) {
  int n = 0;
  for (int m = 1; m <= nbonds(a); ++m)
    if (nat(ibonds(m, a)) != 1) ++n;
  return n;
}

// Label positions 1-14 of a residue atom.
void residue_label(int a, const std::string& name, char mark, int r, bool long_layout = false) {
  // Columns 1-6 hold the atom, 8-10 the name, 11 the mark and 12-14 the residue. From residue 1000
  // on the number needs four columns and takes that of the mark. Padding to 41 characters wipes
  // whatever the label held before.
  std::string t;
  if (r > 999 || long_layout)
    t = fmt::I(a, 6) + " " + fixed(name, 3) + fmt::I(r, 4);
  else
    t = fmt::I(a, 6) + " " + fixed(name, 3) + mark + fmt::I(r, 3);
  txtatm(a) = fixed(t, 41);
}

void too_many(const char* what, int r, const std::vector<int>& atoms, int chain_oxygen) {
  using chanel_c::iw;
  // The text is compared as a string, since comparing the pointers would not compare the words.
  if (std::string(what) == "atoms") {
    too_many_atoms("residue", 500, fmt::I(r, 4), atoms);
    karend("Too many atoms in residue");
  } else {
    files::write_line(iw, " Number of live atoms in residue" + fmt::I(r, 4) + " greater than 500");
    files::write_line(iw, " Live atoms in residue");
    for (std::size_t k = 0; k + 1 < atoms.size(); ++k)
      files::write_line(iw, fmt::I(static_cast<long long>(k) + 1, 5) + fmt::I(atoms[k], 5) + "   " +
                                elemts_c::elemnt(nat(atoms[k])));
    karend("More than 500 atoms in residue");
  }
  // findn1 sets the chain oxygen to numat + 1 when it finds none, and the range test then keeps
  // this hint from being printed.
  if (chain_oxygen >= 1 && chain_oxygen <= molkst_c::numat && nat(chain_oxygen) == 8) {
    const std::string ten(10, ' ');
    files::write_line(iw, ten + "Oxygen atom" + fmt::I(chain_oxygen, 5) + " was incorrectly assumed to be in the backbone ");
    files::write_line(iw, ten + "of a residue.  To correct the fault, please move this atom");
    files::write_line(iw, ten + "to the end of the data set.");
  }
}

// Depth-first collection from the seeds, never through the barriers or a
// used atom; false after a fatal report.
bool collect(std::vector<int> stack, std::vector<int>& list, std::vector<char>& used, int r, int chain_oxygen,
             const std::vector<int>& barriers, bool stop_at_peptide_n) {
  // No seeds is a success with nothing collected.
  if (stack.empty()) return true;
  std::reverse(stack.begin(), stack.end());  // the first seed is current, the others wait in order
  int current = stack.back();
  stack.pop_back();
  for (;;) {
    // Barriers and peptide nitrogens are passed over without being marked used, so they stay
    // available to their own residue. Zero entries, such as a missing backbone atom, end here too.
    bool drop = current <= 0 || used[current] ||
                std::find(barriers.begin(), barriers.end(), current) != barriers.end() ||
                (stop_at_peptide_n && peptide_n(current));
    if (!drop) {
      used[current] = 1;
      list.push_back(current);
      if (list.size() > 500) {
        too_many("atoms", r, list, chain_oxygen);
        return false;
      }
      if (nbonds(current) == 0) {
        drop = true;
      } else {
        // The first partner is followed at once and the others are stacked from last to second, so
        // the second is the next to be popped. Atoms therefore come out in bond-list order.
        for (int m = nbonds(current); m >= 2; --m) {
          const int p = ibonds(m, current);
          if (std::find(stack.begin(), stack.end(), p) == stack.end()) stack.push_back(p);
          if (stack.size() > 500) {
            too_many("live", r, stack, chain_oxygen);
            return false;
          }
        }
        // The new atom goes through the drop test on the next turn. Often it is the atom just
        // left, which is used by now, and the walk falls back on the stack.
        current = ibonds(1, current);
        continue;
      }
    }
    if (stack.empty()) return true;
    current = stack.back();
    stack.pop_back();
  }
}

}  // namespace

void too_many_atoms(const std::string& what, int limit, const std::string& number, const std::vector<int>& atoms) {
  using chanel_c::iw;
  files::write_line(iw, " There are more than" + fmt::I(limit, 4) + " atoms in " + what + number);
  files::write_line(iw, " Atoms in " + what + number);
  // The list may be shorter than the limit, so the smaller size bounds the rows.
  const std::size_t n = std::min(atoms.size(), static_cast<std::size_t>(limit));
  for (std::size_t s = 0; s < n; s += 10) {
    std::string l;
    for (std::size_t k = s; k < std::min(n, s + 10); ++k) l += " " + elemts_c::elemnt(nat(atoms[k])) + fmt::I(atoms[k], 5);
    files::write_line(iw, l);
  }
}

// Atoms other than carbon and hydrogen keep just their bonds to H, C, N and O, which cuts
// disulfide bridges and frees nitrogen and oxygen from metals. The cut is one-sided: a metal can
// still list a nitrogen that no longer lists it.
void lyse() {
  for (int i = 1; i <= molkst_c::numat; ++i) {
    if (nat(i) == 1 || nat(i) == 6) continue;
    // An oxygen on a four-bonded sulfur or phosphorus, as in a sulfate or phosphate, keeps its
    // whole list.
    bool oxo = false;
    if (nat(i) == 8)
      for (int m = 1; m <= nbonds(i); ++m) {
        const int j = ibonds(m, i);
        oxo = oxo || ((nat(j) == 16 || nat(j) == 15) && nbonds(j) == 4);
      }
    if (oxo) continue;
    int n = 0;
    for (int m = 1; m <= nbonds(i); ++m) {
      const int j = ibonds(m, i), e = nat(j);
      // The kept partners move up in place; n never passes m, so no entry is overwritten before it
      // is read.
      if (e == 1 || e == 6 || e == 7 || e == 8) ibonds(++n, i) = j;
    }
    // The freed places are cleared while nbonds still has the old length.
    for (int m = n + 1; m <= nbonds(i); ++m) ibonds(m, i) = 0;
    nbonds(i) = n;
  }
}

// True for the NH of a peptide link: two carbons, one hydrogen and, over both carbons, exactly one
// oxygen that has no other partner. The nitrogen of proline within a chain has three carbons and
// fails, as does a side-chain NH2 with its two hydrogens.
bool peptide_n(int atom) {
  if (atom < 1 || atom > molkst_c::numat || nat(atom) != 7 || nbonds(atom) != 3) return false;
  int carbons = 0, hydrogens = 0, single_oxygens = 0;
  for (int m = 1; m <= 3; ++m) {
    const int c = ibonds(m, atom);
    if (nat(c) == 1) ++hydrogens;
    if (nat(c) != 6) continue;
    ++carbons;
    for (int s = 1; s <= nbonds(c); ++s) {
      const int o = ibonds(s, c);
      if (nat(o) != 8) continue;
      // An oxygen on a saturated carbon next to the nitrogen, or below on a three-bonded carbon
      // but with a second partner of its own, rules out a peptide link.
      if (nbonds(c) == 4) return false;
      if (nbonds(c) == 3) {
        if (nbonds(o) > 1) return false;
        ++single_oxygens;
      }
    }
  }
  return carbons == 2 && hydrogens == 1 && single_oxygens == 1;
}

// Finds an unused O-C-C-N pattern and walks back along the chain to its beginning. start is 0 when
// there is no such pattern, and chain_oxygen then stays outside the atom range. start can also be
// a hydrogen, so callers must not assume a nitrogen.
void findn1(int& start, const std::vector<char>& used, int& chain_oxygen) {
  const int numat = molkst_c::numat;
  start = 0;
  chain_oxygen = numat < 1 ? 1 : numat + 1;
  int candidate = 0;
  std::vector<int> c1s, c2s, ns;
  for (int i = 1; i <= numat && candidate == 0; ++i) {
    if (nat(i) != 8 || used[i] || nbonds(i) < 1) continue;
    partners_of(i, 6, c1s);
    for (int c1 : c1s) {
      partners_of(c1, 6, c2s);
      for (int c2 : c2s) {
        partners_of(c2, 7, ns);
        for (int n : ns)
          if (!used[n]) {
            candidate = n;
            break;
          }
        if (candidate) break;
      }
      if (candidate) break;
    }
    if (candidate) chain_oxygen = i;
  }
  if (candidate == 0) return;
  // One heavy partner means that the nitrogen is already the amine end, so no walk is needed.
  if (nbonds(candidate) > 0 && heavy_partners(candidate) == 1) {
    start = candidate;
    return;
  }
  int n = candidate;
  // Each step goes from a nitrogen through the carbonyl carbon before it and that residue's alpha
  // carbon to its nitrogen. A cyclic chain has no beginning, and the step limit stops the walk
  // there.
  for (long step = 0; step < 1000000; ++step) {
    int c = 0;
    for (int m = 1; m <= nbonds(n) && c == 0; ++m) {
      const int p = ibonds(m, n);
      if (nat(p) == 6 && first_partner(p, 8) != 0) c = p;
    }
    if (c == 0) break;
    const int a = first_partner(c, 6);
    const int p = a > 0 ? first_partner(a, 7) : 0;
    // The carbonyl group belongs to a cap and not to a residue. For an acetyl cap a is the methyl
    // carbon, and one of its hydrogens becomes the start; without such a hydrogen the nitrogen
    // does.
    if (p == 0) {
      int h = 0;
      if (a > 0)
        for (int m = 1; m <= nbonds(a); ++m)
          if (nat(ibonds(m, a)) == 1) h = ibonds(m, a);
      start = h != 0 ? h : n;
      return;
    }
    if (p == n || used[p]) break;  // a used atom holds the walk where it is
    n = p;
    if (nbonds(n) == 0 || heavy_partners(n) == 1) break;
  }
  start = n;
}

// Fills bb with the alpha carbon, carbonyl carbon, oxygen and next nitrogen. bb[3] is written only
// when a carbon decides the matter, so the caller must set it beforehand.
void nxtmer(int nitrogen, int bb[4]) {
  std::vector<int> as, cs;
  partners_of(nitrogen, 6, as);
  // Without a carbon that bears oxygen the last carbon partner stands in for the alpha carbon.
  bb[0] = as.empty() ? 0 : as.back();
  bb[1] = bb[2] = 0;
  for (int a : as) {
    int preferred = 0;
    partners_of(a, 6, cs);
    for (int c : cs) {
      const int o = first_partner(c, 8);
      // In serine the beta carbon with its OH can be taken here first. The search goes on until a
      // carbon with a nitrogen or with two oxygens settles the backbone.
      if (o == 0) continue;
      bb[0] = a;
      bb[1] = c;
      bb[2] = o;
      const int p = first_partner(c, 7);
      if (p != 0) {
        bb[3] = p;
        return;
      }
      std::vector<int> os, cc;
      // Two oxygens mark the carboxyl end of the chain, which has no next nitrogen.
      if (partners_of(c, 8, os) == 2) {
        bb[3] = 0;
        return;
      }
      if (partners_of(c, 6, cc) == 1) preferred = o;
    }
    if (preferred != 0) bb[2] = preferred;
  }
}

// One residue: its atoms collected from the backbone of nbackb, counted,
// matched, named and labelled.
void atomrs(Array1<int>& resnum, std::vector<char>& used, int& r, int chain_start, int chain_oxygen,
            int residue_index, bool first_residue) {
  using namespace vorlan_c;
  using chanel_c::iw;
  // The backbone comes in through the shared iatom and nbackb, not as arguments. k, loop and jatom
  // are shared as well and keep their values after the return.
  const int n_at = iatom, ca = nbackb[0], c = nbackb[1], o = nbackb[2], nx = nbackb[3];
  jatom = nx;
  std::vector<int> seeds, extra;
  for (int m = 1; m <= nbonds(n_at); ++m) {
    const int p = ibonds(m, n_at);
    if (nat(p) == 1)
      seeds.push_back(p);
    else if (p != ca && extra.size() < 2)
      extra.push_back(p);
  }
  // CA joins the seeds in the nitrogen's list order.
  {
    std::vector<int> ordered;
    for (int m = 1; m <= nbonds(n_at); ++m) {
      const int p = ibonds(m, n_at);
      if (nat(p) == 1 || p == ca) ordered.push_back(p);
    }
    // An alpha carbon that the nitrogen does not list is still made a seed.
    if (ca != 0 && std::find(ordered.begin(), ordered.end(), ca) == ordered.end()) ordered.push_back(ca);
    seeds = ordered;
  }
  std::vector<int> list;
  if (!(seeds.empty() && ca == 0))
    if (!collect(seeds, list, used, r, chain_oxygen, {nx, n_at}, true)) return;
  // Repeated entries: the earlier one is dropped.
  for (std::size_t a = 0; a < list.size(); ++a)
    for (std::size_t b = a + 1; b < list.size(); ++b)
      if (list[a] != 0 && list[a] == list[b]) list[a] = 0;
  int count[5] = {0, 0, 0, 0, 0};  // C N O S H
  // The nitrogen is a barrier in collect and so missing from the list; it is counted here.
  if (nat(n_at) == 7) count[1] = 1;
  int foreign = 0;
  for (int a : list) {
    if (a == 0) continue;
    switch (nat(a)) {
      case 6: ++count[0]; break;
      case 7: ++count[1]; break;
      case 8: ++count[2]; break;
      case 16: ++count[3]; break;
      case 1: ++count[4]; break;
      default: break;
    }
    // An element other than H, C, N, O and S next to a residue atom makes the composition useless
    // for matching. The last one found is named in the message.
    for (int m = 1; m <= nbonds(a); ++m) {
      const int e = nat(ibonds(m, a));
      if (e != 1 && e != 6 && e != 7 && e != 8 && e != 16) foreign = e;
    }
  }
  // Backbone atoms get the negative residue number, which later becomes the star in the label.
  // They are set after the list, as the list holds some of them too.
  for (int a : list)
    if (a != 0) resnum(a) = r;
  for (int a : {n_at, ca, c})
    if (a > 0) resnum(a) = -r;
  if (o != 0) resnum(std::abs(o)) = -r;
  int terminal_o = 0;
  if (c > 0) {
    std::vector<int> os;
    // A carboxyl end has one oxygen more than the table's residue within a chain, so one is taken
    // off. The one with two bonds, the OH, becomes the terminal oxygen; if neither has two, the
    // first does.
    if (partners_of(c, 8, os) == 2) {
      --count[2];
      terminal_o = os[0];
      for (int x : os)
        if (nbonds(x) == 2) {
          terminal_o = x;
          break;
        }
    }
  }
  // Largest number of carbon partners of one of CA's carbon partners.
  auto branch = [&]() {
    // Valine gives 3, as its beta carbon is bonded to the alpha carbon and two methyl carbons.
    // Proline, with the same C, N, O and S counts, gives 2.
    int most = 0;
    std::vector<int> cs, cc;
    partners_of(ca, 6, cs);
    for (int x : cs) most = std::max(most, partners_of(x, 6, cc));
    return most;
  };
  auto ring_to_ca = [&]() {
    std::vector<int> ns, c1, c2, c3;
    partners_of(ca, 7, ns);
    for (int nn : ns) {
      partners_of(nn, 6, c1);
      for (int a1 : c1) {
        if (a1 == ca) continue;
        partners_of(a1, 6, c2);
        for (int a2 : c2) {
          partners_of(a2, 6, c3);
          for (int a3 : c3)
            for (int m = 1; m <= nbonds(a3); ++m)
              if (is_partner(ca, ibonds(m, a3))) return true;
        }
      }
    }
    return false;
  };
  k = 0;
  loop = 1;
  if (foreign != 0) {
    std::string name = elemts_c::atom_names(foreign);
    const std::size_t f = name.find_first_not_of(' ');
    name = f == std::string::npos ? "" : trim(name.substr(std::min<std::size_t>(f, 11)));
    files::write_line(iw, "         Residue:" + fmt::I(r, 5) + " contains " + name + " so identification not done");
    loop = 1;
    k = 23;
  } else {
    bool matched = false;
    // Each pattern's extra atoms are taken off before the rest is compared with the table. With
    // counts C5 N1 O2 and a pattern of 2, 0, 1, 0, the rest 3, 1, 1, 0 is row 2. Hydrogens play no
    // part in the match, so protonation does not affect it.
    for (int e = 1; e <= mxeno && !matched; ++e) {
      int pc = count[0] - nxeno[e - 1][0], pn = count[1] - nxeno[e - 1][1], po = count[2] - nxeno[e - 1][2],
          ps = count[3] - nxeno[e - 1][3];
      if (n_at == nx) po = std::max(po - 1, 0);
      for (int kk = 1; kk <= 22 && !matched; ++kk) {
        if (mres[kk - 1][0] != pc || mres[kk - 1][1] != pn || mres[kk - 1][2] != po || mres[kk - 1][3] != ps) continue;
        if (kk == 3 && ca > 0 && nbonds(ca) > 0 && branch() == 2 && !ring_to_ca()) continue;
        matched = true;
        loop = e;
        k = kk;
      }
      if (matched) break;
      // The second try puts back the oxygen taken off above, or at the end of the chain allows for
      // one oxygen more than the table has.
      if (n_at == nx)
        ++po;
      else if (nx == 0)
        --po;
      for (int kk = 1; kk <= 22 && !matched; ++kk) {
        if (mres[kk - 1][0] != pc || mres[kk - 1][1] != pn || mres[kk - 1][2] != po || mres[kk - 1][3] != ps) continue;
        // Row 3 needs the branched carbon of valine here.
        if (kk == 3 && !(ca > 0 && nbonds(ca) > 0 && branch() == 3)) continue;
        matched = true;
        loop = e;
        k = kk;
      }
    }
    if (!matched) {
      loop = mxeno + 1;
      // A lone nitrogen, such as ammonia, is no residue. Its number is given back through r, and
      // the nitrogen nx is marked used so that findn1 does not choose it again.
      if (count[0] == 0 && count[1] == 1 && count[2] == 0 && count[3] == 0) {
        --r;
        if (nx > 0) used[nx] = 1;
        return;
      }
      k = 23;
      // The first 20 unknown residues are reported in full. The next one prints the closing line
      // and raises the counter to 21, after which nothing more appears.
      if (unknown_reports < 20) {
        ++unknown_reports;
        files::write_line(iw, " Unknown residue:" + fmt::I(r, 5) + " atom" + fmt::I(nx, 6) + "    C:" +
                                  fmt::I(count[0], 2) + " N:" + fmt::I(count[1], 2) + " O:" + fmt::I(count[2], 2) +
                                  " S:" + fmt::I(count[3], 2));
        // The pattern is what exceeds glycine, C2 N1 O1. Counts of C5 N2 O3 S0 give 3, 1, 2, 0,
        // and subtracting that pattern later leaves row 1.
        std::string s = fixed(" (Use XENO pattern '(" + fmt::I(count[0] - 2, 2) + "," + fmt::I(count[1] - 1, 2) + "," +
                                  fmt::I(count[2] - 1, 2) + " ," + fmt::I(count[3], 2) + ",RES)",
                              400);
        // Position 21 is the opening bracket of the pattern, so the blanks between the words
        // before it are kept.
        for (int p = 21; p <= len_trim(s); ++p)
          if (s[p - 1] == ' ') s.erase(static_cast<std::size_t>(p - 1), 1);
        files::write_line(iw, trim(s) + "' to specify this residue)");
        files::write_line(iw, " (This will convert the XENO group into a modified glycine, and give it the name RES.)");
        if (unknown_reports == 1) web_message(iw, "xeno.html");
      } else if (unknown_reports == 20) {
        ++unknown_reports;
        files::write_line(iw, " REMAINING ERRORS SUPPRESSED");
      }
    }
  }
  if (k == 3) {
    // Valine and proline share their heavy-atom counts, and the nitrogen decides. A ring gives it
    // one heavy partner more than usual: three within a chain, two at its start.
    const int h = heavy_partners(n_at);
    if ((h == 3 && n_at != chain_start) || (h == 2 && n_at == chain_start)) k = 20;
  } else if (k == 4) {
    // Rows 4 and 5, leucine and isoleucine, have the same composition. The beta carbon tells them
    // apart: bonded to three carbons it is isoleucine, to two it is leucine.
    std::vector<int> cs;
    partners_of(n_at, 6, cs);
    for (int a : cs)
      for (int m = 1; m <= nbonds(a) && k == 4; ++m) {
        const int x = ibonds(m, a);
        if (nat(x) != 6) continue;
        int carbons = 0;
        bool only_ch = true;
        for (int s = 1; s <= nbonds(x); ++s) {
          const int e = nat(ibonds(s, x));
          if (e == 6) ++carbons;
          // Keeps out the alpha carbon of the previous residue, which is reached through the
          // peptide link but is bonded to a nitrogen.
          if (e != 6 && e != 1) only_ch = false;
        }
        if (only_ch && carbons == 3) k = 5;
      }
  }
  // When findn1 began the chain at a hydrogen of a cap, that atom is labelled with this residue.
  if (chain_start >= 1 && chain_start <= molkst_c::numat && nat(chain_start) == 1) list.push_back(chain_start);
  std::string name = tyres[std::clamp(k, 1, 23) - 1];
  // A name from the XENO pattern replaces the table's name if it has three letters.
  if (k != 23 && loop >= 1 && loop <= 11 && len_trim(txeno[loop - 1]) == 3) name = trim(txeno[loop - 1]);
  if (k == 23) name = "UNK";
  for (int a : list) {
    if (a == 0) continue;
    residue_label(a, name, resnum(a) < 0 ? '*' : ' ', r);
    at_res(a) = residue_index;
  }
  if (residue_index >= 1 && residue_index <= 2000) res_start(residue_index) = n_at;
  // An unknown residue has no scheme for naming its atoms, so greek is skipped and the position
  // columns are left blank.
  if (k == 23) {
    for (int a : list)
      if (a != 0) set_sub(txtatm(a), 16, 17, "  ");
  } else {
    greek(list, jatom);
    // A label left on the next nitrogen would make its own residue take the early return below.
    if (k == 20 && jatom > 0 && std::find(list.begin(), list.end(), jatom) == list.end())
      txtatm(jatom) = std::string(41, ' ');
  }
  // The nitrogen is already labelled, so just the residue name is recorded, and the hydrogen and
  // charge checks are passed over.
  if (len_trim(sub(txtatm(n_at), 1, 15)) > 0) {
    if (r >= -2 && r <= 2000) allres(r) = fixed(name, 3) + " ";
    return;
  }
  // This comes after the labelling loop and replaces the label the starting atom got there.
  if (r == 1 && ca > 0 && sub(txtatm(ca), 8, 10) == "PRO" && chain_start >= 1) residue_label(chain_start, "PRO", ' ', 1, true);
  if (terminal_o != 0) set_sub(txtatm(terminal_o), 16, 17, "TX");
  // Other groups on the nitrogen are labelled UNK. The carbonyl carbon of a residue already done
  // is used, so collect drops it and nothing is relabelled.
  if (!extra.empty()) {
    std::vector<int> more;
    if (!collect(extra, more, used, r, chain_oxygen, {n_at, nx}, false)) return;
    for (int a : more) residue_label(a, "UNK", ' ', r);
  }
  // A difference of one passes, as an acid that has lost its proton is one short: row 8 expects 5
  // hydrogens and the ion has 4. Row 2 with 7 in place of 5 gives d = 2 and is reported.
  const int d = count[4] - mres[std::clamp(k, 1, 23) - 1][4];
  if (std::abs(d) > 1 && !first_residue && loop == 1 && k != 23) {
    files::write_line(iw, "");
    files::write_line(iw, "         Residues where the number of hydrogen atoms is not equal to that expected");
    files::write_line(iw, "");
    files::write_line(iw, "                      atom number of ");
    files::write_line(iw, "      Residue number  an atom in res.   Type     No of extra hydrogen atoms");
    files::write_line(iw, std::string(10, ' ') + fmt::I(r, 4) + fmt::I(n_at, 17) + std::string(9, ' ') + fixed(name, 3) +
                              fmt::I(d, 17));
  }
  // The nitrogen was not in the list, so it gets its label here.
  residue_label(n_at, name, '*', r);
  at_res(n_at) = residue_index;
  // allres takes residue numbers from -2 to 2000; a number outside that range must not reach the
  // assignment below.
  if (r > 2000) {
    files::write_line(iw, " MODIFY SUBROUTINE NAMES");
    files::write_line(iw, " MAXIMUM NUMBER OF RESIDUES ALLOWED:" + fmt::ld(2000));
    karend("Too many residues");
    return;
  }
  if (r < -2) return;
  allres(r) = fixed(name, 3) + " ";
  int plus = 0, minus = 0;
  bool cation = false;
  std::vector<int> members = list;
  for (int a : {n_at, ca, c, std::abs(o)})
    if (a > 0) members.push_back(a);
  // The backbone atoms may already be in the list. Sorting and removing repeats makes each charge
  // count once.
  std::sort(members.begin(), members.end());
  members.erase(std::unique(members.begin(), members.end()), members.end());
  for (int a : members) {
    if (a == 0 || std::abs(resnum(a)) != r) continue;
    if (ions(a) == 1) cation = true;
    if (ions(a) > 0) plus += ions(a);
    if (ions(a) < 0) minus += ions(a);
  }
  // The fourth character of the residue name holds the charge sign. With one +1 and one -1 ion the
  // sums cancel, the residue is reported as a zwitterion and this plus sign stays.
  if (cation) allres(r)[3] = '+';
  if (plus != 0 || minus != 0) {
    if (plus + minus == 0) {
      if (plus == 1)
        files::write_line(iw, std::string(8, ' ') + " Residue:  '" + allres(r).substr(0, 3) + fmt::I(r, 4) +
                                  "' is Zwitterionic");
    } else {
      allres(r)[3] = plus < 1 ? '-' : '+';
    }
  }
}

}  // namespace karvo
