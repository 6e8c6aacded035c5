// The routines of the limited-memory optimiser.
#pragma once

#include <array>
#include <string>

#include "modules/array.h"

namespace karvo {

// The state of the L-BFGS-B library between its calls.
struct LbfgsState {
  std::string task = std::string(60, ' '), csave = std::string(60, ' ');
  std::array<int, 4> lsave{};
  std::array<int, 44> isave{};
  std::array<double, 29> dsave{};
};

// mode 1 writes the record (false when it could not be written), anything
// else restores it.
bool lbfsav(double& totime, int mode, Array1<double>& wa, Array1<int>& iwa, LbfgsState& st, int& count,
            double& funct);

// Limits the step the library proposed from previous to x: the whole step to
// twice the root-mean-square of the recent steps (at most 2.0) once there is
// a history, then every component to 0.2.  history holds the last ten step
// lengths; count is the number of evaluations made so far.
void lbfgs_limit_step(Array1<double>& x, const Array1<double>& previous, int n, Fixed1<double, 10>& history,
                      int count);

}  // namespace karvo
