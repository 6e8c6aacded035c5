// The PM6-DH2 hydrogen-bond term of one X-H...Y triple: an electrostatic
// 1/r^3 attraction of the net charges of H and Y and an exponential
// repulsion, scaled by the angle at H and the acceptor's lone-pair
// directions.
#include <algorithm>
#include <cmath>

#include "corrections/corrections.h"
#include "geometry/geometry.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double degree = pi / 180.0;


// Nearest-image distance of i and j (1e3 when beyond 1e6 Angstrom^2).
double near_distance(int i, int j) { return connected(i, j, 1.0e6) ? molkst_c::rab : 1.0e3; }

// The atoms of a triple as seen from its hydrogen: each at its image nearest
// to H (in a molecule, where it is), so that angles and distances agree.
struct Frame {
  int h;
  int atom[6] = {};
  double xyz[18] = {};
  int n = 0;
  int local(int k) {
    for (int m = 0; m < n; ++m)
      if (atom[m] == k) return m + 1;
    atom[n] = k;
    double* p = xyz + 3 * n;
    if (molkst_c::id == 0) {
      for (int c = 0; c < 3; ++c) p[c] = common_arrays_c::coord(c + 1, k);
    } else {
      connected(h, k, 1.0e300);
      for (int c = 0; c < 3; ++c) p[c] = common_arrays_c::coord(c + 1, h) - common_arrays_c::vab(c + 1);
    }
    return ++n;
  }
  double angle(int i, int j, int k) {
    const int a = local(i), b = local(j), c = local(k);
    PlainCoordinates plain;  // the frame holds the images already
    double v = 0.0;
    bangle(View2<const double>(xyz, 3, 6), a, b, c, v);
    return v;
  }
  double torsion(int i, int j, int k, int l) {
    const int a = local(i), b = local(j), c = local(k), d = local(l);
    PlainCoordinates plain;
    double v = 0.0;
    dihed(View2<const double>(xyz, 3, 6), a, b, c, d, v);
    return v;
  }
};

}  // namespace

double dh2_acceptor_parameter(int y) {
  using namespace common_arrays_c;
  const Fixed1<double, 6>& a = parameters_c::dh2_a_parameters;
  const int z = nat(y), nb = nbonds(y);
  if (z == 7) return a(1);
  if (z == 16) return a(6);
  if (z != 8) return 0.0;
  if (nb == 2) return nat(ibonds(1, y)) == 1 && nat(ibonds(2, y)) == 1 ? a(5) : a(2);
  if (nb != 1 && nb != 3) return a(2);
  const int c = ibonds(1, y);
  if (nat(c) != 6 || nbonds(c) != 3) return a(2);
  int hc = 0, n = 0, o = 0, nitrogen = 0;
  for (int m = 1; m <= 3; ++m) {
    const int k = ibonds(m, c), zk = nat(k);
    if (zk == 1 || zk == 6) ++hc;
    if (zk == 7) {
      ++n;
      nitrogen = k;
    }
    if (zk == 8) ++o;
  }
  if (hc == 1 && n == 1 && o == 1) {
    // An amide: 0.96 when a hydrogen on its nitrogen lies anti to the oxygen.
    for (int m = 1; m <= nbonds(nitrogen); ++m) {
      const int h = ibonds(m, nitrogen);
      if (nat(h) != 1) continue;
      double w = torsion(y, c, nitrogen, h);
      if (w >= pi) w = 2.0 * pi - w;
      if (w > pi / 2.0) return a(4);
    }
    return a(2);
  }
  return o == 2 ? a(3) : a(2);
}

