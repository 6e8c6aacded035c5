// The state the job driver sets up before the integrals, the SCF and the
// energy hub run: the tables filled once at the start of a run, and for a
// job its method's parameters, the molecular set-up and the job's arrays.
#pragma once

#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "parameters/parameters.h"

namespace karvo::test_state {

// Core charges of every element, and the factorial and d-orbital tables
// (filled once, as at the start of a run).
inline void run_tables() {
  static const bool filled = [] {
    fbx();
    fordd();
    return true;
  }();
  (void)filled;
  using namespace parameters_c;
  for (int k = 1; k <= 107; ++k) tore(k) = static_cast<double>(ios(k) + iop(k) + iod(k));
}

// The parameters of the method on the keyword line, loaded and derived.
inline void parameters() {
  run_tables();
  switch_();
  calpar();
}

// A job's set-up for the geometry in labels/geo (natoms lines): parameters,
// molecular set-up without its print, and the job's electronic arrays.
inline void job() {
  run_tables();
  switch_();
  if (molkst_c::karerr) return;
  moldat(1);
  if (molkst_c::karerr) return;
  calpar();
  setup_karvo_arrays(1, 2);
}

}  // namespace karvo::test_state
