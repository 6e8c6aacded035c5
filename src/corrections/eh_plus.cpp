// The DH+ hydrogen-bond model of PM6-DH+ and PM7: the reference atoms of
// each X-H...Y pair, and the energy C / r_XY^2 scaled by the angular
// factors of both sides and by three switching functions.
#include <algorithm>
#include <cmath>
#include <vector>

#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "geometry/geometry.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double degree = pi / 180.0;

bool bonded(int i, int j) { return distance(i, j) < bonding(i, j, corrections_c::covrad); }


// Ideal angles of a centre (radians): the two sides use slightly different
// values of 109.48 and 54.74 degrees.
struct Ideal {
  double alpha1, alpha2, phi;
  bool one_bonded, planarity;
};
Ideal ideal(int z, int n, bool donor) {
  const double a120 = 2.0943951023931953;
  const double a109 = donor ? 1.910786523672936 : 1.9107864650833921;
  const double a54 = donor ? 0.955393261836468 : 0.9553932325416961;
  if (z == 7) return n == 2 ? Ideal{a120, a120, 0.0, false, false} : Ideal{a109, a109, a54, false, true};
  return n == 1 ? Ideal{pi, a120, 0.0, true, false} : Ideal{a109, a109, a54, false, false};
}

// The two angular factors of one side (centre c with reference atoms r1-r3
// and n neighbours); false when the pair gets no energy.
bool side(int c, int h, int r1, int r2, int r3, int n, bool donor, double& ga, double& gb) {
  Ideal d = ideal(common_arrays_c::nat(c), n, donor);
  double delta = 0.0;
  if (d.planarity) {
    const double tau = wrap_angle(torsion(r2, r1, c, r3));
    delta = tau >= 0.0 ? pi - tau : -pi - tau;
    const double f = (54.74 - std::fabs(delta) / degree) / 54.74;
    d.phi += 35.26 * f * degree;
    d.alpha1 = d.alpha2 = d.alpha1 - 19.48 * f * degree;
  }
  const double beta = angle(r1, c, h);
  ga = std::max(std::cos(d.alpha2 - beta), std::cos(d.alpha1 - beta));
  if (ga <= 0.0) return false;
  double omega = wrap_angle(torsion(r2, r1, c, h));
  if (!(d.one_bonded && std::fabs(omega) <= pi / 2.0)) omega = omega >= 0.0 ? pi - omega : -pi - omega;
  const double minus = std::cos(wrap_angle(d.phi - omega)), plus = std::cos(wrap_angle(-(d.phi + omega)));
  gb = delta < 0.0 ? minus : delta > 0.0 ? plus : std::max(minus, plus);
  if (d.one_bonded && distance(h, r1) < distance(h, c)) gb = 0.0;
  if (r3 == r2 || r3 == h) gb = 1.0;
  return gb >= 0.0;
}

// The atoms bonded to each atom, in atom order (made once per completion).
struct BondedAtoms {
  std::vector<std::vector<int>> of;
  BondedAtoms() : of(static_cast<std::size_t>(molkst_c::numat) + 1) {
    for (int i = 1; i <= molkst_c::numat; ++i)
      for (int j = i + 1; j <= molkst_c::numat; ++j)
        if (bonded(i, j)) {
          of[static_cast<std::size_t>(i)].push_back(j);
          of[static_cast<std::size_t>(j)].push_back(i);
        }
    for (auto& v : of) std::sort(v.begin(), v.end());
  }
  const std::vector<int>& operator()(int i) const { return of[static_cast<std::size_t>(i)]; }
};

// Up to four nearest bonded neighbours of c (a fifth pushes out the farthest).
int neighbours(int c, int list[5], const BondedAtoms& bonds) {
  int n = 0;
  for (const int j : bonds(c)) {
    list[n++] = j;
    if (n == 5) {
      int far = 0;
      for (int k = 1; k < 5; ++k)
        if (distance(list[k], c) > distance(list[far], c)) far = k;
      for (int k = far; k < 4; ++k) list[k] = list[k + 1];
      n = 4;
    }
  }
  return n;
}

// Index in list (n entries, skipping those taken) of the entry farthest from h.
int farthest(const int* list, int n, int h, const bool* taken) {
  int best = -1;
  double d = -1.0;
  for (int k = 0; k < n; ++k) {
    if (taken && taken[k]) continue;
    const double r = distance(list[k], h);
    if (r > d) {
      d = r;
      best = k;
    }
  }
  return best;
}

