// The density file of localized-orbital runs: the round trip, the stores
// grown to what a file holds, and every kind of bad file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lmo_fixture.h"

namespace karvo::test {
namespace {

// Exercises pinout, where pinout(1) writes the LMO stores and bond lists to the density file and
// pinout(0) reads them back. The fixture builds one small molecule with known LMOs, and its byte
// helpers let a test save a written file and put back a damaged or foreign one. Tests take their
// snapshots with lmos_of before the stores are overwritten, then compare after the read. A failed
// read shows up in molkst_c::karerr, which is global and has to be cleared before the next
// attempt.
class LmoFile : public LmoStoreTest {
 protected:
  // Water-like pair of atoms and a sulfur: 1 + 4 + 1 + 9 orbitals, 8 electrons.
  void set_up() {
    molecule({1, 4, 1, 9}, 8, "");
    // Several lists name a higher atom before a lower one, so a read that sorted the atoms would
    // be noticed. The free room of 3 and 7 leaves gaps that packing must close.
    lmos({{2, 1}, {2, 3}, {2}, {4, 2, 3}}, {{2, 1}, {2, 3}, {4}, {4, 1, 2, 3}, {4}, {3}, {1}, {4, 2}, {2}, {4}, {4}},
         3, 7);
    common_arrays_c::nbonds(2) = 10;
    // Gives partners 3, 4, 1 in turn (j = 1, 2, 3), which skips atom 2 itself.
    for (int j = 1; j <= 10; ++j) common_arrays_c::ibonds(j, 2) = j % 3 + 1 + (j % 3 >= 1);
    common_arrays_c::nbonds(1) = 1;
    common_arrays_c::ibonds(1, 1) = 2;
  }
  std::vector<unsigned char> bytes() const {
    std::ifstream in(density, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Truncation matters: a shorter file must not keep the tail of the previous one, and an empty
  // vector has to leave a file of zero length.
  void write_bytes(const std::vector<unsigned char>& b) const {
    std::ofstream o(density, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
};

TEST_F(LmoFile, WriteThenReadRestoresEveryLmoPacked) {
  set_up();
  const auto occ = lmos_of(occupied_store()), vir = lmos_of(virtual_store());
  const int occ_dim = vorlan_c::icocc_dim, cocc_dim = vorlan_c::cocc_dim;
  pinout(1);
  ASSERT_FALSE(molkst_c::karerr);
  // Scramble the store and the bond lists, then read back.
  vorlan_c::cocc.fill(9.0);
  vorlan_c::cvir.fill(9.0);
  vorlan_c::icocc.fill(1);
  vorlan_c::ncf.fill(0);
  common_arrays_c::nbonds.fill(0);
  // A marker in the tenth place, which the read must leave alone.
  common_arrays_c::ibonds(10, 2) = 77;
  pinout(0);
  ASSERT_FALSE(molkst_c::karerr) << out.text();
  EXPECT_EQ(lmos_of(occupied_store()), occ);
  EXPECT_EQ(lmos_of(virtual_store()), vir);
  // Packed from offset 0, no room between; stores large enough keep their size.
  long at = 0, c = 0;
  // Each start is the sum of the sizes before it. LMO 1 on atoms 2 and 1 has 4 + 1 coefficients,
  // so LMO 2 starts at atom offset 2 and coefficient offset 5.
  for (int k = 1; k <= vorlan_c::noccupied; ++k) {
    EXPECT_EQ(vorlan_c::nncf(k), at);
    EXPECT_EQ(vorlan_c::ncocc(k), c);
    at += occ[k - 1].atoms.size();
    c += occ[k - 1].c.size();
  }
  EXPECT_EQ(vorlan_c::icocc_dim, occ_dim);
  EXPECT_EQ(vorlan_c::cocc_dim, cocc_dim);
  // Ten bonds: the count and the first nine come back, the tenth stays.
  EXPECT_EQ(common_arrays_c::nbonds(2), 10);
  EXPECT_EQ(common_arrays_c::nbonds(1), 1);
  for (int j = 1; j <= 9; ++j) EXPECT_EQ(common_arrays_c::ibonds(j, 2), j % 3 + 1 + (j % 3 >= 1));
  EXPECT_EQ(common_arrays_c::ibonds(10, 2), 77);
}

TEST_F(LmoFile, StoresTooSmallGrowBy1Point6) {
  set_up();
  const auto occ = lmos_of(occupied_store()), vir = lmos_of(virtual_store());
  pinout(1);
  // Stores just large enough for the LMOs: less than 1.6 times their atoms.
  const long s_occ = 2 + 2 + 1 + 3, s_vir = 2 + 2 + 1 + 4 + 1 + 1 + 1 + 2 + 1 + 1 + 1;
  // Zeroed index arrays make sure the counts and starts compared below come from the file.
  vorlan_c::ncf.allocate_fill(0, vorlan_c::noccupied + 1);
  vorlan_c::nncf.allocate_fill(0, vorlan_c::noccupied + 1);
  vorlan_c::ncocc.allocate_fill(0, vorlan_c::noccupied + 1);
  // Exactly the 8 atoms of the occupied set, yet still below the 1.6-fold room, so the read has to
  // enlarge it.
  vorlan_c::icocc_dim = static_cast<int>(s_occ);
  vorlan_c::icocc.allocate(s_occ);
  // Too few for the 28 occupied coefficients (5 + 5 + 4 + 14).
  vorlan_c::cocc_dim = 20;
  vorlan_c::cocc.allocate(20);
  pinout(0);
  ASSERT_FALSE(molkst_c::karerr) << out.text();
  // Integer arithmetic: 64 / 5 gives 12.
  EXPECT_EQ(vorlan_c::icocc_dim, 8 * s_occ / 5);
  // The coefficient store grows by the same ratio, from 20 to 32.
  EXPECT_EQ(vorlan_c::cocc_dim, std::lround(20.0f * 1.6f * s_occ / static_cast<float>(s_occ)));
  EXPECT_EQ(static_cast<long>(vorlan_c::icocc.size()), vorlan_c::icocc_dim);
  EXPECT_EQ(static_cast<long>(vorlan_c::cocc.size()), vorlan_c::cocc_dim);
  // The virtual stores were not cut down, so only the lower bound 136 / 5 = 27 is required.
  EXPECT_GE(vorlan_c::icvir_dim, 8 * s_vir / 5);
  EXPECT_EQ(lmos_of(occupied_store()), occ);
  EXPECT_EQ(lmos_of(virtual_store()), vir);
}

TEST_F(LmoFile, MissingFileEndsTheJob) {
  set_up();
  pinout(0);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(out.has("           FILE " + density + " IS MISSING")) << out.text();
  // The unit must not stay open after the failure.
  EXPECT_FALSE(files::is_open(chanel_c::iden));
}

// Files cut short or from another molecule: each gives its message.
TEST_F(LmoFile, BadFilesGiveTheirMessages) {
  set_up();
  pinout(1);
  const std::vector<unsigned char> good = bytes();
  struct Case {
    const char* what;
    std::vector<unsigned char> file;
    std::string output, error;
  };
  std::vector<unsigned char> other_orbitals = good;
  std::vector<Case> cases = {
      {"empty", {}, " FILE " + density + " EXISTS, BUT IS FAULTY", "DENSITY file is faulty"},
      {"cut in record 1", {good.begin(), good.begin() + 10}, " EXISTS, BUT IS FAULTY", "DENSITY file is faulty"},
      {"cut in the coefficients", {good.begin(), good.end() - 12}, " OLDENS FILE FOR " + density + " IS CORRUPT",
       "DENSITY file is corrupt"},
  };
  // Another molecule: more LMOs in record 1, an atom beyond numat, other
  // orbital counts.
  {
    set_up();
    // Ten electrons instead of eight make five occupied and ten virtual LMOs over the same 15
    // orbitals.
    molecule({1, 4, 1, 9}, 10, "");
    lmos({{2, 1}, {2, 3}, {2}, {4, 2, 3}, {4}}, {{2, 1}, {2, 3}, {4}, {4, 1, 2, 3}, {4}, {3}, {1}, {4, 2}, {2}, {4}}, 3,
         7);
    pinout(1);
    cases.push_back({"more electrons", bytes(), " Density file read in does not match current data set",
                     " Density file read in does not match current data set"});
    molecule({1, 4, 1, 9, 1}, 8, "");
    // The occupied count stays at four, but atom 5 appears in occupied LMO 2 and in the added
    // virtual LMO.
    lmos({{2, 1}, {2, 5}, {2}, {4, 2, 3}}, {{2, 1}, {2, 3}, {4}, {4, 1, 2, 3}, {4}, {3}, {1}, {4, 2}, {2}, {4}, {4}, {5}},
         3, 7);
    pinout(1);
    cases.push_back({"an atom more", bytes(), " Density file read in does not match current data set",
                     " Density file read in does not match current data set"});
    // Atoms, electrons and LMO lists agree with set_up; only the orbitals of atoms 1 and 2 are
    // swapped. Occupied LMO 2 then has 1 + 1 coefficients where the current molecule expects 4 +
    // 1.
    molecule({4, 1, 1, 9}, 8, "");
    lmos({{2, 1}, {2, 3}, {2}, {4, 2, 3}}, {{2, 1}, {2, 3}, {4}, {4, 1, 2, 3}, {4}, {3}, {1}, {4, 2}, {2}, {4}, {4}},
         3, 7);
    pinout(1);
    cases.push_back({"other orbitals", bytes(), " Density file read in does not match current data set",
                     " Density file read in does not match current data set"});
  }
  for (const Case& c : cases) {
    // Brings back the molecule the file is judged against, since the cases above replaced it.
    set_up();
    write_bytes(c.file);
    // A separate log for each case, so a message from an earlier one cannot satisfy the check.
    OutputFile log{std::string("bad_") + c.what};
    pinout(0);
    EXPECT_TRUE(molkst_c::karerr) << c.what;
    EXPECT_TRUE(log.has(c.output)) << c.what << "\n" << log.text();
    molkst_c::karerr = false;
  }
}

TEST_F(LmoFile, PinoutPrintsAfterReadAndWriteOnly) {
  set_up();
  molkst_c::keywrd = fixed(" PINOUT", 241);
  pinout(1);
  pinout(0);
  // Two calls, each printing the heading once for the occupied and once for the virtual set.
  EXPECT_EQ(out.count(" LOCALIZED MOLECULAR ORBITALS"), 4);
  std::filesystem::remove(density);
  pinout(0);
  // The count is unchanged because the failed read prints no LMOs.
  EXPECT_EQ(out.count(" LOCALIZED MOLECULAR ORBITALS"), 4);
}

}  // namespace
}  // namespace karvo::test
