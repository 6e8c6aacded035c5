// First-order response kernels: the dipole operator, the change of basis,
// the first-order coefficients and density, and the two-electron part of
// the first-order Fock matrix.
#include <cmath>
#include <string>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/blas.h"
#include "polar/polar_c.h"
#include "polar/response.h"
#include "results/print.h"

namespace karvo {

namespace {
// A photon energy this close (eV) to an orbital-energy difference is a resonance.
constexpr double resonance = 1.0e-3;
}  // namespace

// Ends the job through karend but still comes back to its caller, so near_resonance and
// take_update return a status that makes makeuf stop at once.
void polarizability_failed() {
  const char* m = " Calculation of polarizability failed (This part of KARVO is fragile)";
  print::out(m);
  karend(m);
}

void property_not_converged(const std::string& what, const char* option, int limit) {
  const std::string m = "The " + what + " did not converge within " + std::string(option) + "=" +
                        std::to_string(limit) + " iterations: the job ends without a result";
  print::out("");
  print::out(" " + m);
  karend(m);
}

// Forms C = alpha op(A) op(B) + beta C for column-major arrays. An inner size k of 0 is settled
// here: the product is empty and C is only scaled by beta, which is how densf gets a zero density
// when nocc is 0.
void square_product(const char* ta, const char* tb, int m, int n, int k, double alpha, const double* a, int lda,
                    const double* b, int ldb, double beta, double* c, int ldc) {
  if (m < 1 || n < 1) return;
  if (k < 1) {
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < m; ++i) c[i + static_cast<long>(j) * ldc] *= beta;
    return;
  }
  // The two trailing ones are the hidden lengths of the character arguments ta and tb that the
  // Fortran interface expects.
  dgemm_(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, 1, 1);
}

// Builds the dipole matrix for axis ixyz (1 to 3) in the atomic-orbital basis. It is symmetric and
// has elements only within an atom: the coordinate on the diagonal and dd between s and the p
// orbital along the axis.
void hmuf(Square h, int ixyz, View2<const double> coord, View1<const int> nfirst, View1<const int> nlast,
          View1<const int> nat, int n, int numat) {
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) h(i, j) = 0.0;
  for (int a = 1; a <= numat; ++a) {
    const int s = nfirst(a), t = nlast(a);
    for (int k = s; k <= t; ++k) h(k, k) = coord(ixyz, a) * 1.8897262;
    // Relies on the orbital order s, px, py, pz. With s = 5, t = 8 and ixyz = 3 the pair is (8,
    // 5); an atom with one orbital or none fails the test and gets no s-p term.
    if (t >= s + ixyz) h(s + ixyz, s) = h(s, s + ixyz) = parameters_c::dd(nat(a));
  }
}

// Computes b = C^T a C in two products. The first goes into t, so a has been read completely
// before b is written.
void transf(ConstSquare a, Square b, ConstSquare cvec, int n) {
  Array2<double> t(n, n);
  square_product("N", "N", n, n, n, 1.0, a.data(), n, cvec.data(), n, 0.0, t.data(), n);
  square_product("T", "N", n, n, n, 1.0, cvec.data(), n, t.data(), n, 0.0, b.data(), n);
}

// Solves for the first-order U by dividing each occupied-virtual element of G by its energy
// denominator. The occupied-occupied and virtual-virtual blocks stay zero. iconv becomes -1 only
// when the largest change since uold is strictly below tol; a failure leaves iconv as it was.
void makeuf(Square u, Square uold, ConstSquare g, View1<const double> eig, int& iconv, int n, int nocc, double& diff,
            double tol) {
  // Orbital energies and omega are in eV, so h, the eV value of one atomic unit, brings the
  // quotient G / d to atomic units.
  const double h = funcon_c::fpc(4), omega = polar_c::omega;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) u(i, j) = 0.0;
  if (nocc > 0 && nocc < n) {
    for (int j = nocc + 1; j <= n; ++j)
      for (int k = 1; k <= nocc; ++k) {
        // The two blocks have different denominators. For a gap of 10 eV and omega = 1, d1 = 10 -
        // 1 = 9 and d2 = -10 - 1 = -11; at omega = 0 they differ only in sign.
        const double d1 = eig(j) - omega - eig(k), d2 = eig(k) - omega - eig(j);
        if (near_resonance(d1, d2)) return;
        u(k, j) = g(k, j) * h / d1;
        u(j, k) = g(j, k) * h / d2;
      }
  }
  double umax = 0.0;
  if (!take_update(u, uold, n, diff, umax)) return;
  if (tol > diff) iconv = -1;
}

