// The cavity of one geometry carried to nearby ones: the same frame atoms,
// basis points, free arcs and closure pieces at the new atom positions
// (frames turning, pieces moving, areas and fine points following), A and
// B made again from them.  Energies at displaced geometries on such a
// cavity have the solvent gradient's derivative, free of the steps a
// cavity built anew takes where surface points flip.
#include "cosmo/cavity.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "modules/molkst_c.h"

namespace karvo {
namespace {

struct Kept {
  bool on = false;
  cavity::Work work;
  Array2<double> cosurf;
  Array1<double> factor, arat;  // the factor of A, the atoms' areas
} kept;

void put_back() {
  using namespace cosmo_c;
  cosurf = kept.cosurf;
  amat = kept.factor;
  arat = kept.arat;
}

}  // namespace

void keep_cavity() {
  using namespace cosmo_c;
  kept = Kept{};
  const cavity::Work& w = cavity::built;
  if (nps <= 0 || !amat.allocated() || w.numat != molkst_c::numat ||
      static_cast<int>(w.pend.size()) < nps + 1)
    return;
  kept.work = w;
  kept.cosurf = cosurf;
  kept.factor = amat;
  kept.arat = arat;
  kept.on = true;
}

void move_cavity() {
  if (!kept.on) return;
  cavity::Work w = kept.work;
  // A circle of the closure gone within a step (spheres touching inside
  // one another) leaves the kept cavity as it was.
  if (!cavity::replay(w)) put_back();
  else if (!cavity::a_matrix(w, &kept.cosurf)) return;
  mkbmat();
}

void restore_cavity() {
  if (!kept.on) return;
  put_back();
  kept = Kept{};
  // The potentials of the kept geometry (the caller has put its atoms back).
  mkbmat();
}

}  // namespace karvo
