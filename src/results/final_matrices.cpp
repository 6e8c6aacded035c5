// Matrices, spin and the keyword-chosen analyses of the final print, with
// the Brillouin-zone, density and SYBYL hand-overs.
#include <cmath>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "auxfile/auxfile.h"
#include "ci/ci.h"
#include "geometry/elemts_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "results/print.h"
#include "results/results.h"
#include "results/writmo_c.h"
#include "scf/scf.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;

using namespace print;

// Brillouin-zone file: emptied when a run first opens it, then each call of
// the final print adds its four records.
void brillouin_zone() {
  using namespace common_arrays_c;
  using chanel_c::ibrz;
  const std::string name = trim(chanel_c::brillouin_fn);
  // The unit stays open between calls, so the file is emptied only when it is not open yet or is
  // open under another name; later calls append.
  if (!files::is_open(ibrz) || files::unit_name(ibrz) != name) {
    if (!opened_for_writing(files::open_unit(ibrz, name, "replace"), name)) return;
  }
  auto put = [&](const std::string& s) { files::write_line(ibrz, s); };
  // Directions without a mesh count are written as 1: counts of 4, 0, 0 become 4, 1, 1.
  put(fmt::ld(norbs) + fmt::ld(std::max(1, mers(1))) + fmt::ld(std::max(1, mers(2))) + fmt::ld(std::max(1, mers(3))) +
      fmt::ld(has(" BCC")));
  std::string r;
  for (long k = 1; k <= mpack; ++k) r += fmt::ld(f(k));
  put(r);
  r.clear();
  // All nine components are written whatever the value of id, which follows them in the same
  // record.
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 3; ++k) r += fmt::ld(tvec(k, j));
  r += fmt::ld(id) + fmt::ld(numat);
  for (int i = 1; i <= numat; ++i)
    for (int k = 1; k <= 3; ++k) r += fmt::ld(coord(k, i));
  put(r);
  r.clear();
  for (int i = 1; i <= numat; ++i) r += fmt::ld(nfirst(i)) + fmt::ld(nlast(i));
  put(r);
}

void populations() {
  using namespace common_arrays_c;
  if (!has(" DENS")) {
    empty(2);
    out(ten("ATOMIC ORBITAL ELECTRON POPULATIONS"));
    out("");
    if (!vorlan) {
      eight_a_line(p, norbs, true);
    } else {
      long k = 0;
      for (int i = 1; i <= numat; ++i) {
        // In VORLAN runs p is stored in blocks by atom, not as one triangle. ijbo gives the offset
        // of the atom's own block, in which diagonal element m lies at m(m+1)/2, the third orbital
        // at offset 6. k runs on over the atoms, so pdiag ends up in orbital order.
        const long b = ijbo(i, i);
        for (long m = 1; m <= vorlan_c::iorbs(i); ++m) pdiag(++k) = p(b + m * (m + 1) / 2);
      }
      eight_a_line(pdiag, norbs);
    }
  } else {
    empty(2);
    out(std::string(20, ' ') + " DENSITY MATRIX IS ");
    vecprt(p, norbs);
  }
  if (has(" PI")) {
    empty(2);
    out(ten("SIGMA-PI BOND-ORDER MATRIX"));
    denrot();
  }
}

