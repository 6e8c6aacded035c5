/*
 * Pins down, blank by blank, the text the fmt functions produce for Fortran-style edit
 * descriptors. Larger groups loop over a table of value, width w, decimals d and expected string;
 * the rest are direct calls with literals. The tests share no state, so their order does not
 * matter. Padding counts as part of each result, and a value too wide for its field must become w
 * asterisks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/format.h"

using namespace karvo;

// Reference strings are what the Fortran run time writes for the same
// edit descriptor and value.
TEST(Format, FixedPoint) {
  // The zero before the point is optional: 0.5 fits F4.3 as ".500", but -0.5 would still need five
  // characters. A value that rounds to zero keeps its minus sign, and the tie -2.5 goes to the
  // even digit, -2.
  struct Case {
    double x;
    int w, d;
    const char* want;
  } cases[] = {
      {0.5, 6, 3, " 0.500"},     {0.5, 4, 3, ".500"},      {-0.5, 6, 3, "-0.500"},  {-0.5, 4, 3, "****"},
      {123.456, 6, 3, "******"}, {-0.0004, 6, 3, "-0.000"}, {0.0, 4, 3, ".000"},    {99999.5, 8, 0, " 100000."},
      {0.5, 8, 0, "      0."},   {-2.5, 8, 0, "     -2."},  {1.0, 3, 1, "1.0"},      {-0.04, 5, 1, " -0.0"},
      {1.0e300, 10, 4, "**********"},
  };
  for (auto& c : cases) EXPECT_EQ(fmt::F(c.x, c.w, c.d), c.want) << c.x << " F" << c.w << "." << c.d;
  EXPECT_EQ(fmt::Fsp(1.5, 8, 3), "  +1.500");
}

TEST(Format, Exponent) {
  EXPECT_EQ(fmt::E(0.5, 12, 4), "  0.5000E+00");
  EXPECT_EQ(fmt::E(-0.5, 12, 4), " -0.5000E+00");
  EXPECT_EQ(fmt::E(123.456, 12, 4), "  0.1235E+03");
  // A three-digit exponent pushes out the letter E, so the exponent part stays four characters
  // wide.
  EXPECT_EQ(fmt::E(1.2345678e-120, 12, 4), "  0.1235-119");
  EXPECT_EQ(fmt::E(0.0, 12, 4), "  0.0000E+00");
  EXPECT_EQ(fmt::E(0.5, 8, 2), "0.50E+00");
  EXPECT_EQ(fmt::E(0.5, 7, 2), ".50E+00");
  // Even without its leading zero, "-.5E+00" takes seven characters.
  EXPECT_EQ(fmt::E(-0.5, 6, 1), "******");
  EXPECT_EQ(fmt::E(0.5, 10, 3, 0, 3), "0.500E+000");
  EXPECT_EQ(fmt::E(-0.5, 10, 3, 0, 3), "-.500E+000");
  EXPECT_EQ(fmt::E(0.5, 12, 4, 1), "  5.0000E-01");
  // Scale factor 2 puts two digits before the point and leaves d - 1 = 3 after it; the exponent
  // drops by two, from 03 to 01.
  EXPECT_EQ(fmt::E(123.456, 12, 4, 2), "  12.346E+01");
  EXPECT_EQ(fmt::D(123.456, 12, 4), "  0.1235D+03");
  EXPECT_EQ(fmt::D(0.5, 12, 4, 1), "  5.0000D-01");
  EXPECT_EQ(fmt::ES(-0.0004, 12, 4), " -4.0000E-04");
  EXPECT_EQ(fmt::ES(0.0, 10, 2), "  0.00E+00");
}

// SP with D: what gfortran (Debian 12.2.0) writes for the same items.
TEST(Format, SignedDoubleExponent) {
  struct Case {
    double x;
    int w, d;
    const char* want;
  } cases[] = {
      {123.456, 13, 6, "+0.123456D+03"},  {-0.0123456, 13, 6, "-0.123456D-01"}, {0.0, 13, 6, "+0.000000D+00"},
      {-0.0, 13, 6, "-0.000000D+00"},     {-53.4, 15, 8, "-0.53400000D+02"},  {1.0e120, 13, 6, "+0.100000+121"},
      {9.9999996, 13, 6, "+0.100000D+02"}, {1.5, 13, 5, " +0.15000D+01"},    {-1.5e-5, 10, 3, "-0.150D-04"},
      {0.5, 12, 6, "+.500000D+00"},       {-0.5, 12, 6, "-.500000D+00"},      {0.5, 11, 6, "***********"},
      {-1.5, 10, 6, "**********"},
  };
  for (const Case& c : cases) EXPECT_EQ(fmt::Dsp(c.x, c.w, c.d), c.want) << c.x << " " << c.w << "." << c.d;
  EXPECT_EQ(fmt::D(1.5, 13, 6), " 0.150000D+01");
}

TEST(Format, General) {
  // The choice of form follows the rounded value: with d = 4, 0.099999 becomes 0.1000 and stays
  // fixed, while 9999.99 becomes 10000 and needs an exponent. Fixed results end in four blanks
  // where the exponent would stand.
  struct Case {
    double x;
    int w, d;
    const char* want;
  } cases[] = {
      {0.5, 12, 4, "  0.5000    "},    {-0.5, 12, 4, " -0.5000    "},  {123.456, 12, 4, "   123.5    "},
      {-0.0004, 12, 4, " -0.4000E-03"}, {0.0, 12, 4, "   0.000    "},  {1.0e10, 12, 4, "  0.1000E+11"},
      {99999.5, 12, 4, "  0.1000E+06"}, {-2.5, 12, 4, "  -2.500    "},  {0.09999, 12, 4, "  0.9999E-01"},
      {9999.99, 12, 4, "  0.1000E+05"}, {0.099999, 12, 4, "  0.1000    "}, {123.456, 10, 3, "  123.    "},
      {99999.5, 15, 7, "   99999.50    "}, {0.099999, 15, 7, "  0.9999900E-01"}, {1.0e5, 12, 4, "  0.1000E+06"},
  };
  for (auto& c : cases) EXPECT_EQ(fmt::G(c.x, c.w, c.d), c.want) << c.x << " G" << c.w << "." << c.d;
}

TEST(Format, IntegerTextAndSpecials) {
  EXPECT_EQ(fmt::I(5, 3), "  5");
  EXPECT_EQ(fmt::I(7, 5, 3), "  007");
  EXPECT_EQ(fmt::I(123, 2), "**");
  EXPECT_EQ(fmt::I(-999, 4), "-999");
  EXPECT_EQ(fmt::I(-1000, 4), "****");
  EXPECT_EQ(fmt::A("abcdef", 3), "abc");
  EXPECT_EQ(fmt::A("ab", 6), "    ab");
  EXPECT_EQ(fmt::X(3), "   ");
  double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(fmt::F(nan, 8, 3), "     NaN");
  // The long spelling needs eight characters; narrower fields fall back to "Inf", then to
  // asterisks.
  EXPECT_EQ(fmt::E(inf, 12, 4), "    Infinity");
  EXPECT_EQ(fmt::G(-inf, 12, 4), "   -Infinity");
  EXPECT_EQ(fmt::F(inf, 4, 1), " Inf");
  EXPECT_EQ(fmt::F(inf, 2, 1), "**");
}

TEST(Format, ListDirected) {
  // Reals carry 17 significant digits, so the number of decimals shrinks as the integer part
  // grows; five trailing blanks replace the exponent.
  EXPECT_EQ(fmt::ld(1.5), "   1.5000000000000000     ");
  EXPECT_EQ(fmt::ld(5), "           5");
  EXPECT_EQ(fmt::ld(1e-5), "   1.0000000000000001E-005");
  EXPECT_EQ(fmt::ld(0.0), "   0.0000000000000000     ");
  EXPECT_EQ(fmt::ld(-1.25), "  -1.2500000000000000     ");
  EXPECT_EQ(fmt::ld(0.5), "  0.50000000000000000     ");
  EXPECT_EQ(fmt::ld(123.456), "   123.45600000000000     ");
  EXPECT_EQ(fmt::ld(1e16), "   10000000000000000.     ");
  EXPECT_EQ(fmt::ld(1e100), "   1.0000000000000000E+100");
  EXPECT_EQ(fmt::ld("text"), " text");
  EXPECT_EQ(fmt::ld(true), " T");
}
