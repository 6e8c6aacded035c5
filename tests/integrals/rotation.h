// Rotations of a pair geometry and of the orbitals on its atoms, for the
// invariance tests of the integrals.
#pragma once

#include <cmath>
#include <random>

namespace karvo::testing {

struct Mat3 {
  double a[3][3];
};

// Rotation by angle t about the unit vector along (x, y, z).
inline Mat3 rotation(double x, double y, double z, double t) {
  double n = std::sqrt(x * x + y * y + z * z);
  x /= n;
  y /= n;
  z /= n;
  double c = std::cos(t), s = std::sin(t), k = 1.0 - c;
  return {{{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
           {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
           {z * x * k - y * s, z * y * k + x * s, c + z * z * k}}};
}

inline void apply(const Mat3& q, const double* v, double* out) {
  for (int i = 0; i < 3; ++i) out[i] = q.a[i][0] * v[0] + q.a[i][1] * v[1] + q.a[i][2] * v[2];
}

// u[l][k]: coefficient of orbital l in orbital k rotated by q (orbitals s,
// px, py, pz, dx2-y2, dxz, dz2, dyz, dxy), so that a density matrix P of the
// atom becomes u P u^T and a block X between two atoms u X u^T.
inline void orbital_rotation(const Mat3& q, double u[9][9]) {
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) u[i][j] = 0.0;
  u[0][0] = 1.0;
  for (int l = 0; l < 3; ++l)
    for (int k = 0; k < 3; ++k) u[l + 1][k + 1] = q.a[l][k];
  // d functions as quadratic forms r^T M r of equal norm.
  const double h = std::sqrt(3.0) / 2.0;
  double m[5][3][3] = {};
  m[0][0][0] = h;
  m[0][1][1] = -h;
  m[1][0][2] = m[1][2][0] = h;
  m[2][0][0] = m[2][1][1] = -0.5;
  m[2][2][2] = 1.0;
  m[3][1][2] = m[3][2][1] = h;
  m[4][0][1] = m[4][1][0] = h;
  for (int k = 0; k < 5; ++k) {
    double r[3][3] = {};  // q m_k q^T
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) r[i][j] += q.a[i][a] * m[k][a][b] * q.a[j][b];
    for (int l = 0; l < 5; ++l) {
      double dot = 0.0;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) dot += m[l][i][j] * r[i][j];
      u[l + 4][k + 4] = dot / 1.5;
    }
  }
}

// Random symmetric n x n matrix (a density of one atom).
inline void random_density(std::mt19937& gen, int n, double p[9][9]) {
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) p[i][j] = p[j][i] = d(gen);
}

// u p u^T over the first n orbitals.
inline void rotate_density(const double u[9][9], int n, const double p[9][9], double out[9][9]) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0.0;
      for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) s += u[i][a] * p[a][b] * u[j][b];
      out[i][j] = s;
    }
}

}  // namespace karvo::testing
