// The ESP job: points around the molecule, the potential there, and the
// charges fitted to it; with CUBE or ESPGRID the potential grid file instead.
#include <string>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

void esp() {
  using namespace esp_c;
  second(1);
  if (has_keyword(" CUBE") || has_keyword(" ESPGRID")) {
    new_esp();
    return;
  }
  const std::string& k = molkst_c::keywrd;
  auto value = [&](std::string_view word, double def) {
    const int i = index(k, word);
    return i > 0 ? reada(k, i) : def;
  };
  scale = value("SCALE=", 1.4);
  den = value("DEN=", 1.0);
  const double scincr = value("SCINCR=", 0.2);
  const int nsurf = index(k, "NSURF=") > 0 ? nint(value("NSURF=", 4.0)) : 4;
  const double t0 = second(1);
  setup_esp(1);
  if (molkst_c::karerr) return;
  nesp = 0;
  if (index(k, "WILLIAMS") > 0) {
    pdgrid();
    if (molkst_c::karerr) return;
  } else {
    for (int s = 1; s <= nsurf; ++s) {
      surfac();
      if (molkst_c::karerr) return;
      scale += scincr;
    }
  }
  potcal();
  if (molkst_c::karerr) return;
  const double t1 = second(1);
  put("");
  put(fmt::X(9) + "TIME TO CALCULATE ESP:" + fmt::F(t1 - t0, 8, 2) + " SECONDS");
}

}  // namespace karvo
