// Bond orders and valencies from the density matrix, with the charge and
// valence table and the spin populations (LARGE); in VORLAN runs from the
// atom-pair blocks, as lists of bonded partners.
#include <algorithm>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "results/print.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;
using namespace print;

// Full symmetric copy of a packed matrix of order n.
Array2<double> square(View1<const double> a, int n) {
  Array2<double> s(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) s(i, j) = s(j, i) = a(ipack(i, j));
  return s;
}

// Sum of x(k, l) y(k, l) over the orbitals k of atom i and l of atom j.
double pair_sum(const Array2<double>& x, const Array2<double>& y, int i, int j) {
  // An atom whose nlast lies below its nfirst gives an empty loop and so a sum of zero. With the
  // density passed as both x and y this is the unscaled bond order of the pair; with the spin
  // density as y it is a spin population.
  double s = 0.0;
  for (int k = nfirst(i); k <= nlast(i); ++k)
    for (int l = nfirst(j); l <= nlast(j); ++l) s += x(k, l) * y(k, l);
  return s;
}

void charge_table(const Array2<double>& b, const Array1<double>& v, const Array1<double>& pop) {
  empty(4);
  for (const char* t : {" SELF-Q:    SELF OR INACTIVE CHARGE", " ACTIV-Q:   CHARGE WHICH IS USED TO FORM BONDS",
                        " TOTAL-Q:   SELF-Q + ACTIV-Q", " FREE-VA:   TOTAL-Q - VALENCE",
                        " STAT.PROM: TOTAL-Q - CORE CHARGE", " MULL.PROM: -CHARGE (SEE ABOVE)"})
    out(t);
  out("");
  out("       SELF-Q    ACTIV-Q   TOTAL-Q   VALENCE   FREE-VA STAT.PROM MULL.PROM");
  empty(2);
  for (int i = 1; i <= numat; ++i) {
    double activ = 0.0;
    for (int j = 1; j <= numat; ++j)
      if (j != i) activ += b(i, j);
    // b(i, i) comes from the atom's own block and activ from its blocks with the other atoms. For
    // a closed shell half of their sum is the atom's population: in H2, where the four density
    // elements are 1, both are 1, so self is 0 and total is 1.
    const double self = (b(i, i) - activ) / 2.0, total = self + activ, core = parameters_c::tore(nat(i));
    out(fmt::I(i, 4) + fmt::F(self, 10, 5) + fmt::F(activ, 10, 5) + fmt::F(total, 10, 5) + fmt::F(v(i), 10, 5) +
        fmt::F(v(i) - activ, 10, 5) + fmt::F(total - core, 10, 5) + fmt::F(pop(i) - core, 10, 5));
    out("");
  }
}

void spin_part(const Array2<double>& pf, bool closed) {
  Array1<double> s(mpack);
  // UHF has to be tested first, because closed is worked out without looking at that keyword and
  // can be true in a UHF run.
  if (has_keyword("UHF")) {
    out(" UHF ");
    empty(2);
    for (long k = 1; k <= mpack; ++k) s(k) = pa(k) - pb(k);
    // The double loop runs over both triangles, so an off-diagonal element counts twice. With
    // idempotent alpha and beta matrices, and p as their sum, the cross terms of (pa - pb)(pa +
    // pb) cancel and the trace leaves the alpha count less the beta count.
    double x = 0.0;
    for (int k = 1; k <= norbs; ++k)
      for (int l = 1; l <= norbs; ++l) x += s(k >= l ? ipack(k, l) : ipack(l, k)) * pf(k, l);
    empty(3);
    out(ten("NALPHA-NBETA= ") + fmt::F(x, 10, 5));
    empty(2);
  } else if (closed) {
    out(" CLOSED SHELL");
    empty(2);
    return;
  } else {
    dopen(c, norbs, norbs, nclose, nopen, fract, s);
    out(" ROHF");
    empty(2);
  }
  out(" OPEN SHELL & UHF CASE");
  empty(2);
  const Array2<double> sf = square(s, norbs);
  Array1<double> t(numat * (numat + 1) / 2);
  // A diagonal entry covers the whole square block of the atom, both triangles; an off-diagonal
  // one covers the block of the pair once.
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= i; ++j) t(ipack(i, j)) = pair_sum(pf, sf, i, j);
  empty(2);
  out(std::string(20, ' ') + "SELF UNPAIRED AND BOND SPIN POPULATIONS ");
  out("");
  vecprt(t, numat);
  empty(3);
  out(ten(" TOTAL ATOMIC SPIN POPULATIONS"));
  out("");
  out(" ATOM    SELF UNCPLD SPIN    SHARED UNCPLD SPIN     TOTAL UNCPLD SPIN ");
  empty(2);
  // A shared entry is credited in full to both of its atoms, so in a UHF run the last column adds
  // up to the NALPHA-NBETA value printed above.
  for (int i = 1; i <= numat; ++i) {
    double shared = 0.0;
    for (int j = 1; j <= numat; ++j)
      if (j != i) shared += t(i >= j ? ipack(i, j) : ipack(j, i));
    const double self = t(ipack(i, i));
    out(" " + fmt::I(i, 3) + fmt::F(self, 20, 5) + fmt::F(shared, 20, 5) + fmt::F(self + shared, 20, 5));
  }
}

