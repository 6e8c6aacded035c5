// Energy and gradient hub: every job obtains the heat of formation of a
// geometry, and on request its gradient, through compfg.
#include <cmath>
#include <string>

#include "ci/ci.h"
#include "corrections/corrections.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "gradients/gradients.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "main/setup.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/molmec_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "parameters/parameters.h"
#include "scf/scf.h"
#include "vorlan/vorlan.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace setup_lines;

void traced(const char* operation) {
  if (compfg_trace) compfg_trace(operation);
}
std::string symbol(int el) { return el >= 1 && el <= 107 ? elemts_c::elemnt(el) : std::string("  "); }

// Keyword flags, read once per calculation (when numcal differs from icalcn).
struct Flags {
  int icalcn = 0;
  bool aider = false, times = false, usedci = false, force = false, large = false, print = false, debug = false,
       use_ref_geo = false, dh = false;
} flag;

void read_flags() {
  flag.aider = has_keyword("AIDER");
  flag.times = has_keyword("TIMES");
  flag.usedci = has_keyword("C.I.") || (nclose != nopen && std::fabs(fract - 2.0) > 1.0e-20 && fract > 1.0e-20);
  flag.force = has_keyword("FORCE");
  flag.large = has_keyword("LARGE");
  flag.print = has_keyword("COMPFG");
  flag.debug = has_keyword("DEBUG") && flag.print;
  flag.use_ref_geo = has_keyword(" GEO_REF");
  flag.dh = has_keyword(" PM6-D") || has_keyword(" PM6-H") || method_pm7;
}

// One-atom density of the parameter fit from the populations after " POP":
// s, p and d spread over the diagonal of orbitals 1 to 9 (those present).
void xfac_density() {
  using namespace common_arrays_c;
  const int i = find_keyword(keywrd, " POP");
  const double s = reada(keywrd, i + 5), pp = reada(keywrd, i + 7), d = reada(keywrd, i + 9);
  pa.fill(0.0);
  const long n = static_cast<long>(pa.size());
  auto put = [&](long k, double v) {
    if (k <= n) pa(k) = v;
  };
  put(1, s);
  for (long k : {3, 6, 10}) put(k, pp / 3.0);
  for (long k : {15, 21, 28, 36, 45}) put(k, d / 5.0);
  p = pa;
  for (double& v : pa) v *= 0.5;
  for (int o = 1; o <= std::min(norbs, 9); ++o) pdiag(o) = p(o == 1 ? 1 : o <= 4 ? 3 : 15);
}

// Values as fixed point 8 wide with 3 decimals: 8 after the label, then 10 a line.
void print_vector(const std::string& label, const double* v, int n) {
  std::string l = label;
  int on_line = 0, per_line = 8;
  for (int i = 0; i < n; ++i) {
    l += fmt::F(v[i], 8, 3);
    if (++on_line == per_line) {
      out(l);
      l.clear();
      on_line = 0;
      per_line = 10;
    }
  }
  if (on_line > 0 || n == 0) out(l);
}

}  // namespace

