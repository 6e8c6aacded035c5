// The point-charge pulls of one atom's pairs, a row at a time over
// contiguous coordinates and charges: four pairs in the lanes of AVX2
// registers where the processor has them, the same correctly rounded
// operations in the same order in the plain loop (no fused multiply-add),
// so that both give the bits of delsta.
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "gradients/gradients.h"

namespace karvo {
namespace {

inline void one_pair(const ChargeRow& r, int j) {
  const double d0 = r.x[j] - r.xi, d1 = r.y[j] - r.yi, d2 = r.z[j] - r.zi;
  const double dist = std::sqrt(d0 * d0 + d1 * d1 + d2 * d2);
  const bool skip = r.codes[j] >= 0 || (r.listed && r.listed[j] != r.want) || dist > r.cut;
  const double c = r.half_qi * r.q[j] * r.ev * r.coulomb / (dist * dist);
  r.v[0][j] = skip ? 0.0 : -d0 / dist * c;
  r.v[1][j] = skip ? 0.0 : -d1 / dist * c;
  r.v[2][j] = skip ? 0.0 : -d2 / dist * c;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Pairs of whole blocks of four; returns the first pair not taken.
__attribute__((target("avx2"))) int rows_of_four(const ChargeRow& r) {
  const __m256d xi = _mm256_set1_pd(r.xi), yi = _mm256_set1_pd(r.yi), zi = _mm256_set1_pd(r.zi);
  const __m256d hq = _mm256_set1_pd(r.half_qi), ev = _mm256_set1_pd(r.ev), co = _mm256_set1_pd(r.coulomb);
  const __m256d cut = _mm256_set1_pd(r.cut), sign = _mm256_set1_pd(-0.0), all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
  const __m256i none = _mm256_set1_epi64x(-1), want = _mm256_set1_epi64x(r.want);
  int j = 1;
  for (; j + 3 <= r.n; j += 4) {
    const __m256i code = _mm256_cvtepi32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r.codes + j)));
    __m256d skip = _mm256_castsi256_pd(_mm256_cmpgt_epi64(code, none));
    if (r.listed) {
      const __m256i l = _mm256_cvtepi32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r.listed + j)));
      skip = _mm256_or_pd(skip, _mm256_andnot_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(l, want)), all));
    }
    const __m256d d[3] = {_mm256_sub_pd(_mm256_loadu_pd(r.x + j), xi), _mm256_sub_pd(_mm256_loadu_pd(r.y + j), yi),
                          _mm256_sub_pd(_mm256_loadu_pd(r.z + j), zi)};
    const __m256d dist = _mm256_sqrt_pd(
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(d[0], d[0]), _mm256_mul_pd(d[1], d[1])), _mm256_mul_pd(d[2], d[2])));
    skip = _mm256_or_pd(skip, _mm256_cmp_pd(dist, cut, _CMP_GT_OQ));
    const __m256d c = _mm256_div_pd(_mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(hq, _mm256_loadu_pd(r.q + j)), ev), co),
                                    _mm256_mul_pd(dist, dist));
    for (int k = 0; k < 3; ++k)
      _mm256_storeu_pd(r.v[k] + j,
                       _mm256_andnot_pd(skip, _mm256_mul_pd(_mm256_div_pd(_mm256_xor_pd(d[k], sign), dist), c)));
  }
  return j;
}
#endif

}  // namespace

void charge_pair_row(const ChargeRow& row, bool vector) {
  int j = 1;
#if defined(__x86_64__) && defined(__GNUC__)
  if (vector) j = rows_of_four(row);
#else
  (void)vector;
#endif
  for (; j <= row.n; ++j) one_pair(row, j);
}

}  // namespace karvo
