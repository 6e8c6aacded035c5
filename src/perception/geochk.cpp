// The structure check: bonds, Lewis structure, formal charges, protein
// chains and residues with PDB-style labels, and the check of CHARGE=;
// on request the atoms in protein order (RESEQ) or residues ionised (SITE).
#include <algorithm>
#include <cmath>
#include <new>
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
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "perception/mod_atomradii.h"
#include "perception/perception.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {


// The archive unit, opened (and rewound) when it is not yet open.
void open_archive() {
  using chanel_c::iarc;
  // A unit that is already open is left at its position, so what follows goes after the text
  // already in it. Only a fresh opening is rewound.
  if (files::is_open(iarc)) return;
  open_archive_unit(trim(chanel_c::archive_fn), "unknown");
  files::rewind_unit(iarc);
}

}  // namespace

// First residue numbers (minus one) of the chains from START_RES=(...),
// -2 where none is given; `blank_after` marks values followed by a blank.
// A value giving residue numbers below -2 is refused (false).
bool start_residues(const std::string& keywrd, int start_res[100], bool blank_after[100]) {
  for (int k = 0; k < 100; ++k) {
    // -2 stands for "no value", and geochk compares against it before it changes the numbering
    // offset, so entries not reached below leave the numbering alone.
    start_res[k] = -2;
    blank_after[k] = false;
  }
  const int p = index(keywrd, " START_RES");
  if (p == 0) return true;
  const int e = index_from(keywrd, ")", p);
  if (e == 0) return true;
  // " START_RES" is ten characters long, so p + 10 is the character just after the name. The
  // number scan below steps over "=" and "(" by itself.
  int pos = p + 10;
  for (int k = 0; k < 10 && pos < e; ++k) {
    // The value is stored less one because it serves as an offset: START_RES=(5) gives 4, and
    // numbering goes on from there.
    start_res[k] = nint(reada(keywrd, pos)) - 1;  // the keyword check made every value whole
    // A value of -2 is stored as -3 and is the lowest accepted. It matches the lower bound -2 that
    // geochk gives allres.
    if (start_res[k] < -3) {
      put(" START_RES value" + fmt::I(start_res[k] + 1, 6) + " would give residue numbers below -2");
      karend("START_RES values must not be below -2");
      return false;
    }
    // The separator is looked for after the number just read, so that the
    // sign of a negative value is not taken for a range.
    int end = pos;
    auto numeric = [&](int c) { return (keywrd[c - 1] >= '0' && keywrd[c - 1] <= '9') || keywrd[c - 1] == '.'; };
    while (end < e && !numeric(end) && !((keywrd[end - 1] == '-' || keywrd[end - 1] == '+') && numeric(end + 1))) ++end;
    // A sign belonging to the number is passed before its digits, so in "(-1-5)" the first "-" is
    // part of -1 and the second is left to be found as the separator.
    if (end < e && (keywrd[end - 1] == '-' || keywrd[end - 1] == '+')) ++end;
    while (end < e && numeric(end)) ++end;
    pos = end;
    const std::string rest = sub(keywrd, pos, e);
    // With "(1-20)" pos stands on the "-", dash is 1 and the next read starts at the 2 of 20. With
    // "(1 20)" blank is 1, the read starts at the same digit, and blank_after[0] is set as well.
    const int dash = index(rest, "-"), blank = index(rest, " ");
    if (dash > 0) {
      pos += dash;
    } else if (blank > 0) {
      pos += blank;
      blank_after[k] = true;
    } else {
      // Neither separator is left before the closing bracket, so this was the last value.
      break;
    }
  }
  return true;
}

