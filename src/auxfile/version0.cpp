// The auxiliary file in its older layout (AUX(V0)): one header for the
// whole run, fixed number formats, every orbital, and the sections of each
// calculation one after another.
#include <cmath>
#include <string>
#include <vector>

#include "auxfile/aux_lines.h"
#include "auxfile/auxfile.h"
#include "auxfile/to_screen_c.h"
#include "ci/meci_c.h"
#include "cosmo/cosmo_c.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

using namespace auxfile;
namespace ac = auxfile_c;

namespace {

using namespace molkst_c;
using namespace common_arrays_c;

constexpr int hook = ac::hook;
void out(std::string_view s) { put(hook, s); }

// The shared blocks, such as force_block and occupancies_block, read their number formats from
// auxfile_c, so setting them here fixes the layout of those blocks as well. With compressed off,
// force_block writes full lists instead of index and coefficient pairs.
void fixed_formats() {
  ac::fmt7p4 = {7, 4};
  ac::fmt8p4 = {8, 4};
  ac::fmt9p3 = {9, 3};
  ac::fmt9p4 = {9, 4};
  ac::fmt9p5 = {9, 5};
  ac::fmt10p4 = {10, 4};
  ac::fmt13p5 = {13, 5};
  ac::fmt13p6 = {13, 6};
  ac::compressed = false;
}

// The keyword line with the AUX keyword and the blanks around it blanked out.
std::string keywords_without_aux() {
  // The search for the closing blank starts at the U, past the leading blank, so that blank is not
  // found again. For " AUX(V0) LARGE", i = 1 and the blank is the 7th character from the U, so j =
  // 7 and positions 1 to i + j + 1 = 9 are cleared.
  std::string w = fixed(keywrd, 400);
  const int i = index(w, " AUX");
  if (i > 0) {
    const int j = index(sub(w, i + 2), " ");
    if (j > 0) blank(w, i, std::min(i + j + 1, 400));
  }
  return trim(w);
}

void header() {
  opening_lines(hook);
  out(" TITLE=\"" + quoted(trim(koment)));
  out(" KEYWORDS=\"" + quoted(keywords_without_aux()));
  fixed_formats();
  set_count_widths();
  header_structure(hook);
}

// The first call picks the channel, writes the banner and keeps the channel in v0_opt_hook; later
// calls only add a geometry to it. The channel is hook unless the character right after " AUX(" is
// a digit, in which case progress_channel turns the number read there into the channel.
void progress() {
  if (ac::v0_first) {
    const int i = find_keyword(keywrd, " AUX(");
    int hookp = hook;
    if (i > 0 && at(keywrd, i + 5) >= '0' && at(keywrd, i + 5) <= '9') hookp = progress_channel(keyword_number(keywrd, i));
    ac::v0_opt_hook = hookp;
    banner(hookp, " #      Geometry optimization       #");
    ac::v0_first = false;
  }
  updated_geometry(ac::v0_opt_hook, ac::Real{13, 6});
}

void scalar(std::string_view literal, double v) { out(std::string(literal) + fmt::Dsp(v, 13, 6)); }

// v is a packed triangle and n its number of elements, so the caller has to pass n to match: norbs
// = 6 gives 6 * 7 / 2 = 21.
void lower(std::string_view literal, View1<const double> v, long n) {
  key(hook, literal, n, ac::orbs2);
  out(" #  Lower half triangle only");
  list(hook, n, 10, [&](long long i) { return fmt::F(v(i), 9, 4); });
}

// The values run down one column before the next starts: with norbs = 3, t = 5 is row 2 of column
// 2.
void square(std::string_view literal, const Array2<double>& v) {
  const long n = static_cast<long>(norbs) * norbs;
  key(hook, literal, n, ac::orbs2);
  list(hook, n, 10, [&](long long t) { return fmt::F(v(1 + (t - 1) % norbs, 1 + (t - 1) / norbs), 9, 4); });
}

void label_block(std::string_view literal) {
  key(hook, literal, norbs, ac::orbs);
  list(hook, norbs, 10, [](long long i) {
    return fmt::I(symmetry_c::jndex(i), 3) + symmetry_label(symmetry_c::namo(i)) + " ";
  });
}

void eigenvalues(std::string_view literal, const Array1<double>& e) {
  key(hook, literal, norbs, ac::orbs);
  list(hook, norbs, 10, [&](long long i) { return fmt::F(e(i), 9, 3); });
}

bool labelled() {
  return symmetry_c::jndex.allocated() && symmetry_c::jndex(1) == 1 && symmetry_c::namo.allocated() &&
         static_cast<int>(symmetry_c::namo.size()) >= norbs;
}

void ordinary_matrices() {
  const long n = static_cast<long>(norbs) * (norbs + 1) / 2;
  Array1<double> s(n);
  fill_overlap_matrix(s);
  lower(" OVERLAP_MATRIX[", s, n);
  if (uhf) {
    square(" ALPHA_EIGENVECTORS[", c);
    square(" BETA_EIGENVECTORS[", cb);
    lower(" ALPHA_DENSITY_MATRIX[", pa, n);
    lower(" BETA_DENSITY_MATRIX[", pb, n);
  } else {
    square(" EIGENVECTORS[", c);
    lower(" TOTAL_DENSITY_MATRIX[", p, n);
  }
  if (index(keywrd, "BOND") > 0) {
    // An existing bond order matrix is reused; bonds() runs only when there is none, and the
    // second test skips the block if it still is not there. The triangle runs over atoms, not
    // orbitals, so three atoms give 6 values.
    if (!bondab.allocated()) bonds();
    if (bondab.allocated()) lower(" BOND_ORDERS[", bondab, static_cast<long>(numat) * (numat + 1) / 2);
  }
  if (labelled()) {
    if (uhf) {
      // Beta comes before the symtrz call for the same reason as in print_m_o_data: both spins
      // share one set of labels.
      label_block(" BETA_M.O.SYMMETRY_LABELS[");
      symtrz(c, eigs, 1, true);
      if (labelled()) label_block(" ALPHA_M.O.SYMMETRY_LABELS[");
    } else {
      label_block(" M.O.SYMMETRY_LABELS[");
    }
  }
  if (uhf) {
    eigenvalues(" ALPHA_EIGENVALUES[", eigs);
    eigenvalues(" BETA_EIGENVALUES[", eigb);
  } else {
    eigenvalues(" EIGENVALUES[", eigs);
  }
}

void vorlan_matrices() {
  using vorlan_c::iorbs;
  banner(hook, " #     Compressed Bond Orders       #");
  out(" #                               ATOM   BONDED TO ATOMS");
  for (int i = 1; i <= numat; ++i) {
    std::vector<int> who;
    std::vector<double> b;
    for (int j = 1; j <= numat; ++j) {
      if (j == i) continue;
      // ijbo gives the offset of the atom pair's block in p, and a negative value means the pair
      // has none. The bond order is the sum of the squared elements of the block: two atoms with 4
      // orbitals each use p(kk + 1) to p(kk + 16).
      const long kk = ijbo(i, j);
      if (kk < 0) continue;
      double s = 0.0;
      for (long t = 1; t <= static_cast<long>(iorbs(i)) * iorbs(j); ++t) s += p(kk + t) * p(kk + t);
      // Pairs at 0.05 or below are dropped. Both loops cover all atoms, so a bond is listed once
      // under each of its two atoms.
      if (s > 0.05) {
        who.push_back(j);
        b.push_back(s);
      }
    }
    v0_bond_lines(hook, i, who, b);
  }
  if (has_keyword(" LARGE")) {
    eigenvalues(" LMO_ENERGY_LEVELS[", eigs);
  } else {
    out(" # To print molecular orbitals, add keyword LARGE  #");
  }
}

void final_results() {
  banner(hook, " #        Final SCF results         #");
  scalar(" HEAT_OF_FORMATION:KCAL/MOL=", escf);
  scalar(" ENERGY_ELECTRONIC:EV=", elect);
  scalar(" ENERGY_NUCLEAR:EV=", enuclr);
  out(" POINT_GROUP=" + fixed(symmetry_c::name, 4));
  if (id > 0) {
    translation_vectors(hook, " TRANS_VECTS:ANGSTROMS[");
    density_line(hook);
    if (std::fabs(press(1)) > 1.0e-20) {
      out(" RESTRAINING_PRESSURE:GIGAPASCALS[3]=");
      out(fmt::F(press(1), 11, 4) + fmt::F(press(2), 11, 4) + fmt::F(press(3), 11, 4));
    }
  }
  const auto& dip = to_screen_c::dip;
  // Column 3 of dip is the sum of the contributions; row 4 holds its length and rows 1 to 3 its
  // components.
  scalar(" DIPOLE:DEBYE=", dip(4, 3));
  out(" DIP_VEC:DEBYE[3]=" + fmt::Dsp(dip(1, 3), 13, 5) + fmt::Dsp(dip(2, 3), 13, 5) + fmt::Dsp(dip(3, 3), 13, 5));
  solvation_lines(hook);
  atom_results(hook);
  residue_letters(hook);
  if (norbs > 0) {
    if (vorlan)
      vorlan_matrices();
    else
      ordinary_matrices();
  }
  // Occupancies over every orbital.
  ac::moa_lower = ac::mob_lower = 1;
  // occupancies_block takes its window from these shared variables, so they have to be set before
  // the call; whatever window they held is overwritten.
  ac::moa_upper = ac::mob_upper = norbs;
  ac::lnmoas = ac::lnmobs = norbs > 0;
  occupancies_block(hook);
}

// With uhf the first call writes the alpha set and clears lmo_alpha, and following calls write
// beta until closing() sets the flag again. Unlike localized_block, the order of the calls decides
// the spin, not the text.
void lmo_section() {
  auto block = [](std::string_view mo_key, std::string_view e_key, const Array2<double>& v, const Array1<double>& e,
                  int n) {
    const long total = static_cast<long>(norbs) * n;
    key(hook, mo_key, total, ac::orbs2);
    list(hook, total, 10, [&](long long t) { return fmt::F(v(1 + (t - 1) % norbs, 1 + (t - 1) / norbs), 9, 4); });
    key(hook, e_key, n, ac::orbs);
    list(hook, n, 10, [&](long long t) { return fmt::F(e(t), 9, 3); });
  };
  if (uhf && ac::lmo_alpha) {
    ac::lmo_alpha = false;
    block(" ALPHA_LMO_MO[", " ALPHA_LMO_E[", c, eigs, nalpha);
  } else if (uhf) {
    block(" BETA_LMO_MO[", " BETA_LMO_E[", cb, eigb, nbeta);
  } else {
    block(" LMO_MO[", " LMO_E[", c, eigs, nclose);
  }
}

void closing() {
  out(" CPU_TIME:SECONDS[1]=" + fmt::F(time0, 12, 2));
  if (time0 > 10.0) speed_test(hook);
  out(" END OF KARVO FILE");
  // The next calculation's UHF localized orbitals start with the alpha set.
  ac::lmo_alpha = true;
}

}  // namespace

