// The one-electron set-up: applied field, store layout and capacity.  The
// pair integrals are those of the integral code (zero until it is in place),
// so these tests look at what the set-up adds itself.
#include <gtest/gtest.h>

#include "cosmo/cosmo_c.h"
#include "model.h"
#include "modules/parameters_c.h"

namespace karvo::test {
namespace {

// Methane-like: an sp atom and four s atoms, then a point charge without
// orbitals.
class Hcore : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace common_arrays_c;
    namespace mk = molkst_c;
    namespace pc = parameters_c;
    mk::numat = 6;
    mk::norbs = 8;
    mk::mpack = 36;
    mk::id = 0;
    mk::l1u = mk::l2u = mk::l3u = 0;
    mk::karerr = false;
    mk::n2elec = 150 + 10;
    funcon_c::fpc(3) = 0.5291772083;
    funcon_c::fpc(4) = 27.2113834;
    pc::natorb(6) = 4, pc::natorb(1) = 1, pc::natorb(100) = 0;
    pc::tore(6) = 4.0, pc::tore(1) = 1.0, pc::tore(100) = 2.0;
    pc::dd(6) = 0.8;
    const int types[] = {6, 1, 1, 1, 1, 100}, first[] = {1, 5, 6, 7, 8, 9}, last[] = {4, 5, 6, 7, 8, 8};
    const double xyz[6][3] = {{0, 0, 0}, {0.6, 0.6, 0.6}, {-0.6, -0.6, 0.6}, {-0.6, 0.6, -0.6}, {0.6, -0.6, -0.6},
                              {2.0, 1.0, -3.0}};
    nat.allocate(6), nfirst.allocate(6), nlast.allocate(6), coord.allocate(3, 6), uspd.allocate(8);
    for (int i = 1; i <= 6; ++i) {
      nat(i) = types[i - 1], nfirst(i) = first[i - 1], nlast(i) = last[i - 1];
      for (int k = 1; k <= 3; ++k) coord(k, i) = xyz[i - 1][k - 1];
    }
    for (int a = 1; a <= 8; ++a) uspd(a) = -10.0 - a;
    h.allocate(36);
    w.allocate(mk::n2elec + 2025);
    cosmo_c::useps = false;
  }
  void run(const std::string& keywords) {
    molkst_c::keywrd = fixed(" " + keywords, 241);
    ++molkst_c::numcal;
    hcore();
  }
  // The numbers printed after a heading up to the next blank line.
  int printed_after(const std::string& heading) const {
    std::istringstream in(out.text());
    std::string line;
    while (std::getline(in, line) && line.find(heading) == std::string::npos) {
    }
    std::getline(in, line);  // blank line
    int count = 0;
    while (std::getline(in, line) && !trim(line).empty()) count += static_cast<int>((line.size() + 7) / 8);
    return count;
  }
  OutputFile out{"hcore"};
};

TEST_F(Hcore, WithoutFieldTheDiagonalIsTheOrbitalEnergy) {
  run("HCORE");
  for (int a = 1; a <= 8; ++a)
    for (int b = 1; b <= a; ++b) EXPECT_EQ(common_arrays_c::h(ipack(a, b)), a == b ? -10.0 - a : 0.0);
  EXPECT_EQ(molkst_c::enuclr, 0.0);
  EXPECT_TRUE(out.has("          ONE-ELECTRON MATRIX FROM HCORE"));
  // 4 x 10 + 6 x 1 pair values, 100 + 4 x 1 one-centre values.
  EXPECT_EQ(printed_after("TWO-ELECTRON MATRIX IN HCORE"), 150);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(molkst_c::efield(k), 0.0);
}

TEST_F(Hcore, AppliedFieldInEitherForm) {
  struct Case {
    const char* keyword;
    double e[3];
  };
  const Case cases[] = {{"FIELD(1.0,-2.0,0.5)", {1.0, -2.0, 0.5}},
                        {"FIELD=(1.0,-2.0,0.5)", {1.0, -2.0, 0.5}},
                        {"FIELD(0.3)", {0.3, 0.0, 0.0}},
                        {"FIELD(1.0,2.0", {0.0, 0.0, 0.0}}};
  const double au = 0.5291772083 / 27.2113834, c = 27.2113834 / 0.5291772083;
  for (const Case& t : cases) {
    run(t.keyword);
    double enuc = 0.0;
    for (int i = 1; i <= 6; ++i) {
      double phi = 0.0;
      for (int k = 1; k <= 3; ++k) phi -= common_arrays_c::coord(k, i) * t.e[k - 1] * au * c;
      for (int a = common_arrays_c::nfirst(i); a <= common_arrays_c::nlast(i); ++a)
        EXPECT_NEAR(common_arrays_c::h(ipack(a, a)), -10.0 - a + phi, 1e-12) << t.keyword;
      enuc -= phi * parameters_c::tore(common_arrays_c::nat(i));
    }
    EXPECT_NEAR(molkst_c::enuclr, enuc, 1e-12) << t.keyword;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(molkst_c::efield(k), t.e[k - 1] * au, 1e-15) << t.keyword;
      EXPECT_NEAR(common_arrays_c::h(ipack(1 + k, 1)), -c * 0.8 * 0.5291772083 * t.e[k - 1] * au, 1e-12);
    }
  }
  EXPECT_EQ(out.count("          THE ELECTRIC FIELD IS   1.00000  -2.00000   0.50000 VOLTS/ANGSTROM"), 2);
  EXPECT_EQ(out.count("          THE ELECTRIC FIELD IS   0.30000   0.00000   0.00000 VOLTS/ANGSTROM"), 1);
  EXPECT_EQ(out.count("          THE ELECTRIC FIELD IS   0.00000   0.00000   0.00000 VOLTS/ANGSTROM"), 1);
}

TEST_F(Hcore, StoreTooSmallForTheLayoutIsEnlarged) {
  molkst_c::n2elec = 0;
  common_arrays_c::w.allocate(20);
  run("");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_GE(common_arrays_c::w.size(), 150u);
}

TEST_F(Hcore, PeriodicSystemPairsEachAtomWithItsImages) {
  molkst_c::id = 1;
  common_arrays_c::tvec.fill(0.0);
  common_arrays_c::tvec(1, 1) = 10.0;
  molkst_c::n2elec = 254 + 10;
  run("HCORE");
  ASSERT_TRUE(common_arrays_c::wk.allocated());
  EXPECT_GE(common_arrays_c::wk.size(), 254u);
  // Self pairs add 100 + 4 x 1 values to the molecular 150.
  EXPECT_EQ(printed_after("TWO-ELECTRON J MATRIX IN HCORE"), 254);
  EXPECT_EQ(printed_after("TWO-ELECTRON K MATRIX IN HCORE"), 254);
  molkst_c::id = 0;
}

}  // namespace
}  // namespace karvo::test
