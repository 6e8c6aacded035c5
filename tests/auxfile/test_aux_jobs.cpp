// Whole jobs with AUX: the pinned water file, its numbers against the same
// job's output file, the options, several data sets, failures, the older
// layout and the SYBYL file.  Every aux file made here goes through the
// independent reader.
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "aux_run.h"
#include "text_compare.h"

namespace karvo::aux_test {
namespace {

// The first number after `label` in the output file.
double out_number(const std::string& text, const std::string& label) {
  // Only the first occurrence of the label is used. Words after it are skipped until one is a
  // number as a whole; a missing label or number gives 1e300, far from any real result.
  const auto at = text.find(label);
  if (at == std::string::npos) return 1.0e300;
  std::istringstream in(text.substr(at + label.size()));
  std::string w;
  while (in >> w) {
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    // A word counts only if strtod consumed all of it, so a unit, or a number with text attached,
    // is passed over.
    if (end != w.c_str() && *end == '\0') return v;
  }
  return 1.0e300;
}

// Lines of the output file after `heading`, skipping `skip` lines.
std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& heading, int skip,
                               int count) {
  // The result is shorter than count when the text ends early or the heading is missing, so
  // callers reach into it with at(). With skip = 3 and the heading on line i, the first line taken
  // is i + 4.
  std::vector<std::string> v;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(heading) != std::string::npos) {
      for (std::size_t k = i + 1 + static_cast<std::size_t>(skip); k < lines.size() && static_cast<int>(v.size()) < count; ++k)
        v.push_back(lines[k]);
      // Stops at the first heading found, so a later table with the same heading is not appended.
      break;
    }
  return v;
}

// Returns only the words that are numbers as a whole, so positions ignore element symbols and
// text: in a row of atom number, symbol, x, y, z the coordinates are at 1 to 3.
std::vector<double> words(const std::string& l) {
  std::istringstream in(l);
  std::vector<double> v;
  std::string w;
  while (in >> w) {
    char* end = nullptr;
    const double x = std::strtod(w.c_str(), &end);
    if (end != w.c_str() && *end == '\0') v.push_back(x);
  }
  return v;
}

TEST(AuxJobs, WaterFileIsPinnedLineByLine) {
  JobRun r;
  run(r, water("PM6 1SCF AUX"));
  std::vector<std::string> got = r.lines(".aux");
  // Weekday, month, day padded with a blank or a digit, time, year. A date in another form is not
  // masked below and so fails the comparison with the pinned file.
  const std::regex date("^ DATE=\"[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\"$");
  for (std::string& l : got) {
    if (std::regex_match(l, date)) l = " DATE=\"<date>\"";
    // The run time changes from run to run, so the value is masked in both the scalar and the
    // one-element array form while the key itself stays pinned.
    if (l.rfind(" CPU_TIME:SEC=", 0) == 0) l = " CPU_TIME:SEC=<time>";
    if (l.rfind(" CPU_TIME:SECONDS[1]=", 0) == 0) l = " CPU_TIME:SECONDS[1]=<time>";
  }
  const std::vector<std::string> want =
      test_support::lines_of(test_support::slurp(std::string(KARVO_SOURCE_DIR) + "/tests/auxfile/data/water_pm6_1scf.aux"));
  // Every line as written, each number within one unit of its last digit
  // (values below 1e-12 are zeros whatever their printed noise).
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_TRUE(test_support::same_line(want[i], got[i], true, 1e-12)) << "line " << i + 1 << "\n  want: " << want[i]
                                                                       << "\n  got:  " << got[i];
  expect_well_formed(r.aux(), 1);
}