void spin() {
  using namespace common_arrays_c;
  // The open-shell counts enter in proportion to fract. With nalpha 5, nbeta 4, nalpha_open 6,
  // nbeta_open 4 and fract 0.5 this gives 0.5 x (1 + 0.5) = 0.75.
  sz = 0.5 * std::fabs((nalpha - nbeta) + ((nalpha_open - nalpha) - (nbeta_open - nbeta)) * fract);
  // From here to the last line of this function pa holds the spin density, alpha less beta, and
  // not the alpha density. The prints and the hyperfine terms below rely on that, so a return in
  // between would leave pa changed for the later analyses.
  for (long k = 1; k <= mpack; ++k) pa(k) -= pb(k);
  double sum = 0.0, diag = 0.0;
  for (long k = 1; k <= mpack; ++k) sum += pa(k) * pa(k);
  for (long i = 1; i <= norbs; ++i) diag += pa(i * (i + 1) / 2) * pa(i * (i + 1) / 2);
  // The packed sum has each off-diagonal element once, so taking away half the diagonal leaves
  // half the sum over the full square matrix. One unpaired electron in one orbital gives 0.25 + 1
  // - 0.5 = 0.75.
  ss2 = sz * sz + sum - 0.5 * diag;
  empty(2);
  out(std::string(20, ' ') + "(SZ)    =" + fmt::F(sz, 12, 6));
  if (fract < 1.0e-5 || fract > 0.9999)
    out(std::string(20, ' ') + "(S**2)  =" + fmt::F(ss2, 12, 6));
  else
    out(ten(" Average over configurations used, so (S**2) is not meaningful"));
  empty(2);
  if (!has(" SPIN")) {
    out(ten("ATOMIC ORBITAL SPIN POPULATIONS"));
    out("");
    eight_a_line(pa, norbs, true);
  } else {
    out(ten("SPIN DENSITY MATRIX"));
    vecprt(pa, norbs);
  }
  if (has(" HYPERFINE")) {
    empty(2);
    out(ten("    HYPERFINE COUPLING COEFFICIENTS"));
    out("");
    std::string l;
    for (int i = 1; i <= numat; ++i) {
      // (An ion has no orbitals and no spin on it.)
      const long s = nfirst(i);
      // Two thirds of the squared coefficient of orbital nalpha and one third of the spin density,
      // both at the atom's first orbital. A coefficient of 0.5 and a spin density of 0.2 give
      // about 0.2333.
      q(i) = nlast(i) < s ? 0.0 : 0.66666666 * c(s, nalpha) * c(s, nalpha) + 0.3333333 * pa(s * (s + 1) / 2);
      const int el = nat(i);
      // Atom numbers of three or more digits widen their field.
      l += "  " + symbol(el) +
           fmt::I(i, i < 100 ? 2 : static_cast<int>(std::to_string(i).size())) + fmt::F(q(i), 9, 5) + " ";
      if (i % 5 == 0) {
        out(l);
        l.clear();
      }
    }
    // Prints the last line when the number of atoms is not a multiple of five.
    if (!l.empty()) out(l);
  }
  // Restores the alpha density as total less beta.
  for (long k = 1; k <= mpack; ++k) pa(k) = p(k) - pb(k);
}

// In VORLAN runs the Mulliken analysis and the graphics file work on
// conventional matrices: the packed triangles of h and p (pairs beyond the
// cut-offs zero) and the canonical orbitals made from the LMOs are swapped
// in for them and out again.
class ConventionalMatrices {
 public:
  ConventionalMatrices() {
    using namespace common_arrays_c;
    using namespace vorlan_c;
    // In a conventional run the object does nothing, and its destructor finds swapped_ false.
    if (!vorlan) return;
    const long n = norbs, tri = n * (n + 1) / 2;
    try {
      h_.allocate(tri);
      p_.allocate(tri);
      // The beta density is a triangle of zeros while the swap lasts.
      pb_.allocate_fill(0.0, tri);
      c_.allocate_fill(0.0, n, n);
    } catch (const std::bad_alloc&) {
      memory_error("writmo");
      return;
    }
    convert_mat_packed_to_triangle(h, h_);
    convert_mat_packed_to_triangle(p, p_);
    const int nocc = nelecs / 2, nvir = norbs - nocc;
    lmo_to_eigenvectors(nocc, ncf, nncf, ncocc, icocc, cocc, eigs.data(), c_.data());
    // The virtual orbitals follow the occupied ones, in eigs from position nocc and in the
    // coefficients after nocc columns of n. With n = 6 and 8 electrons, nocc is 4 and they start
    // at offset 24. eigs is handed over itself, not a copy, and the destructor does not put it
    // back.
    if (!karerr) lmo_to_eigenvectors(nvir, nce, nnce, ncvir, icvir, cvir, eigs.data() + nocc, c_.data() + n * nocc);
    // The swap is made only after both conversions have succeeded, so after an error the shared
    // arrays are still the original ones.
    if (karerr) return;
    std::swap(h, h_);
    std::swap(p, p_);
    std::swap(pb, pb_);
    std::swap(c, c_);
    // mpack has to agree with the length of the swapped triangles, so the old value is kept for
    // the destructor.
    mpack_ = mpack;
    mpack = static_cast<int>(tri);
    swapped_ = true;
  }
  ~ConventionalMatrices() {
    using namespace common_arrays_c;
    if (!swapped_) return;
    std::swap(h, h_);
    std::swap(p, p_);
    std::swap(pb, pb_);
    std::swap(c, c_);
    mpack = mpack_;
  }
  // A copy would swap a second time when destroyed and bring the wrong matrices back, so copying
  // is ruled out.
  ConventionalMatrices(const ConventionalMatrices&) = delete;
  ConventionalMatrices& operator=(const ConventionalMatrices&) = delete;

