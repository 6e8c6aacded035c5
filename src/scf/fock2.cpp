// Two-electron part of the Fock matrix, with its pair kernels.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "scf/scf.h"

namespace karvo {
namespace {

// numcal of the calculation the work arrays were last set up for; -1 makes the next fock2 call set
// them up again.
int icalcn = -1;
bool lid = true;
// Subtracted from the atom number to end the partner loop: 1 leaves the self pair out, 0 takes it
// in for periodic systems.
int ione = 1;
// jindex(64(a-1) + 16(b-1) + 4(c-1) + e): offset of (ab|ce) in a 10 x 10
// block of two sp atoms; entries 1..16 hold packed(c, e).
Fixed1<int, 256> jindex;
double pja[16], pjb[16], pk[16];

// Place of a pair in a lower triangle stored by rows, in either order: (3,2) and (2,3) both give 3
// + 2 = 5.
inline int packed(int x, int y) { return x >= y ? x * (x - 1) / 2 + y : y * (y - 1) / 2 + x; }

void release_work() {
  common_arrays_c::ptot2.deallocate();
  common_arrays_c::ifact.deallocate();
  common_arrays_c::i1fact.deallocate();
}

// Work arrays for numat atoms and orbitals up to maxorb; false when the
// allocation failed (reported).
bool set_up(int numat, int maxorb) {
  using common_arrays_c::i1fact;
  using common_arrays_c::ifact;
  release_work();
  try {
    common_arrays_c::ptot2.allocate(numat, 81);
    ifact.allocate(maxorb + 3);
    i1fact.allocate(maxorb + 3);
  } catch (const std::bad_alloc&) {
    release_work();
    memory_error("fock2");
    return false;
  }
  // ifact(a) is the offset of row a and i1fact(a) the place of its diagonal: for a = 3 they are 3
  // and 6, so element (3,2) is at 5.
  for (int a = 1; a <= maxorb + 3; ++a) {
    ifact(a) = a * (a - 1) / 2;
    i1fact(a) = ifact(a) + a;
  }
  // For a, b, c, e = 2, 1, 3, 2 the offset is (2 - 1) * 10 + 5 = 15. The table lets kab and the
  // s-atom branches find an integral whatever the order of its indices.
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 4; ++b)
      for (int c = 1; c <= 4; ++c)
        for (int e = 1; e <= 4; ++e)
          jindex(64 * (a - 1) + 16 * (b - 1) + 4 * (c - 1) + e) = (packed(a, b) - 1) * 10 + packed(c, e);
  lid = molkst_c::id == 0;
  ione = lid ? 1 : 0;
  icalcn = molkst_c::numcal;
  return true;
}

// Pair of different atoms of a polymer, layer or solid, and the self pair
// of an atom with its images: Coulomb integrals in wj, exchange in wk.
void periodic_pair(int ia, int ib, int ja, int jb, View1<double> f, View1<const double> ptot, View1<const double> p,
                   View1<const double> wj, View1<const double> wk, int& kk) {
  const auto& ifact = common_arrays_c::ifact;
  for (int i = ia; i <= ib; ++i)
    for (int j = ia; j <= i; ++j) {
      const int ij = ifact(i) + j;
      const double aa = i == j ? 1.0 : 2.0;
      for (int k = ja; k <= jb; ++k)
        for (int l = ja; l <= k; ++l) {
          const int kl = ifact(k) + l;
          const double bb = k == l ? 1.0 : 2.0;
          ++kk;
          // kk has already moved on, as integrals are stored for the skipped pairs too. In a self
          // pair, kl > ij is a pair that is also met from the other side.
          if (kl > ij) continue;
          const double aj = wj(kk), ak = wk(kk);
          if (kl == ij) {
            // A distribution with the same one of the images (self pair):
            // one term, not one for each side.
            f(ij) += bb * aj * ptot(kl);
            continue;
          }
          f(ij) += bb * aj * ptot(kl);
          f(kl) += aa * aj * ptot(ij);
          // The four updates below can fall on the same element, and the factor allows for it:
          // with i = j and k = l each takes 0.25 of ak from one element, while with i, j and k, l
          // different each takes the full ak.
          const double a = ak * (0.25 * aa) * bb;
          const int ik = ifact(i) + k, il = ifact(i) + l;
          // In a self pair k or l can exceed j; ifact(j) + k would then address an element of a
          // later row, so those updates are left out.
          const bool has_jk = k <= j, has_jl = l <= j;
          const int jk = ifact(j) + k, jl = ifact(j) + l;
          if (has_jl) f(ik) -= a * p(jl);
          if (has_jk) {
            f(il) -= a * p(jk);
            f(jk) -= a * p(il);
          }
          if (has_jl) f(jl) -= a * p(ik);
        }
    }
}

// Coulomb terms of an sp atom (orbitals ia..ia+3) with the s atom of orbital
// s; b holds the pair's 10 values over the sp atom's charge distributions.
void heavy_light(int ia, int s, View1<double> f, View1<const double> ptot, const double* b) {
  const auto& ifact = common_arrays_c::ifact;
  const auto& i1fact = common_arrays_c::i1fact;
  const double pss = ptot(i1fact(s));
  double diag = 0.0, off = 0.0;
  int q = 0;
  for (int a = ia; a <= ia + 3; ++a)
    for (int c = ia; c <= a; ++c) {
      const double v = b[q++];
      const int ac = ifact(a) + c;
      f(ac) += pss * v;
      if (a == c)
        diag += ptot(ac) * v;
      else
        off += ptot(ac) * v;
    }
  // off holds each off-diagonal distribution once, while the full sum meets it as (a,c) and as
  // (c,a).
  f(i1fact(s)) += diag + 2.0 * off;
}

}  // namespace

