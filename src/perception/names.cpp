// Naming of one peptide chain: XENO groups, the walk residue by residue,
// the sequence in three- and one-letter code, backbone angles, hydrogens
// labelled after their partners; PDB-style Greek letters of the side chains.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "input/input.h"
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

// One letter for each shell beyond the beta carbon, 22 in all; the loop over level in greek must
// not run past them.
const char types[] = "GDEZHTIKLMNXOPRSTUFCYW";
// Indexed by k - 1 for k from 1 to 23, so its length and the range test in names belong together.
const char one_letter[] = "GAVLISTDNKEQRHFCWYMPPP?";

// Columns of a label are counted from 1: 15 holds the hydrogen number, 16 the branch digit and 17
// the Greek letter.
char& pos(int a, int p) { return txtatm(a)[static_cast<std::size_t>(p - 1)]; }

// Hydrogens of atom a in its list order.
std::vector<int> hydrogens_of(int a) {
  std::vector<int> h;
  for (int m = 1; m <= nbonds(a); ++m)
    if (nat(ibonds(m, a)) == 1) h.push_back(ibonds(m, a));
  return h;
}

// Each group is four numbers, each followed by a comma, and a name ended by a semicolon or the
// closing parenthesis. Entry 1 stays zero and stands for no group, so groups fill entries 2 to 11
// and further ones are ignored. A group with too few commas ends the reading without being
// counted.
void read_xeno() {
  using namespace vorlan_c;
  for (int& v : nbackb) v = 0;
  for (int& v : nxeno[0]) v = 0;
  mxeno = 1;
  const std::string& kw = molkst_c::keywrd;
  const int p = index(kw, " XENO");
  if (p == 0) return;
  const int blank = index_from(kw, " ", p + 1);
  // last is the final character inside the parentheses. In " XENO=(1,2,3,4,ABC)" at position 1 the
  // blank would be at 20, last is 18 and the name is read from 16 to 18.
  const int last = (blank > 0 ? blank : static_cast<int>(kw.size()) + 1) - 2;
  int at_pos = p + 7;  // just after "XENO=("
  while (at_pos <= last && mxeno < 11) {
    int v[4];
    bool ok = true;
    for (int& x : v) {
      x = nint(keyword_number(kw, at_pos));
      const int comma = index_from(kw, ",", at_pos);
      if (comma == 0 || comma > last + 1) {
        ok = false;
        break;
      }
      at_pos = comma + 1;
    }
    if (!ok) break;
    int end = at_pos;
    while (end <= last + 1 && kw[end - 1] != ';' && kw[end - 1] != ')') ++end;
    ++mxeno;
    for (int c = 0; c < 4; ++c) nxeno[mxeno - 1][c] = v[c];
    txeno[mxeno - 1] = fixed(sub(kw, at_pos, end - 1), 40);
    if (end > last + 1 || kw[end - 1] == ')') break;
    at_pos = end + 1;
  }
}

// Angles above pi are brought to the negative side: 5.236 radians become -60 degrees.
double degrees(double x) {
  if (x > M_PI) x -= 2.0 * M_PI;
  if (x < -M_PI) x = 0.0;
  return x * 180.0 / M_PI;
}

double dihedral(int i, int j, int k, int l) {
  double a = 0.0;
  dihed(View2<const double>(common_arrays_c::coord.data(), 3, molkst_c::numat), i, j, k, l, a);
  return a;
}

void sequence_print(int first, int last, int fragment) {
  using vorlan_c::allres;
  auto out = [](const std::string& s) { files::write_line(chanel_c::iw, s); };
  const std::string heading = std::string(20, ' ') + (fragment == 1 ? std::string("RESIDUE SEQUENCE IN PROTEIN")
                                                                    : "RESIDUE SEQUENCE IN PROTEIN FRAGMENT:" + fmt::I(fragment, 3));
  out("");
  out(heading);
  out("");
  std::string ruler(9, ' ');
  for (int i = first % 10 + 1; i <= first % 10 + std::min(last - first, 10); ++i) ruler += fmt::I(i, 6);
  out(ruler);
  out("");
  // A row is labelled with the number before its first residue. With first = 0, residue 12 stands
  // in the row labelled 10 under column 2.
  for (int s = first + 1; s <= last; s += 10) {
    std::string row = std::string(5, ' ') + fmt::I(s - 1, 4) + "   ";
    for (int r = s; r <= std::min(s + 9, last); ++r) row += fixed(allres(r), 4) + "  ";
    out(row);
  }
  out("");
  out(heading);
  out("");
  return;
}

}  // namespace

