// The path and grid records of the restart files of eigenvector following
// and of BFGS, written and read back.
#include <gtest/gtest.h>

#include <string>

#include "optimizers/bfgs_routines.h"
#include "optimizers/ef_c.h"
#include "optimizers/ef_routines.h"
#include "opt_fixture.h"
#include "paths/maps_c.h"

namespace karvo::opt_test {
namespace {

using PathRecordTest = OptTest;

// Sets the path and grid data to recognisable values (v) or clears them (0).
void fill(double v) {
  // The size depends on nvar, so a job must be set up before this is called; each element gets its
  // own index times v, which would expose a shifted or reordered array.
  ef_c::alparm.allocate_fill(0.0, 3, nvar);
  for (long i = 1; i <= static_cast<long>(ef_c::alparm.size()); ++i) ef_c::alparm.flat(i) = v * i;
  ef_c::iloop = static_cast<int>(7 * v);
  ef_c::x0 = 1.5 * v;
  ef_c::x1 = 2.5 * v;
  ef_c::x2 = 3.5 * v;
  // Like the other values here, 4 is distinct from its neighbours, so two fields swapped in the
  // record would show.
  maps_c::kloop = v != 0.0 ? 4 : 0;
  maps_c::rxn_coord = 0.25 * v;
  profil.allocate_fill(0.0, 4);
  for (int i = 1; i <= 4; ++i) profil(i) = v * (10 + i);
  maps_c::ijlp = v != 0.0 ? 3 : 0;
  maps_c::ilp = static_cast<int>(2 * v);
  maps_c::jlp = static_cast<int>(3 * v);
  maps_c::jlp1 = static_cast<int>(4 * v);
  maps_c::ione = static_cast<int>(5 * v);
  maps_c::rxn_coord1 = 0.5 * v;
  maps_c::rxn_coord2 = 0.75 * v;
  maps_c::surf.allocate_fill(0.0, 3);
  for (int i = 1; i <= 3; ++i) maps_c::surf(i) = v * (20 + i);
}

void expect_filled(const std::string& text) {
  // "STEP1" also contains "STEP", so the grid case goes through the second block as well as the
  // third and skips the first.
  const bool path = maps_c::latom != 0, step = text.find("STEP") != std::string::npos;
  if (path && !step) {
    // Exact comparison works because small integers and fractions such as 0.25 have exact binary
    // forms.
    for (long i = 1; i <= static_cast<long>(ef_c::alparm.size()); ++i) EXPECT_EQ(ef_c::alparm.flat(i), 1.0 * i);
    EXPECT_EQ(ef_c::iloop, 7);
    EXPECT_EQ(ef_c::x2, 3.5);
  }
  if (path && step) {
    EXPECT_EQ(maps_c::kloop, 4);
    EXPECT_EQ(maps_c::rxn_coord, 0.25);
    // The last element stands for the whole array: 1.0 * (10 + 4) = 14, and likewise surf(3) is 20
    // + 3 = 23.
    EXPECT_EQ(profil(4), 14.0);
  }
  if (text.find("STEP1") != std::string::npos) {
    EXPECT_EQ(maps_c::ijlp, 3);
    EXPECT_EQ(maps_c::ione, 5);
    EXPECT_EQ(maps_c::rxn_coord2, 0.75);
    EXPECT_EQ(maps_c::surf(3), 23.0);
  }
}

TEST_F(PathRecordTest, RoundTrip) {
  struct Case {
    const char* name;
    int latom;
    const char* keys;
  } cases[] = {{"path without STEP", 2, ""}, {"path with STEP", 2, " STEP=0.1 POINT=5"}, {"grid", 2, " STEP1=0.1"}};
  for (const Case& c : cases)
    for (bool bfgs : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (bfgs ? ", BFGS" : ", EF"));
      ASSERT_TRUE(job("AM1 1SCF", "O\nH  0.96 1\nH  0.96 1  104.0 1  0.0 0  1 2\n"));
      // The path keywords are added only after job() has run on a plain 1SCF line, so they and
      // latom steer the record routines without a real path being set up.
      keywrd = fixed(trim(keywrd) + c.keys, 241);
      maps_c::latom = c.latom;
      double e = heat(x0);
      fill(1.0);
      double t = 12.0;
      if (bfgs) {
        // BFGS keeps a packed triangle, 6 elements for 3 variables, where eigenvector following
        // below takes the full square of 9.
        hesinv.allocate_fill(0.5, nvar * (nvar + 1) / 2);
        Array1<double> gd(nvar), xlast(nvar);
        gd.fill(0.1);
        xlast = xparam;
        Dfp9i m;
        Dfp9r r;
        m.fill(0);
        r.fill(0.0);
        // A 2 in element 9 makes the call write the record; the 0 set below makes the same routine
        // read it back.
        m(9) = 2;
        dfpsav(t, xparam, gd, xlast, e, m, r);
        ASSERT_FALSE(karerr);
        // Clearing in between means the values checked later can only have come from the file.
        fill(0.0);
        m(9) = 0;
        dfpsav(t, xparam, gd, xlast, e, m, r);
      } else {
        hesinv.allocate_fill(0.5, nvar * nvar);
        ef_c::bmat.allocate_fill(0.0, nvar * nvar);
        EfArrays a;
        a.uc.allocate_fill(0.0, nvar * nvar);
        a.oldf.allocate_fill(0.0, nvar);
        a.d.allocate_fill(0.0, nvar);
        a.vmode.allocate_fill(0.0, nvar);
        Ipow ipow;
        ipow.fill(0);
        ipow(9) = 2;
        int loop = -3;
        efsav(t, e, grad, xparam, loop, ipow, a);
        ASSERT_FALSE(karerr);
        fill(0.0);
        ipow(9) = 0;
        efsav(t, e, grad, xparam, loop, ipow, a);
        EXPECT_EQ(loop, -3);
      }
      ASSERT_FALSE(karerr) << output();
      EXPECT_EQ(t, 12.0);
      expect_filled(c.keys);
      // The next pass calls job() again, which should start with no path atom left over.
      maps_c::latom = 0;
    }
}

}  // namespace
}  // namespace karvo::opt_test
