// Geodesic point sets on the unit sphere, from an icosahedron whose edges
// are cut into m parts (k = 0), with the centres of the small triangles
// added (k = 1): n = 10*3**k*m**2 + 2 points with solid-angle weights.
#include <cmath>

#include "cosmo/cosmo.h"
#include "modules/chanel_c.h"
#include "modules/files.h"

namespace karvo {

namespace {
// Vertex numbers run from 1 to 12 as in v, whose row 0 stays unused. Each edge appears once, so a
// point on an edge shared by two faces is made only once.
constexpr int kset[30][2] = {{1, 2},  {1, 3},  {1, 4},   {1, 5},  {1, 6},  {12, 11}, {12, 10}, {12, 9}, {12, 8}, {12, 7},
                             {2, 3},  {3, 4},  {4, 5},   {5, 6},  {6, 2},  {7, 8},   {8, 9},   {9, 10}, {10, 11}, {11, 7},
                             {2, 7},  {7, 3},  {3, 8},   {8, 4},  {4, 9},  {9, 5},   {5, 10},  {10, 6}, {6, 11}, {11, 2}};
constexpr int fset[20][3] = {{1, 2, 3},   {1, 3, 4},   {1, 4, 5},  {1, 5, 6},   {1, 6, 2},   {12, 11, 10}, {12, 10, 9},
                             {12, 9, 8},  {12, 8, 7},  {12, 7, 11}, {2, 3, 7},  {3, 4, 8},   {4, 5, 9},    {5, 6, 10},
                             {6, 2, 11},  {7, 8, 3},   {8, 9, 4},  {9, 10, 5},  {10, 11, 6}, {11, 7, 2}};

long nearest(double x) { return static_cast<long>(std::lround(x)); }
}  // namespace

// Columns of points come out in a fixed order: the 12 vertices, then the points inside edges, then
// face by face. The array needs four rows (x, y, z, weight) and room for n columns, never fewer
// than 12.
void dvfill(int n, View2<double> points) {
  const double pi = 3.14159265358979323846;
  const double s5 = 1.0 / std::sqrt(5.0);
  // The 12 vertices, turned by one radian about the third axis.
  double v[13][3];
  v[1][0] = -1.0, v[1][1] = 0.0, v[1][2] = 0.0;
  v[12][0] = 1.0, v[12][1] = 0.0, v[12][2] = 0.0;
  // Two rings of five at heights -s5 and s5, the second turned by 36 degrees against the first;
  // 1/5 + 4/5 = 1 puts them on the unit sphere.
  for (int k = 1; k <= 5; ++k) {
    double b = 1.0 + 2.0 * pi * k / 5.0;
    v[1 + k][0] = -s5, v[1 + k][1] = 2.0 * s5 * std::cos(b), v[1 + k][2] = 2.0 * s5 * std::sin(b);
    b = 1.0 + pi / 5.0 + 2.0 * pi * k / 5.0;
    v[6 + k][0] = s5, v[6 + k][1] = 2.0 * s5 * std::cos(b), v[6 + k][2] = 2.0 * s5 * std::sin(b);
  }
  const double c1 = std::cos(1.0), s1 = std::sin(1.0);
  for (int i = 1; i <= 12; ++i) {
    const double x = v[i][0], y = v[i][1];
    v[i][0] = x * c1 + y * s1;
    v[i][1] = y * c1 - x * s1;
  }
  for (int i = 1; i <= 12; ++i) {
    for (int c = 0; c < 3; ++c) points(c + 1, i) = v[i][c];
    points(4, i) = 5.0;
  }

  // t is 3**k*m**2. For n = 42, t = 4 gives m = 2 and k = 0; for n = 122, t = 12 is no square, so
  // k = 1 and t / 3 = 4 gives m = 2.
  const long t = (n - 2) / 10;
  long m = nearest(std::sqrt(static_cast<double>(t)));
  int k = 0;
  if (m * m != t) {
    k = 1;
    m = nearest(std::sqrt(static_cast<double>(t / 3)));
  }
  // Catches what the integer divisions dropped: n = 50 also gives t = 4 and m = 2, but that makes
  // only 42 points.
  if (n != 10 * (k == 1 ? 3 : 1) * m * m + 2) {
    files::write_line(chanel_c::iw, " VALUE OF NPPA NOT ALLOWED: IT MUST BE 10*3**K*M**2+2");
    return;
  }

  long np = 12;
  // The three factors sum to m in every call, so a point lies on the flat face enlarged m times
  // until the last loop projects it.
  auto add = [&](double a, const double* va, double b, const double* vb, double c, const double* vc) {
    ++np;
    for (int q = 0; q < 3; ++q) points(q + 1, np) = a * va[q] + b * vb[q] + c * vc[q];
  };
  const double zero[3] = {0.0, 0.0, 0.0};
  for (const auto& e : kset)
    for (long j = 1; j <= m - 1; ++j) add(static_cast<double>(m - j), v[e[0]], static_cast<double>(j), v[e[1]], 0.0, zero);
  for (const auto& f : fset) {
    const double *va = v[f[0]], *vb = v[f[1]], *vc = v[f[2]];
    // Strictly interior grid points only, since edges and vertices are already in; m = 3 gives one
    // per face.
    for (long i = 1; i <= m - 1; ++i)
      for (long j = 1; j <= m - 1 - i; ++j)
        add(static_cast<double>(m - i - j), va, static_cast<double>(i), vb, static_cast<double>(j), vc);
    // Centres of the m(m+1)/2 upright small triangles, then of the m(m-1)/2 inverted ones,
    // together m**2 per face.
    if (k == 1) {
      for (long i = 0; i <= m - 1; ++i)
        for (long j = 0; j <= m - 1 - i; ++j) add(m - i - j - 2.0 / 3.0, va, i + 1.0 / 3.0, vb, j + 1.0 / 3.0, vc);
      if (m >= 2)
        for (long i = 0; i <= m - 2; ++i)
          for (long j = 0; j <= m - 2 - i; ++j) add(m - i - j - 4.0 / 3.0, va, i + 2.0 / 3.0, vb, j + 2.0 / 3.0, vc);
    }
  }

  // Unit length; weights 5 for the vertices and 6 (m/r)**2 for the rest, scaled to 4 pi.
  double sum = 0.0;
  for (long i = 1; i <= np; ++i) {
    const double r = std::sqrt(points(1, i) * points(1, i) + points(2, i) * points(2, i) + points(3, i) * points(3, i));
    for (int q = 1; q <= 3; ++q) points(q, i) /= r;
    // Needs r from before the division, and relies on the vertices filling the first 12 columns.
    if (i > 12) points(4, i) = 6.0 * (m / r) * (m / r);
    sum += points(4, i);
  }
  for (long i = 1; i <= np; ++i) points(4, i) *= 4.0 * pi / sum;
}

}  // namespace karvo
