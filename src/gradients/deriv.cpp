// Gradient driver: the Cartesian derivatives of the heat of formation
// (dxyz), the dispersion, field and pressure terms, the transformation to
// the optimisation variables (grad), the internal-coordinate guard, the
// full-SCF replacement and the AIDER reference correction.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "corrections/corrections.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry_c.h"
#include "gradients/derivs_c.h"
#include "gradients/gradients.h"
#include "gradients/state.h"
#include "input/keywords.h"
#include "input/readmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "results/results.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using namespace molkst_c;

constexpr int aider_unit = 8;  // the data-set file itself, read for AIDER

// Keyword switches and sizes read once per calculation by set_up. aifrst is true only between
// reading the reference derivatives and the first gradient that turns them into a correction.
struct Settings {
  int icalcn = INT_MIN;
  bool debug = false, field = false, large = false, precise = false, dh = false, guard = false, ci = false,
       scf1 = false, aider = false, aifrst = false, halfe = false;
  double grlim = 0.01, step = 1.0e-7;
  long nw2 = 0;
} cfg;

void out(const std::string& s) { files::write_line(chanel_c::iw, s); }

// Values f(i), i = 0..n-1, per printed per line, each as F(w, d).
template <typename F>
void print_values(int n, int per, int w, int d, F f) {
  // f takes 0-based indices, while the arrays printed are 1-based, hence the i + 1 in many of the
  // callers.
  std::string l;
  for (int i = 0; i < n; ++i) {
    l += fmt::F(f(i), w, d);
    if ((i + 1) % per == 0) {
      out(l);
      l.clear();
    }
  }
  if (!l.empty()) out(l);
}

void heading(const std::string& text) {
  out("");
  out(text);
  out("");
}

// A number in free format: an optional sign, digits with a point, an
// exponent E or D; nothing else.
bool parse_number(const std::string& token, double& v) {
  std::string t = token;
  // strtod does not know the Fortran exponent letter D, so 1.5D-3 is read as 1.5E-3, that is
  // 0.0015. The final test refuses an empty token, trailing characters such as in 1.5x, and values
  // that overflow.
  for (char& c : t)
    if (c == 'D' || c == 'd') c = 'E';
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return end != t.c_str() && *end == '\0' && std::isfinite(v);
}

