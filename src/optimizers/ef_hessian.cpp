// The Hessian of eigenvector following: start Hessian, update, projection
// of the rigid-body motions, print.
#include <cmath>
#include <string>

#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "numerics/blas.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/ef_c.h"
#include "optimizers/ef_routines.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
using common_arrays_c::hesinv;

// Gradient printed at level 5: a label and the values.
void print_gradient(int label, const Array1<double>& g) {
  // Eight values go on a line. Continuation lines begin with three blanks, the width of the label,
  // so the columns stay aligned.
  std::string l = fmt::I(label, 3);
  for (int i = 1; i <= nvar; ++i) {
    if (i > 1 && (i - 1) % 8 == 0) {
      put(l);
      l = fmt::X(3);
    }
    l += fmt::F(g(i), 9, 4);
  }
  put(l);
}

double gethes_test = 0.0;   // seconds spent on finite-difference columns
// Calculation for which updhes has already announced its kind of update, so the notice appears
// once per calculation and not at each cycle.
int updhes_numcal = -1;

}  // namespace

void reset_ef_hessian_state() {
  gethes_test = 0.0;
  updhes_numcal = -1;
}

// Fills hesinv, which holds the Hessian itself here, not its inverse. igthes 0 sets a diagonal, 2
// takes it from the restart record, and other values difference gradients from column iloop on,
// two-sided for 3. The one-sided way needs grad to be the gradient at xparam on entry. Callers
// must test karerr afterwards.
void gethes(Array1<double>& xparam, int igthes, int& iloop, EfArrays& a, double& escf) {
  using common_arrays_c::geo;
  using common_arrays_c::grad;
  using common_arrays_c::loc;
  const int n = nvar;
  // Column by column storage, the order the linear algebra routines expect: for n = 3, H(2, 1) is
  // element 2 and H(1, 2) element 4.
  auto H = [&](int i, int j) -> double& { return hesinv((j - 1) * static_cast<long>(n) + i); };
  Array1<double> g1(n), g2(n);
  g1.fill(0.0);
  g2.fill(0.0);
  if (igthes == 0) {
    put("");
    put(fmt::X(10) + "DIAGONAL MATRIX USED AS START HESSIAN");
    put("");
    hesinv.fill(0.0);
    if (id != 0) {
      Array1<double>& x = a.oldf;  // the displaced point
      // Each variable is moved by 0.001 against the sign of its gradient component, all at once,
      // so one evaluation serves the whole diagonal.
      for (int i = 1; i <= n; ++i) x(i) = xparam(i) - (grad(i) >= 0.0 ? 0.001 : -0.001);
      double e = 0.0;
      compfg(x, true, e, true, g1, true);
      if (karerr) return;
      // Curvature from the two gradients: 5.0 here and 4.5 at a point 0.001 lower give 500. The
      // floor of 100 replaces small or negative values, so the start matrix has only positive
      // eigenvalues.
      for (int i = 1; i <= n; ++i) H(i, i) = std::max(100.0, (grad(i) - g1(i)) / (xparam(i) - x(i)));
      // The displaced point has been paid for, so it becomes the current one if its heat is lower.
      // Variables, gradient and heat must change together.
      if (e < escf) {
        escf = e;
        for (int i = 1; i <= n; ++i) {
          xparam(i) = x(i);
          grad(i) = g1(i);
        }
      }
    } else {
      const bool xyz = has_keyword(" XYZ");
      // Start curvatures for the first, second and third coordinate of an atom; with XYZ all three
      // are alike.
      const double value[3] = {xyz ? 200.0 : 1000.0, xyz ? 200.0 : 500.0, 200.0};
      int ij = 0;
      // Relies on loc listing the variables by atom and then by coordinate. A variable out of that
      // order is never matched, ij stops short of n, and the message below is printed.
      for (int atom = 1; atom <= natoms; ++atom)
        for (int c = 1; c <= 3; ++c)
          if (ij < n && loc(1, ij + 1) == atom && loc(2, ij + 1) == c) {
            ++ij;
            H(ij, ij) = value[c - 1];
          }
      if (ij != n) put(" ERROR IN IGTHES=0,IJ,NVAR" + fmt::ld(ij) + fmt::ld(n));
    }
  } else if (igthes == 2) {
    put("");
    put(fmt::X(10) + "HESSIAN READ FROM DISK");
    put("");
    // efsav gets copies, so the current variables and gradient cannot be overwritten by those of
    // the record. ef_mode is put back for the same reason, and the cycle count starts again from
    // zero.
    Array1<double> x = xparam, g = grad;
    double funct = 0.0, t = 0.0;
    int loop = 0;
    Ipow ipow;
    ipow.fill(0);
    const int mode = ef_c::ef_mode;
    efsav(t, funct, g, x, loop, ipow, a);
    if (karerr) return;
    ef_c::ef_mode = mode;
    ef_c::nstep = 0;
  } else {
    if (igthes == 1) {
      put("");
      put(fmt::X(10) + "HESSIAN CALCULATED NUMERICALLY");
      put("");
    } else if (igthes == 3) {
      put("");
      put(fmt::X(10) + "HESSIAN CALCULATED DOUBLE NUMERICALLY");
      put("");
    }
    if (ef_c::iprnt >= 5) print_gradient(0, grad);
    double previous = second(1);
    int last_report = -1;
    bool reporting = false;
    double estimate = 0.0;
    // Row r is the change of the whole gradient when variable r moves. One-sided, 1.2 against 1.0
    // gives 0.2 / 0.001 = 200; two-sided, 1.2 against 0.8 gives 0.4 / 0.002 = 200 at the cost of a
    // second evaluation. xparam(r) is moved back before the next row.
    for (int r = std::max(1, iloop); r <= n; ++r) {
      double e = 0.0;
      xparam(r) += 0.001;
      compfg(xparam, true, e, true, g1, true);
      if (karerr) return;
      if (ef_c::iprnt >= 5) print_gradient(r, g1);
      xparam(r) -= 0.001;
      if (igthes == 3) {
        xparam(r) -= 0.001;
        compfg(xparam, true, e, true, g2, true);
        if (karerr) return;
        if (ef_c::iprnt >= 5) print_gradient(-r, g2);
        xparam(r) += 0.001;
        for (int j = 1; j <= n; ++j) H(r, j) = (g1(j) - g2(j)) / 0.002;
      } else {
        for (int j = 1; j <= n; ++j) H(r, j) = (g1(j) - grad(j)) / 0.001;
      }
      const double now = second(1);
      const double tcol = now - previous;
      previous = now;
      tleft -= tcol;
      gethes_test += tcol;
      const int pct = (100 * r) / n;
      const double per_column = gethes_test / (3600.0 * (r - std::max(1, iloop) + 1));
      estimate = per_column * n;
      // Integer division reports once per 5% band: after a report at 2%, 4% is passed over and 6%
      // is reported, as 6 / 5 exceeds 2 / 5. Lines appear only once the estimate has passed 0.1
      // hours, and then continue.
      if (pct / 5 > last_report / 5 || (pct == 1 && last_report != 1) || r == 1) {
        last_report = pct;
        if (estimate > 0.1 || reporting) {
          reporting = true;
          line = fixed("    Hessian" + fmt::I(pct, 3) + "% complete.  Estimated remaining time required:" +
                           fmt::F(per_column * (n - r), 7, 2) + " hours",
                       400);
          put(trim(line));
          to_screen(trim(line));
        }
      }
      if (estimate > 0.1 || reporting) {
        const std::string t = fmt::I(r, 5) + " of" + fmt::I(n, 4) + " steps completed";
        put(t);
        if (chanel_c::iw0 >= 0) to_screen(t);
      }
      // Needs time for two more columns like the last. Otherwise the rows done so far are saved
      // together with the number r, and the job ends; karend is left out if efsav has already
      // ended it.
      if (2.0 * tcol > tleft) {
        put(" NOT ENOUGH TIME TO COMPLETE HESSIAN");
        put(" STOPPING IN HESSIAN AT COORDINATE:" + fmt::I(r, 4));
        Ipow ipow;
        ipow.fill(0);
        ipow(2) = ef_c::nstep;
        ipow(9) = 1;
        double used = second(1) - time0;
        int column = r;
        efsav(used, escf, grad, xparam, column, ipow, a);
        tleft = -0.1;
        if (!karerr) karend(" NOT ENOUGH TIME TO COMPLETE HESSIAN");
        return;
      }
    }
    // The last evaluation was made with variable n displaced, so the geometry is given its proper
    // value again and the dependent coordinates follow.
    geo(loc(2, n), loc(1, n)) = xparam(n);
    if (ndep != 0) symtry();
    tleft -= second(1) - previous;
  }
  // Differenced rows agree with their columns only to within numerical error, so both halves get
  // the mean: 10 and 12 become 11. ef later packs just one triangle, which is valid only after
  // this.
  for (int i = 2; i <= n; ++i)
    for (int j = 1; j < i; ++j) H(i, j) = H(j, i) = 0.5 * (H(i, j) + H(j, i));
}

