// The atom-pair storage, the core Hamiltonian, the density and the Fock
// matrix of VORLAN runs against the packed matrices of the conventional code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "molecules.h"
#include "vorlan/pair_kernels.h"
#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2,fma"))) void avx2_inverse_roots(const std::vector<double>& w, std::vector<double>& y) {
  for (std::size_t k = 0; k + 4 <= w.size(); k += 4)
    _mm256_storeu_pd(&y[k], pair_kernels::inverse_roots(_mm256_loadu_pd(&w[k])));
}
__attribute__((target("avx512f"))) void avx512_inverse_roots(const std::vector<double>& w, std::vector<double>& y) {
  for (std::size_t k = 0; k + 8 <= w.size(); k += 8)
    _mm512_storeu_pd(&y[k], pair_kernels::inverse_roots(_mm512_loadu_pd(&w[k])));
}
#endif

const char* const water = "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n";
// Methanethiol and water: sp, s and, under PM6, d orbitals on sulfur.
const char* const thiol_water =
    "C 0.0 1 0.0 1 0.0 1\nS 1.82 1 0.0 1 0.0 1\nH 2.15 1 1.33 1 0.0 1\nH -0.36 1 1.03 1 0.0 1\n"
    "H -0.36 1 -0.51 1 0.89 1\nH -0.36 1 -0.51 1 -0.89 1\nO 3.9 1 2.2 1 0.5 1\nH 4.6 1 2.8 1 0.4 1\n"
    "H 3.3 1 2.5 1 1.2 1\n";

// Methanethiol and 36 waters on a 3.1 A grid beside it, every class of pair
// present under CUTOF2=4 CUTOF1=8; with charges, a point charge +1 among
// the waters and one of -1 beyond them.
std::string thiol_among_waters(bool charges) {
  std::string geometry = thiol_water;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      for (int c = 0; c < 4; ++c) {
        const double x = 6.0 + 3.1 * a, y = 3.1 * b, z = 3.1 * c;
        geometry += "O " + std::to_string(x) + " 1 " + std::to_string(y) + " 1 " + std::to_string(z) + " 1\n";
        geometry += "H " + std::to_string(x + 0.96) + " 1 " + std::to_string(y) + " 1 " + std::to_string(z) + " 1\n";
        geometry += "H " + std::to_string(x - 0.24) + " 1 " + std::to_string(y + 0.93) + " 1 " + std::to_string(z) + " 1\n";
        if (charges && a == 1 && b == 1 && c == 1) geometry += "+ 9.0 1 1.5 1 1.5 1\n";
        if (charges && a == 2 && b == 0 && c == 3) geometry += "- 14.0 1 -2.0 1 4.0 1\n";
      }
  return geometry;
}

TEST_F(VorlanTest, WaterBlocksFollowTheAtoms) {
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", water));
  // O block, (2,1), H2 block, (3,1), (3,2), H3 block
  const long expected[3][3] = {{0, 10, 15}, {10, 14, 19}, {15, 19, 20}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(ijbo(i, j), expected[i - 1][j - 1]) << i << j;
  EXPECT_EQ(mpack, 21);
  EXPECT_EQ(n2elec, 2135);
  EXPECT_EQ(vorlan_c::noccupied, 4);
  EXPECT_EQ(vorlan_c::nvirtual, 2);
}

// Every pair is near below 30 atoms: h, enuclr, f and the electronic energy
// of the conventional density are those of the conventional code, with
// the integrals recomputed (default) or stored (NODIRECT, SEMIDIRECT).
TEST_F(VorlanTest, SmallMoleculesGiveTheConventionalMatrices) {
  struct Case {
    const char* method;
    const char* extra;
    const char* geometry;
  } cases[] = {{"PM6", "", water},           {"PM6", "", thiol_water},          {"AM1", "", thiol_water},
               {"PM6", " NODIRECT", thiol_water}, {"PM6", " SEMIDIRECT", thiol_water}, {"MNDO", "", water}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + c.extra);
    ASSERT_TRUE(conventional(c.method, c.geometry));
    ASSERT_TRUE(vorlan_job(std::string(c.method) + " VORLAN 1SCF" + c.extra, c.geometry));
    hcore_for_vorlan();
    ASSERT_FALSE(karerr);
    EXPECT_LT(largest_difference(h0, h), 1e-10);
    EXPECT_NEAR(enuclr, enuclr0, 1e-9);
    to_pairs(p0, p);
    buildf(f, vorlan_c::partf, 0);
    EXPECT_LT(largest_difference(f0, f), 1e-9);
    EXPECT_NEAR(helecz(), elect0, 1e-8);
    delete_vorlan_arrays();
  }
}