// The AIDER reference derivatives of the data set, mapped to the variables;
// false when the job ends.
bool read_reference() {
  using namespace common_arrays_c;
  using derivs_c::aidref;
  const std::string name = trim(chanel_c::job_fn);
  isok = false;
  // The number of internal coordinates: one for a diatomic, 6 for four atoms. The list is read in
  // this order whatever variables are optimised.
  const int n = natoms <= 2 ? 1 : 3 * natoms - 6;
  aidref.deallocate();
  // The array first takes the n values as read and then the nvar mapped ones, so it is sized for
  // the longer list; entries not read stay zero.
  aidref.allocate_fill(0.0, std::max(nvar, n));
  auto not_present = [] {
    out("");
    out("");
    out(" KEYWORD \"AIDER\" SPECIFIED, BUT NOT");
    out(" PRESENT AFTER Z-MATRIX.  JOB STOPPED");
    karend("KEYWORD \"AIDER\" SPECIFIED, BUT NOT PRESENT AFTER Z-MATRIX.  JOB STOPPED");
    return false;
  };
  // The first data set of the file is read from the data-set file itself; a
  // later one from the working copy, from where that data set begins (the
  // file's first AIDER block belongs to the first data set).  The working
  // copy is left where the reader had it.
  const long start = readmo_c::data_set_start;
  const bool later = start > 0 && files::is_open(chanel_c::ir);
  const int unit = later ? chanel_c::ir : aider_unit;
  const long resume = later ? files::position(unit) : -1;
  // Every exit after the unit has been opened or repositioned must pass through here, otherwise
  // the main reader would resume at the wrong line or the unit would stay open. A failed open
  // returns without it, as there is nothing to undo.
  auto finish = [&] {
    if (later)
      files::reposition(unit, resume);
    else
      files::close_unit(unit);
  };
  if (later)
    files::reposition(unit, start);
  else if (files::open_to_read(aider_unit, name) != 0)
    return not_present();
  std::string line;
  bool eof = false;
  // The first line containing AIDER is taken as the keyword line, the second one as the heading of
  // the values. Each search gives up after 1000 lines, and upper makes both insensitive to case.
  for (int k = 0; k < 1000; ++k) {
    if (files::read_line(unit, line, 400) != 0) {
      eof = true;
      break;
    }
    if (upper(line).find("AIDER") != std::string::npos) break;
  }
  bool found = false;
  if (!eof)
    for (int k = 0; k < 1000; ++k) {
      if (files::read_line(unit, line, 400) != 0) break;
      if (upper(line).find("AIDER") != std::string::npos) {
        found = true;
        break;
      }
    }
  if (!found) {
    finish();
    return not_present();
  }
  std::vector<double> values;
  bool fault = false;
  // The n values may be spread over several lines, with blanks, commas or tabs between them.
  // Anything after the n-th value on a line is ignored, while the end of the file or an unreadable
  // token before it is a fault.
  while (static_cast<int>(values.size()) < n) {
    if (files::read_line(unit, line) != 0) {
      fault = true;
      break;
    }
    for (char& c : line)
      if (c == ',' || c == '\t') c = ' ';
    std::size_t at = 0;
    while (static_cast<int>(values.size()) < n) {
      at = line.find_first_not_of(' ', at);
      if (at == std::string::npos) break;
      std::size_t e = line.find(' ', at);
      if (e == std::string::npos) e = line.size();
      double v = 0.0;
      if (!parse_number(line.substr(at, e - at), v)) {
        fault = true;
        break;
      }
      values.push_back(v);
      at = e;
    }
    if (fault) break;
  }
  finish();
  // The copy is made before the fault is handled, so that the message can show what was read, with
  // zeros for the rest.
  for (std::size_t k = 0; k < values.size(); ++k) aidref(static_cast<long>(k) + 1) = values[k];
  if (fault) {
    out("");
    out("");
    out("  FAULT IN READ OF AB INITIO DERIVATIVES");
    out("  DERIVATIVES READ IN ARE AS FOLLOWS");
    print_values(n, 6, 12, 6, [&](int i) { return aidref(i + 1); });
    karend("FAULT IN READ OF AB INITIO DERIVATIVES");
    return false;
  }
  heading(" AB-INITIO DERIVATIVES IN KCAL/MOL/(ANGSTROM OR RADIAN)");
  print_values(n, 5, 12, 6, [&](int i) { return aidref(i + 1); });
  // Mapping goes through a second vector, since writing into aidref directly could overwrite a
  // value that a later variable still needs.
  std::vector<double> mapped(static_cast<std::size_t>(nvar));
  for (int i = 1; i <= nvar; ++i) {
    const int j = loc(1, i), k = loc(2, i);
    // Position of coordinate k of atom j in the internal list. Atom 2 has entry 1, atom 3 entries
    // 2 and 3, and from atom 4 on there are three each: j = 4, k = 2 gives 12 - 9 + 2 = 5. A
    // position beyond n gets zero.
    const int at = j >= 4 ? 3 * j - 9 + k : j == 3 ? k + 1 : 1;
    mapped[i - 1] = at <= n ? aidref(at) : 0.0;
  }
  for (int i = 1; i <= nvar; ++i) aidref(i) = mapped[i - 1];
  heading(" AB-INITIO DERIVATIVES FOR VARIABLES");
  print_values(nvar, 5, 12, 6, [&](int i) { return aidref(i + 1); });
  if (ndep > 0) {
    using symmetry_c::idepfn;
    using symmetry_c::locpar;
    // A symmetry-related coordinate moves with its reference variable, so the reference derivative
    // is multiplied by the number of coordinates moved: two dependants give a factor of 3.
    // Function 14 is counted as a dependant of the third coordinate too.
    for (int i = 1; i <= nvar; ++i) {
      const int j = loc(1, i), k = loc(2, i);
      int count = 0;
      for (int m = 1; m <= ndep; ++m)
        if (locpar(m) == j && (idepfn(m) == k || (k == 3 && idepfn(m) == 14))) ++count;
      aidref(i) *= 1 + count;
    }
    heading(" AB-INITIO DERIVATIVES AFTER SYMMETRY WEIGHTING");
    print_values(nvar, 5, 12, 6, [&](int i) { return aidref(i + 1); });
  }
  return true;
}

