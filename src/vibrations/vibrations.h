// Force constants, vibrations and thermochemistry.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void force();
// Make the first element of largest magnitude of each of the n columns of
// the n x n matrix vecs positive.
void phase_lock(View2<double> vecs, int n);

}  // namespace karvo
