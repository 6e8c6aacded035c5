// Re-localisation of one LMO set: 2 x 2 rotations between LMOs of the set
// that maximise the sum of the squared atomic populations.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include <string_view>
#include <vector>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

// Per common atom of a pair: its coefficient offsets in the two LMOs.
struct CommonAtom {
  // Offsets count the coefficients before the atom's block, so its values are c(in_i + 1) to
  // c(in_i + n), and likewise with in_j.
  long in_i, in_j;
  int n;
};

// Makes one sweep over the set and returns the sum of the sines of its rotation angles, which the
// caller uses as its convergence measure. Only c changes; atom lists and offsets stay fixed, so
// the leading-atom index built here holds for the whole sweep. where must have numat + 1 entries,
// all -1 on entry, and is handed back that way.
double localize_for_vorlan(Array1<double>& c, const Array1<int>& ic, const Array1<int>& nc, const Array1<int>& ncmo,
                           const Array1<int>& nnc, int n, const Array1<int>& iorbs, std::vector<double>& p,
                           std::vector<long>& where, std::vector<CommonAtom>& common) {
  for (int i = 1; i <= n; ++i) {
    double s = 0.0;
    long pos = ncmo(i);
    for (int q = 1; q <= nc(i); ++q) {
      const int a = ic(nnc(i) + q);
      const double w = coefficient_weight(c, pos, iorbs(a));
      s += w * w;
      pos += iorbs(a);
    }
    p[i] = s;
  }
  // Only LMOs that share a leading atom pass the screen: an index of the
  // LMOs by their leading atoms gives them, ascending.
  const int numat = static_cast<int>(where.size()) - 1;
  std::vector<int> start, by_atom, partners;
  index_by_leading_atoms(nc, nnc, ic, n, numat, start, by_atom);
  double total = 0.0;
  for (int i = 1; i <= n; ++i) {
    int i1, i2;
    if (!leading_atoms(nc, nnc, ic, i, i1, i2)) continue;
    partners.clear();
    // Both ranges ascend, so the merge does too and unique can drop repeats. An LMO of one atom
    // has i1 == i2 and merges the same range twice.
    std::merge(by_atom.begin() + start[i1], by_atom.begin() + start[i1 + 1], by_atom.begin() + start[i2],
               by_atom.begin() + start[i2 + 1], std::back_inserter(partners));
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (int j : partners) {
      int j1, j2;
      if (j == i || !leading_atoms(nc, nnc, ic, j, j1, j2)) continue;
      if (i1 != j1 && i1 != j2 && i2 != j1 && i2 != j2) continue;
      // Atoms of j by their coefficient offsets, then the common ones in i's order.
      long pos = ncmo(j);
      for (int q = 1; q <= nc(j); ++q) {
        const int a = ic(nnc(j) + q);
        where[a] = pos;
        pos += iorbs(a);
      }
      common.clear();
      pos = ncmo(i);
      for (int q = 1; q <= nc(i); ++q) {
        const int a = ic(nnc(i) + q);
        // Offset 0 is valid for the first block of a set, hence -1 as the mark for an atom that j
        // lacks.
        if (where[a] >= 0) common.push_back({pos, where[a], iorbs(a)});
        pos += iorbs(a);
      }
      // Clears just the entries j set, and does so before the continue statements below, which
      // would otherwise leave stale offsets for the next pair.
      for (int q = 1; q <= nc(j); ++q) where[ic(nnc(j) + q)] = -1;
      double sxz = 0.0, syy = 0.0, sxy = 0.0, syz = 0.0;
      for (const CommonAtom& at : common) {
        double x = 0.0, y = 0.0, z = 0.0;
        for (int m = 1; m <= at.n; ++m) {
          const double ci = c(at.in_i + m), cj = c(at.in_j + m);
          x += ci * ci;
          y += ci * cj;
          z += cj * cj;
        }
        sxz += x * z;
        syy += y * y;
        sxy += x * y;
        syz += y * z;
      }
      if (sxz < 0.001) continue;
      // p[i] + p[j] - 2 sxz stands for the sum of (x - z) squared over the atoms of both LMOs,
      // including those not in common.
      const double a = syy - 0.25 * (p[i] + p[j] - 2.0 * sxz), b = sxy - syz, r = std::sqrt(a * a + b * b);
      // Also keeps r = 0 out of the division below.
      if (!(a + r > 1.0e-14)) continue;
      // The squared cosine lies between 0.5 and 1, so the angle is at most 45 degrees. With a = 0
      // and b = 1, r is 1 and cos2 is about 0.854, an angle of 22.5 degrees.
      const double cos2 = 0.5 * (1.0 + std::sqrt(0.5 * (1.0 - a / r)));
      const double sn = std::sqrt(std::max(0.0, 1.0 - cos2)), cs = std::sqrt(cos2);
      total += sn;
      for (const CommonAtom& at : common)
        for (int m = 1; m <= at.n; ++m) {
          // Both old values are read first, since each new one needs the two.
          const double ci = c(at.in_i + m), cj = c(at.in_j + m);
          c(at.in_i + m) = cs * ci + sn * cj;
          c(at.in_j + m) = -sn * ci + cs * cj;
        }
    }
  }
  return total;
}

void local_for_vorlan(std::string_view label) {
  using namespace vorlan_c;
  const std::string which = trim_both(label);
  if (which != "OCCUPIED" && which != "VIRTUAL") {
    files::write_line(chanel_c::iw, " Error");
    karend("Error in LOCAL");
    return;
  }
  std::vector<double> p;
  std::vector<long> where;
  std::vector<CommonAtom> common;
  try {
    p.assign(static_cast<std::size_t>(molkst_c::norbs) + 1, 0.0);
    where.assign(static_cast<std::size_t>(molkst_c::numat) + 1, -1);
    // With room for every atom, push_back need not reallocate during the sweeps.
    common.reserve(static_cast<std::size_t>(molkst_c::numat));
  } catch (const std::bad_alloc&) {
    memory_error("localz");
    return;
  }
  const bool occupied = which == "OCCUPIED";
  const int n = occupied ? molkst_c::nelecs / 2 : molkst_c::norbs - molkst_c::nelecs / 2;
  // Ends after 100 sweeps without a message if the rotations have not died out.
  for (int sweep = 1; sweep <= 100; ++sweep) {
    const double s = occupied ? localize_for_vorlan(cocc, icocc, ncf, ncocc, nncf, n, iorbs, p, where, common)
                              : localize_for_vorlan(cvir, icvir, nce, ncvir, nnce, n, iorbs, p, where, common);
    if (s < 1.0e-10) break;
  }
}

}  // namespace karvo
