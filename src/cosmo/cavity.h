// Working data of one cavity build, shared by the segment builder, the
// closure and the fine points of the A matrix.
#pragma once

#include <vector>

#include "modules/array.h"

namespace karvo::cavity {

// A free arc of the circle two atoms' enlarged spheres share, between the
// crossings of two other atoms' spheres: the crossing on side sa of ka's
// cut, its angle raised by turn_a, to the crossing on side sb of kb's cut,
// raised by turn_b; np pieces, the first made as piece number first.  A
// whole free circle (ka = kb = 0) starts from axis lay (1 or 2) of atom
// i's frame.
struct Arc {
  int i = 0, j = 0, ka = 0, sa = 0, kb = 0, sb = 0, np = 0, first = 0, lay = 0;
  double turn_a = 0.0, turn_b = 0.0;
};

struct Work {
  int numat = 0;
  std::vector<int> nn, nstart;  // neighbour count and first list entry of each atom
  std::vector<int> nlist;       // neighbours, atom after atom
  long grid_cells = 0;          // cells the neighbour grid held
  std::vector<double> frame;    // 9 per atom: axis k of atom i at 9(i-1) + 3(k-1)
  std::vector<int> flag;        // per atom after the segments: 0 with segments, -1 without
  std::vector<int> plist;       // basis points of the segments, from nsetf(k)
  std::vector<int> first, last; // segment range of each atom (last < first: none)
  // Closure pieces: position, area, owner (atom, then segment).
  std::vector<double> piece;    // 4 per piece
  std::vector<int> owner;
  std::vector<int> pend;        // per segment: running end of its pieces
  double centre[3] = {0.0, 0.0, 0.0};  // mean of the atom coordinates (origin of the volume sums)
  double volume = 0.0;          // 3 x volume
  long capacity = 0;            // 70 numat: neighbour entries and closure pieces
  bool frame_from_neighbours = false;  // nearest atoms sought among the neighbours only
  // The choices the build made, for the same cavity at nearby geometries
  // and for its derivatives with the atom positions.
  std::vector<int> frame_atoms;  // 2 per atom: the atoms its first and second axes point to (0: none)
  std::vector<Arc> arcs;         // the free arcs of the closure, in the order their pieces were made
  std::vector<int> source;       // per piece: its place in that order
  std::vector<int> pfirst, pcount;  // per segment (from 1): its basis points in plist (the factor of A reuses nsetf)
};

// A point of a segment's charge distribution.
struct Fine {
  double x, y, z, a;
};

// Direction of basis point m turned into the frame of atom i.
inline void turned(const Work& w, int i, const double* u, double* out) {
  const double* f = &w.frame[9 * static_cast<std::size_t>(i - 1)];
  for (int c = 0; c < 3; ++c) out[c] = u[0] * f[c] + u[1] * f[3 + c] + u[2] * f[6 + c];
}

// A cavity build begins: the atoms are moved by the fixed jitter, the
// counts of cosmo_c cleared and w sized for the atoms.
void start(Work& w);
// Neighbours (atoms whose solvent-enlarged spheres overlap) from a grid of
// cells of edge 2(largest radius + rsolv): overlapping spheres lie in the
// same or in adjacent cells.  Each list ascends.  A grid of more than
// 8 numat + 64 cells keeps only the cells that hold atoms, so the memory
// stays linear in the atoms however far apart they lie.  False, with nothing
// said, when the grid cannot be made (NaN coordinates, no memory, more cells
// than max_cells when that is positive).
bool cell_neighbours(Work& w, const Array2<double>& coord, double max_cells);
// With the neighbour lists of w made: frames, segments of every atom, the
// closure and the volume (false when the job has ended).
bool surface(Work& w);
// The closure of the surface (false when the job has ended).
bool surclo(Work& w);
// Fine points of segment k: its basis points, then its closure pieces.
// False (job ended) when there are more than 300.
bool mfinel(const Work& w, int k, std::vector<Fine>& out);
// Fine points of segments 1..n in turn, those of segment k from at[k-1]
// (at holds n + 1 places; false when the job has ended).
bool all_fine(const Work& w, int n, std::vector<Fine>& fine, std::vector<long>& at);
// The Coulomb matrix A of the segments in cosmo_c and its factor (false
// when the job has ended).  Two segments closer than the near distance
// interact through their fine points; near is judged at the centres of
// near_at (4 x nps) when given, the current ones otherwise.
bool a_matrix(const Work& w, const Array2<double>* near_at = nullptr);

// The cavity of the current geometry as its builder left it, read by the
// solvent gradient.
inline Work built;

// The cavity w at the current atom positions with the choices of its build:
// frames, closure pieces and the segments of cosmo_c (centres and areas).
// False when a circle of the closure has gone.
bool replay(Work& w);
// Derivatives of an energy with respect to the cavity: each segment's
// centre and area, and the position and weight of each of its fine points
// (in the order mfinel gives them, from fine point at(k-1) for segment k).
struct Adjoints {
  std::vector<double> centre;  // 3 per segment
  std::vector<double> area;    // per segment
  std::vector<long> at;        // nps + 1
  std::vector<double> fine;    // 4 per fine point: x, y, z, weight
};
// Those derivatives taken back to the atoms of w and added to dxyz.
void pull_back(const Work& w, const Adjoints& g, Array2<double>& dxyz);
// The rates of the same quantities (laid out as in Adjoints) as coordinate
// axis (1..3) of atom moves; moved lists the segments whose centre, area
// or fine points change.
struct Rates : Adjoints {
  std::vector<int> moved;
};
void rates(const Work& w, int atom, int axis, Rates& t);

}  // namespace karvo::cavity
