// Times the eigensolver rsp (all eigenvalues and vectors of a packed
// matrix) against LAPACK's divide-and-conquer dsyevd on the same random
// symmetric matrices.  Usage: bench_rsp [n ...]  (default 200 500 1000 2000)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "modules/array.h"
#include "numerics/blas.h"
#include "numerics/numerics.h"

namespace {

// The steady clock never steps back, so a change of the system time cannot spoil a measurement.
double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {200, 500, 1000, 2000};
  std::printf("%8s %12s %12s %12s\n", "n", "rsp (s)", "dsyevd (s)", "max |dlam|");
  for (int n : sizes) {
    // atoi gives 0 for text that is not a number, so such arguments are passed over here.
    if (n < 1) continue;
    // Sizes are computed in size_t because n * n overflows a 32-bit int from n = 46341 on.
    const std::size_t nn = n;
    // The seed depends on n alone, so a size gets the same matrix whatever other sizes are asked
    // for.
    std::mt19937 gen(12345 + n);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> full(nn * nn), packed(nn * (nn + 1) / 2);
    for (std::size_t j = 0; j < nn; ++j)
      for (std::size_t i = j; i < nn; ++i) full[i + nn * j] = full[j + nn * i] = u(gen);
    // ipack counts from 1. The copy must come before the diagonal of full is raised below, or the
    // shift would get into packed too.
    for (long i = 1; i <= n; ++i)
      for (long j = 1; j <= i; ++j) packed[karvo::ipack(i, j) - 1] = full[(i - 1) + nn * (j - 1)];
    // dsyevd gets the matrix as rsp sees it, its diagonal raised by i*1e-10.
    for (std::size_t i = 0; i < nn; ++i) full[i + nn * i] += (i + 1) * 1.0e-10;

    // Small orders are repeated and the fastest run is kept.
    const int repeats = n <= 500 ? 5 : (n <= 1000 ? 2 : 1);
    double t_rsp = 1e300, t_lapack = 1e300;
    std::vector<double> eig(nn), vec(nn * nn), w(nn);
    for (int r = 0; r < repeats; ++r) {
      // A fresh copy for each repeat, made before the clock starts, so every run solves the same
      // matrix.
      std::vector<double> a = packed;
      auto t0 = std::chrono::steady_clock::now();
      karvo::rsp(karvo::View1<double>(a.data(), static_cast<long>(a.size())), n, n,
                 karvo::View1<double>(eig.data(), n), karvo::View1<double>(vec.data(), static_cast<long>(vec.size())));
      t_rsp = std::min(t_rsp, seconds_since(t0));
    }
    for (int r = 0; r < repeats; ++r) {
      std::vector<double> a = full;
      // Lengths of -1 make the first dsyevd call only report the workspace it needs, in q and iq.
      // That query and the allocations count in the LAPACK time.
      int lwork = -1, liwork = -1, info = 0, iq = 0;
      double q = 0.0;
      auto t0 = std::chrono::steady_clock::now();
      dsyevd_("V", "L", &n, a.data(), &n, w.data(), &q, &lwork, &iq, &liwork, &info, 1, 1);
      lwork = static_cast<int>(q);
      liwork = iq;
      std::vector<double> work(lwork);
      std::vector<int> iwork(liwork);
      dsyevd_("V", "L", &n, a.data(), &n, w.data(), work.data(), &lwork, iwork.data(), &liwork, &info, 1, 1);
      t_lapack = std::min(t_lapack, seconds_since(t0));
      if (info != 0) std::fprintf(stderr, "dsyevd failed, info %d\n", info);
    }
    double dmax = 0.0;
    // Compares the k-th values pairwise. dsyevd returns them in ascending order, so the figure has
    // a meaning only if eig is ascending as well.
    for (std::size_t i = 0; i < nn; ++i) dmax = std::max(dmax, std::fabs(eig[i] - w[i]));
    std::printf("%8d %12.4f %12.4f %12.2e\n", n, t_rsp, t_lapack, dmax);
    // Shows each row as soon as it is done, even when the output goes to a file or pipe.
    std::fflush(stdout);
  }
  return 0;
}
