// External parameter files: the line format, the table of values read and
// the failures.
#include <gtest/gtest.h>

#include "helpers.h"
#include "modules/parameters_c.h"
#include "parameters/element_symbols.h"
#include "parameters/parameters.h"

namespace {

using namespace ptest;
using namespace karvo::parameters_c;

// Loads the method and reads the files (names relative to dir) as the job
// driver would; returns the output.
std::vector<std::string> read_external(const fs::path& dir, const std::string& method, const std::string& names,
                                       const std::string& keywords = "") {
  job(method, "EXTERNAL=" + (dir / "").string() + names + " " + keywords);
  // Names after the first are relative to the folder too.
  std::string list;
  std::size_t start = 0;
  // Each pass puts dir in front of one name. For "a.txt;b.txt" the first pass finds p = 5 and
  // moves start to 6; the second finds no ';', so p is npos, the oversized count makes substr take
  // the rest, and the loop ends without a trailing ';'.
  while (true) {
    std::size_t p = names.find(';', start);
    list += (dir / names.substr(start, p - start)).string();
    if (p == std::string::npos) break;
    list += ";";
    start = p + 1;
  }
  job(method, "EXTERNAL=" + list + " " + keywords);
  return output_of([] {
    // switch_ has to run before datin: it fills the working tables with the method's own set and
    // would overwrite what the files supplied.
    switch_();
    datin(chanel_c::iw);
  });
}

TEST(Datin, ValuesReplaceTheLoadedOnes) {
  fs::path d = scratch("values");
  // The lines mix lower case, leading blanks, text behind the value, a zero, and pair types that
  // carry one partner's symbol after the underscore.
  write_file(d / "a.txt",
             "* comment line\n"
             "  zs   C    1.5\n"
             "USS H -12.0 anything after the value\n"
             "ZP N 0\n"
             "FN33 H 1.5\n"
             "ALPB_C H 2.1\n"
             "XFAC_H C 0.25\n"
             "PAR4 0.5\n"
             "PAR12 -0.75\n"
             "NORBS O 9\n"
             "GSS  CL  " + std::string(52, ' ') + "7.0\n"  // value from column 62
             "* END OF HEADER\n"
             "GSP C 99.0\n");
  // A second ZS C: the later file has to win, giving 1.7 instead of 1.5.
  write_file(d / "b.txt", "ZS C 1.7\n");
  auto out = read_external(d, "AM1", "a.txt;b.txt");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_DOUBLE_EQ(zs(6), 1.7);
  EXPECT_DOUBLE_EQ(uss(1), -12.0);
  // A zero read from a file is stored as 1e-7.
  EXPECT_EQ(zp(7), 1e-7);
  EXPECT_DOUBLE_EQ(guess3(1, 3), 1.5);
  EXPECT_DOUBLE_EQ(alpb(6, 1), 2.1);
  EXPECT_EQ(alpb(1, 6), alpb(6, 1));
  EXPECT_DOUBLE_EQ(xfac(6, 1), 0.25);
  EXPECT_EQ(xfac(1, 6), xfac(6, 1));
  // PARn values are kept in the row of element 99, three to an index: 4 = 3*1 + 1 lands in guess1
  // at index 2, and 12 = 3*3 + 3 in guess3 at index 4.
  EXPECT_DOUBLE_EQ(guess1(99, 2), 0.5);
  EXPECT_DOUBLE_EQ(guess3(99, 4), -0.75);
  EXPECT_EQ(natorb(8), 9);
  EXPECT_TRUE(dorbs(8));
  // The 7.0 is not picked up that far to the right, so GSS CL ends with the same 1e-7 as the zero
  // given for ZP N.
  EXPECT_EQ(gss(17), 1e-7);
  EXPECT_EQ(gsp(6), 11.47);  // after the END line
  // Ten distinct entries stand before the END line of a.txt. The ZS C of b.txt replaces an entry
  // instead of adding an eleventh.
  EXPECT_EQ(molkst_c::lpars, 10);

  const std::string blank12(12, ' ');
  EXPECT_TRUE(has_line(out, " Parameters read in from file: \"" + (d / "a.txt").string() + "\""));
  EXPECT_TRUE(has_line(out, " Parameters read in from file: \"" + (d / "b.txt").string() + "\""));
  EXPECT_TRUE(has_line(out, blank12 + "ZS            C         1.700000"));
  EXPECT_EQ(count_containing(out, "ZS     "), 1);
  // The file says ALPB_C H, but the table puts the lighter element into the type and the heavier
  // one into the element column.
  EXPECT_TRUE(has_line(out, blank12 + "ALPB_H        C         2.100000"));
  EXPECT_TRUE(has_line(out, blank12 + "XFAC_H        C         0.250000"));
  EXPECT_TRUE(has_line(out, blank12 + "FN33          H         1.500000"));
  EXPECT_TRUE(has_line(out, blank12 + "PAR4" + std::string(13, ' ') + "       0.500000"));
  EXPECT_TRUE(has_line(out, blank12 + "PAR12" + std::string(12, ' ') + "      -0.750000"));
  // Rows by element, and within an element by type.
  auto at = [&](const std::string& t) {
    for (std::size_t k = 0; k < out.size(); ++k)
      if (out[k] == blank12 + t) return static_cast<int>(k);
    return -1;
  };
  EXPECT_LT(at("USS           H       -12.000000"), at("FN33          H         1.500000"));
  EXPECT_LT(at("FN33          H         1.500000"), at("ZS            C         1.700000"));
  EXPECT_LT(at("ZS            C         1.700000"), at("ALPB_H        C         2.100000"));
}

TEST(Datin, SlaterCondonValueSurvivesTheDerivedParameters) {
  fs::path d = scratch("f0sd");
  write_file(d / "p.txt", "F0SD FE 3.2\n");
  read_external(d, "PM6", "p.txt");
  // calpar zeroes a Slater-Condon value whose store entry is zero, so 3.2 survives because datin
  // fills f0sd_store as well as f0sd.
  calpar();
  EXPECT_DOUBLE_EQ(f0sd(26), 3.2);
  EXPECT_EQ(f0sd_store(26), f0sd(26));
}

TEST(Datin, MissingFile) {
  fs::path d = scratch("missing");
  auto out = read_external(d, "AM1", "none.txt");
  EXPECT_TRUE(molkst_c::karerr);
  const std::string name = (d / "none.txt").string();
  EXPECT_TRUE(has_line(out, std::string(10, ' ') + " EXTERNAL file: '" + name + "' does not exist!"));
  EXPECT_TRUE(has_line(out, std::string(10, ' ') + " (but folder: '" + (d / "").string() + "' does exist.)"));
  // The failed read leaves the AM1 value from switch_ in place.
  EXPECT_EQ(uss(1), -11.396427);
}

TEST(Datin, FileWithoutParameters) {
  fs::path d = scratch("empty");
  // The blank line ends the reading just as an END line does: the ZS C behind it is well formed
  // and still must not count.
  write_file(d / "e.txt", "* only a comment\n\nZS C 2.0\n");
  auto out = read_external(d, "AM1", "e.txt");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(out, " No parameters read in from \"" + (d / "e.txt").string() + "\""));
  // With 0SCF the message stays but the job is not stopped.
  out = read_external(d, "AM1", "e.txt", "0SCF");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_TRUE(has_line(out, " No parameters read in from \"" + (d / "e.txt").string() + "\""));
}

