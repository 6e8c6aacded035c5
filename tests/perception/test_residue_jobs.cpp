// Whole structure checks of the test proteins, run as geometry-only jobs
// from data sets that the test writes from the committed structure files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "proteins.h"
#include "test_name.h"

namespace {

using karvo::test_support::data_path;

struct PdbAtom {
  std::string name, res;
  int num;
  char element;
  double x, y, z;
};

std::vector<PdbAtom> pdb_atoms(const std::string& path) {
  std::vector<PdbAtom> v;
  std::ifstream in(path);
  std::string l;
  while (std::getline(in, l)) {
    if (l.rfind("ATOM", 0) != 0 && l.rfind("HETATM", 0) != 0) continue;
    std::string name = l.substr(12, 4);
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    // The element symbol is right-justified in its two columns, so leading blanks go first. One
    // letter is kept, which is enough for H, C, N, O and S; a blank field gives '?'.
    std::string el = l.substr(76, 2);
    el.erase(0, el.find_first_not_of(' '));
    v.push_back({name, l.substr(17, 3), std::stoi(l.substr(22, 4)), el.empty() ? '?' : el[0],
                 std::stod(l.substr(30, 8)), std::stod(l.substr(38, 8)), std::stod(l.substr(46, 8))});
  }
  return v;
}

// Runs a data set and returns the lines of its output and archive files.
struct JobFiles {
  std::vector<std::string> out, arc;
};

std::vector<std::string> read_lines(const std::filesystem::path& p) {
  std::vector<std::string> lines;
  std::ifstream in(p);
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

// `status`: the exit status the run must end with (1 when a job ends with an error).
JobFiles run_text(const std::string& data_set, int status = 0) {
  // Test name and process id keep tests that run in parallel out of each other's files. Successive
  // calls within one test share the directory, hence the removal both before and after the run.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("karvo_" + karvo::test_support::test_name() + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // (the slowest, of more than 2000 residues, takes 15 s of CPU time under the sanitizers)
  const int rc = karvo::test_support::run_program(dir, "job", data_set, 120);
  // EXPECT and not ASSERT: a fatal assertion cannot be used in a function that returns a value,
  // and the directory must still be removed after a bad status.
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == status) << "wait status " << rc;
  JobFiles r{read_lines(dir / "job.out"), read_lines(dir / "job.arc")};
  std::filesystem::remove_all(dir);
  return r;
}

// A data set of the given atoms (element, x, y, z; optional labels).
std::string data_set(const std::string& keywords, const std::vector<karvo::test_support::Atom>& atoms,
                     const std::vector<std::string>& labels = {}) {
  // Indexed by atomic number, so the atoms passed in must lie between 1 (H) and 16 (S).
  static const char* const symbol[] = {"", "H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne", "Na", "Mg", "Al", "Si", "P", "S"};
  std::string t = keywords + "\nprotein\n\n";
  char buf[160];
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const auto& a = atoms[i];
    // A label follows the symbol with no gap, and atoms beyond the end of labels get none. Three
    // decimals match the precision of the text keys with which the tests later find atoms again.
    std::snprintf(buf, sizeof buf, "%s%s %.3f 1 %.3f 1 %.3f 1\n", symbol[a.el], i < labels.size() ? labels[i].c_str() : "",
                  a.x, a.y, a.z);
    t += buf;
  }
  // The empty line closes the geometry, so another data set can be appended directly, as the test
  // with the water molecule does.
  return t + "\n";
}

std::vector<std::string> run(const std::string& keywords, const std::vector<karvo::test_support::Atom>& atoms) {
  return run_text(data_set(keywords, atoms)).out;
}

struct Fragment {
  int first;  // first residue number
  std::string codes;
};

// The one-letter rows of every chain, from the second heading of each pair.
std::vector<Fragment> one_letter_rows(const std::vector<std::string>& out) {
  std::vector<Fragment> f;
  int headings = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i].find("RESIDUE SEQUENCE IN PROTEIN") == std::string::npos) continue;
    // Headings come in pairs; the odd ones are passed over, so one fragment results from two
    // headings.
    if (++headings % 2 == 1) continue;
    // Without a line that gives the first residue number, the fragment counts as starting at 1.
    Fragment fr{1, ""};
    std::size_t j = i + 1;
    // Moves over blank lines and the remarks in brackets down to the first row of codes; the rows
    // then run to the next blank line. The first 11 columns of a row are not codes, and the min
    // keeps substr from throwing on a shorter row.
    while (j < out.size() && (out[j].find_first_not_of(' ') == std::string::npos || out[j].find("(FIRST") != std::string::npos)) {
      if (out[j].find("(FIRST RESIDUE IS NUMBER") != std::string::npos) fr.first = std::stoi(out[j].substr(out[j].find("NUMBER") + 6));
      ++j;
    }
    for (; j < out.size() && out[j].find_first_not_of(' ') != std::string::npos; ++j)
      for (char c : out[j].substr(std::min<std::size_t>(11, out[j].size())))
        if (c != ' ') fr.codes += c;
    f.push_back(fr);
  }
  return f;
}

