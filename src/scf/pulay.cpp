// Pulay DIIS: the Fock matrix as the combination of stored Fock matrices
// whose commutator errors FP - PF combine to the least norm.
#include <algorithm>
#include <cmath>
#include <string>

#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "scf/print_values.h"
#include "scf/scf.h"

namespace karvo {
namespace {

// Each call stores the incoming Fock matrix and its commutator in a ring of history slots owned by
// the caller, updates the table of error dot products, and solves a bordered linear system for the
// mixing weights. The first call on a history needs start true, since that sets the packed length
// and slot count which later calls reuse.
int icalcn = -1;
int maxlim = 6;
bool debug = false;
int mfock = 0;
long linear = 0;
double evec[49];
double coeffs[20];

}  // namespace

void pulay(View1<double> f, View1<const double> p, int n, View1<double> fppf, View1<double> fock,
           View1<double> emat, int& lfock, int& nfock, int msize, bool& start, double& pl) {
  if (molkst_c::numcal != icalcn) {
    maxlim = 6;
    icalcn = molkst_c::numcal;
    debug = has_keyword("DEBUGPULAY");
  }
  if (start) {
    linear = static_cast<long>(n) * (n + 1) / 2;
    // For n = 10 a matrix packs into 55 elements, so msize 200 gives 3 slots and msize 330 or more
    // gives 6.
    mfock = static_cast<int>(std::min<long>(maxlim, msize / linear));
    if (debug) files::write_line(chanel_c::iw, " MAXIMUM SIZE:" + fmt::I(mfock, 5));
    lfock = 1;
    nfock = 1;
    start = false;
  } else {
    if (nfock < mfock) ++nfock;
    // Once the slots are full, the newest matrix overwrites the oldest.
    lfock = lfock == mfock ? 1 : lfock + 1;
  }
  const int L = lfock, m = nfock;
  // Slot index runs fastest here, unlike in fppf, so the final sum reads neighbouring elements.
  // The copy must precede the overwriting of f.
  for (long i = 1; i <= linear; ++i) fock(L + (i - 1) * mfock) = f(i);
  View1<double> slot = fppf.from((L - 1) * linear + 1);
  mamult(p, f, slot, n, 0.0);
  mamult(f, p, slot, n, -1.0);
  auto E = [&](int i, int j) -> double& { return emat(i + 20 * (j - 1)); };
  for (int i = 1; i <= m; ++i) {
    E(m + 1, i) = -1.0;
    E(i, m + 1) = -1.0;
    const double d = dot(fppf.from((i - 1) * linear + 1), slot, static_cast<int>(linear));
    E(L, i) = d;
    E(i, L) = d;
  }
  pl = E(L, L) / static_cast<double>(linear);
  E(m + 1, m + 1) = 0.0;
  if (E(L, L) < 1.0e-20) return;
  // The bordered matrix with the newest diagonal element scaled to 1; emat
  // itself keeps the unscaled dot products for later calls.
  const double c = 1.0 / E(L, L);
  const int mp = m + 1;
  auto V = [&](int i, int j) -> double& { return evec[(i - 1) + mp * (j - 1)]; };
  for (int j = 1; j <= mp; ++j)
    for (int i = 1; i <= mp; ++i) V(i, j) = (i <= m && j <= m) ? E(i, j) * c : E(i, j);
  if (debug) {
    files::write_line(chanel_c::iw, " EMAT");
    for (int i = 1; i <= mp; ++i) print_values(mp, 6, [&](int j) { return fmt::E(V(j, i), 13, 6); });
  }
  double det = 0.0;
  osinv(View1<double>(evec, 49), mp, det);
  // A near-singular system leaves f as it came and makes the next call restart the history.
  if (std::abs(det) < 1.0e-6) {
    start = true;
    return;
  }
  if (m < 2) return;
  // The right-hand side is zero except for a last element of -1, which makes the weights sum to 1.
  // Uncorrelated errors with squared norms 4 and 1 get weights 0.2 and 0.8.
  for (int i = 1; i <= m; ++i) coeffs[i - 1] = -V(i, mp);
  if (debug) {
    files::write_line(chanel_c::iw, " EVEC");
    print_values(m, 6, [&](int i) { return fmt::F(coeffs[i - 1], 12, 6); });
    files::write_line(chanel_c::iw, "    LAGRANGIAN MULTIPLIER (ERROR) =" + fmt::F(V(mp, mp), 13, 6));
  }
  for (long i = 1; i <= linear; ++i) {
    const long base = (i - 1) * mfock;
    double sum = 0.0;
    for (int k = 1; k <= m; ++k) sum += coeffs[k - 1] * fock(k + base);
    f(i) = sum;
  }
}

void reset_pulay_state() { icalcn = -1; }

}  // namespace karvo