TEST(AuxJobs, WaterNumbersAgreeWithTheOutputFile) {
  JobRun r;
  run(r, water("PM6 1SCF AUX"));
  const File f = r.aux();
  expect_well_formed(f, 1);
  ASSERT_EQ(f.parts.size(), 1u);
  const Part& p = f.parts[0];
  const std::string out = r.out_text();
  const std::vector<std::string> out_lines = r.lines(".out");
  // Counts and their widths.
  ASSERT_NE(p.find("ATOM_EL"), nullptr);
  // A small molecule has its atom counts in four digits and its orbital-pair counts in six; the
  // large alkane further down covers the wider forms.
  EXPECT_EQ(p.find("ATOM_EL")->digits, 4);
  EXPECT_EQ(p.find("ATOM_EL")->count, 3);
  // Oxygen brings four orbitals and each hydrogen one.
  EXPECT_EQ(p.find("AO_ATOMINDEX")->count, 6);
  EXPECT_EQ(p.find("NUM_ELECTRONS")->value, "0008");
  EXPECT_EQ(p.find("OVERLAP_MATRIX")->digits, 6);
  // Scalars to the digits both files carry.
  struct Case {
    const char* key;
    const char* label;
    double tol;
  } cases[] = {
      {"HEAT_OF_FORMATION", "FINAL HEAT OF FORMATION =", 1e-5},
      {"ENERGY_ELECTRONIC", "ELECTRONIC ENERGY       =", 1e-3},
      {"ENERGY_NUCLEAR", "CORE-CORE REPULSION     =", 1e-3},
      {"IONIZATION_POTENTIAL", "IONIZATION POTENTIAL    =", 1e-5},
      {"MOLECULAR_WEIGHT", "MOLECULAR WEIGHT        =", 1e-3},
  };
  for (const Case& c : cases) {
    const double o = out_number(out, c.label);
    // The tolerance is absolute for values up to 1 and relative above, because the large energies
    // are compared to a number of significant digits.
    EXPECT_NEAR(p.scalar(c.key), o, c.tol * std::max(1.0, std::fabs(o))) << c.key;
  }
  // Two rows are skipped to reach the sum row, whose four numbers are x, y, z and the total.
  const std::vector<double> dip = words(after(out_lines, " DIPOLE           X", 2, 1).at(0));
  ASSERT_EQ(dip.size(), 4u);
  EXPECT_NEAR(p.scalar("DIPOLE"), dip[3], 6e-4);
  EXPECT_NE(out.find("POINT GROUP:     " + p.find("POINT_GROUP")->value.substr(0, 3)), std::string::npos);
  // Coordinates, charges and eigenvalues.
  const std::vector<double> x = p.numbers("ATOM_X"), xo = p.numbers("ATOM_X_OPT");
  ASSERT_EQ(x.size(), 9u);
  ASSERT_EQ(xo.size(), 9u);
  const std::vector<std::string> cart = after(out_lines, "CARTESIAN COORDINATES", 3, 3);
  for (int i = 0; i < 3; ++i) {
    const std::vector<double> w = words(cart.at(static_cast<std::size_t>(i)));
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(x[static_cast<std::size_t>(3 * i + k)], w.at(static_cast<std::size_t>(k + 1)), 1e-4);
      EXPECT_NEAR(xo[static_cast<std::size_t>(3 * i + k)], w.at(static_cast<std::size_t>(k + 1)), 1e-4);
    }
  }
  const std::vector<double> q = p.numbers("ATOM_CHARGES");
  const std::vector<std::string> charges = after(out_lines, "NET ATOMIC CHARGES AND DIPOLE", 2, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(q.at(static_cast<std::size_t>(i)), words(charges.at(static_cast<std::size_t>(i))).at(1), 6e-6);
  const std::vector<double> e = p.numbers("EIGENVALUES");
  const std::vector<double> eo = words(after(out_lines, "EIGENVALUES", 0, 1).at(0));
  ASSERT_EQ(e.size(), eo.size());
  for (std::size_t i = 0; i < e.size(); ++i) EXPECT_NEAR(e[i], eo[i], 6e-4);
  // Orthonormal vectors; the density from the occupied ones, its trace the electrons.
  const std::vector<double> c = p.numbers("EIGENVECTORS"), d = p.numbers("TOTAL_DENSITY_MATRIX");
  // Six orbitals and 8 / 2 = 4 doubly filled ones. That gives 6 * 6 = 36 coefficients and 6 * 7 /
  // 2 = 21 elements in the packed density.
  const int n = 6, nocc = 4;
  ASSERT_EQ(c.size(), 36u);
  ASSERT_EQ(d.size(), 21u);
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      double s = 0.0;
      // The vectors are stored one orbital after another, so a * n + k is atomic orbital k in
      // orbital a. A plain dot product is enough for orthonormality, because these methods treat
      // the atomic orbitals as orthogonal.
      for (int k = 0; k < n; ++k) s += c[static_cast<std::size_t>(a * n + k)] * c[static_cast<std::size_t>(b * n + k)];
      EXPECT_NEAR(s, a == b ? 1.0 : 0.0, 1e-3);
    }
  double trace = 0.0;
  for (int r1 = 1; r1 <= n; ++r1)
    for (int c1 = 1; c1 <= r1; ++c1) {
      double s = 0.0;
      // Rebuilds each density element as twice the sum over the filled orbitals, so vectors, order
      // of the orbitals and packing of the triangle are all tested against each other.
      for (int o = 0; o < nocc; ++o)
        s += 2.0 * c[static_cast<std::size_t>(o * n + r1 - 1)] * c[static_cast<std::size_t>(o * n + c1 - 1)];
      EXPECT_NEAR(d[static_cast<std::size_t>(r1 * (r1 - 1) / 2 + c1 - 1)], s, 1e-3);
      if (r1 == c1) trace += d[static_cast<std::size_t>(r1 * (r1 - 1) / 2 + c1 - 1)];
    }
  EXPECT_NEAR(trace, 8.0, 1e-3);
}

