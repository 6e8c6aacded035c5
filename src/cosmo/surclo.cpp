// Closure of the cavity surface: for each pair of touching atoms the band
// that a rolling solvent sphere traces between them, cut into pieces along
// the free arcs of their intersection circle, each piece merged into the
// nearest segment of its atom or made a segment of its own.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cosmo/cavity.h"
#include "cosmo/cavity_geometry.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"

namespace karvo::cavity {

namespace {
// This cap stops the gathering of marks as soon as it is reached; the tighter limit of 18 is
// applied after the scan, once the count is known to be even.
constexpr int max_crossings = 50;

using V = V3<double>;
V atom(int i) {
  const auto& c = common_arrays_c::coord;
  return {c(1, i), c(2, i), c(3, i)};
}

// One end of a free arc. Once sorted, with a start in front, marks 0 and 1 bound the first arc, 2
// and 3 the next.
struct Mark {
  double phi;
  int kind;  // +1 a free arc starts, -1 it ends
  double tri;
  int atom, side;  // the crossing sphere and its side (0: the ends of a whole circle)
  double turn;     // added to the angle to keep the first mark an arc's start
};

// Stable exchange sort by angle.
void sort_by_angle(std::vector<Mark>& c) {
  // The strict comparison leaves marks of equal angle in the order they were found.
  for (std::size_t a = 0; a + 1 < c.size(); ++a)
    for (std::size_t b = 0; b + 1 < c.size() - a; ++b)
      if (c[b].phi > c[b + 1].phi) std::swap(c[b], c[b + 1]);
}

// Stable counting sort of the pieces by owner (1..n); returns the running ends.
std::vector<int> sort_pieces(Work& w, int n) {
  // After the running sum, the pieces of owner k lie at end[k-1] up to, but not including, end[k].
  // Owners 2, 1, 2 with n = 2 give end = 0, 1, 3: the second piece moves to place 0, the others to
  // 1 and 2.
  const std::size_t np = w.owner.size();
  std::vector<int> end(static_cast<std::size_t>(n) + 1, 0);
  for (int o : w.owner) ++end[static_cast<std::size_t>(o)];
  for (int k = 1; k <= n; ++k) end[k] += end[k - 1];
  std::vector<int> pos(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 1; k <= n; ++k) pos[k] = end[k - 1];
  std::vector<double> piece(4 * np);
  std::vector<int> owner(np), source(np);
  for (std::size_t p = 0; p < np; ++p) {
    const int o = w.owner[p];
    const int q = pos[static_cast<std::size_t>(o)]++;
    owner[q] = o;
    // The creation number travels with the piece, because each arc records its first piece by that
    // number and the places change with every sort.
    source[q] = w.source[p];
    for (int c = 0; c < 4; ++c) piece[4 * q + c] = w.piece[4 * p + c];
  }
  w.piece.swap(piece);
  w.owner.swap(owner);
  w.source.swap(source);
  return end;
}

// Insert a segment made of one closure piece right after the segments of atom b.
bool insert_segment(Work& w, int b, const double* p) {
  using namespace cosmo_c;
  if (nps + 1 > lenabc) {
    cosmo_fail("NPS IS GREATER THAN LENABC-USE SMALLER NSPA");
    return false;
  }
  // The shift below runs from the last segment down, so no entry is overwritten before it has been
  // copied.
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
  // A new segment holds no grid points. In the middle of the list it therefore keeps the start
  // left at this place, the same as that of the segment moved up; only at the end of the list must
  // a start be worked out, from the segment before.
  if (at == nps) nsetf(at) = nps == 1 ? 1 : nsetf(at - 1) + nar_csm(at - 1);
  w.last[b] = at;
  // Later atoms' segments have all moved up by one, so their ranges must follow.
  for (int i = b + 1; i <= w.numat; ++i) ++w.first[i], ++w.last[i];
  return true;
}
}  // namespace

// Works in two passes: all pieces are made first, then attached to segments. It adds to area,
// w.volume and nipc without resetting them, and needs the neighbour lists, atom frames and segment
// ranges in w beforehand. False is returned only after cosmo_fail has been called.
bool surclo(Work& w) {
  using namespace cosmo_c;
  const int n = w.numat;
  const auto& nat = common_arrays_c::nat;
  const V centre{w.centre[0], w.centre[1], w.centre[2]};
  w.piece.clear();
  w.owner.clear();
  w.source.clear();
  w.arcs.clear();
  std::vector<Mark> cr;
  for (int i = 1; i < n; ++i) {
    if (w.flag[i] != 0) continue;
    const V xi = atom(i);
    for (int e = w.nstart[i]; e < w.nstart[i] + w.nn[i]; ++e) {
      const int j = w.nlist[e];
      // Each pair is taken once, from its lower-numbered atom. A flagged atom gets no band, yet
      // the scan for crossings below does not test the flag, so it still cuts the circles of
      // others.
      if (j <= i || w.flag[j] != 0) continue;
      Circle<double> o;
      if (!pair_circle(xi, atom(j), srad(i), srad(j), rsolv, o)) continue;  // one sphere inside the other

      // Crossing points of the other neighbours' enlarged spheres with the circle.
      cr.clear();
      bool cut = false;
      for (int f = w.nstart[i]; f < w.nstart[i] + w.nn[i]; ++f) {
        const int k = w.nlist[f];
        if (k == j) continue;
        const V xk = atom(k);
        const Cut<double> c = circle_cut(o, xk, srad(k) + rsolv);
        // A value below 1 means sphere k covers some of the circle, and below -1 there are no
        // crossings to record. The flag later tells a buried circle from a wholly free one, as
        // both can end without marks.
        if (c.q < 1.0) cut = true;
        if (c.q < -1.0 || c.q > 1.0) continue;
        for (int sign = -1; sign <= 1; sign += 2) {
          const Crossing<double> x = crossing_point(o, c, sign, xk, srad(k), rsolv);
          bool inside = false;
          for (int h = w.nstart[i]; h < w.nstart[i] + w.nn[i] && !inside; ++h) {
            const int m = w.nlist[h];
            if (m == j || m == k) continue;
            // A crossing covered by a third enlarged sphere cannot bound a free arc.
            inside = srad(m) + rsolv > norm(x.p - atom(m));
          }
          if (inside) continue;
          if (cr.size() >= static_cast<std::size_t>(max_crossings)) {
            cosmo_fail("NTRP TOO LARGE");
            return false;
          }
          // tau is the direction of growing angle. If it leads away from atom k, the circle is
          // leaving that sphere and a free arc starts here.
          const V tau = x.a * o.v2 - x.b * o.v1;
          const int kind = dot(tau, x.p - xk) >= 0.0 ? 1 : -1;
          cr.push_back({x.phi, kind, x.tri, k, sign, 0.0});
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
      // Zero stays for circles bounded by crossings; 1 or 2 names the frame axis from which a
      // whole circle is laid.
      int lay = 0;
      if (cr.empty()) {
        if (cut) continue;  // buried circle
        cr.push_back({0.0, 1, 0.0, 0, 0, 0.0});
        cr.push_back({2.0 * pi, -1, 0.0, 0, 0, 0.0});
        // From the first axis of atom i's frame, or the second where the
        // first lies along the circle's axis.
        const double* f = &w.frame[9 * static_cast<std::size_t>(i - 1)];
        const double along = dot(V{f[0], f[1], f[2]}, o.axis) / o.d;
        // This is the squared sine of the angle between the two axes, so the second is taken
        // within about 5.7 degrees, where the first has almost no component across the circle.
        lay = 1.0 - along * along < 0.01 ? 2 : 1;
        lay_circle(o, V{f[3 * lay - 3], f[3 * lay - 2], f[3 * lay - 1]});
      }
      sort_by_angle(cr);
      // An end in front belongs to an arc that passes through angle zero. An end at 1.0 and a
      // start at 3.0 become a start at 3.0 and an end at 7.283, a span of 4.283. The guard ends
      // the loop if no start exists.
      for (std::size_t guard = 0; cr.front().kind == -1 && guard < cr.size(); ++guard) {
        cr.front().phi += 2.0 * pi;
        cr.front().turn += 2.0 * pi;
        sort_by_angle(cr);
      }

      double free_total = 0.0;
      for (std::size_t a = 0; a + 1 < cr.size(); a += 2) {
        const double phi0 = cr[a].phi, span = cr[a + 1].phi - phi0;
        free_total += span;
        // A whole circle gives 21 pieces and a span of 1.0 gives 4. The minimum of 2 matters
        // because pieces alternate between j and i, so each atom gets at least one from every arc.
        const int np = std::max(static_cast<int>(20.0 * span / (2.0 * pi)) + 1, 2);
        w.arcs.push_back({i, j, cr[a].atom, cr[a].side, cr[a + 1].atom, cr[a + 1].side, np,
                          static_cast<int>(w.owner.size()), lay, cr[a].turn, cr[a + 1].turn});
        for (int p = 0; p < np; ++p) {
          const Piece<double> pc = arc_piece(o, phi0, span, np, p, cr[a].tri, cr[a + 1].tri);
          const int rb = p % 2 == 0 ? j : i;
          const V& xb = p % 2 == 0 ? o.xj : o.xi;
          if (static_cast<long>(w.owner.size()) >= w.capacity) {
            cosmo_fail("NRS .GT. MAXRS IN SURCLO");
            return false;
          }
          w.piece.insert(w.piece.end(), {pc.pos.x, pc.pos.y, pc.pos.z, pc.area});
          // Must come before the push to owner, whose size is still this piece's own index.
          w.source.push_back(static_cast<int>(w.owner.size()));
          w.owner.push_back(rb);
          area += pc.area;
          // The normal comes from two edges of the piece and is turned away from its atom. Area
          // times height over the centre is three times the volume of the cone on the piece; the
          // third is not applied here. A piece with no normal adds area only.
          V nu = cross(pc.k3 - pc.k2, pc.k1 - pc.k2);
          const double len = norm(nu);
          if (len > 0.0) {
            nu = (1.0 / len) * nu;
            if (dot(nu, pc.pos - xb) < 0.0) nu = -1.0 * nu;
            w.volume += pc.area * dot(nu, pc.pos - centre);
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
      }
    }
  }

  // Attach the pieces to segments, atom by atom.
  sort_pieces(w, n);
  // Atoms are taken in ascending order, so a segment inserted after those of atom b never
  // renumbers one already stored in w.owner.
  for (std::size_t p = 0; p < w.owner.size(); ++p) {
    const int b = w.owner[p];
    double* pc = &w.piece[4 * p];
    // A limit on the squared distance: radius 2 with an n0 entry of 16 gives 4, a reach of 2.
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
      // The segment moves to the area-weighted mean: areas 3 and 1 shift it a quarter of the way
      // to the piece.
      const double as = cosurf(4, best), ap = pc[3], at = as + ap;
      for (int c = 1; c <= 3; ++c) cosurf(c, best) = (as * cosurf(c, best) + ap * pc[c - 1]) / at;
      cosurf(4, best) = at;
    }
    w.owner[p] = best;
  }
  // The owners are now segments, so this second sort makes w.pend the index by segment that mfinel
  // reads.
  w.pend = sort_pieces(w, nps);
  return true;
}

// Replaces out with the surface points of segment k, each with its area: first the grid directions
// turned into the atom's frame and scaled to its radius, then the closure pieces attached to it.
bool mfinel(const Work& w, int k, std::vector<Fine>& out) {
  using namespace cosmo_c;
  out.clear();
  const int a = iatsp(k);
  const auto& coord = common_arrays_c::coord;
  const double r = srad(a);
  for (int m = 0; m < w.pcount[k]; ++m) {
    const int l = w.plist[static_cast<std::size_t>(w.pfirst[k] + m)];
    const double b[3] = {dirvec(1, l), dirvec(2, l), dirvec(3, l)};
    double u[3];
    turned(w, a, b, u);
    out.push_back({coord(1, a) + r * u[0], coord(2, a) + r * u[1], coord(3, a) + r * u[2], dirvec(4, l) * r * r});
  }
  // The size test skips the pieces while w.pend does not reach segment k, as when it is still
  // empty.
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

// Joins the lists of segments 1 to n; those of segment k lie at at[k-1] up to, but not including,
// at[k].
bool all_fine(const Work& w, int n, std::vector<Fine>& fine, std::vector<long>& at) {
  fine.clear();
  at.assign(static_cast<std::size_t>(n) + 1, 0);
  std::vector<Fine> one;
  for (int k = 1; k <= n; ++k) {
    if (!mfinel(w, k, one)) return false;
    at[static_cast<std::size_t>(k - 1)] = static_cast<long>(fine.size());
    fine.insert(fine.end(), one.begin(), one.end());
  }
  at[static_cast<std::size_t>(n)] = static_cast<long>(fine.size());
  return true;
}

}  // namespace karvo::cavity
