// Real molecules through the energy hub for the polarizability tests: a
// data set's set-up and its field-free SCF, the dipole of the current
// density at a field given in atomic units, and a few geometries.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "main/setup.h"
#include "main/setup_fixture.h"
#include "modules/funcon_c.h"
#include "modules/parameters_c.h"
#include "polar/polar.h"
#include "polar/polar_c.h"
#include "polar/response.h"
#include "modules/chanel_c.h"
#include "results/results.h"
#include "run_state.h"

namespace karvo::setup_test {

inline std::vector<Atom> water() { return {{8, 0, 0, 0}, {1, 0.9572, 0, 0}, {1, -0.2399, 0.9266, 0}}; }
inline std::vector<Atom> nitrogen() { return {{7, 0, 0, 0}, {7, 1.098, 0, 0}}; }
inline std::vector<Atom> formaldehyde() { return {{6, 0, 0, 0}, {8, 1.21, 0, 0}, {1, -0.55, 0.94, 0}, {1, -0.55, -0.94, 0}}; }
inline std::vector<Atom> hydrogen_cyanide() { return {{1, -1.066, 0, 0}, {6, 0, 0, 0}, {7, 1.156, 0, 0}}; }
inline std::vector<Atom> hydronium() { return {{8, 0, 0, 0.1}, {1, 0.95, 0, -0.25}, {1, -0.475, 0.823, -0.25}, {1, -0.475, -0.823, -0.25}}; }
inline std::vector<Atom> hydrogen_sulfide() { return {{16, 0, 0, 0}, {1, 1.34, 0, 0}, {1, -0.0467, 1.339, 0}}; }
inline std::vector<Atom> sulfur_dioxide() {
  const double a = 59.75 * M_PI / 180.0, r = 1.432;
  return {{16, 0, 0, 0}, {8, r * std::cos(a), r * std::sin(a), 0}, {8, r * std::cos(a), -r * std::sin(a), 0}};
}
inline std::vector<Atom> phosphine() {
  // P-H 1.42 Angstrom, H-P-H 93.3 degrees
  const double r = 1.42, t = 93.3 * M_PI / 180.0;
  const double s = r * std::sqrt(2.0 * (1.0 - std::cos(t)) / 3.0), h = std::sqrt(r * r - s * s);
  std::vector<Atom> a = {{15, 0, 0, 0}};
  for (int k = 0; k < 3; ++k) a.push_back({1, s * std::cos(2 * M_PI * k / 3), s * std::sin(2 * M_PI * k / 3), -h});
  return a;
}
inline std::vector<Atom> carbon_dioxide() { return {{6, 0, 0, 0}, {8, 1.16, 0, 0}, {8, -1.16, 0, 0}}; }
inline std::vector<Atom> ethylene() {
  return {{6, 0.667, 0, 0}, {6, -0.667, 0, 0}, {1, 1.23, 0.92, 0}, {1, 1.23, -0.92, 0}, {1, -1.23, 0.92, 0},
          {1, -1.23, -0.92, 0}};
}
inline std::vector<Atom> sulfur_hexafluoride() {
  const double r = 1.56;
  return {{16, 0, 0, 0}, {9, r, 0, 0}, {9, -r, 0, 0}, {9, 0, r, 0}, {9, 0, -r, 0}, {9, 0, 0, r}, {9, 0, 0, -r}};
}
inline std::vector<Atom> benzene() {
  std::vector<Atom> a;
  for (int k = 0; k < 12; ++k) {
    const double t = M_PI / 3.0 * (k % 6), r = k < 6 ? 1.397 : 2.481;
    a.push_back({k < 6 ? 6 : 1, r * std::cos(t), r * std::sin(t), 0.0});
  }
  return a;
}
// The atoms turned about an axis through the origin and then shifted.
inline std::vector<Atom> turned(std::vector<Atom> a, double angle, const double axis[3], const double shift[3]) {
  const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  const double u[3] = {axis[0] / n, axis[1] / n, axis[2] / n}, c = std::cos(angle), s = std::sin(angle);
  for (Atom& t : a) {
    const double x[3] = {t.x, t.y, t.z};
    const double d = u[0] * x[0] + u[1] * x[1] + u[2] * x[2];
    const double cr[3] = {u[1] * x[2] - u[2] * x[1], u[2] * x[0] - u[0] * x[2], u[0] * x[1] - u[1] * x[0]};
    double y[3];
    for (int k = 0; k < 3; ++k) y[k] = x[k] * c + cr[k] * s + u[k] * d * (1.0 - c) + shift[k];
    t.x = y[0];
    t.y = y[1];
    t.z = y[2];
  }
  return a;
}

// The agreement asked of two routes to one quantity: 0.1% or 0.002 a.u.
inline double tolerance(double v) { return std::max(1.0e-3 * std::fabs(v), 2.0e-3); }

struct Molecule {
  const char* keys;
  const char* name;
  std::vector<Atom> atoms;
};

class PolarJob : public SetupTest {
 public:
  Array1<double> variables, gradient;

