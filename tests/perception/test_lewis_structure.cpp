#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "perception/mod_atomradii.h"
#include "perception/perception.h"
#include "proteins.h"
#include "vorlan/vorlan_c.h"

using namespace karvo;

namespace {

using A = test_support::Atom;

// Core charges and s-p bases of H, B, C, N, O, F as the methods give
// them; P, S, Cl, Se, Br and I with the d shells of PM6 (or without them,
// as AM1 has them).
void set_elements(bool d_shells = true) {
  for (int e : {1, 5, 6, 7, 8, 9}) {
    parameters_c::tore(e) = e == 1 ? 1.0 : e - 2.0;
    parameters_c::natorb(e) = e == 1 ? 1 : 4;
  }
  for (int e : {15, 16, 17, 34, 35, 53}) {
    parameters_c::tore(e) = e < 18 ? e - 10.0 : e < 36 ? e - 28.0 : e - 46.0;
    parameters_c::natorb(e) = d_shells ? 9 : 4;
  }
}

struct Result {
  int sigma = 0, lone = 0, pi = 0, charge = 0;
  std::vector<int> ions;
  std::vector<std::pair<int, int>> pi_bonds;
};

Result lewis_structure(const std::vector<A>& m, const std::vector<std::string>& text = {}, bool d_shells = true) {
  using namespace common_arrays_c;
  using namespace vorlan_c;
  set_elements(d_shells);
  const int n = static_cast<int>(m.size());
  test_support::load_molecule(m, "0SCF");
  int orbital = 1, valence = 0;
  for (int i = 1; i <= n; ++i) {
    if (static_cast<std::size_t>(i) <= text.size()) txtatm(i).replace(0, text[i - 1].size(), text[i - 1]);
    nfirst(i) = orbital;
    nlast(i) = orbital + parameters_c::natorb(nat(i)) - 1;
    orbital = nlast(i) + 1;
    valence += static_cast<int>(parameters_c::tore(nat(i)));
  }
  molkst_c::norbs = orbital - 1;
  for (Array1<int>* a : {&ions, &iz, &ib}) {
    a->allocate(n);
    a->fill(0);
  }
  Array1<double> radii(n);
  extvdw_for_vorlan(radii, mod_atomradii::atom_radius_covalent);
  lewis(radii);
  Array1<int> mb(n);
  int numbon[3] = {0, 0, 0};
  chklew(mb, numbon, 20, false);
  molkst_c::nelecs = valence;
  long left = 0;
  for (int i = 1; i <= n; ++i) left += std::abs(iz(i));
  if (left != 0) chkion(mb, numbon[1]);
  Result r;
  r.sigma = numbon[0];
  r.lone = numbon[1];
  r.pi = numbon[2];
  int occupied = 0;
  r.ions.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) r.ions[i] = static_cast<int>(parameters_c::tore(nat(i)));
  for (int k = 1; k <= lewis_tot; ++k) {
    const int a = lewis_elem(1, k), b = lewis_elem(2, k);
    if (a < 1) continue;
    ++occupied;
    if (b < 1) {
      r.ions[a] -= 2;
    } else {
      --r.ions[a];
      --r.ions[b];
    }
  }
  for (int k = r.sigma + 1; k <= lewis_tot; ++k)
    if (lewis_elem(1, k) > 0 && lewis_elem(2, k) > 0) r.pi_bonds.push_back({lewis_elem(1, k), lewis_elem(2, k)});
  r.charge = valence - 2 * occupied;
  return r;
}

std::vector<A> ring(int n, double radius, int el, bool hydrogens) {
  std::vector<A> m;
  for (int k = 0; k < n; ++k) {
    const double t = 2.0 * M_PI * k / n;
    m.push_back({el, radius * std::cos(t), radius * std::sin(t), 0.0});
  }
  if (hydrogens)
    for (int k = 0; k < n; ++k) {
      const double t = 2.0 * M_PI * k / n;
      m.push_back({1, (radius + 1.08) * std::cos(t), (radius + 1.08) * std::sin(t), 0.0});
    }
  return m;
}

}  // namespace

