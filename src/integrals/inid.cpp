// Per-job set-up of the multipole model: additive terms and charge
// separations of every distribution type, and the one-centre integrals of
// elements with d orbitals from Slater-Condon radial integrals.
#include <cmath>

#include "integrals/integrals.h"
#include "integrals/mndod_c.h"
#include "modules/funcon_c.h"
#include "modules/parameters_c.h"

namespace karvo {
namespace {

// Ground-configuration coefficients of the isolated-atom d energy:
// element, IR016, IR066, IR244, IR266, IR466.
constexpr int ground[28][6] = {
    {21, 2, 0, 1, 0, 0},    {22, 4, 1, 2, 8, 1},    {23, 6, 3, 3, 15, 8},   {24, 5, 10, 5, 35, 35},
    {25, 10, 10, 5, 35, 35}, {26, 12, 15, 6, 35, 35}, {27, 14, 21, 7, 43, 36}, {28, 16, 28, 8, 50, 43},
    {29, 10, 45, 5, 70, 70}, {39, 2, 0, 1, 0, 0},    {40, 4, 1, 2, 8, 1},    {41, 4, 6, 4, 21, 21},
    {42, 5, 10, 5, 35, 35}, {43, 10, 10, 5, 35, 35}, {44, 7, 21, 5, 43, 36}, {45, 8, 28, 5, 50, 43},
    {46, 0, 45, 0, 70, 70}, {47, 10, 45, 5, 70, 70}, {57, 2, 0, 1, 0, 0},    {71, 2, 0, 1, 0, 0},
    {72, 4, 1, 2, 8, 1},    {73, 6, 3, 3, 15, 8},   {74, 5, 10, 5, 35, 35}, {75, 10, 10, 5, 35, 35},
    {76, 12, 15, 6, 35, 35}, {77, 14, 21, 7, 43, 36}, {78, 9, 36, 5, 56, 56}, {79, 10, 45, 5, 70, 70},
};

// Additive term in [0.1, 5.0] bohr whose dipole (quadrupole when quad) model
// function meets the target g, by golden-section search.
double fit(double d, double g, bool quad) {
  // Both model functions fall steadily as rho grows, so the squared miss has a single minimum in
  // the interval. A target too large to reach ends near 0.1, and a zero or negative one near 5.0.
  const double e = funcon_c::fpc(4);
  auto f = [&](double rho) {
    if (quad)
      return e / 8.0 * (1.0 / rho - 2.0 / std::sqrt(rho * rho + d * d / 2.0) + 1.0 / std::sqrt(rho * rho + d * d));
    return e / 4.0 * (1.0 / rho - 1.0 / std::sqrt(rho * rho + d * d));
  };
  double lo = 0.1, hi = 5.0, gu = 0.0, gv = 0.0;
  int i = 1;
  // A step keeps 0.618 of the interval, so the initial width of 4.9 falls below 1e-8 after 42
  // steps, well before the cap of 100.
  while (hi - lo >= 1.0e-8) {
    double u = lo + 0.618 * (hi - lo), v = lo + 0.382 * (hi - lo);
    double fu = f(u) - g, fv = f(v) - g;
    gu = fu * fu;
    gv = fv * fv;
    // The end beyond the worse inner point is dropped. A tie raises lo, and the return line
    // matches this by choosing hi when gu equals gv.
    if (gu > gv)
      hi = u;
    else
      lo = v;
    if (++i > 100) break;
  }
  return gu <= gv ? hi : lo;
}

}  // namespace

// Closed form of the two-electron radial integral as finite sums of binomial ratios. The tables fx
// and b must be filled first, n may not exceed their size of 30, and k must be less than na + nb,
// or b(n, n2 + k + 1) is zero and divides. Check: k = 0 with every n and exponent equal to 1 gives
// p = 0.25, norm = 1.5 and bracket -1/3 + 8/3 - 2/3 = 5/3, hence 0.625 hartree.
double rsc(int k, int na, double ea, int nb, double eb, int nc, double ec, int nd, double ed) {
  using mndod_c::b;
  using mndod_c::fx;
  // A function with a vanishing exponent has a vanishing normalisation.
  if (ea <= 0.0 || eb <= 0.0 || ec <= 0.0 || ed <= 0.0) return 0.0;
  const int n1 = na + nb, n2 = nc + nd, n = n1 + n2;
  const double e1 = ea + eb, e2 = ec + ed, eps = e1 + e2;
  const int m = n2 - k;
  const double lea = std::log(ea), leb = std::log(eb), lec = std::log(ec), led = std::log(ed);
  const double leps = std::log(eps);
  // The powers are gathered in logarithms, so large and small factors cancel before the
  // exponential is taken.
  double p = std::exp(0.5 * (lea + leb + lec + led) + (n + 2) * 0.6931471805599453 - n * leps + na * lea + nb * leb +
                      nc * lec + nd * led);
  double norm = fx(n) / std::sqrt(fx(2 * na + 1) * fx(2 * nb + 1) * fx(2 * nc + 1) * fx(2 * nd + 1));
  double q = 1.0 / eps, step = eps / e2;
  double s1 = 0.0;
  for (int i = 1; i <= m; ++i) {
    q *= step;
    s1 += (b(m, i) - b(n2 + k + 1, i)) * q / b(n, i);
  }
  double s2 = 0.0;
  // q is carried over from the first loop, not reset: term i needs step to the power i over eps in
  // both sums.
  for (int i = m + 1; i <= n2 + k + 1; ++i) {
    q *= step;
    s2 += b(n2 + k + 1, i) * q / b(n, i);
  }
  double t = std::exp(n * leps - (n1 - k) * std::log(e1) - (n2 + k + 1) * std::log(e2));
  return norm * funcon_c::fpc(4) * p * (s1 + t / b(n, n2 + k + 1) - s2);
}

// The s and p functions share the quantum number ns, while d has its own. The exponents are zsn,
// zpn and zdn, not the zs, zp and zd that aijm uses. A zero exponent makes the integrals
// containing that shell zero through rsc.
void scprm(int ni, double& f0dd, double& f2dd, double& f4dd, double& r0sd, double& r2sd, double& f0pd,
           double& f2pd, double& g1pd, double& g3pd, double& q1, double& q2, double& q3) {
  using namespace parameters_c;
  const int ns = mndod_c::iii(ni), nd = mndod_c::iiid(ni);
  const double s = zsn(ni), p = zpn(ni), d = zdn(ni);
  f0dd = rsc(0, nd, d, nd, d, nd, d, nd, d);
  f2dd = rsc(2, nd, d, nd, d, nd, d, nd, d);
  f4dd = rsc(4, nd, d, nd, d, nd, d, nd, d);
  r0sd = rsc(0, ns, s, ns, s, nd, d, nd, d);
  r2sd = rsc(2, ns, s, nd, d, ns, s, nd, d);
  f0pd = rsc(0, ns, p, ns, p, nd, d, nd, d);
  f2pd = rsc(2, ns, p, ns, p, nd, d, nd, d);
  g1pd = rsc(1, ns, p, nd, d, ns, p, nd, d);
  g3pd = rsc(3, ns, p, nd, d, ns, p, nd, d);
  q1 = rsc(1, ns, s, ns, p, ns, p, nd, d);
  q2 = rsc(2, ns, p, ns, p, ns, s, nd, d);
  q3 = rsc(2, ns, s, nd, d, nd, d, nd, d);
}

// Fills the radial factors that ddpo turns into charge separations. Elements skipped here keep the
// zeros set by inid.
void aijm(int ni) {
  using namespace parameters_c;
  using mndod_c::aij;
  using mndod_c::fx;
  if (ni < 3 || zs(ni) * zp(ni) < 0.01) return;
  const int n = mndod_c::iii(ni), nd = mndod_c::iiid(ni);
  // This is the radial moment of r to the power l times 2 to the power l, and the divisors in ddpo
  // count on that extra factor. For n = 3, both exponents 1 and l = 1 it gives 7, twice the mean
  // radius of 3.5 bohr.
  auto f = [](int na, double za, int nb, double zb, int l) {
    double z = za + zb, ta = 2.0 * za / z, tb = 2.0 * zb / z;
    return fx(na + nb + l + 1) / std::sqrt(fx(2 * na + 1) * fx(2 * nb + 1)) * std::pow(ta, na) * std::sqrt(ta) *
           std::pow(tb, nb) * std::sqrt(tb) * std::pow(2.0, l) / std::pow(z, l);
  };
  aij(2, ni) = f(n, zs(ni), n, zp(ni), 1);
  aij(3, ni) = f(n, zp(ni), n, zp(ni), 2);
  if (!dorbs(ni)) return;
  aij(4, ni) = f(n, zs(ni), nd, zd(ni), 2);
  aij(5, ni) = f(n, zp(ni), nd, zd(ni), 1);
  aij(6, ni) = f(nd, zd(ni), nd, zd(ni), 2);
}

// Needs aij from aijm and, for d elements, repd from inighd, so it must run after both. Each
// additive term is chosen so that the model reproduces a one-centre integral.
void ddpo(int ni) {
  using namespace parameters_c;
  using mndod_c::aij;
  using mndod_c::repd;
  const double e = funcon_c::fpc(4);
  // A zero gss falls back on the unit monopole term, as for the sp elements.
  po(1, ni) = gss(ni) > 0.0 ? 0.5 * e / gss(ni) : 0.5;
  if (ni <= 2) return;
  ddp(2, ni) = aij(2, ni) / 3.4641016151377544;
  po(2, ni) = fit(ddp(2, ni), hsp(ni), false);
  po(7, ni) = po(1, ni);
  ddp(3, ni) = std::sqrt(0.1 * aij(3, ni));
  po(3, ni) = fit(ddp(3, ni), 0.5 * (gpp(ni) - gp2(ni)), true);
  if (!dorbs(ni)) return;
  ddp(4, ni) = std::sqrt(0.12909944487358055 * aij(4, ni));
  po(4, ni) = fit(ddp(4, ni), repd(19, ni), true);
  ddp(5, ni) = aij(5, ni) / 4.47213595499958;
  // The combination removes G3: 1.8 times 0.0612 equals the 0.1102 in repd(23), leaving 4/15 of
  // g1pd as the dipole target.
  po(5, ni) = fit(ddp(5, ni), repd(23, ni) - 1.8 * repd(35, ni), false);
  // Without d one-centre integrals the dd monopole takes the ss term.
  double gdd = (repd(29, ni) + 2.0 * (repd(30, ni) + repd(31, ni))) * 0.2;
  po(8, ni) = gdd > 0.0 ? 0.5 * e / gdd : po(1, ni);
  ddp(6, ni) = std::sqrt(aij(6, ni) / 14.0);
  // Here F4 cancels, since 4/7 of 0.0794 is the 0.0454 in repd(44). The quadrupole target is thus
  // 3/49 of f2dd.
  po(6, ni) = fit(ddp(6, ni), repd(44, ni) - 0.5714285714285714 * repd(52, ni), true);
}

void inighd(int ni) {
  using namespace parameters_c;
  double f0ddv, f2ddv, f4ddv, r0sd, r2sd, f0pdv, f2pdv, g1pdv, g3pdv, q1, q2, q3;
  scprm(ni, f0ddv, f2ddv, f4ddv, r0sd, r2sd, f0pdv, f2pdv, g1pdv, g3pdv, q1, q2, q3);
  // A parameter above 0.001 takes precedence over the integral computed from the exponents, and
  // the chosen value also enters repd and eisol.
  const double f0sdv = f0sd(ni) > 0.001 ? f0sd(ni) : r0sd;
  const double g2sdv = g2sd(ni) > 0.001 ? g2sd(ni) : r2sd;
  // The d energy is added to what eisol already holds, so a repeat call without resetting eisol
  // would count it twice. Element 22 adds 4 F0sd + F0dd - 2 G2sd/5 - 8 F2dd/49 - F4dd/49; an
  // element without a row adds nothing.
  for (const auto& g : ground)
    if (g[0] == ni)
      eisol(ni) += g[1] * f0sdv + g[2] * f0ddv - g[3] * g2sdv / 5.0 - g[4] * f2ddv / 49.0 - g[5] * f4ddv / 49.0;
  auto r = [ni](int k) -> double& { return mndod_c::repd(k, ni); };
  // Each entry is an angular coefficient times radial integrals. The positions are fixed by intrep
  // and by the entries ddpo reads, so they cannot be renumbered here alone.
  r(1) = f0sdv;
  r(2) = 0.2981423979999439 * q1;
  r(3) = 0.2581988901609889 * q1;
  r(4) = 0.17888543879996632 * q2;
  r(5) = f0pdv + 0.11428571428571428 * f2pdv;
  r(6) = f0pdv + 0.05714285714285714 * f2pdv;
  r(7) = f0pdv - 0.11428571428571428 * f2pdv;
  r(8) = -0.14907119899997195 * q1;
  r(9) = 0.15491933384829668 * q2;
  r(10) = 0.049487165714285714 * f2pdv;
  r(11) = 0.08571428571428572 * f2pdv;
  r(12) = -0.08944271939998316 * q2;
  r(13) = f0pdv - 0.05714285714285714 * f2pdv;
  r(14) = -0.09897433142857143 * f2pdv;
  // Entries that differ just in sign are copied from earlier ones, so the source must be assigned
  // first.
  r(15) = -r(3);
  r(16) = -r(11);
  r(17) = -r(9);
  r(18) = -r(14);
  r(19) = 0.2 * g2sdv;
  r(20) = 0.1277753134285474 * q3;
  r(21) = 0.5 * r(20);
  r(22) = -r(20);
  r(23) = 0.26666666666666666 * g1pdv + 0.11020408163265306 * g3pdv;
  r(24) = 0.23094010666666664 * g1pdv - 0.06362635591836734 * g3pdv;
  r(25) = 0.06666666666666667 * g1pdv + 0.07346938775510205 * g3pdv;
  r(26) = 0.08483514122448979 * g3pdv - 0.11547005333333332 * g1pdv;
  r(27) = -0.11547005333333332 * g1pdv - 0.021208785306122448 * g3pdv;
  r(28) = -r(27);
  r(29) = f0ddv + 0.08163265306122448 * (f2ddv + f4ddv);
  r(30) = f0ddv + 0.04081632653061224 * f2ddv - 0.05442176870748299 * f4ddv;
  r(31) = f0ddv - 0.08163265306122448 * f2ddv + 0.013605442176870748 * f4ddv;
  r(32) = 0.11065666703449763 * q3;
  r(33) = 0.2 * g1pdv + 0.09795918367346938 * g3pdv;
  r(34) = 0.2 * g1pdv - 0.024489795918367346 * g3pdv;
  r(35) = 0.061224489795918366 * g3pdv;
  r(36) = 0.02040816326530612 * f2ddv + 0.06802721088435375 * f4ddv;
  r(37) = 0.03534797551020408 * f2ddv - 0.019637764172335603 * f4ddv;
  r(38) = f0ddv - 0.04081632653061224 * f2ddv - 0.009070294784580499 * f4ddv;
  r(39) = 0.039275528344671205 * f4ddv - 0.07069595102040815 * f2ddv;
  r(40) = -r(32);
  r(41) = -r(34);
  r(42) = -r(35);
  r(43) = -r(37);
  r(44) = 0.061224489795918366 * f2ddv + 0.045351473922902494 * f4ddv;
  r(45) = -r(39);
  r(46) = 0.2 * g1pdv - 0.08571428571428572 * g3pdv;
  r(47) = -r(46);
  r(48) = 0.08163265306122448 * f2ddv + 0.034013605442176874 * f4ddv;
  r(49) = 0.061224489795918366 * f2ddv - 0.034013605442176874 * f4ddv;
  r(50) = -r(49);
  r(51) = f0ddv + 0.08163265306122448 * f2ddv - 0.07709750566893424 * f4ddv;
  r(52) = 0.07936507936507936 * f4ddv;
  // The values actually used are stored back, so the element's parameters agree with repd.
  f0dd(ni) = f0ddv;
  f2dd(ni) = f2ddv;
  f4dd(ni) = f4ddv;
  f0sd(ni) = f0sdv;
  g2sd(ni) = g2sdv;
  f0pd(ni) = f0pdv;
  f2pd(ni) = f2pdv;
  g1pd(ni) = g1pdv;
  g3pd(ni) = g3pdv;
}

void inid() {
  using namespace parameters_c;
  // Nothing of an earlier job survives.
  mndod_c::aij.fill(0.0);
  mndod_c::repd.fill(0.0);
  for (int ni = 1; ni <= 107; ++ni) {
    if (!dorbs(ni)) continue;
    aijm(ni);
    // Without a d exponent repd stays zero; ddpo then gives the dd monopole the ss term and its d
    // fits run to the upper end of the interval.
    if (zdn(ni) > 1.0e-4) inighd(ni);
    ddpo(ni);
  }
  // Runs after the d loop on purpose: for main-group elements with d orbitals it replaces the s
  // and p terms from ddpo, while terms 4, 5, 6 and 8 stay.
  for (int k = 1; k <= 106; ++k) {
    if (!(natorb(k) < 6 || main_group(k))) continue;
    if (am(k) < 1.0e-4) am(k) = 1.0;
    po(1, k) = 0.5 / am(k);
    po(7, k) = 0.5 / am(k);
    // When ad or aq is negligible the division is skipped and the earlier value of the term
    // remains.
    if (ad(k) > 1.0e-5) po(2, k) = 0.5 / ad(k);
    if (aq(k) > 1.0e-5) po(3, k) = 0.5 / aq(k);
    ddp(2, k) = dd(k);
    ddp(3, k) = 1.4142135623730951 * qq(k);
  }
  // The core term falls back on the monopole term, so it must wait until po(1, k) is final.
  for (int k = 1; k <= 106; ++k) po(9, k) = pocord(k) > 1.0e-5 ? pocord(k) : po(1, k);
  // Element 1 has its dipole and quadrupole terms cleared last, because the loop above may have
  // set them.
  po(2, 1) = 0.0;
  po(3, 1) = 0.0;
}

}  // namespace karvo
