// Four atom pairs at a time in the lanes of AVX2 registers: the squared
// distances of one atom from four consecutive atoms of the coordinate rows,
// and the far pairs' point-charge value, with the correctly rounded
// operations of the scalar code in its order (no fused multiply-add).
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

}  // namespace karvo::pair_kernels
#endif
