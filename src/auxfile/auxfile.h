// Auxiliary and exchange output files.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Auxiliary-file writers, current and older layout.
void current_version(std::string_view message);
void version0(std::string_view message);

}  // namespace karvo
