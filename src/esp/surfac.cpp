// Points of the ESP job: shells on scaled van der Waals spheres (surfac)
// or the layer of a cubic lattice around the molecule (pdgrid).
#include <cmath>
#include <functional>
#include <string>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "esp/esp_internal.h"
#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

// Van der Waals radii (Angstrom) by element, 0 where none is known.
double vdw_radius(int z) {
  switch (z) {
    case 1: case 2: return 1.20;
    case 3: return 1.37;
    case 4: case 5: return 1.45;
    case 6: case 7: return 1.50;
    case 8: return 1.40;
    case 9: return 1.35;
    case 10: return 1.30;
    case 11: return 1.57;
    case 12: return 1.36;
    case 13: return 1.24;
    case 14: return 1.17;
    case 15: return 1.80;
    case 16: return 1.75;
    case 17: return 1.70;
    case 30: return 1.00;
    case 35: return 2.30;
    // surfac turns this zero into a radius of zero, for which shell_points makes no points and
    // calls karend.
    default: return 0.0;
  }
}

// Williams radii (Angstrom) by element, 0 where none is known.
double williams_radius(int z) {
  switch (z) {
    case 1: return 2.40;
    case 5: return 3.00;
    case 6: return 2.90;
    case 7: return 2.70;
    case 8: return 2.60;
    case 9: return 2.55;
    case 15: return 3.10;
    case 16: return 3.05;
    case 17: return 3.00;
    case 35: return 3.15;
    case 53: return 3.35;
    default: return 0.0;
  }
}

namespace {

// Cartesian coordinates of the real atoms into co, and nat / numat rebuilt
// from the geometry lines without the dummy atoms.
void atoms_of_geometry() {
  using namespace common_arrays_c;
  // coord is copied below by the compact index i, so it has to come out of gmetry with the dummy
  // atoms already dropped.
  gmetry(geo, coord);
  if (molkst_c::karerr) return;
  int n = 0;
  for (int i = 1; i <= molkst_c::natoms; ++i) {
    if (labels(i) == 99) continue;
    nat(++n) = labels(i);
  }
  molkst_c::numat = n;
  // Storage is replaced only when too small, so co and rad may be longer than numat; loops must
  // run to numat, not to the extent.
  if (esp_c::co.extent(2) < n) esp_c::co.allocate(3, n);
  if (esp_c::rad.extent(1) < n) esp_c::rad.allocate(n);
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) esp_c::co(k, i) = coord(k, i);
}

}  // namespace

// Gives the squared distance, which callers compare with squared radii to save the root. Both
// pointers must lead to three consecutive doubles, such as one column of a 3 x n array.
double dist2(const double* a, const double* b) {
  const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
  return x * x + y * y + z * z;
}

// Spreads unit vectors over a sphere in rings of latitude, each ring holding points in proportion
// to its circumference. n is the number wanted on entry and the number made on return, which is
// often smaller: 100 gives nequat = 17, nvert = 8 and nine rings of 1, 6, 12, 15, 17, 15, 12, 6
// and 1, so 85 vectors. u needs room for 3 n values.
void genun(View1<double> u, int& n) {
  const double pi = 3.14159265358979323846;
  const int nequat = static_cast<int>(std::sqrt(n * pi));
  const int nvert = nequat / 2;
  if (nvert == 0) {
    // One vector: the north pole.
    if (n >= 1) {
      u(1) = 0.0;
      u(2) = 0.0;
      u(3) = 1.0;
      n = 1;
    } else {
      n = 0;
    }
    return;
  }
  int nu = 0;
  for (int i = 1; i <= nvert + 1; ++i) {
    const double fi = pi * (i - 1) / nvert;
    const double z = std::cos(fi), xy = std::sin(fi);
    int nhor = static_cast<int>(nequat * xy);
    // At the poles the ring shrinks to nothing, but one vector is still wanted there.
    if (nhor < 1) nhor = 1;
    for (int j = 1; j <= nhor; ++j) {
      const double fj = 2.0 * pi * (j - 1) / nhor;
      // Leaves both loops at once, so u is never written beyond the n vectors the caller made room
      // for.
      if (nu >= n) goto done;
      ++nu;
      u(3 * nu - 2) = std::cos(fj) * xy;
      u(3 * nu - 1) = std::sin(fj) * xy;
      u(3 * nu) = z;
    }
  }
done:
  n = nu;
}

