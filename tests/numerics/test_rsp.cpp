// The symmetric eigensolver against LAPACK's dsyev on the same (perturbed)
// matrix: eigenvalues one by one, eigenvectors as the projectors onto the
// subspaces of (near-)degenerate eigenvalues, whose bases are arbitrary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "numerics/blas.h"
#include "numerics/numerics.h"
#include "views.h"
#include "numerics/rsp_stages.h"

using namespace karvo;

namespace {

using Dense = std::vector<double>;  // n x n, column-major


struct Case {
  const char* name;
  int n;
  Dense a;
};

std::vector<double> pack(const Dense& a, int n) {
  std::vector<double> p(static_cast<std::size_t>(n) * (n + 1) / 2);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) p[ipack(i, j) - 1] = a[(i - 1) + static_cast<std::size_t>(n) * (j - 1)];
  return p;
}

Dense random_symmetric(int n, unsigned seed, double scale = 1.0) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Dense a(static_cast<std::size_t>(n) * n);
  for (int j = 0; j < n; ++j)
    for (int i = j; i < n; ++i) a[i + static_cast<std::size_t>(n) * j] = a[j + static_cast<std::size_t>(n) * i] = scale * u(gen);
  return a;
}

// Eigenvalues ascending and vectors of a (full storage) by dsyev.
void oracle(Dense a, int n, std::vector<double>& w, Dense& v) {
  int lwork = -1, info = 0;
  double q = 0.0;
  w.assign(n, 0.0);
  dsyev_("V", "L", &n, a.data(), &n, w.data(), &q, &lwork, &info, 1, 1);
  lwork = static_cast<int>(q);
  std::vector<double> work(lwork);
  dsyev_("V", "L", &n, a.data(), &n, w.data(), work.data(), &lwork, &info, 1, 1);
  ASSERT_EQ(info, 0);
  v = a;
}

// Q diag(values) Q', Q the orthogonal eigenvectors of a random matrix.
Dense with_spectrum(const std::vector<double>& values, unsigned seed) {
  int n = static_cast<int>(values.size());
  std::vector<double> w;
  Dense q;
  oracle(random_symmetric(n, seed), n, w, q);
  Dense qd = q;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) qd[i + static_cast<std::size_t>(n) * j] *= values[j];
  Dense a(static_cast<std::size_t>(n) * n);
  const double one = 1.0, zero = 0.0;
  dgemm_("N", "T", &n, &n, &n, &one, qd.data(), &n, q.data(), &n, &zero, a.data(), &n, 1, 1);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < j; ++i) a[i + static_cast<std::size_t>(n) * j] = a[j + static_cast<std::size_t>(n) * i];
  return a;
}

