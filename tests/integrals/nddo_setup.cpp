/*
 * Puts the global flags, constants and parameter tables into the state of one method. load_method
 * clears the tables, reads the element rows, stores the pair values and then calls
 * derive_parameters, which computes the dependent quantities from what it finds there. The state
 * is shared by the whole process, so loading a method replaces the one before, along with any
 * values a test has changed in these tables.
 */
#include "nddo_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "integrals/integrals.h"
#include "integrals/mndod_c.h"
#include "integrals/overlaps_c.h"
#include "modules/conref_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "param_rows.h"
#include "vorlan/vorlan_c.h"

namespace karvo::testing {
namespace {

// A field that holds no number becomes 0.0, since strtod then converts nothing.
std::vector<double> split(const char* row) {
  std::vector<double> v;
  std::stringstream in(row);
  std::string item;
  while (std::getline(in, item, ',')) v.push_back(std::strtod(item.c_str(), nullptr));
  return v;
}

// Core charges of the elements the tests use.
double valence(int e) {
  // An element not listed gets charge 0, so a test that needs it has to set tore after loading.
  switch (e) {
    case 1: case 11: return 1.0;
    case 2: return 2.0;
    case 6: case 14: case 22: return 4.0;
    case 7: return 5.0;
    case 8: case 16: return 6.0;
    case 17: return 7.0;
    case 57: return 3.0;
    default: return 0.0;
  }
}

int nspqn(int e) {
  return e <= 2 ? 1 : e <= 10 ? 2 : e <= 18 ? 3 : e <= 36 ? 4 : e <= 54 ? 5 : e <= 86 ? 6 : 0;
}

// Zero means absent to the threshold tests in derive_parameters. Without this step, elements
// missing from the new rows would keep the values of the previous method.
void clear_parameters() {
  using namespace parameters_c;
  for (E107* a : {&uss, &upp, &udd, &zs, &zp, &zd, &zsn, &zpn, &zdn, &betas, &betap, &betad, &gss, &gsp, &gpp,
                  &gp2, &hsp, &f0sd, &g2sd, &f0sd_store, &g2sd_store, &alp, &pocord, &tore, &eisol, &dd, &qq, &am,
                  &ad, &aq, &f0dd, &f2dd, &f4dd, &f0pd, &f2pd, &g1pd, &g3pd})
    a->fill(0.0);
  guess1.fill(0.0);
  guess2.fill(0.0);
  guess3.fill(0.0);
  alpb.fill(0.0);
  xfac.fill(0.0);
  po.fill(0.0);
  ddp.fill(0.0);
  natorb.fill(0);
  dorbs.fill(false);
}

// Reads rows up to the null pointer; only = 0 takes every element. A row holds the element number,
// 20 values in the order of cols, then four Gaussians of three values: k = 1 uses fields 21 to 23
// and k = 4 fields 30 to 32, so 33 fields are needed.
void load_rows(const char* const* rows, int only = 0) {
  using namespace parameters_c;
  for (; *rows; ++rows) {
    std::vector<double> v = split(*rows);
    int e = static_cast<int>(v[0]);
    if (only != 0 && e != only) continue;
    E107* cols[] = {&uss, &upp, &udd, &zs, &zp, &zd, &zsn, &zpn, &zdn, &betas,
                    &betap, &betad, &gss, &gsp, &gpp, &gp2, &hsp, &f0sd, &g2sd, &alp};
    for (int c = 0; c < 20; ++c) (*cols[c])(e) = v[c + 1];
    for (int k = 1; k <= 4; ++k) {
      guess1(e, k) = v[21 + 3 * (k - 1)];
      guess2(e, k) = v[22 + 3 * (k - 1)];
      guess3(e, k) = v[23 + 3 * (k - 1)];
    }
    tore(e) = valence(e);
  }
}

// Both orders are written, so a lookup does not depend on which atom comes first.
void store_pair(int i, int j, double a, double x) {
  parameters_c::alpb(i, j) = parameters_c::alpb(j, i) = a;
  parameters_c::xfac(i, j) = parameters_c::xfac(j, i) = x;
}

// Secant search of the additive terms: y with f(y) = target, five steps at most.
template <typename F>
double secant(F f, double target, double y1) {
  double y2 = y1 + 0.04;
  for (int it = 0; it < 5; ++it) {
    double f1 = f(y1), f2 = f(y2);
    // Equal function values would make the next step divide by zero. This also ends a search that
    // has arrived: for f(y) = 2y, target 1 and y1 = 0.3, the first step already gives 0.3 + 0.04 *
    // 0.4 / 0.08 = 0.5.
    if (std::fabs(f2 - f1) < 1e-25) break;
    double y3 = y1 + (y2 - y1) * (target - f1) / (f2 - f1);
    y1 = y2;
    y2 = y3;
  }
  return y2;
}

const char* const* rows_of(Method m) {
  switch (m) {
    case Method::mndo: return test_data::mndo_rows;
    case Method::am1: return test_data::am1_rows;
    case Method::pm3: return test_data::pm3_rows;
    case Method::rm1: return test_data::rm1_rows;
    case Method::mndod: return test_data::mndod_rows;
    default: return test_data::pm6_rows;
  }
}

}  // namespace

void borrow_element(Method from, int e) { load_rows(rows_of(from), e); }

const char* method_name(Method m) {
  switch (m) {
    case Method::mndo: return "MNDO";
    case Method::am1: return "AM1";
    case Method::pm3: return "PM3";
    case Method::rm1: return "RM1";
    case Method::pm6: return "PM6";
    case Method::pm7: return "PM7";
    default: return "MNDO-d";
  }
}

void derive_parameters() {
  using namespace parameters_c;
  // Divides energies in eV into atomic units, so the constants must be loaded before this function
  // runs.
  const double ev = funcon_c::fpc(4);
  for (int e = 1; e <= 100; ++e) {
    dorbs(e) = zd(e) > 1e-8;
    natorb(e) = dorbs(e) ? 9 : zp(e) > 1e-20 ? 4 : zs(e) > 1e-20 ? 1 : 0;
  }
  // sp one-centre integrals of transition metals from the internal exponents.
  for (int e = 1; e <= 80; ++e) {
    if (main_group(e) || zsn(e) < 1e-4 || zpn(e) < 1e-4) continue;
    int n = mndod_c::iii(e);
    double s = zsn(e), p = zpn(e);
    gss(e) = rsc(0, n, s, n, s, n, s, n, s);
    gsp(e) = rsc(0, n, s, n, s, n, p, n, p);
    hsp(e) = rsc(1, n, s, n, p, n, s, n, p) / 3.0;
    // The factors are 4/25 and 2/25, so half of gpp - gp2, used as hpp below, is 0.12 * r2.
    double r0 = rsc(0, n, p, n, p, n, p, n, p), r2 = rsc(2, n, p, n, p, n, p, n, p);
    gpp(e) = r0 + 0.16 * r2;
    gp2(e) = r0 - 0.08 * r2;
  }
  for (E107* a : {&eisol, &dd, &qq, &am, &ad, &aq}) a->fill(0.0);
  for (int e = 2; e <= 97; ++e) {
    if (zs(e) < 1e-4 && zp(e) < 1e-4) continue;
    // The lower bounds keep the formulas below finite: zp divides in qq, and a zero zp would make
    // dd zero, which divides in the starting value of ad.
    zp(e) = std::max(zp(e), 0.3);
    hsp(e) = std::max(hsp(e), 1e-7);
    double hpp = std::max(0.1, 0.5 * (gpp(e) - gp2(e)));
    int n = nspqn(e);
    double z1 = zs(e), z2 = zp(e);
    // With n = 2 and both exponents 1, dd is 5 * 32 / 64 / sqrt(3) = 1.443 and qq is sqrt(30 / 20)
    // = 1.225.
    dd(e) = (2 * n + 1) * std::pow(4 * z1 * z2, n + 0.5) / std::pow(z1 + z2, 2 * n + 2) / std::sqrt(3.0);
    qq(e) = std::sqrt((4.0 * n * n + 6 * n + 2) / 20.0) / z2;
    double d = dd(e), q = qq(e);
    // For small y the function tends to d^2 * y^3, and the starting value is the root of that
    // limit. The search for aq starts likewise from 3 * q^4 * y^5.
    ad(e) = secant([d](double y) { return 0.5 * (y - 1.0 / std::sqrt(1.0 / (y * y) + 4 * d * d)); }, hsp(e) / ev,
                   std::pow(hsp(e) / (ev * d * d), 1.0 / 3.0));
    aq(e) = secant(
        [q](double y) {
          return 0.25 * (y + 1.0 / std::sqrt(8 * q * q + 1.0 / (y * y))) - 0.5 / std::sqrt(4 * q * q + 1.0 / (y * y));
        },
        hpp / ev, std::pow(16 * hpp / (48 * ev * q * q * q * q), 0.2));
    am(e) = gss(e) / ev;
  }
  for (int e = 1; e <= 107; ++e)
    if (am(e) < 1e-20) am(e) = gss(e) > 1e-20 ? gss(e) / ev : 1.0;
  // Hydrogen is left out of the loop above, which starts at 2; its three terms share one value.
  am(1) = ad(1) = aq(1) = gss(1) / ev;
  // Copied before inid runs, so the stores hold the values as loaded from the rows.
  f0sd_store = f0sd;
  g2sd_store = g2sd;
  inid();
  am(102) = 1e-10;
}

void load_method(Method m) {
  using namespace molkst_c;
  static bool tables = false;
  if (!tables) {
    fbx();
    fordd();
    tables = true;
  }
  method_mndo = m == Method::mndo;
  method_am1 = m == Method::am1;
  method_pm3 = m == Method::pm3;
  method_rm1 = m == Method::rm1;
  method_pm6 = m == Method::pm6;
  method_pm7 = m == Method::pm7;
  method_mndod = m == Method::mndod;
  method_pm6_dh2 = false;
  method_pm6_plus = method_pm6 || method_pm7;
  ++numcal;
  id = 0;
  l1u = l2u = l3u = 0;
  trunc_1 = 7.0;
  trunc_2 = 0.22;
  cutofp = 1.0e10;
  karerr = false;
  int col = m == Method::mndod ? 2 : 1;
  // Must come before derive_parameters, which reads fpc(4); MNDO-d takes its constants from the
  // second column.
  for (int k = 1; k <= 10; ++k) funcon_c::fpc(k) = conref_c::fpcref(col, k);
  vorlan_c::cutofs = 10000.0;
  overlaps_c::cutof1 = 225.0;
  overlaps_c::cutof2 = 1.0e10;

  clear_parameters();
  load_rows(rows_of(m));
  if (m == Method::pm6 || m == Method::pm7)
    for (const char* const* r = test_data::pm6_pair_rows; *r; ++r) {
      std::vector<double> v = split(*r);
      store_pair(static_cast<int>(v[0]), static_cast<int>(v[1]), v[2], v[3]);
    }
  if (m == Method::mndod) {
    store_pair(11, 1, 1.05225212, 1.0);
    store_pair(11, 6, 1.05225212, 1.0);
    store_pair(12, 1, 1.35052992, 1.0);
    store_pair(12, 6, 1.48172071, 1.0);
    store_pair(16, 12, 1.48172071, 1.0);
    store_pair(13, 1, 1.38788, 1.0);
    store_pair(13, 6, 1.38788, 1.0);
    store_pair(13, 13, 1.38788, 1.0);
  }
  derive_parameters();
}

}  // namespace karvo::testing
