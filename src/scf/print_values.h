// Output of a run of values a fixed number to the line, for the SCF prints.
#pragma once

#include <string>

#include "modules/chanel_c.h"
#include "modules/files.h"

namespace karvo {

// Values 1..count, per_line to a line on the output file, each text given
// by item(i).
template <typename Item>
void print_values(int count, int per_line, Item item) {
  std::string line;
  for (int i = 1; i <= count; ++i) {
    line += item(i);
    if (i % per_line == 0 || i == count) {
      files::write_line(chanel_c::iw, line);
      line.clear();
    }
  }
}

}  // namespace karvo