// Checks the result of rsp (eig, and the first nwant columns of vec) for
// the matrix a before its diagonal was raised by i*1e-10.
void check_against_oracle(const char* name, const Dense& a0, int n, int nwant, const std::vector<double>& eig,
                          const std::vector<double>& vec) {
  SCOPED_TRACE(name);
  Dense a = a0;
  for (int i = 0; i < n; ++i) a[i + static_cast<std::size_t>(n) * i] += (i + 1) * 1.0e-10;
  std::vector<double> w;
  Dense v;
  oracle(a, n, w, v);
  double anorm = 0.0;
  for (double x : w) anorm = std::max(anorm, std::fabs(x));
  anorm = std::max(anorm, 1.0e-300);
  const double eps = std::numeric_limits<double>::epsilon();
  const double value_tol = 20.0 * n * eps * anorm;

  for (int i = 1; i < n; ++i) ASSERT_LE(eig[i - 1], eig[i]) << "not ascending at " << i;
  double worst = 0.0;
  for (int i = 0; i < n; ++i) worst = std::max(worst, std::fabs(eig[i] - w[i]));
  EXPECT_LE(worst, value_tol) << "largest eigenvalue error";
  if (nwant == 0) return;

  // Orthonormal columns, and small residuals |A v - lambda v|.
  const std::size_t nn = n;
  const double one = 1.0, zero = 0.0;
  Dense gram(static_cast<std::size_t>(nwant) * nwant), av(nn * nwant);
  dgemm_("T", "N", &nwant, &nwant, &n, &one, vec.data(), &n, vec.data(), &n, &zero, gram.data(), &nwant, 1, 1);
  double ortho = 0.0;
  for (int j = 0; j < nwant; ++j)
    for (int i = 0; i < nwant; ++i)
      ortho = std::max(ortho, std::fabs(gram[i + static_cast<std::size_t>(nwant) * j] - (i == j ? 1.0 : 0.0)));
  EXPECT_LE(ortho, 100.0 * n * eps) << "columns not orthonormal";
  dgemm_("N", "N", &n, &nwant, &n, &one, a.data(), &n, vec.data(), &n, &zero, av.data(), &n, 1, 1);
  double resid = 0.0;
  for (int j = 0; j < nwant; ++j)
    for (std::size_t i = 0; i < nn; ++i) resid = std::max(resid, std::fabs(av[i + nn * j] - eig[j] * vec[i + nn * j]));
  EXPECT_LE(resid, 100.0 * n * eps * anorm) << "largest residual";

  // Subspaces: eigenvalues closer than gap_tol form one cluster; the
  // columns of a cluster (cut at nwant only between clusters) must span the
  // oracle's subspace.  |P - P_ref| = sqrt(2) |V - V_ref V_ref' V|.
  const double gap_tol = 1.0e-6 * anorm;
  int j1 = 0;
  while (j1 < nwant) {
    int j2 = j1;
    while (j2 + 1 < n && w[j2 + 1] - w[j2] < gap_tol) ++j2;
    if (j2 >= nwant) break;  // a cluster cut by nwant has no defined subspace
    const int k = j2 - j1 + 1;
    double gap = std::numeric_limits<double>::infinity();
    if (j1 > 0) gap = std::min(gap, w[j1] - w[j1 - 1]);
    if (j2 + 1 < n) gap = std::min(gap, w[j2 + 1] - w[j2]);
    const double* vc = vec.data() + nn * j1;
    const double* rc = v.data() + nn * j1;
    Dense m(static_cast<std::size_t>(k) * k), r(vc, vc + nn * k);
    dgemm_("T", "N", &k, &k, &n, &one, rc, &n, vc, &n, &zero, m.data(), &k, 1, 1);
    const double minus = -1.0;
    dgemm_("N", "N", &n, &k, &k, &minus, rc, &n, m.data(), &k, &one, r.data(), &n, 1, 1);
    double f = 0.0;
    for (double x : r) f += x * x;
    const double dist = std::sqrt(2.0 * f);
    EXPECT_LE(dist, 1.0e-13 + 10.0 * n * eps * anorm / gap)
        << "subspace of eigenvalues " << j1 + 1 << ".." << j2 + 1 << " (gap " << gap << ")";
    j1 = j2 + 1;
  }
}

// Runs rsp on a and checks it; vec beyond the wanted columns must stay untouched.
void run_case(const Case& c, int nwant) {
  std::vector<double> p = pack(c.a, c.n);
  std::vector<double> eig(c.n), vec(static_cast<std::size_t>(c.n) * c.n + 1, 7.0);
  rsp(view(p), c.n, nwant, view(eig), view(vec));
  for (std::size_t i = static_cast<std::size_t>(c.n) * nwant; i < vec.size(); ++i)
    ASSERT_EQ(vec[i], 7.0) << c.name << ": written past the wanted vectors";
  check_against_oracle(c.name, c.a, c.n, nwant, eig, vec);
}

// Spectrum with the given multiplicities of the values 1, 2, 3, ... (and
// -value for every other one), shuffled into a random basis.
Dense degenerate(const std::vector<int>& multiplicity, unsigned seed) {
  std::vector<double> values;
  for (std::size_t k = 0; k < multiplicity.size(); ++k)
    for (int m = 0; m < multiplicity[k]; ++m) values.push_back((k % 2 ? -1.0 : 1.0) * (k + 1));
  return with_spectrum(values, seed);
}

