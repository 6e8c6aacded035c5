/*
 * Calls setup_karvo_arrays in three ways and checks what it allocates: mode 1 sizes geometry
 * arrays from the atom count passed in, mode 2 sizes electronic arrays from the shared counts in
 * molkst_c, and (0, 0) releases the arrays checked here. The calls share global state, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "scf/iter_c.h"

using namespace karvo;

TEST(SharedArrays, GeometryAndElectronicSizing) {
  using namespace common_arrays_c;
  setup_karvo_arrays(10, 1);
  ASSERT_TRUE(geo.allocated());
  EXPECT_EQ(geo.extent(2), 10);
  EXPECT_EQ(xparam.size(), 30u);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(nfirst(i), -9999);

  molkst_c::mpack = 10;
  molkst_c::norbs = 4;
  molkst_c::nvar = 3;
  molkst_c::numat = 2;
  molkst_c::natoms = 2;
  molkst_c::n2elec = 50;
  molkst_c::l123 = 1;
  molkst_c::uhf = false;
  molkst_c::vorlan = false;
  molkst_c::karerr = false;
  setup_karvo_arrays(1, 2);
  EXPECT_FALSE(molkst_c::karerr);
  // A packed triangle of 4 orbitals: 4*5/2 = 10, the mpack set above.
  EXPECT_EQ(p.size(), 10u);
  EXPECT_EQ(iter_c::pold.size(), 10u);  // the density histories only: Pulay's stores are added by iter
  EXPECT_EQ(iter_c::pold2.size(), 4u);
  EXPECT_EQ(iter_c::pold3.size(), 400u);  // at least 400
  EXPECT_EQ(w.size(), 2075u);
  EXPECT_FALSE(fb.allocated());  // closed shell: no beta arrays
  EXPECT_FALSE(iter_c::pbold.allocated());
  EXPECT_FALSE(wk.allocated());

  molkst_c::uhf = true;
  molkst_c::l123 = 27;
  setup_karvo_arrays(1, 2);
  EXPECT_TRUE(fb.allocated());
  EXPECT_EQ(cb.extent(1), 4);
  EXPECT_TRUE(iter_c::pbold3.allocated());
  EXPECT_TRUE(wk.allocated());
  EXPECT_EQ(dxyz.extent(2), 2 * 27);

  setup_karvo_arrays(0, 0);
  setup_karvo_arrays(0, 0);  // twice is harmless
  EXPECT_FALSE(geo.allocated());
  EXPECT_FALSE(p.allocated());
  EXPECT_EQ(molkst_c::mpack, 0);
  // uhf and l123 outlive this test, so they go back to the closed-shell values.
  molkst_c::uhf = false;
  molkst_c::l123 = 1;
}
