// Literature references of the elements present and the test that the
// method has parameters for every one of them.
#include <cmath>
#include <string>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "parameters/generated_tables.h"
#include "parameters/journal_references_c.h"
#include "parameters/parameters.h"

namespace karvo {
namespace {

using journal_references_c::allref;

// Prints the literature reference for each element present and ends the job when parameters are
// missing. refer() picks the table column from the method flags, or hands over to refer_pm6(),
// which prints one general reference and uses the table only for sparkles. Both go through all
// elements before stopping, so the output names every missing one and not just the first. An
// absolute gss below 0.1 in the working set counts as "no parameters", so switch_() has to run
// first.
void out(const std::string& text) { files::write_line(chanel_c::iw, text); }

void report_missing(int element) { out(" DATA ARE NOT AVAILABLE FOR ELEMENT NO." + fmt::I(element, 3)); }

void hint(const char* model) { out("  (Parameters are available if " + std::string(model) + " SPARKLE is used)"); }

// Looks in the sparkle set itself and not in the working set, so the hint can be given when SPARK
// was not asked for and nothing from that set was loaded.
bool pm6_sparkle(int e) { return std::abs(parameters_for_pm6_sparkles_c::gss6sp(e)) > 0.1; }

void stop_report() {
  for (int i = 0; i < 5; ++i) out("");
  out(std::string(10, ' ') + "SOME ELEMENTS HAVE BEEN SPECIFIED FOR WHICH");
  out(std::string(10, ' ') + "NO PARAMETERS ARE AVAILABLE.  CALCULATION STOPPED.");
  karend("Parameters for some elements are missing");
}

void write_reference(const std::string& line) { out(len_trim(line) > 0 ? trim(line) : " "); }

bool unfilled_or_blank(const std::string& s) { return len_trim(s) == 0; }

// PM6 and its variants: the general reference, the lanthanide sparkles, and
// every element that the loaded set leaves without parameters.
void refer_pm6(const Fixed1<bool, 102>& present) {
  const bool spark = has_keyword(" SPARK");
  const bool external = has_keyword(" EXTERNAL");
  bool lanthanide_missing = false, other_missing = false;
  for (int i = 1; i <= 102; ++i) {
    if (!present(i)) continue;
    // Only 58 to 70 depend on SPARK outright, whatever EXTERNAL says. Numbers 57 and 71 go on to
    // the ordinary gss test below.
    if (i >= 58 && i <= 70 && !spark) {
      report_missing(i);
      if (pm6_sparkle(i)) hint("PM6");
      lanthanide_missing = true;
    } else if (i <= 98 && !external && std::abs(parameters_c::gss(i)) < 0.1) {
      report_missing(i);
      if (pm6_sparkle(i)) hint("PM6");
      other_missing = true;
    }
  }
  if (spark) {
    out("");
    out("");
    out(" References for PM6:");
    for (int i = 57; i <= 71; ++i)
      if (present(i)) write_reference(allref(i, 2));
  }
  out("");
  out(" General Reference for PM6:");
  out(" Optimization of parameters for semiempirical methods V: Modification of NDDO approximations and "
      "application to 70 elements");
  out(" J. Mol. Model. 13, 1173 (2007)");
  out(" https://doi.org/10.1007/s00894-007-0233-4");
  if (has_keyword(" PM6-DH+")) {
    out("");
    out(" Reference for PM6-DH+:");
    out(" Third-generation hydrogen-bonding corrections for semiempirical QM methods and force fields");
    out(" J. Chem. Theory Comput. 6, 3808 (2010)");
    out(" https://doi.org/10.1021/ct100408b");
  }
  // The keyword 0SCF lets a job continue without parameters for ordinary elements, but not for a
  // lanthanide that lacks SPARK.
  if (lanthanide_missing || (other_missing && !has_keyword("0SCF"))) stop_report();
}

}  // namespace

void refer() {
  using namespace molkst_c;
  Fixed1<bool, 102> present;
  for (int k = 1; k <= numat; ++k) {
    int e = common_arrays_c::nat(k);
    if (e >= 1 && e <= 102) present(e) = true;
  }
  if (method_pm6) {
    refer_pm6(present);
    return;
  }
  // AM1 is the default when no other flag is set, as in chosen_method(); the two must agree or the
  // references would describe a different set from the one loaded. PM6 has already returned above.
  int col = 3;
  if (method_mndo)
    col = 1;
  else if (method_pm3)
    col = 4;
  else if (method_pm7)
    col = 7;
  else if (method_mndod)
    col = 5;
  else if (method_rm1)
    col = 6;
  const bool am1 = col == 3;
  allref(99, col) = fixed(" DUMMY ATOMS ARE USED; THESE DO NOT AFFECT THE CALCULATION", journal_references_c::ref_length);
  allref(100, col) = std::string(journal_references_c::ref_length, ' ');
  out("");
  const bool external = has_keyword(" EXTERNAL");
  bool mixed = false, missing = false;
  for (int i = 1; i <= 102; ++i) {
    if (!present(i)) continue;
    if (!mixed && am1 && i < 99 && index(allref(i, 3), "MNDO") > 0) mixed = true;
    // Must come before the line is read below, so that an MNDO-d job sees the entry taken from
    // MNDO. The copied text keeps its MNDO tag, which shows where the parameters come from.
    if (unfilled_or_blank(allref(i, 5))) allref(i, 5) = allref(i, 1);
    const std::string& line = allref(i, col);
    // The check for an empty string comes first because line[0] is read next. A line of blanks
    // fails on its first four characters.
    bool defined = !line.empty() && line[0] == ' ' && len_trim(sub(line, 1, 4)) > 0;
    // Both a reference and a usable gss are required. With EXTERNAL, an element that fails is
    // passed over silently, since its values may come from the user's file.
    if (defined && std::abs(parameters_c::gss(i)) >= 0.1) {
      write_reference(line);
    } else if (!external) {
      report_missing(i);
      // The three sparkle sets are tested independently, so one element can get several hints.
      if (std::abs(parameters_for_am1_sparkles_c::gssam1sp(i)) > 0.1) hint("AM1");
      if (std::abs(parameters_for_pm3_sparkles_c::gsspm3sp(i)) > 0.1) hint("PM3");
      if (pm6_sparkle(i)) hint("PM6");
      missing = true;
    }
  }
  if (mixed && !has_keyword("PARASOK")) {
    for (int i = 0; i < 5; ++i) out("");
    for (const char* t : {"SOME ELEMENTS HAVE BEEN SPECIFIED FOR WHICH ONLY MNDO",
                          "PARAMETERS ARE AVAILABLE.  SUCH MIXTURES OF METHODS ARE",
                          "VERY RISKY AND HAVE NOT BEEN FULLY TESTED.  IF YOU FEEL",
                          "THE RISK IS WORTH WHILE - CHECK THE MANUAL FIRST - THEN",
                          "SPECIFY \"PARASOK\" IN THE KEYWORDS"})
      out(std::string(10, ' ') + t);
    karend("MIXED PARAMETER SETS.  USE \"PARASOK\" TO CONTINUE");
    return;
  }
  if (missing && !has_keyword("0SCF")) stop_report();
}

}  // namespace karvo
