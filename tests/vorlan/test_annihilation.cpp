// The occupied-virtual rotations drive the LMOs of the starting Lewis
// structure to the self-consistent density: cycled here by hand (rotations,
// housekeeping, density, Fock matrix) against the conventional SCF.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "molecules.h"
#include "perception/perception.h"
#include "vorlan/blocks.h"
#include "vorlan/lmo.h"
#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

class Annihilation : public VorlanTest {
 protected:
  // Pair weights for the screening: the squared Fock block of each pair of
  // atoms in the first element of its density block.
  static void pair_weights() {
    for (int i = 2; i <= numat; ++i)
      for (int j = 1; j < i; ++j) {
        const long o = ijbo(i, j);
        if (o < 0) continue;
        double s = 0.0;
        for (long q = 1; q <= static_cast<long>(vorlan_c::iorbs(i)) * vorlan_c::iorbs(j); ++q) s += f(o + q) * f(o + q);
        p(o + 1) = s;
      }
  }
  // The data set set up for VORLAN with its starting LMOs; no atom dropped
  // from an LMO (a threshold of 1e-20), no level shift.
  bool start(const std::string& keys, const std::string& geometry) {
    if (!job(keys, geometry)) return false;
    geochk();
    set_up_vorlan_arrays();
    hcore_for_vorlan();
    makvec();
    vorlan_c::thresh = 1.0e-20;
    vorlan_c::shift = 0.0;
    vorlan_c::tiny = 0.0;
    return !karerr;
  }
  // diagg1 on the present LMOs as at pass k: the number of couplings stored
  // (in fmo and ifmo), the virtual LMO energies in eigs after the occupied.
  static int couplings(int k) {
    using namespace vorlan_c;
    Array1<double> ws(norbs), aw(std::max(norbs, numat)), ew(icocc_dim), norms(numat);
    Array1<int> marks(numat);
    ws.fill(0.0);
    aw.fill(0.0);
    norms.fill(0.0);
    marks.fill(0);
    View1<double> eigv = View1<double>(eigs).from(noccupied + 1);
    int n = fmo_dim;
    diagg1(f, noccupied, nvirtual, eigv, ws, marks, ifmo, fmo, fmo_dim, n, k, aw, ew, norms);
    return n;
  }
  // Electronic energy after the given number of rotation passes; contact
  // passes after every third one, four in all, as the SCF makes them.
  double cycle(int passes) {
    using namespace vorlan_c;
    density_for_vorlan(p, 0, noccupied, partp);
    buildf(f, partf, 0);
    int lno = 0, lnv = 0, mn = 0, k = 0, contacts = 0;
    for (int niter = 1; niter <= passes; ++niter) {
      tidy(noccupied, ncf, icocc, icocc_dim, cocc, cocc_dim, nncf, ncocc, lno, mn, 1);
      tidy(nvirtual, nce, icvir, icvir_dim, cvir, cvir_dim, nnce, ncvir, lnv, mn, 2);
      check(noccupied, nncf, ncf, icocc, icocc_dim, iorbs, ncocc, cocc, cocc_dim);
      check(nvirtual, nnce, nce, icvir, icvir_dim, iorbs, ncvir, cvir, cvir_dim);
      if (karerr) return 0.0;
      pair_weights();
      diagg(f, noccupied, nvirtual, k++, partp, 0);
      if (karerr) return 0.0;
      if (niter % 3 == 0 && contacts < 4) {
        int made = 0;
        addhb(noccupied, nvirtual, k, made, ++contacts);
        if (made != 0 && k % 2 == 1) ++k;
      }
      buildf(f, partf, 0);
    }
    return helecz();
  }
};

// Damped rotations (DAMP=0.7): undamped, the charge shift between the two
// molecules overshoots and one coupling flips its sign every pass, which
// the SCF's density extrapolation absorbs and this bare loop does not.
// Measured: water -457.41765011 eV against -457.41765020, methanethiol
// with water -1712.17936078 against -1712.17936075.
TEST_F(Annihilation, RotationsReachTheConventionalEnergy) {
  for (const char* geometry : {water_geometry, thiol_water_geometry}) {
    ASSERT_TRUE(conventional("PM6", geometry));
    ASSERT_TRUE(start("PM6 VORLAN 1SCF DAMP=0.7", geometry));
    const double e = cycle(300);
    ASSERT_FALSE(karerr);
    EXPECT_NEAR(e, elect0, 1e-6);
    EXPECT_LT(vorlan_c::ovmax, 1e-5);
    delete_vorlan_arrays();
  }
}