void compfg(Array1<double>& xparam, bool int_, double& escf, bool fulscf, Array1<double>& grad, bool lgrad) {
  using namespace common_arrays_c;
  using cosmo_c::iseps;
  using cosmo_c::noeps;
  using cosmo_c::useps;
  const double ev = funcon_c::fpc(9);

  if (lxfac) {
    if (!has_keyword(" POP")) {
      escf = xfac_value();
      traced("xfac_value");
      return;
    }
    xfac_density();
  }

  if (numcal != flag.icalcn) {
    flag.icalcn = numcal;
    if (iseps) {
      iseps = true;
      noeps = true;
      cosini();
      traced("cosini");
      if (karerr) return;
      if (vorlan) {
        ini_linear_cosmo();
        traced("ini_linear_cosmo");
        if (karerr) return;
      }
    }
    read_flags();
    emin = 0.0;
    for (int i = 1; i <= nvar; ++i) xparef(i) = xparam(i);
  }

  for (int i = 1; i <= nvar; ++i) geo(loc(2, i), loc(1, i)) = xparam(i);
  if (ndep != 0) {
    symtry();
    traced("symtry");
  }
  if (flag.debug) {
    out(" COORDINATES IN ARRAY 'GEO'");
    const int n = flag.large ? natoms : std::min(natoms, 5);
    for (int i = 1; i <= n; ++i) {
      const double degree = na(i) > 0 ? 57.29577951308232 : 1.0;
      out(fmt::I(i, 4) + "   " + symbol(labels(i)) + "   " + fmt::F(geo(1, i), 14, 5) + fmt::F(geo(2, i) * degree, 14, 5) +
          fmt::F(geo(3, i) * degree, 14, 5) + fmt::I(na(i), 5) + fmt::I(nb(i), 5) + fmt::I(nc(i), 5));
    }
  }
  gmetry(geo, coord);
  traced("gmetry");
  if (karerr) return;
  // A cell the input would refuse has no meaningful energy: an atom's overlap
  // with its own images joins its own block at full bonding weight, so the
  // heat falls without bound as the cell shrinks.  A job reaching one ends.
  if (!cell_within_limits()) return;
  if (!bonding_held()) remake_bonding(false);
  if (flag.debug) {
    out(" CARTESIAN COORDINATES");
    out("");
    const int n = flag.large ? numat : std::min(numat, 5);
    for (int i = 1; i <= n; ++i)
      out(fmt::I(i, 4) + "   " + symbol(nat(i)) + "   " + fmt::F(coord(1, i), 16, 9) + fmt::F(coord(2, i), 16, 9) +
          fmt::F(coord(3, i), 16, 9));
  }

  if (iseps) {
    if (vorlan) {
      coscavz(coord, nat);
      traced("coscavz");
      if (karerr) return;
    } else {
      coscav();
      traced("coscav");
      if (karerr) return;
      mkbmat();
      traced("mkbmat");
      if (karerr) return;
    }
    if (noeps) useps = false;
  }
  if (has_keyword(" HCORE")) {
    prtpar();
    traced("prtpar");
  }
  if (flag.times) timer(" Before HCORE       ");
  if (vorlan) {
    if (iseps) useps = true;
    if (int_) {
      hcore_for_vorlan();
      traced("hcore_for_vorlan");
      if (karerr) return;
    }
  } else if (int_) {
    hcore();
    traced("hcore");
  }

  // Geometry-dependent terms join atheat for this evaluation only.
  const double saved_atheat = atheat;
  if (flag.times) timer(" AFTER HCORE         ");
  if (norbs > 0 && nelecs > 0) {
    if (std::fabs(pressure) > 1.0e-4) {
      if (id == 1)
        atheat -= std::sqrt(dot(View1<const double>(tvec.data(), 9), View1<const double>(tvec.data(), 9), 3)) * pressure;
      else if (id == 3)
        atheat -= volume(tvec, 3) * pressure;
    }
    if (method_pm6 && mm_corrections(1)) {
      atheat += nsp2_correction();
      traced("nsp2_correction");
    }
    if (method_pm7 && mm_corrections(2)) {
      atheat += si_o_h_correction();
      traced("si_o_h_correction");
    }
    if (flag.use_ref_geo && geoa.allocated()) {
      stress = 0.0;
      for (int i = 1; i <= numat; ++i)
        for (int k = 1; k <= 3; ++k) stress += (geo(k, i) - geoa(k, i)) * (geo(k, i) - geoa(k, i));
      atheat += stress * density;
    }
    if (flag.dh && method_pm7) {
      double energy = 0.0;
      h_bond_correction(energy, false);
      traced("h_bond_correction");
      if (karerr) return;
      atheat += energy;
    }
    if (flag.times) timer("BEFORE ITER");
    if (int_) {
      if (vorlan) {
        iter_for_vorlan(elect);
        traced("iter_for_vorlan");
      } else {
        iter(elect, fulscf, true);
        traced("iter");
      }
      if (karerr) return;
      if (noeps) {
        // The first SCF was without the solvent; the second includes it.
        noeps = false;
        useps = true;
        if (!vorlan) {
          hcore();
          traced("hcore");
          iter(elect, fulscf, true);
          traced("iter");
          if (karerr) return;
        }
      }
    }
    if (flag.times) timer("AFTER  ITER");
  } else {
    elect = 0.0;
    if (noeps) {
      // No electrons: the solvent acts on the cores alone.
      noeps = false;
      useps = true;
      if (!vorlan && int_) {
        hcore();
        traced("hcore");
      }
    }
    // The localized solvent screens cores and electrons together in its
    // Fock build, which a system without electrons never reaches.
    if (vorlan && useps) addfckz();
  }

  double heat = (elect + enuclr) * ev + atheat;
  if (vorlan && useps) heat += cosmo_c::solv_energy * ev;
  if (flag.dh && !method_pm7) {
    double energy = 0.0;
    h_bond_correction(energy, false);
    traced("h_bond_correction");
    if (karerr) return;
    heat += energy;
  }
  atheat = saved_atheat;
  if (!finite_result("heat of formation", heat)) return;
  if (heat < emin || emin == 0.0) emin = heat;

  for (int i = 1; i <= molmec_c::nnhco; ++i) {
    double angle = 0.0;
    dihed(coord, molmec_c::nhco(1, i), molmec_c::nhco(2, i), molmec_c::nhco(3, i), molmec_c::nhco(4, i), angle);
    heat += molmec_c::htype * std::sin(angle) * std::sin(angle);
  }
  escf = heat;

  if (lgrad) {
    if (flag.times) timer("Before DERIV");
    // Also without electrons: the gradient of the cores' repulsion (it was
    // left at zero, and an optimisation stopped where it began).
    deriv(geo, grad);
    traced("deriv");
    if (karerr || !finite_result("gradient", grad.data(), nvar)) return;
    if (flag.times) timer("AFTER DERIV");
  }
  // VORLAN keeps no AIDER correction (aicorr is not made for it).
  if (flag.aider && static_cast<long>(aicorr.size()) >= nvar)
    for (int i = 1; i <= nvar; ++i) escf += (xparam(i) - xparef(i)) * aicorr(i);

  if (flag.print) {
    if (int_) {
      out("");
      out("  HEAT OF FORMATION" + fmt::G(escf, 30, 17));
    }
    if (lgrad) {
      print_vector(" PARAMETERS     ", xparam.data(), nvar);
      print_vector(" GRADIENT       ", grad.data(), nvar);
    }
  }
  if (flag.usedci && flag.force) {
    mecip();
    traced("mecip");
  }
}

void reset_compfg_state() { flag = Flags{}; }

}  // namespace karvo
