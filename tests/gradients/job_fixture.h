// A data set read and set up as the job driver does it, in process, so that
// a test can evaluate the heat of formation and its gradient through the
// energy hub at any values of the variables.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "geometry/run_state.h"
#include "gradients/gradients.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/molmec_c.h"
#include "modules/parameters_c.h"
#include "parameters/parameters.h"
#include "run_state.h"

namespace karvo::gradient_test {

using namespace molkst_c;
using namespace common_arrays_c;

class JobTest : public test_support::RunState {
 public:
  std::vector<double> x0;  // the variables as read

  void TearDown() override {
    setup_karvo_arrays(0, 0);
    test_support::RunState::TearDown();
  }

  // Read and set up one data set (keyword line, two titles, geometry, and
  // whatever follows); false when reading or set-up failed.
  bool job(const std::string& keys, const std::string& geometry, const std::string& rest = "") {
    const std::string text = keys + "\ntitle\n\n" + geometry + "\n" + rest;
    input(text);
    chanel_c::job_fn = fixed(path("job.temp"), 241);
    // Each data set a new calculation, also across tests (every routine
    // keeps its settings per calculation number).
    static int serial = 1000;
    numcal = ++serial;
    test_state::run_tables();
    readmo();
    if (karerr || natoms == 0) return false;
    switch_();
    if (karerr) return false;
    moldat(1);
    if (karerr) return false;
    calpar();
    if (karerr) return false;
    setup_karvo_arrays(1, 2);
    if (karerr) return false;
    nw.deallocate();
    nw.allocate(numat);
    nw(1) = 1;
    for (int i = 1; i < numat; ++i) {
      const int m = nlast(i) - nfirst(i) + 1;
      nw(i + 1) = nw(i) + m * (m + 1) / 2;
    }
    atheat = 0.0;
    for (int i = 1; i <= numat; ++i)
      atheat += parameters_c::eheat(nat(i)) - parameters_c::eisol(nat(i)) * funcon_c::fpc(9);
    corrections_c::triple_bond_heat = c_triple_bond_c();
    atheat += corrections_c::triple_bond_heat;
    x0.assign(xparam.data(), xparam.data() + nvar);
    return true;
  }

  // Heat of formation at the variables v, and with want_gradient its
  // gradient in g.
  double heat(const std::vector<double>& v, std::vector<double>* g = nullptr) {
    Array1<double> xp(nvar > 0 ? nvar : 1), gr(nvar > 0 ? nvar : 1);
    for (int i = 1; i <= nvar; ++i) xp(i) = v[i - 1];
    gr.fill(0.0);
    double e = 0.0;
    compfg(xp, true, e, true, gr, g != nullptr);
    if (g) g->assign(gr.data(), gr.data() + nvar);
    return e;
  }

  // Central difference of the heat with respect to variable i (step h).
  double difference(int i, double h = 5.0e-4) {
    std::vector<double> v = x0;
    v[i - 1] = x0[i - 1] + h;
    const double ep = heat(v);
    v[i - 1] = x0[i - 1] - h;
    const double em = heat(v);
    return (ep - em) / (2.0 * h);
  }

  std::vector<double> gradient() {
    std::vector<double> g;
    heat(x0, &g);
    return g;
  }
};

}  // namespace karvo::gradient_test