double ec_plus_er(int x, int h, int y, double qh, double qy, double& ec, double& er, int* atoms, int& natoms) {
  using namespace common_arrays_c;
  ec = er = 0.0;
  atoms[0] = x;
  atoms[1] = h;
  atoms[2] = y;
  natoms = 3;
  Frame frame{h};
  frame.local(h);
  const double f1 = -std::cos(frame.angle(x, h, y));
  if (f1 < 0.0) return 0.0;
  const int nb = nbonds(y);
  if (nb == 0 || nb > 3) return 0.0;
  const int z = nat(y);
  const double a = dh2_acceptor_parameter(y);
  const double a120 = 2.0943951023931953, a109 = 1.9107864650833921, a54 = 0.9553932325416961;
  double alpha1 = 0.0, alpha2 = 0.0, phi = 0.0;
  bool one_bonded = false;
  if (z == 8 || z == 16) {
    if (nb == 1) {
      alpha1 = a120;
      alpha2 = pi;
      one_bonded = true;
    } else {
      alpha1 = alpha2 = a109;
      phi = a54;
    }
  } else if (z == 7) {
    if (nb == 2) {
      alpha1 = alpha2 = a120;
    } else {
      alpha1 = alpha2 = a109;
      phi = a54;
    }
  }
  // Reference atoms, by distance from H (the first in bond-list order wins ties).
  int r = 0, r2 = 0, r3 = 0;
  if (nb == 1) {
    r = ibonds(1, y);
    double far = -1.0;
    for (int m = 1; m <= nbonds(r); ++m) {
      const double d = near_distance(h, ibonds(m, r));
      if (d > far) {
        far = d;
        r2 = ibonds(m, r);
      }
    }
  } else {
    int order[3] = {ibonds(1, y), ibonds(2, y), nb == 3 ? ibonds(3, y) : 0};
    double d[3];
    for (int m = 0; m < nb; ++m) d[m] = near_distance(h, order[m]);
    // Stable: equal distances keep their bond-list order.
    for (int pass = 0; pass < nb; ++pass)
      for (int m = 0; m + 1 < nb; ++m)
        if (d[m + 1] > d[m]) {
          std::swap(d[m], d[m + 1]);
          std::swap(order[m], order[m + 1]);
        }
    r = order[0];
    r2 = order[1];
    r3 = order[2];
  }
  double delta = 0.0;
  if (z == 7 && nb == 3) {
    const double tau = wrap_angle(frame.torsion(r2, r, y, r3));
    delta = tau >= 0.0 ? pi - tau : -pi - tau;
    const double f = (54.74 - std::fabs(delta) / degree) / 54.74;
    phi += 35.26 * f * degree;
    alpha1 = alpha2 = (109.48 - 19.48 * f) * degree;
  }
  const double beta = frame.angle(r, y, h);
  atoms[natoms++] = r;
  const double g1 = std::max(std::cos(alpha1 - beta), std::cos(alpha2 - beta));
  if (g1 <= 0.0) return 0.0;
  double omega = wrap_angle(frame.torsion(r2, r, y, h));
  atoms[natoms++] = r2;
  if (!(one_bonded && std::fabs(omega) <= pi / 2.0)) omega = omega >= 0.0 ? pi - omega : -pi - omega;
  const double minus = std::cos(wrap_angle(phi - omega)), plus = std::cos(wrap_angle(-(phi + omega)));
  const double g2 = delta < 0.0 ? minus : delta > 0.0 ? plus : std::max(minus, plus);
  if (!connected(h, y, 1.0e6)) return 0.0;
  double rhy = molkst_c::rab;
  if (!connected(h, r, 1.0e6)) return 0.0;
  const double rr = molkst_c::rab;
  if (one_bonded && rr < rhy) return 0.0;
  if (g2 <= 0.0) return 0.0;
  if (rhy < 1.85) rhy = rhy < 1.75 ? 1.8 : 1.8 + 4.999999999999996 * (rhy - 1.75) * (rhy - 1.75);
  const double rb = rhy / funcon_c::fpc(3), eh = funcon_c::fpc(4) * funcon_c::fpc(9);
  const double ec0 = qh * qy * a / (rb * rb * rb) * eh, er0 = 0.65 * std::pow(5.0, -rb) * eh;
  const double f = f1 * g1 * g2;
  ec = f * ec0;
  er = f * er0;
  return f * (ec0 + er0);
}

}  // namespace karvo
