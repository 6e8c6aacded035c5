// Blocks of the auxiliary file written from module state that each test
// fills: progress, normal modes, internal force constants, POLAR, the
// compressed vectors, the atom-pair (VORLAN) matrix forms and the SYBYL
// Mulliken block.  The file is read back by the independent reader.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "aux_reader.h"
#include "auxfile/aux_lines.h"
#include "auxfile/auxfile.h"
#include "auxfile/auxfile_c.h"
#include "auxfile/to_screen_c.h"
#include "geometry/symmetry_c.h"
#include "main/main.h"
#include "modules/files.h"
#include "modules/format.h"
#include "paths/maps_c.h"
#include "polar/polar_c.h"
#include "results/results_fixture.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo::results_test {
namespace {

using aux_test::File;
using aux_test::Part;

// Fixture over the module state of the program. Each test starts from the water molecule with no
// auxiliary file open, drives the writer by keywords and current_version messages, and reads
// job.aux back from the scratch folder.
class AuxBlocks : public ResultsTest {
 protected:
  std::string aux_path;
  // The base SetUp runs first because dir is used right after it. The unit is closed and the
  // writer's state reset before every test, since both are global and would otherwise carry a part
  // left open by an earlier test in the same process.
  void SetUp() override {
    ResultsTest::SetUp();
    chanel_c::output_fn = fixed(dir + "/job.out", 241);
    aux_path = dir + "/job.aux";
    files::close_unit(auxfile_c::hook);
    reset_auxfile();
    water();
    // Gives the three atoms charges 0.1, 0.2 and 0.3, so the sections that list charges have
    // something to write without an SCF.
    for (int i = 1; i <= molkst_c::numat; ++i) common_arrays_c::q(i) = 0.1 * i;
  }
  void TearDown() override {
    files::close_unit(auxfile_c::hook);
    reset_auxfile();
    ResultsTest::TearDown();
  }
  // The unit may still be open when a test looks at the file, so buffered text is flushed before
  // the file is read by its path.
  Lines aux_lines() const {
    files::flush_unit(auxfile_c::hook);
    return read_file(aux_path);
  }
  // Each grammar error becomes a non-fatal failure and the parsed file is still returned, so the
  // checks after it run as well. Keep the result in a local variable: the pointers that find()
  // gives point into it.
  File aux() const {
    File f = aux_test::read(aux_lines());
    for (const std::string& e : f.errors) ADD_FAILURE() << e;
    return f;
  }
  // Counts whole lines equal to s, leading blank included; a line that merely contains s does not
  // count.
  static int count(const Lines& l, const std::string& s) {
    int n = 0;
    for (const std::string& x : l) n += x == s;
    return n;
  }
};

// The first calculation sends three geometry steps and the second one, with no reset between them,
// so the second part also tests what the writer carries over. The section heading is expected once
// in the whole file, although four progress blocks are written.
TEST_F(AuxBlocks, ProgressBlocksOfTwoOptimisations) {
  keywords("PM6 AUX");
  current_version("To_file: Data read in");
  const double heats[3] = {-50.0, -52.5, -53.25};
  for (double h : heats) {
    molkst_c::escf = h;
    // Moves x of atom 2 at each step, so the three blocks differ by 0.01, well above the 5e-5
    // tolerance used below, and a stale geometry in the last block would show.
    common_arrays_c::coord(1, 2) += 0.01;
    current_version("To_file: Geometry optimizing");
  }
  current_version("To_file: Leaving KARVO");
  current_version("To_file: Data read in");
  current_version("To_file: Geometry optimizing");
  current_version("To_file: Leaving KARVO");
  const Lines l = aux_lines();
  EXPECT_EQ(count(l, " #      Geometry optimization       #"), 1);
  const File f = aux();
  ASSERT_EQ(f.parts.size(), 2u);
  const Part& p = f.parts[0];
  ASSERT_EQ(p.count_of("HEAT_OF_FORM_UPDATED"), 3);
  // find() counts occurrences from 1, hence i + 1 for the heat stored at index i.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Part::number(p.find("HEAT_OF_FORM_UPDATED", i + 1)->value), heats[i], 1e-9);
  const std::vector<double> last = p.numbers("ATOM_X_UPDATED", 3);
  ASSERT_EQ(last.size(), 9u);
  // Coordinates run x, y, z atom by atom, so x of atom 2 stands at index 3 * (2 - 1) = 3 of the
  // nine values.
  EXPECT_NEAR(last[3], common_arrays_c::coord(1, 2), 5e-5);
  EXPECT_EQ(f.parts[1].count_of("HEAT_OF_FORM_UPDATED"), 1);
}

TEST_F(AuxBlocks, ProgressChannelsLeaveTheFile) {
  // AUX(6) and AUX(0) send the progress blocks elsewhere; the rest stays.
  for (const char* k : {"PM6 AUX(6)", "PM6 AUX(0)"}) {
    SCOPED_TRACE(k);
    // Both rounds write the same job.aux. Without the close and reset, the second round would
    // continue the first one's state and the count of one END line would not hold.
    files::close_unit(auxfile_c::hook);
    reset_auxfile();
    keywords(k);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    current_version("To_file: Data read in");
    current_version("To_file: Geometry optimizing");
    current_version("To_file: Leaving KARVO");
    // Text for unit 6 may still sit in the unit's buffer; it has to reach stdout before the
    // capture is ended and read.
    files::flush_unit(6);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    const Lines l = aux_lines();
    EXPECT_EQ(count(l, " #      Geometry optimization       #"), 0);
    EXPECT_EQ(count(l, " END OF KARVO FILE"), 1);
    // Character 8 of the keyword line is the channel digit inside the brackets: '6' means the
    // block is looked for in stdout, '0' in stderr.
    EXPECT_NE((k[8] == '6' ? out : err).find(" HEAT_OF_FORM_UPDATED:KCAL/MOL="), std::string::npos);
  }
  // A channel of one of the job's files (16, the SYBYL file) is not written: the blocks stay in the aux file.
  files::close_unit(auxfile_c::hook);
  reset_auxfile();
  keywords("PM6 AUX(16)");
  current_version("To_file: Data read in");
  current_version("To_file: Geometry optimizing");
  current_version("To_file: Leaving KARVO");
  EXPECT_FALSE(files::is_open(chanel_c::isyb));
  EXPECT_EQ(count(aux_lines(), " #      Geometry optimization       #"), 1);
}

TEST_F(AuxBlocks, ReactionPathKindFollowsEachCalculation) {
  struct Case {
    const char* keys;
    const char* energy_key;
  } cases[] = {{"PM6 DRC AUX", "KINETIC_ENERGY"}, {"PM6 IRC=1 AUX", "ENERGY_LOST"}};
  maps_c::rxn_coord = 0.25;
  maps_c::rc_escf = -40.0;
  maps_c::ekin = 1.5;
  molkst_c::itemp_1 = 12;
  for (const Case& c : cases) {
    keywords(c.keys);
    current_version("To_file: Data read in");
    current_version("To_file: IRC-DRC");
    current_version("To_file: Leaving KARVO");
  }
  const File f = aux();
  ASSERT_EQ(f.parts.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Part& p = f.parts[static_cast<std::size_t>(i)];
    // Compared as text because the leading zeros matter: 12 is written in five digits.
    EXPECT_EQ(p.find("REF_POINT")->value, "00012");
    EXPECT_NEAR(p.scalar(cases[i].energy_key), 1.5, 1e-9);
    EXPECT_NEAR(p.scalar("POTENTIAL"), -40.0, 1e-9);
    EXPECT_NE(p.find("EIGENVALUES"), nullptr);
    EXPECT_EQ(p.find("ATOM_CHARGES")->count, 3);
  }
  const Lines l = aux_lines();
  // The whole file is searched, so this also shows that the second calculation does not repeat the
  // DRC heading.
  EXPECT_EQ(count(l, " #               DRC                #"), 1);
}

// Fills the results of a vibrational calculation by hand, then writes them twice into one file:
// part 0 in the plain form and part 1 in the compressed one. With three atoms n3 is 9, so three
// modes have 27 components and the packed Hessian has 9 * 10 / 2 = 45 elements.
TEST_F(AuxBlocks, NormalModesAndForceConstants) {
  using namespace to_screen_c;
  using namespace molkst_c;
  nvar = 3;
  const int n3 = 3 * numat;
  freq.deallocate();
  freq.allocate(nvar);
  travel.deallocate();
  travel.allocate(nvar);
  dipt.deallocate();
  dipt.allocate(nvar);
  redmas.deallocate();
  redmas.allocate(nvar, 2);
  cnorml.deallocate();
  cnorml.allocate(n3 * nvar);
  const double f[3] = {1595.34, 3840.5, 3967.25};
  // The first two masses are too large for their field on either side and must come out as
  // 9999.999 and -999.999; the third must pass unchanged.
  const double eff[3] = {12345.0, -5000.0, 1.5};
  for (int i = 1; i <= nvar; ++i) {
    freq(i) = f[i - 1];
    travel(i) = 0.1 * i;
    dipt(i) = 0.5 * i;
    redmas(i, 1) = 1.1 * i;
    redmas(i, 2) = eff[i - 1];
  }
  // Mixes large and tiny components: elements 4 and 8 of the first mode are 0.3, element 1 is
  // 0.0001 and element 6 is 0.0006, so the compressed form has some to drop and some to keep.
  for (int k = 1; k <= n3 * nvar; ++k) cnorml(k) = k % 4 == 0 ? 0.3 : 0.0001 * k;
  common_arrays_c::fmatrx.deallocate();
  common_arrays_c::fmatrx.allocate(n3 * (n3 + 1) / 2);
  // Every third element is non-zero, which leaves 45 / 3 = 15 for the compressed Hessian; the
  // count n3 * (n3 + 1) / 6 below is that number.
  for (int k = 1; k <= n3 * (n3 + 1) / 2; ++k) common_arrays_c::fmatrx(k) = k % 3 == 0 ? 2.5 : 0.0;
  rot(1) = 27.1;
  rot(2) = 14.5;
  rot(3) = 9.4;
  xyzmom = rot;
  zpe = 13.0;
  symmetry_c::jndex.deallocate();
  symmetry_c::jndex.allocate(norbs);
  symmetry_c::namo.deallocate();
  symmetry_c::namo.allocate(norbs);
  for (int i = 1; i <= norbs; ++i) {
    symmetry_c::jndex(i) = i;
    // The label of level 2 holds a double quote, which the file must write as two single quotes.
    // With the four-column number in front, the pair still fills exactly eight columns.
    symmetry_c::namo(i) = i == 2 ? "A\"  " : "A'  ";
  }
  fcint.deallocate();
  fcint.allocate(3, natoms);
  fcint.fill(4.0);
  // Internal coordinates for the last two lines.
  common_arrays_c::na(2) = 1;
  // Atom 3 is placed by its distance to atom 1 and its angle with atom 2, so the connectivity and
  // internal coordinates have a real angle to carry.
  common_arrays_c::na(3) = 1;
  common_arrays_c::nb(3) = 2;
  common_arrays_c::geo(2, 3) = 1.0;  // radians
  polar_c::omega = 0.5;
  polar_c::alpavg = 10.0;
  for (const char* k : {"PM6 FORCE AUX", "PM6 FORCE AUX(COMP)"}) {
    keywords(k);
    current_version("To_file: Data read in");
    current_version("To_file: Force output");
    current_version("To_file: Internal Force Constants");
    current_version("To_file: POLAR");
    current_version("To_file: Leaving KARVO");
  }
  const File file = aux();
  ASSERT_EQ(file.parts.size(), 2u);
  const Part& p = file.parts[0];
  // Exact comparison is sound here: the values need few decimals, so the printed text and the
  // literals parse to the same doubles.
  EXPECT_EQ(p.numbers("VIB._FREQ"), (std::vector<double>{1595.34, 3840.5, 3967.25}));
  EXPECT_EQ(p.find("NORMAL_MODES")->count, n3 * nvar);
  EXPECT_EQ(p.numbers("VIB._EFF_MASS"), (std::vector<double>{9999.999, -999.999, 1.5}));
  EXPECT_EQ(p.find("NORMAL_MODE_SYMMETRY_LABELS")->values.at(1), "   2A'' ");
  EXPECT_EQ(p.find("HESSIAN_MATRIX")->count, n3 * (n3 + 1) / 2);
  EXPECT_NEAR(p.scalar("ZERO_POINT_ENERGY"), 13.0, 1e-9);
  EXPECT_EQ(p.numbers("ROTAT_CONSTS"), (std::vector<double>{27.1, 14.5, 9.4}));
  EXPECT_EQ(p.numbers("PRI_MOM_OF_I").size(), 3u);
  EXPECT_EQ(p.find("INT_COORDS")->count, 9);
  EXPECT_EQ(p.find("CONNECTIVITY")->count, 9);
  // The angle of atom 3 is the second of its three values, at index 3 * 2 + 1 = 7, and one radian
  // is written as 57.2958 degrees.
  EXPECT_NEAR(p.numbers("INT_COORDS").at(7), 57.2958, 1e-4);
  EXPECT_NEAR(p.scalar("POLAR_FREQUENCY"), 0.5, 1e-9);
  const double a0 = funcon_c::fpc(3);
  // The polarizability is a volume, so it is converted by the cube of the length constant.
  EXPECT_NEAR(p.scalar("POLAR_AVE_ALPHA"), 10.0 * a0 * a0 * a0, 1e-5);
  const Part& c = file.parts[1];
  // The compressed form writes a separate index array for each mode instead of one NORMAL_MODES
  // array.
  EXPECT_EQ(c.count_of("NORMAL_MODE_INDICES"), nvar);
  EXPECT_EQ(c.find("NORMAL_MODES"), nullptr);
  EXPECT_EQ(c.find("HESSIAN_MATRIX"), nullptr);
  EXPECT_EQ(c.find("HESSIAN_COEFFICIENTS")->count, n3 * (n3 + 1) / 6);
  // The kept components of a mode are those above 0.0005.
  const std::vector<double> idx = c.numbers("NORMAL_MODE_INDICES", 1);
  // Indices count from 1 inside a mode. They can be used directly in cnorml because the first mode
  // starts at its first element.
  for (double i : idx) EXPECT_GT(std::fabs(cnorml(static_cast<long>(i))), 0.0005);
}

TEST_F(AuxBlocks, CompressedVectorCases) {
  const std::string path = dir + "/vec.txt";
  ASSERT_EQ(files::open_unit(60, path, "replace"), 0);
  // Three edge cases for the cut of 0.002: a vector with nothing above it, one with two equal
  // magnitudes, and one whose middle element falls below it.
  std::vector<double> none(5, 0.001), ties = {0.1, -0.5, 0.5, 0.2}, tail = {0.6, 0.0015, -0.8};
  std::vector<double> many(1000, 0.01);
  write_comp_vect(60, View1<const double>(none.data(), 5), 5, 0.002, true, "MO_INDICES", "MO_COEFFICIENTS", {9, 4});
  write_comp_vect(60, View1<const double>(ties.data(), 4), 4, 0.002, true, "MO_INDICES", "MO_COEFFICIENTS", {9, 4});
  write_comp_vect(60, View1<const double>(tail.data(), 3), 3, 0.002, true, "MO_INDICES", "MO_COEFFICIENTS", {9, 4});
  // A thousand elements pass the cut, one more than three digits can count, so the width of the
  // count must go from three digits to six.
  write_comp_vect(60, View1<const double>(many.data(), 1000), 1000, 0.002, false, "MO_INDICES", "MO_COEFFICIENTS", {9, 4});
  files::close_unit(60);
  Lines l = read_file(path);
  // The reader collects items only between START and END; lines outside go to a separate list that
  // find() does not search. The added first line shifts the written lines by one, so l.at(1) is
  // the first of them.
  l.insert(l.begin(), " START OF KARVO FILE");
  l.push_back(" END OF KARVO FILE");
  const File f = aux_test::read(l);
  for (const std::string& e : f.errors) ADD_FAILURE() << e;
  const Part& p = f.parts.at(0);
  EXPECT_EQ(l.at(1), " MO_INDICES[000]=");
  EXPECT_EQ(l.at(2), "");
  // Equal magnitudes: the lower position first; its negative sign flips the vector.
  EXPECT_EQ(p.numbers("MO_INDICES", 2), (std::vector<double>{2, 3, 4, 1}));
  // The empty vector still writes both of its keys, so occurrence numbers follow the order of the
  // calls for indices and coefficients alike, and 2 is the vector with the ties.
  const std::vector<double> v = p.numbers("MO_COEFFICIENTS", 2);
  EXPECT_GT(v.at(0), 0.0);
  EXPECT_LT(v.at(1), 0.0);
  // Unit norm over the kept elements only.
  const std::vector<double> t = p.numbers("MO_COEFFICIENTS", 3);
  // Of 0.6, 0.0015 and -0.8 only two are kept, so t has two values; the tolerance covers their
  // rounding in the file.
  EXPECT_NEAR(t.at(0) * t.at(0) + t.at(1) * t.at(1), 1.0, 1e-4);
  EXPECT_EQ(p.find("MO_INDICES", 4)->digits, 6);
  EXPECT_EQ(p.find("MO_INDICES", 4)->count, 1000);
}

// A matrix held in atom-pair blocks gives the overlap, density and bond
// orders of the same matrix held packed.
TEST_F(AuxBlocks, AtomPairStorageGivesTheOrdinaryMatrices) {
  using namespace common_arrays_c;
  using namespace molkst_c;
  // Hydrogen has an s orbital only, so it needs no betap. No overlap matrix is supplied: both
  // overlap blocks have to arrive at the same overlap from h and these parameters.
  parameters_c::betas(1) = -10.0;
  parameters_c::betas(8) = -30.0;
  parameters_c::betap(8) = -20.0;
  const long n = mpack;
  for (long k = 1; k <= n; ++k) {
    // The sine and cosine give each position its own value, so an exchanged index shows up. Some
    // density elements are small on purpose of the cut: p(6) is about 0.032.
    h(k) = -0.5 - 0.37 * std::sin(static_cast<double>(k));
    p(k) = 0.6 * std::cos(1.3 * static_cast<double>(k));
  }
  vorlan_c::iorbs.deallocate();
  vorlan_c::iorbs.allocate(numat);
  for (int i = 1; i <= numat; ++i) vorlan_c::iorbs(i) = nlast(i) - nfirst(i) + 1;
  // The block storage of the same matrices.
  Array1<double> hb(n), pb_(n);
  // Position in the packed lower triangle, counted from 1, for either order of the indices: (3,2)
  // and (2,3) both give 3 * 2 / 2 + 2 = 5.
  auto packed = [](long r, long c) { return r >= c ? r * (r - 1) / 2 + c : c * (c - 1) / 2 + r; };
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= i; ++j) {
      // The block of a pair starts just after this offset. For water the blocks hold 10 + 4 + 1 +
      // 4 + 1 + 1 = 21 elements, the same number as the packed matrix, so hb and pb_ can have its
      // size.
      const long kk = ijbo(i, j);
      for (int k = 1; k <= vorlan_c::iorbs(i); ++k)
        for (int m = 1; m <= (j == i ? k : vorlan_c::iorbs(j)); ++m) {
          // A block of one atom is a packed triangle, which is why m stops at k there. A block of
          // two atoms is a full rectangle stored row by row, with one column for each orbital of
          // atom j.
          const long at = j == i ? kk + k * (k - 1) / 2 + m : kk + (k - 1) * vorlan_c::iorbs(j) + m;
          hb(at) = h(packed(nfirst(i) + k - 1, nfirst(j) + m - 1));
          pb_(at) = p(packed(nfirst(i) + k - 1, nfirst(j) + m - 1));
        }
    }
  // Bond orders of the ordinary form: sums of squares over each pair block.
  bondab.deallocate();
  bondab.allocate(numat * (numat + 1) / 2);
  bondab.fill(0.0);
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j < i; ++j) {
      double s = 0.0;
      for (int k = nfirst(i); k <= nlast(i); ++k)
        for (int m = nfirst(j); m <= nlast(j); ++m) s += p(packed(k, m)) * p(packed(k, m));
      bondab(i * (i - 1) / 2 + j) = s;
    }
  // h and p are overwritten with the block storage below, so the packed originals are kept for the
  // start of the second round.
  const Array1<double> h_packed = h, p_packed = p;
  for (bool comp : {false, true}) {
    SCOPED_TRACE(comp ? "compressed" : "full");
    auxfile_c::compressed = comp;
    const std::string path = dir + (comp ? "/comp.txt" : "/full.txt");
    ASSERT_EQ(files::open_unit(61, path, "replace"), 0);
    h = h_packed;
    p = p_packed;
    // The ordinary blocks are written before the atom-pair ones. Where both use the same key, as
    // with the bond orders, occurrence 1 is the ordinary form and occurrence 2 the atom-pair form;
    // changing the order would exchange them.
    overlap_block(61);
    density_block(61);
    bond_order_block(61);
    h = hb;
    p = pb_;
    vorlan_overlap_block(61);
    vorlan_density_block(61);
    vorlan_bond_order_block(61);
    files::close_unit(61);
    Lines l = read_file(path);
    l.insert(l.begin(), " START OF KARVO FILE");
    l.push_back(" END OF KARVO FILE");
    const File f = aux_test::read(l);
    for (const std::string& e : f.errors) ADD_FAILURE() << e;
    const Part& q = f.parts.at(0);
    // Expand both forms to full packed arrays and compare.
    auto full = [&](const char* plain, const char* idx, const char* val, int nth, long size) {
      std::vector<double> v(static_cast<std::size_t>(size), 0.0);
      if (!comp) return q.numbers(plain, nth);
      const std::vector<double> i = q.numbers(idx, nth), x = q.numbers(val, nth);
      EXPECT_EQ(i.size(), x.size());
      // File indices count from 1. Elements the compressed form leaves out stay zero, and at()
      // throws on an index outside the matrix instead of writing past it.
      for (std::size_t k = 0; k < i.size() && k < x.size(); ++k) v.at(static_cast<std::size_t>(i[k]) - 1) = x[k];
      return v;
    };
    const long nb = numat * (numat + 1) / 2;
    const std::vector<double> so = comp ? full("", "OVERLAP_INDICES", "OVERLAP_COEFFICIENTS", 1, n)
                                        : q.numbers("OVERLAP_MATRIX", 1);
    const std::vector<double> sv = full("OVERLAP_MATRIX", "COMPRESSED_OVERLAP_INDICES", "COMPRESSED_OVERLAP_VALUES", comp ? 1 : 2, n);
    const std::vector<double> po = comp ? full("", "DENSITY_MATRIX_INDICES", "DENSITY_MATRIX_COEFFICIENTS", 1, n)
                                        : q.numbers("TOTAL_DENSITY_MATRIX");
    const std::vector<double> pv = full("DENSITY_MATRIX", "COMPRESSED_DENSITY_INDICES", "COMPRESSED_DENSITY_VALUES", 1, n);
    const std::vector<double> bo = full("BOND_ORDERS", "COMPRESSED_BOND_ORDERS_INDICES", "COMPRESSED_BOND_ORDERS_VALUES", 1, nb);
    const std::vector<double> bv = full("BOND_ORDERS", "COMPRESSED_BOND_ORDERS_INDICES", "COMPRESSED_BOND_ORDERS_VALUES", 2, nb);
    // The sizes are asserted first because the loops below index without a bounds check.
    ASSERT_EQ(so.size(), static_cast<std::size_t>(n));
    ASSERT_EQ(sv.size(), static_cast<std::size_t>(n));
    ASSERT_EQ(po.size(), static_cast<std::size_t>(n));
    ASSERT_EQ(pv.size(), static_cast<std::size_t>(n));
    ASSERT_EQ(bo.size(), static_cast<std::size_t>(nb));
    ASSERT_EQ(bv.size(), static_cast<std::size_t>(nb));
    // The matrix form drops |x| <= 0.05, the vector forms smaller thresholds.
    const double cut = comp ? 0.05 + 1e-4 : 1e-4;
    for (long k = 0; k < n; ++k) {
      EXPECT_NEAR(sv[static_cast<std::size_t>(k)], so[static_cast<std::size_t>(k)], cut) << "overlap " << k + 1;
      EXPECT_NEAR(pv[static_cast<std::size_t>(k)], po[static_cast<std::size_t>(k)], cut) << "density " << k + 1;
    }
    for (long k = 0; k < nb; ++k) EXPECT_NEAR(bv[static_cast<std::size_t>(k)], bo[static_cast<std::size_t>(k)], 1e-4) << "bond " << k + 1;
  }
}