// One-letter codes of the chain's residues by residue number.
static std::string& one_letter_codes() {
  // The string lives through all calls, so codes of earlier chains remain. Place 0 is unused,
  // which lets a residue number serve directly as the index.
  static std::string allr(2001, ' ');
  return allr;
}

// Labels one shell of atoms, heavy atoms first because the hydrogens copy the letter and digit of
// their partner. Duplicates, such as a ring atom reached from both sides, are removed first, since
// they would otherwise receive two digits. The cleaned shell goes back to the caller, who
// continues the walk from it.
void txtype(std::vector<int>& shell, char letter) {
  std::vector<int> kept;
  for (int a : shell)
    if (std::find(kept.begin(), kept.end(), a) == kept.end()) kept.push_back(a);
  shell.swap(kept);
  std::vector<int> heavy;
  for (int a : shell)
    if (nat(a) != 1) heavy.push_back(a);
  if (heavy.size() == 1) {
    const int a = heavy[0];
    pos(a, 17) = letter;
    char digit = ' ';
    int marked = 0;
    // A single atom inherits a branch digit only when exactly one partner has one. The delta
    // carbon of isoleucine, next to gamma carbon 1, becomes D1; the zeta carbon of phenylalanine
    // touches E1 and E2 and stays without a digit.
    for (int m = 1; m <= nbonds(a); ++m)
      if (pos(ibonds(m, a), 16) != ' ') {
        ++marked;
        digit = pos(ibonds(m, a), 16);
      }
    pos(a, 16) = marked == 1 ? digit : ' ';
  } else if (heavy.size() > 1) {
    // The zeta carbons of tryptophan are numbered 2 and 3, not 1 and 2.
    const bool trp_z = letter == 'Z' && sub(txtatm(heavy[0]), 8, 10) == "TRP";
    char digit = trp_z ? '2' : '1';
    for (int a : heavy) {
      pos(a, 17) = letter;
      pos(a, 16) = digit++;
    }
  }
  // All hydrogens of a partner are labelled when the first is met, so the others are skipped by
  // the test on column 17. Three on G2 become 1G2, 2G2 and 3G2; a lone one gets no number.
  for (int h : shell) {
    if (nat(h) != 1 || pos(h, 17) != ' ' || nbonds(h) < 1) continue;
    const int p = ibonds(1, h);
    const std::vector<int> hs = hydrogens_of(p);
    if (hs.size() >= 2) {
      char n = '1';
      for (int x : hs) {
        pos(x, 16) = pos(p, 16);
        pos(x, 17) = pos(p, 17);
        pos(x, 15) = n++;
      }
    } else {
      pos(h, 16) = pos(p, 16);
      pos(h, 17) = pos(p, 17);
    }
  }
}

// Walks the side chain shell by shell from the alpha carbon, using nbackb and iatom as names left
// them for the current residue, and passes each shell to txtype. The hydrogens still unlabelled
// afterwards are handled at the end.
void greek(const std::vector<int>& residue_atoms, int next_nitrogen) {
  using namespace vorlan_c;
  const int ca = nbackb[0], c = nbackb[1], n = iatom;
  if (ca > 0) {
    bool oxygen = false;
    for (int m = 1; m <= nbonds(ca); ++m) oxygen = oxygen || nat(ibonds(m, ca)) == 8;
    if (!oxygen) pos(ca, 17) = 'A';
    // The first carbon partner other than the backbone carbon starts the side chain. Glycine has
    // none, so its walk is skipped.
    int cb = 0;
    for (int m = 1; m <= nbonds(ca) && cb == 0; ++m) {
      const int p = ibonds(m, ca);
      if (nat(p) == 6 && p != c) cb = p;
    }
    if (cb != 0) {
      pos(cb, 17) = 'B';
      const std::string name = sub(txtatm(cb), 8, 10);
      const bool pro = sub(txtatm(ca), 8, 10) == "PRO";
      // Comparing with the two latest shells is enough to stop the walk from turning back, because
      // a bond never joins shells further apart.
      std::vector<int> previous{ca}, current{cb}, next;
      for (int level = 1; level <= 22; ++level) {
        next.clear();
        for (int a : current) {
          if (a == next_nitrogen) continue;
          for (int m = 1; m <= nbonds(a); ++m) {
            const int p = ibonds(m, a);
            if (nat(p) == 7 && pro && !next.empty()) next.pop_back();
            if (p == n || std::find(previous.begin(), previous.end(), p) != previous.end() ||
                std::find(current.begin(), current.end(), p) != current.end())
              continue;
            next.push_back(p);
          }
          if (next.size() > 80) next.resize(80);
        }
        if (next.empty()) break;
        if (next.size() >= 2) {
          bool nitrogen = false, swap = false;
          // Digits follow the order in next, so the delta carbon bonded to nitrogen must come
          // first to become D1.
          if (name == "TRP" && level == 2) {
            for (int m = 1; m <= nbonds(next[0]); ++m) nitrogen = nitrogen || nat(ibonds(m, next[0])) == 7;
            swap = !nitrogen;
          }
          // The gamma carbon with a single carbon partner is the methyl group; it is moved to
          // second place so that it becomes G2.
          if (name == "ILE" && level == 1) {
            int carbons = 0;
            for (int m = 1; m <= nbonds(next[0]); ++m) carbons += nat(ibonds(m, next[0])) == 6;
            swap = carbons == 1;
          }
          if (swap) std::swap(next[0], next[1]);
        }
        txtype(next, types[level - 1]);
        previous = current;
        current = next;
      }
    }
  }
  // Entries of residue_atoms may be zero. The two alpha hydrogens of glycine become 1 and 2 with
  // the letter A, while hydrogens on nitrogen get T.
  for (int h : residue_atoms) {
    if (h == 0 || nat(h) != 1 || pos(h, 17) != ' ' || nbonds(h) < 1) continue;
    const int p = ibonds(1, h);
    const std::vector<int> hs = hydrogens_of(p);
    const char letter = nat(p) == 6 ? 'A' : 'T';
    if (hs.size() >= 2) {
      char k = '1';
      for (int x : hs) {
        if (pos(x, 17) != ' ') continue;
        pos(x, 17) = letter;
        pos(x, 15) = k++;
      }
    } else {
      pos(h, 17) = letter;
    }
  }
}

