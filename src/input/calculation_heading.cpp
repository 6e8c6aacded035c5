// Head of a job's output: the heading, the method flags of the run state,
// the method line, and the keyword glossary.
#include <ctime>
#include <string>

#include "input/input.h"
#include "input/keywords.h"
#include "input/readmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;

// The text of ctime_r is 24 characters and a newline; the cut to 24 drops the newline, and a
// failed conversion gives 24 blanks, so the heading line keeps its width.
std::string date_text() {
  std::time_t now = std::time(nullptr);
  char buf[64];
  if (ctime_r(&now, buf) == nullptr) return std::string(24, ' ');
  return fixed(buf, 24);
}

const std::string stars = " " + std::string(79, '*');

}  // namespace

// The leading blank ties a name to the start of a keyword, and the trailing one in " MNDO " keeps
// MNDOD from counting as MNDO.
void method_flags() {
  method_am1 = has_keyword(" AM1");
  method_pm3 = has_keyword(" PM3");
  method_mndo = has_keyword(" MNDO ");
  method_rm1 = has_keyword(" RM1 ");
  method_mndod = has_keyword(" MNDOD");
  method_pm7 = has_keyword(" PM7");
  // PM6 is also the default when no other method is named, so this must follow the flags it reads.
  method_pm6 = has_keyword(" PM6") ||
               !(method_am1 || method_pm3 || method_mndo || method_rm1 || method_mndod || method_pm7);
  method_pm6_dh_plus = has_keyword(" PM6-DH+");
  // PM6-DH+ also begins with PM6-D, hence the exclusion.
  method_pm6_dh2 = (has_keyword(" PM6-D") || has_keyword(" PM6-H")) && !method_pm6_dh_plus;
  method_pm6_plus = method_pm6 || method_pm6_dh2 || method_pm7;
  // the name of the correction: the text after "PM6-" up to a blank or "("
  dh = std::string(4, ' ');
  if (int i = find_keyword(keywrd, " PM6-D"); i > 0) {
    // i is the blank before the keyword, so i + 5 is the first character after "PM6-": " PM6-DH2 "
    // gives "DH2 ". A keyword that ends the line has no blank after it, and end is then set one
    // past the last character.
    int end = index_from(keywrd, " ", i + 5);
    if (end == 0) end = static_cast<int>(keywrd.size()) + 1;
    int paren = index_from(keywrd, "(", i + 5);
    if (paren > 0 && paren < end) end = paren;
    dh = fixed(sub(keywrd, i + 5, end - 1), 4);
  } else if (has_keyword(" PM6-H")) {
    dh = "H   ";
  }
}

void calculation_heading() {
  using chanel_c::iw;
  readmo_c::idate = date_text();
  // This first write doubles as the test that the output file can be written; on failure the
  // message goes to unit 0 instead.
  if (files::write_line(iw, stars) != 0) {
    const std::string text = " Unable to write to file '" + trim(chanel_c::output_fn) + "'";
    files::write_line(0, "");
    files::write_line(0, "");
    files::write_line(0, std::string(10, ' ') + text);
    files::write_line(0, "");
    files::write_line(0, "");
    karend(text);
    return;
  }
  if (numcal == 1 && numat > 50)
    files::write_line(0, std::string(10, ' ') + "  Job: '" + trim(jobnam) + "' started successfully");
  method_flags();
  // Later tests override earlier ones, and a correction name in dh overrides them all.
  std::string name = "   MNDO";
  if (method_am1) name = "    AM1";
  if (method_pm3) name = "    PM3";
  if (method_rm1) name = "    RM1";
  if (method_mndod) name = "MNDO-d ";
  if (method_pm6) name = "    PM6";
  if (method_pm7) name = "    PM7";
  if (len_trim(dh) > 0) name = "PM6-" + dh;
  line = fixed(name, 400);
  put("");
  put(std::string(24, ' ') + trim(name) + " CALCULATION RESULTS" + std::string(28, ' '));
  put("");
  put("");
  put(stars);
  // 22 + 31 + 24 + 3 characters put the closing star in column 80, under the end of the star line.
  put(" *  CALCULATION DONE: " + std::string(31, ' ') + readmo_c::idate + "  *");
  wrtkey();
  if (karerr) {
    readmo_c::passed_over = true;
    put(" *");
    put(" *  Errors detected in keywords.  Job stopped here to avoid wasting time.");
    put(" *");
  }
  put(stars);
}

}  // namespace karvo