// Coulomb part for two sp atoms. Each row of the 10 x 10 block w belongs to one distribution of
// atom ia and each column to one of ja, so a single pass gives the sums for both atoms.
void jab(int ia, int ja, const double* pa, const double* pb, View1<const double> w, View1<double> f) {
  const auto& ifact = common_arrays_c::ifact;
  // Densities of the ten distributions of each atom, off-diagonal ones counted twice.
  double da[10], db[10];
  for (int a = 1, q = 0; a <= 4; ++a)
    for (int b = 1; b <= a; ++b, ++q) {
      const int ab = (a - 1) * 4 + b - 1, ba = (b - 1) * 4 + a - 1;
      da[q] = a == b ? pa[ab] : pa[ab] + pa[ba];
      db[q] = a == b ? pb[ab] : pb[ab] + pb[ba];
    }
  double suma[10] = {}, sumb[10];
  for (int r = 0; r < 10; ++r) {
    const double* row = w.data() + 10 * r;
    double s = 0.0;
    for (int q = 0; q < 10; ++q) {
      suma[q] += da[r] * row[q];
      s += row[q] * db[q];
    }
    sumb[r] = s;
  }
  for (int a = 1, q = 0; a <= 4; ++a)
    for (int b = 1; b <= a; ++b, ++q) {
      // The sums cross over: sumb, made from the density of ja, goes to the block of ia, and suma,
      // made from that of ia, to the block of ja.
      f(ifact(ia + a - 1) + ia + b - 1) += sumb[q];
      f(ifact(ja + a - 1) + ja + b - 1) += suma[q];
    }
}

// Exchange part for two sp atoms: element (r,s) loses the sum over t and u of pkk(t,u) times
// (rt|su). jindex must already be filled, which set_up does; four neighbouring entries serve u = 1
// to 4.
void kab(int ia, int ja, const double* pkk, View1<const double> w, View1<double> f) {
  const auto& ifact = common_arrays_c::ifact;
  const double* wv = w.data();
  for (int r = 1; r <= 4; ++r)
    for (int s = 1; s <= 4; ++s) {
      double sum = 0.0;
      for (int t = 1; t <= 4; ++t) {
        const int* idx = &jindex(64 * (r - 1) + 16 * (t - 1) + 4 * (s - 1) + 1);
        const double* pt = pkk + (t - 1) * 4;
        sum += pt[0] * wv[idx[0] - 1] + pt[1] * wv[idx[1] - 1] + pt[2] * wv[idx[2] - 1] + pt[3] * wv[idx[3] - 1];
      }
      if (ja < ia)
        f(ifact(ia + r - 1) + ja + s - 1) -= sum;
      else
        f(ifact(ja + s - 1) + ia + r - 1) -= sum;
    }
}