// Compares u with the previous iterate and copies it over uold in the same sweep, so diff must be
// taken before the element is replaced. diff is the largest absolute change, while umax is the
// largest signed value.
bool take_update(ConstSquare u, Square uold, int n, double& diff, double& umax) {
  diff = 0.0;
  umax = -1000.0;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) {
      // The test has to come before the maxima: std::max(diff, NaN) keeps diff, so a matrix of NaN
      // would otherwise look converged.
      if (!std::isfinite(u(i, j))) {
        polarizability_failed();
        return false;
      }
      umax = std::max(umax, u(i, j));
      diff = std::max(diff, std::fabs(u(i, j) - uold(i, j)));
      uold(i, j) = u(i, j);
    }
  return true;
}

// Returns true, after ending the job, when either denominator is smaller in size than the
// resonance limit; the caller must then not divide.
bool near_resonance(double d1, double d2) {
  if (std::fabs(d1) >= resonance && std::fabs(d2) >= resonance) return false;
  polarizability_failed();
  return true;
}

// Turns U into the first-order density: pa for one spin, pt twice that for the closed shell. The
// result is in general not symmetric. work is used for both half products, so it must not share
// storage with the other matrices.
void densf(ConstSquare u, ConstSquare cvec, Square pt, Square pa, int n, int nocc, Square work) {
  // x = C U(:, occ) C(:, occ)^T - C(:, occ) U(occ, :) C^T
  square_product("N", "T", n, n, nocc, 1.0, u.data(), n, cvec.data(), n, 0.0, work.data(), n);
  // beta = 0 discards the old pa here, and beta = 1 in the last product then subtracts the second
  // term from it.
  square_product("N", "N", n, n, n, 1.0, cvec.data(), n, work.data(), n, 0.0, pa.data(), n);
  square_product("N", "N", n, n, nocc, 1.0, cvec.data(), n, u.data(), n, 0.0, work.data(), n);
  square_product("N", "T", n, n, n, -1.0, work.data(), n, cvec.data(), n, 1.0, pa.data(), n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) pt(i, j) = 2.0 * pa(i, j);
}

// Adds the one-centre two-electron terms of atoms with at most four orbitals to f, which is not
// cleared first. Elements (p, s) and (s, p) are updated separately, each from its own density
// element, because the first-order density need not be symmetric.
void ffreq1(Square f, ConstSquare pt, ConstSquare pa, ConstSquare pb, int) {
  using namespace common_arrays_c;
  using namespace parameters_c;
  for (int a = 1; a <= molkst_c::numat; ++a) {
    const int s = nfirst(a), last = nlast(a);
    if (last < s || last - s > 3) continue;  // no orbitals, or d orbitals (in ffreq2)
    const int t = last, z = nat(a);
    double ptp = 0.0, pap = 0.0;
    if (t > s) {
      // The last three orbitals are taken as px, py, pz, so an atom with more than one orbital
      // must have all four here.
      ptp = pt(t, t) + pt(t - 1, t - 1) + pt(t - 2, t - 2);
      pap = pa(t, t) + pa(t - 1, t - 1) + pa(t - 2, t - 2);
    }
    f(s, s) += pb(s, s) * gss(z) + ptp * gsp(z) - pap * hsp(z);
    if (z <= 2) continue;
    for (int p = s + 1; p <= t; ++p) {
      // ptp - pt(p, p) is the density in the other two p orbitals: with 0.3 in all and 0.1 in p,
      // gp2 is multiplied by 0.2.
      f(p, p) += pt(s, s) * gsp(z) - pa(s, s) * hsp(z) + pb(p, p) * gpp(z) + (ptp - pt(p, p)) * gp2(z) -
                 0.5 * (pap - pa(p, p)) * (gpp(z) - gp2(z));
      f(p, s) += 2.0 * pt(p, s) * hsp(z) - pa(p, s) * (gsp(z) + hsp(z));
      f(s, p) += 2.0 * pt(s, p) * hsp(z) - pa(s, p) * (gsp(z) + hsp(z));
      for (int q = s + 1; q <= t; ++q)
        if (q != p) f(p, q) += pt(p, q) * (gpp(z) - gp2(z)) - 0.5 * pa(p, q) * (gpp(z) + gp2(z));
    }
  }
}

