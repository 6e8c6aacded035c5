// The C.I. matrix and the state spins against an independent Hamiltonian
// over the same microstates, built with creation and annihilation
// operators; the strings of each spin; the derivative pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ci_model.h"
#include "numerics/numerics.h"

namespace karvo::ci_test {
namespace {

using namespace meci_c;

// Tests the C.I. matrix on random orbital energies and integrals, with no molecule or SCF behind
// them. A model supplies the numbers, make_microstates fills the shared microstate tables, and
// diagi or mecid gives the diagonal that mecih needs to build the packed matrix. The result is
// compared with a Hamiltonian made another way, with closed lists and counts of strings, and with
// finite differences. The occupations occa, the microstates and nmos are shared module variables,
// so the model must be drawn before the matrix is built.
struct Model {
  std::vector<double> e;  // orbital energies, bare
  Array<double, 4> xy;
};

// Besides returning the model, this reallocates the shared occa with random occupations between 0
// and 1, so a second call replaces those of the first. Element 0 of e is unused, which keeps the
// M.O. numbers 1-based.
Model random_model(int n, std::mt19937& g) {
  Model m;
  random_integrals(n, g, m.xy);
  std::uniform_real_distribution<double> u(-12.0, 2.0), o(0.0, 1.0);
  m.e.resize(static_cast<std::size_t>(n) + 1);
  occa.allocate(n);
  for (int i = 1; i <= n; ++i) {
    m.e[static_cast<std::size_t>(i)] = u(g);
    occa(i) = o(g);
  }
  return m;
}

// The one-electron part the C.I. matrix implies: e on the diagonal, the
// field of the reference occupation off it.
std::vector<double> one_electron(const Model& m, int n) {
  std::vector<double> h(static_cast<std::size_t>(n) * n, 0.0);
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q) {
      double v = 0.0;
      if (p == q) {
        v = m.e[static_cast<std::size_t>(p)];
      } else {
        // Twice the Coulomb term less the exchange term, weighted by the occupation of M.O. k. It
        // is subtracted because the orbital energies already contain the field of the reference
        // electrons.
        for (int k = 1; k <= n; ++k) v -= occa(k) * (2.0 * m.xy(p, q, k, k) - m.xy(p, k, q, k));
      }
      h[static_cast<std::size_t>(q - 1) * n + p - 1] = v;
    }
  return h;
}

// Takes the lower triangle row by row, (1,1), (2,1), (2,2), (3,1) and so on, the order in which
// ipack counts. The dense matrix is stored by columns.
std::vector<double> packed_of(const std::vector<double>& dense, int n) {
  std::vector<double> a;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) a.push_back(dense[static_cast<std::size_t>(j - 1) * n + i - 1]);
  return a;
}

// The packed matrix is taken by value, so the caller's copy survives whatever rsp does to its
// argument. Vector k, counted from 0, starts at element k * n of the result.
void eigen(std::vector<double> packed, int n, std::vector<double>& values, std::vector<double>& vectors) {
  values.assign(static_cast<std::size_t>(n), 0.0);
  vectors.assign(static_cast<std::size_t>(n) * n, 0.0);
  rsp(View1<double>(packed.data(), static_cast<long>(packed.size())), n, n, View1<double>(values.data(), n),
      View1<double>(vectors.data(), static_cast<long>(vectors.size())));
}

