// Small systems for the correction tests: atoms and coordinates straight
// into the shared arrays, the keyword line and method of the job, bonds from
// the geometry, and a gradient array.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/conref_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "perception/perception.h"
#include "test_name.h"

namespace corr {

using namespace karvo;

struct At {
  int el;
  double x, y, z;
};
using Mol = std::vector<At>;

// The job: keyword line (method word included, e.g. "PM6-DH2"), method flag
// from it, a new calculation number.
inline void job(const std::string& keywords) {
  using namespace molkst_c;
  method_pm7 = keywords.rfind("PM7", 0) == 0;
  method_pm6 = !method_pm7;
  method_pm6_plus = true;
  keywrd = fixed(" " + keywords + " ", 241);
  karerr = false;
  ++numcal;
  nscf = 0;
  for (int k = 1; k <= 10; ++k) funcon_c::fpc(k) = conref_c::fpcref(1, k);
  if (method_pm7) {
    // The PM7 values of element 99 (no PM7 set is built in).
    using namespace parameters_c;
    guess2(99, 2) = 15.450118;
    guess3(99, 2) = 1.226593;
    guess1(99, 3) = 2.286419;
    guess2(99, 3) = -0.171271;
    guess3(99, 3) = -0.098822;
  }
}

// A molecule (id = 0) with bonds from its geometry and a cleared dxyz.
inline void molecule(const Mol& m, bool bonds = true) {
  using namespace common_arrays_c;
  setup_karvo_arrays(static_cast<int>(m.size()) + 5, 1);
  molkst_c::numat = static_cast<int>(m.size());
  molkst_c::id = 0;
  molkst_c::l123 = 1;
  molkst_c::l11 = molkst_c::l21 = molkst_c::l31 = 0;
  molkst_c::l1u = molkst_c::l2u = molkst_c::l3u = 0;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    nat(i) = m[static_cast<std::size_t>(i - 1)].el;
    coord(1, i) = m[static_cast<std::size_t>(i - 1)].x;
    coord(2, i) = m[static_cast<std::size_t>(i - 1)].y;
    coord(3, i) = m[static_cast<std::size_t>(i - 1)].z;
  }
  if (bonds) set_up_dentate();
  dxyz.deallocate();
  dxyz.allocate(3, std::max(1, molkst_c::numat));
  q.deallocate();
  q.allocate(std::max(1, molkst_c::numat));
  // One orbital per atom, each atom neutral (see charges()).
  using namespace parameters_c;
  for (int k = 1; k <= 107; ++k) tore(k) = static_cast<double>(ios(k) + iop(k) + iod(k));
  const int n = std::max(1, molkst_c::numat);
  p.deallocate();
  p.allocate(static_cast<long>(n) * (n + 1) / 2);
  p.fill(0.0);
  for (int i = 1; i <= molkst_c::numat; ++i) {
    nfirst(i) = nlast(i) = i;
    p(static_cast<long>(i) * (i + 1) / 2) = tore(nat(i));
  }
}

// Net charges of the atoms, through the density the PM6-DH2 term reads.
inline void charges(const std::vector<double>& q) {
  using namespace common_arrays_c;
  for (int i = 1; i <= molkst_c::numat; ++i)
    p(static_cast<long>(i) * (i + 1) / 2) = parameters_c::tore(nat(i)) - q[static_cast<std::size_t>(i - 1)];
}

// The correction at the current coordinates (and with grad its gradient,
// left in dxyz).
inline double correction(bool grad = false) {
  common_arrays_c::dxyz.fill(0.0);
  double e = 0.0;
  h_bond_correction(e, grad);
  return e;
}

// Lines written to the output file while f runs.
inline std::vector<std::string> output_of(const std::function<void()>& f) {
  namespace fs = std::filesystem;
  const fs::path p = fs::temp_directory_path() / ("karvo_corr_" + test_support::test_name() + ".out");
  files::open_unit(chanel_c::iw, p.string(), "replace");
  f();
  files::close_unit(chanel_c::iw);
  std::vector<std::string> v;
  std::ifstream in(p);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  fs::remove(p);
  return v;
}

// Central difference (step h) of the correction with respect to x, which is
// restored.
inline double central_difference(double& x, double h) {
  const double keep = x;
  x = keep + h;
  const double ep = correction();
  x = keep - h;
  const double em = correction();
  x = keep;
  return (ep - em) / (2.0 * h);
}

// Central differences (step h Angstrom) of the correction against the
// analytic or forward-difference gradient it leaves in dxyz; the largest
// absolute difference (kcal/mol per Angstrom).
inline double gradient_error(double h = 1.0e-4) {
  using namespace common_arrays_c;
  correction(true);
  Array2<double> g = dxyz;
  double worst = 0.0;
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int c = 1; c <= 3; ++c) worst = std::max(worst, std::fabs(central_difference(coord(c, i), h) - g(c, i)));
  return worst;
}

}  // namespace corr