TEST(AuxJobs, CompressedVectorsExpandToThePlainArrays) {
  JobRun plain, comp;
  run(plain, water("PM6 1SCF AUX"));
  run(comp, water("PM6 1SCF AUX(COMP)"));
  const File fp = plain.aux(), fc = comp.aux();
  expect_well_formed(fc, 1);
  ASSERT_EQ(fc.parts.size(), 1u);
  const Part &a = fp.parts.at(0), &b = fc.parts.at(0);
  struct Case {
    // The last field is the size below which the compressed form may leave an element out; the
    // comparison allows that much plus 1e-4 for rounding.
    const char *plain, *idx, *coef;
    double thresh;
  } cases[] = {{"OVERLAP_MATRIX", "OVERLAP_INDICES", "OVERLAP_COEFFICIENTS", 1e-4},
               {"TOTAL_DENSITY_MATRIX", "DENSITY_MATRIX_INDICES", "DENSITY_MATRIX_COEFFICIENTS", 5e-4}};
  for (const Case& c : cases) {
    const std::vector<double> full = a.numbers(c.plain), idx = b.numbers(c.idx), coef = b.numbers(c.coef);
    ASSERT_EQ(idx.size(), coef.size());
    EXPECT_EQ(b.find(c.idx)->digits, 3);
    // Elements the compressed file omits must count as zero, so the expanded array starts filled
    // with zeros.
    std::vector<double> back(full.size(), 0.0);
    for (std::size_t k = 0; k < idx.size(); ++k) {
      back.at(static_cast<std::size_t>(idx[k]) - 1) = coef[k];
      if (k > 0) {
        // Coefficients are listed by falling magnitude; the small allowance only covers equal
        // values.
        EXPECT_GE(std::fabs(coef[k - 1]), std::fabs(coef[k]) - 1e-12) << c.coef;
      }
    }
    for (std::size_t k = 0; k < full.size(); ++k) EXPECT_NEAR(back[k], full[k], c.thresh + 1e-4) << c.plain << k;
  }
  // Each orbital normalised, its largest coefficient positive.
  const int norb = b.count_of("MO_COEFFICIENTS");
  EXPECT_EQ(norb, 6);
  // Each orbital has its own array under the same key, told apart by its occurrence, which counts
  // from 1.
  for (int i = 1; i <= norb; ++i) {
    const std::vector<double> v = b.numbers("MO_COEFFICIENTS", i);
    double s = 0.0;
    for (double x : v) s += x * x;
    EXPECT_NEAR(s, 1.0, 2e-3);
    // The list runs from the largest magnitude down, so the first value is the one whose sign
    // fixes the sign of the orbital.
    EXPECT_GT(v.at(0), 0.0);
  }
}

TEST(AuxJobs, OrbitalWindowHintAndPrecision) {
  JobRun mos, large, prec;
  // MOS=2 keeps two filled and two empty levels. With four of six filled that is the window 3 to
  // 6: four energies and 4 * 6 = 24 coefficients.
  run(mos, water("PM6 1SCF AUX(MOS=2)"));
  run(large, water("PM6 1SCF AUX(MOS=1) LARGE"));
  run(prec, water("PM6 1SCF AUX(PRECISION=2)"));
  const std::string hint = " # To print all the molecular orbitals, add keyword LARGE or use MOS=99999 in AUX  #";
  const File fm = mos.aux(), fl = large.aux(), fpr = prec.aux();
  for (const File* f : {&fm, &fl, &fpr}) expect_well_formed(*f, 1);
  const Part& m = fm.parts.at(0);
  EXPECT_EQ(m.find("EIGENVECTORS")->count, 4 * 6);
  EXPECT_EQ(m.find("EIGENVALUES")->count, 4);
  EXPECT_EQ(m.find("MOLECULAR_ORBITAL_OCCUPANCIES")->digits, 5);
  EXPECT_EQ(m.numbers("MOLECULAR_ORBITAL_OCCUPANCIES"), (std::vector<double>{2.0, 2.0, 0.0, 0.0}));
  const auto ml = mos.lines(".aux");
  EXPECT_NE(std::find(ml.begin(), ml.end(), " SET_OF_MOS=       3       6"), ml.end());
  EXPECT_NE(std::find(ml.begin(), ml.end(), hint), ml.end());
  const auto ll = large.lines(".aux");
  // LARGE overrides MOS=1 and writes all 36 coefficients, so a hint about orbitals left out would
  // be wrong here.
  EXPECT_EQ(std::find(ll.begin(), ll.end(), hint), ll.end());
  EXPECT_EQ(fl.parts.at(0).find("EIGENVECTORS")->count, 36);
  // PRECISION=2: coordinates in 12.6, scalars with eight decimals.
  const Item* x = fpr.parts.at(0).find("ATOM_X");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->raw.at(1), "    0.957000    0.000000    0.000000");
  EXPECT_EQ(fpr.parts.at(0).find("HEAT_OF_FORMATION")->value.size(), 15u);
}

