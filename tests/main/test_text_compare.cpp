// The comparison of output text that the stored-output guard and the job
// expectations use: what a user reads must agree, last digits may move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_compare.h"

namespace {

using karvo::test_support::line_contains;
using karvo::test_support::same_line;
using karvo::test_support::text_diff;

struct LineCase {
  const char* want;
  const char* got;
  bool same;
};

TEST(TextCompare, WholeLines) {
  const LineCase cases[] = {
      // the last digit of a charge may move; a sign on zero is no difference
      {"     1          O          -0.617940        6.6179", "     1          O          -0.617941        6.6179", true},
      {"          *=X:       5.2252      -1.4060       0.0000", "          *=X:       5.2252      -1.4060      -0.0000",
       true},
      {"  1.0000 0.0000", "  1.0000-0.0000", true},
      {"  9.9999 X", " 10.0000 X", true},
      {" +0.12949D+01 +0.16723D+01", " +0.12950D+01 +0.16723D+01", true},
      // a digit before the last, a changed word, a moved column, an extra number
      {"           FINAL HEAT OF FORMATION =        -57.80026 KCAL/MOL",
       "           FINAL HEAT OF FORMATION =        -57.80126 KCAL/MOL", false},
      {"           FINAL HEAT OF FORMATION =        -57.80026 KCAL/MOL",
       "           FINAL HEAT OF FORMATION =        -57.80028 KCAL/MOL", false},
      {"           FINAL HEAT OF FORMATION =        -57.80026 KCAL/MOL",
       "           FINAL HEAT OF FORMATION =        -57.80026 KJ/MOL", false},
      {"     1          O          -0.617940", "     1          O         -0.617940", false},
      {"  1.0000  2.0000", "  1.0000  2.0000  3.0000", false},
      {" +0.12949D+01", " +0.12949D+02", false},
  };
  for (const auto& c : cases) EXPECT_EQ(same_line(c.want, c.got), c.same) << c.want << "\n" << c.got;
  // Counts and labels may be held exact.
  EXPECT_TRUE(same_line(" SCF CYCLES 13", " SCF CYCLES 14"));
  EXPECT_FALSE(same_line(" SCF CYCLES 13", " SCF CYCLES 14", true));
  // Noise of a zero passes only when asked for.
  EXPECT_FALSE(same_line(" DIP -0.35129D-15", " DIP -0.31346D-16", true));
  EXPECT_TRUE(same_line(" DIP -0.35129D-15", " DIP -0.31346D-16", true, 1e-12));
}

struct ContainsCase {
  const char* line;
  const char* text;
  bool found;
};

TEST(TextCompare, TextWithinALine) {
  const ContainsCase cases[] = {
      // a number ending the text may be printed with more digits
      {"   :        90.00000      -30.247845", " :        90.00000      -30.2479", true},
      {"   :        90.00000      -30.247845", " :        90.00000      -30.2470", false},
      {"          *=X:       5.2252      -1.4060      -0.0000", "*=X:       5.2252      -1.4060       0.0000", true},
      // words keep their blanks and their ends
      {" 17 DOUBLETS", "DOUBLET     ", false},
      {"  DOUBLET      2", "DOUBLET     ", true},
      {"   Cb   15  0.1", " Cb    5 ", false},
      {" FINAL HEAT OF FORMATION =        -53.27719 KCAL/MOL", "HEAT OF FORM", true},
      // integers agree exactly
      {"            RESTARTING AT POINT  5", "RESTARTING AT POINT  4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(line_contains(c.line, c.text), c.found) << c.line << "\n" << c.text;
}

TEST(TextCompare, DiffShowsTheLinesThatDiffer) {
  const std::vector<std::string> stored = {" HEAT =  -57.80026", " CHARGE  -0.617940", " A", " B", " C", " END"};
  EXPECT_EQ(text_diff(stored, {" HEAT =  -57.80027", " CHARGE  -0.617941", " A", " B", " C", " END"}), "");
  // A changed heat, a line put in, a line left out: each shows as itself.
  const std::string d = text_diff(stored, {" HEAT =  -57.81026", " CHARGE  -0.617941", " NEW", " A", " B", " END"});
  EXPECT_EQ(d,
            "-  HEAT =  -57.80026   (line 1)\n"
            "+  HEAT =  -57.81026   (line 1)\n"
            "+  NEW   (line 3)\n"
            "-  C   (line 5)\n")
      << d;
  const std::string e = text_diff(stored, {" HEAT =  -57.80026"});
  EXPECT_NE(e.find("6 lines stored, 1 written"), std::string::npos) << e;
}

}  // namespace
