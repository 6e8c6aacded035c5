// Unit cells of polymers, layers and crystals: the images needed on each
// side of the central cell, the cell's size, and fractional coordinates.
#include <cmath>
#include <string>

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

using Cell = Fixed2<double, 3, 3>;

double length(const Cell& t, int k) {
  return std::sqrt(t(1, k) * t(1, k) + t(2, k) * t(2, k) + t(3, k) * t(3, k));
}

// Cosine of the angle between vectors u and w, by the law of cosines.
double cosine_between(const Cell& t, int u, int w) {
  const double lu = length(t, u), lw = length(t, w);
  double d = 0.0;
  for (int j = 1; j <= 3; ++j) d += (t(j, w) - t(j, u)) * (t(j, w) - t(j, u));
  return (lu * lu + lw * lw - d) / (2.0 * lu * lw);
}

double sine_between(const Cell& t, int u, int w) {
  const double c = cosine_between(t, u, w);
  return std::sqrt(std::fabs(1.0 - c * c));
}

// Images on one side: the integer part of x, plus 1.  Absurd cells (a
// cut-off far beyond any useful size, vectors nearly parallel) are held to
// a bound that the array sizing then refuses, instead of overflowing.
int images(double x) {
  if (!(x < 1.0e5)) return 100000;
  return static_cast<int>(x) + 1;
}

void too_small(const char* text) {
  files::write_line(chanel_c::iw, text);
}

// A cell of (nearly) no area or volume ends the job: `what` is "Area" or
// "Volume", `units` the units of `size`.
void unreasonably_small(const char* what, double size, const char* units) {
  const std::string text = std::string(what) + " of unit cell unreasonably small";
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, std::string(10, ' ') + text + ":" + fmt::F(size, 9, 6) + " " + units);
  karend(" " + text);
}

}  // namespace

double volume(const Cell& tvec, int n) {
  if (n == 1) return length(tvec, 1);
  if (n == 2) return length(tvec, 1) * length(tvec, 2) * sine_between(tvec, 1, 2);
  const double cx = tvec(2, 1) * tvec(3, 2) - tvec(3, 1) * tvec(2, 2);
  const double cy = tvec(3, 1) * tvec(1, 2) - tvec(1, 1) * tvec(3, 2);
  const double cz = tvec(1, 1) * tvec(2, 2) - tvec(2, 1) * tvec(1, 2);
  return std::fabs(cx * tvec(1, 3) + cy * tvec(2, 3) + cz * tvec(3, 3));
}

void clear_cell_images() {
  using namespace molkst_c;
  l1u = l2u = l3u = 0;
  l11 = l21 = l31 = 0;
  l123 = 1;
}

namespace {

// The limits a cell of the input is held to: each vector at least 1 A long,
// a layer's area and a crystal's volume at least 1, and (without GEO-OK) a
// crystal's faces at least 4 A apart.  A cell past them is refused with its
// reason and ends the job; the energies of such a cell mean nothing, so every
// geometry a job evaluates is held to the same limits.  For a crystal,
// `dist` receives the distances between opposite faces.
bool cell_refused(double dist[3]) {
  using namespace molkst_c;
  using chanel_c::iw;
  const Cell& t = common_arrays_c::tvec;
  const double len1 = length(t, 1);
  if (id == 1) {
    if (len1 < 1.0) {
      const char* m = "  Length of translation vector is too small.";
      too_small(m);
      karend(m);
      return true;
    }
  } else if (id == 2) {
    const double len2 = length(t, 2);
    if (len1 < 1.0 || len2 < 1.0) {
      const char* m =
          len1 < 1.0 ? "  Length of first translation vector is too small." : "  Length of second translation vector is too small.";
      too_small(m);
      karend(m);
      return true;
    }
    // Vectors (nearly) parallel span no layer: as for the volume of a crystal.
    if (const double area = volume(t, 2); area < 1.0) {
      unreasonably_small("Area", area, "Square Angstroms");
      return true;
    }
  } else if (id >= 3) {
    static const char* short_text[3] = {"  Length of first translation vector is too small.",
                                        "  Length of second translation vector is too small.",
                                        "  Length of third translation vector is too small."};
    const char* first = nullptr;
    for (int k = 1; k <= 3; ++k)
      if (length(t, k) < 1.0) {
        too_small(short_text[k - 1]);
        if (!first) first = short_text[k - 1];
      }
    if (first) {
      karend(first);
      return true;
    }
    const double v = volume(t, 3);
    if (v < 1.0) {
      unreasonably_small("Volume", v, "Cubic Angstroms");
      return true;
    }
    const double l2 = length(t, 2), l3 = length(t, 3);
    const double a12 = len1 * l2 * sine_between(t, 1, 2);
    const double a13 = len1 * l3 * sine_between(t, 1, 3);
    const double a23 = l2 * l3 * sine_between(t, 2, 3);
    dist[0] = v / a23;
    dist[1] = v / a13;
    dist[2] = v / a12;
    static const char* faces[3] = {"Distance between faces 2 and 3 is unreasonably small:",
                                   "Distance between faces 1 and 3 is unreasonably small:",
                                   "Distance between faces 1 and 2 is unreasonably small:"};
    if ((dist[0] < 4.0 || dist[1] < 4.0 || dist[2] < 4.0) && find_keyword(keywrd, " GEO-OK") == 0) {
      files::write_line(iw, "");
      files::write_line(iw, "");
      const double lens[3] = {len1, l2, l3};
      for (int k = 0; k < 3; ++k)
        files::write_line(iw, std::string(10, ' ') + "Translation vector length " + std::to_string(k + 1) + ":" +
                                  fmt::F(lens[k], 9, 3) + " Angstroms");
      files::write_line(iw, "");
      for (int k = 0; k < 3; ++k)
        if (dist[k] < 4.0)
          files::write_line(iw, std::string(10, ' ') + faces[k] + fmt::F(dist[k], 6, 3) + " Angstroms, min:" +
                                    fmt::F(4.0, 6, 3));
      files::write_line(iw, std::string(10, ' ') + "To over-ride this safety check, add keyword 'GEO-OK'");
      karend(" One or more translation vectors are unreasonably small");
      return true;
    }
  }
  return false;
}

}  // namespace

