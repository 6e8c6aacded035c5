// PDB records: real entries read against Biopython's reading of them, the
// records written back, and the reader's edge cases.
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "geometry/elemts_c.h"
#include "geometry/run_state.h"
#include "main/main.h"
#include "modules/format.h"

using namespace karvo;
using namespace karvo::common_arrays_c;
using molkst_c::natoms;
using molkst_c::numat;

namespace {

// Runs PDB records through getpdb and back out through pdbout, and compares both directions with
// stored references. The fixture's read() sets keywords and input, calls the reader and closes the
// unit; the tests then look at labels, geo and the fixed columns of txtatm. written() copies the
// arrays into the ones the writer uses and returns the file as lines, so it has to follow a
// successful read(). The tests go from whole entries to single records, keyword faults and
// internal coordinates.
std::string pdb_file(const std::string& name) {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/geometry/pdb/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The newlines are dropped, and a last line without one still counts. Carriage returns would stay
// in the text.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> r;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

class Pdb : public test_support::RunState {
 protected:
  void SetUp() override {
    RunState::SetUp();
    // The largest entry read here, 1tii, has 5684 atoms, so the capacity must stay above that.
    capacity_for(6000);
  }
  void read(const std::string& records, const std::string& keys = "") {
    // Cleared here so that the flag a test sees belongs to this read, even when read() runs in a
    // loop.
    molkst_c::karerr = false;
    keywords(keys);
    input(records);
    getpdb();
    // The unit is closed after each read, so the next input starts from the beginning of its own
    // records.
    files::close_unit(chanel_c::ir);
  }
  // The records written back, as the job writes them from the set-up's arrays.
  std::vector<std::string> written() {
    // geo is copied straight into coord, which is right while the geometry is Cartesian and has no
    // dummy atoms. After a read with INT the values would be distances and angles.
    for (int i = 1; i <= numat; ++i) {
      nat(i) = labels(i);
      for (int j = 1; j <= 3; ++j) coord(j, i) = geo(j, i);
    }
    files::open_unit(40, path("out.pdb"), "replace");
    pdbout(40);
    files::close_unit(40);
    std::ifstream in(path("out.pdb"));
    std::stringstream ss;
    ss << in.rdbuf();
    return lines_of(ss.str());
  }
  // The element table is padded and in mixed case; trimming and upper case bring the symbol into
  // the form of the .atoms files, such as ZN.
  std::string symbol(int i) const { return upper(trim_both(elemts_c::elemnt(labels(i)))); }
};

}  // namespace

TEST_F(Pdb, RealEntriesAgreeWithBiopython) {
  // <entry>.atoms: Biopython 1.80's reading (serial, element, residue name,
  // number, chain; see pdb/make_reference.py).
  const struct {
    const char* entry;
    const char* keys;
    int atoms;
    const char* chains;
  } cases[] = {{"1hpv", "NORES", 1631, "CHAINS=(AB)"}, {"1tii", "NORES", 5684, "CHAINS=(DEFGHAC)"},
               {"il2", "NORES", 2084, ""},             {"3al1", "NORES ALT_A=A", 488, ""},
               {"names", "NORES", 86, "CHAINS=(RY)"},  {"pept", "NORES", 107, ""},
               {"tiny", "NORES", 37, ""}};
  for (const auto& c : cases) {
    read(pdb_file(std::string(c.entry) + ".pdb"), c.keys);
    ASSERT_FALSE(molkst_c::karerr) << c.entry << output();
    ASSERT_EQ(natoms, c.atoms) << c.entry;
    EXPECT_EQ(numat, natoms);
    if (*c.chains) {
      // The reader adds the chain letters it met to the keyword line, in order of appearance. 1tii
      // must give DEFGHAC, not a sorted list.
      EXPECT_NE(index(molkst_c::keywrd, c.chains), 0) << c.entry << molkst_c::keywrd;
    }
    std::map<int, std::tuple<std::string, std::string, int, std::string>> ref;
    for (const std::string& l : lines_of(pdb_file(std::string(c.entry) + ".atoms"))) {
      std::istringstream in(l);
      int serial, number;
      std::string el, res, chain;
      in >> serial >> el >> res >> number;
      // Takes the one separator after the number, so that getline keeps a chain letter that is
      // itself a blank. An empty rest also counts as a blank chain.
      in.get();
      std::getline(in, chain);
      ref[serial] = {el, res, number, chain.empty() ? " " : chain};
    }
    // The map is keyed by serial number, so a repeated serial in the reference would make it
    // smaller than natoms and stop the test here.
    ASSERT_EQ(ref.size(), static_cast<std::size_t>(natoms)) << c.entry;
    std::map<std::string, int> counts;
    for (int i = 1; i <= natoms; ++i) {
      const std::string& t = txtatm(i);
      // txtatm is cut by fixed columns, counted from 1: serial in 3-7, residue name in 9-11,
      // residue number in 12-15, chain letter in 37.
      const int serial = std::stoi(sub(t, 3, 7));
      ASSERT_EQ(ref.count(serial), 1u) << c.entry << serial;
      const auto& [el, res, number, chain] = ref[serial];
      EXPECT_EQ(symbol(i), el) << c.entry << " atom " << serial;
      EXPECT_EQ(trim_both(sub(t, 9, 11)), res) << c.entry << " atom " << serial;
      EXPECT_EQ(std::stoi(sub(t, 12, 15)), number) << c.entry << " atom " << serial;
      EXPECT_EQ(sub(t, 37, 37), chain) << c.entry << " atom " << serial;
      ++counts[symbol(i)];
    }
    if (std::string(c.entry) == "1hpv") {
      // The four counts add up to the 1631 atoms of the entry: 1003 + 263 + 356 + 9.
      EXPECT_EQ(counts["C"], 1003);
      EXPECT_EQ(counts["N"], 263);
      EXPECT_EQ(counts["O"], 356);
      EXPECT_EQ(counts["S"], 9);
    }
    if (std::string(c.entry) == "il2") {
      EXPECT_EQ(counts["H"], 1059);
    }
  }
}

TEST_F(Pdb, WrittenBackWithNoresKeepsTheRecords) {
  // Open Babel and Biopython read these records back with the same atoms,
  // order, residues and chains (pdb/reference_results.txt); here: columns
  // 1-26 equal the input's, coordinates within 1e-3, a TER after each chain.
  for (const char* entry : {"1hpv", "pept", "tiny"}) {
    const std::string text = pdb_file(std::string(entry) + ".pdb");
    read(text, "NORES");
    ASSERT_FALSE(molkst_c::karerr) << entry;
    std::vector<std::string> given;
    // Counting starts at 1 for the first chain, and the count goes up when an atom record follows
    // a TER. Several TER lines in a row, or one at the very end, therefore add no chain.
    int ters = 0, chains = 1;
    bool ter = false;
    for (const auto& l : lines_of(text)) {
      const bool atom = l.rfind("ATOM", 0) == 0 || l.rfind("HETATM", 0) == 0;
      if (atom) given.push_back(l);
      if (atom && ter) ++chains;
      // An atom record clears the mark and a TER sets it. Other records leave it as it was.
      if (atom || l.rfind("TER", 0) == 0) ter = !atom;
    }
    std::vector<std::string> out;
    for (const auto& l : written()) {
      if (l == "TER") ++ters;
      if (l.rfind("ATOM", 0) == 0 || l.rfind("HETATM", 0) == 0) out.push_back(l);
    }
    ASSERT_EQ(out.size(), given.size()) << entry;
    for (std::size_t k = 0; k < out.size(); ++k) {
      // substr counts from 0, so this is columns 1 to 26: record name, serial, atom name, residue,
      // chain and number.
      ASSERT_EQ(out[k].substr(0, 26), given[k].substr(0, 26)) << entry << k;
      // The x field of the written record is taken from column 27, four columns earlier than in
      // the input; stod skips the leading blanks. For y and z both use 39-46 and 47-54.
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(std::stod(sub(out[k], j == 0 ? 27 : 31 + 8 * j, 38 + 8 * j)),
                    std::stod(sub(given[k], 31 + 8 * j, 38 + 8 * j)), 1e-3)
            << entry << k;
      // Columns 55 to 81 are 27 characters: 22 of fixed text and a running number 5 wide, which
      // starts at 1 whatever the serial is.
      EXPECT_EQ(sub(out[k], 55, 81), "  1.00  0.00      PROT" + fmt::I(static_cast<long long>(k + 1), 5));
    }
    EXPECT_EQ(ters, chains) << entry;  // 1hpv: A, B, then the ligand and waters
  }
}

TEST_F(Pdb, WithoutNoresChainsAreLetteredInOrder) {
  read("ATOM      1  N   GLY X   1       0.000   0.000   0.000                       N\nTER\n"
       "ATOM      2  CA  GLY Y   1       1.450   0.000   0.000                       C\n"
       "HETATM    3 ZN   ZN  Z 101       3.000   0.000   0.000                      ZN\n\n");
  ASSERT_FALSE(molkst_c::karerr) << output();
  const auto out = written();
  // Stops the test before the fixed indices below could run past the end of the vector.
  ASSERT_GE(out.size(), 5u);
  EXPECT_EQ(out[0], "HEADER");
  EXPECT_EQ(out[1], "ATOM      1  N   GLY A   1       0.000   0.000   0.000  1.00  0.00      PROT    1");
  EXPECT_EQ(out[2], "TER");
  EXPECT_EQ(out[3], "ATOM      2  CA  GLY B   1       1.450   0.000   0.000  1.00  0.00      PROT    2");
  // The input letters X and Y became A and B, but the HETATM record gets a blank chain and no TER
  // before it.
  EXPECT_EQ(out[4], "HETATM    3 ZN   ZN    101       3.000   0.000   0.000  1.00  0.00      PROT    3");
}

TEST_F(Pdb, ElementRulesAndEdgeCases) {
  const struct {
    const char* record;
    const char* keys;
    int z;  // 0: dropped
  } cases[] = {
      {"ATOM      1  CA  ALA A   1       1.000   2.000   3.000  1.00  0.00           C", "", 6},
      {"ATOM      1  CA  ALA A   1       1.000   2.000   3.000  1.00  0.00            ", "", 6},
      {"HETATM    1 CA   CA  A   1       1.000   2.000   3.000  1.00  0.00            ", "", 20},
      {"ATOM      1 HG12 VAL A   1       1.000   2.000   3.000  1.00  0.00            ", "", 1},
      {"ATOM      1 1HG1 VAL A   1       1.000   2.000   3.000  1.00  0.00            ", "", 1},
      {"HETATM    1 FE   HEM A   1       1.000   2.000   3.000  1.00  0.00          FE", "", 26},
      {"ATOM      1  Q1  QQQ A   1       1.000   2.000   3.000  1.00  0.00           Q", "PDB(Q:8)", 8},
      {"ATOM      1  L1  LLL A   1       1.000   2.000   3.000  1.00  0.00           L", "", 0},
  };
  // The table separates records that look alike. With an empty element column, " CA " of an ATOM
  // record is carbon, while "CA  " of a HETATM record is calcium, and names starting with HG or
  // 1HG are hydrogen.
  for (const auto& c : cases) {
    read(std::string(c.record) + "\nATOM      2  C   ALA A   1       0.000   0.000   0.000  1.00  0.00           C\n\n",
         c.keys);
    ASSERT_FALSE(molkst_c::karerr) << c.record << output();
    if (c.z == 0) {
      // The second record is a plain carbon, so a dropped first atom leaves exactly one. L is
      // dropped without raising karerr, unlike the unknown Q in the failure table.
      EXPECT_EQ(natoms, 1) << c.record;
      continue;
    }
    ASSERT_EQ(natoms, 2) << c.record;
    EXPECT_EQ(labels(1), c.z) << c.record;
    EXPECT_DOUBLE_EQ(geo(3, 1), 3.0);
  }
  // x = -123.456 in columns 31-38
  read("ATOM      1  C   ALA A   1    -123.456-100.000 999.999  1.00  0.00           C\n\n");
  // x and y touch without a blank between them, so splitting at blanks would fail; the reader has
  // to go by columns.
  EXPECT_DOUBLE_EQ(geo(1, 1), -123.456);
  EXPECT_DOUBLE_EQ(geo(2, 1), -100.0);
  EXPECT_DOUBLE_EQ(geo(3, 1), 999.999);
  // 99 marks a Cartesian result; the test with INT expects 0 here.
  EXPECT_EQ(molkst_c::na1, 99);
}

TEST_F(Pdb, FailuresSetTheErrorFlag) {
  const std::string q = "ATOM      1  Q1  QQQ A   1       1.000   2.000   3.000  1.00  0.00           Q\n";
  const std::string c = "ATOM      2  C   ALA A   1       0.000   0.000   0.000  1.00  0.00           C\n";
  std::string many = "PDB(";
  // Each pair is valid on its own, as PDB(Q:8) shows above, so 39 of them are refused for their
  // number and not for their form.
  for (int k = 0; k < 39; ++k) many += std::string(k ? "," : "") + "Q:8";
  const struct {
    std::string records, keys, message;
  } cases[] = {
      {q + q + c + "\n", "", "  UNRECOGNIZED SPECIES: (Q)   ON LINE     1"},
      {q + c + "\n", "", " PDB(Q:Z)"},
      {c + "\n", "PDB(Q:8", " KEYWORD PDB IS INCORRECT"},
      {c + "\n", "PDB(Q8)", " KEYWORD PDB IS INCORRECT"},
      {c + "\n", "PDB(Q:108)", " KEYWORD PDB IS INCORRECT"},
      {c + "\n", many + ")", " KEYWORD PDB IS INCORRECT"},
      {"ATOM      1  C  AALA A   1       0.000   0.000   0.000  1.00  0.00           C\n" + c + "\n", "",
       " Faulty line:ATOM      1  C  AALA A   1"},
      {"ATOM      1  C   ALA A   1A      0.000   0.000   0.000  1.00  0.00           C\n" + c + "\n", "",
       " indicators.  Keyword ALT_R must be used"},
      {c + "ATOM      3  C   ALA A   2       1.000   0.000   0.000  1.00  0.00           C\n"
           "ATOM      4  C   ALA A   3       2.000   0.000   0.000  1.00  0.00           C\n\n",
       "INT", " DUE TO PROGRAM BUG, THE FIRST THREE ATOMS MUST NOT LIE IN A STRAIGHT LINE."},
      // each coordinate from its own columns, a number as written
      {"ATOM      1  C   ALA A   1         nan   0.000   0.000  1.00  0.00           C\n" + c + "\n", "",
       " Atom    1 has a coordinate that is not a number: 'NAN'"},
      {"ATOM      1  C   ALA A   1       0.000  0.0x0    0.000  1.00  0.00           C\n" + c + "\n", "",
       " Atom    1 has a coordinate that is not a number: '0.0X0'"},
  };
  for (const auto& f : cases) {
    // Each case starts with an empty output file. Four of them expect the same PDB keyword
    // message, which would otherwise be found from an earlier case.
    write_file("job.out", "");
    files::open_unit(chanel_c::iw, path("job.out"), "replace");
    read(f.records, f.keys);
    EXPECT_TRUE(molkst_c::karerr) << f.message;
    EXPECT_TRUE(printed(f.message)) << f.message << "\n" << output();
  }
}

TEST_F(Pdb, InternalCoordinates) {
  read("ATOM      1  C   ALA A   1       0.000   0.000   0.000  1.00  0.00           C\n"
       "ATOM      2  C   ALA A   2       1.500   0.000   0.000  1.00  0.00           C\n"
       "ATOM      3  C   ALA A   3       2.000   1.400   0.000  1.00  0.00           C\n"
       "ATOM      4  O   ALA A   4       3.000   1.400   1.000  1.00  0.00           O\n\n",
       "INT");
  ASSERT_FALSE(molkst_c::karerr) << output();
  EXPECT_EQ(molkst_c::na1, 0);
  // Atom 3 is the nearest to atom 4, at 1.414 Angstrom, against 2.28 for atom 2.
  EXPECT_EQ(na(4), 3);
  // These are values that the first three atoms do not have: the distance of atom 1, the angle of
  // atom 2 and the dihedral of atom 3. They must not be marked as free.
  EXPECT_EQ(lopt(1, 1) + lopt(2, 2) + lopt(3, 3), 0);
  EXPECT_EQ(lopt(1, 2) + lopt(2, 3) + lopt(3, 4), 3);
  // coord is cleared so that the positions below can come from gmetry alone.
  for (int i = 1; i <= 4; ++i) coord(1, i) = coord(2, i) = coord(3, i) = 0.0;
  gmetry(geo, coord);
  // gmetry may place the molecule in another frame, so a distance is compared instead of
  // coordinates: atom 4 lies at (3.0, 1.4, 1.0) from atom 1, which is 3.458 Angstrom.
  EXPECT_NEAR(std::hypot(coord(1, 4) - coord(1, 1), coord(2, 4) - coord(2, 1), coord(3, 4) - coord(3, 1)),
              std::hypot(3.0, 1.4, 1.0), 1e-9);
}
