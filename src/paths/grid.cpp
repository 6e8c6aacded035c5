// Two-dimensional grid: the heat of formation over two coordinates, every
// other variable optimised at each point.  Points are visited in serpentine
// order so that each starts from a neighbour; SMOOTH sweeps the grid in four
// directions and keeps the lowest heat found for each point.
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
#include "modules/memory.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "optimizers/optimizers.h"
#include "optimizers/restart_file.h"
#include "paths/maps_c.h"
#include "paths/path_support.h"
#include "paths/paths.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
namespace rf = restart_file;
namespace ps = path_support;

// Only the first two characters are read back as the field width, by a stoi that stops at the
// point: "8." gives 8 and "14" gives 14.
std::string formt = "8.3 ";  // width of the heat tables, kept from grid to grid

// Best result so far for one pair of coordinate values, in internal units. heat starts at 1.0e9,
// so the first real heat replaces it, and geo stays empty until then. The three int arrays are
// saved with the geometry because grid() restores them together before printing.
struct Point {
  double v1, v2, heat;
  std::vector<double> geo;
  std::vector<int> na, nb, nc;
};

void refuse(const std::string& t) {
  put(" " + t);
  karend(t);
}

// The grid records of an eigenvector-following dump; the optimiser then
// takes its own state from the same file.
bool read_grid_records(long cells) {
  using maps_c::surf;
  files::RecordReader rec;
  switch (ps::first_record(rec)) {
    case ps::First::ok:
      break;
    case ps::First::missing:
      refuse("Restart file either does not exist or is not available for reading");
      return false;
    case ps::First::unreadable:
      refuse("Restart file is currupt");
      return false;
    case ps::First::other:
      return false;
  }
  // Read into locals first, so the counters in maps_c keep their values when a later record fails.
  // v[0] is also the length of the surf record below, and its range is tested before it serves as
  // a size.
  std::int32_t v[5] = {0, 0, 0, 0, 0};
  bool ok = rf::next(rec, rf::i4s(5)) == rf::Got::ok && rec.i4s(v, 5);
  // The surface must fit this grid.
  ok = ok && v[0] >= 0 && v[0] <= cells;
  ok = ok && rf::next(rec, rf::r8s(2)) == rf::Got::ok && rec.r8(maps_c::rxn_coord1) && rec.r8(maps_c::rxn_coord2);
  ok = ok && rf::next(rec, rf::r8s(static_cast<std::size_t>(v[0]))) == rf::Got::ok &&
       rec.r8s(surf.data(), static_cast<std::size_t>(v[0]));
  rf::close();
  if (!ok) {
    refuse("Restart file is currupt");
    return false;
  }
  maps_c::ijlp = v[0];
  maps_c::ilp = v[1];
  maps_c::jlp = v[2];
  maps_c::jlp1 = v[3];
  maps_c::ione = v[4];
  return true;
}

// Values w.3 in the table's width, `per` to a line, the first line after
// `head`, the others after ten blanks; an empty line follows a full last line.
void table_lines(int unit, const std::string& head, const std::vector<double>& v, int width) {
  std::string s = head;
  for (std::size_t k = 0; k < v.size(); ++k) {
    s += fmt::F(v[k], width, 3);
    if ((k + 1) % 11 == 0) {
      files::write_line(unit, s);
      s = std::string(10, ' ');
    }
  }
  if (v.size() % 11 != 0 || v.empty()) files::write_line(unit, s);
  else files::write_line(unit, "");
}

struct Surface {
  ~Surface() { maps_c::surf.deallocate(); }
};

}  // namespace

