// First hyperpolarizabilities from first-order solutions alone (the 2n+1
// rule): second-harmonic generation (nonbet), the Pockels effect (nonope)
// and optical rectification (nonor), as sums of traces of three matrices.
#include <cmath>
#include <string>

#include "modules/format.h"
#include "modules/molkst_c.h"
#include "polar/polar.h"
#include "polar/polar_c.h"
#include "polar/response.h"
#include "results/print.h"

namespace karvo {
namespace {

using print::out;
const char letter[] = " XYZ";

// s = sum over i <= p, k <= q of a(i, k) b(i, k)
double block_dot(ConstSquare a, ConstSquare b, int p, int q) {
  double s = 0.0;
  for (int k = 1; k <= q; ++k)
    for (int i = 1; i <= p; ++i) s += a(i, k) * b(i, k);
  return s;
}

// [t](A, B, C) = t(A, B, C, n, o) - t(A, B, C, o, n)
template <typename T>
double bracket(T t, ConstSquare a, ConstSquare b, ConstSquare c, int o, int n) {
  return t(a, b, c, n, o, n) - t(a, b, c, o, n, n);
}

// The tensor as printed: one line per field pair (b, c), the three response directions.
void print_tensor(const double beta[27]) {
  out("");
  out("");
  for (int b = 1; b <= 3; ++b)
    for (int c = 1; c <= 3; ++c) {
      std::string l;
      for (int a = 1; a <= 3; ++a)
        l += std::string("  B") + letter[a] + letter[b] + letter[c] + (a == 1 ? "  " : " ") +
             fmt::D(beta[(a - 1) + 3 * (b - 1) + 9 * (c - 1)], 15, 8);
      out(l);
    }
}

// Vector part and its length into polar_c, the full tensor beside them.
void keep(const double beta[27]) {
  double s[4] = {0.0, 0.0, 0.0, 0.0};
  for (int i = 1; i <= 3; ++i)
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b) {
        const double v = beta[(i - 1) + 3 * (a - 1) + 9 * (b - 1)];
        polar_c::beta(i, a, b) = v;
        if (a == b) s[i] += v;
        if (i == b) s[a] += v;
        if (i == a) s[b] += v;
      }
  for (int m = 1; m <= 3; ++m) polar_c::beta_vector(m) = s[m] / 5.0;
  polar_c::beta_magnitude = std::sqrt(s[1] * s[1] + s[2] * s[2] + s[3] * s[3]) / 5.0;
}

// Reads the first-order (U, G) of the three directions of a block of records
// (first U record less one) into u[1..3], g[1..3].
void read_block(Square* u, Square* g, int first) {
  const int nn = molkst_c::norbs * molkst_c::norbs;
  for (int d = 1; d <= 3; ++d) {
    daread(u[d].data(), nn, first + d);
    daread(g[d].data(), nn, first + 3 + d);
  }
}

}  // namespace

void beta_average_lines(const char* tag, const char* unit) {
  const double mag = polar_c::beta_magnitude;
  const int w = mag < 1.0e10 ? 11 : mag < 1.0e15 ? 16 : 21;
  auto average = [&](char c, double v) {
    out(std::string(" AVERAGE BETA") + c + tag + " VALUE AT" + fmt::F(polar_c::omega, 10, 5) + " EV = " + fmt::F(v, w, 4) +
        unit);
  };
  for (int i = 1; i <= 3; ++i) average(letter[i], polar_c::beta_vector(i));
  out("");
  out("");
  out("");
  average(' ', mag);
  out("");
  out("");
}

double trudgu(ConstSquare a, ConstSquare b, ConstSquare c, int p, int q, int ld) {
  // 2 sum A(j, i) (B Pq C)(j, i) over j <= q, i <= p
  Array2<double> m(ld, ld);
  square_product("N", "N", q, p, q, 1.0, b.data(), ld, c.data(), ld, 0.0, m.data(), ld);
  return 2.0 * block_dot(a, m, q, p);
}

double trugud(ConstSquare a, ConstSquare b, ConstSquare c, int p, int q, int ld) {
  // 2 sum (A Pq B)(i, k) C(i, k) over i <= p, k <= q
  Array2<double> m(ld, ld);
  square_product("N", "N", p, q, q, 1.0, a.data(), ld, b.data(), ld, 0.0, m.data(), ld);
  return 2.0 * block_dot(m, c, p, q);
}

double trugdu(ConstSquare a, ConstSquare b, ConstSquare c, int p, int q, int ld) {
  // 2 sum (A Pq B^T)(i, k) C(k, i) over i <= p, k <= q
  Array2<double> m(ld, ld);
  square_product("N", "T", p, q, q, 1.0, a.data(), ld, b.data(), ld, 0.0, m.data(), ld);
  double s = 0.0;
  for (int k = 1; k <= q; ++k)
    for (int i = 1; i <= p; ++i) s += m(i, k) * c(k, i);
  return 2.0 * s;
}

