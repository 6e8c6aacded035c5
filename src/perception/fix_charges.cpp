// The computed charge written into the keyword lines in place of CHARGE=.
#include <algorithm>
#include <string>

#include "input/input.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "perception/perception.h"

namespace karvo {
namespace {

// In text (as typed; `upper` is its upper-case copy) CHARGE= with its value
// and the blank after it is removed, and " CHARGE=n" put where the text
// ends.  False when there is no room for it.
bool rewrite(std::string& text, const std::string& upper, int charge) {
  const int i = index(upper, " CHARGE=");
  if (i > 0) {
    const int j = index_from(text, " ", i + 2);
    const int from = j > 0 ? j + 1 : static_cast<int>(text.size()) + 1;  // just past the blank after the value
    const std::string rest = sub(text, from);
    set_sub(text, i + 1, static_cast<int>(text.size()), rest);
  }
  if (charge == 0) return true;
  const int p = index(text, std::string(12, ' '));
  if (p == 0) return false;
  // Digits as the charge needs them: a plus sign is never written.
  const std::string value = " CHARGE=" + std::to_string(charge);
  if (p - 1 + static_cast<int>(value.size()) > static_cast<int>(text.size())) return false;
  set_sub(text, p, p + std::max(11, static_cast<int>(value.size()) - 1), value);
  return true;
}

}  // namespace

void fix_charges(int charge) {
  using molkst_c::keywrd;
  using molkst_c::line;
  using molkst_c::refkey;
  line = fixed(refkey(1), 400);
  upcase(line, len_trim(line));
  std::string& first = refkey(1);
  const std::size_t width = first.size();
  bool ok = rewrite(first, sub(line, 1, static_cast<int>(width)), charge);
  ok = rewrite(keywrd, keywrd, charge) && ok;
  if (!ok)
    files::write_line(chanel_c::iw, " The keyword line has no room for CHARGE=" + std::to_string(charge) +
                                        ": add it to the keywords by hand");
}

}  // namespace karvo
