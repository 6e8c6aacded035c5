// The COSMO cavity of the current geometry: segments on the exposed parts
// of the atomic spheres, the closure of the crevices between them, area and
// volume, and, when the solvent is in the calculation, the factor of the
// Coulomb matrix A between the segments.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "cosmo/cavity.h"
#include "cosmo/cavity_geometry.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"

namespace karvo {

namespace {
using cavity::Fine;
using cavity::Work;

// Messages of a failed cavity; the gas-phase area print (no solvent) fails quietly.
void say(const std::string& s) {
  if (cosmo_c::iseps) files::write_line(chanel_c::iw, s);
}

// Neighbours: atoms whose solvent-enlarged spheres overlap, in ascending
// lists.  The cell grid finds them in time linear in the atoms; a grid of
// many more cells than atoms (a few atoms far apart), or none at all, leaves
// them to the test of every pair.  More than the capacity end the job.
bool neighbours(Work& w) {
  using namespace cosmo_c;
  const auto& coord = common_arrays_c::coord;
  const int n = w.numat;
  long total = 0;
  // The limit is the bound above which cell_neighbours would switch to its sorted list of occupied
  // cells, so this call uses the full grid alone: 10 atoms allow 144 cells.
  if (cavity::cell_neighbours(w, coord, 8.0 * n + 64.0)) {
    total = w.nstart[n + 1];
  } else {
    // A grid attempt that gave up may have left counts behind, so the lists restart from empty.
    w.nn.assign(n + 1, 0);
    w.nstart.assign(n + 2, 0);
    w.nlist.clear();
    for (int i = 1; i <= n; ++i) {
      w.nstart[i] = static_cast<int>(w.nlist.size());
      for (int j = 1; j <= n; ++j) {
        if (j == i) continue;
        const double r = srad(i) + srad(j) + 2.0 * rsolv;
        double d2 = 0.0;
        for (int c = 1; c <= 3; ++c) d2 += (coord(c, i) - coord(c, j)) * (coord(c, i) - coord(c, j));
        if (r * r <= d2) continue;
        ++total;
        // Past the capacity the pairs are still counted but no longer stored. The lists are then
        // incomplete, which is why the caller must stop on false.
        if (total > w.capacity) continue;
        w.nlist.push_back(j);
        ++w.nn[i];
      }
    }
    w.nstart[n + 1] = static_cast<int>(w.nlist.size());
  }
  if (total <= w.capacity) return true;
  say("");
  say("          Solvent radius too large - reduce RSOLV");
  say("");
  say("          (Current value of RSOLV:" + fmt::F(rsolv, 6, 2) + " Angstroms)");
  say("");
  karend("Solvent radius too large - reduce RSOLV");
  return false;
}

// Frame of atom i from its nearest atoms.
void frame(Work& w, int i) {
  const auto& coord = common_arrays_c::coord;
  int slot[4] = {0, 0, 0, 0};
  // Slots 1 to 3 hold the nearest atoms by squared distance, nearest first; slot 0 is a filler.
  double dist[4] = {0.0, 1.0e20, 1.0e20, 1.0e20};
  auto consider = [&](int k) {
    double q = 0.0;
    for (int c = 1; c <= 3; ++c) q += (coord(c, k) - coord(c, i)) * (coord(c, k) - coord(c, i));
    // A newcomer must be nearer by more than 0.05 in squared distance to move ahead, so near ties
    // keep the order of visiting and do not flip with rounding. With 2.00 seen first and then
    // 1.98, the test 2.03 < 2.00 fails and the first atom stays in slot 1.
    if (q + 0.05 < dist[3]) slot[3] = k, dist[3] = q;
    if (dist[3] + 0.05 < dist[2]) std::swap(slot[2], slot[3]), std::swap(dist[2], dist[3]);
    if (dist[2] + 0.05 < dist[1]) std::swap(slot[1], slot[2]), std::swap(dist[1], dist[2]);
  };
  if (w.frame_from_neighbours) {
    // The neighbour lists keep the work per atom bounded by its neighbours, but an atom with few
    // of them may leave slots at 0 even when other atoms exist further out.
    for (int e = w.nstart[i]; e < w.nstart[i] + w.nn[i]; ++e) consider(w.nlist[e]);
  } else {
    for (int k = 1; k <= w.numat; ++k)
      if (k != i) consider(k);
  }
  auto at = [&](int k) { return cavity::V3<double>{coord(1, k), coord(2, k), coord(3, k)}; };
  const cavity::V3<double> xi = at(i);
  // The second axis points to the nearer of the next two atoms that does
  // not lie along the first.
  double a1[3] = {1.0, 0.0, 0.0};
  if (slot[1] > 0) cavity::unit_towards(xi, at(slot[1]), a1);
  int second = 0;
  for (int s = 2; s <= 3 && second == 0; ++s) {
    if (slot[s] == 0) continue;
    double v[3];
    cavity::unit_towards(xi, at(slot[s]), v);
    const double c = v[0] * a1[0] + v[1] * a1[1] + v[2] * a1[2];
    // A squared cosine above 0.99 means within about 6 degrees of the first axis, forwards or
    // backwards, too close to fix a plane.
    if (!(c * c > 0.99)) second = slot[s];
  }
  w.frame_atoms[2 * static_cast<std::size_t>(i - 1)] = slot[1];
  w.frame_atoms[2 * static_cast<std::size_t>(i - 1) + 1] = second;
  // An atom that is missing is passed as xi itself, and its flag tells frame_axes not to use it.
  cavity::frame_axes(xi, slot[1] > 0 ? at(slot[1]) : xi, second > 0 ? at(second) : xi, slot[1] > 0, second > 0,
                     &w.frame[9 * static_cast<std::size_t>(i - 1)]);
}

// Segments of atom i.  False when the job has ended.
bool atom_segments(Work& w, int i, std::vector<int>& exposed, std::vector<double>& dirs) {
  using namespace cosmo_c;
  const auto& coord = common_arrays_c::coord;
  const double r = srad(i), big = r + rsolv;
  const double xi[3] = {coord(1, i), coord(2, i), coord(3, i)};
  // Exposed basis points with their directions in space.
  exposed.clear();
  // Directions are stored by basis point number m, not by place in the exposed list, so later
  // lookups use 3 * (m - 1).
  dirs.assign(3 * 1082, 0.0);
  for (int m = 1; m <= nppa; ++m) {
    double u[3];
    const double b[3] = {dirvec(1, m), dirvec(2, m), dirvec(3, m)};
    cavity::turned(w, i, b, u);
    for (int c = 0; c < 3; ++c) dirs[3 * (m - 1) + c] = u[c];
    bool open = true;
    for (int e = w.nstart[i]; e < w.nstart[i] + w.nn[i]; ++e) {
      const int j = w.nlist[e];
      double d2 = 0.0;
      for (int c = 0; c < 3; ++c) {
        const double t = xi[c] + big * u[c] - coord(c + 1, j);
        d2 += t * t;
      }
      const double lim = rsolv + srad(j);
      // A point is covered when a solvent centre resting on it would lie inside the enlarged
      // sphere of a neighbour. The squared test spares most square roots; a point exactly on the
      // limit stays exposed.
      if (d2 < lim * lim && std::sqrt(d2) - lim < 0.0) {
        open = false;
        break;
      }
    }
    if (!open) continue;
    exposed.push_back(m);
    const double wr = dirvec(4, m) * r * r;
    area += wr;
    double ux = 0.0;
    for (int c = 0; c < 3; ++c) ux += u[c] * (xi[c] - w.centre[c]);
    // By the divergence theorem this sums position times outward normal times area, which is three
    // times the volume; surface() divides by 3. A lone atom at the centre has ux = 0 and adds r
    // times its area.
    w.volume += (ux + r) * wr;
  }
  // Until segments are kept the range is empty, first being last + 1, so loops over a fully buried
  // atom do nothing.
  w.first[i] = nps + 1;
  w.last[i] = nps;
  if (exposed.empty()) return true;

  const bool hydrogen = common_arrays_c::nat(i) == 1;
  // Hydrogen takes the second set of starting directions, stored in dirsm behind the first.
  const int count = hydrogen ? n0(2) : n0(1), offset = hydrogen ? n0(1) : 0;
  for (int s = 1; s <= count; ++s) {
    if (nps + 1 > lenabc) {
      cosmo_fail("NPS IS GREATER THAN LENABC-USE SMALLER NSPA");
      return false;
    }
    ++nps;
    const double b[3] = {dirsm(1, offset + s), dirsm(2, offset + s), dirsm(3, offset + s)};
    double u[3];
    cavity::turned(w, i, b, u);
    // Up to the end of the passes below cosurf holds unit directions from the atom, not positions.
    for (int c = 0; c < 3; ++c) cosurf(c + 1, nps) = u[c];
    iatsp(nps) = i;
  }
  const int first = w.first[i];
  int last = nps;
  std::vector<int> owner(exposed.size());
  std::vector<double> sums;
  // Each pass gives every exposed point to the segment with the closest direction, then moves each
  // segment to the weighted mean of its points and drops those left without any.
  for (int pass = 1;; ++pass) {
    const int nseg = last - first + 1;
    sums.assign(3 * static_cast<std::size_t>(nseg), 0.0);
    for (int s = first; s <= last; ++s) nar_csm(s) = 0;
    for (std::size_t p = 0; p < exposed.size(); ++p) {
      const int m = exposed[p];
      const double* u = &dirs[3 * (m - 1)];
      double best = -1.0;
      int choice = first;
      for (int s = first; s <= last; ++s) {
        const double g = u[0] * cosurf(1, s) + u[1] * cosurf(2, s) + u[2] * cosurf(3, s);
        if (g >= best) {
          choice = s;
          // The slight increase lets an earlier segment keep a tie despite the >= test: after g =
          // 0.9, another 0.9 falls short of the raised best.
          best = 1.00000000000001 * g;
        }
      }
      owner[p] = choice;
      ++nar_csm(choice);
      for (int c = 0; c < 3; ++c) sums[3 * (choice - first) + c] += dirvec(4, m) * u[c];
    }
    bool deleted = false;
    int s = first;
    for (int k = first; k <= last; ++k) {
      if (nar_csm(k) == 0) {
        deleted = true;
        continue;
      }
      const double* v = &sums[3 * (k - first)];
      const double len = std::sqrt(std::max(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0e-20));
      // Closing the gaps in place works because s never runs ahead of k, and the means are read
      // from sums under the old number k.
      for (int c = 0; c < 3; ++c) cosurf(c + 1, s) = v[c] / len;
      nar_csm(s) = nar_csm(k);
      ++s;
    }
    last = s - 1;
    // owner holds numbers from before the gaps were closed, so the loop may end only after a pass
    // that dropped nothing. The second pass is needed at least, since the first sorts points by
    // the starting directions.
    if (!deleted && pass > 1) break;
  }
  // Slots of dropped segments go back to the next atom, which keeps the numbering free of gaps.
  nps = last;
  w.last[i] = last;
  // Centres on the sphere, areas and point lists.
  int start = first == 1 ? 1 : nsetf(first - 1) + nar_csm(first - 1);
  for (int k = first; k <= last; ++k) {
    // Point lists follow one another from 1: segments with 3 and 2 points start at 1 and 4. The
    // count is cleared here and serves below as the fill position.
    nsetf(k) = start;
    start += nar_csm(k);
    for (int c = 0; c < 3; ++c) cosurf(c + 1, k) = xi[c] + r * cosurf(c + 1, k);
    cosurf(4, k) = 0.0;
    nar_csm(k) = 0;
  }
  // The extra 1082 places cover at least one more atom, so not every atom causes a resize.
  if (w.plist.size() < static_cast<std::size_t>(start)) w.plist.resize(static_cast<std::size_t>(start) + 1082);
  for (std::size_t p = 0; p < exposed.size(); ++p) {
    const int k = owner[p];
    w.plist[static_cast<std::size_t>(nsetf(k) + nar_csm(k))] = exposed[p];
    ++nar_csm(k);
    cosurf(4, k) += dirvec(4, exposed[p]) * r * r;
  }
  return true;
}

}  // namespace

bool cavity::a_matrix(const Work& w, const Array2<double>* near_at) {
  using namespace cosmo_c;
  for (int i = 1; i <= w.numat; ++i) arat(i) = 0.0;
  for (int k = 1; k <= nps; ++k) arat(iatsp(k)) += cosurf(4, k);
  try {
    amat.deallocate();
    // Only the lower triangle is stored, row by row: 3 segments need 6 elements. The cast comes
    // before the product so that it is formed in long.
    amat.allocate_fill(0.0, std::max(static_cast<long>(nps) * (nps + 1) / 2, 1L));
  } catch (const std::bad_alloc&) {
    memory_error("COSINI (2) in Cosmo");
    return false;
  }
  // Fine points of every segment, once.
  std::vector<long> at;
  std::vector<Fine> all;
  if (!cavity::all_fine(w, nps, all, at)) return false;
  for (int k = 1; k <= nps; ++k) {
    // Element (k, l) with l <= k sits at row + l; for k = 3 the row offset is 3, so (3, 1) is
    // element 4.
    const long row = static_cast<long>(k) * (k - 1) / 2;
    const Fine* pk = all.data() + at[k - 1];
    const long nk = at[k] - at[k - 1];
    double s = 0.0;
    for (long p = 0; p < nk; ++p) {
      // A fine point has no distance to itself, so its own term depends on its weight alone. Pairs
      // within the segment are visited once and therefore count double.
      s += 3.7221530869015833 * std::pow(pk[p].a, 1.5);
      for (long q = 0; q < p; ++q) {
        const double dx = pk[p].x - pk[q].x, dy = pk[p].y - pk[q].y, dz = pk[p].z - pk[q].z;
        s += 2.0 * pk[p].a * pk[q].a / std::sqrt(dx * dx + dy * dy + dz * dz);
      }
    }
    amat(row + k) = s / (cosurf(4, k) * cosurf(4, k));
    for (int l = 1; l < k; ++l) {
      const double dx = cosurf(1, k) - cosurf(1, l), dy = cosurf(2, k) - cosurf(2, l), dz = cosurf(3, k) - cosurf(3, l);
      const double d2 = dx * dx + dy * dy + dz * dz;
      double near2 = d2;
      // When near_at is given, its positions decide between the two formulas, while the distances
      // entering the matrix still come from the current surface.
      if (near_at != nullptr) {
        const Array2<double>& x = *near_at;
        const double ex = x(1, k) - x(1, l), ey = x(2, k) - x(2, l), ez = x(3, k) - x(3, l);
        near2 = ex * ex + ey * ey + ez * ez;
      }
      if (near2 > disex2) {
        // Distant segments act as point charges at their centres; near ones are summed over their
        // fine points and divided by both areas.
        amat(row + l) = 1.0 / std::sqrt(d2);
        continue;
      }
      const Fine* pl = all.data() + at[l - 1];
      const long nl = at[l] - at[l - 1];
      double t = 0.0;
      for (long p = 0; p < nk; ++p)
        for (long q = 0; q < nl; ++q) {
          const double ex = pk[p].x - pl[q].x, ey = pk[p].y - pl[q].y, ez = pk[p].z - pl[q].z;
          t += pk[p].a * pl[q].a / std::sqrt(ex * ex + ey * ey + ez * ez);
        }
      amat(row + l) = t / (cosurf(4, k) * cosurf(4, l));
    }
  }
  int status = 0;
  coscl1(View1<double>(amat), View1<int>(nsetf), nps, status);
  return true;
}

void cavity::start(Work& w) {
  using namespace cosmo_c;
  using molkst_c::numat;
  auto& coord = common_arrays_c::coord;
  // The tiny shifts, at most 3e-9 and different for each atom, break exact symmetry. They change
  // the shared coordinates, so coscav puts them back for the gas-phase print.
  for (int i = 1; i <= numat; ++i)
    for (int k = 1; k <= 3; ++k) coord(k, i) += 3.0e-9 * std::cos(0.1 * k * i);
  w.numat = numat;
  w.capacity = 70L * numat;
  // The mean is added onto w.centre, so w must be newly made.
  for (int i = 1; i <= numat; ++i)
    for (int c = 0; c < 3; ++c) w.centre[c] += coord(c + 1, i) / numat;
  nps = 0;
  nipc = 0;
  area = 0.0;
  cosvol = 0.0;
}

bool cavity::surface(Work& w) {
  using namespace cosmo_c;
  const int numat = w.numat;
  w.frame.assign(9 * static_cast<std::size_t>(numat), 0.0);
  w.frame_atoms.assign(2 * static_cast<std::size_t>(numat), 0);
  w.first.assign(numat + 2, 1);
  w.last.assign(numat + 2, 0);
  std::vector<int> exposed;
  std::vector<double> dirs;
  for (int i = 1; i <= numat; ++i) {
    frame(w, i);
    if (!atom_segments(w, i, exposed, dirs)) return false;
  }
  // Atoms with at least one segment get 0, those without keep -1.
  w.flag.assign(std::max(1082, numat) + 1, -1);
  for (int k = 1; k <= nps; ++k) w.flag[iatsp(k)] = 0;
  w.pend.assign(static_cast<std::size_t>(nps) + 1, 0);
  if (ioldcv == 0 && !cavity::surclo(w)) return false;
  w.pfirst.assign(static_cast<std::size_t>(nps) + 1, 0);
  w.pcount.assign(static_cast<std::size_t>(nps) + 1, 0);
  // The list starts and lengths are copied before a_matrix hands nsetf on to coscl1.
  for (int k = 1; k <= nps; ++k) w.pfirst[k] = nsetf(k), w.pcount[k] = nar_csm(k);
  cosvol = w.volume / 3.0;
  return true;
}

void coscav() {
  using cosmo_c::iseps;
  auto& coord = common_arrays_c::coord;
  // Without the solvent (the gas-phase area print) the geometry is left as it was.
  struct Restore {
    Array2<double>& c;
    Array2<double> saved;
    bool on;
    // The destructor restores the geometry on each way out of coscav, including the early returns
    // after a failure.
    ~Restore() {
      if (on) c = saved;
    }
  } restore{coord, iseps ? Array2<double>() : coord, !iseps};
  Work w;
  cavity::start(w);
  if (!neighbours(w) || !cavity::surface(w)) return;
  // The gas-phase area print needs only the surface.
  if (!iseps) return;
  if (!cavity::a_matrix(w)) return;
  // The stored cavity is replaced only once all steps have succeeded; a failed or gas-phase run
  // leaves the previous one in place.
  cavity::built = std::move(w);
}

}  // namespace karvo