// The numbered steps share module arrays whose meaning changes on the way, so their order matters.
// Bonds feed the Lewis structure, its electron pairs give the formal charges and the computed
// charge, and that charge is tested against CHARGE=. After a call that can end the job, karerr is
// tested, because control comes back here even then.
void geochk() {
  using namespace common_arrays_c;
  using namespace vorlan_c;
  using molkst_c::keywrd;
  using molkst_c::natoms;
  using molkst_c::numat;
  // Some arrays are indexed by geometry line (up to natoms) and others by real atom (up to numat),
  // so one size has to cover both.
  const int n = std::max(molkst_c::maxatoms, std::max(natoms, numat));
  // 1. Arrays.
  Array1<double> radii;
  Array1<int> scratch;
  std::vector<char> used;
  try {
    for (Array1<int>* a : {&ions, &iopt, &at_res, &iz, &ib}) {
      a->deallocate();
      a->allocate(n);
      a->fill(0);
    }
    radii.allocate(n);
    scratch.allocate(n);
    scratch.fill(0);
    // Atoms count from 1, so entry 0 is spare and index n still lies inside the vector.
    used.assign(static_cast<std::size_t>(n) + 2, 0);
    res_start.deallocate();
    res_start.allocate(2000);
    res_start.fill(0);
    // These three tables are kept between calls. Step 10 clears angles and allres again before it
    // fills them.
    if (!allres.allocated()) {
      allres.allocate_range({{-2, 2000}});
      allres.fill("    ");
    }
    if (!bbone.allocated()) {
      bbone.allocate(3, 2001);
      bbone.fill(0);
    }
    if (!angles.allocated()) {
      angles.allocate(3, 2000);
      angles.fill(0.0);
    }
  } catch (const std::bad_alloc&) {
    karend(" Failed to allocate arrays in GEOCHK");
    return;
  }
  // 2. Chain starts.
  int start_res[100];
  bool lstart_res[100];
  if (!start_residues(keywrd, start_res, lstart_res)) return;
  // 3. SITE.
  bool neutral[8] = {};
  bool site_flag = false;
  if (const int p = index(keywrd, " SITE"); p > 0) {
    // site works on the bonds, so radii and bonds are found here first. Step 6 finds them again
    // after site has returned.
    extvdw_for_vorlan(radii, mod_atomradii::atom_radius_covalent);
    if (molkst_c::karerr) return;
    lewis(radii);
    if (molkst_c::karerr) return;
    const int b = index_from(keywrd, " ", p + 1);
    const std::string t = sub(keywrd, p, b > 0 ? b : static_cast<int>(keywrd.size()));
    // "COOH" contains "COO", so the longer name is tested first and the shorter counts only
    // without it: SITE=(COOH) sets neutral[0] and leaves neutral[1] false. ARG(+) and HIS(+) are
    // handled the same way.
    neutral[0] = index(t, "COOH") > 0;
    neutral[1] = !neutral[0] && index(t, "COO") > 0;
    neutral[2] = index(t, "NH3") > 0;
    neutral[3] = !neutral[2] && index(t, "NH2") > 0;
    neutral[4] = index(t, "ARG(+)") > 0;
    neutral[5] = !neutral[4] && index(t, "ARG") > 0;
    neutral[6] = index(t, "HIS(+)") > 0;
    neutral[7] = !neutral[6] && index(t, "HIS") > 0;
    site(neutral);
    if (molkst_c::karerr) return;
    site_flag = true;
  }
  // 4. Sign markers.
  std::vector<char> marker(static_cast<std::size_t>(natoms) + 1, ' ');
  for (int i = 1; i <= natoms; ++i) {
    // Step 10 blanks the labels, so a sign in column 2 is kept here by geometry line and put back
    // at the very end.
    const char c = at(txtatm(i), 2);
    if (c == '+' || c == '-') marker[i] = c;
  }
  // 5. Switches.
  const bool residue_phase = (has_keyword(" RESI") || has_keyword(" NEWGEO") || has_keyword(" RESEQ") ||
                              has_keyword(" PDBOUT")) &&
                             !has_keyword(" NORES");
  // NORES switches off the residue phase but not resequencing, so step 8 must also work when step
  // 7 was skipped and start is still 0.
  const bool reseq_kw = has_keyword(" RESEQ");
  if (has_keyword(" TIMES")) timer(" START OF GEOCHK");
  const bool debug = has_keyword(" GEOCHK");
  const int pc = index(keywrd, " CHARGE=");
  // " CHARGE=" has eight characters, so pc + 8 is the first character of the value. Without the
  // keyword the specified charge is 0, and pc tells that case from CHARGE=0.
  const int specified = pc > 0 ? nint(keyword_number(keywrd, pc + 8)) : 0;
  // 6. Radii and bonds.
  extvdw_for_vorlan(radii, mod_atomradii::atom_radius_covalent);
  if (molkst_c::karerr) return;
  const int limit = has_keyword(" LARGE") ? 1000000 : 20;
  lewis(radii);
  if (molkst_c::karerr) return;
  Array1<int> saved_n;
  Array2<int> saved_b;
  try {
    saved_n.allocate(numat);
    saved_b.allocate(15, numat);
  } catch (const std::bad_alloc&) {
    memory_error("geochn");
    return;
  }
  // A copy of the bonds as lewis found them. The last loop of the routine puts them back, whatever
  // the steps between did to nbonds and ibonds.
  for (int i = 1; i <= numat; ++i) {
    saved_n(i) = nbonds(i);
    for (int k = 1; k <= 15; ++k) saved_b(k, i) = ibonds(k, i);
  }
  // 7. A peptide chain is needed for the residue phase.
  int start = 0, chain_oxygen = 0;
  if (residue_phase) {
    std::fill(used.begin(), used.end(), 0);
    findn1(start, used, chain_oxygen);
    if (molkst_c::karerr) return;
    // With PDBOUT the residue phase goes on without a peptide chain, and start stays 0 for step
    // 10.
    if (start == 0 && index(keywrd, "PDBO") == 0) {
      put(" NO PEPTIDE LINKAGES FOUND.  CHECK DATA SET");
      karend("NO PEPTIDE LINKAGES FOUND.  CHECK DATA SET");
      return;
    }
  }
  // 8. Resequencing.
  bool resequenced = false;
  if (reseq_kw) {
    std::vector<int> order;
    int count = 0;
    // A start found in step 7 is used before findn1 is asked for another. From then on the loop
    // takes one chain after another until findn1 gives 0.
    if (start != 0) reseq(used, order, start, count, chain_oxygen);
    for (;;) {
      if (molkst_c::karerr) return;
      findn1(start, used, chain_oxygen);
      if (start == 0) break;
      reseq(used, order, start, count, chain_oxygen);
    }
    // Atoms outside the chains follow: first whatever moiety gathers from each unused atom that is
    // not hydrogen, then the hydrogens still unused, in their old order.
    if (count < numat) {
      for (int i = 1; i <= numat; ++i)
        if (nat(i) != 1 && !used[i]) moiety(used, order, i, count);
      if (molkst_c::karerr) return;
      for (int i = 1; i <= numat; ++i)
        if (nat(i) == 1 && !used[i]) {
          used[i] = 1;
          order.push_back(i);
          ++count;
        }
    }
    // order must name every real atom once, since the inverse table and all the copies below run
    // over 1..numat.
    if (count != numat) {
      put(" THERE IS A FAULT IN RESEQ");
      put(fmt::ld(count) + fmt::ld(numat));
      karend(" THERE IS A FAULT IN RESEQ");
      return;
    }
    // Atoms, masses, labels and the first four partners move to their new places.
    Array1<int> new_nat(numat), new_n(numat);
    Array2<double> new_xyz(3, numat);
    Array1<double> new_mass(numat);
    Array1<std::string> new_txt(numat);
    Array2<int> new_b(15, numat);
    new_b.fill(0);
    std::vector<int> line_of(static_cast<std::size_t>(numat) + 1, 0);
    for (int i = 1, r = 0; i <= natoms && r < numat; ++i)
      if (labels(i) != 99 && labels(i) != 107) line_of[++r] = i;
    // order gives the old number at each new place, and scratch the reverse. If order is 3, 1, 2,
    // then scratch(3) = 1, scratch(1) = 2 and scratch(2) = 3, which is what renumbering the
    // partners needs.
    for (int i = 1; i <= numat; ++i) scratch(order[i - 1]) = i;
    for (int i = 1; i <= numat; ++i) {
      const int j = order[i - 1];
      new_nat(i) = nat(j);
      for (int c = 1; c <= 3; ++c) new_xyz(c, i) = coord(c, j);
      new_mass(i) = atmass(line_of[j] > 0 ? line_of[j] : j);
      new_txt(i) = txtatm(line_of[j] > 0 ? line_of[j] : j);
      new_n(i) = std::min(nbonds(j), 4);
      for (int k = 1; k <= new_n(i); ++k) new_b(k, i) = scratch(ibonds(k, j));
    }
    int orbital = 1;
    for (int i = 1; i <= numat; ++i) {
      nat(i) = labels(i) = new_nat(i);
      // Orbital ranges follow one another in the new order. Atoms with 4 and then 1 orbitals get
      // 1..4 and 5..5; an atom with none gets nlast = nfirst - 1, an empty range.
      nfirst(i) = orbital;
      nlast(i) = orbital + parameters_c::natorb(nat(i)) - 1;
      orbital = nlast(i) + 1;
      for (int c = 1; c <= 3; ++c) geo(c, i) = coord(c, i) = new_xyz(c, i);
      atmass(i) = new_mass(i);
      txtatm(i) = new_txt(i);
      nbonds(i) = new_n(i);
      for (int k = 1; k <= 15; ++k) ibonds(k, i) = new_b(k, i);
    }
    // From here geometry lines and real atoms coincide, as the lines labelled 99 and 107 are
    // dropped. id goes to 0 with them, so the job no longer counts as an infinite system.
    natoms = numat;
    molkst_c::id = 0;
    resequenced = true;
  }
  // 9. Lewis structure.
  int numbon[3] = {0, 0, 0};
  // Cleared even when RESEQ or SITE skips this step, because steps 12 and 15 read the count in
  // every case.
  noccupied = 0;
  lewis_tot = 0;  // an earlier job's structure must not be reported for this molecule
  if (!reseq_kw && !site_flag) {
    chklew(scratch, numbon, limit, debug);
    if (molkst_c::karerr) return;
    long left = 0;
    for (int i = 1; i <= numat; ++i) left += std::abs(iz(i));
    // Whatever chklew leaves in iz, of either sign, is handed to chkion; the absolute values keep
    // plus and minus from cancelling in the sum.
    if (left != 0) chkion(scratch, numbon[1]);
    // The formal charge is the core charge less the electrons the atom owns: two for a lone pair
    // (no second atom), one for each bond. A core of 6 with three lone pairs and one bond gives 6
    // - 6 - 1 = -1.
    for (int i = 1; i <= numat; ++i) ions(i) = nint(parameters_c::tore(nat(i)));
    for (int k = 1; k <= lewis_tot; ++k) {
      const int a = lewis_elem(1, k), b = lewis_elem(2, k);
      if (a < 1) continue;
      ++noccupied;
      if (b < 1) {
        ions(a) -= 2;
      } else {
        --ions(a);
        --ions(b);
      }
    }
    // Only entries with two atoms count here, so lone pairs add nothing to nvirtual.
    nvirtual = 0;
    for (int k = 1; k <= lewis_tot; ++k)
      if (lewis_elem(2, k) >= 1) ++nvirtual;
  }
  // 10. Residues.
  bool labelled = false;
  if (residue_phase) {
    for (int i = 1; i <= natoms; ++i) txtatm(i) = std::string(41, ' ');
    molkst_c::maxtxt = -1;
    angles.fill(0.0);
    allres.fill("    ");
    // Resequencing has renumbered the atoms, so the earlier start and the used marks no longer fit
    // and the first chain is looked for again.
    if (resequenced) {
      std::fill(used.begin(), used.end(), 0);
      findn1(start, used, chain_oxygen);
    }
    for (int i = 1; i <= numat; ++i) ib(i) = -100000;
    int residues = 0, offset = 0, angle_count = 0, k = 0;
    for (;;) {
      ++k;
      // Chain k takes the k-th START_RES value if there is one; otherwise offset stays as it
      // stands after the previous chain.
      if (k <= 100 && start_res[k - 1] != -2) offset = start_res[k - 1];
      // A limit against runaway numbering: with 400 geometry lines an offset above 100 stops the
      // job, and so does a hundredth chain.
      if (offset > natoms / 4 || k > 99) {
        put(" STRUCTURE UNRECOGNIZABLE");
        karend("Structure Unrecognizable");
        if (files::is_open(chanel_c::iarc)) files::close_unit(chanel_c::iarc, true);
        return;
      }
      const int chain_start = start;
      names(used, ib, start, offset, k, chain_oxygen, residues, angle_count);
      if (molkst_c::karerr) return;
      // When a blank followed this chain's START_RES value, the nearest labelled atom before the
      // chain start gets "+" in column 7. Index 6 is that column, as the string counts from 0.
      if (k != 1 && lstart_res[k - 1] && chain_start > 1)
        for (int i = chain_start - 1; i >= 1; --i)
          if (len_trim(txtatm(i)) > 0) {
            txtatm(i)[6] = '+';
            break;
          }
      const int last_start = start;
      findn1(start, used, chain_oxygen);
      if (start == 0) break;
      // If findn1 returns the same atom again, it is marked used so that the next search can pass
      // it. Otherwise the loop could repeat on it until k went past 99.
      if (start == last_start) used[start] = 1;
    }
    for (int i = 1; i < natoms; ++i) {
      if (sub(txtatm(i), 8, 10) != "UNK" || sub(txtatm(i + 1), 8, 10) != "UNK") continue;
      double r2 = 0.0;
      for (int c = 1; c <= 3; ++c) r2 += (coord(c, i) - coord(c, i + 1)) * (coord(c, i) - coord(c, i + 1));
      // r2 is a squared distance, so 100 means 10 units of length. Neighbouring UNK atoms further
      // apart than that get the same "+" mark.
      if (r2 > 100.0) txtatm(i)[6] = '+';
    }
    allres(1) = fixed(sub(txtatm(1), 8, 10), 4);
    int count = 1;
    // A new residue begins where columns 12-14 change between neighbouring atoms. The loop ends at
    // the first blank label, and count stops at 2000, the top of allres.
    for (int i = 2; i <= natoms && len_trim(txtatm(i)) > 0; ++i)
      if (nat(i) != 1 && sub(txtatm(i), 12, 14) != sub(txtatm(i - 1), 12, 14) && count < 2000)
        allres(++count) = fixed(sub(txtatm(i), 8, 10), 4);
    offset = count;
    print_backbone_angles(residues);
    for (int i = 1; i <= natoms; ++i) iopt(i) = ib(i);
    // The START_RES value after the last chain's belongs to the ligands. With one chain and
    // START_RES=(1 200), k becomes 2 and ligand starts from 199; without a second value it starts
    // from the residue count.
    ++k;
    if (k <= 100 && start_res[k - 1] != -2) offset = start_res[k - 1];
    ligand(offset);
    nres = residues;
    labelled = true;
  }
  // 11. Formal charges by geometry line.
  for (int i = 1; i <= numat; ++i) iz(i) = ions(i);
  // ions changes from real-atom order to geometry-line order, with iz as the copy to read from.
  // Labels 6, 99, 8 give ions(1) = iz(1), ions(2) = 0 and ions(3) = iz(2). iz keeps real-atom
  // order for step 18.
  for (int i = 1; i <= natoms; ++i) ions(i) = 0;
  for (int i = 1, r = 0; i <= natoms; ++i)
    if (labels(i) != 99 && labels(i) != 107 && r < numat) ions(i) = iz(++r);
  // 12. Charge bookkeeping.
  const bool charges_flag = index(keywrd, "CHARGES") > 0 || site_flag;
  int computed = 0;
  for (int i = 1; i <= numat; ++i) computed += nint(parameters_c::tore(nat(i)));
  // Each occupied entry holds two electrons. Water has core charges 6 + 1 + 1 = 8 and four pairs,
  // hence 0. When step 9 was skipped no pairs are subtracted, which is why step 15 asks for
  // noccupied != 0.
  computed -= 2 * noccupied;
  molkst_c::line = std::string(400, ' ');
  // 13. Report.
  check_report(numbon);
  // 14. LEWIS stop.
  if (has_keyword(" LEWIS")) {
    if (2 * noccupied == molkst_c::nelecs) put(" Run stopped because keyword LEWIS was used");
    karend_as_asked("Keyword LEWIS used");
  }
  // 15. Computed charge.
  if (noccupied != 0 && (charges_flag || (!reseq_kw && (computed != 0 || specified != 0)))) {
    put("");
    put(std::string(10, ' ') + " COMPUTED CHARGE ON SYSTEM:" + fmt::I(computed, 4));
  }
  // 16. Labels in the layout that the PDB writer reads.
  if (labelled) {
    // The brackets move columns 1-14 to 2-15, and 1 + 14 + 1 gives the 16 in maxtxt. This has to
    // come after step 10, which reads residue names and numbers at their unshifted columns.
    for (int i = 1; i <= natoms; ++i) txtatm(i) = fixed("(" + sub(txtatm(i), 1, 14) + ")" + sub(txtatm(i), 15, 17), 41);
    molkst_c::maxtxt = 16;
  }
  if (reseq_kw) {
    for (int i = 1; i <= numat; ++i)
      for (int c = 1; c <= 3; ++c) geo(c, i) = coord(c, i);
    for (int i = 1; i <= natoms; ++i) na(i) = 0;
  }
  // 17. SITE output.
  if (site_flag) {
    open_archive();
    geout(chanel_c::iarc);
    if (has_keyword(" PDBOUT")) {
      const std::string name = trim(chanel_c::archive_fn);
      files::close_unit(chanel_c::iarc);
      // The last three letters of the archive name are replaced, so "job.arc" becomes "job.pdb".
      // The archive is closed first because the PDB file uses the same unit number.
      const std::string pdb = name.substr(0, name.size() >= 3 ? name.size() - 3 : 0) + "pdb";
      opened_for_writing(files::open_unit(chanel_c::iarc, pdb, "unknown"), pdb);
      files::rewind_unit(chanel_c::iarc);
      for (int i = 1; i <= numat; ++i)
        for (int c = 1; c <= 3; ++c) geo(c, i) = coord(c, i);
      if (!pdbout(1) || !pdbout(chanel_c::iarc)) return;
    }
    karend_as_asked("Keyword SITE used");
    put("");
    put("");
    put(" Run stopped because SITE used");
    return;
  }
  // 18. Charge check.  Without CHARGE= a charge is taken only from ordinary
  // ionised groups; a VORLAN job whose electrons would be paired only by a
  // charge from other atoms (a radical) is told that VORLAN is for closed
  // shells.
  if (!charges_flag && !reseq_kw && !has_keyword(" 0SCF") && !has_keyword(" LEWIS")) {
    // GEO-OK asks for the structure check's charge, whatever its source.
    const bool asked = pc == 0 && computed != specified && !has_keyword(" GEO-OK");
    // The list is filled only when CHARGE= is absent, the computed charge is not 0 and GEO-OK is
    // not given. In all other cases it stays empty and the job goes on to the comparison below.
    const std::vector<int> odd = asked ? unexpected_ions(iz) : std::vector<int>();
    const bool odd_electrons = molkst_c::vorlan && molkst_c::nelecs % 2 != 0 && !odd.empty();
    // There is no return in this branch: odd_electrons implies that odd is not empty, so the next
    // test also reports the atoms and leaves.
    if (odd_electrons) {
      put("");
      put(vorlan_closed_shell_only);
      karend(vorlan_closed_shell_only);
    }
    if (!odd.empty()) {
      report_unexpected_ions(odd, iz, computed);  // ends the job unless it has ended
      return;
    }
  }
  if ((computed != specified && !reseq_kw) || charges_flag) {
    if (icharges != 0) put("");
    if (computed != specified && pc > 0)
      put(std::string(10, ' ') + " CHARGE SPECIFIED FOR SYSTEM (" + fmt::I(specified, 3) + ") IS INCORRECT");
    // CHARGES ends the job here even when the two charges agree, so nothing below changes the
    // electron count for such a job.
    if (charges_flag) {
      put(" Run stopped because keyword CHARGES or SITE was used");
      karend_as_asked("Keyword CHARGES or SITE used");
      return;
    }
    if (has_keyword(" LEWIS")) {
      put(" Run stopped because keyword LEWIS was used");
      karend_as_asked("Keyword LEWIS used");
      return;
    }
    if (!has_keyword(" 0SCF") && !reseq_kw && !has_keyword(" LEWIS")) {
      const std::string ten(10, ' ');
      put("");
      // The field width follows the number of digits: 12 prints as (+12), 7 as (+7), and a
      // negative value brings its own sign. Without CHARGE= none of these lines is written.
      if (specified >= 10)
        put(ten + " IN THE DATA-SET SUPPLIED, THE CHARGE SPECIFIED (+" + fmt::I(specified, 2) + ") IS INCORRECT.");
      else if (specified >= 1)
        put(ten + " IN THE DATA-SET SUPPLIED, THE CHARGE SPECIFIED (+" + fmt::I(specified, 1) + ") IS INCORRECT.");
      else if (specified < 0)
        put(ten + " IN THE DATA-SET SUPPLIED, THE CHARGE SPECIFIED (" + fmt::I(specified, 2) + ") IS INCORRECT.");
      else if (pc > 0)
        put(ten + " IN THE DATA-SET SUPPLIED, THE CHARGE SPECIFIED (0) IS INCORRECT.");
      const bool geo_ok = has_keyword(" GEO-OK");
      if (geo_ok) {
        put(ten + " KEYWORD 'GEO-OK' WAS PRESENT, SO THE CHARGE HAS BEEN RESET.");
        put(ten + " IF THE NEW CHARGE IS INCORRECT, EITHER MODIFY THE STRUCTURE OR USE KEYWORD 'SETPI' TO CORRECT THE "
                  "LEWIS STRUCTURE.");
      }
      // nelecs was set for the specified charge, so the difference corrects it: specified 0 and
      // computed +1 takes one electron away. The shell counts are then set again for a closed
      // shell, with half the electrons as pairs.
      molkst_c::nelecs += specified - computed;
      molkst_c::nclose = molkst_c::nopen = molkst_c::nelecs / 2;
      molkst_c::nalpha = molkst_c::nbeta = 0;
      molkst_c::uhf = false;
      if (computed != specified) {
        put(ten + " If the Lewis structure used by VORLAN is incorrect, use keywords such as SETPI to correct it");
        web_message(chanel_c::iw, "setpi.html");
        // A wrong CHARGE= ends the job unless GEO-OK is present. With GEO-OK, or with no CHARGE=
        // at all, the computed charge is taken over.
        if (!geo_ok && pc > 0) {
          put(ten + " To over-ride this check, either add 'GEO-OK' to the set of keywords or remove the 'CHARGE' keyword.");
          put(ten + " If that is done, then the correct charge will be used.");
          karend(" Charge specified is incorrect.  Either remove keyword 'CHARGE' or add keyword 'GEO-OK'");
          return;
        }
        if (molkst_c::id >= 1) {
          put(ten + " Infinite systems must have a zero charge on the unit cell.");
          karend(" Unit cell has a charge. Correct fault and re-submit ");
          return;
        }
        // The keyword lines are brought into line with the new nelecs. A computed charge of 0 just
        // removes CHARGE=.
        fix_charges(computed);
      }
    }
  }
  // 19. RESEQ output.
  if (resequenced) {
    const std::string heading = std::string(10, ' ') + " GEOMETRY AFTER RE-SEQUENCING";
    put("");
    put("");
    put(heading);
    put("");
    put("");
    geout(1);
    if (!has_keyword(" PDBOUT")) {
      open_archive();
      files::write_line(chanel_c::iarc, heading);
      geout(chanel_c::iarc);
    } else if (!pdbout(1) || !pdbout(chanel_c::iarc)) {
      return;
    }
    // A resequenced job always ends here at the latest, so the loops below, which restore markers
    // and bonds by their old numbers, never meet moved atoms.
    karend_as_asked(" GEOMETRY RESEQUENCED");
    return;
  }
  // 20. Normal end.
  if (has_keyword(" NEWGEO")) {
    newflg();
    if (molkst_c::karerr) return;
  }
  if (has_keyword(" TIMES")) timer(" END OF GEOCHK");
  // iz changes its meaning here, from charge by real atom to real-atom number by geometry line:
  // labels 6, 99, 8 give iz(1) = 1 and iz(3) = 2. It must stay after step 18, which reads the
  // charges.
  for (int i = 1, r = 0; i <= natoms; ++i)
    if (labels(i) != 99 && labels(i) != 107) iz(i) = ++r;
  // Index 1 is column 2, the place the sign was read from in step 4. It must follow step 16, which
  // would shift it by one column.
  for (int i = 1; i <= natoms; ++i)
    if (marker[i] != ' ' && !txtatm(i).empty()) txtatm(i)[1] = marker[i];
  for (int i = 1; i <= numat; ++i) {
    nbonds(i) = saved_n(i);
    for (int k = 1; k <= 15; ++k) ibonds(k, i) = saved_b(k, i);
  }
}

}  // namespace karvo
