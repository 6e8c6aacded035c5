// Sign convention of a set of vectors: the first element of largest size of
// each column is made positive.
#include <cmath>

#include "vibrations/vibrations.h"

namespace karvo {

void phase_lock(View2<double> vecs, int n) {
  for (int j = 1; j <= n; ++j) {
    int big = 1;
    for (int i = 2; i <= n; ++i)
      if (std::fabs(vecs(i, j)) > std::fabs(vecs(big, j))) big = i;
    if (vecs(big, j) < 0.0)
      for (int i = 1; i <= n; ++i) vecs(i, j) = -vecs(i, j);
  }
}

}  // namespace karvo