 private:
  Array1<double> h_, p_, pb_;
  Array2<double> c_;
  int mpack_ = 0;
  bool swapped_ = false;
};

}  // namespace

void final_matrices() {
  using namespace common_arrays_c;
  if (norbs > 0) {
    if (has(" FOCK")) {
      out(" FOCK MATRIX ");
      vecprt(f, norbs);
    }
    // The zone file needs a mesh in the first direction and the conventional Fock matrix.
    if (mers(1) != 0 && !vorlan) brillouin_zone();
    if (nelecs != 0) populations();
    // Comes before the bonding analyses, which use pa again; spin has turned it back into the
    // alpha density by then.
    if (uhf) spin();
    if (gui || has(" BONDS") || has(" ALLBO")) {
      if (!vorlan) {
        if (nbeta == 0) {
          out("");
          out(ten("BONDING CONTRIBUTION OF EACH M.O."));
          out("");
          molval(c, p, 2.0);
        } else {
          out("");
          out(ten("BONDING CONTRIBUTION OF EACH ALPHA M.O."));
          out("");
          molval(c, pa, 2.0);
          out("");
          out(ten("BONDING CONTRIBUTION OF EACH BETA  M.O."));
          out("");
          molval(cb, pb, 2.0);
        }
      }
      bonds();
    }
    to_screen("To_file: Normal output");
    if (has(" LOCAL")) {
      local(c, nclose + nalpha, eigs, 1, "c ");
      if (nbeta != 0) {
        empty(2);
        out(ten(" LOCALIZED BETA MOLECULAR ORBITALS"));
        local(cb, nbeta, eigb, 1, "cb");
      }
    }
    if (has(" 1ELE")) {
      out(" FINAL ONE-ELECTRON MATRIX ");
      vecprt(h, norbs);
    }
    if (has(" ENPART")) {
      enpart();
      if (karerr) return;
    }
  }
  const double t = second(2);
  if (t - time0 > 1.0e7 || has(" DENOUT")) den_in_out(1);
  // CI counts as used when writmo_c::ci is set, when there are partly filled levels (nopen differs
  // from nclose and fract is neither 0 nor 2), or with SIZE. The analysis still needs MECI or ESR.
  const bool ci_used = writmo_c::ci || (nopen != nclose && std::fabs(fract - 2.0) > 1.0e-20 && fract > 1.0e-20) ||
                       has(" SIZE");
  if (ci_used && (has(" MECI") || has(" ESR"))) {
    empty(2);
    out(ten("MULTI-ELECTRON CONFIGURATION INTERACTION CALCULATION"));
    empty(2);
    last = 3;
    meci();
    if (karerr) return;
  }
  // Until the end of the final print (the population print reads what the
  // analysis leaves).
  std::optional<ConventionalMatrices> conventional;
  if ((has(" MULLIK") || has(" GRAPH")) && !gui) {
    conventional.emplace();
    // When the conversion failed nothing was swapped, so leaving here needs no repair.
    if (karerr) return;
    if (has(" MULLIK")) {
      out("");
      out(ten(" MULLIKEN POPULATION ANALYSIS"));
    }
    mullik();
    if (karerr) return;
    if (has(" GRAPH")) {
      out("");
      out(ten(" DATA FOR GRAPH WRITTEN TO DISK"));
    }
  }
  // SYB takes precedence, so with both keywords mpcpop is not called. Either call runs before
  // conventional is destroyed and, in a VORLAN run that made the swap, sees the conventional
  // matrices.
  if (has(" SYB"))
    mpcsyb(q, writmo_c::total_charge, writmo_c::ip, writmo_c::dipole_length);
  else if (has(" MULLIK"))
    mpcpop(-1);
}

}  // namespace karvo
