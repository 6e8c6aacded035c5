// Transition dipoles of the C.I. states with the root set: the one-centre
// dipole operator (atom positions, s-p and p-d terms) over the active
// M.O.s, then over the microstates, contracted with the state vectors.
#include <cmath>
#include <string>
#include <vector>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "results/results.h"

namespace karvo {
namespace {

// Principal quantum number of the valence s and p shell.
int principal(int z) {
  // Each limit is the noble gas that closes a period. Above 86 the result is 0, which pd_factor
  // takes as "no p-d term".
  if (z <= 2) return 1;
  if (z <= 10) return 2;
  if (z <= 18) return 3;
  if (z <= 36) return 4;
  if (z <= 54) return 5;
  if (z <= 86) return 6;
  return 0;
}

// Works in double, so the products do not overflow an int; 0 and 1 give 1 because the loop does
// not run.
double factorial(int n) {
  double f = 1.0;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

// The p-d dipole factor of an atom with d orbitals (Angstrom); none for
// elements without a principal quantum number in the table.
double pd_factor(int z) {
  const int np = principal(z);
  if (np == 0) return 0.0;
  // Up to element 20 the d shell has the same quantum number as the p shell, above that one less:
  // 3 and 3 for chlorine, 4 and 3 for iron.
  const int nd = z > 20 ? np - 1 : np;
  const double zp = parameters_c::zp(z), zd = parameters_c::zd(z);
  // Exponents that are zero or negative would make the powers and the division below meaningless,
  // so such an element gets no p-d term.
  if (zp <= 0.0 || zd <= 0.0) return 0.0;
  const double a0 = funcon_c::fpc(3);
  // Radial integral of r between normalized Slater p and d functions, divided by the square root
  // of 5 from the angular part. With np = nd = 3 and both exponents 1 it is 3.5 / sqrt(5), about
  // 1.565, times a0.
  return a0 * factorial(np + nd + 1) * std::pow(2.0, np + nd + 1) * std::pow(zp, np + 0.5) * std::pow(zd, nd + 0.5) /
         (std::pow(zp + zd, np + nd + 2) * std::sqrt(5.0) * std::sqrt(factorial(2 * np) * factorial(2 * nd)));
}

void print_row(const std::string& head, const std::vector<double>& v) {
  std::string l = head;
  for (double x : v) l += fmt::F(x, 17, 12);
  files::write_line(chanel_c::iw, l);
}

}  // namespace

// For each axis the operator is applied to the active M.O.s (V), reduced to a matrix over them
// (D), expanded to the microstates (M) and contracted with the state vectors. Each step needs the
// one before it, and the arrays are reused for the next axis while oscil collects the results.
void ciosci(View2<const double> cact, int kroot, View2<double> oscil, View1<const double> vectors) {
  using namespace meci_c;
  using common_arrays_c::coord;
  using common_arrays_c::nat;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  const int norbs = molkst_c::norbs, numat = molkst_c::numat;
  const int iw = chanel_c::iw;
  const bool debug = has_keyword("CIOSCI");
  const bool large = has_keyword("LARGE") || debug;
  const int nstates = labsiz > 0 ? labsiz : lab;
  for (int b = 1; b <= lab; ++b)
    for (int c = 1; c <= 3; ++c) oscil(c, b) = 0.0;
  // Angular factors of dz2 relative to the other d functions: -kq with px or py along their own
  // axis, +tq with pz along z.
  const double kq = 1.0 / std::sqrt(3.0), tq = 2.0 / std::sqrt(3.0);
  std::vector<double> v(static_cast<std::size_t>(norbs) * std::max(nmos, 1));
  std::vector<double> d(static_cast<std::size_t>(std::max(nmos, 1)) * std::max(nmos, 1));
  std::vector<double> micro(static_cast<std::size_t>(lab) * lab), mv(static_cast<std::size_t>(lab));
  // The accessors take indices from 1 and store by columns: with norbs = 6, V(2, 3) is v[2 * 6 +
  // 1] = v[13].
  auto V = [&](int mu, int j) -> double& { return v[static_cast<std::size_t>(j - 1) * norbs + mu - 1]; };
  auto D = [&](int i, int j) -> double& { return d[static_cast<std::size_t>(j - 1) * nmos + i - 1]; };
  auto M = [&](int s, int t) -> double& { return micro[static_cast<std::size_t>(t - 1) * lab + s - 1]; };
  const char* const axes[3] = {"x", "y", "z"};
  for (int comp = 1; comp <= 3; ++comp) {
    // The operator on the active M.O.s.
    for (int j = 1; j <= nmos; ++j) {
      for (int a = 1; a <= numat; ++a) {
        const int f = nfirst(a), n = nlast(a) - f + 1;
        if (n <= 0) continue;
        const double x = coord(comp, a);
        // This is an assignment and clears what the previous axis left in V; the s-p and p-d terms
        // below are added to it and so must come after.
        for (int mu = f; mu < f + n; ++mu) V(mu, j) = x * cact(mu, j);
        if (n < 4) continue;
        const int z = nat(a);
        const double l = parameters_c::dd(z) * funcon_c::fpc(3);
        // The orbitals of an atom run s, px, py, pz, so f + comp is the p function along the
        // current axis. The term is added in both directions to keep the operator symmetric.
        const int pc = f + comp;
        V(f, j) += l * cact(pc, j);
        V(pc, j) += l * cact(f, j);
        if (n != 9) continue;
        const double fa = pd_factor(z);
        const int px = f + 1, py = f + 2, pz = f + 3, dx2 = f + 4, dxz = f + 5, dz2 = f + 6, dyz = f + 7, dxy = f + 8;
        auto C = [&](int mu) { return cact(mu, j); };
        // Each coupling appears twice, p receiving from d and d from p, with the same factor. A
        // change to one line of a pair needs the same change in the other, since D is computed for
        // one triangle only and mirrored.
        if (comp == 1) {
          V(px, j) += fa * (C(dx2) - kq * C(dz2));
          V(dx2, j) += fa * C(px);
          V(dz2, j) -= kq * fa * C(px);
          V(py, j) += fa * C(dxy);
          V(dxy, j) += fa * C(py);
          V(pz, j) += fa * C(dxz);
          V(dxz, j) += fa * C(pz);
        } else if (comp == 2) {
          // Along y the dx2 coupling changes sign against x, while the dz2 one keeps its sign.
          V(py, j) += fa * (-C(dx2) - kq * C(dz2));
          V(dx2, j) -= fa * C(py);
          V(dz2, j) -= kq * fa * C(py);
          V(px, j) += fa * C(dxy);
          V(dxy, j) += fa * C(px);
          V(pz, j) += fa * C(dyz);
          V(dyz, j) += fa * C(pz);
        } else {
          V(pz, j) += tq * fa * C(dz2);
          V(dz2, j) += tq * fa * C(pz);
          V(px, j) += fa * C(dxz);
          V(dxz, j) += fa * C(px);
          V(py, j) += fa * C(dyz);
          V(dyz, j) += fa * C(py);
        }
      }
    }
    // Over the active M.O.s.
    for (int i = 1; i <= nmos; ++i)
      for (int j = 1; j <= i; ++j) {
        double s = 0.0;
        for (int mu = 1; mu <= norbs; ++mu) s += cact(mu, i) * V(mu, j);
        D(i, j) = D(j, i) = s;
      }
    // Over the microstates, with the phases of the C.I. matrix.
    for (int s = 1; s <= lab; ++s)
      for (int t = 1; t <= s; ++t) {
        // Counts the orbitals whose occupation differs, for each spin, and keeps the lowest and
        // the highest. Only one moved electron (two differences in one spin) or none gives an
        // element; other pairs keep x = 0, because the dipole is a one-electron operator.
        int na = 0, nb = 0, alo = 0, ahi = 0, blo = 0, bhi = 0;
        for (int m = 1; m <= nmos; ++m) {
          if (microa(m, s) != microa(m, t)) {
            ++na;
            (alo == 0 ? alo : ahi) = m;
          }
          if (microb(m, s) != microb(m, t)) {
            ++nb;
            (blo == 0 ? blo : bhi) = m;
          }
        }
        double x = 0.0;
        if (na == 0 && nb == 0) {
          for (int m = 1; m <= nmos; ++m) x += (microa(m, s) + microb(m, s)) * D(m, m);
        } else if (na == 2 && nb == 0) {
          // The sign is the parity of the electrons passed, in the order alpha 1, beta 1, alpha 2,
          // beta 2 and so on. For alpha moving between 1 and 3, with beta 1 filled and orbital 2
          // doubly occupied, n = 1 + 2 = 3 and the sign is minus.
          int n = microb(alo, s);
          for (int m = alo + 1; m < ahi; ++m) n += microa(m, s) + microb(m, s);
          x = (n % 2 == 0 ? 1.0 : -1.0) * D(alo, ahi);
        } else if (nb == 2 && na == 0) {
          // A beta electron passes the alpha electron of the upper orbital instead of the beta one
          // of the lower, hence bhi here and alo above.
          int n = microa(bhi, s);
          for (int m = blo + 1; m < bhi; ++m) n += microa(m, s) + microb(m, s);
          x = (n % 2 == 0 ? 1.0 : -1.0) * D(blo, bhi);
        }
        M(s, t) = M(t, s) = x;
      }
    for (int r = kroot; r <= kroot + nstate - 1 && r <= nstates; ++r) {
      // The state vectors lie end to end with lab coefficients each: for lab = 4, state 3 starts
      // at element 9.
      const double* vr = &vectors(static_cast<long>(r - 1) * lab + 1);
      // M times the root's vector is formed once for each root, so each state b below needs only
      // one dot product.
      for (int s = 1; s <= lab; ++s) {
        double y = 0.0;
        for (int t = 1; t <= lab; ++t) y += M(s, t) * vr[t - 1];
        mv[static_cast<std::size_t>(s - 1)] = y;
      }
      // (A state's own term would be its dipole, not a transition.)
      for (int b = 1; b <= nstates; ++b) {
        if (b == r) continue;
        const double* vb = &vectors(static_cast<long>(b - 1) * lab + 1);
        double g = 0.0;
        for (int s = 1; s <= lab; ++s) g += vb[s - 1] * mv[static_cast<std::size_t>(s - 1)];
        // Squares are summed over the root set: elements 0.3 and 0.4 with two roots give 0.09 +
        // 0.16 = 0.25.
        oscil(comp, b) += g * g;
      }
    }
    if (debug) {
      files::write_line(iw, "");
      files::write_line(iw, "              EFFECT OF DIPOLE OPERATOR ON M.O.S");
      files::write_line(iw, std::string("         Integrals <M.O.|") + axes[comp - 1] + "|M.O.>");
      for (int j = 1; j <= nmos; ++j)
        for (int mu = 1; mu <= norbs; ++mu) print_row(fmt::I(mu, 6) + "      ", {cact(mu, j), V(mu, j)});
      for (int i = 1; i <= nmos; ++i) {
        std::vector<double> row;
        for (int j = 1; j <= nmos; ++j) row.push_back(D(i, j));
        print_row(fmt::I(i, 6), row);
      }
      files::write_line(iw, "");
      files::write_line(iw, "");
      files::write_line(iw, std::string(10, ' ') + " EFFECT OF DIPOLE OPERATOR ON MICROSTATES");
      if (lab < 6) {
        std::string head = "      ";
        for (int t = 1; t <= lab; ++t) head += fmt::I(t, 17);
        files::write_line(iw, head);
        for (int s = 1; s <= lab; ++s) {
          std::vector<double> row;
          for (int t = 1; t <= lab; ++t) row.push_back(M(s, t));
          print_row(fmt::I(s, 6), row);
        }
      } else {
        matout(View2<const double>(micro.data(), lab, lab), View1<const double>(mv.data(), lab), lab, lab, lab);
      }
    }
  }
  // Printed after the loop over the axes, since the three columns are complete only then.
  if (large) {
    files::write_line(iw, "");
    files::write_line(iw, "");
    files::write_line(iw, "           EFFECT OF DIPOLE OPERATOR ON STATES");
    files::write_line(iw, " STATE         X                Y                Z");
    for (int b = 1; b <= nstates; ++b)
      print_row(fmt::I(b, 4), {oscil(1, b), oscil(2, b), oscil(3, b)});
  }
}

}  // namespace karvo
