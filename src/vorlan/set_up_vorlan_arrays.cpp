// Sizing, allocation and release of every array of a VORLAN job.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/memory.h"
#include "modules/molkst_c.h"
#include "scf/iter_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

// Allocations of one group, each attempted only while the previous one of
// the group succeeded; the number of failures (0 or 1).
template <typename... A>
int group(A&&... allocations) {
  bool ok = true;
  auto attempt = [&](auto& alloc) {
    if (!ok) return;
    try {
      alloc();
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  };
  (attempt(allocations), ...);
  return ok ? 0 : 1;
}

// The SCF holds nelecs/2 doubly occupied LMOs: an odd count or an open
// shell would silently lose electrons.
bool closed_shell() {
  if (molkst_c::nelecs % 2 != 0 || molkst_c::uhf) return false;
  for (const char* w : {" DOUBLET", " TRIPLET", " QUARTET", " QUINTET", " SEXTET", " SEPTET", " OCTET", " NONET",
                        " OPEN(", " MS="})
    if (has_keyword(w)) return false;
  return true;
}

}  // namespace

int size_vorlan_arrays() {
  using namespace vorlan_c;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  using molkst_c::norbs;
  using molkst_c::numat;
  const int fails = group([&] { iorbs.allocate(numat); });
  if (fails != 0) return fails;
  for (int i = 1; i <= numat; ++i) iorbs(i) = nlast(i) - nfirst(i) + 1;
  fillij(true);
  noccupied = molkst_c::nelecs / 2;
  nvirtual = norbs - noccupied;
  const float root = std::pow(static_cast<float>(std::max(numat, 1)), 0.25f);
  ipad2 = static_cast<int>(std::lround(50.0f * root));
  ipad2 = std::min(ipad2, numat + 10);
  ipad4 = static_cast<int>(std::lround(static_cast<float>(norbs) * static_cast<float>(ipad2) /
                                       static_cast<float>(std::max(numat, 1))));
  icocc_dim = noccupied * ipad2 + 1000;
  icvir_dim = nvirtual * ipad2 + 1000;
  cocc_dim = noccupied * ipad4 + 1000;
  cvir_dim = nvirtual * ipad4 + 1000;
  fmo_dim = std::min(norbs, 300) * norbs;
  return fails;
}

double vorlan_bytes() {
  using namespace vorlan_c;
  const double numat = molkst_c::numat, norbs = molkst_c::norbs, m = molkst_c::mpack, n2 = molkst_c::n2elec;
  // Atom-pair storage: h, p, f, the density before, and the frozen parts
  // of RAPID; the integral stores.
  double bytes = 8.0 * ((rapid ? 7.0 : 4.0) * m + (molkst_c::id > 0 ? 2.0 : 1.0) * n2);
  // The pair index: the full table, or the lists and the columns made from
  // them; the near-atom index of the cycles beside it.
  bytes += lijbo ? 4.0 * numat * numat : 8.0 * (ij_dim + numat) + (8.0 * column_slots + 4.0) * (numat + 1.0);
  bytes += 8.0 * ij_dim;
  // LMO stores (atoms and coefficients) and the weight of each atom entry
  // that the annihilation keeps; the occupied-virtual list.
  bytes += 4.0 * (icocc_dim + icvir_dim) + 8.0 * (cocc_dim + cvir_dim) + 8.0 * icocc_dim;
  bytes += 16.0 * fmo_dim;
  // Per orbital and per atom vectors and work of the cycles, and the
  // geometry and gradient arrays.
  bytes += 8.0 * (24.0 * norbs + 64.0 * numat);
  // The program, its libraries and their work areas.
  bytes += 2.0e8;
  return bytes;
}

