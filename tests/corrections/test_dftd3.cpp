// DFT-D3 dispersion: the built-in tables against the data files, the
// coordination numbers and C6 interpolation against their closed forms, the
// gradient against the three-atom form and against the energy, and CP2K's
// dispersion energies and gradients (tests/corrections/cp2k_d3_reference.csv).
#include <map>
#include <sstream>

#include "corr_fixture.h"
#include "corrections/dftd3_tables.h"

using namespace corr;

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// Splits on bare commas with no quoting, so a field cannot hold a comma itself. Blank lines and
// lines starting with # are skipped before the header row is dropped, so notes may stand above the
// column names. A file that cannot be opened gives an empty result, not an error; callers catch
// that through their size checks.
Rows read_csv(const fs::path& p) {
  Rows rows;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string x; std::getline(ss, x, ',');) f.push_back(x);
    // getline yields no final empty field: "a,b," gives only a and b in the loop, and the third,
    // empty field is added here so that column indices stay valid.
    if (line.back() == ',') f.push_back("");
    rows.push_back(f);
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the column names
  return rows;
}
// An empty or non-numeric field reads as 0.0 without complaint.
double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
fs::path data(const char* name) { return fs::path(KARVO_SOURCE_DIR) / "data" / "dftd3" / name; }

// The unpacked tables (the first PM6-D3 evaluation of a run fills them).
void tables() {
  // One hydrogen atom is enough: the aim is the side effect of the evaluation, not its energy.
  // Tests that call getc6, ncoord or gdisp directly need this first.
  job("PM6-D3");
  molecule({{1, 0, 0, 0}});
  correction();
}

TEST(Dftd3, CompiledTablesEqualTheDataFiles) {
  const Rows c6 = read_csv(data("c6-reference.csv"));
  ASSERT_EQ(c6.size(), static_cast<std::size_t>(dftd3_tables::c6_rows));
  // The compiled table is flat, five values per row, so row r starts at 5 * r. The comparison is
  // exact, since both sides should be the same decimal literal converted to double.
  for (std::size_t r = 0; r < c6.size(); ++r)
    for (int c = 0; c < 5; ++c)
      ASSERT_EQ(dftd3_tables::c6_reference[5 * r + static_cast<std::size_t>(c)], num(c6[r][static_cast<std::size_t>(c)]))
          << "row " << r + 1;
  const Rows r0 = read_csv(data("r0.csv"));
  // 94 elements give 94 * 95 / 2 = 4465 unordered pairs, like pairs included.
  ASSERT_EQ(r0.size(), 4465u);
  for (std::size_t r = 0; r < r0.size(); ++r) ASSERT_EQ(dftd3_tables::r0_pairs[r], num(r0[r][1]));
  const Rows r2r4 = read_csv(data("r2r4.csv"));
  ASSERT_EQ(r2r4.size(), 94u);
  for (std::size_t r = 0; r < 94; ++r) ASSERT_EQ(dftd3_tables::r4_over_r2[r], num(r2r4[r][1]));

  // Unpacked: every row in both orders; a point's reference CN is the same in
  // every row (the interpolation relies on it); five points at most.
  tables();
  using namespace corrections_c::dftd3_c;
  // The last index selects the value: 1 is the C6, 2 the reference CN of the first element's
  // point, 3 that of the second's.
  auto at = [](int zi, int zj, int ki, int kj, int c) { return c6ab[static_cast<std::size_t>(c6_index(zi, zj, ki, kj, c))]; };
  for (const auto& row : c6) {
    int zi = static_cast<int>(num(row[0])), zj = static_cast<int>(num(row[1])), ki, kj;
    // Rewrites zi and zj in place, taking the hundreds off into the point number: 406 becomes
    // element 6, point 5, and a code below 100 is point 1. The lookups below need the reduced
    // numbers.
    limit(zi, zj, ki, kj);
    ASSERT_EQ(at(zi, zj, ki, kj, 1), num(row[2]));
    ASSERT_EQ(at(zj, zi, kj, ki, 1), num(row[2]));
    ASSERT_EQ(at(zi, zj, ki, kj, 2), num(row[3]));
    // In the swapped entry the first row element comes second, so its CN moves from slot 2 to slot
    // 3.
    ASSERT_EQ(at(zj, zi, kj, ki, 3), num(row[3]));
    ASSERT_EQ(cnref(ki, zi), num(row[3]));
    ASSERT_EQ(cnref(kj, zj), num(row[4]));
  }
  for (int z = 1; z <= 94; ++z) EXPECT_GE(mxc(z), 1) << z;
  EXPECT_EQ(mxc(1), 2);
  EXPECT_EQ(mxc(6), 5);
  // R0 in bohr, symmetric; rthr2 from H-H.
  EXPECT_NEAR(r0ab(1, 1), 2.1823 / 0.5291772083, 1e-13);
  EXPECT_EQ(r0ab(6, 8), r0ab(8, 6));
  EXPECT_NEAR(rthr2, 1600.0 / r0ab(1, 1), 1e-12);
  int a = 406, b = 201, ka, kb;
  limit(a, b, ka, kb);
  EXPECT_EQ(a, 6);
  EXPECT_EQ(ka, 5);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(kb, 3);
  setup_karvo_arrays(0, 0);
}

