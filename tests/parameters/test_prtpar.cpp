// The HCORE parameter table and the "Parameters used" table of the archive.
#include <gtest/gtest.h>

#include "helpers.h"
#include "modules/parameters_c.h"
#include "parameters/parameters.h"

namespace {

using namespace ptest;
using namespace karvo::parameters_c;

void derive(const std::string& method, const std::vector<int>& elements) {
  // Core charges as the job driver sets them once per run.
  for (int k = 1; k <= 107; ++k) tore(k) = ios(k) + iop(k) + iod(k);
  // tore is filled before this point because switch_ then sets the charges of the pseudo-elements
  // 85 and 87 itself; filled afterwards, the loop would overwrite them. calpar comes after switch_
  // since it works on the loaded set.
  job(method);
  switch_();
  calpar();
  molecule(elements);
}

// Keeps the lines that begin with start. rfind with position 0 tests the beginning of the line
// alone, so the same text further along does not count.
std::vector<std::string> rows_of(const std::vector<std::string>& out, const std::string& start) {
  std::vector<std::string> v;
  for (auto& l : out)
    if (l.rfind(start, 0) == 0) v.push_back(l);
  return v;
}

TEST(Prtpar, RowsOfWaterUnderPm6) {
  derive("PM6", {8, 1, 1});
  auto out = output_of([] { prtpar(); });
  ASSERT_GE(out.size(), 5u);
  EXPECT_EQ(out[1], " PARAMETER VALUES USED IN THE CALCULATION");
  EXPECT_EQ(out[3], "  NI    TYPE        VALUE     UNIT");
  auto h = rows_of(out, "   1 ");
  EXPECT_EQ(h[0], "   1  USS     -11.24695800  EV        ONE-CENTER ENERGY FOR S");
  EXPECT_TRUE(has_line(out, "   1  ZS        1.26864100  AU        ORBITAL EXPONENT  FOR S"));
  EXPECT_TRUE(has_line(out, "   1  CORE      1.00000000  E         CORE CHARGE"));
  EXPECT_TRUE(has_line(out, "   1  EHEAT    52.10200000  KCAL/MOL  HEAT OF FORMATION OF THE ATOM (EXP)"));
  EXPECT_TRUE(has_line(out, "   1  FN11      0.02418400  CORE-CORE VDW MULTIPLIER 1"));
  EXPECT_TRUE(has_line(out, "   1 ALPB_ 1   3.54094200  ALPB factor"));
  EXPECT_TRUE(has_line(out, "   1 XFAC_ 1   2.24358700  XFAC factor"));
  // A pair appears in the block of both partners with the same value, here as ALPB_ 8 under
  // hydrogen and as ALPB_ 1 under oxygen.
  EXPECT_TRUE(has_line(out, "   1 ALPB_ 8   1.26094200  ALPB factor"));
  EXPECT_TRUE(has_line(out, "   8 ALPB_ 1   1.26094200  ALPB factor"));
  // Hydrogen has no p or d parameters and no second Gaussian here, and values of zero get no row.
  for (const char* absent : {"UPP", "ZP ", "BETAP", "GPP", "GSP", "GP2", "HSP", "UDD", "FN12"})
    for (auto& l : h) EXPECT_EQ(l.find(absent), std::string::npos) << l;
  EXPECT_EQ(rows_of(out, "  26 ").size(), 0u);
  // One block per element, however many atoms.
  EXPECT_EQ(count_containing(out, "USS "), 2);
}

TEST(Prtpar, ThresholdOfARow) {
  auto out = output_of([] {
    // The limit is strict: a magnitude of exactly 1.0e-5 is dropped with either sign, while
    // 1.00001e-5 passes and is then rounded to 0.00001000 in print.
    printp(6, "USS  ", 1.0e-5, "EV");
    printp(6, "USS  ", -1.0e-5, "EV");
    printp(6, "ZS   ", -1.00001e-5, "AU");
    printp(6, "HSP  ", 1.0e9, "EV");
  });
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], "   6  ZS       -0.00001000  AU");
  // The value field is 13 columns wide with 8 decimals. 1.0e9 would need 19, so the field is
  // filled with asterisks.
  EXPECT_EQ(out[1], "   6  HSP    *************  EV");
}

TEST(Prtpar, OnlyElementsUpTo100) {
  derive("AM1", {102, 104});
  auto out = output_of([] { prtpar(); });
  // The five title lines are printed even when no element qualifies.
  EXPECT_EQ(out.size(), 5u);
}