// Three atoms: the SYBYL block runs the populations on into the charges.
TEST_F(AuxBlocks, MullikenBlockOfTheSybylFile) {
  using namespace common_arrays_c;
  keywords("PM6 1SCF MULLIK");
  pb = p;  // the diagonal holds the orbital populations
  const std::string path = dir + "/job.syb";
  ASSERT_EQ(files::open_unit(chanel_c::isyb, path, "replace"), 0);
  mpcpop(1);
  files::close_unit(chanel_c::isyb);
  const Lines l = read_file(path);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "   1      MULLIKEN POPULATION AND CHARGE");
  // The oxygen population is 6.9, giving a charge of 6 - 6.9 = -0.9; each hydrogen has 0.55 and
  // 0.45. With two values a line, the first charge shares a line with the last population.
  const double pop1 = 1.8 + 1.5 + 1.6 + 2.0, pop2 = 0.55, pop3 = 0.55;
  EXPECT_EQ(l[1], fmt::F(pop1, 12, 6) + fmt::F(pop2, 12, 6));
  EXPECT_EQ(l[2], fmt::F(pop3, 12, 6) + fmt::F(6.0 - pop1, 12, 6));
  EXPECT_EQ(l[3], fmt::F(1.0 - pop2, 12, 6) + fmt::F(1.0 - pop3, 12, 6));
  EXPECT_NEAR(pop1 + pop2 + pop3 + chrg(1) + chrg(2) + chrg(3), 8.0, 1e-12);
  EXPECT_NE(std::find(output().begin(), output().end(), "        MULLIKEN POPULATIONS AND CHARGES"), output().end());
}

