// The POLAR job: alpha, beta and gamma of a closed-shell molecule by
// time-dependent Hartree-Fock at up to ten photon energies, in the principal
// axes of inertia (or, with LET, as the molecule stands).
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "geometry/geometry.h"
#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "polar/polar.h"
#include "polar/polar_c.h"
#include "polar/reorient.h"
#include "polar/response.h"
#include "results/print.h"

namespace karvo {
namespace {

using print::out;
constexpr int max_energies = 10;

// The initial ev and nfreq are the energies used when the keyword gives no E=( list.
struct Options {
  int iwflb = 0, ibet = 1, igam = 1, maxitu = 500, maxita = 150;
  double atol = 0.001, btol = 0.001;
  int nfreq = 3;
  double ev[max_energies] = {0.0, 0.25, 0.5};
};

// The options of POLAR(...): each NAME=value is looked for between "POLAR("
// and the first ") " after it.  TOL is never the end of BTOL.
Options read_options() {
  const std::string& key = molkst_c::keywrd;
  Options o;
  auto value = [&](const std::string& text, const char* name, double def) { return wrdkey(text, "POLAR(", name, def); };
  o.iwflb = nint(value(key, "IWFLB", 0.0));
  o.ibet = nint(value(key, "BETA", 1.0));
  o.igam = nint(value(key, "GAMMA", 1.0));
  o.maxitu = nint(value(key, "MAXITU", 500.0));
  o.maxita = nint(value(key, "MAXITA", 150.0));
  // Limits set by the driver can only lower the iteration counts, not raise them.
  if (driver_limits.active) {
    o.maxitu = std::min(o.maxitu, driver_limits.polar_iterations);
    o.maxita = std::min(o.maxita, driver_limits.polar_iterations);
  }
  o.btol = value(key, "BTOL", 0.001);
  std::string no_btol = key;
  // Masking BTOL with text of equal length leaves all other positions unchanged, so the search for
  // TOL cannot stop inside BTOL.
  for (int i = index(no_btol, "BTOL"); i > 0; i = index(no_btol, "BTOL")) set_sub(no_btol, i, i + 3, "B###");
  o.atol = value(no_btol, "TOL", 0.001);

  std::string polkey(241, ' ');
  if (const int i = index(key, "POLAR("); i > 0) {
    polkey = fixed(sub(key, i), 241);
    // In "POLAR(E=(0.1,0.2)) " the inner parenthesis is followed by another one, so the first ") "
    // is the end of the whole option.
    if (const int j = index(polkey, ") "); j > 0) blank(polkey, j, 241);
  }
  if (const int j = index(polkey, "E=("); j > 0) {
    blank(polkey, 1, j + 2);
    if (const int k = index(polkey, ")"); k > 0) blank(polkey, k, 241);
    o.ev[0] = keyword_number(polkey, 1);
    o.nfreq = 1;
    // Text is blanked up to each comma so that the next number comes first. E=(0.1,0.2) gives
    // ev[0] = 0.1, then ev[1] = 0.2 and nfreq = 2; defaults further on are not used.
    for (int c = index(polkey, ","); c > 0; c = index(polkey, ",")) {
      blank(polkey, 1, c);
      if (o.nfreq == max_energies) {
        out("");
        out(" AT MOST TEN PHOTON ENERGIES ARE USED; THE FIRST TEN ARE TAKEN");
        break;
      }
      o.ev[o.nfreq++] = keyword_number(polkey, 1);
    }
  }
  // A gamma job overrides the choice of beta, so the negative BETA values take effect only with
  // GAMMA=0.
  if (o.igam != 0) o.ibet = 1;
  return o;
}

void frequency_heading(double e) {
  out("");
  out("");
  // The early return also keeps a zero energy out of the wavelength division. At 0.5 eV the
  // heading shows 2479.68 nm.
  if (e < 1.0e-8) {
    out(" " + std::string(65, '*'));
    out(" CALCULATION OF STATIC FIELD QUANTITIES");
    out(" " + std::string(65, '*'));
    return;
  }
  out(" " + std::string(70, '*'));
  out(" CALCULATION FOR A FREQUENCY OF " + fmt::F(e, 10, 5) + " EV  =" + fmt::F(e / funcon_c::fpc(4), 14, 5) + " A.U. ");
  out(std::string(18, ' ') + "WAVELENGTH OF " + fmt::F(1239.8424 / e, 10, 2) + " NM  =" + fmt::F(e * 8065.541, 14, 5) +
      " CM(-1)");
  out(" " + std::string(70, '*'));
}

// The job's work space and the calls on it; every step reports whether the
// job may go on.
struct Job {
  Options o;
  // store owns the thirteen n by n matrices and m holds the views passed to the kernels, so store
  // must not be reallocated while m is in use. For n = 1000 they take 104 million bytes.
  Array2<double> store[13];
  Square m[13];

