// COSMO set-up, once per calculation: solvent radius, optical factor and
// near-field distance from the keyword line, sphere radii, the rounded
// segment counts and their point sets, the per-calculation arrays and the
// map of every atom's one-centre density elements.
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "vorlan/vorlan.h"

namespace karvo {

namespace {
void say(const std::string& s) { files::write_line(chanel_c::iw, s); }

// Built-in sphere radii (Angstrom) by element number.
const Fixed1<double, 107> rvdw = [] {
  Fixed1<double, 107> r;
  const double first[56] = {1.30, 1.64, 2.13, 2.19, 2.05, 2.00, 1.83, 1.72, 1.72, 1.80, 2.66, 2.02, 2.41, 2.46,
                            2.11, 2.16, 2.05, 2.20, 3.22, 2.54, 2.64, 2.64, 2.52, 2.40, 2.46, 2.41, 2.40, 1.91,
                            1.64, 1.63, 2.19, 2.46, 2.22, 2.22, 2.16, 2.36, 3.78, 3.44, 3.39, 3.33, 3.28, 2.57,
                            2.57, 2.57, 2.57, 1.91, 2.01, 1.85, 2.26, 2.54, 2.53, 2.41, 2.32, 2.53, 4.00, 3.47};
  for (int e = 1; e <= 56; ++e) r(e) = first[e - 1];
  for (int e = 57; e <= 71; ++e) r(e) = 2.81;
  const double second[15] = {2.57, 2.57, 2.57, 2.57, 2.57, 2.57, 2.05, 1.94, 1.81, 2.29, 2.36, 2.64, 2.64, 2.63, 2.69};
  for (int e = 72; e <= 86; ++e) r(e) = second[e - 72];
  for (int e = 87; e <= 91; ++e) r(e) = 2.57;
  r(92) = 2.18;
  for (int e = 93; e <= 102; ++e) r(e) = 2.57;
  for (int e = 103; e <= 107; ++e) r(e) = 2.00;
  return r;
}();
Fixed1<double, 107> usevdw;

// The number after the first occurrence of word in the keyword line, or def.
double value_after(std::string_view word, double def) {
  const auto p = molkst_c::keywrd.find(word);
  if (p == std::string::npos) return def;
  return keyword_number(molkst_c::keywrd, static_cast<int>(p + word.size()) + 1);
}

// The largest count 10 m**2 + 2 or 30 m**2 + 2 not above s, at least 12.
int rounded_segments(int s) {
  if (s == 42) return 42;
  const double x = (s - 2) / 10.0 + 1.0e-8;
  const long m1 = x > 0.0 ? static_cast<long>(std::sqrt(x)) : 0;
  const long m2 = x > 0.0 ? static_cast<long>(std::sqrt(x / 3.0)) : 0;
  return static_cast<int>(std::max({10 * m1 * m1 + 2, 30 * m2 * m2 + 2, 12L}));
}
}  // namespace

void cosmo_fail(std::string_view message) {
  // The gas-phase area print (no solvent) fails quietly.
  if (cosmo_c::iseps) files::write_line(chanel_c::iw, " " + std::string(message));
  karend(message);
}

void cosini() {
  using namespace cosmo_c;
  using molkst_c::lm61;
  using molkst_c::numat;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;

  const long cap = std::max(static_cast<long>(nspa) * numat, 100L);
  // Room for every one-centre element of the atoms, whatever lm61 says.
  int elements = 0;
  for (int i = 1; i <= numat; ++i) {
    const int n = nlast(i) - nfirst(i) + 1;
    elements += n > 0 ? n * (n + 1) / 2 : 0;
  }
  const int nden = std::max(lm61, elements);
  free_arrays();
  nps = 0;
  nipc = 0;
  if (cap > INT_MAX / 4) {
    memory_error("COSINI (0) in Cosmo");
    return;
  }
  lenabc = static_cast<int>(cap);
  try {
    ipiden.allocate_fill(1, nden);
    idenat.allocate(numat);
    gden.allocate_fill(0.0, nden);
    qdenet.allocate_fill(0.0, nden, 3);
    phinet.allocate_fill(0.0, lenabc + 1, 3);
    qscnet.allocate_fill(0.0, lenabc + 1, 3);
    qscat.allocate_fill(0.0, numat);
  } catch (const std::bad_alloc&) {
    memory_error("COSINI (0) in Cosmo");
    return;
  }
  try {
    srad.allocate(numat);
    iatsp.allocate_fill(0, lenabc + 1);
    isude.allocate_fill(0, 2, 30 * numat);
    nar_csm.allocate_fill(0, lenabc + 1);
    arat.allocate_fill(0.0, numat);
    nsetf.allocate_fill(0, lenabc + 1);
    cosurf.allocate_fill(0.0, 4, lenabc);
  } catch (const std::bad_alloc&) {
    memory_error("COSINI (1) in Cosmo");
    return;
  }
  // A and B are sized from the segments of each cavity (coscav, mkbmat); the
  // C.I. matrix is wanted only when the solvent is in the calculation, not
  // for the gas-phase area print.
  if (!molkst_c::vorlan && iseps) {
    try {
      cmat.allocate_fill(0.0, static_cast<long>(lm61) * (lm61 + 1) / 2);
    } catch (const std::bad_alloc&) {
      memory_error("COSINI (2) in Cosmo");
      return;
    }
  }

  extvdw(View1<double>(usevdw.data(), 107), View1<const double>(rvdw.data(), 107));
  if (molkst_c::karerr) return;

  ioldcv = 0;
  rsolv = value_after(" RSOLV=", 1.3);
  if (rsolv < 0.5) {
    say(" RSOLV IS SET TO 0.5");
    rsolv = 0.5;
  }
  const double n2 = value_after("N**2", 2.0);
  if (n2 < 0.0) {
    say("      N**2 CANNOT BE NEGATIVE");
    karend("N**2 CANNOT BE NEGATIVE");
    return;
  }
  if (n2 > 0.0 && n2 < 1.0) say("      N**2 IS SMALLER THAN 1.d0, OK?");
  fnsq = (n2 - 1.0) / (n2 + 0.5);
  const double disex = value_after(" DISEX=", 4.0);

  int c = 0;
  for (int i = 1; i <= numat; ++i) {
    idenat(i) = c + 1;
    const int n = nlast(i) - nfirst(i) + 1;
    int within = 0;
    const long block = molkst_c::vorlan ? ijbo(i, i) : 0;
    for (int j = 1; j <= n; ++j)
      for (int l = 1; l <= j; ++l) {
        ++c;
        ++within;
        const long r = nfirst(i) + j - 1;
        ipiden(c) = static_cast<int>(molkst_c::vorlan ? block + within : r * (r - 1) / 2 + nfirst(i) + l - 1);
        gden(c) = l == j ? -1.0 : -2.0;
      }
    srad(i) = usevdw(common_arrays_c::nat(i));
  }

  n0(1) = rounded_segments(nspa);
  if (n0(1) != nspa) say("NSPA IS SET TO" + fmt::I(n0(1), 6));
  nspa = n0(1);
  const int t = (nspa - 2) / 10;
  if (t % 3 == 0) {
    n0(2) = 10 * t / 3 + 2;
  } else {
    const long m = static_cast<long>(std::sqrt(static_cast<double>(t / 3)));
    n0(2) = static_cast<int>(10 * m * m + 2);
  }
  n0(2) = std::max(n0(2), 12);
  if (n0(1) + n0(2) > nppa) {
    cosmo_fail("CHOSE NSPA < 0.75*1082");
    return;
  }
  dvfill(n0(1), View2<double>(dirsm.data(), 4));
  dvfill(n0(2), View2<double>(dirsm.data() + 4L * n0(1), 4));
  disex2 = 4.0 * (1.7 * disex) * (1.7 * disex) / nspa;
  dvfill(nppa, View2<double>(dirvec.data(), 4));
}

}  // namespace karvo