TEST(LewisStructure, SmallMolecules) {
  const double t = 1.09 / std::sqrt(3.0);
  const std::vector<A> methane = {{6, 0, 0, 0}, {1, t, t, t}, {1, -t, -t, t}, {1, -t, t, -t}, {1, t, -t, -t}};
  const std::vector<A> ammonium = {{7, 0, 0, 0}, {1, t, t, t}, {1, -t, -t, t}, {1, -t, t, -t}, {1, t, -t, -t}};
  const struct Case {
    const char* what;
    std::vector<A> atoms;
    int sigma, lone, pi, charge;
    std::vector<std::pair<int, int>> pi_bonds;
    std::vector<int> charged;  // atoms with a formal charge, in order
  } cases[] = {
      {"methane", methane, 4, 0, 0, 0, {}, {}},
      {"water", {{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, -0.24, 0.93, 0}}, 2, 2, 0, 0, {}, {}},
      {"ammonia", {{7, 0, 0, 0}, {1, 1.01, 0, 0}, {1, -0.34, 0.95, 0}, {1, -0.34, -0.48, 0.82}}, 3, 1, 0, 0, {}, {}},
      {"borane", {{5, 0, 0, 0}, {1, 1.19, 0, 0}, {1, -0.6, 1.03, 0}, {1, -0.6, -1.03, 0}}, 3, 0, 0, 0, {}, {}},
      {"ammonium", ammonium, 4, 0, 0, 1, {}, {1}},
      {"hydroxide", {{8, 0, 0, 0}, {1, 0.96, 0, 0}}, 1, 3, 0, -1, {}, {1}},
      {"ethylene", {{6, 0, 0, 0}, {6, 1.33, 0, 0}, {1, -0.55, 0.94, 0}, {1, -0.55, -0.94, 0}, {1, 1.88, 0.94, 0},
                    {1, 1.88, -0.94, 0}}, 5, 0, 1, 0, {{1, 2}}, {}},
      {"acetylene", {{6, 0, 0, 0}, {6, 1.20, 0, 0}, {1, -1.06, 0, 0}, {1, 2.26, 0, 0}}, 3, 0, 2, 0, {{1, 2}, {1, 2}}, {}},
      {"butadiene",
       {{6, 0, 0, 0}, {6, 1.34, 0, 0}, {6, 2.07, 1.24, 0}, {6, 3.41, 1.24, 0}, {1, -0.54, -0.94, 0}, {1, -0.54, 0.94, 0},
        {1, 1.88, -0.94, 0}, {1, 1.53, 2.18, 0}, {1, 3.95, 0.30, 0}, {1, 3.95, 2.18, 0}},
       9, 0, 2, 0,
       {{1, 2}, {4, 3}}, {}},
      {"benzene", ring(6, 1.39, 6, true), 12, 0, 3, 0, {{1, 2}, {3, 4}, {6, 5}}, {}},
      // formate: the carbon bonds one oxygen, the other is the anion
      {"formate", {{6, 0, 0, 0}, {8, 1.25, 0, 0}, {8, -0.62, 1.08, 0}, {1, -0.55, -0.95, 0}}, 3, 5, 1, -1, {{2, 1}}, {3}},
  };
  for (const auto& c : cases) {
    const Result r = lewis_structure(c.atoms);
    EXPECT_FALSE(molkst_c::karerr) << c.what;
    EXPECT_EQ(r.sigma, c.sigma) << c.what;
    EXPECT_EQ(r.lone, c.lone) << c.what;
    EXPECT_EQ(r.pi, c.pi) << c.what;
    EXPECT_EQ(r.charge, c.charge) << c.what;
    EXPECT_EQ(r.pi_bonds, c.pi_bonds) << c.what;
    std::vector<int> charged;
    for (std::size_t i = 1; i < r.ions.size(); ++i)
      if (r.ions[i] != 0) charged.push_back(static_cast<int>(i));
    EXPECT_EQ(charged, c.charged) << c.what;
  }
  setup_karvo_arrays(0, 0);
}

