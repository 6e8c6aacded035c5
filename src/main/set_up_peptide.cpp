// Peptide-linkage torsions of the molecular-mechanics correction of the
// C-N rotation barrier, and the flags of the bond-specific corrections.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "corrections/corrections.h"
#include "geometry/cell_list.h"
#include "input/keywords.h"
#include "main/main.h"
#include "main/setup.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/molmec_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace setup_lines;

// Number of bonded neighbours of real atom i that are of element el.
int neighbours_of(int i, int el) {
  using namespace common_arrays_c;
  int n = 0;
  for (int k = 1; k <= nbonds(i); ++k) n += nat(ibonds(k, i)) == el;
  return n;
}

// A silicon bonded to an oxygen that carries a hydrogen.
bool has_si_o_h() {
  using namespace common_arrays_c;
  for (int i = 1; i <= numat; ++i) {
    // Atomic numbers: 14 is silicon, 8 oxygen and 1 hydrogen. The search goes by the bond lists,
    // not by distances, so those lists have to be built first.
    if (nat(i) != 14) continue;
    for (int k = 1; k <= nbonds(i); ++k) {
      const int o = ibonds(k, i);
      if (nat(o) == 8 && neighbours_of(o, 1) > 0) return true;
    }
  }
  return false;
}

}  // namespace

// Works from distances alone and does not use the bond lists. The result is left in nhco, one
// column of four atom numbers per torsion; nnhco counts torsions, two for each linkage.
int find_peptide_linkages(bool& full) {
  using namespace common_arrays_c;
  using namespace molmec_c;
  const View2<const double> xyz(coord.data(), 3, numat);
  // Puts the larger number first, so r(i, j) and r(j, i) make the identical call and give the same
  // value.
  auto r = [&](int i, int j) { return i >= j ? distance(xyz, i, j) : distance(xyz, j, i); };

  nnhco = 0;
  // Each carbonyl carbon gives at most one linkage H-N-C=O, the first in
  // atom order whose nitrogen is not in the list yet.  Every partner lies
  // within 1.7 Angstrom of the carbon or of the nitrogen, so the searches
  // run over the atoms near those two, in atom order; atoms with a
  // coordinate that is not a finite number are near everything, as their
  // distances pass the tests written as "not farther than".
  const bool nomm = has_keyword("NOMM");
  // Three linkages passed over with NOMM bring c to 1 + 6 = 7, from which set_up_peptide()
  // recovers (7 - 1) / 2 = 3.
  int c = nomm ? 1 : 0;
  full = false;
  // One element more than the atoms, as atom numbers start at 1.
  std::vector<char> listed(static_cast<std::size_t>(numat) + 1, 0);
  const CellList cells(xyz, numat, 1.8);
  std::vector<int> odd;
  for (int i = 1; i <= numat; ++i)
    if (!CellList::finite(xyz, i)) odd.push_back(i);
  auto near = [&](int i, std::vector<int>& out) {
    if (!CellList::finite(xyz, i)) {
      out.resize(numat);
      for (int k = 1; k <= numat; ++k) out[k - 1] = k;
      return;
    }
    const double p[3] = {xyz(1, i), xyz(2, i), xyz(3, i)};
    cells.near(p, 1.7, out, odd);
  };
  std::vector<int> near_c, near_n;
  // Tries the combinations of oxygen, nitrogen, hydrogen and fourth atom in turn and goes on to
  // the next when one fails. The four outputs hold a linkage only when it returns true; otherwise
  // they are left over from the last candidates.
  auto linkage_of = [&](int ic, int& io, int& in, int& ih, int& ix) {
    near(ic, near_c);
    for (int o : near_c) {
      io = o;
      if (nat(io) != 8 || r(ic, io) > 1.3) continue;
      for (int n : near_c) {
        in = n;
        // A nitrogen already in the list is skipped, so an N-H between two carbonyl groups gives
        // one linkage, not two.
        if (nat(in) != 7 || r(ic, in) > 1.6 || listed[in]) continue;
        near(in, near_n);
        for (int h : near_n) {
          ih = h;
          if (nat(ih) != 1 || r(in, ih) > 1.3) continue;
          for (int x : near_n) {
            ix = x;
            // The fourth atom may be of any element, so the second hydrogen of a CONH2 group is
            // accepted.
            if (ix != in && ix != ih && ix != ic && r(in, ix) <= 1.7) return true;
          }
        }
      }
    }
    return false;
  };
  for (int ic = 1; ic <= numat; ++ic) {
    int io, in, ih, ix;
    if (nat(ic) != 6 || !linkage_of(ic, io, in, ih, ix)) continue;
    // Room for both torsions is checked before either is written, so the list never ends in half a
    // linkage.
    if (nnhco + 2 > max_nhco) {
      full = true;
      break;
    }
    // The two torsions are O-C-N-X and O-C-N-H; they share the C-N bond, whose rotation barrier is
    // corrected.
    const int torsions[2][4] = {{io, ic, in, ix}, {io, ic, in, ih}};
    for (int t = 0; t < 2; ++t)
      for (int a = 0; a < 4; ++a) nhco(a + 1, nnhco + 1 + t) = torsions[t][a];
    // With NOMM the linkage is only counted: nnhco stays where it is, so the columns just written
    // are not part of the list.
    if (nomm) {
      c += 2;
    } else {
      nnhco += 2;
      listed[in] = 1;
    }
  }
  return c;
}

