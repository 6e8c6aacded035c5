// Final results print of a job: heading, energies, ionization potential and
// levels, dimensions, geometry, orbitals, charges, dipole and coordinates;
// then the matrices and analyses, and the archive entry.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "auxfile/auxfile_c.h"
#include "ci/ci.h"
#include "ci/meci_c.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/conref_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "paths/maps_c.h"
#include "results/print.h"
#include "results/results.h"
#include "results/results_units.h"
#include "results/writmo_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;

using namespace print;
// Nearest integer, halves away from zero.
long nint(double x) { return std::lround(x); }

std::string method_label() {
  std::string l = "MNDO";
  if (method_am1)
    l = "AM1";
  else if (method_pm3)
    l = "PM3";
  else if (method_rm1)
    l = "RM1";
  else if (method_mndod)
    l = "MNDO-D";
  else if (method_pm6)
    l = len_trim(dh) > 0 ? "PM6-" + dh : "PM6";
  else if (method_pm7)
    l = "PM7";
  return fixed(l, 8);
}

// "Sun Dec 21 04:07:00 2025"
std::string date_text() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[64];
  if (std::strftime(buf, sizeof buf, "%a %b %e %H:%M:%S %Y", &tm) == 0) return std::string(24, ' ');
  return fixed(buf, 24);
}

// Values at n+1, n+10001, ... up to norbs, as F7.3.
std::string above(const Array1<double>& e, int n) {
  std::string s;
  for (long k = n + 1; k <= norbs && k <= static_cast<long>(e.size()); k += 10000) s += fmt::F(e(k), 7, 3);
  return s;
}

// Gas-phase trial of the solvation set-up, for the cavity's area and volume.
// The set-up writes to a scratch channel: its lines reach the output file
// only when it succeeds, so a failed trial leaves no trace and nothing
// already written is touched.  Returns whether the area lines may follow.
bool gas_phase_cavity() {
  cosmo_c::fepsi = 0.9809885931558935;
  const int output = chanel_c::iw;
  const bool buffered = files::open_unit(results_units::discard, "", "scratch") == 0;
  if (buffered) chanel_c::iw = results_units::discard;
  auxfile_c::muted = true;  // a failed trial is not the job's error
  cosini();
  auxfile_c::muted = false;
  chanel_c::iw = output;
  if (karerr) {
    if (buffered) files::close_unit(results_units::discard);
    cosmo_c::area = 0.0;
    cosmo_c::cosvol = 0.0;
    karend_taken_back();
    return true;
  }
  if (buffered) {
    files::rewind_unit(results_units::discard);
    std::string l;
    while (files::read_line(results_units::discard, l) == 0) out(l);
    files::close_unit(results_units::discard);
  }
  coscav();
  if (karerr) {
    karend_taken_back();
    return false;
  }
  return true;
}

void pka_print() {
  using namespace common_arrays_c;
  for (auto* a : {&ipka_sorted, &ipka_unsorted}) {
    a->deallocate();
    a->allocate_fill(0, numat);
  }
  pka_sorted.deallocate();
  pka_sorted.allocate_fill(0.0, numat);
  writmo_c::pka_unsorted.deallocate();
  writmo_c::pka_unsorted.allocate_fill(0.0, numat);
  prtpka(ipka_sorted, pka_sorted, ipka_unsorted, writmo_c::pka_unsorted, no_pka);
  if (karerr) return;
  if (no_pka > 0) {
    out("");
    out(ten("                pKa for hydroxyl hydrogens"));
    out("");
    pka_table(iw);
    out("");
  }
}

void stationary_point_check() {
  using common_arrays_c::dxyz;
  writmo_c::geometry_warning = false;
  if (has(" AIDER") || (has(" 1SCF") && !has(" GRAD"))) return;
  double gc = 0.0;
  const long n = std::min(3L * numat, static_cast<long>(dxyz.size()));
  for (long k = 1; k <= n; ++k) gc += dxyz.flat(k) * dxyz.flat(k);
  gc = std::sqrt(gc);
  if (gc > std::max(5.0, 5.0 * gnorm * gnorm) && gnorm < 2.0 && nopen == nclose && id == 0 && !has("NOANCI") &&
      !(nvar == 1 && !has(" GRAD") && !has("DERIV"))) {
    writmo_c::geometry_warning = true;
    warning_lines(iw);
  }
}

}  // namespace