// One atom's partners ordered by bond order (a later one replaces the
// candidate only when above 1.0001 times it), twenty numbers a line.
void auxfile::v0_bond_lines(int unit, int atom, std::vector<int> who, std::vector<double> b) {
  const std::size_t m = who.size();
  if (m == 0) return;
  for (std::size_t t = 0; t < m; ++t) {
    std::size_t best = t;
    // Both arrays are swapped together so that each partner keeps its order. For 0.900, 0.950 and
    // 0.95005 the pick is the second: 0.95005 is not above 1.0001 * 0.950 = 0.950095, so a near
    // tie goes to the earlier candidate.
    for (std::size_t u = t + 1; u < m; ++u)
      if (b[u] > 1.0001 * b[best]) best = u;
    std::swap(who[t], who[best]);
    std::swap(b[t], b[best]);
  }
  // The atom's own number leads the list, hence the count m + 1 and k starting at 1. With 25
  // partners the first line holds the atom and 19 partners, the next one 6.
  std::string l = " COMPRESSED_BOND_INDICES[" + count(static_cast<long long>(m) + 1, 3) + "]=" + fmt::I(atom, 6);
  int k = 1;
  for (std::size_t t = 0; t < m; ++t) {
    if (k == 20) {
      put(unit, l);
      l.clear();
      k = 0;
    }
    l += fmt::I(who[t], 6);
    ++k;
  }
  put(unit, l);
  // No atom number leads this list, so k starts at 0 and 25 orders split into 20 and 5, not at the
  // same place as the indices.
  l = " COMPRESSED_BOND_ORDERS_[" + count(static_cast<long long>(m), 3) + "]=" + fmt::X(9);
  k = 0;
  for (std::size_t t = 0; t < m; ++t) {
    if (k == 20) {
      put(unit, l);
      l = fmt::X(9);
      k = 0;
    }
    l += fmt::F(b[t], 6, 3);
    ++k;
  }
  put(unit, l);
}

// Picks sections by phrases in text. Apart from the geometry steps, which return at once, the
// tests are independent: one text may match several, and the sections then follow in the order of
// the tests.
void version0(std::string_view text) {
  if (ac::failed || ac::muted) return;
  if (!has_keyword(" AUX")) return;
  if (!files::is_open(hook)) {
    // A closing message alone does not create the file; any other text opens it and writes the
    // header once, before the first section.
    if (contains(text, "END_OF_JOB") || contains(text, "Leaving KARVO")) return;
    if (!open_aux_file()) return;
    header();
  }
  if (contains(text, "Geometry optimizing")) {
    progress();
    return;
  }
  if (contains(text, "Normal output")) final_results();
  if (contains(text, "LMO")) lmo_section();
  if (contains(text, "Force output")) force_block(hook, true);
  if (contains(text, "Internal Force Constants")) internal_force_block(hook);
  if (contains(text, ": ERROR:")) error_line(hook, text);
  if (contains(text, "END_OF_JOB")) end_of_job_line(hook, text);
  if (contains(text, "Leaving KARVO")) closing();
}

}  // namespace karvo
