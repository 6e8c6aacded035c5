// A hand-built LMO store for the routine tests of the localized-orbital
// code: a molecule given by the orbital counts of its atoms, and occupied
// and virtual LMOs given by their atom lists, with distinct coefficients
// and free room behind each LMO.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "scf/model.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo::test {

// One LMO as the store holds it: its atoms and its coefficients.
struct Lmo {
  std::vector<int> atoms;
  std::vector<double> c;
  bool operator==(const Lmo& o) const { return atoms == o.atoms && c == o.c; }
};

inline std::vector<Lmo> lmos_of(const LmoStore& s) {
  std::vector<Lmo> all;
  for (int i = 1; i <= s.n; ++i) {
    Lmo l;
    long pos = s.ncm(i);
    for (int q = 1; q <= s.nc(i); ++q) {
      const int a = s.ic(s.nn(i) + q);
      l.atoms.push_back(a);
      for (int m = 1; m <= vorlan_c::iorbs(a); ++m) l.c.push_back(s.c(pos + m));
      pos += vorlan_c::iorbs(a);
    }
    all.push_back(l);
  }
  return all;
}

// An LMO as a vector over the atomic orbitals.
inline std::vector<double> dense_of(const Lmo& l) {
  std::vector<double> x(static_cast<std::size_t>(molkst_c::norbs), 0.0);
  long q = 0;
  for (int a : l.atoms)
    for (int m = 0; m < vorlan_c::iorbs(a); ++m) x[common_arrays_c::nfirst(a) + m - 1] = l.c[q++];
  return x;
}

// The slots of a set lie in order and do not overlap, inside the stores.
inline void expect_slots_sound(const LmoStore& s) {
  for (int i = 1; i <= s.n; ++i) {
    const long atoms_end = i < s.n ? s.nn(i + 1) : s.ic_dim, c_end = i < s.n ? s.ncm(i + 1) : s.c_dim;
    EXPECT_LE(s.nn(i) + s.nc(i), atoms_end) << "LMO " << i;
    EXPECT_LE(s.ncm(i) + lmo_coefficients(s.ic, s.nn(i), s.nc(i), vorlan_c::iorbs), c_end) << "LMO " << i;
  }
}

class LmoStoreTest : public ::testing::Test {
 protected:
  void TearDown() override {
    files::close_unit(chanel_c::iden);
    std::remove(density.c_str());
    reset_tidy_state();
    molkst_c::karerr = false;
  }

  // Atoms with these orbital counts (1 hydrogen, 4 carbon, 9 sulfur) and
  // the electron count.
  void molecule(const std::vector<int>& orbitals, int nelecs, const std::string& keywords = "") {
    using namespace common_arrays_c;
    const int n = static_cast<int>(orbitals.size());
    molkst_c::numat = molkst_c::natoms = n;
    molkst_c::nelecs = nelecs;
    molkst_c::karerr = false;
    molkst_c::keywrd = fixed(" " + keywords, 241);
    chanel_c::density_fn = fixed(density, 241);
    nat.allocate(n);
    nfirst.allocate(n);
    nlast.allocate(n);
    vorlan_c::iorbs.allocate(n);
    nbonds.allocate_fill(0, n);
    ibonds.allocate_fill(0, 15, n);
    int orb = 1;
    for (int i = 1; i <= n; ++i) {
      const int k = orbitals[i - 1];
      nat(i) = k == 1 ? 1 : k == 4 ? 6 : 16;
      vorlan_c::iorbs(i) = k;
      nfirst(i) = orb;
      nlast(i) = orb + k - 1;
      orb += k;
    }
    molkst_c::norbs = orb - 1;
    vorlan_c::noccupied = nelecs / 2;
    vorlan_c::nvirtual = molkst_c::norbs - vorlan_c::noccupied;
    eigs.allocate_fill(0.0, molkst_c::norbs + 1);
    // Every pair near, blocks in storage order (no pair table).
    vorlan_c::nijbo.deallocate();
    vorlan_c::lijbo = true;
    const int last = vorlan_c::iorbs(n);
    molkst_c::mpack = static_cast<int>(ijbo(n, n)) + last * (last + 1) / 2;
  }

  // A dense symmetric matrix (norbs x norbs, by columns) in the atom-pair
  // storage.
  static void to_pairs(const std::vector<double>& dense, Array1<double>& a) {
    using common_arrays_c::nfirst;
    const int norbs = molkst_c::norbs;
    a.allocate_fill(0.0, molkst_c::mpack);
    for (int i = 1; i <= molkst_c::numat; ++i)
      for (int j = 1; j <= i; ++j) {
        long q = ijbo(i, j);
        for (int mu = 1; mu <= vorlan_c::iorbs(i); ++mu)
          for (int nu = 1; nu <= (j == i ? mu : vorlan_c::iorbs(j)); ++nu)
            a(++q) = dense[(nfirst(i) + mu - 2) + static_cast<std::size_t>(norbs) * (nfirst(j) + nu - 2)];
      }
  }

  // LMOs with `atom_room` free atom slots and `c_room` free coefficients
  // behind each; coefficients distinct, normalised.
  void lmos(const std::vector<std::vector<int>>& occ, const std::vector<std::vector<int>>& vir, int atom_room,
            int c_room) {
    using namespace vorlan_c;
    ASSERT_EQ(static_cast<int>(occ.size()), noccupied);
    ASSERT_EQ(static_cast<int>(vir.size()), nvirtual);
    fill(occ, atom_room, c_room, ncf, nncf, ncocc, icocc, cocc, icocc_dim, cocc_dim, 1.0);
    fill(vir, atom_room, c_room, nce, nnce, ncvir, icvir, cvir, icvir_dim, cvir_dim, -0.5);
  }

  static void fill(const std::vector<std::vector<int>>& set, int atom_room, int c_room, Array1<int>& nc,
                   Array1<int>& nn, Array1<int>& ncm, Array1<int>& ic, Array1<double>& c, int& ic_dim, int& c_dim,
                   double seed) {
    const int n = static_cast<int>(set.size());
    nc.allocate_fill(0, n + 1);
    nn.allocate_fill(0, n + 1);
    ncm.allocate_fill(0, n + 1);
    long atoms = 0, coefs = 0;
    for (const auto& l : set) {
      atoms += static_cast<long>(l.size()) + atom_room;
      for (int a : l) coefs += vorlan_c::iorbs(a);
      coefs += c_room;
    }
    ic_dim = static_cast<int>(atoms);
    c_dim = static_cast<int>(coefs);
    ic.allocate_fill(0, std::max(ic_dim, 1));
    c.allocate_fill(0.0, std::max(c_dim, 1));
    long a = 0, m = 0;
    for (int i = 1; i <= n; ++i) {
      nc(i) = static_cast<int>(set[i - 1].size());
      nn(i) = static_cast<int>(a);
      ncm(i) = static_cast<int>(m);
      long start = m;
      double norm = 0.0;
      for (int x : set[i - 1]) {
        ic(++a) = x;
        for (int k = 1; k <= vorlan_c::iorbs(x); ++k) {
          c(++m) = std::sin(seed * (7.0 * i + 1.3 * k + 0.37 * x)) + 0.01 * k;
          norm += c(m) * c(m);
        }
      }
      for (long q = start + 1; q <= m; ++q) c(q) /= std::sqrt(norm);
      a += atom_room;
      m += c_room;
    }
  }

  std::string density = test_file("vorlan") + ".den";
  OutputFile out{"vorlan"};
};

}  // namespace karvo::test
