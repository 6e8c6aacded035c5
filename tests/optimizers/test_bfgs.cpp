// The BFGS optimiser: the same minimum as eigenvector following, its
// exits, and its restart record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "opt_fixture.h"
#include "program_run.h"

namespace karvo::opt_test {
namespace {

// Each row after the first gives a value and a 1 or 0 flag for length, angle and torsion, then the
// atoms they refer to. Six values carry a 1, and the unequal O-H lengths and angles start the
// search away from a symmetric structure.
const char* h2o2 =
    "O\n"
    "O  1.40 1\n"
    "H  1.00 1  100.0 1  0.0 0  2 1\n"
    "H  0.95 1  105.0 1  130.0 1  1 2 3\n";
const char* water = "O\nH  1.10 1\nH  0.90 1  130.0 1  0.0 0  1 2\n";

class BfgsTest : public OptTest {
 public:
  // expect_same_point picks its tolerance by position, so the order must stay three distances, two
  // angles, then the torsion. The torsion loses its sign because a structure and its mirror image,
  // say 130 and -130 degrees, have the same heat.
  std::vector<double> geometry(const Result& r) const {
    return {distance(r, 1, 2), distance(r, 2, 3), distance(r, 1, 4), angle(r, 1, 2, 3), angle(r, 2, 1, 4),
            std::fabs(dihedral(r, 3, 2, 1, 4))};
  }
  void expect_same_point(const Result& r, const Result& ref) {
    EXPECT_NEAR(r.heat, ref.heat, 0.002);
    const std::vector<double> a = geometry(r), b = geometry(ref);
    // Indices 0 to 2 are lengths held to 0.001, 3 and 4 angles held to 0.1 degree, and 5 the
    // torsion held to 0.5 degree.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], i < 3 ? 0.001 : i < 5 ? 0.1 : 0.5) << i;
  }
};

TEST_F(BfgsTest, EveryOptimiserFindsTheMinimumOfEigenvectorFollowing) {
  // Without BFGS or DFP among the keywords, run_optimiser sends this six-variable job to ef, which
  // gives the reference point.
  const Result ref = optimise("AM1 GNORM=0.01", h2o2);
  ASSERT_EQ(ref.code, 15);
  // PRECISE: at GNORM=0.01 the default SCF criterion leaves enough noise in the
  // heat that the line searches of some BLAS kernels stall at 0.045.
  for (const char* keys : {"AM1 BFGS GNORM=0.01 PRECISE", "AM1 DFP GNORM=0.01 PRECISE", "AM1 BFGS GNORM=0.01 NOMALUN PRECISE"}) {
    SCOPED_TRACE(keys);
    const Result r = optimise(keys, h2o2);
    ASSERT_FALSE(r.failed);
    // Any of these three codes is accepted as a normal end; the comparison with the reference then
    // decides whether the point is right.
    EXPECT_TRUE(r.code == 3 || r.code == 6 || r.code == 8) << r.code;
    expect_same_point(r, ref);
  }
}

TEST_F(BfgsTest, Exits) {
  struct Case {
    const char* keys;
    const char* geometry;
    int code;
    const char* printed;
  } cases[] = {
      {"AM1 BFGS", "H\nH  0.80 1\n", 14, " ONLY ONE VARIABLE, THEREFORE ENERGY A MINIMUM"},
      {"AM1 BFGS GNORM=1000", water, 2, ""},
      {"AM1 BFGS GNORM=0.001", water, 6, "  GNORM HAS BEEN SET TOO LOW, RESET TO 0.01"},
      {"AM1 BFGS CYCLES=2", water, -1, "     EXCESS NUMBER OF OPTIMIZATION CYCLES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Taking the length before the run limits the search to this case's own output, so a message
    // from an earlier case cannot satisfy it.
    const std::size_t from = output().size();
    const Result r = optimise(c.keys, c.geometry);
    ASSERT_FALSE(r.failed);
    EXPECT_EQ(r.code, c.code);
    EXPECT_NE(said_since(from).find(c.printed), std::string::npos);
  }
  // H2 at its minimum: AM1 0.677 Angstrom
  EXPECT_NEAR(optimise("AM1 BFGS", "H\nH  0.80 1\n").x[0], 0.677, 0.002);
}

TEST_F(BfgsTest, StoppedByCyclesResumesWithRestart) {
  const Result ref = optimise("AM1 BFGS GNORM=0.01", water);
  // The reference run may have left a restart file, so it is removed to make the later existence
  // check prove that the stopped run wrote one.
  std::filesystem::remove(path("job.res"));
  const std::size_t from = output().size();
  const Result stopped = optimise("AM1 BFGS GNORM=0.01 CYCLES=2", water);
  EXPECT_EQ(stopped.code, -1);
  const std::string text = said_since(from);
  EXPECT_NE(text.find(" - THE CALCULATION IS BEING DUMPED TO DISK"), std::string::npos);
  EXPECT_NE(text.find("CURRENT VALUE OF HEAT OF FORMATION ="), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(path("job.res")));
  // The geometry is still the starting one; the keyword makes the run continue from the saved
  // point.
  const Result resumed = optimise("AM1 BFGS GNORM=0.01 RESTART", water);
  ASSERT_FALSE(resumed.failed);
  EXPECT_NE(said_since(from).find(" RESTORING DATA FROM DISK"), std::string::npos);
  EXPECT_NEAR(resumed.heat, ref.heat, 0.001);
  for (std::size_t i = 0; i < ref.x.size(); ++i) EXPECT_NEAR(resumed.x[i], ref.x[i], 0.0005);
  // with 1SCF the restored point is evaluated once
  const Result once = optimise("AM1 BFGS GNORM=0.01 RESTART 1SCF", water);
  EXPECT_EQ(once.code, 13);
}

TEST_F(BfgsTest, FaultyRestartFiles) {
  optimise("AM1 BFGS CYCLES=1", "N\nH  1.15 1\nH  1.05 1  95.0 1  0.0 0  1 2\nH  1.10 1  100.0 1  115.0 1  1 2 3\n");
  // Each run uses the same job.res, so its bytes must be read before the next run replaces them.
  const std::string ammonia = test_support::slurp(path("job.res"));
  optimise("AM1 CYCLES=1", water);
  const std::string ef_record = test_support::slurp(path("job.res"));
  optimise("AM1 BFGS CYCLES=1", water);
  const std::string good = test_support::slurp(path("job.res"));
  const std::vector<std::string> recs = records(good);
  // The cases below index up to recs[3], so a wrong count has to end the test here.
  ASSERT_EQ(recs.size(), 5u);
  struct Case {
    std::string name, bytes, message;
  };
  // Each piece keeps its length markers, so joined pieces form a file that ends on a record
  // boundary. The short record is 4 + 8 + 4 = 16 bytes, a marker of 8 on either side of eight zero
  // bytes; the explicit 16 is needed because the literal contains null characters.
  std::vector<Case> cases = {
      {"another molecule", ammonia, " Restart file read in does not match current data set"},
      {"a record of eigenvector following", ef_record, " Restart file read in does not match current data set"},
      {"cut after record 1", recs[0], "NO RESTART FILE EXISTS!"},
      {"cut after record 2", recs[0] + recs[1], "RESTART FILE EXISTS, BUT IS CORRUPT"},
      {"cut after record 3", recs[0] + recs[1] + recs[2], "RESTART FILE EXISTS, BUT IS CORRUPT"},
      {"cut after record 4", recs[0] + recs[1] + recs[2] + recs[3], "RESTART FILE EXISTS, BUT IS CORRUPT"},
      {"record 3 too short", recs[0] + recs[1] + std::string("\x08\0\0\0\0\0\0\0\0\0\0\0\x08\0\0\0", 16),
       " Restart file read in does not match current data set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("job.res", c.bytes);
    const std::size_t from = output().size();
    const Result r = optimise("AM1 BFGS GNORM=0.01 RESTART", water);
    EXPECT_TRUE(r.failed);
    EXPECT_NE(said_since(from).find(c.message), std::string::npos) << said_since(from);
    // The expected error is cleared so that it does not carry over into the next case.
    karerr = false;
    // A refused restart must leave the file byte for byte as it was.
    EXPECT_EQ(test_support::slurp(path("job.res")), c.bytes);
  }
}

}  // namespace
}  // namespace karvo::opt_test
