// Mulliken analysis and graphics file: the overlap rebuilt from the
// one-electron matrix, the populations, and both graphics files read back
// by readers of this test.
#include <cstdint>
#include <cstring>
#include <fstream>

#include "analyses_fixture.h"
#include "auxfile/auxfile.h"
#include "geometry/symmetry_c.h"
#include "modules/format.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

using Mulliken = AnalysesTest;

// mullik_overlap recovers the overlap from the one-electron matrix h alone, while diat works from
// the two elements and the vector between them. Agreement to 1e-12 over PM6, MNDOD and AM1 shows
// that the recovery holds for s, p and d shells.
TEST_F(Mulliken, OverlapFromTheOneElectronMatrixIsTheExactOverlap) {
  struct Case {
    const char* keys;
    std::vector<Atom> atoms;
  };
  const Case cases[] = {
      {"PM6", {{16, 0.0, 0.0, 0.0}, {8, 1.43, 0.0, 0.3}, {8, -0.9, 1.1, 0.2}}},  // SO2, d orbitals on S
      {"MNDOD", {{14, 0, 0, 0}, {1, 0.85, 0.85, 0.85}, {1, -0.85, -0.85, 0.85}, {1, -0.85, 0.85, -0.85},
                 {1, 0.85, -0.85, -0.85}}},
      {"AM1", water_atoms()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.keys);
    molecule(k.keys, k.atoms);
    Array1<double> s(mpack);
    mullik_overlap(h, s);
    Array2<double> d(9, 9);
    int d_orbitals = 0;
    for (int i = 1; i <= numat; ++i) {
      // Nine orbitals on an atom (last minus first is 8) mean a full s, p and d set. The count
      // proves below that the d blocks were really exercised: one such atom in the PM6 and MNDOD
      // cases, none in AM1, which the first letter of the keywords picks out.
      d_orbitals += nlast(i) - nfirst(i) == 8;
      for (int m = nfirst(i); m <= nlast(i); ++m) {
        // Orbitals of one atom are orthonormal, so this block is compared exactly, without a
        // tolerance.
        EXPECT_EQ(s(ipack(m, m)), 1.0);
        for (int mm = nfirst(i); mm < m; ++mm) EXPECT_EQ(s(ipack(m, mm)), 0.0);
      }
      for (int j = 1; j < i; ++j) {
        // The vector runs from atom i to atom j, in the same order as the elements passed to diat.
        // Rows of d then belong to i and columns to j; swapping one without the other would change
        // the sign of s-p elements.
        const double v[3] = {coord(1, j) - coord(1, i), coord(2, j) - coord(2, i), coord(3, j) - coord(3, i)};
        diat(nat(i), nat(j), v, d);
        for (int m = nfirst(i); m <= nlast(i); ++m)
          for (int l = nfirst(j); l <= nlast(j); ++l)
            EXPECT_NEAR(s(ipack(m, l)), d(m - nfirst(i) + 1, l - nfirst(j) + 1), 1.0e-12) << i << " " << j;
      }
    }
    EXPECT_EQ(d_orbitals, k.keys[0] == 'A' ? 0 : 1);
  }
}

// Gross populations (pb's diagonal) of each atom.
std::vector<double> gross() {
  // pb holds whatever the last mullik() call left there, so call this after it. The result counts
  // from 0: atom i is at g[i - 1].
  std::vector<double> g;
  for (int i = 1; i <= numat; ++i) {
    double s = 0.0;
    for (int m = nfirst(i); m <= nlast(i); ++m) s += pb(ipack(m, m));
    g.push_back(s);
  }
  return g;
}

