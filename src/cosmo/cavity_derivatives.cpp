// The cavity of a build as a smooth function of the atom positions: the
// same frame atoms, basis points, free arcs and pieces at other positions
// (the cavity carried to nearby geometries), and the derivatives of an
// energy of the segments and their fine points taken back to the atoms.
// A segment's centre is the area-weighted mean of its part on its atom's
// sphere (at the normalised sum of its basis points, turned with the
// atom's frame) and of the closure pieces merged into it; its area is the
// sum of theirs.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "cosmo/cavity.h"
#include "cosmo/cavity_geometry.h"
#include "cosmo/cosmo_c.h"
#include "modules/common_arrays_c.h"

namespace karvo::cavity {

namespace {

namespace cc = cosmo_c;
using D9 = Dual<9>;
using D12 = Dual<12>;

template <class T>
V3<T> position(int a, int slot) {
  const auto& c = common_arrays_c::coord;
  V3<T> x;
  if constexpr (std::is_same_v<T, double>) {
    x = {c(1, a), c(2, a), c(3, a)};
  } else {
    x.x.v = c(1, a), x.y.v = c(2, a), x.z.v = c(3, a);
    x.x.d[3 * slot] = x.y.d[3 * slot + 1] = x.z.d[3 * slot + 2] = 1.0;
  }
  return x;
}

// Frame of atom i with its recorded atoms, the coordinates of atom i, its
// first and its second frame atom in derivative slots s0, s1, s2.
template <class T>
void atom_frame(const Work& w, int i, T* f, int s0 = 0, int s1 = 1, int s2 = 2) {
  const int a1 = w.frame_atoms[2 * static_cast<std::size_t>(i - 1)], a2 = w.frame_atoms[2 * static_cast<std::size_t>(i - 1) + 1];
  const V3<T> xi = position<T>(i, s0);
  frame_axes(xi, a1 > 0 ? position<T>(a1, s1) : xi, a2 > 0 ? position<T>(a2, s2) : xi, a1 > 0, a2 > 0, f);
}

// The atoms an arc's pieces move with, in derivative slots 0 .. 3: the
// pair, then the two crossing atoms, or for a whole circle the atoms that
// set the first atom's frame (0: none).
void arc_atoms(const Work& w, const Arc& arc, int* atoms) {
  atoms[0] = arc.i, atoms[1] = arc.j, atoms[2] = arc.ka, atoms[3] = arc.kb;
  if (arc.lay > 0)
    for (int s = 0; s < 2; ++s) atoms[2 + s] = w.frame_atoms[2 * static_cast<std::size_t>(arc.i - 1) + s];
}

// The pieces of one arc, its atoms in the slots of arc_atoms; false when
// the arc's circle is gone (one sphere inside the other).
template <class T>
bool arc_pieces(const Work& w, const Arc& arc, std::vector<Piece<T>>& out) {
  using cc::rsolv;
  using cc::srad;
  out.clear();
  Circle<T> o;
  if (!pair_circle(position<T>(arc.i, 0), position<T>(arc.j, 1), srad(arc.i), srad(arc.j), rsolv, o)) return false;
  T phi[2] = {T{0.0}, T{2.0 * pi}}, tri[2] = {T{0.0}, T{0.0}};
  if (arc.lay > 0) {
    T f[9];
    atom_frame(w, arc.i, f, 0, 2, 3);
    lay_circle(o, V3<T>{f[3 * arc.lay - 3], f[3 * arc.lay - 2], f[3 * arc.lay - 1]});
  }
  const int atoms[2] = {arc.ka, arc.kb}, sides[2] = {arc.sa, arc.sb};
  const double turns[2] = {arc.turn_a, arc.turn_b};
  for (int e = 0; e < 2; ++e) {
    if (atoms[e] == 0) continue;
    const int k = atoms[e];
    const V3<T> xk = position<T>(k, 2 + e);
    const Cut<T> c = circle_cut(o, xk, srad(k) + rsolv);
    const Crossing<T> x = crossing_point(o, c, sides[e], xk, srad(k), rsolv);
    phi[e] = x.phi + turns[e];
    tri[e] = x.tri;
  }
  const T span = phi[1] - phi[0];
  for (int p = 0; p < arc.np; ++p) out.push_back(arc_piece(o, phi[0], span, arc.np, p, tri[0], tri[1]));
  return true;
}

// The part of segment k on its atom's sphere: the unit normal in the
// atom's frame and the area (0 for a segment made of closure pieces alone).
void sphere_part(const Work& w, int k, double* n, double& s) {
  const double r = cc::srad(cc::iatsp(k));
  n[0] = n[1] = n[2] = 0.0;
  s = 0.0;
  for (int m = 0; m < w.pcount[k]; ++m) {
    const int l = w.plist[static_cast<std::size_t>(w.pfirst[k] + m)];
    for (int c = 0; c < 3; ++c) n[c] += cc::dirvec(4, l) * cc::dirvec(c + 1, l);
    s += cc::dirvec(4, l) * r * r;
  }
  const double len = std::sqrt(std::max(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0e-20));
  for (int c = 0; c < 3; ++c) n[c] /= len;
}

// The place in w.piece of each piece by the order the pieces were made.
std::vector<int> piece_slots(const Work& w) {
  std::vector<int> slot(w.source.size());
  for (std::size_t p = 0; p < w.source.size(); ++p) slot[static_cast<std::size_t>(w.source[p])] = static_cast<int>(p);
  return slot;
}

}  // namespace

bool replay(Work& w) {
  const int numat = w.numat;
  for (int i = 1; i <= numat; ++i) atom_frame(w, i, &w.frame[9 * static_cast<std::size_t>(i - 1)]);
  const std::vector<int> slot = piece_slots(w);
  std::vector<Piece<double>> pieces;
  for (const Arc& arc : w.arcs) {
    if (!arc_pieces(w, arc, pieces)) return false;
    for (int p = 0; p < arc.np; ++p) {
      double* pc = &w.piece[4 * static_cast<std::size_t>(slot[static_cast<std::size_t>(arc.first + p)])];
      pc[0] = pieces[p].pos.x, pc[1] = pieces[p].pos.y, pc[2] = pieces[p].pos.z, pc[3] = pieces[p].area;
    }
  }
  const auto& coord = common_arrays_c::coord;
  for (int k = 1; k <= cc::nps; ++k) {
    const int a = cc::iatsp(k);
    double n[3], s, u[3];
    sphere_part(w, k, n, s);
    turned(w, a, n, u);
    double sum[3], total = s;
    for (int c = 0; c < 3; ++c) sum[c] = s * (coord(c + 1, a) + cc::srad(a) * u[c]);
    if (static_cast<std::size_t>(k) < w.pend.size())
      for (int p = w.pend[k - 1]; p < w.pend[k]; ++p) {
        const double* pc = &w.piece[4 * static_cast<std::size_t>(p)];
        for (int c = 0; c < 3; ++c) sum[c] += pc[3] * pc[c];
        total += pc[3];
      }
    for (int c = 0; c < 3; ++c) cc::cosurf(c + 1, k) = sum[c] / total;
    cc::cosurf(4, k) = total;
  }
  return true;
}

void pull_back(const Work& w, const Adjoints& g, Array2<double>& dxyz) {
  const int numat = w.numat, nps = cc::nps;
  // What the energy gains as each atom's frame axes move (3 x 3 per atom:
  // lab component, axis) and as each piece moves or grows.
  std::vector<double> axes(9 * static_cast<std::size_t>(numat), 0.0), piece(4 * w.owner.size(), 0.0);
  for (int k = 1; k <= nps; ++k) {
    const int a = cc::iatsp(k);
    const double r = cc::srad(a);
    double n[3], s;
    sphere_part(w, k, n, s);
    const double total = cc::cosurf(4, k);
    const double* ck = &g.centre[3 * static_cast<std::size_t>(k - 1)];
    double* m = &axes[9 * static_cast<std::size_t>(a - 1)];
    auto on_sphere = [&](const double* bar, const double* u) {
      for (int c = 0; c < 3; ++c) {
        dxyz(c + 1, a) += bar[c];
        for (int q = 0; q < 3; ++q) m[3 * c + q] += r * bar[c] * u[q];
      }
    };
    if (s > 0.0) {
      const double bar[3] = {ck[0] * s / total, ck[1] * s / total, ck[2] * s / total};
      on_sphere(bar, n);
    }
    const double* fine = &g.fine[4 * static_cast<std::size_t>(g.at[k - 1])];
    for (int e = 0; e < w.pcount[k]; ++e) {
      const int l = w.plist[static_cast<std::size_t>(w.pfirst[k] + e)];
      const double u[3] = {cc::dirvec(1, l), cc::dirvec(2, l), cc::dirvec(3, l)};
      on_sphere(fine + 4 * e, u);
    }
    if (static_cast<std::size_t>(k) >= w.pend.size()) continue;
    const double* centre = &cc::cosurf(1, k);
    for (int p = w.pend[k - 1], e = w.pcount[k]; p < w.pend[k]; ++p, ++e) {
      const double* pc = &w.piece[4 * static_cast<std::size_t>(p)];
      double* bar = &piece[4 * static_cast<std::size_t>(p)];
      double moved = 0.0;
      for (int c = 0; c < 3; ++c) {
        bar[c] = ck[c] * pc[3] / total + fine[4 * e + c];
        moved += ck[c] * (pc[c] - centre[c]);
      }
      bar[3] = moved / total + g.area[static_cast<std::size_t>(k - 1)] + fine[4 * e + 3];
    }
  }
  // The frames turn with their atoms.
  for (int i = 1; i <= numat; ++i) {
    const double* m = &axes[9 * static_cast<std::size_t>(i - 1)];
    bool any = false;
    for (int e = 0; e < 9; ++e) any = any || m[e] != 0.0;
    if (!any) continue;
    D9 f[9];
    atom_frame(w, i, f);
    double d[9] = {};
    for (int q = 0; q < 3; ++q)
      for (int c = 0; c < 3; ++c)
        for (int e = 0; e < 9; ++e) d[e] += m[3 * c + q] * f[3 * q + c].d[e];
    const int atoms[3] = {i, w.frame_atoms[2 * static_cast<std::size_t>(i - 1)],
                          w.frame_atoms[2 * static_cast<std::size_t>(i - 1) + 1]};
    for (int s = 0; s < 3; ++s)
      if (atoms[s] > 0)
        for (int c = 0; c < 3; ++c) dxyz(c + 1, atoms[s]) += d[3 * s + c];
  }
  // The pieces move with the atoms of their arcs.
  const std::vector<int> slot = piece_slots(w);
  std::vector<Piece<D12>> pieces;
  for (const Arc& arc : w.arcs) {
    if (!arc_pieces(w, arc, pieces)) continue;
    double d[12] = {};
    for (int p = 0; p < arc.np; ++p) {
      const double* bar = &piece[4 * static_cast<std::size_t>(slot[static_cast<std::size_t>(arc.first + p)])];
      const Piece<D12>& pc = pieces[p];
      for (int e = 0; e < 12; ++e)
        d[e] += bar[0] * pc.pos.x.d[e] + bar[1] * pc.pos.y.d[e] + bar[2] * pc.pos.z.d[e] + bar[3] * pc.area.d[e];
    }
    int atoms[4];
    arc_atoms(w, arc, atoms);
    for (int s = 0; s < 4; ++s)
      if (atoms[s] > 0)
        for (int c = 0; c < 3; ++c) dxyz(c + 1, atoms[s]) += d[3 * s + c];
  }
}

void rates(const Work& w, int atom, int axis, Rates& t) {
  const int numat = w.numat, nps = cc::nps, c0 = axis - 1;
  t.centre.assign(3 * static_cast<std::size_t>(nps), 0.0);
  t.area.assign(static_cast<std::size_t>(nps), 0.0);
  t.at.assign(static_cast<std::size_t>(nps) + 1, 0);
  t.moved.clear();
  for (int k = 1; k <= nps; ++k) {
    const int pieces = static_cast<std::size_t>(k) < w.pend.size() ? w.pend[k] - w.pend[k - 1] : 0;
    t.at[k] = t.at[k - 1] + w.pcount[k] + pieces;
  }
  t.fine.assign(4 * static_cast<std::size_t>(t.at[nps]), 0.0);
  // How each frame turns: 9 rates per atom, none for frames the atom does not set.
  std::vector<double> turn(9 * static_cast<std::size_t>(numat), 0.0);
  std::vector<char> turns(static_cast<std::size_t>(numat) + 1, 0);
  for (int i = 1; i <= numat; ++i) {
    const int atoms[3] = {i, w.frame_atoms[2 * static_cast<std::size_t>(i - 1)],
                          w.frame_atoms[2 * static_cast<std::size_t>(i - 1) + 1]};
    if (atoms[0] != atom && atoms[1] != atom && atoms[2] != atom) continue;
    D9 f[9];
    atom_frame(w, i, f);
    for (int s = 0; s < 3; ++s)
      if (atoms[s] == atom)
        for (int e = 0; e < 9; ++e) turn[9 * static_cast<std::size_t>(i - 1) + e] += f[e].d[3 * s + c0];
    turns[i] = 1;
  }
  // How the pieces move and grow.
  std::vector<double> piece(4 * w.owner.size(), 0.0);
  const std::vector<int> slot = piece_slots(w);
  std::vector<Piece<D12>> pieces;
  for (const Arc& arc : w.arcs) {
    int atoms[4];
    arc_atoms(w, arc, atoms);
    if (atoms[0] != atom && atoms[1] != atom && atoms[2] != atom && atoms[3] != atom) continue;
    if (!arc_pieces(w, arc, pieces)) continue;
    for (int p = 0; p < arc.np; ++p) {
      double* r = &piece[4 * static_cast<std::size_t>(slot[static_cast<std::size_t>(arc.first + p)])];
      for (int s = 0; s < 4; ++s) {
        if (atoms[s] != atom) continue;
        const int e = 3 * s + c0;
        r[0] += pieces[p].pos.x.d[e], r[1] += pieces[p].pos.y.d[e], r[2] += pieces[p].pos.z.d[e];
        r[3] += pieces[p].area.d[e];
      }
    }
  }
  for (int k = 1; k <= nps; ++k) {
    const int a = cc::iatsp(k);
    const double r = cc::srad(a);
    const bool sphere_moves = a == atom || turns[a] != 0;
    const double* f = &turn[9 * static_cast<std::size_t>(a - 1)];
    auto on_sphere = [&](const double* u, double* out) {
      for (int c = 0; c < 3; ++c) out[c] = (a == atom && c == c0 ? 1.0 : 0.0) + r * (u[0] * f[c] + u[1] * f[3 + c] + u[2] * f[6 + c]);
    };
    bool moved = false;
    double* fine = &t.fine[4 * static_cast<std::size_t>(t.at[k - 1])];
    double sum[3] = {0.0, 0.0, 0.0}, grow = 0.0;
    if (sphere_moves) {
      moved = true;
      double n[3], s;
      sphere_part(w, k, n, s);
      if (s > 0.0) {
        on_sphere(n, sum);
        for (int c = 0; c < 3; ++c) sum[c] *= s;
      }
      for (int e = 0; e < w.pcount[k]; ++e) {
        const int l = w.plist[static_cast<std::size_t>(w.pfirst[k] + e)];
        const double u[3] = {cc::dirvec(1, l), cc::dirvec(2, l), cc::dirvec(3, l)};
        on_sphere(u, fine + 4 * e);
      }
    }
    if (static_cast<std::size_t>(k) < w.pend.size())
      for (int p = w.pend[k - 1], e = w.pcount[k]; p < w.pend[k]; ++p, ++e) {
        const double* pc = &w.piece[4 * static_cast<std::size_t>(p)];
        const double* dp = &piece[4 * static_cast<std::size_t>(p)];
        if (dp[0] == 0.0 && dp[1] == 0.0 && dp[2] == 0.0 && dp[3] == 0.0) continue;
        moved = true;
        for (int c = 0; c < 4; ++c) fine[4 * e + c] = dp[c];
        for (int c = 0; c < 3; ++c) sum[c] += dp[3] * pc[c] + pc[3] * dp[c];
        grow += dp[3];
      }
    if (!moved) continue;
    const double total = cc::cosurf(4, k);
    t.area[static_cast<std::size_t>(k - 1)] = grow;
    for (int c = 0; c < 3; ++c)
      t.centre[3 * static_cast<std::size_t>(k - 1) + c] = (sum[c] - grow * cc::cosurf(c + 1, k)) / total;
    t.moved.push_back(k);
  }
}

}  // namespace karvo::cavity