// Settings of a new calculation; false when the job ends.
bool set_up() {
  using derivs_c::work2;
  cfg.icalcn = numcal;
  cfg.debug = has_keyword(" DERIV");
  cfg.field = has_keyword(" FIELD");
  cfg.large = has_keyword("LARGE");
  cfg.precise = has_keyword(" PREC");
  cfg.dh = has_keyword(" PM6-D") || has_keyword(" PM6-H") || has_keyword(" PM7");
  // The guard applies to molecules alone (id = 0) and only when at least 3N - 6 variables are
  // optimised. With fewer, large Cartesian derivatives beside small internal ones are to be
  // expected.
  cfg.guard = (has_keyword(" TS") || has_keyword(" NLLSQ") || has_keyword(" SIGMA")) && !has_keyword(" XYZ") &&
              !has_keyword("GEO-OK") && nvar >= 3 * numat - 6 && id == 0;
  cfg.ci = has_keyword(" C.I.");
  cfg.scf1 = has_keyword(" 1SCF");
  cfg.aider = has_keyword("AIDER");
  cfg.grlim = cfg.precise ? 0.0001 : 0.01;
  cfg.step = 1.0e-7;
  // True for an explicit C.I. or for a partly filled shell whose occupancy is neither 0 nor 2;
  // deriv then chooses between the analytical relaxation and the NOANCI rule.
  cfg.halfe = cfg.ci || (nopen > nclose && std::fabs(fract - 2.0) > 1.0e-20 && std::fabs(fract) > 1.0e-20);
  // Space for blocks of the Jacobian. The term 6 * l123 * natoms provides two rows of 3 * natoms *
  // l123 entries, the smallest block deriv works with.
  cfg.nw2 = has_keyword(" SADDLE") ? std::max<long>(mpack, 9L * natoms * natoms)
                                    : std::max<long>(mpack, 6L * l123 * natoms);
  try {
    work2.deallocate();
    work2.allocate(cfg.nw2);
  } catch (const std::bad_alloc&) {
    memory_error("deriv");
    return false;
  }
  common_arrays_c::errfn.fill(0.0);
  derivs_c::aidref.deallocate();
  derivs_c::aidref.allocate_fill(0.0, std::max(nvar, 1));
  cfg.aifrst = false;
  // With RESTART nothing is read and aifrst stays false, so aicorr is applied as it stands instead
  // of being formed anew.
  if (cfg.aider && !has_keyword(" RESTART")) {
    cfg.aifrst = true;
    if (!read_reference()) return false;
  }
  return true;
}

// Column of atom a in the image of cell offsets (i1, i2, i3).
long image_column(int a, int i1, int i2, int i3) {
  const long c = static_cast<long>(i1 + l1u) * (2 * l2u + 1) * (2 * l3u + 1) + (i2 + l2u) * (2 * l3u + 1) + i3 + l3u + 1;
  return static_cast<long>(a - 1) * l123 + c;
}

// Pressure or tension on a polymer or crystal: entries of atom 1 that the
// Jacobian carries to the translation vectors alone.
void pressure_term(Array2<double>& dxyz) {
  using common_arrays_c::tvec;
  if (std::fabs(pressure) <= 1.0e-4) return;
  if (id == 1 && l1u >= 1) {
    double len = 0.0;
    for (int k = 1; k <= 3; ++k) len += tvec(k, 1) * tvec(k, 1);
    len = std::sqrt(len);
    // The image in the next cell lies at x + T, so entries +v and -v give v . dx - v . (dx + dT) =
    // -v . dT. The atom's own motion cancels and only the length of T is acted on, as the energy
    // term -pressure * length demands. For T = (0, 0, 5) and pressure 2 the z entries are +2 and
    // -2.
    const long c0 = image_column(1, 0, 0, 0), c1 = image_column(1, 1, 0, 0);
    for (int k = 1; k <= 3; ++k) {
      const double v = pressure * tvec(k, 1) / len;
      dxyz(k, c0) += v;
      dxyz(k, c1) -= v;
    }
  } else if (id == 3 && l1u >= 1 && l2u >= 1 && l3u >= 1) {
    // The volume's derivative with respect to T_k is T_l x T_m (k, l, m
    // cyclic) times the sign of T1 . (T2 x T3); f_k holds pressure times it.
    double f[3][3];
    for (int k = 0; k < 3; ++k) {
      const int l = (k + 1) % 3 + 1, m = (k + 2) % 3 + 1;
      f[k][0] = tvec(2, l) * tvec(3, m) - tvec(3, l) * tvec(2, m);
      f[k][1] = tvec(3, l) * tvec(1, m) - tvec(1, l) * tvec(3, m);
      f[k][2] = tvec(1, l) * tvec(2, m) - tvec(2, l) * tvec(1, m);
    }
    double triple = 0.0;
    for (int c = 0; c < 3; ++c) triple += tvec(c + 1, 1) * f[0][c];
    // The volume is positive whichever way the three vectors are handed, but the triple product is
    // not; a left-handed set therefore reverses the sign.
    const double s = triple < 0.0 ? -pressure : pressure;
    // The four images lie at x - T3, x, x + T2 - T3 and x + T1 - T3. The entries below add up to
    // zero, so moving atom 1 has no effect, and collecting the terms in each vector leaves -s f_k
    // . dT_k for k = 1, 2, 3. Changing one entry or one image breaks both properties.
    const long below = image_column(1, 0, 0, -1), centre = image_column(1, 0, 0, 0),
               c2 = image_column(1, 0, 1, -1), c1 = image_column(1, 1, 0, -1);
    for (int c = 0; c < 3; ++c) {
      dxyz(c + 1, below) += s * (f[0][c] + f[1][c] + f[2][c]);
      dxyz(c + 1, centre) -= s * f[2][c];
      dxyz(c + 1, c2) -= s * f[1][c];
      dxyz(c + 1, c1) -= s * f[0][c];
    }
  }
}

