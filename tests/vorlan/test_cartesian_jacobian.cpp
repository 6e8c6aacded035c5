// The gradient in the variables of a molecule given in Cartesian
// coordinates, formed from the one entry of each Jacobian row: the same
// bits as the product of jcarin's blocks with dxyz, and the blocks still
// used wherever a variable can move other atoms.
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "perception/perception.h"
#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

// Formaldehyde and a water in the plane z = 0 (the z derivatives are
// zeros), flags 1 and 0 mixed, an atom on the origin.
const char* const cartesian =
    "C 0.0 1 0.0 0 0.0 1\nO 1.21 1 0.0 1 0.0 0\nH -0.55 1 0.94 1 0.0 1\nH -0.55 0 -0.94 1 0.0 1\n"
    "O 3.4 1 0.3 1 0.0 1\nH 4.3 0 0.1 1 0.0 1\nH 3.2 1 1.2 0 0.0 1\n";

struct Case {
  const char* name;
  const char* keys;
  const char* geometry;
  bool vorlan;
  bool one_entry;  // the sparse product expected
};

const Case cases[] = {
    {"Cartesian", "PM6 1SCF", cartesian, false, true},
    {"Cartesian central", "PM6 1SCF PRECISE", cartesian, false, true},
    {"Cartesian VORLAN", "PM6 VORLAN 1SCF", cartesian, true, true},
    {"Cartesian VORLAN central", "PM6 VORLAN 1SCF PRECISE", cartesian, true, true},
    {"Z-matrix", "PM6 1SCF", "O\nH 0.98 1\nH 0.97 1 104.0 1 0 0 1 2\n", false, false},
    {"Z-matrix central", "PM6 1SCF PRECISE", "O\nH 0.98 1\nH 0.97 1 104.0 1 0 0 1 2\n", false, false},
    {"symmetry dependent", "PM6 1SCF SYMMETRY", "O\nH 0.98 1 0 0 0 0 1\nH 0.98 0 101.5 1 0 0 1 2\n\n2 1 3\n",
     false, false},
    {"one internal line", "PM6 1SCF",
     "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH 0.97 1 104.0 1 0.0 0 1 2\nH 2.5 1 0.3 1 0.1 1\n", false, false},
    {"dummy atom", "PM6 1SCF", "O 0.0 1 0.0 1 0.0 1\nXX 0.5 0 0.5 0 0.5 0\nH 0.96 1 0.0 1 0.1 1\nH -0.24 1 0.93 1 0.0 1\n",
     false, false},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CartesianJacobian : public VorlanTest, public ::testing::WithParamInterface<Case> {
 public:
  // Set up as the job driver does for a VORLAN job.
  bool vorlan_set_up(const std::string& keys, const std::string& geometry) {
    if (!job(keys, geometry)) return false;
    chanel_c::density_fn = fixed(path("job.den"), 241);
    ++step_num;
    geochk();
    if (karerr) return false;
    set_up_vorlan_arrays();
    if (karerr) return false;
    picopt(-1);
    return !karerr;
  }
};

TEST_P(CartesianJacobian, SameBitsAsTheBlocks) {
  const Case& c = GetParam();
  if (c.vorlan)
    ASSERT_TRUE(vorlan_set_up(c.keys, c.geometry));
  else
    ASSERT_TRUE(job(c.keys, c.geometry));
  const bool central = std::string(c.keys).find("PRECISE") != std::string::npos;
  const std::vector<double> g = gradient();
  ASSERT_FALSE(karerr);
  ASSERT_EQ(static_cast<int>(g.size()), nvar);
  const long ncol = 3L * numat * l123;
  EXPECT_EQ(cartesian_variables(View1<const double>(x0.data(), nvar), View1<const double>(dxyz.data(), ncol)),
            c.one_entry);
  const Array2<double> coord_after = coord, geo_after = geo;

  // The blocks as the gradient driver forms them, times the same dxyz.
  const long nw2 = std::max<long>(mpack, 6L * l123 * natoms);
  const int nb = static_cast<int>(std::max<long>(2, nw2 / ncol));
  std::vector<double> b(static_cast<std::size_t>(nb * ncol)), ref(static_cast<std::size_t>(nvar));
  for (int first = 1; first <= nvar; first += nb) {
    const int last = std::min(first + nb - 1, nvar);
    int nc = 0;
    jcarin(View1<const double>(x0.data(), nvar), 1.0e-7, central, View1<double>(b.data(), static_cast<long>(b.size())),
           nc, first, last);
    mxm(View1<const double>(b.data(), static_cast<long>(b.size())), last - first + 1,
        View1<const double>(dxyz.data(), ncol), nc, View1<double>(ref.data() + first - 1, nvar - first + 1), 1);
  }
  int zeros = 0;
  for (int i = 1; i <= nvar; ++i) {
    const double r = ref[i - 1] * (central ? 0.5 / 1.0e-7 : 1.0 / 1.0e-7);
    EXPECT_EQ(g[i - 1], r) << i;
    EXPECT_EQ(std::signbit(g[i - 1]), std::signbit(r)) << i;
    zeros += g[i - 1] == 0.0;
  }
  if (c.one_entry && !c.vorlan) {
    EXPECT_GT(zeros, 0);  // derivatives across the plane
    EXPECT_LT(zeros, nvar);
  }
  // coord and geo as jcarin leaves them
  for (int a = 1; a <= numat; ++a)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(coord(k, a), coord_after(k, a)) << a << k;
  for (int a = 1; a <= natoms; ++a)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(geo(k, a), geo_after(k, a)) << a << k;
}

INSTANTIATE_TEST_SUITE_P(Molecules, CartesianJacobian, ::testing::ValuesIn(cases), [](const auto& info) {
  std::string s = info.param.name;
  for (char& ch : s)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return s;
});

}  // namespace
}  // namespace karvo::vorlan_test
