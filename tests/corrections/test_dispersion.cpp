// The damped pairwise dispersion: closed forms of one pair, the warning for
// elements without parameters, the PM7 settings, and the pair selection.
#include "corr_fixture.h"

using namespace corr;

namespace {

// Two carbons 4.0 Angstrom apart (0.4 nm, R0 = 0.34 nm) with the bond count
// that picks their C6: 0.89 x C6 / 0.4^6 / (1 + exp(-20 (0.4 / 0.3536 - 1))) / 4184.
TEST(Dispersion, CarbonPairClosedForms) {
  struct Case {
    const char* method;
    double r;
    int bonds;
    double expected;
  } cases[] = {
      {"PM6-D", 4.0, 3, -0.07989743273464679},
      {"PM6-DH2", 4.0, 4, -0.04600155218055421},  // C6 0.95
      {"PM7", 4.0, 3, -0.07643219340686729},      // alpha, s, scale of element 99
      {"PM6-D", 100.0, 3, 0.0},                   // 100 Angstrom and beyond: nothing
      {"PM6-D", 99.99, 3, -0.89 * 1.65 / std::pow(9.999, 6) / 4184.0},
      {"PM6-D", 4.0, 3, -0.07989743273464679},  // after PM7: 20.0, 1.04, 0.89 again
  };
  for (const Case& c : cases) {
    job(c.method);
    molecule({{6, 0, 0, 0}, {6, c.r, 0, 0}}, false);
    common_arrays_c::nbonds(1) = common_arrays_c::nbonds(2) = c.bonds;
    double e = 0.0;
    pm6_dh_dispersion(e, common_arrays_c::set_a, common_arrays_c::set_a, 0, 0, false);  // no pairs
    EXPECT_EQ(e, 0.0);
    int both[2] = {1, 2};
    pm6_dh_dispersion(e, View1<const int>(both, 2), View1<const int>(both, 2), 2, 2, false);
    EXPECT_NEAR(e, c.expected, 1e-12) << c.method << " " << c.r;
    // Every ordered pair once with allpairs: twice the energy, the same atom skipped.
    double twice = 0.0;
    pm6_dh_dispersion(twice, View1<const int>(both, 2), View1<const int>(both, 2), 2, 2, true);
    EXPECT_NEAR(twice, 2.0 * c.expected, 1e-12);
    EXPECT_NEAR(correction(), c.expected, 1e-12) << "through the driver";
    EXPECT_NEAR(molkst_c::e_disp, c.expected, 1e-12);
  }
  setup_karvo_arrays(0, 0);
}

// Lithium has no parameters: one warning line however many lithium atoms,
// in a box, at the first evaluation of a calculation only; never for PM7.
TEST(Dispersion, MissingParametersWarnOnce) {
  const Mol m{{3, 0, 0, 0}, {3, 3, 0, 0}, {6, 0, 3, 0}, {11, 0, 0, 3}};
  job("PM6-DH2");
  molecule(m);
  auto lines = output_of([] { correction(); });
  const std::vector<std::string> expected = {
      "", "", "",
      "          *********************************************",
      "          *                                           *",
      "          *                 WARNING                   *",
      "          *                                           *",
      "          *********************************************",
      "",
      "          Dispersion parameters missing for Lithium",
      "          Dispersion parameters missing for Sodium",
      "",
      "          *********************************************",
      "          *                                           *",
      "          *              END OF WARNING               *",
      "          *                                           *",
      "          *********************************************",
      ""};
  EXPECT_EQ(lines, expected);
  EXPECT_FALSE(molkst_c::karerr);  // the job goes on
  EXPECT_TRUE(output_of([] { correction(); }).empty()) << "second evaluation";
  job("PM7");
  molecule(m);
  EXPECT_TRUE(output_of([] { correction(); }).empty());
  setup_karvo_arrays(0, 0);
}

}  // namespace
