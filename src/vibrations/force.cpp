// The FORCE job: force constants, normal modes, vibrational frequencies,
// transition dipoles, zero-point energy, description of the vibrations,
// thermochemistry and force constants over the data set's coordinates; the
// reaction-coordinate jobs started from a normal mode enter here too.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "auxfile/to_screen_c.h"
#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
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
#include "paths/paths.h"
#include "results/print.h"
#include "results/results.h"
#include "results/writmo_c.h"
#include "vibrations/vibrations.h"

namespace karvo {

// Rotational symmetry number of each point group, by its position in the
// symmetry module's list; the last three positions belong to no group.
const int irot[60] = {1,  1,  1,  2,  4,  2,  2,  4,  3,  4,  2, 6, 3, 3, 5, 6, 3,  7,  8,  4,
                      4,  8,  4,  5,  6,  12, 4,  6,  6,  7,  7, 8, 16, 8, 8, 5, 10, 10, 10, 6,
                      12, 12, 14, 14, 14, 8,  16, 12, 12, 24, 12, 24, 60, 60, 1, 2, 1,  1,  1,  1};

// Positions count from 1, so igroup 5 reads irot[4] and gives 4. A position outside 1 to 60 gives
// 1, the value for no rotational symmetry, so the caller needs no check of its own.
int rotational_symmetry_number(int igroup) { return igroup >= 1 && igroup <= 60 ? irot[igroup - 1] : 1; }

namespace {

void out(const std::string& s) { files::write_line(chanel_c::iw, s); }
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Two blanks stand in for a number outside the element list, which keeps the columns of the
// printed tables aligned.
std::string sym(int el) { return el >= 1 && el <= 107 ? elemts_c::elemnt(el) : std::string("  "); }

void heat_line(double escf) {
  out("");
  out("");
  out(sp(10) + "HEAT OF FORMATION =" + fmt::F(escf, 15, 6) + " KCALS/MOLE");
}

// The job's own arrays, released on every way out.
struct Work {
  Array2<double> dipder, mode_dipole, stored;
  Array1<double> fcopy, work1, work2, symwork, start;
  // These four arrays belong to the to_screen_c module, so no member's destructor would free them.
  // Doing it here covers the many early returns of force() too. cnorml and fmatrx are left alone:
  // they outlive the job, and step 3 deallocates them before allocating them anew.
  ~Work() {
    to_screen_c::dipt.deallocate();
    to_screen_c::travel.deallocate();
    to_screen_c::freq.deallocate();
    to_screen_c::redmas.deallocate();
  }
};

// An array that is already long enough is kept with its old contents; only a newly allocated one
// is zero-filled. The old storage is released before the new is requested, so after a false return
// the previous contents are gone.
bool grow(Array1<double>& a, long n) {
  if (a.allocated() && static_cast<long>(a.size()) >= n) return true;
  try {
    a.deallocate();
    a.allocate_fill(0.0, n);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

// The job swaps the data set's geometry for plain Cartesian atoms, builds the force matrix there
// with fmat, diagonalises it with freqcy, and puts the data set back at the end. Much of the state
// is in modules (geo, coord, loc, nvar, ndep, natoms), so the order of the steps matters: coord
// has to hold the matrix geometry whenever modes or rigid-body vectors are made. An IRC or DRC job
// leaves at step 15 and reaches neither the thermochemistry nor intfc.
void force() {
  using namespace common_arrays_c;
  using molkst_c::escf;
  using molkst_c::id;
  using molkst_c::natoms;
  using molkst_c::numat;
  using molkst_c::nvar;
  using to_screen_c::cnorml;
  using to_screen_c::freq;
  Work wk;
  static Fixed2<double, 3, 3> rotation;
  Fixed1<double, 3> moments;
  // Rotational constants of this job; zero until the axes are worked out.
  double a = 0.0, b = 0.0, c = 0.0;
  bool linear = false;
  // With mini set, the data set's own nvar and loc stay in force and the matrix is nvar x nvar;
  // otherwise every Cartesian coordinate of every real atom becomes a variable. Most later
  // branches on mini follow from this difference in size and numbering.
  const bool mini = has_keyword(" FORCETS") || has_keyword(" MINI");
  const bool noreor = has_keyword(" NOREOR");
  // Step 1: the data set's geometry, kept for the end of the job.
  const int natoms_in = natoms;
  Array1<int> na_in(natoms), nb_in(natoms), nc_in(natoms), labels_in(natoms);
  geoa.deallocate();
  geoa.allocate(3, std::max(natoms, 1));
  for (int i = 1; i <= natoms; ++i) {
    na_in(i) = na(i);
    nb_in(i) = nb(i);
    nc_in(i) = nc(i);
    labels_in(i) = labels(i);
    for (int k = 1; k <= 3; ++k) geoa(k, i) = geo(k, i);
  }
  // Restores the atom count, connectivity, labels and geo, but not numat, coord, nvar or loc. It
  // only copies, so it can be called more than once, as it is after fmat and again at the end.
  auto put_back = [&] {
    natoms = natoms_in;
    for (int i = 1; i <= natoms_in; ++i) {
      na(i) = na_in(i);
      nb(i) = nb_in(i);
      nc(i) = nc_in(i);
      labels(i) = labels_in(i);
      for (int k = 1; k <= 3; ++k) geo(k, i) = geoa(k, i);
    }
  };
  // Step 2: every real atom in Cartesian form.
  int nvar_saved = 0;
  Array2<int> loc_saved;
  int nvib = 0;
  bool single_atom = false;
  // Dummy atoms (label 99) are squeezed out by copying labels downwards in place, which works
  // because kept never runs ahead of i. Labels 6, 99, 1 become 6, 1 and natoms and numat both
  // become 2.
  if (id == 0 && !noreor && !mini) {
    int kept = 0;
    for (int i = 1; i <= natoms; ++i)
      if (labels(i) != 99) labels(++kept) = labels(i);
    natoms = numat = kept;
    if (kept == 1) {
      single_atom = true;
    } else {
      // The round trip through internal coordinates rewrites coord, and everything later is built
      // from that result. Periodic systems, NOREOR and the mini jobs skip it and keep coord as it
      // came.
      xyzint(coord, numat, na, nb, nc, 1.0, geo);
      na_store.deallocate();
      na_store.allocate(na.size());
      for (long i = 1; i <= static_cast<long>(na.size()); ++i) na_store(i) = na(i);
      gmetry(geo, coord);
      // nvar and loc are about to be overwritten by the Cartesian numbering; the
      // reaction-coordinate driver in step 15 needs the data set's own. The array gets at least
      // one column, so nvar = 0 is allowed.
      nvar_saved = nvar;
      loc_saved.allocate(2, std::max(nvar, 1));
      for (int i = 1; i <= nvar; ++i) {
        loc_saved(1, i) = loc(1, i);
        loc_saved(2, i) = loc(2, i);
      }
    }
  }
  // Symmetry relations would tie coordinates together, while the force matrix displaces each one
  // on its own, so they are switched off until the job ends.
  const int ndep_saved = molkst_c::ndep;
  molkst_c::ndep = 0;
  if (single_atom) {
    // An atom: one energy evaluation for the heat of the table.
    nvar = 0;
    geo(1, 1) = coord(1, 1);
    geo(2, 1) = coord(2, 1);
    geo(3, 1) = coord(3, 1);
    labels(1) = nat(1);
    na(1) = 0;
    compfg(xparam, true, escf, true, grad, false);
    if (molkst_c::karerr) return;
    heat_line(escf);
  } else {
    if (!mini) nvar = 0;
    // Translation vectors follow the atoms in geo as entries labelled 107, but they are not
    // variables. With 8 atoms and 3 vectors geo gets 11 entries while nvar stops at 24.
    for (int i = 1; i <= numat + id; ++i) {
      for (int k = 1; k <= 3; ++k) geo(k, i) = i <= numat ? coord(k, i) : tvec(k, i - numat);
      labels(i) = i <= numat ? nat(i) : 107;
      if (!mini && i <= numat)
        for (int k = 1; k <= 3; ++k) {
          // This numbering, 3 * (i - 1) + k, is relied on wherever an atom is recovered from a
          // matrix row: y of atom 3 is variable 8.
          ++nvar;
          loc(1, nvar) = i;
          loc(2, nvar) = k;
          xparam(nvar) = coord(k, i);
        }
    }
    if (mini)
      for (int i = 1; i <= nvar; ++i) xparam(i) = geo(loc(2, i), loc(1, i));
    if (id > 0) natoms = numat + id;
    // geo now holds Cartesian coordinates, so the connectivity of the data set must not be applied
    // to them.
    for (int i = 1; i <= natoms; ++i) na(i) = 0;
    if (nvar > 8000) {
      out("    Insufficient memory to run FORCE");
      karend("Insufficient memory to run FORCE");
      return;
    }
  }
  const int m = single_atom ? 1 : (mini ? nvar : 3 * natoms);
  // Symmetric matrices are stored as a packed lower triangle: m = 9 needs 45 elements, with
  // element (i, j), i >= j, at i * (i - 1) / 2 + j.
  const long mpk = static_cast<long>(m) * (m + 1) / 2;
  // Step 3.
  try {
    fmatrx.deallocate();
    fmatrx.allocate_fill(0.0, mpk);
    cnorml.deallocate();
    cnorml.allocate_fill(0.0, static_cast<long>(m) * m);
    freq.allocate_fill(0.0, m);
    to_screen_c::travel.allocate_fill(0.0, m);
    to_screen_c::dipt.allocate_fill(0.0, m);
    to_screen_c::redmas.allocate_fill(0.0, m, 2);
    wk.dipder.allocate_fill(0.0, 3, m);
    wk.mode_dipole.allocate_fill(0.0, 3, m);
    wk.fcopy.allocate_fill(0.0, mpk);
    wk.work1.allocate_fill(0.0, mpk);
    wk.symwork.allocate_fill(0.0, std::max(mpk, static_cast<long>(m) * m));
    wk.work2.allocate_fill(0.0, static_cast<long>(m) * m);
  } catch (const std::bad_alloc&) {
    out(" Failed to allocate memory in FORCE");
    karend(" Failed to allocate memory in FORCE");
    return;
  }
  if (!grow(grad, m) || !grow(errfn, 3L * std::max(natoms, 1) * molkst_c::l123) || !grow(aicorr, m)) {
    out(" Failed to allocate memory in FORCE");
    karend(" Failed to allocate memory in FORCE");
    return;
  }
  // No copy is made: modes and cnorml share storage, so eigenvectors that rsp or freqcy write into
  // cnorml are read here as columns, one mode per column.
  View2<double> modes(cnorml.data(), m, m);
  if (!single_atom) {
    // Step 4.
    double time_scf = -1.0, time_grad = -1.0;
    const bool prt = !has_keyword("RC=");
    const bool dforce = has_keyword("DFORCE");
    const bool large = has_keyword("LARGE");
    const bool restart = has_keyword("RESTART");
    const double t1 = second(1);
    // Step 5: the starting point.
    if (!restart) {
      // Energy and gradient are asked for in two calls so that each can be timed; fmat is given
      // both times.
      compfg(xparam, true, escf, true, grad, false);
      if (molkst_c::karerr) return;
      heat_line(escf);
      const double t2 = second(1);
      compfg(xparam, true, escf, false, grad, true);
      if (molkst_c::karerr) return;
      const double t3 = second(1);
      time_scf = t2 - t1;
      time_grad = t3 - t2;
      // The norm bounds every derivative: one that its field holds leaves
      // none printed as asterisks (two atoms 0.2 A apart with LET).
      molkst_c::gnorm = std::sqrt(dot(grad, grad, nvar));
      if (!finite_result("gradient norm", &molkst_c::gnorm, 1, 10, 5)) return;
      if (prt && !mini) {
        out("");
        out(sp(10) + "INTERNAL COORDINATE DERIVATIVES");
        out("");
        out(sp(3) + "NUMBER  ATOM" + sp(7) + "BOND" + sp(9) + "ANGLE" + sp(6) + "DIHEDRAL");
        int j = 0;
        for (int i = 1; i <= natoms; ++i) {
          if (labels(i) == 99) continue;
          std::string l = fmt::I(i, 6) + sp(6) + sym(labels(i));
          // An atom uses three derivatives, a translation vector one. As vectors are not variables
          // here, j has reached nvar by the time they are listed and the guard prints zero instead
          // of reading past the derivatives.
          if (labels(i) == 107) {
            l += fmt::F(j < nvar ? grad(j + 1) : 0.0, 14, 6);
            ++j;
          } else {
            l += fmt::F(grad(j + 1), 14, 6) + fmt::F(grad(j + 2), 13, 6) + fmt::F(grad(j + 3), 13, 6);
            j += 3;
          }
          out(l);
        }
      }
      molkst_c::gnorm = std::sqrt(dot(grad, grad, nvar));
      // The auxiliary file's ionization potential is that of this
      // geometry's orbitals (no final print sets it in a FORCE job).
      if (common_arrays_c::eigs.allocated()) writmo_c::ip = ionization_potential();
      if (has_keyword(" AUX") && !molkst_c::vorlan) {
        chrge(p, q);
        // chrge leaves electron populations in q; subtracting them from the core charges turns
        // them into net charges. A core charge of 6 with a population of 6.3 gives -0.3.
        for (int i = 1; i <= numat; ++i) q(i) = parameters_c::tore(nat(i)) - q(i);
        Fixed1<double, 3> dv;
        dipole(p, coord, View1<double>(dv.data(), 3), 1);
        if (molkst_c::karerr) return;
        symtrz(common_arrays_c::c, eigs, 1, true);
        if (molkst_c::uhf) symtrz(cb, eigb, 1, true);
        to_screen("To_file: Normal output");
      }
      out("");
      out("");
      out(sp(10) + "GRADIENT NORM =" + fmt::F(molkst_c::gnorm, 10, 5));
      if (molkst_c::gnorm > 10.0 && !mini) {
        if (has_keyword(" LET ")) {
          out("");
          out("");
          out("");
          out(" ** GRADIENT IS VERY LARGE, BUT SINCE \"LET\" IS USED, CALCULATION WILL CONTINUE");
        } else {
          out("");
          out("");
          out("");
          out("** GRADIENT IS TOO LARGE TO ALLOW FORCE MATRIX TO BE CALCULATED, (LIMIT=10) **");
          out("");
          out("");
          out("");
          out(" EITHER ADD 'LET' OR REDUCE GRADIENT");
          out(" USING 'TS' OR OTHER GEOMETRY OPTIMIZER");
          to_screen("To_file: ERROR: GRADIENT IS TOO LARGE TO ALLOW FORCE MATRIX TO BE CALCULATED");
          karend(" Gradient in FORCE is too large");
          return;
        }
      }
    }
    // Step 6.
    if (has_keyword("THERMO") && molkst_c::gnorm > 1.0) {
      out("");
      out("");
      out(sp(30) + "**** WARNING ****");
      out("");
      for (const char* l : {" GRADIENT IS VERY LARGE FOR A THERMO CALCULATION",
                            " RESULTS ARE LIKELY TO BE INACCURATE IF THERE ARE",
                            " ANY LOW-LYING VIBRATIONS (LESS THAN ABOUT 400CM-1)",
                            " GRADIENT NORM SHOULD BE LESS THAN ABOUT 0.2 FOR THERMO", " TO GIVE ACCURATE RESULTS"})
        out(sp(10) + l);
    }
    // Step 7.
    if (!molkst_c::vorlan && !restart) {
      mullik();
      if (molkst_c::karerr) return;
    }
    if (time_scf > 0.0) {
      out("");
      out("");
      out(sp(10) + "TIME FOR SCF CALCULATION =" + fmt::F(time_scf, 8, 2));
      out("");
      out(sp(10) + "TIME FOR DERIVATIVES     =" + fmt::F(time_grad, 8, 2));
    }
    if (ndep_saved > 0) out(" SYMMETRY WAS SPECIFIED, BUT CANNOT BE USED HERE");
    // Step 8.
    if (!mini) {
      axis(a, b, c, rotation, moments);
      constants_of_moments(moments, a, b, c);
    }
    // The reference geometry is recorded after axis has run, so coord, geo and the stored copy
    // agree with the frame in which the matrix is built. Steps 9, 15 and 18 all return to this
    // copy.
    wk.stored.allocate(3, numat);
    for (int i = 1; i <= numat; ++i)
      for (int k = 1; k <= 3; ++k) geo(k, i) = wk.stored(k, i) = coord(k, i);
    if (mini)
      for (int i = 1; i <= nvar; ++i) xparam(i) = geo(loc(2, i), loc(1, i));
    // Overall motions are taken off the count: three translations for a periodic system, six
    // motions for a molecule, five for a linear one, which shows as a vanishing constant c. Bent
    // water has 9 - 6 = 3 vibrations, linear carbon dioxide 9 - 5 = 4. This test needs c from step
    // 8. With mini set, every variable counts as a vibration.
    if (mini)
      nvib = nvar;
    else if (id > 0)
      nvib = 3 * numat - 3;
    else
      nvib = std::fabs(c) < 1.0e-20 ? 3 * numat - 5 : 3 * numat - 6;
    if (!mini)
      for (int i = 1; i <= nvar; ++i) xparam(i) = coord(loc(2, i), loc(1, i));
    // TRANS=n deletes the n lowest vibrations from the thermo calculation,
    // which keeps one at least: more is refused before the force constants
    // (the glossary line would show n, the thermochemistry delete fewer).
    if (has_keyword("THERMO") && has_keyword(" TRANS=") && nvib > 0) {
      // The offset of 7 is the length of " TRANS=", so reading starts just after the equals sign.
      // With 3 vibrations TRANS=2 passes and leaves one, while TRANS=3 is refused.
      const double n = keyword_number(molkst_c::keywrd, find_keyword(molkst_c::keywrd, " TRANS=") + 7);
      if (n >= nvib) {
        const std::string t = "Keyword TRANS=" + std::to_string(nint(n)) + ": the system has " + std::to_string(nvib) +
                              (nvib == 1 ? " vibration" : " vibrations") + "; at most " + std::to_string(nvib - 1) +
                              " can be deleted from the thermo calculation";
        out("");
        out(" " + t);
        karend(t);
        return;
      }
    }
    if (prt) {
      out("");
      out(sp(10) + "ORIENTATION OF MOLECULE IN FORCE CALCULATION");
      out("");
      // The width grows beyond 10 when a coordinate needs it, and the headings use the same w so
      // that they stay over their columns.
      const int w = fmt::fitting_width(coord.data(), 3L * numat, 10, 4);
      out(sp(4) + "NO." + sp(7) + "ATOM" + sp(w - 1) + "X" + sp(w - 1) + "Y" + sp(w - 1) + "Z");
      out("");
      for (int i = 1; i <= numat; ++i)
        out(fmt::I(i, 6) + sp(9) + sym(nat(i)) + sp(3) + fmt::F(coord(1, i), w, 4) + fmt::F(coord(2, i), w, 4) +
            fmt::F(coord(3, i), w, 4));
    }
    // Step 9.
    symtrz(modes, cnorml, 2, false);
    fmat(fmatrx, nvib, time_scf, time_grad, wk.dipder, escf, wk.work2, mini);
    if (molkst_c::karerr || !finite_result("force constants", fmatrx.data(), mpk)) return;
    // From here geo and natoms are the data set's again, dummy atoms included, while numat, nvar
    // and coord go on describing the atoms of the matrix. Loops over the modes must therefore use
    // numat.
    put_back();
    // The last gradient of fmat left coord at a displaced point; the
    // rigid-body vectors and the description of the modes need the geometry
    // of the matrix.
    for (int i = 1; i <= numat; ++i)
      for (int k = 1; k <= 3; ++k) coord(k, i) = wk.stored(k, i);
    // A negative count leaves without diagonalising anything. The geometry has already been put
    // back, so only ndep, nvar and the status in iflepo remain to be set.
    if (nvib < 0) {
      molkst_c::ndep = ndep_saved;
      nvar = 0;
      molkst_c::iflepo = -1;
      return;
    }
    // Step 10.
    atom_block_norms(fmatrx, nvar / 3, wk.work1);
    if (dforce) {
      out("");
      out("");
      out(sp(10) + " FULL FORCE MATRIX, INVOKED BY \"DFORCE\"");
      vecprt(fmatrx, -nvar);
    }
    if (prt) {
      using funcon_c::fpc;
      // As the printed formula shows, fpc(10) is N, fpc(3) is a0 and fpc(4) * fpc(9) makes 627.51.
      // The factor comes to about 0.0642, so 10 millidynes/Angstrom is about 0.642 Hartree/Bohr^2.
      const double factor = 1.0e-21 * fpc(10) * fpc(3) * fpc(3) / (4.184 * fpc(4) * fpc(9));
      out("");
      out("(To convert to Hartree/Bohr^2, multiply by (10^(-21) x N x a0^2)/(4.184 x 627.51) = " +
          fmt::F(factor, 6, 4) + ")");
      out("");
      out("");
      out(sp(10) + " FORCE MATRIX IN MILLIDYNES/ANGSTROM");
      // One number per atom pair is printed: the root of the sum of squares over their 3 x 3
      // block, from atom_block_norms. A block holding only 3 and 4 off the matrix diagonal shows
      // as 5.
      vecprt(wk.work1, -(mini ? nvar / 3 : numat));
    }
    // The norms were only for printing; work1 now becomes a copy of the matrix. The LARGE branch
    // shifts and diagonalises this copy, so fmatrx reaches freqcy unchanged.
    for (long k = 1; k <= mpk; ++k) wk.work1(k) = fmatrx(k);
    if (prt) {
      // Throwaway constants take what axis returns, which protects the a, b and c found in step 8.
      // A mini job skipped that step and gets its constants from these moments.
      double a2 = a, b2 = b, c2 = c;
      axis(a2, b2, c2, rotation, moments);
      if (mini) constants_of_moments(moments, a, b, c);
    }
    if (mini && !prt) {
      // The constants come from the moments even when nothing is printed.
      Array2<double> keep(3, numat);
      for (int i = 1; i <= numat; ++i)
        for (int k = 1; k <= 3; ++k) keep(k, i) = coord(k, i);
      double a2 = 0.0, b2 = 0.0, c2 = 0.0;
      axis(a2, b2, c2, rotation, moments);
      constants_of_moments(moments, a, b, c);
      for (int i = 1; i <= numat; ++i)
        for (int k = 1; k <= 3; ++k) coord(k, i) = keep(k, i);
    }
    {
      // Dividing by the cube of the sum makes the test independent of the size of the molecule.
      // Constants 0, 0.39 and 0.39 give 0, hence linear; 27.9, 14.5 and 9.3 give about 0.027,
      // hence not linear. The test s > 0 avoids a division by zero when no constants exist.
      const double s = a + b + c;
      linear = s > 0.0 && std::fabs(a * b * c) / (s * s * s) < 1.0e-10;
    }
    if (prt) heat_line(escf);
    molkst_c::itemp_2 = nvar - nvib;
    // Step 11.
    if (large) {
      // The rigid-body motions are raised by 40100, 40200 and so on up to 40600, which moves them
      // above the real force constants, so that the vibrations occupy the first nvib places.
      frame(wk.work1, numat, 0);
      Array1<double> ev(nvar);
      rsp(wk.work1, nvar, nvar, ev, cnorml);
      // For this branch freq holds force constants, not frequencies; the freqcy call in step 12
      // overwrites them.
      for (int i = 1; i <= nvar; ++i) freq(i) = ev(i);
      phase_lock(modes, nvar);
      // Takes off the artificial shift by removing the nearest multiple of 100: 40300.02 becomes
      // 0.02 and 40299.98 becomes -0.02. What remains is how far the motion is from costing no
      // energy.
      for (int i = nvib + 1; i <= nvar; ++i) freq(i) -= 100.0 * std::trunc((freq(i) + 50.0) * 0.01);
      if (prt) {
        // The labels follow the order in which frame adds its shifts, translations first and then
        // rotations.
        static const char* tag[6] = {"=TX", "=TY", "=TZ", "=RX", "=RY", "=RZ"};
        out("");
        out("");
        out(sp(10) + "TRIVIAL VIBRATIONS, SHOULD BE ZERO");
        out("");
        std::string l;
        for (int i = nvib + 1, k = 0; i <= nvar; ++i, ++k) {
          l += fmt::F(freq(i), 9, 4) + tag[k % 6];
          if (k % 6 == 5) {
            out(l);
            l.clear();
          }
        }
        if (!l.empty()) out(l);
        symtrz(modes, freq, 2, true);
        out("");
        out("");
        out("      MOLECULAR POINT GROUP   :   " + fixed(symmetry_c::name, 4));
        out("");
        out("");
        out(sp(10) + " EIGENVECTORS  ");
        matou1(modes, freq, nvib, nvar, nvib, 5);
        out("");
        out("");
        out(sp(10) + "FORCE CONSTANTS IN MILLIDYNES/ANGSTROM (= 10**5 DYNES/CM)");
        out("");
        print::eight_a_line(freq, nvib);
        out("");
        out("");
        out(sp(10) + " ASSOCIATED EIGENVECTORS");
        matout(modes, freq, nvib, -nvar, nvar);
      }
    }
    // Step 12.
    freqcy(fmatrx, freq, to_screen_c::travel, true, wk.dipder, wk.symwork, wk.fcopy, mini);
    // freqcy has by now replaced fmatrx by its symmetrised form, unless mini or NOSYM skipped
    // that, put Cartesian modes into cnorml, and set freq in wavenumbers, with imaginary
    // frequencies as negative numbers.
    if (molkst_c::karerr || !finite_result("vibrational frequencies", freq.data(), nvar)) return;
    {
      using funcon_c::fpc;
      // Only positive frequencies enter the sum; the others are counted for the note below.
      // Frequencies of -500, 1000 and 2000 give s = 3000, imag = 1 and about 4.29 kcal/mol. The
      // factor is half of N h c, converted from erg to kcal.
      double s = 0.0;
      int imag = 0;
      for (int i = 1; i <= nvib; ++i)
        if (freq(i) > 0.0)
          s += freq(i);
        else
          ++imag;
      molkst_c::zpe = s * (0.5 * fpc(10) * fpc(6) * fpc(8)) / (4.184e10);
      if (prt) {
        out("");
        out(sp(9) + " ZERO POINT ENERGY" + fmt::F(molkst_c::zpe, 12, 3) + " KCAL/MOL");
        if (imag > 0) {
          out("");
          out(sp(9) + "NOTE: SYSTEM IS NOT A GROUND STATE, THEREFORE ZERO POINT");
          out("");
          out(sp(9) + "ENERGY IS NOT MEANINGFULL. ZERO POINT ENERGY PRINTED");
          out(sp(9) + "DOES NOT INCLUDE THE" + fmt::I(imag, 3) + " IMAGINARY FREQUENCIES");
        }
      }
    }
    // Step 13.
    for (int i = 1; i <= nvar; ++i) {
      // The columns are scaled to a total motion of one Angstrom, not to unit length, so each is
      // normalised here before it is combined with the dipole derivatives. The small term keeps a
      // zero column from dividing by zero.
      double s = 0.0;
      for (int j = 1; j <= nvar; ++j) s += modes(j, i) * modes(j, i);
      s = 1.0 / std::sqrt(1.0e-20 + s);
      double t = 0.0;
      for (int k = 1; k <= 3; ++k) {
        double v = 0.0;
        for (int j = 1; j <= nvar; ++j) v += modes(j, i) * wk.dipder(k, j);
        wk.mode_dipole(k, i) = s * v;
        t += wk.mode_dipole(k, i) * wk.mode_dipole(k, i);
      }
      to_screen_c::dipt(i) = std::sqrt(t);
    }
    for (int i = 1; i <= nvar; ++i) grad(i) = 0.0;
    // Step 14.
    if (prt) {
      if (large) {
        out("");
        out("");
        out(sp(10) + " FREQUENCIES, REDUCED MASSES AND VIBRATIONAL DIPOLES");
        out("");
        // Six modes go side by side: nvar = 9 prints modes 1 to 6, then 7 to 9. The rigid-body
        // motions are included, since the loop runs to nvar and not nvib.
        for (int i0 = 1; i0 <= nvar; i0 += 6) {
          const int i1 = std::min(nvar, i0 + 5);
          auto line = [&](const std::string& head, auto value, int d) {
            std::string l = head;
            for (int i = i0; i <= i1; ++i) l += fmt::F(value(i), 10, d);
            out(l);
          };
          out("");
          std::string l = sp(3) + "I";
          for (int i = i0; i <= i1; ++i) l += fmt::I(i, 10);
          out(l);
          line(" FREQ(I)", [&](int i) { return freq(i); }, 4);
          out("");
          line(" MASS(I)", [&](int i) { return to_screen_c::redmas(i, 1); }, 5);
          out("");
          line(" DIPX(I)", [&](int i) { return wk.mode_dipole(1, i); }, 5);
          line(" DIPY(I)", [&](int i) { return wk.mode_dipole(2, i); }, 5);
          line(" DIPZ(I)", [&](int i) { return wk.mode_dipole(3, i); }, 5);
          out("");
          line(" DIPT(I)", [&](int i) { return to_screen_c::dipt(i); }, 5);
        }
      }
      out("");
      out("");
      out(sp(10) + " NORMAL COORDINATE ANALYSIS (Total motion = 1 Angstrom)");
      matou1(modes, freq, nvib, nvar, nvib, 5);
    }
    // Step 15: hand a normal mode to the reaction-coordinate driver.
    if (has_keyword("IRC") || has_keyword("DRC")) {
      // nvar_saved is zero unless step 2 made the copy, so for periodic, NOREOR and mini jobs this
      // sets nvar to 0 and never touches the unallocated loc_saved.
      auto saved_variables = [&] {
        nvar = nvar_saved;
        for (int i = 1; i <= nvar; ++i) {
          loc(1, i) = loc_saved(1, i);
          loc(2, i) = loc_saved(2, i);
        }
      };
      saved_variables();
      xyzint(coord, numat, na, nb, nc, 1.0, geo);
      molkst_c::last = 1;
      // xyzint has just filled geo with internal coordinates; they are replaced by the Cartesian
      // reference, and the zeroed connectivity below has to go with it.
      for (int i = 1; i <= numat; ++i)
        for (int k = 1; k <= 3; ++k) geo(k, i) = coord(k, i) = wk.stored(k, i);
      for (int i = 1; i <= natoms; ++i) na(i) = 0;
      molkst_c::itemp_2 = 0;
      // The start modes go to the driver by columns; the first is kept in
      // an array of its own, so that every column stays the mode it was.
      Array1<double> first_mode(3 * numat);
      Array1<double> start;
      if (mini) {
        // A mini mode has components only for the atoms flagged 2 in lopt, so it is spread over
        // all 3 * numat places, with zeros elsewhere. If atoms 2 and 4 of 5 are flagged,
        // components 1 to 3 go to places 4 to 6 and components 4 to 6 to places 10 to 12.
        start.allocate_fill(0.0, 3 * numat);
        int j = 0;
        for (int i = 1; i <= numat; ++i)
          if (lopt(1, i) == 2)
            for (int k = 1; k <= 3; ++k) start(3 * (i - 1) + k) = j < m ? cnorml(++j) : 0.0;
      }
      auto hand_over = [&] {
        if (mini) {
          drc(start, freq);
        } else {
          for (int i = 1; i <= 3 * numat; ++i) first_mode(i) = cnorml(i);
          drc(cnorml, freq);
          for (int i = 1; i <= 3 * numat; ++i) cnorml(i) = first_mode(i);
        }
      };
      hand_over();
      if (molkst_c::karerr) return;
      // IRC...* runs the other direction too, the frames of the first leg
      // turned round so that the file runs from one end to the other.
      const int k_irc = find_keyword(molkst_c::keywrd, " IRC");
      if (k_irc > 0) {
        const std::string& kw = molkst_c::keywrd;
        // k_irc counts from 1, so as a zero-based index it points just past the keyword's leading
        // blank, and the search finds the blank that ends the keyword.
        std::size_t end = kw.find(' ', static_cast<std::size_t>(k_irc));
        if (end == std::string::npos) end = kw.size();
        if (kw.find('*', end - 1) != std::string::npos) {
          Array1<double> none;
          write_trajectory(none, 2, none, 0.0, 0.0, 0.0, 0.0);
          // The second leg has to start from the same point as the first, so geometry,
          // connectivity, counters and variables are all set again before the mode is reversed.
          molkst_c::last = 1;
          for (int i = 1; i <= numat; ++i)
            for (int k = 1; k <= 3; ++k) geo(k, i) = wk.stored(k, i);
          for (int i = 1; i <= natoms; ++i) na(i) = 0;
          ++molkst_c::numcal;
          molkst_c::itemp_1 = 0;
          saved_variables();
          for (double& v : mini ? start : cnorml) v = -v;
          hand_over();
          if (molkst_c::karerr) return;
        }
      }
      if (has_keyword(" IRC")) {
        molkst_c::ndep = 0;
        for (int i = 1; i <= numat; ++i)
          for (int k = 1; k <= 3; ++k) lopt(k, i) = 1;
      } else {
        molkst_c::ndep = ndep_saved;
        nvar = 0;
        for (int i = 1; i <= natoms_in; ++i)
          for (int k = 1; k <= 3; ++k) geo(k, i) = geoa(k, i);
      }
      return;
    }
    // Step 16.
    // The travel of the Cartesian modes stays; this call's goes to scratch.
    Array1<double> scratch(m);
    // With false as the fourth argument the modes stay mass-weighted and fmatrx comes back
    // mass-weighted too. anavib is given these, but with the dipoles already worked out from the
    // Cartesian modes, so this call cannot move ahead of step 13.
    freqcy(fmatrx, freq, scratch, false, wk.dipder, wk.symwork, wk.fcopy, mini);
    if (prt) {
      out("");
      out("");
      out(sp(10) + " MASS-WEIGHTED COORDINATE ANALYSIS (NORMAL COORDINATES)");
      matou1(modes, freq, nvib, nvar, nvib, 5);
    }
    if (!mini) anavib(freq, to_screen_c::dipt, nvar, modes, wk.work1, nvib, fmatrx, wk.work2);
  }
  // Step 17: thermochemistry.
  if (has_keyword("THERMO")) {
    if (!single_atom) gmetry(geo, coord);
    const int ig = symmetry_c::igroup;
    out("");
    out(" SYMMETRY NUMBER FOR POINT-GROUP " + fixed(symmetry_c::name, 4) + "=" +
        fmt::I(rotational_symmetry_number(ig), 3));
    int first_mode = 1;
    if (!has_keyword(" TRANS")) {
      out("");
      out("");
      out(sp(10) + "SYSTEM IS A GROUND STATE");
    } else if (!has_keyword(" TRANS=")) {
      out("");
      out("");
      out(sp(10) + "SYSTEM IS A TRANSITION STATE");
      first_mode = 2;
    } else {
      const double v = keyword_number(molkst_c::keywrd, find_keyword(molkst_c::keywrd, " TRANS=") + 7);
      // TRANS=2 with 6 vibrations gives first_mode = 3, so the thermochemistry uses the 4
      // frequencies from freq(3) to freq(6). The clamp keeps the index within the vibrations.
      first_mode = std::clamp(nint(v + 1.0), 1, std::max(nvib, 1));
      out("");
      out("");
      out(" THE LOWEST" + fmt::I(first_mode - 1, 3) + " VIBRATIONS ARE NOT");
      out(" TO BE USED IN THE THERMO CALCULATION");
    }
    if (single_atom) {
      nvib = 0;
      first_mode = 1;
    }
    // An atom has no vibrations, so used is 0; work still gets one element, and thermo is told the
    // true count.
    const int used = std::max(0, nvib - first_mode + 1);
    Array1<double> work(std::max(used, 1));
    for (int i = 1; i <= used; ++i) work(i) = freq(first_mode + i - 1);
    thermo(a, b, c, linear, rotational_symmetry_number(ig), work, used, escf);
    if (molkst_c::karerr) return;
  }
  // Step 18.
  if (wk.stored.allocated())
    for (int i = 1; i <= numat; ++i)
      for (int k = 1; k <= 3; ++k) coord(k, i) = wk.stored(k, i);
  to_screen("To_file: Force output");
  // fcopy holds the force constants times 1.0e5, without mass weighting or rigid-body shifts,
  // which is why it is passed and not fmatrx. The saved connectivity and geoa supply the data
  // set's own coordinates.
  if (!mini && numat > 1 && !single_atom) intfc(wk.fcopy, xparam, geoa, na_in, nb_in, nc_in, labels_in, natoms_in);
  if (!single_atom) put_back();
  na(1) = 0;
  // The Cartesian variables end with the job. Leaving their count set would let later code apply
  // loc, which still has the Cartesian numbering, to the restored geometry.
  nvar = 0;
  molkst_c::ndep = ndep_saved;
}

}  // namespace karvo
