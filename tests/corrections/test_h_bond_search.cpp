// The donor-hydrogen-acceptor search of the hydrogen-bond terms.
#include <array>

#include "corr_fixture.h"

using namespace corr;

namespace {

using Triple = std::array<int, 3>;

// Triples (X, H, Y) found with the settings of `keywords`, all atoms in one
// set, or set A = the first `split` atoms and set B the rest.
std::vector<Triple> search(const std::string& keywords, const Mol& m, int split = 0, int max = 100) {
  using namespace common_arrays_c;
  job(keywords);
  molecule(m, false);
  const int n = molkst_c::numat;
  set_a.deallocate();
  set_b.deallocate();
  set_a.allocate(n);
  set_b.allocate(n);
  int nsa = 0, nsb = 0;
  for (int i = 1; i <= n; ++i) {
    if (split == 0 || i <= split)
      set_a(++nsa) = i;
    else
      set_b(++nsb) = i;
  }
  Array1<int> x(max), h(max), y(max);
  int npairs = -1;
  all_h_bonds(x, h, y, nsa, nsb, max, npairs);
  std::vector<Triple> out;
  for (int p = 1; p <= npairs; ++p) out.push_back({x(p), h(p), y(p)});
  return out;
}

// O-H ... O, the hydrogen `oh` from the donor, the acceptor `hy` beyond it at
// angle X-H-Y `angle` degrees (in the xy plane).
Mol contact(int donor, double oh, int acceptor, double hy, double angle = 180.0) {
  const double t = (180.0 - angle) * M_PI / 180.0;
  return {{donor, 0, 0, 0}, {1, oh, 0, 0}, {acceptor, oh + hy * std::cos(t), hy * std::sin(t), 0}};
}

TEST(HBondSearch, TriplesByModel) {
  struct Case {
    const char* keywords;
    Mol mol;
    std::vector<Triple> expected;
  } cases[] = {
      {"PM6-DH2", contact(8, 0.96, 8, 1.9, 175.0), {{1, 2, 3}}},
      {"PM6-DH+", contact(8, 0.96, 8, 1.9, 175.0), {{1, 2, 3}}},
      {"PM6-DH2", contact(8, 0.96, 8, 1.9, 90.0), {}},  // exactly 90 degrees
      {"PM6-DH2", contact(8, 0.96, 8, 1.9, 90.001), {{1, 2, 3}}},
      {"PM6-DH2", contact(8, 0.96, 8, 7.0), {}},  // exactly the H...Y limit
      {"PM6-DH2", contact(8, 0.96, 8, 6.999), {{1, 2, 3}}},
      {"PM7", contact(8, 0.96, 8, 7.0), {}},
      {"PM6-DH+", contact(8, 0.96, 8, 7.0), {{1, 2, 3}}},  // 10 Angstrom with DH+
      {"PM6-DH+", contact(8, 0.96, 8, 10.0), {}},
      // S-H donates and S accepts only with PM6-DH2.
      {"PM6-DH2", contact(16, 1.1, 8, 2.4), {{1, 2, 3}}},
      {"PM6-DH2", contact(8, 0.96, 16, 2.4), {{1, 2, 3}}},
      {"PM6-DH+", contact(16, 1.1, 8, 2.4), {}},
      {"PM7", contact(8, 0.96, 16, 2.4), {}},
      // A hydrogen 1.2 Angstrom from the oxygen: bonded for DH+ and PM7 only.
      {"PM6-DH2", contact(8, 1.2, 8, 1.9), {}},
      {"PM6-DH+", contact(8, 1.2, 8, 1.9), {{1, 2, 3}}},
      {"PM7", contact(8, 1.2, 8, 1.9), {{1, 2, 3}}},
      // A hydrogen bonded to both: listed one way only.
      {"PM6-DH+", contact(8, 1.2, 8, 1.2), {{1, 2, 3}}},
      // Carbon takes no part.
      {"PM6-DH2", contact(6, 1.09, 8, 2.0), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(search(c.keywords, c.mol), c.expected) << c.keywords;
  setup_karvo_arrays(0, 0);
}

// Two water molecules of set A and one of set B: only triples between the sets.
TEST(HBondSearch, TwoSetsNoTripleInsideASet) {
  const Mol trimer{{8, 0, 0, 0},    {1, 0.96, 0, 0},   {1, -0.24, 0.93, 0},  {8, 2.9, 0, 0},    {1, 3.86, 0, 0},
                   {1, 2.66, 0.93, 0}, {8, 5.8, 0, 0}, {1, 6.76, 0, 0.2},    {1, 5.56, 0.93, 0}};
  const auto one_set = search("PM6-DH2", trimer);
  EXPECT_EQ(one_set, (std::vector<Triple>{{1, 2, 4}, {1, 2, 7}, {4, 5, 7}, {7, 9, 1}}));
  const auto two = search("PM6-DH2", trimer, 3);  // set A atoms 1-3
  EXPECT_EQ(two, (std::vector<Triple>{{1, 2, 4}, {1, 2, 7}, {7, 9, 1}}));
  const auto two_b = search("PM6-DH2", trimer, 6);  // set A atoms 1-6, set B the third water
  EXPECT_EQ(two_b, (std::vector<Triple>{{1, 2, 7}, {4, 5, 7}, {7, 9, 1}}));
  setup_karvo_arrays(0, 0);
}

TEST(HBondSearch, FullListEndsTheJob) {
  const Mol trimer{{8, 0, 0, 0},    {1, 0.96, 0, 0},   {1, -0.24, 0.93, 0},  {8, 2.9, 0, 0},    {1, 3.86, 0, 0},
                   {1, 2.66, 0.93, 0}, {8, 5.8, 0, 0}, {1, 6.76, 0, 0.2},    {1, 5.56, 0.93, 0}};
  std::vector<Triple> found;
  auto lines = output_of([&] { found = search("PM6-DH2", trimer, 0, 2); });
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_EQ(found.size(), 2u);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " The default array size for hydrogen bonds is too small");
  // Three donors, full at the second: 3 x 2 / 2.
  EXPECT_EQ(lines[1], " Array size:     2, estimated size needed:     3");
  EXPECT_EQ(lines[2], " If possible, use PM6-DH2=(text)");
  EXPECT_NE(lines[4].find("PM6_DH2.html"), std::string::npos);
  lines = output_of([&] { found = search("PM6-DH+", trimer, 0, 1); });
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], " If possible, use PM6-DH+=(text)");
  EXPECT_NE(lines[4].find("PM6_DH_plus.html"), std::string::npos);
  molkst_c::karerr = false;
  setup_karvo_arrays(0, 0);
}

}  // namespace
