// The continuous part of the cavity as a function of the atom positions:
// an atom's frame, the circle two spheres share, the points where a third
// sphere crosses it, and the closure pieces of one free arc.  The cavity
// builder calls these with doubles and makes its discrete choices (which
// atoms set a frame, which points are free, which arcs exist) on their
// values; the solvent gradient calls them with forward derivatives, and the
// cavity carried to nearby geometries calls them again with the same
// choices, so that all three see one function.
#pragma once

#include <algorithm>
#include <cmath>

namespace karvo::cavity {

constexpr double pi = 3.14159265358979323846;

// A value with its derivatives with respect to n coordinates.
template <int N>
struct Dual {
  double v = 0.0;
  double d[N] = {};
};

inline double value(double x) { return x; }
template <int N>
double value(const Dual<N>& x) {
  return x.v;
}

template <int N>
Dual<N> operator+(const Dual<N>& a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a.v + b.v;
  for (int k = 0; k < N; ++k) r.d[k] = a.d[k] + b.d[k];
  return r;
}
template <int N>
Dual<N> operator-(const Dual<N>& a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a.v - b.v;
  for (int k = 0; k < N; ++k) r.d[k] = a.d[k] - b.d[k];
  return r;
}
template <int N>
Dual<N> operator-(const Dual<N>& a) {
  Dual<N> r;
  r.v = -a.v;
  for (int k = 0; k < N; ++k) r.d[k] = -a.d[k];
  return r;
}
template <int N>
Dual<N> operator*(const Dual<N>& a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a.v * b.v;
  for (int k = 0; k < N; ++k) r.d[k] = a.d[k] * b.v + a.v * b.d[k];
  return r;
}
template <int N>
Dual<N> operator/(const Dual<N>& a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a.v / b.v;
  for (int k = 0; k < N; ++k) r.d[k] = (a.d[k] - r.v * b.d[k]) / b.v;
  return r;
}
template <int N>
Dual<N> operator+(const Dual<N>& a, double b) {
  Dual<N> r = a;
  r.v += b;
  return r;
}
template <int N>
Dual<N> operator+(double a, const Dual<N>& b) {
  return b + a;
}
template <int N>
Dual<N> operator-(const Dual<N>& a, double b) {
  Dual<N> r = a;
  r.v -= b;
  return r;
}
template <int N>
Dual<N> operator-(double a, const Dual<N>& b) {
  Dual<N> r = -b;
  r.v += a;
  return r;
}
template <int N>
Dual<N> operator*(const Dual<N>& a, double b) {
  Dual<N> r;
  r.v = a.v * b;
  for (int k = 0; k < N; ++k) r.d[k] = a.d[k] * b;
  return r;
}
template <int N>
Dual<N> operator*(double a, const Dual<N>& b) {
  return b * a;
}
template <int N>
Dual<N> operator/(const Dual<N>& a, double b) {
  Dual<N> r;
  r.v = a.v / b;
  for (int k = 0; k < N; ++k) r.d[k] = a.d[k] / b;
  return r;
}
template <int N>
Dual<N> operator/(double a, const Dual<N>& b) {
  Dual<N> r;
  r.v = a / b.v;
  for (int k = 0; k < N; ++k) r.d[k] = -r.v * b.d[k] / b.v;
  return r;
}
// The function's value f and slope s at x.
template <int N>
Dual<N> chain(const Dual<N>& x, double f, double s) {
  Dual<N> r;
  r.v = f;
  for (int k = 0; k < N; ++k) r.d[k] = s * x.d[k];
  return r;
}
// At 0 (a crossing just touching its circle) the slope is taken as 0.
template <int N>
Dual<N> sqrt(const Dual<N>& x) {
  const double f = std::sqrt(x.v);
  return chain(x, f, f > 0.0 ? 0.5 / f : 0.0);
}
template <int N>
Dual<N> cos(const Dual<N>& x) {
  return chain(x, std::cos(x.v), -std::sin(x.v));
}
template <int N>
Dual<N> sin(const Dual<N>& x) {
  return chain(x, std::sin(x.v), std::cos(x.v));
}
template <int N>
Dual<N> acos(const Dual<N>& x) {
  const double s = std::sqrt(1.0 - x.v * x.v);
  return chain(x, std::acos(x.v), s > 0.0 ? -1.0 / s : 0.0);
}
// The square root of u = 1 - q^2 for a crossing point: as a third sphere
// comes to touch the circle (u -> 0) the two crossings part as sqrt(u) and
// run along the circle at an unbounded rate.  Within u < 1e-3 (about 1e-3 A
// from the touch, where the heat is no longer smooth on that scale) the
// rate is taken as at u = 1e-3.  A crossing recorded by the build and
// recomputed a hair past the touch (u below 0 by rounding, or by the jitter
// of a later build) sits at the touch.
inline double touching_root(double u) { return std::sqrt(std::max(u, 0.0)); }
template <int N>
Dual<N> touching_root(const Dual<N>& u) {
  return chain(u, std::sqrt(std::max(u.v, 0.0)), 0.5 / std::sqrt(std::max(u.v, 1.0e-3)));
}
// max(x, lo) and min(max(x, lo), hi) with the slope of the side taken.
inline double at_least(double x, double lo) { return std::max(x, lo); }
template <int N>
Dual<N> at_least(const Dual<N>& x, double lo) {
  return x.v >= lo ? x : Dual<N>{lo, {}};
}
inline double within(double x, double lo, double hi) { return std::clamp(x, lo, hi); }
template <int N>
Dual<N> within(const Dual<N>& x, double lo, double hi) {
  return x.v < lo ? Dual<N>{lo, {}} : x.v > hi ? Dual<N>{hi, {}} : x;
}

template <class T>
struct V3 {
  T x{}, y{}, z{};
};
template <class T>
V3<T> operator+(const V3<T>& a, const V3<T>& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
template <class T>
V3<T> operator-(const V3<T>& a, const V3<T>& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
template <class T>
V3<T> operator*(const T& s, const V3<T>& a) {
  return {s * a.x, s * a.y, s * a.z};
}
template <int N>
V3<Dual<N>> operator*(double s, const V3<Dual<N>>& a) {
  return {s * a.x, s * a.y, s * a.z};
}
template <class T>
T dot(const V3<T>& a, const V3<T>& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
template <class T>
V3<T> cross(const V3<T>& a, const V3<T>& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
template <class T>
T norm(const V3<T>& a) {
  using std::sqrt;
  return sqrt(dot(a, a));
}
template <int N>
V3<Dual<N>> cross(const V3<Dual<N>>& a, const V3<double>& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The unit vector from a towards b, in v.
template <class T>
void unit_towards(const V3<T>& a, const V3<T>& b, T* v) {
  using std::sqrt;
  v[0] = b.x - a.x, v[1] = b.y - a.y, v[2] = b.z - a.z;
  T s = v[0] * v[0];
  s = s + v[1] * v[1];
  s = s + v[2] * v[2];
  s = sqrt(s);
  for (int c = 0; c < 3; ++c) v[c] = v[c] / s;
}

// Axes of an atom's frame at xi, row k of f (f[3k..3k+2]) axis k+1: the
// first towards x1 (along x when has1 is false), the second towards x2 off
// the first (has2 false: across the first in the xy plane, or along x when
// the first is along z), the third their cross product.
template <class T>
void frame_axes(const V3<T>& xi, const V3<T>& x1, const V3<T>& x2, bool has1, bool has2, T* f) {
  using std::sqrt;
  T a1[3] = {T{1.0}, T{0.0}, T{0.0}}, a2[3] = {T{0.0}, T{0.0}, T{0.0}}, a3[3];
  if (has1) unit_towards(xi, x1, a1);
  if (has2) {
    T v[3];
    unit_towards(xi, x2, v);
    const T c = v[0] * a1[0] + v[1] * a1[1] + v[2] * a1[2];
    const T g = 1.0 / sqrt(1.0 - c * c);
    for (int q = 0; q < 3; ++q) a2[q] = (v[q] - c * a1[q]) * g;
  } else {
    const T len = sqrt(a1[0] * a1[0] + a1[1] * a1[1]);
    if (value(len) > 1.0e-12) {
      a2[0] = -a1[1] / len, a2[1] = a1[0] / len, a2[2] = T{0.0};
    } else {
      a2[0] = T{1.0}, a2[1] = T{0.0}, a2[2] = T{0.0};
    }
  }
  a3[0] = a1[1] * a2[2] - a1[2] * a2[1];
  a3[1] = a1[2] * a2[0] - a1[0] * a2[2];
  a3[2] = a1[0] * a2[1] - a1[1] * a2[0];
  for (int c = 0; c < 3; ++c) f[c] = a1[c], f[3 + c] = a2[c], f[6 + c] = a3[c];
}

// Closed-form areas of two overlapping spheres (radii ri, rj without the
// solvent radius rs, centres d apart) with the solvent band between them:
// pair areas pi, pj, band areas bi, bj, their rates with d (dpi, dpj) and
// the triple-point factor c.
template <class T>
struct Areas {
  T pi, pj, bi, bj, dpi, dpj, c;
};
template <class T>
Areas<T> pair_areas(double ri, double rj, const T& d, double rs) {
  using std::cos;
  using std::sin;
  using std::sqrt;
  const double bri = ri + rs, brj = rj + rs;
  const T ci = (d * d + bri * bri - brj * brj) / (2.0 * d * bri);
  const T cj = (d * d + brj * brj - bri * bri) / (2.0 * d * brj);
  const T dci = (d * d - bri * bri + brj * brj) / (2.0 * bri * d * d);
  const T dcj = (d * d - brj * brj + bri * bri) / (2.0 * brj * d * d);
  const T si = sqrt(at_least(1.0 - ci * ci, 0.0)), sj = sqrt(at_least(1.0 - cj * cj, 0.0));
  const T dsi = value(si) > 0.0 ? -ci * dci / si : T{0.0}, dsj = value(sj) > 0.0 ? -cj * dcj / sj : T{0.0};
  const T fi = (1.0 - cos(pi * si)) / 2.0, fj = (1.0 - cos(pi * sj)) / 2.0;
  const T dfi = 0.5 * pi * sin(pi * si) * dsi, dfj = 0.5 * pi * sin(pi * sj) * dsj;
  const T g = ci + cj, dg = dci + dcj;

  // J and M with their derivatives.
  const T ja = fj * rs * g, jb = si * ri - fj * rj * sj;
  const T ma = fi * rs * g, mb = sj * rj - fi * ri * si;
  const T jj = sqrt(ja * ja + jb * jb), mm = sqrt(ma * ma + mb * mb);
  const T dja = rs * (dfj * g + fj * dg), djb = dsi * ri - rj * (dfj * sj + fj * dsj);
  const T dma = rs * (dfi * g + fi * dg), dmb = dsj * rj - ri * (dfi * si + fi * dsi);
  const T djj = value(jj) > 0.0 ? (ja * dja + jb * djb) / jj : T{0.0};
  const T dmm = value(mm) > 0.0 ? (ma * dma + mb * dmb) / mm : T{0.0};

  Areas<T> r{};
  r.bi = pi * ri * si * jj;
  r.bj = pi * rj * sj * mm;
  r.pi = pi * ri * (2.0 * ri * (1.0 + ci) + si * jj);
  r.pj = pi * rj * (2.0 * rj * (1.0 + cj) + sj * mm);
  r.dpi = pi * ri * (2.0 * ri * dci + dsi * jj + si * djj);
  r.dpj = pi * rj * (2.0 * rj * dcj + dsj * mm + sj * dmm);
  const T den = sqrt(rs * rs * g * g + (si * ri - sj * rj) * (si * ri - sj * rj));
  r.c = value(den) > 0.0 ? 0.5 * (jj + mm) / den : T{0.0};
  return r;
}

// The circle where the solvent-enlarged spheres of two atoms meet, and what
// the closure between them is made from.
template <class T>
struct Circle {
  V3<T> xi, xj, axis, x0, v1, v2;
  T d, ci, cj, rho, fi, fj, g;
  double si, sj, ri, rj, yi, yj;  // radii without and with the solvent, rsolv over the latter
  Areas<T> pa;
};
// False when one sphere lies inside the other.
template <class T>
bool pair_circle(const V3<T>& xi, const V3<T>& xj, double si, double sj, double rsolv, Circle<T>& o) {
  using std::cos;
  using std::sqrt;
  o.xi = xi, o.xj = xj, o.si = si, o.sj = sj;
  o.ri = si + rsolv;
  o.axis = xj - xi;
  o.d = norm(o.axis), o.rj = sj + rsolv;
  const double ri = o.ri, rj = o.rj;
  const T& d = o.d;
  o.pa = pair_areas(si, sj, d, rsolv);
  o.ci = (d * d + ri * ri - rj * rj) / (2.0 * d * ri);
  o.cj = (d * d + rj * rj - ri * ri) / (2.0 * d * rj);
  if (std::fabs(value(o.ci)) >= 1.0 || std::fabs(value(o.cj)) >= 1.0) return false;
  o.x0 = xi + (ri * o.ci / d) * o.axis;
  o.rho = ri * sqrt(1.0 - o.ci * o.ci);
  V3<T> v1 = cross(o.axis, V3<double>{1.0, 2.0, 3.0});
  o.v1 = (o.rho / norm(v1)) * v1;
  o.v2 = (1.0 / d) * cross(o.axis, o.v1);
  o.fi = (1.0 - cos(pi * o.rho / ri)) / 2.0, o.fj = (1.0 - cos(pi * o.rho / rj)) / 2.0;
  if (value(o.ci * o.cj) < 0.0) o.fi = o.fj = T{1.0};
  o.yi = rsolv / ri, o.yj = rsolv / rj, o.g = (o.ci + o.cj) * rsolv / d;
  return true;
}

// A whole free circle laid out from the direction e (off the axis): its
// first axis along the part of e across the circle's axis, so that the
// pieces turn with the molecule.
template <class T>
void lay_circle(Circle<T>& o, const V3<T>& e) {
  const V3<T> u = e - (dot(o.axis, e) / (o.d * o.d)) * o.axis;
  o.v1 = (o.rho / norm(u)) * u;
  o.v2 = (1.0 / o.d) * cross(o.axis, o.v1);
}

// Where the enlarged sphere of a third atom (at xk, radius rk with the
// solvent) cuts the circle: q is the cosine of the half-angle the cut
// spans seen along t1 (|q| > 1: no crossing).
template <class T>
struct Cut {
  V3<T> t1, t2;
  T q;
};
template <class T>
Cut<T> circle_cut(const Circle<T>& o, const V3<T>& xk, double rk) {
  using std::sqrt;
  const V3<T> t = xk - o.x0;
  const T delta = norm(t), gamma = dot(o.axis, t) / (o.d * delta);
  Cut<T> c;
  c.q = (o.rho * o.rho - rk * rk + delta * delta) /
        (2.0 * delta * o.rho * sqrt(at_least(1.0 - gamma * gamma, 1.0e-28)));
  // The axes of the cut also where it misses the circle by a hair: a
  // crossing the build recorded is followed to the touch.
  if (std::fabs(value(c.q)) > 1.0 + 1.0e-6) return c;
  V3<T> tp = t - (dot(o.axis, t) / (o.d * o.d)) * o.axis;
  c.t1 = (o.rho / norm(tp)) * tp, c.t2 = (1.0 / o.d) * cross(o.axis, c.t1);
  return c;
}
// The crossing point on side sign (+-1) of a cut, its angle on the circle
// and the triple-point area there (the atom's radii si, sk without the solvent).
template <class T>
struct Crossing {
  V3<T> p;
  T phi, tri;
  double a, b;  // the point along v1 and v2
};
template <class T>
Crossing<T> crossing_point(const Circle<T>& o, const Cut<T>& c, int sign, const V3<T>& xk, double sk, double rsolv) {
  using std::acos;
  using std::sqrt;
  Crossing<T> x;
  x.p = o.x0 + c.q * c.t1 + (sign * touching_root(1.0 - c.q * c.q)) * c.t2;
  const V3<T> rel = x.p - o.x0;
  const T a = dot(rel, o.v1), b = dot(rel, o.v2);
  x.a = value(a), x.b = value(b);
  x.phi = acos(within(a / (o.rho * o.rho + 1.0e-10), -1.0, 1.0));
  if (x.b < 0.0) x.phi = -x.phi;
  // The triangle's corners lie on the way from the probe's centre to the
  // atoms, never beyond an atom's centre: a solvent radius above an atom's
  // radius would otherwise carry them out by rsolv/srad, and the triangle
  // with them, as the square of the radius (water at RSOLV=100: 87,000
  // square Angstroms of closure, an A matrix without a factor, and a heat
  // of -7.7e9).
  auto toward = [rsolv](double s) { return std::min(rsolv / s, 1.0); };
  const V3<T> e1 = x.p + toward(o.si) * (o.xi - x.p), e2 = x.p + toward(o.sj) * (o.xj - x.p),
              e3 = x.p + toward(sk) * (xk - x.p);
  x.tri = 0.8 * norm(cross(e1 - e3, e2 - e3)) / 12.0;
  return x;
}

// Piece p (0 .. np-1) of the free arc from phi0 over span: its position and
// area, and the corners k1, k2, k3 of its triangle.  tri0 and tri1 are the
// triple-point areas at the arc's ends (0 for a whole free circle).
template <class T>
struct Piece {
  V3<T> pos, k1, k2, k3;
  T area;
};
template <class T>
Piece<T> arc_piece(const Circle<T>& o, const T& phi0, const T& span, int np, int p, const T& tri0, const T& tri1) {
  using std::cos;
  using std::sin;
  auto circle = [&](const T& phi) { return o.x0 + cos(phi) * o.v1 + sin(phi) * o.v2; };
  const T h = span / (np - 1);
  const bool to_j = p % 2 == 0;
  const V3<T>& xa = to_j ? o.xi : o.xj;
  const V3<T>& xb = to_j ? o.xj : o.xi;
  const T& fa = to_j ? o.fi : o.fj;
  const double ya = to_j ? o.yi : o.yj, yb = to_j ? o.yj : o.yi;
  const int lo = std::max(p, 1), hi = std::min(p + 2, np);
  const T phip = phi0 + p * h;
  const V3<T> qp = o.x0 + fa * (cos(phip) * o.v1 + sin(phip) * o.v2);
  Piece<T> r;
  r.k1 = qp + ya * (xa - qp) + ((1.0 - fa) * o.g) * (xb - xa);
  const V3<T> c2 = circle(phi0 + (lo - 1) * h), c3 = circle(phi0 + (hi - 1) * h);
  r.k2 = c2 + yb * (xb - c2), r.k3 = c3 + yb * (xb - c3);
  r.pos = (1.0 / 2.5) * (0.5 * r.k1 + r.k2 + r.k3);
  r.area = (hi - lo) * h * (to_j ? o.pa.bj : o.pa.bi) / (2.0 * pi);
  if (p == 0) r.area = r.area + o.pa.c * tri0;
  if (p == np - 1) r.area = r.area + o.pa.c * tri1;
  return r;
}

}  // namespace karvo::cavity