// Follows one chain from the nitrogen start, each step taking the next nitrogen from nxtmer.
// Residues are numbered from offset + 1 and offset returns the last number, so consecutive calls
// continue the count. The totals residues and angle_count run on over all chains.
void names(std::vector<char>& used, Array1<int>& resnum, int& start, int& offset, int fragment, int chain_oxygen,
           int& residues, int& angle_count) {
  using namespace vorlan_c;
  using molkst_c::numat;
  read_xeno();
  lyse();
  iatom = start;
  // Labels are cleared for the first chain only; clearing them later would erase the chains
  // already named.
  if (fragment == 1)
    for (int i = 1; i <= numat; ++i) txtatm(i) = std::string(41, ' ');
  std::string& allr = one_letter_codes();
  const int first = offset;
  int r = offset + 1;
  if (r >= 1 && r <= 2000) std::fill(allr.begin() + r, allr.end(), ' ');
  if (first + 1 >= 1 && first + 1 <= 2000) bbone(1, first + 1) = start;
  bool single = false;
  int previous_n = 0;
  for (bool first_residue = true; r <= 2000; first_residue = false) {
    if (iatom == 0) {
      // r was advanced before the missing next nitrogen was noticed, so it steps back to the last
      // real residue.
      --r;
      break;
    }
    used[iatom] = 1;
    nxtmer(iatom, nbackb);
    jatom = nbackb[3];
    ++residues;
    if (residues > 2000) {  // the residue index runs on over all chains
      files::write_line(chanel_c::iw, " MODIFY SUBROUTINE NAMES");
      files::write_line(chanel_c::iw, " MAXIMUM NUMBER OF RESIDUES ALLOWED:" + fmt::ld(2000));
      karend("Too many residues");
      return;
    }
    const int before = r;
    atomrs(resnum, used, r, start, chain_oxygen, residues, first_residue);
    if (molkst_c::karerr) return;
    if (r < before) {  // a lone nitrogen is no residue
      --residues;
      r = before - 1;
      break;
    }
    // The nitrogen of the following residue is stored one place ahead, since nxtmer finds it
    // together with the backbone of this one.
    if (r >= 1 && r <= 2000) {
      bbone(2, r) = nbackb[0];
      bbone(3, r) = nbackb[1];
      if (r + 1 <= 2000) bbone(1, r + 1) = jatom;
    }
    // Only a blank place is filled, so a code entered earlier is kept.
    if (r >= 1 && r <= 2000 && allr[r] == ' ' && k >= 1 && k <= 23) allr[r] = one_letter[k - 1];
    if (loop != 1 && k >= 1 && k <= 22 && loop <= 11 && r >= -2 && r <= 2000) {
      const int blank = std::max(index(txeno[loop - 1], " "), 2);
      const int n = blank - 1;
      if (n != 1)
        files::write_line(chanel_c::iw, "         Residue:" + fmt::I(r, 5) + " (" + allres(r).substr(0, 3) +
                                            ") contains xeno group '" + sub(txeno[loop - 1], 1, n) + "'");
      if (allres(r)[3] == '+')
        files::write_line(chanel_c::iw, "         Residue:" + fmt::I(r, 5) + " plus xeno group has a positive charge");
      if (allres(r)[3] == '-')
        files::write_line(chanel_c::iw, "         Residue:" + fmt::I(r, 5) + " plus xeno group has a negative charge");
      // The star replaces the charge sign, so both charge messages must be printed before it.
      allres(r)[3] = '*';
    }
    if (jatom == iatom) break;
    // A next nitrogen equal to the one visited before would make the walk alternate between two
    // residues.
    if (jatom != 0 && jatom == previous_n) {
      files::write_line(chanel_c::iw, " STRUCTURE UNRECOGNIZABLE");
      karend("Structure Unrecognizable");
      return;
    }
    previous_n = iatom;
    iatom = jatom;
    // No further nitrogen after the first residue means a single amino acid, which gets a short
    // report without sequence or angles.
    if (jatom == 0 && first_residue) {
      single = true;
      break;
    }
    ++r;
    if (r > 2000) {
      files::write_line(chanel_c::iw, " MODIFY SUBROUTINE NAMES");
      files::write_line(chanel_c::iw, " MAXIMUM NUMBER OF RESIDUES ALLOWED:" + fmt::ld(2000));
      karend("Too many residues");
      return;
    }
  }
  if (single) {
    nres = 1;
    files::write_line(chanel_c::iw, " AMINO ACID = " + allres(std::clamp(r, -2, 2000)).substr(0, 3));
    for (int i = 1; i <= numat; ++i)
      if (resnum(i) != -1) resnum(i) = 1;
    for (int i = 1; i <= numat; ++i) {
      if (nat(i) != 1 || nbonds(i) < 1) continue;
      const int p = ibonds(1, i);
      set_sub(txtatm(i), 1, 15, fmt::I(i, 6) + at(txtatm(i), 7) + sub(txtatm(p), 8, 15));
      resnum(i) = resnum(p);
    }
    offset = r;
    return;
  }
  if (r > first) {
    sequence_print(first, r, fragment);
    for (int i = first + 1; i <= r; ++i) {
      // The table of angles is shared by all chains; when it is full, the remaining residues get
      // no angles.
      ++angle_count;
      if (angle_count > static_cast<int>(angles.extent(2))) break;
      // The first angle needs the carbon of the preceding residue and is left out at the chain
      // start. The other two need the nitrogen of the next residue and are left out at the chain
      // end.
      const int n = bbone(1, i), ca = bbone(2, i), c = bbone(3, i);
      if (i > first + 1 && ca != 0 && bbone(3, i - 1) > 0 && n > 0 && c > 0)
        angles(1, angle_count) = degrees(dihedral(bbone(3, i - 1), n, ca, c));
      if (i < r && i + 1 <= 2000) {
        const int n1 = bbone(1, i + 1), ca1 = bbone(2, i + 1);
        if (n > 0 && ca > 0 && c > 0 && n1 > 0) {
          angles(2, angle_count) = degrees(dihedral(n, ca, c, n1));
          angles(3, angle_count) = ca1 != 0 ? degrees(dihedral(ca, c, n1, ca1)) : 0.0;
        }
      }
    }
    // One-letter rows.
    auto out = [](const std::string& s) { files::write_line(chanel_c::iw, s); };
    auto row = [&](int from) {
      // A line holds five groups of ten letters, so the caller advances by 50.
      std::string l;
      for (int g = 0; g < 5; ++g) {
        for (int j = from + 10 * g; j < from + 10 * g + 10 && j <= r; ++j) l += allr[j];
        l += " ";
      }
      return l;
    };
    int from;
    if (first == 0) {
      out(std::string(11, ' ') + row(1));
      from = 51;
    } else {
      out("");
      out(std::string(10, ' ') + " (FIRST RESIDUE IS NUMBER" + fmt::I(first + 1, 5) + ")");
      out("");
      from = first + 1;
    }
    for (; from <= r; from += 50)  // every residue, the last of a chain of 50k + 1 too
      out(std::string(5, ' ') + fmt::I(from - 1, 4) + "  " + row(from));
    out("");
  }
  // Runs after the walk, when the heavy atoms have their labels. Columns 15 to 17 are left alone,
  // as they hold the hydrogen's own number and letters.
  for (int i = 1; i <= numat; ++i) {
    if (nat(i) != 1 || at(txtatm(i), 7) == '+' || nbonds(i) < 1) continue;
    const int p = ibonds(1, i);
    set_sub(txtatm(i), 1, 14, fmt::I(i, 6) + sub(txtatm(p), 7, 14));
    resnum(i) = resnum(p);
  }
  nres = r;
  offset = r;
}

}  // namespace karvo