// Two waters 20 A (intermediate) and 40 A (far) apart: the terms beyond the
// near cut-off are the conventional ones less what the models leave out,
// and the stored values (NODIRECT) are the recomputed ones (default).
TEST_F(VorlanTest, DistanceClassesAgreeWithTheConventionalTerms) {
  for (double dx : {20.0, 40.0}) {
    const std::string a = "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n";
    const std::string b = "O " + std::to_string(dx) + " 1 0.3 1 0.2 1\nH " + std::to_string(dx + 0.2) +
                          " 1 0.94 1 0.0 1\nH " + std::to_string(dx - 0.7) + " 1 0.1 1 0.6 1\n";
    SCOPED_TRACE(dx);
    ASSERT_TRUE(conventional("PM6", a + b));
    double e[2], hd[2], fd[2];
    for (int k = 0; k < 2; ++k) {
      ASSERT_TRUE(vorlan_job(std::string("PM6 VORLAN 1SCF CUTOF2=12 CUTOF1=30") + (k ? " NODIRECT" : ""), a + b));
      EXPECT_EQ(ijbo(4, 1), dx < 30.0 ? -2 : -1);
      hcore_for_vorlan();
      to_pairs(p0, p);
      buildf(f, vorlan_c::partf, 0);
      e[k] = helecz() + enuclr;
      hd[k] = largest_difference(h0, h);
      fd[k] = largest_difference(f0, f);
      delete_vorlan_arrays();
    }
    EXPECT_NEAR(e[0], e[1], 1e-10);
    EXPECT_NEAR(hd[0], hd[1], 1e-10);
    EXPECT_NEAR(fd[0], fd[1], 1e-10);
    // 0.01 kcal/mol in the energy of the conventional density
    EXPECT_NEAR(e[0], elect0 + enuclr0, 0.01 / 23.06);
  }
}

// Point charges (no orbitals, the first atom and another one) among
// intermediate and far pairs: the Fock
// matrix of the recomputed terms (default) is that of the stored ones
// (NODIRECT), element by element.
TEST_F(VorlanTest, PointChargesAmongTheDistanceClasses) {
  const std::string geometry =
      "+ 20.0 1 0.5 1 0.0 1\nO 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n"
      "O 40.0 1 0.3 1 0.2 1\nH 40.2 1 0.94 1 0.0 1\nH 39.3 1 0.1 1 0.6 1\n- 20.0 1 -14.0 1 0.0 1\n"
      "O 10.0 1 -25.0 1 0.0 1\nH 10.96 1 -25.0 1 0.0 1\nH 9.76 1 -24.07 1 0.0 1\n";
  ASSERT_TRUE(conventional("PM6", geometry));
  Array1<double> fock[2];
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(vorlan_job(std::string("PM6 VORLAN 1SCF CUTOF2=12 CUTOF1=30") + (k ? " NODIRECT" : ""), geometry));
    EXPECT_EQ(vorlan_c::iorbs(1), 0);
    EXPECT_EQ(ijbo(9, 1), -2);
    EXPECT_EQ(ijbo(9, 2), -2);
    hcore_for_vorlan();
    to_pairs(p0, p);
    buildf(f, vorlan_c::partf, 0);
    fock[k] = f;
    delete_vorlan_arrays();
  }
  ASSERT_EQ(fock[0].size(), fock[1].size());
  for (std::size_t k = 1; k <= fock[0].size(); ++k) EXPECT_NEAR(fock[0](k), fock[1](k), 1e-10) << k;
}