// Tells whether the point lies strictly inside a neighbour's sphere widened by probe; a point
// exactly on the surface does not collide. The tests on single axes reject distant neighbours
// before the full distance is formed. Shape 3 switches the check off.
bool collid(const double* point, double probe, View2<const double> cnbr, View1<const double> rnbr, int nnbr,
            int shape) {
  if (shape == 3) return false;
  for (int i = 1; i <= nnbr; ++i) {
    const double r = rnbr(i) + probe;
    const double dx = point[0] - cnbr(1, i);
    if (std::fabs(dx) >= r) continue;
    const double dy = point[1] - cnbr(2, i);
    if (std::fabs(dy) >= r) continue;
    const double dz = point[2] - cnbr(3, i);
    if (std::fabs(dz) >= r) continue;
    if (r * r > dx * dx + dy * dy + dz * dz) return true;
  }
  return false;
}

std::string layer_scale(int layer, double scale, double scincr) {
  auto f = [](double v) { return trim_both(fmt::F(v, 12, 3)); };
  // The first layer has no increment yet; layer 3 is described as SCALE plus 2 x SCINCR.
  if (layer <= 1) return "SCALE=" + f(scale);
  return "(SCALE=" + f(scale) + " plus " + std::to_string(layer - 1) + " x SCINCR=" + f(scincr) + ")";
}

// A false result comes after karend has been called with the reason, so the caller has only to
// return.
bool layers_asked(int nsurf, std::string_view fit) {
  if (nsurf >= 1) return true;
  const std::string none = "No points were made for the " + std::string(fit) + " fit";
  const std::string why = "NSURF=" + std::to_string(nsurf) + " asks for no layer of points; at least one is needed";
  put(" " + none + "; no charges are fitted");
  put(" " + why);
  karend(none + ": " + why);
  return false;
}

namespace {
// Why atom i's sphere of radius r has no points.
std::string no_points_cause(int i, double r, double dens, const PointLayer& layer) {
  const int z = common_arrays_c::nat(i);
  const std::string atom = "atom " + std::to_string(i) + " (" + trim_both(elemts_c::elemnt(z)) + ")";
  // Tested first because an unknown element also has r = 0 and would otherwise be blamed on a
  // small radius.
  if (vdw_radius(z) <= 0.0) return "No van der Waals radius is known for " + atom + ", so its points cannot be placed";
  const std::string head = "Layer " + std::to_string(layer.number) + " of the points: " + atom + " has the radius " +
                           trim_both(fmt::F(r, 12, 3)) + " Angstrom, " + layer.scale + " times its van der Waals radius, ";
  if (r < 0.01) return head + "and a radius below 0.01 Angstrom makes no points";
  return head + "and DEN=" + trim_both(fmt::F(dens, 14, 4)) +
         " gives it fewer than one point (DEN x 4 pi x radius**2 must be at least 1)";
}
}  // namespace

// Hands to emit each point of the atoms' spheres that no neighbouring sphere covers, which leaves
// the outer surface of the whole set. It returns false after an error reported through karend, and
// also when emit itself returns false to stop early.
bool shell_points(View2<const double> xyz, View1<const double> r, int n, double dens, std::string_view crowded,
                  const PointLayer& layer, const std::function<bool(const double*)>& emit) {
  constexpr int max_neighbours = 200, max_sphere = max_sphere_points;
  Array2<double> cnbr(3, max_neighbours);
  Array1<double> rnbr(max_neighbours);
  Array1<double> u(3 * max_sphere);
  for (int i = 1; i <= n; ++i) {
    const double* ci = &xyz(1, i);
    int nnbr = 0;
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      const double reach = r(i) + r(j);
      // Spheres that do not overlap cannot cover each other's points, so only overlapping ones
      // count as neighbours.
      if (dist2(ci, &xyz(1, j)) >= reach * reach) continue;
      // Checked before the copy below, since cnbr and rnbr have room for 200 entries.
      if (++nnbr > max_neighbours) {
        put(" ERROR  TOO MANY NEIGHBORS:" + fmt::I(nnbr, 5));
        karend(crowded);
        return false;
      }
      for (int k = 1; k <= 3; ++k) cnbr(k, nnbr) = xyz(k, j);
      rnbr(nnbr) = r(j);
    }
    // A radius below 0.01 Angstrom is zero to the program, a negative one
    // too (its square would give a sphere turned inside out), and so is a
    // density that gives no points.
    const double want = r(i) < 0.01 ? 0.0 : dens * 12.566370614359172 * r(i) * r(i);
    // Limits are compared as doubles, so a huge density is capped before the conversion to int.
    // With DEN = 1 and a radius of 1.68 the area gives 35.47, hence 35 wanted, of which genun
    // makes 30.
    int nu = want >= max_sphere ? max_sphere : want >= 1.0 ? static_cast<int>(want) : 0;
    if (nu == 0) {
      put(" VECTOR LENGTH OF ZERO IN SURFAC");
      put(" " + no_points_cause(i, r(i), dens, layer));
      karend("VECTOR LENGTH OF ZERO IN SURFAC");
      return false;
    }
    genun(u, nu);
    for (int k = 1; k <= nu; ++k) {
      double p[3];
      for (int c = 0; c < 3; ++c) p[c] = ci[c] + r(i) * u(3 * (k - 1) + c + 1);
      if (collid(p, 0.0, cnbr, rnbr, nnbr, 1)) continue;
      if (!emit(p)) return false;
    }
  }
  return true;
}

