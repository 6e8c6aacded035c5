// Partition of the total energy into one-centre terms of each atom and
// two-centre terms of each atom pair, with the self and interaction
// energies of parts of the molecule (ENPART(n1,n2,...)) and a summary.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "input/input.h"
#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "results/print.h"
#include "results/results.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;
using namespace print;

// The pair vectors have numat(numat+1)/2 elements, so there is also a slot for i = j. Element k of
// the packed order sits at index ipack(i, j) - 1. The tables and the parts analysis read only i >
// j; enpart fills the diagonal of jk and en with one-centre terms and summary clears that of en.
struct Tables {
  std::vector<double> en1, ee1;                    // per atom
  std::vector<double> j, nn, en, ee, k, jk, c;     // per atom pair, i(i-1)/2 + j
};

// Element (m, n) of a packed matrix in either order.
double el(View1<const double> a, int m, int n) { return a(m >= n ? ipack(m, n) : ipack(n, m)); }

// Atoms of each part from ENPART(n1,n2,...); empty when the list is unusable
// (a line then says why).
std::vector<int> parts_list() {
  // Holds running sums, not the counts themselves: each entry is the number of the last atom of
  // its part. ENPART(3,2,4) gives 3, 5, 9, so part 2 is atoms 4 to 5.
  std::vector<int> parts;
  const int i = index(keywrd, "ENPART(");
  const int j = index_from(keywrd, ")", i);
  if (j == 0) {
    out("  ENPART( has no closing ')': no analysis of parts");
    return parts;
  }
  // The list alone, so that no number is read from beyond it.
  const std::string list = sub(keywrd, i, j);
  int pos = 1, sum = 0;
  for (;;) {
    const int count = nint(keyword_number(list, pos));
    // One bad count drops the whole list, the parts already read included, so the caller sees
    // either a usable list or an empty one.
    if (count < 1) {
      out("  ENPART(...) holds a count of atoms below 1: no analysis of parts");
      return {};
    }
    sum += count;
    parts.push_back(sum);
    // At most ten parts are taken; counts after the tenth are not read.
    if (parts.size() == 10) break;
    // Moves on to the next comma, from which the next count is read; 0 means that the last count
    // has been taken.
    pos = index_from(list, ",", pos + 1);
    if (pos == 0) break;
  }
  return parts;
}

void parts_analysis(const Tables& t) {
  const std::vector<int> parts = parts_list();
  if (parts.empty()) return;
  const int np = static_cast<int>(parts.size());
  // Each count is at least 1, so the sums increase and testing the last one covers them all. A
  // smaller total than numat is accepted: the atoms after the last part then enter none of the
  // part energies.
  if (parts.back() > numat) {
    out("  Number of atoms in parts exceeds total number of atoms");
    out("  Number of atoms in parts:" + fmt::I(parts.back(), 5));
    out("  Number of atoms:         " + fmt::I(numat, 5));
    return;
  }
  auto n = [](int v) { return std::to_string(v); };
  out(std::string(11, ' ') + " System is to be split into " + n(np) + " parts");
  out(std::string(15, ' ') + " Part No. of atoms     Atoms");
  for (int m = 0; m < np; ++m) {
    const int lo = m == 0 ? 1 : parts[m - 1] + 1;
    out(std::string(16, ' ') + fmt::I(m + 1, 3) + fmt::I(parts[m] - lo + 1, 8) + fmt::I(lo, 10) + " to" +
        fmt::I(parts[m], 4));
  }
  // Total two-centre energy of an atom pair in either order, the same sum as the EE column of the
  // two-centre table: resonance and exchange from jk, electrostatics from c.
  auto ee = [&](int i, int j) {
    const long k = i >= j ? ipack(i, j) : ipack(j, i);
    return t.jk[k - 1] + t.c[k - 1];
  };
  for (int p = 1; p <= np; ++p) {
    const int plo = p == 1 ? 1 : parts[p - 2] + 1, phi = parts[p - 1];
    double self = 0.0;
    for (int i = plo; i <= phi; ++i) {
      self += t.ee1[i - 1] + t.en1[i - 1];
      // Running j only up to i - 1 counts each pair inside the part once.
      for (int j = plo; j < i; ++j) self += ee(i, j);
    }
    out(" Part " + n(p) + " self - energy (ONE-CENTER(E-E + E-N) + EE):" + fmt::F(self, 19, 4) + " eV");
    // Each pair of parts is printed once, under the higher part. With sums 3 and 5, parts 2 and 1
    // add up 2 x 3 = 6 atom pairs.
    for (int q = 1; q < p; ++q) {
      const int qlo = q == 1 ? 1 : parts[q - 2] + 1, qhi = parts[q - 1];
      double inter = 0.0;
      for (int i = plo; i <= phi; ++i)
        for (int j = qlo; j <= qhi; ++j) inter += ee(i, j);
      out(" Part " + n(p) + " - part " + n(q) + " interaction energy (EE):" + std::string(10, ' ') + fmt::F(inter, 19, 4) +
          " eV =" + fmt::F(inter * funcon_c::fpc(9), 9, 3) + " Kcal/mol");
    }
  }
}