TEST(ParasUsed, WaterUnderAm1) {
  derive("AM1", {8, 1, 1, 99});
  fs::path p = scratch("used") / "job.arc";
  files::open_unit(chanel_c::iarc, p.string(), "replace");
  write_paras_used(chanel_c::iarc);
  files::close_unit(chanel_c::iarc);
  auto out = read_lines(p);
  ASSERT_GE(out.size(), 5u);
  EXPECT_EQ(out[2], std::string(16, ' ') + " Parameters used");
  EXPECT_EQ(out[4], std::string(5, ' ') + " Parameter Type  Element    Parameter");
  const std::string b(12, ' ');
  // Rows go by atomic number: hydrogen comes first although oxygen is the first atom.
  EXPECT_EQ(out[5], b + "USS           H       -11.396427");
  EXPECT_TRUE(has_line(out, b + "FN11          H         0.122796"));
  // Unlike PRTPAR, this table also shows pair terms that are zero.
  EXPECT_TRUE(has_line(out, b + "ALPB_H        H         0.000000"));
  EXPECT_TRUE(has_line(out, b + "XFAC_H        O         0.000000"));
  EXPECT_TRUE(has_line(out, b + "ALPB_O        O         0.000000"));
  // The pairs H-H, H-O and O-O appear once each in both tables, 3 * 2 = 6. Element 99 is in the
  // molecule but adds none.
  EXPECT_EQ(count_containing(out, "ALPB_") + count_containing(out, "XFAC_"), 6);
  EXPECT_EQ(count_containing(out, " XX "), 0);
  // Gaussian by Gaussian: FN21 before FN12.
  int fn21 = -1, fn12 = -1;
  for (int k = 0; k < static_cast<int>(out.size()); ++k) {
    if (out[k].find("FN21          H") != std::string::npos) fn21 = k;
    if (out[k].find("FN12          H") != std::string::npos) fn12 = k;
  }
  EXPECT_LT(fn21, fn12);
  // Together with the check above this also proves that FN12 was found, since its index must be
  // larger than one that is at least 0.
  EXPECT_GE(fn21, 0);
}

// A tabulated core additive term is the core term in use: PRTPAR's PO9 row
// and the archive's POC row show it; an element without one shows no POC.
TEST(ParasUsed, TabulatedCoreTermsAreShown) {
  struct Case {
    const char* method;
    std::vector<int> elements;
    const char* po9;
    const char* poc;
    // Start of a POC row that must be missing for the second element. The blank after a one-letter
    // symbol keeps "C " from matching CL.
    const char* no_poc;
  };
  // Both outputs show the same number to different precision: 1.58923393 in the PO9 row becomes
  // 1.589234 in the POC row.
  const Case cases[] = {
      {"PM6", {28, 6}, "  28  PO9       1.58697900  BOHR      KLOPMAN-OHNO TERM, CORE", "POC           NI        1.586979",
       "POC           C "},
      {"PM6", {21, 17}, "  21  PO9       3.17373400  BOHR      KLOPMAN-OHNO TERM, CORE", "POC           SC        3.173734",
       "POC           CL"},
      {"MNDOD", {30, 17}, "  30  PO9       1.58923393  BOHR      KLOPMAN-OHNO TERM, CORE",
       "POC           ZN        1.589234", "POC           CL"},
  };
  for (const auto& c : cases) {
    // derive loads the set anew, so no case depends on the one before it.
    derive(c.method, c.elements);
    auto printed = output_of([] { prtpar(); });
    EXPECT_TRUE(has_line(printed, c.po9)) << c.po9;
    fs::path p = scratch("used_poc") / "job.arc";
    files::open_unit(chanel_c::iarc, p.string(), "replace");
    write_paras_used(chanel_c::iarc);
    files::close_unit(chanel_c::iarc);
    auto out = read_lines(p);
    EXPECT_EQ(count_containing(out, std::string(12, ' ') + c.poc), 1) << c.poc;
    EXPECT_EQ(count_containing(out, c.no_poc), 0) << c.no_poc;
  }
}

TEST(ParasUsed, SlaterCondonRowsOnlyForTransitionMetals) {
  derive("PM6", {26, 15});
  fs::path p = scratch("used_tm") / "job.arc";
  files::open_unit(chanel_c::iarc, p.string(), "replace");
  write_paras_used(chanel_c::iarc);
  files::close_unit(chanel_c::iarc);
  auto out = read_lines(p);
  EXPECT_EQ(count_containing(out, "F0SD          FE"), 1);
  EXPECT_EQ(count_containing(out, "F0SD          P "), 0);
  // Phosphorus does have a value, so its row is left out because of the kind of element and not
  // because of a zero.
  EXPECT_NE(f0sd(15), 0.0);
  EXPECT_EQ(count_containing(out, "ALPB_P        FE"), 1);
}

}  // namespace