// Gives the first match, or an empty string when there is none. Tests for absence compare with "",
// and a find in the empty result gives npos, so a missing line also fails the charge checks.
std::string line_with(const std::vector<std::string>& out, const std::string& text) {
  for (const auto& l : out)
    if (l.find(text) != std::string::npos) return l;
  return "";
}

std::vector<karvo::test_support::Atom> as_atoms(const std::vector<PdbAtom>& p) {
  std::vector<karvo::test_support::Atom> v;
  for (const auto& a : p) v.push_back({karvo::test_support::element_number(std::string(1, a.element)), a.x, a.y, a.z});
  return v;
}

}  // namespace

TEST(ResidueJobs, SequencesOfTheTestProteins) {
  // The expected numbers follow from the lengths: abeta has 26 residues, so its five chains start
  // at 1, 27, 53, 79 and 105 when the numbering runs on. The first 75 residues of il2 are numbered
  // 4 to 78, and START_RES makes the rest begin at 83.
  const std::string villin = "MLSDEDFKAVFGMTRSAFANLPLWKQQNLKKEKGLF", abeta = "LVFFAEDVGSNKGAIIGLMVGGVVIA";
  const std::string il2 =
      "SSSTKKTQLQLEHLLLDLQMILNGINNYKNPKLTRMLTFKFYMPKKATELKHLQCLEEELKPLEEVLNLAQSKNFRDLISNINVIVLELKGSETTFMCEYADETATIVEFL"
      "NRWITFCQSIISTLT";
  const struct Case {
    const char* what;
    std::vector<karvo::test_support::Atom> atoms;
    const char* keywords;
    std::vector<Fragment> fragments;
    const char* charge;
  } cases[] = {
      {"1VII", as_atoms(pdb_atoms(data_path("1vii.pdb"))), "PM6 0SCF RESI CHARGES", {{1, villin}}, "2"},
      {"1VII from 41", as_atoms(pdb_atoms(data_path("1vii.pdb"))), "PM6 0SCF RESI CHARGES START_RES=(41)", {{41, villin}}, "2"},
      {"1A1P", as_atoms(pdb_atoms(data_path("1a1p.pdb"))), "PM6 0SCF RESI CHARGES", {{1, "ICVVQDWGHHRCT"}}, "1"},
      {"2BEG", karvo::test_support::read_atoms(data_path("2beg.xyz")), "PM6 0SCF RESI CHARGES",
       {{1, abeta}, {27, abeta}, {53, abeta}, {79, abeta}, {105, abeta}}, "-5"},
      {"IL-2", karvo::test_support::read_atoms(karvo::test_support::test_proteins()[3].atoms),
       "PM6 0SCF RESI CHARGES START_RES=(4 83)", {{4, il2.substr(0, 75)}, {83, il2.substr(75)}}, "-1"},
  };
  for (const auto& c : cases) {
    const auto out = run(c.keywords, c.atoms);
    const auto got = one_letter_rows(out);
    // Fatal, because the loop below indexes the expected fragments by the number found.
    ASSERT_EQ(got.size(), c.fragments.size()) << c.what;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].codes, c.fragments[k].codes) << c.what << ", fragment " << k + 1;
      EXPECT_EQ(got[k].first, c.fragments[k].first) << c.what << ", fragment " << k + 1;
    }
    // The blank before the number keeps an expected 2 from matching a printed -2.
    EXPECT_NE(line_with(out, "COMPUTED CHARGE ON SYSTEM:").find(std::string(" ") + c.charge), std::string::npos) << c.what;
    if (std::string(c.what).rfind("1VII", 0) == 0) {
      EXPECT_EQ(line_with(out, "number of hydrogen atoms is not equal"), "") << c.what;
    }
  }
}