std::vector<Case> cases() {
  std::vector<Case> v;
  v.push_back({"random 2", 2, random_symmetric(2, 1)});
  v.push_back({"random 3", 3, random_symmetric(3, 2)});
  v.push_back({"random 10", 10, random_symmetric(10, 3)});
  v.push_back({"random 57", 57, random_symmetric(57, 4)});
  v.push_back({"random 200", 200, random_symmetric(200, 5)});
  v.push_back({"random 1000", 1000, random_symmetric(1000, 6)});
  v.push_back({"small scale", 40, random_symmetric(40, 7, 1.0e-5)});
  v.push_back({"large scale", 40, random_symmetric(40, 8, 1.0e5)});
  v.push_back({"degenerate 12", 12, degenerate({3, 1, 4, 2, 2}, 9)});
  v.push_back({"degenerate 150", 150, degenerate({50, 1, 30, 9, 60}, 10)});
  v.push_back({"degenerate 1000", 1000, degenerate({200, 1, 1, 300, 7, 491}, 11)});
  // A ring: eigenvalues 2 cos(2 pi k / n), pairs of equal values.
  {
    int n = 64;
    Dense a(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) {
      int j = (i + 1) % n;
      a[i + static_cast<std::size_t>(n) * j] = a[j + static_cast<std::size_t>(n) * i] = 1.0;
    }
    v.push_back({"ring 64", n, a});
  }
  // Already tridiagonal (no reflector is needed), with a zero in the
  // subdiagonal so that the tridiagonal matrix splits into two blocks.
  {
    int n = 30;
    Dense a(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) {
      a[i + static_cast<std::size_t>(n) * i] = std::sin(1.0 + i);
      if (i + 1 < n && i != 14) a[i + 1 + static_cast<std::size_t>(n) * i] = a[i + static_cast<std::size_t>(n) * (i + 1)] = 0.5;
    }
    v.push_back({"tridiagonal, split", n, a});
  }
  // Two independent blocks and isolated diagonal elements.
  {
    int n = 25;
    Dense a(static_cast<std::size_t>(n) * n, 0.0);
    Dense b1 = random_symmetric(10, 12), b2 = degenerate({4, 3, 3}, 13);
    for (int j = 0; j < 10; ++j)
      for (int i = 0; i < 10; ++i) {
        a[i + static_cast<std::size_t>(n) * j] = b1[i + 10 * j];
        a[(i + 12) + static_cast<std::size_t>(n) * (j + 12)] = b2[i + 10 * j];
      }
    a[10 + n * 10] = 0.25;
    a[11 + n * 11] = -3.0;
    for (int i = 22; i < n; ++i) a[i + static_cast<std::size_t>(n) * i] = 1.0;
    v.push_back({"blocks", n, a});
  }
  return v;
}

}  // namespace

TEST(Rsp, AgreesWithLapackOnAllVectors) {
  for (const Case& c : cases()) run_case(c, c.n);
}

TEST(Rsp, FewerVectors) {
  // Vectors for the lowest nwant only; nwant 0 leaves vec alone.
  for (const Case& c : cases()) {
    if (c.n > 200) continue;
    run_case(c, c.n / 3);
    run_case(c, 0);
  }
}

TEST(Rsp, OrderOne) {
  // Returned as it is: no perturbation, and the vector 1.0 also without vectors.
  for (int nwant : {1, 0}) {
    std::vector<double> a{-2.5}, eig{0.0}, vec{0.0};
    rsp(view(a), 1, nwant, view(eig), view(vec));
    EXPECT_EQ(eig[0], -2.5);
    EXPECT_EQ(vec[0], 1.0);
    EXPECT_EQ(a[0], -2.5);
  }
  std::vector<double> a{4.0}, eig{0.0};
  rsp(view(a), 1, 0, view(eig), View1<double>());  // no vector storage: nothing written there
  EXPECT_EQ(eig[0], 4.0);
}

