/*
 * Computes a molecular energy by iterating a density matrix to self-consistency. The one-electron
 * matrix h, the core repulsion and the two-electron integrals are built once per call; each pass
 * adds the field of the density to a copy of h, takes the energy, diagonalises and mixes the new
 * density into the old. Element data come from the global parameter tables, so a method must be
 * loaded before the call.
 */
#include "mini_scf.h"

#include <cmath>
#include <vector>

#include "integrals/integrals.h"
#include "modules/parameters_c.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info);

namespace karvo::testing {
namespace {

// Position of a pair in a lower triangle stored by rows, counted from 1 and equal for both orders:
// packed(3, 2) and packed(2, 3) give 3 + 2 = 5. Callers subtract 1 to index a vector.
int packed(int i, int j) { return i >= j ? i * (i - 1) / 2 + j : j * (j - 1) / 2 + i; }

}  // namespace

ScfResult closed_shell_scf(const std::vector<Atom>& atoms, int charge) {
  using namespace parameters_c;
  const int na = static_cast<int>(atoms.size());
  std::vector<int> first(na), count(na);
  int n = 0;
  double electrons = -charge;
  for (int a = 0; a < na; ++a) {
    first[a] = n;
    count[a] = natorb(atoms[a].z);
    n += count[a];
    electrons += tore(atoms[a].z);
  }
  // Rounded before halving: 7.9999999 becomes 8 and gives four pairs, where truncation would give
  // three.
  const int nocc = static_cast<int>(std::lround(electrons)) / 2;
  std::vector<double> h(n * n, 0.0);
  auto H = [&](int i, int j) -> double& { return h[i + n * j]; };
  // One-centre energies.
  for (int a = 0; a < na; ++a) {
    int z = atoms[a].z;
    for (int k = 0; k < count[a]; ++k) H(first[a] + k, first[a] + k) = k == 0 ? uss(z) : k < 4 ? upp(z) : udd(z);
  }
  // One-centre and pair blocks of two-electron integrals.
  std::vector<std::vector<double>> one(na);
  struct PairBlock {
    int a, b;
    std::vector<double> w;
  };
  std::vector<PairBlock> pairs;
  ScfResult res;
  for (int a = 0; a < na; ++a) {
    int d = count[a] * (count[a] + 1) / 2;
    one[a].assign(d * d > 0 ? d * d : 1, 0.0);
    int kr = 1;
    if (d > 0) wstore(View1<double>(one[a].data(), d * d), kr, atoms[a].z, d);
    for (int b = 0; b < a; ++b) {
      // Sized for nine orbitals an atom: 81 = 9 * 9, 45 = 9 * 10 / 2 packed pairs, and the 2025
      // below is 45 * 45.
      double di[81], e1b[45], e2a[45], enuc;
      h1elec(atoms[a].z, atoms[b].z, atoms[a].x, atoms[b].x, View2<double>(di, 9, 9));
      for (int i = 0; i < count[a]; ++i)
        for (int j = 0; j < count[b]; ++j) H(first[a] + i, first[b] + j) = H(first[b] + j, first[a] + i) = di[i + 9 * j];
      PairBlock pb{a, b, std::vector<double>(2025, 0.0)};
      kr = 1;
      rotate(atoms[a].z, atoms[b].z, atoms[a].x, atoms[b].x, View1<double>(pb.w.data(), 2025), kr,
             View1<double>(e1b, 45), View1<double>(e2a, 45), enuc);
      res.core += enuc;
      // The packed triangle goes into both halves of the block, but the diagonal is added once, or
      // it would count twice.
      for (int i = 1; i <= count[a]; ++i)
        for (int j = 1; j <= i; ++j) {
          H(first[a] + i - 1, first[a] + j - 1) += e1b[packed(i, j) - 1];
          if (i != j) H(first[a] + j - 1, first[a] + i - 1) += e1b[packed(i, j) - 1];
        }
      for (int i = 1; i <= count[b]; ++i)
        for (int j = 1; j <= i; ++j) {
          H(first[b] + i - 1, first[b] + j - 1) += e2a[packed(i, j) - 1];
          if (i != j) H(first[b] + j - 1, first[b] + i - 1) += e2a[packed(i, j) - 1];
        }
      pairs.push_back(std::move(pb));
    }
  }
  // Starting density: the electrons spread over the orbitals.
  std::vector<double> p(n * n, 0.0), f(n * n), c(n * n), eig(n), work(10 * n + 10);
  // The trace is 2 * nocc from the start: four pairs in six orbitals put 8 / 6 = 1.33 electrons in
  // each.
  for (int i = 0; i < n; ++i) p[i + n * i] = 2.0 * nocc / n;
  auto P = [&](int i, int j) { return p[i + n * j]; };
  double last = 1e30;
  for (int it = 0; it < 1000; ++it) {
    f = h;
    auto F = [&](int i, int j) -> double& { return f[i + n * j]; };
    for (int a = 0; a < na; ++a) {
      int m = count[a], d = m * (m + 1) / 2, o = first[a];
      auto w = [&](int i, int j, int k, int l) { return one[a][(packed(k, l) - 1) * d + packed(i, j) - 1]; };
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j) {
          // Coulomb minus half the exchange: P holds both spins, and exchange acts between equal
          // spins only.
          double g = 0.0;
          for (int k = 1; k <= m; ++k)
            for (int l = 1; l <= m; ++l)
              g += P(o + k - 1, o + l - 1) * (w(i, j, k, l) - 0.5 * w(i, k, j, l));
          F(o + i - 1, o + j - 1) += g;
        }
    }
    for (const PairBlock& pb : pairs) {
      int ma = count[pb.a], mb = count[pb.b], db = mb * (mb + 1) / 2, oa = first[pb.a], ob = first[pb.b];
      // The pair kl of the second atom runs fastest here, whereas ij does in the one-centre
      // blocks.
      auto w = [&](int i, int j, int k, int l) { return pb.w[(packed(i, j) - 1) * db + packed(k, l) - 1]; };
      for (int i = 1; i <= ma; ++i)
        for (int j = 1; j <= ma; ++j) {
          double g = 0.0;
          for (int k = 1; k <= mb; ++k)
            for (int l = 1; l <= mb; ++l) g += P(ob + k - 1, ob + l - 1) * w(i, j, k, l);
          F(oa + i - 1, oa + j - 1) += g;
        }
      for (int k = 1; k <= mb; ++k)
        for (int l = 1; l <= mb; ++l) {
          double g = 0.0;
          for (int i = 1; i <= ma; ++i)
            for (int j = 1; j <= ma; ++j) g += P(oa + i - 1, oa + j - 1) * w(i, j, k, l);
          F(ob + k - 1, ob + l - 1) += g;
        }
      // Between two atoms, exchange reaches only the off-diagonal block. Both halves are updated
      // because the energy sum reads the full matrix.
      for (int i = 1; i <= ma; ++i)
        for (int k = 1; k <= mb; ++k) {
          double g = 0.0;
          for (int j = 1; j <= ma; ++j)
            for (int l = 1; l <= mb; ++l) g += P(oa + j - 1, ob + l - 1) * w(i, j, k, l);
          F(oa + i - 1, ob + k - 1) -= 0.5 * g;
          F(ob + k - 1, oa + i - 1) -= 0.5 * g;
        }
    }
    // Uses the density that built f, before it is updated. The factor 0.5 stops the electron
    // repulsion from counting twice.
    double e = 0.0;
    for (int k = 0; k < n * n; ++k) e += 0.5 * p[k] * (h[k] + f[k]);
    res.electronic = e;
    if (std::fabs(e - last) < 1e-11 && it > 5) {
      res.converged = true;
      break;
    }
    last = e;
    // dsyev_ overwrites its matrix with eigenvectors in ascending order of eigenvalue, so f is
    // copied and the first nocc columns are the occupied orbitals.
    c = f;
    int lwork = static_cast<int>(work.size()), info = 0;
    dsyev_("V", "L", &n, c.data(), &n, eig.data(), work.data(), &lwork, &info);
    if (info != 0) break;
    // Part of the old density is kept to damp oscillation, more of it in the first 20 passes.
    const double mix = it < 20 ? 0.5 : 0.8;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double v = 0.0;
        for (int k = 0; k < nocc; ++k) v += 2.0 * c[i + n * k] * c[j + n * k];
        p[i + n * j] = mix * v + (1.0 - mix) * p[i + n * j];
      }
  }
  return res;
}

}  // namespace karvo::testing
