// Numerical linear algebra: the symmetric eigensolver, matrix and vector
// products, inversion and factorisations.
#pragma once

#include "modules/array.h"

namespace karvo {

// Eigenvalues (ascending) of the symmetric matrix packed in a (lower
// triangle by rows, n(n+1)/2 values; destroyed) and the eigenvectors of the
// lowest nwant of them, as columns of vec (leading dimension n).
void rsp(View1<double> a, int n, int nwant, View1<double> eig, View1<double> vec);
// Sum of x(i) y(i), i = 1..n; 0 when n < 1.
double dot(View1<const double> x, View1<const double> y, int n);
// In-place inverse of the n x n matrix a (leading dimension n); det is its
// determinant, 0 when a pivot is exactly zero.
void minv(View1<double> a, int n, double& det);

}  // namespace karvo