double ionization_potential() {
  using namespace common_arrays_c;
  double ip = 0.0;
  if (nalpha > 0 && nbeta > 0) {
    ip = -std::max(eigs(nalpha), eigb(nbeta));
  } else if (nelecs == 1) {
    ip = -eigs(1);
  } else if (nelecs > 1) {
    if (nclose > 0) ip = -eigs(nclose);
    if (nopen > 0 && -eigs(nopen) <= ip) ip = -eigs(nopen);
  }
  const int nf = fract > 1.99 ? nopen : nclose;
  if (!vorlan && nopen - nf == 1 && meci_c::rjkab.allocated()) ip += 0.5 * meci_c::rjkab(1, 1);
  return ip;
}

namespace {

// Ionization potential, filled and open levels (work data), and their lines.
void levels() {
  using namespace common_arrays_c;
  const double ip = ionization_potential();
  const int nf = fract > 1.99 ? nopen : nclose;
  const int no = nopen - nf;
  writmo_c::filled = nf;
  writmo_c::open_levels = no;
  writmo_c::ip = ip;
  if (!vorlan) {
    if (std::fabs(ip) > 1.0e-5 && no < 2) out(ten("IONIZATION POTENTIAL    =  ") + fmt::F(ip, 16, 6) + " EV");
    frontier_lines(iw);
  }
  if (!uhf) {
    out(ten("NO. OF FILLED LEVELS    =") + fmt::I(nf, 11));
    if (no != 0) out(ten("AND NO. OF OPEN LEVELS  =") + fmt::I(no, 11));
  } else {
    out(ten("NO. OF ALPHA ELECTRONS  =") + fmt::I(nalpha + nint((nalpha_open - nalpha) * fract), 11));
    out(ten("NO. OF BETA  ELECTRONS  =") + fmt::I(nbeta + nint((nbeta_open - nbeta) * fract), 11));
  }
}

void final_point_table() {
  using namespace common_arrays_c;
  empty(3);
  out("       FINAL  POINT  AND  DERIVATIVES");
  out("");
  if (vorlan) {
    prtgra();
    if (vorlan_c::nres != 0) modgra();
    return;
  }
  // A gradient that its field cannot hold is no result (asterisks were
  // printed: two atoms 0.2 A apart).
  if (!finite_result("gradient", grad.data(), nvar, 13, 6)) return;
  out("   PARAMETER     ATOM    TYPE            VALUE       GRADIENT");
  for (int i = 1; i <= nvar; ++i) {
    const int j = loc(1, i), k = loc(2, i);
    const char* cart[3] = {"CARTESIAN X", "CARTESIAN Y", "CARTESIAN Z"};
    const char* internal[3] = {"BOND       ", "ANGLE      ", "DIHEDRAL   "};
    const bool length = k == 1 || na(j) == 0;
    const double v = length ? xparam(i) : xparam(i) * 57.29577951308232;
    const std::string type = k >= 1 && k <= 3 ? (na(j) == 0 ? cart : internal)[k - 1] : "           ";
    out(fmt::I(i, 7) + fmt::I(j, 11) + " " + symbol(labels(j)) + "    " + type + fmt::F(v, 13, 6) +
        fmt::F(grad(i), 13, 6) + "  " + (length ? "KCAL/ANGSTROM" : "KCAL/RADIAN  "));
  }
}

void interatomic_distances() {
  using common_arrays_c::coord;
  std::vector<double> d(static_cast<std::size_t>(numat) * (numat + 1) / 2, 0.0);
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.0;
      for (int k = 1; k <= 3; ++k) s += (coord(k, i) - coord(k, j)) * (coord(k, i) - coord(k, j));
      d[ipack(i, j) - 1] = std::sqrt(s);
    }
  empty(2);
  out(ten("  INTERATOMIC DISTANCES"));
  vecprt(View1<const double>(d.data(), static_cast<long>(d.size())), numat);
}

void hessian() {
  using common_arrays_c::hesinv;
  out("    Hessian matrix from geometry optimization");
  if (static_cast<long>(hesinv.size()) < static_cast<long>(nvar) * nvar) return;
  for (int i = 1; i <= nvar; ++i) {
    std::string l;
    for (int j = 1; j <= i; ++j) {
      l += fmt::F(hesinv((i - 1) * nvar + j), 10, 4);
      if (j % 10 == 0 && j < i) {
        out(l);
        l.clear();
      }
    }
    out(l);
  }
}