// Lists in place of the full table (as for a table beyond a quarter of the
// memory): the same offsets, h, f and energy.
TEST_F(VorlanTest, ListsGiveWhatTheTableGives) {
  const std::string keys = "PM6 VORLAN 1SCF CUTOF2=3 CUTOF1=5";
  ASSERT_TRUE(conventional("PM6", thiol_water));
  Array1<double> table_h, table_f;
  long table_offsets[10][10];
  double table_e = 0.0;
  for (int lists = 0; lists < 2; ++lists) {
    vorlan_c::table_limit = lists ? 1.0 : 0.0;
    ASSERT_TRUE(vorlan_job(keys, thiol_water));
    EXPECT_EQ(vorlan_c::lijbo, lists == 0);
    hcore_for_vorlan();
    to_pairs(p0, p);
    buildf(f, vorlan_c::partf, 0);
    const double e = helecz() + enuclr;
    int middle = 0;
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j <= numat; ++j) {
        EXPECT_EQ(ijbo(i, j), ijbo(j, i));
        if (lists == 0)
          table_offsets[i][j] = ijbo(i, j);
        else
          EXPECT_EQ(ijbo(i, j), table_offsets[i][j]) << i << " " << j;
        middle += ijbo(i, j) == -2;
      }
    EXPECT_GT(middle, 0);
    if (lists == 0) {
      table_h = h;
      table_f = f;
      table_e = e;
    } else {
      for (int k = 1; k <= mpack; ++k) {
        EXPECT_EQ(h(k), table_h(k)) << k;
        EXPECT_EQ(f(k), table_f(k)) << k;
      }
      EXPECT_EQ(e, table_e);
    }
    delete_vorlan_arrays();
  }
}

// A full build takes each atom's near and intermediate partners from the
// pair storage and the far pairs' values a row at a time, their terms to
// the other atoms in one pass over contiguous rows, atom i's own elements
// and the core-core energy along the row; a build that keeps the near
// pairs' integrals (SEMIDIRECT) asks the index pair by pair.  Both give the
// same h and core-core energy bit for bit, with the table and with the
// lists: 36 waters and a methanethiol (s, sp and d atoms, every class of
// pair present), the same with point charges (atoms without orbitals), and
// a droplet that is mostly far pairs.  (Run also under KARVO_NO_AVX.)
TEST_F(VorlanTest, PartnerWalkGivesThePairByPairCoreMatrix) {
  const struct {
    const char* name;
    std::string geometry, cut_offs;
    int atoms;
    bool mostly_far;
  } cases[] = {
      {"thiol among waters", thiol_among_waters(false), " CUTOF2=4 CUTOF1=8", 117, false},
      {"thiol among waters, charges", thiol_among_waters(true), " CUTOF2=4 CUTOF1=8", 119, false},
      {"droplet of 100 waters", droplet(100), " CUTOF2=3 CUTOF1=5", 300, true},
  };
  for (const auto& c : cases) {
    capacity_for(c.atoms + 10);
    for (double table_limit : {0.0, 1.0}) {
      Array1<double> core[2];
      double nuclear[2];
      int classes[3] = {0, 0, 0};
      for (int k = 0; k < 2; ++k) {
        vorlan_c::table_limit = table_limit;
        ASSERT_TRUE(vorlan_job(std::string("PM6 VORLAN 1SCF") + c.cut_offs + (k ? " SEMIDIRECT" : ""), c.geometry));
        ASSERT_EQ(numat, c.atoms);
        EXPECT_EQ(vorlan_c::lijbo, table_limit == 0.0);
        hcore_for_vorlan();
        ASSERT_FALSE(karerr);
        core[k] = h;
        nuclear[k] = enuclr;
        if (k == 0)
          for (int i = 2; i <= numat; ++i)
            for (int j = 1; j < i; ++j) ++classes[ijbo(i, j) >= 0 ? 0 : -ijbo(i, j)];
        delete_vorlan_arrays();
      }
      for (int n : classes) EXPECT_GT(n, 200) << c.name << " " << table_limit;
      if (c.mostly_far) {
        EXPECT_GT(classes[1], 2 * (classes[0] + classes[2])) << c.name;
      }
      ASSERT_EQ(core[0].size(), core[1].size());
      for (std::size_t k = 1; k <= core[0].size(); ++k) EXPECT_EQ(core[0](k), core[1](k)) << c.name << " " << k;
      EXPECT_EQ(nuclear[0], nuclear[1]) << c.name << " " << table_limit;
    }
  }
  vorlan_c::table_limit = 0.0;
}

