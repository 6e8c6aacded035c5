// Small helpers of the printers of this subsystem.
#pragma once

#include <string>
#include <string_view>

#include "geometry/elemts_c.h"
#include "input/keywords.h"
#include "modules/array.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo::print {

// Whether the keyword line holds the text.
inline bool has(std::string_view key) { return has_keyword(key); }
// One line, or n empty lines, on the output file.
inline void out(std::string_view s) { files::write_line(chanel_c::iw, s); }
inline void empty(int n) {
  for (int i = 0; i < n; ++i) out("");
}
// Text after ten blanks.
inline std::string ten(std::string_view s) { return std::string(10, ' ') + std::string(s); }
// Two-character element symbol; blanks outside 1..107.
inline std::string symbol(int el) { return el >= 1 && el <= 107 ? elemts_c::elemnt(el) : std::string("  "); }

// Values as F10.5, eight to a line: elements 1..n, or with `packed` the
// diagonal of a packed lower triangle of order n.
inline void eight_a_line(View1<const double> a, int n, bool packed = false) {
  std::string l;
  for (long i = 1; i <= n; ++i) {
    l += fmt::F(a(packed ? i * (i + 1) / 2 : i), 10, 5);
    if (i % 8 == 0) {
      out(l);
      l.clear();
    }
  }
  if (!l.empty()) out(l);
}

}  // namespace karvo::print