void one_centre_table(const Tables& t) {
  out("");
  out(ten("  ONE-CENTER TERMS "));
  out(ten("E-E:  ELECTRON-ELECTRON REPULSION"));
  out(ten("E-N:  ELECTRON-NUCLEAR ATTRACTION"));
  out("");
  out("");
  out("   ATOM      E-E       E-N    (E-E + E-N)");
  for (int i = 1; i <= numat; ++i)
    out("  " + symbol(nat(i)) + fmt::I(i, 4) + " " + fmt::F(t.ee1[i - 1], 10, 4) + fmt::F(t.en1[i - 1], 10, 4) +
        fmt::F(t.ee1[i - 1] + t.en1[i - 1], 10, 4));
}

void two_centre_table(const Tables& t) {
  out("");
  for (const char* s : {"    TWO-CENTER TERMS", " ", "J:   RESONANCE ENERGY          E-E: ELECTRON-ELECTRON REPULSION",
                        "K:   EXCHANGE ENERGY           E-N: ELECTRON-NUCLEAR ATTRACTION",
                        "                               N-N: NUCLEAR-NUCLEAR REPULSION",
                        "C:   COULOMBIC INTERACTION = E-E + E-N + N-N", "EE:  TOTAL OF ELECTRONIC AND NUCLEAR ENERGIES"})
    out(ten(s));
  out("");
  out("");
  out("     ATOM          J        K       E-E       E-N      N-N      C        EE");
  out("     PAIR");
  for (int i = 1; i <= numat; ++i) {
    for (int j = 1; j < i; ++j) {
      const long k = ipack(i, j) - 1;
      out(" " + symbol(nat(i)) + fmt::I(i, 5) + " " + symbol(nat(j)) + fmt::I(j, 5) + " " + fmt::F(t.j[k], 9, 4) +
          fmt::F(t.k[k], 9, 4) + fmt::F(t.ee[k], 9, 4) + fmt::F(t.en[k], 10, 4) + fmt::F(t.nn[k], 9, 4) +
          fmt::F(t.c[k], 8, 4) + fmt::F(t.jk[k] + t.c[k], 9, 4));
    }
    out("");
    // From the sixth atom on, the column heading is repeated ahead of the next atom's block; after
    // the last atom no block follows, so none is printed.
    if (i >= 6 && i != numat) {
      out("   ATOM          J        K       E-E       E-N      N-N      C        EE");
      out("   PAIR");
    }
  }
}

void summary(Tables& t) {
  // enpart stored the one-centre attraction in these diagonal slots. The loop below runs over
  // every slot, so without this step that energy would enter sen as well as sen1. The diagonals of
  // j, k, ee and nn are still zero from their allocation.
  for (int i = 1; i <= numat; ++i) t.en[ipack(i, i) - 1] = 0.0;
  double sj = 0.0, sk = 0.0, see = 0.0, sen = 0.0, snn = 0.0, sen1 = 0.0, see1 = 0.0;
  for (std::size_t k = 0; k < t.j.size(); ++k) {
    sj += t.j[k];
    sk += t.k[k];
    see += t.ee[k];
    sen += t.en[k];
    snn += t.nn[k];
  }
  for (int i = 0; i < numat; ++i) {
    sen1 += t.en1[i];
    see1 += t.ee1[i];
  }
  const std::string dashes = " ---------------------------------------";
  auto value = [](const std::string& text, double v, int w) { out(text + fmt::F(v, w, 4) + " EV"); };
  // estat gathers the three Coulomb sums, and etwo adds resonance and exchange to it. The jk and c
  // vectors are left out because they repeat these same terms.
  const double eone = sen1 + see1, estat = see + sen + snn, etwo = (sj + sk) + estat;
  empty(3);
  out("***  SUMMARY OF ENERGY PARTITION  ***");
  out(dashes);
  out("     ONE-CENTER TERMS");
  out("");
  value(" ELECTRON-NUCLEAR  (ONE-ELECTRON) ", sen1, 17);
  value(" ELECTRON-ELECTRON (TWO-ELECTRON) ", see1, 17);
  out("");
  value(" TOTAL OF ONE-CENTER TERMS " + std::string(9, ' '), eone, 15);
  out(dashes);
  out("     TWO-CENTER TERMS");
  out("");
  value(" RESONANCE ENERGY" + std::string(19, ' '), sj, 15);
  value(" EXCHANGE ENERGY " + std::string(19, ' '), sk, 15);
  out("");
  value(" EXCHANGE + RESONANCE ENERGY:       ", sj + sk, 15);
  out("");
  value(" ELECTRON-ELECTRON REPULSION", see, 23);
  value(" ELECTRON-NUCLEAR ATTRACTION", sen, 23);
  value(" NUCLEAR-NUCLEAR REPULSION  ", snn, 23);
  out("");
  value(" TOTAL ELECTROSTATIC INTERACTION ", estat, 18);
  out("");
  value(" GRAND TOTAL OF TWO-CENTER TERMS", etwo, 19);
  out(dashes);
  value(" ETOT (EONE + ETWO) " + std::string(14, ' '), eone + etwo, 17);
  empty(2);
}

}  // namespace

