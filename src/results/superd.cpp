// Reactivity indices from the orbitals and their energies: electronegativity,
// hardness and the MO shift, the nucleophilic and electrophilic
// superdelocalizabilities and the self-polarizability of each heavy atom,
// and its share of the frontier orbitals.
#include <cmath>
#include <string>
#include <vector>

#include "modules/format.h"
#include "modules/parameters_c.h"
#include "results/print.h"
#include "results/results.h"

namespace karvo {
namespace {

using namespace print;

// Denominators below this (eV) count as zero: degenerate HOMO and LUMO.
constexpr double tiny = 1.0e-10;

void value_line(const char* label, double v) { out(std::string(label) + fmt::F(v, 12, 6)); }

}  // namespace

// Treats the lowest nelecs/2 orbitals as doubly occupied, so eig must rise with the orbital
// number. An odd electron is not counted: 7 electrons give 3 occupied orbitals.
void superd(View2<const double> c, View1<const double> eig, int norbs, int nelecs, int numat, View1<const int> nat) {
  using parameters_c::natorb;
  const int nocc = std::min(nelecs / 2, norbs);
  const bool homo = nocc >= 1, lumo = nocc + 1 <= norbs;
  // Middle of the gap, the reference energy of the sums below. Levels of -10 and 1 give alpha =
  // -4.5, electronegativity 4.5 and hardness 5.5.
  const double alpha = homo && lumo ? 0.5 * (eig(nocc) + eig(nocc + 1)) : 0.0;
  if (homo && lumo) {
    value_line(" Mulliken electronegativity:    ", -alpha);
    value_line(" Parr & Pople absolute hardness:", 0.5 * (eig(nocc + 1) - eig(nocc)));
    value_line(" Schuurmann MO shift alpha:     ", alpha);
    out("");
  }
  if (homo) value_line(" Ehomo:                         ", eig(nocc));
  if (lumo) value_line(" Elumo:                         ", eig(nocc + 1));
  // Rows of each atom's orbitals.
  std::vector<int> first(numat + 1, 0);
  // Rows of c must follow the atoms in order. Hydrogens are counted here although they are not
  // printed, or the rows of later atoms would shift.
  for (int a = 1, k = 1; a <= numat; ++a) {
    first[a] = k;
    k += natorb(nat(a));
  }
  auto heavy = [&](int a) { return nat(a) != 1; };
  auto label = [&](int a) { return " " + symbol(nat(a)) + " " + fmt::I(a, 3); };
  if (homo && lumo) {
    bool left_out = false;
    out("");
    out("");
    out("  a   n        Dn(r)        De(r)   q(r) - Z(r)");
    out("");
    // The totals cover only the atoms printed, so hydrogen shares are missing from them.
    double sdn = 0.0, sde = 0.0;
    for (int a = 1; a <= numat; ++a) {
      if (!heavy(a)) continue;
      double dn = 0.0, de = 0.0, pop = 0.0;
      for (int r = first[a]; r < first[a] + natorb(nat(a)); ++r) {
        for (int j = nocc + 1; j <= norbs; ++j) {
          // Not negative for empty orbitals and not positive for occupied ones, so after the
          // factors -2 and 2 both indices are zero or negative. With a gap of 11, a squared
          // coefficient of 0.5 in the lowest empty orbital adds -2 * 0.5 / 5.5 = -0.18.
          const double d = eig(j) - alpha;
          if (std::fabs(d) < tiny)
            left_out = true;
          else
            dn += c(r, j) * c(r, j) / d;
        }
        for (int i = 1; i <= nocc; ++i) {
          const double d = eig(i) - alpha;
          // Added before the denominator test, so the population stays complete when a degenerate
          // term is left out.
          pop += c(r, i) * c(r, i);
          if (std::fabs(d) < tiny)
            left_out = true;
          else
            de += c(r, i) * c(r, i) / d;
        }
      }
      dn *= -2.0;
      de *= 2.0;
      sdn += dn;
      sde += de;
      // The last column is electrons minus core charge, the opposite sign of a net charge: 4.2
      // electrons on a core of 4 print as 0.2.
      out(label(a) + fmt::F(dn, 13, 6) + fmt::F(de, 13, 6) + fmt::F(2.0 * pop - parameters_c::tore(nat(a)), 13, 6));
    }
    out("");
    out(" Total:" + fmt::F(sdn, 13, 6) + fmt::F(sde, 13, 6));
    out("");
    out("  a   n        piS(r)");
    out("");
    double spi = 0.0;
    for (int a = 1; a <= numat; ++a) {
      if (!heavy(a)) continue;
      double pis = 0.0;
      for (int r = first[a]; r < first[a] + natorb(nat(a)); ++r)
        for (int i = 1; i <= nocc; ++i)
          for (int j = nocc + 1; j <= norbs; ++j) {
            // Energy from an occupied to an empty orbital; with rising energies it can vanish only
            // if the highest occupied and lowest empty levels coincide.
            const double d = eig(j) - eig(i);
            if (std::fabs(d) < tiny)
              left_out = true;
            else
              pis += c(r, i) * c(r, i) * c(r, j) * c(r, j) / d;
          }
      pis *= -4.0;
      spi += pis;
      out(label(a) + fmt::F(pis, 13, 6));
    }
    out("");
    out(" Total:" + fmt::F(spi, 13, 6));
    out("");
    if (left_out) {
      out(" HOMO and LUMO are degenerate: the terms with a zero energy denominator are left out");
      out("");
    }
  } else {
    out("");
    out(" Without both occupied and empty orbitals there are no superdelocalizabilities");
    out("");
  }
  // Frontier orbitals that exist.
  const char* const names[4] = {"       homo-1", "         homo", "         lumo", "       lumo+1"};
  std::vector<int> orbital;
  std::string head = "  a   n";
  for (int k = 0; k < 4; ++k) {
    // Runs from nocc - 1 to nocc + 2. With nocc = 1 the first is 0 and is dropped; its heading
    // goes with it, so names and columns stay in line.
    const int m = nocc - 1 + k;
    if (m < 1 || m > norbs) continue;
    orbital.push_back(m);
    head += names[k];
  }
  out(head);
  out("");
  for (int a = 1; a <= numat; ++a) {
    if (!heavy(a)) continue;
    std::string l = label(a);
    for (int m : orbital) {
      double s = 0.0;
      for (int r = first[a]; r < first[a] + natorb(nat(a)); ++r) s += c(r, m) * c(r, m);
      // Percentage of the orbital on this atom, for normalised vectors; a column can add up to
      // less than 100 because hydrogens are not listed.
      l += fmt::F(100.0 * s, 13, 6);
    }
    out(l);
  }
}

}  // namespace karvo