// Valence of atom i from its diagonal block in the atom-pair storage.
double block_valence(View1<const double> pp, int i) {
  // ijbo is the offset just before the block, whose first element is at b + 1. With one orbital
  // the valence is 2d - d*d: a population of 1 gives 1, while an empty or a doubly filled orbital
  // gives 0.
  const long b = ijbo(i, i);
  if (vorlan_c::iorbs(i) == 1) {
    const double d = pp(b + 1);
    return (2.0 - d) * d;
  }
  double v = 0.0;
  const int rows = std::min(4, vorlan_c::iorbs(i));
  for (int r = 1; r <= rows; ++r) {
    v += 2.0 * pp(b + ipack(r, r));
    for (int k = 1; k <= r; ++k) v -= pp(b + ipack(r, k)) * pp(b + ipack(r, k));
  }
  return v;
}

// Sum of the squares of the elements of a pair's block.
double block_bond(View1<const double> pp, int i, int j) {
  // Valid only for two different atoms with a stored block, that is ijbo(i, j) >= 0. Such a block
  // is a full rectangle, unlike the packed triangle of a diagonal block, and a sum of squares does
  // not depend on its storage order.
  const long b = ijbo(i, j);
  double s = 0.0;
  const long n = static_cast<long>(vorlan_c::iorbs(i)) * vorlan_c::iorbs(j);
  for (long k = 1; k <= n; ++k) s += pp(b + k) * pp(b + k);
  return s;
}

void vorlan_list(double threshold) {
  out("");
  out(std::string(25, ' ') + " BOND ORDERS BETWEEN ATOMS (VALENCIES)");
  out("");
  struct Partner {
    int atom;
    double order;
  };
  std::vector<Partner> list;
  list.reserve(100);
  int counter = 0;
  const bool texts = maxtxt > 0;
  const int per_line = texts ? 3 : 4;
  auto partner = [](const Partner& e, bool blank) {
    return fmt::I(e.atom, 6) + (blank ? " " : "") + symbol(nat(e.atom)) + fmt::F(e.order, 6, 3);
  };
  for (int i = 1; i <= numat; ++i) {
    ++counter;
    list.clear();
    // The scan ends at 100 partners, taken by atom number before the sort, so partners beyond that
    // are dropped whatever their bond order.
    for (int j = 1; j <= numat && list.size() < 100; ++j) {
      // A negative ijbo means that the pair has no stored block, so it must be skipped before the
      // value is used as an offset.
      if (j == i || ijbo(i, j) < 0) continue;
      const double b = block_bond(p, i, j);
      if (b > threshold) list.push_back({j, b});
    }
    if (list.empty()) continue;
    // Selection sort, largest order first. The factor 1.0001 keeps rounding noise from deciding
    // between equal bonds: 0.98005 does not displace 0.98000, since it would have to exceed
    // 0.980098.
    for (std::size_t k = 0; k < list.size(); ++k) {
      std::size_t best = k;
      for (std::size_t m = k + 1; m < list.size(); ++m)
        if (list[m].order > 1.0001 * list[best].order) best = m;
      std::swap(list[k], list[best]);
    }
    std::string l = fmt::I(i, 6) + " " + symbol(nat(i));
    if (texts) l += " " + txtatm(i).substr(0, maxtxt) + " ";
    l += "     (" + fmt::F(block_valence(p, i), 5, 3) + ")";
    // Continuation lines start below the first partner: 6 + 1 + 2 columns for number, blank and
    // symbol and 12 for the valence make 21, and the atom text with its two blanks makes it maxtxt
    // + 23.
    const std::string lead = texts ? std::string(maxtxt + 23, ' ') : std::string(21, ' ');
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (k > 0 && k % per_line == 0) {
        out(l);
        l = lead;
      }
      l += partner(list[k], !texts && k < static_cast<std::size_t>(per_line));
    }
    out(l);
    // The counter has already gone up once for this atom, so a printed atom adds two and a skipped
    // one adds one. When no atom is skipped it runs 2, 4, 6, 8, 10, which puts a blank line after
    // every fifth atom.
    ++counter;
    if (counter % 5 == 0) out("");
  }
}

