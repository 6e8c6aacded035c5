// The overlap of the Gaussian-expanded valence orbitals against the exact
// Slater overlaps of the integral package, for pairs of H, C, N, O, F, S and
// Cl with the AM1 exponents, at 0.7 to 3.0 Angstrom in random orientations.
// The six-Gaussian tails fall short by up to 1.4e-4 where the overlap is
// 0.01 to 0.04 (2 to 3 Angstrom, every pair kind alike; MNDO, PM3 and PM6
// exponents the same); three Gaussians by up to 5e-3.
#include <cmath>
#include <random>

#include "esp/esp_internal.h"
#include "esp_fixture.h"
#include "input/keywords.h"
#include "integrals/integrals.h"
#include "run_state.h"

namespace karvo::esp_test {
namespace {

TEST_F(EspTest, ExpandedOverlapsMatchTheSlaterOverlaps) {
  molkst_c::keywrd = fixed(" AM1 1SCF ESP", 241);
  method_flags();
  test_state::parameters();
  const int elements[] = {1, 6, 7, 8, 9, 16, 17};
  for (int e : elements) parameters_c::natorb(e) = e == 1 ? 1 : 4;
  // The fixture's molecule() sets exponents of its own; keep the method's.
  const auto zs = parameters_c::zs, zp = parameters_c::zp, tore = parameters_c::tore;
  std::mt19937 g(11);
  std::uniform_real_distribution<double> unit(-1.0, 1.0), dist(0.7, 3.0);
  for (int three = 0; three <= 1; ++three)
    for (int a : elements)
      for (int b : elements)
        for (int trial = 0; trial < 3; ++trial) {
          double v[3];
          double len;
          do {
            for (double& x : v) x = unit(g);
            len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
          } while (len < 0.1 || len > 1.0);
          const double r = dist(g);
          for (double& x : v) x *= r / len;
          molecule({{a, 0.3, -0.2, 0.1}, {b, 0.3 + v[0], -0.2 + v[1], 0.1 + v[2]}}, 1);
          parameters_c::zs = zs;
          parameters_c::zp = zp;
          parameters_c::tore = tore;
          points({});
          boys_tables();
          if (three) {
            esp_c::icd = 3;
            setup3();
          } else {
            esp_c::icd = 6;
            setupg();
          }
          ASSERT_TRUE(esp_basis());
          for (int j = 1; j <= esp_c::ncc; ++j) ovlp(j);
          const int n = molkst_c::norbs;
          std::vector<double> s(static_cast<std::size_t>(n) * n);
          for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) s[(esp_c::indc(i) - 1) + n * (esp_c::indc(j) - 1)] = esp_c::ovl(i, j);
          double di[81];
          diat(a, b, v, View2<double>(di, 9, 9));
          const int na = common_arrays_c::nlast(1), nb = common_arrays_c::nlast(2) - na;
          for (int i = 1; i <= na; ++i)
            for (int j = 1; j <= nb; ++j) {
              const double d = std::fabs(s[(i - 1) + n * (na + j - 1)] - di[(i - 1) + 9 * (j - 1)]);
              ASSERT_LT(d, three ? 6.0e-3 : 1.5e-4) << a << "-" << b << " at " << r << " (" << i << ", " << j << ")";
            }
        }
}

}  // namespace
}  // namespace karvo::esp_test
