// The PMEP job (AM1): maps of the model potential in a plane (PMEP,
// PMEPR), or charges fitted to it on surface points (QPMEP), with its two
// point generators.
#include <cmath>
#include <new>
#include <string>

#include "esp/esp.h"
#include "esp/esp_internal.h"
#include "geometry/geometry.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

namespace {

// Appends a point; false (after the messages) when the list is full.
bool append(Array2<double>& points, int& npts, const double* p) {
  // itemp_1 is the capacity of points and must be set before a generator runs, as pmep does. The
  // test comes before the count is raised, so a full list is left intact.
  if (npts >= molkst_c::itemp_1) {
    put("");
    put(" ERROR - TO MANY POINTS GENERATED IN SURFAC");
    put("     REDUCE NSURF, SCALE, DEN, OR SCINCR");
    karend("ERROR - TOO MANY POINTS GENERATED IN SURFAC.");
    return false;
  }
  ++npts;
  for (int k = 1; k <= 3; ++k) points(k, npts) = p[k - 1];
  return true;
}

}  // namespace

// Keeps the points of a cubic grid of spacing 0.8 that lie outside the radius of each atom but
// within 1.2 of at least one atom's surface.
void grids(View2<const double> coord, Array2<double>& points, int& npts) {
  using common_arrays_c::nat;
  const int n = molkst_c::numat;
  // The radii are checked before any point is made, because a zero radius would let points be kept
  // right up to the nucleus.
  for (int i = 1; i <= n; ++i) {
    if (williams_radius(nat(i)) > 0.0) continue;
    put(fmt::ld("VAN DER WAALS' RADIUS NOT DEFINED FOR ATOM") + fmt::ld(i));
    put(fmt::ld("IN WILLIAMS SURFACE ROUTINE PDGRID!"));
    karend("VAN DER WAALS' RADIUS NOT DEFINED IN WILLIAMS SURFACE ROUTINE PDGRID!.");
    return;
  }
  double lo[3] = {1.0e30, 1.0e30, 1.0e30}, hi[3] = {-1.0e30, -1.0e30, -1.0e30}, start[3];
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], coord(k + 1, i));
      hi[k] = std::max(hi[k], coord(k + 1, i));
    }
  // The grid is tied to the coordinate origin, not to the molecule: start steps down from -0.8
  // until it is no longer above the lower bound. A bound of -4.55 gives a start of -4.8.
  for (int k = 0; k < 3; ++k) {
    lo[k] -= 3.35 + 1.2;
    hi[k] += 3.35 + 1.2;
    start[k] = -0.8;
    while (start[k] > lo[k]) start[k] -= 0.8;
  }
  for (double z = start[2]; z <= hi[2]; z += 0.8)
    for (double y = start[1]; y <= hi[1]; y += 0.8)
      for (double x = start[0]; x <= hi[0]; x += 0.8) {
        const double p[3] = {x, y, z};
        bool inside = false, near = false;
        // One atom that contains the point rules it out, whatever the others say, so the search
        // stops there. With a radius of 1.5, an atom accepts distances from 1.5 to 2.7.
        for (int i = 1; i <= n && !inside; ++i) {
          const double d = std::sqrt(dist2(p, &coord(1, i))), r = williams_radius(nat(i));
          if (d < r) inside = true;
          else if (d <= r + 1.2) near = true;
        }
        if (!inside && near && !append(points, npts, p)) return;
      }
}

// Makes points on nested surfaces around the molecule, one for each scaling of the van der Waals
// radii. The defaults give four layers, at 1.4, 1.6, 1.8 and 2.0.
void surfa(View2<const double> coord, Array2<double>& points, int& npts) {
  using common_arrays_c::nat;
  const int n = molkst_c::numat;
  const std::string& key = molkst_c::keywrd;
  auto value = [&](const char* w, double def) {
    const int i = index(key, w);
    return i > 0 ? keyword_number(key, i) : def;
  };
  double scale = value("SCALE=", 1.4);
  const double dens = value("DEN=", 1.0), incr = value("SCINCR=", 0.2);
  const int layers = index(key, "NSURF=") > 0 ? nint(value("NSURF=", 4.0)) : 4;
  if (!layers_asked(layers, "MEP")) return;
  // The starting scale is kept because scale itself grows with each layer, while layer_scale is
  // given the first value.
  const double first = scale;
  Array1<double> r(n);
  for (int layer = 1; layer <= layers; ++layer) {
    // The radii depend on the layer, so they are rebuilt each time; a radius near zero is reported
    // without leaving the loop.
    for (int i = 1; i <= n; ++i) {
      r(i) = scale * vdw_radius(nat(i));
      if (r(i) < 0.01)
        put(" VAN DER WAALS' RADIUS FOR ATOM" + fmt::I(i, 3) + " IS ZERO, SUPPLY A VALUE IN SUBROUTINE SURFAC)");
    }
    if (!shell_points(coord, r, n, dens, "TOO MANY NEIGHBORS", {layer, layer_scale(layer, first, incr)},
                      [&](const double* p) { return append(points, npts, p); }))
      return;
    scale += incr;
  }
}

void pmep() {
  using namespace common_arrays_c;
  const int n = molkst_c::numat;
  bool covered = has_keyword(" AM1");
  // The table in mep_screening decides which elements pass. An element it lacks gets alpw = 0,
  // which this test catches.
  for (int i = 1; i <= n && covered; ++i) {
    double alpw, aw;
    mep_screening(nat(i), alpw, aw);
    if (alpw < 0.1) covered = false;
  }
  if (!covered) {
    put(fmt::ld("AM1 PARAMETERS FOR H,C,N,F AND CL ARE AVAILABLE."));
    put(fmt::ld(" PMEP WAS NOT EXECUTED"));
    return;
  }
  const double t0 = second(1);
  gmetry(geo, coord);
  if (molkst_c::karerr) return;
  try {
    // The leading blank keeps QPMEP from matching here, so that job goes on to the point
    // generators and the charge fit.
    if (has_keyword(" PMEP")) {
      mepmap(coord);
    } else {
      // Sets the limit that append checks; ten atoms allow 1500 points.
      molkst_c::itemp_1 = 50 * n + 1000;
      Array2<double> points(3, molkst_c::itemp_1);
      int npts = 0;
      if (index(molkst_c::keywrd, "WILLIAMS") > 0) grids(coord, points, npts);
      else surfa(coord, points, npts);
      // A generator that ended with an error may leave a partial list, which must not reach the
      // fit.
      if (molkst_c::karerr) return;
      mepchg(coord, points, npts);
    }
  } catch (const std::bad_alloc&) {
    memory_error("pmep");
  }
  if (molkst_c::karerr) return;
  put("");
  put(" TIME TO CALCULATE MEP" + fmt::F(second(1) - t0, 9, 2) + " SECONDS");
}

}  // namespace karvo
