// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include <utility>

#include "main/main.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

void set_up_vorlan_arrays() { not_available("The VORLAN localized-orbital SCF"); }
void delete_vorlan_arrays() {}
void picopt(int) {}
void set_up_rapid() {}
void density_for_vorlan(Array1<double>&, int, int, Array1<double>&) {}
void hcore_for_vorlan() { not_available("The VORLAN localized-orbital SCF"); }
void iter_for_vorlan(double& elect) { elect = 0.0; }
// Every pair listed, blocks in the order (1,1), (2,1), (2,2), (3,1), ...:
// a diagonal block holds its lower triangle, a pair block iorbs(i) x iorbs(j).
long ijbo(int i, int j) {
  using vorlan_c::iorbs;
  if (i < j) std::swap(i, j);
  long k = 0;
  for (int a = 1; a < i; ++a) {
    for (int b = 1; b < a; ++b) k += static_cast<long>(iorbs(a)) * iorbs(b);
    k += static_cast<long>(iorbs(a)) * (iorbs(a) + 1) / 2;
  }
  for (int b = 1; b < j; ++b) k += static_cast<long>(iorbs(i)) * iorbs(b);
  return k;
}
void local_for_vorlan(std::string_view) {}
void prtlmo() {}
void eigen(bool, bool) {}
void pinout(int) { not_available("The VORLAN localized-orbital SCF"); }

}  // namespace karvo
