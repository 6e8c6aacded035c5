// Test set-up of the integral code: run tables, method flags, constants and
// a working parameter set made from published rows (param_rows.h) with the
// derived parameters of the job.
#pragma once

namespace karvo::testing {

enum class Method { mndo, am1, pm3, rm1, pm6, pm7, mndod };

// A new calculation with method m: flags, constants, cut-offs, parameters of
// the elements in param_rows.h (PM7 uses the PM6 rows), pair tables (PM6 rows;
// the MNDO-d set in full), derived parameters and the d one-centre set-up.
void load_method(Method m);

// The derived parameters dd, qq, am, ad, aq (and the sp one-centre integrals
// of transition metals from their internal exponents), then inid.
void derive_parameters();

// Copies element e of another method's rows into the working set (before
// derive_parameters), for elements the method's own rows lack.
void borrow_element(Method from, int e);

// Name of a method for messages.
const char* method_name(Method m);

}  // namespace karvo::testing
