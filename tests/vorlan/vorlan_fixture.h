// A data set set up in process twice, once for the conventional SCF and
// once for VORLAN, so that matrices held in the atom-pair storage can be
// checked against the packed matrices of the conventional code.
#pragma once

#include <string>

#include "gradients/job_fixture.h"
#include "scf/scf.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo::vorlan_test {

using namespace molkst_c;
using namespace common_arrays_c;

class VorlanTest : public gradient_test::JobTest {
 public:
  // Conventional results: h, converged p and f = h + G(p) (packed), energies.
  Array1<double> h0, p0, f0;
  double elect0 = 0.0, enuclr0 = 0.0, heat0 = 0.0;

  void TearDown() override {
    delete_vorlan_arrays();
    vorlan = false;
    vorlan_c::mode = 0;
    vorlan_c::rapid = false;
    vorlan_c::table_limit = 0.0;
    kept_integral_limit = 0.0;
    gradient_test::JobTest::TearDown();
  }

  // Conventional SCF of the geometry (keys without VORLAN).
  bool conventional(const std::string& keys, const std::string& geometry) {
    if (!job(keys + " 1SCF SCFCRT=1.D-12", geometry)) return false;
    heat0 = heat(x0);
    if (karerr) return false;
    h0 = h;
    p0 = p;
    hcore();
    f0 = h;
    Array1<double> half(mpack);
    for (int k = 1; k <= mpack; ++k) half(k) = 0.5 * p0(k);
    int n = numat;
    fock2(f0, p0, half, w, w, id > 0 ? wk : w, n, nfirst, nlast, 2);
    elect0 = helect(norbs, p0, h0, f0);
    enuclr0 = enuclr;
    return true;
  }

  // The same geometry set up for VORLAN (keys with VORLAN).
  bool vorlan_job(const std::string& keys, const std::string& geometry) {
    if (!job(keys, geometry)) return false;
    set_up_vorlan_arrays();
    return !karerr;
  }

  // Element (k, l) of a packed matrix, and of one in the atom-pair storage
  // (0 for a pair that has no block).
  static double packed_at(const Array1<double>& a, int k, int l) { return k >= l ? a(ipack(k, l)) : a(ipack(l, k)); }
  static double pair_at(const Array1<double>& a, int k, int l) {
    int i = 0, j = 0;
    for (int at = 1; at <= numat; ++at) {
      if (k >= nfirst(at) && k <= nlast(at)) i = at;
      if (l >= nfirst(at) && l <= nlast(at)) j = at;
    }
    if (i < j || (i == j && k < l)) {
      std::swap(i, j);
      std::swap(k, l);
    }
    const long o = ijbo(i, j);
    if (o < 0) return 0.0;
    const int m = k - nfirst(i) + 1, s = l - nfirst(j) + 1;
    return i == j ? a(o + m * (m - 1) / 2 + s) : a(o + (m - 1) * vorlan_c::iorbs(j) + s);
  }
  // A packed matrix copied into the atom-pair storage.
  static void to_pairs(const Array1<double>& from, Array1<double>& to) {
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j <= i; ++j) {
        const long o = ijbo(i, j);
        if (o < 0) continue;
        for (int m = 1; m <= vorlan_c::iorbs(i); ++m)
          for (int s = 1; s <= (i == j ? m : vorlan_c::iorbs(j)); ++s)
            to(o + (i == j ? m * (m - 1) / 2 + s : (m - 1) * vorlan_c::iorbs(j) + s)) =
                packed_at(from, nfirst(i) + m - 1, nfirst(j) + s - 1);
      }
  }
  // Largest difference between a packed matrix and one in the pair storage
  // over the elements that have a block.
  static double largest_difference(const Array1<double>& packed, const Array1<double>& pairs) {
    double d = 0.0;
    for (int k = 1; k <= norbs; ++k)
      for (int l = 1; l <= k; ++l) {
        int i = 0, j = 0;
        for (int at = 1; at <= numat; ++at) {
          if (k >= nfirst(at) && k <= nlast(at)) i = at;
          if (l >= nfirst(at) && l <= nlast(at)) j = at;
        }
        if (ijbo(i, j) < 0) continue;
        d = std::max(d, std::fabs(packed_at(packed, k, l) - pair_at(pairs, k, l)));
      }
    return d;
  }
};

}  // namespace karvo::vorlan_test
