// The donor-hydrogen-acceptor triples X-H...Y of the hydrogen-bond terms.
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "corrections/corrections.h"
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

namespace karvo {
namespace {

// The search settings of the model in use.
struct Limits {
  bool sulfur;  // S-H donates and S accepts (PM6-DH2 only)
  // Squared cutoffs in Angstrom^2, the form connected() takes: X-H for a bonded hydrogen and H...Y
  // for an acceptor in reach.
  double xh2, hy2;
};
Limits limits() {
  // The keyword is tested before the method flag, so PM6-DH+ reaches 10 Angstrom for H...Y where
  // PM7 stops at 7. Neither admits sulfur; eh_plus has coefficients for nitrogen and for one other
  // kind of atom only.
  if (has_keyword("PM6-DH+")) return {false, 1.4 * 1.4, 10.0 * 10.0};
  if (molkst_c::method_pm7) return {false, 1.4 * 1.4, 7.0 * 7.0};
  return {true, 1.15 * 1.15, 7.0 * 7.0};
}

bool heavy(int atom, const Limits& l) {
  const int z = common_arrays_c::nat(atom);
  return z == 7 || z == 8 || (l.sulfur && z == 16);
}

// Heavy atoms of a set and the hydrogens bonded to them; each hydrogen goes
// to the first heavy atom in set order that is close enough.
void inner_search(const Array1<int>& set, int n, Array1<int>& heavies, int& nheavy, Array1<int>& hydrogens, int& nh,
                  const Limits& l) {
  // Indexed by atom number from 1, hence the extra element. A hydrogen within reach of two heavy
  // atoms is listed once; a second entry would make find_h__y_bonds store its triples twice.
  std::vector<char> claimed(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
  nheavy = nh = 0;
  for (int a = 1; a <= n; ++a) {
    const int x = set(a);
    if (!heavy(x, l)) continue;
    // Listed even when no hydrogen is bonded to it, because the same list serves as donors and as
    // acceptors.
    heavies(++nheavy) = x;
    for (int b = 1; b <= n; ++b) {
      const int h = set(b);
      if (common_arrays_c::nat(h) != 1 || claimed[static_cast<std::size_t>(h)]) continue;
      if (connected(x, h, l.xh2)) {
        hydrogens(++nh) = h;
        claimed[static_cast<std::size_t>(h)] = 1;
      }
    }
  }
}

}  // namespace

// Appends to the columns after the npairs entries already there, so successive calls build one
// list. Each donor is tested against every hydrogen, not just those claimed for it, so a shared
// hydrogen can donate from either side.
void find_h__y_bonds(View1<const int> donors, int ndon, View1<const int> acceptors, int nacc,
                     View1<const int> hydrogens, int nh, View1<int> col_x, View1<int> col_h, View1<int> col_y, int max,
                     int& npairs) {
  const Limits l = limits();
  for (int k = 1; k <= ndon; ++k) {
    const int x = donors(k);
    for (int m = 1; m <= nh; ++m) {
      const int h = hydrogens(m);
      if (!connected(x, h, l.xh2)) continue;
      for (int a = 1; a <= nacc; ++a) {
        const int y = acceptors(a);
        if (y == x || !connected(h, y, l.hy2)) continue;
        // The angle X-H-Y at the images nearest to H.
        double v[9];
        // connected() leaves H minus the nearest image of Y in vab, so Y is H - vab. This must be
        // copied out before the next connected() call overwrites vab.
        for (int c = 1; c <= 3; ++c) {
          v[c + 2] = common_arrays_c::coord(c, h);
          v[c + 5] = v[c + 2] - common_arrays_c::vab(c);
        }
        // Called again with H first, so that vab has the sign used for Y above.
        connected(h, x, l.xh2);
        for (int c = 1; c <= 3; ++c) v[c - 1] = v[c + 2] - common_arrays_c::vab(c);
        double theta = 0.0;
        {
          PlainCoordinates plain;
          // v holds X, H and Y as points 1, 2 and 3, so 3, 2, 1 is the angle at H.
          bangle(View2<const double>(v, 3, 3), 3, 2, 1, theta);
        }
        // At 90 degrees or less -cos(theta) is not positive, and the energy terms would return
        // zero.
        if (theta <= M_PI / 2.0) continue;
        // The same hydrogen between the same two atoms the other way round
        // (only possible when it is bonded to both).
        bool reverse = false;
        if (connected(y, h, l.xh2))
          for (int p = 1; p <= npairs && !reverse; ++p)
            reverse = col_x(p) == y && col_h(p) == h && col_y(p) == x;
        if (reverse) break;
        // Tested before the increment, as the columns hold max entries.
        if (npairs >= max) {
          const int iw = chanel_c::iw;
          files::write_line(iw, " The default array size for hydrogen bonds is too small");
          // Scales the capacity by the share of donors done: 40 donors, full at donor 10 with max
          // 1000, gives 4000.
          files::write_line(iw, " Array size:" + fmt::I(max, 6) + ", estimated size needed:" +
                                    fmt::I(nint(static_cast<double>(ndon) * max / k), 6));
          if (has_keyword("PM6-DH+")) {
            files::write_line(iw, " If possible, use PM6-DH+=(text)");
            web_message(iw, "PM6_DH_plus.html");
          } else {
            files::write_line(iw, " If possible, use PM6-DH2=(text)");
            web_message(iw, "PM6_DH2.html");
          }
          karend(" The default array size for hydrogen bonds is too small");
          npairs = max;
          return;
        }
        ++npairs;
        col_x(npairs) = x;
        col_h(npairs) = h;
        col_y(npairs) = y;
      }
    }
  }
}

// Fills the caller's columns directly and restarts npairs at zero.
void all_h_bonds(View1<int> col_x, View1<int> col_h, View1<int> col_y, int nsa, int nsb, int max, int& npairs) {
  using namespace common_arrays_c;
  // No list can outgrow the atom count, since each atom enters a list at most once.
  const int n = std::max(molkst_c::numat, 1);
  try {
    for (Array1<int>* a : {&acceptor_a, &acceptor_b, &bonding_a_h, &bonding_b_h}) {
      a->deallocate();
      a->allocate(n);
    }
  } catch (const std::bad_alloc&) {
    molkst_c::line = fixed(" Cannot allocate arrays for hydrogen bonds", 400);
    files::write_line(chanel_c::iw, trim(molkst_c::line));
    to_screen(trim(molkst_c::line));
    karend(trim(molkst_c::line));
    return;
  }
  const Limits l = limits();
  int na = 0, nha = 0;
  inner_search(set_a, nsa, acceptor_a, na, bonding_a_h, nha, l);
  npairs = 0;
  // Without a second set, donors and acceptors come from the same list.
  if (nsb == 0) {
    find_h__y_bonds(acceptor_a, na, acceptor_a, na, bonding_a_h, nha, col_x, col_h, col_y, max, npairs);
    return;
  }
  int nb = 0, nhb = 0;
  inner_search(set_b, nsb, acceptor_b, nb, bonding_b_h, nhb, l);
  // With two sets only triples that cross between them count: X and H from one, Y from the other,
  // then the roles swapped.
  find_h__y_bonds(acceptor_a, na, acceptor_b, nb, bonding_a_h, nha, col_x, col_h, col_y, max, npairs);
  find_h__y_bonds(acceptor_b, nb, acceptor_a, na, bonding_b_h, nhb, col_x, col_h, col_y, max, npairs);
  // Done last, because the first search above must see only the hydrogens of set A.
  for (int m = 1; m <= nhb && nha < n; ++m) bonding_a_h(++nha) = bonding_b_h(m);
}

}  // namespace karvo