void orbitals() {
  using namespace common_arrays_c;
  if (id == 0 && !vorlan) {
    empty(2);
    out("      MOLECULAR POINT GROUP   :   " + symmetry_c::name);
  }
  if (vorlan) {
    if (has(" RE-LOC")) {
      out("  LMOs being Re-Localized");
      out("");
      local_for_vorlan("OCCUPIED");
      local_for_vorlan("VIRTUAL");
    }
    if (has(" VEC") || has(" ALLVEC")) {
      if (!has(" EIGEN"))
        prtlmo();
      else
        eigen(false, true);
    }
    return;
  }
  if (!has(" VEC") && !has(" ALLVEC")) {
    empty(2);
    out(uhf ? ten("ALPHA EIGENVALUES  ") : std::string(18, ' ') + "EIGENVALUES  ");
    eight_a_line(eigs, norbs);
    if (uhf) {
      empty(2);
      out(ten(" BETA EIGENVALUES "));
      eight_a_line(eigb, norbs);
    }
  } else {
    empty(2);
    out(uhf ? ten("ALPHA EIGENVECTORS  ") : std::string(16, ' ') + "EIGENVECTORS  ");
    matou1(c, eigs, norbs, norbs, norbs, 2);
    if (uhf) {
      empty(2);
      out(ten(" BETA EIGENVECTORS  "));
      symtrz(cb, eigb, 1, true);
      matou1(cb, eigb, norbs, norbs, norbs, 2);
    }
  }
  if (has(" SUPER")) {
    out("");
    out(ten(" SUPERDELOCALIZABILITIES"));
    out("");
    superd(c, eigs, norbs, nelecs, numat, nat);
  }
}

void charges_and_dipole() {
  using namespace common_arrays_c;
  using parameters_c::natorb;
  if ((nclose != nopen && std::fabs(fract - 2.0) > 1.0e-20 && fract > 1.0e-20) || writmo_c::ci) mecip();
  std::vector<double> pop(static_cast<std::size_t>(numat) + 1, 0.0);
  chrge(p, View1<double>(pop.data() + 1, numat));
  double sum = 0.0;
  for (int i = 1; i <= numat; ++i) {
    q(i) = parameters_c::tore(nat(i)) - pop[i];
    sum += q(i);
  }
  if (!finite_result("net atomic charges", q.data(), numat)) return;
  empty(2);
  out("              NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS");
  out("");
  int m = 0;
  for (int i = 1; i <= numat; ++i) m = std::max(m, natorb(nat(i)));
  out("  ATOM NO.   TYPE          CHARGE      No. of ELECS.   " +
      fixed(sub("s-Pop       p-Pop       d-Pop", 1, 12 * static_cast<int>(nint(std::sqrt(m)))),
            12 * static_cast<int>(nint(std::sqrt(m)))));
  for (int i = 1; i <= numat; ++i) {
    if (!l_atom(i)) continue;
    const int shells = static_cast<int>(nint(std::sqrt(natorb(nat(i)) + 0.0001)));
    double shell[3] = {0.0, 0.0, 0.0};
    auto diag = [&](int orbital) -> double {
      if (!vorlan) return p(static_cast<long>(orbital) * (orbital + 1) / 2);
      const int m_ = orbital - nfirst(i) + 1;
      return p(ijbo(i, i) + static_cast<long>(m_) * (m_ + 1) / 2);
    };
    const int f = nfirst(i);
    const int norb = nlast(i) - f + 1;
    if (norb >= 1) shell[0] = diag(f);
    for (int k = 1; k <= 3 && k < norb; ++k) shell[1] += diag(f + k);
    for (int k = 4; k <= 8 && k < norb; ++k) shell[2] += diag(f + k);
    std::string l = fmt::I(i, 5) + std::string(9, ' ') + symbol(nat(i)) + "    " + fmt::F(q(i), 15, 6) + fmt::F(pop[i], 14, 4);
    for (int k = 0; k < shells && k < 3; ++k) l += fmt::F(shell[k], 12, 5);
    out(l);
  }
  if (vorlan_c::nres != 0) modchg();
  writmo_c::total_charge = static_cast<int>(nint(sum));
  if (id == 0) {
    double work[3] = {0.0, 0.0, 0.0};
    View1<double> v(work, 3);
    writmo_c::dipole_length = vorlan ? dipole_for_vorlan(v, 1) : dipole(p, coord, v, 1);
  }
}

