#include <gtest/gtest.h>

#include <string>

#include "input/input.h"

using namespace karvo;

TEST(Reada, NumbersAsTheKeywordReaderSeesThem) {
  struct Case {
    const char* text;
    int start;
    double want;
  } cases[] = {
      {" CHARGE=-2", 1, -2.0},  {"T=1.5D2", 1, 150.0}, {"GNORM=.05", 1, 0.05}, {"X=-.5", 1, -0.5},
      {"X=5.", 1, 5.0},         {"X=1.2.3", 1, 1.2},   {"X=5-3", 1, 5.0},      {"X=1E", 1, 1.0},
      {"X=2E-3", 1, 0.002},     {"1.5-1", 1, 1.5},     {"1.5-1", 4, -1.0},     {"no digits here", 1, 0.0},
      {"X=1E2.5", 1, 316.22776601683796}, {"A=+7 B=3", 1, 7.0}, {"A=+7 B=3", 5, 3.0}, {"abc 12", 40, 0.0},
      {"T=3.0E+2", 1, 300.0},   {"1d1", 1, 10.0},      {"x=.5e1", 1, 5.0},     {"-.e", 1, 0.0},
  };
  for (auto& c : cases) EXPECT_NEAR(reada(c.text, c.start), c.want, 1e-12) << c.text << " from " << c.start;
}

// A keyword value is the text right after its "=" or "(" (or the separator
// before it in a list) up to the next blank, comma, ")", ";" or ":": never a
// number further on the line.
TEST(KeywordNumber, TheValueAsWritten) {
  struct Case {
    const char* text;
    int from;
    const char* tail;
    const char* value;  // the text of the value
    double want;
  } cases[] = {
      {" C.I.=2 ROOT=X T=3M", 8, "", "X", 0.0},  // not the 3 of T=3M
      {" OPEN(2,X) T=2M", 8, "", "X", 0.0},       // after the comma
      {" OPEN(2,X) T=2M", 1, "", "2", 2.0},       // from the blank before the name
      {" C.I.=(3,1) X", 6, "", "3", 3.0},         // "=(" passed over
      {" C.I.=2.9", 1, "", "2.9", 2.9},
      {" FIELD=(X,0,0)", 2, "", "X", 0.0},
      {" FIELD(0.5,0,0)", 2, "", "0.5", 0.5},
      {" GNORM = 0.1 1SCF", 2, "", "0.1", 0.1},   // blanks around "="
      {" GNORM= 0.1", 7, "", "0.1", 0.1},
      {" T=3M", 4, "SMHDW", "3M", 3.0},           // the unit is not part of the number
      {" T=1.5D", 2, "SMHDW", "1.5D", 1.5},
      {" IRC=1* XYZ", 2, "*", "1*", 1.0},
      {" P=2.0GPA", 4, "GPA", "2.0GPA", 2.0},
      {" SCFCRT=1.D-8", 8, "", "1.D-8", 1.0e-8},
      {" VECTORS(3:2)", 11, "", "2", 2.0},        // after ":"
      {" VDWM(;C=1.8;H=1.2)", 8, "", "1.8", 1.8},
      {" DRC 1SCF", 1, "", "", 0.0},              // no "=": no value
      {" LARGE=ABC 5", 1, "", "ABC", 0.0},
      {" EPS=78,4", 1, "", "78", 78.0},           // the check refuses EPS=78,4 first
      {" CHARGE=-2", 1, "", "-2", -2.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyword_value_text(c.text, c.from), c.value) << c.text << " from " << c.from;
    EXPECT_EQ(keyword_number(c.text, c.from, c.tail), c.want) << c.text << " from " << c.from;
  }
  // the same bits as reada gives for the number alone
  for (const char* v : {"78.4", "1.3", "0.123456789", "1.D-10", "2.5E+3", "-.5", "7"})
    EXPECT_EQ(keyword_number(std::string(" X=") + v, 1), reada(v, 1)) << v;
}

// ROOT=n or ROOT=nLABEL, read once for the keyword list and the C.I.
TEST(KeywordRoot, NumberOrDigitAndLabel) {
  struct Case {
    const char* text;
    int root;
    const char* label;
  } cases[] = {
      {" C.I.=2 ROOT=2 1SCF", 2, ""},      {" ROOT=12", 12, ""},
      {" ROOT=1A2 SINGLET", 1, "A2"},       {" ROOT = 2A1 1SCF", 2, "A1"},  // blanks around "="
      {" ROOT=3E1' X", 3, "E1'"},           {" ROOT=1DELG", 1, "DELG"},
  };
  for (const auto& c : cases) {
    std::string label = "?";
    EXPECT_EQ(keyword_root(c.text, 1, label), c.root) << c.text;
    EXPECT_EQ(label, c.label) << c.text;
  }
}

TEST(Reada, DigitRules) {
  EXPECT_EQ(digit("12.5", 1, 4), 12.5);
  EXPECT_EQ(digit("--3", 1, 3), -3.0);  // any number of minus signs negates once
  EXPECT_EQ(digit("1 2", 1, 3), 12.0);  // blanks are skipped
  EXPECT_EQ(digit("7", 2, 1), 0.0);
  EXPECT_EQ(digit("4.5.6", 1, 5), 4.5);
}

TEST(Nuchar, WordsAndValues) {
  std::string line = "1.0,2.0\t3";
  double v[40];
  int n = 0;
  nuchar(line, static_cast<int>(line.size()), v, n);
  EXPECT_EQ(line, "1.0 2.0 3");
  ASSERT_EQ(n, 3);
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[1], 2.0);
  EXPECT_EQ(v[2], 3.0);

  line = "C 1.0 X";
  nuchar(line, 7, v, n);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(v[0], 1.0);  // a word without a number takes the next one found
  EXPECT_EQ(v[1], 1.0);
  EXPECT_EQ(v[2], 0.0);

  std::string many;
  for (int i = 1; i <= 45; ++i) many += std::to_string(i) + " ";
  nuchar(many, static_cast<int>(many.size()), v, n);
  EXPECT_EQ(n, 40);
  EXPECT_EQ(v[39], 40.0);
  nuchar(line, 0, v, n);
  EXPECT_EQ(n, 0);
}

TEST(Upcase, KeepsTheCaseOfExternalFileNames) {
  std::string t = "external=/data/Set1/p.txt aux";
  upcase(t, 29);
  EXPECT_EQ(t, "EXTERNAL=/data/Set1/p.txt AUX");
  std::string u = "pm6\tcharge=1";
  upcase(u, static_cast<int>(u.size()));
  EXPECT_EQ(u, "PM6 CHARGE=1");
}

TEST(Wrdkey, OptionInsideParentheses) {
  const std::string key = " POLAR(BETA=2.0 GAMMA=1) T=5";
  EXPECT_EQ(wrdkey(key, "POLAR(", "GAMMA", 9.0), 1.0);
  EXPECT_EQ(wrdkey(key, "POLAR(", "BETA", 9.0), 2.0);
  EXPECT_EQ(wrdkey(key, "POLAR(", "TOL", 9.0), 9.0);
  EXPECT_EQ(wrdkey(key, "ESP(", "GAMMA", 9.0), 9.0);
}
