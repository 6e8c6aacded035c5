// Second-order response kernels: the commutator term, the second-order
// density and coefficients, the occupied-block Lagrangian and small helpers.
#include <algorithm>
#include <cmath>

#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "polar/polar_c.h"
#include "polar/response.h"

namespace karvo {
namespace {

// Sum frequency of the second-order equations for the frequency mode.
double sum_frequency(int mode, bool coefficients) {
  // Both callers use the same sum for modes 0 to 3; the flag matters only for other modes. Mode 3
  // gives zero because omega and -omega cancel.
  const double w = polar_c::omega;
  switch (mode) {
    case 0:
    case 1:
      return 2.0 * w;
    case 2:
      return w;
    case 3:
      return 0.0;
    default:
      return coefficients ? 2.0 * w : 0.0;
  }
}

// Pointer to element (i, j) of a square matrix of order n.
template <typename T>
T* at(View2<T> a, int i, int j) {
  // Storage is by columns, so with ld = 10 the element (1, 5) lies 40 places in. The cast keeps
  // the product from overflowing int. The callers use this to hand a block of a matrix to
  // square_product without copying it.
  return a.data() + (i - 1) + static_cast<long>(j - 1) * a.ld;
}

}  // namespace

void zerom(Square a, int n) {
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) a(i, j) = 0.0;
}

void tf(ConstSquare m1, ConstSquare m2, ConstSquare m3, ConstSquare m4, Square t, int n) {
  // The four products add up to m2 m3 - m3 m2 + m4 m1 - m1 m4. The first overwrites t and the
  // others add to it, so t must not share storage with an input. All matrices are taken to have
  // leading dimension n.
  square_product("N", "N", n, n, n, 1.0, m2.data(), n, m3.data(), n, 0.0, t.data(), n);
  square_product("N", "N", n, n, n, -1.0, m3.data(), n, m2.data(), n, 1.0, t.data(), n);
  square_product("N", "N", n, n, n, 1.0, m4.data(), n, m1.data(), n, 1.0, t.data(), n);
  square_product("N", "N", n, n, n, -1.0, m1.data(), n, m4.data(), n, 1.0, t.data(), n);
}

void bdenin(Square o, ConstSquare u1, ConstSquare u2, ConstSquare c, int n, int nocc) {
  zerom(o, n);
  const int v = n - nocc;
  // Without both occupied and virtual orbitals there is nothing to mix, and the zero matrix set
  // above is the result.
  if (nocc < 1 || v < 1) return;
  // One scratch matrix serves both blocks and is sized for the larger, so its leading dimension is
  // its extent and not nocc or v.
  Array2<double> a(std::max(nocc, v), std::max(nocc, v)), t(n, std::max(nocc, v));
  // occupied block: C_o (U1_ov U2_vo + U2_ov U1_vo) C_o^T
  square_product("N", "N", nocc, nocc, v, 1.0, at(u1, 1, nocc + 1), n, at(u2, nocc + 1, 1), n, 0.0, a.data(), a.extent(1));
  square_product("N", "N", nocc, nocc, v, 1.0, at(u2, 1, nocc + 1), n, at(u1, nocc + 1, 1), n, 1.0, a.data(), a.extent(1));
  square_product("N", "N", n, nocc, nocc, 1.0, c.data(), n, a.data(), a.extent(1), 0.0, t.data(), n);
  square_product("N", "T", n, n, nocc, 1.0, t.data(), n, c.data(), n, 0.0, o.data(), n);
  // virtual block: - C_v (U1_vo U2_ov + U2_vo U1_ov) C_v^T
  square_product("N", "N", v, v, nocc, 1.0, at(u1, nocc + 1, 1), n, at(u2, 1, nocc + 1), n, 0.0, a.data(), a.extent(1));
  square_product("N", "N", v, v, nocc, 1.0, at(u2, nocc + 1, 1), n, at(u1, 1, nocc + 1), n, 1.0, a.data(), a.extent(1));
  square_product("N", "N", n, v, v, 1.0, at(c, 1, nocc + 1), n, a.data(), a.extent(1), 0.0, t.data(), n);
  // The final factor of 1 keeps the occupied part already in o; the minus sign takes the virtual
  // part from it.
  square_product("N", "T", n, n, v, -1.0, t.data(), n, at(c, 1, nocc + 1), n, 1.0, o.data(), n);
}

void bdenup(ConstSquare a, ConstSquare u, ConstSquare c, Square p, Square q, int n, int nocc) {
  // C (U N - N U) C^T is the first-order density form of U.
  Array2<double> work(n, n);
  // densf supplies the part that changes with u; a, the fixed part from bdenin, is then added
  // twice over.
  densf(u, c, p, q, n, nocc, work);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) {
      p(i, j) += 2.0 * a(i, j);
      // q is set after the addition, so that it is half of the complete density and not of the
      // densf part alone.
      q(i, j) = 0.5 * p(i, j);
    }
}