TEST(Rsp, DiagonalMatricesGiveTheRaisedDiagonalAndUnitVectors) {
  // Every row is its own block; the values come back exactly, sorted.
  struct D {
    std::vector<double> diag;
  } tables[] = {{{0.0, 0.0, 0.0, 0.0, 0.0}}, {{3.0, -1.0, 2.0, -1.0, 0.5, 7.0}}};
  for (auto& t : tables) {
    const int n = static_cast<int>(t.diag.size());
    std::vector<double> p(n * (n + 1) / 2, 0.0), eig(n), vec(n * n, 9.0);
    std::vector<std::pair<double, int>> want;
    for (int i = 1; i <= n; ++i) {
      p[ipack(i, i) - 1] = t.diag[i - 1];
      want.push_back({t.diag[i - 1] + i * 1.0e-10, i});
    }
    std::stable_sort(want.begin(), want.end());
    rsp(view(p), n, n, view(eig), view(vec));
    for (int j = 0; j < n; ++j) {
      EXPECT_EQ(eig[j], want[j].first) << "eigenvalue " << j + 1;
      for (int i = 1; i <= n; ++i) EXPECT_EQ(vec[(i - 1) + n * j], i == want[j].second ? 1.0 : 0.0);
    }
  }
}

TEST(Rsp, UnconvergedQlFallsBackToLapack) {
  // With the QL iteration cut short the stage reports the failing
  // eigenvalue; the result is still complete.
  const int n = 60;
  Dense a = degenerate({20, 1, 39}, 14);
  Dense b = random_symmetric(n, 15);
  for (int qlmax : {0, 1}) {
    for (const Dense* m : {&a, &b}) {
      for (int nwant : {n, 7, 0}) {
        std::vector<double> p = pack(*m, n), eig(n, 0.0), vec(static_cast<std::size_t>(n) * n, 0.0);
        for (int i = 1; i <= n; ++i) p[ipack(i, i) - 1] += i * 1.0e-10;
        int ierr = 0;
        evvrsp(-1, n, nwant, static_cast<long>(n) * n, n, view(p), view(eig), view(vec), 0, ierr, qlmax);
        EXPECT_GT(ierr, 0);
        check_against_oracle(qlmax ? "fallback, one iteration" : "fallback, no iteration", *m, n, nwant, eig, vec);
      }
    }
  }
}

TEST(Rsp, EqlratFailureIsReported) {
  // The stage alone: l of the first eigenvalue that needed more iterations.
  const int n = 6;
  std::vector<double> d{1, 2, 3, 4, 5, 6}, e{0, 1, 1, 1, 1, 1}, e2{0, 1, 1, 1, 1, 1}, eig(n), w(n);
  std::vector<int> tags(n);
  int ierr = -1;
  eqlrat(n, view(d), view(e), view(e2), view(eig), view(tags), ierr, view(w), 0);
  EXPECT_EQ(ierr, 1);
  e2 = {0, 1, 1, 1, 1, 1};
  eqlrat(n, view(d), view(e), view(e2), view(eig), view(tags), ierr, view(w));
  EXPECT_EQ(ierr, 0);
  for (int i = 1; i < n; ++i) EXPECT_LT(eig[i - 1], eig[i]);
  for (int t : tags) EXPECT_EQ(t, 1);  // one block
}

TEST(Rsp, Epseta) {
  double eps = 0.0, eta = 0.0;
  epseta(eps, eta);
  EXPECT_EQ(eps, 1.0e-39);
  EXPECT_EQ(eta, std::ldexp(1.0, -52));
}

TEST(Rsp, InverseIterationWithTiedPivots) {
  // Path graphs (zero diagonal, unit subdiagonal) at their exact
  // eigenvalues: the elimination meets pivots |u| = |e(i)| = 1, where a row
  // kept in place must not be taken for an interchanged one.
  for (int n : {9, 15, 31}) {
    std::vector<double> d(n, 0.0), e(n, 1.0), e2(n, 1.0), eig(n), vec(static_cast<std::size_t>(n) * n), b1(n), b2(n),
        b3(n), b4(n), y(n);
    e[0] = e2[0] = 0.0;
    std::vector<int> tags(n, 1);
    for (int k = 1; k <= n; ++k) eig[k - 1] = 2.0 * std::cos((n + 1 - k) * M_PI / (n + 1));
    int ierr = -1;
    einvit(n, n, view(d), view(e), view(e2), n, view(eig), cview(tags), view(vec), ierr, view(b1), view(b2), view(b3),
           view(b4), view(y));
    EXPECT_EQ(ierr, 0);
    double worst = 0.0;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        double t = -eig[j] * vec[i + n * j];
        if (i > 0) t += vec[i - 1 + n * j];
        if (i + 1 < n) t += vec[i + 1 + n * j];
        worst = std::max(worst, std::fabs(t));
      }
    EXPECT_LT(worst, 1e-14) << "path of " << n;
  }
}

