// First hyperpolarizability by iterating the second-order TDHF equations for
// each pair of field directions: betaf for the symmetric processes (static,
// second harmonic), beopor for the Pockels effect and optical rectification.
#include <cmath>
#include <string>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "polar/polar.h"
#include "polar/polar_c.h"
#include "polar/response.h"
#include "results/print.h"

namespace karvo {
namespace {

using print::out;
const char letter[] = " XYZ";

void dipole_matrix(Square h, int d) {
  using namespace common_arrays_c;
  hmuf(h, d, coord, nfirst, nlast, nat, molkst_c::norbs, molkst_c::numat);
}

// Fock build of a second-order density: f = G(d) / hartree (no field term).
void second_order_fock(Square f, Square d, Square half, ConstSquare zero, View1<const double> w, int n) {
  // f is cleared because the two calls below build it up in turn. zero must really hold zeros,
  // since hplusf adds it to the result.
  zerom(f, n);
  ffreq2(f, d, w);
  ffreq1(f, d, half, half, n);
  hplusf(f, zero, n);
}

// The pairs of a driver: six with a <= b, or all nine ordered ones.
struct Pairs {
  // Only the first count entries are used; the directions in them run from 1 to 3, while the
  // arrays themselves are indexed from 0.
  int count;
  int a[9], b[9];
};
constexpr Pairs symmetric = {6, {1, 1, 1, 2, 2, 3}, {1, 2, 3, 2, 3, 3}};
constexpr Pairs ordered = {9, {1, 1, 1, 2, 2, 2, 3, 3, 3}, {1, 2, 3, 1, 2, 3, 1, 2, 3}};

// One second-order driver.  first: record of the second-order U of pair 1,
// less one; the other three follow at steps of the pair count.
void second_order(bool all_pairs, int iwflb, int maxitu, double btol, Square* m, ConstSquare cvec,
                  View1<const double> w) {
  const int n = molkst_c::norbs, nocc = molkst_c::nclose, nn = n * n;
  const Pairs& pairs = all_pairs ? ordered : symmetric;
  const bool print_pairs = all_pairs || has_keyword(" BETAF ");
  const View1<const double> eps(common_arrays_c::eigs.data(), n);
  // Each process has its own block of four records per pair: static 26 to 49, second harmonic 50
  // to 73, Pockels 74 to 109, rectification 110 to 145. Changing a base or the pair count would
  // make the blocks overlap or leave gaps.
  const int base = all_pairs ? (iwflb == 2 ? 73 : 109) : 24 * iwflb + 25;
  const int step = pairs.count;
  Square &ua = m[0], &ub = m[1], &fab = m[2], &ga = m[3], &gb = m[4], &tab = m[5], &mu = m[6], &dab = m[7],
         &half = m[8], &uab = m[9], &uold = m[10], &fmo = m[11], &p0 = m[12];
  // Entries 1 to 3 gather the vector sums over all pairs; entry 0 is there only to keep the
  // direction as the index.
  double s[4] = {0.0, 0.0, 0.0, 0.0};
  Fixed1<double, 27> allbet;

  out("");
  if (iwflb == 0)
    out(" +++++ BETA (STATIC) AT " + fmt::F(polar_c::omega, 15, 5) + " EV.");
  else if (!all_pairs)
    out(" +++++ BETA (SECOND HARMONIC GENERATION) AT " + fmt::F(polar_c::omega, 13, 5) + " EV.");
  else if (iwflb == 2)
    out(" +++++ BETA (ELECTROOPTIC POCKELS EFFECT) AT " + fmt::F(polar_c::omega, 15, 5) + " EV.");
  else
    out(" +++++ BETA (OPTICAL RECTIFICATION) AT " + fmt::F(polar_c::omega, 15, 5) + " EV.");
  out("");

  bool stopped = false;  // a pair ended at the iteration limit
  for (int k = 1; k <= pairs.count; ++k) {
    const int a = pairs.a[k - 1], b = pairs.b[k - 1];
    const double t0 = second(1);
    zerom(uold, n);
    zerom(uab, n);
    zerom(fab, n);
    // The first field is static in the static and Pockels cases. Its records were written by
    // alphaf with mode 0, the others with mode 1, hence the shift of six.
    const bool static_a = iwflb == 0 || iwflb == 2;
    daread(ua.data(), nn, (static_a ? 1 : 7) + a);
    daread(ga.data(), nn, (static_a ? 4 : 10) + a);
    if (iwflb == 3) {
      daread(p0.data(), nn, 7 + b);
      // Rectification combines omega with -omega. The response at -omega needs no solution of its
      // own: U is minus the transpose of the one at +omega, and the Fock matrix is the plain
      // transpose.
      fhpatn(ub, p0, n, 2, -1.0);
      daread(p0.data(), nn, 10 + b);
      fhpatn(gb, p0, n, 2, 1.0);
    } else {
      daread(ub.data(), nn, (iwflb == 0 ? 1 : 7) + b);
      daread(gb.data(), nn, (iwflb == 0 ? 4 : 10) + b);
    }
    if (molkst_c::karerr) return;
    // tab and p0 depend only on the first-order matrices, so they are made once per pair and stay
    // fixed while uab is iterated. p0 served as a read buffer above, so bdenin has to follow the
    // reads.
    tf(ua, ga, ub, gb, tab, n);
    bdenin(p0, ua, ub, cvec, n, nocc);
    // uab is still zero here, so the starting density comes from the first-order products alone.
    bdenup(p0, uab, cvec, dab, half, n, nocc);
    // mu has to stay zero until the iteration ends, because every Fock build passes it to hplusf.
    // Afterwards it is reused for the dipole matrices and then for the output of epsab, so it is
    // cleared again for each pair.
    zerom(mu, n);  // the zero matrix of hplusf
    second_order_fock(fab, dab, half, mu, w, n);
    int conv = maxitu <= 1 ? -1 : 0;
    double diff = 0.0, umax = 0.0;
    int pass = 0;
    for (;;) {
      ++pass;
      // Here the limit counts all passes: with maxitu = 3, the third pass sets conv and is the
      // last.
      if (pass > 1 && pass >= maxitu) conv = -1;
      transf(fab, fmo, cvec, n);
      bmakuf(ua, ub, uab, tab, uold, fmo, eps, conv, n, nocc, diff, iwflb, umax, btol);
      if (molkst_c::karerr) return;
      // The density and Fock matrix are rebuilt even on the last pass, so that dab belongs to the
      // final uab when beta is taken from it.
      bdenup(p0, uab, cvec, dab, half, n, nocc);
      second_order_fock(fab, dab, half, mu, w, n);
      if (conv != 0) break;
    }
    if (diff >= btol && maxitu > 1) {
      out(" WARNING: BETA(" + std::string(1, letter[a]) + letter[b] + ") STOPPED AT THE ITERATION LIMIT," +
          fmt::I(std::max(1, maxitu), 5) + " ITERATIONS, LAST CHANGE" + fmt::D(diff, 12, 5, 1));
      stopped = true;
    }
    if (print_pairs) {
      out("");
      out(" CONVERGED IN" + fmt::I(pass, 4) + " ITERATIONS IN" + fmt::F(second(1) - t0, 10, 2) + " SECONDS");
      out(" MAXIMUM UAB ELEMENT =" + fmt::F(umax, 15, 5) + ",  MAXIMUM DIFFERENCE =" + fmt::F(diff, 15, 5));
      out("");
    }
    for (int i = 1; i <= 3; ++i) {
      dipole_matrix(mu, i);
      const double beta = aval(mu, dab, n);
      // The first index runs fastest: i = 2, a = 1, b = 3 goes to element 2 + 0 + 18 = 20.
      allbet(i + 3 * (a - 1) + 9 * (b - 1)) = beta;
      if (print_pairs)
        out(std::string("      BETA(") + letter[i] + "," + letter[a] + "," + letter[b] + ") = " + fmt::F(beta, 15, 5));
      // S_m = sum over j of beta(m, j, j) + beta(j, m, j) + beta(j, j, m)
      const int weight = all_pairs || a == b ? 1 : 2;
      // One element can enter several sums; with i = a = b it counts three times. In the symmetric
      // case beta(X,X,Y) also stands for beta(X,Y,X), and both belong to the Y sum, so it is added
      // there with weight 2.
      if (a == b) s[i] += weight * beta;
      if (i == b) s[a] += weight * beta;
      if (i == a) s[b] += weight * beta;
    }
    // mu and half are free by now and receive the results. fmo is still the matrix from which the
    // last uab was made, while fab is one step newer.
    epsab(mu, eps, fmo, ga, gb, ua, ub, uab, half, n, nocc, iwflb);
    // The records of one kind lie together, a pair count apart from the next kind: the static pair
    // 2 goes to 27, 33, 39 and 45.
    dawrit(uab.data(), nn, base + k);
    dawrit(fmo.data(), nn, base + step + k);
    dawrit(mu.data(), nn, base + 2 * step + k);
    dawrit(half.data(), nn, base + 3 * step + k);
    if (molkst_c::karerr) return;
  }
  // The remaining pairs have been worked through and reported by now, but beta_vector,
  // beta_magnitude and beta are left unset if even one pair failed to converge.
  if (stopped) {
    property_not_converged("hyperpolarizability BETA", "MAXITU", std::max(1, maxitu));
    return;
  }
  // In the symmetric case an element with a < b stands for both orders.
  for (int m1 = 1; m1 <= 3; ++m1) polar_c::beta_vector(m1) = s[m1] / 5.0;
  const double mag = std::sqrt(s[1] * s[1] + s[2] * s[2] + s[3] * s[3]) / 5.0;
  polar_c::beta_magnitude = mag;
  for (int i = 1; i <= 3; ++i)
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b) {
        // The symmetric driver filled only elements with a <= b, so (3, 1) has to be read from the
        // place of (1, 3).
        const int lo = std::min(a, b), hi = std::max(a, b);
        polar_c::beta(i, a, b) = all_pairs ? allbet(i + 3 * (a - 1) + 9 * (b - 1)) : allbet(i + 3 * (lo - 1) + 9 * (hi - 1));
      }
  const double esu = 8.639418e-33;
  if (!all_pairs) {
    out(std::string(30, ' ') + "COMPONENTS OF BETA");
    out(std::string(12, ' ') + "*XX" + std::string(9, ' ') + "*XY" + std::string(9, ' ') + "*YY" + std::string(9, ' ') +
        "*XZ" + std::string(9, ' ') + "*YZ" + std::string(9, ' ') + "*ZZ");
    // The columns follow the printed heading, which differs from the order in which the pairs were
    // solved.
    const int order_a[6] = {1, 1, 2, 1, 2, 3}, order_b[6] = {1, 2, 2, 3, 3, 3};
    for (int i = 1; i <= 3; ++i) {
      std::string l = std::string("   *=") + letter[i];
      for (int q = 0; q < 6; ++q) {
        const double v = allbet(i + 3 * (order_a[q] - 1) + 9 * (order_b[q] - 1));
        // A negative 99900.00000 just fills twelve columns. The choice rests on mag, so the whole
        // table has one format.
        l += mag < 99900.0 ? fmt::F(v, 12, 5) : fmt::G(v, 12, 4);
      }
      out(l);
    }
    out("");
    out("");
    auto average = [&](char c, double v) {
      out(std::string(" AVERAGE BETA") + c + "(SHG) VALUE AT" + fmt::F(polar_c::omega, 10, 5) + " EV = " +
          (mag < 1.0e10 ? fmt::F(v, 15, 4) : fmt::G(v, 13, 6)) + " a.u. =" + fmt::G(v * esu, 14, 6) + " ESU");
    };
    for (int i = 1; i <= 3; ++i) average(letter[i], s[i] / 5.0);
    out("");
    out("");
    out("");
    average(' ', mag);
    out("   (1 a.u. = 8.639418X10-33 esu)");
    out("");
    out("");
  } else {
    out("");
    out("");
    beta_average_lines("", "");
  }
}

}  // namespace

// m must point to at least 13 matrices of order norbs, which second_order uses as work space and
// overwrites.
void betaf(int iwflb, int maxitu, double btol, Square* m, ConstSquare cvec, View1<const double> w) {
  second_order(false, iwflb, maxitu, btol, m, cvec, w);
}

// The two fields differ in frequency here, so exchanging a and b gives another element and all
// nine ordered pairs are solved.
void beopor(int iwflb, int maxitu, double btol, Square* m, ConstSquare cvec, View1<const double> w) {
  second_order(true, iwflb, maxitu, btol, m, cvec, w);
}

}  // namespace karvo