// Counts that outgrow their width take the digits they need.
TEST(AuxLines, CountsWiderThanTheirWidth) {
  struct Case {
    long long n;
    int digits;
    const char* want;
  } cases[] = {{3, 4, "0003"}, {0, 3, "000"}, {999999, 6, "999999"}, {1000000, 6, "1000000"}, {12345, 4, "12345"}};
  // The width is a minimum: short counts are padded with zeros, 999999 just fits six digits, and
  // 1000000 takes seven instead of being cut.
  for (const Case& c : cases) EXPECT_EQ(auxfile::count(c.n, c.digits), c.want);
}

// Bonded partners of the older layout: a later partner displaces the
// candidate only above 1.0001 times its bond order; more than 19 partners
// run on to further lines.
TEST(AuxLines, OlderLayoutBondLists) {
  // The process number in the name keeps test processes that run at the same time from sharing the
  // file.
  const std::string path = std::filesystem::temp_directory_path() / ("karvo_bonds_" + std::to_string(::getpid()));
  ASSERT_EQ(files::open_unit(62, path, "replace"), 0);
  auxfile::v0_bond_lines(62, 4, {1, 2}, {0.5, 0.50001});
  auxfile::v0_bond_lines(62, 4, {1, 2, 3}, {0.5, 0.50001, 0.9});
  std::vector<int> who;
  std::vector<double> b;
  for (int j = 1; j <= 25; ++j) {
    who.push_back(j);
    b.push_back(1.0 - 0.01 * j);
  }
  auxfile::v0_bond_lines(62, 30, who, b);
  // An atom without partners writes nothing: the four calls give 2 + 2 + 4 + 0 = 8 lines.
  auxfile::v0_bond_lines(62, 5, {}, {});
  files::close_unit(62);
  const Lines l = read_file(path);
  // Removed before the assertions, so a failing ASSERT does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(l.size(), 8u);
  // 0.50001 is only 1.00002 times 0.5, below the factor 1.0001, so partner 1 stays ahead of
  // partner 2. The atom itself heads the list, which makes the index count one more than the count
  // of orders.
  EXPECT_EQ(l[0], " COMPRESSED_BOND_INDICES[003]=     4     1     2");
  EXPECT_EQ(l[1], " COMPRESSED_BOND_ORDERS_[002]=          0.500 0.500");
  // Once partner 3 is taken first, the near-equal pair comes out as 2, 1 instead of 1, 2. The
  // order of near-ties thus depends on the selection and is not that of a stable sort.
  EXPECT_EQ(l[2], " COMPRESSED_BOND_INDICES[004]=     4     3     2     1");
  EXPECT_EQ(l[3], " COMPRESSED_BOND_ORDERS_[003]=          0.900 0.500 0.500");
  // 26 numbers: 20 on the key line, 6 on the next; 25 values: 20 and 5.
  EXPECT_EQ(l[4].size(), std::string(" COMPRESSED_BOND_INDICES[026]=").size() + 20 * 6);
  EXPECT_EQ(l[5].size(), 6u * 6);
  EXPECT_EQ(l[6].size(), std::string(" COMPRESSED_BOND_ORDERS_[025]=").size() + 9 + 20 * 6);
  EXPECT_EQ(l[7], std::string(9, ' ') + " 0.790 0.780 0.770 0.760 0.750");
}

}  // namespace
}  // namespace karvo::results_test
