// Geometries of the LMO tests (Cartesian, every coordinate flagged).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace karvo::vorlan_test {

inline const char* const methane_geometry =
    "C 0.0 1 0.0 1 0.0 1\nH 0.63 1 0.63 1 0.63 1\nH -0.63 1 -0.63 1 0.63 1\nH -0.63 1 0.63 1 -0.63 1\n"
    "H 0.63 1 -0.63 1 -0.63 1\n";
inline const char* const water_geometry = "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n";
// Methanethiol and water: sp, s and, under PM6, d orbitals on sulfur, and
// two molecules that share no LMO.
inline const char* const thiol_water_geometry =
    "C 0.0 1 0.0 1 0.0 1\nS 1.82 1 0.0 1 0.0 1\nH 2.15 1 1.33 1 0.0 1\nH -0.36 1 1.03 1 0.0 1\n"
    "H -0.36 1 -0.51 1 0.89 1\nH -0.36 1 -0.51 1 -0.89 1\nO 3.9 1 2.2 1 0.5 1\nH 4.6 1 2.8 1 0.4 1\n"
    "H 3.3 1 2.5 1 1.2 1\n";

// Waters on a 3.1 Angstrom grid (liquid density), nearest the centre first,
// each turned by a fixed rotation; the first water's coordinates flagged.
// The same droplet as bench/vorlan/droplet.py.
inline std::string droplet(int waters) {
  const int n = static_cast<int>(std::ceil(std::cbrt(3.0 * waters))) + 2;
  std::vector<std::array<int, 3>> sites;
  for (int i = -n; i <= n; ++i)
    for (int j = -n; j <= n; ++j)
      for (int k = -n; k <= n; ++k) sites.push_back({i, j, k});
  std::stable_sort(sites.begin(), sites.end(), [](const auto& a, const auto& b) {
    const int ra = a[0] * a[0] + a[1] * a[1] + a[2] * a[2], rb = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
    return ra != rb ? ra < rb : a < b;
  });
  const double pi = std::acos(-1.0), oh = 0.96, hoh = 104.5 * pi / 180.0;
  const double local[3][3] = {{0.0, 0.0, 0.0}, {oh, 0.0, 0.0}, {oh * std::cos(hoh), oh * std::sin(hoh), 0.0}};
  std::string text;
  for (int w = 0; w < waters; ++w) {
    const int k = w + 1;
    const double a = std::fmod(k * 0.6180339887, 1.0) * 2.0 * pi;
    const double b = std::acos(1.0 - 2.0 * std::fmod(k * 0.7548776662, 1.0));
    const double c = std::fmod(k * 0.5698402910, 1.0) * 2.0 * pi;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
                 sc = std::sin(c);
    const double r[3][3] = {{ca * cc - sa * cb * sc, -ca * sc - sa * cb * cc, sa * sb},
                            {sa * cc + ca * cb * sc, -sa * sc + ca * cb * cc, -ca * sb},
                            {sb * sc, sb * cc, cb}};
    for (int atom = 0; atom < 3; ++atom) {
      text += atom == 0 ? "O" : "H";
      for (int m = 0; m < 3; ++m) {
        double x = 3.1 * sites[w][m];
        for (int q = 0; q < 3; ++q) x += r[m][q] * local[atom][q];
        char buf[40];
        std::snprintf(buf, sizeof buf, " %.6f %d", x, w == 0 ? 1 : 0);
        text += buf;
      }
      text += "\n";
    }
  }
  return text;
}

}  // namespace karvo::vorlan_test
