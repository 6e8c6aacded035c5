// Energy partitioning: the terms add up to the total energy for every method
// and wavefunction, agree with CP2K's energy terms, do not depend on the spin
// form or the order of the atoms, and the parts analysis of ENPART(n1,...).
#include <map>
#include <sstream>

#include "analyses_fixture.h"
#include "parameters/parameters.h"
#include "run_job.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

// Numbers of the summary by their labels, and the total energy of the job.
struct Summary {
  // The first seven fields are the terms of the summary, with j the resonance and k the exchange
  // energy. etot is the sum printed by the partition, total the energy printed earlier by the same
  // job.
  double en1, ee1, j, k, ee, en, nn, etot, total;
};

// Walks through the output of several jobs, pairing each TOTAL ENERGY line with the next ETOT
// line. It stops at the first job that lacks either, so callers must compare the number of results
// with the number of jobs.
std::vector<Summary> summaries(const Lines& l) {
  std::vector<Summary> s;
  int from = 0;
  for (;;) {
    const int t = find(l, "          TOTAL ENERGY            =", from);
    if (t < 0) break;
    const int e = find(l, " ETOT (EONE + ETWO)", t);
    if (e < 0) break;
    // The labels repeat in every job; cutting out this job's summary keeps number_after() from
    // reading the values of the first one.
    const Lines job(l.begin() + find(l, "***  SUMMARY OF ENERGY PARTITION  ***", t), l.begin() + e + 1);
    s.push_back({number_after(job, " ELECTRON-NUCLEAR  (ONE-ELECTRON)"), number_after(job, " ELECTRON-ELECTRON (TWO-ELECTRON)"),
                 number_after(job, " RESONANCE ENERGY"), number_after(job, " EXCHANGE ENERGY "),
                 number_after(job, " ELECTRON-ELECTRON REPULSION"), number_after(job, " ELECTRON-NUCLEAR ATTRACTION"),
                 number_after(job, " NUCLEAR-NUCLEAR REPULSION"), number_after(job, " ETOT (EONE + ETWO)"),
                 number_after(l, "          TOTAL ENERGY            =", t)});
    from = e + 1;
  }
  return s;
}

const std::vector<XyzAtom> water = {{"O", 0, 0, 0}, {"H", 0.96, 0, 0}, {"H", -0.2403648, 0.9294217, 0}};
// Seven valence electrons, an odd number, which is why the jobs on it ask for UHF.
const std::vector<XyzAtom> methyl = {{"C", 0, 0, 0}, {"H", 1.08, 0, 0}, {"H", -0.54, 0.935307, 0}, {"H", -0.54, -0.935307, 0}};
const std::vector<XyzAtom> so2 = {{"S", 0, 0, 0}, {"O", 1.43, 0, 0.3}, {"O", -0.9, 1.1, 0.2}};
const std::vector<XyzAtom> methanol = {{"C", 0, 0, 0}, {"O", 1.42, 0, 0}, {"H", 1.74, 0.9, 0}, {"H", -0.36, -1.02, 0},
                                       {"H", -0.36, 0.51, 0.88}, {"H", -0.36, 0.51, -0.88}};
// Two hexagons in the plane z = 0, the carbons at radius 1.39 and the hydrogens at 2.47 along the
// same directions, so each C-H distance is 1.08. c and s are the cosines and sines of multiples of
// 60 degrees.
std::vector<XyzAtom> benzene() {
  std::vector<XyzAtom> b;
  const double c[6] = {1.0, 0.5, -0.5, -1.0, -0.5, 0.5}, s[6] = {0, 0.8660254037844386, 0.8660254037844386, 0,
                                                                -0.8660254037844386, -0.8660254037844386};
  for (const auto& [el, r] : {std::pair<const char*, double>{"C", 1.39}, {"H", 2.47}})
    for (int k = 0; k < 6; ++k) b.push_back({el, r * c[k], r * s[k], 0.0});
  return b;
}

