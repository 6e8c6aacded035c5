// Every record of a reported DRC or IRC point belongs to that point: the
// potential of each auxiliary-file record is the heat of formation that a
// 1SCF gives for the record's geometry, and so is the potential of each
// table row for its trajectory frame, also across a bond change (where
// PM6's correction of a nitrogen with three neighbours switches on); the
// record's charges are those of its geometry too, and so are its orbital
// energies (those of the SCF's last step, three steps ahead and with its
// level shift on the virtual levels, came 3 eV above those of a 1SCF); the
// SCFs of the records' points leave the trajectory as it is without them.  The system is the PM6
// 1,3-proton shift of 2-hydroxypyridine to 2-pyridone: from the transition
// state (this program's, 15.485 kcal/mol), and from two points of its IRC,
// one on the side where the N-H bond forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "drc_run.h"

namespace karvo::drc_test {
namespace {

const std::vector<Atom> transition_state = {
    {"N", 1.33106238, 0.07908311, -0.00651991},   {"C", 0.56447674, 1.27230675, 0.00150182},
    {"C", -0.83810525, 1.24260042, 0.00815599},   {"C", -1.43030921, -0.01653332, 0.00655152},
    {"C", -0.66365292, -1.19944818, -0.00142580}, {"C", 0.73637220, -1.13618703, -0.00802164},
    {"O", 1.51938813, 2.14520949, 0.00004370},    {"H", 2.38053014, 1.01648563, -0.00817005},
    {"H", -1.41068647, 2.16411262, 0.01417616},   {"H", -2.52059873, -0.09458760, 0.01162025},
    {"H", -1.16081516, -2.16460890, -0.00247985}, {"H", 1.36419722, -2.03239945, -0.01435772}};
// N-H 1.32 Angstrom, on the 2-pyridone side: the bond forms at 1.23.
const std::vector<Atom> before_n_h = {
    {"N", -0.84759, -0.76550, -0.00003}, {"C", 0.57341, -0.76808, -0.00003}, {"C", 1.30213, 0.43577, -0.00002},
    {"C", 0.56470, 1.61228, 0.00008}, {"C", -0.84741, 1.60577, 0.00008}, {"C", -1.55073, 0.39538, -0.00002},
    {"O", 0.79154, -2.03313, -0.00005}, {"H", -0.72692, -2.07816, -0.00003}, {"H", 2.38723, 0.41732, -0.00009},
    {"H", 1.08664, 2.57283, 0.00016}, {"H", -1.38999, 2.54625, 0.00014}, {"H", -2.64395, 0.35239, -0.00008}};
// N-H 1.44 Angstrom, on the 2-hydroxypyridine side (the O-H bond changes nothing the heat reads).
const std::vector<Atom> before_o_h = {
    {"N", -0.84917, -0.76057, -0.00003}, {"C", 0.56818, -0.75983, -0.00003}, {"C", 1.30290, 0.43373, -0.00003},
    {"C", 0.56305, 1.61333, 0.00008}, {"C", -0.84578, 1.60800, 0.00008}, {"C", -1.54938, 0.39537, -0.00002},
    {"O", 0.78670, -2.03845, -0.00005}, {"H", -0.59401, -2.17563, -0.00003}, {"H", 2.38761, 0.41806, -0.00010},
    {"H", 1.08728, 2.57247, 0.00017}, {"H", -1.38930, 2.54781, 0.00014}, {"H", -2.64282, 0.35128, -0.00008}};

double fortran_number(std::string s) {
  std::replace(s.begin(), s.end(), 'D', 'E');
  return std::strtod(s.c_str(), nullptr);
}

struct Record {
  double pot = NAN;
  std::vector<Atom> atoms;
  std::vector<double> charges, eigenvalues;  // the orbitals' window, from level `lowest`
  int lowest = 0;
};

// The count in the brackets of an array's key line.
std::size_t count_of(const std::string& key_line) {
  return std::strtoul(key_line.c_str() + key_line.find('[') + 1, nullptr, 10);
}

// The IRC-DRC records of the auxiliary file.
std::vector<Record> aux_records(const Output& o, const std::vector<Atom>& shape) {
  std::vector<Record> v;
  const std::vector<std::string> l = test_support::lines_of(o.file(".aux"));
  const std::size_t n = shape.size();
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i].rfind(" POTENTIAL:KCAL/MOL=", 0) == 0) {
      v.emplace_back().pot = fortran_number(l[i].substr(l[i].find('=') + 1));
    } else if (l[i].rfind(" ATOM_X_UPDATED:", 0) == 0 && !v.empty()) {
      for (std::size_t a = 0; a < n && i + 1 + a < l.size(); ++a) {
        std::istringstream in(l[i + 1 + a]);
        Atom t{shape[a].el, NAN, NAN, NAN};
        in >> t.x >> t.y >> t.z;
        v.back().atoms.push_back(t);
      }
    } else if (l[i].rfind(" ATOM_CHARGES[", 0) == 0 && !v.empty()) {
      for (std::size_t k = i + 1; k < l.size() && v.back().charges.size() < n; ++k) {
        std::istringstream in(l[k]);
        double q;
        while (in >> q) v.back().charges.push_back(q);
      }
    } else if (l[i].rfind(" SET_OF_MOS=", 0) == 0 && !v.empty()) {
      v.back().lowest = std::atoi(l[i].c_str() + l[i].find('=') + 1);
    } else if (l[i].rfind(" EIGENVALUES[", 0) == 0 && !v.empty()) {
      std::vector<double>& e = v.back().eigenvalues;
      for (std::size_t k = i + 1; k < l.size() && e.size() < count_of(l[i]); ++k) {
        std::istringstream in(l[k]);
        double x;
        while (in >> x) e.push_back(x);
      }
    }
  }
  return v;
}

