// Force constants that are not finite numbers end the job: an Avogadro
// constant of 1e-300 from the starting point's gradient on makes the
// factor to millidynes per Angstrom, and with it every element of the
// matrix, overflow (the SCF and the gradients stay finite).
#include <gtest/gtest.h>

#include <string>

#include "gradients/job_fixture.h"
#include "program_run.h"
#include "main/setup.h"
#include "modules/funcon_c.h"
#include "vibrations/vibrations.h"

namespace karvo::vib_test {
namespace {

double avogadro = 0.0;
void overflowing_units(const char* operation) {
  if (std::string(operation) == "deriv") funcon_c::fpc(10) = 1.0e-300;
}

class NotFinite : public gradient_test::JobTest {};

TEST_F(NotFinite, ForceConstantsEndTheJob) {
  ASSERT_TRUE(job("PM6 FORCE LET", "O 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n"));
  // The files a FORCE job opens: the Mulliken analysis's and the stop file.
  chanel_c::gpt_fn = fixed(path("job.gpt"), 241);
  chanel_c::end_fn = fixed(path("job.end"), 241);
  avogadro = funcon_c::fpc(10);
  reset_run_status();
  compfg_trace = overflowing_units;
  force();
  compfg_trace = nullptr;
  funcon_c::fpc(10) = avogadro;
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_EQ(run_status(), 1);
  files::flush_unit(chanel_c::iw);
  const std::string all = test_support::slurp(path("job.out"));
  EXPECT_NE(all.find(" A value of the force constants is not a finite number ("), std::string::npos) << all;
  EXPECT_NE(all.find(" of 45): the job ends without a result"), std::string::npos) << all;
  EXPECT_EQ(all.find("FORCE MATRIX IN MILLIDYNES/ANGSTROM"), std::string::npos);
  EXPECT_EQ(all.find("VIBRATION"), std::string::npos);
  molkst_c::karerr = false;
  reset_run_status();
}

}  // namespace
}  // namespace karvo::vib_test
