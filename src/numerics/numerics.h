// Numerical linear algebra: the symmetric eigensolver, matrix and vector
// products, inversion and factorisations.
//
// Dense matrices are held column after column; packed symmetric matrices
// are lower triangles by rows, element (i, j), j <= i, at i(i-1)/2 + j.
#pragma once

#include <string_view>
#include <vector>

#include "modules/array.h"

namespace karvo {

// Order from which the eigensolver and the dense steps of the SCF take
// their level-3 forms (square copies, panels, symmetric BLAS products).
// Below it they keep the packed forms, whose results for small systems
// earlier versions gave to the last bit.
inline constexpr int level3_order = 200;

// ---- Symmetric eigensolver (rsp.cpp) ----

// Eigenvalues (ascending) of the symmetric matrix packed in a (lower
// triangle by rows, n(n+1)/2 values; destroyed) and the eigenvectors of the
// lowest nwant of them, as columns of vec (leading dimension n).  The
// diagonal element i is raised by i*1.0e-10 first, which lifts exact
// degeneracies; n = 1 is returned as it is, with the vector 1.0.  Should
// the QL iteration not converge, LAPACK finishes the call: the result is
// always complete.
void rsp(View1<double> a, int n, int nwant, View1<double> eig, View1<double> vec);
// Where the inverse iteration of rsp goes on for roots that wait: for each
// diagonal block p..q (tag its number) the index, among the block's roots,
// of the first root not yet done, and the restart row of a vanished vector.
struct InvitLater {
  struct Block {
    int p, q, tag, from, restart;
  };
  int nnow = 0;  // roots above it that start a group may wait
  int blocked_from = 0;  // as for the first part of the iteration
  std::vector<Block> blocks;
};
// The vectors of rsp_first whose back-transformation waits, and what it
// needs: the reflectors in LAPACK's form.  Vectors of the tridiagonal
// matrix that are not formed yet wait too, with that matrix (d, e, e2 in
// tridiagonal, the eigenvalues and their block tags).
struct RspRest {
  std::vector<double> reflectors, tau, tridiagonal, eig;
  std::vector<int> tags;
  InvitLater invit;
  int n = 0, ld = 0, from = 1, to = 0;  // columns from..to wait
  bool pending() const { return n > 0 && to >= from; }
};
// rsp, of whose nwant vectors only the first nnow are finished now when the
// order is at least level3_order: columns nnow+1..nwant of vec hold vectors
// of the tridiagonal matrix until rsp_rest(*rest, vec) finishes them, and
// must not be touched before.  Without rest (or for smaller orders) all
// are finished at once; rest is emptied first.
void rsp_first(View1<double> a, int n, int nwant, int nnow, View1<double> eig, View1<double> vec, RspRest* rest);
// Finishes the waiting vectors of rsp_first in vec and empties rest.
void rsp_rest(RspRest& rest, View1<double> vec);
// Tolerances of the orbital-rotation code: eps = 1.0e-39, eta = 2**-52.
void epseta(double& eps, double& eta);

// ---- Products (mxm.cpp) ----

// Sum of x(i) y(i), i = 1..n; 0 when n < 1.
double dot(View1<const double> x, View1<const double> y, int n);
// Euclidean length of x(1..n); 1.0e-30 for a zero vector or n < 1.  (Not
// the three-argument BLAS routine.)
double dnrm2(int n, View1<const double> x);
// c (m x n) = a (m x k) times b (k x n).
void mxm(View1<const double> a, int m, View1<const double> b, int k, View1<double> c, int n);
// c (m x n) = transpose of a (stored k x m) times b (k x n).
void mtxm(View1<const double> a, int m, View1<const double> b, int k, View1<double> c, int n);
// c (m x n) = a (m x k) times the transpose of b (stored n x k).
void mxmt(View1<const double> a, int m, View1<const double> b, int k, View1<double> c, int n);
// c = packed lower triangle of transpose(a) times b, a and b stored k x m.
void mtxmc(View1<const double> a, int m, View1<const double> b, int k, View1<double> c);
// c = b times a, all n x n (the second argument is the left factor).
void mult(View1<const double> a, View1<const double> b, View1<double> c, int n);
// Packed lower triangle of the product of the packed symmetric matrices a
// and b, added to scale times c; scale 0.0 overwrites c.
void mamult(View1<const double> a, View1<const double> b, View1<double> c, int n, double scale);
// s = h v, h packed symmetric of order n.
void supdot(View1<double> s, View1<const double> h, View1<const double> v, int n);
// Argument-error report of BLAS and LAPACK: writes the error line and ends
// the job with "Error in BLAS".
void xerbla(std::string_view name, int info);

// ---- Inversion and LU factorisation (osinv.cpp, dgefa.cpp) ----

// In-place inverse of the n x n matrix a (leading dimension n) by
// Gauss-Jordan elimination with complete pivoting; d is the determinant
// capped at 1.0e10 from above, or 0.0 when a pivot is below 1.0e-8 in size
// (a is then destroyed).
void osinv(View1<double> a, int n, double& d);
// The same with the singularity test "pivot exactly zero" and the running
// determinant clamped to [-1.0e25, 1.0e25] before each factor.
void minv(View1<double> a, int n, double& det);
// LU factorisation with partial pivoting (LINPACK); info = k when the pivot
// of column k is exactly zero (the last such k), otherwise 0.
void dgefa(View1<double> a, int lda, int n, View1<int> ipvt, int& info);
// Determinant (job tens digit, det(1)*10**det(2)) and inverse (job units
// digit) from the factors of dgefa; work holds n values.
void dgedi(View1<double> a, int lda, int n, View1<const int> ipvt, View1<double> det, View1<double> work, int job);

// ---- QR factorisation with column pivoting, single precision (sqrdc.cpp) ----

// Householder QR of x (n x p, leading dimension ldx); with job != 0 the
// columns are pivoted as jpvt classifies them (> 0 initial, < 0 final,
// 0 free), and jpvt(j) returns the input position of column j.
void sqrdc(View1<float> x, int ldx, int n, int p, View1<float> qraux, View1<int> jpvt, View1<float> work, int job);
// Uses the factors of sqrdc (first k columns): job ABCDE asks for Q y
// (qy), Q'y (qty), the least-squares coefficients b, the residual rsd and
// the fitted values xb; info is the first zero diagonal element of R when
// b was asked for.  The outputs may share storage as in LINPACK.  x is
// used in place and restored.
void sqrsl(View1<float> x, int ldx, int n, int k, View1<const float> qraux, View1<const float> y,
           View1<float> qy, View1<float> qty, View1<float> b, View1<float> rsd, View1<float> xb, int job, int& info);

}  // namespace karvo