TEST(Dftd3, CoordinationNumbersAndC6ClosedForms) {
  tables();
  const double bohr = 0.5291772083;
  // Only the ratio of the radii enters, so Angstrom serves here although ncoord is given bohr. A
  // pair at exactly rc counts 1/2. For H2, rc = 0.64 * 4/3 = 0.8533, the ratio to 0.74 is 1.153,
  // and 1 / (1 + exp(-2.45)) = 0.9206.
  auto counting = [&](double rc_angstrom, double r_angstrom) {
    return 1.0 / (1.0 + std::exp(-16.0 * (rc_angstrom / r_angstrom - 1.0)));
  };
  // H2 at 0.74 Angstrom: 0.9206 (CP2K prints 0.8974).  A bent H-C-O chain.
  struct Case {
    std::vector<At> atoms;
    std::vector<double> cn;
  } cases[] = {
      {{{1, 0, 0, 0}, {1, 0.74, 0, 0}}, {counting(0.64 * 4 / 3, 0.74), counting(0.64 * 4 / 3, 0.74)}},
      {{{1, 0, 0, 0}, {6, 1.1, 0, 0}, {8, 1.1, 1.3, 0}},
       {counting(1.07 * 4 / 3, 1.1) + counting(0.95 * 4 / 3, std::hypot(1.1, 1.3)),
        counting(1.07 * 4 / 3, 1.1) + counting(1.38 * 4 / 3, 1.3),
        counting(0.95 * 4 / 3, std::hypot(1.1, 1.3)) + counting(1.38 * 4 / 3, 1.3)}},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.atoms.size());
    std::vector<int> z;
    Array2<double> x(3, n);
    for (int i = 1; i <= n; ++i) {
      z.push_back(c.atoms[static_cast<std::size_t>(i - 1)].el);
      x(1, i) = c.atoms[static_cast<std::size_t>(i - 1)].x / bohr;
      x(2, i) = c.atoms[static_cast<std::size_t>(i - 1)].y / bohr;
      x(3, i) = c.atoms[static_cast<std::size_t>(i - 1)].z / bohr;
    }
    std::vector<double> cn(static_cast<std::size_t>(n));
    ncoord(n, View1<const int>(z.data(), n), x, View1<double>(cn.data(), n));
    for (int i = 0; i < n; ++i) EXPECT_NEAR(cn[static_cast<std::size_t>(i)], c.cn[static_cast<std::size_t>(i)], 1e-12);
  }
  EXPECT_NEAR(cases[0].cn[0], 0.9206, 5e-5);

  // C6 of H-H at the reference CN of point 1 (0.9118) and far from it, from
  // the two H-H rows of the data (codes 1 and 101).
  const double cn1 = 0.9118, cn2 = 0.0, c11 = 3.0267;
  // Zero marks a row that was not found; the assertion after the loop stops the test if the mixed
  // row is absent.
  double c12 = 0, c22 = 0;
  for (const auto& row : read_csv(data("c6-reference.csv"))) {
    if (row[0] == "101" && row[1] == "1") c12 = num(row[2]);
    if (row[0] == "101" && row[1] == "101") c22 = num(row[2]);
  }
  ASSERT_GT(c12, 0.0);
  auto w = [](double a, double b) { return std::exp(-4.0 * (a * a + b * b)); };
  const double cn = 0.5;
  const double l11 = w(cn1 - cn, cn1 - cn), l12 = w(cn1 - cn, cn2 - cn), l22 = w(cn2 - cn, cn2 - cn);
  // The mixed term counts twice because points (1,2) and (2,1) are separate entries of the
  // unpacked table, and with equal CNs on both atoms their weights are equal.
  EXPECT_NEAR(getc6(1, 1, cn, cn), (l11 * c11 + 2 * l12 * c12 + l22 * c22) / (l11 + 2 * l12 + l22), 1e-12);
  // All weights underflow: the last positive reference C6 of the pair.
  EXPECT_EQ(getc6(1, 1, 40.0, 40.0), c22);
  EXPECT_GT(getc6(1, 94, 40.0, 40.0), 0.0);
  setup_karvo_arrays(0, 0);
}