// General pair, whatever the orbital counts. Both branches read the same layout, with the
// distributions of the first atom slow and those of the second fast, and differ in the order of
// summation.
void fockdorbs(int ia, int ib, int ja, int jb, View1<double> f, View1<const double> p, View1<const double> ptot,
               View1<const double> w, int& kk, View1<const int> ifact) {
  const int ni = ib - ia + 1, nj = jb - ja + 1;
  const int di = ni > 0 ? ni * (ni + 1) / 2 : 0, dj = nj > 0 ? nj * (nj + 1) / 2 : 0;
  // Mixed elements (orbital x of the first atom, y of the second) sit in the
  // row of the higher orbital.
  const bool first_high = ja < ia;
  auto mixed = [&](int x, int y) { return first_high ? ifact(x) + y : ifact(y) + x; };
  auto term = [&](int i, int j, int k, int l, double aa, double bb, double v) {
    const int ij = ifact(i) + j, kl = ifact(k) + l;
    f(ij) += bb * v * ptot(kl);
    f(kl) += aa * v * ptot(ij);
    const double a = 0.25 * aa * v * bb;
    const int ik = mixed(i, k), il = mixed(i, l), jk = mixed(j, k), jl = mixed(j, l);
    f(ik) -= a * p(jl);
    f(il) -= a * p(jk);
    f(jk) -= a * p(il);
    f(jl) -= a * p(ik);
  };
  if (first_high) {
    int pos = kk;
    for (int i = ia; i <= ib; ++i)
      for (int j = ia; j <= i; ++j) {
        const double aa = i == j ? 1.0 : 2.0;
        for (int k = ja; k <= jb; ++k)
          for (int l = ja; l <= k; ++l) term(i, j, k, l, aa, k == l ? 1.0 : 2.0, w(++pos));
      }
  } else {
    int kl_local = 0;
    for (int k = ja; k <= jb; ++k)
      for (int l = ja; l <= k; ++l) {
        ++kl_local;
        const double bb = k == l ? 1.0 : 2.0;
        int ij_local = 0;
        for (int i = ia; i <= ib; ++i)
          for (int j = ia; j <= i; ++j) {
            term(i, j, k, l, i == j ? 1.0 : 2.0, bb, w(kk + ij_local * dj + kl_local));
            ++ij_local;
          }
      }
  }
  kk += di * dj;
}

