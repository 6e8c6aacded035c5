// Atom pairs in the lanes of vector registers: the squared distances of one
// atom from four (AVX2) or eight (AVX-512) other atoms, and the far
// pairs' point-charge value, with the correctly rounded operations of the
// scalar code in its order (no fused multiply-add), or its inverse square
// root within three units of the last place without the divider (AVX2 or
// AVX-512).
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace karvo::pair_kernels {

// |(xi, yi, zi) - (x, y, z)[j..j+3]|^2, as dx*dx + dy*dy + dz*dz.
__attribute__((target("avx2"))) inline __m256d squared_distances(__m256d xi, __m256d yi, __m256d zi, const double* x,
                                                                 const double* y, const double* z, int j) {
  const __m256d d0 = _mm256_sub_pd(xi, _mm256_loadu_pd(x + j)), d1 = _mm256_sub_pd(yi, _mm256_loadu_pd(y + j));
  const __m256d d2 = _mm256_sub_pd(zi, _mm256_loadu_pd(z + j));
  return _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(d0, d0), _mm256_mul_pd(d1, d1)), _mm256_mul_pd(d2, d2));
}

// ev / sqrt(rho^2 + r2 / a0^2), rho = hi + ham[j..j+3].
__attribute__((target("avx2"))) inline __m256d monopoles(__m256d r2, __m256d hi, const double* ham, int j, __m256d ev,
                                                         __m256d a02) {
  const __m256d rho = _mm256_add_pd(hi, _mm256_loadu_pd(ham + j));
  return _mm256_div_pd(ev, _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(rho, rho), _mm256_div_pd(r2, a02))));
}

// 1 / sqrt(w), w > 0, without the divider, which bounds a sweep over far
// pairs (a square root and two divisions per pair for ev / sqrt(rho^2 +
// r2 / a0^2)): from the single-precision estimate and three Newton steps,
// each y + y (1/2 - w y^2 / 2), or in AVX-512 registers from the 14-bit
// estimate and two.  Within three units of the last place of the correctly
// rounded value (the estimates differ between processors, so the last bit
// may too).  Callers must be compiled with -ffp-contract=off, so that only
// these fused operations are fused.
__attribute__((target("avx2,fma"))) inline __m256d inverse_roots(__m256d w) {
  const __m256d half = _mm256_set1_pd(0.5), hw = _mm256_mul_pd(half, w);
  __m256d y = _mm256_cvtps_pd(_mm_rsqrt_ps(_mm256_cvtpd_ps(w)));
  for (int step = 0; step < 3; ++step) y = _mm256_fmadd_pd(y, _mm256_fnmadd_pd(hw, _mm256_mul_pd(y, y), half), y);
  return y;
}
// (GCC's AVX-512 headers warn of their own undefined vectors.)
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f"))) inline __m512d inverse_roots(__m512d w) {
  const __m512d half = _mm512_set1_pd(0.5), hw = _mm512_mul_pd(half, w);
  __m512d y = _mm512_rsqrt14_pd(w);
  for (int step = 0; step < 2; ++step) y = _mm512_fmadd_pd(y, _mm512_fnmadd_pd(hw, _mm512_mul_pd(y, y), half), y);
  return y;
}
// |(xi, yi, zi) - (xj, yj, zj)|^2 lane by lane, as dx*dx + dy*dy + dz*dz.
__attribute__((target("avx512f"))) inline __m512d squared_distances(__m512d xi, __m512d yi, __m512d zi, __m512d xj,
                                                                    __m512d yj, __m512d zj) {
  const __m512d d0 = _mm512_sub_pd(xi, xj), d1 = _mm512_sub_pd(yi, yj), d2 = _mm512_sub_pd(zi, zj);
  return _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(d0, d0), _mm512_mul_pd(d1, d1)), _mm512_mul_pd(d2, d2));
}
// rho^2 + r2 / a0^2 (with 1 / a0^2 given), rho = hi + hj.
__attribute__((target("avx512f"))) inline __m512d monopole_squares(__m512d r2, __m512d hi, __m512d hj,
                                                                   __m512d inv_a02) {
  const __m512d rho = _mm512_add_pd(hi, hj);
  return _mm512_add_pd(_mm512_mul_pd(rho, rho), _mm512_mul_pd(r2, inv_a02));
}
#pragma GCC diagnostic pop
// rho^2 + r2 / a0^2 (with 1 / a0^2 given), rho = hi + ham[j..j+3].
__attribute__((target("avx2"))) inline __m256d monopole_squares(__m256d r2, __m256d hi, const double* ham, int j,
                                                                __m256d inv_a02) {
  const __m256d rho = _mm256_add_pd(hi, _mm256_loadu_pd(ham + j));
  return _mm256_add_pd(_mm256_mul_pd(rho, rho), _mm256_mul_pd(r2, inv_a02));
}

}  // namespace karvo::pair_kernels
#endif
