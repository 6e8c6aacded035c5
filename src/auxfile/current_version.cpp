// The auxiliary file <job>.aux in its current layout: every "To_file:"
// message of a calculation with AUX arrives here.  The first one of a
// calculation writes the header (and sets the options, widths and formats
// the later sections use); each message then selects at most one section.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "auxfile/aux_lines.h"
#include "auxfile/auxfile.h"
#include "auxfile/auxfile_c.h"
#include "auxfile/to_screen_c.h"
#include "cosmo/cosmo_c.h"
#include "geometry/elemts_c.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "paths/maps_c.h"
#include "polar/polar_c.h"
#include "results/results.h"
#include "results/writmo_c.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

using namespace auxfile;
namespace ac = auxfile_c;

namespace {

using namespace molkst_c;
using namespace common_arrays_c;

// Turns the text of a message into at most one section of the auxiliary file, taking the results
// from the shared modules rather than from the message. current_version guards and dispatches; the
// first message of a calculation goes through start_calculation, whose header sets the orbital
// window, number formats, count widths and progress channel in auxfile_c, so no section may come
// before it. Progress sections use opt_hook, which can be a standard stream, while the final
// results go to hook. The flag new_calcn carries the state between calls: while it is set, the
// next ordinary message writes a new header first.
constexpr int hook = ac::hook;

void out(std::string_view s) { put(hook, s); }

bool has(std::string_view w) { return has_keyword(w); }

// The keyword line with its runs of blanks reduced to one and no trailing blanks.
std::string reduced_keywords() {
  std::string r;
  const std::string k = trim(keywrd);
  // A blank is dropped when another blank follows it, so the last one of a run is kept: "A   B"
  // becomes "A B".
  for (std::size_t j = 0; j < k.size(); ++j)
    if (!(k[j] == ' ' && j + 1 < k.size() && k[j + 1] == ' ')) r += k[j];
  return r;
}

// Options of AUX(...) and LARGE, the count widths and the real formats.
void read_options() {
  // The position is that of the blank in front of AUX, so the first character inside the
  // parenthesis is at i + 5.
  const int i = find_keyword(keywrd, " AUX(");
  int m = 10;
  long p = 0;
  ac::opt_hook = hook;
  ac::compressed = false;
  if (i > 0) {
    int close = index_from(keywrd, ")", i);
    // With no closing parenthesis the range collapses to its start, and COMP, MOS and PRECISION
    // are then not found.
    const int j = close > 0 ? close + 1 : i;
    const std::string option = sub(keywrd, i, j);
    const char c = at(keywrd, i + 5);
    if (c >= '0' && c <= '9') ac::opt_hook = progress_channel(keyword_number(option, 1));
    ac::compressed = contains(option, "COMP");
    const std::string from_i = sub(keywrd, i);
    int k = index(option, "MOS");
    // k was found in option, but it is valid in from_i too, since both strings begin at position i
    // of the keyword line.
    if (k > 0) m = static_cast<int>(std::lround(keyword_number(from_i, k)));
    k = index(option, "PRECISION");
    if (k > 0) p = std::lround(keyword_number(from_i, k));
  }
  // Every field stays a valid two-digit width and decimal count.
  if (p < -3) p = -3;
  // At the lower limit -3 the 9.3 format becomes 6.0; at the upper limit 86 the 13.6 format
  // becomes 99.92.
  if (p > 86) p = 86;
  // Highest occupied level, about which the window of printed orbitals is laid. For an open shell
  // nalpha takes the place of nclose.
  const int h = std::max(nclose, nalpha);
  if (has(" LARGE")) {
    ac::moa_lower = ac::mob_lower = 1;
    ac::moa_upper = ac::mob_upper = norbs;
    ac::lnmoas = ac::lnmobs = true;
  } else {
    // m levels up to and including h, and m above it, cut off at the ends of the basis. With h =
    // 20 and m = 10 the window is 11 to 30, or 11 to 25 when norbs is 25.
    ac::moa_lower = ac::mob_lower = std::max(1, h - m + 1);
    ac::moa_upper = ac::mob_upper = std::min(norbs, h + m);
    // MOS=0 gives a lower bound of h + 1 and an upper bound of at most h; the window is then empty
    // and both flags are false.
    ac::lnmoas = ac::lnmobs = ac::moa_upper >= ac::moa_lower;
  }
  const int q = static_cast<int>(p);
  // Width and decimals grow by the same amount, so the room in front of the decimal point is
  // unchanged: PRECISION=2 turns 9.4 into 11.6.
  auto real = [q](int w, int d) { return ac::Real{w + q, d + q}; };
  ac::fmt7p4 = real(7, 4);
  ac::fmt8p4 = real(8, 4);
  ac::fmt9p3 = real(9, 3);
  ac::fmt9p4 = real(9, 4);
  ac::fmt9p5 = real(9, 5);
  ac::fmt10p4 = real(10, 4);
  ac::fmt13p5 = real(13, 5);
  ac::fmt13p6 = real(13, 6);
  set_count_widths();
}

void header() {
  using namespace parameters_c;
  opening_lines(hook);
  out(" TITLE=\"" + quoted(trim_both(koment)));
  out(" KEYWORDS=\"" + quoted(reduced_keywords()));
  out(" COMMENTS=\"" + quoted(trim_both(title)));
  // Has to come before header_structure, which already writes counts and coordinates with the
  // widths and formats set here.
  read_options();
  header_structure(hook);
}

// Digits of k, as the single-precision logarithm gives them (k = 0: minimal width).
std::string digit_count(int k) {
  if (k <= 0) return std::to_string(k);
  // The added 0.05 keeps exact powers of ten from falling just below the next whole logarithm:
  // 1000 gives 1 + 3 = 4 digits, while 999 still gives 1 + 2 = 3.
  return fmt::I(k, 1 + static_cast<int>(std::log10(static_cast<float>(k) + 0.05f)));
}

void scalar(std::string_view literal, double v) { out(std::string(literal) + Dsp(v, ac::fmt13p6)); }

// Optional lines depend on the data: translation vectors need id > 0, the dipole a nonzero dip(4,
// 3), and the pKa lines both sorted arrays. A reader of the file therefore has to go by the keys,
// not by line positions. The overlap, orbital and density sections follow last, as they exist only
// when there are orbitals.
void final_results() {
  banner(hook, " #        Final SCF results         #");
  scalar(" HEAT_OF_FORMATION:KCAL/MOL=", escf);
  scalar(" ENERGY_ELECTRONIC:EV=", elect);
  scalar(" ENERGY_NUCLEAR:EV=", enuclr);
  scalar(" GRADIENT_NORM:KCAL/MOL/ANGSTROM=", gnorm);
  out(" POINT_GROUP=" + fixed(symmetry_c::name, 4));
  if (id > 0) {
    translation_vectors(hook, " TRANS_VECTS:ANGSTROMS[");
    density_line(hook);
    if (std::fabs(press(1)) > 1.0e-20) {
      out(" RESTRAINING_PRESSURE:GIGAPASCALS[3]=");
      out(F(press(1), ac::fmt13p5) + F(press(2), ac::fmt13p5) + F(press(3), ac::fmt13p5));
    }
  }
  const auto& dip = to_screen_c::dip;
  if (std::fabs(dip(4, 3)) > 1.0e-20) {
    scalar(" DIPOLE:DEBYE=", dip(4, 3));
    out(" DIP_VEC:DEBYE[3]=" + Dsp(dip(1, 3), ac::fmt13p5) + Dsp(dip(2, 3), ac::fmt13p5) +
        Dsp(dip(3, 3), ac::fmt13p5));
  }
  if (no_pka > 0 && ipka_sorted.allocated() && pka_sorted.allocated()) {
    out(" HYDROGEN_ATOM_NO_FOR_PKA=" + digit_count(ipka_sorted(1)));
    scalar(" PKA_OF_MOST_IONIZABLE_HYDROGEN=", pka_sorted(1));
  }
  solvation_lines(hook);
  // The final print's ionization potential (the highest occupied level, also in UHF).
  scalar(" IONIZATION_POTENTIAL:EV=", writmo_c::ip);
  scalar(" SPIN_COMPONENT=", sz);
  scalar(" TOTAL_SPIN=", ss2);
  out(" NUMBER_SCF_CYCLES=" + digit_count(nscf));
  out(" NUM_ALPHA_ELECTRONS=" + digit_count(nalpha));
  out(" NUM_BETA_ELECTRONS=" + digit_count(nbeta));
  const double t = second(1) - time0;
  // Whole millions of seconds are taken off: t = 1234567 is written as 234567.
  scalar(" CPU_TIME:SEC=", t - 1.0e6 * std::trunc(t * 1.0e-6));
  scalar(" MOLECULAR_WEIGHT:AMU=", mol_weight);
  scalar(" TOTAL_ENERGY:EV=", elect + enuclr + cosmo_c::solv_energy);
  atom_results(hook);
  residue_letters(hook);
  // Without orbitals there are no matrices, levels or occupancies to write, so the section ends
  // after the atomic results.
  if (norbs <= 0) return;
  // VORLAN runs hold h and p by atom pair instead of as one packed triangle, so they need their
  // own block writers.
  if (vorlan) {
    vorlan_overlap_block(hook);
    if (has(" BOND")) vorlan_bond_order_block(hook);
    out(" SET_OF_MOS=" + fmt::I(ac::moa_lower, 8) + fmt::I(ac::moa_upper, 8));
    vorlan_density_block(hook);
    key(hook, has(" EIGEN") ? " EIGENVALUES[" : " LMO_ENERGY_LEVELS[", ac::moa_upper - ac::moa_lower + 1, ac::orbs);
    // The list counts from 1 while the window starts at moa_lower: for 11 to 30 there are 20
    // levels, and i = 1 reads eigs(11).
    list(hook, ac::moa_upper - ac::moa_lower + 1, 10,
         [](long long i) { return F(eigs(ac::moa_lower + i - 1), ac::fmt9p3); });
  } else {
    overlap_block(hook);
    print_conventional_m_o_s(hook, ac::compressed, ac::moa_lower, ac::moa_upper, ac::mob_lower, ac::mob_upper,
                             ac::fmt9p4, ac::orbs2);
    density_block(hook);
    if (has(" BOND")) bond_order_block(hook);
    print_m_o_data(hook, ac::moa_lower, ac::moa_upper, ac::lnmoas, ac::mob_lower, ac::mob_upper, ac::lnmobs,
                   ac::orbs, ac::fmt9p3);
  }
  occupancies_block(hook);
}

void charges(std::string_view literal, const Array1<double>& v) {
  key(hook, literal, numat, ac::atoms);
  // Atoms beyond the end of v are written as zero, so the number of values agrees with the count
  // announced by key.
  list(hook, numat, 10, [&](long long i) { return fmt::Fsp(i <= static_cast<long long>(v.size()) ? v(i) : 0.0, 9, 5); });
}

// Geometry optimization and IRC/DRC share one flag, so a single banner appears before the first
// progress section, whichever kind it is, until reset_auxfile sets the flag again.
void progress_banner(int unit, std::string_view title) {
  if (!ac::first_progress) return;
  ac::first_progress = false;
  banner(unit, title);
}

void geometry_optimizing() {
  const int u = ac::opt_hook;
  progress_banner(u, " #      Geometry optimization       #");
  updated_geometry(u, ac::fmt13p6);
}

void irc_drc() {
  const int u = ac::opt_hook;
  // The kind follows the calculation's own keyword line.
  const bool drc = has(" DRC");
  progress_banner(u, std::string(" #               ") + (drc ? "D" : "I") + "RC                #");
  put(u, " REF_POINT=" + fmt::I(itemp_1, 5, 5));
  put(u, " MOVEMENT:ANGSTROMS=" + Dsp(maps_c::rxn_coord, ac::fmt13p6));
  put(u, " POTENTIAL:KCAL/MOL=" + Dsp(maps_c::rc_escf, ac::fmt13p6));
  put(u, std::string(drc ? " KINETIC_ENERGY:KCAL/MOL=" : " ENERGY_LOST:KCAL/MOL=") + Dsp(maps_c::ekin, ac::fmt13p6));
  // The geometry and charges of the reported point, which lies between
  // points the dynamics computed (coord and p are those of the last one).
  const Array2<double>& xyz = maps_c::rc_xyz;
  // Both arrays of the point must match numat, because the coordinate and charge loops below run
  // over numat atoms. If either does not match, the current geometry is written instead.
  const bool of_point = xyz.allocated() && xyz.extent(2) == numat && maps_c::rc_charges.allocated() &&
                        static_cast<int>(maps_c::rc_charges.size()) == numat;
  key(u, " ATOM_X_UPDATED:ANGSTROMS[", 3LL * numat, ac::paras);
  xyz_lines(u, ac::fmt10p4, numat, of_point ? xyz : coord);
  if (norbs > 0 && c.allocated()) {
    // The orbitals of the reported point's own SCF in place of those of
    // the last SCF while they are written.
    const bool own = maps_c::rc_orbitals && maps_c::rc_c.size() == c.size() &&
                     maps_c::rc_eigs.size() == eigs.size() &&
                     (!uhf || (maps_c::rc_cb.size() == cb.size() && maps_c::rc_eigb.size() == eigb.size()));
    auto exchange = [](Array2<double>& a, Array2<double>& b, Array1<double>& e, Array1<double>& g) {
      // Swapping the contents in place needs no third copy, and doing it a second time restores
      // both sides.
      std::swap_ranges(a.data(), a.data() + a.size(), b.data());
      std::swap_ranges(e.data(), e.data() + e.size(), g.data());
    };
    auto point_orbitals = [&] {
      exchange(c, maps_c::rc_c, eigs, maps_c::rc_eigs);
      if (uhf) exchange(cb, maps_c::rc_cb, eigb, maps_c::rc_eigb);
    };
    // The print routines are given no orbital arrays, so the point's orbitals must stand in the
    // shared ones during the calls. Any new exit between here and the second exchange would leave
    // the wrong orbitals behind.
    if (own) point_orbitals();
    print_conventional_m_o_s(u, ac::compressed, ac::moa_lower, ac::moa_upper, ac::mob_lower, ac::mob_upper,
                             ac::fmt9p4, ac::orbs2);
    print_m_o_data(hook, ac::moa_lower, ac::moa_upper, ac::lnmoas, ac::mob_lower, ac::mob_upper, ac::lnmobs,
                   ac::orbs, ac::fmt9p3);
    if (own) point_orbitals();
  }
  // The charges are left in the shared array q, so the values of the last SCF that stood there are
  // replaced.
  if (of_point && q.allocated() && static_cast<int>(q.size()) >= numat) {
    for (int i = 1; i <= numat; ++i) q(i) = maps_c::rc_charges(i);
  } else if (p.allocated() && q.allocated()) {
    chrge(p, q);
    // Turns the electron populations from chrge into net charges: a core charge of 4 with a
    // population of 4.2 gives -0.2.
    for (int i = 1; i <= numat; ++i) q(i) = parameters_c::tore(nat(i)) - q(i);
  }
  key(u, " ATOM_CHARGES[", numat, ac::atoms);
  list(u, numat, 10, [](long long i) { return Fsp(q(i), ac::fmt9p5); });
  // Standard error is flushed at the end of each point, so that the progress shows at once.
  if (u == 0) files::flush_unit(0);
}

// Writes the last lines of a calculation. The channel is not closed here; setting new_calcn is
// what makes the next ordinary message begin with a header. The speed test is run only when time0
// exceeds one second, since it takes time itself.
void closing() {
  out(" CPU_TIME:SECONDS[1]=" + fmt::F(time0, 12, 2));
  if (time0 > 1.0) speed_test(hook);
  out(" END OF KARVO FILE");
  ac::new_calcn = true;
}

// Opens the file and writes the header; false when the file cannot be created.
bool start_calculation() {
  // A channel that is already open is kept, so a further calculation is appended to the same file.
  // If opening fails, open_aux_file sets failed and later messages are ignored; new_calcn is
  // cleared only once the file is there.
  if (!files::is_open(hook) && !open_aux_file()) return false;
  ac::new_calcn = false;
  header();
  return true;
}

}  // namespace

