// Molecules with a real one-electron matrix for the analyses: the method's
// parameters loaded, the resonance blocks of every pair from h1elec, and
// orbitals and densities made from a symmetric model Hamiltonian, so that
// the analyses see orthonormal orbitals, an idempotent density and a
// one-electron matrix as the SCF leaves them.
#pragma once

#include <cmath>
#include <vector>

#include "integrals/integrals.h"
#include "numerics/numerics.h"
#include "results_fixture.h"
#include "scf/scf.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo::results_test {

class AnalysesTest : public ResultsTest {
 protected:
  // Load the method named in the keywords and give every element its orbitals.
  static void method(const std::string& keys) {
    keywords(keys);
    switch_();
    fbx();
    fordd();
    using namespace parameters_c;
    for (int el = 1; el <= 98; ++el) {
      dorbs(el) = zd(el) > 1.0e-8;
      natorb(el) = dorbs(el) ? 9 : zp(el) > 1.0e-20 ? 4 : zs(el) > 1.0e-20 ? 1 : 0;
    }
  }

  // One-electron matrix: one-centre energies on the diagonal, h1elec between atoms.
  static void one_electron() {
    using namespace common_arrays_c;
    using namespace molkst_c;
    h.fill(0.0);
    Array2<double> di(9, 9);
    for (int i = 1; i <= numat; ++i) {
      for (int m = nfirst(i); m <= nlast(i); ++m) h(ipack(m, m)) = m == nfirst(i) ? -20.0 : -10.0;
      for (int j = 1; j < i; ++j) {
        h1elec(nat(i), nat(j), coord.ptr(1, i), coord.ptr(1, j), di);
        for (int m = nfirst(i); m <= nlast(i); ++m)
          for (int k = nfirst(j); k <= nlast(j); ++k) h(ipack(m, k)) = di(m - nfirst(i) + 1, k - nfirst(j) + 1);
      }
    }
  }

  // Orbitals and energies of h itself (a Hueckel-like model) and the closed-shell density.
  static void orbitals_of_h() {
    using namespace common_arrays_c;
    using namespace molkst_c;
    Array1<double> a(mpack);
    for (long k = 1; k <= mpack; ++k) a(k) = h(k);
    rsp(a, norbs, norbs, eigs, c);
    closed_shell_density();
  }

  static void closed_shell_density() {
    using namespace common_arrays_c;
    using namespace molkst_c;
    densit(c, norbs, norbs, nclose, 2.0, nopen, fract, p, 2);
    for (long k = 1; k <= molkst_c::mpack; ++k) pa(k) = pb(k) = 0.5 * p(k);
  }

  // A real molecule: atoms, orbitals, a one-electron matrix and a closed-shell wavefunction.
  void molecule(const std::string& keys, const std::vector<Atom>& list, int charge = 0) {
    method(keys);
    atoms(list);
    int electrons = -charge;
    for (const Atom& a : list) electrons += static_cast<int>(parameters_c::tore(a.el));
    electronic(electrons);
    one_electron();
    orbitals_of_h();
  }

  // Sum of P(k, l)^2 over atom i's and atom j's orbitals: the unscaled bond order.
  static double squares(int i, int j) {
    using namespace common_arrays_c;
    double s = 0.0;
    for (int k = nfirst(i); k <= nlast(i); ++k)
      for (int l = nfirst(j); l <= nlast(j); ++l) {
        const double x = p(k >= l ? ipack(k, l) : ipack(l, k));
        s += x * x;
      }
    return s;
  }

  // The conventional density of the current molecule in the atom-pair
  // blocks of a VORLAN run (every pair listed); sets iorbs.
  static Array1<double> atom_pair_blocks() {
    using namespace common_arrays_c;
    using molkst_c::numat;
    vorlan_c::iorbs.allocate(numat);
    for (int i = 1; i <= numat; ++i) vorlan_c::iorbs(i) = nlast(i) - nfirst(i) + 1;
    Array1<double> b(ijbo(numat, numat) + ipack(vorlan_c::iorbs(numat), vorlan_c::iorbs(numat)) + 1);
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j <= i; ++j) {
        long k = ijbo(i, j);
        for (int a = nfirst(i); a <= nlast(i); ++a)
          for (int c = nfirst(j); c <= (j == i ? a : nlast(j)); ++c) b(++k) = p(ipack(a, c));
      }
    return b;
  }

  // Net charges as the final print leaves them.
  static void net_charges() {
    using namespace common_arrays_c;
    for (int i = 1; i <= molkst_c::numat; ++i) {
      double s = 0.0;
      for (int m = nfirst(i); m <= nlast(i); ++m) s += p(ipack(m, m));
      q(i) = parameters_c::tore(nat(i)) - s;
    }
  }
};

// Water and methane at fixed geometries, and the same turned and shifted.
inline std::vector<Atom> water_atoms() {
  return {{8, 0.0, 0.0, 0.0}, {1, 0.96, 0.0, 0.0}, {1, -0.2403648, 0.9294217, 0.0}};
}
inline std::vector<Atom> methane_atoms() {
  const double a = 0.6276;
  return {{6, 0, 0, 0}, {1, a, a, a}, {1, -a, -a, a}, {1, -a, a, -a}, {1, a, -a, -a}};
}
// Rotation about an oblique axis and a shift.
inline std::vector<Atom> turned(std::vector<Atom> list) {
  const double ax[3] = {0.48, -0.6, 0.64}, t = 0.7, c = std::cos(t), s = std::sin(t);
  for (Atom& a : list) {
    const double v[3] = {a.x, a.y, a.z};
    const double d = ax[0] * v[0] + ax[1] * v[1] + ax[2] * v[2];
    const double x[3] = {ax[1] * v[2] - ax[2] * v[1], ax[2] * v[0] - ax[0] * v[2], ax[0] * v[1] - ax[1] * v[0]};
    double r[3];
    for (int k = 0; k < 3; ++k) r[k] = v[k] * c + x[k] * s + ax[k] * d * (1 - c);
    a.x = r[0] + 1.5;
    a.y = r[1] - 0.7;
    a.z = r[2] + 2.2;
  }
  return list;
}

}  // namespace karvo::results_test