// The index of each atom's near partners, made from the pair storage, is
// the one a test of every pair through ijbo gives, with the table and the
// lists; the walk along every atom's partners (whole rows of classes made
// from the lists, one after the other) gives the table's codes.
TEST_F(VorlanTest, NearPartnerIndexFromTheStorage) {
  capacity_for(130);
  std::vector<long> table_codes;
  for (double table_limit : {0.0, 1.0}) {
    vorlan_c::table_limit = table_limit;
    ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF CUTOF2=4 CUTOF1=8", thiol_among_waters(true)));
    EXPECT_EQ(vorlan_c::lijbo, table_limit == 0.0);
    std::vector<std::vector<int>> brute(numat + 1);
    std::vector<long> codes;
    for (int a = 1; a <= numat; ++a)
      for (int b = 1; b <= numat; ++b) {
        codes.push_back(ijbo(a, b));
        if (b != a && codes.back() >= 0) brute[a].push_back(b);
      }
    if (table_limit == 0.0)
      table_codes = codes;
    else
      EXPECT_EQ(codes, table_codes);
    const NearPartners& index = near_atom_index();
    ASSERT_EQ(index.start.size(), static_cast<std::size_t>(numat) + 2);
    std::size_t pairs = 0;
    for (int a = 1; a <= numat; ++a) {
      const std::vector<int> got(index.atoms.begin() + index.start[a], index.atoms.begin() + index.start[a + 1]);
      EXPECT_EQ(got, brute[a]) << a << " " << table_limit;
      pairs += brute[a].size();
    }
    EXPECT_GT(pairs, 400u);
    EXPECT_LT(pairs, static_cast<std::size_t>(numat) * (numat - 1) / 2);
    delete_vorlan_arrays();
  }
  vorlan_c::table_limit = 0.0;
}

// The cluster of thiol_among_waters(true) and a row of waters running 130 A
// away from it along x: with CUTOF1=8 the last rows' pairs with the first
// columns (the cluster and its point charge) are all far.
std::string cluster_and_row_of_waters() {
  std::string geometry = thiol_among_waters(true);
  for (int w = 0; w < 40; ++w) {
    const double x = 20.0 + 3.1 * w;
    geometry += "O " + std::to_string(x) + " 1 0.0 1 0.0 1\n";
    geometry += "H " + std::to_string(x + 0.96) + " 1 0.0 1 0.0 1\n";
    geometry += "H " + std::to_string(x - 0.24) + " 1 0.93 1 0.0 1\n";
  }
  return geometry;
}

// A full build sweeps each atom's far and intermediate partners at once
// (in blocks of four and eight, the rest one by one; with the lists, the
// columns whose pairs with all of a block's rows are far two rows at a
// time) and walks its near ones apart: element by element the Fock matrix
// and the energy of the pair-by-pair walk over stored values (NODIRECT),
// with the table and the lists (which give the same bits), for rows of
// every length, near partners far apart in the atom order, d orbitals and
// a point charge, in a cluster and in the cluster with a long row of waters.
TEST_F(VorlanTest, SweptFarPairsGiveThePairByPairFock) {
  for (const auto& [geometry, atoms] :
       {std::pair{thiol_among_waters(true), 119}, std::pair{cluster_and_row_of_waters(), 239}}) {
    capacity_for(atoms + 11);
    Array1<double> swept;
    double swept_energy = 0.0;
    for (double table_limit : {0.0, 1.0}) {
      Array1<double> fock[2];
      double energy[2];
      int classes[3] = {0, 0, 0};
      for (int k = 0; k < 2; ++k) {
        vorlan_c::table_limit = table_limit;
        ASSERT_TRUE(vorlan_job(std::string("PM6 VORLAN 1SCF CUTOF2=4 CUTOF1=8") + (k ? " NODIRECT" : ""), geometry));
        ASSERT_EQ(numat, atoms);
        hcore_for_vorlan();
        ASSERT_FALSE(karerr);
        // A density of every pair: that of the atoms apart, with a little
        // more on each near pair.
        for (int i = 1; i <= numat; ++i) {
          const long o = ijbo(i, i);
          for (int m = 1; m <= vorlan_c::iorbs(i); ++m)
            for (int l = 1; l <= m; ++l) p(o + m * (m - 1) / 2 + l) = m == l ? 0.9 + 0.01 * (i % 7) : 0.02 * (m - l);
          for (int j = 1; j < i; ++j) {
            const long b = ijbo(i, j);
            ++classes[b >= 0 ? 0 : -b];
            if (b >= 0)
              for (long q = 1; q <= static_cast<long>(vorlan_c::iorbs(i)) * vorlan_c::iorbs(j); ++q)
                p(b + q) = 0.01 * (q % 5);
          }
        }
        buildf(f, vorlan_c::partf, 0);
        ASSERT_FALSE(karerr);
        fock[k] = f;
        energy[k] = helecz();
        delete_vorlan_arrays();
      }
      for (int c : classes) EXPECT_GT(c, 500) << table_limit;
      ASSERT_EQ(fock[0].size(), fock[1].size());
      for (std::size_t k = 1; k <= fock[0].size(); ++k) EXPECT_NEAR(fock[0](k), fock[1](k), 1e-10) << k;
      EXPECT_NEAR(energy[0], energy[1], 1e-9);
      if (table_limit == 0.0) {
        swept = fock[0];
        swept_energy = energy[0];
      } else {
        for (std::size_t k = 1; k <= swept.size(); ++k) EXPECT_EQ(fock[0](k), swept(k)) << k;
        EXPECT_EQ(energy[0], swept_energy);
      }
    }
    vorlan_c::table_limit = 0.0;
  }
}