namespace {

// Runs the driver on the perturbed packed matrix a, with the panel forms
// from the order blocked_from.
void solve(const Dense& a, int n, int nwant, int blocked_from, std::vector<double>& eig, std::vector<double>& vec) {
  std::vector<double> p = pack(a, n);
  for (int i = 1; i <= n; ++i) p[ipack(i, i) - 1] += i * 1.0e-10;
  eig.assign(n, 0.0);
  vec.assign(static_cast<std::size_t>(n) * n + 1, 7.0);
  int ierr = 0;
  evvrsp(-1, n, nwant, static_cast<long>(n) * n, n, view(p), view(eig), view(vec), 0, ierr, rsp_ql_iterations,
         blocked_from);
  ASSERT_EQ(ierr, 0);
}

}  // namespace

TEST(Rsp, PanelFormsAgreeWithPackedForms) {
  // Large orders reduce a square copy in panels, back-transform through
  // LAPACK and take the roots of long groups in batches; they must give the
  // eigenvalues of the packed forms to 1e-10 relative, the same subspaces
  // for (near-)degenerate eigenvalues and, for the others, the same vectors
  // with the same signs.  The sign of a vector from inverse iteration is set
  // by the last bits of the tridiagonal matrix where its last pivot is not
  // small and more than two solutions are needed, as for many vectors of a
  // random matrix (moving its elements by a few ulps flips some signs in the
  // packed forms alone); there only the vectors up to sign are compared.
  struct Compared {
    const char* name;
    int n;
    Dense a;
    bool phase;  // signs compared
  };
  const int m = level3_order;
  std::vector<double> band;  // a dense band: groups of hundreds of roots
  for (int k = 0; k < 250; ++k) band.push_back(0.01 * k / 250.0);
  for (int k = 0; k < 30; ++k) band.push_back(-1.0 - 0.1 * k);
  Dense split(static_cast<std::size_t>(m + 40) * (m + 40), 0.0);  // two blocks: rows left alone
  {
    const int n = m + 40, h = 90;
    Dense b1 = random_symmetric(h, 31), b2 = random_symmetric(n - h, 32);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const bool one = i < h && j < h, two = i >= h && j >= h;
        split[i + static_cast<std::size_t>(n) * j] =
            one ? b1[i + static_cast<std::size_t>(h) * j] : two ? b2[(i - h) + static_cast<std::size_t>(n - h) * (j - h)] : 0.0;
      }
  }
  Dense tri(static_cast<std::size_t>(m) * m, 0.0);  // already tridiagonal
  for (int i = 0; i < m; ++i) {
    tri[i + static_cast<std::size_t>(m) * i] = std::cos(0.3 * i);
    if (i + 1 < m) tri[i + 1 + static_cast<std::size_t>(m) * i] = tri[i + static_cast<std::size_t>(m) * (i + 1)] = 0.2;
  }
  const Compared table[] = {
      {"random, the switch-over order", m, random_symmetric(m, 21), false},
      {"random, one below it", m - 1, random_symmetric(m - 1, 22), false},
      {"random 301, large scale", 301, random_symmetric(301, 23, 1.0e4), false},
      {"two random blocks", m + 40, split, false},
      // Among clusters of equal roots the sign of a single root's vector
      // follows the rounding of the deflations (BLAS kernels differ there).
      {"degenerate 320", 320, degenerate({120, 1, 80, 3, 116}, 24), false},
      {"dense band 280", 280, with_spectrum(band, 25), true},
      {"tridiagonal", m, tri, true},
  };
  const double eps = std::numeric_limits<double>::epsilon();
  for (const Compared& c : table) {
    for (int nwant : {c.n, c.n / 3}) {
      SCOPED_TRACE(std::string(c.name) + ", vectors " + std::to_string(nwant));
      const int n = c.n;
      std::vector<double> e0, v0, e1, v1;
      solve(c.a, n, nwant, n + 1, e0, v0);  // packed forms
      solve(c.a, n, nwant, 1, e1, v1);      // panel forms
      double anorm = 1.0e-300;
      for (double x : e0) anorm = std::max(anorm, std::fabs(x));
      for (int i = 0; i < n; ++i) EXPECT_LE(std::fabs(e1[i] - e0[i]), 1.0e-10 * std::fabs(e0[i]) + 100.0 * n * eps * anorm) << i;
      EXPECT_EQ(v1.back(), 7.0) << "written past the wanted vectors";
      // Clusters of eigenvalues closer than 1e-6 of the norm: projectors;
      // single eigenvalues: the vectors themselves, sign included.
      const std::size_t nn = n;
      int j1 = 0;
      while (j1 < nwant) {
        int j2 = j1;
        while (j2 + 1 < n && e0[j2 + 1] - e0[j2] < 1.0e-6 * anorm) ++j2;
        if (j2 >= nwant) break;  // a cluster cut by nwant
        double worst = 0.0;
        if (j1 == j2) {
          double dotp = 0.0;
          for (std::size_t i = 0; i < nn; ++i) dotp += v0[i + nn * j1] * v1[i + nn * j1];
          worst = 1.0 - (c.phase ? dotp : std::fabs(dotp));
        } else {
          for (std::size_t i = 0; i < nn; ++i)
            for (std::size_t k = 0; k <= i; ++k) {
              double p0 = 0.0, p1 = 0.0;
              for (int j = j1; j <= j2; ++j) {
                p0 += v0[i + nn * j] * v0[k + nn * j];
                p1 += v1[i + nn * j] * v1[k + nn * j];
              }
              worst = std::max(worst, std::fabs(p1 - p0));
            }
        }
        EXPECT_LE(worst, 1.0e-8) << "eigenvalues " << j1 + 1 << " to " << j2 + 1;
        j1 = j2 + 1;
      }
    }
  }
}