TEST(CiMatrix, AgreesWithAnIndependentHamiltonianAndSpin) {
  std::mt19937 g(20261226);
  const Selection selections[] = {Selection::full, Selection::cis, Selection::cisd, Selection::cisdt, Selection::peci};
  const char* names[] = {"full", "CIS", "CISD", "CISDT", "PECI"};
  int checked = 0;
  for (int n = 1; n <= 6; ++n)
    for (int na = 0; na <= n; ++na)
      for (int nb = 0; nb <= n; ++nb)
        for (int s = 0; s < 5; ++s) {
          const std::string what =
              "nmos " + std::to_string(n) + ", " + std::to_string(na) + " alpha, " + std::to_string(nb) + " beta, " + names[s];
          Model m = random_model(n, g);
          // (The partner table starts narrow for the largest spaces: it
          // must widen as partners are found.)
          const int keep = nmeci;
          if (n == 6) nmeci = 1;
          make_microstates(n, na, nb, selections[s]);
          nmeci = keep;
          std::vector<double> e(m.e.begin() + 1, m.e.end());
          // The energy of the reference occupation is the zero of both matrices: it is taken off
          // the diagonal here and handed to the independent builder below.
          const double g0 = reference_energy(View1<const double>(e.data(), n), m.xy);
          std::vector<double> diag(static_cast<std::size_t>(lab));
          for (int k = 1; k <= lab; ++k)
            diag[static_cast<std::size_t>(k - 1)] =
                diagi(View1<const int>(&microa(1, k), n), View1<const int>(&microb(1, k), n),
                      View1<const double>(e.data(), n), m.xy, n) -
                g0;
          std::vector<double> mat(static_cast<std::size_t>(lab) * (lab + 1) / 2);
          mecih(View1<const double>(diag.data(), lab), View1<double>(mat.data(), static_cast<long>(mat.size())), n, lab,
                m.xy);
          std::vector<double> hm, s2;
          independent(one_electron(m, n), m.xy, g0, hm, s2);
          // Element by element (same phase convention), then the spectra.
          double worst = 0.0;
          for (int i = 1; i <= lab; ++i)
            for (int j = 1; j <= i; ++j)
              worst = std::max(worst, std::fabs(mat[static_cast<std::size_t>(ipack(i, j) - 1)] -
                                                hm[static_cast<std::size_t>(j - 1) * lab + i - 1]));
          EXPECT_LT(worst, 1e-10) << what;
          std::vector<double> v1, c1, v2, c2;
          eigen(mat, lab, v1, c1);
          eigen(packed_of(hm, lab), lab, v2, c2);
          // Only eigenvalues are compared, since eigenvectors are free in sign and, among
          // degenerate states, in mixture.
          for (int i = 0; i < lab; ++i) EXPECT_NEAR(v1[static_cast<std::size_t>(i)], v2[static_cast<std::size_t>(i)], 1e-10) << what;
          // S^2 of every state, from the partner lists, against <c|S^2|c>.
          for (int st = 0; st < lab; ++st) {
            const double* c = &c1[static_cast<std::size_t>(st) * lab];
            double want = 0.0;
            for (int i = 0; i < lab; ++i)
              for (int j = 0; j < lab; ++j) want += c[i] * s2[static_cast<std::size_t>(j) * lab + i] * c[j];
            EXPECT_NEAR(state_s2(c), want, 1e-10) << what << ", state " << st + 1;
            if (selections[s] == Selection::full) {
              // An untruncated C.I. holds pure spin states.
              const double spin = std::round(std::sqrt(4.0 * want + 1.0) - 1.0) / 2.0;
              EXPECT_NEAR(want, spin * (spin + 1.0), 1e-8) << what;
            }
          }
          ++checked;
        }
  EXPECT_GT(checked, 0);
}

TEST(CiMatrix, StringsInLexicalOrderWithTheExcitationLimit) {
  struct Case {
    int nels, nmos, limci;
    // With the limit of 2 the expected list lacks {3, 4}, the one string that has both electrons
    // out of M.O.s 1 and 2.
    std::vector<std::vector<int>> strings;  // occupied M.O.s
  } cases[] = {
      {2, 4, 0, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}},
      {2, 4, 2, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}}},
      {0, 3, 0, {{}}},
      {3, 3, 0, {{1, 2, 3}}},
      {1, 3, 0, {{1}, {2}, {3}}},
  };
  for (const Case& t : cases) {
    int cols = 1;
    // Builds the binomial coefficient factor by factor; the division is exact at each step. For 2
    // in 4 it goes 1, 1 * 3 / 1 = 3, 3 * 4 / 2 = 6, and with no electrons it stays 1.
    for (int i = 1; i <= t.nels; ++i) cols = cols * (t.nmos - t.nels + i) / i;
    Array2<int> s(t.nmos, cols);
    s.fill(-1);
    // cols goes in as the room available and comes back as the number of strings kept, for example
    // 6 in and 5 out for the limited case.
    perm(s, t.nels, t.nmos, cols, t.limci);
    ASSERT_EQ(cols, static_cast<int>(t.strings.size())) << t.nels << " in " << t.nmos;
    for (int c = 1; c <= cols; ++c) {
      std::vector<int> occ;
      for (int m = 1; m <= t.nmos; ++m)
        if (s(m, c) == 1) occ.push_back(m);
      EXPECT_EQ(occ, t.strings[static_cast<std::size_t>(c - 1)]) << t.nels << " in " << t.nmos << ", column " << c;
    }
  }
}

TEST(CiMatrix, SelectionCounts) {
  // 4 electrons in 4 M.O.s, MS = 0.
  struct Case {
    Selection sel;
    // Each spin has 1 reference string, 4 singles and 1 double. Singles number 4 + 4 = 8, doubles
    // 4 * 4 + 1 + 1 = 18, triples 4 + 4 = 8 and quadruples 1, so the totals run 9, 27, 35, 36.
    int lab;
  } cases[] = {{Selection::full, 36}, {Selection::cis, 9}, {Selection::peci, 13}, {Selection::cisd, 27},
               {Selection::cisdt, 35}};
  for (const Case& t : cases) {
    make_microstates(4, 2, 2, t.sel);
    EXPECT_EQ(lab, t.lab);
  }
}

