/*
 * Allocates and frees the module arrays of a job in two stages. setup_karvo_arrays() with mode 1
 * sizes the geometry arrays from n alone; with another mode it sizes the density, integral and
 * gradient arrays from the counts in molkst_c, which must be final by then. A size below 1 frees
 * everything instead, and release_job_arrays() frees only what belongs to one calculation. An
 * allocation that runs out of memory is reported on the output file and ends the job through
 * karend, so no exception for it reaches the caller.
 */
#include <algorithm>
#include <new>
#include <string>

#include "auxfile/to_screen_c.h"
#include "ci/ci.h"
#include "ci/meci_c.h"
#include "cosmo/cosmo_c.h"
#include "esp/esp_c.h"
#include "geometry/symmetry_c.h"
#include "gradients/derivs_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "optimizers/ef_c.h"
#include "paths/drc_c.h"
#include "paths/maps_c.h"
#include "scf/iter_c.h"
#include "scf/scf.h"

namespace karvo {
namespace {

// Frees the arrays from left to right. electronic_arrays() comes here before its first allocation,
// so deallocate has to accept an array that holds nothing.
template <typename... A>
void release(A&... a) {
  (a.deallocate(), ...);
}

void release_everything() {
  using namespace common_arrays_c;
  // These counts describe the arrays about to go and are zeroed first, so meci() below already
  // runs with them at zero.
  molkst_c::mpack = 0;
  molkst_c::numat = 0;
  molkst_c::n2elec = 0;
  meci();
  if (f.allocated()) fock2_release();
  release(aicorr, atmass, c, cb, coord, dxyz, eigb, eigs, errfn, f, fb, geo, geoa, gmin1, gnext1, grad, h, hesinv,
          i1fact, ibonds, ifact, labels, loc, lopt, na, na_store, nat, nb, nbonds, nc, nfirst, nlast, nw, p, pa, pb,
          pdiag, ptot2, q, simbol, txtatm, uspd, w, wk, xparam, xparef, bondab, ipka_sorted, ipka_unsorted, pka_sorted);
  cosmo_c::free_arrays();
  {
    using namespace derivs_c;
    // fb has to be written with its namespace, as common_arrays_c has an array of that name too
    // and both namespaces are open here.
    release(ab, aidref, b, derivs_c::fb, fmat, hmat, wmat, work2);
  }
  {
    using namespace drc_c;
    release(allgeo, allvel, allxyz, geo3, parref, vel3, vref0, vref, xyz3);
  }
  {
    release(ef_c::bmat, ef_c::alparm);
  }
  {
    using namespace esp_c;
    release(potpt, es, esp_array, co, rad, b_esp, qsc, cc, ex, cen, iam, ind, itemp, temp, indc, ovl, cespm2, cespm,
            cespml, cesp, espi, f0, f1, ce, u_esp, exs, expn, rnai, rnai1, rnai2, ewcx, ewcy, ewcz, exsr, dx_array,
            dy_array, dz_array, td, ird, cequiv, pf0, pf1, pf2, pexs, pce, pexpn, ptd, pewcx, pewcy, pewcz);
  }
  release(iter_c::pold, iter_c::pold2, iter_c::pold3, iter_c::pbold, iter_c::pbold2, iter_c::pbold3);
  release(maps_c::react);
  {
    using namespace meci_c;
    release(cdiag, conf, deltap, eig, ispin, ispqr, microa, microb, nalmat, occa, vectci);
  }
  {
    using namespace symmetry_c;
    release(depmul, idepfn, ipo, jelem, jndex, locdep, locpar, namo);
  }
  release(to_screen_c::cnorml);
}

// Leaves the geometry arrays and grad alone, so the electronic part can be sized again for the
// same atoms.
void release_electronic() {
  using namespace common_arrays_c;
  release(h, p, pa, pb, iter_c::pold, iter_c::pold2, iter_c::pold3, iter_c::pbold, iter_c::pbold2, iter_c::pbold3,
          errfn, aicorr, f, fb, w, wk, dxyz, c, cb, eigs, q, eigb);
}

// n is the largest number of atoms to be held. Arrays over coordinates get 3 * n elements; any
// failure leaves as an exception, which setup_karvo_arrays() catches.
void geometry_arrays(int n) {
  using namespace common_arrays_c;
  geo.allocate(3, n);
  coord.allocate(3, n);
  na.allocate(n);
  nb.allocate(n);
  nc.allocate(n);
  na_store.allocate(n);
  labels.allocate(n);
  atmass.allocate(n);
  txtatm.allocate(n);
  // The labels are blanks of a fixed width, not empty strings: 41 characters here and 10 for
  // simbol.
  for (auto& t : txtatm) t = std::string(41, ' ');
  simbol.allocate(3 * n);
  for (auto& t : simbol) t = std::string(10, ' ');
  loc.allocate(2, 3 * n);
  xparam.allocate(3 * n);
  xparef.allocate(3 * n);
  nat.allocate(n);
  nfirst.allocate(n);
  nlast.allocate(n);
  uspd.allocate(9 * n);
  pdiag.allocate(9 * n);
  nbonds.allocate(n);
  // The fixed first dimension limits an atom to 15 bonded neighbours, so nbonds(i) must not go
  // beyond that.
  ibonds.allocate(15, n);
  l_atom.allocate(n);
  symmetry_c::depmul.allocate(3 * n);
  symmetry_c::locpar.allocate(3 * n);
  symmetry_c::idepfn.allocate(3 * n);
  symmetry_c::locdep.allocate(3 * n);
  symmetry_c::jelem.allocate(20, n);
  // No orbital has a negative number, so an atom whose range was never assigned stands out from
  // one with a range.
  nfirst.fill(-9999);
  nlast.fill(-9999);
}

// Allocate a group in order; stop at the first failure.
template <typename... A>
bool group(A&&... alloc) {
  // After a failure the remaining steps of the same group are skipped. Only std::bad_alloc is
  // turned into false; other exceptions pass through.
  bool ok = true;
  auto one = [&ok](auto&& fn) {
    if (!ok) return;
    try {
      fn();
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  };
  (one(alloc), ...);
  return ok;
}

void electronic_arrays() {
  using namespace common_arrays_c;
  using molkst_c::mpack;
  using molkst_c::norbs;
  const int m = mpack, k = norbs, v = molkst_c::nvar;
  // grad is replaced here by itself because release_electronic() does not free it and because it
  // is needed in the vorlan case too, which stops after this step.
  bool ok = group([&] { grad.deallocate(); grad.allocate(v); });
  // Results of an earlier system (bond orders, pKa lists) go with its arrays.
  release(bondab, ipka_sorted, ipka_unsorted, pka_sorted);
  if (molkst_c::vorlan) {
    if (!ok) {
      std::string t = " A problem occurred during memory assignment, most likely the system is too big to run. ";
      files::write_line(chanel_c::iw, t);
      karend(t);
    }
    return;
  }
  release_electronic();
  const int nat3 = 3 * molkst_c::natoms * molkst_c::l123;
  // group() stands before && ok, so every group is tried even after an earlier one failed, and ok
  // stays false from the first failure on.
  ok = group([&] { h.allocate(m); }, [&] { p.allocate(m); }, [&] { pa.allocate(m); }, [&] { pb.allocate(m); }) && ok;
  // The density histories; the Pulay converger's larger stores in the same
  // arrays are added by the SCF when it first uses that converger.
  ok = group([&] { iter_c::pold.allocate(m); }, [&] { iter_c::pold2.allocate(k); }, [&] { f.allocate(m); }) && ok;
  ok = group([&] { c.allocate(k, k); }, [&] { eigs.allocate(k + 1); }, [&] { q.allocate(molkst_c::numat); }) && ok;
  // pold3 has at least 400 elements, however small the system: m = 21 still gives 400. The same
  // holds for pbold3 below.
  ok = group([&] { eigb.allocate(k); }, [&] { iter_c::pold3.allocate(std::max(m, 400)); }) && ok;
  ok = group([&] { errfn.allocate(nat3); }, [&] { aicorr.allocate(v); }) && ok;
  // The 2025 elements beyond n2elec keep w from being empty when n2elec is zero.
  ok = group([&] { w.allocate(molkst_c::n2elec + 2025); }) && ok;
  ok = group([&] { dxyz.allocate(3, molkst_c::numat * molkst_c::l123); }) && ok;
  // The second set of orbitals and densities is allocated for UHF only, so other code has to test
  // uhf before it touches these arrays.
  if (molkst_c::uhf)
    ok = group([&] { fb.allocate(m); }, [&] { cb.allocate(k, k); }, [&] { iter_c::pbold.allocate(m); },
               [&] { iter_c::pbold2.allocate(k); },
               [&] { iter_c::pbold3.allocate(std::max(m, 400)); }) && ok;
  // One message stands for all the groups, and the return keeps the fills below away from arrays
  // that were not allocated.
  if (!ok) {
    std::string t = " A problem occurred during memory assignment, most likely the system is too big to run. ";
    files::write_line(chanel_c::iw, t);
    karend(t);
    return;
  }
  iter_c::pold.fill(0.0);
  eigb.fill(0.0);
  if (molkst_c::uhf) iter_c::pbold.fill(0.0);
  // wk is needed only when l123 is above 1. It has its own message with the size, eight bytes an
  // element: 5000000 integrals are shown as 40.00Mb.
  if (molkst_c::l123 > 1) {
    if (!group([&] { wk.allocate(molkst_c::n2elec + 2025); })) {
      files::write_line(chanel_c::iw, " Failed to allocate the two-electron integral array 'wk'");
      files::write_line(chanel_c::iw,
                        "  Size requested:" + fmt::F(static_cast<double>(molkst_c::n2elec) * 8.0 / 1000000.0, 9, 2) + "Mb");
      karend("Failed to allocate the two-electron integral array 'wk'");
      return;
    }
  }
  dxyz.fill(0.0);
  errfn.fill(0.0);
  aicorr.fill(0.0);
  grad.fill(0.0);
}

}  // namespace

// The test of n comes first, so a size below 1 frees everything whatever the mode. In the second
// stage n is not used for any size.
void setup_karvo_arrays(int n, int mode) {
  if (n < 1) {
    release_everything();
    return;
  }
  if (mode == 1) {
    try {
      geometry_arrays(n);
    } catch (const std::bad_alloc&) {
      std::string t = " A problem occurred during memory assignment, most likely the system is too big to run. ";
      files::write_line(chanel_c::iw, t);
      karend(t);
    }
    return;
  }
  electronic_arrays();
}

void release_job_arrays() {
  if (!molkst_c::vorlan) {
    // The test has to come before release_electronic(), which frees f and would make it fail. The
    // geometry arrays and grad stay allocated.
    if (common_arrays_c::f.allocated()) fock2_release();
    release_electronic();
  }
  release_ci_arrays();
  release(symmetry_c::namo, symmetry_c::jndex);
}

// Reports and ends the job but throws nothing, so the caller still has to return without using the
// array.
void memory_error(std::string_view name) {
  std::string t = "Unable to allocate memory in subroutine " + trim(name);
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, std::string(10, ' ') + t);
  files::write_line(chanel_c::iw, "");
  karend(t);
}

}  // namespace karvo