// The far pairs' inverse square roots without the divider, in the forms
// this processor has: within three units of the last place of 1 / sqrt(w)
// over the range of rho^2 + r^2 / a0^2 (1e-2 to 1e13).
TEST(VorlanKernels, InverseRootsWithinThreeUnitsOfTheLastPlace) {
#if defined(__x86_64__) && defined(__GNUC__)
  std::mt19937 random(11);
  std::uniform_real_distribution<double> exponent(-2.0, 13.0);
  std::vector<double> w(1 << 16), got(w.size());
  for (double& x : w) x = std::pow(10.0, exponent(random));
  auto check = [&](const char* form) {
    long worst = 0;
    for (std::size_t k = 0; k < w.size(); ++k) {
      const double exact = 1.0 / std::sqrt(w[k]);
      std::int64_t a, b;
      std::memcpy(&a, &got[k], 8);
      std::memcpy(&b, &exact, 8);
      worst = std::max<long>(worst, std::llabs(a - b));
    }
    EXPECT_LE(worst, 3) << form;
  };
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
    avx2_inverse_roots(w, got);
    check("AVX2");
  }
  if (__builtin_cpu_supports("avx512f")) {
    avx512_inverse_roots(w, got);
    check("AVX-512");
  }
#else
  GTEST_SKIP() << "no x86-64 vector forms";
#endif
}

// The terms of a pair of an sp atom and an s atom, either way round: those
// of the general pair kernel, bit for bit.
TEST(VorlanKernels, SpAtomWithAnSAtomAsTheGeneralKernel) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  for (int ni : {4, 1}) {
    SCOPED_TRACE(ni);
    const int nj = 5 - ni, ti = ni * (ni + 1) / 2, tj = nj * (nj + 1) / 2;
    std::vector<double> pii(ti), pjj(tj), pij(4), w(10);
    for (auto* v : {&pii, &pjj, &pij, &w})
      for (double& x : *v) x = value(random);
    std::vector<double> f[2][3];
    for (auto& side : f) {
      side[0].assign(ti, 0.5);
      side[1].assign(tj, -0.25);
      side[2].assign(4, 0.125);
    }
    int kr = 0;
    const View1<const double> vw(w.data(), 10);
    focd2z(ni, nj, f[0][0].data(), f[0][1].data(), f[0][2].data(), pii.data(), pjj.data(), pij.data(), vw, vw, false,
           kr);
    EXPECT_EQ(kr, 10);
    sps_for_vorlan(ni, pii.data(), pjj.data(), pij.data(), w.data(), f[1][0].data(), f[1][1].data(), f[1][2].data());
    for (int b = 0; b < 3; ++b)
      for (std::size_t k = 0; k < f[0][b].size(); ++k) EXPECT_EQ(f[1][b][k], f[0][b][k]) << b << " " << k;
  }
}

