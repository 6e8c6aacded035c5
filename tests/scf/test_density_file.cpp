// The density file: both forms, both wavefunctions, and every failure.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "model.h"

namespace karvo::test {
namespace {

// Exercises den_in_out, which writes the density when passed 1 and reads it back when passed 0. A
// test sets the molecule, fills the alpha and beta arrays, writes, sets the molecule the reader is
// to see, and reads. The two sides share only the file and global module state, so the order of
// these calls matters. Results are judged by the arrays, the karerr flag and the text captured
// from the output.
class DensityFile : public ::testing::Test {
 protected:
  void SetUp() override { set_molecule(4, 3, false, ""); }
  void TearDown() override {
    files::close_unit(chanel_c::iden);
    // The read-only test leaves the file at 0444; restoring the mode here also covers a test that
    // an ASSERT ended early.
    chmod(name.c_str(), 0644);
    std::remove(name.c_str());
  }
  // Clears karerr, so a later check sees only what follows this call, and copies name into
  // density_fn, so a changed name takes effect only here. Four orbitals give mpack = 4 * 5 / 2 =
  // 10 packed elements.
  void set_molecule(int norbs, int numat, bool uhf, const std::string& keywords) {
    using namespace common_arrays_c;
    molkst_c::norbs = norbs;
    molkst_c::numat = numat;
    molkst_c::mpack = norbs * (norbs + 1) / 2;
    molkst_c::uhf = uhf;
    molkst_c::vorlan = false;
    molkst_c::karerr = false;
    molkst_c::keywrd = fixed(" " + keywords, 241);
    chanel_c::density_fn = fixed(name, 241);
    for (auto* a : {&p, &pa, &pb}) a->allocate(molkst_c::mpack);
  }
  // Distinct values that need all 17 digits.
  void fill() {
    using namespace common_arrays_c;
    for (int k = 1; k <= molkst_c::mpack; ++k) {
      pa(k) = 1.0 / (3.0 + k) - 1.0e-7 * k;
      // Negative and large (-25000 for k = 1), so beta values cannot pass for alpha ones.
      pb(k) = -2.0 / (7.0 + k) * 1.0e5;
    }
  }
  void clear() {
    for (auto* a : {&common_arrays_c::p, &common_arrays_c::pa, &common_arrays_c::pb}) a->fill(0.0);
  }
  std::string name = test_file("scf") + ".den";
  OutputFile out{"density_file"};
};

TEST_F(DensityFile, RoundTripInEitherFormAndWavefunction) {
  using namespace common_arrays_c;
  for (bool uhf : {false, true})
    for (const char* written : {"", "DENOUTF"})
      for (const char* reading : {"", "DENOUTF"}) {
        set_molecule(4, 3, uhf, written);
        fill();
        // Copies, because the arrays are cleared before the read.
        const Array1<double> wa = pa, wb = pb;
        den_in_out(1);
        ASSERT_FALSE(molkst_c::karerr);
        // The reading keyword may differ from the writing one, so either form must load whichever
        // is requested.
        set_molecule(4, 3, uhf, reading);
        clear();
        den_in_out(0);
        ASSERT_FALSE(molkst_c::karerr) << uhf << " '" << written << "' '" << reading << "'";
        for (int k = 1; k <= molkst_c::mpack; ++k) {
          EXPECT_EQ(pa(k), wa(k));
          if (uhf) {
            EXPECT_EQ(pb(k), wb(k));
            EXPECT_EQ(p(k), wa(k) + wb(k));
          } else {
            EXPECT_EQ(p(k), 2.0 * wa(k));
            EXPECT_EQ(pb(k), 0.0);
          }
        }
      }
}

TEST_F(DensityFile, RestrictedJobReadsTheAlphaDensityOfAnUnrestrictedFile) {
  set_molecule(4, 3, true, "");
  fill();
  den_in_out(1);
  set_molecule(4, 3, false, "");
  clear();
  den_in_out(0);
  ASSERT_FALSE(molkst_c::karerr);
  // Element 2 of alpha is 1/5 - 2e-7, and the restricted total is twice that.
  EXPECT_EQ(common_arrays_c::p(2), 2.0 * (1.0 / 5.0 - 2.0e-7));
}

TEST_F(DensityFile, FailuresAreReported) {
  struct Case {
    const char* what;
    int norbs_written, numat_written;
    bool uhf_written;
    int norbs_read, numat_read;
    bool uhf_read;
    const char* output;
  };
  const Case cases[] = {
      {"other orbital count", 5, 3, false, 4, 3, false, "  Density file read in does not match current data set"},
      {"other atom count", 4, 2, false, 4, 3, false, "  Density file read in does not match current data set"},
      {"more orbitals than the file holds", 3, 3, false, 4, 3, false,
       "  Density file read in does not match current data set"},
      {"no beta density", 4, 3, false, 4, 3, true, " Beta Density Restart File missing or corrupt"},
  };
  for (const Case& t : cases) {
    set_molecule(t.norbs_written, t.numat_written, t.uhf_written, "");
    fill();
    den_in_out(1);
    // Also resets karerr, so the flag checked below comes from the read.
    set_molecule(t.norbs_read, t.numat_read, t.uhf_read, "");
    den_in_out(0);
    EXPECT_TRUE(molkst_c::karerr) << t.what;
    EXPECT_TRUE(out.has(std::string(t.output) + "\n")) << t.what;
  }
  EXPECT_TRUE(out.has(" (Most likely the previous job did not use UHF)\n"));
}

TEST_F(DensityFile, MissingFileIsReportedAndNotCreated) {
  std::remove(name.c_str());
  den_in_out(0);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(out.has(" Density Restart File missing or corrupt\n"));
  EXPECT_FALSE(files::file_exists(name));
}

TEST_F(DensityFile, OrbitalCountOutsideItsRangeMeansACorruptFile) {
  for (int count : {0, 100000}) {
    files::open_unit(chanel_c::iden, name, "replace", "unformatted");
    files::Record r;
    // Ten reals follow, as four orbitals need, and the atom count matches, leaving the orbital
    // count as the only wrong entry.
    r.i4(count).i4(3);
    for (int k = 0; k < 10; ++k) r.r8(0.5);
    files::write_record(chanel_c::iden, r);
    files::close_unit(chanel_c::iden);
    set_molecule(4, 3, false, "");
    den_in_out(0);
    EXPECT_TRUE(molkst_c::karerr) << count;
  }
  EXPECT_EQ(out.count(" Density Restart File missing or corrupt"), 2);
  // Both counts also differ from 4, so the range test has to come before the comparison with the
  // molecule.
  EXPECT_FALSE(out.has("does not match"));
}

TEST_F(DensityFile, ReadOnlyFileCanBeRead) {
  fill();
  den_in_out(1);
  chmod(name.c_str(), 0444);
  clear();
  den_in_out(0);
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_EQ(common_arrays_c::pa(1), 0.25 - 1.0e-7);
}

TEST_F(DensityFile, WriteErrorIsReported) {
  name = "no_such_directory/scf.den";
  // Needed again to carry the new name into density_fn.
  set_molecule(4, 3, false, "");
  fill();
  den_in_out(1);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(out.has(" Cannot write density matrix to file\n"));
}

}  // namespace
}  // namespace karvo::test
