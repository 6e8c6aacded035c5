// The one-electron set-up: assembly of the pair terms, applied field, store
// layout and capacity, on PM6's parameters with a hand-made orbital layout.
#include <gtest/gtest.h>

#include <vector>

#include "cosmo/cosmo_c.h"
#include "model.h"
#include "modules/parameters_c.h"
#include "run_state.h"

namespace karvo::test {
namespace {

// Methane-like: an sp atom and four s atoms, then a point charge without
// orbitals.  Orbital a of the whole molecule has the energy -10 - a.
constexpr int types[] = {6, 1, 1, 1, 1, 100};
constexpr double xyz[6][3] = {{0, 0, 0},     {0.6, 0.6, 0.6},   {-0.6, -0.6, 0.6},
                              {-0.6, 0.6, -0.6}, {0.6, -0.6, -0.6}, {2.0, 1.0, -3.0}};
constexpr int first_orbital[] = {1, 5, 6, 7, 8, 9};

class Hcore : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace mk = molkst_c;
    namespace pc = parameters_c;
    mk::keywrd = fixed(" PM6", 241);
    test_state::parameters();
    mk::id = 0;
    mk::l1u = mk::l2u = mk::l3u = 0;
    mk::karerr = false;
    pc::natorb(6) = 4, pc::natorb(1) = 1, pc::natorb(100) = 0;
    pc::tore(100) = 2.0;
    place({1, 2, 3, 4, 5, 6});
    cosmo_c::useps = false;
  }
  // The molecule of the fixture's atoms `which` (1-based, in order), their
  // orbitals numbered afresh.
  static void place(const std::vector<int>& which) {
    using namespace common_arrays_c;
    namespace mk = molkst_c;
    const int n = static_cast<int>(which.size());
    mk::numat = n;
    nat.allocate(n), nfirst.allocate(n), nlast.allocate(n), coord.allocate(3, n), uspd.allocate(8);
    int next = 1;
    for (int i = 1; i <= n; ++i) {
      const int atom = which[i - 1];
      nat(i) = types[atom - 1];
      nfirst(i) = next;
      for (int k = 0; k < parameters_c::natorb(nat(i)); ++k) uspd(next++) = -10.0 - (first_orbital[atom - 1] + k);
      nlast(i) = next - 1;
      for (int k = 1; k <= 3; ++k) coord(k, i) = xyz[atom - 1][k - 1];
    }
    mk::norbs = next - 1;
    mk::mpack = mk::norbs * (mk::norbs + 1) / 2;
    mk::n2elec = 150 + 10;
    h.allocate(mk::mpack);
    w.allocate(mk::n2elec + 2025);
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

TEST_F(Hcore, WithoutFieldTheMatrixIsTheOrbitalEnergiesAndThePairTerms) {
  run("HCORE");
  const Array1<double> whole = common_arrays_c::h;
  const double enuclr = molkst_c::enuclr;
  EXPECT_TRUE(out.has("          ONE-ELECTRON MATRIX FROM HCORE"));
  // 4 x 10 + 6 x 1 pair values, 100 + 4 x 1 one-centre values.
  EXPECT_EQ(printed_after("TWO-ELECTRON MATRIX IN HCORE"), 150);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(molkst_c::efield(k), 0.0);

  // Each atom pair alone: its resonance block, its cores' attraction of the
  // other atom's electrons and its core repulsion are the molecule's.
  std::vector<double> diagonal(37, 0.0);  // orbital energies plus pair terms
  for (int a = 1; a <= 8; ++a)
    for (int b = 1; b <= a; ++b) diagonal[ipack(a, b)] = a == b ? -10.0 - a : 0.0;
  double repulsion = 0.0;
  for (int i = 2; i <= 6; ++i)
    for (int j = 1; j < i; ++j) {
      SCOPED_TRACE(std::to_string(j) + "-" + std::to_string(i));
      place({j, i});
      run("");
      repulsion += molkst_c::enuclr;
      const int nj = parameters_c::natorb(types[j - 1]), ni = parameters_c::natorb(types[i - 1]);
      auto pair = [](int a, int b) { return common_arrays_c::h(ipack(a, b)); };
      for (int a = 1; a <= ni; ++a) {
        const int ga = first_orbital[i - 1] + a - 1;
        for (int b = 1; b <= nj; ++b) EXPECT_EQ(whole(ipack(ga, first_orbital[j - 1] + b - 1)), pair(nj + a, b));
        for (int b = 1; b <= a; ++b) diagonal[ipack(ga, first_orbital[i - 1] + b - 1)] += pair(nj + a, nj + b);
        diagonal[ipack(ga, ga)] -= -10.0 - ga;
      }
      for (int a = 1; a <= nj; ++a) {
        const int ga = first_orbital[j - 1] + a - 1;
        for (int b = 1; b <= a; ++b) diagonal[ipack(ga, first_orbital[j - 1] + b - 1)] += pair(a, b);
        diagonal[ipack(ga, ga)] -= -10.0 - ga;
      }
    }
  for (int i = 1; i <= 5; ++i) {
    const int f = first_orbital[i - 1], l = f + parameters_c::natorb(types[i - 1]) - 1;
    for (int a = f; a <= l; ++a) {
      EXPECT_LT(whole(ipack(a, a)), -10.0 - a) << "the other cores attract orbital " << a;
      for (int b = f; b <= a; ++b) EXPECT_NEAR(whole(ipack(a, b)), diagonal[ipack(a, b)], 1e-12);
    }
  }
  EXPECT_GT(enuclr, 0.0);
  EXPECT_NEAR(enuclr, repulsion, 1e-10);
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
  // The field's terms come on top of those of the field-free molecule.
  run("");
  const Array1<double> h0 = common_arrays_c::h;
  const double enuclr0 = molkst_c::enuclr;
  const double dd = parameters_c::dd(6);
  ASSERT_GT(dd, 0.0);
  for (const Case& t : cases) {
    run(t.keyword);
    double enuc = enuclr0;
    for (int i = 1; i <= 6; ++i) {
      double phi = 0.0;
      for (int k = 1; k <= 3; ++k) phi -= common_arrays_c::coord(k, i) * t.e[k - 1] * au * c;
      for (int a = common_arrays_c::nfirst(i); a <= common_arrays_c::nlast(i); ++a)
        EXPECT_NEAR(common_arrays_c::h(ipack(a, a)), h0(ipack(a, a)) + phi, 1e-12) << t.keyword;
      enuc -= phi * parameters_c::tore(common_arrays_c::nat(i));
    }
    EXPECT_NEAR(molkst_c::enuclr, enuc, 1e-10) << t.keyword;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(molkst_c::efield(k), t.e[k - 1] * au, 1e-15) << t.keyword;
      EXPECT_NEAR(common_arrays_c::h(ipack(1 + k, 1)), h0(ipack(1 + k, 1)) - c * dd * 0.5291772083 * t.e[k - 1] * au,
                  1e-12);
    }
    // no field coupling between atoms
    for (int a = 5; a <= 8; ++a)
      for (int b = 1; b < a; ++b) EXPECT_NEAR(common_arrays_c::h(ipack(a, b)), h0(ipack(a, b)), 1e-12);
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
