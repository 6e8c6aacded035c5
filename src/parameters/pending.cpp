// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "parameters/parameters.h"

namespace karvo {

double xfac_value() {
  if (!pending_terms_zero_for_tests) not_available("The parameter-development term (XFAC)");
  return 0.0;
}
void create_parameters_for_pmx_c(std::string_view, std::string_view) {
  not_available("Writing the parameter set as source (DEP)");
}

}  // namespace karvo
