// The fast multipole method against the direct Coulomb sum for random
// charges in [-1, 1]:  bench_afmm N [fixed|dense] [fmm|direct]
// fixed: a 20 Angstrom cube; dense: the density of 10^4 charges in that cube.
// Prints one line: points, levels, boxes, CPU seconds (tree, sum) and the
// rms error relative to the rms potential (on up to 1000 sampled points).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "afmm_coulomb.h"
#include "cosmo/afmm.h"

using namespace karvo;

namespace {
double cpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_afmm N [fixed|dense] [fmm|direct]\n");
    return 1;
  }
  const int n = std::atoi(argv[1]);
  const bool dense = argc > 2 && std::strcmp(argv[2], "dense") == 0;
  const bool direct = argc > 3 && std::strcmp(argv[3], "direct") == 0;
  const double edge = dense ? 20.0 * std::cbrt(n / 1.0e4) : 20.0;
  const afmm_coulomb::random_charges pts(n, edge, -1.0, 2026);
  const double* xyz = pts.xyz.data();
  std::vector<double> y(n);
  if (direct) {
    const double t0 = cpu();
    afmm_coulomb::direct(xyz, 3, n, pts.x(), View1<double>(y.data(), n));
    std::printf("%8d %6s %8s %8s %9.3f %10s\n", n, "-", "-", "-", cpu() - t0, "-");
    return 0;
  }
  const double t0 = cpu();
  afmm_ini();
  int handles[1], status = 0;
  prepare_tesselations(n, 0, View1<int>(handles, 1), 1, status);
  if (status == 0) divide_box(xyz, 3, n, 1.0, 10, 0, handles[0], status);
  if (status == 0) set_tesselation(handles[0], status);
  if (status != 0) {
    std::fprintf(stderr, "tree status %d\n", status);
    return 1;
  }
  const double t1 = cpu();
  afmm(xyz, 3, pts.x(), View1<double>(y.data(), n), n, afmm_coulomb::near_pairs, afmm_coulomb::evaluate);
  const double t2 = cpu();
  // Error on a sample of points, against their direct sums.
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> pick(1, n);
  double e = 0.0, s = 0.0;
  const int samples = n < 1000 ? n : 1000;
  for (int k = 1; k <= samples; ++k) {
    const int i = samples == n ? k : pick(gen);
    double v = 0.0;
    for (int j = 1; j <= n; ++j)
      if (j != i) v += pts.q[j - 1] / afmm_coulomb::distance(xyz, 3, i, j);
    e += (y[i - 1] - v) * (y[i - 1] - v);
    s += v * v;
  }
  std::printf("%8d %6d %8d %8.3f %9.3f %10.2e\n", n, afmm_mod::nlev, afmm_mod::nbox, t1 - t0, t2 - t1,
              std::sqrt(e / s));
  return 0;
}