// Adds to what f already holds. kk walks once through the integrals, so the atom order, the pair
// order and the step of each branch must match the way they were stored; one wrong step shifts the
// pairs after it.
void fock2(View1<double> f, View1<const double> ptot, View1<const double> p, View1<const double> w,
           View1<const double> wj, View1<const double> wk, int& numat, View1<const int> nfirst,
           View1<const int> nlast, int mode) {
  using common_arrays_c::i1fact;
  using common_arrays_c::ifact;
  using common_arrays_c::ptot2;
  // A negative numat asks for no self pairs; the sign is removed in the caller's variable too, as
  // numat is a reference.
  const bool no_self = numat < 0;
  numat = std::abs(numat);
  const int n_at = numat;
  if (n_at == 0) {
    release_work();
    return;
  }
  int maxorb = molkst_c::norbs;
  for (int i = 1; i <= n_at; ++i) maxorb = std::max(maxorb, nlast(i));
  // A new calculation, released arrays, or a later call with more atoms
  // or orbitals than the arrays were made for: set up again.
  if (molkst_c::numcal != icalcn || !ptot2.allocated() || ptot2.extent(1) < n_at ||
      static_cast<int>(ifact.size()) < maxorb + 3) {
    if (!set_up(n_at, maxorb)) return;
  }
  for (int i = 1; i <= n_at; ++i) {
    // Each atom's block of ptot is copied as a full square by rows, both triangles; 81 columns
    // hold up to 9 orbitals.
    const int ia = nfirst(i), n = nlast(i) - ia + 1;
    for (int r = 1; r <= n; ++r)
      for (int s = 1; s <= n; ++s) ptot2(i, (r - 1) * n + s) = ptot(packed(ia + r - 1, ia + s - 1));
  }
  int kk = 0;
  for (int ii = 1; ii <= n_at; ++ii) {
    const int ia = nfirst(ii), ib = nlast(ii), ni = ib - ia + 1;
    const int jmax = no_self ? ii - 1 : ii - ione;
    for (int jj = 1; jj <= jmax; ++jj) {
      const int ja = nfirst(jj), jb = nlast(jj), nj = jb - ja + 1;
      if (!lid) {
        periodic_pair(ia, ib, ja, jb, f, ptot, p, wj, wk, kk);
      } else if (ni > 6 || nj > 6) {
        fockdorbs(ia, ib, ja, jb, f, p, ptot, w, kk, ifact);
      } else if (ni == 4 && nj == 4) {
        for (int t = 1; t <= 16; ++t) {
          pja[t - 1] = ptot2(ii, t);
          pjb[t - 1] = ptot2(jj, t);
        }
        const View1<const double> block = w.from(kk + 1);
        jab(ia, ja, pja, pjb, block, f);
        for (int r = 1; r <= 4; ++r)
          for (int s = 1; s <= 4; ++s) pk[(r - 1) * 4 + s - 1] = p(ifact(ia + r - 1) + ja + s - 1);
        kab(ia, ja, pk, block, f);
        kk += 100;
      } else if (ni == 4 && nj == 1) {
        const double* b = w.data() + kk;
        heavy_light(ia, ja, f, ptot, b);
        for (int r = 1; r <= 4; ++r) {
          double sum = 0.0;
          // The first 16 entries of jindex give packed(r,t), the place of the sp atom's
          // distribution among the ten values of b.
          for (int t = 1; t <= 4; ++t) sum += p(ifact(ia + t - 1) + ja) * b[jindex((r - 1) * 4 + t) - 1];
          f(ifact(ia + r - 1) + ja) -= sum;
        }
        kk += 10;
      } else if (ni == 1 && nj == 4) {
        const double* b = w.data() + kk;
        heavy_light(ja, ia, f, ptot, b);
        for (int r = 1; r <= 4; ++r) {
          double sum = 0.0;
          for (int t = 1; t <= 4; ++t) sum += p(ifact(ia) + ja + t - 1) * b[jindex((r - 1) * 4 + t) - 1];
          f(ifact(ia) + ja + r - 1) -= sum;
        }
        kk += 10;
      } else if (ni == 1 && nj == 1) {
        const double v = w(kk + 1);
        f(i1fact(ia)) += ptot(i1fact(ja)) * v;
        f(i1fact(ja)) += ptot(i1fact(ia)) * v;
        f(ifact(ia) + ja) -= p(ifact(ia) + ja) * v;
        kk += 1;
      }
    }
    // Mode 2 expects a d x d one-centre block after the atom's pairs, 100 values for 4 orbitals;
    // in other modes kk goes straight on to the next atom.
    if (mode == 2 && ni > 0) {
      // One-centre terms: W(r, c) at w(kk + (c-1) d + r).
      const int d = ni * (ni + 1) / 2;
      double ps[81], pt[81];
      for (int k = 1; k <= ni; ++k)
        for (int l = 1; l <= ni; ++l) {
          const int kl = packed(ia + k - 1, ia + l - 1);
          pt[(k - 1) * ni + l - 1] = ptot(kl);
          ps[(k - 1) * ni + l - 1] = p(kl);
        }
      const double* wv = w.data() + kk;  // wv[(c-1) d + r - 1] = W(r, c)
      for (int i = 1; i <= ni; ++i)
        for (int j = 1; j <= i; ++j) {
          const int ijl = packed(i, j);
          double sum = 0.0;
          // k and l run over the full square, so no factor of 2 is needed. W(ij,kl) takes the
          // total density, W(jk,il) takes p for the exchange.
          for (int k = 1; k <= ni; ++k) {
            const int jk = packed(j, k);
            for (int l = 1; l <= ni; ++l) {
              const int kl = packed(k, l), il = packed(i, l);
              sum += pt[(k - 1) * ni + l - 1] * wv[(kl - 1) * d + ijl - 1] -
                     ps[(k - 1) * ni + l - 1] * wv[(il - 1) * d + jk - 1];
            }
          }
          f(ifact(ia + i - 1) + ia + j - 1) += sum;
        }
      kk += d * d;
    }
  }
  if (cosmo_c::useps) addfck(f, ptot);
}

// With numat = 0 the call returns right after the release, before the empty views are read; a
// variable is needed because numat is a non-const reference.
void fock2_release() {
  int zero = 0;
  fock2(View1<double>(), View1<const double>(), View1<const double>(), View1<const double>(), View1<const double>(),
        View1<const double>(), zero, View1<const int>(), View1<const int>(), 2);
}

void reset_fock2_state() { icalcn = -1; }

}  // namespace karvo