double betall(ConstSquare v, ConstSquare h, ConstSquare u1, ConstSquare g1, ConstSquare u2, ConstSquare g2, int o,
              int n) {
  return bracket(trudgu, v, g1, u2, o, n) + bracket(trudgu, v, g2, u1, o, n) + bracket(trugud, u1, g2, v, o, n) +
         bracket(trugud, u2, g1, v, o, n) - bracket(trugdu, u1, h, u2, o, n) - bracket(trugdu, u2, h, u1, o, n);
}

double betal1(ConstSquare v, ConstSquare h, ConstSquare u1, ConstSquare g1, ConstSquare u2, ConstSquare g2, int o,
              int n) {
  // the response pair and the second field pair reversed in frequency
  Array2<double> vr(n, n), hr(n, n), ur(n, n), gr(n, n);
  fhpatn(vr, v, n, 2, -1.0);
  fhpatn(hr, h, n, 2, 1.0);
  fhpatn(ur, u2, n, 2, -1.0);
  fhpatn(gr, g2, n, 2, 1.0);
  return betall(vr, hr, u1, g1, ur, gr, o, n);
}

void nonbet(Square* m) {
  const int n = molkst_c::norbs, o = molkst_c::nclose;
  Square u[4] = {Square(), m[0], m[1], m[2]}, g[4] = {Square(), m[3], m[4], m[5]};
  Square u2[4] = {Square(), m[6], m[7], m[8]}, g2[4] = {Square(), m[9], m[10], m[11]};
  read_block(u, g, 7);
  read_block(u2, g2, 13);
  if (molkst_c::karerr) return;
  double beta[27];
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
      for (int c = b; c <= 3; ++c) {
        const double v = betall(u2[a], g2[a], u[b], g[b], u[c], g[c], o, n);
        beta[(a - 1) + 3 * (b - 1) + 9 * (c - 1)] = beta[(a - 1) + 3 * (c - 1) + 9 * (b - 1)] = v;
      }
  keep(beta);
  out("");
  out("");
  out(" BETA (SECOND HARMONIC GENERATION)");
  out("");
  out("");
  print_tensor(beta);
  out("");
  out("");
  beta_average_lines("(SHG)", " a.u.");
}

void nonope(Square* m) {
  const int n = molkst_c::norbs, o = molkst_c::nclose;
  Square u0[4] = {Square(), m[0], m[1], m[2]}, g0[4] = {Square(), m[3], m[4], m[5]};
  Square u[4] = {Square(), m[6], m[7], m[8]}, g[4] = {Square(), m[9], m[10], m[11]};
  read_block(u0, g0, 1);
  read_block(u, g, 7);
  if (molkst_c::karerr) return;
  double beta[27];
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
      for (int c = 1; c <= 3; ++c)
        beta[(a - 1) + 3 * (b - 1) + 9 * (c - 1)] = betall(u[a], g[a], u0[b], g0[b], u[c], g[c], o, n);
  keep(beta);
  out(fmt::ld("  BETA (ELECTOPTIC POCKELS EFFECT) "));
  print_tensor(beta);
  out("");
  out("");
  const double mag = polar_c::beta_magnitude;
  for (int i = 1; i <= 3; ++i) {
    const double v = polar_c::beta_vector(i);
    out(std::string(" AVERAGE BETA") + letter[i] + "      VALUE AT" + fmt::F(polar_c::omega, 10, 5) + " EV = " +
        (mag < 1.0e10 ? fmt::F(v, 15, 4) : fmt::G(v, 13, 6)) + " a.u. =" + fmt::G(v * 8.639418e-33, 14, 6) + " ESU");
  }
  for (int k = 0; k < 5; ++k) out("");
}

void nonor(Square* m) {
  const int n = molkst_c::norbs, o = molkst_c::nclose;
  Square u0[4] = {Square(), m[0], m[4], m[5]}, g0[4] = {Square(), m[6], m[10], m[11]};
  Square u[4] = {Square(), m[3], m[1], m[2]}, g[4] = {Square(), m[9], m[7], m[8]};
  read_block(u0, g0, 1);
  read_block(u, g, 7);
  if (molkst_c::karerr) return;
  double beta[27];
  for (int b = 1; b <= 3; ++b)
    for (int c = 1; c <= 3; ++c)
      for (int a = 1; a <= 3; ++a)
        beta[(a - 1) + 3 * (b - 1) + 9 * (c - 1)] = betal1(u0[a], g0[a], u[b], g[b], u[c], g[c], o, n);
  keep(beta);
  out("");
  out("");
  out(" BETA (OPTICAL RECTIFICATION) ");
  print_tensor(beta);
  out("");
  out("");
  for (int i = 1; i <= 3; ++i)
    out(std::string(" AVERAGE BETA") + letter[i] + " VALUE AT " + fmt::F(polar_c::omega, 10, 5) + "EV = " +
        fmt::F(polar_c::beta_vector(i), 15, 5) + " a.u.");
  for (int k = 0; k < 4; ++k) out("");
  out(" AVERAGE BETA(OR) VALUE AT " + fmt::F(polar_c::omega, 10, 5) + "EV = " + fmt::F(polar_c::beta_magnitude, 15, 5) +
      " a.u.");
  out("");
  out("");
}

}  // namespace karvo
