// Molecular-orbital blocks of the auxiliary file: the vectors of the
// orbital window, their symmetry labels and eigenvalues, the occupancies and
// the localized orbitals of the results print.
#include <string>
#include <vector>

#include "auxfile/aux_lines.h"
#include "auxfile/auxfile.h"
#include "ci/meci_c.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

using namespace auxfile;
namespace ac = auxfile_c;

namespace {

using namespace molkst_c;
using namespace common_arrays_c;

// Goes out only when a partial window follows a print of the complete set;
// print_conventional_m_o_s decides that with ac::all_mos_before.
const char* const hint = " # To print all the molecular orbitals, add keyword LARGE or use MOS=99999 in AUX  #";

// Columns lower to upper of v go out either through one write_comp_vect call for each orbital, or
// as one key line and a single run of values, orbital after orbital. idx and coef serve the first
// form, plain and width the second.
void vectors(int iunit, bool compressed, const Array2<double>& v, int lower, int upper, std::string_view plain,
             std::string_view idx, std::string_view coef, ac::Real fmt5, int width) {
  if (compressed) {
    for (int i = lower; i <= upper; ++i)
      write_comp_vect(iunit, View2<const double>(v).col(i), norbs, 0.002, true, idx, coef, fmt5);
    return;
  }
  // The cast comes before the multiplication, so the product is formed as a long and not as an
  // int.
  const long n = static_cast<long>(upper - lower + 1) * norbs;
  key(iunit, plain, n, width);
  list(iunit, n, 10, [&](long long t) {
    // t counts from 1 down one column and then the next. With norbs = 4 and lower = 3, t = 6 gives
    // col = 3 + 5 / 4 = 4 and row = 1 + 5 % 4 = 2, the second coefficient of orbital 4.
    const long col = lower + (t - 1) / norbs, row = 1 + (t - 1) % norbs;
    return F(v(row, col), fmt5);
  });
}

std::string label(int i) { return symmetry_label(symmetry_c::namo(i)); }

// A window with upper below lower gives a count of zero in the key line instead of a negative one;
// values() does the same.
void label_block(int iunit, std::string_view literal, int lower, int upper, int width) {
  const int n = std::max(0, upper - lower + 1);
  key(iunit, literal, n, width);
  list(iunit, n, 10, [&](long long t) {
    const int i = lower + static_cast<int>(t) - 1;
    return fmt::I(symmetry_c::jndex(i), 4) + label(i);
  });
}

void values(int iunit, std::string_view literal, const Array1<double>& e, int lower, int upper, int width,
            ac::Real fmt5) {
  const int n = std::max(0, upper - lower + 1);
  key(iunit, literal, n, width);
  list(iunit, n, 10, [&](long long t) { return F(e(lower + t - 1), fmt5); });
}

// The order of the tests matters: jndex(1) is read only once the array is known to be allocated
// and to have an element. A first entry of 1 is taken as the sign of usable labels, and namo must
// reach norbs because label() indexes it by orbital number.
bool labelled() {
  return symmetry_c::jndex.allocated() && symmetry_c::jndex.size() >= 1 && symmetry_c::jndex(1) == 1 &&
         symmetry_c::namo.allocated() && static_cast<int>(symmetry_c::namo.size()) >= norbs;
}

}  // namespace

void print_conventional_m_o_s(int iunit, bool compressed, int moa_lower, int moa_upper, int mob_lower, int mob_upper,
                              auxfile_c::Real fmt5, int width) {
  const bool partial_a = moa_lower > 1 || moa_upper < norbs;
  const bool partial_b = mob_lower > 1 || mob_upper < norbs;
  if (!uhf) {
    if (moa_upper >= moa_lower) {
      put(iunit, " SET_OF_MOS=" + fmt::I(moa_lower, 8) + fmt::I(moa_upper, 8));
      if (ac::all_mos_before && partial_a) put(iunit, hint);
      vectors(iunit, compressed, c, moa_lower, moa_upper, " EIGENVECTORS[", "MO_INDICES", "MO_COEFFICIENTS", fmt5,
              width);
    }
  } else {
    if (moa_upper >= moa_lower) {
      put(iunit, " SET_OF_ALPHA_MOS=" + fmt::I(moa_lower, 8) + fmt::I(moa_upper, 8));
      if (ac::all_mos_before && partial_a) put(iunit, hint);
      vectors(iunit, compressed, c, moa_lower, moa_upper, " ALPHA_EIGENVECTORS[", "ALPHA_MO_INDICES",
              "ALPHA_MO_COEFFICIENTS", fmt5, width);
    }
    if (mob_upper >= mob_lower) {
      put(iunit, " SET_OF_BETA_MOS=" + fmt::I(mob_lower, 8) + fmt::I(mob_upper, 8));
      if (ac::all_mos_before && partial_b) put(iunit, hint);
      vectors(iunit, compressed, cb, mob_lower, mob_upper, " BETA_EIGENVECTORS[", "BETA_MO_INDICES",
              "BETA_MO_COEFFICIENTS", fmt5, width);
    }
  }
  // The flag outlives the call, so the hint follows the first partial print after a complete one
  // and is not repeated while the prints stay partial. Both windows count here, with uhf off too.
  ac::all_mos_before = !partial_a && !partial_b;
}