// The couplings and LMO energies of the annihilation tested pair by pair:
// for each LMO every pair of its atoms against the screens (weight times
// pair weight above u, for the occupied energies weight squared times pair
// weight at least u), the terms taken in the order of the LMO lists; each
// occupied LMO with a block between its leading atoms and those of the
// virtual one projected over the atoms of the virtual one whose entry
// weight times d(x) is at least u, and on the atoms outside it that lead it
// or weigh at least 1e-3 in it.
struct PairByPair {
  std::vector<double> evir, eocc, f;
  std::vector<std::array<int, 2>> list;
  int passed = 0, failed = 0;  // pairs of atoms with a block through the screen of F c, and not
};

PairByPair pair_by_pair(double u, double t, bool reuse) {
  using namespace vorlan_c;
  using vorlan_blocks::add_product;
  auto weight = [](const Array1<double>& c, long pos, int n) {
    double w = 0.0;
    for (int m = 1; m <= n; ++m) w += c(pos + m) * c(pos + m);
    return w;
  };
  auto W = [](long off) { return p(off + 1); };
  PairByPair r;
  std::vector<double> wv(numat + 1), d(numat + 1), ws(norbs + 1), y(9);
  std::vector<int> marks(numat + 1, 0);
  // F c of one LMO on atom a over its atoms, screened by w(b) x W(a, b) > u.
  auto product = [&](const Array1<int>& ic, long first, int count, const Array1<double>& c, long c0, int a,
                     double* out) {
    for (int m = 0; m < iorbs(a); ++m) out[m] = 0.0;
    long pb = c0;
    for (int qb = 1; qb <= count; ++qb) {
      const int b = ic(first + qb);
      const long off = ijbo(a, b);
      if (off >= 0) ++(wv[b] * W(off) > u ? r.passed : r.failed);
      if (off >= 0 && wv[b] * W(off) > u) add_product(f.data() + off, a, iorbs(a), b, iorbs(b), c.data() + pb, out);
      pb += iorbs(b);
    }
  };
  int stored = 0;
  for (int j = 1; j <= nvirtual; ++j) {
    const long first = nnce(j);
    long pos = ncvir(j);
    for (int q = 1; q <= nce(j); ++q) {
      const int x = icvir(first + q);
      wv[x] = weight(cvir, pos, iorbs(x));
      marks[x] = 1;
      pos += iorbs(x);
    }
    for (int q = 1; q <= nce(j); ++q) {
      const int a = icvir(first + q);
      product(icvir, first, nce(j), cvir, ncvir(j), a, ws.data() + nfirst(a));
    }
    double e = 0.0;
    pos = ncvir(j);
    for (int q = 1; q <= nce(j); ++q) {
      const int x = icvir(first + q);
      double s = 0.0, dot = 0.0;
      for (int m = 0; m < iorbs(x); ++m) {
        s += ws[nfirst(x) + m] * ws[nfirst(x) + m];
        dot += ws[nfirst(x) + m] * cvir(pos + m + 1);
      }
      d[x] = s;
      if (s * wv[x] > u) e += dot;
      pos += iorbs(x);
    }
    r.evir.push_back(e);
    auto project = [&](int i, bool& took) {
      double fij = 0.0;
      took = false;
      long pos = ncocc(i);
      for (int q = 1; q <= ncf(i); ++q) {
        const int x = icocc(nncf(i) + q);
        if (marks[x] && weight(cocc, pos, iorbs(x)) * d[x] >= u) {
          took = true;
          for (int m = 1; m <= iorbs(x); ++m) fij += ws[nfirst(x) + m - 1] * cocc(pos + m);
        }
        pos += iorbs(x);
      }
      if (!took) return fij;
      pos = ncocc(i);
      for (int q = 1; q <= ncf(i); ++q) {
        const int x = icocc(nncf(i) + q);
        if (!marks[x] && (q <= 2 || weight(cocc, pos, iorbs(x)) >= 1.0e-3)) {
          product(icvir, first, nce(j), cvir, ncvir(j), x, y.data());
          double dx = 0.0, term = 0.0;
          for (int m = 0; m < iorbs(x); ++m) {
            dx += y[m] * y[m];
            term += y[m] * cocc(pos + m + 1);
          }
          if (weight(cocc, pos, iorbs(x)) * dx >= u) fij += term;
        }
        pos += iorbs(x);
      }
      return fij;
    };
    bool took;
    if (reuse) {
      for (int q = 1; q <= nfmo(j); ++q) {
        ++stored;
        r.list.push_back({j, ifmo(2, stored)});
        r.f.push_back(project(ifmo(2, stored), took));
      }
    } else {
      const int j1 = icvir(first + 1), j2 = nce(j) > 1 ? icvir(first + 2) : j1;
      for (int i = 1; i <= noccupied; ++i) {
        const int i1 = icocc(nncf(i) + 1), i2 = ncf(i) > 1 ? icocc(nncf(i) + 2) : i1;
        bool any = false;
        double s = 0.0;
        for (long off : {ijbo(i1, j1), ijbo(i2, j1), ijbo(i1, j2), ijbo(i2, j2)})
          if (off >= 0) {
            any = true;
            s += std::abs(f(off + 1));
          }
        if (!any || s < t) continue;
        const double fij = project(i, took);
        if (took) {
          r.list.push_back({j, i});
          r.f.push_back(fij);
        }
      }
    }
    for (int q = 1; q <= nce(j); ++q) marks[icvir(first + q)] = 0;
  }
  if (reuse) return r;
  for (int i = 1; i <= noccupied; ++i) {
    const long first = nncf(i);
    long pos = ncocc(i);
    for (int q = 1; q <= ncf(i); ++q) {
      const int x = icocc(first + q);
      wv[x] = weight(cocc, pos, iorbs(x));
      pos += iorbs(x);
    }
    double e = 0.0;
    long pa = ncocc(i);
    for (int qa = 1; qa <= ncf(i); ++qa) {
      const int a = icocc(first + qa);
      for (int m = 0; m < iorbs(a); ++m) y[m] = 0.0;
      long pb = ncocc(i);
      for (int qb = 1; qb <= ncf(i); ++qb) {
        const int b = icocc(first + qb);
        const long off = ijbo(a, b);
        if (off >= 0 && wv[b] * wv[b] * W(off) >= u)
          add_product(f.data() + off, a, iorbs(a), b, iorbs(b), cocc.data() + pb, y.data());
        pb += iorbs(b);
      }
      for (int m = 0; m < iorbs(a); ++m) e += cocc(pa + m + 1) * y[m];
      pa += iorbs(a);
    }
    r.eocc.push_back(e);
  }
  return r;
}

