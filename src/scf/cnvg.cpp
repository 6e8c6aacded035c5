// Density extrapolation, damping and clipping of the diagonal.
#include <cmath>

#include "input/keywords.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "scf/scf.h"

namespace karvo {
namespace {
int icalcn = -1;
double rhfuhf = 2.0;
// The renormalisation converges in a few passes; the cap only guards
// against a trace that cannot be restored.
constexpr int max_renormalisations = 100;
}  // namespace

// The first loop saves the old diagonal in p1 and puts the new one in p, the second extrapolates
// and limits the elements, and the last rescales the diagonal to the trace pnew came in with. On
// return p and pnew are equal, and pl is the largest diagonal change before any of this.
void cnvg(View1<double> pnew, View1<double> p, View1<double> p1, int niter, double& pl) {
  const int norbs = molkst_c::norbs;
  if (molkst_c::numcal != icalcn) {
    icalcn = molkst_c::numcal;
    rhfuhf = has_keyword("UHF") ? 1.0 : 2.0;
  }
  const double damp = niter > 3 ? 0.05 : 1.0e10;
  const bool extrapolate = niter % 3 == 0;
  double sum1 = 0.0, faca = 0.0, facb = 0.0;
  pl = 0.0;
  for (int a = 1; a <= norbs; ++a) {
    const long ii = ipack(a, a);
    const double A = pnew(ii), B = p(ii);
    sum1 += A;
    pl = std::fmax(pl, std::fabs(A - B));
    if (extrapolate) {
      faca += (A - B) * (A - B);
      facb += (A - 2.0 * B + p1(a)) * (A - 2.0 * B + p1(a));
    }
    // Must follow the sums above, which need the older diagonal that p1 still holds.
    p1(a) = B;
    p(ii) = A;
  }
  const double fac = (facb > 1.0e-10 && faca < 100.0 * facb) ? std::sqrt(faca / facb) : 0.0;
  double sum2 = 0.0;
  long k = 0;
  for (int a = 1; a <= norbs; ++a) {
    for (int b = 1; b < a; ++b) {
      ++k;
      const double v = pnew(k) + fac * (pnew(k) - p(k));
      p(k) = v;
      pnew(k) = v;
    }
    ++k;
    double d = p(k);
    const double e = p1(a);
    // With niter 5, an old 1.20 and a new 1.50 give 1.25; a smaller change is extrapolated
    // instead.
    if (std::fabs(d - e) > damp)
      d = e + std::copysign(damp, d - e);
    else
      d += fac * (d - e);
    d = std::fmin(rhfuhf, std::fmax(d, 0.0));
    p(k) = d;
    pnew(k) = d;
    sum2 += d;
  }
  double sum0 = sum1;
  for (int pass = 0; pass < max_renormalisations; ++pass) {
    const double c = sum2 > 0.001 ? sum0 / sum2 : 0.0;
    if (sum2 < 0.001 || std::fabs(c - 1.0) < 1.0e-5) break;
    sum0 = sum1;
    sum2 = 0.0;
    for (int a = 1; a <= norbs; ++a) {
      const long ii = ipack(a, a);
      double d = std::fmax(c * p(ii) + 1.0e-20, 0.0);
      if (d > rhfuhf) {
        // A clipped element stays out of sum2 and its share leaves sum0, so the next factor fits
        // the rest: for a trace of 3, 1.9 and 0.9 become 2 and 0.964, then 2 and 1.
        d = rhfuhf;
        sum0 -= rhfuhf;
      } else {
        sum2 += d;
      }
      p(ii) = d;
      pnew(ii) = d;
    }
  }
}

void reset_cnvg_state() { icalcn = -1; }

}  // namespace karvo