// Phenolate written as a quinone leaves its para (or ortho) carbon to be
// decided: the carbanion, the enolate form of the oxygen's anion, in any
// order of the atoms (an empty orbital there made it a cation).
TEST(LewisStructure, PhenolateIsAnAnionInAnyAtomOrder) {
  std::vector<A> phenolate = ring(6, 1.397, 6, true);
  phenolate[6] = {8, 2.667, 0.0, 0.0};  // the first hydrogen becomes the oxygen
  for (unsigned seed : {0u, 1u, 2u, 3u, 4u, 5u}) {
    std::vector<A> m = phenolate;
    std::mt19937 rng(seed);
    if (seed > 0) std::shuffle(m.begin(), m.end(), rng);
    const Result r = lewis_structure(m);
    EXPECT_FALSE(molkst_c::karerr) << seed;
    EXPECT_EQ(r.charge, -1) << seed;
    int positive = 0;
    for (std::size_t i = 1; i < r.ions.size(); ++i) positive += r.ions[i] > 0;
    EXPECT_EQ(positive, 0) << seed;
  }
  // Without a carbonyl in reach the undecided carbon stays a cation: the
  // benzyl radical's count makes the benzyl cation.
  std::vector<A> benzyl = ring(6, 1.397, 6, true);
  benzyl[6] = {6, 2.877, 0.0, 0.0};
  benzyl.push_back({1, 3.42, 0.94, 0.0});
  benzyl.push_back({1, 3.42, -0.94, 0.0});
  EXPECT_EQ(lewis_structure(benzyl).charge, 1);
  setup_karvo_arrays(0, 0);
}

// Appends the atoms of b, moved by dx along x.
std::vector<A> beside(std::vector<A> a, const std::vector<A>& b, double dx) {
  for (A t : b) {
    t.x += dx;
    a.push_back(t);
  }
  return a;
}

