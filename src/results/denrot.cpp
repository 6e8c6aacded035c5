// Bond orders split into sigma, pi and delta parts: the density block of each
// atom pair turned into the frame of the bond, its squares summed by orbital
// class.  VORLAN runs list the parts of each bonded pair.
#include <algorithm>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "integrals/integrals.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "results/print.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;
using namespace print;

using M9 = Fixed2<double, 9, 9>;

// Class of each orbital in the bond frame, and the classes of an atom.
constexpr int orbital_class[9] = {1, 2, 3, 3, 4, 5, 5, 6, 6};
int classes(int n) { return n >= 9 ? 6 : n >= 4 ? 3 : n >= 1 ? 1 : 0; }
const char* const class_label[6] = {"S-SIGMA", "P-SIGMA", "  P-PI ", "D-SIGMA", "  D-PI ", " D-DELL"};

// Vector from atom i to the nearest image of atom j (the central-cell one
// when no image lies within 1000 Angstrom).
void pair_vector(int i, int j, double v[3]) {
  for (int k = 0; k < 3; ++k) v[k] = coord(k + 1, j) - coord(k + 1, i);
  if (id == 0) return;
  double best = 1.0e6, w[3] = {v[0], v[1], v[2]};
  for (int l1 = -l1u; l1 <= l1u; ++l1)
    for (int l2 = -l2u; l2 <= l2u; ++l2)
      for (int l3 = -l3u; l3 <= l3u; ++l3) {
        double t[3], r2 = 0.0;
        for (int k = 0; k < 3; ++k) {
          t[k] = w[k] + l1 * tvec(k + 1, 1) + l2 * tvec(k + 1, 2) + l3 * tvec(k + 1, 3);
          r2 += t[k] * t[k];
        }
        if (r2 < best) {
          best = r2;
          for (int k = 0; k < 3; ++k) v[k] = t[k];
        }
      }
}

// Rotation into the bond frame: rows molecular orbitals, columns bond-frame ones.
void bond_frame(const double v[3], int ni, int nj, M9& r) {
  Array1<double> cc(75);
  double len = 0.0;
  coe(v[0], v[1], v[2], ni, nj, cc, len);
  auto C = [&](int l, int b, int c) { return cc(l + 3 * (b - 1) + 15 * (c - 1)); };
  r.fill(0.0);
  r(1, 1) = C(1, 3, 3);
  const int bp[3] = {4, 2, 3}, cp[3] = {3, 2, 4};
  for (int u = 1; u <= 3; ++u)
    for (int w = 1; w <= 3; ++w) r(1 + u, 1 + w) = C(2, bp[u - 1], cp[w - 1]);
  if (std::max(ni, nj) < 5) return;
  // coe numbers the molecular d components xy, yz, z2, xz, x2-y2 (as the
  // overlaps take them); the orbitals run x2-y2, xz, z2, yz, xy.
  const int bd[5] = {5, 4, 3, 2, 1}, cd[5] = {3, 2, 4, 1, 5};
  for (int u = 1; u <= 5; ++u)
    for (int w = 1; w <= 5; ++w) r(4 + u, 4 + w) = C(3, bd[u - 1], cd[w - 1]);
}

// Squares of the turned block summed by class into w (classes of i by classes of j).
void class_sums(const M9& b, const M9& r, int ni, int nj, M9& w) {
  const int m = std::max(ni, nj);
  M9 br, d;
  for (int a = 1; a <= m; ++a)
    for (int c = 1; c <= m; ++c) {
      double s = 0.0;
      for (int k = 1; k <= m; ++k) s += b(a, k) * r(k, c);
      br(a, c) = s;
    }
  for (int a = 1; a <= m; ++a)
    for (int c = 1; c <= m; ++c) {
      double s = 0.0;
      for (int k = 1; k <= m; ++k) s += r(k, a) * br(k, c);
      d(a, c) = s;
    }
  for (int a = 1; a <= ni; ++a)
    for (int c = 1; c <= nj; ++c) w(orbital_class[a - 1], orbital_class[c - 1]) += d(a, c) * d(a, c);
}

struct ClassLabel {
  std::string label, sym;
  int atom;
};

void heading(const std::vector<ClassLabel>& lab, int lo, int hi, bool page) {
  std::string a(page ? 17 : 16, ' '), b(page ? 17 : 15, ' ');
  for (int s = lo; s <= hi; ++s) {
    a += " " + lab[s].label + "   ";
    b += "  " + lab[s].sym + fmt::I(lab[s].atom, 3) + "    ";
  }
  out(a);
  out(b);
  std::string h;
  for (int k = 0; k < 2 * (hi - lo + 1) + 1; ++k) h += "------";
  out(h);
}

void print_classes(View1<const double> x, const std::vector<ClassLabel>& lab, int m) {
  int lines = 8;
  for (int lo = 1; lo <= m; lo += 6) {
    const int hi = std::min(m, lo + 5);
    out("");
    heading(lab, lo, hi, false);
    int k = 0;
    for (int r = lo; r <= m; ++r) {
      ++k;
      if (lines + k > 50) {
        heading(lab, lo, hi, true);
        lines = 4;
        k = 0;
      }
      std::string l = " " + lab[r].label + " " + lab[r].sym + fmt::I(lab[r].atom, 3);
      for (int s = lo; s <= std::min(r, hi); ++s) l += fmt::F(x(ipack(r, s)), 11, 6);
      out(l);
    }
    lines += k + 4;
    if (lines + m - (hi + 1) > 49) lines = 4;
  }
}

}  // namespace

