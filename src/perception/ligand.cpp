// Atoms outside the chains: water, sulphate and phosphate named as residues
// of their own, other atoms labelled with their element; and one connected
// group of such atoms collected for the new atom order of RESEQ.
#include <algorithm>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "perception/perception.h"

namespace karvo {
namespace {

using common_arrays_c::ibonds;
using common_arrays_c::labels;
using common_arrays_c::nat;
using common_arrays_c::nbonds;
using common_arrays_c::txtatm;

void group_label(int j, const char* name, int r) {
  txtatm(j) = fixed(fmt::I(j, 6) + " " + name + fmt::I(r, 4) + "  J", 41);
}

}  // namespace

void ligand(int& residue) {
  using molkst_c::natoms;
  const int numat = molkst_c::numat;
  // Geometry lines and real atoms share numbers only without dummy atoms:
  // the bond lists are read through the real atom of each line.
  std::vector<int> real(static_cast<std::size_t>(natoms) + 1, 0);
  for (int i = 1, r = 0; i <= natoms; ++i)
    if (labels(i) != 99 && labels(i) != 107 && r < numat) real[i] = ++r;
  std::vector<int> line_of(static_cast<std::size_t>(numat) + 1, 0);
  for (int i = 1; i <= natoms; ++i)
    if (real[i] > 0) line_of[real[i]] = i;
  const int last = natoms - molkst_c::id;
  for (int i = 1; i <= last; ++i) {
    if (at(txtatm(i), 14) != ' ' || real[i] == 0) continue;
    const int a = real[i];
    auto all_partners = [&](int element) {
      if (nbonds(a) != 4) return false;
      for (int m = 1; m <= 4; ++m)
        if (nat(ibonds(m, a)) != element) return false;
      return true;
    };
    const char* name = nullptr;
    if ((nat(a) == 15 || nat(a) == 16) && all_partners(8)) name = nat(a) == 15 ? "PO4" : "SO4";
    if (nat(a) == 8 && (nbonds(a) == 0 || (nbonds(a) == 2 && nat(ibonds(1, a)) == 1 && nat(ibonds(2, a)) == 1)))
      name = "HOH";
    if (name) {
      ++residue;
      group_label(i, name, residue);
      for (int m = 1; m <= nbonds(a); ++m) group_label(line_of[ibonds(m, a)], name, residue);
    }
    if (nat(a) == 1) {
      if (nbonds(a) >= 1 && line_of[ibonds(1, a)] > 0)
        txtatm(i) = fixed(fmt::I(i, 6) + sub(txtatm(line_of[ibonds(1, a)]), 7, 17), 41);
      // A hydrogen without a partner keeps the label that it has.
    } else {
      txtatm(i)[16] = 'J';
    }
    if (sub(txtatm(i), 8, 10) == "   " && labels(i) != 99) set_sub(txtatm(i), 9, 10, elemts_c::elemnt(nat(a)));
  }
  for (int i = 1; i <= natoms; ++i) {
    if (labels(i) == 1 && at(txtatm(i), 17) == ' ' && sub(txtatm(i), 8, 10) != "UNK" && real[i] > 0 &&
        nbonds(real[i]) >= 1 && line_of[ibonds(1, real[i])] > 0) {
      txtatm(i) = fixed(fmt::I(i, 6) + sub(txtatm(line_of[ibonds(1, real[i])]), 7, 16), 41);
      txtatm(i)[16] = 'J';
    } else if (at(txtatm(i), 6) == ' ') {
      set_sub(txtatm(i), 1, 6, fmt::I(i, 6));
    }
  }
}

void moiety(std::vector<char>& used, std::vector<int>& order, int start, int& count) {
  used[start] = 1;
  std::vector<int> members, pending;
  if (nbonds(start) > 0) {
    int current = ibonds(1, start);
    for (int m = nbonds(start); m >= 2; --m) pending.push_back(ibonds(m, start));
    std::reverse(pending.begin(), pending.end());
    // the last of the other partners is on top
    for (;;) {
      if (used[current] || current == start) {
        if (pending.empty()) break;
        current = pending.back();
        pending.pop_back();
        continue;
      }
      used[current] = 1;
      members.push_back(current);
      if (members.size() > 200) {
        too_many_atoms("moiety ", 200, "", members);
        karend("Too many atoms in moiety");
        return;
      }
      if (nbonds(current) == 0) {
        if (pending.empty()) break;
        current = pending.back();
        pending.pop_back();
        continue;
      }
      for (int m = 2; m <= nbonds(current); ++m) {
        const int p = ibonds(m, current);
        if (std::find(pending.begin(), pending.end(), p) == pending.end()) pending.push_back(p);
      }
      current = ibonds(1, current);
    }
  }
  order.push_back(start);
  ++count;
  for (int pass = 0; pass < 2; ++pass)
    for (int a : members)
      if ((nat(a) == 1) == (pass == 1)) {
        order.push_back(a);
        ++count;
      }
}

}  // namespace karvo
