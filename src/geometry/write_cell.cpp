// Cell lines of crystals: edges, angles, volume, density and heat per
// formula unit; the pressure that holds each Cartesian translation vector.
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/geometry.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "optimizers/ef_c.h"

namespace karvo {
namespace {

int last_screen_step = 0;  // step of the last line written to the screen channel

// MERS= entries, a zero entry counting as one repeat unit.
int mer(int k) { return std::max(molkst_c::mers(k), 1); }

double length(int k) {
  using common_arrays_c::tvec;
  return std::sqrt(tvec(1, k) * tvec(1, k) + tvec(2, k) * tvec(2, k) + tvec(3, k) * tvec(3, k));
}

// Angle between vectors k and l, degrees, by the law of cosines.
double angle(int k, int l) {
  using common_arrays_c::tvec;
  const double u = length(k), w = length(l);
  double d2 = 0.0;
  for (int j = 1; j <= 3; ++j) d2 += (tvec(j, l) - tvec(j, k)) * (tvec(j, l) - tvec(j, k));
  // Rounding can push the cosine of nearly parallel vectors slightly past 1, where acos has no
  // value. Sides 3 and 4 with a squared distance of 25 give 0, hence 90 degrees.
  const double c = std::clamp((u * u + w * w - d2) / (2.0 * u * w), -1.0, 1.0);
  return std::acos(c) * 57.295779513;
}

}  // namespace

// Takes the count from Z= and MERS= if sensible: cells 2, 2, 1 with Z = 4 give 16, or 8 with BCC.
// Otherwise it is derived from the element counts. The result can be 0, so callers raise it to at
// least 1 before dividing.
int formula_units() {
  using namespace molkst_c;
  // A Z= that is not a sensible count (below 1, or cells of more than a
  // million formula units) is passed over: the count of the elements follows.
  const double z = has_keyword(" Z=") ? std::round(keyword_number(keywrd, index(keywrd, " Z="))) : 0.0;
  const double units = static_cast<double>(mer(1)) * mer(2) * mer(3) * z;
  if (z >= 1.0 && units >= 1.0 && units <= 1.0e6) {
    int u = static_cast<int>(units);
    if (has_keyword(" BCC")) u /= 2;
    return u;
  }
  int counts[101] = {};
  for (int i = 1; i <= numat; ++i) {
    const int e = common_arrays_c::nat(i);
    if (e >= 1 && e <= 100) ++counts[e];
  }
  int m = 1000;
  for (int e = 1; e <= 100; ++e)
    if (counts[e] != 0) m = std::min(m, counts[e]);
  // Looks for the smallest multiplier that makes all element ratios whole. With 8 Al and 12 O the
  // smallest count is 8; t = 1 gives 1.5 for O, t = 2 gives 3, so the answer is 8 / 2 = 4 units of
  // Al2O3. If none up to 9 fits, 10 is used.
  int j = 10;
  for (int t = 1; t <= 9 && j == 10; ++t) {
    bool whole = true;
    for (int e = 1; e <= 100 && whole; ++e) {
      if (counts[e] == 0) continue;
      const double x = static_cast<double>(counts[e]) * t / m;
      whole = std::fabs(x - std::round(x)) < 1e-5;
    }
    if (whole) j = t;
  }
  return m / j;
}

void reset_write_cell_state() { last_screen_step = 0; }

void write_cell(int channel) {
  using namespace molkst_c;
  if (channel < 0 || gui) return;
  if (channel == 0) {
    // Repeated calls within one optimization step write a single line to the screen; other
    // channels are not limited this way.
    if (ef_c::nstep == last_screen_step) return;
    last_screen_step = ef_c::nstep;
  }
  // The counts are divisors below, so all three must be positive.
  if (mers(1) <= 0 || mers(2) <= 0 || mers(3) <= 0) return;
  const double f = has_keyword(" BCC") ? 2.0 : 1.0;
  const double v = volume(common_arrays_c::tvec, 3);
  const int u = std::max(formula_units(), 1);
  std::string s = fmt::I(ef_c::nstep + 1, 4) + " a, b, c, alpha, beta, gamma:";
  // A vector of 10 spanning two repeat units prints as 5, or as 10 with BCC.
  for (int k = 1; k <= 3; ++k) s += fmt::F(f * length(k) / mers(k), 7, 3);
  s += fmt::F(angle(2, 3), 7, 2) + fmt::F(angle(1, 3), 7, 2) + fmt::F(angle(1, 2), 7, 2);
  s += " Vol:" + fmt::F(v / (mers(1) * mers(2) * mers(3)), 8, 2);
  // The factor 1.0e24 converts cubic angstroms to cubic centimetres. Weight and volume both refer
  // to the whole cluster, so no division by repeat units is needed.
  s += " Density:" + fmt::F(mol_weight * 1.0e24 / (funcon_c::fpc(10) * v), 6, 3);
  // The gradient norm of u equal units grows as the square root of u, so a norm of 8 over four
  // units prints as 4.
  s += " HoF:" + fmt::F(escf / u, 10, 3) + " Grad:" + fmt::F(gnorm / std::sqrt(static_cast<double>(u)), 7, 2);
  files::write_line(channel, trim(s));
}

void write_unit_cell_hof(int channel) {
  using molkst_c::escf;
  if (channel < 0) return;
  const int u = std::max(formula_units(), 1);
  const std::string s = std::string(10, ' ') + "H.o.F. per unit cell    =" + fmt::F(escf / u, 17, 5) + " KCAL, for" +
                        fmt::I(u, 4) + " unit cells";
  if (channel == 0)
    to_screen(s);
  else
    files::write_line(channel, trim(s));
}

// Walks through the optimized parameters and handles a translation vector once three successive
// ones belong to the same atom of label 107. A vector with fewer optimized components is passed
// over.
void write_pressure(int channel) {
  using namespace molkst_c;
  using namespace common_arrays_c;
  if (channel < 0 || nvar == 0) return;
  const auto put = [&](const std::string& s) {
    if (channel == 0)
      to_screen(s);
    else
      files::write_line(channel, trim(" " + s));  // free layout: one blank first
  };
  const double n_a = funcon_c::fpc(10);
  int got = 0, atom = 0;
  int first = 0;
  int stored = 0;
  bool heading = false;
  for (int v = 1; v <= nvar; ++v) {
    const int i = loc(1, v);
    if (labels(i) != 107) {
      got = 0;
      continue;
    }
    if (got == 0 || i != atom) {
      atom = i;
      got = 0;
      first = v;
    }
    if (++got < 3) continue;
    got = 0;
    if (na(atom) != 0) {
      if (channel == 0 || std::fabs(pressure) > 0.01) {
        put("The pressure required to constrain translation vectors");
        put("can only be calculated if Cartesian coordinates are used.");
      }
      return;
    }
    double x2 = 0.0, gx = 0.0;
    for (int k = 0; k < 3; ++k) {
      x2 += xparam(first + k) * xparam(first + k);
      gx += grad(first + k) * xparam(first + k);
    }
    const double len = std::sqrt(x2);
    if (len < 1e-20) continue;
    const double force = gx / len;
    // The gradient along the vector times its length, over the volume, is in kcal/mol per cubic
    // angstrom; the factor converts it to pascals. A product of -10 with a volume of 100 gives
    // about 0.69 GPa.
    const double p = -force * len * (4.184e33 / n_a) / volume(tvec, 3);
    if (std::fabs(p) < 1e-20) continue;
    if (!heading) put(std::string(10, ' ') + "Pressure required to constrain translation vectors");
    heading = true;
    const double net = (p - pressure * 4.184e33 / n_a) * 1.0e-9;
    // Results are packed in the order found, so a skipped vector leaves no gap, and those beyond
    // the third are printed but not stored.
    if (stored < 3) press(++stored) = net;
    put(std::string(10, ' ') + "Tv(" + fmt::I(atom, 4) + ")  Pressure:" + fmt::F(net, 7, 2) + " GPa");
  }
}

}  // namespace karvo
