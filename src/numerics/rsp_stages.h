// The stages of the symmetric eigensolver rsp, for rsp itself and its
// tests.  Vectors are 1-based views of n values unless said otherwise.
#pragma once

#include "modules/array.h"
#include "numerics/numerics.h"

namespace karvo {

// Longest rational QL iteration for one eigenvalue.
inline constexpr int rsp_ql_iterations = 30;

// Driver: reduction, eigenvalues, vectors of the tridiagonal matrix and
// back-transformation.  msgflag is unused (no messages), lena the storage
// of a, order 0 (ascending).  ierr is 0, or l when the QL iteration did not
// converge for the l-th eigenvalue; the result is then taken from LAPACK
// for the same tridiagonal matrix, so that it is complete all the same.
// qlmax limits the QL iterations (tests lower it to reach that path);
// blocked_from is the order from which the panel forms are used (tests
// move it to compare the two).  With rest, the panel forms back-transform
// only the first nnow vectors and leave the others to rsp_rest.
void evvrsp(int msgflag, int n, int nwant, long lena, int ldvec, View1<double> a, View1<double> eig,
            View1<double> vec, int order, int& ierr, int qlmax = rsp_ql_iterations,
            int blocked_from = level3_order, RspRest* rest = nullptr, int nnow = 0);

// Householder reduction of the packed matrix a to tridiagonal form d, e
// (e(i) = element (i, i-1)), e2 = e squared; a keeps the reflector record.
// w: work, 5n values.
void etred3(int n, View1<double> a, View1<double> d, View1<double> e, View1<double> e2, View1<double> w);

// Rational QL: all eigenvalues, ascending, each with the number of its
// diagonal block (tags); block ends are marked by zeros in e2.  w: work.
void eqlrat(int n, View1<const double> d, View1<const double> e, View1<double> e2, View1<double> eig,
            View1<int> tags, int& ierr, View1<double> w, int qlmax = rsp_ql_iterations);

// Inverse iteration: eigenvectors of the tridiagonal matrix for the first
// nwant eigenvalues, into the columns of vec (leading dimension ld).
// b1..b4, y: work vectors.  In blocks of at least blocked_from rows, roots
// with many distant members in their group are taken in batches.
void einvit(int ld, int n, View1<const double> d, View1<const double> e, View1<const double> e2, int nwant,
            View1<const double> eig, View1<const int> tags, View1<double> vec, int& ierr, View1<double> b1,
            View1<double> b2, View1<double> b3, View1<double> b4, View1<double> y,
            int blocked_from = level3_order, InvitLater* later = nullptr);
// With later (later->nnow set), einvit leaves out, in each block, the first
// root above nnow that starts a group and all after it, and records where
// to go on; einvit_later then forms those vectors, the same as einvit
// would have (they need no vector formed before them).
void einvit_later(int ld, int n, View1<const double> d, View1<const double> e, View1<const double> e2, int nwant,
                  View1<const double> eig, View1<const int> tags, View1<double> vec, View1<double> b1,
                  View1<double> b2, View1<double> b3, View1<double> b4, View1<double> y, int blocked_from,
                  InvitLater& later);

// Back-transformation: applies the reflectors of the record in a (rows
// 3..n) to the first nwant columns of vec (leading dimension ld).
void rsp_back_transform(int n, int nwant, View1<const double> a, View1<double> vec, int ld);

}  // namespace karvo