// The near pairs' integrals kept from one Fock build to the next give, bit
// for bit, the matrix of integrals recomputed at every build: with another
// density at the same geometry, after an atom has moved (they are made
// again), with every pair near, with all three classes, and with the lists.
TEST_F(VorlanTest, KeptIntegralsGiveTheRecomputedFock) {
  ASSERT_TRUE(conventional("PM6", thiol_water));
  const struct {
    const char* keys;
    double table_limit;
  } cases[] = {{"PM6 VORLAN 1SCF", 0.0}, {"PM6 VORLAN 1SCF CUTOF2=3 CUTOF1=5", 0.0},
               {"PM6 VORLAN 1SCF CUTOF2=3 CUTOF1=5", 1.0}};
  for (const auto& c : cases) {
    std::vector<Array1<double>> fock[2];
    for (int keep = 0; keep < 2; ++keep) {
      kept_integral_limit = keep ? 0.0 : 1.0;  // one byte: nothing is kept
      vorlan_c::table_limit = c.table_limit;
      ASSERT_TRUE(vorlan_job(c.keys, thiol_water));
      for (int build = 0; build < 3; ++build) {
        if (build == 2) coord(2, 8) += 0.05;
        hcore_for_vorlan();
        to_pairs(p0, p);
        if (build > 0)
          for (int k = 1; k <= mpack; ++k) p(k) *= 0.9;
        buildf(f, vorlan_c::partf, 0);
        fock[keep].push_back(f);
      }
      delete_vorlan_arrays();
    }
    for (int build = 0; build < 3; ++build) {
      ASSERT_EQ(fock[0][build].size(), fock[1][build].size());
      for (std::size_t k = 1; k <= fock[0][build].size(); ++k)
        EXPECT_EQ(fock[0][build](k), fock[1][build](k)) << c.keys << " " << c.table_limit << " build " << build;
    }
    EXPECT_NE(fock[1][1](1), fock[1][2](1));
  }
}

// A polymer cell: the self pairs of the atoms with their images and the
// stored image integrals give the conventional matrices; lists and table
// (both by nearest images) agree.
TEST_F(VorlanTest, PolymerCellInBothModes) {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/jobs/vorlan_scf/polyethylene.kar");
  std::string line, geometry;
  for (int n = 1; std::getline(in, line); ++n)
    if (n > 3 && !line.empty()) geometry += line + "\n";
  ASSERT_TRUE(conventional("PM6", geometry));
  Array1<double> table_f;
  for (int lists = 0; lists < 2; ++lists) {
    vorlan_c::table_limit = lists ? 1.0 : 0.0;
    ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", geometry));
    EXPECT_EQ(vorlan_c::lijbo, lists == 0);
    EXPECT_GE(ijbo(22, 1), 0);
    hcore_for_vorlan();
    // resonance integrals of images beyond the 7 A overlap cut-off are left out
    EXPECT_LT(largest_difference(h0, h), 1e-4);
    to_pairs(p0, p);
    buildf(f, vorlan_c::partf, 0);
    EXPECT_LT(largest_difference(f0, f), 1e-4);
    if (lists == 0) {
      table_f = f;
    } else {
      for (int k = 1; k <= mpack; ++k) EXPECT_EQ(f(k), table_f(k)) << k;
    }
    delete_vorlan_arrays();
  }
}

// Two waters drawn together within one calculation: the pairs that come
// near get blocks at the end of the storage, the old blocks stay where they
// were with their contents, the new blocks of p and f start at 0.
TEST_F(VorlanTest, NewNearPairsKeepEveryOldBlock) {
  const std::string two = std::string(water) + "O 5.0 1 0.0 1 0.0 1\nH 5.96 1 0.0 1 0.0 1\nH 4.76 1 0.93 1 0.0 1\n";
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF CUTOF2=4 CUTOF1=6", two));
  hcore_for_vorlan();  // first build of the calculation
  long before[7][7];
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) before[i][j] = ijbo(i, j);
  ASSERT_LT(ijbo(4, 1), 0);
  const int old = mpack;
  for (int k = 1; k <= old; ++k) p(k) = f(k) = 0.5 + k;
  for (int a = 4; a <= 6; ++a) coord(1, a) -= 2.0;  // oxygens 3 A apart
  hcore_for_vorlan();
  ASSERT_FALSE(karerr);
  EXPECT_GT(mpack, old);
  EXPECT_GE(static_cast<int>(p.size()), mpack);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      if (before[i][j] >= 0) {
        EXPECT_EQ(ijbo(i, j), before[i][j]);
      }
  EXPECT_GE(ijbo(4, 1), old);
  for (int k = 1; k <= old; ++k) {
    EXPECT_EQ(p(k), 0.5 + k);
    EXPECT_EQ(f(k), 0.5 + k);
  }
  for (int k = old + 1; k <= mpack; ++k) {
    EXPECT_EQ(p(k), 0.0);
    EXPECT_EQ(f(k), 0.0);
  }
  // the grown storage gives the conventional one-electron matrix
  ASSERT_TRUE(conventional("PM6", two));
  for (int a = 4; a <= 6; ++a) coord(1, a) -= 2.0;
  hcore();
  Array1<double> moved = h;
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF CUTOF2=4 CUTOF1=6", two));
  hcore_for_vorlan();
  for (int a = 4; a <= 6; ++a) coord(1, a) -= 2.0;
  hcore_for_vorlan();
  EXPECT_LT(largest_difference(moved, h), 1e-10);
}

