// Structure perception and biomolecules.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Structure checks of large systems (and resequencing with RESEQ).
void geochk();
// Bond lists nbonds, ibonds of the real atoms from coord.
void set_up_dentate();

}  // namespace karvo
