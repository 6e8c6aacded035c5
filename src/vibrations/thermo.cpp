// Ideal-gas, rigid-rotor, harmonic-oscillator thermochemistry over a range
// of temperatures.
#include <cmath>
#include <string>
#include <vector>

#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "vibrations/vibrations.h"

namespace karvo {

namespace {
void out(const std::string& s) { files::write_line(chanel_c::iw, s); }
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
}  // namespace

// Parses a private copy of the keyword line, blanking each piece once it is read so that the next
// search finds the following delimiter. Without THERMO, or with no bounds in it, the defaults
// stand: 298, then 200 to 400 K in steps of 10, 22 entries in all.
std::vector<double> thermo_temperatures() {
  std::string copy = molkst_c::keywrd;
  // At most one of the two spellings is expected, so the sum is the position of the one present,
  // or 0.
  const int i = index(copy, "THERMO(") + index(copy, "THERMO=(");
  int t1 = 200, r = 200, s = 10;
  if (i != 0) {
    // Commas and parentheses of other keywords, before or after this one, would otherwise be taken
    // for its own.
    blank(copy, 1, i);
    const int close = index(copy, ")");
    if (close > 0) blank(copy, close, static_cast<int>(copy.size()));
    t1 = nint(keyword_number(copy, i));
    // The reset comes before the range is formed, so THERMO(50,300) spans 100 to 300 K with r =
    // 200.
    if (t1 < 100) {
      out("");
      out("");
      out(sp(10) + "TEMPERATURE RANGE STARTS TOO LOW, LOWER BOUND IS RESET TO 100K");
      t1 = 100;
    }
    const int c1 = index(copy, ",");
    // Below t1 on purpose: a missing upper bound then counts as an invalid one and the default
    // span of 200 K applies, so THERMO(300) runs from 300 to 500 K.
    int t2 = t1 - 1;
    if (c1 > 0) {
      blank(copy, c1, c1);
      t2 = nint(keyword_number(copy, c1));
    }
    if (c1 == 0 || t2 < t1) {
      r = 200;
      s = 10;
    } else {
      const int c2 = index(copy, ",");
      r = t2 - t1;
      if (c2 > 0) {
        blank(copy, c2, c2);
        s = nint(keyword_number(copy, c2));
        // A step of zero would divide by zero in the count below.
        if (s <= 0) s = 1;
      } else {
        // About ten intervals, rounded to a convenient step: a range of 300 K gives 30, which
        // becomes 20 and yields 16 temperatures.
        s = r / 10;
        if (s <= 1)
          s = 1;
        else if (s < 5)
          s = 2;
        else if (s < 10)
          s = 5;
        else if (s < 20)
          s = 10;
        else if (s < 50)
          s = 20;
        else if (s < 100)
          s = 50;
        // Caps derived steps only; a step given by the user is kept as it is.
        s = std::min(s, 100);
      }
    }
  }
  std::vector<double> temps{298.0};
  // Integer division keeps the last temperature within the range: r = 205 and s = 20 give 11
  // values, ending at t1 + 200.
  const long n = (static_cast<long>(r) + s) / s;
  // A request for 298 K alone yields a single entry, which thermo recognises by the size of the
  // list.
  if (n == 1 && std::fabs(t1 - 298.0) < 1.0e-4) return temps;
  for (long k = 0; k < n; ++k) temps.push_back(static_cast<double>(t1 + k * static_cast<long>(s)));
  return temps;
}

void thermo(double a, double b, double c, bool linear, double sym, View1<double> freq, int nvib, double heat) {
  using funcon_c::fpc;
  // Called before the heading because it may print its own message about the lower bound.
  const std::vector<double> temps = thermo_temperatures();
  out("");
  out("");
  out(fixed(molkst_c::title, 241));
  out(fixed(molkst_c::koment, 241));
  out("");
  out("");
  out(sp(10) + (linear ? "MOLECULE IS LINEAR" : "MOLECULE IS NOT LINEAR"));
  out("");
  out(sp(10) + "THERE ARE" + fmt::I(nvib, nvib > 99 ? 5 : 3) + " GENUINE VIBRATIONS IN THIS SYSTEM");
  out(sp(10) + "THIS THERMODYNAMICS CALCULATION IS LIMITED TO");
  out(sp(10) + "MOLECULES WHICH HAVE NO INTERNAL ROTATIONS");
  for (int k = 0; k < 4; ++k) out("");
  out(sp(20) + "CALCULATED THERMODYNAMIC PROPERTIES");
  out(sp(42) + "*");
  out("   TEMP. (K)   PARTITION FUNCTION   H.O.F.    ENTHALPY  HEAT CAPACITY ENTROPY");
  out("                                   KCAL/MOL   CAL/MOLE    CAL/K/MOL  CAL/K/MOL");
  out("");
  for (int j = 1; j <= nvib; ++j) freq(j) = std::fabs(freq(j));
  const double r = fpc(5);
  // Converts a wavenumber to a temperature, so that x * f below is the dimensionless exponent of
  // the Boltzmann factor.
  const double c1 = fpc(6) * fpc(8) / fpc(7);
  const double wt = molkst_c::mol_weight;
  // Zero or missing rotational constants (an atom, a failed axis) give no
  // rotational terms rather than a log or root of zero.
  const bool rotor = nvib > 0 && (linear ? a > 0.0 : a * b * c > 0.0);
  double h298 = 0.0, cp_last = 0.0, s_last = 0.0;
  for (std::size_t it = 0; it < temps.size(); ++it) {
    const double t = std::trunc(temps[it]);
    const double x = c1 / t;
    double qv = 1.0, hv = 0.0, cv = 0.0, sv1 = 0.0, sv2 = 0.0;
    for (int j = 1; j <= nvib; ++j) {
      const double f = freq(j);
      // As f approaches zero, 1 - e does too, and the divisions and the logarithm below would
      // fail.
      if (f < 1.0e-4) continue;
      const double e = std::exp(-x * f);
      qv /= 1.0 - e;
      hv += f * e / (1.0 - e);
      cv += f * f * e / ((1.0 - e) * (1.0 - e));
      sv1 += f * e / (1.0 - e);
      sv2 += std::log(1.0 - e);
    }
    hv *= r * c1;
    cv *= r * x * x;
    // Entropy as H/T + R ln q, with ln q summed mode by mode instead of taken from the product qv.
    const double sv = r * (x * sv1 - sv2);
    double qr = 0.0, hr = 0.0, cr = 0.0, sr = 0.0;
    if (rotor && !linear) {
      qr = std::sqrt(M_PI / (a * b * c)) * std::pow(t / c1, 1.5) / sym;
      hr = 1.5 * r * t;
      cr = 1.5 * r;
      // Equals R (ln qr + 3/2), with the logarithm split into its factors.
      sr = r * (1.5 * std::log(t / c1) + 1.5 - std::log(sym) + 0.5 * std::log(M_PI / (a * b * c)));
    } else if (rotor) {
      qr = t / (c1 * sym * a);
      hr = r * t;
      cr = r;
      sr = r * (std::log(qr) + 1.0);
    }
    const double qi = qv * qr, hi = hv + hr, ci = cv + cr, si = sv + sr;
    const double qt = std::pow(2.0 * M_PI * wt * fpc(8) * t / (fpc(10) * c1 * fpc(6)), 1.5);
    const double ht = 2.5 * r * t, ct = 2.5 * r;
    // The factor 0.6 turns the 5/2 power of the temperature into the 3/2 power of the mass, as in
    // the Sackur-Tetrode equation.
    const double st = 4.96804 * (std::log(t) + 0.6 * std::log(wt)) - 2.31482;
    const double h = hi + ht, cp = ci + ct, s = si + st;
    // Relies on 298 K being first in the list; the heat of formation in that row is then exactly
    // heat. The enthalpies are in cal and heat in kcal, hence the division by 1000.
    if (it == 0) h298 = h;
    const double hof = heat + (h - h298) / 1000.0;
    // (The partition functions may pass the range of the numbers, for many
    // soft modes at a high temperature, while the sums stay right.)
    const double sums[] = {hv, cv, sv, hr, cr, sr, hi, ci, si, ht, ct, st, hof, h, cp, s};
    const std::string what = "thermodynamic quantities at " + trim_both(fmt::F(t, 16, 2)) + " K";
    // Stopping here leaves the rows already printed, but no footnotes and no stored results.
    if (!finite_result(what, sums, 16)) return;
    // Each value of the row in its printed field (a temperature of
    // 10,000 K or more was printed as asterisks).
    const double enthalpies[] = {hv, hr, hi, ht}, others[] = {cv, sv, cr, sr, ci, si, ct, st, cp, s};
    if (!finite_result(what, &t, 1, 7, 2) || !finite_result(what, enthalpies, 4, 17, 4) ||
        !finite_result(what, others, 10, 11, 4) || !finite_result(what, &hof, 1, 17, 3) ||
        !finite_result(what, &h, 1, 13, 4))
      return;
    // The widths here and in the TOT line must agree with those passed to finite_result above.
    auto row = [](double q, double hh, double cc, double ss) {
      return fmt::D(q, 15, 4) + sp(10) + fmt::F(hh, 17, 4) + fmt::F(cc, 11, 4) + fmt::F(ss, 11, 4);
    };
    out("");
    out(fmt::F(t, 7, 2) + "  VIB." + row(qv, hv, cv, sv));
    out(sp(9) + "ROT." + row(qr, hr, cr, sr));
    out(sp(9) + "INT." + row(qi, hi, ci, si));
    out(sp(9) + "TRA." + row(qt, ht, ct, st));
    out(sp(9) + "TOT." + sp(12) + fmt::F(hof, 17, 3) + fmt::F(h, 13, 4) + fmt::F(cp, 11, 4) + fmt::F(s, 11, 4));
    cp_last = cp;
    s_last = s;
  }
  out("");
  out(sp(3) + "*: NOTE: HEATS OF FORMATION ARE RELATIVE TO THE");
  out(sp(12) + "ELEMENTS IN THEIR STANDARD STATE AT 298K");
  out(sp(12) + "  (=  Standard Enthalpy of Formation).");
  out("");
  out(sp(12) + "Hvib:  Zero-point energy is not included.");
  out(sp(12) + "       frequencies of less than zero cm-1 are not included.");
  out(sp(12) + "Hrot = (3/2)RT");
  out(sp(12) + "Htra = (3/2)RT + pV = (5/2)RT");
  out("");
  out(sp(12) + "Heat capacity is Cp, not Cv");
  web_message(chanel_c::iw, "thermochemistry.html");
  // Only the run at 298 K alone hands its heat capacity and entropy on through molkst_c.
  if (temps.size() == 1) {
    molkst_c::temp_1 = cp_last;
    molkst_c::temp_2 = s_last;
  }
}

}  // namespace karvo