  // Set up the data set and run its field-free SCF; the heat of formation.
  double main_job(const std::string& keys, const std::vector<Atom>& geometry, int charge = 0) {
    TearDown();
    SetUp();
    keywords(keys + (charge != 0 ? " CHARGE=" + std::to_string(charge) : std::string()));
    using namespace molkst_c;
    method_pm6 = keys.find("AM1") == std::string::npos && keys.find("PM3") == std::string::npos;
    method_am1 = keys.find("AM1") != std::string::npos;
    method_pm3 = keys.find("PM3") != std::string::npos;
    atoms(geometry);
    rhf = true;
    uhf = false;
    test_state::job();
    EXPECT_FALSE(karerr) << keys;
    using namespace common_arrays_c;
    mol_weight = 0.0;
    for (int i = 1; i <= natoms; ++i) {
      atmass(i) = parameters_c::ams(labels(i));
      mol_weight += atmass(i);
    }
    atheat = 0.0;
    efield.fill(0.0);
    last = 1;  // as in the final print: every SCF ends with the orbitals of its Fock matrix
    variables.allocate_fill(0.0, 1);
    gradient.allocate_fill(0.0, 1);
    double e = 0.0;
    compfg(variables, true, e, true, gradient, false);
    EXPECT_FALSE(karerr) << keys;
    escf = e;
    // net charges, as the final print leaves them
    chrge(p, q);
    for (int i = 1; i <= numat; ++i) q(i) = parameters_c::tore(nat(i)) - q(i);
    return e;
  }
  // Full SCF at the field f (a.u., the program's sign); the heat.
  double at_field(double fx, double fy, double fz) {
    using molkst_c::efield;
    efield(1) = fx;
    efield(2) = fy;
    efield(3) = fz;
    double e = 0.0;
    compfg(variables, true, e, true, gradient, false);
    return e;
  }
  // First-order solutions at the photon energy (eV) into polar_c::allalp,
  // through a fresh scratch file.
  void alpha_at(double ev, int mode = 1, double tol = 1.0e-8) {
    const int n = molkst_c::norbs;
    for (auto& m : work) m.allocate_fill(0.0, n, n);
    if (!files::is_open(17)) openda(0);
    polar_c::omega = ev;
    alphaf(mode, tol, 150, work[0], work[1], work[2], work[3], work[4], work[5], work[6], work[7], common_arrays_c::c,
           common_arrays_c::w);
  }
  // beta by second-order iterations after alpha at the same energy (and the
  // static alpha the mode reads): betaf for modes 0 and 1, beopor for 2 and 3.
  void beta_at(double ev, int iwflb, double tol = 1.0e-8) {
    if (iwflb == 0 || iwflb == 2) alpha_at(0.0, 0, tol);
    if (iwflb != 0) alpha_at(ev, 1, tol);
    const int n = molkst_c::norbs;
    for (auto& m : work) m.allocate_fill(0.0, n, n);
    Square m[13];
    for (int k = 0; k < 13; ++k) m[k] = work[k];
    polar_c::omega = ev;
    if (iwflb <= 1)
      betaf(iwflb, 500, tol, m, common_arrays_c::c, common_arrays_c::w);
    else
      beopor(iwflb, 500, tol, m, common_arrays_c::c, common_arrays_c::w);
  }
  // beta from first-order solutions: kind -1 second harmonic, -2 Pockels,
  // -3 optical rectification, after the alpha passes each one reads.
  void beta_from_first_order(double ev, int kind, double tol = 1.0e-8) {
    if (kind != -1) alpha_at(0.0, 0, tol);
    alpha_at(ev, 1, tol);
    if (kind == -1) alpha_at(2.0 * ev, 2, tol);
    polar_c::omega = ev;
    const int n = molkst_c::norbs;
    for (auto& m : work) m.allocate_fill(0.0, n, n);
    Square m[13];
    for (int k = 0; k < 13; ++k) m[k] = work[k];
    if (kind == -1) nonbet(m);
    if (kind == -2) nonope(m);
    if (kind == -3) nonor(m);
  }
  // gamma of the process igam (1 THG, 2 DC-EFISHG, 3 IDRI, 4 OKE) after the
  // first- and second-order passes it reads, as the POLAR job runs them.
  void gamma_at(double ev, int igam, double tol = 1.0e-8) {
    const int n = molkst_c::norbs;
    auto matrices = [&](Square* m) {
      for (auto& w : work) w.allocate_fill(0.0, n, n);
      for (int k = 0; k < 13; ++k) m[k] = work[k];
    };
    Square m[13];
    auto solve = [&](int iwflb) {
      matrices(m);
      polar_c::omega = ev;
      if (iwflb <= 1)
        betaf(iwflb, 500, tol, m, common_arrays_c::c, common_arrays_c::w);
      else
        beopor(iwflb, 500, tol, m, common_arrays_c::c, common_arrays_c::w);
    };
    if (igam == 2 || igam == 4) alpha_at(0.0, 0, tol);
    if (igam == 4) {
      polar_c::omega = 0.0;
      matrices(m);
      betaf(0, 500, tol, m, common_arrays_c::c, common_arrays_c::w);
    }
    alpha_at(ev, 1, tol);
    if (igam != 4) solve(1);
    if (igam == 1) alpha_at(3.0 * ev, 3, tol);
    if (igam == 2) alpha_at(2.0 * ev, 2, tol);
    if (igam == 2 || igam == 4) solve(2);
    if (igam == 3) solve(3);
    polar_c::omega = ev;
    matrices(m);
    if (igam == 1) ngamtg(m);
    if (igam == 2) ngefis(m);
    if (igam == 3) ngidri(m);
    if (igam == 4) ngoke(4, m);
  }
  // Third derivative of the dipole component a along a physical field on a
  // (a.u.): the odd part of the dipole at fields h, 2h, 3h, 4h fitted
  // exactly by c1 F + c3 F^3 + c5 F^5 + c7 F^7; gamma(a, a, a, a) = 6 c3.
  double finite_field_gamma(int a, double h) {
    constexpr int terms = 5;
    double mat[terms][terms + 1];
    for (int s = 1; s <= terms; ++s) {
      double mp[3], mm[3];
      const double f = s * h;
      at_field(a == 1 ? -f : 0, a == 2 ? -f : 0, a == 3 ? -f : 0);
      dipole_au(mp);
      at_field(a == 1 ? f : 0, a == 2 ? f : 0, a == 3 ? f : 0);
      dipole_au(mm);
      for (int p = 0; p < terms; ++p) mat[s - 1][p] = std::pow(s, 2 * p + 1);  // in units of h
      mat[s - 1][terms] = 0.5 * (mp[a - 1] - mm[a - 1]);
    }
    at_field(0, 0, 0);
    for (int c = 0; c < terms; ++c)  // Gauss-Jordan
      for (int r = 0; r < terms; ++r) {
        if (r == c) continue;
        const double t = mat[r][c] / mat[c][c];
        for (int k = c; k <= terms; ++k) mat[r][k] -= t * mat[c][k];
      }
    return 6.0 * mat[1][terms] / mat[1][1] / (h * h * h);
  }
  // Central differences of the full-precision dipole (a.u.) in physical
  // fields of h a.u. (the program's field is minus the physical one): the
  // Taylor coefficients d2 mu_i / dF_a dF_b, beta(i + 3(a-1) + 9(b-1)).
  void finite_field_beta(double h, double out[27]) {
    double mu0[3];
    at_field(0, 0, 0);
    dipole_au(mu0);
    auto mu_at = [&](double fx, double fy, double fz, double m[3]) {
      at_field(-fx, -fy, -fz);
      dipole_au(m);
    };
    for (int a = 0; a < 3; ++a)
      for (int b = a; b < 3; ++b) {
        double v[3] = {0, 0, 0};
        if (a == b) {
          double f[3] = {0, 0, 0}, p[3], m[3];
          f[a] = h;
          mu_at(f[0], f[1], f[2], p);
          mu_at(-f[0], -f[1], -f[2], m);
          for (int i = 0; i < 3; ++i) v[i] = (p[i] - 2 * mu0[i] + m[i]) / (h * h);
        } else {
          double pp[3], pm[3], mp[3], mm[3];
          double fa[3] = {0, 0, 0}, fb[3] = {0, 0, 0};
          fa[a] = h;
          fb[b] = h;
          mu_at(fa[0] + fb[0], fa[1] + fb[1], fa[2] + fb[2], pp);
          mu_at(fa[0] - fb[0], fa[1] - fb[1], fa[2] - fb[2], pm);
          mu_at(-fa[0] + fb[0], -fa[1] + fb[1], -fa[2] + fb[2], mp);
          mu_at(-fa[0] - fb[0], -fa[1] - fb[1], -fa[2] - fb[2], mm);
          for (int i = 0; i < 3; ++i) v[i] = (pp[i] - pm[i] - mp[i] + mm[i]) / (4 * h * h);
        }
        for (int i = 0; i < 3; ++i) out[i + 3 * a + 9 * b] = out[i + 3 * b + 9 * a] = v[i];
      }
    at_field(0, 0, 0);
  }
  std::string scratch_name() const { return path + ".pol"; }
  void SetUp() override {
    SetupTest::SetUp();
    // the CPU clock looks at the stop file on its first call
    chanel_c::end_fn = std::filesystem::temp_directory_path().string() + "/karvo_polar_tests.end";
    chanel_c::pol_fn = scratch_name();
  }
  void TearDown() override {
    files::close_unit(17, true);
    SetupTest::TearDown();
  }
  Array2<double> work[13];

  // A field along axis a of f a.u. (physical), and the static alpha there.
  void field(int a, double f) { at_field(a == 1 ? -f : 0, a == 2 ? -f : 0, a == 3 ? -f : 0); }
  void static_alpha() { alpha_at(0.0, 0); }
  // The dipole of dipind in atomic units (mu, not -mu).
  static void dipole_au(double mu[3]) {
    Fixed1<double, 3> d;
    dipind(d);
    const double d1 = 1.0e-10 * funcon_c::fpc(8) * funcon_c::fpc(1) * funcon_c::fpc(3);
    for (int k = 0; k < 3; ++k) mu[k] = -d(k + 1) / d1;
  }
};

}  // namespace karvo::setup_test