bool cell_within_limits() {
  double dist[3];
  return molkst_c::id == 0 || !cell_refused(dist);
}

void setcup() {
  using namespace molkst_c;
  const Cell& t = common_arrays_c::tvec;
  cutofp = 1.0e10;
  clear_cell_images();
  if (id == 0) return;
  int i = find_keyword(keywrd, " CUTOFP");
  cutofp = i > 0 ? keyword_number(keywrd, i) : 30.0;
  double dist[3];
  if (cell_refused(dist)) return;
  const double d = 4.0 / 3.0 * cutofp;
  if (id == 1) {
    l1u = images(d / length(t, 1));
  } else if (id == 2) {
    const double s = sine_between(t, 1, 2);
    l1u = images(d / (length(t, 1) * s));
    l2u = images(d / (length(t, 2) * s));
  } else {
    l1u = images(d / dist[0]);
    l2u = images(d / dist[1]);
    l3u = images(d / dist[2]);
  }
  const long long cells = (2LL * l1u + 1) * (2LL * l2u + 1) * (2LL * l3u + 1);
  l123 = cells > 2000000000LL ? 2000000000 : static_cast<int>(cells);
  l11 = l1u > 0 ? 1 : 0;
  l21 = l2u > 0 ? 1 : 0;
  l31 = l3u > 0 ? 1 : 0;
}

void xyzcry(const Cell& tvec, int n, View2<double> vectors, int channel) {
  Cell t = tvec;
  // Turn about x by y' = c y + s z, z' = c z - s y; about z by x' = c x + s y, y' = c y - s x.
  auto turn = [&](int a, int b, double c, double s) {
    for (int k = 1; k <= 3; ++k) {
      const double u = t(a, k), v = t(b, k);
      t(a, k) = c * u + s * v;
      t(b, k) = c * v - s * u;
    }
    for (int k = 1; k <= n; ++k) {
      const double u = vectors(a, k), v = vectors(b, k);
      vectors(a, k) = c * u + s * v;
      vectors(b, k) = c * v - s * u;
    }
  };
  double s = std::sqrt(t(2, 1) * t(2, 1) + t(3, 1) * t(3, 1));
  if (s > 1e-6) {
    turn(2, 3, t(2, 1) / s, t(3, 1) / s);
    const double r = std::sqrt(t(1, 1) * t(1, 1) + t(2, 1) * t(2, 1));
    turn(1, 2, t(1, 1) / r, t(2, 1) / r);
  }
  s = std::sqrt(t(2, 2) * t(2, 2) + t(3, 2) * t(3, 2));
  if (s > 1e-6) turn(2, 3, t(2, 2) / s, t(3, 2) / s);
  for (int k = 1; k <= 3; ++k) {
    double sq = 0.0;
    for (int j = 1; j <= k; ++j) sq += t(j, k) * t(j, k);
    for (int j = 1; j <= 3; ++j) t(j, k) /= sq;
  }
  for (int k = 1; k <= n; ++k) {
    double x = vectors(1, k), y = vectors(2, k), z = vectors(3, k);
    z /= t(3, 3);
    y -= z * t(2, 3);
    x -= z * t(1, 3);
    y /= t(2, 2);
    x -= y * t(1, 2);
    x /= t(1, 1);
    vectors(1, k) = x;
    vectors(2, k) = y;
    vectors(3, k) = z;
  }
  files::write_line(channel, " Fractional Unit Cell Derivatives");
  for (int k = 1; k <= n; ++k)
    files::write_line(channel, fmt::I(k, 4) + fmt::F(vectors(1, k), 12, 5) + fmt::F(vectors(2, k), 12, 5) +
                                   fmt::F(vectors(3, k), 12, 5));
}

}  // namespace karvo
