// The correction driver: chooses the dispersion, hydrogen-bond and halogen
// terms from the method keyword, limits them to two atom sets when the
// method word carries an atom list, keeps the sets and pair lists between
// calls, and adds up the energy and (on request) the Cartesian gradient.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "results/results.h"

namespace karvo {
namespace {

using namespace corrections_c;

View1<int> column(int j) {
  Array2<int>& h = common_arrays_c::hblist;
  return View1<int>(h.data() + (j - 1) * h.extent(1), h.extent(1));
}

void fail(const std::string& text) {
  files::write_line(chanel_c::iw, text);
  karend(text);
}

// The terms, from the keyword line.
void choose_terms() {
  using molkst_c::method_pm7;
  l_disp = has_keyword(" PM6-D") || method_pm7;
  d3 = has_keyword(" PM6-D3 ");
  l_h_bonds = has_keyword(" PM6-DH") || has_keyword(" PM6-H") || method_pm7;
  dh_plus = has_keyword("PM6-DH+") || method_pm7;
  d2x = has_keyword("PM6-D2X") || has_keyword("PM6-DH2X");
  // Any longer word that begins PM6-D3 would otherwise run the PM6-D
  // dispersion under the PM6-D3 heading.
  if (!d3 && has_keyword(" PM6-D3"))
    fail(" PM6-D3 takes no atom list or other addition: use the keyword PM6-D3 alone");
}

// The atom sets, from an atom list in the method word.
void atom_sets() {
  using namespace molkst_c;
  using common_arrays_c::set_a;
  using common_arrays_c::set_b;
  const std::string& k = keywrd;
  int m = find_keyword(k, " PM6-");
  if (m == 0) m = find_keyword(k, " PM7");
  int open = 0;
  if (m > 0) {
    const int used = std::max(len_trim(k), m + 1);
    int end = index_from(k, " ", m + 1);
    if (end == 0 || end > used) end = used + 1;
    const int i = index_from(k, "(", m + 1);
    if (i > 0 && i < end) open = i;
  }
  if (open > 0) {
    set_a.deallocate();
    set_b.deallocate();
    set_a.allocate(std::max(numat, 1));
    set_b.allocate(std::max(numat, 1));
    const int close = index_from(k, ")", open);
    line = fixed(close > 0 ? sub(k, open, close) : std::string(), 400);
    select_atoms(line, len_trim(line), set_a, nsa, set_b, nsb);
    twosets = true;
  } else {
    nsa = numat;
    nsb = 0;
    twosets = false;
    set_a.deallocate();
    set_a.allocate(std::max(numat, 1));
    for (int i = 1; i <= numat; ++i) set_a(i) = i;
  }
}

// The dispersion gradient, pair by pair over the pairs of the energy.  In a
// molecule each atom's total takes the place of the forward difference of
// its own dispersion energy, and a component of 50 kcal/mol/Angstrom or more
// is dropped; in a solid each pair's derivative goes to the groups of the
// cell image it used.
void dispersion_gradient() {
  using namespace common_arrays_c;
  const int n = molkst_c::numat;
  const bool solid = molkst_c::id > 0;
  const double scale = molkst_c::method_pm7 ? parameters_c::guess1(99, 3) : 0.89;
  Array2<double> total(3, std::max(n, 1));
  total.fill(0.0);
  auto pair = [&](int i, int j) {
    if (i == j || !dispersion_parameters(nat(i)) || !dispersion_parameters(nat(j))) return;
    double v[3], r2 = 0.0;
    long ci = i, cj = j;
    if (solid) {
      connected(i, j, 1.0e300);
      for (int c = 0; c < 3; ++c) v[c] = vab(c + 1);
      ci = image_column(i, 0, 0, 0);
      cj = image_column(j, -cell_ijk(1), -cell_ijk(2), -cell_ijk(3));
    } else {
      for (int c = 0; c < 3; ++c) v[c] = coord(c + 1, i) - coord(c + 1, j);
    }
    for (double x : v) r2 += x * x;
    if (r2 >= 10000.0) return;
    const double r = std::sqrt(r2);
    double de = 0.0;
    dispersion_pair(i, j, r, de);
    for (int c = 1; c <= 3; ++c) {
      const double g = scale * de * v[c - 1] / r;
      if (solid) {
        dxyz(c, ci) += g;
        dxyz(c, cj) -= g;
      } else {
        total(c, i) += g;
        total(c, j) -= g;
      }
    }
  };
  if (twosets) {
    for (int a = 1; a <= nsa; ++a)
      for (int b = 1; b <= nsb; ++b) pair(set_a(a), set_b(b));
  } else {
    for (int a = 1; a <= nsa; ++a)
      for (int b = a + 1; b <= nsa; ++b) pair(set_a(a), set_a(b));
  }
  if (solid) return;
  for (int k = 1; k <= n; ++k)
    for (int c = 1; c <= 3; ++c)
      if (std::fabs(total(c, k)) < 50.0) dxyz(c, k) += total(c, k);
}

// Forward differences (1e-8 Angstrom) of one hydrogen-bond pair energy e
// for the atoms of the pair within 8 Angstrom of its hydrogen h; components
// of 50 kcal/mol/Angstrom or more are dropped.  With images, each atom's
// derivative goes to the group of the cell image nearest to h.
template <typename F>
void pair_gradient(const int* atoms, int n, int h, double e, F&& pair_energy, bool images) {
  using namespace common_arrays_c;
  for (int m = 0; m < n; ++m) {
    const int k = atoms[m];
    if (!connected(h, k, 64.0)) continue;
    const long col = images ? image_column(k, -cell_ijk(1), -cell_ijk(2), -cell_ijk(3)) : image_column(k, 0, 0, 0);
    for (int c = 1; c <= 3; ++c) {
      const double x = coord(c, k);
      coord(c, k) = x + 1.0e-8;
      const double g = (pair_energy() - e) / 1.0e-8;
      coord(c, k) = x;
      if (std::fabs(g) < 50.0) dxyz(c, col) += g;
    }
  }
}

// The atoms' coordinates and, in a solid, the translation vectors.
std::vector<double> geometry() {
  using namespace common_arrays_c;
  std::vector<double> g(coord.data(), coord.data() + 3L * molkst_c::numat);
  if (molkst_c::id > 0) g.insert(g.end(), tvec.data(), tvec.data() + 3L * molkst_c::id);
  return g;
}

// The PM6-DH2 pairs, from the net charges of the current density.
void dh2_terms(double& energy, bool grad) {
  using namespace common_arrays_c;
  const int n = molkst_c::numat;
  Array1<double> population(std::max(n, 1));
  chrge(p, population);
  for (int k = 1; k <= n; ++k) q(k) = parameters_c::tore(nat(k)) - population(k);
  for (int m = 1; m <= nrpairs; ++m) {
    const int x = hblist(m, 1), h = hblist(m, 2), y = hblist(m, 3);
    int atoms[5], natoms = 0;
    double ec = 0.0, er = 0.0;
    const double e = ec_plus_er(x, h, y, q(h), q(y), ec, er, atoms, natoms);
    molkst_c::e_hb += ec + er;
    energy += e;
    if (grad && e < -0.01) {
      auto pair_energy = [&] {
        int scratch[5], ns = 0;
        double c1 = 0.0, c2 = 0.0;
        return ec_plus_er(x, h, y, q(h), q(y), c1, c2, scratch, ns);
      };
      // R2 of a one-bonded acceptor may be the acceptor itself: each atom once.
      int distinct[5], nd = 0;
      for (int k = 0; k < natoms; ++k)
        if (std::find(distinct, distinct + nd, atoms[k]) == distinct + nd) distinct[nd++] = atoms[k];
      pair_gradient(distinct, nd, h, e, pair_energy, true);
    }
  }
}

}  // namespace

void h_bond_correction(double& energy, bool grad) {
  using namespace molkst_c;
  using common_arrays_c::set_a;
  using common_arrays_c::hblist;
  using common_arrays_c::set_b;
  energy = 0.0;
  auto here = geometry();
  bool rebuild = true;
  if (numcal != icalcn) {
    if (method_pm6) {
      const double a[6] = {1.48, 1.56, 1.55, 0.96, 0.76, 0.85};
      for (int k = 1; k <= 6; ++k) parameters_c::dh2_a_parameters(k) = a[k - 1];
    }
    icalcn = numcal;
    if (first) {
      for (int z = 1; z <= 94; ++z) covrad(z) = covrad_listed[z - 1] * 4.0 / 3.0;
      ix.fill(0);
      joorn.fill(0);
      ix(17) = 1;
      ix(35) = 2;
      ix(53) = 3;
      joorn(7) = 1;
      joorn(8) = 2;
      first = false;
    }
  } else {
    // The pair lists are those of the geometry in hand: made again unless
    // this call has the geometry of the last one (the gradient after its
    // energy).
    rebuild = here != lists_made_at;
  }
  if (rebuild) lists_made_at = std::move(here);
  if (rebuild) {
    choose_terms();
    if (karerr) return;
    atom_sets();
    if (karerr) return;
  }
  e_disp = e_hb = 0.0;
  if (d3) {
    dftd3(energy, grad, common_arrays_c::dxyz);
    return;
  }
  if (rebuild && l_h_bonds) {
    // Capacity: 110 pairs per nitrogen or oxygen atom, 250 in a solid.
    int n_o = 0;
    for (int i = 1; i <= numat; ++i)
      if (common_arrays_c::nat(i) == 7 || common_arrays_c::nat(i) == 8) ++n_o;
    max_h_bonds = (id > 0 ? 250 : 110) * n_o;
    if (max_h_bonds == 0) l_h_bonds = false;
  }
  if (rebuild && l_h_bonds) {
    hblist.deallocate();
    try {
      if (dh_plus) {
        nrbondsa.deallocate();
        nrbondsb.deallocate();
        nrbondsa.allocate(max_h_bonds);
        nrbondsb.allocate(max_h_bonds);
      }
      hblist.allocate(max_h_bonds, dh_plus ? 10 : 7);
    } catch (const std::bad_alloc&) {
      line = fixed(dh_plus ? " Cannot allocate arrays for PM6-DH+" : " Cannot allocate arrays for PM6-DH2", 400);
      files::write_line(chanel_c::iw, trim(line));
      to_screen(trim(line));
      karend(trim(line));
      return;
    }
    hblist.fill(0);
    nrpairs = 0;
    all_h_bonds(column(1), column(dh_plus ? 9 : 2), column(dh_plus ? 5 : 3), nsa, nsb, max_h_bonds, nrpairs);
    if (dh_plus) complete_dh_plus_pairs(hblist, nrpairs, nrbondsa, nrbondsb);
  }
  if (l_disp) {
    if (twosets)
      pm6_dh_dispersion(e_disp, set_a, set_b, nsa, nsb, true);
    else
      pm6_dh_dispersion(e_disp, set_a, set_a, nsa, nsa, false);
  }
  if (d2x) energy = halogen_bond_energy(grad);
  if (l_h_bonds && !dh_plus) dh2_terms(energy, grad);
  if (l_h_bonds && dh_plus) {
    for (int p = 1; p <= nrpairs; ++p) {
      auto pair_energy = [&] { return eh_plus(p, hblist, nrbondsa, nrbondsb); };
      const double e = pair_energy();
      e_hb += e;
      energy += e;
      if (grad && e < -0.01) {
        int atoms[9], n = 0;
        for (int c = 1; c <= 9; ++c) {
          const int k = hblist(p, c);
          if (k > 0 && std::find(atoms, atoms + n, k) == atoms + n) atoms[n++] = k;
        }
        // The model measures plain distances: its derivatives go to the
        // central cell.
        pair_gradient(atoms, n, hblist(p, 9), e, pair_energy, false);
      }
    }
  }
  if (grad && l_disp) dispersion_gradient();
  energy += e_disp;
}

void select_atoms(std::string_view text_in, int length, Array1<int>& set_a, int& nsa, Array1<int>& set_b, int& nsb) {
  const int n = molkst_c::numat;
  std::string text(text_in.substr(0, static_cast<std::size_t>(std::clamp<int>(length, 0, text_in.size()))));
  const int len = static_cast<int>(text.size());
  std::vector<char> mark(static_cast<std::size_t>(n) + 1, 0);
  nsa = nsb = 0;
  auto digit_at = [&](int p) { return p >= 1 && p <= len && std::isdigit(static_cast<unsigned char>(text[p - 1])); };
  // Value of the digits from p on; the position after them in `after`.
  // Numbers too long for an atom number read as 0 (outside the range).
  auto number = [&](int p, int& after) {
    long v = 0;
    int q = p;
    for (; digit_at(q); ++q) v = v < 100000000 ? v * 10 + (text[q - 1] - '0') : 1000000000;
    after = q;
    return v;
  };
  auto check = [&](long v) {
    if (v >= 1 && v <= n) return true;
    fail(" Atom number " + std::to_string(v) + " in the atom list is outside the range 1 to " + std::to_string(n));
    return false;
  };
  // Ranges "a-b" or "a:b" (every "-" first).
  while (true) {
    std::size_t s0 = text.find('-');
    if (s0 == std::string::npos) s0 = text.find(':');
    if (s0 == std::string::npos) break;
    const int s = static_cast<int>(s0) + 1;
    int b = s - 1;
    while (digit_at(b)) --b;
    if (b == s - 1 || !digit_at(s + 1)) {  // a separator without two numbers
      text[s0] = ' ';
      continue;
    }
    int after = 0;
    const long lo = number(b + 1, after);
    const long hi = number(s + 1, after);
    if (hi >= lo) {
      if (!check(lo) || !check(hi)) return;
      for (long i = lo; i <= hi; ++i) mark[static_cast<std::size_t>(i)] = 1;
    }
    for (int p = std::max(b, 1); p <= std::min(after, len); ++p) text[p - 1] = ' ';
  }
  // Single numbers (before the last character, normally the ")").
  for (int p = 1; p < len;) {
    if (!digit_at(p)) {
      ++p;
      continue;
    }
    int after = 0;
    const long v = number(p, after);
    if (!check(v)) return;
    mark[static_cast<std::size_t>(v)] = 1;
    p = after;
  }
  for (int i = 1; i <= n; ++i) {
    if (mark[static_cast<std::size_t>(i)])
      set_a(++nsa) = i;
    else
      set_b(++nsb) = i;
  }
}

namespace corrections_c {
void reset() {
  first = true;
  icalcn = icalcn_disp = 0;
  l_disp = l_h_bonds = dh_plus = d2x = d3 = twosets = false;
  nsa = nsb = max_h_bonds = nrpairs = 0;
  covrad.fill(0.0);
  ix.fill(0);
  joorn.fill(0);
  nrbondsa.deallocate();
  nrbondsb.deallocate();
  d3_ready = false;
  triple_bond_heat = 0.0;
  std::vector<double>().swap(lists_made_at);
  std::vector<double>().swap(dftd3_c::c6ab);
}
}  // namespace corrections_c

}  // namespace karvo