// Puts the state that outlives a calculation back to its starting values. Without it a failed
// opening would silence the auxiliary output of later jobs in the same process. No channel is
// closed or opened here.
void reset_auxfile() {
  ac::new_calcn = true;
  ac::failed = false;
  ac::first_progress = true;
  ac::all_mos_before = true;
  ac::v0_first = true;
  ac::v0_opt_hook = 50;
  ac::lmo_alpha = true;
  ac::bi.fill(0.0);
}

// The tests run from top to bottom and the first phrase found decides, so a text holding two of
// them gets the section of the earlier test; keep this in mind when adding a phrase. A text that
// matches none writes no section, though it can still cause the header to be written.
void current_version(std::string_view text) {
  if (ac::failed || ac::muted) return;
  if (!files::is_open(hook) || ac::new_calcn) {
    // A closing message with no calculation under way must not create a file or write a header
    // just to end it.
    if (contains(text, "Leaving KARVO") || contains(text, "END_OF_JOB")) {
      ac::new_calcn = true;
      return;
    }
    if (!start_calculation()) return;
  }
  if (contains(text, "Geometry optimizing")) {
    geometry_optimizing();
  } else if (contains(text, "IRC-DRC")) {
    irc_drc();
  } else if (contains(text, "Normal output")) {
    final_results();
  } else if (contains(text, "Mullik")) {
    // mpcpop fills chrg before it sends its message, so the array is ready here.
    charges(" MULLIKEN_ATOM_CHARGES[", chrg);
  } else if (contains(text, "Esp")) {
    charges(" ELECTOSTATIC_POTENTIAL_CHARGES[", q);
  } else if (contains(text, "Localized")) {
    localized_block(hook, text);
  } else if (contains(text, "Force output")) {
    force_block(hook, false);
  } else if (contains(text, "Internal Force Constants")) {
    internal_force_block(hook);
  } else if (contains(text, ": ERROR:")) {
    error_line(hook, text);
  } else if (contains(text, "POLAR")) {
    put(hook, " POLAR_FREQUENCY:EV=" + Dsp(polar_c::omega, ac::fmt13p6));
    // A polarizability has the dimension of a volume, so the length factor fpc(3) enters cubed.
    put(hook, " POLAR_AVE_ALPHA:CUBIC ANGSTROMS=" +
                  Dsp(polar_c::alpavg * std::pow(funcon_c::fpc(3), 3), ac::fmt13p6));
  } else if (contains(text, "END_OF_JOB")) {
    end_of_job_line(hook, text);
  } else if (contains(text, "Leaving KARVO")) {
    closing();
  }
}

}  // namespace karvo
