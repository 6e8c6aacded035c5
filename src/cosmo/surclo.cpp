// Closure of the cavity surface: for each pair of touching atoms the band
// that a rolling solvent sphere traces between them, cut into pieces along
// the free arcs of their intersection circle, each piece merged into the
// nearest segment of its atom or made a segment of its own.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cosmo/cavity.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"

namespace karvo::cavity {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr int max_crossings = 50;

struct V3 {
  double x = 0.0, y = 0.0, z = 0.0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double norm(V3 a) { return std::sqrt(dot(a, a)); }
V3 atom(int i) {
  const auto& c = common_arrays_c::coord;
  return {c(1, i), c(2, i), c(3, i)};
}

struct Crossing {
  double phi;
  int kind;  // +1 a free arc starts, -1 it ends
  double tri;
};

// Stable exchange sort by angle.
void sort_by_angle(std::vector<Crossing>& c) {
  for (std::size_t a = 0; a + 1 < c.size(); ++a)
    for (std::size_t b = 0; b + 1 < c.size() - a; ++b)
      if (c[b].phi > c[b + 1].phi) std::swap(c[b], c[b + 1]);
}

// Stable counting sort of the pieces by owner (1..n); returns the running ends.
std::vector<int> sort_pieces(Work& w, int n) {
  const std::size_t np = w.owner.size();
  std::vector<int> end(static_cast<std::size_t>(n) + 1, 0);
  for (int o : w.owner) ++end[static_cast<std::size_t>(o)];
  for (int k = 1; k <= n; ++k) end[k] += end[k - 1];
  std::vector<int> pos(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 1; k <= n; ++k) pos[k] = end[k - 1];
  std::vector<double> piece(4 * np);
  std::vector<int> owner(np);
  for (std::size_t p = 0; p < np; ++p) {
    const int o = w.owner[p];
    const int q = pos[static_cast<std::size_t>(o)]++;
    owner[q] = o;
    for (int c = 0; c < 4; ++c) piece[4 * q + c] = w.piece[4 * p + c];
  }
  w.piece.swap(piece);
  w.owner.swap(owner);
  return end;
}

// Insert a segment made of one closure piece right after the segments of atom b.
bool insert_segment(Work& w, int b, const double* p) {
  using namespace cosmo_c;
  if (nps + 1 > lenabc) {
    cosmo_fail("NPS IS GREATER THAN LENABC-USE SMALLER NSPA");
    return false;
  }
  const int at = w.last[b] + 1;
  for (int k = nps; k >= at; --k) {
    for (int c = 1; c <= 4; ++c) cosurf(c, k + 1) = cosurf(c, k);
    iatsp(k + 1) = iatsp(k);
    nar_csm(k + 1) = nar_csm(k);
    nsetf(k + 1) = nsetf(k);
  }
  ++nps;
  for (int c = 1; c <= 4; ++c) cosurf(c, at) = p[c - 1];
  iatsp(at) = b;
  nar_csm(at) = 0;
  if (at == nps) nsetf(at) = nps == 1 ? 1 : nsetf(at - 1) + nar_csm(at - 1);
  w.last[b] = at;
  for (int i = b + 1; i <= w.numat; ++i) ++w.first[i], ++w.last[i];
  return true;
}
}  // namespace

bool surclo(Work& w) {
  using namespace cosmo_c;
  const int n = w.numat;
  const auto& nat = common_arrays_c::nat;
  const V3 centre{w.centre[0], w.centre[1], w.centre[2]};
  w.piece.clear();
  w.owner.clear();
  std::vector<Crossing> cr;
  for (int i = 1; i < n; ++i) {
    if (w.flag[i] != 0) continue;
    const V3 xi = atom(i);
    const double ri = srad(i) + rsolv;
    for (int e = w.nstart[i]; e < w.nstart[i] + w.nn[i]; ++e) {
      const int j = w.nlist[e];
      if (j <= i || w.flag[j] != 0) continue;
      const V3 xj = atom(j), axis = xj - xi;
      const double d = norm(axis), rj = srad(j) + rsolv;
      const PairAreas pa = ansude(srad(i), srad(j), d, rsolv);
      const double ci = (d * d + ri * ri - rj * rj) / (2.0 * d * ri);
      const double cj = (d * d + rj * rj - ri * ri) / (2.0 * d * rj);
      if (std::fabs(ci) >= 1.0 || std::fabs(cj) >= 1.0) continue;  // one sphere inside the other
      const V3 x0 = xi + (ri * ci / d) * axis;
      const double rho = ri * std::sqrt(1.0 - ci * ci);
      V3 v1 = cross(axis, V3{1.0, 2.0, 3.0});
      v1 = (rho / norm(v1)) * v1;
      const V3 v2 = (1.0 / d) * cross(axis, v1);
      auto circle = [&](double phi) { return x0 + std::cos(phi) * v1 + std::sin(phi) * v2; };
      double fi = (1.0 - std::cos(pi * rho / ri)) / 2.0, fj = (1.0 - std::cos(pi * rho / rj)) / 2.0;
      if (ci * cj < 0.0) fi = fj = 1.0;
      const double yi = rsolv / ri, yj = rsolv / rj, g = (ci + cj) * rsolv / d;

      // Crossing points of the other neighbours' enlarged spheres with the circle.
      cr.clear();
      bool cut = false;
      for (int f = w.nstart[i]; f < w.nstart[i] + w.nn[i]; ++f) {
        const int k = w.nlist[f];
        if (k == j) continue;
        const V3 xk = atom(k), t = xk - x0;
        const double rk = srad(k) + rsolv, delta = norm(t), gamma = dot(axis, t) / (d * delta);
        const double q = (rho * rho - rk * rk + delta * delta) /
                         (2.0 * delta * rho * std::sqrt(std::max(1.0 - gamma * gamma, 1.0e-28)));
        if (q < 1.0) cut = true;
        if (q < -1.0 || q > 1.0) continue;
        V3 tp = t - (dot(axis, t) / (d * d)) * axis;
        const V3 t1 = (rho / norm(tp)) * tp, t2 = (1.0 / d) * cross(axis, t1);
        for (int sign = -1; sign <= 1; sign += 2) {
          const V3 p = x0 + q * t1 + (sign * std::sqrt(1.0 - q * q)) * t2;
          bool inside = false;
          for (int h = w.nstart[i]; h < w.nstart[i] + w.nn[i] && !inside; ++h) {
            const int m = w.nlist[h];
            if (m == j || m == k) continue;
            inside = srad(m) + rsolv > norm(p - atom(m));
          }
          if (inside) continue;
          if (cr.size() >= static_cast<std::size_t>(max_crossings)) {
            cosmo_fail("NTRP TOO LARGE");
            return false;
          }
          const V3 rel = p - x0;
          const double a = dot(rel, v1), b = dot(rel, v2);
          double phi = std::acos(std::clamp(a / (rho * rho + 1.0e-10), -1.0, 1.0));
          if (b < 0.0) phi = -phi;
          const V3 tau = a * v2 - b * v1;
          const int kind = dot(tau, p - xk) >= 0.0 ? 1 : -1;
          // The triangle's corners lie on the way from the probe's centre
          // to the atoms, never beyond an atom's centre: a solvent radius
          // above an atom's radius would otherwise carry them out by
          // rsolv/srad, and the triangle with them, as the square of the
          // radius (water at RSOLV=100: 87,000 square Angstroms of
          // closure, an A matrix without a factor, and a heat of -7.7e9).
          auto toward = [&](int a) { return std::min(rsolv / srad(a), 1.0); };
          const V3 e1 = p + toward(i) * (xi - p), e2 = p + toward(j) * (xj - p), e3 = p + toward(k) * (xk - p);
          cr.push_back({phi, kind, 0.8 * norm(cross(e1 - e3, e2 - e3)) / 12.0});
        }
      }
      if (cr.size() % 2 == 1) {
        cosmo_fail("ODD NTRP");
        return false;
      }
      if (cr.size() > 18) {
        cosmo_fail("NTRP TOO LARGE");
        return false;
      }
      if (cr.empty()) {
        if (cut) continue;  // buried circle
        cr.push_back({0.0, 1, 0.0});
        cr.push_back({2.0 * pi, -1, 0.0});
      }
      sort_by_angle(cr);
      for (std::size_t guard = 0; cr.front().kind == -1 && guard < cr.size(); ++guard) {
        cr.front().phi += 2.0 * pi;
        sort_by_angle(cr);
      }

      double free_total = 0.0;
      for (std::size_t a = 0; a + 1 < cr.size(); a += 2) {
        const double phi0 = cr[a].phi, span = cr[a + 1].phi - phi0;
        free_total += span;
        const int np = std::max(static_cast<int>(20.0 * span / (2.0 * pi)) + 1, 2);
        const double h = span / (np - 1);
        for (int p = 0; p < np; ++p) {
          const bool to_j = p % 2 == 0;
          const int rb = to_j ? j : i;
          const V3 xa = to_j ? xi : xj, xb = to_j ? xj : xi;
          const double fa = to_j ? fi : fj, ya = to_j ? yi : yj, yb = to_j ? yj : yi;
          const int lo = std::max(p, 1), hi = std::min(p + 2, np);
          const double phip = phi0 + p * h;
          const V3 qp = x0 + fa * (std::cos(phip) * v1 + std::sin(phip) * v2);
          const V3 k1 = qp + ya * (xa - qp) + ((1.0 - fa) * g) * (xb - xa);
          const V3 c2 = circle(phi0 + (lo - 1) * h), c3 = circle(phi0 + (hi - 1) * h);
          const V3 k2 = c2 + yb * (xb - c2), k3 = c3 + yb * (xb - c3);
          const V3 pos = (1.0 / 2.5) * (0.5 * k1 + k2 + k3);
          double a_p = (hi - lo) * h * (to_j ? pa.bj : pa.bi) / (2.0 * pi);
          if (p == 0) a_p += pa.c * cr[a].tri;
          if (p == np - 1) a_p += pa.c * cr[a + 1].tri;
          if (static_cast<long>(w.owner.size()) >= w.capacity) {
            cosmo_fail("NRS .GT. MAXRS IN SURCLO");
            return false;
          }
          w.piece.insert(w.piece.end(), {pos.x, pos.y, pos.z, a_p});
          w.owner.push_back(rb);
          area += a_p;
          V3 nu = cross(k3 - k2, k1 - k2);
          const double len = norm(nu);
          if (len > 0.0) {
            nu = (1.0 / len) * nu;
            if (dot(nu, pos - xb) < 0.0) nu = -1.0 * nu;
            w.volume += a_p * dot(nu, pos - centre);
          }
        }
      }
      if (free_total > 1.0e-10) {
        if (nipc + 1 > isude.extent(2)) {
          cosmo_fail("NRS .GT. MAXRS IN SURCLO");
          return false;
        }
        ++nipc;
        isude(1, nipc) = i;
        isude(2, nipc) = j;
        sude(1, nipc) = pa.dpi * free_total / (2.0 * pi);
        sude(2, nipc) = pa.dpj * free_total / (2.0 * pi);
      }
    }
  }

  // Attach the pieces to segments, atom by atom.
  sort_pieces(w, n);
  for (std::size_t p = 0; p < w.owner.size(); ++p) {
    const int b = w.owner[p];
    double* pc = &w.piece[4 * p];
    const double threshold = 16.0 * srad(b) * srad(b) / (nat(b) == 1 ? n0(2) : n0(1));
    int best = 0;
    double dmin = 0.0;
    for (int s = w.first[b]; s <= w.last[b]; ++s) {
      const double dx = cosurf(1, s) - pc[0], dy = cosurf(2, s) - pc[1], dz = cosurf(3, s) - pc[2];
      const double d2 = dx * dx + dy * dy + dz * dz;
      if (best == 0 || d2 < dmin) best = s, dmin = d2;
    }
    if (best == 0 || dmin > threshold) {
      if (!insert_segment(w, b, pc)) return false;
      best = w.last[b];
    } else {
      const double as = cosurf(4, best), ap = pc[3], at = as + ap;
      for (int c = 1; c <= 3; ++c) cosurf(c, best) = (as * cosurf(c, best) + ap * pc[c - 1]) / at;
      cosurf(4, best) = at;
    }
    w.owner[p] = best;
  }
  w.pend = sort_pieces(w, nps);
  return true;
}

bool mfinel(const Work& w, int k, std::vector<Fine>& out) {
  using namespace cosmo_c;
  out.clear();
  const int a = iatsp(k);
  const auto& coord = common_arrays_c::coord;
  const double r = srad(a);
  for (int m = 0; m < nar_csm(k); ++m) {
    const int l = w.plist[static_cast<std::size_t>(nsetf(k) + m)];
    const double b[3] = {dirvec(1, l), dirvec(2, l), dirvec(3, l)};
    double u[3];
    turned(w, a, b, u);
    out.push_back({coord(1, a) + r * u[0], coord(2, a) + r * u[1], coord(3, a) + r * u[2], dirvec(4, l) * r * r});
  }
  if (ioldcv != 1 && static_cast<std::size_t>(k) < w.pend.size())
    for (int p = w.pend[k - 1]; p < w.pend[k]; ++p) {
      const double* pc = &w.piece[4 * static_cast<std::size_t>(p)];
      out.push_back({pc[0], pc[1], pc[2], pc[3]});
    }
  if (out.size() > 300) {
    cosmo_fail("MORE THAN 300 POINTS IN A COSMO SEGMENT - USE LARGER NSPA");
    return false;
  }
  return true;
}

}  // namespace karvo::cavity
