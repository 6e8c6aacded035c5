// Print control of a DRC or IRC trajectory: keeps the last three points,
// fits a parabola in time through every coordinate, velocity and energy,
// and reports points at equal steps of time, potential energy or
// accumulated movement, with the turning points of the watched
// coordinates and of the potential energy.
#include <algorithm>
#include <cmath>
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
#include "optimizers/restart_file.h"
#include "paths/drc_c.h"
#include "paths/maps_c.h"
#include "paths/paths.h"
#include "results/results.h"
#include "scf/scf.h"

namespace karvo {

namespace {

using fmt::F;

// Persistent state of the print control (per calculation).
struct State {
  int icalcn = -1;
  int iloop = 1, ione = 1;
  bool ldrc = false, goturn = false;
  double totime = 0.0, told1 = 0.0, told2 = 0.0;
  double etot0 = 0.0, etot1 = 0.0, escf0 = 0.0, escf1 = 0.0, ekin0 = 0.0, ekin1 = 0.0;
  double gtot0 = 0.0, gtot1 = 0.0;
  double xtot0 = 0.0, xtot1 = 0.0, xtot2 = 0.0, xold0 = 0.0, xold1 = 0.0, xold2 = 0.0;
  double etot3[3] = {}, ekin3[3] = {}, escf3[3] = {}, xtot3[3] = {}, xold3[3] = {};
  double stept = 0.0, steph = 0.0, stepx = 0.0;
  double tref = 0.0, refscf = 0.0, refx = 0.0, tlast = 0.0;
  // drc_c::bonding_made at the last three points (index 0 the newest).
  int made[3] = {};
};
State s;

// A restart record read by the driver, applied at the first call.
struct Pending {
  bool have = false;
  std::vector<double> parref, ref, vref0, vref, geo[3], vel[3], xyz[3];
  State st;
  int itemp_1 = 0;
  double etot = 0.0;
};
Pending pending;

const char* const cotype[4] = {"", "BL", "BA", "DI"};

bool small(double x) { return std::fabs(x) <= 1.0e-20; }

// Time of the value `target` on the parabola (a, b, c), from its start,
// within [0, tmax] (the interval between the oldest and the middle point,
// so that a reported point is interpolated, never extrapolated): the
// linear solution when the curvature is small beside the slope or the root
// would be complex, else the root on the side of the slope, or the other
// root when only that one lies in the interval.
double crossing(const double* p, double target, bool flat_slope_linear, double tmax) {
  const double a = p[0], b = p[1], c = p[2];
  const double disc = b * b - 4.0 * c * (a - target);
  auto inside = [tmax](double t) { return std::clamp(t, 0.0, tmax); };
  if (small(c) || std::fabs(b / c) > 30.0 || disc < 0.0 || (flat_slope_linear && b * b < 1.0e-20))
    return inside(b != 0.0 ? (target - a) / b : 0.0);
  const double sgn = b >= 0.0 ? 1.0 : -1.0;
  const double t = (-b + sgn * std::sqrt(disc)) / (2.0 * c);
  const double other = (-b - sgn * std::sqrt(disc)) / (2.0 * c);
  if ((t < 0.0 || t > tmax) && other >= 0.0 && other <= tmax) return other;
  return inside(t);
}

// Number of print points of a crossing count held at most 200 before it
// becomes an integer.
int points(double x) { return static_cast<int>(std::trunc(std::clamp(x, -200.0, 200.0))); }

double trunc_toward_zero(double x) { return std::trunc(std::clamp(x, -2.0e9, 2.0e9)); }

double on_parabola(const double* p, double t) { return p[0] + t * (p[1] + t * p[2]); }

// What the dynamics goes on from, copied back into the arrays themselves
// (other code may hold views of them).
template <typename T, int R>
void put_back(Array<T, R>& a, const Array<T, R>& kept) {
  if (a.allocated() && kept.allocated() && a.size() == kept.size())
    std::copy(kept.data(), kept.data() + kept.size(), a.data());
  else
    a = kept;
}

// The heat of formation of the geometry at offset t on the parabolas of
// the coordinates, with that geometry's own bonding; with `orbitals`, its
// orbitals without level shift go to the reported point's in maps_c.  The
// geometry, the bonding, the density and the orbitals of the point computed
// last are put back, so that the dynamics goes on from them.
double heat_at(double t, int nvar, bool orbitals) {
  using namespace common_arrays_c;
  Array1<double> x(nvar), g(nvar);
  for (int i = 1; i <= nvar; ++i) x(i) = drc_c::xyz3(1, i) + t * (drc_c::xyz3(2, i) + t * drc_c::xyz3(3, i));
  const Array2<double> geo_kept = geo, coord_kept = coord, c_kept = c, cb_kept = cb;
  const Array1<double> p_kept = p, pa_kept = pa, pb_kept = pb, eigs_kept = eigs, eigb_kept = eigb;
  const Array1<int> na_kept = na;  // the print's connectivity: the variables are Cartesian
  const double escf_kept = molkst_c::escf, gnorm_kept = molkst_c::gnorm;
  na.fill(0);
  // The SCF converges as a single point's does: the dynamics' gradient
  // (of 100 kcal/mol/Angstrom and more in a DRC) would loosen its criterion
  // a hundredfold, and the orbital energies by 1e-3 eV.
  molkst_c::gnorm = 0.0;
  double heat = 0.0;
  {
    // The dynamics' next SCF starts as it would without this one.
    const ScfStateKept scf_state;
    compfg(x, true, heat, true, g, false);
    if (orbitals && !molkst_c::karerr) {
      scf_orbitals();
      maps_c::rc_c = c, maps_c::rc_eigs = eigs;
      if (molkst_c::uhf) maps_c::rc_cb = cb, maps_c::rc_eigb = eigb;
      maps_c::rc_orbitals = true;
    }
  }
  molkst_c::gnorm = gnorm_kept;
  put_back(na, na_kept), put_back(geo, geo_kept), put_back(coord, coord_kept), put_back(c, c_kept);
  put_back(cb, cb_kept), put_back(p, p_kept), put_back(pa, pa_kept), put_back(pb, pb_kept);
  put_back(eigs, eigs_kept), put_back(eigb, eigb_kept);
  molkst_c::escf = escf_kept;
  remake_bonding(false);
  return heat;
}

}  // namespace

void quadr(double f0, double f1, double f2, double t1, double t2, double& a, double& b, double& c) {
  c = (t2 * (f1 - f0) - t1 * (f2 - f0)) / (t1 * t2 * (t1 - t2));
  b = (f1 - f0 - c * t1 * t1) / t1;
  a = f0;
}

void reset_prtdrc_state() {
  s = State();
  pending = Pending();
}

bool prtdrc_read_restart() {
  using restart_file::Got;
  const std::size_t n = static_cast<std::size_t>(molkst_c::nvar);
  Pending p;
  files::RecordReader r;
  auto reals = [&](std::vector<double>& v) {
    v.assign(n, 0.0);
    return restart_file::next(r, restart_file::r8s(n)) == Got::ok && r.r8s(v.data(), n);
  };
  bool ok = reals(p.parref) && reals(p.ref) && reals(p.vref0) && reals(p.vref);
  for (int k = 2; k >= 0 && ok; --k) ok = reals(p.geo[k]);
  for (int k = 2; k >= 0 && ok; --k) ok = reals(p.vel[k]);
  for (int k = 2; k >= 0 && ok; --k) ok = reals(p.xyz[k]);
  std::int32_t iloop = 0, ione = 0, itemp = 0;
  State& t = p.st;
  ok = ok && restart_file::next(r, 160) == Got::ok && r.i4(iloop) && r.l4(t.ldrc) && r.i4(ione) && r.r8(t.etot1) &&
       r.r8(t.etot0) && r.r8(t.escf1) && r.r8(t.escf0) && r.r8(t.ekin1) && r.r8(t.ekin0) && r.r8(t.told2) &&
       r.r8(t.told1) && r.r8(t.gtot1) && r.r8(t.gtot0) && r.r8(t.xold2) && r.r8(t.xold1) && r.r8(t.xold0) &&
       r.r8(t.totime) && r.i4(itemp) && r.r8(p.etot) && r.r8(t.refx) && r.r8(t.xtot1) && r.r8(t.xtot0);
  // The print grid, so that a continued run reports the points of an
  // uninterrupted one.
  ok = ok && restart_file::next(r, 36) == Got::ok && r.r8(t.tref) && r.r8(t.refscf) && r.r8(t.steph) &&
       r.r8(t.tlast) && r.l4(t.goturn);
  if (!ok || iloop < 1 || ione < 0 || ione > 1 || itemp < 0) return false;
  t.iloop = iloop;
  t.ione = ione;
  p.itemp_1 = itemp;
  p.have = true;
  pending = std::move(p);
  return true;
}

void prtdrc(double deltt, View1<const double> xparam, View1<double> ref, double ekin, double& grtot, double& etot,
            View1<const double> velo, const Array2<int>& mcoprt, int ncoprt, bool parmax,
            std::vector<files::Record>* dump) {
  using namespace drc_c;
  using molkst_c::keywrd;
  const int nvar = molkst_c::nvar;
  const int numat = molkst_c::numat;
  auto out = [](const std::string& l) { files::write_line(chanel_c::iw, l); };
  bool first_call = false;

  if (molkst_c::numcal != s.icalcn) {
    for (Array2<double>* a : {&allgeo, &allxyz, &allvel, &geo3, &xyz3, &vel3}) a->allocate_fill(0.0, 3, nvar);
    for (Array1<double>* a : {&parref, &vref0, &vref}) a->allocate_fill(0.0, nvar);
    allchg.allocate_fill(0.0, 3, std::max(numat, 1));
    s = State();
    first_call = true;
    s.icalcn = molkst_c::numcal;
    grtot = 0.0;
    double vsq = 0.0;
    for (int i = 1; i <= nvar; ++i) {
      parref(i) = xparam(i);
      vref(i) = vref0(i) = velo(i);
      vsq += velo(i) * velo(i);
    }
    etot = molkst_c::escf + ekin;
    s.ldrc = vsq > 1.0;
    s.ione = 1;
    s.iloop = 1;
    // Print intervals.
    if (has_keyword(" T-PRIO")) {
      s.stept = has_keyword(" T-PRIORITY=") ? keyword_number(keywrd, find_keyword(keywrd, "T-PRIO") + 5) : 0.1;
      s.tref = -1.0e-6;
      out("");
      out(" TIME PRIORITY, INTERVAL =" + F(s.stept, 4, 1) + " FEMTOSECONDS");
      out("");
    } else if (has_keyword(" H-PRIO")) {
      s.steph = has_keyword(" H-PRIORITY=") ? keyword_number(keywrd, find_keyword(keywrd, "H-PRIO") + 5) : 0.1;
      out("");
      out(" KINETIC ENERGY PRIORITY, STEP =" + F(s.steph, 5, 2) + " KCAL/MOLE");
      out("");
    } else if (has_keyword(" X-PRIO")) {
      s.stepx = has_keyword(" X-PRIORITY=") ? keyword_number(keywrd, find_keyword(keywrd, "X-PRIO") + 5) : 0.05;
      out("");
      out(" GEOMETRY PRIORITY, STEP =" + F(s.stepx, 7, 4) + " ANGSTROMS");
      out("");
    }
    if (s.stept < 1.0e-6 && s.steph < 1.0e-6 && s.stepx < 1.0e-6) {
      s.stept = s.steph = s.stepx = 0.0;
      if (has_keyword(" DRC"))
        s.stept = 0.1;
      else
        s.stepx = 0.05;
    }
    if (has_keyword(" RESTART") && !has_keyword("IRC=") && pending.have) {
      const State& t = pending.st;
      s.iloop = t.iloop;
      s.ldrc = t.ldrc;
      s.ione = t.ione;
      s.etot1 = t.etot1, s.etot0 = t.etot0, s.escf1 = t.escf1, s.escf0 = t.escf0, s.ekin1 = t.ekin1,
      s.ekin0 = t.ekin0;
      s.told2 = t.told2, s.told1 = t.told1, s.gtot1 = t.gtot1, s.gtot0 = t.gtot0;
      s.xold2 = t.xold2, s.xold1 = t.xold1, s.xold0 = t.xold0, s.totime = t.totime;
      s.refx = t.refx, s.xtot1 = t.xtot1, s.xtot0 = t.xtot0;
      s.tref = t.tref, s.refscf = t.refscf, s.tlast = t.tlast, s.goturn = t.goturn;
      if (s.steph != 0.0) s.steph = std::copysign(std::fabs(s.steph), t.steph);
      molkst_c::itemp_1 = pending.itemp_1;
      etot = pending.etot;
      for (int i = 1; i <= nvar; ++i) {
        parref(i) = pending.parref[i - 1];
        ref(i) = pending.ref[i - 1];
        vref0(i) = pending.vref0[i - 1];
        vref(i) = pending.vref[i - 1];
        for (int k = 1; k <= 3; ++k) {
          allgeo(k, i) = pending.geo[k - 1][i - 1];
          allvel(k, i) = pending.vel[k - 1][i - 1];
          allxyz(k, i) = pending.xyz[k - 1][i - 1];
        }
      }
    }
    pending = Pending();
  }

  if (molkst_c::escf < -1.0e8) {
    if (!dump) return;
    const std::size_t n = static_cast<std::size_t>(nvar);
    dump->emplace_back().r8s(parref.data(), n);
    dump->emplace_back().r8s(ref.p, n);
    dump->emplace_back().r8s(vref0.data(), n);
    dump->emplace_back().r8s(vref.data(), n);
    for (Array2<double>* a : {&allgeo, &allvel, &allxyz})
      for (int k = 3; k >= 1; --k) {
        files::Record& r = dump->emplace_back();
        for (int i = 1; i <= nvar; ++i) r.r8((*a)(k, i));
      }
    dump->emplace_back()
        .i4(s.iloop)
        .l4(s.ldrc)
        .i4(s.ione)
        .r8(s.etot1)
        .r8(s.etot0)
        .r8(s.escf1)
        .r8(s.escf0)
        .r8(s.ekin1)
        .r8(s.ekin0)
        .r8(s.told2)
        .r8(s.told1)
        .r8(s.gtot1)
        .r8(s.gtot0)
        .r8(s.xold2)
        .r8(s.xold1)
        .r8(s.xold0)
        .r8(s.totime)
        .i4(molkst_c::itemp_1)
        .r8(etot)
        .r8(s.refx)
        .r8(s.xtot1)
        .r8(s.xtot0);
    dump->emplace_back().r8(s.tref).r8(s.refscf).r8(s.steph).r8(s.tlast).l4(s.goturn);
    return;
  }

  // Net charges of the point.
  using common_arrays_c::na;
  Array1<double> charges(numat);
  {
    Array1<double> q(numat);
    if (molkst_c::vorlan)
      chrge_for_vorlan(common_arrays_c::p, q);
    else
      chrge(common_arrays_c::p, q);
    for (int i = 1; i <= numat; ++i) charges(i) = parameters_c::tore(common_arrays_c::nat(i)) - q(i);
  }
  // Internal coordinates, with the data set's connectivity where it holds.
  const auto& store = common_arrays_c::na_store;
  bool use_store = store.allocated() && molkst_c::natoms == numat && static_cast<int>(store.size()) >= numat;
  for (int i = 1; use_store && i <= numat; ++i) use_store = store(i) >= 0 && store(i) < i;
  for (int i = 1; i <= numat; ++i) na(i) = use_store ? store(i) : 0;
  Array2<double> geo_int(3, numat);
  xyzint(View2<const double>(xparam.p, 3, numat), numat, na, common_arrays_c::nb, common_arrays_c::nc,
         57.29577951308232, geo_int);
  const double ekin_now = ekin;
  const double etot_now = etot;
  // The charges and the bonding of the last three points (the first call,
  // of a run or of a continued one, stands for all three).
  for (int i = 1; i <= numat; ++i) {
    if (!first_call) allchg(3, i) = allchg(2, i), allchg(2, i) = allchg(1, i);
    allchg(1, i) = charges(i);
    if (first_call) allchg(2, i) = allchg(3, i) = charges(i);
  }
  s.made[2] = first_call ? drc_c::bonding_made : s.made[1];
  s.made[1] = first_call ? drc_c::bonding_made : s.made[0];
  s.made[0] = drc_c::bonding_made;
  if (s.iloop == 1) {
    for (int i = 1; i <= nvar; ++i)
      for (int k = 1; k <= 3; ++k) {
        allgeo(k, i) = geo_int.data()[i - 1];
        allxyz(k, i) = xparam(i);
        allvel(k, i) = velo(i);
      }
    s.etot1 = s.etot0;
    s.etot0 = etot_now;
    s.escf1 = s.escf0 = molkst_c::escf;
    s.ekin1 = s.ekin0 = ekin_now;
  } else {
    for (int i = 1; i <= nvar; ++i) {
      allgeo(3, i) = allgeo(2, i), allgeo(2, i) = allgeo(1, i), allgeo(1, i) = geo_int.data()[i - 1];
      allxyz(3, i) = allxyz(2, i), allxyz(2, i) = allxyz(1, i), allxyz(1, i) = xparam(i);
      allvel(3, i) = allvel(2, i), allvel(2, i) = allvel(1, i), allvel(1, i) = velo(i);
    }
  }
  // Parabolas through the three points.
  const double t1 = std::max(s.told2, 0.02);
  const double t2 = t1 + std::max(s.told1, 0.02);
  for (int i = 1; i <= nvar; ++i) {
    quadr(allgeo(3, i), allgeo(2, i), allgeo(1, i), t1, t2, geo3(1, i), geo3(2, i), geo3(3, i));
    quadr(allxyz(3, i), allxyz(2, i), allxyz(1, i), t1, t2, xyz3(1, i), xyz3(2, i), xyz3(3, i));
    quadr(allvel(3, i), allvel(2, i), allvel(1, i), t1, t2, vel3(1, i), vel3(2, i), vel3(3, i));
  }
  auto fit = [&](double& e1, double& e0, double now, double* e3) {
    const double old = e1;
    e1 = e0;
    e0 = now;
    quadr(old, e1, e0, t1, t2, e3[0], e3[1], e3[2]);
  };
  fit(s.etot1, s.etot0, etot_now, s.etot3);
  fit(s.ekin1, s.ekin0, ekin_now, s.ekin3);
  fit(s.escf1, s.escf0, molkst_c::escf, s.escf3);
  s.gtot1 = s.gtot0;
  s.gtot0 = grtot;
  s.xtot2 = s.xtot1;
  s.xtot1 = s.xtot0;
  s.xold2 += s.xold1;
  s.xold1 = s.xold0;
  s.xtot0 = s.xold0 = 0.0;
  for (int a = 0; a < numat; ++a) {
    double d2 = 0.0, m2 = 0.0;
    for (int k = 1; k <= 3; ++k) {
      const int j = 3 * a + k;
      d2 += (allxyz(1, j) - ref(j)) * (allxyz(1, j) - ref(j));
      m2 += (allxyz(1, j) - allxyz(2, j)) * (allxyz(1, j) - allxyz(2, j));
    }
    s.xtot0 += std::sqrt(d2);
    s.xold0 += std::sqrt(m2);
  }
  quadr(s.xtot2, s.xtot1, s.xtot0, t1, t2, s.xtot3[0], s.xtot3[1], s.xtot3[2]);
  quadr(s.xold2, s.xold2 + s.xold1, s.xold2 + s.xold1 + s.xold0, t1, t2, s.xold3[0], s.xold3[1], s.xold3[2]);

  // Where the bonding changed within the three points, the parabola of the
  // heat is not the heat of any geometry: a reported point gets the heat
  // of its own geometry.
  // The orbitals of the last SCF are those of a point ahead of the reported
  // one, with the level shift of the SCF on its virtual levels: a point that
  // has a record in the auxiliary file gets an SCF of its own geometry.
  const bool one_bonding = s.made[0] == s.made[1] && s.made[1] == s.made[2];
  const bool point_orbitals = !molkst_c::vorlan && molkst_c::norbs > 0 && aux_records_of_paths();
  Array1<double> charges_at(numat);
  auto report = [&](double t, const std::string& text1, const std::string& text2, int atom) {
    if (molkst_c::karerr) return;
    double escf_t[3] = {s.escf3[0], s.escf3[1], s.escf3[2]};
    if (!one_bonding || point_orbitals) {
      const double heat = heat_at(t, nvar, point_orbitals);
      if (molkst_c::karerr) return;
      if (!one_bonding) escf_t[0] += heat - on_parabola(escf_t, t);
    }
    for (int i = 1; i <= numat; ++i) {
      double a, b, c;
      quadr(allchg(3, i), allchg(2, i), allchg(1, i), t1, t2, a, b, c);
      charges_at(i) = a + t * (b + t * c);
    }
    drcout(xyz3, geo3, vel3, nvar, s.totime + t, escf_t, s.ekin3, s.etot3, s.xtot3, s.iloop, charges_at, t, text1,
           text2, atom, molkst_c::itemp_1);
    maps_c::rc_orbitals = false;
  };
  // Turning points of the watched coordinates between the oldest and the
  // middle point.
  auto coordinate_turns = [&]() {
    bool any = false;
    for (int l = 1; l <= ncoprt; ++l) {
      const int m = mcoprt(1, l), k = mcoprt(2, l);
      if (m < 1 || m > numat || k < 1 || k > 3) continue;
      const int j = 3 * (m - 1) + k;
      const double b = geo3(2, j), c = geo3(3, j);
      if (std::fabs(c) <= 1.0e-20) continue;
      const double tt = -b / (2.0 * c);
      if (!(tt > 0.0 && tt < s.told2)) continue;
      if (!any) {
        out("");
        out(" " + std::string(80, '*'));
      }
      any = true;
      report(tt, c > 0.0 ? "MIN" : "MAX", cotype[k], m);
    }
    if (any) {
      out("");
      out(" " + std::string(80, '*'));
    }
  };
  // Turning point of the potential energy: a minimum gives the half-cycle
  // time and, in a moving DRC, the memory of the initial velocity.
  auto energy_turn = [&]() {
    const double b = s.escf3[1], c = s.escf3[2];
    if (std::fabs(c) <= 1.0e-20) return;
    const double tt = -b / (2.0 * c);
    if (s.goturn || tt <= 0.0 || tt >= 1.04 * s.told2 || !parmax) {
      s.goturn = false;
      return;
    }
    s.goturn = true;
    const double time = s.totime + tt;
    if (c > 0.0) {
      if (s.ldrc) {
        double vv = 0.0, vr = 0.0, rr = 0.0, v0 = 0.0, r00 = 0.0;
        for (int i = 1; i <= nvar; ++i) {
          vv += velo(i) * velo(i);
          vr += velo(i) * vref(i);
          rr += vref(i) * vref(i);
          v0 += velo(i) * vref0(i);
          r00 += vref0(i) * vref0(i);
        }
        const double r = vr * vr / (vv * rr + 1.0e-10);
        const double r0 = v0 * v0 / (vv * r00 + 1.0e-10);
        if (r0 > 0.1 && std::fabs(r0 - 1.0) > 1.0e-6) {
          const double h = -0.6931472 * time / std::log(r0);
          out("");
          out(" COEF. OF V(0)            =" + F(r0, 8, 5) + "   LAST V(0)" + F(r, 8, 5) + "   HALF-LIFE =" +
              fmt::G(h, 12, 3) + " FEMTOSECS");
        }
      }
      out("");
      out("");
      out(" HALF-CYCLE TIME =" + F(time - s.tlast, 11, 3) + " FEMTOSECONDS");
      s.tlast = time;
      for (int i = 1; i <= nvar; ++i) vref(i) = velo(i);
      report(tt, "MIN", "  ", 0);
    } else {
      report(tt, "MAX", "  ", 0);
    }
  };

  if (s.iloop >= 3) {
    std::vector<double> tsteps;
    double offset = -0.1;
    bool due = true;
    if (std::fabs(s.steph) > 1.0e-20) {
      // escf3(1) is the oldest point, escf1 now the middle one.
      if (s.refscf == 0.0) s.refscf = trunc_toward_zero(s.escf3[0] / s.steph) * s.steph;
      const double d = s.escf1 - s.refscf;
      if (std::fabs(d) <= std::fabs(s.steph)) {
        due = false;
      } else {
        s.steph = std::copysign(std::fabs(s.steph), d);
        const int n = points(std::fabs(d / s.steph));
        for (int k = 1; k <= n; ++k) tsteps.push_back(crossing(s.escf3, s.refscf + k * s.steph, false, t1));
        s.refscf += n * s.steph;
      }
    } else if (s.stept != 0.0) {
      // The grid times after the last one reported that lie between the
      // oldest and the middle point, the starting time included: a time
      // beyond the middle point waits for the next call, where it is
      // interpolated too.
      const double tm = s.totime + s.told2;
      const double tiny = 1.0e-9 * std::max(1.0, std::fabs(tm));
      const double next = s.ione ? 0.0 : std::floor(s.tref / s.stept + 0.5) + 1.0;
      const double last = std::floor((tm + tiny) / s.stept);
      if (last < next) {
        due = false;
      } else {
        // (Grid times before the oldest point, which only a foreign restart
        // record can leave unreported, are passed over.)
        const double first = std::max(next, std::ceil((s.totime - tiny) / s.stept));
        const int n = static_cast<int>(std::clamp(last - first + 1.0, 0.0, 200.0));
        for (int k = 0; k < n; ++k) tsteps.push_back(std::max(0.0, (first + k) * s.stept - s.totime));
        s.ione = 0;
        s.tref = (n > 0 ? first + n - 1.0 : last) * s.stept;
        due = n > 0;
        if (n == 1 && tsteps.front() <= tiny) tsteps.front() = offset = 0.0;
      }
    } else if (s.stepx == 0.0) {
      offset = 0.0;
      tsteps.push_back(0.0);
    } else {
      const double x = s.xold2 + s.xold1 - s.refx;
      if (x <= s.stepx) {
        due = false;
      } else {
        const int n = points(x / s.stepx);
        for (int k = 1; k <= n; ++k) tsteps.push_back(crossing(s.xold3, s.refx + k * s.stepx, true, t1));
        s.refx += n * s.stepx;
      }
    }
    if (due) {
      if (offset == 0.0 && tsteps.size() == 1) {
        report(0.0, "   ", "  ", 0);
        coordinate_turns();
      } else {
        for (double t : tsteps) report(t, "   ", "  ", 0);
        coordinate_turns();
      }
    }
    // The potential-energy turning point is looked for at every point, not
    // only when a print point falls exactly on the oldest point.
    energy_turn();
  }
  s.totime += s.told2;
  s.told2 = s.told1;
  s.told1 = deltt * 1.0e15;
  ++s.iloop;
  files::flush_unit(chanel_c::iw);
  for (int i = 1; i <= static_cast<int>(na.size()); ++i) na(i) = 0;
}

}  // namespace karvo
