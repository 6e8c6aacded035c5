// Per-calculation memories of the gradient routines, forgotten together by
// reset_gradient_state.
#pragma once

namespace karvo {
void reset_dhc_state();
void reset_dcart_state();
void reset_deriv_state();
void reset_deritr_state();
void reset_dfock2_state();
void reset_dernvo_state();
void reset_deri2_state();
}  // namespace karvo
