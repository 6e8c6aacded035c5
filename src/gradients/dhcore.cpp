// Derivative one-electron matrix, pair integrals and core-core energy of
// one moved atom (differences of values at plus and minus a step), and the
// two-electron terms those integral differences make with a fixed density.
#include <algorithm>
#include <climits>

#include "gradients/gradients.h"
#include "gradients/state.h"
#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "scf/scf.h"

namespace karvo {
namespace {

// Differentiates the one-electron matrix, pair integrals and core repulsion for one moved atom,
// then contracts the integral differences with a fixed density. dhcore writes the pair blocks into
// w in ascending order of the other atom, and dfock2 reads them back with its own running
// position, so both loops must keep the same order and block lengths. The differences are not
// divided by the step; the caller does that. The file-level arrays are shared scratch, so calls
// must not overlap.
Fixed2<double, 9, 9> di, ddi;
// Sized for nine orbitals per atom: 9*10/2 = 45 orbital pairs on each, and 45*45 = 2025 integrals
// per atom pair.
double wjd[2025], dwjd[2025], e1b[45], de1b[45], e2a[45], de2a[45];

int dfock2_calc = INT_MIN;
Fixed1<int, 256> jindex;

// Position in a lower triangle stored by rows, the same for either order of the arguments: (3,2)
// and (2,3) both give 3*2/2 + 2 = 5.
inline long packed(int x, int y) {
  return x >= y ? static_cast<long>(x) * (x - 1) / 2 + y : static_cast<long>(y) * (y - 1) / 2 + x;
}

// The packed-row tables (shared with fock2, never made smaller) and the
// one-centre density squares.
bool tables(int numat) {
  using namespace common_arrays_c;
  const int norbs = molkst_c::norbs;
  try {
    if (!ifact.allocated() || static_cast<int>(ifact.size()) < norbs + 3) {
      ifact.deallocate();
      i1fact.deallocate();
      ifact.allocate(norbs + 3);
      i1fact.allocate(norbs + 3);
      for (int a = 1; a <= norbs + 3; ++a) {
        // ifact is the offset before row a and i1fact the position of its diagonal element; for a
        // = 4 they are 6 and 10.
        ifact(a) = a * (a - 1) / 2;
        i1fact(a) = ifact(a) + a;
      }
    }
    if (!ptot2.allocated() || ptot2.extent(1) < numat || ptot2.extent(2) < 81) {
      ptot2.deallocate();
      ptot2.allocate(std::max(numat, 1), 81);
    }
  } catch (const std::bad_alloc&) {
    memory_error("dfock2");
    return false;
  }
  if (dfock2_calc != molkst_c::numcal) {
    dfock2_calc = molkst_c::numcal;
    // Maps four orbital indices of an sp pair to a place in its 10 by 10 integral block. For
    // i,j,k,l = 2,1,3,2 entry 74 holds 10*(2-1) + 5 = 15.
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 4; ++k)
          for (int l = 1; l <= 4; ++l)
            jindex(64 * (i - 1) + 16 * (j - 1) + 4 * (k - 1) + l) = 10 * (packed(i, j) - 1) + packed(k, l);
  }
  return true;
}

}  // namespace

// Fills h, w and enuc_diff with values at plus step less values at minus step. Only pairs
// containing the moved atom are visited, since the others do not change.
void dhcore(Array2<double>& coord, View1<double> h, View1<double> w, double& enuc_diff, int moved_atom, int axis,
            double step) {
  using common_arrays_c::nat;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  for (long k = 1; k <= molkst_c::mpack; ++k) h(k) = 0.0;
  enuc_diff = 0.0;
  const double x0 = coord(axis, moved_atom);
  const int a1 = nfirst(moved_atom), a2 = nlast(moved_atom), ni = nat(moved_atom);
  const View2<double> vdi(di.data(), 9, 9), vddi(ddi.data(), 9, 9);
  int kr = 1;
  for (int j = 1; j <= molkst_c::numat; ++j) {
    if (j == moved_atom) continue;
    const int b1 = nfirst(j), b2 = nlast(j), nj = nat(j);
    // Points into coord itself, so the calls below see each displacement of the atom without a new
    // pointer.
    const double* xm = coord.ptr(1, moved_atom);
    const double* xj = coord.ptr(1, j);
    coord(axis, moved_atom) = x0 + step;
    h1elec(ni, nj, xm, xj, vdi);
    coord(axis, moved_atom) = x0 - step;
    h1elec(ni, nj, xm, xj, vddi);
    for (int r = 0; r <= a2 - a1; ++r)
      for (int s = 0; s <= b2 - b1; ++s) {
        const double d = di(r + 1, s + 1) - ddi(r + 1, s + 1);
        if (b1 < a1)
          h(packed(a1 + r, b1 + s)) += d;
        else
          h(packed(b1 + s, a1 + r)) += d;
      }
    double eplus = 0.0, eminus = 0.0;
    coord(axis, moved_atom) = x0 + step;
    int k1 = kr;
    rotate(ni, nj, xm, xj, View1<double>(wjd, 2025), k1, View1<double>(e1b, 45), View1<double>(e2a, 45), eplus);
    coord(axis, moved_atom) = x0 - step;
    // Both rotations start from the same kr, so the advance of k2 gives the number of integrals in
    // this pair, and kr moves on only once.
    int k2 = kr;
    rotate(ni, nj, xm, xj, View1<double>(dwjd, 2025), k2, View1<double>(de1b, 45), View1<double>(de2a, 45), eminus);
    const int n = k2 - kr;
    for (int m = 1; m <= n; ++m) w(kr + m - 1) = wjd[m - 1] - dwjd[m - 1];
    kr += n;
    // Restored from the saved value rather than by adding the step back, which could leave a
    // rounding error in the geometry.
    coord(axis, moved_atom) = x0;
    enuc_diff += eplus - eminus;
    int q = 0;
    // e1b belongs to the moved atom's diagonal block, which gathers terms from all partners; e2a
    // belongs to atom j's block.
    for (int a = a1; a <= a2; ++a)
      for (int b = a1; b <= a; ++b, ++q) h(packed(a, b)) += e1b[q] - de1b[q];
    q = 0;
    for (int a = b1; a <= b2; ++a)
      for (int b = b1; b <= a; ++b, ++q) h(packed(a, b)) += e2a[q] - de2a[q];
  }
  coord(axis, moved_atom) = x0;
}