// Adds one layer per call, at the current scale. nesp is not reset here, so successive calls pile
// their layers up in potpt.
void surfac() {
  using namespace esp_c;
  using common_arrays_c::nat;
  atoms_of_geometry();
  if (molkst_c::karerr) return;
  dens = den;
  const int n = molkst_c::numat;
  for (int i = 1; i <= n; ++i) {
    rad(i) = scale * vdw_radius(nat(i));
    // This is a message only; shell_points stops the job when it reaches the atom.
    if (rad(i) < 0.01)
      put(" VAN DER WAALS' RADIUS FOR ATOM " + fmt::I(i, 3) + " IS ZERO, SUPPLY A VALUE IN SUBROUTINE SURFAC)");
  }
  shell_points(co, rad, n, dens, "ERROR.  TOO MANY NEIGHBORS", {layer, layer_scale(layer, scale0, scincr)},
               [](const double* p) {
    add_esp_point(p[0], p[1], p[2]);
    return true;
  });
}

void pdgrid() {
  using namespace esp_c;
  using common_arrays_c::nat;
  // vmax equals the largest value in williams_radius. A larger radius added there needs a larger
  // vmax, or the box would cut off part of the layer.
  constexpr double vmax = 3.35, shell = 1.2, step = 0.8;
  // Unlike surfac, the lattice is made in one go, so the count starts from zero.
  nesp = 0;
  atoms_of_geometry();
  if (molkst_c::karerr) return;
  const int n = molkst_c::numat;
  for (int i = 1; i <= n; ++i) {
    if (williams_radius(nat(i)) > 0.0) continue;
    put(fmt::ld("VAN DER WAALS' RADIUS NOT DEFINED FOR ATOM") + fmt::ld(i));
    put(fmt::ld("IN WILLIAMS SURFACE ROUTINE PDGRID!"));
    karend("VAN DER WAALS' RADIUS NOT DEFINED FOR ATOM IN WILLIAMS SURFACE ROUTINE PDGRID!");
    return;
  }
  double lo[3] = {100000.0, 100000.0, 100000.0}, hi[3] = {-100000.0, -100000.0, -100000.0};
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], co(k + 1, i));
      hi[k] = std::max(hi[k], co(k + 1, i));
    }
  double start[3];
  for (int k = 0; k < 3; ++k) {
    lo[k] -= vmax + shell;
    hi[k] += vmax + shell;
    // Steps down from the origin in whole steps, so the lattice does not shift with the molecule.
    // A lower bound of -4.55 gives a start of -4.8.
    start[k] = -step;
    while (start[k] > lo[k]) start[k] -= step;
  }
  Array1<double> rw(n);
  for (int i = 1; i <= n; ++i) rw(i) = williams_radius(nat(i));
  for (double z = start[2]; z <= hi[2]; z += step)
    for (double y = start[1]; y <= hi[1]; y += step)
      for (double x = start[0]; x <= hi[0]; x += step) {
        const double p[3] = {x, y, z};
        bool near = false, inside = false;
        for (int i = 1; i <= n; ++i) {
          const double d = std::sqrt(dist2(p, co.ptr(1, i)));
          // One atom containing the point rules it out, even if an earlier atom already set near.
          // A point is kept at a distance from rw to rw + 1.2 of some atom: 2.9 to 4.1 Angstrom
          // for carbon.
          if (rw(i) > d) {
            inside = true;
            break;
          }
          if (d <= rw(i) + shell) near = true;
        }
        if (!inside && near) add_esp_point(x, y, z);
      }
}

}  // namespace karvo