// The derivative of a root energy along eps + t eps', xy + t xy' is the
// mean of v^T H' v over the root set, with H' built by mecid and mecih.
TEST(CiMatrix, DerivativePiecesGiveTheEnergyDerivative) {
  std::mt19937 g(7);
  const int n = 4;
  Model m = random_model(n, g), d = random_model(n, g);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  // Has to follow both random_model calls, which leave random occupations in occa. M.O.s 1 and 2
  // are now filled, as in the reference microstate.
  for (int i = 1; i <= n; ++i) occa(i) = i <= 2 ? 1.0 : 0.0;
  make_microstates(n, 2, 2, Selection::full);
  std::vector<double> eps(m.e.begin() + 1, m.e.end()), deps(d.e.begin() + 1, d.e.end());
  // At fixed occa the matrix is linear in the orbital energies and integrals, so the same lambda
  // given deps and d.xy returns the derivative matrix.
  auto matrix = [&](const std::vector<double>& ep, const Array<double, 4>& x) {
    double g0 = 0.0;
    std::vector<double> e(static_cast<std::size_t>(n)), diag(static_cast<std::size_t>(lab));
    mecid(View1<const double>(ep.data(), n), g0, View1<double>(e.data(), n), View1<double>(diag.data(), lab), x);
    std::vector<double> mat(static_cast<std::size_t>(lab) * (lab + 1) / 2);
    mecih(View1<const double>(diag.data(), lab), View1<double>(mat.data(), static_cast<long>(mat.size())), n, lab, x);
    return mat;
  };
  // Starts again from the undisplaced values on each call, so displacements do not add up.
  auto at = [&](double t, std::vector<double>& ep, Array<double, 4>& x) {
    ep = eps;
    for (int i = 0; i < n; ++i) ep[static_cast<std::size_t>(i)] += t * deps[static_cast<std::size_t>(i)];
    x = m.xy;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= n; ++k)
          for (int l = 1; l <= n; ++l) x(i, j, k, l) += t * d.xy(i, j, k, l);
  };
  std::vector<double> ep;
  Array<double, 4> x;
  const double h = 1.0e-5;
  std::vector<double> vp, cp, vm, cm, v0, c0;
  at(h, ep, x);
  eigen(matrix(ep, x), lab, vp, cp);
  at(-h, ep, x);
  eigen(matrix(ep, x), lab, vm, cm);
  at(0.0, ep, x);
  eigen(matrix(ep, x), lab, v0, c0);
  const std::vector<double> hd = matrix(deps, d.xy);
  for (int r = 0; r < lab; ++r) {
    // Near-degenerate states mix and may change places between the displaced points, so a single
    // vector no longer gives their slope. With roots -1.0, -0.95 and 0.3 only the third would be
    // tested.
    const bool alone = (r == 0 || v0[r] - v0[r - 1] > 0.1) && (r == lab - 1 || v0[r + 1] - v0[r] > 0.1);
    if (!alone) continue;
    const double* v = &c0[static_cast<std::size_t>(r) * lab];
    double want = 0.0;
    for (int i = 1; i <= lab; ++i)
      for (int j = 1; j <= lab; ++j)
        want += v[i - 1] * v[j - 1] * hd[static_cast<std::size_t>(ipack(std::max(i, j), std::min(i, j)) - 1)];
    EXPECT_NEAR((vp[r] - vm[r]) / (2.0 * h), want, 1e-7) << "state " << r + 1;
  }
  // The undifferentiated inputs: G and the diagonal of the reference.
  double g0 = 0.0;
  std::vector<double> e(static_cast<std::size_t>(n)), diag(static_cast<std::size_t>(lab));
  mecid(View1<const double>(eps.data(), n), g0, View1<double>(e.data(), n), View1<double>(diag.data(), lab), m.xy);
  EXPECT_NEAR(diag[0], 0.0, 1e-12);  // the reference microstate of a closed shell
  const int keep = nmos;
  // With no active M.O.s the energy and the diagonal have to come out as zero. nmos is shared, so
  // it is restored below.
  nmos = 0;
  mecid(View1<const double>(eps.data(), n), g0, View1<double>(e.data(), n), View1<double>(diag.data(), lab), m.xy);
  EXPECT_EQ(g0, 0.0);
  EXPECT_EQ(*std::max_element(diag.begin(), diag.end()), 0.0);
  nmos = keep;
}

}  // namespace
}  // namespace karvo::ci_test