// Adds Coulomb and exchange terms to what f already holds, so the caller first puts the
// one-electron part there. ptot drives the Coulomb terms and pa the exchange.
void dfock2(View1<double> f, View1<const double> ptot, View1<const double> pa, View1<const double> w, int numat,
            View1<const int> nfirst, View1<const int> nlast, int moved_atom) {
  using common_arrays_c::i1fact;
  using common_arrays_c::ifact;
  using common_arrays_c::ptot2;
  if (!tables(numat)) return;
  for (int i = 1; i <= numat; ++i) {
    const int ia = nfirst(i), n = nlast(i) - ia + 1;
    for (int r = 1; r <= n; ++r)
      for (int s = 1; s <= n; ++s) ptot2(i, (r - 1) * n + s) = ptot(packed(ia + r - 1, ia + s - 1));
  }
  const int a1 = nfirst(moved_atom), a2 = nlast(moved_atom), na = a2 - a1 + 1;
  long kr = 1;
  for (int j = 1; j <= numat; ++j) {
    if (j == moved_atom) continue;
    const int b1 = nfirst(j), b2 = nlast(j), nb = b2 - b1 + 1;
    if (na < 1 || nb < 1) continue;
    if (na > 6 || nb > 6) {
      // fockdorbs counts the integrals already used, from zero, while kr is the next position from
      // one; kr 101 goes in as 100.
      int kk = static_cast<int>(kr - 1);
      fockdorbs(a1, a2, b1, b2, f, pa, ptot, w, kk, View1<const int>(ifact));
      kr = kk + 1;
    } else if (na == 1 && nb == 1) {
      const double v = w(kr);
      f(i1fact(a1)) += ptot(i1fact(b1)) * v;
      f(i1fact(b1)) += ptot(i1fact(a1)) * v;
      f(packed(a1, b1)) -= pa(packed(a1, b1)) * v;
      kr += 1;
    } else if (na == 1 || nb == 1) {
      // One s atom (s) with one sp atom (orbitals t..t+3): 10 integrals over
      // the sp atom's distributions.
      const int s = na == 1 ? a1 : b1, t = na == 1 ? b1 : a1;
      const double pss = ptot(i1fact(s));
      double sum = 0.0;
      for (int k = 1, q = 0; k <= 4; ++k)
        for (int l = 1; l <= k; ++l, ++q) {
          const double v = w(kr + q);
          const long kl = packed(t + k - 1, t + l - 1);
          f(kl) += pss * v;
          // An off-diagonal density element is stored once but stands for both (k,l) and (l,k),
          // hence the factor of two.
          sum += (k == l ? 1.0 : 2.0) * ptot(kl) * v;
        }
      f(i1fact(s)) += sum;
      for (int k = 1; k <= 4; ++k) {
        double x = 0.0;
        // With the first two indices equal to 1, jindex reduces to the packed position: k 2 and l
        // 3 read entry 7, the fifth integral.
        for (int l = 1; l <= 4; ++l) x += pa(packed(t + l - 1, s)) * w(kr - 1 + jindex(4 * (k - 1) + l));
        f(packed(t + k - 1, s)) -= x;
      }
      kr += 10;
    } else {
      double pja[16], pjb[16], pk[16];
      for (int t = 1; t <= 16; ++t) {
        // The first 16 elements form the full 4 by 4 density, since ptot2 was filled with a stride
        // equal to the atom's orbital count.
        pja[t - 1] = ptot2(moved_atom, t);
        pjb[t - 1] = ptot2(j, t);
      }
      for (int r = 1; r <= 4; ++r)
        for (int s = 1; s <= 4; ++s) pk[(r - 1) * 4 + s - 1] = pa(packed(a1 + r - 1, b1 + s - 1));
      const View1<const double> block = w.from(kr);
      jab(a1, b1, pja, pjb, block, f);
      kab(a1, b1, pk, block, f);
      kr += 100;
    }
  }
}

void reset_dfock2_state() { dfock2_calc = INT_MIN; }

}  // namespace karvo
