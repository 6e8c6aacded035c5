// References of the elements present and the stop on missing parameters.
#include <gtest/gtest.h>

#include <set>

#include "helpers.h"
#include "modules/format.h"
#include "modules/parameters_c.h"
#include "parameters/journal_references_c.h"
#include "parameters/parameters.h"

namespace {

using namespace ptest;
using karvo::journal_references_c::allref;

const std::string stop1 = std::string(10, ' ') + "SOME ELEMENTS HAVE BEEN SPECIFIED FOR WHICH";
const std::string stop2 = std::string(10, ' ') + "NO PARAMETERS ARE AVAILABLE.  CALCULATION STOPPED.";

// Runs refer on a freshly loaded set and returns its lines. calpar is not needed, because refer
// works without the derived parameters. The stop flag karerr stays set for the caller to check.
std::vector<std::string> references(const std::string& method, const std::vector<int>& elements,
                                    const std::string& keywords = "") {
  job(method, keywords);
  switch_();
  molecule(elements);
  return output_of([] { refer(); });
}

// The number is right-justified in three columns, so element 5 gives "NO.  5" and element 100
// gives "NO.100".
std::string missing(int e) { return " DATA ARE NOT AVAILABLE FOR ELEMENT NO." + fmt::I(e, 3); }

TEST(Refer, WaterUnderAm1) {
  auto out = references("AM1", {8, 1, 1});
  // A blank line and one line per element, lightest first; the second hydrogen atom adds nothing.
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], "");
  EXPECT_EQ(out[1], "  H: (AM1): J. Am. Chem. Soc. 107, 3902 (1985)");
  EXPECT_EQ(out[2], "  O: (AM1): J. Am. Chem. Soc. 107, 3902 (1985)");
  EXPECT_FALSE(molkst_c::karerr);
}

TEST(Refer, ElementWithoutParameters) {
  auto out = references("AM1", {6, 5});
  EXPECT_TRUE(has_line(out, missing(5)));
  EXPECT_EQ(missing(5), " DATA ARE NOT AVAILABLE FOR ELEMENT NO.  5");
  EXPECT_TRUE(has_line(out, stop1));
  EXPECT_TRUE(has_line(out, stop2));
  EXPECT_TRUE(molkst_c::karerr);

  // EXTERNAL may still supply boron, so both the message and the stop are dropped, while carbon
  // keeps its reference.
  out = references("AM1", {6, 5}, "EXTERNAL=p.txt");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_EQ(count_containing(out, "NOT AVAILABLE"), 0);
  EXPECT_EQ(count_containing(out, "  C: (AM1)"), 1);

  // 0SCF behaves differently: the missing element is still named, but the two stop lines are not
  // printed and the job goes on.
  out = references("AM1", {6, 5}, "0SCF");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_TRUE(has_line(out, missing(5)));
  EXPECT_FALSE(has_line(out, stop1));

  // A point charge of +3 has a blank entry under the older methods.
  out = references("MNDO", {100});
  EXPECT_TRUE(has_line(out, missing(100)));
  EXPECT_TRUE(molkst_c::karerr);
}

TEST(Refer, Pm6) {
  auto out = references("PM6", {6, 1, 57, 71});
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_EQ(count_containing(out, "NOT AVAILABLE"), 0);
  EXPECT_TRUE(has_line(out, " General Reference for PM6:"));
  EXPECT_TRUE(has_line(out, " J. Mol. Model. 13, 1173 (2007)"));
  EXPECT_EQ(count_containing(out, "PM6-DH+"), 0);

  out = references("PM6", {63, 8});
  EXPECT_TRUE(molkst_c::karerr);
  ASSERT_GE(out.size(), 3u);
  // The missing element is reported ahead of the references, which are still printed although the
  // job stops.
  EXPECT_EQ(out[0], missing(63));
  EXPECT_TRUE(has_line(out, " General Reference for PM6:"));
  EXPECT_TRUE(has_line(out, stop2));
  // Neither 0SCF nor EXTERNAL lets the lanthanides through.
  references("PM6", {63}, "0SCF EXTERNAL=x");
  EXPECT_TRUE(molkst_c::karerr);

  out = references("PM6", {1, 8}, "PM6-DH+");
  EXPECT_TRUE(has_line(out, " Reference for PM6-DH+:"));
}

// An element outside the PM6 set is reported like the lanthanides instead
// of running with zero parameters.
TEST(Refer, Pm6ElementOutsideTheSet) {
  auto out = references("PM6", {84, 1});
  EXPECT_TRUE(has_line(out, missing(84)));
  EXPECT_TRUE(has_line(out, stop1));
  EXPECT_TRUE(molkst_c::karerr);
  // Here EXTERNAL and 0SCF do lift the stop, in contrast to element 63 in the test above.
  out = references("PM6", {84, 1}, "EXTERNAL=p.txt");
  EXPECT_FALSE(has_line(out, missing(84)));
  EXPECT_FALSE(molkst_c::karerr);
  out = references("PM6", {84, 1}, "0SCF");
  EXPECT_TRUE(has_line(out, missing(84)));
  EXPECT_FALSE(molkst_c::karerr);
  // With SPARK a lanthanide needs sparkle parameters; the lines of the PM6
  // sparkle references are printed either way.
  out = references("PM6", {63, 8}, "SPARKLE");
  EXPECT_TRUE(has_line(out, " References for PM6:"));
  EXPECT_EQ(count_containing(out, " Eu: (PM6): "), 1);
  EXPECT_TRUE(has_line(out, missing(63)));
  EXPECT_TRUE(molkst_c::karerr);
}