// The whole correction: one atom gives 0; an element above 94 ends the job.
TEST(Dftd3, SingleAtomAndElementsWithoutData) {
  job("PM6-D3");
  molecule({{8, 0, 0, 0}});
  EXPECT_EQ(correction(true), 0.0);
  EXPECT_EQ(common_arrays_c::dxyz(1, 1), 0.0);
  molecule({{8, 0, 0, 0}, {96, 2.0, 0, 0}});
  auto lines = output_of([] { correction(); });
  EXPECT_TRUE(molkst_c::karerr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], " PM6-D3 has no dispersion data for Curium (atom 2): it covers the elements 1 to 94");
  // The error flag is global and would otherwise stay set for the tests that follow.
  molkst_c::karerr = false;
  setup_karvo_arrays(0, 0);
}

// The gradient through dE/dCN equals the three-atom form built from the
// coordination-number derivatives of every pair (ncoorda, anagrdc6).
TEST(Dftd3, GradientEqualsTheThreeAtomForm) {
  tables();
  // These coordinates are already in bohr and go straight to gdisp and ncoorda, without passing
  // through molecule().
  const std::vector<At> atoms{{8, 0, 0, 0}, {1, 1.8, 0.1, 0}, {1, -0.4, 1.75, 0.2}, {6, 5.2, 0.3, 0.4},
                              {1, 6.1, 1.9, 0.2}, {1, 6.0, -1.3, 1.0}, {7, 2.9, 4.4, -0.8}, {17, -3.0, -3.1, 2.2}};
  const int n = static_cast<int>(atoms.size());
  std::vector<int> z;
  Array2<double> x(3, n);
  for (int i = 1; i <= n; ++i) {
    const At& a = atoms[static_cast<std::size_t>(i - 1)];
    z.push_back(a.el);
    x(1, i) = a.x;
    x(2, i) = a.y;
    x(3, i) = a.z;
  }
  const View1<const int> iz(z.data(), n);
  Array2<double> g(3, n);
  g.fill(0.0);
  gdisp(n, iz, x, g);
  // The three-atom form (distances in bohr already).
  using namespace corrections_c::dftd3_c;
  std::vector<double> cnv(static_cast<std::size_t>(n));
  View1<double> cn(cnv.data(), n);
  Array2<double> dcn;
  Array3<double> dcnn;
  ncoorda(n, iz, x, cn, dcn, dcnn);
  // The pair energy divided by -C6: damped r^-6 plus r^-8 terms, with C8 written as 3 * C6 * r2r4
  // * r2r4. Since C6 factors out, the derivative splits into one part through C6 and one through
  // the distance. The distance itself comes back in r.
  auto f = [&](int b, int c, double& r) {
    double s = 0;
    for (int k = 1; k <= 3; ++k) s += (x(k, b) - x(k, c)) * (x(k, b) - x(k, c));
    r = std::sqrt(s);
    const double r0 = r0ab(z[b - 1], z[c - 1]);
    const double d6 = 1.0 / (1.0 + 6.0 * std::pow(1.56 * r0 / r, 14.0)), d8 = 1.0 / (1.0 + 6.0 * std::pow(r0 / r, 16.0));
    return d6 / std::pow(r, 6) + 3.0 * 1.009 * r2r4(z[b - 1]) * r2r4(z[c - 1]) * d8 / std::pow(r, 8);
  };
  const double h = 1e-6;
  for (int a = 1; a <= n; ++a) {
    double ref[3] = {0, 0, 0};
    // Every pair is visited for each atom a, even pairs without it: moving a changes the CNs of b
    // and c and with them their C6. Of the 28 pairs of these eight atoms, 7 contain a and also get
    // the direct part.
    for (int b = 1; b <= n; ++b)
      for (int c = 1; c < b; ++c) {
        double r, gc6[3];
        const double fbc = f(b, c, r);
        anagrdc6(n, cn, dcn, dcnn, iz, b, c, a, gc6);
        for (int k = 0; k < 3; ++k) ref[k] -= gc6[k] * fbc;
        if (b != a && c != a) continue;
        // Direct part through r_bc with the C6 held: central differences of f.
        const int other = b == a ? c : b;
        // Each CN must stay with its own element, so both arguments follow the order a, other.
        const double c6 = getc6(z[a - 1], z[other - 1], cn(a), cn(other));
        for (int k = 1; k <= 3; ++k) {
          const double keep = x(k, a);
          x(k, a) = keep + h;
          const double fp = f(b, c, r);
          x(k, a) = keep - h;
          const double fm = f(b, c, r);
          // Restoring the saved value, instead of adding h back, leaves no rounding error in x for
          // later pairs.
          x(k, a) = keep;
          ref[k - 1] -= c6 * (fp - fm) / (2 * h);
        }
      }
    // The relative part outweighs the fixed 1e-12 only for components above 0.01.
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(g(k, a), ref[k - 1], 1e-10 * std::max(1e-6, std::fabs(ref[k - 1])) + 1e-12) << a << " " << k;
  }
  setup_karvo_arrays(0, 0);
}