TEST(ResidueJobs, RamachandranAnglesMatchTheCoordinates) {
  const auto pdb = pdb_atoms(data_path("1vii.pdb"));
  const auto out = run("PM6 0SCF RESI CHARGES START_RES=(41)", as_atoms(pdb));
  // Backbone atoms by residue number and name. The numbers of the table's rows can be used as keys
  // because START_RES=(41) gives the job the numbering of the PDB file.
  std::map<int, std::map<std::string, std::array<double, 3>>> bb;
  for (const auto& a : pdb)
    if (a.name == "N" || a.name == "CA" || a.name == "C") bb[a.num][a.name] = {a.x, a.y, a.z};
  // Dihedral a-b-c-d with the IUPAC sign, degrees.
  auto dihedral = [](std::array<double, 3> a, std::array<double, 3> b, std::array<double, 3> c, std::array<double, 3> d) {
    auto sub = [](auto p, auto q) { return std::array<double, 3>{p[0] - q[0], p[1] - q[1], p[2] - q[2]}; };
    auto cross = [](auto p, auto q) {
      return std::array<double, 3>{p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
    };
    auto dot = [](auto p, auto q) { return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]; };
    const auto b1 = sub(b, a), b2 = sub(c, b), b3 = sub(d, c);
    const auto n1 = cross(b1, b2), n2 = cross(b2, b3);
    const double len = std::sqrt(dot(b2, b2));
    // y carries the sign and x the cosine part, both scaled by the lengths of the two normals,
    // which atan2 cancels. Example: a=(1,0,0), b=(0,0,0), c=(0,0,1), d=(0,1,1) gives n1=(0,1,0),
    // n2=(-1,0,0), so y=1, x=0 and the angle is +90.
    const double y = dot(cross(n1, n2), b2) / len, x = dot(n1, n2);
    return std::atan2(y, x) * 180.0 / M_PI;
  };
  int rows = 0;
  bool in_table = false;
  for (const auto& l : out) {
    if (l.find("Ramachandran Angles") != std::string::npos) in_table = true;
    if (!in_table || l.size() < 42 || l.find("Residue") != std::string::npos) continue;
    std::istringstream s(l);
    std::string name;
    int r;
    double phi, psi, omega;
    // Lines that do not parse are skipped while no row has been read; after the first row, such a
    // line ends the table.
    if (!(s >> name >> r >> phi >> psi >> omega)) {
      if (rows > 0) break;
      continue;
    }
    ++rows;
    // Phi needs the C of the residue before, which residue 41 lacks, so 0 is expected there. The
    // tolerance of 0.051 covers the 0.05 that rounding to one decimal can cost.
    if (r > 41) EXPECT_NEAR(phi, dihedral(bb[r - 1]["C"], bb[r]["N"], bb[r]["CA"], bb[r]["C"]), 0.051) << "phi " << r;
    else EXPECT_EQ(phi, 0.0);
    // Psi and omega need atoms of the next residue, so the last one, 76, is left out.
    if (r < 76) {
      EXPECT_NEAR(psi, dihedral(bb[r]["N"], bb[r]["CA"], bb[r]["C"], bb[r + 1]["N"]), 0.051) << "psi " << r;
      double w = dihedral(bb[r]["CA"], bb[r]["C"], bb[r + 1]["N"], bb[r + 1]["CA"]);
      // Near the turnover the sign depends on rounding: -179.97 against a printed 180.0 would
      // differ by 359.97 although the directions agree.
      if (std::fabs(std::fabs(w) - 180.0) < 0.06) w = omega;  // +180 and -180 are one angle
      EXPECT_NEAR(omega, w, 0.051) << "omega " << r;
    }
  }
  // The count also fails the test if the table was not found, in which case no angle would have
  // been compared.
  EXPECT_EQ(rows, 36);  // residues 41 to 76
}

