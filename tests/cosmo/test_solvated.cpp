// Solvated SCF: the Born limit of ions, the bookkeeping of the energy terms,
// hydration of small molecules, the gradient against differences, the C.I.
// correction and the COSMO surface file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ci/meci_c.h"
#include "cosmo_fixture.h"
#include "modules/files.h"

namespace karvo::cosmo_test {
namespace {

double ke() { return funcon_c::fpc(3) * funcon_c::fpc(4); }

class Scf : public Solvated {
 protected:
  double heat_of(const std::string& keys, const std::vector<At>& atoms) {
    EXPECT_TRUE(solvated_job(keys, atoms));
    const double e = heat(x0);
    EXPECT_FALSE(karerr);
    return e;
  }
  // The solvation gradient of the converged job into d (3 x numat), and
  // the one-centre charges it holds for.
  std::vector<double> solvation_gradient(Array2<double>& d) const {
    d.fill(0.0);
    diegrd(d);
    std::vector<double> q(static_cast<std::size_t>(lm61));
    for (int i = 1; i <= lm61; ++i) q[i - 1] = cosmo_c::qdenet(i, 3);
    return q;
  }
  double total_charge() const {
    double s = 0.0;
    for (int k = 1; k <= cosmo_c::nps; ++k) s += cosmo_c::qscnet(k, 3);
    return s;
  }
};

TEST_F(Scf, IonsReachTheBornLimit) {
  struct Ion {
    const char* el;
    int charge;
    double r;
  };
  const double f = 77.4 / 78.9;
  for (const Ion& ion : std::vector<Ion>{{"F", -1, 1.72}, {"Cl", -1, 2.05}, {"Br", -1, 2.16}, {"Na", 1, 2.66}, {"K", 1, 3.22}}) {
    const std::string charge = " CHARGE=" + std::to_string(ion.charge);
    const double gas = heat_of("PM6 1SCF" + charge, {{ion.el, 0.0, 0.0, 0.0}});
    const double born = -0.5 * ke() * f * ion.charge * ion.charge / ion.r;
    for (int nspa : {12, 42, 92, 272, 752}) {
      SCOPED_TRACE(std::string(ion.el) + " NSPA=" + std::to_string(nspa));
      const double hof = heat_of("PM6 1SCF EPS=78.4 NSPA=" + std::to_string(nspa) + charge, {{ion.el, 0.0, 0.0, 0.0}});
      EXPECT_NEAR(cosmo_c::ediel, born, 0.025 * std::fabs(born));
      EXPECT_NEAR(total_charge(), -f * ion.charge, 0.025 * f);
      EXPECT_NEAR(cosmo_c::qscat(1), total_charge(), 1e-12);
      // The density of a closed-shell ion stays: the heat falls by the dielectric energy.
      EXPECT_NEAR(hof - gas, cosmo_c::ediel * funcon_c::fpc(9), 0.02);
      if (std::string(ion.el) == "Cl" && nspa == 42) {
        EXPECT_NEAR(cosmo_c::ediel, -3.4825, 1e-4);
        EXPECT_NEAR(total_charge(), 0.9916, 1e-4);
      }
    }
  }
}

TEST_F(Scf, EnergyTermsAddUpAndTheMatrixIsPositiveDefinite) {
  for (const char* method : {"PM6", "AM1"}) {
    SCOPED_TRACE(method);
    heat_of(std::string(method) + " 1SCF EPS=78.4", molecule("acetone"));
    using namespace cosmo_c;
    const int n = nps;
    ASSERT_GT(n, 50);
    double qn_phin = 0.0, qn_phie = 0.0, qe_phie = 0.0, qe_phin = 0.0;
    for (int k = 1; k <= n; ++k) {
      qn_phin += qscnet(k, 1) * phinet(k, 1);
      qn_phie += qscnet(k, 1) * phinet(k, 2);
      qe_phie += qscnet(k, 2) * phinet(k, 2);
      qe_phin += qscnet(k, 2) * phinet(k, 1);
    }
    // Core-core term + one-electron term + half the Fock term.
    EXPECT_NEAR(0.5 * ke() * qn_phin + ke() * qn_phie + 0.5 * ke() * qe_phie, ediel, 1e-8);
    EXPECT_NEAR(qn_phie, qe_phin, 1e-10);
    double atoms = 0.0;
    for (int i = 1; i <= numat; ++i) atoms += qscat(i);
    EXPECT_NEAR(atoms, total_charge(), 1e-12);
    // A^-1 (and so A) symmetric and positive definite: u.A^-1 v = v.A^-1 u, v.A^-1 v > 0.
    Array1<double> u(n), v(n), au(n), av(n);
    for (int k = 1; k <= n; ++k) u(k) = std::sin(1.3 * k), v(k) = std::cos(0.7 * k * k);
    coscl2(View1<const double>(amat), View1<const int>(nsetf), View1<double>(au), View1<const double>(u), n);
    coscl2(View1<const double>(amat), View1<const int>(nsetf), View1<double>(av), View1<const double>(v), n);
    double uav = 0.0, vau = 0.0, vav = 0.0, uau = 0.0;
    for (int k = 1; k <= n; ++k) uav += u(k) * av(k), vau += v(k) * au(k), vav += v(k) * av(k), uau += u(k) * au(k);
    EXPECT_NEAR(uav, vau, 1e-9 * std::fabs(uav));
    EXPECT_GT(vav, 0.0);
    EXPECT_GT(uau, 0.0);
    // Every pivot of the factor was positive (1/L(k,k) on the diagonal).
    for (int k = 1; k <= n; ++k) EXPECT_GT(amat(nsetf(k) + k), 0.0);
  }
}

TEST_F(Scf, HydrationOfSmallMolecules) {
  struct Case {
    const char* name;
    double experiment;  // hydration free energy, kcal/mol; 0: the heat may fall by at most 2
  };
  const std::vector<Case> cases = {{"water", -6.3},  {"methanol", -5.1}, {"ammonia", -4.3},
                                   {"acetone", -3.8}, {"methane", 0.0}};
  for (const char* method : {"PM6", "AM1"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(method) + " " + c.name);
      const double gas = heat_of(std::string(method) + " 1SCF", molecule(c.name));
      const double wet = heat_of(std::string(method) + " 1SCF EPS=78.4", molecule(c.name));
      const double dry = heat_of(std::string(method) + " 1SCF EPS=1", molecule(c.name));
      EXPECT_NEAR(dry, gas, 1e-4);  // two SCFs, each converged to its own criterion
      EXPECT_EQ(cosmo_c::ediel, 0.0);
      const double d = wet - gas;
      if (c.experiment == 0.0) {
        EXPECT_LE(d, 0.0);
        EXPECT_GE(d, -2.0);
      } else {
        EXPECT_LE(d, 0.3 * c.experiment);
        EXPECT_GE(d, 3.0 * c.experiment);
      }
    }
  for (const char* method : {"PM6", "AM1"}) {
    SCOPED_TRACE(std::string(method) + " acetamide");
    const double d = heat_of(std::string(method) + " 1SCF EPS=78.4", acetamide) - heat_of(std::string(method) + " 1SCF", acetamide);
    EXPECT_LE(d, 0.3 * -9.7);
    EXPECT_GE(d, 3.0 * -9.7);
  }
}

// Solvation energy (kcal/mol) of the one-centre charges q on the cavity and
// B of cosmo_c as they stand.
double solvation_on_cavity(const std::vector<double>& q) {
  const int n = cosmo_c::nps;
  Array1<double> phi(n), x(n);
  for (int k = 1; k <= n; ++k) {
    double s = 0.0;
    for (int i = 1; i <= lm61; ++i) s += cosmo_c::bmat(i, k) * q[i - 1];
    phi(k) = s;
  }
  coscl2(View1<const double>(cosmo_c::amat), View1<const int>(cosmo_c::nsetf), View1<double>(x), View1<const double>(phi), n);
  double e = 0.0;
  for (int k = 1; k <= n; ++k) e += x(k) * phi(k);
  return -0.5 * cosmo_c::fepsi * ke() * funcon_c::fpc(9) * e;
}

// Geometries (Angstrom) near their PM6 gas-phase minima, turned away from
// the axes (dimethyl ether to five decimals).
const std::vector<std::pair<const char*, std::vector<At>>>& minima() {
  static const std::vector<std::pair<const char*, std::vector<At>>> m = {
      {"dimethyl ether",
       {{"C", 0.89564, -0.07285, -0.02749}, {"O", 2.33361, -0.10223, 0.01358}, {"C", 2.86058, -0.88903, 1.09685},
        {"H", 0.69577, 0.56420, -0.89797}, {"H", 0.49160, 0.37846, 0.88282}, {"H", 0.49294, -1.07752, -0.18289},
        {"H", 3.94421, -0.79173, 0.95605}, {"H", 2.55093, -1.93351, 1.00299}, {"H", 2.55686, -0.47188, 2.06091}}},
      {"acetonitrile",
       {{"C", 0.3152, -0.2041, 0.1059}, {"C", 1.6196, -0.5566, 0.6103}, {"N", 2.6653, -0.8392, 1.0146},
        {"H", 0.3567, 0.0871, -0.9597}, {"H", -0.3941, -1.0479, 0.1887}, {"H", -0.1193, 0.6464, 0.6624}}},
      {"pyrrole",
       {{"C", 0.9866, -0.3584, -0.8683}, {"C", 1.1810, 0.6088, 0.1612}, {"C", 0.1571, 0.4489, 1.0948},
        {"N", -0.6612, -0.5988, 0.6561}, {"C", -0.1534, -1.0963, -0.5499}, {"H", 1.6097, -0.4882, -1.7292},
        {"H", 1.9745, 1.3264, 0.2024}, {"H", -0.0323, 0.9893, 2.0017}, {"H", -1.4754, -0.9365, 1.1272},
        {"H", -0.6143, -1.9065, -1.0806}}},
      {"water", {{"O", 0.3020, -0.2025, 0.1078}, {"H", 1.1700, -0.4296, 0.4168}, {"H", -0.2979, -0.3086, 0.8353}}},
      {"formaldehyde",
       {{"C", 0.2971, -0.1992, 0.0989}, {"O", 1.3922, -0.4952, 0.5223}, {"H", -0.5993, -0.2306, 0.7310},
        {"H", 0.1408, 0.1167, -0.9403}}},
      {"methanol",
       {{"C", 0.2939, -0.1927, 0.0776}, {"O", 1.5784, -0.5486, 0.6060}, {"H", 2.2589, -0.4652, -0.0904},
        {"H", -0.3825, -0.3224, 0.9329}, {"H", 0.0149, -0.8696, -0.7358}, {"H", 0.2934, 0.8500, -0.2547}}}};
  return m;
}

const std::vector<At>& minimum(const std::string& name) {
  for (const auto& m : minima())
    if (name == m.first) return m.second;
  static const std::vector<At> none;
  ADD_FAILURE() << name;
  return none;
}

TEST_F(Scf, CarriedCavityIsTheCavityBuiltAnewAndTheGradientItsDerivative) {
  // The cavity kept at one geometry and carried to nearby ones (the
  // full-SCF differences of C.I. gradients use it) is the cavity built
  // anew there while no surface point flips, and the solvent gradient is
  // the derivative of its energy at frozen charges on every component.
  // Before, the carried cavity held each segment rigidly on its atom and
  // the solvent gradient was 12-35 % short of the derivative.
  for (const char* name : {"water", "methanol", "dimethyl ether"}) {
    SCOPED_TRACE(name);
    heat_of("PM6 1SCF EPS=78.4", minimum(name));
    Array2<double> d(3, numat);
    const std::vector<double> q = solvation_gradient(d);
    const Array2<double> at = coord;
    keep_cavity();
    for (int i = 1; i <= numat; ++i)
      for (int c = 1; c <= 3; ++c) {
        const double h = 1.0e-4;
        coord = at;
        coord(c, i) += h;
        move_cavity();
        const double ep = solvation_on_cavity(q);
        coord = at;
        coord(c, i) -= h;
        move_cavity();
        const double em = solvation_on_cavity(q);
        EXPECT_NEAR(d(c, i), (ep - em) / (2 * h), 2.0e-5 * std::max(1.0, std::fabs(d(c, i)))) << i << " " << c;
      }
    // Two atoms moved by 1e-6 A: the carried and the rebuilt cavity.
    auto nudge = [&] {
      coord = at;
      coord(1, 2) += 1.0e-6;
      coord(3, 1) -= 1.0e-6;
    };
    nudge();
    move_cavity();
    const int n = cosmo_c::nps;
    const Array2<double> carried = cosmo_c::cosurf;
    const double e_carried = solvation_on_cavity(q);
    restore_cavity();
    nudge();
    coscav();
    mkbmat();
    ASSERT_EQ(cosmo_c::nps, n);
    for (int k = 1; k <= n; ++k)
      for (int c = 1; c <= 4; ++c) EXPECT_NEAR(carried(c, k), cosmo_c::cosurf(c, k), 1.0e-8) << k << " " << c;
    EXPECT_NEAR(e_carried, solvation_on_cavity(q), 1.0e-7);
    coord = at;
  }
}

TEST_F(Scf, SolventGradientIsTheDerivativeOfTheHeat) {
  // The gradient in water against central differences of the heat where the
  // heat is smooth: components whose differences at 5e-5 and 2e-4 A agree
  // (elsewhere a surface point flips within the step).  Measured: at most
  // 4e-4 kcal/mol/A off, as in the gas phase; before, 12-35 % short on the
  // smooth components (PM6 dimethyl ether O x -0.821 against -1.245).
  for (const char* method : {"PM6", "AM1"})
    for (const auto& m : minima()) {
      SCOPED_TRACE(std::string(method) + " " + m.first);
      ASSERT_TRUE(solvated_job(std::string(method) + " 1SCF EPS=78.4 PRECISE SCFCRT=1.D-12", m.second));
      const std::vector<double> g = gradient();
      ASSERT_FALSE(karerr);
      // The solvation part alone moves no centre of mass.
      Array2<double> d(3, numat);
      d.fill(0.0);
      diegrd(d);
      for (int c = 1; c <= 3; ++c) {
        double s = 0.0;
        for (int i = 1; i <= numat; ++i) s += d(c, i);
        EXPECT_NEAR(s, 0.0, 1e-9);
      }
      int smooth = 0;
      for (int i = 1; i <= nvar; ++i) {
        const double fine = difference(i, 5.0e-5), coarse = difference(i, 2.0e-4);
        if (std::fabs(fine - coarse) > 2.0e-3) continue;
        ++smooth;
        EXPECT_NEAR(g[i - 1], fine, 2.5e-3) << i;
      }
      EXPECT_GE(smooth, 3);
    }
  // Without a dielectric the solvation gradient is nothing.
  ASSERT_TRUE(solvated_job("PM6 1SCF EPS=1", water));
  heat(x0);
  Array2<double> d(3, numat);
  d.fill(0.0);
  diegrd(d);
  for (int i = 1; i <= numat; ++i)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(d(c, i), 0.0);
}

TEST_F(Scf, SolventCarriesNoNetForceOrTorque) {
  // An isotropic solvent neither pushes nor turns the molecule: the gradient
  // in water sums to no force and no torque (the solvent part alone holds
  // the one-centre densities fixed in space, so only its force vanishes by
  // itself), and the heat does not change as the molecule turns.  Before,
  // the torque reached 0.26 kcal/mol (PM6 dimethyl ether: the segments moved
  // with their atoms while the frames turned with their nearest atoms), and
  // where a closure circle was free of other spheres its pieces were laid
  // out from a fixed direction in space, so that the heat changed as the
  // molecule turned (by up to 0.018 kcal/mol over turns of these molecules;
  // AM1 methanol torque 0.30).
  for (const char* method : {"PM6", "AM1"})
    for (const auto& m : minima()) {
      SCOPED_TRACE(std::string(method) + " " + m.first);
      const std::string keys = std::string(method) + " 1SCF EPS=78.4 PRECISE SCFCRT=1.D-12";
      ASSERT_TRUE(solvated_job(keys, m.second));
      std::vector<double> g;
      const double e = heat(x0, &g);
      Array2<double> d(3, numat);
      d.fill(0.0);
      diegrd(d);
      double centre[3] = {0.0, 0.0, 0.0}, force[3] = {0.0, 0.0, 0.0}, solvent[3] = {0.0, 0.0, 0.0},
             torque[3] = {0.0, 0.0, 0.0};
      for (int i = 1; i <= numat; ++i)
        for (int c = 0; c < 3; ++c) centre[c] += coord(c + 1, i) / numat;
      for (int i = 1; i <= numat; ++i) {
        const double r[3] = {coord(1, i) - centre[0], coord(2, i) - centre[1], coord(3, i) - centre[2]};
        const double* f = &g[3 * static_cast<std::size_t>(i - 1)];
        for (int c = 0; c < 3; ++c) {
          force[c] += f[c];
          solvent[c] += d(c + 1, i);
          torque[c] += r[(c + 1) % 3] * f[(c + 2) % 3] - r[(c + 2) % 3] * f[(c + 1) % 3];
        }
      }
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(force[c], 0.0, 1e-3);
        EXPECT_NEAR(solvent[c], 0.0, 1e-9);
        EXPECT_NEAR(torque[c], 0.0, 2e-3);
      }
      // Turned by 0.9 rad about an axis off the molecule's own.
      const double u[3] = {0.48, 0.6, 0.64}, cs = std::cos(0.9), sn = std::sin(0.9);
      std::vector<At> turned = m.second;
      for (At& a : turned) {
        const double r[3] = {a.x, a.y, a.z}, ur = u[0] * r[0] + u[1] * r[1] + u[2] * r[2];
        const double x[3] = {u[1] * r[2] - u[2] * r[1], u[2] * r[0] - u[0] * r[2], u[0] * r[1] - u[1] * r[0]};
        a.x = r[0] * cs + x[0] * sn + u[0] * ur * (1.0 - cs);
        a.y = r[1] * cs + x[1] * sn + u[1] * ur * (1.0 - cs);
        a.z = r[2] * cs + x[2] * sn + u[2] * ur * (1.0 - cs);
      }
      ASSERT_TRUE(solvated_job(keys, turned));
      EXPECT_NEAR(heat(x0), e, 2e-5);
    }
}

TEST_F(Scf, ResolutionBoundsTheStepsOfTheHeat) {
  // An atom moved in steps of 0.0005 Angstrom over 0.1: the heat changes
  // smoothly between steps where cavity points flip; with the smooth part
  // (the median change) taken away, every step stays within the resolution
  // the optimiser allows for, and the resolution is not far above the
  // largest step (measured: largest steps 0.040 and 0.018 kcal/mol,
  // resolutions 0.057 and 0.073).
  struct Case {
    const char* keys;
    const char* name;
    int variable;  // x of a hydrogen atom
  };
  for (const Case& c : {Case{"AM1 1SCF EPS=78.4", "water", 4}, Case{"PM6 1SCF EPS=78.4", "acetone", 13}}) {
    SCOPED_TRACE(std::string(c.keys) + " " + c.name);
    ASSERT_TRUE(solvated_job(c.keys, molecule(std::string(c.keys).substr(0, 3) == "AM1" ? std::string("am1_") + c.name : c.name)));
    double most = 0.0;
    std::vector<double> heats;
    for (int k = -100; k <= 100; ++k) {
      std::vector<double> v = x0;
      v[c.variable - 1] += 0.0005 * k;
      heats.push_back(heat(v));
      ASSERT_FALSE(karerr);
      most = std::max(most, cosmo_resolution());
    }
    std::vector<double> d;
    for (std::size_t k = 1; k < heats.size(); ++k) d.push_back(heats[k] - heats[k - 1]);
    std::vector<double> sorted = d;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double smooth = sorted[sorted.size() / 2];
    double largest = 0.0;
    for (double x : d) largest = std::max(largest, std::fabs(x - smooth));
    EXPECT_GT(largest, 0.002);  // the heat does step
    EXPECT_LE(largest, most);
    EXPECT_LE(most, 10.0 * largest);
  }
  // Without a solvent, or without a dielectric, the heat is resolved as the SCF makes it.
  heat_of("PM6 1SCF", water);
  EXPECT_EQ(cosmo_resolution(), 0.0);
  heat_of("PM6 1SCF EPS=1", water);
  EXPECT_EQ(cosmo_resolution(), 0.0);
}

TEST_F(Scf, OpticalResponseLowersTheExcitedRootsOnly) {
  const std::vector<At> ch2o = molecule("formaldehyde");
  std::vector<std::vector<double>> roots;
  for (const char* n2 : {" N**2=1", "", " N**2=1.78"}) {
    heat_of(std::string("AM1 1SCF C.I.=2 EPS=78.4") + n2, ch2o);
    roots.emplace_back(meci_c::eig.data(), meci_c::eig.data() + 4);
  }
  // N**2 = 1: no optical response; the reference root (the closed shell) never changes.
  EXPECT_NEAR(roots[1][0], roots[0][0], 1e-6);
  EXPECT_NEAR(roots[2][0], roots[0][0], 1e-6);
  bool lowered = false;
  for (int r = 1; r < 4; ++r) {
    EXPECT_LE(roots[1][r], roots[0][r] + 1e-10);
    EXPECT_LE(roots[1][r], roots[2][r] + 1e-10);  // n**2 = 2 screens more than 1.78
    lowered = lowered || roots[1][r] < roots[0][r] - 1e-3;
  }
  EXPECT_TRUE(lowered);
}

class SurfaceFile : public Scf {
 protected:
  std::vector<std::string> cos_lines() {
    files::close_unit(chanel_c::iwc);
    std::ifstream in(path("job.cos"));
    std::vector<std::string> v;
    std::string l;
    while (std::getline(in, l)) v.push_back(l);
    return v;
  }
};

TEST_F(SurfaceFile, RecordsAndChargeCorrections) {
  chanel_c::cosmo_fn = fixed(path("job.cos"), 241);
  heat_of("PM6 1SCF EPS=78.4 COSWRT", water);
  const int n = cosmo_c::nps;
  std::vector<double> q(n), phi(n);
  for (int k = 1; k <= n; ++k) q[k - 1] = cosmo_c::qscnet(k, 3), phi[k - 1] = cosmo_c::phinet(k, 3);
  const double ediel = cosmo_c::ediel;
  coswrt();
  std::vector<std::string> l = cos_lines();
  ASSERT_EQ(l.size(), static_cast<std::size_t>(19 + n));
  EXPECT_EQ(l[0].substr(0, 24), " PM6 1SCF EPS=78.4 COSWR");
  EXPECT_EQ(l[0].size(), 80u);
  EXPECT_EQ(l[6], "          DIELECTRIC ENERGY       =" + fmt::F(ediel, 17, 5) + " EV");
  EXPECT_EQ(l[11], "          ATOMIC DATA ");
  EXPECT_EQ(l[16], "");
  EXPECT_EQ(l[17], "           SEGMENT DATA: NPS=" + fmt::I(n, 8));
  // The total is the sum of the segment lines' charges.
  double sum = 0.0;
  for (int k = 1; k <= n; ++k) {
    std::istringstream s(l[19 + k - 1]);
    int nr, at, el;
    double x, y, z, qk, a, sigma, pot;
    ASSERT_TRUE(s >> nr >> at >> el >> x >> y >> z >> qk >> a >> sigma >> pot);
    EXPECT_EQ(nr, k);
    sum += qk;
  }
  std::istringstream t(l[9].substr(35));
  double total;
  t >> total;
  EXPECT_NEAR(total, sum, 5e-6 * n);

  // COSCCH with nothing more in the data set solves again to the same charges.
  keywrd = fixed(" PM6 1SCF EPS=78.4 COSWRT COSCCH", 241);
  files::close_unit(chanel_c::ir);
  input("");
  coswrt();
  for (int k = 1; k <= n; ++k) EXPECT_NEAR(cosmo_c::qscnet(k, 3), q[k - 1], 1e-10);
  EXPECT_NEAR(cosmo_c::ediel, ediel, 1e-10);

  // A charge between atoms 2 and 3 and one per atom; the next data set's keyword line stays unread.
  files::close_unit(chanel_c::ir);
  input(" dq: 2 3 0.1\n0.05\n-0.02\n0.0\nPM6 1SCF\n");
  coswrt();
  const double mid[3] = {(coord(1, 2) + coord(1, 3)) / 2, (coord(2, 2) + coord(2, 3)) / 2, (coord(3, 2) + coord(3, 3)) / 2};
  for (int k = 1; k <= n; ++k) {
    auto dist = [&](const double* p) {
      return std::sqrt(std::pow(cosmo_c::cosurf(1, k) - p[0], 2) + std::pow(cosmo_c::cosurf(2, k) - p[1], 2) +
                       std::pow(cosmo_c::cosurf(3, k) - p[2], 2));
    };
    double expect = phi[k - 1] - 0.1 / dist(mid);
    for (int a = 1; a <= 2; ++a) {
      const double p[3] = {coord(1, a), coord(2, a), coord(3, a)};
      expect -= (a == 1 ? 0.05 : -0.02) / dist(p);
    }
    EXPECT_NEAR(cosmo_c::phinet(k, 3), expect, 1e-10);
  }
  std::string next;
  ASSERT_EQ(files::read_line(chanel_c::ir, next), 0);
  EXPECT_EQ(next, "PM6 1SCF");
}

}  // namespace
}  // namespace karvo::cosmo_test
