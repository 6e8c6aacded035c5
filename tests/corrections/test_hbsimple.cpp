// The simple hydrogen-bond term of PM6-D3, in bohr and hartree.
#include "corr_fixture.h"

using namespace corr;

namespace {

struct System {
  std::vector<int> z;
  Array2<double> xyz;
  explicit System(const std::vector<At>& atoms) : xyz(3, static_cast<long>(atoms.size())) {
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      z.push_back(atoms[i].el);
      xyz(1, static_cast<long>(i + 1)) = atoms[i].x;
      xyz(2, static_cast<long>(i + 1)) = atoms[i].y;
      xyz(3, static_cast<long>(i + 1)) = atoms[i].z;
    }
  }
  double energy(Array2<double>* g = nullptr) {
    const int n = static_cast<int>(z.size());
    Array2<double> scratch(3, n);
    double e = 0.0;
    hbsimple(n, View1<const int>(z.data(), n), xyz, 1.301, e, g != nullptr, g ? *g : scratch);
    return e;
  }
};

TEST(HbSimple, ClosedForms) {
  struct Case {
    const char* what;
    std::vector<At> atoms;
    double expected;
  } cases[] = {
      // O...O 5.4 bohr, the hydrogen in the middle: fangle 2, fmid 1.
      {"O-H-O", {{8, 0, 0, 0}, {8, 5.4, 0, 0}, {1, 2.7, 0, 0}}, -0.0029082360},
      {"A and B exchanged", {{8, 5.4, 0, 0}, {1, 2.7, 0, 0}, {8, 0, 0, 0}}, -0.0029082360},
      // Squared distance above 250 bohr^2: no triple at all.
      {"15.82 bohr", {{8, 0, 0, 0}, {8, 15.82, 0, 0}, {1, 7.91, 0, 0}}, 0.0},
      {"on the axis outside", {{8, 0, 0, 0}, {8, 5.4, 0, 0}, {1, 7.4, 0, 0}}, 0.0},
      {"no hydrogen", {{8, 0, 0, 0}, {7, 5.4, 0, 0}, {6, 2.7, 0, 0}}, 0.0},
      {"one acceptor", {{8, 0, 0, 0}, {6, 5.4, 0, 0}, {1, 2.7, 0, 0}}, 0.0},
  };
  for (Case& c : cases) {
    System s(c.atoms);
    EXPECT_NEAR(s.energy(), c.expected, 1e-10) << c.what;
  }
  // 15.81 bohr still counts (a tiny energy, fmid and fangle at their largest).
  System near({{8, 0, 0, 0}, {8, 15.81, 0, 0}, {1, 7.905, 0, 0}});
  EXPECT_LT(near.energy(), 0.0);
  // The triple alone: fangle is 0.125 at 90 degrees.
  Array2<double> x(3, 3);
  x(1, 2) = 5.4;
  x(1, 3) = 2.7;
  x(2, 3) = 2.7;
  double e90 = 0.0, e180 = 0.0;
  eabh(1, 2, 3, x, 4.68973278168166, 1.301, e90);
  x(2, 3) = 0.0;
  eabh(1, 2, 3, x, 4.68973278168166, 1.301, e180);
  auto fmid = [](double dm_over_r) { return 1.0 - 1.0 / (1.0 + std::exp(-20.0 * (dm_over_r - 1.0))); };
  EXPECT_NEAR(e90 / e180, 0.125 / 2.0 * fmid(0.5) / fmid(0.0), 1e-14);
}

// The gradient against central differences of the energy; it sums to zero.
TEST(HbSimple, Gradient) {
  System s({{8, 0, 0, 0}, {1, 1.8, 0.2, 0.1}, {1, -0.5, 1.7, 0}, {8, 5.3, 0.4, -0.3}, {1, 5.9, -1.2, 0.6},
            {7, 1.0, 5.6, 0.8}, {1, 0.6, 3.7, 0.5}, {17, 6.0, 5.0, -2.0}});
  Array2<double> g(3, 8);
  s.energy(&g);
  double sum[3] = {0, 0, 0};
  for (int i = 1; i <= 8; ++i)
    for (int c = 1; c <= 3; ++c) {
      const double keep = s.xyz(c, i);
      s.xyz(c, i) = keep + 1e-4;
      const double ep = s.energy();
      s.xyz(c, i) = keep - 1e-4;
      const double em = s.energy();
      s.xyz(c, i) = keep;
      EXPECT_NEAR(g(c, i), (ep - em) / 2e-4, 1e-9);
      sum[c - 1] += g(c, i);
    }
  for (double v : sum) EXPECT_NEAR(v, 0.0, 1e-10);
}

}  // namespace
