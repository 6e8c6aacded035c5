// New atom order of one peptide chain: residue by residue, the backbone
// N, CA, C, O first, then the side chain's heavy atoms, then its hydrogens.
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
#include "perception/perception.h"

namespace karvo {
namespace {

// Stays silent unless o is the number of a real oxygen atom, so the 0 used for "no backbone
// oxygen" prints nothing.
void oxygen_hint(int o) {
  if (o < 1 || o > molkst_c::numat || common_arrays_c::nat(o) != 8) return;
  const std::string ten(10, ' ');
  files::write_line(chanel_c::iw, ten + "Oxygen atom" + fmt::I(o, 5) + " was incorrectly assumed to be in the backbone ");
  files::write_line(chanel_c::iw, ten + "of a residue.  To correct the fault, please move this atom");
  files::write_line(chanel_c::iw, ten + "to the end of the data set.");
}

}  // namespace

// Follows the chain from nitrogen to nitrogen with nxtmer and appends each residue to order,
// raising count by one per atom. The bond lists are cut by lyse first and stay cut afterwards.
// After a fatal report the side-chain atoms of that residue are marked used but are not in order.
void reseq(std::vector<char>& used, std::vector<int>& order, int start, int& count, int& oxygen) {
  using common_arrays_c::ibonds;
  using common_arrays_c::nat;
  using common_arrays_c::nbonds;
  lyse();
  int n = start;
  auto place = [&](int a) {
    used[a] = 1;
    order.push_back(a);
    ++count;
  };
  for (int residue = 1; residue <= 100000; ++residue) {
    // The zeros matter: nxtmer leaves bb[3] untouched when it finds neither a next nitrogen nor a
    // carboxyl group, and 0 then ends the chain.
    int bb[4] = {0, 0, 0, 0};
    nxtmer(n, bb);
    const int ca = bb[0], c = bb[1], o = bb[2];
    int nx = bb[3];
    bool seed_backbone = true;
    const bool free_backbone = !(n > 0 && used[n]) && !(ca > 0 && used[ca]) && !(c > 0 && used[c]);
    if (free_backbone && (o == 0 || !used[o])) {
      for (int a : {n, ca, c})
        if (a > 0) place(a);
      oxygen = 0;
      if (o != 0) {
        place(o);
        oxygen = o;
      }
    } else {
      oxygen = 0;
      seed_backbone = false;
      // The next nitrogen is the present one, so the walk would go round for ever; nx = 0 makes
      // this the last residue.
      if (n != 0 && n == nx) {
        if (!used[n]) place(n);
        nx = 0;
      }
    }
    std::vector<int> pending;
    auto seed = [&](int a) {
      if (a <= 0) return;
      for (int m = 1; m <= nbonds(a); ++m) pending.push_back(ibonds(m, a));
    };
    seed(n);
    if (seed_backbone) {
      seed(ca);
      seed(c);
    }
    std::vector<int> list;
    if (!pending.empty()) {
      int current = pending.front();
      pending.erase(pending.begin());
      for (;;) {
        // The walk stops at the nitrogens of this and the next residue, at other peptide nitrogens
        // and at used atoms. Backbone atoms placed above are already used, so they are not
        // collected again.
        const bool drop = current == nx || used[current] || current == n || peptide_n(current);
        if (drop) {
          if (pending.empty()) break;
          // After a blocked atom the lowest waiting number comes next, which shapes the order of
          // the side chain.
          auto it = std::min_element(pending.begin(), pending.end());
          current = *it;
          pending.erase(it);
          continue;
        }
        used[current] = 1;
        list.push_back(current);
        if (list.size() > 1000) {
          too_many_atoms("residue", 1000, fmt::I(residue, 4), list);
          karend("Too many atoms in residue");
          oxygen_hint(oxygen);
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
        if (pending.size() > 50) {
          karend("Too many atoms in residue");
          oxygen_hint(oxygen);
          return;
        }
        current = ibonds(1, current);
      }
    }
    // Repeats dropped, hydrogens after the heavy atoms.
    std::vector<int> kept;
    // Of repeated entries the last one is kept.
    for (std::size_t a = 0; a < list.size(); ++a)
      if (std::find(list.begin() + static_cast<long>(a) + 1, list.end(), list[a]) == list.end()) kept.push_back(list[a]);
    // The stable partition keeps the walking order within the heavy atoms and within the
    // hydrogens.
    std::stable_partition(kept.begin(), kept.end(), [&](int a) { return nat(a) != 1; });
    if (oxygen == 0 && n != 0 && !used[n]) place(n);
    for (int a : kept)
      if (a != n && a != ca && a != c) {
        // These atoms were marked used when collected, so place is not needed.
        order.push_back(a);
        ++count;
      }
    if (n == nx || nx == 0) {
      // The bonds of the backbone oxygen are not seeds, so a hydrogen on it, as in a COOH end, is
      // added here after the last residue.
      if (oxygen != 0)
        for (int m = 1; m <= nbonds(oxygen); ++m) {
          const int h = ibonds(m, oxygen);
          if (nat(h) == 1 && !used[h]) place(h);
        }
      return;
    }
    n = nx;
  }
}

}  // namespace karvo