TEST(Refer, Pm7AndMndod) {
  auto out = references("PM7", {6, 1}, "EXTERNAL=p.txt");
  EXPECT_EQ(count_containing(out, " xxxx        Under development"), 0);  // no parameters: nothing but the blank line
  job("PM7", "EXTERNAL=p.txt");
  switch_();
  // A nonzero gss is enough for an element to count as having parameters. It must be set after
  // switch_, which would load the table value over it, so the steps of references() are written
  // out here.
  karvo::parameters_c::gss(6) = karvo::parameters_c::gss(1) = 10.0;
  molecule({6, 1});
  out = output_of([] { refer(); });
  EXPECT_EQ(count_containing(out, " xxxx        Under development"), 2);

  out = references("MNDOD", {11, 6});
  EXPECT_EQ(out.size(), 3u);
  EXPECT_TRUE(has_line(out, " Na: (MNDO/d): J. Phys. Chem. 100, 616 (1996)"));
  // Carbon has no MNDO/d line of its own and is cited with its MNDO reference, while sodium has
  // one.
  EXPECT_TRUE(has_line(out, "  C: (MNDO): J. Am. Chem. Soc. 99, 4899 (1977)"));
  EXPECT_FALSE(molkst_c::karerr);
}

TEST(Refer, MixedSetsNeedParasok) {
  // allref is shared by all tests in the program, so the changed entry has to be put back before
  // this test ends.
  const std::string saved = allref(6, 3);
  allref(6, 3) = fixed("  C: (AM1): taken from MNDO", 100);
  auto out = references("AM1", {6, 1});
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(out, std::string(10, ' ') + "SPECIFY \"PARASOK\" IN THE KEYWORDS"));
  references("AM1", {6, 1}, "PARASOK");
  EXPECT_FALSE(molkst_c::karerr);
  allref(6, 3) = saved;
  // Without PARASOK the job passes again, which shows that the altered carbon line alone caused
  // the stop.
  references("AM1", {6, 1});
  EXPECT_FALSE(molkst_c::karerr);
}

// Every method column has a line for exactly the elements it cites.
TEST(Refer, TableCoverage) {
  // Turns inclusive ranges into a set: {{1, 4}, {6, 20}} gives 1 to 20 without 5.
  auto span = [](std::initializer_list<std::pair<int, int>> r) {
    std::set<int> s;
    for (auto [a, b] : r)
      for (int i = a; i <= b; ++i) s.insert(i);
    return s;
  };
  // The order is that of the columns of allref, and of tags below: column 3 is AM1, so its set and
  // tag are at index 2.
  const std::set<int> expected[6] = {
      span({{1, 20}, {30, 38}, {49, 56}, {80, 83}, {102, 102}, {104, 104}, {106, 106}}),
      span({{57, 71}}),
      span({{1, 4}, {6, 20}, {30, 38}, {42, 42}, {49, 71}, {80, 83}, {90, 90}, {102, 102}, {104, 104}, {106, 106}}),
      span({{1, 20}, {30, 38}, {48, 71}, {80, 83}, {102, 102}, {104, 104}, {106, 106}}),
      span({{11, 17}, {30, 30}, {35, 35}, {48, 48}, {53, 53}, {80, 80}}),
      span({{1, 1}, {6, 9}, {15, 17}, {35, 35}, {53, 53}})};
  const char* tags[6] = {"(MNDO): ", "(PM6): ", "(AM1): ", "(PM3): ", "(MNDO/d): ", "(RM1): "};
  for (int col = 1; col <= 6; ++col) {
    std::set<int> have;
    for (int e = 1; e <= 98; ++e) {
      const std::string& l = allref(e, col);
      if (l.empty()) continue;
      // The tag must start at position 5, right behind a blank, a two-column symbol, a colon and a
      // blank, as in "  H: (AM1): ". A line citing another method is not counted for this column.
      if (l[0] == ' ' && l.find(tags[col - 1]) == 5) have.insert(e);
      EXPECT_LE(l.size(), 100u);
    }
    // For these three any line that is not empty counts, whatever tag it has.
    for (int e : {102, 104, 106})
      if (!allref(e, col).empty()) have.insert(e);
    if (col == 5) {  // MNDO-d entries copied from MNDO by earlier tests are not its own
      std::set<int> own;
      // Elements up to 98 were already chosen by tag, so this mainly removes 102, 104 and 106,
      // which the loop above accepts without looking at the tag.
      for (int e : have)
        if (allref(e, 5).find("(MNDO/d)") != std::string::npos) own.insert(e);
      have = own;
    }
    EXPECT_EQ(have, expected[col - 1]) << "column " << col;
  }
}

}  // namespace