// Adds the two-centre terms, and the one-centre terms of atoms with more than four orbitals, to f.
// w is read strictly in sequence, so the loops must visit atoms and orbital pairs in the order in
// which it was stored.
void ffreq2(Square f, ConstSquare pt, View1<const double> w) {
  using namespace common_arrays_c;
  long r = 0;  // values of w used so far
  for (int ai = 1; ai <= molkst_c::numat; ++ai) {
    const int i1 = nfirst(ai), i2 = nlast(ai);
    if (i2 < i1) continue;
    for (int aj = 1; aj < ai; ++aj) {
      const int j1 = nfirst(aj), j2 = nlast(aj);
      if (j2 < j1) continue;
      for (int i = i1; i <= i2; ++i)
        for (int j = i1; j <= i; ++j) {
          // Halving for i = j and again for k = l offsets the repeated updates below. When both
          // hold, v = w / 4, c1 = P(kk) w / 2, and adding it to f(i, i) twice gives P(kk) w.
          const double a = i == j ? 0.5 : 1.0;
          for (int k = j1; k <= j2; ++k)
            for (int l = j1; l <= k; ++l) {
              const double v = w(++r) * a * (k == l ? 0.5 : 1.0);
              const double c1 = (pt(k, l) + pt(l, k)) * v, c2 = (pt(i, j) + pt(j, i)) * v;
              f(i, j) += c1;
              f(j, i) += c1;
              f(k, l) += c2;
              f(l, k) += c2;
              const double e = 0.5 * v;
              // The eight exchange updates keep the index order of the density, since pt(j, k) and
              // pt(k, j) may differ.
              f(i, l) -= e * pt(j, k);
              f(l, i) -= e * pt(k, j);
              f(k, j) -= e * pt(l, i);
              f(j, k) -= e * pt(i, l);
              f(i, k) -= e * pt(j, l);
              f(k, i) -= e * pt(l, j);
              f(j, l) -= e * pt(i, k);
              f(l, j) -= e * pt(k, i);
            }
        }
    }
    // The one-centre block of the atom: W(r, c) = (ij|kl) for packed pairs r, c.
    const int ni = i2 - i1 + 1, d = ni * (ni + 1) / 2;
    // ffreq1 has already dealt with atoms of up to four orbitals; taking them here as well would
    // count their one-centre terms twice.
    if (ni > 4) {
      // Packed index of an unordered pair: (3, 2) and (2, 3) both give 3 * 2 / 2 + 2 = 5.
      auto pair = [](int x, int y) { return x >= y ? x * (x - 1) / 2 + y : y * (y - 1) / 2 + x; };
      auto wv = [&](int p, int q) { return w(r + static_cast<long>(q - 1) * d + p); };
      for (int i = 1; i <= ni; ++i)
        for (int j = 1; j <= ni; ++j) {
          double sum = 0.0;
          for (int k = 1; k <= ni; ++k)
            for (int l = 1; l <= ni; ++l) {
              const double ptkl = pt(i1 + k - 1, i1 + l - 1);
              // Coulomb (ij|kl) P(kl), exchange (ik|lj) P(kl) / 2
              sum += ptkl * (wv(pair(i, j), pair(k, l)) - 0.5 * wv(pair(i, k), pair(l, j)));
            }
          f(i1 + i - 1, i1 + j - 1) += sum;
        }
    }
    // The block is stepped over even when it was not used, or the next atom would read the wrong
    // integrals. Four orbitals give d = 10 and 100 values, nine give d = 45 and 2025.
    r += static_cast<long>(d) * d;
  }
}

}  // namespace karvo