// Corrects hesinv in place from the last step d and the gradient change it caused, so grad must be
// at the new point and oldf at the old one. iupd 0 leaves the matrix alone, 1 is the Powell
// update, 2 the BFGS update.
void updhes(int n, int iupd, const Array1<double>& oldf, const Array1<double>& d) {
  using common_arrays_c::grad;
  if (updhes_numcal != numcal) {
    updhes_numcal = numcal;
    if (ef_c::iprnt >= 2) {
      static const char* what[3] = {"HESSIAN IS NOT BEING UPDATED", "HESSIAN IS BEING UPDATED USING THE POWELL UPDATE",
                                    "HESSIAN IS BEING UPDATED USING THE BFGS UPDATE"};
      if (iupd >= 0 && iupd <= 2) {
        put("");
        put(fmt::X(5) + what[iupd]);
        put("");
      }
    }
  }
  if (iupd == 0) return;
  auto H = [&](int i, int j) -> double& { return hesinv((j - 1) * static_cast<long>(n) + i); };
  Array1<double> t(n), y(n);
  // t, the change the present Hessian predicts, and y, the change found, are finished before any
  // element is altered; otherwise later rows would use a half-updated matrix.
  for (int i = 1; i <= n; ++i) {
    double s = 0.0;
    for (int j = 1; j <= n; ++j) s += H(i, j) * d(j);
    t(i) = s;
    y(i) = grad(i) - oldf(i);
  }
  auto zero_divide = [] {
    put(" CALCULATION IS TERMINATED TO AVOID ZERO DIVIDE");
    karend("in UPDHES");
  };
  if (iupd == 1) {
    // t becomes the part of the gradient change that the Hessian failed to predict. In one
    // variable with H = 100, d = ddx = 0.1 and y = 12, t is 2, q is 20 and the diagonal gains 20,
    // giving 120 = y / d.
    for (int i = 1; i <= n; ++i) t(i) = y(i) - t(i);
    const double dd = ef_c::ddx * ef_c::ddx;
    if (std::fabs(dd) < 1.0e-20) return zero_divide();
    const double q = dot(t, d, n) / dd;
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j)
        if (i != j) H(i, j) += ((t(i) - q * d(i)) * d(j) + d(i) * t(j)) / dd;
      H(i, i) += d(i) * (2.0 * t(i) - q * d(i)) / dd;
    }
  } else {
    // The update divides by both products, so a vanishing one ends the job. With H = 100, d = 0.1
    // and y = 12, a is 1.2 and b is 1, and H becomes 100 + 120 - 100 = 120. The sign of a is not
    // tested here; ef screens it only in a solvent.
    const double a = dot(y, d, n), b = dot(d, t, n);
    if (std::fabs(a) < 1.0e-20 || std::fabs(b) < 1.0e-20) return zero_divide();
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) H(i, j) += y(i) * y(j) / a - t(i) * t(j) / b;
  }
}