// Ten waters with a near cut-off of 4 Angstrom (pairs without blocks), after
// some rotations (LMO tails of every size), half the virtual LMOs cut short,
// and pair weights spread over
// sixteen decades so that the screens pass some pairs and fail others: the
// annihilation finds exactly, to the last bit, what the pair-by-pair tests
// find, in a search (every candidate evaluated, as with OLDENS) and in the
// refresh of the stored list that follows.
TEST_F(Annihilation, ScreensGiveThePairByPairCouplings) {
  using namespace vorlan_c;
  ASSERT_TRUE(start("PM6 VORLAN 1SCF OLDENS CUTOF2=4.0 CUTOF1=6.0", droplet(10)));
  cycle(12);
  ASSERT_FALSE(karerr);
  // Every other virtual LMO cut to its first three atoms: the leading
  // atoms of many occupied LMOs then lie outside it.
  for (int j = 1; j <= nvirtual; j += 2) nce(j) = std::min(nce(j), 3);
  int spread = 0;
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= i; ++j) {
      const long o = ijbo(i, j);
      if (o >= 0) p(o + 1) = std::pow(10.0, -((i * 7 + j * 3) % 17)) * (1.0 + 0.01 * i);
      spread += o >= 0;
    }
  ASSERT_LT(spread, numat * (numat + 1) / 2);
  for (int k : {0, 7}) {
    SCOPED_TRACE(k);
    if (k == 0) ++numcal;  // a new calculation: OLDENS read, every candidate evaluated
    const double u = k > 5 ? std::max(1.0e-10, 10.0 * 1.0e-10 * vorlan_c::tiny) : 1.0e-10;
    const PairByPair want = pair_by_pair(u, 0.0, k == 7);
    const int n = couplings(k);
    ASSERT_EQ(n, static_cast<int>(want.list.size()));
    for (int q = 1; q <= n; ++q) {
      EXPECT_EQ(ifmo(1, q), want.list[q - 1][0]) << q;
      EXPECT_EQ(ifmo(2, q), want.list[q - 1][1]) << q;
      EXPECT_EQ(fmo(q), want.f[q - 1]) << q;
    }
    for (int j = 1; j <= nvirtual; ++j) EXPECT_EQ(eigs(noccupied + j), want.evir[j - 1]) << j;
    for (int i = 0; i < static_cast<int>(want.eocc.size()); ++i) EXPECT_EQ(eigs(i + 1), want.eocc[i]) << i + 1;
    EXPECT_GT(want.passed, 0);
    EXPECT_GT(want.failed, 0);
  }
  reset_diagg_state();
  delete_vorlan_arrays();
}

