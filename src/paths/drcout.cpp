// One reported point of a DRC or IRC trajectory: the point line, the
// values for the auxiliary file, the trajectory frame and, on request, the
// Cartesian geometry with velocities and a geometry block in data-set form.
#include <cmath>
#include <string>

#include "geometry/elemts_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "paths/maps_c.h"
#include "paths/paths.h"
#include "results/results.h"

namespace karvo {

namespace {

using fmt::F;
using fmt::I;

// Holds what is read from the keywords once per calculation. The icalcn of -1 differs from a
// running numcal, so the first call fills the rest. Without LARGE, iprint stays at 10000, so the
// heading appears at the start and then only after every 10000 points.
struct Settings {
  int icalcn = -1;
  bool graph = false, run_local = false, drc = false, large = false;
  int iprint = 10000;
  int prtkey = 1, prtkom = 1, prtitl = 1;
};
Settings set;
// Time of the last DRC point reported; the start value lies so far below real times that the first
// point can't pass for a repeat.
double last_point = -1.0e8;

// The last non-blank column of s within its first `width` columns (1 when blank).
int last_nonblank(const std::string& s, std::size_t width) {
  const std::string head = s.substr(0, std::min(width, s.size()));
  // Blank or empty text gives npos and hence 1, which still works as a length in substr(0, 1),
  // even on an empty string.
  const std::size_t k = head.find_last_not_of(' ');
  return k == std::string::npos ? 1 : static_cast<int>(k) + 1;
}

// Horner form of a + b t + c t^2, with the three coefficients adjacent and counted from 0.
double at(const double* p, double t) { return p[0] + t * (p[1] + t * p[2]); }

// A line for the output file and, with the screen channel on for it, the screen.
void show(const std::string& l) {
  const std::string text = trim(l);
  files::write_line(chanel_c::iw, text);
  // iw0 is zeroed only for this one screen call and then put back, so other output keeps its own
  // setting.
  const int keep = chanel_c::iw0;
  chanel_c::iw0 = 0;
  to_screen(text);
  chanel_c::iw0 = keep;
}

}  // namespace

// Puts icalcn back to -1, so the next drcout call reads the keywords afresh.
void reset_drcout_state() {
  set = Settings();
  last_point = -1.0e8;
}

// Evaluates the parabolas at t and reports that one point. itemp_1 is the caller's running count
// of reported points: it paces the heading and geometry blocks and is raised once per point that
// gets a line. A nonzero atom, or nonblank text1 or text2, takes the place of the movement column.
void drcout(const Array2<double>& xyz3, const Array2<double>& geo3, const Array2<double>& vel3, int nvar, double time,
            const double* escf3, const double* ekin3, const double* etot3, const double* xtot3, int iloop,
            const Array1<double>& charges, double t, const std::string& text1, const std::string& text2, int atom,
            int& itemp_1) {
  using molkst_c::keywrd;
  auto out = [](const std::string& l) { files::write_line(chanel_c::iw, l); };
  if (molkst_c::numcal != set.icalcn) {
    set = Settings();
    set.icalcn = molkst_c::numcal;
    last_point = -1.0e8;  // (an earlier path's last time is not this one's first point)
    set.graph = has_keyword(" GRAPH");
    set.run_local = has_keyword(" LOCAL");
    set.drc = find_keyword(keywrd, "DRC") > 0;
    // A restarted run without IRC= continues the caller's point count; other runs start again from
    // 0.
    if (!(has_keyword("RESTART") && !has_keyword("IRC="))) itemp_1 = 0;
    // The comment and title lines are printed whole, the keywords in 80 columns.
    set.prtkey = last_nonblank(keywrd, 80);
    set.prtkom = last_nonblank(molkst_c::koment, std::string::npos);
    set.prtitl = last_nonblank(molkst_c::title, std::string::npos);
    const int k = find_keyword(keywrd, "LARGE");
    if (k > 0) {
      set.iprint = 1;
      // k counts from 1, so k + 5 is the character just after LARGE. Positions past the end read
      // as blank, which lets LARGE as the last word count as the plain form.
      auto ch = [&](int pos) { return pos <= static_cast<int>(keywrd.size()) ? keywrd[pos - 1] : ' '; };
      // The velocity table needs plain LARGE or a minus sign: LARGE=5 gives iprint 5 without the
      // table, LARGE=-5 gives iprint 5 with it.
      set.large = ch(k + 5) == ' ' || ch(k + 6) == '-';
      if (ch(k + 5) == '=') {
        const double v = std::fabs(keyword_number(keywrd, k + 5));
        // Anything below 0.5 would round to 0, and iprint is the divisor of the % tests below.
        if (v < 0.5) {
          // An interval of 0 would print nothing sensible: every point is printed.
          const std::size_t end = keywrd.find(' ', static_cast<std::size_t>(k));
          out(" " + keywrd.substr(k - 1, (end == std::string::npos ? keywrd.size() : end) - (k - 1)) +
              " IS TAKEN AS LARGE=1");
          set.iprint = 1;
        } else {
          // The cap keeps the rounded value within the range of int.
          set.iprint = nint(std::min(v, 1.0e9));
        }
      }
    }
  }
  const std::string heading = set.drc
      ? " FEMTOSECONDS  POINT  POTENTIAL + KINETIC  =   TOTAL     ERROR    REF%   MOVEMENT"
      : "     POINT   POTENTIAL  +  ENERGY LOST   =   TOTAL      ERROR    REF%   MOVEMENT";
  if (itemp_1 % set.iprint == 0) {
    out("");
    out("");
    show(heading);
  }
  if (set.drc) {
    // A point at the time just reported is dropped before itemp_1 is raised, so repeats don't use
    // up numbers. The tolerance is half of the last decimal printed for the time.
    if (std::fabs(last_point - time) < 0.0005) return;
    last_point = time;
  }
  const double ek = at(ekin3, t), mv = at(xtot3, t), pot = at(escf3, t), et = at(etot3, t);
  maps_c::ekin = ek;
  maps_c::rxn_coord = mv;
  maps_c::rc_escf = pot;
  ++itemp_1;
  // The drift of potential plus kinetic energy from the reference total, limited to what fits ten
  // columns with five decimals.
  const double error = std::clamp(pot - et + ek, -999.99999, 9999.99999);
  // Large energies give up decimals to stay within their column: -1234.5 is printed with four,
  // 123456.7 with three.
  const int d = pot > 99999.0 || pot < -9999.0 ? 3 : pot > 9999.0 || pot < -999.0 ? 4 : 5;
  const bool texts = trim_both(text1).size() + trim_both(text2).size() > 0;
  std::string l;
  if (set.drc) {
    l = F(time, 10, 3) + I(iloop - 2, 8) + F(pot, 12, d) + F(ek, 11, 5) + F(pot + ek, 12, d) + F(error, 10, 5) + " " +
        I(itemp_1, 5) + fmt::X(3) + "%";
    if (atom != 0)
      l += text1 + text2 + I(atom, 3);
    else if (texts)
      l += text1 + text2;
    else
      l += F(mv, 8, 4);
  } else {
    l = I(iloop - 2, 8) + F(pot, 14, d) + F(ek, 13, 5) + F(pot + ek, 17, 5) + F(error, 10, 5);
    if (atom != 0)
      l += I(itemp_1, 6) + "   %" + text1 + text2 + I(atom, 3);
    else
      l += " " + I(itemp_1, 5) + fmt::X(3) + "%" + (texts ? text1 + text2 : F(mv, 8, 4));
  }
  show(l);
  // The atom number has taken the movement column, so the movement gets a line of its own.
  if (atom != 0) show(fmt::X(9) + " MOVEMENT FROM START =" + F(mv, 9, 4) + " ANGSTROMS");

  // nvar here is the argument, three Cartesian components per atom, and not molkst_c::nvar, which
  // is used further down for the entries of loc.
  molkst_c::natoms = nvar / 3;
  const int n = nvar / 3;
  Array1<double> xyz(nvar), vel(nvar);
  for (int i = 1; i <= nvar; ++i) {
    xyz(i) = xyz3(1, i) + t * (xyz3(2, i) + t * xyz3(3, i));
    vel(i) = vel3(1, i) + t * (vel3(2, i) + t * vel3(3, i));
  }
  if (set.graph) {
    if (set.run_local)
      local(common_arrays_c::c, molkst_c::nclose + molkst_c::nalpha, common_arrays_c::eigs, 0, "c ");
    mullik();
    // On an error the point line is already out and counted, but no trajectory frame or geometry
    // follows.
    if (molkst_c::karerr) return;
  }
  {
    // The auxiliary file's records of this point.
    Array2<double>& x = maps_c::rc_xyz;
    Array1<double>& q = maps_c::rc_charges;
    if (!x.allocated() || x.extent(2) != n) x.allocate(3, std::max(n, 1));
    if (!q.allocated() || static_cast<int>(q.size()) != n) q.allocate(std::max(n, 1));
    for (int i = 1; i <= n; ++i) {
      for (int k = 1; k <= 3; ++k) x(k, i) = xyz(3 * (i - 1) + k);
      // Atoms beyond the end of charges get 0 rather than an out-of-range read.
      q(i) = i <= static_cast<int>(charges.size()) ? charges(i) : 0.0;
    }
  }
  to_screen("To_file: IRC-DRC");
  const auto& nat = common_arrays_c::nat;
  // itemp_1 has been raised by now, so with LARGE=-5 the tables come at points 5, 10 and so on.
  if (set.large && itemp_1 % set.iprint == 0) {
    const int w = fmt::fitting_width(xyz.data(), 3L * n, 11, 5);
    const std::string gap = fmt::X(w - 1);
    // The headings widen with the columns: a w of 13 adds six blanks before the velocity title.
    out("                CARTESIAN GEOMETRY" + fmt::X(3 * (w - 11)) + "           VELOCITY (IN CM/SEC)");
    out("  ATOM" + fmt::X(w - 3) + "X" + gap + "Y" + gap + "Z                X          Y          Z");
    for (int i = 1; i <= n; ++i) {
      std::string a = I(i, 4) + fmt::X(3) + elemts_c::elemnt(nat(i));
      for (int k = 1; k <= 3; ++k) a += F(xyz(3 * (i - 1) + k), w, 5);
      a += fmt::X(2);
      for (int k = 1; k <= 3; ++k) a += F(vel(3 * (i - 1) + k), 11, 1);
      out(a);
    }
  }
  if (set.drc)
    write_trajectory(xyz, 1, charges, pot, ek, time, mv);
  else
    write_trajectory(xyz, 1, charges, pot, error, 0.0, mv);
  if (itemp_1 % set.iprint == 0) {
    out("");
    out("");
    out(fmt::X(10) + "FINAL GEOMETRY OBTAINED" + fmt::X(33) + "CHARGE");
    out(keywrd.substr(0, set.prtkey));
    out(molkst_c::koment.substr(0, set.prtkom));
    out(molkst_c::title.substr(0, set.prtitl));
    const auto& loc = common_arrays_c::loc;
    const int nv = molkst_c::nvar;
    // l_at moves through loc once for the whole loop, so the entries of loc must be in ascending
    // atom order; one out of order would stop it, and later flags would stay 0.
    int l_at = 1;
    for (int i = 1; i <= n; ++i) {
      std::string alpha;
      alpha += static_cast<char>(65 + i / 26);
      alpha += static_cast<char>(64 + i % 26);
      int iel1[4] = {0, 0, 0, 0};
      while (l_at <= nv && loc(1, l_at) == i) {
        const int k = loc(2, l_at);
        if (k >= 1 && k <= 3) iel1[k] = 1;
        ++l_at;
      }
      // The first atom has no internal coordinates, the second only a distance, the third no
      // dihedral; their flags are cleared even if loc lists them.
      if (i == 1) iel1[1] = iel1[2] = iel1[3] = 0;
      if (i == 2) iel1[2] = iel1[3] = 0;
      if (i == 3) iel1[3] = 0;
      std::string g = "  " + elemts_c::elemnt(nat(i));
      for (int k = 1; k <= 3; ++k) {
        const int j = 3 * (i - 1) + k;
        g += F(geo3(1, j) + t * (geo3(2, j) + t * geo3(3, j)), 12, 6) + I(iel1[k], 3);
      }
      g += I(common_arrays_c::na(i), 4) + I(common_arrays_c::nb(i), 3) + I(common_arrays_c::nc(i), 3);
      const int el = nat(i);
      // Elements 99 to 102 and those from 107 up get ten blanks instead of a charge, which keeps
      // the later columns aligned, and end in % instead of *.
      if (el < 99 || (el > 102 && el < 107))
        g += F(i <= static_cast<int>(charges.size()) ? charges(i) : 0.0, 10, 4) + I(itemp_1, 8) + alpha + "*";
      else
        g += fmt::X(10) + I(itemp_1, 8) + alpha + "%";
      out(g);
    }
  }
}

}  // namespace karvo
