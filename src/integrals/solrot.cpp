// Pair integrals of a polymer, layer or crystal summed over the periodic
// images of the second atom.
#include <climits>
#include <cmath>

#include "integrals/integrals.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {
namespace {
// Adds up a pair's integrals over lattice translations, sending near images to rotate and distant
// ones to point. Two blocks result: wj holds the sum over images, wk only the image with the
// largest first integral. The squared cutoff is kept between calls and renewed when numcal
// changes.
int icalcn = INT_MIN;
double rc2 = 0.0;
}  // namespace

void solrot(int ni, int nj, const double* xi, const double* xj, View1<double> wj, View1<double> wk, int& kr,
            View1<double> e1b, View1<double> e2a, double& enuc) {
  using namespace molkst_c;
  const auto& tvec = common_arrays_c::tvec;
  if (numcal != icalcn) {
    icalcn = numcal;
    double c = 2.0 * cutofp / 3.0;
    // The radius is two thirds of cutofp, capped at 14: cutofp = 15 gives 100, cutofp = 30 gives
    // 196.
    rc2 = c * c < 196.0 ? c * c : 196.0;
  }
  const bool self = std::abs(xi[0] - xj[0]) < 1.0e-20 && std::abs(xi[1] - xj[1]) < 1.0e-20 &&
                    std::abs(xi[2] - xj[2]) < 1.0e-20;
  // An atom meets each of its own images twice, at +t and -t, so the core energy is halved.
  const double s = self ? 0.5 : 1.0;
  // Running sum, nearest image, current image.
  static double sum[2025], nearest[2025], img[2025];
  double b1[45] = {}, b2[45] = {}, eimg;
  for (int k = 0; k < 2025; ++k) sum[k] = nearest[k] = 0.0;
  for (int k = 1; k <= 45; ++k) e1b(k) = e2a(k) = 0.0;
  enuc = 0.0;
  const double origin[3] = {0.0, 0.0, 0.0};
  int n = 0;
  for (int t1 = -l1u; t1 <= l1u; ++t1)
    for (int t2 = -l2u; t2 <= l2u; ++t2)
      for (int t3 = -l3u; t3 <= l3u; ++t3) {
        double v[3];
        for (int c = 0; c < 3; ++c)
          v[c] = xj[c] + t1 * tvec(c + 1, 1) + t2 * tvec(c + 1, 2) + t3 * tvec(c + 1, 3) - xi[c];
        double r2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
        if (r2 <= rc2) {
          // rotate adds the block size to its counter, so it restarts at zero for each image.
          n = 0;
          rotate(ni, nj, origin, v, View1<double>(img, 2025), n, View1<double>(b1, 45), View1<double>(b2, 45), eimg);
        } else {
          double r = std::sqrt(r2);
          point(r, ni, nj, View1<double>(img, 2025), n, View1<double>(b1, 45), View1<double>(b2, 45), eimg);
        }
        for (int k = 0; k < n; ++k) sum[k] += img[k];
        // The comparison is strict, so the first of equal images is kept and an all-zero block is
        // never chosen.
        if (n > 0 && img[0] > nearest[0])
          for (int k = 0; k < n; ++k) nearest[k] = img[k];
        for (int k = 1; k <= 45; ++k) {
          e1b(k) += b1[k - 1];
          e2a(k) += b2[k - 1];
        }
        enuc += s * eimg;
      }
  // True only for an atom with itself, whose wk is returned as zero.
  if (s < 0.9)
    for (int k = 0; k < n; ++k) nearest[k] = 0.0;
  for (int k = 1; k <= n; ++k) {
    wj(k) = sum[k - 1];
    wk(k) = nearest[k - 1];
  }
  kr += n;
}

// Makes the next solrot call recompute the cutoff even if numcal is unchanged.
void reset_solrot_state() { icalcn = INT_MIN; }

}  // namespace karvo