  bool allocate(int n) {
    try {
      for (int k = 0; k < 13; ++k) {
        store[k].allocate_fill(0.0, n, n);
        m[k] = store[k];
      }
    } catch (const std::bad_alloc&) {
      // Matrices already obtained are released before the error is reported.
      for (auto& s : store) s.deallocate();
      memory_error("polar");
      return false;
    }
    return true;
  }
  bool alpha(int mode) {
    alphaf(mode, o.atol, o.maxita, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], common_arrays_c::c,
           common_arrays_c::w);
    return !molkst_c::karerr;
  }
  // alpha at k times the photon energy, omega restored
  bool alpha_times(int k) {
    // omega is changed in place because the response code reads it from polar_c. The result is
    // saved first, so omega is restored after a failure too.
    polar_c::omega *= k;
    const bool ok = alpha(k);
    polar_c::omega /= k;
    return ok;
  }
  bool second_order(int iwflb) {
    // 0 and 1 are the pairs of equal frequency, handled by betaf; 2 and 3 are the mixed pairs,
    // handled by beopor.
    if (iwflb <= 1)
      betaf(iwflb, o.maxitu, o.btol, m, common_arrays_c::c, common_arrays_c::w);
    else
      beopor(iwflb, o.maxitu, o.btol, m, common_arrays_c::c, common_arrays_c::w);
    return !molkst_c::karerr;
  }
  bool ok() const { return !molkst_c::karerr; }

  // The second- and third-order steps at one photon energy.
  bool beyond_alpha() {
    // Runs the steps that need the first-order solutions at w, so alpha(1) must come first. The
    // final routines read their input from the scratch file, which makes the order of calls within
    // each case matter.
    if (o.igam == 0) {
      switch (o.ibet) {
        case -3:
          nonor(m);
          return ok();
        case -2:
          nonope(m);
          return ok();
        case -1:
          // nonbet combines the solutions at w with those at 2w, which this call supplies.
          if (!alpha_times(2)) return false;
          nonbet(m);
          return ok();
        case 1:
          if (o.iwflb == 0) return true;  // static beta: once, in the static pass
          return second_order(o.iwflb);
        default:
          return true;
      }
    }
    // Each case prepares the records its final routine reads: 1 needs (w, w) pairs and 3w, 2 needs
    // (w, w) and (0, w) pairs and 2w, 3 needs (w, w) and (w, -w) pairs, 4 needs (0, w) pairs. The
    // static records for 2 and 4 come from the pass before the energy loop.
    switch (o.igam) {
      case 1:
        o.iwflb = 1;
        if (!second_order(1) || !alpha_times(3)) return false;
        ngamtg(m);
        return ok();
      case 2:
        o.iwflb = 1;
        if (!second_order(1) || !alpha_times(2)) return false;
        o.iwflb = 2;
        if (!second_order(2)) return false;
        ngefis(m);
        return ok();
      case 3:
        o.iwflb = 1;
        if (!second_order(1)) return false;
        o.iwflb = 3;
        if (!second_order(3)) return false;
        ngidri(m);
        return ok();
      case 4:
        o.iwflb = 2;
        if (!second_order(2)) return false;
        ngoke(o.igam, m);
        return ok();
      default:
        // A negative GAMMA stops after the second-order solutions; values above 4 add nothing to
        // alpha.
        if (o.igam < 0) {
          o.iwflb = 1;
          return second_order(1);
        }
        return true;
    }
  }
};

}  // namespace