// CP2K 2023.1's DFT-D3 energies and gradients (no hydrogen-bond term there).
TEST(Dftd3, AgainstCp2k) {
  const Rows rows = read_csv(fs::path(KARVO_SOURCE_DIR) / "tests" / "corrections" / "cp2k_d3_reference.csv");
  ASSERT_FALSE(rows.empty());
  std::map<std::string, double> energy;
  std::map<std::string, Mol> mol;
  std::map<std::string, std::vector<std::array<double, 3>>> grad;
  std::vector<std::string> order;
  // Energy rows carry the value in column 6; other rows are atoms with element, position and
  // gradient. Atoms keep their file order, which ties gradient entries to atom numbers. Only
  // systems with an energy row are tested.
  for (const auto& r : rows) {
    if (r[0] == "energy") {
      energy[r[1]] = num(r[6]);
      order.push_back(r[1]);
    } else {
      mol[r[1]].push_back({static_cast<int>(num(r[2])), num(r[3]), num(r[4]), num(r[5])});
      grad[r[1]].push_back({num(r[6]), num(r[7]), num(r[8])});
    }
  }
  const double cp2k_ev = 27.211386245988;  // CP2K's hartree in eV
  for (const std::string& name : order) {
    job("PM6-D3");
    molecule(mol[name]);
    correction(true);
    const double autokcal = corrections_c::dftd3_c::autokcal;
    // Going back to hartree first and then using this program's own factor keeps differences
    // between the two sets of unit constants out of the comparison.
    const double theirs = energy[name] / cp2k_ev * autokcal;
    // Names starting with "pair_" get a ten times tighter energy tolerance and no gradient check.
    const bool pair = name.rfind("pair_", 0) == 0;
    EXPECT_NEAR(molkst_c::e_disp, theirs, (pair ? 5e-5 : 5e-4) * std::fabs(theirs)) << name;
    if (std::getenv("KARVO_SHOW_D3")) printf("%s %.8f %.8f %.3e\n", name.c_str(), molkst_c::e_disp, theirs, molkst_c::e_disp / theirs - 1);
    if (pair) continue;
    // The gradient without the hydrogen-bond term: the dispersion alone.
    Array2<double> xyz(3, molkst_c::numat), g(3, molkst_c::numat);
    std::vector<int> z;
    for (int i = 1; i <= molkst_c::numat; ++i) {
      z.push_back(common_arrays_c::nat(i));
      // gdisp works in bohr, whereas coord is in Angstrom.
      for (int c = 1; c <= 3; ++c) xyz(c, i) = common_arrays_c::coord(c, i) / funcon_c::fpc(3);
    }
    g.fill(0.0);
    gdisp(molkst_c::numat, View1<const int>(z.data(), molkst_c::numat), xyz, g);
    for (int i = 1; i <= molkst_c::numat; ++i)
      for (int c = 1; c <= 3; ++c)
        EXPECT_NEAR(g(c, i) * autokcal / funcon_c::fpc(3),
                    grad[name][static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(c - 1)] * autokcal / funcon_c::fpc(3), 1e-3)
            << name << " atom " << i << " axis " << c;
    if (std::getenv("KARVO_SHOW_D3")) {
      double worst = 0;
      for (int i = 1; i <= molkst_c::numat; ++i)
        for (int c = 1; c <= 3; ++c)
          worst = std::max(worst, std::fabs(g(c, i) - grad[name][static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(c - 1)]) * autokcal / funcon_c::fpc(3));
      printf("  gradient worst %.3e kcal/mol/A\n", worst);
    }
  }
  setup_karvo_arrays(0, 0);
}

}  // namespace
