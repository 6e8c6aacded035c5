// pKa of hydroxyl hydrogens from a dedicated calculation in the continuum
// with a parameter set of its own: pKa = c1 q(H) + c2 r(O-H) + c3.
#include <cmath>
#include <string>
#include <vector>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "parameters/parameters.h"
#include "results/results.h"

namespace karvo {
namespace {

using parameters_c::E107;

// The working parameters that the pKa set overwrites.
struct PkaSet {
  E107 uss, upp, udd, zs, zp, zd, betas, betap, betad, gss, gsp, gpp, gp2, hsp, zsn, zpn, zdn;
};

// Pairs each saved array with its working array and hands both to f, so one list serves saving and
// restoring. A parameter that parameters_for_pka newly overwrites must be added here and in
// PkaSet, or it would keep its pKa value after prtpka.
template <typename F>
void each(PkaSet& s, F f) {
  using namespace parameters_c;
  f(s.uss, uss);
  f(s.upp, upp);
  f(s.udd, udd);
  f(s.zs, zs);
  f(s.zp, zp);
  f(s.zd, zd);
  f(s.betas, betas);
  f(s.betap, betap);
  f(s.betad, betad);
  f(s.gss, gss);
  f(s.gsp, gsp);
  f(s.gpp, gpp);
  f(s.gp2, gp2);
  f(s.hsp, hsp);
  f(s.zsn, zsn);
  f(s.zpn, zpn);
  f(s.zdn, zdn);
}

// Molecule set-up and derived parameters for the parameters in place.
void reset_molecule() {
  // The packed size is held over the moldat call and put back, so it stays as it was before the
  // set-up.
  const int mpack = molkst_c::mpack;
  moldat(1);
  // Clears an error flag left by moldat or from earlier; one raised later, by calpar or the
  // evaluation, still shows.
  molkst_c::karerr = false;
  molkst_c::mpack = mpack;
  calpar();
}

// Works on the job's own escf and grad, not on copies, so prtpka has to evaluate once more after
// the parameters are restored.
void evaluate() {
  using namespace common_arrays_c;
  compfg(xparam, true, molkst_c::escf, true, grad, false);
}

}  // namespace

// Overwrites only the elements in the two tables; all others keep the parameters in place. Derived
// values are not touched here, so a caller must run calpar afterwards, as reset_molecule does.
void parameters_for_pka(double& c1, double& c2, double& c3) {
  using namespace parameters_c;
  c1 = -288.0530769;
  c2 = 28.6888717;
  c3 = 89.1172382;
  struct Row {
    int el;
    double uss, upp, zs, zp, betas, betap, gss, gsp, gpp, gp2, hsp;
  };
  const Row rows[] = {
      {1, -9.3555403, 0, 1.2458568, 0, -2.6789813, 0, 14.5964443, 0, 0, 0, 0},
      {6, -49.9390029, -43.8233347, 1.6412075, 1.5810984, -12.6446141, -9.4614222, 16.7616538, 12.3925395,
       11.2679258, 11.0158335, 0.4200022},
      {7, -55.4307466, -49.8247298, 1.4860676, 2.0420069, -21.7612447, -16.9335869, 7.1149144, 7.2242656,
       14.8103679, 11.4500819, 4.5873409},
      {8, -89.9472647, -70.7249961, 4.3991035, 2.1614926, -66.7497177, -21.779505, 16.3875625, 16.0293626,
       16.6098992, 11.0339705, 4.7920603},
      {9, -141.5218991, -98.4596662, 5.9393528, 4.767539, -69.7628706, -30.1591819, 12.5528331, 19.8940208,
       8.8875462, 12.5543486, 3.5419742},
      {17, -61.5736619, -54.5254717, 4.2327248, 1.2135427, -0.5351767, -11.7700638, 9.4258401, 5.3649222,
       10.2118976, 9.1156399, 4.9183864},
      {35, -46.3749516, -50.1929356, 5.0204513, 2.2579169, -31.5606655, -9.1283278, 8.1108378, 5.2179143,
       10.3707055, 8.5089799, 4.8307027},
      {53, -59.6492236, -56.2042321, 4.9453882, 2.4202135, -30.0143361, -5.5364107, 7.7877, 9.4756338, 10.5149673,
       8.1832762, 4.7971922},
  };
  for (const Row& r : rows) {
    uss(r.el) = r.uss;
    zs(r.el) = r.zs;
    betas(r.el) = r.betas;
    gss(r.el) = r.gss;
    // Hydrogen takes only its s parameters; the zeros in its row are fillers and are not written.
    if (r.el == 1) continue;
    upp(r.el) = r.upp;
    zp(r.el) = r.zp;
    betap(r.el) = r.betap;
    gsp(r.el) = r.gsp;
    gpp(r.el) = r.gpp;
    gp2(r.el) = r.gp2;
    hsp(r.el) = r.hsp;
  }
  struct Drow {
    int el;
    double udd, zd, betad, zsn, zpn, zdn;
  };
  const Drow drows[] = {
      {17, -38.258155, 1.324033, -4.037751, 0.956297, 2.464067, 6.410325},
      {35, 7.086738, 1.521031, -9.839124, 3.094777, 3.065764, 2.820003},
      {53, -28.822603, 1.875175, -7.676107, 9.135244, 6.888191, 3.791523},
  };
  for (const Drow& r : drows) {
    udd(r.el) = r.udd;
    zd(r.el) = r.zd;
    betad(r.el) = r.betad;
    zsn(r.el) = r.zsn;
    zpn(r.el) = r.zpn;
    zdn(r.el) = r.zdn;
  }
}

// Saves the parameters, loads the pKa set, evaluates the molecule in the continuum, reads charges
// and O-H distances from that result, then restores the parameters and evaluates again. The pKa
// values must be worked out between the two evaluations, because the second replaces the density.
void prtpka(Array1<int>& ipka_sorted, Array1<double>& pka_sorted, Array1<int>& ipka_unsorted,
            Array1<double>& pka_unsorted, int& no_pka) {
  using namespace common_arrays_c;
  using molkst_c::numat;
  // The parameters found on entry come back at the end, so that values read
  // from EXTERNAL= files survive the pKa calculation.
  PkaSet found;
  each(found, [](E107& keep, E107& work) { keep = work; });
  double c1 = 0.0, c2 = 0.0, c3 = 0.0;
  parameters_for_pka(c1, c2, c3);
  const bool iseps = cosmo_c::iseps, useps = cosmo_c::useps;
  molkst_c::emin = 0.0;
  cosmo_c::iseps = cosmo_c::useps = true;
  cosini();
  if (molkst_c::vorlan) {
    ini_linear_cosmo();
    coscavz(coord, nat);
    cosmo_c::lpka = true;
  } else {
    coscav();
    mkbmat();
  }
  reset_molecule();
  evaluate();
  if (molkst_c::karerr) return;
  cosmo_c::lpka = false;

  // This local q hides the job's charge array, which keeps its values. The view starts at element
  // 1, so q[i] belongs to atom i; chrge fills in populations, and the next loop turns them into
  // net charges.
  std::vector<double> q(static_cast<std::size_t>(numat) + 1, 0.0);
  chrge(p, View1<double>(q.data() + 1, numat));
  for (int i = 1; i <= numat; ++i) q[i] = parameters_c::tore(nat(i)) - q[i];

  for (int i = 1; i <= numat; ++i) {
    pka_unsorted(i) = 0.0;
    ipka_unsorted(i) = 0;
    pka_sorted(i) = 0.0;
    ipka_sorted(i) = 0;
  }
  // Returns the squared distance, so the limits compared with it below are squared lengths too.
  auto d2 = [&](int i, int j) {
    double s = 0.0;
    for (int k = 1; k <= 3; ++k) s += (coord(k, i) - coord(k, j)) * (coord(k, i) - coord(k, j));
    return s;
  };
  int found_h = 0;
  for (int i = 1; i <= numat; ++i) {
    if (nat(i) != 1) continue;
    // The limit of 2.0 is squared, about 1.414 Angstrom. The loop keeps the nearest oxygen inside
    // it, and a value still at 2.0 afterwards means that there is none.
    double roh = 2.0;
    int o = 0;
    for (int j = 1; j <= numat; ++j)
      if (nat(j) == 8 && d2(i, j) < roh) {
        roh = d2(i, j);
        o = j;
      }
    if (roh >= 1.9999) continue;
    double rhh = 2.0;
    for (int j = 1; j <= numat; ++j)
      if (j != i && nat(j) == 1) rhh = std::min(rhh, d2(o, j));
    // A second hydrogen within the same limit of the oxygen rules this one out, as in a water
    // molecule beside a solute. Systems of fewer than four atoms are exempt, so a lone water still
    // gets values.
    if (rhh < 1.9999 && numat >= 4) continue;
    ++found_h;
    ipka_unsorted(found_h) = i;
    // For example, a charge of 0.35 and a distance of 0.97 give -100.82 + 27.83 + 89.12 = 16.13.
    pka_unsorted(found_h) = c1 * q[i] + c2 * std::sqrt(roh) + c3;
  }

  if (found_h == 0) {
    const std::string ten(10, ' ');
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, ten + "A request was made to print the pKa_sorted values for this system,");
    files::write_line(chanel_c::iw, ten + "but there are no hydrogen atoms attached to an oxygen atom,");
    files::write_line(chanel_c::iw, ten + "so the pKa_sorted calculation cannot be completed.");
    files::write_line(chanel_c::iw, "");
  } else {
    std::vector<bool> taken(static_cast<std::size_t>(found_h) + 1, false);
    int count = 0;
    for (;;) {
      int best = 0;
      // Picks the lowest value not yet taken; equal values stay in atom order. Values of 100 or
      // more are never picked and remain only in the unsorted lists: 15, 120 and 9 become 9 and
      // 15, with no_pka = 2.
      for (int k = 1; k <= found_h; ++k)
        if (!taken[k] && pka_unsorted(k) < 100.0 && (best == 0 || pka_unsorted(k) < pka_unsorted(best))) best = k;
      if (best == 0) break;
      taken[best] = true;
      ++count;
      ipka_sorted(count) = ipka_unsorted(best);
      pka_sorted(count) = pka_unsorted(best);
    }
    no_pka = count;
  }

  // The job's own state again.
  each(found, [](E107& keep, E107& work) { work = keep; });
  cosmo_c::iseps = iseps;
  cosmo_c::useps = useps;
  // Parameters and solvent flags must be back before this call, since calpar derives its values
  // from the parameters in place and the evaluation after it uses both.
  reset_molecule();
  molkst_c::emin = 0.0;
  evaluate();
}

}  // namespace karvo
