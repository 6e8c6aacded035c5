// Second hyperpolarizabilities from stored first- and second-order
// solutions: optical Kerr effect (ngoke), intensity-dependent refractive
// index (ngidri), dc field-induced second harmonic (ngefis) and third
// harmonic generation (ngamtg).
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "polar/polar.h"
#include "polar/polar_c.h"
#include "polar/response.h"
#include "results/print.h"

namespace karvo {
namespace {

using print::out;

// Selects the first-order records of the field taken alone. at_minus_w has no records of its own;
// its matrices are made from those at +w.
enum class Field { at_zero, at_w, at_minus_w };
// The values index the rows of base in pair_records, so their order matters. As the processes use
// them, s0 holds pairs at (0, 0), s1 at (w, w), p2 at (0, w) and p3 at (w, -w).
enum class Block { s0, s1, p2, p3 };  // pairs of betaf (0, 1) and beopor (2, 3)

// One pass: the field direction taken alone (0 = B, 1 = C, 2 = D) with its
// frequency, and the block of the pair of the other two.
struct Pass {
  int alone;
  Field field;
  Block block;
};

// Describes one process as data, so that a single routine serves all four. The three field
// frequencies add up to sum_block photons: DC-EFISHG has 0 + w + w = 2w and so uses block 2.
struct Process {
  const char* name;
  int sum_block;  // first-order block of the response direction
  Pass pass[3];
  // Also chooses the averaging rule: 9 components are divided by 5, 15 components by 15.
  int count;
  // The order carries the weights of the average: three diagonal elements, then six of weight 2,
  // then six of weight 1.
  const char* const* components;
  bool fixed_point;
};

// Tensor elements (directions A, B, C, D) of each process.
constexpr const char* same_pair[15] = {"XXXX", "YYYY", "ZZZZ", "XXYY", "XXZZ", "YYXX", "YYZZ", "ZZXX",
                                       "ZZYY", "XYYX", "XZZX", "YXXY", "YZZY", "ZXXZ", "ZYYZ"};
// C and D are both at w here, so XYXY also stands for XYYX and belongs in the group of weight 2.
// In the other list of fifteen it is B and C that can be exchanged.
constexpr const char* efishg_elements[15] = {"XXXX", "YYYY", "ZZZZ", "XYXY", "XZXZ", "YXYX", "YZYZ", "ZXZX",
                                             "ZYZY", "XXYY", "XXZZ", "YYXX", "YYZZ", "ZZXX", "ZZYY"};

constexpr Process oke = {"OKE", 1,
                         {{0, Field::at_zero, Block::p2}, {1, Field::at_zero, Block::p2}, {2, Field::at_w, Block::s0}},
                         15, same_pair, false};
constexpr Process idri = {"IDRI", 1,
                          {{0, Field::at_w, Block::p3}, {1, Field::at_w, Block::p3}, {2, Field::at_minus_w, Block::s1}},
                          15, same_pair, false};
constexpr Process efishg = {"DC-EFISHG", 2,
                            {{0, Field::at_zero, Block::s1}, {1, Field::at_w, Block::p2}, {2, Field::at_w, Block::p2}},
                            15, efishg_elements, false};
constexpr Process thg = {"THIRD HARMONIC GENERATION", 3,
                         {{0, Field::at_w, Block::s1}, {1, Field::at_w, Block::s1}, {2, Field::at_w, Block::s1}},
                         9, same_pair, true};

int axis_of(char c) { return c - 'X' + 1; }

// Records of U^ab, F^ab, epsilon^ab and K^ab of the pair (a, b) in a block.
void pair_records(Block block, int a, int b, int rec[4]) {
  // Pairs of equal frequency do not depend on order, so (X, Y) and (Y, X) share record 2 of six;
  // the other blocks keep all nine.
  static const int symmetric[3][3] = {{1, 2, 3}, {2, 4, 5}, {3, 5, 6}};
  // Each entry is one less than the first record of its group. The last group ends at 136 + 9 =
  // 145, the highest record the scratch file accepts.
  static const int base[4][4] = {{25, 31, 37, 43}, {49, 55, 61, 67}, {73, 82, 91, 100}, {109, 118, 127, 136}};
  const int kind = static_cast<int>(block);
  const int pair = block == Block::s0 || block == Block::s1 ? symmetric[a - 1][b - 1] : 3 * (a - 1) + b;
  for (int r = 0; r < 4; ++r) rec[r] = base[kind][r] + pair;
}

// Tr(N P Q R) and Tr(P N Q N R)
double trace_n(ConstSquare p, ConstSquare q, ConstSquare r, int o, int n) {
  // N projects on the first o orbitals, so only the first o rows of P Q are needed.
  Array2<double> m(n, n);
  square_product("N", "N", o, n, n, 1.0, p.data(), n, q.data(), n, 0.0, m.data(), n);
  double s = 0.0;
  for (int k = 1; k <= n; ++k)
    for (int i = 1; i <= o; ++i) s += m(i, k) * r(k, i);
  return s;
}
// Both projectors limit the work: the inner sum of Q N R and its rows run over the first o
// orbitals only.
double trace_nn(ConstSquare p, ConstSquare q, ConstSquare r, int o, int n) {
  Array2<double> m(n, n);
  square_product("N", "N", o, n, o, 1.0, q.data(), n, r.data(), n, 0.0, m.data(), n);
  double s = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= o; ++j) s += p(i, j) * m(j, i);
  return s;
}

// Computes, stores and prints the components of one process, then their average. Everything comes
// from scratch-file records, so the first- and second-order steps for this photon energy must have
// been run before. The nine matrices in m are overwritten.
void second_hyperpolarizability(const Process& proc, Square* m) {
  const int n = molkst_c::norbs, o = molkst_c::nclose, nn = n * n;
  Square &w1 = m[0], &gbar = m[1], &ubar = m[2], &g = m[3], &u = m[4], &f = m[5], &k = m[6], &eps = m[7], &uab = m[8];
  out("");
  out("");
  out(std::string(" GAMMA (") + proc.name + ") AT " + fmt::F(polar_c::omega, 10, 5) + " EV.");
  out("");
  out("");
  double sum = 0.0;
  std::vector<double> values;  // the components, then the averages, as printed
  std::vector<std::string> lines;
  for (int e = 0; e < proc.count; ++e) {
    const char* c = proc.components[e];
    const int dir[4] = {axis_of(c[0]), axis_of(c[1]), axis_of(c[2]), axis_of(c[3])};
    const int a = dir[0];
    daread(w1.data(), nn, 6 * proc.sum_block + 4 + a);
    // The response matrices are reversed in frequency as in betal1, with sign +1 for G and -1 for
    // U.
    fhpatn(gbar, w1, n, 2, 1.0);
    daread(w1.data(), nn, 6 * proc.sum_block + 1 + a);
    fhpatn(ubar, w1, n, 2, -1.0);
    double gamma = 0.0;
    for (const Pass& pass : proc.pass) {
      const int x = dir[1 + pass.alone];
      int others[2], t = 0;
      // The remaining directions keep their order B, C, D. This matters for p2 and p3, where the
      // first of the pair is the field at 0 or at +w and the second the one at w or at -w.
      for (int q = 0; q < 3; ++q)
        if (q != pass.alone) others[t++] = dir[1 + q];
      if (pass.field == Field::at_minus_w) {
        daread(w1.data(), nn, 7 + x);
        fhpatn(u, w1, n, 2, -1.0);
        daread(w1.data(), nn, 10 + x);
        fhpatn(g, w1, n, 2, 1.0);
      } else {
        // U of directions X, Y, Z is in records 2 to 4 and G in 5 to 7 for the static field; at w
        // they are in 8 to 10 and 11 to 13.
        const int first = pass.field == Field::at_zero ? 1 : 7;
        daread(u.data(), nn, first + x);
        daread(g.data(), nn, first + 3 + x);
      }
      int rec[4];
      pair_records(pass.block, others[0], others[1], rec);
      daread(f.data(), nn, rec[1]);
      daread(uab.data(), nn, rec[0]);
      daread(k.data(), nn, rec[3]);
      daread(eps.data(), nn, rec[2]);
      // Three groups of four traces pair G of the lone field, then F and epsilon of the pair, then
      // G of the response with the other two solutions. In each group the doubly projected traces
      // are subtracted from the singly projected ones.
      const double s = trace_n(ubar, g, uab, o, n) - trace_n(k, g, ubar, o, n) - trace_nn(ubar, g, uab, o, n) +
                       trace_nn(k, g, ubar, o, n) + trace_n(ubar, f, u, o, n) + trace_n(u, f, ubar, o, n) -
                       trace_nn(ubar, eps, u, o, n) - trace_nn(u, eps, ubar, o, n) + trace_n(u, gbar, uab, o, n) -
                       trace_n(k, gbar, u, o, n) - trace_nn(u, gbar, uab, o, n) + trace_nn(k, gbar, u, o, n);
      gamma += 2.0 * s;
    }
    polar_c::gamma(dir[0], dir[1], dir[2], dir[3]) = gamma;
    lines.push_back(std::string(" GAMMA(") + c[0] + "," + c[1] + "," + c[2] + "," + c[3] + ") = ");
    values.push_back(gamma);
    // For an isotropic tensor with diagonal 3 and all others 1, fifteen components give (27 + 12 +
    // 6) / 15 = 3 and nine give (9 + 6) / 5 = 3, so both rules agree.
    sum += (proc.count == 9 ? 1.0 : e < 3 ? 3.0 : e < 9 ? 2.0 : 1.0) * gamma;
  }
  const double average = sum / (proc.count == 9 ? 5.0 : 15.0), esu = average / 1.9854259490966797;
  polar_c::gamma_average = average;
  values.push_back(average);
  values.push_back(esu);
  // (the exponent form holds any finite value)
  if (proc.fixed_point ? !finite_result("hyperpolarizability GAMMA", values.data(), static_cast<long>(values.size()), 19, 5)
                       : !finite_result("hyperpolarizability GAMMA", values.data(), static_cast<long>(values.size())))
    return;
  // values is two longer than lines, because the average and its ESU form were appended for the
  // finite check; only the components are printed here.
  for (std::size_t e = 0; e < lines.size(); ++e)
    out(lines[e] + (proc.fixed_point ? fmt::F(values[e], 19, 5) : fmt::D(values[e], 14, 7, 1)));
  out("");
  out("");
  auto number = [&](double v) { return proc.fixed_point ? fmt::F(v, 19, 5) : fmt::D(v, 14, 7, 1); };
  // The test compares addresses, so proc has to stay a reference to the constant itself and not to
  // a copy.
  const bool efis = &proc == &efishg;
  out(std::string(efis ? " AVERAGE GAMMA VALUE AT " : "  AVERAGE GAMMA VALUE AT ") + fmt::F(polar_c::omega, 10, 5) +
      (efis ? " EV = " : " = ") + number(average) + " a.u. =" + number(esu) + " ESU (X10-39)");
  out("");
  out("");
}

}  // namespace

void ngoke(int, Square* m) { second_hyperpolarizability(oke, m); }
void ngidri(Square* m) { second_hyperpolarizability(idri, m); }
void ngefis(Square* m) { second_hyperpolarizability(efishg, m); }
void ngamtg(Square* m) { second_hyperpolarizability(thg, m); }

}  // namespace karvo