TEST(ResidueJobs, ResequencedAtomsComeResidueByResidue) {
  auto pdb = pdb_atoms(data_path("1vii.pdb"));
  // Sorting by x mixes the residues thoroughly, so the order found later must come from the
  // program. A stable sort leaves atoms of equal x in file order, which keeps the input the same
  // from run to run.
  std::stable_sort(pdb.begin(), pdb.end(), [](const PdbAtom& a, const PdbAtom& b) { return a.x < b.x; });
  const JobFiles r = run_text(data_set("PM6 0SCF RESEQ XYZ START_RES=(41)", as_atoms(pdb)));
  EXPECT_NE(line_with(r.out, "GEOMETRY AFTER RE-SEQUENCING"), "");
  // The archive holds the new data set: keyword, title and comment lines, then one line per atom.
  std::map<std::string, const PdbAtom*> by_place;
  // Atoms are recognised by their coordinates printed to three decimals, as text, since their
  // order and labels change in the job. The map points into pdb, which must not be altered from
  // here on.
  char key[64];
  for (const auto& a : pdb) {
    std::snprintf(key, sizeof key, "%.3f %.3f %.3f", a.x, a.y, a.z);
    by_place[key] = &a;
  }
  std::vector<const PdbAtom*> order;
  std::vector<std::string> atom_lines;
  for (const auto& l : r.arc) {
    const auto close = l.find(')');
    if (close == std::string::npos || l.find('(') == std::string::npos) continue;
    std::istringstream s(l.substr(close + 1));
    double x, y, z;
    std::string fx, fy;
    // Brackets alone do not make an atom line, as a keyword such as START_RES=(41) has them too;
    // x, flag, y, flag and z must follow the closing one.
    if (!(s >> x >> fx >> y >> fy >> z)) continue;
    std::snprintf(key, sizeof key, "%.3f %.3f %.3f", x, y, z);
    const auto it = by_place.find(key);
    // Fatal, because the iterator is dereferenced next.
    ASSERT_NE(it, by_place.end()) << l;
    order.push_back(it->second);
    atom_lines.push_back(l);
  }
  ASSERT_EQ(order.size(), pdb.size());
  // Residue blocks 41 to 76, each N, CA, C, O first and its hydrogens after its heavy atoms.
  int residue = 40;
  // Atoms k up to but not including e form one block with the same residue number. Blocks must
  // rise by one from 41, so a residue split in two, left out or out of turn shows up as a wrong
  // number.
  std::size_t k = 0;
  while (k < order.size()) {
    const int num = order[k]->num;
    EXPECT_EQ(num, residue + 1) << "atom " << k + 1;
    residue = num;
    std::size_t e = k;
    while (e < order.size() && order[e]->num == num) ++e;
    // The four reads that follow need a block of at least four atoms.
    ASSERT_GE(e - k, 4u);
    EXPECT_EQ(order[k]->name, "N");
    EXPECT_EQ(order[k + 1]->name, "CA");
    EXPECT_EQ(order[k + 2]->name, "C");
    EXPECT_EQ(order[k + 3]->name, "O");
    bool hydrogens = false;
    for (std::size_t j = k; j < e; ++j) {
      // The second oxygen of the terminal carboxylate may follow the hydrogens' residue block.
      if (order[j]->element == 'H') hydrogens = true;
      else EXPECT_FALSE(hydrogens) << "heavy atom " << order[j]->name << " after hydrogens in residue " << num;
    }
    k = e;
  }
  EXPECT_EQ(residue, 76);
  // The written data set gives the same charge and sequence.
  std::string again = "PM6 0SCF RESI CHARGES XYZ START_RES=(41)\nresequenced\n\n";
  // The atom lines are copied as they stand, labels included, so the second job checks that the
  // program can read what it wrote.
  for (const auto& l : atom_lines) again += l + "\n";
  const JobFiles second = run_text(again + "\n");
  EXPECT_NE(line_with(second.out, "COMPUTED CHARGE ON SYSTEM:").find(" 2"), std::string::npos);
  const auto rows = one_letter_rows(second.out);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].codes, "MLSDEDFKAVFGMTRSAFANLPLWKQQNLKKEKGLF");
}

TEST(ResidueJobs, MoreThan2000ResiduesEndTheJob) {
  // Seventeen copies of interleukin-2, 70 Angstrom apart: 2142 residues.
  const auto il2 = karvo::test_support::read_atoms(karvo::test_support::test_proteins()[3].atoms);
  std::vector<karvo::test_support::Atom> many;
  for (int t = 0; t < 17; ++t)
    for (auto a : il2) {
      // The copies stand on a grid five wide: copy 16, the last, is shifted by 70 in x and 210 in
      // y. The loop variable is a copy, so il2 itself stays in place.
      a.x += 70.0 * (t % 5);
      a.y += 70.0 * (t / 5);
      many.push_back(a);
    }
  const std::string water = "PM6 0SCF CHARGES\nwater\n\nO 0 1 0 1 0 1\nH 0.96 1 0 1 0 1\nH -0.24 1 0.93 1 0 1\n\n";
  // Two jobs in one file: the protein must stop with an error, which gives the exit status 1, and
  // the water after it must still be worked.
  const JobFiles r = run_text(data_set("PM6 0SCF RESI CHARGES XYZ", many) + water, 1);
  EXPECT_NE(line_with(r.out, " MAXIMUM NUMBER OF RESIDUES ALLOWED:"), "");
  // One copy has the charge -1, so -17 is what the job would print if it went on past the limit.
  EXPECT_EQ(line_with(r.out, "COMPUTED CHARGE ON SYSTEM:  -17"), "");
  // The job ends there and the next data set runs.
  EXPECT_NE(line_with(r.out, " SIGMA BONDS        2"), "");
}