// Fills the tables in two passes over the integral store w, combines them and prints. It needs the
// density, the one-electron matrix and w as the calculation left them; nothing is kept after the
// return.
void enpart() {
  using namespace parameters_c;
  // Counts the diagonal too: three atoms give 6 slots. The cast comes before the product, so the
  // multiplication is done in long.
  const long npairs = static_cast<long>(numat) * (numat + 1) / 2;
  Tables t;
  Array1<double> pbeta;
  try {
    t.en1.assign(numat, 0.0);
    t.ee1.assign(numat, 0.0);
    for (auto* v : {&t.j, &t.nn, &t.en, &t.ee, &t.k, &t.jk, &t.c}) v->assign(npairs, 0.0);
    pbeta.allocate(mpack);
  } catch (const std::bad_alloc&) {
    files::write_line(chanel_c::iw, fmt::ld(" A problem occurred during memory assignment in ENPART. "));
    karend(" A problem occurred during memory assignment in ENPART.");
    return;
  }
  // Closed shells: the beta density is the alpha one (half the total).
  for (long k = 1; k <= mpack; ++k) pbeta(k) = uhf ? pb(k) : pa(k);
  const View1<const double> pal(pa), pbe(pbeta);
  // Total density as the sum of both spins; el accepts the orbitals in either order.
  auto ptot = [&](int m, int n) { return el(pal, m, n) + el(pbe, m, n); };
  // Only pairs with m >= n are listed, so an off-diagonal pair stands for both (m, n) and (n, m)
  // and counts twice. An integral with two such pairs gets the weight 4.
  auto f = [](int m, int n) { return m == n ? 1.0 : 2.0; };
  // Packed orbital pairs of an atom.
  auto pairs_of = [](int a) {
    // The order of this list, (1,1), (2,1), (2,2), (3,1) and so on, is the order in which e1b, e2a
    // and w are read below, so it cannot be changed alone. Four orbitals give 10 pairs and nine
    // give 45; an atom without orbitals gives an empty list and its loops do nothing.
    std::vector<std::pair<int, int>> v;
    for (int m = nfirst(a); m <= nlast(a); ++m)
      for (int n = nfirst(a); n <= m; ++n) v.push_back({m, n});
    return v;
  };
  for (int a = 1; a <= numat; ++a) {
    double s = 0.0;
    for (int m = nfirst(a); m <= nlast(a); ++m) {
      // The position within the atom selects the parameter: 0 takes uss, 1 to 3 take upp, and 4
      // onwards take udd.
      const int k = m - nfirst(a);
      const int e = nat(a);
      s += p(ipack(m, m)) * (k == 0 ? uss(e) : k < 4 ? upp(e) : udd(e));
    }
    t.en1[a - 1] = s;
  }
  empty(3);
  out(ten("TOTAL ENERGY PARTITIONING"));
  out("");
  out(ten("ALL ENERGIES ARE IN ELECTRON VOLTS"));
  for (int i = 2; i <= numat; ++i) {
    // An atom with number 102 has a factor of zero, so its pairs have no resonance energy.
    const double gi = nat(i) == 102 ? 0.0 : 1.0;
    for (int j = 1; j < i; ++j) {
      const double gj = nat(j) == 102 ? 0.0 : 1.0;
      double s = 0.0;
      for (int m = nfirst(i); m <= nlast(i); ++m)
        for (int n = nfirst(j); n <= nlast(j); ++n) s += p(ipack(m, n)) * h(ipack(m, n));
      // The loops meet each element between the two atoms once, and the factor 2 adds its mirror
      // image. ipack is used without ordering its arguments, which relies on the orbitals of atom
      // i being numbered after those of atom j < i.
      t.j[ipack(i, j) - 1] = 2.0 * gi * gj * s;
    }
  }
  // First pass: core attraction and repulsion from rotate, one-centre
  // two-electron energies from the store.
  Array1<double> buf(2025), e1b(45), e2a(45);
  // Running position in w. For each atom i the store holds the blocks of the pairs (i, j), j < i,
  // and then the one-centre block of i. Atoms of 4 and 1 orbitals have 10 and 1 orbital pairs: 1
  // to 100 belong to atom 1, 101 to 110 to the pair, and 111 to atom 2.
  long kr = 1;
  for (int i = 1; i <= numat; ++i) {
    const auto pi = pairs_of(i);
    for (int j = 1; j < i; ++j) {
      const auto pj = pairs_of(j);
      int scratch = 1;
      double enuc = 0.0;
      // Cleared before each call, so that the test after rotate cannot see a value left by the
      // previous pair.
      buf(1) = 0.0;
      rotate(nat(i), nat(j), coord.ptr(1, i), coord.ptr(1, j), buf, scratch, e1b, e2a, enuc);
      // A hugely negative first element ends the analysis at once; by then only the heading has
      // been printed.
      if (buf(1) < -1.0e20) return;
      const long k = ipack(i, j) - 1;
      t.nn[k] = enuc;
      double s = 0.0;
      // Attraction in the pair has two parts: the density of atom i with e1b, and on the next line
      // that of atom j with e2a.
      for (std::size_t x = 0; x < pi.size(); ++x) s += f(pi[x].first, pi[x].second) * ptot(pi[x].first, pi[x].second) * e1b(x + 1);
      for (std::size_t x = 0; x < pj.size(); ++x) s += f(pj[x].first, pj[x].second) * ptot(pj[x].first, pj[x].second) * e2a(x + 1);
      t.en[k] = s;
      // Steps over the two-centre block, which the second pass reads; otherwise the one-centre
      // loop would start at the wrong integral.
      kr += static_cast<long>(pi.size() * pj.size());
    }
    double s = 0.0;
    for (const auto& [a, b] : pi)
      for (const auto& [c, d] : pi) {
        // Coulomb product less the exchange of like spins, averaged over both orders of c and d
        // because f counts them together. One orbital with two paired electrons gives 4 - 0.5 x 4
        // = 2, hence an energy of w after the final half; a single electron gives 1 - 0.5 x 2 = 0,
        // so it does not repel itself.
        const double x = ptot(a, b) * ptot(c, d) -
                         0.5 * (el(pal, a, d) * el(pal, b, c) + el(pbe, a, d) * el(pbe, b, c) +
                                el(pal, b, d) * el(pal, a, c) + el(pbe, b, d) * el(pbe, a, c));
        s += f(a, b) * f(c, d) * w(kr++) * x;
      }
    t.ee1[i - 1] = 0.5 * s;
  }
  // Second pass: two-centre Coulomb and exchange from the store.
  kr = 1;
  for (int i = 1; i <= numat; ++i) {
    const auto pi = pairs_of(i);
    for (int j = 1; j < i; ++j) {
      const auto pj = pairs_of(j);
      double coulomb = 0.0, exchange = 0.0;
      for (const auto& [mu, nu] : pi)
        for (const auto& [la, si] : pj) {
          // The atom i pairs must stay in the outer loop and the atom j pairs in the inner one,
          // since kr simply counts on through w.
          const double g = f(mu, nu) * f(la, si) * w(kr++);
          coulomb += g * ptot(mu, nu) * ptot(la, si);
          exchange += g * (el(pal, mu, la) * el(pal, nu, si) + el(pal, mu, si) * el(pal, nu, la) +
                           el(pbe, mu, la) * el(pbe, nu, si) + el(pbe, mu, si) * el(pbe, nu, la));
        }
      const long k = ipack(i, j) - 1;
      t.ee[k] = coulomb;
      // The half averages the two exchange products of each spin. For one orbital on each atom
      // with all total density elements 1, each spin has 0.5, the four products add up to 1, and
      // the pair gets K = -0.5 w beside a Coulomb term of w.
      t.k[k] = -0.5 * exchange;
    }
    // Passes the one-centre block of atom i, already used in the first pass.
    kr += static_cast<long>(pi.size() * pi.size());
  }
  for (long k = 0; k < npairs; ++k) t.jk[k] = t.j[k] + t.k[k];
  for (int i = 1; i <= numat; ++i) {
    // One-centre energies go into the unused i = i slots. As c is formed afterwards, its diagonal
    // becomes the one-centre attraction, and jk + c there the whole one-centre energy.
    t.jk[ipack(i, i) - 1] = t.ee1[i - 1];
    t.en[ipack(i, i) - 1] = t.en1[i - 1];
  }
  for (long k = 0; k < npairs; ++k) t.c[k] = t.ee[k] + t.en[k] + t.nn[k];
  one_centre_table(t);
  two_centre_table(t);
  if (index(keywrd, "ENPART(") > 0) parts_analysis(t);
  // Must come last, because it clears the diagonal of en.
  summary(t);
}

}  // namespace karvo
