// Tables of the parameter values in use: the diagnostic print of HCORE
// and the "Parameters used" table that ends an archive entry.
#include <cmath>
#include <string>

#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "parameters/element_symbols.h"
#include "parameters/parameters.h"

namespace karvo {
namespace {

using namespace parameters_c;

// Writes two listings of the working parameters in parameters_c, limited to the elements found in
// nat(1..numat). prtpar() goes through the table of one-centre rows and then the derived, atomic,
// Gaussian and pair values, mostly by way of printp(), which leaves out values near zero.
// write_paras_used() keeps its own element flags and writes shorter lines through used_row(), with
// different rules for zeros and pairs. Both only read the arrays, so they show whatever was loaded
// or derived before the call.
struct Row {
  const char* label;
  // Holds the address of the working array, not a copy, so the table can be built before a
  // parameter set is loaded and still prints the current numbers.
  const E107* values;
  const char* unit;
  const char* description;
};

const Row one_centre_rows[] = {
    {"USS  ", &uss, "EV", "ONE-CENTER ENERGY FOR S"},
    {"UPP  ", &upp, "EV", "ONE-CENTER ENERGY FOR P"},
    {"UDD  ", &udd, "EV", "ONE-CENTER ENERGY FOR D"},
    {"ZS   ", &zs, "AU", "ORBITAL EXPONENT  FOR S"},
    {"ZP   ", &zp, "AU", "ORBITAL EXPONENT  FOR P"},
    {"ZD   ", &zd, "AU", "ORBITAL EXPONENT  FOR D"},
    {"BETAS", &betas, "EV", "BETA PARAMETER    FOR S"},
    {"BETAP", &betap, "EV", "BETA PARAMETER    FOR P"},
    {"BETAD", &betad, "EV", "BETA PARAMETER    FOR D"},
    {"ALP  ", &alp, "(1/A)", "ALPHA PARAMETER   FOR CORE"},
    {"GSS  ", &gss, "EV", "ONE-CENTER INTEGRAL (SS,SS)"},
    {"GPP  ", &gpp, "EV", "ONE-CENTER INTEGRAL (PP,PP)"},
    {"GSP  ", &gsp, "EV", "ONE-CENTER INTEGRAL (SS,PP)"},
    {"GP2  ", &gp2, "EV", "ONE-CENTER INTEGRAL (PP*,PP*)"},
    {"HSP  ", &hsp, "EV", "ONE-CENTER INTEGRAL (SP,SP)"},
    {"ZSN  ", &zsn, "AU", "INTERNAL EXPONENT FOR S - (IJ,KL)"},
    {"ZPN  ", &zpn, "AU", "INTERNAL EXPONENT FOR P - (IJ,KL)"},
    {"ZDN  ", &zdn, "AU", "INTERNAL EXPONENT FOR D - (IJ,KL)"},
    {"F0DD ", &f0dd, "EV", "SLATER-CONDON PARAMETER F0DD"},
    {"F2DD ", &f2dd, "EV", "SLATER-CONDON PARAMETER F2DD"},
    {"F4DD ", &f4dd, "EV", "SLATER-CONDON PARAMETER F4DD"},
    {"F0SD ", &f0sd, "EV", "SLATER-CONDON PARAMETER F0SD"},
    {"G2SD ", &g2sd, "EV", "SLATER-CONDON PARAMETER G2SD"},
    {"F0PD ", &f0pd, "EV", "SLATER-CONDON PARAMETER F0PD"},
    {"F2PD ", &f2pd, "EV", "SLATER-CONDON PARAMETER F2PD"},
    {"G1PD ", &g1pd, "EV", "SLATER-CONDON PARAMETER G1PD"},
    {"G3PD ", &g3pd, "EV", "SLATER-CONDON PARAMETER G3PD"},
};

// Entry 0 belongs to DD2, because prtpar() starts ddp at k = 2 and looks up k - 2; the list for PO
// below starts at k = 1 and uses k - 1.
const char* const ddp_descriptions[] = {"CHARGE SEPARATION, SP, L=1", "CHARGE SEPARATION, PP, L=2",
                                        "CHARGE SEPARATION, SD, L=2", "CHARGE SEPARATION, PD, L=1",
                                        "CHARGE SEPARATION, DD, L=2"};
const char* const po_descriptions[] = {"KLOPMAN-OHNO TERM, SS, L=0", "KLOPMAN-OHNO TERM, SP, L=1",
                                       "KLOPMAN-OHNO TERM, PP, L=2", "KLOPMAN-OHNO TERM, SD, L=2",
                                       "KLOPMAN-OHNO TERM, PD, L=1", "KLOPMAN-OHNO TERM, DD, L=2",
                                       "KLOPMAN-OHNO TERM, PP, L=0", "KLOPMAN-OHNO TERM, DD, L=0",
                                       "KLOPMAN-OHNO TERM, CORE"};

// The unit takes a fixed field of 10 characters so that the descriptions line up. The FN rows have
// no unit and pass their text directly.
std::string unit_text(const char* unit, const std::string& description) { return fixed(unit, 10) + description; }

// Rows of write_paras_used: columns 13-26 hold the label, 27-28 the symbol.
void used_row(int iunit, const std::string& label, int e, double value) {
  // After the symbol the value takes 16 columns with six decimals, so it ends in column 44 (12 +
  // 14 + 2 + 16).
  files::write_line(iunit, std::string(12, ' ') + fixed(label, 14) + parameter_symbols(e) + fmt::F(value, 16, 6));
}

}  // namespace

void printp(int ni, std::string_view type, double value, std::string_view text) {
  // The negated test also drops a NaN, since any comparison with NaN is false. A value of 5.0e-6
  // is left out, while -0.5 is printed.
  if (!(std::abs(value) > 1.0e-5)) return;
  files::write_line(chanel_c::iw, fmt::I(ni, 4) + "  " + fixed(type, 5) + "  " + fmt::F(value, 13, 8) + "  " +
                                      std::string(text));
}

void prtpar() {
  const int iw = chanel_c::iw;
  // Flags are only ever switched on below, so this relies on the array starting out all false.
  Fixed1<bool, 107> used;
  for (int k = 1; k <= molkst_c::numat; ++k) {
    int e = common_arrays_c::nat(k);
    if (e >= 1 && e <= 107) used(e) = true;
  }
  files::write_line(iw, "");
  files::write_line(iw, " PARAMETER VALUES USED IN THE CALCULATION");
  files::write_line(iw, "");
  files::write_line(iw, "  NI    TYPE        VALUE     UNIT");
  files::write_line(iw, "");
  // Flags are kept up to 107 but rows are printed only up to 100, so the special atom numbers
  // above that get no block.
  for (int e = 1; e <= 100; ++e) {
    if (!used(e)) continue;
    files::write_line(iw, "");
    for (const Row& r : one_centre_rows) printp(e, r.label, (*r.values)(e), unit_text(r.unit, r.description));
    for (int k = 2; k <= 6; ++k)
      printp(e, "DD" + std::to_string(k), ddp(k, e), unit_text("BOHR", ddp_descriptions[k - 2]));
    for (int k = 1; k <= 9; ++k)
      printp(e, "PO" + std::to_string(k), po(k, e), unit_text("BOHR", po_descriptions[k - 1]));
    printp(e, "CORE ", tore(e), unit_text("E", "CORE CHARGE"));
    printp(e, "EHEAT", eheat(e), unit_text("KCAL/MOL", "HEAT OF FORMATION OF THE ATOM (EXP)"));
    printp(e, "EISOL", eisol(e), unit_text("EV", "TOTAL ENERGY OF THE ATOM (CALC)"));
    for (int k = 1; k <= 4; ++k) {
      const std::string d = std::to_string(k);
      printp(e, "FN1" + d, guess1(e, k), "CORE-CORE VDW MULTIPLIER " + d);
      printp(e, "FN2" + d, guess2(e, k), "CORE-CORE VDW EXPONENT " + d);
      printp(e, "FN3" + d, guess3(e, k), "CORE-CORE VDW POSITION " + d);
    }
    // The partner runs over all elements, not just the lighter ones, so a mixed pair is listed
    // twice: for water, O-H appears in the block of 1 and again in the block of 8. switch_()
    // mirrors the pair tables, which makes both readings available.
    for (int j = 1; j <= 100; ++j) {
      // alpb alone decides for both lines; xfac is printed with it even when xfac itself is zero.
      if (!(std::abs(alpb(e, j)) > 1.0e-5) || !used(j)) continue;
      files::write_line(iw, fmt::I(e, 4) + " ALPB_" + fmt::I(j, 2) + fmt::F(alpb(e, j), 13, 8) + "  ALPB factor");
      files::write_line(iw, fmt::I(e, 4) + " XFAC_" + fmt::I(j, 2) + fmt::F(xfac(e, j), 13, 8) + "  XFAC factor");
    }
  }
}

void write_paras_used(int iunit) {
  Fixed1<bool, 99> els;
  for (int k = 1; k <= molkst_c::numat; ++k) {
    int e = common_arrays_c::nat(k);
    // Everything above 98 shares slot 99, which keeps the index within the array: atom number 102
    // sets els(99). The output loop ends at 98, so that slot is never printed.
    if (e >= 1) els(e > 98 ? 99 : e) = true;
  }
  files::write_line(iunit, "");
  files::write_line(iunit, "");
  files::write_line(iunit, std::string(16, ' ') + " Parameters used");
  files::write_line(iunit, "");
  files::write_line(iunit, std::string(5, ' ') + " Parameter Type  Element    Parameter");
  struct Single {
    const char* label;
    const E107* values;
  };
  static const Single singles[] = {
      {"USS", &uss},   {"UPP", &upp}, {"UDD", &udd}, {"BETAS", &betas}, {"BETAP", &betap},
      {"BETAD", &betad}, {"ZS", &zs}, {"ZP", &zp},   {"ZD", &zd},       {"ZSN", &zsn},
      {"ZPN", &zpn},   {"ZDN", &zdn}, {"ALP", &alp}, {"GSS", &gss},     {"GSP", &gsp},
      {"GPP", &gpp},   {"GP2", &gp2}, {"HSP", &hsp}, {"POC", &pocord}};
  for (int e = 1; e <= 98; ++e) {
    if (!els(e)) continue;
    // The test here is for exact zero, unlike the threshold in printp(): a value of 3.0e-6 appears
    // in this table but not in that of prtpar().
    for (const Single& s : singles)
      if ((*s.values)(e) != 0.0) used_row(iunit, s.label, e, (*s.values)(e));
    if (!main_group(e)) {
      if (f0sd(e) != 0.0) used_row(iunit, "F0SD", e, f0sd(e));
      if (g2sd(e) != 0.0) used_row(iunit, "G2SD", e, g2sd(e));
    }
    // The three numbers of a Gaussian are tested one by one, so a term whose position is zero
    // still shows its multiplier and exponent.
    for (int k = 1; k <= 4; ++k) {
      const std::string d = std::to_string(k);
      if (guess1(e, k) != 0.0) used_row(iunit, "FN1" + d, e, guess1(e, k));
      if (guess2(e, k) != 0.0) used_row(iunit, "FN2" + d, e, guess2(e, k));
      if (guess3(e, k) != 0.0) used_row(iunit, "FN3" + d, e, guess3(e, k));
    }
    // Stopping at j = e lists each pair once, under the higher atomic number: for water, 1-1 under
    // hydrogen, then 8-1 and 8-8 under oxygen. There is no test for zero, so a pair without
    // parameters is written with zeros.
    for (int j = 1; j <= e; ++j) {
      if (!els(j)) continue;
      used_row(iunit, "ALPB_" + parameter_symbols(j), e, alpb(e, j));
      used_row(iunit, "XFAC_" + parameter_symbols(j), e, xfac(e, j));
    }
  }
}

}  // namespace karvo