// Made-up LMOs over atoms listed out of order: the density of mode 1 on a
// stored part, taken off again with mode -1, gives the part back; the
// order of an LMO's atoms does not matter.
TEST_F(VorlanTest, DensityModesUndoEachOther) {
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", thiol_water));
  using namespace vorlan_c;
  // LMO 1 on atoms 7, 2, 8 (O, S, H); LMO 2 on atoms 1 and 4 (C, H).
  const int lists[2][3] = {{7, 2, 8}, {1, 4, 0}};
  int atom_pos = 0, coef_pos = 0;
  for (int k = 1; k <= 2; ++k) {
    nncf(k) = atom_pos;
    ncocc(k) = coef_pos;
    ncf(k) = 0;
    for (int a : lists[k - 1]) {
      if (a == 0) continue;
      icocc(++atom_pos) = a;
      ++ncf(k);
      for (int m = 1; m <= iorbs(a); ++m) {
        const double v = std::sin(0.7 * coef_pos + k);
        cocc(++coef_pos) = v;
      }
    }
  }
  Array1<double> part(mpack), built(mpack), back(mpack), sorted(mpack);
  for (int k = 1; k <= mpack; ++k) part(k) = std::cos(0.3 * k);
  density_for_vorlan(built, 1, 2, part);
  density_for_vorlan(back, -1, 2, built);
  for (int k = 1; k <= mpack; ++k) EXPECT_NEAR(back(k), part(k), 1e-13) << k;
  // the same LMOs with their atoms ascending
  Array1<double> d0(mpack);
  density_for_vorlan(d0, 0, 2, part);
  const Array1<int> lists_as_read = icocc;
  const Array1<double> coefficients_as_read = cocc;
  // LMO 1 reordered to 2, 7, 8: its coefficient runs move with their atoms
  const int n2 = iorbs(2), n7 = iorbs(7);
  icocc(1) = 2;
  icocc(2) = 7;
  for (int m = 1; m <= n2; ++m) cocc(m) = coefficients_as_read(n7 + m);
  for (int m = 1; m <= n7; ++m) cocc(n2 + m) = coefficients_as_read(m);
  density_for_vorlan(sorted, 0, 2, part);
  for (int k = 1; k <= mpack; ++k) EXPECT_NEAR(sorted(k), d0(k), 1e-14) << k;
  // nocc 0: nothing with mode 0, the stored part with mode 1
  density_for_vorlan(built, 0, 0, part);
  density_for_vorlan(back, 1, 0, part);
  for (int k = 1; k <= mpack; ++k) {
    EXPECT_EQ(built(k), 0.0);
    EXPECT_NEAR(back(k), part(k), 1e-15);
  }
}

// An LMO that lists an atom twice (as a damaged density file could): the
// density adds to that atom's own block only, each entry's term twice.
TEST_F(VorlanTest, AtomListedTwiceTouchesOnlyItsOwnBlock) {
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", thiol_water));
  using namespace vorlan_c;
  const int atom = 7, n = iorbs(atom);  // oxygen
  nncf(1) = 0;
  ncocc(1) = 0;
  ncf(1) = 2;
  icocc(1) = icocc(2) = atom;
  for (int m = 1; m <= 2 * n; ++m) cocc(m) = 0.1 * m;
  Array1<double> d(mpack), none(mpack);
  density_for_vorlan(d, 0, 1, none);
  const long o = ijbo(atom, atom);
  for (long k = 1; k <= mpack; ++k) {
    if (k > o && k <= o + n * (n + 1) / 2) {
      const long t = k - o;
      int m = 1;
      while (m * (m + 1) / 2 < t) ++m;
      const int l = static_cast<int>(t - m * (m - 1) / 2);
      const double expected = 2.0 * 2.0 * (cocc(m) * cocc(l) + cocc(n + m) * cocc(n + l));
      EXPECT_NEAR(d(k), expected, 1e-14) << k;
    } else {
      EXPECT_EQ(d(k), 0.0) << k;
    }
  }
}