// Reference atoms of centre c for hydrogen h.
void references(int c, int h, const int* list, int n, int r[3], const BondedAtoms& bonds) {
  const int self = bonded(c, h) ? h : c;
  bool taken[5] = {};
  if (n >= 3) {
    for (int m = 0; m < 3; ++m) {
      const int k = farthest(list, n, h, taken);
      taken[k] = true;
      r[m] = list[k];
    }
  } else if (n == 2) {
    const int k = farthest(list, 2, h, nullptr);
    r[0] = list[k];
    r[1] = list[1 - k];
    r[2] = self;
  } else if (n == 1) {
    r[0] = list[0];
    // The atoms bonded to that neighbour, the first five in atom order.
    int second[5], m = 0;
    for (const int j : bonds(r[0]))
      if (m < 5) second[m++] = j;
    r[1] = m > 0 ? second[farthest(second, m, h, nullptr)] : r[0];
    r[2] = self;
  } else {
    r[0] = r[1] = r[2] = self;
  }
}

}  // namespace

// The DH+ model measures the plain coordinates, also in a solid.
double angle(int i, int j, int k) {
  PlainCoordinates plain;
  double a = 0.0;
  bangle(common_arrays_c::coord, i, j, k, a);
  return a;
}

double torsion(int i, int j, int k, int l) {
  PlainCoordinates plain;
  double a = 0.0;
  dihed(common_arrays_c::coord, i, j, k, l, a);
  return a;
}

double truncation(double x, double a, double b) {
  if (x < a - b) return a;
  if (x < a + b) return a + (x - a + b) * (x - a + b) / (4.0 * b);
  return x;
}

void complete_dh_plus_pairs(Array2<int>& hblist, int npairs, Array1<int>& na, Array1<int>& nb) {
  if (npairs < 1) return;
  const BondedAtoms bonds;
  for (int p = 1; p <= npairs; ++p) {
    const int x = hblist(p, 1), y = hblist(p, 5), h = hblist(p, 9);
    int lx[5], ly[5];
    na(p) = neighbours(x, lx, bonds);
    nb(p) = neighbours(y, ly, bonds);
    bool excluded = false;
    for (int a = 0; a < na(p); ++a) {
      if (lx[a] == y) excluded = true;
      for (int b = 0; b < nb(p); ++b)
        if (lx[a] == ly[b] && lx[a] != h) excluded = true;
    }
    hblist(p, 10) = excluded ? -666 : 0;
    int r[3];
    references(x, h, lx, na(p), r, bonds);
    for (int m = 0; m < 3; ++m) hblist(p, 2 + m) = r[m];
    references(y, h, ly, nb(p), r, bonds);
    for (int m = 0; m < 3; ++m) hblist(p, 6 + m) = r[m];
  }
}

double eh_plus(int pair, const Array2<int>& hblist, const Array1<int>& na, const Array1<int>& nb) {
  if (hblist(pair, 10) == -666) return 0.0;
  const int x = hblist(pair, 1), y = hblist(pair, 5), h = hblist(pair, 9);
  const double f1 = -std::cos(angle(x, h, y));
  if (f1 <= 0.0) return 0.0;
  double g1, g2, g3, g4;
  if (!side(x, h, hblist(pair, 2), hblist(pair, 3), hblist(pair, 4), na(pair), true, g1, g2)) return 0.0;
  if (!side(y, h, hblist(pair, 6), hblist(pair, 7), hblist(pair, 8), nb(pair), false, g3, g4)) return 0.0;
  const double rhx = distance(h, x), rhy = distance(h, y), rxy = distance(x, y);
  const double rmin = std::min(rhx, rhy), rmax = std::max(rhx, rhy);
  const bool pm7 = molkst_c::method_pm7;
  auto coefficient = [&](int atom) {
    const bool n = common_arrays_c::nat(atom) == 7;
    if (pm7) return n ? parameters_c::guess2(99, 3) : parameters_c::guess3(99, 3);
    return n ? -0.16 : -0.12;
  };
  const double c = 0.5 * (coefficient(x) + coefficient(y));
  const double t1 = std::exp(-60.0 * (rmin / 1.2 - 1.0)), t2 = std::exp(-100.0 * (rxy / 2.4 - 1.0)),
               t3 = std::exp(-10.0 * (rxy / 7.0 - 1.0));
  double s_cov = 1.0 - 1.0 / (t1 + 1.0);
  const double s_short = 1.0 / (t2 + 1.0), s_long = 1.0 - 1.0 / (t3 + 1.0);
  const double a0 = funcon_c::fpc(3), eh = funcon_c::fpc(4) * funcon_c::fpc(9);
  const double bare = c * a0 * a0 / (rxy * rxy) * f1 * f1 * eh;
  if (!pm7) return bare * g1 * g1 * g2 * g2 * g3 * g3 * g4 * g4 * s_cov * s_short * s_long;
  if (rmax - rmin <= 0.5) s_cov = 1.0;
  const double u = 1.0 - g1 * g2 * g3 * g4;
  return bare * (1.0 - u * u) * s_cov * s_short * s_long;
}

}  // namespace karvo