// Puts 12 jobs into one input: five methods with two molecules each, and two methods for sulfur
// dioxide. The tight SCFCRT keeps convergence error well below the limits of the comparisons.
TEST(EnergyPartition, TermsAddUpToTheTotalEnergyForEveryMethod) {
  std::string input;
  int jobs = 0;
  for (const char* m : {"MNDO", "AM1", "PM3", "RM1", "PM6"}) {
    input += data_set(std::string(m) + " 1SCF ENPART SCFCRT=1.0D-12", "water", water);
    input += data_set(std::string(m) + " 1SCF ENPART SCFCRT=1.0D-12 UHF", "methyl radical", methyl);
    jobs += 2;
  }
  for (const char* m : {"PM6", "MNDOD"}) {
    input += data_set(std::string(m) + " 1SCF ENPART SCFCRT=1.0D-12", "sulfur dioxide, d orbitals", so2);
    ++jobs;
  }
  const Lines l = run_job(input);
  const std::vector<Summary> s = summaries(l);
  // A job that printed no summary would shift or shorten the list, so the count is checked before
  // any values.
  ASSERT_EQ(static_cast<int>(s.size()), jobs);
  for (const Summary& x : s) {
    EXPECT_NEAR(x.etot, x.total, 1.0e-4);
    // Seven rounded terms are added here, so the limit is wider than for the two printed totals
    // above.
    EXPECT_NEAR(x.en1 + x.ee1 + x.j + x.k + x.ee + x.en + x.nn, x.etot, 5.0e-4);
  }
  // The pair lines' EE and the one-centre sums add up to ETOT (to the printed digits).
  const int first = find(l, "     ATOM          J        K       E-E       E-N      N-N      C        EE");
  // Both tables are looked up from the top of the output, so they belong to the first job, MNDO
  // water, which is s[0]. The energy is the last field of a line: ten characters wide in the
  // one-centre table, nine in the pair table.
  double total = 0.0;
  for (int i = find(l, "   ATOM      E-E       E-N    (E-E + E-N)") + 1; !l[i].empty(); ++i)
    total += std::stod(l[i].substr(l[i].size() - 10));
  // Repeated headings and blank lines are shorter than 80 characters and are passed over; the
  // title of the summary ends the table.
  for (int i = first + 2; l[i].find("SUMMARY") == std::string::npos; ++i)
    if (l[i].size() >= 80) total += std::stod(l[i].substr(l[i].size() - 9));
  EXPECT_NEAR(total, s[0].etot, 3.0e-4);
}

TEST(EnergyPartition, AgainstCp2kEnergyTerms) {
  // tests/results/data/cp2k_analyses.txt: CP2K 2023.1 core-core repulsion,
  // core Hamiltonian energy (one-centre E-N and resonance: CP2K counts the
  // two-centre electron-core attraction with the two-electron energy) and
  // two-electron integral energy.
  std::map<std::string, std::map<std::string, double>> ref;
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/results/data/cp2k_analyses.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    std::string method, mol, key;
    int a, b;
    double v;
    // Each line holds method, molecule, key, two integers and the value. The integers are read
    // only to reach the value, and a repeated key would overwrite the earlier entry.
    f >> method >> mol >> key >> a >> b >> v;
    ref[method + " " + mol][key] = v;
  }
  struct Case {
    const char* method;
    const char* name;
    std::vector<XyzAtom> atoms;
  };
  const std::vector<Case> cases = {{"PM6", "water", water}, {"PM6", "methanol", methanol}, {"PM6", "benzene", benzene()},
                                   {"AM1", "water", water}, {"AM1", "methanol", methanol}, {"AM1", "benzene", benzene()}};
  std::string input;
  for (const Case& c : cases) input += data_set(std::string(c.method) + " 1SCF ENPART SCFCRT=1.0D-10", c.name, c.atoms);
  // Jobs run in the order of cases, so s[k] belongs to cases[k].
  const std::vector<Summary> s = summaries(run_job(input));
  ASSERT_EQ(s.size(), cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(std::string(cases[k].method) + " " + cases[k].name);
    // operator[] creates an empty entry for an unknown name, so the check for corecore is what
    // reports a missing reference.
    auto& r = ref[std::string(cases[k].method) + " " + cases[k].name];
    ASSERT_TRUE(r.count("corecore"));
    EXPECT_NEAR(s[k].nn, r["corecore"], 1.0e-4);
    EXPECT_NEAR(s[k].en1 + s[k].j, r["coreham"], 0.05);
    // The twoel value of the reference is twice this sum of repulsion, exchange and two-centre
    // attraction, hence the half.
    EXPECT_NEAR(s[k].ee1 + s[k].ee + s[k].k + s[k].en, 0.5 * r["twoel"], 0.05);
  }
}