void print_m_o_data(int iunit, int moa_lower, int moa_upper, bool lnmoas, int mob_lower, int mob_upper, bool lnmobs,
                    int width, auxfile_c::Real fmt5) {
  if (labelled()) {
    if (!uhf) {
      if (lnmoas) label_block(iunit, " M.O.SYMMETRY_LABELS[", moa_lower, moa_upper, width);
    } else {
      // The beta labels must go out first: label_block reads the one shared set in symmetry_c, and
      // the symtrz call on c and eigs below is what makes that set describe the alpha orbitals.
      // labelled() is asked again after it, since the set may have changed.
      if (mob_upper >= mob_lower) label_block(iunit, " BETA_M.O.SYMMETRY_LABELS[", mob_lower, mob_upper, width);
      if (moa_upper >= moa_lower) symtrz(c, eigs, 1, true);
      if (labelled()) label_block(iunit, " ALPHA_M.O.SYMMETRY_LABELS[", moa_lower, moa_upper, width);
    }
  }
  if (!uhf) {
    if (lnmoas) values(iunit, " EIGENVALUES[", eigs, moa_lower, moa_upper, width, fmt5);
  } else {
    if (lnmoas) values(iunit, " ALPHA_EIGENVALUES[", eigs, moa_lower, moa_upper, width, fmt5);
    if (lnmobs) values(iunit, " BETA_EIGENVALUES[", eigb, mob_lower, mob_upper, width, fmt5);
  }
}

// Takes the orbital window and the two print flags from auxfile_c, not from arguments, so the
// caller must set them first. The values are 0 or 1 per spin with uhf, 2.0 or 0.0 without C.I.,
// and three groups with fractional active occupancies when nmos is above zero.
void occupancies_block(int unit) {
  const int lo = ac::moa_lower, hi = ac::moa_upper;
  const int n = std::max(0, hi - lo + 1);
  if (uhf) {
    auto integers = [&](std::string_view literal, int l, int u, int filled) {
      put(unit, std::string(literal) + fmt::I(std::max(0, u - l + 1), 5, 5) + "]=");
      // l + t - 1 is the orbital number: a window 3 to 6 with filled = 4 prints 1 1 0 0.
      list(unit, std::max(0, u - l + 1), 40, [&](long long t) { return fmt::I(l + t - 1 <= filled ? 1 : 0, 2); });
    };
    if (ac::lnmoas) integers(" ALPHA_MOLECULAR_ORBITAL_OCCUPANCIES[", lo, hi, nalpha);
    if (ac::lnmobs) integers(" BETA_MOLECULAR_ORBITAL_OCCUPANCIES[", ac::mob_lower, ac::mob_upper, nbeta);
    return;
  }
  if (vorlan && meci_c::nmos == 0) return;
  const int nmos = meci_c::nmos;
  if (ac::lnmoas) put(unit, " MOLECULAR_ORBITAL_OCCUPANCIES[" + fmt::I(n, 5, 5) + "]=");
  if (nmos == 0) {
    if (ac::lnmoas) list(unit, n, 10, [&](long long t) { return F(lo + t - 1 <= nclose ? 2.0 : 0.0, ac::fmt7p4); });
    return;
  }
  // With C.I. the groups hold one value per orbital of the window, so the
  // count of the key line holds (a group with no orbital in the window is
  // left out); the active space begins above the orbitals the C.I. keeps
  // doubly occupied.
  const int below = meci_c::nelec;
  // Each group is cut to the window before it is written. With below = 10, nmos = 4 and a window 8
  // to 12, the groups cover 8 to 10 and 11 to 12, and the third (from 15) is skipped.
  auto group = [&](const char* comment, int first, int last, auto value) {
    first = std::max(first, lo);
    last = std::min(last, hi);
    if (last < first) return;
    put(unit, comment);
    list(unit, last - first + 1, 10, [&](long long t) { return F(value(first + static_cast<int>(t) - 1), ac::fmt7p4); });
  };
  if (ac::lnmoas) {
    group(" #  Below active space", 1, below, [](int) { return 2.0; });
    group(" #  Active space", below + 1, below + nmos, [&](int i) {
      // occa and deltap are numbered from the first active orbital, so orbital below + 1 is k = 1.
      const int k = i - below;
      return 2.0 * meci_c::occa(k) + meci_c::deltap(k, k);
    });
    group(" #  Above active space", below + nmos + 1, norbs, [](int) { return 0.0; });
  }
  // Reached only with C.I., because the branches above return; it does not depend on lnmoas.
  put(unit, "STATE=\"" + fmt::I(symmetry_c::state_qn, 2) + " " + fixed(symmetry_c::state_spin, 8) +
                trim(symmetry_c::state_irred_rep) + "\"");
}

// With uhf the text chooses the spin: "alpha" in it selects c and eigs, and any other text means
// the beta set. Only the occupied orbitals are written, nalpha, nbeta or nclose of them.
void localized_block(int unit, std::string_view text) {
  auto block = [&](std::string_view mo_key, std::string_view e_key, const Array2<double>& v, const Array1<double>& e,
                   int n) {
    const long total = static_cast<long>(norbs) * n;
    key(unit, mo_key, total, ac::orbs2);
    list(unit, total, 10, [&](long long t) { return F(v(1 + (t - 1) % norbs, 1 + (t - 1) / norbs), ac::fmt9p4); });
    key(unit, e_key, n, ac::orbs);
    list(unit, n, 10, [&](long long t) { return F(e(t), ac::fmt9p3); });
  };
  if (uhf && contains(text, "alpha"))
    block(" ALPHA_LMO_MO[", " ALPHA_LMO_E[", c, eigs, nalpha);
  else if (uhf)
    block(" BETA_LMO_MO[", " BETA_LMO_E[", cb, eigb, nbeta);
  else
    block(" LMO_MO[", " LMO_E[", c, eigs, nclose);
}

}  // namespace karvo
