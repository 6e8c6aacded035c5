// First-order re-orthogonalisation of the LMOs: each LMO loses its
// projections on the LMOs after it in its set (virtual LMOs also on every
// occupied one), gaining atoms where a projected tail is large enough.
#include <cmath>
#include <new>
#include <vector>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

// Subtracts f times LMO j of s from LMO i of t, in place. The two stores may be the same one,
// provided i and j differ. map needs an element for each atom number and gives the offset of that
// atom's coefficients in the target, or -1 if it is absent.
void adjvec(LmoStore& t, int i, const Array1<int>& iorbs, LmoStore& s, int j, double f, int* map, double& error) {
  const double limit = 10.0 * vorlan_c::thresh;
  if (std::abs(f) < limit) return;
  error += std::abs(f);
  // The source's atoms are marked absent first and the target's entered second, so that an atom in
  // both keeps its offset.
  for (int q = 1; q <= s.nc(j); ++q) map[s.ic(s.nn(j) + q)] = -1;
  long h = t.ncm(i);
  for (int q = 1; q <= t.nc(i); ++q) {
    const int a = t.ic(t.nn(i) + q);
    map[a] = static_cast<int>(h);
    h += iorbs(a);
  }
  // An LMO may grow only up to the start of the next one; the last may use the rest of the store.
  const long atoms_end = i < t.n ? t.nn(i + 1) : t.ic_dim;
  const long c_end = i < t.n ? t.ncm(i + 1) : t.c_dim;
  long pos = s.ncm(j);
  for (int q = 1; q <= s.nc(j); ++q) {
    const int b = s.ic(s.nn(j) + q), nb = iorbs(b);
    if (map[b] >= 0) {
      for (int m = 1; m <= nb; ++m) t.c(map[b] + m) -= f * s.c(pos + m);
    } else {
      const double w = coefficient_weight(s.c, pos, nb);
      const long room = c_end - h;
      // The test weighs the tail that would be added, f * f * w. With offset 10, 4 atoms and the
      // next LMO at 15, 14 < 15 allows one more atom. A tail that fails any test is left out.
      if (f * f * w > limit && t.nn(i) + t.nc(i) < atoms_end && room >= 5 && room >= nb) {
        ++t.nc(i);
        t.ic(t.nn(i) + t.nc(i)) = b;
        map[b] = static_cast<int>(h);
        for (int m = 1; m <= nb; ++m) t.c(h + m) = -f * s.c(pos + m);
        h += nb;
      }
    }
    pos += nb;
  }
  // Leave the marks of the target's atoms as they were found.
  for (int q = 1; q <= t.nc(i); ++q) map[t.ic(t.nn(i) + q)] = -1;
  for (int q = 1; q <= s.nc(j); ++q) map[s.ic(s.nn(j) + q)] = -1;
}

// work needs an element for every orbital. Virtual LMOs are treated first, so they are projected
// against the occupied LMOs before the loop below changes those.
void reorth(Array1<double>& work) {
  using namespace vorlan_c;
  using common_arrays_c::nfirst;
  std::vector<int> marks, map;
  try {
    marks.assign(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
    map.assign(static_cast<std::size_t>(molkst_c::numat) + 1, -1);
  } catch (const std::bad_alloc&) {
    memory_error("reorth");
    return;
  }
  LmoStore occ = occupied_store(), vir = virtual_store();
  double error = 0.0;
  // LMO i of set x spread into work, its atoms marked.
  auto spread = [&](LmoStore& x, int i) {
    // work is not cleared between LMOs, so the marks are what keep values left by an earlier LMO
    // out of the overlaps.
    for (int a = 1; a <= molkst_c::numat; ++a) marks[a] = 0;
    long pos = x.ncm(i);
    for (int q = 1; q <= x.nc(i); ++q) {
      const int a = x.ic(x.nn(i) + q);
      marks[a] = 1;
      for (int m = 1; m <= iorbs(a); ++m) work(nfirst(a) + m - 1) = x.c(pos + m);
      pos += iorbs(a);
    }
  };
  auto overlap = [&](LmoStore& x, int l) {
    double s = 0.0;
    long pos = x.ncm(l);
    for (int q = 1; q <= x.nc(l); ++q) {
      const int a = x.ic(x.nn(l) + q);
      if (marks[a])
        for (int m = 1; m <= iorbs(a); ++m) s += x.c(pos + m) * work(nfirst(a) + m - 1);
      pos += iorbs(a);
    }
    return s;
  };
  for (int i = 1; i <= vir.n; ++i) {
    spread(vir, i);
    // LMO i is spread once, so all its overlaps refer to its form before the first subtraction,
    // even when adjvec has since changed it or added atoms.
    for (int l = i + 1; l <= vir.n; ++l) adjvec(vir, i, iorbs, vir, l, overlap(vir, l), map.data(), error);
    for (int a = 1; a <= occ.n; ++a) adjvec(vir, i, iorbs, occ, a, overlap(occ, a), map.data(), error);
  }
  for (int i = 1; i <= occ.n; ++i) {
    spread(occ, i);
    for (int l = i + 1; l <= occ.n; ++l) adjvec(occ, i, iorbs, occ, l, overlap(occ, l), map.data(), error);
  }
  files::write_line(chanel_c::iw, " Total error:" + fmt::F(error, 19, 12));
}

}  // namespace karvo
