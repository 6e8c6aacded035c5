// The cavity of one geometry carried to nearby ones: every segment moves
// with its atom, the segment pairs on different atoms interact as point
// charges and a segment's self-interaction goes with its atom's area as
// the closure pairs expose it, the model the solvent gradient differentiates.
// Energies at displaced geometries on such a cavity have the solvent
// gradient's derivative, free of the steps a cavity built anew takes.
#include <algorithm>
#include <cmath>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {
namespace {

struct Kept {
  bool on = false;
  Array2<double> coord, cosurf;
  Array1<double> a, factor, adiag;  // A itself, its factor, its diagonal
} kept;

double distance(const Array2<double>& x, int i, int j) {
  const double d[3] = {x(1, i) - x(1, j), x(2, i) - x(2, j), x(3, i) - x(3, j)};
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

}  // namespace

void keep_cavity() {
  using namespace cosmo_c;
  kept = Kept{};
  const int n = nps;
  if (n <= 0 || !amat.allocated() || !adiag.allocated()) return;
  kept.coord = common_arrays_c::coord;
  kept.cosurf = cosurf;
  kept.factor = amat;
  kept.adiag = adiag;
  // A from its factor: rows packed, L(j, m) below the diagonal, 1/L(i, i) on it.
  kept.a.allocate(static_cast<long>(n) * (n + 1) / 2);
  const double* l = amat.data();
  for (long j = 1; j <= n; ++j) {
    const double* rj = l + j * (j - 1) / 2;
    for (long i = 1; i <= j; ++i) {
      const double* ri = l + i * (i - 1) / 2;
      double s = 0.0;
      for (long m = 0; m < i - 1; ++m) s += rj[m] * ri[m];
      const double lii = 1.0 / ri[i - 1];
      s += (i == j ? lii : rj[i - 1]) * lii;
      kept.a(j * (j - 1) / 2 + i) = s;
    }
  }
  kept.on = true;
}

void move_cavity() {
  using namespace cosmo_c;
  using common_arrays_c::coord;
  if (!kept.on) return;
  const int n = nps, numat = molkst_c::numat;
  for (int k = 1; k <= n; ++k) {
    const int a = iatsp(k);
    for (int c = 1; c <= 3; ++c) cosurf(c, k) = kept.cosurf(c, k) + coord(c, a) - kept.coord(c, a);
  }
  mkbmat();
  // Each atom's area relative to the kept one.
  Array1<double> area(numat > 0 ? numat : 1);
  area.fill(1.0);
  for (int p = 1; p <= nipc; ++p) {
    const int a = isude(1, p), b = isude(2, p);
    const double dr = distance(coord, a, b) - distance(kept.coord, a, b);
    area(a) += sude(1, p) / arat(a) * dr;
    area(b) += sude(2, p) / arat(b) * dr;
  }
  amat = kept.a;
  for (int k = 1; k <= n; ++k) {
    const long row = static_cast<long>(k) * (k - 1) / 2;
    const int ak = iatsp(k);
    adiag(k) = kept.adiag(k) / std::sqrt(std::max(area(ak), 1.0e-6));
    amat(row + k) = adiag(k);
    for (int l = 1; l < k; ++l) {
      if (iatsp(l) == ak) continue;
      amat(row + l) += 1.0 / distance(cosurf, k, l) - 1.0 / distance(kept.cosurf, k, l);
    }
  }
  int status = 0;
  coscl1(View1<double>(amat), View1<int>(nsetf), n, status);
}

void restore_cavity() {
  using namespace cosmo_c;
  if (!kept.on) return;
  cosurf = kept.cosurf;
  amat = kept.factor;
  adiag = kept.adiag;
  kept = Kept{};
  // The potentials of the kept geometry (the caller has put its atoms back).
  mkbmat();
}

}  // namespace karvo