void cartesian_coordinates() {
  using namespace common_arrays_c;
  empty(2);
  out(ten("CARTESIAN COORDINATES "));
  out("");
  const int w = fmt::fitting_width(coord.data(), 3L * numat, 10, 4);
  const std::string gap(static_cast<std::size_t>(w - 1), ' ');
  out("    NO.       ATOM      " + gap + "X" + gap + "Y" + gap + "Z");
  out("");
  for (int i = 1; i <= numat; ++i) {
    if (!l_atom(i)) continue;
    out(fmt::I(i, 6) + std::string(8, ' ') + symbol(nat(i)) + std::string(14, ' ') + fmt::F(coord(1, i), w, 4) +
        fmt::F(coord(2, i), w, 4) + fmt::F(coord(3, i), w, 4));
  }
}

}  // namespace

std::string energy_line(std::string_view label, double kcal) {
  return ten(label) + fmt::F(kcal, 17, 5) + " KCAL/MOL" + " =" + fmt::F(kcal * 4.184, 14, 5) + " KJ/MOL";
}

std::string ev_line(std::string_view label, double ev) { return ten(label) + fmt::F(ev, 17, 5) + " EV"; }

std::string total_energy_line() {
  std::string l = ev_line("TOTAL ENERGY            =", elect + enuclr + cosmo_c::solv_energy);
  if (len_trim(symmetry_c::state_irred_rep) > 0)
    l += "  STATE:  " + fmt::I(symmetry_c::state_qn, 2) + " " + fixed(symmetry_c::state_spin, 8) +
         fixed(symmetry_c::state_irred_rep, 4);
  return l;
}

std::string termination_message(int code) {
  static const char* const text[17] = {
      "1SCF WAS SPECIFIED, SO BFGS WAS NOT USED",
      "GRADIENTS WERE INITIALLY ACCEPTABLY SMALL",
      "HERBERTS TEST WAS SATISFIED IN BFGS",
      "THE LINE MINIMIZATION FAILED TWICE IN A ROW.   TAKE CARE!",
      "BFGS FAILED DUE TO COUNTS EXCEEDED. TAKE CARE!",
      "PETERS TEST WAS SATISFIED IN BFGS OPTIMIZATION",
      "THIS MESSAGE SHOULD NEVER APPEAR, THERE IS A BUG IN KARVO",
      "GRADIENT TEST NOT PASSED, BUT FURTHER WORK NOT JUSTIFIED",
      "A FAILURE HAS OCCURRED, TREAT RESULTS WITH CAUTION!!",
      "GEOMETRY OPTIMIZED USING NLLSQ. GRADIENT NORM MINIMIZED",
      "GEOMETRY OPTIMIZED USING POWSQ. GRADIENT NORM MINIMIZED",
      "CYCLES EXCEEDED, GRADIENT NOT FULLY MINIMIZED IN NLLSQ",
      "1SCF RUN AFTER RESTART.  GEOMETRY MIGHT NOT BE OPTIMIZED",
      "HEAT OF FORMATION MINIMIZED IN ONE LINE SEARCH",
      "GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).",
      "NO PARAMETERS MARKED FOR OPTIMIZATION, SO 1SCF WAS USED",
      "GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (TS).",
  };
  return fixed(code >= 1 && code <= 17 ? text[code - 1] : "", 58);
}

bool ends_short_of_test(int code) {
  return code == 4 || code == 5 || code == 7 || code == 8 || code == 9 || code == 12;
}

std::string scf_message(int code) {
  return fixed(code == 2 ? " ++++----**** FAILED TO ACHIEVE SCF. ****----++++"
                         : code == 1 ? "SCF FIELD WAS ACHIEVED" : "",
               58);
}