TEST(Rsp, WaitingVectorsAreFinishedLater) {
  // rsp_first finishes the first nnow vectors; from level3_order on the
  // others wait (vectors of the tridiagonal matrix) until rsp_rest, and then
  // equal those of rsp.  Smaller orders finish everything at once.
  const int m = level3_order;
  struct W {
    int n, nnow;
    bool waits;
  } table[] = {{m + 20, (m + 20) / 2, true}, {m + 20, 0, true}, {m + 20, m + 20, false}, {m - 1, (m - 1) / 2, false}};
  for (const W& t : table) {
    SCOPED_TRACE("order " + std::to_string(t.n) + ", finished at once " + std::to_string(t.nnow));
    const int n = t.n;
    const Dense a = random_symmetric(n, 41);
    std::vector<double> p0 = pack(a, n), p1 = p0, e0(n), e1(n), v0(static_cast<std::size_t>(n) * n),
                        v1(v0.size());
    rsp(view(p0), n, n, view(e0), view(v0));
    RspRest rest;
    rest.n = 7;  // emptied by the call
    rsp_first(view(p1), n, n, t.nnow, view(e1), view(v1), &rest);
    EXPECT_EQ(rest.pending(), t.waits);
    if (t.waits) {
      EXPECT_EQ(rest.from, t.nnow + 1);
      EXPECT_EQ(rest.to, n);
    }
    auto worst = [&](int from, int to) {
      double w = 0.0;
      for (std::size_t i = static_cast<std::size_t>(n) * from; i < static_cast<std::size_t>(n) * to; ++i)
        w = std::max(w, std::fabs(v1[i] - v0[i]));
      return w;
    };
    EXPECT_EQ(e1, e0);
    EXPECT_LE(worst(0, t.nnow), 1e-12);
    if (t.waits) {
      EXPECT_GT(worst(t.nnow, n), 1e-3) << "the waiting vectors were finished already";
    }
    rsp_rest(rest, view(v1));
    EXPECT_FALSE(rest.pending());
    EXPECT_LE(worst(0, n), 1e-12);
  }
}

