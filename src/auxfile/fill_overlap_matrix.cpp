// Overlap matrix of the atomic orbitals, taken back out of the one-electron
// matrix: between atoms H(r, c) = S(r, c) (beta_r + beta_c) / 2.
#include "auxfile/auxfile.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

void halved_betas(int element, Fixed1<double, 9>& b) {
  using namespace parameters_c;
  b(1) = 0.5 * betas(element);
  for (int k = 2; k <= 4; ++k) b(k) = 0.5 * betap(element);
  for (int k = 5; k <= 9; ++k) b(k) = 0.5 * betad(element);
}

void fill_overlap_matrix(View1<double> s) {
  using namespace common_arrays_c;
  const long norbs = molkst_c::norbs;
  for (long k = 1; k <= norbs * (norbs + 1) / 2; ++k) s(k) = 0.0;
  Fixed1<double, 9> bi, bj;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const int ni = parameters_c::natorb(nat(i));
    halved_betas(nat(i), bi);
    for (int j = 1; j < i; ++j) {
      const int nj = parameters_c::natorb(nat(j));
      halved_betas(nat(j), bj);
      for (int k = 1; k <= ni; ++k) {
        const long r = nfirst(i) + k - 1;
        for (int l = 1; l <= nj; ++l) {
          const long c = nfirst(j) + l - 1;
          const long p = r * (r - 1) / 2 + c;
          const double div = bi(k) + bj(l);
          // A zero divisor (no resonance parameter) has no overlap to give back.
          s(p) = div != 0.0 ? h(p) / div : 0.0;
        }
      }
    }
  }
  for (long r = 1; r <= norbs; ++r) s(r * (r + 1) / 2) = 1.0;
}

}  // namespace karvo
