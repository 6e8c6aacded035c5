// Counts of atom pairs by distance class for the VORLAN benchmark: reads
// "x y z" lines on standard input and the two cut-offs (Angstrom) from the
// command line, prints the near (r < near), intermediate and far counts.
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const double c2 = std::atof(argv[1]) * std::atof(argv[1]), c1 = std::atof(argv[2]) * std::atof(argv[2]);
  std::vector<double> x;
  double a, b, c;
  while (std::scanf("%lf %lf %lf", &a, &b, &c) == 3) x.insert(x.end(), {a, b, c});
  const long n = static_cast<long>(x.size() / 3);
  long near = 0, mid = 0, far = 0;
  for (long i = 1; i < n; ++i)
    for (long j = 0; j < i; ++j) {
      const double dx = x[3 * i] - x[3 * j], dy = x[3 * i + 1] - x[3 * j + 1], dz = x[3 * i + 2] - x[3 * j + 2];
      const double r2 = dx * dx + dy * dy + dz * dz;
      if (r2 < c2) ++near;
      else if (r2 < c1) ++mid;
      else ++far;
    }
  std::printf("%ld %ld %ld\n", near, mid, far);
  return 0;
}
