// The BLAS and LAPACK routines the program calls, with the Fortran calling
// convention: every argument by address, and a hidden length after the
// other arguments for each character argument.
#pragma once

#include <cstddef>

extern "C" {

// Level 1.
double ddot_(const int* n, const double* x, const int* incx, const double* y, const int* incy);
void daxpy_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void dscal_(const int* n, const double* alpha, double* x, const int* incx);
double dasum_(const int* n, const double* x, const int* incx);
float sdot_(const int* n, const float* x, const int* incx, const float* y, const int* incy);
void saxpy_(const int* n, const float* alpha, const float* x, const int* incx, float* y, const int* incy);
float snrm2_(const int* n, const float* x, const int* incx);

// Level 2.
void dgemv_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
            const double* x, const int* incx, const double* beta, double* y, const int* incy, std::size_t lt);
void dsymv_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda, const double* x,
            const int* incx, const double* beta, double* y, const int* incy, std::size_t lu);

// Level 3.
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc, std::size_t la, std::size_t lb);
void dsymm_(const char* side, const char* uplo, const int* m, const int* n, const double* alpha, const double* a,
            const int* lda, const double* b, const int* ldb, const double* beta, double* c, const int* ldc,
            std::size_t ls, std::size_t lu);
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
            const int* lda, const double* beta, double* c, const int* ldc, std::size_t lu, std::size_t lt);
void dsyr2k_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
             const int* lda, const double* b, const int* ldb, const double* beta, double* c, const int* ldc,
             std::size_t lu, std::size_t lt);

// LAPACK: general linear systems.
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, int* info);

// LAPACK: Cholesky factor of a symmetric positive definite matrix, and the
// inverse from that factor.
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, std::size_t lu);
void dpotri_(const char* uplo, const int* n, double* a, const int* lda, int* info, std::size_t lu);

// LAPACK: symmetric and symmetric tridiagonal eigenproblems.
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w, double* work,
            const int* lwork, int* info, std::size_t ljobz, std::size_t luplo);
void dsyevd_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w, double* work,
             const int* lwork, int* iwork, const int* liwork, int* info, std::size_t ljobz, std::size_t luplo);
// Q C for the Q of a reduction to tridiagonal form, its reflectors stored
// as dsytrd leaves them.
void dormtr_(const char* side, const char* uplo, const char* trans, const int* m, const int* n, const double* a,
             const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
             std::size_t ls, std::size_t lu, std::size_t lt);
// The triangular factor of a block of reflectors, and the block applied.
void dlarft_(const char* direct, const char* storev, const int* n, const int* k, const double* v, const int* ldv,
             const double* tau, double* t, const int* ldt, std::size_t ld, std::size_t ls);
void dlarfb_(const char* side, const char* trans, const char* direct, const char* storev, const int* m, const int* n,
             const int* k, const double* v, const int* ldv, const double* t, const int* ldt, double* c, const int* ldc,
             double* work, const int* ldwork, std::size_t ls, std::size_t lt, std::size_t ld, std::size_t lv);
void dstevx_(const char* jobz, const char* range, const int* n, double* d, double* e, const double* vl,
             const double* vu, const int* il, const int* iu, const double* abstol, int* m, double* w, double* z,
             const int* ldz, double* work, int* iwork, int* ifail, int* info, std::size_t ljobz, std::size_t lrange);

// The argument-error handler that BLAS and LAPACK call; the program's own
// (products.cpp) takes the place of the library's.
void xerbla_(const char* name, const int* info, int name_length);
}