// Each molecule is run as given and again turned. The populations must add up to the electrons in
// both runs, and must agree between the runs and within each group of equivalent atoms.
TEST_F(Mulliken, PopulationsAddUpAndDoNotDependOnPlaceOrTurn) {
  struct Case {
    std::vector<Atom> atoms;
    int charge;
    std::vector<std::vector<int>> equivalent;  // atoms (from 1) with equal populations
  };
  const Case cases[] = {
      {water_atoms(), 0, {{2, 3}}},
      {methane_atoms(), 0, {{2, 3, 4, 5}}},
      {{{7, 0, 0, 0}, {1, 0.6, 0.6, 0.6}, {1, -0.6, -0.6, 0.6}, {1, -0.6, 0.6, -0.6}, {1, 0.6, -0.6, -0.6}}, 1, {}},
      {{{16, 0.0, 0.0, 0.0}, {8, 1.43, 0.0, 0.3}, {8, -0.9, 1.1, 0.2}}, 0, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.atoms.size());
    std::vector<std::vector<double>> both;
    for (bool turn : {false, true}) {
      molecule("PM6 MULLIK", turn ? turned(k.atoms) : k.atoms, k.charge);
      // mullik reads the overlap out of h, and h must come back bit for bit, so a copy is compared
      // after the call.
      const std::vector<double> h_before(h.begin(), h.end());
      // A new calculation number makes mullik start afresh; calls under the same number count as
      // further calls of one calculation.
      ++numcal;
      mullik();
      ASSERT_FALSE(karerr);
      EXPECT_EQ(std::vector<double>(h.begin(), h.end()), h_before);
      double electrons = 0.0, charge = 0.0;
      for (double g : gross()) electrons += g;
      // An atom's charge is its core charge less its population. For the ammonium ion the cores
      // give 5 + 4 = 9 and the electrons 8, so the sum must be +1.
      for (int i = 1; i <= numat; ++i) charge += parameters_c::tore(nat(i)) - gross()[i - 1];
      EXPECT_NEAR(electrons, nelecs, 1.0e-10);
      EXPECT_NEAR(charge, k.charge, 1.0e-10);
      both.push_back(gross());
    }
    // The two orientations are set up and solved separately, so they are held to a looser limit
    // than the sums above.
    for (int i = 0; i < numat; ++i) EXPECT_NEAR(both[0][i], both[1][i], 1.0e-5);
    for (const auto& group : k.equivalent)
      for (int a : group) EXPECT_NEAR(both[0][a - 1], both[0][group[0] - 1], 1.0e-5) << a;
  }
}

// The orbitals are written by hand, so every result can be checked on paper: the bonding orbital
// (r, r) holds two electrons, and symmetry gives each atom one.
TEST_F(Mulliken, HydrogenMolecule) {
  method("PM6 MULLIK");
  atoms({{1, 0, 0, 0}, {1, 0, 0, 0.74}});
  electronic(2);
  one_electron();
  const double r = std::sqrt(0.5);
  c(1, 1) = c(2, 1) = c(1, 2) = r;
  c(2, 2) = -r;
  closed_shell_density();
  ++numcal;
  mullik();
  Array1<double> s(mpack);
  mullik_overlap(h, s);
  // In packed storage element 2 is the pair (2,1), and 1 and 3 are the diagonal. With two
  // hydrogens the mean beta is betas(1), so S = h / beta. The offset of 1.0e-14 must be in the
  // expected value, because EXPECT_DOUBLE_EQ allows only four units in the last place.
  EXPECT_DOUBLE_EQ(s(2), 2.0 * h(2) / (2.0 * parameters_c::betas(1)) + 1.0e-14);
  EXPECT_NEAR(pb(1), 1.0, 1.0e-12);
  EXPECT_NEAR(pb(3), 1.0, 1.0e-12);
  // The net charges are the plain ones.
  EXPECT_NEAR(q(1), 0.0, 1.0e-12);
}

TEST_F(Mulliken, UhfPopulationsCountBothSpins) {
  molecule("PM6 MULLIK UHF", {{6, 0, 0, 0}, {1, 1.08, 0, 0}, {1, -0.54, 0.935307, 0}, {1, -0.54, -0.935307, 0}});
  // The open-shell state is put together by hand from the orbitals in c: both spins share them and
  // differ only in occupation. Four alpha and three beta electrons make the 7 of a methyl radical;
  // nclose and nopen are zeroed so that no closed-shell count remains.
  uhf = true;
  nalpha = 4, nbeta = 3, nclose = nopen = 0;
  cb = c;
  eigb = eigs;
  ++numcal;
  mullik();
  double electrons = 0.0;
  for (double g : gross()) electrons += g;
  EXPECT_NEAR(electrons, 7.0, 1.0e-10);
}