// Replaces hess by P * hess * P, where P removes translations and, in a system that is not
// periodic, rotations. Needs n = 3 * na Cartesian variables in atom order and a positive total
// mass. It can end the job, so karerr has to be tested after it.
void prjfc(Array1<double>& hess, const Array1<double>& xparam, int n) {
  using common_arrays_c::atmass;
  const int na = n / 3;
  // Mass-weighted coordinates about the centre of mass.
  Array2<double> r(3, na);
  double total = 0.0, cm[3] = {0.0, 0.0, 0.0};
  for (int a = 1; a <= na; ++a) {
    total += atmass(a);
    for (int k = 0; k < 3; ++k) cm[k] += atmass(a) * xparam(3 * (a - 1) + k + 1);
  }
  for (int k = 0; k < 3; ++k) cm[k] /= total;
  for (int a = 1; a <= na; ++a)
    for (int k = 1; k <= 3; ++k) r(k, a) = std::sqrt(atmass(a)) * (xparam(3 * (a - 1) + k) - cm[k - 1]);
  // In a solid whose cell is held fixed a rotation of the atoms is a real
  // motion: the translations alone are projected out.
  const bool rotations = id == 0;
  // Inertia tensor of the mass-weighted coordinates. The masses are already inside r as square
  // roots, so they do not appear again in the sums.
  Array1<double> t(9);
  t.fill(0.0);
  auto T = [&](int i, int j) -> double& { return t((j - 1) * 3 + i); };
  for (int a = 1; a <= na; ++a) {
    const double x = r(1, a), y = r(2, a), z = r(3, a);
    T(1, 1) += y * y + z * z;
    T(2, 2) += x * x + z * z;
    T(3, 3) += x * x + y * y;
    T(1, 2) -= x * y;
    T(1, 3) -= x * z;
    T(2, 3) -= y * z;
  }
  T(2, 1) = T(1, 2);
  T(3, 1) = T(1, 3);
  T(3, 2) = T(2, 3);
  Array1<double> tinv(9);
  tinv.fill(0.0);
  // The whole tensor by LU factorisation; false (job ended) when singular.
  auto invert_whole = [&] {
    Array1<int> ipvt(3);
    Array1<double> det(2), work(3);
    int info = 0;
    // dgefa and dgedi work in place, hence the copy: t is still read afterwards.
    tinv = t;
    dgefa(tinv, 3, 3, ipvt, info);
    if (info != 0) {
      karend("Error in EF");
      return false;
    }
    dgedi(tinv, 3, 3, ipvt, det, work, 1);
    return true;
  };
  if (!rotations) {
    // tinv stays zero: no rotational part in the projector
  } else if (std::fabs(T(1, 1) * T(2, 2) * T(3, 3)) > 1.0e-8) {
    if (!invert_whole()) return;
  } else {
    // Planar or linear: invert the block of the non-vanishing diagonal elements.
    int keep[3], m = 0;
    // A molecule lying along the z axis has T(3, 3) = 0, so axes 1 and 2 are kept. The entries of
    // tinv for a dropped axis stay zero, and no rotation about it is projected out.
    for (int k = 1; k <= 3; ++k)
      if (std::fabs(T(k, k)) > 1.0e-8) keep[m++] = k;
    // All atoms coincide with the centre of mass, so no rotation is defined; the routine returns
    // with hess unchanged.
    if (m == 0) {
      put(" EVERY DIAGONAL ELEMENTS ARE ZERO ?" + fmt::F(T(1, 1), 20, 10) + fmt::F(T(2, 2), 20, 10) +
          fmt::F(T(3, 3), 20, 10));
      return;
    }
    if (m == 1) {
      tinv((keep[0] - 1) * 3 + keep[0]) = 1.0 / T(keep[0], keep[0]);
    } else if (m == 2) {
      const int i = keep[0], j = keep[1];
      // Plain inverse of the two-by-two block: the diagonal elements change places, the others
      // change sign, and all are divided by the determinant.
      const double det = T(i, i) * T(j, j) - T(i, j) * T(j, i);
      if (det == 0.0) {
        karend("Error in EF");
        return;
      }
      tinv((i - 1) * 3 + i) = T(j, j) / det;
      tinv((j - 1) * 3 + j) = T(i, i) / det;
      tinv((j - 1) * 3 + i) = -T(i, j) / det;
      tinv((i - 1) * 3 + j) = -T(j, i) / det;
    } else {
      // all three exceed the limit while their product does not
      if (!invert_whole()) return;
    }
  }
  auto Ti = [&](int i, int j) { return tinv((j - 1) * 3 + i); };
  // Permutation sign that turns the sums below into cross products: (2, 3, 1) gives 1, (2, 1, 3)
  // gives -1, and any repeated index gives 0.
  auto eps = [](int i, int j, int k) -> double {
    if (i == j || j == k || i == k) return 0.0;
    return ((i == 1 && j == 2 && k == 3) || (i == 2 && j == 3 && k == 1) || (i == 3 && j == 1 && k == 2)) ? 1.0
                                                                                                          : -1.0;
  };
  Array1<double> p(static_cast<long>(n) * n);
  auto P = [&](int i, int j) -> double& { return p((j - 1) * static_cast<long>(n) + i); };
  // Elements with bj <= ai are computed and mirrored, which keeps P exactly symmetric.
  for (int a = 1; a <= na; ++a)
    for (int i = 1; i <= 3; ++i)
      for (int b = 1; b <= a; ++b)
        for (int j = 1; j <= 3; ++j) {
          const int ai = 3 * (a - 1) + i, bj = 3 * (b - 1) + j;
          if (bj > ai) continue;
          double v = (a == b && i == j) ? 1.0 : 0.0;
          // Translation part. For two atoms of equal mass it is 1/2, leaving 0.5 on the diagonal
          // and -0.5 between the atoms, so P turns a common shift of both into zero.
          if (i == j) v -= std::sqrt(atmass(a) * atmass(b)) / total;
          double rot = 0.0;
          for (int k = 1; k <= 3; ++k)
            for (int l = 1; l <= 3; ++l) {
              const double e1 = eps(k, l, i);
              if (e1 == 0.0) continue;
              for (int m = 1; m <= 3; ++m)
                for (int nn = 1; nn <= 3; ++nn) {
                  const double e2 = eps(m, nn, j);
                  // Rotation part: the position of atom a crossed with axis i, times the inverse
                  // inertia tensor, times the same for atom b and axis j. Skipping zero signs
                  // leaves 2 of the 9 index pairs on each side.
                  if (e2 != 0.0) rot += e1 * r(l, a) * Ti(k, m) * e2 * r(nn, b);
                }
            }
          v -= rot;
          if (std::fabs(v) < 1.0e-8) v = 0.0;
          P(ai, bj) = P(bj, ai) = v;
        }
  Array1<double> w(static_cast<long>(n) * n);
  const double one = 1.0, zero = 0.0;
  // The first product needs its own array w because dgemm must not write over a matrix it is
  // reading. The two closing 1s are the lengths of the character arguments in the Fortran calling
  // convention.
  dgemm_("N", "N", &n, &n, &n, &one, hess.data(), &n, p.data(), &n, &zero, w.data(), &n, 1, 1);
  dgemm_("N", "N", &n, &n, &n, &one, p.data(), &n, w.data(), &n, &zero, hess.data(), &n, 1, 1);
}