void frontier_lines(int channel) {
  using namespace common_arrays_c;
  auto put = [&](const std::string& s) { files::write_line(channel, s); };
  const int no = writmo_c::open_levels;
  if (!uhf) {
    if (nopen == nclose && nopen > 0)
      put(ten("HOMO LUMO ENERGIES (EV) =  ") + fmt::F(eigs(nopen), 13, 3) + above(eigs, nopen));
    else if (no == 1 && nclose >= 1)
      put(ten("HOMO (SOMO) LUMO (EV)   =") + fmt::F(eigs(nclose), 13, 3) + " (" + above(eigs, nclose) + ")" +
          above(eigs, nclose + 1));
    else if (no == 1 && nclose == 0)
      put(ten("     (SOMO) LUMO (EV)   =") + "      (" + fmt::F(eigs(1), 6, 3) + ")" + above(eigs, 1));
  } else {
    if (nalpha > 0) put(ten("ALPHA SOMO LUMO (EV)    =  ") + fmt::F(eigs(nalpha), 13, 3) + above(eigs, nalpha));
    if (nbeta > 0) put(ten("BETA  SOMO LUMO (EV)    =  ") + fmt::F(eigb(nbeta), 13, 3) + above(eigb, nbeta));
  }
}

void pka_table(int channel) {
  using namespace common_arrays_c;
  auto put = [&](const std::string& s) { files::write_line(channel, s); };
  // The part of an atom's label from its first "(" to its first ")".
  auto label = [&](int a) {
    const std::string& t = txtatm(a);
    const int i = index(t, "(");
    if (i == 0) return std::string();
    const int j = index_from(t, ")", i);
    return sub(t, i, j > 0 ? j : len_trim(t));
  };
  const std::vector<double> empty_list;
  if (index(txtatm(ipka_sorted(1)), "(") == 0) {
    put(std::string(22, ' ') + "Sorted by pKa       Sorted by atom");
    put(std::string(22, ' ') + "Atom      pKa       Atom      pKa");
    for (int i = 1; i <= no_pka; ++i)
      put(std::string(21, ' ') + fmt::I(ipka_sorted(i), 5) + fmt::F(pka_sorted(i), 11, 3) +
          fmt::I(ipka_unsorted(i), 9) + fmt::F(writmo_c::pka_unsorted(i), 11, 3));
  } else {
    put(ten("        Sorted by pKa                    Sorted by atom"));
    put(ten("Atom        Label         pKa      Atom        Label         pKa"));
    for (int i = 1; i <= no_pka; ++i)
      put(std::string(9, ' ') + fmt::I(ipka_sorted(i), 5) + "  " + label(ipka_sorted(i)) +
          fmt::F(pka_sorted(i), 8, 3) + fmt::I(ipka_unsorted(i), 9) + "  " + label(ipka_unsorted(i)) +
          fmt::F(writmo_c::pka_unsorted(i), 8, 3));
  }
}

void pressure_lines(int channel) {
  if (std::fabs(pressure) <= 0.0001 || id != 3) return;
  auto put = [&](const std::string& s) { files::write_line(channel, s); };
  const double v = volume(common_arrays_c::tvec, 3);
  const double avogadro = conref_c::fpcref(1, 10);
  put(ten("ENERGY DUE TO PRESSURE  =") + fmt::F(-pressure * v, 17, 5) + " KCAL/MOL");
  put(ten("VOLUME                  =") + fmt::F(v, 17, 5) + " ANGSTROMS**3 =" + fmt::F(v * 1.0e-24 * avogadro, 9, 3) +
      " CM**3/MOLE");
  const double pa = -pressure * 4.184e33 / avogadro;
  if (std::fabs(pa) <= 1.0e9)
    put(ten("PRESSURE                =") + fmt::F(pa, 17, 5) + " Pascals");
  else
    put(ten("PRESSURE                =") + fmt::F(pa * 1.0e-9, 17, 5) + " Gp");
}

void warning_lines(int channel) {
  files::write_line(channel, "          WARNING -- GEOMETRY IS NOT AT A STATIONARY POINT");
  web_message(channel, "Warning_geometry.html");
}