// A line that cannot be understood ends the job; nothing of the files is
// applied.
TEST(Datin, UnrecognisedLinesEndTheJob) {
  fs::path d = scratch("bad");
  write_file(d / "t.txt", "ZS C 1.5\nBETAQ C 1.0\n");
  write_file(d / "e.txt", "ZS C 1.5\nZS QQ 1.0\n");
  auto out = read_external(d, "AM1", "t.txt");
  EXPECT_TRUE(molkst_c::karerr);
  // The message shows the fields joined by three blanks, not the single blanks of the file.
  EXPECT_TRUE(has_line(out, " EXTERNAL parameter type: 'BETAQ   C   1.0' unrecognized"));
  // This is the AM1 value, so even the valid ZS C 1.5 ahead of the bad line was held back.
  EXPECT_EQ(zs(6), 1.808665);
  out = read_external(d, "AM1", "e.txt");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(out, " EXTERNAL element type: 'ZS   QQ   1.0' unrecognized"));
  EXPECT_EQ(zs(6), 1.808665);
}

TEST(Datin, UnacceptableNumberOfOrbitalsEndsTheJob) {
  fs::path d = scratch("norbs");
  // Five orbitals are refused, while ValuesReplaceTheLoadedOnes has 9 accepted for oxygen.
  write_file(d / "n.txt", "NORBS C 5\n");
  auto out = read_external(d, "AM1", "n.txt");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(out, std::string(10, ' ') + " UNACCEPTABLE VALUE FOR NO. OF ORBITALS ON ATOM"));
}

