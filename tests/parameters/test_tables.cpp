// The built-in tables against the data files they are generated from, and
// the rows and counts that the method definitions fix.
#include <gtest/gtest.h>

#include <set>

#include "helpers.h"
#include "modules/parameters_c.h"
#include "parameters/generated_tables.h"
#include "parameters/parameters.h"

namespace {

using namespace ptest;
using namespace karvo::parameters_c;

// Each key serves twice: as the column name in the data files, through r.at(col), and as the label
// in failure messages, so it must be spelled as the file heads its column. The pointers lead to
// the working arrays themselves, so the same map shows the new method's numbers after each load().
const std::map<std::string, E107*> element_arrays = {
    {"uss", &uss},     {"upp", &upp},     {"udd", &udd},   {"zs", &zs},     {"zp", &zp},
    {"zd", &zd},       {"zsn", &zsn},     {"zpn", &zpn},   {"zdn", &zdn},   {"betas", &betas},
    {"betap", &betap}, {"betad", &betad}, {"gss", &gss},   {"gsp", &gsp},   {"gpp", &gpp},
    {"gp2", &gp2},     {"hsp", &hsp},     {"f0sd", &f0sd}, {"g2sd", &g2sd}, {"alp", &alp}};

struct MethodData {
  const char* method;
  const char* file;
  std::set<int> covered;  // elements of the file that the method lists
};

// Both ends are included, so range(1, 107) holds 107 numbers; with b below a the set is empty.
std::set<int> range(int a, int b) {
  std::set<int> s;
  for (int i = a; i <= b; ++i) s.insert(i);
  return s;
}

// job() has to come first: switch_() takes no arguments and can only go by the method and keywords
// already in place. The tables are globals that the next load() replaces, so a test must load a
// method before it reads them.
void load(const std::string& method, const std::string& keywords = "") {
  job(method, keywords);
  switch_();
}

// Every value of every element file reaches the working set through the
// loader; elements that the file has but the method does not list stay zero.
TEST(Tables, LoadedSetsEqualTheDataFiles) {
  const MethodData methods[] = {{"MNDO", "mndo-elements.csv", range(1, 107)},
                                {"AM1", "am1-elements.csv", range(1, 107)},
                                {"PM3", "pm3-elements.csv", range(1, 107)},
                                {"PM6", "pm6-elements.csv", range(1, 107)},
                                {"RM1", "rm1-elements.csv", range(1, 107)},
                                {"MNDOD", "mndod-elements.csv", [] {
                                   // The lambda is called on the spot, because erase() cannot be
                                   // chained inside an initializer. With 32 and 82 taken out, rows
                                   // for these two elements in the file are expected to load as
                                   // zeros.
                                   std::set<int> s = range(1, 107);
                                   s.erase(32);
                                   s.erase(82);
                                   return s;
                                 }()}};
  for (const auto& m : methods) {
    load(m.method);
    auto rows = csv(m.file);
    // Without this stop an empty file would give no rows, and the loops below would pass without
    // comparing anything.
    ASSERT_FALSE(rows.empty()) << m.file;
    for (auto& r : rows) {
      int z = std::stoi(r.at("z"));
      // Decides what the row is compared with: its own numbers, or 0.0 for an element the method
      // does not list. The comparisons have no tolerance, so the table must hold the very double
      // that num() reads from the file.
      bool kept = m.covered.count(z) > 0;
      for (auto& [col, arr] : element_arrays)
        EXPECT_EQ((*arr)(z), kept ? num(r.at(col)) : 0.0) << m.method << " element " << z << " " << col;
      for (int k = 1; k <= 4; ++k) {
        // In the column name the first digit is the array and the second is k: guess2(z, 3) is
        // compared with "fn23".
        const std::string d = std::to_string(k);
        EXPECT_EQ(guess1(z, k), kept ? num(r.at("fn1" + d)) : 0.0) << m.method << " " << z << " fn1" << d;
        EXPECT_EQ(guess2(z, k), kept ? num(r.at("fn2" + d)) : 0.0) << m.method << " " << z << " fn2" << d;
        EXPECT_EQ(guess3(z, k), kept ? num(r.at("fn3" + d)) : 0.0) << m.method << " " << z << " fn3" << d;
      }
    }
  }
}

// The core additive terms of every method are those of core-terms.csv
// (AM1's molybdenum is the loader's own); every other entry is zero.
TEST(Tables, CoreTermsEqualTheirFile) {
  auto rows = csv("core-terms.csv");
  ASSERT_FALSE(rows.empty());
  const std::pair<const char*, const char*> methods[] = {{"MNDO", "mndo"}, {"AM1", "am1"}, {"PM3", "pm3"},
                                                         {"PM6", "pm6"},   {"PM7", "pm7"}, {"RM1", "rm1"},
                                                         {"MNDOD", "mndod"}};
  for (const auto& [method, key] : methods) {
    load(method);
    // Holds only the elements that the file names for this method; for the others the check below
    // falls back on 0.0, so a stray entry in the table fails as surely as a wrong one.
    std::map<int, double> expected;
    for (auto& r : rows)
      if (r.at("method") == key) expected[std::stoi(r.at("z"))] = num(r.at("pocord"));
    // The std::string is needed because key is a char pointer, and == on two pointers would
    // compare addresses instead of text.
    if (std::string(key) == "am1") expected[42] = 1.334;
    for (int z = 1; z <= 107; ++z)
      EXPECT_EQ(pocord(z), expected.count(z) ? expected[z] : 0.0) << method << " element " << z;
  }
  // Literals written here also catch a change made to the file and the table alike, which the loop
  // above would accept.
  load("PM6");
  EXPECT_EQ(pocord(28), 1.586979);
  load("MNDOD");
  EXPECT_EQ(pocord(80), 1.63607185);
}

// Outside the data files a method's tables hold only the values its
// definition fixes; everything else is zero.
TEST(Tables, ElementsWithoutDataAreZero) {
  // A null file leaves in_file empty. For PM7 the zero rule then covers elements 1 to 107 except
  // 85, 87 and 99, apart from the pairs in fixed.
  struct Case {
    const char* method;
    const char* file;
    std::set<std::pair<std::string, int>> fixed;
  };
  std::set<std::pair<std::string, int>> ions;
  for (int z : {100, 101, 103, 104, 105, 106}) ions.insert({"alp", z});
  // Takes its set by value and returns it joined with ions: the two pairs for element 98 and the
  // six alp entries make eight.
  auto with = [&](std::set<std::pair<std::string, int>> s) {
    s.insert(ions.begin(), ions.end());
    return s;
  };
  // A pair in fixed is left out of the zero check and nothing more; its value is not compared
  // here. The uss and gss of element 98 are compared with numbers in TellingElementRows.
  const Case cases[] = {
      {"MNDO", "mndo-elements.csv", ions},
      {"AM1", "am1-elements.csv", {}},
      {"PM3", "pm3-elements.csv", {}},
      {"PM6", "pm6-elements.csv", with({{"uss", 98}, {"gss", 98}})},
      {"PM7", nullptr, with({{"uss", 98}, {"gss", 98}})},
      {"RM1", "rm1-elements.csv", {}},
      {"MNDOD", "mndod-elements.csv", {}},
  };
  for (const auto& c : cases) {
    load(c.method);
    std::set<int> in_file;
    if (c.file)
      for (auto& r : csv(c.file)) in_file.insert(std::stoi(r.at("z")));
    for (int z = 1; z <= 107; ++z) {
      const bool pm6_family = std::string(c.method) == "PM6" || std::string(c.method) == "PM7";
      // Elements 85 and 87 are passed over for each method, but 99 only for PM6 and PM7, whose
      // Gaussian row there may hold method constants.
      if (in_file.count(z) || z == 85 || z == 87 || (z == 99 && pm6_family)) continue;
      for (auto& [col, arr] : element_arrays)
        if (!c.fixed.count({col, z})) {
          EXPECT_EQ((*arr)(z), 0.0) << c.method << " element " << z << " " << col;
        }
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(guess1(z, k), 0.0) << c.method << " " << z;
    }
  }
  // PM6's method constants in the Gaussian row of element 99 come from their own file.
  load("PM6");
  // The file counts arrays from 1, hence the - 1 below: a row with array 2 and k 3 is compared
  // with guess2(99, 3).
  Fixed2<double, 107, 4>* arrays[] = {&guess1, &guess2, &guess3};
  for (auto& r : csv("pm6-method-constants.csv"))
    EXPECT_EQ((*arrays[std::stoi(r.at("array")) - 1])(99, std::stoi(r.at("k"))), std::stod(r.at("value")));
}

TEST(Tables, TellingElementRows) {
  struct Row {
    const char* method;
    int z;
    // The order is fixed by the arrays list in the loop below; a column moved in one place must be
    // moved in the other.
    double values[12];  // uss upp zs zp betas betap gss gsp gpp gp2 hsp alp
  };
  const Row rows[] = {
      {"AM1", 1, {-11.396427, 0, 1.188078, 0, -6.173787, 0, 12.848, 0, 0, 0, 0, 2.882324}},
      {"AM1", 6,
       {-52.028658, -39.614239, 1.808665, 1.685116, -15.715783, -7.719283, 12.23, 11.47, 11.08, 9.84, 2.43,
        2.648274}},
      {"PM6", 1, {-11.246958, 0, 1.268641, 0, -8.352984, 0, 14.448686, 0, 0, 0, 0, 0}},
      {"PM6", 6,
       {-51.089653, -39.93792, 2.047558, 1.702841, -15.385236, -7.471929, 13.335519, 11.528134, 10.778326,
        9.486212, 0.717322, 0}},
  };
  for (const auto& r : rows) {
    load(r.method);
    // Position k here belongs to values[k]: k = 6 is gss, so AM1 hydrogen is compared with 12.848.
    // The zeros in the rows are compared too, which shows that hydrogen has no p terms.
    const E107* arrays[12] = {&uss, &upp, &zs, &zp, &betas, &betap, &gss, &gsp, &gpp, &gp2, &hsp, &alp};
    for (int k = 0; k < 12; ++k) EXPECT_EQ((*arrays[k])(r.z), r.values[k]) << r.method << " " << r.z << " " << k;
  }
  // The loop above ended on a PM6 row, so AM1 has to be loaded again before its Gaussians are
  // read.
  load("AM1");
  const double am1_h[3][3] = {{0.122796, 5.0, 1.2}, {0.00509, 5.0, 1.8}, {-0.018336, 2.0, 2.1}};
  const double am1_c[4][3] = {{0.011355, 5.0, 1.6}, {0.045924, 5.0, 1.85}, {-0.020061, 5.0, 2.05}, {-0.00126, 5.0, 2.65}};
  for (int k = 1; k <= 4; ++k) {
    // Hydrogen has three Gaussians listed and carbon four; without this guard k = 4 would read
    // past the end of am1_h.
    if (k <= 3) {
      EXPECT_EQ(guess1(1, k), am1_h[k - 1][0]);
      EXPECT_EQ(guess2(1, k), am1_h[k - 1][1]);
      EXPECT_EQ(guess3(1, k), am1_h[k - 1][2]);
    }
    EXPECT_EQ(guess1(6, k), am1_c[k - 1][0]);
    EXPECT_EQ(guess2(6, k), am1_c[k - 1][1]);
    EXPECT_EQ(guess3(6, k), am1_c[k - 1][2]);
  }
  load("PM6");
  EXPECT_EQ(guess1(1, 1), 0.024184);
  EXPECT_EQ(guess2(1, 1), 3.055953);
  EXPECT_EQ(guess3(1, 1), 1.786011);
  EXPECT_EQ(guess1(6, 1), 0.046302);
  EXPECT_EQ(guess2(6, 1), 2.100206);
  EXPECT_EQ(guess3(6, 1), 1.333959);
  EXPECT_EQ(guess1(1, 2), 0.0);
  // PM6's core-core exponents are set for these elements only (and the
  // pseudo-elements and point ions).
  std::set<int> with_alp;
  // The scan stops at 83, so that the pseudo-elements and point ions, which may have an alp of
  // their own, stay out of the set. Comparing whole sets makes an extra element fail as well as a
  // missing one.
  for (int z = 1; z <= 83; ++z)
    if (alp(z) != 0.0) with_alp.insert(z);
  EXPECT_EQ(with_alp, (std::set<int>{13, 21, 28, 39, 41, 57}));
  EXPECT_EQ(uss(98), -3.0);
  EXPECT_EQ(gss(98), 12.0);
}

TEST(Tables, PairRowsOfEveryMethod) {
  struct Pair {
    const char* method;
    int i, j;
    double a, x;
  };
  const Pair pairs[] = {
      {"PM6", 1, 1, 3.540942, 2.243587},  {"PM6", 6, 1, 1.027806, 0.216506},  {"PM6", 7, 1, 0.969406, 0.175506},
      {"PM6", 8, 1, 1.260942, 0.192295},  {"PM6", 6, 6, 2.613713, 0.81351},   {"PM6", 7, 7, 2.574502, 0.675313},
      {"PM6", 8, 8, 2.623998, 0.535112},  {"PM6", 14, 8, 1.9236, 0.751095},   {"PM6", 6, 2, 3.042705, 3.213971},
      {"PM6", 57, 1, 0.833667, 0.623501}, {"PM6", 87, 7, 2.21881, 1.01263},   {"PM6", 87, 9, 2.21881, 1.01263},
      {"PM6", 87, 17, 1.57966, 0.76156},  {"PM6", 87, 87, 1.57966, 0.76156},  {"PM7", 1, 1, 4.051163, 2.845627},
      {"PM7", 6, 1, 1.038716, 0.204582},  {"PM7", 7, 1, 1.049958, 0.173966},  {"PM7", 8, 1, 1.50803, 0.160602},
      {"PM7", 6, 6, 2.655746, 0.937818},  {"PM7", 7, 7, 2.786676, 0.86343},   {"PM7", 8, 8, 2.457135, 0.356439},
      {"PM7", 14, 8, 1.935275, 0.701936}, {"PM7", 6, 2, 3.042705, 3.213971},  {"PM7", 57, 1, 1.073406, 0.399521},
      {"PM7", 87, 9, 2.21881, 1.01263},   {"PM7", 87, 87, 1.57966, 0.76156},  {"MNDO", 3, 1, 1.574938, 1.267656},
      {"MNDO", 11, 1, 2.509533, 10.000001}, {"MNDO", 26, 26, 2.94173, 1.107774}, {"AM1", 3, 1, 2.975116, 10.000006},
      {"AM1", 42, 1, 2.24, 1.0},          {"AM1", 55, 55, 0.994764, 3.263516}, {"PM3", 11, 1, 1.800472, 3.171946},
      {"PM3", 19, 1, 1.027701, 0.893642}, {"MNDOD", 11, 1, 1.05225212, 1.0}, {"MNDOD", 11, 6, 1.05225212, 1.0},
      {"MNDOD", 12, 1, 1.35052992, 1.0},  {"MNDOD", 12, 6, 1.48172071, 1.0}, {"MNDOD", 16, 12, 1.48172071, 1.0},
      {"MNDOD", 13, 1, 1.38788, 1.0},     {"MNDOD", 13, 6, 1.38788, 1.0},   {"MNDOD", 13, 13, 1.38788, 1.0},
  };
  for (const auto& p : pairs) {
    // Loading anew for each pair costs time but lets the rows stand in any order of methods.
    load(p.method);
    // The tables are read with either element first, so both cells of a pair must be filled alike.
    EXPECT_EQ(alpb(p.i, p.j), p.a) << p.method << " " << p.i << "-" << p.j;
    EXPECT_EQ(alpb(p.j, p.i), p.a) << p.method << " " << p.j << "-" << p.i;
    EXPECT_EQ(xfac(p.i, p.j), p.x) << p.method << " " << p.i << "-" << p.j;
    EXPECT_EQ(xfac(p.j, p.i), p.x) << p.method << " " << p.j << "-" << p.i;
  }
  load("PM6");
  EXPECT_EQ(xfac(43, 43), 0.0);
  EXPECT_EQ(xfac(71, 71), 0.0);
}

// Counts cells, not pairs: a pair of different elements fills (i, j) and (j, i) and counts twice,
// a pair of like elements once.
int nonzero_cells(const Fixed2<double, 100, 100>& t) {
  int n = 0;
  for (int i = 1; i <= 100; ++i)
    for (int j = 1; j <= 100; ++j)
      if (t(i, j) != 0.0) ++n;
  return n;
}

TEST(Tables, PairTablesHoldExactlyTheSet) {
  load("MNDOD");
  // The eight MNDOD pairs of the test above account for the number: seven join different elements
  // and 13-13 does not, so 2 * 7 + 1 = 15.
  EXPECT_EQ(nonzero_cells(alpb), 15);
  EXPECT_EQ(nonzero_cells(xfac), 15);
  for (int i = 1; i <= 100; ++i)
    for (int j = 1; j <= 100; ++j)
      if (xfac(i, j) != 0.0) {
        EXPECT_EQ(xfac(i, j), 1.0);
      }

  load("PM6");
  auto rows = csv("pm6-pairs.csv");
  int homonuclear = 0;
  for (auto& r : rows) {
    int i = std::stoi(r.at("z1")), j = std::stoi(r.at("z2"));
    // The comparison adds 1 for a pair of like elements and 0 otherwise.
    homonuclear += i == j;
    EXPECT_EQ(alpb(i, j), num(r.at("alpb"))) << i << "-" << j;
    EXPECT_EQ(alpb(j, i), num(r.at("alpb"))) << j << "-" << i;
    EXPECT_EQ(xfac(i, j), num(r.at("xfac"))) << i << "-" << j;
    EXPECT_EQ(xfac(j, i), num(r.at("xfac"))) << j << "-" << i;
  }
  // Ten rows of which three are homonuclear would fill 2 * 10 - 3 = 17 cells. The sum relies on
  // the file naming a pair once, in one order, and with values that are not zero. Equal counts
  // then prove that the tables hold nothing beyond the file.
  const int cells = 2 * static_cast<int>(rows.size()) - homonuclear;
  EXPECT_EQ(nonzero_cells(alpb), cells);
  EXPECT_EQ(nonzero_cells(xfac), cells);

  // Coming straight after PM6, the zero counts also show that a load clears the pairs of the
  // method before it.
  load("RM1");
  EXPECT_EQ(nonzero_cells(alpb), 0);
  EXPECT_EQ(nonzero_cells(xfac), 0);
}

TEST(FixedData, ElementFileAndStatedValues) {
  auto rows = csv("element-data.csv");
  // One row per element is required; a shorter file would leave elements unchecked without any
  // failure.
  ASSERT_EQ(rows.size(), 107u);
  for (auto& r : rows) {
    int z = std::stoi(r.at("z"));
    EXPECT_EQ(ios(z), std::stoi(r.at("ios"))) << z;
    EXPECT_EQ(iop(z), std::stoi(r.at("iop"))) << z;
    EXPECT_EQ(iod(z), std::stoi(r.at("iod"))) << z;
    EXPECT_EQ(ams(z), num(r.at("ams"))) << z;
    EXPECT_EQ(covalent_atom_radius(z), num(r.at("covalent_radius"))) << z;
  }
  for (auto& r : csv("atomic-heats.csv")) {
    int z = std::stoi(r.at("z"));
    EXPECT_EQ(eheat(z), num(r.at("eheat_kcal_per_mol"))) << z;
  }
  EXPECT_EQ(ams(1), 1.0079);
  EXPECT_EQ(ams(6), 12.011);
  EXPECT_EQ(ams(98), 0.00005);
  EXPECT_EQ(ams(102), ams(1));
  for (int z : {93, 94, 95, 96, 97, 99, 100, 101, 103, 104, 105, 106, 107}) EXPECT_EQ(ams(z), 0.0) << z;
  EXPECT_EQ(eheat(1), 52.102);
  EXPECT_EQ(eheat(6), 170.89);
  EXPECT_EQ(eheat(102), 207.0);
  // Packs the three counts into one decimal number: 220 for carbon is ios 2, iop 2, iod 0, and 206
  // for iron is ios 2, iop 0, iod 6.
  EXPECT_EQ(ios(6) * 100 + iop(6) * 10 + iod(6), 220);
  EXPECT_EQ(ios(26) * 100 + iop(26) * 10 + iod(26), 206);
  // Each entry is an element number and the expected sum of its three counts. The sum can be
  // negative, as for 101, so code that uses these counts must not take them for plain electron
  // numbers.
  const int charges[][2] = {{98, 1}, {99, 0}, {100, 3}, {101, -3}, {102, 1}, {103, 2},
                            {104, 1}, {105, -2}, {106, -1}, {107, 0}};
  for (auto& c : charges) EXPECT_EQ(ios(c[0]) + iop(c[0]) + iod(c[0]), c[1]) << c[0];
  EXPECT_EQ(covalent_atom_radius(6), 0.77);
  EXPECT_EQ(covalent_atom_radius(64), 999.0);
  EXPECT_EQ(covalent_atom_radius(100), 999.0);
  // For elements 10 and 18 the first column is one higher than the second, so a single number per
  // element would not do.
  EXPECT_EQ(npq(10, 1), 3);
  EXPECT_EQ(npq(10, 2), 2);
  EXPECT_EQ(npq(18, 1), 4);
  EXPECT_EQ(npq(18, 2), 3);
}

// The configurations of the transition metals are those on which the
// isolated-atom d energies rest: s-d Coulomb count ns*nd and d-d count
// nd(nd-1)/2 of the one-centre tables.
TEST(FixedData, TransitionMetalConfigurationsMatchTheOneCentreCounts) {
  // Columns are the element, ios * iod and iod * (iod - 1) / 2. For iron, ios 2 and iod 6 give 12
  // and 6 * 5 / 2 = 15.
  const int counts[][3] = {{21, 2, 0},  {22, 4, 1},  {23, 6, 3},  {24, 5, 10}, {25, 10, 10}, {26, 12, 15},
                           {27, 14, 21}, {28, 16, 28}, {29, 10, 45}, {39, 2, 0},  {40, 4, 1},   {41, 4, 6},
                           {42, 5, 10}, {43, 10, 10}, {44, 7, 21}, {45, 8, 28}, {46, 0, 45},  {47, 10, 45},
                           {57, 2, 0},  {71, 2, 0},  {72, 4, 1},  {73, 6, 3},  {74, 5, 10},  {75, 10, 10},
                           {76, 12, 15}, {77, 14, 21}, {78, 9, 36}, {79, 10, 45}};
  for (auto& c : counts) {
    int z = c[0];
    EXPECT_EQ(iop(z), 0) << z;
    // The product alone does not settle the configuration: 25 and 29 both give 10, from 2 * 5 and
    // 1 * 10. The d-d count below tells them apart, 10 against 45.
    EXPECT_EQ(ios(z) * iod(z), c[1]) << z;
    EXPECT_EQ(iod(z) * (iod(z) - 1) / 2, c[2]) << z;
  }
}

}  // namespace