// Calls enpart() inside the test process, on global arrays filled by with_integrals(), instead of
// running the whole program as the tests above do.
class Partition : public AnalysesTest {
 protected:
  // A molecule with the real one-electron matrix and integral store.
  void with_integrals(const std::string& keys, const std::vector<Atom>& list) {
    method(keys);
    calpar();
    atoms(list);
    // For a neutral molecule the core charges add up to the valence electrons: 6 + 1 + 1 = 8 for
    // water.
    int electrons = 0;
    for (const Atom& a : list) electrons += static_cast<int>(parameters_c::tore(a.el));
    electronic(electrons);
    // The first orbital of an atom takes the s value and all others the p value. That fits atoms
    // with s and p orbitals only, so a list with d orbitals would need more here.
    for (int i = 1; i <= numat; ++i)
      for (int m = nfirst(i); m <= nlast(i); ++m)
        uspd(m) = m == nfirst(i) ? parameters_c::uss(nat(i)) : parameters_c::upp(nat(i));
    n2elec = 0;
    ++numcal;
    // The atoms, the orbital ranges and uspd have to be in place before the one-electron matrix is
    // built, and the orbitals come from that matrix.
    hcore();
    orbitals_of_h();
  }
  Lines partition() {
    mark();
    enpart();
    return since();
  }
};

const std::vector<Atom> ethanol = {{6, 0, 0, 0}, {6, 1.52, 0, 0}, {8, 2.0, 1.35, 0}, {1, 2.95, 1.35, 0},
                                   {1, -0.38, 1.02, 0}, {1, -0.38, -0.51, 0.88}, {1, -0.38, -0.51, -0.88},
                                   {1, 1.9, -0.51, 0.88}, {1, 1.9, -0.51, -0.88}};

TEST_F(Partition, ClosedShellAndEqualSpinsUhfGiveTheSamePartition) {
  with_integrals("PM6 ENPART", water_atoms());
  const Lines rhf = partition();
  uhf = true;
  // Half of the density in each spin describes the same closed shell, so the spin-resolved path
  // must print exactly the same lines.
  for (long k = 1; k <= mpack; ++k) pa(k) = pb(k) = 0.5 * p(k);
  const Lines u = partition();
  uhf = false;
  EXPECT_EQ(rhf, u);
  EXPECT_GE(find(rhf, "          TOTAL ENERGY PARTITIONING"), 0);
}

// Reversing the list turns atom i into n + 1 - i, so a pair swaps its roles as well: with nine
// atoms, pair (3, 1) of the first run is pair (9, 7) of the second.
TEST_F(Partition, ReorderedAtomsPermuteThePairLines) {
  with_integrals("PM6 ENPART", ethanol);
  const Lines a = partition();
  std::vector<Atom> reversed(ethanol.rbegin(), ethanol.rend());
  with_integrals("PM6 ENPART", reversed);
  const Lines b = partition();
  const int n = static_cast<int>(ethanol.size());
  // The line of pair (i, j) in the first run is the line of (n+1-j, n+1-i) in the second.
  auto pair_line = [](const Lines& l, int i, int j) -> std::string {
    // The atom numbers are read from fixed columns and the text after them is returned. std::stoi
    // throws on text without a number, so any other line printed by enpart() has to stay shorter
    // than 80 characters.
    for (const std::string& s : l)
      if (s.size() >= 80 && std::stoi(s.substr(3, 5)) == i && std::stoi(s.substr(11, 5)) == j) return s.substr(16);
    return "";
  };
  for (int i = 2; i <= n; ++i)
    for (int j = 1; j < i; ++j) {
      const std::string x = pair_line(a, i, j), y = pair_line(b, n + 1 - j, n + 1 - i);
      // An absent line comes back as an empty string; without this check two absent lines would
      // count as equal.
      ASSERT_FALSE(x.empty());
      EXPECT_EQ(x, y) << i << " " << j;
    }
  EXPECT_EQ(number_after(a, " ETOT (EONE + ETWO)"), number_after(b, " ETOT (EONE + ETWO)"));
  // Repeated headings after the lines of atoms 6 to n - 1.
  EXPECT_EQ(std::count(a.begin(), a.end(), "   PAIR"), n - 6);
}

