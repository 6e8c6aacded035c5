// GEO_REF="file": a reference geometry of the same atoms, read, reordered
// and docked onto the data set's geometry, towards which the job's energy
// is then restrained; the docked reference is written as "<file>.new".
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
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

constexpr int unit = 99;

void write(const std::string& t) { files::write_line(chanel_c::iw, t); }

void refuse(const std::string& t) {
  write(t);
  karend(t);
}

// Two empty lines, ten blanks and the message (and two empty lines more).
void refuse_boxed(const std::string& t, bool after) {
  write("");
  write("");
  write(std::string(10, ' ') + t);
  if (after) {
    write("");
    write("");
  }
  karend(t);
}

std::string difference_line(double total, double squares, int n, bool wide_total) {
  const double avg = n > 0 ? total / n : 0.0, rms = n > 0 ? std::sqrt(squares / n) : 0.0;
  const std::string t = wide_total && total >= 99999.0 ? fmt::F(std::min(total, 999999.0), 9, 2) : fmt::F(total, 8, 2);
  return "   Difference to Geo-Ref:" + t + " = total," + fmt::F(avg, 8, 4) + " = Average," + fmt::F(rms, 8, 4) +
         " = RMS movement, in Angstroms";
}

const std::string separator = " " + std::string(40, '-');

double distance2(int i, int j) {
  using namespace common_arrays_c;
  double s = 0.0;
  for (int k = 1; k <= 3; ++k) s += (geo(k, i) - geoa(k, j)) * (geo(k, i) - geoa(k, j));
  return s;
}

void swap_reference(int i, int j) {
  using common_arrays_c::geoa;
  for (int k = 1; k <= 3; ++k) std::swap(geoa(k, i), geoa(k, j));
}

// The name of the docked reference: its extension, if it has one, becomes ".new".
std::string new_name(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) return name.substr(0, dot) + ".new";
  return name + ".new";
}

}  // namespace

