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

// Core charges and s-p bases of H, B, C, N, O as the methods give them.
void set_elements() {
  for (int e : {1, 5, 6, 7, 8}) {
    parameters_c::tore(e) = e == 1 ? 1.0 : e - 2.0;
    parameters_c::natorb(e) = e == 1 ? 1 : 4;
  }
}

struct Result {
  int sigma = 0, lone = 0, pi = 0, charge = 0;
  std::vector<int> ions;
  std::vector<std::pair<int, int>> pi_bonds;
};

Result lewis_structure(const std::vector<A>& m, const std::vector<std::string>& text = {}) {
  using namespace common_arrays_c;
  using namespace vorlan_c;
  set_elements();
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

// Groups whose centre is bonded to two or more end atoms (nitro,
// nitronate, nitrate, nitrite, azide), in every order of the atoms (all
// orders up to six atoms, 24 shuffles beyond): the charge of the system,
// and the atoms that carry a formal charge (element, charge), sorted.  The
// nitrogen of a nitro group or a nitrate is the cation beside its anionic
// oxygen, and the middle nitrogen of an azide that beside its two ends.
TEST(LewisStructure, NitroTypeGroupsInEveryAtomOrder) {
  using Charged = std::vector<std::pair<int, int>>;
  const struct Case {
    const char* what;
    std::vector<A> atoms;
    int charge;
    bool structure;  // whether the charged atoms are checked (not where resonance forms differ)
    Charged charged;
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
      const Result r = lewis_structure(m);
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