TEST(AuxJobs, UhfDoubletKeys) {
  JobRun r;
  // The cation has seven electrons: four alpha and three beta, which is what the two occupancy
  // lists below must show.
  run(r, water("PM6 1SCF UHF CHARGE=1 DOUBLET AUX"));
  const File f = r.aux();
  expect_well_formed(f, 1);
  const Part& p = f.parts.at(0);
  for (const char* k : {"ALPHA_EIGENVECTORS", "BETA_EIGENVECTORS", "ALPHA_DENSITY_MATRIX", "BETA_DENSITY_MATRIX",
                        "ALPHA_EIGENVALUES", "BETA_EIGENVALUES", "ALPHA_MOLECULAR_ORBITAL_OCCUPANCIES",
                        "BETA_MOLECULAR_ORBITAL_OCCUPANCIES", "SET_OF_ALPHA_MOS", "SET_OF_BETA_MOS"})
    EXPECT_NE(p.find(k), nullptr) << k;
  // An open-shell file has the two spin densities in place of the total one, so a reader has to
  // accept either set of keys.
  EXPECT_EQ(p.find("TOTAL_DENSITY_MATRIX"), nullptr);
  const Item* beta = p.find("BETA_M.O.SYMMETRY_LABELS");
  const Item* alpha = p.find("ALPHA_M.O.SYMMETRY_LABELS");
  ASSERT_NE(beta, nullptr);
  ASSERT_NE(alpha, nullptr);
  // The order in the file matters: the beta labels come before the alpha ones, unlike what the
  // other keys might suggest.
  EXPECT_LT(beta->line, alpha->line);
  EXPECT_EQ(p.numbers("ALPHA_MOLECULAR_ORBITAL_OCCUPANCIES"), (std::vector<double>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(p.numbers("BETA_MOLECULAR_ORBITAL_OCCUPANCIES"), (std::vector<double>{1, 1, 1, 0, 0, 0}));
  // Checked as text, since numbers() would accept 1.0000 just as well.
  EXPECT_EQ(p.find("ALPHA_MOLECULAR_ORBITAL_OCCUPANCIES")->values.at(0), "1");
  // The ionization potential is the printed one: the highest occupied level.
  const double ip = out_number(r.out_text(), "IONIZATION POTENTIAL    =");
  EXPECT_NEAR(p.scalar("IONIZATION_POTENTIAL"), ip, 1e-5 * ip);
}

TEST(AuxJobs, DataSetsOpenAndCloseTheirParts) {
  struct Case {
    const char* name;
    std::string data;
    std::vector<std::string> titles;  // of the parts, in order
  } cases[] = {
      {"both", water("PM6 1SCF AUX(MOS=2)", "First") + water("PM6 1SCF AUX(MOS=2)", "Second"), {"First", "Second"}},
      {"aux then none", water("PM6 1SCF AUX(MOS=2)", "First") + water("PM6 1SCF", "Second"), {"First"}},
      {"none then aux", water("PM6 1SCF", "First") + water("PM6 1SCF AUX(MOS=2)", "Second"), {"Second"}},
      {"failure between", water("PM6 1SCF AUX(MOS=2)", "First") + water("PM6 1SCF ITRY=2 AUX(MOS=2)", "Fails") +
                              water("PM6 1SCF AUX(MOS=2)", "Third"),
       {"First", "Fails", "Third"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobRun r;
    // ITRY=2 stops the SCF before it converges, so that run has to end with status 1 although the
    // data set after it succeeds.
    run(r, c.data, {}, std::string(c.name) == "failure between" ? 1 : 0);
    const File f = r.aux();
    // A data set without AUX adds no part, so the number of expected titles is also the number of
    // parts; the titles then prove their order.
    expect_well_formed(f, c.titles.size());
    ASSERT_EQ(f.parts.size(), c.titles.size());
    for (std::size_t i = 0; i < c.titles.size(); ++i) {
      const Part& p = f.parts[i];
      EXPECT_EQ(p.find("TITLE")->value, c.titles[i]);
      EXPECT_NE(p.find("CPU_TIME"), nullptr);
      const bool fails = c.titles[i] == "Fails";
      // The failed calculation still has a closed part with its time, but an error message where
      // the others have a heat of formation.
      EXPECT_EQ(p.find("ERROR_MESSAGE") != nullptr, fails);
      EXPECT_EQ(p.find("HEAT_OF_FORMATION") != nullptr, !fails);
    }
    // The file ends with the last part's closing line; the end of input adds nothing.
    const std::vector<std::string> l = r.lines(".aux");
    EXPECT_EQ(l.back(), " END OF KARVO FILE");
    // The hint of the partial orbital window comes once in a run.
    EXPECT_EQ(std::count(l.begin(), l.end(),
                         " # To print all the molecular orbitals, add keyword LARGE or use MOS=99999 in AUX  #"),
              1);
  }
}

TEST(AuxJobs, OlderLayoutOverTwoDataSets) {
  JobRun r;
  run(r, water("PM6 1SCF AUX(V0) BONDS", "First") + water("PM6 1SCF UHF CHARGE=1 DOUBLET AUX(V0)", "Second"));
  const std::vector<std::string> lines = r.lines(".aux");
  // One header, both calculations each closed, and the end-of-run line last.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), " START OF KARVO FILE"), 1);
  // This layout writes the START line once for the run but an END line for each calculation, so
  // the file cannot go to the reader whole: the second END would be reported as lacking its START.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), " END OF KARVO FILE"), 2);
  EXPECT_EQ(lines.back(), " TERMINATION_MESSAGE=\"JOB ENDED NORMALLY\"");
  const std::size_t end1 = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), " END OF KARVO FILE") - lines.begin());
  // Cuts after the first END line, that line included, which leaves one well-formed part.
  const File f = read(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(end1) + 1));
  for (const std::string& e : f.errors) ADD_FAILURE() << e;
  ASSERT_EQ(f.parts.size(), 1u);
  const Part& p = f.parts[0];
  EXPECT_EQ(p.find("TITLE")->value, " First");
  // The AUX(V0) keyword is blanked out, not removed: its seven characters and the blanks on both
  // sides leave nine blanks before BONDS.
  EXPECT_EQ(p.find("KEYWORDS")->value, " PM6 1SCF         BONDS");
  EXPECT_EQ(p.find("COMMENTS"), nullptr);
  EXPECT_EQ(p.count_of("HEAT_OF_FORMATION"), 1);
  EXPECT_NE(p.find("BOND_ORDERS"), nullptr);
  EXPECT_EQ(p.find("EIGENVECTORS")->count, 36);
  // The second calculation follows the first part's END line, without a header.
  std::vector<std::string> rest{" START OF KARVO FILE"};
  // The rest of the file gets a START line of its own so that the reader accepts the second
  // calculation as a part.
  rest.insert(rest.end(), lines.begin() + static_cast<long>(end1) + 1, lines.end());
  const File second = read(rest);
  for (const std::string& e : second.errors) ADD_FAILURE() << e;
  ASSERT_EQ(second.parts.size(), 1u);
  // The atom data belong to the header, which is written once, so the second calculation holds
  // results only.
  EXPECT_EQ(second.parts[0].find("ATOM_EL"), nullptr);
  EXPECT_NE(second.parts[0].find("ALPHA_EIGENVECTORS"), nullptr);
  // The end-of-run line follows the last END, so the reader files it as a line outside any part.
  EXPECT_EQ(second.outside, (std::vector<std::string>{" TERMINATION_MESSAGE=\"JOB ENDED NORMALLY\""}));
}