TEST_F(Mulliken, TableOfPopulationsAndCharges) {
  molecule("PM6 MULLIK", water_atoms());
  ++numcal;
  mullik();
  // Marking after mullik() keeps its own output out of since(), so the fixed line numbers below
  // count from the start of the table.
  mark();
  mpcpop(-1);
  const Lines l = since();
  ASSERT_GE(l.size(), 9u);
  EXPECT_EQ(l[3], "        MULLIKEN POPULATIONS AND CHARGES");
  EXPECT_EQ(l[5], "      NO.  ATOM   POPULATION      CHARGE");
  const std::vector<double> g = gross();
  EXPECT_EQ(l[6], "        1    O" + fmt::F(g[0], 13, 6) + fmt::F(6.0 - g[0], 14, 6));
  EXPECT_EQ(l[8], "        3    H" + fmt::F(g[2], 13, 6) + fmt::F(1.0 - g[2], 14, 6));
  double sum = 0.0;
  for (int i = 1; i <= numat; ++i) sum += chrg(i);
  EXPECT_NEAR(sum, 0.0, 1.0e-10);
}

// Reader of the unformatted graphics file: records framed by their lengths.
struct Records {
  // Payloads only, in file order; the length words around them are dropped.
  std::vector<std::vector<unsigned char>> recs;
  explicit Records(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    for (;;) {
      // Each record has its byte length before and after it. The loop ends when no further leading
      // length can be read. Since m starts at 0, a record cut short fails the comparison instead
      // of passing unnoticed.
      std::uint32_t n = 0, m = 0;
      if (!in.read(reinterpret_cast<char*>(&n), 4)) break;
      std::vector<unsigned char> b(n);
      in.read(reinterpret_cast<char*>(b.data()), n);
      in.read(reinterpret_cast<char*>(&m), 4);
      EXPECT_EQ(n, m);
      recs.push_back(b);
    }
  }
  // k counts 4-byte words here, whereas r8 takes an offset in bytes. Both copy with memcpy because
  // a value need not be aligned: the first coordinate starts at byte 12.
  static std::int32_t i4(const std::vector<unsigned char>& b, std::size_t k) {
    std::int32_t v;
    std::memcpy(&v, b.data() + 4 * k, 4);
    return v;
  }
  static double r8(const std::vector<unsigned char>& b, std::size_t off) {
    double v;
    std::memcpy(&v, b.data() + off, 8);
    return v;
  }
};