TEST_F(Partition, PartsOfTheMolecule) {
  struct Case {
    const char* keys;
    std::vector<std::string> lines;  // in order
    int interactions;
  };
  // Parts take atoms in order and need not use all nine: 3,4 leaves out the last two. Fractions
  // are rounded, 2.5 to 3 and 2.4 to 2. Three parts give 3 * 2 / 2 = 3 interactions. A sum above
  // nine, a missing bracket or a count below 1 gives a message and no interactions.
  const std::vector<Case> cases = {
      {"PM6 ENPART(3,4)",
       {"            System is to be split into 2 parts", "                Part No. of atoms     Atoms",
        "                  1       3         1 to   3", "                  2       4         4 to   7",
        " Part 1 self - energy (ONE-CENTER(E-E + E-N) + EE):", " Part 2 self - energy (ONE-CENTER(E-E + E-N) + EE):",
        " Part 2 - part 1 interaction energy (EE):          "},
       1},
      {"PM6 ENPART(5,5)",
       {"  Number of atoms in parts exceeds total number of atoms", "  Number of atoms in parts:   10",
        "  Number of atoms:             9"},
       0},
      {"PM6 ENPART(2.5,2.4,1)",
       {"            System is to be split into 3 parts", "                  1       3         1 to   3",
        "                  2       2         4 to   5", "                  3       1         6 to   6"},
       3},
      {"PM6 ENPART(3,4 SCFCRT=1.D-8", {"  ENPART( has no closing ')': no analysis of parts"}, 0},
      {"PM6 ENPART(3,0)", {"  ENPART(...) holds a count of atoms below 1: no analysis of parts"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    with_integrals(c.keys, ethanol);
    // Copied before the call, because reading the part sizes must leave the keyword line as it
    // was.
    const std::string k = keywrd;
    const Lines l = partition();
    EXPECT_EQ(keywrd, k);
    int at = 0;
    for (const std::string& want : c.lines) {
      // Each search starts at the line of the previous match, which enforces the order. After a
      // miss the index is negative, so the loop ends there.
      at = find(l, want, at);
      EXPECT_GE(at, 0) << want;
      if (at < 0) break;
    }
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.find("interaction energy") != std::string::npos; }),
              c.interactions);
    // Every case still prints the summary.
    EXPECT_GE(find(l, "***  SUMMARY OF ENERGY PARTITION  ***"), 0);
  }
}

// Without pairs the two-centre total is exactly zero and ETOT equals the one-centre total, so both
// are compared without a tolerance. The line of the atom must appear just once.
TEST_F(Partition, OneAtomHasOnlyItsOneCentreTerms) {
  with_integrals("PM6 ENPART", {{8, 0, 0, 0}});
  const Lines l = partition();
  const double eone = number_after(l, " TOTAL OF ONE-CENTER TERMS");
  EXPECT_EQ(number_after(l, " ETOT (EONE + ETWO)"), eone);
  EXPECT_EQ(number_after(l, " GRAND TOTAL OF TWO-CENTER TERMS"), 0.0);
  EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("   O   1 ", 0) == 0; }), 1);
}

}  // namespace
}  // namespace karvo::results_test
