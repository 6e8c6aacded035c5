// The cavity of runs with localized orbitals, built in time linear in the
// number of atoms: neighbours from a grid of cells, each atom's segments and
// the closure as in the dense cavity, and the data the screening-charge
// solver rebuilds its near elements from (basis-point lists, frames,
// closure points), with the box trees of the fast multipole method for
// large surfaces and systems.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <new>
#include <vector>

#include "cosmo/afmm.h"
#include "cosmo/cavity.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "cosmo/linear_cosmo.h"
#include "cosmo/linear_terms.h"
#include "integrals/overlaps_c.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "vorlan/vorlan.h"

namespace karvo {

namespace {

namespace cc = cosmo_c;
namespace cm = cosmo_mini;
namespace lc = linear_cosmo;
using cavity::Work;

}  // namespace

bool cavity::cell_neighbours(Work& w, const Array2<double>& coord, double max_cells) {
  const int n = w.numat;
  double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0}, smax = 0.0;
  for (int i = 1; i <= n; ++i) {
    smax = std::max(smax, cc::srad(i));
    for (int c = 0; c < 3; ++c) {
      lo[c] = i == 1 ? coord(c + 1, i) : std::min(lo[c], coord(c + 1, i));
      hi[c] = i == 1 ? coord(c + 1, i) : std::max(hi[c], coord(c + 1, i));
    }
  }
  const double edge = 2.0 * (smax + cc::rsolv);
  long cells[3];
  double ncell = 1.0;
  for (int c = 0; c < 3; ++c) {
    const double span = (hi[c] - lo[c]) / edge;
    if (!(span < 1.0e9)) return false;  // NaN coordinates, or cells beyond counting
    cells[c] = std::max(static_cast<long>(span), 1L);
    if (cells[c] * edge + lo[c] < hi[c]) ++cells[c];
    ncell *= static_cast<double>(cells[c]);
  }
  if (max_cells > 0.0 && ncell > max_cells) return false;
  // A grid of far more cells than atoms (a few atoms far apart) keeps only
  // the cells that hold atoms, sorted, and finds a cell by bisection.
  const bool sparse = ncell > 8.0 * n + 64.0;
  using Key = std::array<long, 3>;
  auto index = [&](int i, int c) {
    const long k = static_cast<long>((coord(c + 1, i) - lo[c]) / edge);
    return std::clamp(k, 0L, cells[c] - 1);
  };
  auto key = [&](int i) { return Key{index(i, 2), index(i, 1), index(i, 0)}; };
  std::vector<int> start, atoms;
  std::vector<long> cell_of;
  std::vector<Key> occupied;
  try {
    if (sparse) {
      occupied.resize(static_cast<std::size_t>(n));
      for (int i = 1; i <= n; ++i) occupied[static_cast<std::size_t>(i - 1)] = key(i);
      std::sort(occupied.begin(), occupied.end());
      occupied.erase(std::unique(occupied.begin(), occupied.end()), occupied.end());
    }
    w.grid_cells = sparse ? static_cast<long>(occupied.size()) : static_cast<long>(ncell);
    start.assign(static_cast<std::size_t>(w.grid_cells) + 1, 0);
    atoms.resize(static_cast<std::size_t>(n));
    cell_of.resize(static_cast<std::size_t>(n) + 1);
    w.nn.assign(n + 1, 0);
    w.nstart.assign(n + 2, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Number of the cell (z, y, x), or -1 for an empty cell left out.
  auto cell = [&](const Key& k) -> long {
    if (!sparse) return k[2] + cells[0] * (k[1] + cells[1] * k[0]);
    const auto at = std::lower_bound(occupied.begin(), occupied.end(), k);
    return at != occupied.end() && *at == k ? at - occupied.begin() : -1L;
  };
  // Atoms sorted into the cells by counting.
  for (int i = 1; i <= n; ++i) {
    cell_of[i] = cell(key(i));
    ++start[static_cast<std::size_t>(cell_of[i]) + 1];
  }
  for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
  {
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int i = 1; i <= n; ++i) atoms[static_cast<std::size_t>(fill[static_cast<std::size_t>(cell_of[i])]++)] = i;
  }
  // Visits every neighbour of atom i in the adjacent cells.
  auto each_neighbour = [&](int i, auto f) {
    const long ix = index(i, 0), iy = index(i, 1), iz = index(i, 2);
    for (long z = std::max(iz - 1, 0L); z <= std::min(iz + 1, cells[2] - 1); ++z)
      for (long y = std::max(iy - 1, 0L); y <= std::min(iy + 1, cells[1] - 1); ++y)
        for (long x = std::max(ix - 1, 0L); x <= std::min(ix + 1, cells[0] - 1); ++x) {
          const long k = cell(Key{z, y, x});
          if (k < 0) continue;
          for (int e = start[static_cast<std::size_t>(k)]; e < start[static_cast<std::size_t>(k) + 1]; ++e) {
            const int j = atoms[static_cast<std::size_t>(e)];
            if (j == i) continue;
            const double r = cc::srad(i) + cc::srad(j) + 2.0 * cc::rsolv;
            double d2 = 0.0;
            for (int c = 1; c <= 3; ++c) d2 += (coord(c, i) - coord(c, j)) * (coord(c, i) - coord(c, j));
            if (r * r > d2) f(j);
          }
        }
  };
  long total = 0;
  for (int i = 1; i <= n; ++i) each_neighbour(i, [&](int) { ++w.nn[i]; });
  for (int i = 1; i <= n; ++i) {
    w.nstart[i] = static_cast<int>(total);
    total += w.nn[i];
  }
  if (total > INT_MAX) return false;
  w.nstart[n + 1] = static_cast<int>(total);
  try {
    w.nlist.assign(static_cast<std::size_t>(total), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (int i = 1; i <= n; ++i) {
    int* list = w.nlist.data() + w.nstart[i];
    int k = 0;
    each_neighbour(i, [&](int j) { list[k++] = j; });
    std::sort(list, list + k);
  }
  return true;
}

namespace {

// (Re)allocates a real vector of at least one element; false when it fails.
bool sized(Array1<double>& v, long n) {
  try {
    v.deallocate();
    v.allocate_fill(0.0, std::max(n, 1L));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

void ini_linear_cosmo() {
  using molkst_c::numat;
  const auto& nfirst = common_arrays_c::nfirst;
  const auto& nlast = common_arrays_c::nlast;
  const long n = std::max(numat, 0);
  try {
    lc::rsc.deallocate();
    cm::tm.deallocate();
    lc::iatom_pos.deallocate();
    lc::nipsrs.deallocate();
    lc::nset.deallocate();
    lc::npoints.deallocate();
    lc::ijbo_diag.deallocate();
    lc::rsc.allocate_fill(0.0, 4, 70 * n);
    cm::tm.allocate_fill(0.0, 3, 3, n);
    lc::iatom_pos.allocate_fill(0, n);
    lc::nipsrs.allocate_fill(0, std::max(cc::lenabc, 0));
    lc::nset.allocate_fill(0, 1082 * n);
    lc::npoints.allocate_fill(1, n + 1);
    lc::ijbo_diag.allocate_fill(0, n);
  } catch (const std::bad_alloc&) {
    karend("CosmoZ (2):  Allocate error ");
    return;
  }
  for (int i = 1; i <= numat; ++i) {
    if (i > 1) {
      const int m = nlast(i - 1) - nfirst(i - 1) + 1;
      lc::iatom_pos(i) = lc::iatom_pos(i - 1) + m * (m + 1) / 2;
    }
    lc::ijbo_diag(i) = static_cast<int>(ijbo(i, i));
  }
  cc::solv_energy = 0.0;
  afmm_ini();
}

void coscanz() {
  using molkst_c::numat;
  Work w;
  cavity::start(w);
  w.frame_from_neighbours = true;
  if (!cavity::cell_neighbours(w, common_arrays_c::coord, 0.0)) {
    cosmo_fail(" Can't allocate memory in COSCANZ");
    return;
  }
  if (!cavity::surface(w)) return;
  const int nps = cc::nps;

  // What the solver rebuilds the near elements from.
  for (int i = 1; i <= numat; ++i)
    for (int k = 1; k <= 3; ++k)
      for (int c = 1; c <= 3; ++c) cm::tm(k, c, i) = w.frame[9 * static_cast<std::size_t>(i - 1) + 3 * (k - 1) + c - 1];
  for (int k = 1; k <= nps; ++k)
    for (int e = 0; e < cc::nar_csm(k); ++e) lc::nset(cc::nsetf(k) + e) = w.plist[static_cast<std::size_t>(cc::nsetf(k) + e)];
  const std::size_t pieces = w.owner.size();
  for (std::size_t p = 0; p < pieces; ++p)
    for (int c = 1; c <= 4; ++c) lc::rsc(c, static_cast<long>(p) + 1) = w.piece[4 * p + c - 1];
  for (int k = 1; k <= nps; ++k) lc::nipsrs(k) = k < static_cast<int>(w.pend.size()) ? w.pend[k] : 0;

  // Segments of each atom (they come atom after atom) and the atoms' areas.
  for (int i = 1; i <= numat + 1; ++i) lc::npoints(i) = 0;
  for (int i = 1; i <= numat; ++i) cc::arat(i) = 0.0;
  for (int k = 1; k <= nps; ++k) {
    ++lc::npoints(cc::iatsp(k) + 1);
    cc::arat(cc::iatsp(k)) += cc::cosurf(4, k);
  }
  lc::npoints(1) = 1;
  for (int i = 2; i <= numat + 1; ++i) lc::npoints(i) += lc::npoints(i - 1);

  if (!sized(cm::r_vec, nps) || !sized(cm::p_vec, nps) || !sized(cm::q_vec, nps) ||
      !sized(cm::z_vec, nps) || !sized(cm::a_diag, nps)) {
    cosmo_fail(" Allocation error in CoscanZ");
    return;
  }
  cavity::built = std::move(w);
}

void coscavz(Array2<double>& coord, Array1<int>&) {
  using molkst_c::numat;
  cm::new_surface = true;
  coscanz();
  if (molkst_c::karerr) return;
  const int nps = cc::nps;
  int status = 0;
  Fixed1<int, 2> handles;
  const bool atom_tree = numat > lc::max_direct_atoms;
  prepare_tesselations(atom_tree ? numat + nps : numat, nps, View1<int>(handles.data(), 2), 2, status);
  if (status != 0) {
    karend("CosmoZ (3):  Tesselation ini error ");
    return;
  }
  lc::atom_handle = handles(1);
  lc::surface_handle = handles(2);
  lc::atom_tree_xyz.deallocate();
  if (atom_tree) {
    // The atom tree holds the segment centres beside the atoms, each in the
    // box of its own position: a segment lies up to an atomic radius from
    // its atom, outside the atom's box when the boxes are small, and there
    // the expansions of far boxes converge slowly or not at all.
    status = 0;
    try {
      lc::atom_tree_xyz.allocate(3, numat + nps);
    } catch (const std::bad_alloc&) {
      status = -2;
    }
    if (status == 0) {
      for (int a = 1; a <= numat; ++a)
        for (int c = 1; c <= 3; ++c) lc::atom_tree_xyz(c, a) = coord(c, a);
      for (int s = 1; s <= nps; ++s)
        for (int c = 1; c <= 3; ++c) lc::atom_tree_xyz(c, numat + s) = cc::cosurf(c, s);
      divide_box(lc::atom_tree_xyz.data(), 3, numat + nps, std::sqrt(overlaps_c::cutof2), 10, 0, lc::atom_handle,
                 status);
    }
    if (status != 0) {
      karend(" Error in divide box by atoms ");
      return;
    }
  }
  if (nps > lc::max_direct_segments) {
    divide_box(cc::cosurf.data(), 4, nps, std::sqrt(cc::disex2), 20, 0, lc::surface_handle, status);
    if (status != 0) {
      karend(" Error in divide box by surface ");
      return;
    }
  }
  lc::c_proc = 0.0;
  cm::a_part.deallocate();
  long npart = 0;
  if (nps <= lc::max_direct_segments) {
    simulate_aq_vec(false, npart);
  } else {
    set_tesselation(lc::surface_handle, status);
    if (status != 0) {
      karend("CosmoZ:  Tesselation ini error ");
      return;
    }
    npart = count_short_ints(cc::cosurf.data(), 4, simulate_aq_dir_int, false);
  }
  try {
    cm::a_part.allocate_fill(0.0, std::max(npart, 0L));
  } catch (const std::bad_alloc&) {
    cosmo_fail(" Allocation failed for a_part");
    return;
  }
  cm::m_vec.deallocate();
  cm::iblock_pos.deallocate();
  cm::a_block.deallocate();
  try {
    cm::iblock_pos.allocate_fill(1, std::max(numat, 1));
  } catch (const std::bad_alloc&) {
    cosmo_fail(" Allocation failed for iblock_pos");
    return;
  }
  long total = 0;
  lc::max_block_size = 0;
  for (int i = 1; i <= numat; ++i) {
    const long k = lc::npoints(i + 1) - lc::npoints(i);
    cm::iblock_pos(i) = static_cast<int>(1 + total);
    total += k * (k + 1) / 2;
    lc::max_block_size = std::max(lc::max_block_size, static_cast<int>(k));
  }
  try {
    cm::m_vec.allocate_fill(0.0, std::max(total, 1L));
  } catch (const std::bad_alloc&) {
    cosmo_fail(" Allocation failed for m_vec");
    return;
  }
  try {
    cm::a_block.allocate_fill(0.0, std::max(lc::max_block_size, 1), std::max(lc::max_block_size, 1));
  } catch (const std::bad_alloc&) {
    cosmo_fail(" Allocation failed for a_block");
  }
}

}  // namespace karvo