TEST_F(Mulliken, GraphicsFileReproducesThePopulations) {
  molecule("PM6 MULLIK GRAPH", water_atoms());
  chanel_c::gpt_fn = fixed(dir + "/job.gpt", 241);
  ++numcal;
  mullik();
  mullik();  // a second call of the calculation adds a second set
  // The unit must be closed before reading, or buffered records could be absent from the file.
  files::close_unit(chanel_c::igpt);
  Records f(dir + "/job.gpt");
  // Six records to a set, and two sets from the two calls.
  ASSERT_EQ(f.recs.size(), 12u);
  const auto& r1 = f.recs[0];
  // Three integers (3 atoms, 6 orbitals, 8 electrons) come before the coordinates, three doubles
  // per atom. Skipping 12 bytes and atom 1's three doubles reaches the x of atom 2.
  ASSERT_EQ(r1.size(), 12u + 8u * 3 * 3);
  EXPECT_EQ(Records::i4(r1, 0), 3);
  EXPECT_EQ(Records::i4(r1, 1), 6);
  EXPECT_EQ(Records::i4(r1, 2), 8);
  EXPECT_EQ(Records::r8(r1, 12 + 8 * 3), 0.96);
  EXPECT_EQ(Records::i4(f.recs[1], 0), 4);  // last orbital of O first
  EXPECT_EQ(Records::i4(f.recs[1], 1), 1);
  const auto& r3 = f.recs[2];
  // Nine exponents, the s values of the three atoms first and then the p values, are followed by
  // three element numbers. The nine doubles fill 18 integer words, so atom 2's element is word 18
  // + 1.
  ASSERT_EQ(r3.size(), 9u * 8 + 3 * 4);
  EXPECT_EQ(Records::r8(r3, 0), parameters_c::zs(8));
  EXPECT_EQ(Records::r8(r3, 8 * 3), parameters_c::zp(8));
  EXPECT_EQ(Records::i4(r3, 18 + 1), 1);  // element of atom 2
  const int n = 6;
  ASSERT_EQ(f.recs[3].size(), 8u * n * n);
  ASSERT_EQ(f.recs[4].size(), 8u * n * n);
  EXPECT_EQ(f.recs[5].size(), 4u + 9 * 8);
  // Both matrices are stored column by column; these readers take indices from 1.
  auto C = [&](int i, int j) { return Records::r8(f.recs[3], 8 * ((i - 1) + n * (j - 1))); };
  auto X = [&](int i, int j) { return Records::r8(f.recs[4], 8 * ((i - 1) + n * (j - 1))); };
  // S = (S^-1/2)^-2 from the file; the transformed orbitals, their density
  // and the gross populations as the table prints them.
  std::vector<double> x(n * n), s2(n * n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) x[(i - 1) + n * (j - 1)] = X(i, j);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double t = 0.0;
      for (int k = 0; k < n; ++k) t += x[i + n * k] * x[k + n * j];
      s2[i + n * j] = t;
    }
  double det = 0.0;
  // Until here s2 is the product of S^-1/2 with itself, that is S^-1. osinv inverts it in place,
  // so from now on s2 is S.
  osinv(View1<double>(s2.data(), n * n), n, det);
  std::vector<double> v(n * n, 0.0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k) v[(i - 1) + n * (j - 1)] += X(i, k) * C(k, j);
  std::vector<double> pop(n, 0.0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double d = 0.0;
      // Eight electrons fill the first four orbitals in pairs.
      for (int m = 0; m < 4; ++m) d += 2.0 * v[i + n * m] * v[j + n * m];
      // Summing density times overlap along the row gives orbital i its own electrons and its half
      // of each shared overlap population.
      pop[i] += d * s2[i + n * j];
    }
  const double atom[3] = {pop[0] + pop[1] + pop[2] + pop[3], pop[4], pop[5]};
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(fmt::F(atom[i - 1], 13, 6), fmt::F(gross()[i - 1], 13, 6));
  EXPECT_EQ(f.recs[6], f.recs[0]);
}

