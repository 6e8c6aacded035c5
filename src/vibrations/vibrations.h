// Force constants, vibrations and thermochemistry.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void force();

}  // namespace karvo