void vorlan_matrix() {
  out(" ");
  out("");
  out(std::string(20, ' ') + "BOND ORDERS AND VALENCIES");
  std::vector<int> flagged;
  for (int i = 1; i <= numat; ++i)
    if (l_atom(i)) flagged.push_back(i);
  const int m = static_cast<int>(flagged.size());
  // Filled in packed row order, the valence closing each row. With atoms 2, 5 and 7 flagged, a
  // holds valence 2, order 5-2, valence 5, order 7-2, order 7-5 and valence 7.
  Array1<double> a(static_cast<long>(m) * (m + 1) / 2);
  long k = 0;
  for (int x = 0; x < m; ++x) {
    const int i = flagged[x];
    for (int y = 0; y < x; ++y) {
      const int j = flagged[y];
      a(++k) = ijbo(i, j) < 0 ? 0.0 : block_bond(p, i, j);
    }
    a(++k) = block_valence(p, i);
  }
  std::vector<bool> saved;
  // The rows of a are already reduced to the flagged atoms and numbered 1 to m, so flags held by
  // atom number no longer fit them. They are set for the length of the vecprt call and then put
  // back.
  for (int i = 1; i <= std::min(nl_atoms, numat); ++i) {
    saved.push_back(l_atom(i));
    l_atom(i) = true;
  }
  vecprt(a, m);
  for (std::size_t i = 0; i < saved.size(); ++i) l_atom(static_cast<long>(i) + 1) = saved[i];
}

}  // namespace

// nopen is the index of the last open orbital, not a count: nclose = 4 and nopen = 5 take in
// orbital 5 alone. When the two are equal the sum is empty and s becomes zero. The caller supplies
// s with room for n(n + 1)/2 elements.
void dopen(View2<const double> c, int ldc, int n, int nclose, int nopen, double fract, View1<double> s) {
  (void)ldc;
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= k; ++l) {
      double sum = 0.0;
      for (int m = nclose + 1; m <= nopen; ++m) sum += c(k, m) * c(l, m);
      s(ipack(k, l)) = fract * sum;
    }
}

void bonds() {
  if (vorlan) {
    bonds_for_vorlan();
    return;
  }
  bondab.deallocate();
  bondab.allocate(static_cast<long>(numat) * (numat + 1) / 2);
  const Array2<double> pf = square(p, norbs);
  const bool closed = !has_keyword("C.I.") && !has_keyword("MECI") && !has_keyword("ROOT") && !has_keyword("OPEN") &&
                      !has_keyword("MICROS") && nopen == nclose;
  const int ne = nclose + nopen + nalpha + nbeta;
  double f = 1.0;
  if (has_keyword("UHF")) {
    // o is the total squared overlap of the alpha with the beta orbitals. The factor brings the
    // sum of b over all atom pairs to twice the electron count: full pairing has o equal to half
    // the electrons and gives 1, while two alpha electrons alone give 2.
    double o = 0.0;
    for (int a = 1; a <= nalpha; ++a)
      for (int b = 1; b <= nbeta; ++b) {
        double d = 0.0;
        for (int k = 1; k <= norbs; ++k) d += c(k, a) * cb(k, b);
        o += d * d;
      }
    if (nalpha + nbeta > 0) f = 1.0 / (o / (nalpha + nbeta) + 0.5);
  } else if (!closed && ne > 0) {
    // The same scaling for singly occupied open orbitals. With nclose = 4, nopen = 5 and no alpha
    // or beta count, ne is 9 and f is 1/(1 - 0.5/9) = 18/17, where 17 is the sum of squares 4*4 +
    // 1.
    f = 1.0 / (1.0 - 0.5 * (nopen - nclose) / ne);
  }
  Array2<double> b(numat, numat);
  Array1<double> v(numat), pop(numat);
  for (int i = 1; i <= numat; ++i) {
    for (int j = 1; j <= i; ++j) {
      const double sum = pair_sum(pf, pf, i, j);
      if (j == i) {
        double d = 0.0;
        for (int k = nfirst(i); k <= nlast(i); ++k) d += pf(k, k);
        pop(i) = d;
        // The valence uses the unscaled sum; f enters only b. On the diagonal, bondab therefore
        // holds the valence while b keeps the scaled self term that charge_table needs.
        v(i) = 2.0 * d - sum;
      }
      b(i, j) = b(j, i) = f * sum;
      bondab(ipack(i, j)) = j == i ? v(i) : b(i, j);
    }
  }
  empty(3);
  out(" ");
  out("");
  out(std::string(20, ' ') + "BOND ORDERS AND VALENCIES");
  vecprt(bondab, numat);
  to_screen("To_file: Bonds");
  if (!has(" LARGE")) return;
  charge_table(b, v, pop);
  spin_part(pf, closed);
}

void bonds_for_vorlan() {
  if (has(" IRC") || has(" DRC") || has(" MINI"))
    vorlan_matrix();
  else
    vorlan_list(has(" ALLBOND") ? 0.001 : 0.01);
}

}  // namespace karvo
