// Derivatives of every variable from complete SCF calculations at
// displaced geometries: backward differences, or central ones with
// PRECISE.  The densities, orbitals and integrals of the undisplaced
// geometry are put back afterwards, so that what follows (the final print)
// describes the geometry the job reports.
#include <climits>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "corrections/corrections.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/geometry.h"
#include "gradients/gradients.h"
#include "gradients/state.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/molmec_c.h"
#include "scf/scf.h"
#include "vorlan/vorlan.h"

namespace karvo {
namespace {

using namespace molkst_c;

struct Settings {
  int icalcn = INT_MIN;
  bool debug = false, central = false, dh = false;
  double ev = 23.060529, delta = 0.0002, xderiv = 5000.0;
} cfg;

// The terms the energy hub adds to the heat outside the SCF that depend on
// the geometry (kcal/mol): pressure, the PM6 and PM7 bond terms, the
// restraint and the peptide torsion.
double hub_terms() {
  using namespace common_arrays_c;
  double e = 0.0;
  if (std::fabs(pressure) > 1.0e-4) {
    if (id == 1)
      e -= std::sqrt(tvec(1, 1) * tvec(1, 1) + tvec(2, 1) * tvec(2, 1) + tvec(3, 1) * tvec(3, 1)) * pressure;
    else if (id == 3)
      e -= volume(tvec, 3) * pressure;
  }
  if (method_pm6 && mm_corrections(1)) e += nsp2_correction();
  if (method_pm7 && mm_corrections(2)) e += si_o_h_correction();
  if (has_keyword(" GEO_REF") && geoa.allocated())
    for (int i = 1; i <= numat; ++i)
      for (int k = 1; k <= 3; ++k) e += density * (geo(k, i) - geoa(k, i)) * (geo(k, i) - geoa(k, i));
  for (int i = 1; i <= molmec_c::nnhco; ++i) {
    double angle = 0.0;
    dihed(coord, molmec_c::nhco(1, i), molmec_c::nhco(2, i), molmec_c::nhco(3, i), molmec_c::nhco(4, i), angle);
    e += molmec_c::htype * std::sin(angle) * std::sin(angle);
  }
  return e;
}

// Energy (eV) of the geometry in geo, by a complete SCF.
double energy() {
  using namespace common_arrays_c;
  if (ndep != 0) symtry();
  gmetry(geo, coord);
  if (karerr) return 0.0;
  move_cavity();
  double ee = 0.0;
  if (norbs * nelecs >= 1) {
    if (vorlan) {
      hcore_for_vorlan();
      if (karerr) return 0.0;
      ee = 0.0;
      iter_for_vorlan(ee);
    } else {
      hcore();
      iter(ee, true, true);
    }
    if (karerr) return 0.0;
    if (cfg.dh) {
      double e = 0.0;
      h_bond_correction(e, false);
      if (karerr) return 0.0;
      ee += e / cfg.ev;
    }
  }
  return ee + enuclr + hub_terms() / cfg.ev;
}

// Copies of the arrays the displaced SCF calculations overwrite.
struct Saved {
  std::vector<Array1<double>*> vectors;
  std::vector<Array1<double>> v;
  std::vector<Array2<double>*> matrices;
  std::vector<Array2<double>> m;
  double ediel = 0.0;
  int iscf = 1;  // whether the undisplaced SCF converged
  void keep() {
    using namespace common_arrays_c;
    // With them the solvent's screening of the converged density, which the
    // printed dielectric energy and the next solvent gradient read (the
    // integrals of the undisplaced geometry give back only the cores' part).
    vectors = {&p, &pa, &pb, &eigs, &eigb, &f, &fb, &cosmo_c::qscat};
    matrices = {&c, &cb, &cosmo_c::qdenet, &cosmo_c::phinet, &cosmo_c::qscnet};
    ediel = cosmo_c::ediel;
    iscf = molkst_c::iscf;
    v.clear();
    m.clear();
    for (auto* a : vectors) v.push_back(*a);
    for (auto* a : matrices) m.push_back(*a);
  }
  void put_back() {
    for (std::size_t k = 0; k < vectors.size(); ++k) *vectors[k] = v[k];
    for (std::size_t k = 0; k < matrices.size(); ++k) *matrices[k] = m[k];
    cosmo_c::ediel = ediel;
    molkst_c::iscf = iscf;
  }
};

}  // namespace

void deritr() {
  using namespace common_arrays_c;
  if (cfg.icalcn != numcal) {
    cfg.icalcn = numcal;
    cfg.debug = has_keyword("DERITR");
    cfg.central = has_keyword("PRECISE");
    cfg.dh = has_keyword("PM6-D") || has_keyword("PM6-H") || method_pm7;
    cfg.ev = funcon_c::fpc(9);
    const int i = find_keyword(keywrd, " DELTA");
    cfg.delta = i > 0 ? keyword_number(keywrd, i) : 0.0;
    if (!cfg.central) {
      if (cfg.delta < 1.0e-10) cfg.delta = 0.0002;
      cfg.xderiv = 1.0 / cfg.delta;
    } else {
      if (cfg.delta < 1.0e-10) cfg.delta = 0.001;
      cfg.xderiv = 0.5 / cfg.delta;
    }
  }
  std::vector<double> x(static_cast<std::size_t>(nvar));
  for (int i = 1; i <= nvar; ++i) x[i - 1] = geo(loc(2, i), loc(1, i));
  const double escf0 = escf, elect0 = elect, enuclr0 = enuclr;
  Saved saved;
  try {
    saved.keep();
  } catch (const std::bad_alloc&) {
    memory_error("deritr");
    return;
  }
  auto put_variables = [&] {
    for (int i = 1; i <= nvar; ++i) geo(loc(2, i), loc(1, i)) = x[i - 1];
  };
  // The displaced SCFs see the cavity moving with the atoms, so that their
  // differences hold the solvent's geometric term (also through the
  // orbitals of a non-variational wavefunction), without the steps of a
  // cavity built anew.
  if (cosmo_c::useps && !vorlan) keep_cavity();
  double reference = 0.0;
  if (!cfg.central) {
    reference = energy();
    if (karerr) return;
  }
  if (!vorlan && pa.allocated()) {
    // Start every SCF from the converged density.
    const bool spin = uhf && pb.allocated();
    for (long k = 1; k <= static_cast<long>(p.size()) && k <= static_cast<long>(pa.size()); ++k)
      p(k) = spin ? pa(k) + pb(k) : 2.0 * pa(k);
  }
  for (int i = 1; i <= nvar; ++i) {
    put_variables();
    double plus = reference;
    double& xi = geo(loc(2, i), loc(1, i));
    if (cfg.central) {
      xi = x[i - 1] + cfg.delta;
      plus = energy();
      if (karerr) return;
    }
    xi = x[i - 1] - cfg.delta;
    const double minus = energy();
    if (karerr) return;
    errfn(i) = (plus - minus) * cfg.xderiv * cfg.ev;
  }
  if (cfg.debug) {
    files::write_line(chanel_c::iw, " ERROR FUNCTION");
    std::string l;
    for (int i = 1; i <= nvar; ++i) {
      l += fmt::F(errfn(i), 8, 3);
      if (i % 10 == 0) {
        files::write_line(chanel_c::iw, l);
        l.clear();
      }
    }
    if (!l.empty()) files::write_line(chanel_c::iw, l);
  }
  // The undisplaced geometry: its coordinates, integrals and wavefunction.
  put_variables();
  if (ndep != 0) symtry();
  gmetry(geo, coord);
  restore_cavity();
  if (!vorlan && norbs * nelecs >= 1) hcore();
  saved.put_back();
  escf = escf0;
  elect = elect0;
  enuclr = enuclr0;
}

void reset_deritr_state() { cfg = Settings{}; }

}  // namespace karvo
