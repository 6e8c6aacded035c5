// Dynamic and intrinsic reaction coordinates: the classical motion of the
// nuclei over the heat-of-formation surface, all atoms in Cartesian
// coordinates, with a time step that follows the curvature of the surface;
// the IRC is the limit where all kinetic energy is removed at every step.
#include <algorithm>
#include <climits>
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
#include "optimizers/restart_file.h"
#include "paths/drc_c.h"
#include "paths/paths.h"

namespace karvo {

namespace {

using fmt::F;
using fmt::I;

void out(const std::string& l) { files::write_line(chanel_c::iw, l); }

// Kinetic energy (kcal/mol) of masses m (amu) moving at v (cm/s): 0.5 m v^2 / 4.184e10.
constexpr double kcal_per_amu_cm2_s2 = 0.5 / 4.184e10;
// Gradient (kcal/mol/Angstrom) times this, over a mass in amu, is an acceleration in cm/s^2.
constexpr double to_acceleration = 4.184e18;

// Kinetic energy (kcal/mol) below which a DRC whose gradient is small and
// constant counts as at rest.
constexpr double resting_kinetic_energy = 0.01;

// The state that a continued run needs besides the six records of its
// point, so that it reports the points of an uninterrupted run.
struct Carried {
  bool ldamp = false;
  double damp = 1.0, e_avg = 0.0, e_avg_lag = 0.0, e_ref = 0.0, esc_prev = 10.0, de_prev = 20.0;
  double past10[10] = {};
  bool overshot = false;
  double delt_cap = 1.0e30;
};

}  // namespace

void drc(Array1<double>& start, Array1<double>& freqs) {
  using namespace common_arrays_c;
  using molkst_c::keywrd;
  using molkst_c::numat;
  double* past10;
  Carried carried;
  past10 = carried.past10;
  past10[4] = 100.0;
  second(1);
  double time_ref = second(1);
  molkst_c::gnorm = 0.0;
  const int iw0_caller = chanel_c::iw0;
  chanel_c::iw0 = -1;
  struct RestoreScreen {
    int v;
    ~RestoreScreen() { chanel_c::iw0 = v; }
  } restore{iw0_caller};

  const int n3 = 3 * numat;
  const double delt_min = molkst_c::nopen != molkst_c::nclose && has_keyword(" IRC") ? 5.0e-16 : 1.0e-16;
  grad.deallocate();
  grad.allocate_fill(0.0, n3);
  errfn.deallocate();
  errfn.allocate_fill(0.0, n3);

  // Keywords.
  double accu = has_keyword(" PREC") ? 0.25 : 1.0;
  double xstep = 0.0;
  if (!has_keyword(" DRC"))
    xstep = 0.2 * (has_keyword(" X-PRIORITY=") ? keyword_number(keywrd, find_keyword(keywrd, "X-PRIO") + 5) : 0.05);
  const bool eps = has_keyword(" EPS");
  if (eps) accu *= 10.0;
  const bool debug = has_keyword(" DEBUG");
  const int kg = find_keyword(keywrd, "GNORM");
  const double gnorm_lim = kg > 0 ? keyword_number(keywrd, kg) : 1.0;
  const bool velo = find_keyword(keywrd, "VELO") > 0;
  const bool irc_n = find_keyword(keywrd, "IRC=") > 0;
  bool ldamp = velo && !has_keyword(" IRC");
  if (has_keyword(" SYMM")) molkst_c::ndep = 0;
  double ekin_in = 0.0;
  const int kk = find_keyword(keywrd, "KINE");
  const bool lkin = kk > 0;
  if (lkin) {
    const double v = keyword_number(keywrd, kk);
    if (v < 0.0)
      for (int i = 1; i <= std::min<int>(n3, static_cast<int>(start.size())); ++i) start(i) = -start(i);
    out("");
    out("");
    out(fmt::X(10) + " EXCESS KINETIC ENERGY ENTERED INTO SYSTEM =" + F(std::fabs(v), 12, 6));
    if (v < 0.0) out(fmt::X(10) + " KINETIC ENERGY SUPPLIED WAS NEGATIVE, SO INITIAL VELOCITY IS REVERSED");
    ekin_in = std::fabs(v);
  }
  // The start direction: a mode handed over by the force calculation.
  int mode = 1;
  double sign = 1.0;
  if (irc_n) {
    mode = nint(keyword_number(keywrd, find_keyword(keywrd, "IRC="), "*"));
    if (mode < 0) sign = -1.0, mode = -mode;
    const int modes = static_cast<int>(start.size()) / std::max(1, n3);
    if (mode == 0 || mode > modes || mode > static_cast<int>(freqs.size())) {
      const std::string t = "IRC=" + trim_both(fmt::ld(nint(sign * mode))) + " DOES NOT NAME A NORMAL MODE: USE 1 TO " +
                            trim_both(fmt::ld(modes)) + ", OR ITS NEGATIVE FOR THE OTHER DIRECTION";
      out(" " + t);
      karend(t);
      return;
    }
  }
  if (static_cast<int>(start.size()) < n3) {
    // Every caller hands over at least one value per coordinate.
    start.deallocate();
    start.allocate_fill(0.0, n3);
  }
  {
    double s2 = 0.0;
    for (int i = 1; i <= n3; ++i) s2 += start(i) * start(i);
    if (s2 > 0.001) {
      out(fmt::X(10) + " INITIAL VELOCITY IN DRC");
      for (int i = 1; i <= n3; i += 3) out(F(start(i), 16, 5) + F(start(i + 1), 16, 5) + F(start(i + 2), 16, 5));
    }
  }
  // Geometry as Cartesian coordinates.
  if (!((velo || has_keyword(" XYZ")) && !irc_n)) {
    gmetry(geo, coord);
    for (int a = 1; a <= numat; ++a)
      for (int k = 1; k <= 3; ++k) geo(k, a) = coord(k, a);
    coord.fill(0.0);
    na.fill(0);
  }
  for (int a = 1; a <= numat; ++a)
    if (atmass(a) < 0.1) {
      const std::string t = " ATOMIC MASS OF ATOM" + I(a, 3) + " TOO SMALL";
      out(t);
      karend(trim_both(t));
      return;
    }
  // The data set's own variables are watched for turning points.
  int nvar0 = 0;
  bool lvar = false;
  Array2<int> locsave(2, std::max(1, molkst_c::nvar));
  if (has_keyword(" DRC") && molkst_c::nvar > 0 && loc(1, 1) != 0) {
    nvar0 = molkst_c::nvar;
    for (int i = 1; i <= nvar0; ++i) locsave(1, i) = loc(1, i), locsave(2, i) = loc(2, i);
    lvar = true;
  }
  Array1<double> geo0(n3);
  for (int a = 1; a <= numat; ++a)
    for (int k = 1; k <= 3; ++k) {
      const int j = 3 * (a - 1) + k;
      xparam(j) = geo(k, a);
      loc(1, j) = a;
      loc(2, j) = k;
      geo0(j) = geo(k, a);
    }
  molkst_c::nvar = n3;
  const int nvar = n3;
  // Half-life of the kinetic energy, fs.
  double half;
  if (has_keyword("DRC=")) {
    half = keyword_number(keywrd, find_keyword(keywrd, "DRC="));
    out("");
    out("");
    out(fmt::X(10) + " DAMPING FACTOR FOR KINETIC ENERGY =" + F(half, 12, 6));
  } else if (find_keyword(keywrd, "DRC") == 0) {
    half = 0.0;
    if (ekin_in > 1.0e-4)
      for (int i = 1; i <= n3; ++i) start(i) *= ekin_in;
  } else {
    half = 1.0e6;
  }
  half = std::copysign(std::max(1.0e-6, std::fabs(half)), half);
  const bool is_irc = std::fabs(half) < 0.001;
  bool lstart = !irc_n && !ldamp;
  double delt = irc_n ? std::min(1.0e-13, 1.0e-16 * std::pow(0.25 * numat, 4)) : 1.0e-16;
  double& escf = molkst_c::escf;
  escf = 0.0;
  double etot = 0.0, ekin_cur = 0.0, elost = 0.0, t0 = 0.0, t1 = 10.0, devnorm = 0.0;
  int iloop = 1;
  Array1<double> veloc(nvar), grad1(nvar), grad2(nvar), accel(nvar), jerk(nvar), snap(nvar), devsum(nvar);
  bool linject;
  const bool restart = has_keyword("RESTART") && !irc_n;
  if (restart) {
    using restart_file::Got;
    if (!restart_file::open_to_restore()) {
      out(" Restart file either does not exist or is not available for reading");
      karend("Restart file either does not exist or is not available for reading");
      return;
    }
    files::RecordReader r;
    const std::size_t bytes = restart_file::r8s(static_cast<std::size_t>(nvar));
    bool ok = true;
    for (Array1<double>* a : {&xparam, &veloc, &grad, &grad1, &grad2})
      ok = ok && restart_file::next(r, bytes) == Got::ok && r.r8s(a->data(), static_cast<std::size_t>(nvar));
    std::int32_t next = 0;
    ok = ok && restart_file::next(r, 80) == Got::ok && r.r8(etot) && r.r8(escf) && r.r8(ekin_cur) && r.r8(t1) &&
         r.r8(delt) && r.r8(t0) && r.i4(next) && r.r8(molkst_c::gnorm) && r.l4(lstart) && r.r8(elost) &&
         r.r8(devnorm);
    Carried c;
    ok = ok && restart_file::next(r, 4 + 8 * 16 + 4 + 8) == Got::ok && r.l4(c.ldamp) && r.r8(c.damp) &&
         r.r8(c.e_avg) && r.r8(c.e_avg_lag) && r.r8(c.e_ref) && r.r8(c.esc_prev) && r.r8(c.de_prev) &&
         r.r8s(c.past10, 10) && r.l4(c.overshot) && r.r8(c.delt_cap);
    ok = ok && next >= 1 && delt > 0.0 && prtdrc_read_restart();
    restart_file::close();
    if (!ok) {
      out(" Restart file is corrupt");
      karend("Restart file is corrupt");
      return;
    }
    carried = c;
    ldamp = ldamp || c.ldamp;
    iloop = next;
    out("");
    out("");
    out(fmt::X(10) + "CALCULATION RESTARTED, CURRENT KINETIC ENERGY=" + F(ekin_cur, 10, 5));
    out("");
    out("");
    linject = true;
  } else {
    veloc.fill(0.0);
    grad1.fill(0.0);
    grad2.fill(0.0);
    grad.fill(0.0);
    if (irc_n || velo) {
      const long off = static_cast<long>(mode - 1) * nvar;
      for (int i = 1; i <= nvar; ++i) veloc(i) = sign * start(off + i);
      double vc[3] = {0.0, 0.0, 0.0}, mass = 0.0;
      for (int a = 1; a <= numat; ++a) {
        mass += atmass(a);
        for (int k = 0; k < 3; ++k) vc[k] -= atmass(a) * veloc(3 * (a - 1) + k + 1);
      }
      const bool keep_as_read = velo && !irc_n && ekin_in <= 1.0e-5;
      double s = 0.0;
      for (int a = 1; a <= numat; ++a)
        for (int k = 0; k < 3; ++k) {
          double& v = veloc(3 * (a - 1) + k + 1);
          if (!keep_as_read) v += vc[k] / mass;
          s += atmass(a) * v * v;
        }
      if (ekin_in < 1.0e-5) {
        if (velo && !irc_n) {
          ekin_in = kcal_per_amu_cm2_s2 * s;
        } else if (std::fabs(half) > 0.001) {
          const double f = freqs(mode);
          if (f > 105.0) {
            out(" BY DEFAULT, ONE QUANTUM OF ENERGY, EQUIVALENT TO" + F(f, 10, 3) + " CM(-1)");
            out(" WILL BE USED TO START THE DRC");
            ekin_in = f * 0.0028585086;
            out(" THIS REPRESENTS AN ENERGY OF" + F(ekin_in, 7, 2) + " KCALS/MOLE");
          } else {
            out(" THE VIBRATIONAL FREQUENCY (" + F(f, 9, 2) + "CM(-1)) IS TOO SMALL");
            out(" FOR ONE QUANTUM TO BE USED");
            out(" INSTEAD 0.3KCAL/MOLE WILL BE USED TO START THE IRC");
            ekin_in = 0.3;
          }
        } else {
          ekin_in = 0.3;
        }
      }
      if (s < 1.0e-4) {
        out(" SYSTEM IS APPARENTLY NOT MOVING!");
        karend("SYSTEM IS APPARENTLY NOT MOVING!");
        return;
      }
      if (half > 0.1 && half < 10000.0) ekin_in *= 1.0 + 0.06972 / half;
      if (half < -0.1 && half > -10000.0) ekin_in *= 1.0 + 0.06886 / half;
      const double scale = std::sqrt(ekin_in / (kcal_per_amu_cm2_s2 * s));
      if (scale > 1.0e-10) {
        for (int i = 1; i <= nvar; ++i) veloc(i) *= scale;
        if (half > 0.001) ekin_in = 0.0;
      }
      linject = false;
    } else {
      linject = true;
    }
  }
  // The cycles of this run.
  int bigcyc = has_keyword(" BIGCYCLES") ? 4 * nint(keyword_number(keywrd, find_keyword(keywrd, " BIGCYCLES") + 1)) : -1;
  const int cycles = has_keyword(" CYCLES") ? nint(keyword_number(keywrd, find_keyword(keywrd, " CYCLES") + 1)) : 4999;
  int ilast = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(iloop) + cycles));
  devsum.fill(0.0);
  double e_avg = restart ? carried.e_avg : 0.0, e_avg_lag = restart ? carried.e_avg_lag : 0.0;
  double e_ref = restart ? carried.e_ref : 0.0;
  double damp = restart ? carried.damp : 1.0;
  double esc_prev = restart ? carried.esc_prev : 10.0, de_prev = restart ? carried.de_prev : 20.0;
  double weight = restart ? 1.0 : 0.0;
  if (ilast < iloop) return;

  int shown = 0;
  double c_used = 0.0;
  // Sum of m v^2 (1 - damp^2) over the coordinates damped in the last step.
  double lost_last = 0.0;
  bool stopped_early = false;
  // An IRC whose heat of formation rose from one point to the next has
  // stepped across its minimum: from then on the movement target only
  // shortens steps, and the steps stay below 0.8 of the one that rose.
  bool overshot = restart && carried.overshot;
  double delt_cap = restart ? carried.delt_cap : 1.0e30;
  // The restart file: the driver's records of the point just computed and
  // those of the print control, written whole or not at all.
  auto write_restart = [&]() {
    std::vector<files::Record> rec;
    const std::size_t n = static_cast<std::size_t>(nvar);
    for (Array1<double>* a : {&xparam, &veloc, &grad, &grad1, &grad2}) rec.emplace_back().r8s(a->data(), n);
    rec.emplace_back()
        .r8(etot)
        .r8(escf)
        .r8(ekin_cur)
        .r8(t1)
        .r8(delt)
        .r8(t0)
        .i4(iloop + 1)
        .r8(molkst_c::gnorm)
        .l4(lstart)
        .r8(elost)
        .r8(devnorm);
    rec.emplace_back()
        .l4(ldamp)
        .r8(damp)
        .r8(e_avg)
        .r8(e_avg_lag)
        .r8(e_ref)
        .r8(esc_prev)
        .r8(de_prev)
        .r8s(past10, 10)
        .l4(overshot)
        .r8(delt_cap);
    const double escf_point = escf;
    escf = -1.0e9;
    double fifth = lost_last;
    prtdrc(delt, xparam, geo0, ekin_cur, fifth, etot, veloc, locsave, nvar0, lvar, &rec);
    escf = escf_point;
    return restart_file::dump(rec);
  };
  // DUMP=: the restart file at the interval of the job's header, so that a
  // job killed in the run goes on from its last dump (with DUMP=0 after
  // every point).
  double tlast_dump = molkst_c::tleft;
  for (; iloop <= ilast; ++iloop) {
    const double escf_prev = escf;
    // 1-3: energy conservation, injection, damping.
    const double err = etot - ekin_cur - escf;
    double fscale = 1.0;
    if ((ldamp || ekin_cur > 0.2) && linject) {
      etot += ekin_in;
      ekin_in = 0.0;
      linject = false;
    }
    damp = std::sqrt(std::max(1.0e-36, std::pow(0.5, delt * 1.0e15 / half)));
    // 4-6: position step.
    for (int i = 1; i <= nvar; ++i) start(i) = xparam(i);
    for (int a = 1; a <= numat; ++a)
      for (int k = 1; k <= 3; ++k) {
        const int i = 3 * (a - 1) + k;
        const double m = atmass(a);
        if (iloop < 4) {
          snap(i) = 0.0;
          accel(i) = grad(i) / m;
          jerk(i) = (grad(i) - grad1(i)) / m / (t1 * 1.0e15);
        } else {
          const double b = t0 + t1;
          snap(i) = (2.0 / m) * (b * (grad1(i) - grad(i)) - t1 * (grad2(i) - grad(i))) / ((t1 - b) * 1.0e30 * t1 * b);
          accel(i) = grad(i) / m;
          jerk(i) = ((grad(i) - grad1(i)) - 5.0e29 * t1 * t1 * snap(i)) / m / (1.0e15 * t1);
        }
      }
    auto new_position = [&](int i, double dt) {
      return xparam(i) - 1.0e8 * (weight * dt * veloc(i) + 0.5 * dt * dt * accel(i) + 1.6666e14 * dt * dt * dt * jerk(i) +
                                  0.0416666 * 1.0e30 * dt * dt * dt * dt * snap(i));
    };
    if (iloop < 4) {
      for (int i = 1; i <= nvar; ++i) xparam(i) = new_position(i, delt);
    } else {
      for (int i = 1; i <= nvar; ++i) start(i) = new_position(i, delt);
      if (xstep >= 1.0e-5) {
        // At most 100 passes toward the movement target; then the step stands.
        for (int pass = 1; pass <= 100; ++pass) {
          double d2 = 0.0;
          for (int i = 1; i <= nvar; ++i) d2 += (xparam(i) - start(i)) * (xparam(i) - start(i));
          const double r = d2 > 0.0 ? xstep / std::sqrt(d2) : 1.0e30;
          if (r > 0.8 && r < 1.25) break;
          if (r > 1.0 && overshot) break;
          delt *= std::max(0.99, std::min(1.01, r));
          for (int i = 1; i <= nvar; ++i) start(i) = new_position(i, delt);
        }
      }
      for (int i = 1; i <= nvar; ++i) xparam(i) = start(i);
    }
    weight = 1.0;
    // 7: velocity step.
    double vsq = 0.0;
    for (int i = 1; i <= nvar; ++i) {
      vsq += veloc(i) * veloc(i);
      veloc(i) += delt * (accel(i) + 5.0e14 * delt * jerk(i) + 0.166666 * 1.0e30 * delt * delt * snap(i));
    }
    // 8: damping and rescaling.  The factor that restores the total energy
    // is measured against the kinetic energy of the velocities it scales:
    // against that of the point before, it overshot at every turning point,
    // where the kinetic energy grows many times over in one step.
    if (iloop >= 3) {
      double ke_step = 0.0;
      for (int a = 1; a <= numat; ++a)
        for (int k = 1; k <= 3; ++k) ke_step += atmass(a) * veloc(3 * (a - 1) + k) * veloc(3 * (a - 1) + k);
      ke_step *= kcal_per_amu_cm2_s2;
      fscale = std::clamp(1.0 + 0.5 * err / (ke_step * damp + 0.001), 0.8, 1.3);
    }
    double lost = 0.0, ke = 0.0;
    for (int a = 1; a <= numat; ++a)
      for (int k = 1; k <= 3; ++k) {
        const int i = 3 * (a - 1) + k;
        const double m = atmass(a);
        if (ldamp || molkst_c::gnorm > 3.0) {
          ldamp = true;
          lost += m * veloc(i) * veloc(i) * (1.0 - damp * damp);
          veloc(i) *= fscale * damp;
        }
        ke += m * veloc(i) * veloc(i);
      }
    // 9: energy bookkeeping.
    double d0 = elost;
    bool c = lstart;
    if (ldamp) {
      c = true;
      if (!lstart) {
        if (is_irc) {
          delt = 5.0e-16;
          etot = elost + escf_prev;
          d0 = 0.0;
          lost = 0.0;
          ekin_in = 0.0;
        } else if (!lkin) {
          etot -= ekin_in;
        }
        lstart = true;
      }
    }
    lost_last = lost;
    ekin_cur = kcal_per_amu_cm2_s2 * ke;
    if (c && std::fabs(half) > 1.0e-5) etot = etot - ekin_cur / (damp * damp) + ekin_cur;
    elost = d0 + kcal_per_amu_cm2_s2 * lost;
    // 10-16: the new point.
    for (int i = 1; i <= nvar; ++i) {
      grad2(i) = grad1(i);
      grad1(i) = grad(i);
      grad(i) = 0.0;
    }
    if (std::fabs(e_avg) > 1.0e-20) e_avg_lag = 0.99 * e_avg_lag + 0.01 * escf_prev;
    // The bonding of the new point, made from its own geometry; a change
    // tells the print control that its parabolas through this point and
    // the ones before do not follow the heat of one bonding.
    for (int i = 1; i <= nvar; ++i) geo(loc(2, i), loc(1, i)) = xparam(i);
    if (molkst_c::ndep != 0) symtry();
    gmetry(geo, coord);
    if (molkst_c::karerr) return;
    if (remake_bonding()) ++drc_c::bonding_made;
    {
      const BondingHeld made_just_now;
      compfg(xparam, true, escf, true, grad, true);
    }
    if (is_irc && ldamp && iloop > 1 && escf > escf_prev) {
      overshot = true;
      delt_cap = std::min(delt_cap, 0.8 * delt);
    }
    if (e_avg == 0.0) {
      e_avg = escf;
      e_avg_lag = escf + 5.0;
    }
    if (molkst_c::karerr) return;
    if (debug) {
      out("");
      out("");
      out(" Point calculated:    " + I(iloop, 8));
      out(" Heat of formation:    " + F(escf, 13, 5));
      out(" Calculated energy change:" + F(elost, 10, 5));
      out(" Predicted energy change:" + F(etot - escf, 11, 5));
      out(" Cumulative error:       " + F(escf + elost - etot, 11, 5));
      out(" 'Time' interval (fs):" + F(delt * 1.0e15, 9, 4));
      auto atoms = [&](const std::string& head, auto value) {
        out(head);
        for (int a = 1; a <= numat; ++a) {
          const int i = 3 * (a - 1);
          out(" " + elemts_c::elemnt(nat(a)) + F(value(i + 1), 15, 4) + F(value(i + 2), 17, 4) +
              F(value(i + 3), 17, 4));
        }
      };
      atoms(" Geometry supplied to COMPFG in DRC", [&](int i) { return xparam(i); });
      out("");
      atoms(" Forces (gradients) acting on atoms", [&](int i) { return grad(i); });
      out("");
      if (vsq > 1.0)
        atoms(" Velocity of atoms, in cm/sec", [&](int i) { return -veloc(i); });
      else
        atoms(" Acceleration of atoms, in 10^(-14)cm/(sec*sec) = 10^10 Angstroms/(fs**2)",
              [&](int i) { return -1.0e-14 * accel(i); });
    }
    e_avg = 0.99 * e_avg + 0.01 * escf;
    if (iloop >= 3) {
      double d2 = 0.0;
      for (int a = 1; a <= numat; ++a) {
        double gg = 0.0, vv = 0.0;
        for (int k = 1; k <= 3; ++k) {
          const int i = 3 * (a - 1) + k;
          gg += grad(i) * grad(i);
          vv += veloc(i) * veloc(i);
        }
        const double f = std::sqrt(gg / (vv + 1.0e-20));
        for (int k = 1; k <= 3; ++k) {
          const int i = 3 * (a - 1) + k;
          devsum(i) += f * veloc(i) + grad(i);
          d2 += devsum(i) * devsum(i);
        }
      }
      devnorm = std::sqrt(d2);
    }
    {
      double g2 = 0.0;
      for (int i = 1; i <= nvar; ++i) g2 += grad(i) * grad(i);
      molkst_c::gnorm = std::sqrt(g2);
    }
    for (int i = 1; i <= nvar; ++i) grad(i) *= to_acceleration;
    if (iloop == 1)
      for (int i = 1; i <= nvar; ++i) grad1(i) = grad(i);
    t0 = t1;
    t1 = delt;
    double dgrad = 0.0;
    for (int i = 1; i <= nvar; ++i) {
      const double d = (grad(i) - grad1(i)) / to_acceleration;
      dgrad += d * d;
    }
    // 23-24: the next time step, and the ends of the run.
    if (is_irc) {
      const double e = std::fabs(escf + elost - e_ref) + 1.0e-20;
      e_ref = escf + elost;
      delt *= std::pow(std::min(2.0, 0.0002 * accu / e), 0.25);
      if (iloop > (eps ? 300 : 30) && ekin_in < 1.0e-5 && e_avg_lag - e_avg < 1.0e-4) {
        out("");
        out("");
        out(" IRC CALCULATION COMPLETE ");
        return;
      }
    } else {
      double d = delt * std::min(1.05, 10.0 * accu / (dgrad + 1.0e-4));
      d = std::min(d, 3.0e-15 * accu);
      past10[9] = molkst_c::gnorm;
      double s = 0.0;
      for (int k = 0; k < 9; ++k) s += std::fabs(past10[k] - past10[k + 1]);
      for (int k = 0; k < 9; ++k) past10[k] = past10[k + 1];
      // Motion has stopped only when the gradient is small as well as
      // constant and next to no kinetic energy is left: a fast molecule
      // crossing a stretch of constant gradient goes on.
      if (gnorm_lim > s && molkst_c::gnorm < gnorm_lim && ekin_cur < resting_kinetic_energy) {
        out("");
        out("");
        out(" GRADIENT CONSTANT AND SMALL -- ASSUME ALL MOTION STOPPED");
        out(" TO CONTINUE, USE KEYWORD 'GNORM=0'");
        return;
      }
      delt = std::min(d, 2.0e-15);
    }
    if (is_irc) delt = std::min(delt, delt_cap);
    delt = std::max(delt_min, delt);
    // A trajectory that has run out of finite numbers (a negative half-life
    // feeds energy in without bound) has no next point: the run ends.
    bool finite = std::isfinite(escf) && std::isfinite(etot) && std::isfinite(ekin_cur);
    for (int i = 1; i <= nvar && finite; ++i)
      finite = std::isfinite(xparam(i)) && std::isfinite(grad(i)) && std::isfinite(veloc(i));
    if (!finite) {
      const std::string t = "THE TRAJECTORY IS NO LONGER FINITE AT POINT " + trim_both(fmt::ld(iloop)) +
                            ": ITS POSITIONS, VELOCITIES, ENERGY OR FORCES OVERFLOWED";
      out("");
      out(" " + t);
      karend(t);
      return;
    }
    double fifth = 0.0;
    if (std::fabs(half) < 1.0e-5)
      prtdrc(delt, xparam, geo0, elost, devnorm, etot, veloc, locsave, nvar0, lvar);
    else
      prtdrc(delt, xparam, geo0, ekin_cur, fifth, etot, veloc, locsave, nvar0, lvar);
    if (molkst_c::karerr) return;
    // 26: BIGCYCLES counts the turnings of the potential energy.
    if (!is_irc) {
      const double de = escf - esc_prev;
      if (iloop > 10 && de / de_prev < 0.0 && bigcyc > 0) {
        if (--bigcyc == 0) ilast = iloop;
      }
      de_prev = de;
      esc_prev = escf;
    }
    // 27-28: time.
    const double now = second(2);
    c_used = now - time_ref;
    time_ref = now;
    molkst_c::tleft -= c_used;
    if (iw0_caller >= 0) {
      const int p = static_cast<int>(std::lround(static_cast<float>(100.0 * iloop / ilast)));
      if (p != shown) {
        shown = p;
        molkst_c::line = I(p, 4) + "% of DRC/IRC done";
        chanel_c::iw0 = iw0_caller;
        to_screen(molkst_c::line);
        chanel_c::iw0 = -1;
      }
    }
    if (iloop == ilast || molkst_c::tleft < 3.0 * c_used) {
      stopped_early = iloop != ilast;
      break;
    }
    if (tlast_dump - molkst_c::tleft > molkst_c::tdump || molkst_c::tdump <= 0.0) {
      if (!write_restart()) {
        karend(restart_file::cannot_write);
        return;
      }
      tlast_dump = molkst_c::tleft;
    }
  }
  // Restart dump and end.
  if (!write_restart()) {
    karend(restart_file::cannot_write);
    return;
  }
  for (int a = 1; a <= numat; ++a)
    for (int k = 1; k <= 3; ++k) geo(k, a) = coord(k, a);
  coord.fill(0.0);
  na.fill(0);
  if (!stopped_early) {
    out("");
    out(fmt::X(10) + " NUMBER OF CYCLES EXCEEDED, RESTART FILE WRITTEN");
    out(fmt::X(10) + " Number of cycles allowed in this run =" + I(cycles + 1, 7));
    out(fmt::X(10) + " To increase the number of cycles, use keyword \"CYCLES=n\",");
    out(fmt::X(10) + " where \"n\" is the number of cycles you want to run");
  } else {
    out("");
    out(fmt::X(10) + " RUNNING OUT OF TIME, RESTART FILE WRITTEN");
    note_job_not_converged();
  }
}

}  // namespace karvo