struct Heat {
  double heat = NAN;
  std::vector<double> charges, eigenvalues;
};

// A 1SCF of each geometry, all in one run of the program.
std::vector<Heat> single_points(const std::filesystem::path& dir, const std::vector<std::vector<Atom>>& geometries) {
  std::string text;
  for (std::size_t k = 0; k < geometries.size(); ++k)
    text += data_set("PM6 1SCF PRECISE", geometries[k], "0", "", "point " + std::to_string(k + 1));
  const Output o = run_in(dir, "single", text);
  std::vector<Heat> v;
  for (std::size_t i = 0; i < o.lines.size(); ++i) {
    const std::string& l = o.lines[i];
    if (l.find("FINAL HEAT OF FORMATION =") != std::string::npos) {
      v.emplace_back().heat = std::strtod(l.c_str() + l.find('=') + 1, nullptr);
    } else if (l.find("EIGENVALUES") != std::string::npos && l.find_first_not_of(' ') == l.find("EIGENVALUES") &&
               !v.empty()) {
      // Every level, up to the blank line after them.
      for (std::size_t k = i + 1; k < o.lines.size() && o.lines[k].find_first_not_of(' ') != std::string::npos; ++k) {
        std::istringstream in(o.lines[k]);
        double x;
        while (in >> x) v.back().eigenvalues.push_back(x);
      }
    } else if (l.find("NET ATOMIC CHARGES") != std::string::npos && !v.empty()) {
      for (std::size_t k = i + 3; k < o.lines.size() && k < i + 3 + geometries[0].size(); ++k) {
        std::istringstream in(o.lines[k]);
        int no;
        std::string el;
        double q;
        if (in >> no >> el >> q) v.back().charges.push_back(q);
      }
    }
  }
  return v;
}

