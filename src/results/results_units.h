// Channels that the final print opens for itself, apart from the units of
// chanel_c that stay connected during a run.
#pragma once

namespace karvo::results_units {
inline constexpr int pdb = 41;      // <job>.pdb, opened and closed within one call
inline constexpr int discard = 42;  // scratch buffer for the lines of a trial set-up
}  // namespace karvo::results_units