// A regular tetrahedron with N-H distances of 0.594671 * sqrt(3) = 1.03. Its symmetry makes the
// dipole zero, which the charge line of the SYBYL file relies on below. The blank line ends the
// data set.
const char* const ammonium =
    "N   0.000000 1   0.000000 1   0.000000 1\n"
    "H   0.594671 1   0.594671 1   0.594671 1\n"
    "H  -0.594671 1  -0.594671 1   0.594671 1\n"
    "H  -0.594671 1   0.594671 1  -0.594671 1\n"
    "H   0.594671 1  -0.594671 1  -0.594671 1\n\n";

// The SYBYL layout: N, N lines of x y z charge, the frontier line, heat and
// IP, charge and dipole, the Mulliken flag and its block.
TEST(SybylFile, AmmoniumAgainstTheOutputFile) {
  struct Case {
    const char* keys;
    int flag;
  } cases[] = {{"PM6 1SCF CHARGE=1 SYBYL MULLIK AUX", 1}, {"PM6 1SCF CHARGE=1 SYBYL", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    JobRun r;
    run(r, std::string(c.keys) + "\nAmmonium\n cation\n" + ammonium);
    const std::vector<std::string> syb = r.lines(".syb");
    const std::vector<std::string> out = r.lines(".out");
    const std::string text = r.out_text();
    // One header line, five atoms, then the lines for frontier levels, heat, charge and Mulliken
    // flag make ten; the fixed indices below depend on this.
    ASSERT_GE(syb.size(), 10u);
    EXPECT_EQ(syb[0], "   1   5");
    const std::vector<std::string> cart = after(out, "CARTESIAN COORDINATES", 3, 5);
    const std::vector<std::string> charges = after(out, "NET ATOMIC CHARGES AND DIPOLE", 2, 5);
    for (int i = 0; i < 5; ++i) {
      const std::vector<double> w = words(syb.at(static_cast<std::size_t>(1 + i)));
      ASSERT_EQ(w.size(), 4u);
      const std::vector<double> xo = words(cart.at(static_cast<std::size_t>(i)));
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(w[static_cast<std::size_t>(k)], xo.at(static_cast<std::size_t>(k + 1)), 1e-4);
      EXPECT_NEAR(w[3], words(charges.at(static_cast<std::size_t>(i))).at(1), 1e-6);
    }
    // Eigenvalues h-1 .. h+2 with h the filled levels.
    const std::vector<double> front = words(syb[6]);
    // words() drops the trailing label, so four energies and the number of filled levels remain.
    ASSERT_EQ(front.size(), 5u);
    const int h = static_cast<int>(out_number(text, "NO. OF FILLED LEVELS    ="));
    EXPECT_EQ(static_cast<int>(front[4]), h);
    EXPECT_NE(syb[6].find("HOMOs,LUMOs,# of occupied MOs"), std::string::npos);
    std::vector<double> eig;
    const std::vector<std::string> ev = after(out, "EIGENVALUES", 0, 1);
    for (double e : words(ev.at(0))) eig.push_back(e);
    // With h = 4 the indices h - 2 + k run from 2 to 5, which are levels 3 to 6 counted from 1.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(front[static_cast<std::size_t>(k)], eig.at(static_cast<std::size_t>(h - 2 + k)), 1e-5);
    const std::vector<double> hf = words(syb[7]);
    EXPECT_NEAR(hf.at(0), out_number(text, "FINAL HEAT OF FORMATION ="), 1e-5);
    EXPECT_NEAR(hf.at(1), out_number(text, "IONIZATION POTENTIAL    ="), 1e-6);
    EXPECT_EQ(syb[8], "   1     0.000  Charge,Dipole Moment");
    EXPECT_EQ(syb[9], std::string("   ") + std::to_string(c.flag) + "      MULLIKEN POPULATION AND CHARGE");
    if (c.flag == 1) {
      // Populations then charges, two a line: 5 + 5 values on 5 lines.
      ASSERT_EQ(syb.size(), 15u);
      std::vector<double> v;
      for (std::size_t i = 10; i < 15; ++i)
        for (double x : words(syb[i])) v.push_back(x);
      ASSERT_EQ(v.size(), 10u);
      double electrons = 0.0;
      for (int i = 0; i < 5; ++i) electrons += v[static_cast<std::size_t>(i)];
      // Five valence electrons of nitrogen and four of the hydrogens, less one for the charge.
      EXPECT_NEAR(electrons, 8.0, 1e-5);
      const File f = r.aux();
      expect_well_formed(f, 1);
      const std::vector<double> m = f.parts.at(0).numbers("MULLIKEN_ATOM_CHARGES");
      ASSERT_EQ(m.size(), 5u);
      // The five charges follow the five populations, hence the offset of 5. The same charges must
      // also appear in the auxiliary file.
      for (int i = 0; i < 5; ++i) EXPECT_NEAR(m[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(5 + i)], 6e-6);
    } else {
      // Without MULLIK the flag line is the last one, and the output file has no population table
      // either.
      EXPECT_EQ(syb.size(), 10u);
      EXPECT_EQ(text.find("MULLIKEN POPULATIONS AND CHARGES"), std::string::npos);
    }
  }
}

// A directory in the way of a file: the job goes on without it, and the
// run ends with status 1.
TEST(AuxJobs, FilesThatCannotBeCreated) {
  JobRun a, s;
  // The third argument makes a folder called job.aux before the program starts, so the file of
  // that name cannot be created.
  run(a, water("PM6 1SCF AUX"), {"job.aux"}, 1);
  run(s, water("PM6 1SCF SYBYL"), {"job.syb"}, 1);
  const std::string out = a.out_text();
  EXPECT_NE(out.find(" The file \"job.aux\" cannot be written (a folder has that name); the job goes on without it."),
            std::string::npos);
  EXPECT_NE(out.find(" == KARVO DONE =="), std::string::npos);
  // The two failures are reported in different places: the auxiliary file in the output file, the
  // SYBYL file on stdout.
  EXPECT_NE(s.stdout_text().find("Error writing SYBYL KARVO output"), std::string::npos);
  EXPECT_NE(s.out_text().find(" == KARVO DONE =="), std::string::npos);
}

TEST(AuxJobs, PolymerKeys) {
  JobRun r;
  run(r,
      "PM6 1SCF AUX\npolyethylene\n two CH2 units\n"
      "C     0.000000 1    0.000000 1    0.000000 1\n"
      "C     1.270000 1    0.850000 1    0.000000 1\n"
      "H     0.000000 1   -0.640000 1    0.880000 1\n"
      "H     0.000000 1   -0.640000 1   -0.880000 1\n"
      "H     1.270000 1    1.490000 1    0.880000 1\n"
      "H     1.270000 1    1.490000 1   -0.880000 1\n"
      "Tv    2.540000 1    0.000000 1    0.000000 1\n\n");
  const File f = r.aux();
  expect_well_formed(f, 1);
  const Part& p = f.parts.at(0);
  // One translation vector gives three numbers. The values compare exactly because 2.54 has few
  // decimals and parses to the same double as the literal.
  EXPECT_EQ(p.numbers("INITIAL_TRANS_VECTS"), (std::vector<double>{2.54, 0.0, 0.0}));
  EXPECT_EQ(p.numbers("TRANS_VECTS"), (std::vector<double>{2.54, 0.0, 0.0}));
  EXPECT_EQ(p.find("INITIAL_TRANS_VECTS")->digits, 1);
  // The density is written only above 0.1 g/cm3.
  const double density = p.find("DENSITY") ? p.scalar("DENSITY") : 0.0;
  EXPECT_TRUE(p.find("DENSITY") == nullptr || density > 0.1);
  // The Tv line is a translation vector and is not counted as an atom.
  EXPECT_EQ(p.find("ATOM_EL")->count, 6);
}

// 335 atoms: six-digit atom and orbital counts, eight-digit orbital pairs.
TEST(AuxJobs, SixDigitCountsOfALargeAlkane) {
  std::string data = "PM6 1SCF AUX\nalkane\n C111H224\n";
  const int n = 111;
  auto line = [&](const char* el, double x, double y, double z) {
    char b[128];
    std::snprintf(b, sizeof b, "%s %10.5f 1 %10.5f 1 %10.5f 1\n", el, x, y, z);
    data += b;
  };
  for (int i = 0; i < n; ++i) {
    // A zigzag chain: carbons step 1.27 along x and alternate between y = -0.42 and 0.42, and s
    // puts both hydrogens on the outer side of each bend.
    const double x = 1.27 * i, y = i % 2 ? 0.42 : -0.42, s = i % 2 ? 1.0 : -1.0;
    line("C", x, y, 0.0);
    line("H", x, y + s * 0.63, 0.89);
    line("H", x, y + s * 0.63, -0.89);
  }
  // Two more hydrogens close the ends, which brings them to 2 * 111 + 2 = 224 and the atoms to
  // 335.
  line("H", -1.0, -0.8, 0.0);
  line("H", 1.27 * (n - 1) + 1.0, 0.8, 0.0);
  data += "\n";
  JobRun r;
  run(r, data);
  const File f = r.aux();
  expect_well_formed(f, 1);
  const Part& p = f.parts.at(0);
  // Four orbitals for each carbon and one for each hydrogen: 444 + 224 = 668. The packed overlap
  // then has 668 * 669 / 2 = 223446 elements.
  const int norbs = 4 * n + 224;
  struct Case {
    const char* key;
    long count;
    int digits;
  } cases[] = {{"ATOM_EL", 335, 6},
               {"ATOM_X", 3 * 335, 6},
               {"AO_ATOMINDEX", norbs, 6},
               {"ATOM_CHARGES", 335, 6},
               {"OVERLAP_MATRIX", static_cast<long>(norbs) * (norbs + 1) / 2, 8},
               {"EIGENVECTORS", 20L * norbs, 8},
               {"EIGENVALUES", 20, 6}};
  for (const Case& c : cases) {
    ASSERT_NE(p.find(c.key), nullptr) << c.key;
    EXPECT_EQ(p.find(c.key)->count, c.count) << c.key;
    EXPECT_EQ(p.find(c.key)->digits, c.digits) << c.key;
  }
  // The electrons equal the orbitals in number here, 668, and are padded to six digits.
  EXPECT_EQ(p.find("NUM_ELECTRONS")->value, "000668");
}

// Sections sent by the analyses: C.I. occupancies, localized orbitals, ESP charges.
TEST(AuxJobs, AnalysisSections) {
  // Expected counts for water follow from its six orbitals and four filled levels: 4 * 6 = 24
  // localized coefficients and 4 localized energies. With MOS=1 only one filled and one empty
  // level remain.
  struct Case {
    const char* keys;
    const char* key;
    long count;
  } cases[] = {{"PM6 1SCF C.I.=2 AUX", "MOLECULAR_ORBITAL_OCCUPANCIES", 6},
               {"PM6 1SCF C.I.=2 AUX(MOS=1)", "MOLECULAR_ORBITAL_OCCUPANCIES", 2},
               {"PM6 1SCF LOCAL AUX", "LMO_MO", 24},
               {"PM6 1SCF LOCAL AUX", "LMO_E", 4},
               {"PM6 1SCF ESP AUX", "ELECTOSTATIC_POTENTIAL_CHARGES", 3},
               {"PM6 1SCF MULLIK AUX", "MULLIKEN_ATOM_CHARGES", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    JobRun r;
    run(r, water(c.keys));
    const File f = r.aux();
    expect_well_formed(f, 1);
    ASSERT_EQ(f.parts.size(), 1u);
    const Item* it = f.parts[0].find(c.key);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->count, c.count);
    if (std::string(c.keys).find("C.I.") != std::string::npos) {
      const std::vector<std::string> l = r.lines(".aux");
      // The STATE line starts in the first column, without the leading blank of the other keys;
      // the reader has a special case for it.
      EXPECT_NE(std::find(l.begin(), l.end(), "STATE=\" 1 SINGLET A1\""), l.end());
      // Over every orbital the occupancies hold the electrons.
      const std::vector<double> occ = f.parts[0].numbers(c.key);
      double s = 0.0;
      for (double x : occ) s += x;
      // A window of two levels leaves out filled orbitals, so the sum of eight electrons is
      // checked only for the full list.
      if (c.count == 6) {
        EXPECT_NEAR(s, 8.0, 1e-3);
      }
    }
  }
}

// Text values keep their double quote as two single quotes; PRECISION is
// held where every field stays valid.
TEST(AuxJobs, QuotedTextsAndClampedPrecision) {
  JobRun r;
  run(r, water("PM6 1SCF AUX(PRECISION=-9)", "Water \"wet\""));
  const File f = r.aux();
  expect_well_formed(f, 1);
  const Part& p = f.parts.at(0);
  // The text must not contain a double quote of its own, because the reader takes the closing
  // quote to be the only one left after the opening.
  EXPECT_EQ(p.find("TITLE")->value, "Water ''wet''");
  // Three decimals fewer: coordinates in 7.1.
  EXPECT_EQ(p.find("ATOM_X")->raw.at(1), "    1.0    0.0    0.0");
}

// The older layout's UHF localized orbitals: alpha then beta in every calculation.
TEST(AuxJobs, OlderLayoutLocalizedOrbitalsOfTwoUhfCalculations) {
  JobRun r;
  run(r, water("PM6 1SCF UHF LOCAL AUX(V0)", "First") + water("PM6 1SCF UHF LOCAL AUX(V0)", "Second"));
  std::vector<std::string> keys;
  // The lines are searched directly because the second calculation has no START line in this
  // layout and the reader would report its END as an error.
  for (const std::string& l : r.lines(".aux"))
    if (l.find("LMO_MO[") != std::string::npos) keys.push_back(l.substr(0, l.find('[')));
  // The second calculation must begin with alpha again; a spin marker left over from the first
  // would change this order.
  EXPECT_EQ(keys, (std::vector<std::string>{" ALPHA_LMO_MO", " BETA_LMO_MO", " ALPHA_LMO_MO", " BETA_LMO_MO"}));
}

// One filled level of two: the frontier line holds the energies that exist.
TEST(SybylFile, FrontierLineOfHydrogen) {
  JobRun r;
  run(r, "PM6 1SCF SYBYL\nH2\n one filled level\nH 0 1 0 1 0 1\nH 0.74 1 0 1 0 1\n\n");
  const std::vector<std::string> syb = r.lines(".syb");
  // One header line, two atoms and the same four closing lines as for ammonium.
  ASSERT_EQ(syb.size(), 7u);
  const std::vector<double> w = words(syb[3]);
  // With one filled level the usual window would cover levels 0 to 3, of which only 1 and 2 exist.
  // The line holds these two energies and the number of filled levels.
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[2], 1.0);
  // The filled bonding level lies below zero and the empty antibonding one above, so exchanged
  // energies would fail here.
  EXPECT_LT(w[0], 0.0);
  EXPECT_GT(w[1], 0.0);
  EXPECT_EQ(syb[6], "   0      MULLIKEN POPULATION AND CHARGE");
}

}  // namespace
}  // namespace karvo::aux_test
