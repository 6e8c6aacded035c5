// The ESP job: points around the molecule, the potential there, and the
// charges fitted to it; with CUBE or ESPGRID the potential grid file instead.
#include <algorithm>
#include <string>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "esp/esp_internal.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/format.h"
#include "modules/memory.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

// Each layer gives each atom's sphere at most max_sphere_points points, so
// the layers of NSURF bound the point list (its coordinates, potentials and
// growth copy, about ten reals a point).  A list that the point count or the
// memory cannot hold ends the job before the first layer.
bool points_fit(int nsurf) {
  const double points = static_cast<double>(std::max(nsurf, 0)) * molkst_c::numat * max_sphere_points;
  const double bytes = 80.0 * points, room = memory_available();
  if (points < 1.0e9 && bytes <= room) return true;
  put("");
  put(" ERROR - TO MANY POINTS GENERATED IN SURFAC");
  put("     REDUCE NSURF, SCALE, DEN, OR SCINCR");
  put(" NSURF=" + fmt::I(nsurf, 10) + " gives up to" + fmt::E(points, 10, 2) + " points, about" +
      fmt::E(bytes / 1.0e6, 10, 2) + " MB of memory;" + fmt::E(room / 1.0e6, 10, 2) + " MB are available");
  karend("ERROR - TOO MANY POINTS GENERATED IN SURFAC.");
  return false;
}

}  // namespace

void esp() {
  using namespace esp_c;
  // The potential is built from the packed density and orbital ranges of a
  // conventional SCF; a VORLAN run keeps its density in atom-pair blocks.
  if (molkst_c::vorlan) {
    const char* m = " ESP, ESPGRID and CUBE need the density of a conventional SCF: they are not available with VORLAN";
    put("");
    put(m);
    karend(m);
    return;
  }
  second(1);
  if (has_keyword(" CUBE") || has_keyword(" ESPGRID")) {
    new_esp();
    return;
  }
  const std::string& k = molkst_c::keywrd;
  auto value = [&](std::string_view word, double def) {
    const int i = index(k, word);
    return i > 0 ? keyword_number(k, i) : def;
  };
  scale = value("SCALE=", 1.4);
  den = value("DEN=", 1.0);
  const double scincr = value("SCINCR=", 0.2);
  const int nsurf = index(k, "NSURF=") > 0 ? nint(value("NSURF=", 4.0)) : 4;
  if (index(k, "WILLIAMS") == 0 && (!layers_asked(nsurf, "ESP") || !points_fit(nsurf))) return;
  const double t0 = second(1);
  setup_esp(1);
  if (molkst_c::karerr) return;
  nesp = 0;
  if (index(k, "WILLIAMS") > 0) {
    pdgrid();
    if (molkst_c::karerr) return;
  } else {
    scale0 = scale;
    esp_c::scincr = scincr;
    for (layer = 1; layer <= nsurf; ++layer) {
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