// Checks the wavefunction, fixes the orientation, repeats the energy calculation there, and then
// runs a static pass if one is needed, followed by one pass per photon energy. Errors are passed
// on through karerr and false returns.
void polar() {
  using namespace common_arrays_c;
  using namespace molkst_c;
  if (uhf || nopen != nclose) {
    const char* m = " POLAR needs a closed-shell wavefunction; for an open-shell system use STATIC";
    out(m);
    karend(m);
    return;
  }
  if (vorlan) {  // the response is built from the canonical orbitals, which VORLAN does not form
    const char* m = " POLAR needs the molecular orbitals of a conventional SCF; with VORLAN use STATIC";
    out(m);
    karend(m);
    return;
  }
  Job job;
  if (!job.allocate(norbs)) return;
  limscf = false;
  out(" " + std::string(20, '*') + " TDHF POLARIZABILITIES " + std::string(20, '*'));
  out("");
  out("");
  gmetry(geo, coord);
  if (karerr) return;
  // Turning the molecule has to precede compfg, so that the orbitals used for the response belong
  // to the final orientation.
  if (index(keywrd, "LET") == 0) reorient_to_principal_axes();
  last = 1;
  cartesian_real_atoms();
  // At least one element is allocated, even when no geometry variable is optimized.
  Array1<double> grad(std::max(nvar, 1));
  compfg(xparam, true, escf, true, grad, false);
  if (karerr) return;
  out("");
  out("");
  out(" ENERGY OF \"REORIENTED\" SYSTEM WITHOUT FIELD:" + fmt::F(escf, 20, 10));

  // o refers to the options inside job, so changes to iwflb made here or in beyond_alpha are seen
  // by both.
  Options& o = job.o;
  o = read_options();
  out("");
  out("");
  out("  NFREQ=" + fmt::I(o.nfreq, 3) + "  IWFLB=" + fmt::I(o.iwflb, 3) + "  IBET=" + fmt::I(o.ibet, 3) +
      "  IGAM=" + fmt::I(o.igam, 3));
  out("  ATOL=" + fmt::D(o.atol, 12, 5) + "  BTOL=" + fmt::D(o.btol, 12, 5) + "    MAXITU=" + fmt::I(o.maxitu, 5) +
      "    MAXITA=" + fmt::I(o.maxita, 5));
  if (o.iwflb < 0 || o.iwflb > 3) {
    const std::string m = " IWFLB MUST LIE BETWEEN 0 AND 3; IT IS" + fmt::I(o.iwflb, 5);
    out(m);
    karend(m);
    return;
  }
  openda(0);
  if (karerr) return;

  // From here on every exit goes through finish, so the scratch file is closed after success and
  // failure alike.
  auto finish = [&] { files::close_unit(chanel_c::idaf, true); };
  const bool static_beta = o.iwflb == 0 && o.ibet == 1 && o.igam == 0;
  // These jobs combine a static field with one at w, or are static themselves, and need the
  // zero-frequency solutions first. OKE and static beta also need the static pairs.
  if (o.iwflb == 2 || o.igam == 4 || o.igam == 2 || o.ibet <= -2 || static_beta) {
    polar_c::omega = 0.0;
    if (!job.alpha(0)) return finish();
    if (o.igam == 4 || static_beta) {
      o.iwflb = 0;
      if (!job.second_order(0)) return finish();
    }
  }
  // Every energy uses the same record numbers, so all steps for one energy must be finished before
  // alpha starts on the next.
  for (int i = 0; i < o.nfreq; ++i) {
    polar_c::omega = o.ev[i];
    frequency_heading(polar_c::omega);
    if (!job.alpha(1) || !job.beyond_alpha()) return finish();
  }
  finish();
}

}  // namespace karvo