// An occupied LMO of a water whose third atom (past its two leading ones)
// weighs above 1e-3 in it (an O lone pair with 2e-2 on each H after the
// rotations, as a bond LMO of a water among others has on the other H),
// against a virtual LMO that lacks that atom, as when the housekeeping
// drops it at the threshold: F c_j on the atom stays large (its blocks with
// the O), and the coupling is still <i|F|j> summed over every atom of both
// LMOs.
TEST_F(Annihilation, CouplingKeepsAThirdAtomOutsideTheVirtualLmo) {
  using namespace vorlan_c;
  ASSERT_TRUE(start("PM6 VORLAN 1SCF OLDENS DAMP=0.7", water_geometry));
  cycle(30);
  ASSERT_FALSE(karerr);
  // Each virtual LMO cut to its two leading atoms (a water has three).
  for (int j = 1; j <= nvirtual; ++j) nce(j) = std::min(nce(j), 2);
  pair_weights();
  ++numcal;  // a new calculation: OLDENS read, every candidate evaluated
  const int n = couplings(0);
  ASSERT_FALSE(karerr);
  int shown = 0;
  for (int q = 1; q <= n; ++q) {
    const int j = ifmo(1, q), i = ifmo(2, q);
    std::vector<int> in_j(numat + 1, 0);
    for (int t = 1; t <= nce(j); ++t) in_j[icvir(nnce(j) + t)] = 1;
    // The full sum, and whether j lacks an atom of i past its leading two
    // of weight above 1e-3.
    double full = 0.0;
    bool third_outside = false;
    long pa = ncocc(i);
    for (int qa = 1; qa <= ncf(i); ++qa) {
      const int a = icocc(nncf(i) + qa);
      double w = 0.0, y[9] = {0.0};
      for (int m = 1; m <= iorbs(a); ++m) w += cocc(pa + m) * cocc(pa + m);
      if (qa > 2 && !in_j[a] && w > 1.0e-3) third_outside = true;
      long pb = ncvir(j);
      for (int qb = 1; qb <= nce(j); ++qb) {
        const int b = icvir(nnce(j) + qb);
        const long off = ijbo(a, b);
        if (off >= 0) vorlan_blocks::add_product(f.data() + off, a, iorbs(a), b, iorbs(b), cvir.data() + pb, y);
        pb += iorbs(b);
      }
      for (int m = 0; m < iorbs(a); ++m) full += cocc(pa + m + 1) * y[m];
      pa += iorbs(a);
    }
    if (!third_outside) continue;
    ++shown;
    EXPECT_NEAR(fmo(q), full, 1.0e-6) << "virtual " << j << ", occupied " << i;
  }
  EXPECT_GT(shown, 0);
  reset_diagg_state();
  delete_vorlan_arrays();
}

}  // namespace
}  // namespace karvo::vorlan_test