namespace {

// The atom lines of a data set written to the archive, and their atoms.
void archive_atoms(const std::vector<std::string>& arc, std::vector<std::string>& lines,
                   std::vector<karvo::test_support::Atom>& atoms) {
  lines.clear();
  atoms.clear();
  for (const auto& l : arc) {
    std::istringstream s(l);
    std::string head;
    // Keeps lines whose first word starts with a capital and gives an element number other than 0;
    // the coordinates must parse as well, so other text in the archive drops out.
    if (!(s >> head) || !std::isupper(static_cast<unsigned char>(head[0]))) continue;
    std::string sym = head.substr(0, head.find('('));
    const int el = karvo::test_support::element_number(sym);
    if (el == 0) continue;
    // A label may contain blanks, in which case head holds just its beginning; the coordinates are
    // therefore taken from after the closing bracket, or from after the symbol when there is no
    // label.
    std::string rest = head.find('(') != std::string::npos ? l.substr(l.find(')') + 1) : l.substr(l.find(head) + head.size());
    std::istringstream r(rest);
    double x, y, z;
    std::string f1, f2;
    if (!(r >> x >> f1 >> y >> f2 >> z)) continue;
    // Both lists grow together, so lines[i] is the text of atoms[i].
    lines.push_back(l);
    atoms.push_back({el, x, y, z});
  }
}

}  // namespace

TEST(ResidueJobs, IonisationSites) {
  const auto villin = as_atoms(pdb_atoms(data_path("1vii.pdb")));
  const auto a1p = as_atoms(pdb_atoms(data_path("1a1p.pdb")));
  // The counts follow from the charges. 1VII has 596 atoms with 7 cations and 5 anions;
  // neutralising them removes 7 hydrogens and adds 5, which leaves 594 and charge 0. Protonating
  // the two histidines of 1A1P raises its charge from 1 to 3.
  const struct Case {
    const char* what;
    const std::vector<karvo::test_support::Atom>* atoms;
    const char* site;
    std::size_t count;
    const char* charge;
  } cases[] = {
      {"1VII neutral", &villin, "SITE=(COOH,NH2,ARG)", 594, " 0"},
      {"1VII as it is", &villin, "SITE=(COO,NH3,ARG(+))", 596, " 2"},
      {"1A1P histidines", &a1p, "SITE=(HIS(+))", 210, " 3"},
      // side-chain amides are no amines: nothing to protonate
      {"1VII amides", &villin, "SITE=(NH3)", 596, " 2"},
  };
  for (const auto& c : cases) {
    const JobFiles r = run_text(data_set(std::string("PM6 0SCF CHARGES XYZ ") + c.site, *c.atoms));
    EXPECT_NE(line_with(r.out, "Run stopped because SITE used"), "") << c.what;
    std::vector<std::string> lines;
    std::vector<karvo::test_support::Atom> atoms;
    archive_atoms(r.arc, lines, atoms);
    ASSERT_EQ(atoms.size(), c.count) << c.what;
    // Every new hydrogen 1.1 Angstrom from its O or N and clear of the rest.
    std::set<std::string> old;
    char key[64];
    for (const auto& a : *c.atoms) {
      std::snprintf(key, sizeof key, "%.3f %.3f %.3f", a.x, a.y, a.z);
      old.insert(key);
    }
    for (const auto& h : atoms) {
      std::snprintf(key, sizeof key, "%.3f %.3f %.3f", h.x, h.y, h.z);
      // An atom at a place the input did not have was added by the job, and it must be a hydrogen.
      if (old.count(key)) continue;
      EXPECT_EQ(h.el, 1) << c.what;
      int partners = 0;
      for (const auto& b : atoms) {
        const double d = std::sqrt((h.x - b.x) * (h.x - b.x) + (h.y - b.y) * (h.y - b.y) + (h.z - b.z) * (h.z - b.z));
        // Skips the hydrogen itself, which is in the same list.
        if (d < 1.0e-6) continue;
        // Rounding to three decimals can move a point by 0.0005 times the square root of 3, about
        // 0.00087, which the margin of 0.0011 covers. A carbon at 1.1 is no partner and fails the
        // distance check instead.
        if (std::fabs(d - 1.1) < 0.0011 && (b.el == 7 || b.el == 8))
          ++partners;
        else
          EXPECT_GE(d, 1.5) << c.what << ": new hydrogen " << key;
      }
      // Zero partners would mean a detached hydrogen, two a hydrogen shared between two atoms.
      EXPECT_EQ(partners, 1) << c.what << ": new hydrogen " << key;
    }
    // The written atoms give the charge asked for.
    std::string again = "PM6 0SCF CHARGES XYZ\nionised\n\n";
    // SITE is absent from this second job, so the charge is worked out afresh from the atoms
    // written.
    for (const auto& l : lines) again += l + "\n";
    const JobFiles second = run_text(again + "\n");
    EXPECT_NE(line_with(second.out, "COMPUTED CHARGE ON SYSTEM:").find(c.charge), std::string::npos)
        << c.what << ": " << line_with(second.out, "COMPUTED CHARGE ON SYSTEM:");
  }
}