// Optimises the cells in visiting order, keeps the lowest heat and its geometry for each, then
// goes through the cells again to print them. A stop for time or an error returns before any table
// is written.
void grid() {
  using namespace common_arrays_c;
  using maps_c::latom1;
  using maps_c::latom2;
  using maps_c::lpara1;
  using maps_c::lpara2;
  if (latom1 < 1 || latom2 < 1)
    return refuse("A GRID NEEDS TWO COORDINATES FLAGGED -1 IN THE GEOMETRY");
  if (!has_keyword(" STEP2="))
    return refuse("STEP2= IS MISSING: A GRID NEEDS BOTH STEP1= AND STEP2=");
  geoa = geo;
  const ps::ScreenOff screen;
  // The choice also settles which kind of restart dump is read below. With fewer than two
  // variables the line-search optimiser is taken even without BFGS.
  const bool use_ef = !has_keyword(" BFGS") && nvar >= 2;
  double step1 = keyword_value(" STEP1="), step2 = keyword_value(" STEP2=");
  const bool smooth = has_keyword(" SMOOTH");
  const int budget = ps::point_budget();
  const int rows = has_keyword(" POINT1") ? std::abs(nint(keyword_value(" POINT1"))) : 11;
  const int cols = has_keyword(" POINT2") ? std::abs(nint(keyword_value(" POINT2"))) : 11;
  const long cells = static_cast<long>(rows) * cols;
  // The surface and the four sweeps' visiting order, and the geometry kept
  // for each point computed, before any is made.
  const double kept = static_cast<double>(std::min<long>(cells, std::max(budget, 0)));
  // Each cell takes 40 bytes: 8 for its heat in surf and four visits of two 4-byte ints. A stored
  // geometry takes 36 bytes an atom, three doubles and three ints. So 10 by 10 points with 10
  // atoms ask for 4000 + 100 * 424 = 46400 bytes.
  if (!memory_fits(40.0 * static_cast<double>(cells) + kept * (64.0 + 36.0 * natoms),
                   "a grid of POINT1=" + std::to_string(rows) + " by POINT2=" + std::to_string(cols) + " points",
                   "Reduce POINT1 or POINT2."))
    return;
  const Surface surface;
  std::vector<std::pair<int, int>> visit;
  try {
    maps_c::surf.allocate_fill(0.0, cells);
    // Serpentine by rows, its reverse, by columns, its reverse.
    for (int i = 0; i < rows; ++i)
      for (int k = 0; k < cols; ++k) visit.emplace_back(i, i % 2 == 0 ? k : cols - 1 - k);
    // For 2 rows by 3 columns the first sweep is (0,0) (0,1) (0,2) (1,2) (1,1) (1,0), and this one
    // starts at (1,0) and walks back to (0,0). The sweep by columns begins at (0,0) too, so no
    // change of sweep jumps across the grid.
    for (long p = cells - 1; p >= 0; --p) visit.push_back(visit[static_cast<std::size_t>(p)]);
    const std::size_t by_columns = visit.size();
    for (int j = 0; j < cols; ++j)
      for (int k = 0; k < rows; ++k) visit.emplace_back(j % 2 == 0 ? k : rows - 1 - k, j);
    for (long p = cells - 1; p >= 0; --p) visit.push_back(visit[by_columns + static_cast<std::size_t>(p)]);
  } catch (const std::bad_alloc&) {
    return memory_error("GRID");
  }
  const double factor1 = ps::print_factor(latom1, lpara1), factor2 = ps::print_factor(latom2, lpara2);
  step1 /= factor1;
  step2 /= factor2;
  const double s1 = geo(lpara1, latom1), s2 = geo(lpara2, latom2);
  // The plot file gives the coordinates themselves, not offsets from the start.
  maps_c::rxn_coord1 = s1;
  maps_c::rxn_coord2 = s2;
  double elapsed = 0.0;
  if (has_keyword(" RESTART")) {
    if (use_ef) {
      if (!read_grid_records(cells)) return;
    } else {
      hesinv.allocate_fill(0.0, std::max(static_cast<long>(nvar) * nvar, 1L));
      ps::read_flepo_dump(elapsed);
      if (karerr) return;
      if (maps_c::ijlp > cells) return refuse("Restart file is currupt");
    }
  }
  // Sets just the two held coordinates; the other values stay as the previous point left them,
  // which is what makes a neighbour the starting geometry. Working from s1 and s2 by index adds up
  // no rounding error and gives the same values at each visit.
  auto place = [&](int i, int j) {
    geo(lpara1, latom1) = s1 + i * step1;
    geo(lpara2, latom2) = s2 + j * step2;
  };
  std::vector<Point> store;
  // Returns the entry whose coordinates agree within 1.0e-6, so later sweeps meet the entry of the
  // first one, or else adds an empty entry. The reference must not be kept past the next call,
  // since push_back may move the vector.
  auto find = [&](double v1, double v2) -> Point& {
    for (Point& q : store)
      if (std::fabs(q.v1 - v1) < 1.0e-6 && std::fabs(q.v2 - v2) < 1.0e-6) return q;
    store.push_back(Point{v1, v2, 1.0e9, {}, {}, {}, {}});
    return store.back();
  };
  const long sweeps = smooth ? 4 * cells : cells;
  for (long p = 0; p < sweeps; ++p) {
    const auto [i, j] = visit[static_cast<std::size_t>(p)];
    // With a budget of 3 the third point (p = 2) runs with negative time left, which the test on
    // tleft below turns into a return before that point is stored.
    if (p + 1 >= budget) tleft = -100.0;
    place(i, j);
    const double t = second(2);
    double heat = 0.0;
    ps::optimise_point(use_ef, heat);
    // Only the first point resumes from the dump.
    ps::blank_keyword("RESTAR", 7);
    if (tleft < 0.0 || karerr) return;
    elapsed += second(2) - t;
    ++maps_c::jlp;
    Point& q = find(geo(lpara1, latom1), geo(lpara2, latom2));
    // A later sweep must beat the stored heat by more than 1.0e-10 to replace it and print a line,
    // so reaching the same minimum again changes nothing.
    if (q.heat - heat > 1.0e-10) {
      q.heat = heat;
      q.geo.assign(geo.data(), geo.data() + 3 * natoms);
      q.na.assign(na.data(), na.data() + natoms);
      q.nb.assign(nb.data(), nb.data() + natoms);
      q.nc.assign(nc.data(), nc.data() + natoms);
      put(" :" + fmt::F(geo(lpara1, latom1) * factor1, 16, 5) + fmt::F(geo(lpara2, latom2) * factor2, 16, 5) +
          fmt::F(heat, 21, 6) + fmt::I(p + 1, 10) + fmt::I(sweeps - p - 1, 5));
    }
  }
  if (smooth) put(" Survey complete.  About to print points");
  Array2<double> h;
  h.allocate_fill(0.0, std::max(cols, 1), std::max(rows, 1));
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      place(i, j);
      Point& q = find(geo(lpara1, latom1), geo(lpara2, latom2));
      // The best geometry of this cell goes back into the global arrays before geout is called. An
      // empty geo means that no heat below 1.0e9 was accepted here.
      if (!q.geo.empty()) {
        std::copy(q.geo.begin(), q.geo.end(), geo.data());
        std::copy(q.na.begin(), q.na.end(), na.data());
        std::copy(q.nb.begin(), q.nb.end(), nb.data());
        std::copy(q.nc.begin(), q.nc.end(), nc.data());
      }
      h(j + 1, i + 1) = q.heat;
      put("");
      put("       FIRST VARIABLE   SECOND VARIABLE FUNCTION");
      put(" :" + fmt::F(geo(lpara1, latom1) * factor1, 16, 5) + fmt::F(geo(lpara2, latom2) * factor2, 16, 5) +
          fmt::F(q.heat, 16, 6));
      geout(iw);
    }
  put("");
  put(std::string(10, ' ') + "HORIZONTAL: VARYING SECOND PARAMETER,");
  put(std::string(10, ' ') + "VERTICAL:   VARYING FIRST PARAMETER");
  put("");
  put(std::string(10, ' ') + "WHOLE OF GRID, SUITABLE FOR PLOTTING");
  put("");
  put("");
  ps::rewrite_archive(" ARCHIVE FILE FOR GRID CALCULATION", "GRID OF HEATS", " TOTAL CPU TIME IN FLEPO : ", elapsed);
  const int iarc = chanel_c::iarc;
  double m = 0.0;
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) m = std::max(m, std::fabs(h(j, i)));
  // Widths for the largest absolute heat, from the highest limit down; the first limit exceeded
  // decides. Each rung leaves room for a sign and a blank: 1234.5 passes 990 and gets width 10,
  // where "-1234.500" takes 9. At 9.9 or less formt keeps its present value.
  const struct {
    double above;
    const char* text;
  } ladder[] = {{9.9e6, "14.3"}, {9.9e5, "13.3"}, {9.9e4, "12.3"}, {9.9e3, "11.3"},
                {990.0, "10.3"}, {99.0, "9.3 "},  {9.9, "8.3 "}};
  for (const auto& l : ladder)
    if (m > l.above) {
      formt = l.text;
      break;
    }
  const int width = std::stoi(formt.substr(0, 2));
  std::vector<double> heading;
  for (int j = 1; j <= cols; ++j) heading.push_back((s2 + (j - 1) * step2) * factor2);
  for (int unit : {iw, iarc}) {
    files::write_line(unit, "");
    table_lines(unit, std::string(10, ' '), heading, width);
  }
  opened_for_writing(files::open_unit(chanel_c::iump, trim(chanel_c::ump_fn), "replace"), chanel_c::ump_fn);
  for (int i = 1; i <= rows; ++i) {
    std::vector<double> row;
    for (int j = 1; j <= cols; ++j) row.push_back(h(j, i));
    for (int unit : {iw, iarc}) {
      files::write_line(unit, "");
      // The row label is 10 wide, like the blanks before the heading, so the columns line up.
      table_lines(unit, fmt::F((s1 + (i - 1) * step1) * factor1, 10, 3), row, width);
    }
    for (int j = 1; j <= cols; ++j)
      files::write_line(chanel_c::iump, fmt::F((maps_c::rxn_coord1 + (i - 1) * step1) * factor1, 9, 3) +
                                            fmt::F(((j - 1) * step2 + maps_c::rxn_coord2) * factor2, 9, 3) +
                                            fmt::F(h(j, i), width, 3));
  }
  files::close_unit(chanel_c::iump);
}

}  // namespace karvo
