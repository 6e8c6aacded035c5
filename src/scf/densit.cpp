// Density matrix, electronic energy and capping correction.
#include <algorithm>
#include <memory>
#include <vector>

#include "modules/molkst_c.h"
#include "numerics/blas.h"
#include "numerics/numerics.h"
#include "scf/scf.h"

namespace karvo {

void densit(View1<const double> c, int mdim, int n, int ndubl, double fac, int nsingl, double frac,
            View1<double> p, int mode) {
  if (n <= 0) return;
  // With more than half the orbitals occupied, sum over the empty ones.
  const bool complement = ndubl != 0 && nsingl > n / 2 && mode != 2;
  const double sign = complement ? -1.0 : 1.0, diagonal = complement ? fac : 0.0;
  const double part = complement ? fac - frac : frac;
  // The summed orbitals form one run of columns lo..hi: whole ones weighted
  // by fac, partly occupied ones (ndubl+1..nsingl, a run inside it) by part.
  const int lo = complement ? std::min(ndubl, nsingl) + 1 : 1;
  const int hi = complement ? n : std::min(n, std::max(ndubl, nsingl));
  // g is written by the products before it is read (left unset, as it is
  // large); without orbitals to sum it is zero.
  const std::size_t nn = n;
  std::unique_ptr<double[]> g(new double[nn * nn]);
  if (hi < lo) std::fill_n(g.get(), nn * nn, 0.0);
  long l = 0;
  if (n < level3_order) {
    // g = the weighted columns times the plain ones, read from its lower
    // triangle.
    const int r = hi >= lo ? hi - lo + 1 : 0;
    if (r > 0) {
      std::vector<double> cw(nn * r), cr(nn * r);
      for (int k = lo; k <= hi; ++k) {
        const bool partial = k > ndubl && k <= nsingl;
        const double wgt = partial ? part : fac;
        const std::size_t off = static_cast<std::size_t>(k - lo) * n;
        for (int i = 1; i <= n; ++i) {
          const double v = c(i + static_cast<long>(mdim) * (k - 1));
          cr[off + i - 1] = v;
          cw[off + i - 1] = wgt * v;
        }
      }
      mxmt(View1<const double>(cw.data(), static_cast<long>(cw.size())), n,
           View1<const double>(cr.data(), static_cast<long>(cr.size())), r,
           View1<double>(g.get(), static_cast<long>(nn * nn)), n);
    }
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= i; ++j) p(++l) = sign * g[(i - 1) + nn * (j - 1)];
      p(l) += diagonal;
    }
    return;
  }
  // g (upper triangle, by columns) = the weighted sum of c_k c_k', one
  // symmetric rank-k update per run of equal weights.
  const int p_lo = std::max(lo, ndubl + 1), p_hi = std::min(hi, nsingl);
  const bool partial = p_lo <= p_hi;
  const struct {
    int from, to;
    double weight;
  } runs[] = {{lo, partial ? p_lo - 1 : hi, fac}, {p_lo, partial ? p_hi : 0, part}, {partial ? p_hi + 1 : 1, partial ? hi : 0, fac}};
  double beta = 0.0;
  for (const auto& r : runs) {
    const int k = r.to - r.from + 1;
    if (k < 1) continue;
    dsyrk_("U", "N", &n, &k, &r.weight, c.data() + static_cast<long>(mdim) * (r.from - 1), &mdim, &beta, g.get(), &n,
           1, 1);
    beta = 1.0;
  }
  for (int i = 1; i <= n; ++i) {
    const double* column = g.get() + nn * (i - 1);
    for (int j = 1; j <= i; ++j) p(++l) = sign * column[j - 1];
    p(l) += diagonal;
  }
}

double helect(int n, View1<const double> p, View1<const double> h, View1<const double> f) {
  if (n < 1) return 0.0;
  double ed = 0.0, eo = 0.0;
  long k = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j < i; ++j) {
      ++k;
      eo += p(k) * (h(k) + f(k));
    }
    ++k;
    ed += p(k) * (h(k) + f(k));
  }
  return 0.5 * ed + eo;
}

double capcor(View1<const int> nat, View1<const int> nfirst, View1<const int> nlast, View1<const double> p,
              View1<const double> h) {
  double x = 0.0;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    if (nat(i) == 102) {
      const int m = nlast(i);
      for (int j = 1; j < m; ++j) x += p(ipack(m, j)) * h(ipack(m, j));
    } else {
      for (int j = 1; j <= i; ++j) {
        if (nat(j) != 102) continue;
        for (int r = nfirst(i); r <= nlast(i); ++r) x += p(ipack(r, nfirst(j))) * h(ipack(r, nfirst(j)));
      }
    }
  }
  return -2.0 * x;
}

}  // namespace karvo
