// Pseudo-diagonalisation: one Jacobi rotation per occupied-virtual pair.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "numerics/blas.h"
#include "numerics/kernels.h"
#include "numerics/numerics.h"
#include "scf/scf.h"

namespace karvo {

void diag(View1<const double> fao, View1<double> vector, int nocc, View1<const double> eig, int mdim, int n) {
  const int nvirt = n - nocc;
  if (nvirt < 1 || nocc < 1) return;
  const std::size_t nn = static_cast<std::size_t>(n);
  // The occupied-virtual block C_occ' F C_virt, virtual orbital the slow
  // index, from two dense products: F times the virtual orbitals, then the
  // occupied orbitals' transpose times that.  From level3_order on, F is
  // held as its upper triangle by columns (the packed rows as they are) and
  // the first product is a symmetric one.
  // Work arrays that the copies and products fill before they are read
  // (left unset, as they are large).
  std::unique_ptr<double[]> full(new double[nn * nn]), ws(new double[nn * nvirt]);
  std::vector<double> fmo(static_cast<std::size_t>(nocc) * nvirt), cols;
  const double one = 1.0, zero = 0.0;
  if (n >= level3_order) {
    for (int i = 1; i <= n; ++i) std::copy_n(&fao(ipack(i, 1)), i, full.get() + nn * (i - 1));
    dsymm_("L", "U", &n, &nvirt, &one, full.get(), &n, vector.data() + static_cast<long>(mdim) * nocc, &mdim, &zero,
           ws.get(), &n, 1, 1);
    dgemm_("T", "N", &nocc, &nvirt, &n, &one, vector.data(), &mdim, ws.get(), &n, &zero, fmo.data(), &nocc, 1, 1);
  } else {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= i; ++j) {
        const double v = fao(ipack(i, j));
        full[(i - 1) + nn * (j - 1)] = v;
        full[(j - 1) + nn * (i - 1)] = v;
      }
    // The products need the orbitals with leading dimension n.
    View1<const double> vcols(vector.data(), static_cast<long>(nn * n));
    if (mdim != n) {
      cols.resize(nn * n);
      for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i) cols[(i - 1) + nn * (k - 1)] = vector(i + static_cast<long>(mdim) * (k - 1));
      vcols = View1<const double>(cols.data(), static_cast<long>(cols.size()));
    }
    const View1<const double> vfull(full.get(), static_cast<long>(nn * nn));
    mxm(vfull, n, vcols.from(static_cast<long>(nn) * nocc + 1), n,
        View1<double>(ws.get(), static_cast<long>(nn * nvirt)), nvirt);
    mtxm(vcols, nocc, View1<const double>(ws.get(), static_cast<long>(nn * nvirt)), n,
         View1<double>(fmo.data(), static_cast<long>(fmo.size())), nvirt);
  }
  double big = 0.0;
  for (double v : fmo) big = std::fmax(big, std::fabs(v));
  const double tiny = 0.05 * big;
  // The rotations, in the order of the pairs, from the couplings alone.
  std::vector<double*> ci, cj;
  std::vector<double> alphas, betas;
  std::size_t k = 0;
  for (int j = nocc + 1; j <= n; ++j) {
    double* cjv = vector.data() + static_cast<long>(mdim) * (j - 1);
    for (int i = 1; i <= nocc; ++i) {
      const double c = fmo[k++];
      const double e = eig(i) - eig(j);
      if (std::fabs(c) < tiny || std::fabs(c) < 1.5e-7 * std::fabs(e) || c == 0.0) continue;
      const double d = std::copysign(std::sqrt(4.0 * c * c + e * e), e >= 0.0 ? 1.0 : -1.0);
      const double alpha = std::sqrt(0.5 * (1.0 + e / d));
      const double beta = -std::copysign(std::sqrt(1.0 - alpha * alpha), c);
      ci.push_back(vector.data() + static_cast<long>(mdim) * (i - 1));
      cj.push_back(cjv);
      alphas.push_back(alpha);
      betas.push_back(beta);
    }
  }
  // Applied to 128 rows at a time, all rotations in turn, so that the
  // rows stay in cache; each element sees the same rotations in the same
  // order as when whole columns are rotated one pair after the other.
  constexpr int rows = 128;
  const long count = static_cast<long>(alphas.size());
  for (int m0 = 0; m0 < n; m0 += rows)
    kernels::rotate_pairs(m0, std::min(n, m0 + rows), count, ci.data(), cj.data(), alphas.data(), betas.data());
}

}  // namespace karvo
