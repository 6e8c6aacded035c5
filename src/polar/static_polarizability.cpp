// Static polarizability by finite fields: 36 SCF calculations in uniform
// fields of one or two components, the dipole and the polarizability tensor
// from five-point differences of the heat of formation and of the dipole.
#include <cmath>
#include <string>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/numerics.h"
#include "polar/polar.h"
#include "polar/reorient.h"
#include "polar/static_c.h"
#include "results/print.h"
#include "results/results.h"
#include "geometry/geometry.h"

namespace karvo {
namespace {

using print::out;
using molkst_c::efield;
using molkst_c::karerr;

const char* const letter[4] = {"", "X", "Y", "Z"};

// One field calculation: the heat of formation with the field as it stands,
// into escf.
double field_energy() {
  Array1<double> grad(1);
  compfg(common_arrays_c::xparam, true, molkst_c::escf, true, grad, false);
  return molkst_c::escf;
}

void progress(int step, const std::string& label) { out("    Step" + fmt::I(step, 3) + " of 36 done (" + label + ")"); }

// The tensor of one expansion with its principal axes and values; returns
// the average of the principal values.
double print_tensor(const char* heading, Fixed1<double, 6>& t) {
  out("");
  out(heading);
  vecprt(View1<const double>(t.data(), 6), -3);
  Fixed1<double, 6> work = t;
  Fixed1<double, 3> eig;
  Fixed2<double, 3, 3> vec;
  rsp(View1<double>(work.data(), 6), 3, 3, View1<double>(eig.data(), 3), View1<double>(vec.data(), 9));
  matout(View2<const double>(vec.data(), 3, 3), View1<const double>(eig.data(), 3), 3, 3, 3);
  return (eig(1) + eig(2) + eig(3)) / 3.0;
}

}  // namespace

void ffhpol() {
  using funcon_c::fpc;
  using parameters_c::tore;
  using common_arrays_c::geo;
  using common_arrays_c::nat;
  const double field = 0.002;
  const double a0 = fpc(3), u = fpc(4) / a0, hartree = fpc(9) * fpc(4);
  const double d1 = 1.0e-10 * fpc(8) * fpc(1) * a0;
  const double e0 = molkst_c::escf;
  const bool debug = find_keyword(molkst_c::keywrd, "DEBUG") > 0;

  using static_c::mu_e;
  using static_c::mu_d;
  using static_c::alpha_e;
  using static_c::alpha_d;
  static_c::valid = false;
  out("");
  out("");
  out(" APPLIED ELECTRIC FIELD MAGNITUDE: " + fmt::F(field * u, 15, 5) + " VOLTS PER ANGSTROM");

  // Interaction of the core charges with a field of F along axis k, kcal/mol.
  auto core_shift = [&](int k) {
    double s = 0.0;
    for (int a = 1; a <= molkst_c::numat; ++a) s += tore(nat(a)) * geo(k, a);
    return fpc(9) * field * u * s;
  };

  int n = 0;
  for (int i = 1; i <= 3; ++i) {
    if (debug) {
      out("");
      out("");
      out(std::string(" ****** ") + letter[i] + " DIRECTION *****");
      out("");
    }
    const double sign[4] = {field, -field, 2.0 * field, -2.0 * field};
    const char* label[4] = {"+", "-", "+2", "-2"};
    double e[4];
    Fixed1<double, 3> d[4];
    for (int m = 0; m < 4; ++m) {
      efield.fill(0.0);
      efield(i) = sign[m];
      e[m] = field_energy();
      if (karerr) {
        efield.fill(0.0);
        return;
      }
      progress(n + m + 1, std::string(label[m]) + letter[i]);
      dipind(d[m]);
    }
    if (debug) {
      out(" ENERGIES AT: " + std::string(5, ' ') + "F" + std::string(21, ' ') + "2F");
      out("");
      out("   + " + fmt::F(e[0], 20, 10) + "   " + fmt::F(e[2], 20, 10) + "   ");
      out("   - " + fmt::F(e[1], 20, 10) + "   " + fmt::F(e[3], 20, 10) + "   ");
    }
    mu_e(i) = ((e[2] - e[3]) / 12.0 - (2.0 / 3.0) * (e[0] - e[1])) / (field * hartree);
    alpha_e(ipack(i, i)) = ((e[2] + e[3]) / 12.0 + 2.5 * e0 - (4.0 / 3.0) * (e[0] + e[1])) / (field * field * hartree);
    mu_d(i) = ((2.0 / 3.0) * (d[0](i) + d[1](i)) - (1.0 / 6.0) * (d[2](i) + d[3](i))) / d1;
    for (int k = 1; k <= i; ++k)
      alpha_d(ipack(i, k)) = ((2.0 / 3.0) * (d[0](k) - d[1](k)) - (1.0 / 12.0) * (d[2](k) - d[3](k))) / (field * d1);
    n += 4;

    for (int j = 1; j < i; ++j) {
      // (s_i, s_j) in units of F, one component changed at a time.
      const int si[8] = {1, 1, -1, -1, 2, 2, -2, -2}, sj[8] = {1, -1, -1, 1, 2, -2, -2, 2};
      const double ni = core_shift(i), nj = core_shift(j);
      double ep[8];
      efield.fill(0.0);
      for (int m = 0; m < 8; ++m) {
        efield(i) = si[m] * field;
        efield(j) = sj[m] * field;
        ep[m] = field_energy();
        if (karerr) {
          efield.fill(0.0);
          return;
        }
        auto part = [](int s, const char* axis) {
          return std::string(s > 0 ? "+" : "-") + (std::abs(s) == 2 ? "2" : "") + axis;
        };
        progress(n + m + 1, part(si[m], letter[i]) + part(sj[m], letter[j]));
        ep[m] += si[m] * ni + sj[m] * nj;
      }
      // in the order (+,+), (+,-), (-,+), (-,-)
      const double e1[4] = {ep[0], ep[1], ep[3], ep[2]}, e2[4] = {ep[4], ep[5], ep[7], ep[6]};
      if (debug) {
        out("");
        out("  " + std::string(12, ' ') + "+,+" + std::string(15, ' ') + "+,-" + std::string(15, ' ') + "-,+" +
            std::string(15, ' ') + "-,-");
        std::string l = "  E ", l2 = " 2E ";
        for (int m = 0; m < 4; ++m) {
          l += fmt::F(e1[m], 18, 6);
          l2 += fmt::F(e2[m], 18, 6);
        }
        out(l);
        out(l2);
      }
      alpha_e(ipack(i, j)) =
          ((e2[0] - e2[1] + e2[3] - e2[2]) / 48.0 - (e1[0] - e1[1] - e1[2] + e1[3]) / 3.0) / (field * field * hartree);
      n += 8;
    }
  }
  efield.fill(0.0);

  // What is printed below must fit its fields: a figure that does not (a
  // field too strong for the expansion, say) is no result.
  double me = 0.0, md = 0.0;
  for (int k = 1; k <= 3; ++k) {
    me += mu_e(k) * mu_e(k);
    md += mu_d(k) * mu_d(k);
  }
  me = std::sqrt(me);
  md = std::sqrt(md);
  for (auto* t : {&alpha_e, &alpha_d})
    for (int k = 1; k <= 3; ++k) (*t)(ipack(k, k)) = pol_vol((*t)(ipack(k, k)));
  const double dipoles[10] = {mu_e(1), mu_e(2), mu_e(3), mu_d(1), mu_d(2), mu_d(3), me, md, me * d1, md * d1};
  if (!finite_result("dipole of the finite-field expansions", dipoles, 10, 15, 6) ||
      !finite_result("polarizability from the heat of formation", alpha_e.data(), 6, 11, 6) ||
      !finite_result("polarizability from the dipole moment", alpha_d.data(), 6, 11, 6))
    return;

  const std::string stars30(30, '*');
  out("");
  out("");
  out(" " + stars30 + " DIPOLE " + stars30);
  out("");
  out("");
  out(std::string(21, ' ') + "H.o.F.         Dipole");
  out("");
  for (int k = 1; k <= 3; ++k)
    out(std::string(5, ' ') + letter[k] + std::string(7, ' ') + fmt::F(mu_e(k), 15, 6) + fmt::F(mu_d(k), 15, 6));
  out("");
  out("");
  out(" MAGNITUDE:  " + fmt::F(me, 15, 6) + fmt::F(md, 15, 6) + "  (A.U.)");
  out(std::string(13, ' ') + fmt::F(me * d1, 15, 6) + fmt::F(md * d1, 15, 6) + "  (DEBYE)");

  out("");
  out("");
  out(" " + stars30 + " POLARIZABILITY " + std::string(20, '*'));
  out("");
  out("");
  const double avg_e = print_tensor(" Polarizability Tensor from Heat of Formation:", alpha_e);
  const double avg_d = print_tensor(" Polarizability Tensor from Dipole Moment:", alpha_d);
  static_c::average_e = avg_e;
  static_c::average_d = avg_d;
  static_c::valid = true;
  out("");
  out("");
  out(" Average Polarizability from:     H.o.F         Dipole");
  const std::string lead = " " + std::string(24, ' ');
  out(lead + fmt::F(avg_e, 15, 6) + fmt::F(avg_d, 15, 6) + "  A.U.");
  out(lead + fmt::F(avg_e * 0.14818, 15, 6) + fmt::F(avg_d * 0.14818, 15, 6) + "  ANG.**3");
  out(lead + fmt::E(avg_e * 1.4818e-25, 15, 6, 1) + fmt::E(avg_d * 1.4818e-25, 15, 6, 1) + "  ESU");
}

void static_polarizability() {
  using namespace common_arrays_c;
  using namespace molkst_c;
  const bool let = has_keyword(" LET");
  const std::string stars20(20, '*');
  out(" " + stars20 + " FINITE-FIELD POLARIZABILITIES " + stars20);
  out("");
  out("    THE F-F METHOD IS PERFORMED USING BOTH AN ENERGY");
  out("    AND DIPOLE MOMENT EXPANSION.  THESE RESULTS ARE");
  out("    LISTED BELOW AS \"H.o.F.\" AND \"Dipole\", RESPECTIVELY.");

  static_c::valid = false;
  dipind_new_job();
  gmetry(geo, coord);
  if (karerr) return;
  if (!let) reorient_to_principal_axes();
  cartesian_real_atoms();

  field_energy();
  // The expansions are taken about zero field: a field of FIELD= (read by
  // the calculation's first evaluation) would enter the field-free energy
  // alone and make the heat's tensor wrong.
  if (!karerr && (efield(1) != 0.0 || efield(2) != 0.0 || efield(3) != 0.0)) {
    out("");
    out("    THE FIELD OF FIELD= IS NOT USED: THE POLARIZABILITIES ARE THOSE OF THE SYSTEM WITHOUT A FIELD");
    efield.fill(0.0);
    field_energy();
  }
  if (karerr) {
    efield.fill(0.0);
    return;
  }
  out("");
  out("");
  out(" ENERGY OF \"REORIENTED\" SYSTEM WITHOUT FIELD:" + fmt::F(escf, 15, 5) + " Kcal/mol");
  ffhpol();
  efield.fill(0.0);
  if (karerr) return;
  // Leave the field-free density and energy for what follows.
  field_energy();
}

}  // namespace karvo
