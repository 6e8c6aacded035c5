// Small helpers of the printers of this subsystem.
#pragma once

#include <string>
#include <string_view>

#include "geometry/elemts_c.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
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

}  // namespace karvo::print
