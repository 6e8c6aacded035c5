// DEP: the working parameter set written as C++ source in the form of the
// built-in PM6/PM7 tables (generated_pm6.cpp), so that a changed set can
// become the built-in one; with PKA the pKa coefficients instead.
#include <unistd.h>

#include <cmath>
#include <string>

#include "geometry/elemts_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "parameters/parameters.h"

namespace karvo {
namespace {

// Open the file on its unit, at most ten retries 3 seconds apart (none
// where a retry cannot help: a folder or a link of that name, no
// permission).
bool open_source(const std::string& name, const std::string& problem) {
  // Callers may write to the unit only after a true return. A failed open returns whatever
  // opened_for_writing makes of the last status.
  const int unit = chanel_c::iparsrc;
  files::write_line(chanel_c::iw, "  A new file called '" + files::printable(name) + "' will be written");
  int status = 0;
  // Attempt 0 is the first try, so there are at most eleven opens and ten waits, about 30 seconds
  // in all. The problem line is printed after each failed try.
  for (int attempt = 0; attempt <= 10; ++attempt) {
    status = files::open_unit(unit, name, "replace");
    if (status == 0) return true;
    files::write_line(chanel_c::iw, " " + problem);
    if (status == 2 || status == 6 || !files::why_unwritable(name, status).empty()) break;
    if (attempt < 10) ::sleep(3);
  }
  return opened_for_writing(status, name);
}

// Fixed six decimals: the written source holds rounded values, 0.12345678 going out as 0.123457.
std::string value(double v, int w) { return fmt::F(v, w, 6); }

void comment_block(int unit, const std::string& middle) {
  files::write_line(unit, "//");
  files::write_line(unit, "//" + std::string(20, ' ') + middle);
  files::write_line(unit, "//");
}

// Works only from the arrays as they stand at the call. The three coefficients travel in slots of
// element 99: c1 in uss, c2 in upp and c3 in zs.
void write_pka() {
  using namespace parameters_c;
  const int u = chanel_c::iparsrc;
  const std::string name = "parameters_for_PKA.cpp";
  if (!open_source(name, "Problem with " + name)) return;
  const auto put = [&](const std::string& t) { files::write_line(u, t); };
  put("// Parameters_for_PKA: the pKa coefficients and parameters written with DEP PKA.");
  put("#include \"modules/parameters_c.h\"");
  put("");
  put("namespace karvo {");
  put("");
  put("void parameters_for_pka(double& c1, double& c2, double& c3) {");
  put("  using namespace parameters_c;  // uss, upp, udd, zs, zp, zd, betas, betap, betad,");
  put("                                 // gss, gsp, gpp, gp2, hsp, zsn, zpn, zdn");
  put("  c1 = " + fmt::F(uss(99), 16, 7) + ";");
  put("  c2 = " + fmt::F(upp(99), 16, 7) + ";");
  put("  c3 = " + fmt::F(zs(99), 16, 7) + ";");
  // Each name is written out as the left side of an assignment, so it must be spelled exactly as
  // the array is in parameters_c.
  const struct {
    const char* name;
    const E107* table;
  } items[] = {{"uss", &uss},   {"upp", &upp}, {"udd", &udd}, {"betas", &betas}, {"betap", &betap}, {"betad", &betad},
               {"zs", &zs},     {"zp", &zp},   {"zd", &zd},   {"zsn", &zsn},     {"zpn", &zpn},     {"zdn", &zdn},
               {"gss", &gss},   {"gsp", &gsp}, {"gpp", &gpp}, {"gp2", &gp2},     {"hsp", &hsp}};
  // H, C, N, O, F, Cl, Br and I. Zero entries get no line, so the written function leaves those
  // array elements as it finds them.
  for (int e : {1, 6, 7, 8, 9, 17, 35, 53}) {
    comment_block(u, "Data for pKa for Element" + fmt::I(e, 3) + "     " + elemts_c::atom_names(e));
    for (const auto& it : items)
      if ((*it.table)(e) != 0.0) put(std::string("  ") + it.name + "(" + fmt::I(e, 2) + ") = " + fmt::F((*it.table)(e), 16, 7) + ";");
  }
  put("}");
  put("");
  put("}  // namespace karvo");
  // The file is closed before the job is told to stop, so that the source is complete on disk by
  // then.
  files::close_unit(u);
  karend_as_asked("The job stopped because a pKa parameter source file has been created");
}

}  // namespace

void create_parameters_for_pmx_c(std::string_view file_name, std::string_view num) {
  using namespace parameters_c;
  // PKA replaces the ordinary output altogether: even when uss(99) is below 0.1 in size and no pKa
  // file is written, the function returns here.
  if (index(molkst_c::keywrd, "PKA") > 0) {
    if (std::fabs(uss(99)) >= 0.1) write_pka();
    return;
  }
  const std::string name = trim(file_name);
  // The digit is spliced into file-wide names: "7" gives namespace parameters_for_pm7_c, the
  // arrays uss7 and upp7, and the Gaussian tables gues71 to gues73.
  const std::string d(num.substr(0, 1));
  if (!open_source(name, "Problem writing '" + name + "'")) return;
  const int u = chanel_c::iparsrc;
  const auto put = [&](const std::string& t) { files::write_line(u, t); };
  // This order is that of the assignments within an element's block. The names are members of the
  // written struct Set, so the same 22 must appear in declared below; two differ from their arrays
  // (poc_ for pocord, polvo for polvol).
  const struct {
    const char* name;
    const E107* table;
  } items[] = {{"uss", &uss},     {"upp", &upp},      {"udd", &udd},   {"betas", &betas}, {"betap", &betap},
               {"betad", &betad}, {"zs", &zs},        {"zp", &zp},     {"zd", &zd},       {"zsn", &zsn},
               {"zpn", &zpn},     {"zdn", &zdn},      {"alp", &alp},   {"gss", &gss},     {"gsp", &gsp},
               {"gpp", &gpp},     {"gp2", &gp2},      {"hsp", &hsp},   {"poc_", &pocord}, {"polvo", &polvol},
               {"f0sd", &f0sd},   {"g2sd", &g2sd}};
  // The arrays, in the order the built-in module declares them.
  const char* declared[] = {"uss", "upp",  "udd",  "zs",  "zp",  "zd",  "betas", "betap", "betad", "gss",  "gsp",
                            "gpp", "gp2",  "hsp",  "polvo", "poc_", "zsn", "zpn",   "zdn",   "f0sd",  "g2sd", "alp"};
  put("// Parameters_for_PM" + d + "_C: the working parameter set, written with DEP.  Compiled in");
  put("// place of generated_pm" + d + ".cpp it becomes the built-in set of the method.");
  put("#include \"modules/parameters_c.h\"  // alpb and xfac");
  put("#include \"parameters/generated_tables.h\"");
  put("");
  put("namespace karvo {");
  put("namespace parameters_for_pm" + d + "_c {");
  put("namespace {");
  put("");
  put("struct Set {");
  std::string decl = "  E107";
  // Eight names to a declaration: the 22 names come out as lines of 8, 8 and 6, and k == 21
  // flushes the short last one.
  for (std::size_t k = 0; k < 22; ++k) {
    decl += std::string(k % 8 == 0 ? " " : ", ") + declared[k];
    if (k % 8 == 7 || k == 21) {
      put(decl + ";");
      decl = "  E107";
    }
  }
  put("  Gauss4 gues1, gues2, gues3;");
  put("};");
  put("");
  put("constexpr Set build() {");
  put("  Set s{};");
  for (int i = 1; i <= 107; ++i) {
    // An element gets a block if zs or gss is at least 1.0e-20, or if guess1(i, 1) and alp
    // together reach that in size. The other arrays do not count towards this test.
    if (!(zs(i) >= 1.0e-20 || gss(i) >= 1.0e-20 || std::fabs(guess1(i, 1)) + std::fabs(alp(i)) >= 1.0e-20)) continue;
    comment_block(u, "Data for Element " + fmt::I(i, 3) + "     " + elemts_c::atom_names(i));
    for (const auto& it : items) {
      const std::string n = it.name;
      if ((n == "f0sd" || n == "g2sd") && main_group(i)) continue;
      const double v = (*it.table)(i);
      // Zeros can be left out because the written build() starts from Set s{}, which is all zeros.
      if (v == 0.0) continue;
      // The element number stays readable in the output, and the "- 1" turns it into the
      // zero-based index of the raw array v.
      put("  s." + n + ".v[" + fmt::I(i, 3) + " - 1] = " + value(v, 17) + ";");
    }
    for (int k = 1; k <= 4; ++k) {
      const Fixed2<double, 107, 4>* g[3] = {&guess1, &guess2, &guess3};
      for (int m = 0; m < 3; ++m) {
        const double v = (*g[m])(i, k);
        if (v == 0.0) continue;
        // Raw index of a 107 by 4 table stored column by column: element 8, Gaussian 2 is (8 - 1)
        // + 107 * (2 - 1) = 114.
        std::string l = "  s.gues" + std::to_string(m + 1) + ".v[(" + fmt::I(i, 3) + " - 1) + 107 * (" + fmt::I(k, 1) +
                        " - 1)] = " + value(v, 17) + ";";
        // The inverse of the numbering in datin's expand_par: Gaussian k = 2 of guess1 (m = 0) is
        // 3 * 1 + 0 + 1 = PAR4, which is read there as FN12.
        if (i == 99) l += " // = PAR" + std::to_string(3 * (k - 1) + m + 1);
        put(l);
      }
    }
  }
  put("  return s;");
  put("}");
  put("");
  put("constexpr Set set = build();");
  put("");
  put("}  // namespace");
  put("");
  for (const char* n : declared) put(std::string("constinit const E107 ") + n + d + " = set." + n + ";");
  for (int m = 1; m <= 3; ++m)
    put("constinit const Gauss4 gues" + d + std::to_string(m) + " = set.gues" + std::to_string(m) + ";");
  put("");
  // The pair tables are written as a function that fills alpb and xfac when it runs, unlike the
  // constant arrays above. It clears both first, so pairs without a line end up zero.
  put("void alpb_and_xfac_pm" + d + "() {");
  put("  using parameters_c::alpb;");
  put("  using parameters_c::xfac;");
  put("  alpb.fill(0.0);");
  put("  xfac.fill(0.0);");
  // Only the half with i >= j is written, so a pair appears once, under its higher element number.
  for (int i = 1; i <= 100; ++i) {
    bool first = true;
    for (int j = 1; j <= i; ++j) {
      // alpb alone decides whether a pair is written; its xfac follows it, whatever its value.
      if (!(alpb(i, j) > 1.0e-4)) continue;
      // The separator waits for the first pair found, so elements without pairs leave no stray
      // "//" lines.
      if (first) put("  //");
      first = false;
      const std::string names = " // " + elemts_c::atom_names(i) + " - " + elemts_c::atom_names(j);
      put("  alpb(" + fmt::I(i, 2) + ", " + fmt::I(j, 2) + ") = " + value(alpb(i, j), 12) + ";" + names);
      put("  xfac(" + fmt::I(i, 2) + ", " + fmt::I(j, 2) + ") = " + value(xfac(i, j), 12) + ";" + names);
    }
  }
  put("}");
  put("");
  put("}  // namespace parameters_for_pm" + d + "_c");
  put("}  // namespace karvo");
  files::close_unit(u);
}

}  // namespace karvo
