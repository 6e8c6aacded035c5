// The correction driver: atom lists of the method word, the terms each
// keyword selects, pair lists that follow the geometry.
#include <numeric>

#include "corr_fixture.h"

using namespace corr;

namespace {

std::vector<int> entries(const Array1<int>& a, int n) { return std::vector<int>(a.data(), a.data() + n); }
std::vector<int> range(int lo, int hi) {
  std::vector<int> v(static_cast<std::size_t>(hi - lo + 1));
  std::iota(v.begin(), v.end(), lo);
  return v;
}

TEST(Driver, AtomLists) {
  struct Case {
    const char* text;
    std::vector<int> a;
    bool fails;
  } cases[] = {
      {"(1-12,20)", [] { auto v = range(1, 12); v.push_back(20); return v; }(), false},
      {"(5:9)", range(5, 9), false},
      {"(3)", {3}, false},
      {"(20, 1-3 7)", {1, 2, 3, 7, 20}, false},
      {"(9-5)", {}, false},  // an empty range
      {"", {}, false},       // no ")": the list text is empty
      {"(1-30)", {}, true},
      {"(0)", {}, true},
      {"(4,99999999999999)", {}, true},
  };
  for (const Case& c : cases) {
    molkst_c::numat = 25;
    molkst_c::karerr = false;
    Array1<int> a(25), b(25);
    int na = -1, nb = -1;
    std::string text = fixed(c.text, 400);
    auto lines = output_of([&] { select_atoms(text, len_trim(text), a, na, b, nb); });
    EXPECT_EQ(molkst_c::karerr, c.fails) << c.text;
    if (c.fails) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(" in the atom list is outside the range 1 to 25"), std::string::npos) << lines[0];
      continue;
    }
    EXPECT_EQ(entries(a, na), c.a) << c.text;
    ASSERT_EQ(na + nb, 25);
    for (int k = 1; k < nb; ++k) EXPECT_LT(b(k), b(k + 1));
    for (int k = 1; k <= nb; ++k) EXPECT_EQ(std::count(c.a.begin(), c.a.end(), b(k)), 0);
  }
  molkst_c::karerr = false;
}

// The list in the method word: only pairs between the two sets count; a word
// with "(" but no ")" gives empty set A and so no pairs at all.
TEST(Driver, AtomSetsLimitDispersion) {
  const Mol dimer{{6, 0, 0, 0}, {6, 1.4, 0, 0}, {6, 0, 4, 0}, {6, 1.4, 4, 0}};
  auto pair = [&](int i, int j) {
    int a[1] = {i}, b[1] = {j};
    double e = 0.0;
    pm6_dh_dispersion(e, View1<const int>(a, 1), View1<const int>(b, 1), 1, 1, true);
    return e;
  };
  job("PM6-D");
  molecule(dimer);
  const double all = correction();
  const double inter = pair(1, 3) + pair(1, 4) + pair(2, 3) + pair(2, 4);
  EXPECT_NEAR(all, inter + pair(1, 2) + pair(3, 4), 1e-12);
  job("PM6-D(1-2) 1SCF");
  EXPECT_NEAR(correction(), inter, 1e-12);
  EXPECT_EQ(common_arrays_c::set_a(1) + common_arrays_c::set_a(2), 3);
  job("PM6-D(1,2");
  EXPECT_EQ(correction(), 0.0);
  EXPECT_EQ(corrections_c::nsa, 0);
  EXPECT_EQ(corrections_c::nsb, 4);
  job("PM6-D(1-7)");
  EXPECT_EQ(output_of([] { correction(); }).size(), 1u);
  EXPECT_TRUE(molkst_c::karerr);
  job("PM6-D3(1-2)");
  auto lines = output_of([] { correction(); });
  EXPECT_TRUE(molkst_c::karerr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], " PM6-D3 takes no atom list or other addition: use the keyword PM6-D3 alone");
  setup_karvo_arrays(0, 0);
  molkst_c::karerr = false;
}

const Mol water_dimer{{8, -1.551007, -0.114520, 0.000000}, {1, -1.934259, 0.762503, 0.000000},
                      {1, -0.599677, 0.040712, 0.000000},  {8, 1.350625, 0.111469, 0.000000},
                      {1, 1.680398, -0.373741, -0.758561}, {1, 1.680398, -0.373741, 0.758561}};