TEST(ResidueJobs, SameResultsForAnyAtomOrderAndResidueNumbers) {
  const std::string path = data_path("1vii.pdb");
  const auto pdb = pdb_atoms(path);
  // Labels as a PDB reader leaves them: serial, residue name and number.
  auto labelled = [&](int shift, unsigned seed) {
    std::vector<std::size_t> order(pdb.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (seed != 0) {
      std::mt19937 gen(seed);
      std::shuffle(order.begin(), order.end(), gen);
    }
    std::vector<karvo::test_support::Atom> atoms;
    std::vector<std::string> labels;
    char buf[32];
    for (std::size_t i : order) {
      const auto& a = pdb[i];
      atoms.push_back({karvo::test_support::element_number(std::string(1, a.element)), a.x, a.y, a.z});
      // The serial is the atom's place in the PDB file even after shuffling, so labels then do not
      // follow the order of the lines.
      std::snprintf(buf, sizeof buf, "( %5zu %3s%4d)", i + 1, a.res.c_str(), a.num - 41 + shift);
      labels.push_back(buf);
    }
    return data_set("PM6 0SCF CHARGES RESI", atoms, labels);
  };
  // The figures agree with the structure: 596 atoms in one chain need 595 sigma bonds, and the
  // rings of four Phe, one Pro and one Trp (two rings) add 7, giving 602. Cations less anions, 7 -
  // 5, is the charge of 2.
  const char* const lines[] = {"         SIGMA BONDS      602", "         LONE PAIRS       156", "         PI BONDS          60",
                               "         Cation             7", "         Anion              5",
                               "           COMPUTED CHARGE ON SYSTEM:   2"};
  const struct Case {
    const char* what;
    int first_residue;
    unsigned seed;
  } cases[] = {{"file order", 41, 0}, {"shuffled", 41, 7}, {"shuffled again", 41, 1234}, {"numbered from -5", -5, 0}};
  for (const auto& c : cases) {
    const JobFiles r = run_text(labelled(c.first_residue, c.seed));
    for (const char* l : lines) EXPECT_NE(line_with(r.out, l), "") << c.what << ": " << l;
    const auto rows = one_letter_rows(r.out);
    ASSERT_EQ(rows.size(), 1u) << c.what;
    EXPECT_EQ(rows[0].codes, "MLSDEDFKAVFGMTRSAFANLPLWKQQNLKKEKGLF") << c.what;
    // The charged residues: five of Lys, Arg and the N-terminus, five acids.
    int plus = 0, minus = 0;
    bool in_rows = false;
    for (const auto& l : r.out) {
      if (l.find("RESIDUE SEQUENCE IN PROTEIN") != std::string::npos) {
        // The marks are counted between the first heading and the second, the listing that
        // one_letter_rows passes over.
        if (in_rows) break;
        in_rows = true;
        continue;
      }
      if (!in_rows) continue;
      for (std::size_t p = l.find('+'); p != std::string::npos; p = l.find('+', p + 1)) ++plus;
      for (std::size_t p = l.find('-'); p != std::string::npos; p = l.find('-', p + 1)) ++minus;
    }
    // Five Lys, one Arg and the N-terminus give 7; two Asp, two Glu and the C-terminus give 5.
    EXPECT_EQ(plus, 7) << c.what;
    EXPECT_EQ(minus, 5) << c.what;
  }
}