void prthes(const Array1<double>& eigval, int n, const Array1<double>& hess, const Array1<double>& u) {
  auto block = [&](const Array1<double>& m, bool values) {
    // Columns are printed in blocks of eight: for n = 10, 1 to 8 and then 9 to 10. With values
    // set, each block also carries its eigenvalues, and the elements get four decimals instead of
    // one.
    for (int l = 1; l <= n; l += 8) {
      const int h = std::min(n, l + 7);
      put("");
      std::string t = fmt::X(3);
      for (int k = l; k <= h; ++k) t += fmt::I(k, 9);
      put(t);
      if (values) {
        put("");
        t = fmt::X(4);
        for (int k = l; k <= h; ++k) t += fmt::F(eigval(k), 9, 1);
        put(t);
        put("");
      }
      for (int i = 1; i <= n; ++i) {
        t = " " + fmt::I(i, 3);
        for (int k = l; k <= h; ++k) t += values ? fmt::F(m((k - 1) * n + i), 9, 4) : fmt::F(m((k - 1) * n + i), 9, 1);
        put(t);
      }
    }
  };
  // The Hessian itself is printed only from level 4 on; eigenvalues and eigenvectors are printed
  // at each call.
  if (ef_c::iprnt >= 4) {
    put(" ");
    put("               HESSIAN MATRIX");
    block(hess, false);
  }
  put(" ");
  put("               HESSIAN EIGENVALUES AND -VECTORS");
  block(u, true);
}

}  // namespace karvo
