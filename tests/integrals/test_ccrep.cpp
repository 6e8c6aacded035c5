// Core-core repulsion: every branch of the methods' screening, Gaussian and
// short-range terms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "integrals/integrals.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "nddo_setup.h"

namespace karvo {
namespace {

using testing::Method;
using namespace parameters_c;

// Fixed by hand, so the expected energies need no integral routine.
constexpr double gab = 9.5;  // a core integral, eV

// Passes the distance in bohr and returns the energy. ccrep changes rb through the reference, so
// the check also covers its unit conversion. A method must be loaded first, as fpc(3) is read
// here.
double enuc_at(int ni, int nj, double r) {
  double rb = r / funcon_c::fpc(3), e = 0.0;
  ccrep(ni, nj, rb, e, gab);
  EXPECT_NEAR(rb, r, 1e-12);  // the distance comes back in Angstrom
  return e;
}

// Gaussian k of element a at r for the pair charge product zz.
double g(int a, int k, double r, double zz) {
  // Terms with an exponent above 25 are dropped whole, at a point where exp(-25) is about 1.4e-11.
  double x = guess2(a, k) * (r - guess3(a, k)) * (r - guess3(a, k));
  return x <= 25.0 ? guess1(a, k) * zz / r * std::exp(-x) : 0.0;
}
// For two equal atoms each Gaussian enters twice, once per atom.
double all_gaussians(int ni, int nj, double r) {
  double zz = tore(ni) * tore(nj), s = 0.0;
  for (int k = 1; k <= 4; ++k) s += g(ni, k, r, zz) + g(nj, k, r, zz);
  return s;
}
// The distance is scaled by the cube-root sizes of both atoms. The term vanishes from s = 3 on,
// and the cap of 1e5 takes over below about s = 0.083, where 1e-8 / s^12 reaches it.
double short_range(int ni, int nj, double r) {
  double s = r / (std::pow(ni, 0.3333) + std::pow(nj, 0.3333));
  return s < 3.0 ? std::min(1e-8 / std::pow(s, 12), 1e5) : 0.0;
}
void set_pair(int i, int j, double a, double x) {
  alpb(i, j) = alpb(j, i) = a;
  xfac(i, j) = xfac(j, i) = x;
}

// expected is a function because the parameters it reads exist only once the method is loaded and
// setup has run.
struct Case {
  const char* name;
  Method m;
  int ni, nj;
  double r;
  std::function<void()> setup;
  std::function<double()> expected;
};

TEST(CoreCore, EveryBranch) {
  // The unscreened repulsion: 9.5 * 4 * 4 = 152 eV for C-C. In the cases below the bracket scales
  // it, while Gaussians and the short-range term are added outside.
  auto e0 = [](int i, int j) { return gab * tore(i) * tore(j); };
  // Equal atoms give two equal exponentials, hence the factor 2 for C-C. For O-H and N-H the heavy
  // atom's exponential is also multiplied by the distance and hydrogen's is not, whichever atom
  // comes first.
  const Case cases[] = {
      {"MNDO C-C", Method::mndo, 6, 6, 1.4, [] {},
       [&] { return e0(6, 6) * (1 + 2 * std::exp(-alp(6) * 1.4)); }},
      {"MNDO O-H", Method::mndo, 8, 1, 0.96, [] {},
       [&] { return e0(8, 1) * (1 + 0.96 * std::exp(-alp(8) * 0.96) + std::exp(-alp(1) * 0.96)); }},
      {"MNDO H-N", Method::mndo, 1, 7, 1.01, [] {},
       [&] { return e0(1, 7) * (1 + 1.01 * std::exp(-alp(7) * 1.01) + std::exp(-alp(1) * 1.01)); }},
      {"MNDO Na-H with pair parameters", Method::mndo, 11, 1, 1.9, [] { set_pair(11, 1, 2.509533, 10.000001); },
       [&] { return e0(11, 1) * (1 + 2 * 10.000001 * std::exp(-2.509533 * 1.9)); }},
      {"AM1 C-H without pair parameters", Method::am1, 6, 1, 3.5, [] {},
       [&] {
         // Carbon's exponential carries no distance factor, unlike that of N or O. In the next
         // case a positive pair factor replaces both exponentials, with 2 * 0.5 = 1 in front, and
         // removes the Gaussians.
         return e0(6, 1) * (1 + std::exp(-alp(6) * 3.5) + std::exp(-alp(1) * 3.5)) + all_gaussians(6, 1, 3.5);
       }},
      {"AM1 C-H with pair parameters", Method::am1, 6, 1, 1.1, [] { set_pair(6, 1, 2.0, 0.5); },
       [&] { return e0(6, 1) * (1 + std::exp(-2.0 * 1.1)); }},
      {"AM1 Mo-H", Method::am1, 42, 1, 1.7,
       [] {
         // The loader knows no charge for element 42; left at 0 it would make both sides of the
         // comparison vanish.
         tore(42) = 6;
         set_pair(42, 1, 2.24, 1.0);
       },
       [&] { return e0(42, 1) * (1 + 2 * 1.7 * std::exp(-2.24 * 1.7)); }},
      {"AM1 H-Mo", Method::am1, 1, 42, 1.7,
       [] {
         // The same pair in the other order must give the same energy, including the extra factor
         // of the distance, 1.7.
         tore(42) = 6;
         set_pair(42, 1, 2.24, 1.0);
       },
       [&] { return e0(42, 1) * (1 + 2 * 1.7 * std::exp(-2.24 * 1.7)); }},
      {"PM3 O-H", Method::pm3, 8, 1, 0.96, [] {},
       [&] {
         return e0(8, 1) * (1 + 0.96 * std::exp(-alp(8) * 0.96) + std::exp(-alp(1) * 0.96)) +
                all_gaussians(8, 1, 0.96);
       }},
      {"PM3 Na-H with pair parameters", Method::pm3, 11, 1, 1.9,
       [] {
         // Set here so that the case does not depend on a sodium row in the PM3 set.
         tore(11) = 1;
         set_pair(11, 1, 1.800472, 3.171946);
       },
       [&] { return e0(11, 1) * (1 + 2 * 3.171946 * std::exp(-1.800472 * 1.9)); }},
      {"RM1 N-H", Method::rm1, 7, 1, 1.01, [] {},
       [&] {
         return e0(7, 1) * (1 + 1.01 * std::exp(-alp(7) * 1.01) + std::exp(-alp(1) * 1.01)) +
                all_gaussians(7, 1, 1.01);
       }},
      {"AM1 negative pair factor keeps the Gaussians", Method::am1, 6, 1, 1.1, [] { set_pair(6, 1, 2.0, -0.5); },
       [&] { return e0(6, 1) * (1 - std::exp(-2.0 * 1.1)) + all_gaussians(6, 1, 1.1); }},
      {"RM1 exponent below 1e-6 with a pair factor", Method::rm1, 7, 6, 1.3, [] { set_pair(7, 6, 0.0, 0.3); },
       [&] { return e0(7, 6) * (1 + 0.6 * std::exp(-1.2 * 1.3)); }},
      {"MNDO-d Na-H", Method::mndod, 11, 1, 1.9, [] {},
       [&] { return e0(11, 1) * (1 + std::exp(-1.05225212 * 1.9) + std::exp(-alp(1) * 1.9)); }},
      {"MNDO-d H-Na", Method::mndod, 1, 11, 1.9, [] {},
       [&] { return e0(11, 1) * (1 + std::exp(-1.05225212 * 1.9) + std::exp(-alp(1) * 1.9)); }},
      {"MNDO-d S-Mg", Method::mndod, 16, 12, 2.3,
       [] {
         // The charge is needed because the loader gives 0 for magnesium. The exponent 1.3 appears
         // nowhere in the expected value: the pair exponent takes its place, while sulphur keeps
         // its own.
         tore(12) = 2;
         alp(12) = 1.3;
       },
       [&] { return e0(16, 12) * (1 + std::exp(-1.48172071 * 2.3) + std::exp(-alp(16) * 2.3)); }},
      {"MNDO-d Al-Al", Method::mndod, 13, 13, 2.6,
       [] {
         // As with magnesium, the element's own exponent must have no effect; both exponentials
         // use the pair value 1.38788.
         tore(13) = 3;
         alp(13) = 1.1;
       },
       [&] { return e0(13, 13) * (1 + 2 * std::exp(-1.38788 * 2.6)); }},
      {"PM6 C-H", Method::pm6, 6, 1, 1.09, [] {},
       [&] {
         // For C-H the pair exponent multiplies the squared distance, and only the first Gaussian
         // of each atom counts. Hydrogen's charge is 1, so zz is just carbon's.
         double r = 1.09, zz = tore(6);
         return e0(6, 1) * (1 + 2 * xfac(6, 1) * std::exp(-alpb(6, 1) * r * r)) + g(6, 1, r, zz) + g(1, 1, r, zz) +
                short_range(6, 1, r);
       }},
      {"PM6 H-H", Method::pm6, 1, 1, 0.8, [] {},
       [&] {
         // Here the exponent multiplies r + 0.0003 r^6, which at 0.8 adds only about 0.00008. The
         // long constant is 0.0003 held in single precision.
         double r = 0.8;
         return e0(1, 1) * (1 + 2 * xfac(1, 1) * std::exp(-alpb(1, 1) * (r + 0.0003000000142492354 * std::pow(r, 6)))) +
                2 * g(1, 1, r, 1.0) + short_range(1, 1, r);
       }},
      {"PM6 C-C", Method::pm6, 6, 6, 1.5,
       [] {
         // The extra C-C term takes its factor and exponent from the slots of element 99. With
         // these values it is 0.25 * exp(-2.55) = 0.0195, about 3 eV on the bare 152 eV.
         guess1(99, 1) = 0.25;
         guess2(99, 1) = 1.7;
       },
       [&] {
         double r = 1.5;
         double f = 1 + 2 * xfac(6, 6) * std::exp(-alpb(6, 6) * (r + 0.0003000000142492354 * std::pow(r, 6))) +
                    0.25 * std::exp(-1.7 * r);
         return e0(6, 6) * f + 2 * g(6, 1, r, 16.0) + short_range(6, 6, r);
       }},
      {"PM6 O-Si", Method::pm6, 8, 14, 1.65, [] {},
       [&] {
         // The O-Si correction is small but far above the tolerance: 0.0007 * exp(-1.5625) times
         // 228 eV is about 0.033 eV.
         double r = 1.65;
         double f = 1 + 2 * xfac(14, 8) * std::exp(-alpb(14, 8) * (r + 0.0003000000142492354 * std::pow(r, 6))) -
                    0.0007 * std::exp(-(r - 2.9) * (r - 2.9));
         return e0(8, 14) * f + g(8, 1, r, 24.0) + g(14, 1, r, 24.0) + short_range(8, 14, r);
       }},
      {"PM6 without pair parameters", Method::pm6, 6, 17, 1.8, [] { set_pair(17, 6, 0.0, 0.0); },
       [&] {
         // Without a pair entry the first Gaussian of each atom enters twice: once alone, as in
         // the other PM6 cases, and once within all_gaussians.
         double r = 1.8, zz = 28.0;
         return e0(6, 17) * (1 + 10 * std::exp(-2.18 * r)) + g(6, 1, r, zz) + g(17, 1, r, zz) +
                all_gaussians(6, 17, r) + short_range(6, 17, r);
       }},
      {"PM6 lanthanide without pair parameters", Method::pm6, 57, 6, 2.4, [] { set_pair(57, 6, 0.0, 0.0); },
       [&] {
         // The fallback exponent is 3.0 here instead of 2.18, and of the Gaussians only carbon's
         // first is expected, counted twice.
         double r = 2.4;
         return e0(57, 6) * (1 + 10 * std::exp(-3.0 * r)) + 2 * g(6, 1, r, 12.0) + short_range(57, 6, r);
       }},
      {"PM6 short-range cap", Method::pm6, 1, 1, 0.02, [] {},
       [&] {
         // The scaled distance is 0.02 / 2 = 0.01, so the bare term would be 1e16. The expected
         // value states the cap directly instead of calling short_range.
         double r = 0.02;
         return e0(1, 1) * (1 + 2 * xfac(1, 1) * std::exp(-alpb(1, 1) * (r + 0.0003000000142492354 * std::pow(r, 6)))) +
                2 * g(1, 1, r, 1.0) + 1e5;
       }},
  };
  // Loading the method anew for each case wipes what the previous setup wrote, so the cases do not
  // depend on their order.
  for (const Case& c : cases) {
    testing::load_method(c.m);
    c.setup();
    EXPECT_NEAR(enuc_at(c.ni, c.nj, c.r), c.expected(), 1e-9) << c.name;
  }
}

// PM7 completes a missing pair from the homonuclear entries, in the cell
// that was looked up only.
TEST(CoreCore, Pm7CompletesOneCell) {
  testing::load_method(Method::pm7);
  // Clears both orders, so a value found later in either cell must have been written by ccrep.
  set_pair(17, 6, 0.0, 0.0);
  double r = 1.8, zz = 28.0;
  double a = (alpb(6, 6) + alpb(17, 17)) / 2, x = (xfac(6, 6) + xfac(17, 17)) / 2;
  double e = enuc_at(17, 6, r);
  EXPECT_DOUBLE_EQ(xfac(17, 6), x);
  EXPECT_DOUBLE_EQ(alpb(17, 6), a);
  // The mirrored cell must still be zero, which shows that the lookup filled only the order it was
  // asked for.
  EXPECT_EQ(xfac(6, 17), 0.0);
  EXPECT_EQ(alpb(6, 17), 0.0);
  double f = 1 + 2 * x * std::exp(-a * (r + 0.0003000000142492354 * std::pow(r, 6)));
  EXPECT_NEAR(e, gab * zz * f + g(6, 1, r, zz) + g(17, 1, r, zz) + short_range(6, 17, r), 1e-9);
  // The other order completes its own cell.
  enuc_at(6, 17, r);
  EXPECT_DOUBLE_EQ(xfac(6, 17), x);
}

}  // namespace
}  // namespace karvo
