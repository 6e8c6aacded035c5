// Core-core repulsion of an atom pair with the screening, Gaussian and
// short-range terms of each method.
#include <algorithm>
#include <cmath>

#include "integrals/integrals.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

// Builds the core-core energy of an atom pair in enuc from the core charges, the two-centre
// integral gab and the distance. The charge product times gab is screened by exponentials, using a
// pair factor x where one exists and the atoms' own exponents otherwise, and Gaussian and
// short-range terms are added afterwards. The pair exponent alpha stays 0 without a pair factor,
// which the last stage reads when choosing Gaussians. A call rescales the caller's r in place and
// may write to xfac and alpb.
void ccrep(int ni, int nj, double& r, double& enuc, double gab) {
  using namespace parameters_c;
  using namespace molkst_c;
  r *= funcon_c::fpc(3);
  const double rr = r;
  const double zz = tore(ni) * tore(nj);
  const double e0 = gab * zz;
  const bool family = method_pm6 || method_pm7;

  double x = (ni < 101 && nj < 101) ? xfac(ni, nj) : 0.0;
  // A gap in the pair tables is filled with the mean of the two like-atom entries and stored for
  // this order of ni and nj only.
  if (method_pm7 && std::fabs(x) < 1.0e-5) {
    if (ni < 99 && nj < 99) {
      x = (xfac(ni, ni) + xfac(nj, nj)) * 0.5;
      xfac(ni, nj) = x;
      alpb(ni, nj) = (alpb(ni, ni) + alpb(nj, nj)) * 0.5;
    } else {
      x = 0.0;
    }
  }

  double alpha = 0.0;
  if (std::fabs(x) <= 1.0e-5) {
    double f;
    if (!family) {
      double ei = std::exp(-alp(ni) * rr), ej = std::exp(-alp(nj) * rr);
      // The sums admit 1 + 7 and 1 + 8, whose heavier partner gets the factor rr; 3 + 5 also
      // passes but stays plain.
      if (ni + nj == 8 || ni + nj == 9) {
        if (ni == 7 || ni == 8) ei *= rr;
        if (nj == 7 || nj == 8) ej *= rr;
      }
      f = ei + ej;
    } else {
      bool lanthanide = (ni >= 57 && ni <= 71) || (nj >= 57 && nj <= 71);
      f = 10.0 * std::exp((lanthanide ? -3.0 : -2.18) * rr);
    }
    enuc = e0 + std::fabs(e0 * f);
  } else {
    alpha = alpb(ni, nj);
    if (alpha < 1.0e-6) alpha = 1.2;
    double f;
    int lo = std::min(ni, nj), hi = std::max(ni, nj);
    if (method_mndod) {
      if (ni == nj)
        f = 1.0 + 2.0 * std::exp(-alpha * rr);
      else if (nj >= 11 && nj <= 13)
        f = 1.0 + std::exp(-alpha * rr) + std::exp(-alp(ni) * rr);
      else
        f = 1.0 + std::exp(-alpha * rr) + std::exp(-alp(nj) * rr);
    } else if (method_pm6_plus) {
      if (lo == 1 && (hi == 6 || hi == 7 || hi == 8)) {
        f = 1.0 + 2.0 * x * std::exp(-alpha * rr * rr);
      } else {
        const double c6 = static_cast<double>(3.0e-4f);
        f = 1.0 + 2.0 * x * std::exp(-alpha * (rr + c6 * std::pow(rr, 6)));
        if (lo == 6 && hi == 6) f += guess1(99, 1) * std::exp(-guess2(99, 1) * rr);
        if (lo == 8 && hi == 14) f -= 0.0007 * std::exp(-(rr - 2.9) * (rr - 2.9));
      }
    } else if (method_am1 && lo == 1 && hi == 42) {
      f = 1.0 + 2.0 * x * rr * std::exp(-alpha * rr);
    } else {
      f = 1.0 + 2.0 * x * std::exp(-alpha * rr);
    }
    enuc = e0 * f;
  }

  // Gaussian terms.
  auto gaussian = [&](int a, int k) {
    return guess1(a, k) * (zz / rr) * std::exp(-guess2(a, k) * (rr - guess3(a, k)) * (rr - guess3(a, k)));
  };
  // Returns the Gaussian's exponent, not a truth value; callers drop terms above 25, where the
  // exponential is below 1.4e-11.
  auto in_range = [&](int a, int k) { return guess2(a, k) * (rr - guess3(a, k)) * (rr - guess3(a, k)); };
  auto all_terms = [&]() {
    for (int k = 1; k <= 4; ++k) {
      if (std::fabs(guess1(ni, k)) > 0.0 && in_range(ni, k) <= 25.0) enuc += gaussian(ni, k);
      if (std::fabs(guess1(nj, k)) > 0.0 && in_range(nj, k) <= 25.0) enuc += gaussian(nj, k);
    }
  };
  if (family) {
    if (in_range(ni, 1) < 25.0) enuc += gaussian(ni, 1);
    if (in_range(nj, 1) < 25.0) enuc += gaussian(nj, 1);
    if (alpha <= 1.0e-4) all_terms();
    // Short-range repulsion.
    double s = rr / (std::pow(static_cast<double>(ni), 0.3333) + std::pow(static_cast<double>(nj), 0.3333));
    // With s = 0.1 this adds 1e-8 / 1e-12 = 1e4; at s = 0.05 the cap of 1e5 takes over, so close
    // contacts stay finite.
    if (s < 3.0) enuc += std::min(1.0e-8 / std::pow(s, 12), 1.0e5);
  } else if (!(x > 1.0e-4)) {
    all_terms();
  }
}

}  // namespace karvo