TEST(Driver, KeywordToTerms) {
  using namespace corrections_c;
  struct Case {
    const char* keywords;
    bool nitrogen_or_oxygen;
    bool disp, h_bonds, plus, halogen;
  } cases[] = {
      {"PM6-D", true, true, false, false, false},
      {"PM6-DH2", true, true, true, false, false},
      {"PM6-H", true, false, true, false, false},
      {"PM6-DH+", true, true, true, true, false},
      {"PM6-DH2X", true, true, true, false, true},
      {"PM6-D2X", true, true, false, false, true},
      {"PM7", true, true, true, true, false},
      {"PM7 PM6-DH2X", true, true, true, true, true},
      {"PM6-DH2", false, true, false, false, false},  // no N or O: no hydrogen-bond term
      {"PM6-DH+", false, true, false, true, false},
  };
  for (const Case& c : cases) {
    job(c.keywords);
    molecule(c.nitrogen_or_oxygen ? water_dimer : Mol{{6, 0, 0, 0}, {1, 1.09, 0, 0}});
    correction();
    EXPECT_FALSE(molkst_c::karerr) << c.keywords;
    EXPECT_FALSE(d3);
    EXPECT_EQ(l_disp, c.disp) << c.keywords;
    EXPECT_EQ(l_h_bonds, c.h_bonds) << c.keywords;
    EXPECT_EQ(dh_plus, c.plus) << c.keywords;
    EXPECT_EQ(d2x, c.halogen) << c.keywords;
    if (!c.disp) {
      EXPECT_EQ(molkst_c::e_disp, 0.0);
    }
    if (c.h_bonds) {
      EXPECT_EQ(common_arrays_c::hblist.extent(2), c.plus ? 10 : 7);
      EXPECT_EQ(max_h_bonds, 220);  // 110 per N or O atom
    }
  }
  // PM6-D3 runs the D3 term alone: its energy is the D3 dispersion plus the
  // simple hydrogen-bond term, and no pair list is made.
  job("PM6-D3 1SCF");
  molecule(water_dimer);
  common_arrays_c::hblist.deallocate();
  const double e = correction();
  EXPECT_TRUE(d3);
  EXPECT_FALSE(common_arrays_c::hblist.allocated());
  EXPECT_NEAR(e, molkst_c::e_disp + molkst_c::e_hb, 1e-12);
  EXPECT_LT(molkst_c::e_hb, -1.0);
  setup_karvo_arrays(0, 0);
}

// The covalent radii are 4/3 of the listed ones after the first call of a
// run, and stay so when the run state is reset between inputs.
TEST(Driver, CovalentRadiiScaledOnce) {
  for (int run = 0; run < 2; ++run) {
    job("PM6-DH+");
    molecule(water_dimer);
    const double e = correction();
    job("PM6-DH+");
    EXPECT_EQ(correction(), e);
    EXPECT_DOUBLE_EQ(corrections_c::covrad(1), 0.32 * 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(corrections_c::covrad(8), 0.63 * 4.0 / 3.0);
    EXPECT_EQ(corrections_c::covrad_listed[7], 0.63);
    corrections_c::reset();
  }
  setup_karvo_arrays(0, 0);
}

// The pair lists are those of the geometry of each call, small system or
// large, whatever the SCF count: a pair goes as its acceptor goes out of
// reach and comes back with it.
TEST(Driver, ListsFollowTheGeometry) {
  for (const std::size_t size : {6, 250}) {
    SCOPED_TRACE(size);
    Mol m = water_dimer;
    for (int k = 0; m.size() < size; ++k)
      m.push_back({10, 20.0 + 3.0 * (k % 10), 3.0 * ((k / 10) % 10), 3.0 * (k / 100)});
    job("PM6-DH+");
    molecule(m);
    molkst_c::nscf = 20;
    correction();
    ASSERT_EQ(corrections_c::nrpairs, 1);
    const double e = molkst_c::e_hb;
    for (int s = 21; s <= 23; ++s) {
      molkst_c::nscf = s;
      common_arrays_c::coord(1, 4) += 30.0;
      correction();
      EXPECT_EQ(corrections_c::nrpairs, 0) << s;
      common_arrays_c::coord(1, 4) -= 30.0;
      correction();
      EXPECT_EQ(corrections_c::nrpairs, 1) << s;
      EXPECT_NEAR(molkst_c::e_hb, e, 1e-12) << s;
    }
    setup_karvo_arrays(0, 0);
  }
}

}  // namespace