void bond_correction_flags() {
  mm_corrections(1) = !nsp2_centres().empty();
  mm_corrections(2) = has_si_o_h();
}

void set_up_peptide(int charge, bool quiet) {
  using namespace common_arrays_c;
  using namespace molmec_c;
  // The first method flag found set decides, and any method not named here gets zero.
  htype = method_pm3 ? 7.1853 : method_am1 ? 3.3191 : method_mndo ? 6.1737 : 0.0;
  bool full = false;
  const int c = find_peptide_linkages(full);
  if (full && !quiet) {
    out(" THE LIST OF PEPTIDE LINKAGES IS FULL: ONLY THE FIRST" + fmt::I(max_nhco / 2, 6) +
        " LINKAGES ARE TREATED");
  }
  if (!nsp2_centres().empty()) mm_corrections(1) = true;
  if (has_si_o_h()) mm_corrections(2) = true;

  // Needs nelecs and uhf as settled by set_up_occupancy(). The run ends only if gradients are
  // wanted (GRAD given or 1SCF absent), more than ten variables are free and GEO-OK is missing; a
  // charge of 400 or more in size also passes this test over.
  if (nelecs % 2 != 0 && !uhf && nnhco > 0 && !quiet && (has_keyword(" GRAD") || !has_keyword(" 1SCF")) && nvar > 10 &&
      !has_keyword(" GEO-OK") && std::abs(charge) < 400) {
    const std::string ten(10, ' ');
    out("");
    out("");
    out(ten + " This system has an odd number of electrons and also");
    out(ten + " contains peptide linkages.  The CPU time required for");
    out(ten + " calculating the gradients is likely to be large. If \"UHF\" is ");
    out(ten + " added, then the gradient calculation will run much faster. ");
    out(ten + " Either add \"GEO-OK\" or \"UHF\" to the keyword list.");
    out(ten + " Also, check that the system should be a radical. A quick ");
    out(ten + " way to do this is to add keyword \"LEWIS\" and run it again.");
    out(ten + " This will print out the Lewis structure.");
    karend(" radical run with RHF.  Either add 'GEO-OK' or 'UHF'.");
    return;
  }

  // Each linkage adds two torsions, so more than 3 means at least two linkages.
  if (nnhco > 3 && !has_keyword(" GEO-OK") && !has_keyword(" RESEQ") && !has_keyword(" 0SCF") && !has_keyword(" CHARGES") && !has_keyword(" 1SCF") &&
      nvar > 0) {
    int internal = 0;
    for (int i = 1; i <= natoms; ++i) internal += na(i) > 0;
    // The first atom has nothing to refer to, so a geometry wholly in internal coordinates has
    // natoms - 1 references. Mixed geometries fall short of that and pass.
    if (internal == natoms - 1) {
      const std::string five(5, ' ');
      out(five + "The system contains peptide linkages, but all atoms are in internal coordinates.");
      out(five + "This is likely to result in problems in geometry optimization.");
      out(five + "To correct this, add \"XYZ\" to the keyword line.");
      out(five + "(If internal coordinates should be used, add \"GEO-OK\" to the keyword line.)");
      karend("Peptides should be run using Cartesian coordinates");
      return;
    }
  }

  if (quiet) return;
  const bool pm6_or_pm7 = method_pm6 || method_pm7;
  // c exceeds 1 only when NOMM was given and a linkage was found; nnhco is zero in that case, so
  // the branch below is left for stored linkages.
  if (c > 1 && !pm6_or_pm7) {
    out(" THERE ARE" + fmt::I((c - 1) / 2, 4) + " PEPTIDE LINKAGES IDENTIFIED IN THIS SYSTEM");
    out(" IF YOU WANT MM CORRECTION TO THE CONH BARRIER, ADD THE KEY-WORD \"MMOK\"");
  } else if (nnhco > 0) {
    if (has_keyword("MMOK")) {
      out(" MOLECULAR MECHANICS CORRECTION APPLIED TO PEPTIDE LINKAGE");
    } else {
      if (!pm6_or_pm7) {
        out(" YOU CAN SPECIFY \"NOMM\" OR \"MMOK\" REGARDING MOLECULAR MECHANICS CORRECTION");
        out(std::string(10, ' ') + " THIS SYSTEM CONTAINS" + fmt::I(nnhco / 2, 5) + " -HNCO- GROUPS.");
      }
      // Emptying the count switches the correction off for lack of MMOK. It has to follow the
      // message above, which still needs the number of linkages.
      nnhco = 0;
    }
  }
}

}  // namespace karvo