void reference_geometry() {
  using namespace molkst_c;
  using namespace common_arrays_c;
  const int at_key = find_keyword(keywrd, " GEO_REF");
  if (at_key == 0) return;
  if (find_keyword(keywrd, " 0SCF") > 0) {
    blank(keywrd, at_key, at_key + 7);
    return;
  }
  // 1. Every Cartesian coordinate optimised.
  if (nvar != 3 * numat) {
    refuse(" GEO_REF requires all parameters to be optimized");
  } else {
    for (int i = 2; i <= natoms; ++i)
      if (na(i) != 0) {
        refuse(" GEO_REF requires Cartesian coordinates");
        break;
      }
  }
  if (karerr) return;

  // 3. The file name, with its case, from the keyword text as typed (a
  // keyword line or the SETUP file's line): the word up to the quotation
  // mark that closes the name.
  const int q = index_from(keywrd, "\"", at_key + 10);
  int name_end = q > 0 ? q : index_from(keywrd, " ", at_key + 1) - 1;
  if (name_end <= at_key) name_end = len_trim(keywrd);
  const std::string typed = " " + as_typed(sub(keywrd, at_key + 1, name_end));
  const int f = 1;
  int end_word = index_from(typed, " ", f + 10);
  if (end_word == 0) end_word = static_cast<int>(typed.size()) + 1;
  if (index(sub(typed, f, end_word - 1), "\"") == 0) {
    refuse_boxed(" File name after GEO_REF must be in quotation marks.", true);
    return;
  }
  const int close = index_from(typed, "\"", f + 11);
  if (close == 0) {
    refuse_boxed(" File name after GEO_REF must end with a quotation mark.", true);
    return;
  }
  // (the file read may be the upper-case form of the name; messages show the name as typed)
  const std::string shown = files::printable(sub(typed, f + 10, close - 1));
  const std::string name = file_to_read(sub(typed, f + 10, close - 1));

  // 4. Open it.
  if (!files::file_exists(name)) {
    refuse_boxed("File " + shown + " does not exist.", false);
    return;
  }
  if (files::open_to_read(unit, name) != 0) {
    refuse_boxed("Problem opening file " + shown, false);
    return;
  }
  const auto faulty = [&] {
    const std::string t = " File' " + shown + "' is faulty";
    write(" " + t);
    karend(t);
    files::close_unit(unit);
  };
  std::string l;
  // 5, 6. To the reference's geometry: in an archive after its final
  // geometry heading, then past a keyword line and two title lines.
  const auto to_geometry = [&] {
    if (upper(name).size() >= 4 && upper(name).substr(upper(name).size() - 4) == ".ARC") {
      bool found = false;
      while (!found && files::read_line(unit, l, 80) == 0) found = index(l, " FINAL GEOMETRY OBTAINED") > 0;
      if (!found) return false;
    }
    for (int n = 0; n < 3;) {
      if (files::read_line(unit, l) != 0) return false;
      if (at(l, 1) != '*') ++n;
    }
    return true;
  };
  if (!to_geometry()) {
    faulty();
    return;
  }
  // A reference longer than the geometry arrays can hold is not read: it
  // gets the counts message.
  int lines = 0;
  while (files::read_line(unit, l) == 0 && len_trim(l) > 0) ++lines;
  if (lines > std::min<long>(static_cast<long>(labels.size()), natoms + 300L)) {
    write("");
    write("");
    const std::string t = " Number of atoms in the two systems (" + fmt::I(natoms, 5) + " and" + fmt::I(lines, 5) +
                          ") are different.";
    write(std::string(10, ' ') + t);
    karend(t);
    files::close_unit(unit);
    return;
  }
  files::rewind_unit(unit);
  to_geometry();
  // 7. The force constant: the number right after the closing quotation mark.
  {
    const int k = index_from(keywrd, "\"", at_key + 10);
    if (k == 0 || at(keywrd, k + 1) == ' ') {
      write("   By default, a restraining force of 3 kcal/mol/A^2 will be used");
      density = 3.0;
    } else {
      density = keyword_number(keywrd, k + 1);
      write("   A restraining force of" + fmt::F(density, 8, 1) + " kcal/mol/A^2 will be used");
    }
  }

  // 2, 8. The reference, read into geoa; the data set's lines are kept.
  const int n_data = natoms, numat_data = numat;
  Array2<double> scratch;
  try {
    geoa.deallocate();
    geoa.allocate(3, natoms + 300);
    scratch.allocate(3, natoms + 300);
  } catch (const std::bad_alloc&) {
    memory_error("reference_geometry");
    files::close_unit(unit);
    return;
  }
  std::vector<int> keep_na(na.begin(), na.end()), keep_nb(nb.begin(), nb.end()), keep_nc(nc.begin(), nc.end());
  std::vector<int> keep_lopt(lopt.begin(), lopt.end());
  std::vector<std::string> keep_txt(txtatm.begin(), txtatm.end());
  const auto restore = [&] {
    std::copy(keep_na.begin(), keep_na.end(), na.begin());
    std::copy(keep_nb.begin(), keep_nb.end(), nb.begin());
    std::copy(keep_nc.begin(), keep_nc.end(), nc.begin());
    std::copy(keep_lopt.begin(), keep_lopt.end(), lopt.begin());
    std::copy(keep_txt.begin(), keep_txt.end(), txtatm.begin());
  };
  for (int i = 1; i <= std::min<int>(n_data, static_cast<int>(nat.size())); ++i) nat(i) = labels(i);
  {
    // A reference longer than the data set stops being read at the arrays'
    // capacity and then gets the counts message.
    bool int_ = false;
    getgeo(unit, labels, geoa, scratch, lopt, na, nb, nc, int_);
  }
  if (karerr || natoms <= 0) {
    const std::string t = "Fault detected in GEO_REF data set: '" + shown + "'";
    karerr = false;
    write(t);
    natoms = n_data;
    numat = numat_data;
    for (int i = 1; i <= n_data; ++i) labels(i) = nat(i);
    restore();
    karend(t);
    files::close_unit(unit);
    return;
  }
  const int n_ref = natoms, numat_ref = numat;
  // 9. In Cartesian coordinates.
  bool internal = false;
  for (int i = 2; i <= natoms; ++i)
    if (na(i) > 0) internal = true;
  if (internal) {
    gmetry(geoa, coord);
    for (int i = 1; i <= natoms; ++i)
      for (int k = 1; k <= 3; ++k) geoa(k, i) = coord(k, i);
    for (int i = 1; i <= natoms; ++i) na(i) = 0;
  }
  natoms = n_data;
  numat = numat_data;
  restore();
  const auto fail = [&](const std::string& t, bool boxed) {
    if (boxed) {
      write("");
      write("");
      write(std::string(10, ' ') + t);
    } else {
      write("");
      write(std::string(10, ' ') + t);
    }
    for (int i = 1; i <= n_data; ++i) labels(i) = nat(i);
    karend(t);
    files::close_unit(unit);
  };
  // 10. The same number of atoms, none of them dummies.
  if (n_ref != n_data) {
    fail(" Number of atoms in the two systems (" + fmt::I(n_data, 5) + " and" + fmt::I(n_ref, 5) + ") are different.",
         true);
    return;
  }
  if (numat_ref != n_ref) {
    fail(" Data set must not contain dummy atoms", false);
    return;
  }
  // 11. The reference's atoms in the data set's order of elements.
  for (int i = 1; i <= numat; ++i) {
    if (labels(i) == nat(i)) continue;
    for (int j = i + 1; j <= numat; ++j)
      if (labels(j) == nat(i)) {
        std::swap(labels(i), labels(j));
        std::swap(atmass(i), atmass(j));
        swap_reference(i, j);
        break;
      }
  }
  // 12. What could not be matched.
  std::string last;
  for (int i = 1; i <= numat; ++i) {
    if (labels(i) == nat(i)) continue;
    if (last.empty()) {
      write("");
      write(std::string(10, ' ') + " REF_GEO data set must have the atoms in the same sequence as in the data set used.");
    }
    last = std::string(11, ' ') + "Atom " + fmt::I(i, 5) + " has symbol " + elemts_c::elemnt(nat(i)) +
           " in data set, but has symbol " + elemts_c::elemnt(labels(i)) + " in GEO-REF";
    write(last);
  }
  if (!last.empty()) {
    for (int i = 1; i <= numat; ++i) labels(i) = nat(i);
    karend(" GEO_REF data set must have all atoms in the same sequence as in the data set used.");
    web_message(chanel_c::iw, "geo_ref.html");
    karend(last);
    files::close_unit(unit);
    return;
  }

  // 13. Before docking.
  double total = 0.0, squares = 0.0;
  int n = 0;
  write(separator);
  write("");
  write("            Before docking");
  geo_diff(total, squares, n);
  write(difference_line(total, squares, n, true));

  // 14. Overlap passes.
  std::vector<char> matched(static_cast<std::size_t>(numat) + 1, 0);
  double previous = 1.0e6, best = 1.0e8, threshold = 25.0;
  int stall = 0;
  bool forward = true;
  for (int pass = 1; pass <= 30; ++pass) {
    double r = 0.0;
    dock(geoa, geo, r);
    dock(geo, geoa, r);
    write(separator);
    write("");
    write("   After docking (rotation and translation)");
    geo_diff(total, squares, n);
    const double s = squares;
    if (std::fabs(previous - s) > 0.1) write(difference_line(total, squares, n, false));
    for (int i = 1; i <= numat; ++i) matched[static_cast<std::size_t>(i)] = distance2(i, i) < threshold;
    bool swapped = false;
    for (int step = 0; step < numat; ++step) {
      const int i = forward ? step + 1 : numat - step;
      const double d2 = distance2(i, i);
      if (d2 <= threshold) continue;
      int partner = 0;
      double least = std::min(2.0 * d2, 1.0e8);
      for (int t = 0; t < numat; ++t) {
        const int j = forward ? t + 1 : numat - t;
        if (nat(j) != nat(i) || matched[static_cast<std::size_t>(j)]) continue;
        double cost = distance2(i, j);
        for (int k = 1; k <= 3; ++k) cost += (geoa(k, i) - geo(k, j)) * (geoa(k, i) - geo(k, j));
        if (cost < least) {
          least = cost;
          partner = j;
        }
      }
      if (partner != 0 && partner != i) {
        if (!swapped) {
          write(separator);
          write("");
          write("  List of atoms that are swapped in order to maximize overlap");
          write("");
          write("       Atom    and     Atom");
        }
        swapped = true;
        write(fmt::I(i, 9) + " " + elemts_c::elemnt(nat(i)) + fmt::I(partner, 13) + " " + elemts_c::elemnt(nat(partner)));
        swap_reference(i, partner);
      }
      matched[static_cast<std::size_t>(i)] = 1;
    }
    if (swapped) write(" ");
    for (int i = 1; i <= numat; ++i)
      for (int k = 1; k <= 3; ++k)
        if (3 * (i - 1) + k <= static_cast<int>(xparam.size())) xparam(3 * (i - 1) + k) = geo(k, i);
    if (swapped) {
      write("");
      write("    After swapping atoms around");
      geo_diff(total, squares, n);
      write(difference_line(total, squares, n, false));
    }
    // (Not before the threshold has come down to its floor: from 25 A^2 no
    // near-lying pair of equivalent atoms would ever be exchanged.)
    const bool lowest = threshold <= 1.0;
    if (lowest && std::fabs(previous - s) < 0.0001) {
      write("");
      write("   The two geometries are now in maximum overlap");
      write(difference_line(total, squares, n, false));
      break;
    }
    if (s >= best) {
      if (++stall > 3 && lowest) {
        write("");
        write("   The two geometries are now in maximum overlap");
        break;
      }
    } else {
      best = s;
      stall = 0;
    }
    previous = s;
    threshold = std::max(0.7 * threshold, 1.0);
    forward = !forward;
  }
  files::close_unit(unit);

  // 15, 16. The docked reference (with TS the average) as a data set.
  for (int i = 1; i <= natoms; ++i)
    for (int k = 1; k <= 3; ++k) coord(k, i) = geo(k, i);
  // A reference whose name already ends in ".new" is not written over: the
  // docked geometry goes to that name with ".new" added.
  std::string out = new_name(name);
  if (files::same_file(out, name)) out = name + ".new";
  const bool ts = has_keyword(" TS");
  write("");
  if (ts) {
    write("    The average of the supplied and reference geometry will be written to:");
    for (int i = 1; i <= natoms; ++i)
      for (int k = 1; k <= 3; ++k) geo(k, i) = 0.5 * (geo(k, i) + geoa(k, i));
  } else {
    write("    The rotated-translated-re-arranged reference geometry will be written to:");
    for (int i = 1; i <= natoms; ++i)
      for (int k = 1; k <= 3; ++k) geo(k, i) = geoa(k, i);
  }
  write("    '" + files::printable(out) + "'");
  // Only a regular file (or a new one) is written: a FIFO would block the
  // write, a device would take it.
  if (opened_for_writing(files::writable_name(out) ? files::open_unit(unit, out, "replace") : 4, out)) {
    // The molecule is not set up yet: geout must not take nat for a set-up
    // one (it would add charges from an earlier job's density).
    const int first = nat(1);
    nat(1) = 0;
    geout(unit);
    nat(1) = first;
    files::close_unit(unit);
  }
  // 18.
  if (ts) {
    write("");
    write(" == KARVO DONE ==");
    karend_as_asked(" GEO_REF with 0SCF: Job complete");
    return;
  }
  for (int i = 1; i <= natoms; ++i)
    for (int k = 1; k <= 3; ++k) geo(k, i) = coord(k, i);
}

}  // namespace karvo