void writmo() {
  using namespace common_arrays_c;
  writmo_c::lgrad = has(" GRAD") && nvar > 0;
  writmo_c::ci = has(" C.I.");
  writmo_c::method_label = method_label();
  writmo_c::date = date_text();
  writmo_c::geometry_warning = false;
  writmo_c::total_charge = 0;
  writmo_c::dipole_length = 0.0;
  gnorm = 0.0;
  if (nvar != 0) gnorm = std::sqrt(dot(grad, grad, nvar));

  // Heading.
  out("");
  out(" " + std::string(79, '-'));
  wrttxt(iw);
  if (iflepo == 15 && has(" TS")) iflepo = 17;
  if (iflepo == 0) iflepo = 7;
  if (iflepo == 1 && nvar == 0 && !has("1SCF")) iflepo = 16;
  if (iscf < 2) iscf = 1;
  // A final SCF that stopped at its iteration limit is a failed one: no
  // verdict on the geometry stands on it.
  if (iscf == 2) iflepo = 9;
  empty(2);
  out("    " + termination_message(iflepo));
  out("    " + scf_message(iscf));
  // (a failed SCF ends the job below)
  if (iscf != 2 && ends_short_of_test(iflepo)) note_job_not_converged();
  empty(2);
  out(std::string(30, ' ') + trim(writmo_c::method_label) + " CALCULATION");
  out(std::string(55, ' ') + "KARVO2009 (Version: " + fixed(verson, 7) + ")");
  out(std::string(55, ' ') + writmo_c::date);

  if (iscf == 2) {
    for (const char* t : {" ", " ", " FOR SOME REASON THE SCF CALCULATION FAILED.", " ",
                          " THE RESULTS WOULD BE MEANINGLESS, SO WILL NOT BE PRINTED.",
                          " TRY TO FIND THE REASON FOR THE FAILURE BY USING 'PL'.", " ",
                          " CHECK YOUR GEOMETRY AND ALSO TRY USING SHIFT OR PULAY. "})
      out(t);
    geout(1);
    karend("THE SCF CALCULATION FAILED.");
    return;
  }

  // Energies.
  if (std::fabs(pressure) > 0.0001) {
    if (id == 1)
      escf += pressure * std::sqrt(dot(View1<const double>(tvec.data(), 3), View1<const double>(tvec.data(), 3), 3));
    else if (id == 3)
      escf += pressure * volume(tvec, 3);
  }
  writmo_c::distortion = 0.0;
  if (stress <= 1.0e-5) {
    stress = -1.0;
    empty(4);
    out(energy_line("FINAL HEAT OF FORMATION =", escf));
  } else {
    empty(4);
    out(energy_line("FINAL H.O.F PLUS STRESS =", escf));
    stress *= density;
    out(energy_line("FINAL STRESS            =", stress));
    out(energy_line("FINAL HEAT OF FORMATION =", escf - stress));
    double d = 0.0;
    if (geoa.allocated() && geoa.extent(2) >= numat)
      for (int i = 1; i <= numat; ++i) {
        double s = 0.0;
        for (int k = 1; k <= 3; ++k) s += (geo(k, i) - geoa(k, i)) * (geo(k, i) - geoa(k, i));
        d += std::sqrt(s);
      }
    writmo_c::distortion = numat > 0 ? d / numat : 0.0;
    out(ten("TOTAL DISTORTION        =") + fmt::F(d, 17, 5) + " Angstroms");
    out(ten("AVERAGE DISTORTION      =") + fmt::F(writmo_c::distortion, 17, 5) + " Angstroms per atom (all atoms)");
  }
  if (id == 3) write_unit_cell_hof(iw);
  to_screen(" Job: " + trim(jobnam));
  line = fixed(ten("Final heat of formation = ") + fmt::F(escf, 16, 5) + " kcal/mol", 400);
  to_screen(line);
  line = fixed(ten("GRADIENT NORM           =") + fmt::F(gnorm, 17, 5), 400);
  to_screen(line);
  if (id == 3 && chanel_c::iw0 >= 0) write_unit_cell_hof(chanel_c::iw0);
  if (has(" EPS")) out(ten("VAN DER WAALS AREA      =") + fmt::F(cosmo_c::area, 14, 2) + " SQUARE ANGSTROMS");
  if (maps_c::latom == 0) empty(2);
  out(total_energy_line());
  if (norbs > 0 && !vorlan) {
    symtrz(c, eigs, 1, true);
    if (karerr) return;
  }
  if (id == 0 && !vorlan)
    out(ten("ELECTRONIC ENERGY       =") + fmt::F(elect, 17, 5) + " EV  POINT GROUP:     " + symmetry_c::name);
  else
    out(ev_line("ELECTRONIC ENERGY       =", elect));
  out(ev_line("CORE-CORE REPULSION     =", enuclr));
  if (cosmo_c::iseps) {
    out(ev_line("DIELECTRIC ENERGY       =", cosmo_c::ediel));
    if (has("COSWRT")) coswrt();
  }
  pressure_lines(iw);
  bool area_lines = true;
  if (!has(" EPS") && id == 0 && !vorlan) area_lines = gas_phase_cavity();
  if (area_lines && cosmo_c::fepsi > 1.0e-10 && cosmo_c::area > 0.001) {
    out(ten("COSMO AREA              =") + fmt::F(cosmo_c::area, 14, 2) + " SQUARE ANGSTROMS");
    out(ten("COSMO VOLUME            =") + fmt::F(cosmo_c::cosvol, 14, 2) + " CUBIC ANGSTROMS");
  }
  if (has(" PKA")) {
    pka_print();
    if (karerr) return;
  }
  if (maps_c::latom == 0) out(" ");
  if (writmo_c::lgrad || gnorm > 1.0e-15) out(ten("GRADIENT NORM           =") + fmt::F(gnorm, 17, 5));
  if (gnorm > 2.0 && fract > 0.05 && fract < 1.95 && !has(" 1SCF") && !has(" UHF") && !has(" NOANCI"))
    out(fmt::ld(" TO REDUCE GNORM FURTHER, TRY ADDING KEYWORD 'NOANCI' AND RE-RUN THE JOB"));
  if (maps_c::latom == 0)
    stationary_point_check();
  else
    path_point();
  levels();
  if (mol_weight > 0.1) out(ten("MOLECULAR WEIGHT        =") + fmt::F(mol_weight, 15, 3));
  gmetry(geo, coord);
  dimens(coord, iw);
  if (id == 3) {
    const double v = volume(tvec, 3);
    // (Not kept in molkst_c::density, which holds the GEO_REF restraint constant.)
    const double grams_per_cc = mol_weight * 1.0e24 / funcon_c::fpc(10) / v;
    out("");
    out(ten("VOLUME OF UNIT CELL") + fmt::F(v, 17, 3) + " CUBIC ANGSTROMS");
    out(ten("DENSITY        ") + fmt::F(grams_per_cc, 21, 3) + " GRAMS/CC");
    write_cell(iw);
    write_cell(chanel_c::iw0);
    write_pressure(iw);
    write_pressure(chanel_c::iw0);
  }
  if (maps_c::latom == 0) empty(2);
  out(ten("SCF CALCULATIONS        =   ") + fmt::I(nscf, 8));
  out(ten("CYCLES OF THE LAST SCF  =   ") + fmt::I(molkst_c::scf_cycles, 8));
  if (vorlan && has(" TIMES") && vorlan_c::setup_seconds >= 0.0) {
    out(ten("SET-UP TIME             =") + fmt::F(vorlan_c::setup_seconds, 15, 3) + " SECONDS");
    out(ten("TIME IN THE SCF CYCLES  =") + fmt::F(vorlan_c::cycle_seconds, 15, 3) + " SECONDS");
  }
  {
    const double dt = second(1) - time0;
    timout(iw, dt - 1.0e6 * std::trunc(1.0e-6 * dt));
  }
  if (ndep != 0) symtry();
  for (int i = 1; i <= nvar; ++i) xparam(i) = geo(loc(2, i), loc(1, i));
  gmetry(geo, coord);
  if (writmo_c::lgrad || gnorm > 2.0) final_point_table();
  if (karerr) return;
  empty(4);
  geout(1);
  if (has("PRTINT") && !vorlan) interatomic_distances();
  if (!vorlan) {
    auto clamp = [](Array1<double>& e) {
      for (long i = 1; i <= norbs && i <= static_cast<long>(e.size()); ++i)
        if (e(i) < -999.0 || e(i) > 1000.0) e(i) = 1.0e-12;
    };
    clamp(eigs);
    clamp(eigb);
  }
  out("");
  out(trim(formula));
  out("");
  if (has(" HESSIAN")) hessian();
  if (static_cast<long>(norbs) * nelecs >= 1) orbitals();
  if (nelecs != 0) charges_and_dipole();
  if (karerr) return;
  if (!has(" NOXYZ")) cartesian_coordinates();
  final_matrices();
  if (karerr) return;
  archive_entry();
}

}  // namespace karvo