// The two diagonal blocks of u follow directly from ua and ub and are the same at every pass. Only
// the occupied-virtual blocks depend on the Fock matrix g, and these are what the iteration has to
// converge.
void bmakuf(ConstSquare ua, ConstSquare ub, Square u, ConstSquare x, Square uold, ConstSquare g,
            View1<const double> eps, int& conv, int n, int nocc, double& diff, int mode, double& umax, double tol) {
  zerom(u, n);
  const int v = n - nocc;
  if (nocc > 0 && v > 0) {
    const double h = funcon_c::fpc(4), ws = sum_frequency(mode, true);
    Array2<double> s(std::max(nocc, v), std::max(nocc, v));
    const int ld = s.extent(1);
    // occupied-occupied: (Ua_ov Ub_vo + Ub_ov Ua_vo) / 2, from the lower triangle
    square_product("N", "N", nocc, nocc, v, 0.5, at(ua, 1, nocc + 1), n, at(ub, nocc + 1, 1), n, 0.0, s.data(), ld);
    square_product("N", "N", nocc, nocc, v, 0.5, at(ub, 1, nocc + 1), n, at(ua, nocc + 1, 1), n, 1.0, s.data(), ld);
    // Both halves are filled from one triangle, so the block is exactly symmetric whatever the
    // rounding in the products.
    for (int j = 1; j <= nocc; ++j)
      for (int i = j; i <= nocc; ++i) u(i, j) = u(j, i) = s(i, j);
    // virtual-virtual: (Ua_vo Ub_ov + Ub_vo Ua_ov) / 2
    square_product("N", "N", v, v, nocc, 0.5, at(ua, nocc + 1, 1), n, at(ub, 1, nocc + 1), n, 0.0, s.data(), ld);
    square_product("N", "N", v, v, nocc, 0.5, at(ub, nocc + 1, 1), n, at(ua, 1, nocc + 1), n, 1.0, s.data(), ld);
    for (int j = 1; j <= v; ++j)
      for (int i = j; i <= v; ++i) u(nocc + i, nocc + j) = u(nocc + j, nocc + i) = s(i, j);
    for (int k = 1; k <= nocc; ++k)
      for (int a = nocc + 1; a <= n; ++a) {
        // With an orbital gap of 10 and ws = 4, d1 is 6 and d2 is -14. As ws approaches the gap,
        // d1 goes to zero and the quotient below grows without bound.
        const double d1 = eps(a) - eps(k) - ws, d2 = eps(k) - eps(a) - ws;
        // This return leaves conv, diff and umax untouched; second_order looks at karerr straight
        // after the call.
        if (near_resonance(d1, d2)) return;
        // g and x have been divided by h, whereas the orbital energies have not, so h brings the
        // quotient back to one unit.
        u(k, a) = h * (g(k, a) + x(k, a)) / d1;
        u(a, k) = h * (g(a, k) + x(a, k)) / d2;
      }
  }
  if (!take_update(u, uold, n, diff, umax)) return;
  // The test is strict, in step with second_order, which counts diff equal to the tolerance as not
  // converged.
  if (diff < tol) conv = -1;
}

// e receives only the occupied block and is zero elsewhere, while k is a full matrix, ua ub + ub
// ua - uab. uab and g must come from the same last pass. Neither output may share storage with an
// input.
void epsab(Square e, View1<const double> eps, ConstSquare g, ConstSquare ga, ConstSquare gb, ConstSquare ua,
           ConstSquare ub, ConstSquare uab, Square k, int n, int nocc, int mode) {
  const double h = funcon_c::fpc(4), ws = sum_frequency(mode, false);
  const int v = n - nocc;
  zerom(e, n);
  if (nocc > 0) {
    // Ga_ov Ub_vo + Gb_ov Ua_vo into the occupied block
    if (v > 0) {
      square_product("N", "N", nocc, nocc, v, 1.0, at(ga, 1, nocc + 1), n, at(ub, nocc + 1, 1), n, 0.0, e.data(), n);
      square_product("N", "N", nocc, nocc, v, 1.0, at(gb, 1, nocc + 1), n, at(ua, nocc + 1, 1), n, 1.0, e.data(), n);
    }
    // Without virtual orbitals the products are skipped, and this sum starts from the zeros set
    // above.
    for (int j = 1; j <= nocc; ++j)
      for (int i = 1; i <= nocc; ++i) e(i, j) += (ws + eps(i) - eps(j)) * uab(i, j) / h + g(i, j);
  }
  square_product("N", "N", n, n, n, 1.0, ua.data(), n, ub.data(), n, 0.0, k.data(), n);
  square_product("N", "N", n, n, n, 1.0, ub.data(), n, ua.data(), n, 1.0, k.data(), n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) k(i, j) -= uab(i, j);
}

void hplusf(Square a, ConstSquare b, int n) {
  const double h = funcon_c::fpc(4);
  // Only a is divided by h, in place; b has to be in the final unit already.
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) a(i, j) = a(i, j) / h + b(i, j);
}

double aval(ConstSquare a, ConstSquare b, int n) {
  // The sum is minus the trace of a b; with a dipole matrix and a second-order density it gives
  // one element of beta.
  double s = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) s += a(i, j) * b(j, i);
  return -s;
}

void fhpatn(Square a, ConstSquare b, int n, int mode, double x) {
  // Modes 2 and 3 give x times the transpose: with x = -1, b(1, 2) = 5 becomes a(2, 1) = -5. Any
  // other mode copies b and ignores x.
  if (mode == 2 || mode == 3) {
    // The copy in t lets a and b be the same matrix; a direct transpose would read elements
    // already overwritten.
    Array2<double> t(n, n);
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= n; ++i) t(i, j) = x * b(j, i);
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= n; ++i) a(i, j) = t(i, j);
  } else {
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= n; ++i) a(i, j) = b(i, j);
  }
}

}  // namespace karvo