// RAPID's split: the fixed part of the Fock matrix (mode -1) and the build
// on top of it (mode 1) give the full matrix back when nothing moves; the
// core Hamiltonian rebuilt after moving only the listed atoms (mode 1) is
// the full one of the new geometry.
TEST_F(VorlanTest, SplitBuildsGiveTheFullMatrices) {
  ASSERT_TRUE(conventional("PM6", thiol_water));
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", thiol_water));
  using namespace vorlan_c;
  partp.allocate_fill(0.0, mpack);
  parth.allocate_fill(0.0, mpack);
  partf.allocate_fill(0.0, mpack);
  hcore_for_vorlan();
  to_pairs(p0, p);
  Array1<double> full(mpack);
  buildf(full, partf, 0);
  kopt(1) = 0;  // no atom in the reduced set
  buildf(partf, full, -1);
  Array1<double> again(mpack);
  buildf(again, partf, 1);
  for (int k = 1; k <= mpack; ++k) EXPECT_NEAR(again(k), full(k), 1e-10) << k;
  // atoms 3 and 8 in the reduced set: the same
  kopt(1) = 3;
  kopt(2) = 8;
  kopt(3) = 0;
  buildf(partf, full, -1);
  buildf(again, partf, 1);
  for (int k = 1; k <= mpack; ++k) EXPECT_NEAR(again(k), full(k), 1e-10) << k;

  // core Hamiltonian: split with atoms 3 and 8 moving, then move them
  numred = 2;
  jopt(1) = 3;
  jopt(2) = 8;
  mode = -1;
  hcore_for_vorlan();
  for (int a : {3, 8}) {
    coord(1, a) += 0.05;
    coord(3, a) -= 0.03;
  }
  mode = 1;
  hcore_for_vorlan();
  const Array1<double> split = h;
  const double split_nuclear = enuclr;
  mode = 0;
  hcore_for_vorlan();
  for (int k = 1; k <= mpack; ++k) EXPECT_NEAR(split(k), h(k), 1e-10) << k;
  EXPECT_NEAR(split_nuclear, enuclr, 1e-10);
}

// Storage that grows with the atoms: the full pair table (4 numat^2 bytes)
// only while it is small beside the pair lists, and an estimate of the
// whole that a water box of 51,840 atoms keeps under 8 GB.  Sizes only,
// nothing allocated beyond the atoms' orbital counts.
TEST_F(VorlanTest, StorageGrowsWithTheAtoms) {
  auto chain = [](int waters) {
    std::string g;
    for (int w = 0; w < waters; ++w) {
      const double x = 3.1 * w;
      g += "O " + std::to_string(x) + " 0 0 0 0 0\nH " + std::to_string(x + 0.96) + " 0 0 0 0 0\nH " +
           std::to_string(x - 0.24) + " 0 0.93 0 0 0\n";
    }
    return g;
  };
  struct Case {
    const char* what;
    std::string geometry;
    bool table;
    double most_bytes;  // estimate at most
  };
  const Case cases[] = {
      {"droplet of 400 waters", droplet(400), true, 0.4e9},
      {"droplet of 3,000 waters", droplet(3000), false, 1.6e9},
      {"chain of 3,000 waters", chain(3000), false, 0.8e9},
      {"droplet of 17,280 waters", droplet(17280), false, 8.0e9},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(std::count(c.geometry.begin(), c.geometry.end(), '\n'));
    capacity_for(n);
    ASSERT_TRUE(job("PM6 VORLAN 1SCF", c.geometry)) << c.what;
    ASSERT_EQ(size_vorlan_arrays(), 0) << c.what;
    EXPECT_EQ(vorlan_c::lijbo, c.table) << c.what;
    EXPECT_LT(vorlan_bytes(), c.most_bytes) << c.what;
    delete_vorlan_arrays();
  }
}

}  // namespace
}  // namespace karvo::vorlan_test