void print_cartesian(const Array2<double>& dxyz) {
  out("");
  out("");
  out(std::string(10, ' ') + "CARTESIAN COORDINATE DERIVATIVES AFTER ADDING IN DISPERSION, ETC.");
  out("");
  out("   NUMBER  ATOM " + std::string(5, ' ') + "X" + std::string(12, ' ') + "Y" + std::string(12, ' ') + "Z");
  out("");
  auto line = [](int n, int a, double x, double y, double z) {
    out(fmt::I(n, 6) + "    " + elemts_c::elemnt(common_arrays_c::nat(a)) + fmt::F(x, 13, 6) + fmt::F(y, 13, 6) +
        fmt::F(z, 13, 6));
  };
  // One cell prints the columns as they are. For periodic systems LARGE prints a line for every
  // image, while the default sums an atom's l123 columns into its total.
  if (l123 == 1) {
    for (int a = 1; a <= numat; ++a) line(a, a, dxyz(1, a), dxyz(2, a), dxyz(3, a));
  } else if (cfg.large) {
    for (int m = 1; m <= numat * l123; ++m) line(m, (m - 1) / l123 + 1, dxyz(1, m), dxyz(2, m), dxyz(3, m));
  } else {
    for (int a = 1; a <= numat; ++a) {
      double s[3] = {0.0, 0.0, 0.0};
      for (int c = 1; c <= l123; ++c)
        for (int k = 0; k < 3; ++k) s[k] += dxyz(k + 1, (a - 1) * l123 + c);
      line(a, a, s[0], s[1], s[2]);
    }
  }
}

}  // namespace

// Checks that small internal derivatives are not hiding large Cartesian ones. Returns false, after
// ending the job, only if in addition a bond angle is nearly 0 or 180 degrees, where a dihedral
// loses its meaning.
bool derivatives_reflect_cartesian(const Array1<double>& grad, const Array2<double>& dxyz) {
  using namespace common_arrays_c;
  double g2 = 0.0, c2 = 0.0;
  for (int i = 1; i <= nvar; ++i) g2 += grad(i) * grad(i);
  for (long k = 1; k <= 3L * numat; ++k) c2 += dxyz.flat(k) * dxyz.flat(k);
  // Both sides are squared norms. With g2 = 1.5 the Cartesian value must exceed 6 to raise
  // suspicion; with g2 = 0.5 the floor of 4 applies.
  if (!(g2 < 2.0 && c2 > std::max(4.0, 4.0 * g2))) return true;
  for (int i = 1; i <= nvar; ++i) {
    if (loc(2, i) != 2 || loc(1, i) <= 3) continue;
    const double x = geo(2, loc(1, i));
    // The divisor is slightly below pi, so an angle just short of 180 degrees still counts as one
    // half turn: 3.1412 gives n = 1 and a distance of about 0.0004, inside the limit of 0.005
    // radian. An angle near zero gives n = 0.
    const double n = std::trunc(x / 3.141);
    if (std::fabs(x - n * 3.141592653589793) >= 0.005) continue;
    out("");
    out("");
    out(" INTERNAL COORDINATE DERIVATIVES DO NOT REFLECT");
    out(" CARTESIAN COORDINATE DERIVATIVES");
    out(" TO CORRECT ERROR, INCREASE DIHEDRAL OF ATOM");
    out(fmt::I(loc(1, i), 3) + " BY 90 DEGREES");
    out("");
    out("");
    out("     CURRENT GEOMETRY");
    geout(chanel_c::iw);
    karend(" INTERNAL COORDINATE DERIVATIVES DO NOT REFLECT CARTESIAN COORDINATE DERIVATIVES");
    return false;
  }
  return true;
}