// Groups whose centre is bonded to two or more end atoms (nitro,
// nitronate, nitrate, nitrite, azide, dinitramide, cyanate, the oxo anions
// and oxides of P, S, Se, Cl, Br and I, ozone), in every order of the
// atoms (all orders up to six atoms, 24 shuffles beyond): the charge of the
// system, and the atoms that carry a formal charge (element, charge),
// sorted.  The nitrogen of a nitro group or a nitrate is the cation beside
// its anionic oxygen, and the middle nitrogen of an azide that beside its
// two ends; a nitrogen left one electron beside a pi bond to an oxygen or a
// nitrogen is the anion (dinitramide, cyanate, a nitrosamide); a centre
// with d orbitals, or with end atoms that keep odd electrons, keeps the
// lone pairs its shape and those end atoms leave (none in perchlorate or a
// planar SO3, one at the apex of bromate or sulfite, one in SO2 and SF4)
// and gives the rest of its electrons to the end atoms; the atom left over
// in an azolate ring is the anion.
TEST(LewisStructure, NitroTypeGroupsInEveryAtomOrder) {
  using Charged = std::vector<std::pair<int, int>>;
  const std::vector<A> so3 = {{16, 0.0001, 0.0001, 0.0}, {8, 1.4169, -0.0001, 0.0}, {8, -0.7085, 1.2270, 0.0},
                              {8, -0.7084, -1.2270, 0.0}};
  const std::vector<A> sulfite = {{16, 0.0, 0.0, 0.0001}, {8, 1.4675, 0.0, 0.5656}, {8, -0.7338, 1.2708, 0.5656},
                                  {8, -0.7337, -1.2708, 0.5656}};
  const std::vector<A> sf4 = {{16, -0.0538, -0.0665, 0.0}, {9, 0.0200, 0.0248, 1.5202}, {9, 0.0200, 0.0248, -1.5202},
                              {9, 1.5889, -0.0009, 0.0}, {9, -0.3313, 1.5540, 0.0}};
  const std::vector<A> sulfoxonium = {
      {16, 0.0192, 0.0400, 0.0278},   {8, 0.7899, 0.9139, 0.8484},    {6, -1.0231, 0.8894, -1.0208},
      {6, 0.9957, -0.9552, -0.9538},  {1, -0.5289, 1.6575, -1.6593},  {1, -1.6064, 0.2953, -1.7486},
      {1, -1.8002, 1.5095, -0.5190},  {1, 0.4840, -1.7092, -1.5805},  {1, 1.6444, -0.4185, -1.6821},
      {1, 1.7571, -1.5565, -0.4060},  {6, -0.9676, -1.0079, 0.9425},  {1, -1.6928, -0.5046, 1.6215},
      {1, -1.5999, -1.7237, 0.3848},  {1, -0.4260, -1.6583, 1.6664}};
  const struct Case {
    const char* what;
    std::vector<A> atoms;
    int charge;
    bool structure;  // whether the charged atoms are checked (not where resonance forms differ)
    Charged charged;
    bool d_shells = true;  // P, S, Se, Cl, Br, I with d orbitals (PM6) or without (AM1)
  } cases[] = {
      {"nitronate CH2=NO2-",
       {{8, 1.0784, 0.02516, -0.28077}, {7, 2.2679, 0.08391, 0.04201}, {8, 2.9643, 1.1007, 0.0999}, {6, 2.8983, -1.1422, 0.38211}, {1, 2.2295, -1.9823, 0.39565}, {1, 3.8998, -1.0242, 0.75189}},
       -1, true, {{7, 1}, {8, -1}, {8, -1}}},
      {"nitromethane",
       {{7, 0, 0, 0}, {6, -1.49, 0, 0}, {8, 0.55, 1.08, 0}, {8, 0.55, -1.08, 0}, {1, -1.85, 1.03, 0}, {1, -1.85, -0.51, 0.89}, {1, -1.85, -0.51, -0.89}},
       0, true, {{7, 1}, {8, -1}}},
      {"nitrate",
       {{7, 0, 0, 0}, {8, 1.25, 0, 0}, {8, -0.625, 1.0825, 0}, {8, -0.625, -1.0825, 0}},
       -1, true, {{7, 1}, {8, -1}, {8, -1}}},
      {"nitric acid",
       {{7, 0, 0, 0}, {8, 1.21, 0, 0}, {8, -0.605, 1.05, 0}, {8, -0.7, -1.21, 0}, {1, -1.65, -1, 0}},
       0, true, {{7, 1}, {8, -1}}},
      {"nitrite",
       {{7, 0, 0, 0}, {8, 1.24, 0, 0}, {8, -0.43, 1.16, 0}},
       -1, true, {{8, -1}}},
      {"azide",
       {{7, 0, 0, 0}, {7, 1.18, 0, 0}, {7, -1.18, 0, 0}},
       -1, true, {{7, -1}, {7, -1}, {7, 1}}},
      {"methyl azide",
       {{6, 0, 0, 0}, {7, 1.47, 0, 0}, {7, 2, 1.05, 0}, {7, 2.51, 2.06, 0}, {1, -0.36, -1.03, 0}, {1, -0.36, 0.51, 0.89}, {1, -0.36, 0.51, -0.89}},
       0, true, {{7, -1}, {7, 1}}},
      {"nitrobenzene",
       {{6, 1.39, 0, 0}, {6, 0.695, 1.2038, 0}, {6, -0.695, 1.2038, 0}, {6, -1.39, 0, 0}, {6, -0.695, -1.2038, 0}, {6, 0.695, -1.2038, 0}, {7, 2.86, 0, 0}, {8, 3.47, 1.0566, 0}, {8, 3.47, -1.0566, 0}, {1, 1.235, 2.1391, 0}, {1, -1.235, 2.1391, 0}, {1, -1.235, -2.1391, 0}, {1, 1.235, -2.1391, 0}, {1, -2.47, 0, 0}},
       0, true, {{7, 1}, {8, -1}}},
      // A straight centre holds no lone pair: O=N+=O and CH2=N+=N-, where a
      // bent one is nitrite's (the nitronium came out -1, diazomethane +2)
      {"nitronium", {{7, 0, 0, 0}, {8, 1.15, 0, 0}, {8, -1.15, 0, 0}}, 1, true, {{7, 1}}},
      {"diazomethane",
       {{6, 0, 0, 0}, {7, 1.30, 0, 0}, {7, 2.44, 0, 0}, {1, -0.51, 0.95, 0}, {1, -0.51, -0.95, 0}},
       0, true, {{7, -1}, {7, 1}}},
      {"4-nitrophenolate",
       {{6, 1.39, 0, 0}, {6, 0.695, 1.2038, 0}, {6, -0.695, 1.2038, 0}, {6, -1.39, 0, 0}, {6, -0.695, -1.2038, 0}, {6, 0.695, -1.2038, 0}, {7, 2.86, 0, 0}, {8, 3.47, 1.0566, 0}, {8, 3.47, -1.0566, 0}, {1, 1.235, 2.1391, 0}, {1, -1.235, 2.1391, 0}, {1, -1.235, -2.1391, 0}, {1, 1.235, -2.1391, 0}, {8, -2.67, 0, 0}},
       -1, false, {}},
      // PM6 geometries of the anions
      {"dinitramide N(NO2)2-",
       {{7, 0.0650, 0.0997, 0.0}, {7, 1.4228, -0.0274, 0.0}, {7, -0.6037, 1.2883, 0.0}, {8, 2.1855, 0.9389, 0.0}, {8, 1.8239, -1.1917, 0.0}, {8, -0.0314, 2.3782, 0.0}, {8, -1.8306, 1.1820, 0.0}},
       -1, false, {}},
      {"methylnitramide anion CH3N(-)NO2",
       {{7, 0.0211, 0.0191, 0.0001}, {7, 1.3280, -0.0381, 0.0}, {6, -0.5798, 1.3704, -0.0001}, {8, 2.0433, 1.0060, 0.0002}, {8, 1.8764, -1.1621, -0.0001}, {1, -1.6685, 1.2189, 0.0002}, {1, -0.2978, 1.9597, -0.8868}, {1, -0.2975, 1.9601, 0.8865}},
       -1, false, {}},
      {"cyanate NCO-", {{7, 0.0190, 0.0, 0.0}, {6, 1.2059, 0.0, 0.0}, {8, 2.4271, 0.0, 0.0}}, -1, false, {}},
      {"thiocyanate SCN- without d shells", {{16, 0.0059, 0.0, 0.0}, {6, 1.6621, 0.0, 0.0}, {7, 2.8292, 0.0, 0.0}}, -1, false, {}, false},
      {"nitrosamide anion HN(-)NO",
       {{7, 0.0048, -0.0042, 0.0}, {7, 1.2749, -0.0272, 0.0}, {8, 1.8983, -1.1265, 0.0}, {1, -0.5216, -0.8877, 0.0}},
       -1, false, {}},
      {"methylnitrosamide anion",
       {{7, 0.0450, -0.0837, -0.0001}, {7, 1.3031, -0.0076, 0.0}, {8, 2.0662, -1.0107, 0.0001}, {6, -0.6934, -1.3776, 0.0}, {1, -1.7642, -1.1505, 0.0003}, {1, -0.4481, -1.9808, 0.8845}, {1, -0.4485, -1.9804, -0.8848}},
       -1, false, {}},
      {"triazenide HN=N-NH-",
       {{7, -0.0349, 0.0346, 0.0}, {7, 1.2698, -0.0450, 0.0}, {7, 1.8321, -1.2246, 0.0}, {1, -0.2824, 1.0356, 0.0}, {1, 2.8530, -1.0791, 0.0}},
       -1, true, {{7, -1}}},
      {"perchlorate",
       {{17, 0.0001, 0.0001, 0.0002}, {8, 0.8411, 0.8411, 0.8411}, {8, -0.8410, -0.8411, 0.8409}, {8, -0.8411, 0.8409, -0.8411}, {8, 0.8409, -0.8411, -0.8411}},
       -1, true, {{8, -1}, {8, -1}, {8, -1}, {8, -1}, {17, 3}}},
      {"perchloric acid",
       {{17, -0.0547, 0.0660, 0.0548}, {8, 0.9099, 0.8066, 0.7970}, {8, -0.8170, -0.8831, 0.8097}, {8, -0.8073, 0.8197, -0.8932}, {8, 0.8454, -0.9102, -0.8620}, {1, 0.7495, -1.8836, -0.9712}},
       0, true, {{8, -1}, {8, -1}, {8, -1}, {17, 3}}},
      {"bromate",
       {{35, -0.0001, -0.0001, 0.0873}, {8, 1.6327, -0.0001, 0.4993}, {8, -0.8164, 1.4138, 0.4993}, {8, -0.8161, -1.4135, 0.4992}},
       -1, true, {{8, -1}, {8, -1}, {8, -1}, {35, 2}}},
      {"perbromate",
       {{35, 0.0, -0.0001, 0.0}, {8, 0.8959, 0.8960, 0.8960}, {8, -0.8959, -0.8959, 0.8958}, {8, -0.8959, 0.8959, -0.8960}, {8, 0.8958, -0.8959, -0.8959}},
       -1, true, {{8, -1}, {8, -1}, {8, -1}, {8, -1}, {35, 3}}},
      {"iodate",
       {{53, 0.0001, 0.0001, 0.1633}, {8, 1.7774, -0.0003, 0.4657}, {8, -0.8890, 1.5390, 0.4657}, {8, -0.8887, -1.5390, 0.4658}},
       -1, true, {{8, -1}, {8, -1}, {8, -1}, {53, 2}}},
      {"SO3", so3, 0, true, {{8, -1}, {8, -1}, {8, -1}, {16, 3}}},
      {"SO3 without d shells", so3, 0, true, {{8, -1}, {8, -1}, {16, 2}}, false},
      // the same atoms as a pyramid are sulfite, whose apex keeps its lone pair
      {"sulfite beside SO3", beside(sulfite, so3, 8.0), -2, true,
       {{8, -1}, {8, -1}, {8, -1}, {8, -1}, {8, -1}, {8, -1}, {16, 1}, {16, 3}}},
      {"SO2", {{16, 0.0706, 0.1198, 0.0}, {8, 1.4526, -0.1276, 0.0}, {8, -0.8159, 1.2087, 0.0}}, 0, true,
       {{8, -1}, {8, -1}, {16, 2}}},
      {"SO2 without d shells", {{16, 0.0706, 0.1198, 0.0}, {8, 1.4526, -0.1276, 0.0}, {8, -0.8159, 1.2087, 0.0}}, 0,
       true, {{8, -1}, {16, 1}}, false},
      {"SeO2", {{34, -0.0256, -0.0393, 0.0}, {8, 1.5718, 0.0870, 0.0}, {8, -0.5598, 1.4711, 0.0}}, 0, true,
       {{8, -1}, {8, -1}, {34, 2}}},
      {"ozone", {{8, 0.0568, 0.0927, 0.0}, {8, 1.2187, -0.0324, 0.0}, {8, -0.5821, 1.0712, 0.0}}, 0, true,
       {{8, -1}, {8, 1}}},
      {"metaphosphate PO3-",
       {{15, 0.0001, 0.0001, 0.0}, {8, 1.4892, -0.0001, 0.0}, {8, -0.7447, 1.2896, 0.0}, {8, -0.7446, -1.2897, 0.0}},
       -1, true, {{8, -1}, {8, -1}, {8, -1}, {15, 2}}},
      {"ClF3", {{17, -0.0791, 0.0, -0.0002}, {9, 0.0792, 0.0, 1.6922}, {9, 0.0792, 0.0, -1.6918}, {9, 1.5497, 0.0, -0.0001}},
       0, true, {}},
      // a seesaw keeps a lone pair, a tetrahedron none
      {"SF4 beside trimethylsulfoxonium", beside(sf4, sulfoxonium, 8.0), 1, true, {{8, -1}, {16, 2}}},
      // the atom left over in a five-membered ring of two pi bonds is the
      // anion of an aromatic sextet, a carbon as well as a nitrogen
      {"pyrrolide",
       {{7, 0.0, 1.2092, 0.0}, {6, -1.1016, 0.3697, 0.0}, {6, -0.7081, -0.9887, 0.0}, {6, 0.7081, -0.9887, 0.0}, {6, 1.1016, 0.3697, 0.0}, {1, -2.0964, 0.7576, 0.0}, {1, -1.3439, -1.8385, 0.0}, {1, 1.3439, -1.8386, 0.0}, {1, 2.0965, 0.7579, 0.0}},
       -1, false, {}},
      {"pyrazolate",
       {{7, -0.0216, 1.1637, 0.0}, {7, -1.1002, 0.3801, 0.0}, {6, -0.6926, -0.9477, 0.0}, {6, 0.7224, -0.9939, 0.0}, {6, 1.1155, 0.3656, 0.0}, {1, -1.3830, -1.7584, 0.0}, {1, 1.3448, -1.8512, 0.0}, {1, 2.0995, 0.7720, 0.0}},
       -1, false, {}},
      {"imidazolate",
       {{7, 1.2062, -0.0162, 0.0}, {6, 0.3297, 1.0557, 0.0}, {7, -1.0048, 0.6866, 0.0}, {6, -0.9708, -0.6989, 0.0}, {6, 0.3786, -1.1280, 0.0}, {1, 0.6541, 2.0758, 0.0}, {1, -1.8575, -1.2895, 0.0}, {1, 0.7613, -2.1219, 0.0}},
       -1, false, {}},
      {"tetrazolate",
       {{7, -0.0248, 1.1805, 0.0}, {7, -1.0762, 0.3555, 0.0}, {7, -0.6615, -0.9201, 0.0}, {7, 0.6736, -0.9700, 0.0}, {6, 1.0959, 0.3563, 0.0}, {1, 2.1092, 0.6854, 0.0}},
       -1, false, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::vector<A>> orders;
    std::vector<int> index(c.atoms.size());
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = static_cast<int>(i);
    if (index.size() <= 6) {
      do {
        std::vector<A> m;
        for (int i : index) m.push_back(c.atoms[static_cast<std::size_t>(i)]);
        orders.push_back(m);
      } while (std::next_permutation(index.begin(), index.end()));
    } else {
      std::mt19937 rng(7);
      orders.push_back(c.atoms);
      for (int k = 0; k < 24; ++k) {
        std::vector<A> m = c.atoms;
        std::shuffle(m.begin(), m.end(), rng);
        orders.push_back(m);
      }
    }
    int wrong = 0;
    for (const auto& m : orders) {
      const Result r = lewis_structure(m, {}, c.d_shells);
      Charged charged;
      for (std::size_t i = 1; i < r.ions.size(); ++i)
        if (r.ions[i] != 0) charged.push_back({m[i - 1].el, r.ions[i]});
      std::sort(charged.begin(), charged.end());
      const bool ok = !molkst_c::karerr && r.charge == c.charge && (!c.structure || charged == c.charged);
      if (!ok && ++wrong <= 2) {
        std::string got;
        for (const auto& [el, q] : charged) got += " " + std::to_string(el) + ":" + std::to_string(q);
        ADD_FAILURE() << c.what << ": charge " << r.charge << ", charged atoms" << got;
      }
    }
    EXPECT_EQ(wrong, 0) << c.what << " (" << orders.size() << " orders)";
  }
  setup_karvo_arrays(0, 0);
}

TEST(LewisStructure, ChargeSignsInLabels) {
  struct Case {
    const char* label;
    int sign;
  } cases[] = {{"N+", 1},
               {"O-", -1},
               {"+-", 1},
               {"(     1 MET  41)", 0},
               {"(     1 MET  -5)", 0},    // a residue number, not a charge
               {"(     1+MET  41)", 0},    // the end of a chain
               {"(    1- GLU  41)", -1},  // a sign in the serial field
               {"AB  -", -1}};
  for (const auto& c : cases) EXPECT_EQ(label_sign(std::string(c.label) + std::string(20, ' ')), c.sign) << c.label;
  // A label sign takes an electron off the atom: ammonium written with N+ counts one sign
  const double t = 1.09 / std::sqrt(3.0);
  const Result r = lewis_structure({{7, 0, 0, 0}, {1, t, t, t}, {1, -t, -t, t}, {1, -t, t, -t}, {1, t, -t, -t}},
                                   {"N+"});
  EXPECT_EQ(vorlan_c::icharges, 1);
  EXPECT_EQ(r.charge, 1);
  setup_karvo_arrays(0, 0);
}

TEST(ChargeCorrection, KeywordLines) {
  struct Case {
    const char* before;
    int charge;
    const char* after;
  } cases[] = {
      {"PM6 VORLAN CHARGE=2 GEO-OK", 1, "PM6 VORLAN GEO-OK CHARGE=1"},
      {"PM6 VORLAN CHARGE=2 GEO-OK", 0, "PM6 VORLAN GEO-OK"},
      {"PM6 VORLAN", -1, "PM6 VORLAN CHARGE=-1"},
      {"PM6 VORLAN charge=3 GEO-OK", 12, "PM6 VORLAN GEO-OK CHARGE=12"},
      {"PM6 VORLAN", -12, "PM6 VORLAN CHARGE=-12"},
      {"PM6 VORLAN", -1234, "PM6 VORLAN CHARGE=-1234"},
  };
  for (const auto& c : cases) {
    std::string first(241, ' ');
    first.replace(0, std::string(c.before).size(), c.before);
    molkst_c::refkey(1) = first;
    std::string upper = first;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    molkst_c::keywrd = std::string(241, ' ');
    molkst_c::keywrd.replace(1, 240, upper.substr(0, 240));
    fix_charges(c.charge);
    auto trimmed = [](const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); };
    EXPECT_EQ(trimmed(molkst_c::refkey(1)), c.after) << c.before;
    std::string want = " " + std::string(c.after);
    for (char& ch : want) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(trimmed(molkst_c::keywrd), want) << c.before;
  }
  // No room at the end of the line: nothing is written there.
  molkst_c::refkey(1) = std::string(241, 'X');
  molkst_c::keywrd = std::string(241, 'X');
  fix_charges(3);
  EXPECT_EQ(molkst_c::keywrd, std::string(241, 'X'));
}