// The value 7.0 is a marker: GRAPH alone must write the file without storing populations in pb.
TEST_F(Mulliken, GraphWithoutMullikLeavesThePopulationMatrix) {
  molecule("PM6 GRAPH", water_atoms());
  chanel_c::gpt_fn = fixed(dir + "/job.gpt", 241);
  pb.fill(7.0);
  ++numcal;
  mullik();
  for (long k = 1; k <= mpack; ++k) EXPECT_EQ(pb(k), 7.0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/job.gpt"));
}

TEST_F(Mulliken, FormattedFileWindowsWidthsAndMatrix) {
  struct Case {
    int hydrogens;
    const char* extra;
    int orbitals;  // written
    const char* heading;
  };
  // A chain of hydrogens: n orbitals, n/2 doubly occupied.
  const Case cases[] = {{9, "", 9, " INVERSE_MATRIX[9x9]="},
                        {10, "", 10, " INVERSE_MATRIX[10x10]="},
                        {10, " ALLV", 10, " INVERSE_MATRIX[10x10]="},
                        {14, "", 14, " INVERSE_MATRIX[14x14]="},
                        {20, "", 16, " INVERSE_MATRIX[20x20]="},
                        {20, " ALLV", 20, " INVERSE_MATRIX[20x20]="}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hydrogens);
    std::vector<Atom> chain;
    for (int i = 0; i < k.hydrogens; ++i) chain.push_back({1, 0.0, 0.0, 0.9 * i});
    // An odd chain gets charge +1 to keep the shell closed: 9 hydrogens hold 8 electrons in 4
    // orbitals.
    molecule(std::string("PM6 GRAPHF") + k.extra, chain, k.hydrogens % 2);
    net_charges();
    // The orbital headings print these labels and numbers, so they are supplied by hand, and freed
    // at the end to keep them from later tests.
    symmetry_c::namo.allocate(norbs);
    symmetry_c::jndex.allocate(norbs);
    for (int i = 1; i <= norbs; ++i) {
      symmetry_c::namo(i) = "a1g ";
      symmetry_c::jndex(i) = i;
    }
    chanel_c::gpt_fn = fixed(dir + "/job.gpt", 241);
    maps_c::rxn_coord = 1.25;
    ++numcal;
    mullik();
    maps_c::rxn_coord = 1.0e9;
    files::close_unit(chanel_c::igpt);
    EXPECT_FALSE(std::filesystem::exists(dir + "/job.gpt"));
    const Lines l = read_file(dir + "/job.mgf");
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], fmt::I(k.hydrogens, 5) + " KARVO-Graphical data Version 2009.11.366 ");
    EXPECT_EQ(l[1], "   1    0.0000000   0.0000000   0.0000000" + fmt::F(q(1), 9, 4));
    int headings = 0;
    for (const auto& s : l) headings += s.rfind(" ORBITAL", 0) == 0;
    EXPECT_EQ(headings, k.orbitals);
    const int w = k.hydrogens >= 10 ? 2 : 1;
    // Without ALLV at most 16 orbitals are written, starting eight below the highest occupied one.
    // For 20 hydrogens h = 10, so lo = 2 and orbitals 2 to 17 appear; up to 16 orbitals are
    // written in full from 1.
    const int h = k.hydrogens / 2, lo = k.orbitals == k.hydrogens ? 1 : std::max(1, h - 8);
    const int first = find(l, " ORBITAL");
    EXPECT_EQ(l[first], " ORBITAL" + fmt::I(lo <= h ? 2 : 0, 2) + " " + fmt::I(lo, w) + "a1g " + fmt::F(eigs(lo), 10, 4));
    const int m = find(l, " INVERSE_MATRIX");
    ASSERT_GE(m, 0);
    EXPECT_EQ(l[m], k.heading);
    // Column i of S^-1/2 up to the diagonal, five a line, each column on new lines.
    EXPECT_EQ(l[m + 1].size(), 15u);
    // Each number is 15 wide, so column 1 fills 15 characters and column 2 fills 30.
    EXPECT_EQ(l[m + 2].size(), 30u);
    EXPECT_EQ(find(l, " Reaction coordinate:      1.2500"), find(l, " Heat_of_formation:  ") - 1);
    EXPECT_EQ(l.back(), " Keywords: PM6 GRAPHF" + std::string(k.extra));
    // Removed so that the next case cannot read this one's file.
    std::filesystem::remove(dir + "/job.mgf");
  }
  symmetry_c::namo.deallocate();
  symmetry_c::jndex.deallocate();
}

TEST_F(Mulliken, GraphicsFileThatCannotBeOpenedEndsTheJob) {
  molecule("PM6 MULLIK GRAPH", water_atoms());
  // A directory under the file's name makes opening fail whatever the user's permissions. mullik
  // must then set karerr and leave the charges q as they were.
  std::filesystem::create_directories(dir + "/job.gpt");
  chanel_c::gpt_fn = fixed(dir + "/job.gpt", 241);
  const std::vector<double> q_before(q.begin(), q.end());
  ++numcal;
  mullik();
  EXPECT_TRUE(karerr);
  EXPECT_EQ(std::vector<double>(q.begin(), q.end()), q_before);
  EXPECT_GE(find(output(), "  File '" + dir + "/job.gpt' is unavailable for use"), 0);
}

}  // namespace
}  // namespace karvo::results_test