// Every pair of elements 1..98 in both tables: far more entries than the
// first allocation holds.
TEST(Datin, ManyEntries) {
  fs::path d = scratch("many");
  std::string text;
  int pairs = 0;
  for (int i = 1; i <= 98; ++i)
    for (int j = 1; j <= i; ++j) {
      // j adds at most 0.00098, less than the 0.001 step of i, so no two pairs share a value and a
      // mixed-up index shows. Pair 2-1 gives 1.002010.
      const std::string v = std::to_string(1.0 + 0.001 * i + 0.00001 * j);
      text += "ALPB_" + trim(parameter_symbols(j)) + " " + trim(parameter_symbols(i)) + " " + v + "\n";
      text += "XFAC_" + trim(parameter_symbols(i)) + " " + trim(parameter_symbols(j)) + " " + v + "\n";
      ++pairs;
    }
  write_file(d / "m.txt", text);
  read_external(d, "PM6", "m.txt");
  EXPECT_FALSE(molkst_c::karerr);
  // 98*99/2 = 4851 pairs, each with an ALPB and an XFAC entry, make 9702.
  EXPECT_EQ(molkst_c::lpars, 2 * pairs);
  EXPECT_GT(molkst_c::lpars, 5000);
  for (int i = 1; i <= 98; ++i)
    for (int j = 1; j <= i; ++j) {
      // Going through the same six-decimal text gives the number that datin read, without the
      // rounding difference.
      const double v = std::stod(std::to_string(1.0 + 0.001 * i + 0.00001 * j));
      ASSERT_DOUBLE_EQ(alpb(i, j), v) << i << "-" << j;
      ASSERT_DOUBLE_EQ(alpb(j, i), v) << i << "-" << j;
      ASSERT_DOUBLE_EQ(xfac(j, i), v) << i << "-" << j;
    }
}

// The "Parameters used" rows are lines of an external file: read back, they
// set the same values to six decimals.
TEST(Datin, ParametersUsedTableReadsBack) {
  job("PM6");
  switch_();
  molecule({8, 1, 1, 26});
  fs::path d = scratch("roundtrip");
  files::open_unit(chanel_c::iarc, (d / "table.txt").string(), "replace");
  write_paras_used(chanel_c::iarc);
  files::close_unit(chanel_c::iarc);
  auto lines = read_lines(d / "table.txt");
  ASSERT_GT(lines.size(), 5u);
  std::string rows;
  // Five title lines come before the first row.
  for (std::size_t k = 5; k < lines.size(); ++k) rows += lines[k] + "\n";
  write_file(d / "rows.txt", rows);
  std::vector<double> before(uss.v, uss.v + 107);
  const double a = alpb(26, 8), g = guess1(1, 1);
  read_external(d, "PM6", "rows.txt");
  EXPECT_FALSE(molkst_c::karerr);
  // The array v counts from 0 and the accessors from 1, so before[25] belongs to element 26. The
  // tolerance is half a unit of the sixth decimal.
  EXPECT_NEAR(uss(26), before[25], 5e-7);
  EXPECT_NEAR(alpb(26, 8), a, 5e-7);
  EXPECT_NEAR(alpb(8, 26), a, 5e-7);
  EXPECT_NEAR(guess1(1, 1), g, 5e-7);
}

}  // namespace