struct Case {
  const char* name;
  const char* keys;
  const std::vector<Atom>* start;
  bool bond_change;  // whether the run passes the forming of the N-H bond
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PathRecords : public testing::TestWithParam<Case> {};

TEST_P(PathRecords, EachRecordHasTheHeatChargesAndOrbitalEnergiesOfItsGeometry) {
  const Case& c = GetParam();
  const auto dir = scratch_dir(c.name);
  const Output o = run_in(dir, c.name, data_set(c.keys, *c.start));
  const bool drc = std::string(c.keys).find(" DRC") != std::string::npos;
  const std::vector<Record> rec = aux_records(o, *c.start);
  const std::vector<Point> rows = o.points(drc);
  const auto frames = o.frames();
  ASSERT_GT(rec.size(), 5u);
  ASSERT_EQ(rows.size(), rec.size());
  ASSERT_EQ(frames.size(), rows.size());
  // The run goes through the bond change, or stays on one side of it.
  double shortest = 10.0, longest = 0.0;
  for (const auto& f : frames) {
    shortest = std::min(shortest, distance(f, 1, 8));
    longest = std::max(longest, distance(f, 1, 8));
  }
  EXPECT_EQ(shortest < 1.20 && longest > 1.26, c.bond_change) << shortest << " to " << longest;
  std::vector<std::vector<Atom>> geometries;
  for (const Record& r : rec) {
    ASSERT_EQ(r.atoms.size(), c.start->size());
    geometries.push_back(r.atoms);
  }
  for (const auto& f : frames) geometries.push_back(f);
  const std::vector<Heat> h = single_points(dir, geometries);
  ASSERT_EQ(h.size(), geometries.size());
  // Within the error of the parabolas through three computed points and
  // of the frames' five decimals (before: 0.1 to 2.6 kcal/mol).
  for (std::size_t k = 0; k < rec.size(); ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_NEAR(rec[k].pot, h[k].heat, 0.01);
    EXPECT_NEAR(rows[k].pot, h[rec.size() + k].heat, 0.01);
    ASSERT_EQ(rec[k].charges.size(), h[k].charges.size());
    for (std::size_t a = 0; a < rec[k].charges.size(); ++a)
      EXPECT_NEAR(rec[k].charges[a], h[k].charges[a], 0.002) << "atom " << a + 1;
    // Every orbital energy, within the 1SCF's five decimals and the SCF
    // criterion of the run (the HOMO is level 18, the LUMO 19).
    const Record& r = rec[k];
    ASSERT_GE(r.lowest, 1);
    ASSERT_LE(r.lowest, 18);
    ASSERT_LE(r.lowest + r.eigenvalues.size() - 1, h[k].eigenvalues.size());
    ASSERT_GE(r.lowest + r.eigenvalues.size() - 1, 19u);
    for (std::size_t i = 0; i < r.eigenvalues.size(); ++i)
      EXPECT_NEAR(r.eigenvalues[i], h[k].eigenvalues[r.lowest - 1 + i], 0.001) << "level " << r.lowest + i;
  }
  // The SCFs of the records leave the dynamics as it is without them (the
  // first layout of the file writes no records).
  std::string keys = c.keys;
  keys.replace(keys.find("AUX("), 4, "AUX(V0,");
  const std::vector<Point> plain = run_in(dir, "plain", data_set(keys, *c.start)).points(drc);
  ASSERT_EQ(plain.size(), rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_NEAR(rows[k].pot, plain[k].pot, 1.5e-5) << "row " << k + 1;
    EXPECT_NEAR(rows[k].kin, plain[k].kin, 1.5e-5) << "row " << k + 1;
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    , PathRecords,
    testing::Values(Case{"irc_bond", "PM6 IRC=1 FORCE AUX(PRECISION=9) CYCLES=60", &transition_state, true},
                    Case{"irc_plain", "PM6 IRC=-1 FORCE AUX(PRECISION=9) CYCLES=40", &transition_state, false},
                    Case{"drc_bond", "PM6 DRC AUX(PRECISION=9) CYCLES=40", &before_n_h, true},
                    Case{"drc_plain", "PM6 DRC AUX(PRECISION=9) CYCLES=40", &before_o_h, false}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace karvo::drc_test