void set_up_vorlan_arrays() {
  using namespace vorlan_c;
  using namespace common_arrays_c;
  using molkst_c::mpack;
  using molkst_c::norbs;
  using molkst_c::numat;
  delete_vorlan_arrays();

  setup_seconds = -1.0;
  cycle_seconds = 0.0;
  if (!closed_shell()) {
    const std::string t = vorlan_closed_shell_only;
    files::write_line(chanel_c::iw, t);
    karend(t);
    return;
  }
  int fails = size_vorlan_arrays();
  const int m = mpack, n2 = molkst_c::n2elec, nat3 = 3 * numat * molkst_c::l123;
  if (!memory_fits(vorlan_bytes(), "the VORLAN arrays of this calculation",
                   "Run the job where more memory is available."))
    return;
  fails += group([&] { h.allocate(m); }, [&] { w.allocate(n2); });
  if (molkst_c::id > 0) fails += group([&] { wk.allocate(n2); });
  fails += group([&] { iter_c::pold.allocate(m); }, [&] { iter_c::pold2.allocate(1); },
                 [&] { iter_c::pold3.allocate(1); }, [&] { iter_c::pbold.allocate(1); },
                 [&] { iter_c::pbold2.allocate(1); });
  fails += group([&] { ncocc.allocate(noccupied + 1); }, [&] { ncvir.allocate(nvirtual + 1); },
                 [&] { nncf.allocate(noccupied + 1); }, [&] { nnce.allocate(nvirtual + 1); },
                 [&] { icocc.allocate(icocc_dim); }, [&] { icvir.allocate(icvir_dim); }, [&] { jopt.allocate(numat); },
                 [&] { kopt.allocate(numat); }, [&] { ncf.allocate(noccupied + 1); },
                 [&] { nce.allocate(nvirtual + 1); }, [&] { p.allocate(m); }, [&] { f.allocate(m); },
                 [&] { q.allocate(numat); });
  fails += group([&] { ifact.allocate(norbs); });
  fails += group([&] { cocc.allocate(cocc_dim); }, [&] { cvir.allocate(cvir_dim); });
  // The gradient arrays whatever the keywords: 1SCF does not mean that no
  // gradient is taken (DRC, IRC, FORCE, NLLSQ and the other jobs chosen
  // before the single point take them with 1SCF too), and they are small.
  if (rapid) fails += group([&] { part_dxyz.allocate(3, numat * molkst_c::l123); });
  fails += group([&] { dxyz.allocate(3, numat * molkst_c::l123); }, [&] { errfn.allocate(nat3); });
  fails += group([&] { p1.allocate(norbs); }, [&] { p2.allocate(norbs); }, [&] { p3.allocate(norbs); },
                 [&] { nfmo.allocate(norbs); }, [&] { idiag.allocate(norbs); });
  fails += group([&] { ws.allocate(norbs); }, [&] { eigs.allocate(norbs); });
  const int part = rapid ? m : 1;
  fails += group([&] { partf.allocate(part); }, [&] { partp.allocate(part); }, [&] { parth.allocate(part); });
  if (!rapid) mode = 0;
  fails += group([&] { fmo.allocate(fmo_dim); }, [&] { ifmo.allocate(2, fmo_dim); });
  if (fails != 0) {
    files::write_line(chanel_c::iw, " Failed to assign memory in VORLAN");
    karend("Failed to assign memory in VORLAN");
    return;
  }
  fillij(false);
  if (molkst_c::karerr) return;
  for (int k = 1; k <= norbs; ++k) ifact(k) = k * (k - 1) / 2;
  numred = numat;
  norred = norbs;
  nelred = molkst_c::nelecs;
}

void delete_vorlan_arrays() {
  using namespace vorlan_c;
  using namespace common_arrays_c;
  if (molkst_c::numat == 0) {
    ions.deallocate();
    iopt.deallocate();
  }
  h.deallocate();
  jopt.deallocate();
  wk.deallocate();
  w.deallocate();
  f.deallocate();
  fb.deallocate();
  p.deallocate();
  iter_c::pold.deallocate();
  iter_c::pold2.deallocate();
  iter_c::pold3.deallocate();
  iter_c::pbold.deallocate();
  iter_c::pbold2.deallocate();
  for (auto* a : {&ncocc, &ncvir, &nncf, &nnce, &icocc, &icvir, &kopt, &ncf, &nce, &ifact}) a->deallocate();
  cocc.deallocate();
  cvir.deallocate();
  q.deallocate();
  dxyz.deallocate();
  errfn.deallocate();
  for (auto* a : {&p1, &p2, &p3, &ws, &fmo}) a->deallocate();
  ifmo.deallocate();
  partf.deallocate();
  partp.deallocate();
  parth.deallocate();
  part_dxyz.deallocate();
  release_kept_integrals();
  nfmo.deallocate();
  eigs.deallocate();
  idiag.deallocate();
  iorbs.deallocate();
  nijbo.deallocate();
  release_columns();
  for (auto* a : {&iijj, &ijall, &iij, &numij}) a->deallocate();
}

}  // namespace karvo