TEST(Rsp, InverseIterationLeftForLaterGivesTheSameVectors) {
  // Wilkinson matrices W+ (diagonal |m - i|, unit subdiagonal) have pairs of
  // eigenvalues that agree to many digits, so their roots come in groups;
  // three of them side by side (zero couplings between them) give three
  // blocks whose roots interleave.  Leaving the roots above nnow for later
  // must give, bit for bit, the vectors of one pass, wherever nnow falls: in
  // a group, between groups, in one block but not the others, or past all.
  // They are formed without reading the vectors finished before them.
  const int m = 10, size = 2 * m + 1, n = 3 * size + 30;
  std::vector<double> d(n), e(n), e2(n);
  for (int i = 0; i < n; ++i) {
    const int block = i / size, local = i % size;
    d[i] = block < 3 ? std::abs(m - local) + 0.37 * block : 5.0 + 0.5 * i;
    e[i] = local == 0 ? 0.0 : 1.0;
    if (block == 3) e[i] = i == 3 * size ? 0.0 : 0.8;
    e2[i] = e[i] * e[i];
  }
  std::vector<double> eig(n), w(n);
  std::vector<int> tags(n);
  int ierr = 0;
  eqlrat(n, cview(d), cview(e), view(e2), view(eig), view(tags), ierr, view(w));
  ASSERT_EQ(ierr, 0);
  e2[0] = 0.0;
  auto run = [&](int blocked_from, InvitLater* later, std::vector<double>& vec) {
    std::vector<double> b1(n), b2(n), b3(n), b4(n), y(n);
    vec.assign(static_cast<std::size_t>(n) * n, 7.0);
    int verr = -1;
    einvit(n, n, cview(d), cview(e), cview(e2), n, cview(eig), cview(tags), view(vec), verr, view(b1), view(b2),
           view(b3), view(b4), view(y), blocked_from, later);
    EXPECT_EQ(verr, 0);
    return [&, later, blocked_from, b1, b2, b3, b4, y]() mutable {
      einvit_later(n, n, cview(d), cview(e), cview(e2), n, cview(eig), cview(tags), view(vec), view(b1), view(b2),
                   view(b3), view(b4), view(y), blocked_from, *later);
    };
  };
  // Close pairs exist (the test would show nothing without them).
  int close = 0;
  for (int k = 1; k < n; ++k) close += eig[k] - eig[k - 1] < 1.0e-6;
  EXPECT_GE(close, 3);
  for (int blocked_from : {level3_order, 2}) {
    std::vector<double> all;
    run(blocked_from, nullptr, all);
    for (int nnow : {0, 1, 7, 20, 21, 40, 63, 64, n - 1, n}) {
      SCOPED_TRACE("nnow " + std::to_string(nnow) + ", batches from " + std::to_string(blocked_from));
      InvitLater later;
      later.nnow = nnow;
      std::vector<double> split;
      auto finish = run(blocked_from, &later, split);
      if (nnow < n) {
        EXPECT_FALSE(later.blocks.empty());
      }
      // Every root up to nnow is done now.
      for (int r = 1; r <= nnow; ++r)
        for (int i = 0; i < n; ++i) ASSERT_EQ(split[i + static_cast<std::size_t>(n) * (r - 1)], all[i + static_cast<std::size_t>(n) * (r - 1)]) << "root " << r;
      // The roots left for later read none of the finished vectors (rsp
      // back-transforms those in between).
      const std::size_t done = static_cast<std::size_t>(n) * nnow;
      const std::vector<double> kept(split.begin(), split.begin() + done);
      std::fill(split.begin(), split.begin() + done, 7.0);
      finish();
      std::copy(kept.begin(), kept.end(), split.begin());
      EXPECT_TRUE(later.blocks.empty());
      EXPECT_EQ(split, all);
    }
  }
}
