// Housekeeping of the LMO store: packing and re-cutting keep every LMO,
// stores that run short take the density-file round trip, the RAPID
// reordering, and the normalisation check.
#include <gtest/gtest.h>

#include <filesystem>

#include "lmo_fixture.h"

namespace karvo::test {
namespace {

class Housekeeping : public LmoStoreTest {
 protected:
  void set_up(int atom_room, int c_room) {
    molecule({4, 1, 1, 4, 1, 1, 9, 1}, 16, "");
    lmos({{1, 2}, {1, 3}, {1, 4}, {4, 5}, {4, 6}, {7, 1, 4}, {7}, {7, 8}},
         {{1, 2}, {1, 3}, {1, 4}, {4, 5}, {4, 6}, {7, 8}, {7, 2, 3, 5}, {7}, {7}, {7}, {7}, {1}, {4}, {7}},
         atom_room, c_room);
    molkst_c::numcal = ++calculation;
    molkst_c::step_num = 1;
    vorlan_c::thresh = 1.0e-6;
    vorlan_c::numred = molkst_c::numat;
  }
  // tidy on both sets as the SCF calls it; false when the stores ran short.
  bool tidy_both() {
    using namespace vorlan_c;
    tidy(noccupied, ncf, icocc, icocc_dim, cocc, cocc_dim, nncf, ncocc, lno, mn, 1);
    if (molkst_c::karerr) return false;
    tidy(nvirtual, nce, icvir, icvir_dim, cvir, cvir_dim, nnce, ncvir, lnv, mn, 2);
    return !molkst_c::karerr;
  }
  int lno = 0, lnv = 0, mn = 0;
  static inline int calculation = 0;
};

TEST_F(Housekeeping, TidyRecutsWithoutChangingAnyLmo) {
  for (int room : {5, 10, 40}) {
    set_up(room, 2 * room + 1);
    // A negligible atom is dropped from LMO 6 (its weight below thresh).
    const long at = vorlan_c::ncocc(6) + 9 + 4;
    for (int m = 1; m <= 4; ++m) vorlan_c::cocc(at + m) = 1.0e-4;
    auto occ = lmos_of(occupied_store());
    const auto vir = lmos_of(virtual_store());
    ASSERT_TRUE(tidy_both()) << room;
    occ[5].atoms.pop_back();
    occ[5].c.resize(occ[5].c.size() - 4);
    EXPECT_EQ(lmos_of(occupied_store()), occ) << room;
    EXPECT_EQ(lmos_of(virtual_store()), vir) << room;
    EXPECT_EQ(lno, 2 + 2 + 2 + 2 + 2 + 2 + 1 + 2);
    expect_slots_sound(occupied_store());
    expect_slots_sound(virtual_store());
    // The room is shared out: every LMO but the first has at least the
    // average free room behind it (or a full-size slot).
    const auto s = occupied_store();
    const int free_atoms = (s.ic_dim - lno) / s.n;
    for (int i = 2; i < s.n; ++i)
      EXPECT_TRUE(s.nn(i + 1) - s.nn(i) - s.nc(i) >= free_atoms || s.nn(i + 1) - s.nn(i) == molkst_c::numat) << i;
    EXPECT_EQ(s.nn(1), 0);
    EXPECT_EQ(s.ncm(1), 0);
    // A second call changes nothing more.
    ASSERT_TRUE(tidy_both());
    EXPECT_EQ(lmos_of(occupied_store()), occ);
  }
}

TEST_F(Housekeeping, StoresTooSmallTakeTheFileRoundTrip) {
  using namespace vorlan_c;
  // 30 atoms: no free room, so the room test asks for more.
  std::vector<int> orbitals(30, 1);
  orbitals[0] = 4;
  molecule(orbitals, 30, "");
  std::vector<std::vector<int>> occ, vir;
  for (int i = 2; i <= 15; ++i) occ.push_back({1, i});
  occ.push_back({16, 17});
  for (int i = 2; i <= 19; ++i) vir.push_back({i, 1});
  lmos(occ, vir, 0, 0);
  molkst_c::numcal = ++calculation;
  thresh = 1.0e-8;
  const auto o = lmos_of(occupied_store()), v = lmos_of(virtual_store());
  const int dims[4] = {icocc_dim, cocc_dim, icvir_dim, cvir_dim};
  int rounds = 0;
  // The caller's enlarge-and-retry loop.
  while (!tidy_both()) {
    ASSERT_TRUE(std::filesystem::exists(density));
    ++rounds;
    for (int* d : {&icocc_dim, &cocc_dim, &icvir_dim, &cvir_dim}) *d = static_cast<int>(std::lround(*d * 1.6f));
    icocc.allocate(icocc_dim);
    cocc.allocate(cocc_dim);
    icvir.allocate(icvir_dim);
    cvir.allocate(cvir_dim);
    molkst_c::karerr = false;
    pinout(0);
    ASSERT_FALSE(molkst_c::karerr) << out.text();
    ASSERT_LT(rounds, 10);
  }
  EXPECT_GE(rounds, 1);
  EXPECT_GT(icocc_dim, dims[0]);
  EXPECT_GT(cvir_dim, dims[3]);
  EXPECT_EQ(lmos_of(occupied_store()), o);
  EXPECT_EQ(lmos_of(virtual_store()), v);
  expect_slots_sound(occupied_store());
  expect_slots_sound(virtual_store());
}

TEST_F(Housekeeping, RapidStepPutsLmosOnMovingAtomsFirst) {
  using namespace vorlan_c;
  set_up(4, 9);
  const auto occ = lmos_of(occupied_store()), vir = lmos_of(virtual_store());
  numred = 2;
  jopt.allocate_fill(0, molkst_c::numat);
  jopt(1) = 4;
  jopt(2) = 8;
  ASSERT_TRUE(tidy_both());  // first step of the calculation: no reordering
  EXPECT_EQ(lmos_of(occupied_store()), occ);
  molkst_c::step_num = 2;
  ASSERT_TRUE(tidy_both());
  // Occupied: LMOs whose first or second atom is 4 or 8 (3, 4, 5, 8) first;
  // LMO 6 has atom 4 only in third place.
  const std::vector<int> occ_order = {3, 4, 5, 8, 1, 2, 6, 7};
  const std::vector<int> vir_order = {3, 4, 5, 6, 13, 1, 2, 7, 8, 9, 10, 11, 12, 14};
  const auto now_occ = lmos_of(occupied_store()), now_vir = lmos_of(virtual_store());
  ASSERT_EQ(now_vir.size(), vir_order.size());
  for (std::size_t q = 0; q < occ_order.size(); ++q) EXPECT_EQ(now_occ[q], occ[occ_order[q] - 1]) << q;
  for (std::size_t q = 0; q < vir_order.size(); ++q) EXPECT_EQ(now_vir[q], vir[vir_order[q] - 1]) << q;
  EXPECT_EQ(nelred, 8);
  EXPECT_EQ(norred, 5 + 4);
  expect_slots_sound(occupied_store());
  expect_slots_sound(virtual_store());
  // Once per step only.
  ASSERT_TRUE(tidy_both());
  EXPECT_EQ(lmos_of(occupied_store()), now_occ);
  numred = 0;
}

TEST_F(Housekeeping, CheckNormalisesAndStopsWhenFarOff) {
  using namespace vorlan_c;
  struct Case {
    double scale2, scale5;
    bool report, details;
  };
  // Deviations |1 - N| summed over the set: 0.07 passes, 0.19 and 0.2 are
  // reported (with the LMO off by 0.2 in detail), and so is an LMO that
  // has lost every coefficient.
  for (const Case& c : {Case{std::sqrt(1.04), std::sqrt(0.97), false, false},
                        Case{std::sqrt(1.1), std::sqrt(0.91), true, false}, Case{std::sqrt(1.2), 1.0, true, true},
                        Case{0.0, 1.0, true, true}}) {
    set_up(1, 1);
    ws.allocate_fill(0.0, molkst_c::norbs);
    for (long q = ncocc(2) + 1; q <= ncocc(3); ++q) cocc(q) *= c.scale2;
    for (long q = ncocc(5) + 1; q <= ncocc(6); ++q) cocc(q) *= c.scale5;
    OutputFile log{"check"};
    check(noccupied, nncf, ncf, icocc, icocc_dim, iorbs, ncocc, cocc, cocc_dim);
    EXPECT_EQ(molkst_c::karerr, c.report) << c.scale2;
    EXPECT_EQ(log.has(" ERROR DETECTED IN SUBROUTINE CHECK"), c.report);
    if (c.details) {
      EXPECT_TRUE(log.has("  DETAILS OF LMO     2")) << log.text();
    }
    EXPECT_NEAR(ws(2), c.scale2 * c.scale2, 1e-12);
    const auto now = lmos_of(occupied_store());
    for (std::size_t l = 0; l < now.size(); ++l) {
      double n = 0.0;
      for (double x : now[l].c) n += x * x;
      EXPECT_NEAR(n, l == 1 && c.scale2 == 0.0 ? 0.0 : 1.0, 1e-12) << l;
    }
    molkst_c::karerr = false;
  }
}

}  // namespace
}  // namespace karvo::test
