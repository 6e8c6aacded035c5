// SADDLE: a transition state bracketed between a reactant and a product.
// The two structures are joined by a bar, the root-sum-square distance of
// corresponding atoms; each iteration shortens the bar a little and
// optimises one structure with its distance from the other held, and a swap
// rule decides which structure moves next.  When the bar has closed the
// transition state is estimated between the two, weighted by their
// gradient norms.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/optimizers.h"
#include "paths/path_support.h"
#include "paths/paths.h"
#include "results/results.h"

namespace karvo {
namespace {

namespace ps = path_support;
using namespace molkst_c;
using chanel_c::iw;

// No later job inherits the bar constraint, whatever the ending.
struct BarOff {
  // Runs on each return from react1, including the early ones after karerr, so a nonzero step
  // cannot outlive the call.
  ~BarOff() { molkst_c::step = 0.0; }
};

void geometry_table(const std::string& heading, const Array2<double>& g) {
  put("");
  put("");
  put(heading);
  put("");
  put("");
  for (int i = 1; i <= numat; ++i) {
    std::string s = fmt::I(i, 4) + "   " + fmt::A(elemts_c::elemnt(common_arrays_c::nat(i)), 2) + "   ";
    for (int j = 1; j <= 3; ++j) s += fmt::F(g(j, i), 14, 5);
    put(s);
  }
}

// The data set copied into the output file, the input left where it was.
void copy_data_set() {
  // Finds the read position by counting: the first pass counts the unread lines, the second, from
  // the top, counts and prints them all, and the third skips total - after lines. With 10 lines of
  // which 4 are unread, it skips 6. Both counts stop at 100000.
  const int ir = chanel_c::ir;
  std::string l;
  long after = 0;
  while (after < 100000 && files::read_line(ir, l, 400) == 0) ++after;
  files::rewind_unit(ir);
  long total = 0;
  while (total < 100000 && files::read_line(ir, l, 400) == 0) {
    ++total;
    put(trim(l));
  }
  files::rewind_unit(ir);
  for (long k = 0; k < total - after && files::read_line(ir, l, 400) == 0; ++k) {
  }
}

// Exchanges the first natoms columns only, so both arrays must have at least that many.
void swap_columns(Array2<double>& a, Array2<double>& b) {
  for (int i = 1; i <= natoms; ++i)
    for (int j = 1; j <= 3; ++j) std::swap(a(j, i), b(j, i));
}

}  // namespace

// Reads the second geometry, checks and superposes the pair, then alternates between them. The
// structure being moved is in geo and xparam, its partner in geoa and reference, and a swap
// exchanges both pairs together. The loop ends with the bar closed, with both structures found on
// one side, or after 1000 points. After an error karerr is set and the routine returns at once.
void react1() {
  using namespace common_arrays_c;
  const BarOff bar_off;
  // One flag for each structure, set when it is swapped out with a gradient norm above 10.
  bool gok[2] = {false, false};
  const bool use_ef = has_keyword(" EF");
  const bool print_gradients = find_keyword(keywrd, "GRAD") > 0;
  const int bar_at = find_keyword(keywrd, " BAR");
  // The largest part of the bar removed in one pass, 0.01 of its length unless BAR gives another.
  const double bar_fraction = bar_at > 0 ? keyword_number(keywrd, bar_at) : 0.01;
  geoa.deallocate();
  geoa.allocate_fill(0.0, 3, std::max<long>(geo.extent(2), natoms));

  // The second geometry.
  const int numat_first = numat, natoms_first = natoms;
  {
    // Atom texts and masses are kept across the reading of the second geometry, so those of the
    // first stay in force. The optimisation flags read with it go to a scratch array.
    const Array1<std::string> txt = txtatm;
    const Array1<double> mass = atmass;
    Array2<int> flags;
    flags.allocate_fill(0, 3, lopt.extent(2));
    bool int_ = false;
    getgeo(chanel_c::ir, labels, geoa, coord, flags, na, nb, nc, int_);
    txtatm = txt;
    atmass = mass;
  }
  if (numat != numat_first || karerr) {
    // The counts now describe the second geometry, so they are printed first and those of the
    // first are then put back.
    karerr = false;
    put(" Number of atoms in the first geometry: " + fmt::I(numat_first, 4));
    put(" Number of atoms in the second geometry:" + fmt::I(numat, 4));
    numat = numat_first;
    natoms = natoms_first;
    put(" Second geometry has different number of atoms from first geometry");
    put(" Data set suppled:");
    copy_data_set();
    return karend("Geometry supplied is faulty - see output file");
  }
  // The search moves every Cartesian coordinate of both structures.
  if (nvar != 3 * numat || natoms != numat) {
    put(" SADDLE NEEDS EVERY CARTESIAN COORDINATE TO BE OPTIMIZED, AND NO DUMMY ATOMS");
    return karend("SADDLE NEEDS EVERY CARTESIAN COORDINATE TO BE OPTIMIZED, AND NO DUMMY ATOMS");
  }

  // Superposition and the opening print.
  swap_columns(geo, geoa);
  // The plain mean of the atomic positions, without masses, is moved to the origin.
  double centre[3] = {0.0, 0.0, 0.0};
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= 3; ++j) centre[j - 1] += coord(j, i) / numat;
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= 3; ++j) geo(j, i) = coord(j, i) - centre[j - 1];
  geometry_table("  CARTESIAN GEOMETRY OF FIRST SYSTEM", geo);
  double d0 = 0.0;
  dock(geoa, geo, d0);
  geometry_table("  CARTESIAN GEOMETRY OF SECOND SYSTEM", geoa);
  put("");
  put("");
  put("   \"DISTANCE\":" + fmt::F(d0, 13, 6));
  Array2<double> vector;
  vector.allocate_fill(0.0, 3, numat);
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= 3; ++j) vector(j, i) = geo(j, i) - geoa(j, i);
  geometry_table("  REACTION COORDINATE VECTOR", vector);
  Array1<double> reference, start, previous, store_a, store_b;
  reference.allocate_fill(0.0, nvar);
  start.allocate_fill(0.0, nvar);
  previous.allocate_fill(1.0, nvar);
  double d = 0.0;
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= 3; ++j) {
      xparam(3 * (i - 1) + j) = geo(j, i);
      reference(3 * (i - 1) + j) = geoa(j, i);
      d += (geo(j, i) - geoa(j, i)) * (geo(j, i) - geoa(j, i));
    }
  d = std::sqrt(d);
  if (d < 0.01) {
    put("");
    put("");
    put("      THE TWO GEOMETRIES ARE IDENTICAL OR ALMOST IDENTICAL");
    put("      A SADDLE CALCULATION INVOLVES A REACTANT AND A PRODUCT");
    put("      THESE MUST BE DIFFERENT GEOMETRIES");
    put("");
    return karend("THE TWO GEOMETRIES IN SADDLE ARE IDENTICAL.");
  }

  // Clock and limits.
  time0 = second(2);
  const int cycles_at = find_keyword(keywrd, " BIGCYCLES");
  const int most_cycles = cycles_at > 0 ? nint(keyword_number(keywrd, cycles_at)) : 100000;
  double last_swap = second(2);
  // The ceiling on the shortening grows by 0.1 a pass. As swap_energy starts at -2000, a first
  // point with a heat above that leads to a swap at once.
  double ceiling = 0.1, counter = 0.0, sign = 1.0, swap_energy = -2000.0, point_distance = 0.0;
  int side = 1;
  bool stores_filled = false, same_side = false;
  auto optimise = [&] { ps::optimise_point(use_ef, escf); };
  auto norm = [&] { return std::sqrt(dot(grad, grad, nvar)); };
  for (int k = 1; k <= 1000; ++k) {
    // The loop itself does not test tleft. With the default of 100000 this is not reached, as the
    // loop ends at 1000.
    if (k >= most_cycles) tleft = -100.0;
    std::string stars = " ";
    for (int n = 0; n < 40; ++n) stars += "*+";
    put(stars);
    // Keeps the division 6.0 / gnorm below finite.
    gnorm = std::max(gnorm, 0.001);
    // The smallest limit wins. At the first point counter is 0, so the bar keeps its full length.
    // Later, with d = 5, a fraction of 0.01 and gnorm 50, the limits 0.05 and 0.12 give 0.05, and
    // d becomes 4.95. A steep point with gnorm 200 allows only 0.03.
    const double s = std::min({counter, 0.5, 6.0 / gnorm, ceiling, bar_fraction * d});
    ceiling += 0.1;
    counter += 1.0;
    const double r = std::min(0.2, s / d);
    // Here step is the amount taken off the bar; after the test for a closed bar it becomes the
    // length to be held during the optimisation.
    step = r * d;
    put("            BAR SHORTENED BY" + fmt::F(100.0 * r, 12, 3) + " PERCENT");
    d -= step;
    if (d < 0.01) break;
    step = d;
    // The structure before this optimisation, which is the one reported if both prove to be on the
    // same side.
    for (int i = 1; i <= nvar; ++i) start(i) = xparam(i);
    optimise();
    if (karerr) return;
    // The first converged densities also serve as the partner's starting densities, so that the
    // first swap has something to exchange.
    if (!stores_filled && pa.allocated()) {
      store_a = pa;
      if (pb.allocated()) store_b = pb;
      stores_filled = true;
    }
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j <= 3; ++j) xparam(3 * (i - 1) + j) = geo(j, i);
    put("");
    put("");
    put(std::string(10, ' ') + "FOR POINT" + fmt::I(k, 4) + (side == 1 ? " SECOND STRUCTURE" : " FIRST  STRUCTURE"));
    put(" DISTANCE A - B  " + fmt::F(step, 12, 6));
    // The bar is released before compfg, so that the heat and gradient printed and used for the
    // swap rule are those of the structure alone.
    point_distance = step;
    step = 0.0;
    for (int i = 1; i <= nvar; ++i) grad(i) = previous(i);
    compfg(xparam, true, escf, true, grad, true);
    if (karerr) return;
    for (int i = 1; i <= nvar; ++i) previous(i) = grad(i);
    if (print_gradients) {
      put("  ACTUAL GRADIENTS OF THIS POINT");
      for (int i = 1; i <= nvar; i += 8) {
        std::string l;
        for (int j = i; j <= std::min(nvar, i + 7); ++j) l += fmt::F(grad(j), 10, 4);
        put(l);
      }
    }
    put(" HEAT            " + fmt::F(escf, 12, 6));
    gnorm = norm();
    put(" GRADIENT NORM   " + fmt::F(gnorm, 12, 6));
    // The sign is reversed only for the point that follows a swap.
    cosine *= sign;
    put(" DIRECTION COSINE" + fmt::F(cosine, 12, 6));
    if ((k - 1) % 50 == 0)
      to_screen(" Structure  No.  Distance from A - B  Heat of Formation Gradient Norm  Cosine of angle");
    to_screen(trim((side == 1 ? std::string("  SECOND ") : std::string("  FIRST  ")) + fmt::I(k, 5) +
                    fmt::F(point_distance, 18, 6) + fmt::F(escf, 18, 6) + fmt::F(gnorm, 16, 6) +
                    fmt::F(cosine, 16, 6)));
    {
      // The internal coordinates are for the print alone: geo gets its Cartesian values back and
      // na is zeroed again before the next point.
      const Array2<double> kept = geo;
      xyzint(kept, numat, na, nb, nc, 1.0, geo);
      geout(iw);
      na.fill(0);
      geo = kept;
    }
    // A structure moves for at most three points: counter goes 1, 2, 3 from 0, or 1.5, 2.5, 3.5
    // from 0.5. It is swapped earlier when its heat exceeds that of the partner when last swapped
    // out, or, after the third point, when the cosine is negative.
    if (counter > 2.9) {
      counter = 0.0;
    } else if ((k > 3 && cosine < 0.0) || escf > swap_energy) {
      counter = 0.5;
    } else {
      sign = 1.0;
      continue;
    }
    if (gok[0] && gok[1] && cosine < 0.0) {
      same_side = true;
      break;
    }
    const double t = second(2);
    put(" TIME=" + fmt::F(t - last_swap, 9, 2));
    last_swap = t;
    put("  REACTANTS AND PRODUCTS SWAPPED AROUND");
    swap_energy = escf;
    side = 1 - side;
    // The side has already changed, so the flag set is the one at the partner's index; each
    // structure still keeps to one flag throughout.
    if (gnorm > 10.0) gok[side] = true;
    swap_columns(geo, geoa);
    for (int i = 1; i <= nvar; ++i) std::swap(xparam(i), reference(i));
    // The densities must follow their structure, and the total is rebuilt as the sum of the two
    // spin parts.
    if (stores_filled) {
      for (long i = 1; i <= std::min<long>(pa.size(), store_a.size()); ++i) std::swap(pa(i), store_a(i));
      if (pb.allocated() && store_b.allocated())
        for (long i = 1; i <= std::min<long>(pb.size(), store_b.size()); ++i) std::swap(pb(i), store_b(i));
      if (p.allocated() && pb.allocated())
        for (long i = 1; i <= std::min<long>(p.size(), std::min(pa.size(), pb.size())); ++i) p(i) = pa(i) + pb(i);
    }
    sign = -1.0;
  }
  step = 0.0;
  if (same_side) {
    put("");
    put("");
    put(std::string(10, ' ') + " BOTH SYSTEMS ARE ON THE SAME SIDE OF THE TRANSITION STATE -");
    put(std::string(10, ' ') + " GEOMETRIES OF THE SYSTEMS ON EACH SIDE OF THE T.S. ARE AS FOLLOWS");
    for (int i = 1; i <= nvar; ++i) xparam(i) = start(i);
    compfg(xparam, true, escf, true, grad, true);
    if (karerr) return;
    put("");
    put("");
    put(std::string(10, ' ') + " GEOMETRY ON ONE SIDE OF THE TRANSITION STATE");
    writmo();
    if (karerr) return;
    iflepo = -1;
    return;
  }
  put(" AT END OF REACTION");
  // The norm of the gradient left by the loop's last point. If that point ended in a swap, it
  // belongs to the structure now in reference, while g2 is that of xparam.
  const double g1 = norm();
  compfg(xparam, true, escf, true, grad, true);
  if (karerr) return;
  const double g2 = norm();
  gnorm = g2;
  const Array1<double> last = xparam;
  writmo();
  if (karerr) return;
  // Each structure is weighted by the other norm, so the flatter one counts more: g1 = 30 and g2 =
  // 10 give c1 = 0.75 for the structure in xparam.
  const double c1 = g1 / (g1 + g2), c2 = 1.0 - c1;
  for (int i = 1; i <= nvar; ++i) xparam(i) = c1 * last(i) + c2 * reference(i);
  double heat = 0.0;
  compfg(xparam, true, heat, true, grad, true);
  if (karerr) return;
  const double g3 = norm();
  gnorm = g3;
  // The estimate is reported only if its gradient norm is below that of the last structure; its
  // heat is held apart until then, so escf is not overwritten by a rejected one.
  if (g2 > g3) {
    put(" BEST ESTIMATE GEOMETRY OF THE TRANSITION STATE");
    put("");
    put("");
    put(std::string(10, ' ') + " C1=" + fmt::F(c1, 8, 3) + "     C2=" + fmt::F(c2, 8, 3));
    escf = heat;
    writmo();
    if (karerr) return;
  }
  iflepo = -1;
}

}  // namespace karvo
