// Rotation coefficients of s, p and d functions into the frame of a pair
// vector, shared by the overlap and the two-electron integrals.
#pragma once

namespace karvo {

// From the polar angles of the pair vector (cosines and sines of phi and
// theta) and the constant h = sqrt(3)/2: p[a][m], the component of local p
// function a (sigma, pi along x', pi' along y') along molecular axis m (x, y,
// z), and, when with_d, d[a][m], the coefficient of molecular d function m
// (x2-y2, xz, z2, yz, xy) in local d function a (sigma, pi, pi', delta,
// delta').  x' = (cos t cos f, cos t sin f, -sin t), y' = (-sin f, cos f, 0).
inline void frame_coefficients(double cf, double sf, double ct, double st, double h, bool with_d,
                               double p[3][3], double d[5][5]) {
  p[0][0] = cf * st;
  p[0][1] = sf * st;
  p[0][2] = ct;
  p[1][0] = cf * ct;
  p[1][1] = sf * ct;
  p[1][2] = -st;
  p[2][0] = -sf;
  p[2][1] = cf;
  p[2][2] = 0.0;
  if (!with_d) return;
  double c2f = 2.0 * cf * cf - 1.0, s2f = 2.0 * sf * cf;
  double c2t = 2.0 * ct * ct - 1.0, s2t = 2.0 * st * ct;
  double st2 = st * st, ct2 = ct * ct;
  // sigma
  d[0][0] = h * st2 * c2f;
  d[0][1] = h * cf * s2t;
  d[0][2] = ct2 - 0.5 * st2;
  d[0][3] = h * sf * s2t;
  d[0][4] = h * st2 * s2f;
  // pi (x')
  d[1][0] = 0.5 * c2f * s2t;
  d[1][1] = cf * c2t;
  d[1][2] = -h * s2t;
  d[1][3] = sf * c2t;
  d[1][4] = 0.5 * s2f * s2t;
  // pi' (y')
  d[2][0] = -st * s2f;
  d[2][1] = -ct * sf;
  d[2][2] = 0.0;
  d[2][3] = cf * ct;
  d[2][4] = st * c2f;
  // delta (x'2 - y'2)
  d[3][0] = c2f * (ct2 + 0.5 * st2);
  d[3][1] = -0.5 * cf * s2t;
  d[3][2] = h * st2;
  d[3][3] = -0.5 * sf * s2t;
  d[3][4] = s2f * (ct2 + 0.5 * st2);
  // delta' (x'y')
  d[4][0] = -ct * s2f;
  d[4][1] = st * sf;
  d[4][2] = 0.0;
  d[4][3] = -cf * st;
  d[4][4] = ct * c2f;
}

}  // namespace karvo