int bond_class_matrix(Array1<double>& y) {
  y.deallocate();
  y.allocate(mpack);
  gmetry(geo, coord);
  M9 b, r, w;
  for (int i = 1; i <= numat; ++i) {
    const int ni = nlast(i) - nfirst(i) + 1;
    for (int j = 1; j <= i; ++j) {
      const int nj = nlast(j) - nfirst(j) + 1;
      double v[3];
      pair_vector(i, j, v);
      b.fill(0.0);
      for (int a = 1; a <= ni; ++a)
        for (int c = 1; c <= nj; ++c) {
          const int k = nfirst(i) + a - 1, l = nfirst(j) + c - 1;
          b(a, c) = p(k >= l ? ipack(k, l) : ipack(l, k));
        }
      w.fill(-1.0);
      for (int a = 1; a <= classes(ni); ++a)
        for (int c = 1; c <= classes(nj); ++c) w(a, c) = 0.0;
      if (j != i) {
        bond_frame(v, ni, nj, r);
        class_sums(b, r, ni, nj, w);
      }
      // Orbital positions beyond an atom's classes keep -1 and are dropped below.
      for (int a = 1; a <= ni; ++a)
        for (int c = 1; c <= nj; ++c) {
          const int k = nfirst(i) + a - 1, l = nfirst(j) + c - 1;
          if (l <= k) y(ipack(k, l)) = w(a, c);
        }
    }
  }
  long kept = 0;
  for (long k = 1; k <= mpack; ++k)
    if (y(k) > -0.1) y(++kept) = y(k);
  int m = 0;
  for (int i = 1; i <= numat; ++i) m += classes(nlast(i) - nfirst(i) + 1);
  for (int s = 1; s <= m; ++s) {
    double sum = 0.0;
    for (int t = 1; t <= s; ++t) sum += y(ipack(s, t));
    for (int q = s + 1; q <= m; ++q) sum += y(ipack(q, s));
    y(ipack(s, s)) = sum;
  }
  return m;
}

void denrot() {
  if (vorlan) {
    denrot_for_vorlan();
    return;
  }
  Array1<double> y;
  const int m = bond_class_matrix(y);
  std::vector<ClassLabel> lab(1);
  for (int i = 1; i <= numat; ++i)
    for (int k = 0; k < classes(nlast(i) - nfirst(i) + 1); ++k) lab.push_back({class_label[k], symbol(nat(i)), i});
  print_classes(y, lab, m);
}

void denrot_for_vorlan() {
  using vorlan_c::iorbs;
  const bool texts = maxtxt > 0;
  if (!texts)
    out("   ATOM    ATOM    S-S (Sig)   S-P (Sig)   P-P (Sig)    P-P (PI)");
  else
    out(std::string(maxtxt / 2 + 3, ' ') + "ATOM" + std::string(maxtxt + 4, ' ') + "ATOM" +
        std::string(maxtxt / 2 + 7, ' ') + "s-s Sig  s-p Sig  p-p Sig  p-p Pi");
  out("");
  auto group = [&](int a) {
    return fmt::I(a, 6) + symbol(nat(a)) + (texts ? " " + txtatm(a).substr(0, maxtxt) + " " : std::string());
  };
  M9 b, r, w;
  for (int i = 1; i <= numat; ++i) {
    bool first = true;
    for (int j = 1; j <= numat; ++j) {
      if (j == i || ijbo(i, j) < 0) continue;
      const long start = ijbo(i, j);
      const int ni = iorbs(i), nj = iorbs(j);
      double s = 0.0;
      for (long k = 1; k <= static_cast<long>(ni) * nj; ++k) s += p(start + k) * p(start + k);
      if (s < 0.1) continue;
      // The block in storage order, read as the orbitals of j for each
      // orbital of i; s and p orbitals only.
      b.fill(0.0);
      const int mi = std::min(ni, 4), mj = std::min(nj, 4);
      for (int a = 1; a <= mi; ++a)
        for (int c = 1; c <= mj; ++c) b(a, c) = p(start + static_cast<long>(a - 1) * nj + c);
      double v[3];
      pair_vector(i, j, v);
      bond_frame(v, mi, mj, r);
      w.fill(0.0);
      class_sums(b, r, mi, mj, w);
      std::vector<double> vals;
      if (mi == 1 && mj == 1)
        vals = {w(1, 1)};
      else if (mj == 1)
        vals = {w(1, 1), w(2, 1)};
      else if (mi == 1)
        vals = {w(1, 1), w(1, 2)};
      else
        vals = {w(1, 1), w(2, 1) + w(1, 2), w(2, 2), w(3, 3)};
      std::string l;
      if (first)
        l = texts ? group(i) + group(j) : fmt::I(i, 6) + symbol(nat(i)) + fmt::I(j, 6) + symbol(nat(j));
      else
        l = texts ? std::string(maxtxt + 10, ' ') + group(j) : std::string(8, ' ') + fmt::I(j, 6) + symbol(nat(j));
      for (double x : vals) l += texts ? fmt::F(x, 9, 5) : fmt::F(x, 12, 5);
      out(l);
      first = false;
    }
  }
}

}  // namespace karvo
