// Closed-form areas of two overlapping spheres with the solvent band
// between them, and the derivatives of the pair areas with the distance.
#include "cosmo/cavity_geometry.h"
#include "cosmo/cosmo.h"

namespace karvo {

PairAreas ansude(double ri, double rj, double d, double rs) {
  const cavity::Areas<double> a = cavity::pair_areas(ri, rj, d, rs);
  return {a.pi, a.pj, a.bi, a.bj, a.dpi, a.dpj, a.c};
}

}  // namespace karvo
