// Reactivity indices: every printed index against a computation written out
// in the test from a fixed set of orbitals (hydrogens and a d atom), and the
// cases without enough orbitals or with degenerate frontier orbitals.
#include "analyses_fixture.h"
#include "modules/format.h"
#include "results/print.h"

namespace karvo::results_test {
namespace {

using namespace molkst_c;

class Reactivity : public AnalysesTest {
 protected:
  // The struct keyword declares Orbitals in the enclosing namespace, so the class can name it
  // before its definition below.
  Lines indices(const struct Orbitals& o, int electrons);
};

// A set of orbitals as superd takes it: c has a row for each atomic orbital and a column for each
// molecular one, e runs in the same order as the columns, and nat lists the elements of the atoms.
struct Orbitals {
  int n;
  Array2<double> c;
  Array1<double> e;
  Array1<int> nat;
};

// n orbitals with fixed coefficients (not normalised: the indices do not
// need it) and ascending energies.
Orbitals fixed_orbitals(const std::vector<int>& elements, std::vector<double> energies = {}) {
  Orbitals o;
  o.n = 0;
  // The order follows from the elements: H, S, H, C, H gives 1 + 9 + 1 + 4 + 1 = 16.
  for (int el : elements) o.n += parameters_c::natorb(el);
  o.c.allocate(o.n, o.n);
  o.e.allocate(o.n);
  o.nat.allocate(static_cast<long>(elements.size()));
  for (std::size_t a = 0; a < elements.size(); ++a) o.nat(a + 1) = elements[a];
  for (int j = 1; j <= o.n; ++j) {
    // By default the energies rise from -17.5 in steps of 2.5. A list passed in must have n
    // values, because it is read without a range check.
    o.e(j) = energies.empty() ? -20.0 + 2.5 * j : energies[j - 1];
    for (int i = 1; i <= o.n; ++i) o.c(i, j) = std::sin(0.37 * i + 1.3 * j) / std::sqrt(1.0 * o.n);
  }
  return o;
}

// Returns only the lines this call prints, so indices into the result count from the start of the
// superd output.
Lines Reactivity::indices(const Orbitals& o, int electrons) {
  mark();
  superd(o.c, o.e, o.n, electrons, static_cast<int>(o.nat.size()), o.nat);
  return since();
}

TEST_F(Reactivity, EveryIndexAsComputedByHand) {
  method("PM6 SUPER");
  const std::vector<int> el = {1, 16, 1, 6, 1};
  const Orbitals o = fixed_orbitals(el);
  // Twelve electrons fill six orbitals, which puts the HOMO at -5.0 and the LUMO at -2.5. Alpha is
  // their midpoint -3.75, so the electronegativity is 3.75 and the hardness 1.25.
  const int electrons = 12, nocc = 6;
  const Lines l = indices(o, electrons);
  const double homo = o.e(nocc), lumo = o.e(nocc + 1), alpha = 0.5 * (homo + lumo);
  EXPECT_EQ(l[0], " Mulliken electronegativity:    " + fmt::F(-alpha, 12, 6));
  EXPECT_EQ(l[1], " Parr & Pople absolute hardness:" + fmt::F(0.5 * (lumo - homo), 12, 6));
  EXPECT_EQ(l[2], " Schuurmann MO shift alpha:     " + fmt::F(alpha, 12, 6));
  EXPECT_EQ(l[4], " Ehomo:                         " + fmt::F(homo, 12, 6));
  EXPECT_EQ(l[5], " Elumo:                         " + fmt::F(lumo, 12, 6));
  // Rows: H 1, S 2-10, H 11, C 12-15, H 16.
  struct Heavy {
    int atom, lo, hi;
  };
  const Heavy heavy[2] = {{2, 2, 10}, {4, 12, 15}};
  std::vector<std::string> d_lines, p_lines, f_lines;
  double sdn = 0.0, sde = 0.0, spi = 0.0, share[4] = {0, 0, 0, 0};
  for (const Heavy& h : heavy) {
    double dn = 0.0, de = 0.0, pis = 0.0, pop = 0.0, f[4] = {0, 0, 0, 0};
    for (int r = h.lo; r <= h.hi; ++r) {
      // Dn sums over the empty orbitals and De, below, over the occupied ones. Alpha lies between
      // the two groups, so the denominators are positive here and negative there, and both sums
      // come out negative.
      for (int j = nocc + 1; j <= o.n; ++j) dn += -2.0 * o.c(r, j) * o.c(r, j) / (o.e(j) - alpha);
      for (int i = 1; i <= nocc; ++i) {
        de += 2.0 * o.c(r, i) * o.c(r, i) / (o.e(i) - alpha);
        pop += 2.0 * o.c(r, i) * o.c(r, i);
        for (int j = nocc + 1; j <= o.n; ++j)
          pis += -4.0 * o.c(r, i) * o.c(r, i) * o.c(r, j) * o.c(r, j) / (o.e(j) - o.e(i));
      }
      // Columns nocc - 1 to nocc + 2 are homo-1, homo, lumo and lumo+1. The squares are multiplied
      // by 100 as in the printed table.
      for (int k = 0; k < 4; ++k) f[k] += 100.0 * o.c(r, nocc - 1 + k) * o.c(r, nocc - 1 + k);
    }
    const std::string lab = " " + print::symbol(el[h.atom - 1]) + " " + fmt::I(h.atom, 3);
    // The third number is the electron population minus tore of the element, so an atom with
    // excess electrons has a positive value.
    d_lines.push_back(lab + fmt::F(dn, 13, 6) + fmt::F(de, 13, 6) +
                      fmt::F(pop - parameters_c::tore(el[h.atom - 1]), 13, 6));
    p_lines.push_back(lab + fmt::F(pis, 13, 6));
    std::string fl = lab;
    for (int k = 0; k < 4; ++k) {
      fl += fmt::F(f[k], 13, 6);
      share[k] += f[k];
    }
    f_lines.push_back(fl);
    // The totals take in only the heavy atoms, since the loop never visits the hydrogen rows.
    sdn += dn, sde += de, spi += pis;
  }
  const int d = find(l, "  a   n        Dn(r)        De(r)   q(r) - Z(r)");
  // The table has its heading, an empty line, one line for each heavy atom, another empty line and
  // the total, which is why the offsets below are 2, 3 and 5.
  ASSERT_EQ(d, 8);
  EXPECT_EQ(l[d + 2], d_lines[0]);
  EXPECT_EQ(l[d + 3], d_lines[1]);
  EXPECT_EQ(l[d + 5], " Total:" + fmt::F(sdn, 13, 6) + fmt::F(sde, 13, 6));
  const int p = find(l, "  a   n        piS(r)");
  EXPECT_EQ(l[p + 2], p_lines[0]);
  EXPECT_EQ(l[p + 3], p_lines[1]);
  EXPECT_EQ(l[p + 5], " Total:" + fmt::F(spi, 13, 6));
  const int f = find(l, "  a   n       homo-1         homo         lumo       lumo+1");
  EXPECT_EQ(l[f + 2], f_lines[0]);
  EXPECT_EQ(l[f + 3], f_lines[1]);
  // The frontier table comes last and has no total line: it ends after the heading, an empty line
  // and two atoms.
  EXPECT_EQ(static_cast<int>(l.size()), f + 4);
  // The shares of the heavy atoms and the hydrogens make up each orbital.
  for (int k = 0; k < 4; ++k) {
    double h = 0.0;
    // Rows 1, 11 and 16 are the hydrogens the tables leave out. Their shares added to the heavy
    // atoms' must give the full column sum, which need not be 100 because the orbitals are not
    // normalised.
    for (int r : {1, 11, 16}) h += 100.0 * o.c(r, nocc - 1 + k) * o.c(r, nocc - 1 + k);
    double all = 0.0;
    for (int r = 1; r <= o.n; ++r) all += 100.0 * o.c(r, nocc - 1 + k) * o.c(r, nocc - 1 + k);
    EXPECT_NEAR(share[k] + h, all, 1.0e-10);
  }
}

TEST_F(Reactivity, CasesWithoutEnoughOrbitals) {
  method("PM6 SUPER");
  struct Case {
    std::vector<int> elements;
    int electrons;
    std::string frontier;  // heading of the frontier table
    bool indices;          // superdelocalizabilities printed
    int atom_lines;        // lines of the frontier table
  };
  const Case cases[] = {
      // Hydrogens only: empty tables, zero totals.
      {{1, 1, 1, 1}, 4, "  a   n       homo-1         homo         lumo       lumo+1", true, 0},
      // Two electrons: no orbital below the HOMO.
      {{3, 1}, 2, "  a   n         homo         lumo       lumo+1", true, 1},
      // All orbitals filled: no LUMO.
      {{1, 1}, 4, "  a   n       homo-1         homo", false, 0},
      // No electrons: no HOMO.
      {{6}, 0, "  a   n         lumo       lumo+1", false, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.electrons);
    const Lines l = indices(fixed_orbitals(k.elements), k.electrons);
    const int f = find(l, "  a   n ");
    const int h = find(l, k.frontier);
    EXPECT_GE(h, 0);
    // find() also accepts a heading that merely contains the text, and the one ending at homo is
    // the start of the full four-column heading. The comparison of the whole line rules out extra
    // columns.
    EXPECT_EQ(l[h], k.frontier);
    EXPECT_EQ(find(l, "Dn(r)") >= 0, k.indices);
    EXPECT_EQ(find(l, " Without both occupied and empty orbitals") >= 0, !k.indices);
    EXPECT_EQ(static_cast<int>(l.size()) - (h + 2), k.atom_lines);
    if (k.elements[0] == 1 && k.indices) {
      // With no atoms to list, the heading is followed by two empty lines, so the total moves up
      // to offset 3.
      EXPECT_EQ(l[f + 2], "");
      EXPECT_EQ(l[f + 3], " Total:     0.000000     0.000000");
    }
  }
}

TEST_F(Reactivity, DegenerateHomoAndLumoLeaveTheirTermsOut) {
  method("PM6 SUPER");
  // Carbon has four orbitals, and four electrons fill two, so HOMO and LUMO are both -10.0 and
  // alpha is -10.0 too. All three kinds of denominator, e(i) - alpha, e(j) - alpha and e(j) -
  // e(i), then become zero.
  const Lines l = indices(fixed_orbitals({6}, {-20.0, -10.0, -10.0, 3.0}), 4);
  EXPECT_GE(find(l, " HOMO and LUMO are degenerate: the terms with a zero energy denominator are left out"), 0);
  for (const std::string& s : l) EXPECT_EQ(s.find("NaN"), std::string::npos);
  for (const std::string& s : l) EXPECT_EQ(s.find("*"), std::string::npos);
}

}  // namespace
}  // namespace karvo::results_test