// Adds the field's pull on the net atomic charges to dxyz, and therefore has to follow the routes
// that fill that array.
void dfield() {
  using namespace common_arrays_c;
  Array1<double> qnet(numat > 0 ? numat : 1);
  chrge(p, qnet);
  const double c = funcon_c::fpc(4) / funcon_c::fpc(3) * funcon_c::fpc(9);
  // Only the image in the central cell receives the force, so that it is counted once per atom.
  // With l123 = 27 this is column 14, in agreement with image_column; a molecule has column 1.
  const int central = (l123 + 1) / 2;
  for (int i = 1; i <= numat; ++i) {
    // Net charge: the core charge less the electron population returned by chrge.
    const double q = parameters_c::tore(nat(i)) - qnet(i);
    const long col = static_cast<long>(i - 1) * l123 + central;
    for (int k = 1; k <= 3; ++k) dxyz(k, col) += efield(k) * q * c;
  }
}

// Produces the gradient for the optimisation variables. grad must hold the previous gradient on
// entry, because its norm can decide the route and the search cosine is taken against it. Most
// failures below set karerr and return at once, leaving grad unfinished, so a caller has to test
// karerr.
void deriv(Array2<double>& geo, Array1<double>& grad) {
  using namespace common_arrays_c;
  using derivs_c::work2;
  if (numcal != cfg.icalcn && !set_up()) return;
  if (nvar == 0) return;
  if (cfg.debug) {
    out(" GEO AT START OF DERIV");
    geout(-chanel_c::iw);
  }
  // grad is overwritten further down, so the previous values are kept here for the cosine.
  std::vector<double> old(grad.data(), grad.data() + nvar), x(static_cast<std::size_t>(nvar));
  for (int i = 1; i <= nvar; ++i) x[i - 1] = geo(loc(2, i), loc(1, i));
  double old_norm = 0.0;
  for (double v : old) old_norm += v * v;
  old_norm = std::sqrt(old_norm);
  // Half-electron and C.I. wavefunctions are not variational: their
  // gradient takes the relaxation of the M.O.s analytically, or, with
  // NOANCI, full-SCF differences once the gradient is small.  A solid's
  // images are outside the analytical route (the set-up asks such jobs
  // for NOANCI): it keeps to the NOANCI rule.
  bool analytic = false, full_scf = false;
  if (cfg.halfe) {
    const bool noanci = has_keyword("NOANCI") || nopen == norbs || id != 0;
    analytic = !noanci && numat > 1;
    // Full SCF differences need at least one SCF per variable, so they are put off until the
    // previous gradient is below grlim, unless 1SCF asks for a single result. With the default
    // limit of 0.01 a previous norm of 0.5 keeps to the cheaper route and 0.008 switches over.
    full_scf = noanci && (old_norm < cfg.grlim || cfg.scf1);
  } else {
    full_scf = has_keyword("NOANCI");
  }
  // Dependent coordinates are updated before the Cartesian ones are built, since gmetry would
  // otherwise use stale values for them.
  if (ndep != 0) symtry();
  gmetry(geo, coord);
  if (karerr) return;
  if (analytic) {
    if (cfg.debug) out(" DOING ANALYTICAL C.I. DERIVATIVES");
    // The contributions below are added to the array, so the values of the previous geometry must
    // be cleared first.
    dxyz.fill(0.0);
    dernvo();
    if (karerr) return;
    // The terms outside the electronic energy, as the pair route adds them.
    correction_gradients(coord, dxyz);
    if (cosmo_c::useps) diegrd(dxyz);
    if (has_keyword(" GEO_REF")) restraint_gradient(dxyz);
  } else {
    if (cfg.debug) out(" DOING VARIATIONALLY OPTIMIZED DERIVATIVES");
    dcart(coord, dxyz);
    if (karerr) return;
  }
  if (cfg.dh) {
    double energy = 0.0;
    h_bond_correction(energy, true);
    if (karerr) return;
    if (cfg.debug) print_cartesian(dxyz);
  }
  if (cfg.field) dfield();
  pressure_term(dxyz);

  const long ncol = 3L * numat * l123;
  const View1<const double> vx(x.data(), nvar), vd(dxyz.data(), ncol);
  if (cartesian_variables(vx, vd)) {
    // Each variable moves its own coordinate alone: one entry per row.
    cartesian_jacobian_product(vx, cfg.step, cfg.precise, vd, View1<double>(grad));
    if (karerr) return;
  } else {
    // Variables in blocks that fit work2.
    const int nb = static_cast<int>(std::max<long>(2, cfg.nw2 / std::max<long>(1, ncol)));
    if (static_cast<long>(nb) * ncol > static_cast<long>(work2.size())) {
      work2.deallocate();
      work2.allocate(static_cast<long>(nb) * ncol);
    }
    for (int first = 1; first <= nvar; first += nb) {
      const int last = std::min(first + nb - 1, nvar);
      int nc = 0;
      // Each row of work2 holds the displacements of the nc Cartesian entries for one variable;
      // multiplying by the Cartesian derivatives applies the chain rule and fills grad from
      // position first on.
      jcarin(vx, cfg.step, cfg.precise, View1<double>(work2), nc, first, last);
      if (karerr) return;
      mxm(View1<const double>(work2), last - first + 1, vd, nc, View1<double>(grad).from(first), 1);
    }
  }
  // The Jacobian entries are plain differences, not yet divided by the step. Central differences
  // span two steps and so take 0.5 / step, 5E6 for the step of 1E-7, against 1E7 for one-sided
  // ones. The guard below compares absolute sizes and therefore needs the scaled values.
  const double scale = cfg.precise ? 0.5 / cfg.step : 1.0 / cfg.step;
  for (int i = 1; i <= nvar; ++i) grad(i) *= scale;

  if (cfg.guard && !derivatives_reflect_cartesian(grad, dxyz)) return;
  if (full_scf) {
    if (cfg.debug) out(" DOING FULL SCF DERIVATIVES");
    deritr();
    if (karerr) return;
    // errfn arrives as the complete SCF gradient and is reduced to its difference from the
    // approximate one. Adding it back later restores the SCF result, while the cosine in between
    // is computed from the approximate gradient.
    for (int i = 1; i <= nvar; ++i) errfn(i) -= grad(i);
  }
  double gg = 0.0, go = 0.0, dot_go = 0.0;
  for (int i = 1; i <= nvar; ++i) {
    gg += grad(i) * grad(i);
    go += old[i - 1] * old[i - 1];
    dot_go += grad(i) * old[i - 1];
  }
  // The small constant keeps the quotient defined when either gradient is zero, in which case the
  // cosine is 0.
  cosine = dot_go / std::sqrt(gg * go + 1.0e-20);
  if (full_scf)
    for (int i = 1; i <= nvar; ++i) grad(i) += errfn(i);
  if (cfg.aider && static_cast<long>(aicorr.size()) >= nvar) {  // none for VORLAN
    if (cfg.aifrst) {
      cfg.aifrst = false;
      // The correction is fixed at the first geometry so that the gradient there becomes minus the
      // reference, and it is added unchanged afterwards. With aidref = 3 and grad = -2.5 it is
      // -0.5, giving -3 at once; a later gradient of -1 becomes -1.5.
      for (int i = 1; i <= nvar; ++i) aicorr(i) = -derivs_c::aidref(i) - grad(i);
    }
    for (int i = 1; i <= nvar; ++i) grad(i) += aicorr(i);
  }
  if (cfg.debug) {
    out(" GRADIENTS");
    print_values(nvar, 8, 10, 3, [&](int i) { return grad(i + 1); });
    out(" XPARAM");
    print_values(nvar, 8, 10, 3, [&](int i) { return x[i]; });
    if (full_scf) {
      out(" ERROR FUNCTION");
      print_values(nvar, 8, 10, 3, [&](int i) { return errfn(i + 1); });
    }
    out(" COSINE OF SEARCH DIRECTION =" + fmt::F(cosine, 30, 6));
  }
}

void reset_deriv_state() { cfg = Settings{}; }

// Brings the gradient modules back to their initial state between jobs. A module that keeps
// settings per calculation needs its reset called here, or a new job with the same numcal would
// reuse the old ones.
void reset_gradient_state() {
  vorlan_c::mode = 0;
  vorlan_c::jopt.deallocate();
  vorlan_c::part_dxyz.deallocate();
  reset_dhc_state();
  reset_dcart_state();
  reset_deriv_state();
  reset_deritr_state();
  reset_dfock2_state();
  reset_dernvo_state();
  reset_deri2_state();
}

}  // namespace karvo
