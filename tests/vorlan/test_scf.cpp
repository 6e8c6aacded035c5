// Whole VORLAN SCFs against the conventional SCF: below 30 atoms every pair
// is near, so the heats differ only by where each SCF stops.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "numerics/numerics.h"
#include "perception/perception.h"
#include "scf/model.h"
#include "vorlan/lmo.h"
#include "molecules.h"
#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

// Geometry lines of a whole job's data set under tests/jobs (after its
// three lines).
std::string job_geometry(const std::string& file) {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/jobs/" + file);
  std::string line, out;
  for (int n = 1; std::getline(in, line); ++n)
    if (n > 3 && !line.empty()) out += line + "\n";
  return out;
}
// A data set of tests/jobs/heats.
std::string heats_geometry(const std::string& name) { return job_geometry("heats/" + name + ".kar"); }

// The geometry with its atom lines in the order given (1-based).
std::string reordered(const std::string& geometry, const std::vector<int>& order) {
  std::vector<std::string> lines;
  std::istringstream in(geometry);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::string out;
  for (int k : order) out += lines[k - 1] + "\n";
  return out;
}

class VorlanScf : public VorlanTest {
 public:
  // Heat of formation of a VORLAN 1SCF job, set up as the job driver does.
  double vorlan_heat(const std::string& keys, const std::string& geometry) {
    if (!job(keys, geometry)) return 0.0;
    ++step_num;
    geochk();
    if (karerr) return 0.0;
    set_up_vorlan_arrays();
    if (karerr) return 0.0;
    const double e = heat(x0);
    delete_vorlan_arrays();
    return e;
  }
  // Occupied then virtual canonical orbital energies after a VORLAN 1SCF.
  std::vector<double> canonical_energies(const std::string& keys, const std::string& geometry) {
    if (!job(keys, geometry)) return {};
    ++step_num;
    geochk();
    if (karerr) return {};
    set_up_vorlan_arrays();
    if (karerr) return {};
    heat(x0);
    using namespace vorlan_c;
    noccupied = nelecs / 2;
    nvirtual = norbs - noccupied;
    std::vector<double> e(static_cast<std::size_t>(norbs)), vectors(static_cast<std::size_t>(norbs) * norbs);
    lmo_to_eigenvectors(noccupied, ncf, nncf, ncocc, icocc, cocc, e.data(), vectors.data());
    lmo_to_eigenvectors(nvirtual, nce, nnce, ncvir, icvir, cvir, e.data() + noccupied, vectors.data());
    delete_vorlan_arrays();
    return e;
  }
};

TEST_F(VorlanScf, SmallMoleculesGiveTheConventionalHeat) {
  // PM6 sulfur, phosphorus and chlorine bring d orbitals; the triple bonds
  // need lone pairs on the s-rich hybrids.
  const char* const names[] = {"pm6_water",        "pm6_methanethiol", "pm6_phosphine",    "pm6_chloromethane",
                               "pm6_acetone",      "pm6_benzene",      "pm6_nitrogen",     "pm6_carbon_monoxide",
                               "am1_formic_acid",  "am1_hydrogen_chloride", "am1_methanethiol", "am1_nitrogen",
                               "am1_acetonitrile"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string method = std::string(name).substr(0, 3) == "pm6" ? "PM6" : "AM1";
    const std::string geometry = heats_geometry(name);
    ASSERT_TRUE(conventional(method, geometry));
    const double reference = heat0;
    EXPECT_NEAR(vorlan_heat(method + " VORLAN 1SCF", geometry), reference, 0.05);
    ASSERT_FALSE(karerr);
    EXPECT_NEAR(vorlan_heat(method + " VORLAN 1SCF SCFCRT=0.0001", geometry), reference, 0.001);
    ASSERT_FALSE(karerr);
  }
}

TEST_F(VorlanScf, AtomOrderDoesNotMatter) {
  const std::string geometry = heats_geometry("pm6_acetone");
  ASSERT_TRUE(conventional("PM6", geometry));
  const double reference = heat0;
  for (const auto& order : {std::vector<int>{5, 1, 2, 6, 3, 7, 4, 8, 9, 10}, std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}})
    EXPECT_NEAR(vorlan_heat("PM6 VORLAN 1SCF SCFCRT=0.0001", reordered(geometry, order)), reference, 0.001);
}

// Canonical orbital energies from the LMOs against the eigenvalues of the
// converged conventional Fock matrix.  They follow the density to first
// order, so EIGEN tightens the default criterion.
TEST_F(VorlanScf, CanonicalEnergiesAreTheConventionalEigenvalues) {
  const struct {
    const char* name;
    std::string geometry;
  } molecules[] = {{"methane", heats_geometry("pm6_methane")},
                   {"water", heats_geometry("pm6_water")},
                   {"glycine", job_geometry("vorlan_scf/glycine.kar")},
                   {"methanethiol", heats_geometry("pm6_methanethiol")},
                   {"chloromethane", heats_geometry("pm6_chloromethane")}};
  for (const auto& m : molecules) {
    SCOPED_TRACE(m.name);
    ASSERT_TRUE(conventional("PM6", m.geometry));
    std::vector<double> reference(static_cast<std::size_t>(norbs)), u(static_cast<std::size_t>(norbs) * norbs);
    Array1<double> a = f0;
    rsp(View1<double>(a.data(), a.size()), norbs, norbs, View1<double>(reference.data(), norbs),
        View1<double>(u.data(), static_cast<long>(u.size())));
    using Run = std::pair<const char*, double>;
    for (const auto& [keys, tolerance] :
         {Run{"PM6 VORLAN 1SCF EIGEN VECTORS", 0.005}, Run{"PM6 VORLAN 1SCF SCFCRT=0.0001 EIGEN", 0.0005}}) {
      SCOPED_TRACE(keys);
      const std::vector<double> e = canonical_energies(keys, m.geometry);
      ASSERT_EQ(e.size(), reference.size());
      for (std::size_t k = 0; k < e.size(); ++k) EXPECT_NEAR(e[k], reference[k], tolerance) << k + 1;
    }
  }
}

// The SCF holds doubly occupied LMOs only: an odd number of electrons or a
// spin state would lose electrons, and the set-up ends the job.
// The whole SCF (density, Fock build, couplings and rotations) over the
// pair lists, as for a table beyond a quarter of the memory, with short
// cut-offs so that every distance class occurs: the table's heat exactly.
// The lists give the table's heat exactly: acetone, and a droplet of 300
// atoms, more than the columns made from the lists can hold at once.
TEST_F(VorlanScf, ListsGiveTheTablesHeat) {
  const struct {
    std::string geometry, keys;
  } cases[] = {{heats_geometry("pm6_acetone"), "PM6 VORLAN 1SCF CUTOF2=2.5 CUTOF1=3.5"},
               {droplet(100), "PM6 VORLAN 1SCF CUTOF2=5 CUTOF1=9"}};
  for (const auto& c : cases) {
    capacity_for(400);
    karvo::test::OutputFile out{"lists"};
    double heats[2];
    for (int lists = 0; lists < 2; ++lists) {
      vorlan_c::table_limit = lists ? 1.0 : 0.0;
      heats[lists] = vorlan_heat(c.keys, c.geometry);
      ASSERT_FALSE(karerr) << out.text();
      EXPECT_EQ(vorlan_c::lijbo, lists == 0);
    }
    EXPECT_NE(heats[0], 0.0);
    EXPECT_EQ(heats[1], heats[0]) << c.keys;
  }
}

// A long run shows each cycle on the screen channel (keyword LOG): its
// number, the change of the heat and the CPU time; a short one shows none.
TEST_F(VorlanScf, LongRunsShowEachCycleOnTheScreen) {
  for (const double after : {0.0, 1.0e9}) {
    progress_after_seconds = after;
    chanel_c::iw0 = 0;
    testing::internal::CaptureStderr();
    const double heat = vorlan_heat("PM6 VORLAN 1SCF", heats_geometry("pm6_acetone"));
    const std::string screen = testing::internal::GetCapturedStderr();
    chanel_c::iw0 = -1;
    progress_after_seconds = 10.0;
    ASSERT_NE(heat, 0.0);
    std::istringstream in(screen);
    int cycles = 0;
    for (std::string l; std::getline(in, l);) {
      if (l.rfind(" VORLAN CYCLE", 0) != 0) continue;
      ++cycles;
      EXPECT_EQ(std::stoi(l.substr(13, 6)), cycles) << l;
      EXPECT_NE(l.find("  DELTAE"), std::string::npos) << l;
      EXPECT_EQ(l.substr(l.size() - 8), " SECONDS") << l;
    }
    if (after == 0.0) {
      EXPECT_GT(cycles, 2) << screen;
      EXPECT_EQ(cycles, scf_cycles) << screen;
    } else {
      EXPECT_EQ(cycles, 0) << screen;
    }
  }
}

// The near pairs' integrals kept between Fock builds give the heat of
// integrals recomputed at every build, exactly, over the whole SCF with
// every distance class.
TEST_F(VorlanScf, KeptIntegralsLeaveTheHeat) {
  const std::string geometry = heats_geometry("pm6_acetone");
  const double limits[] = {1.0, 0.0};
  double heats[2];
  for (int k = 0; k < 2; ++k) {
    kept_integral_limit = limits[k];
    heats[k] = vorlan_heat("PM6 VORLAN 1SCF CUTOF2=2.5 CUTOF1=3.5", geometry);
    ASSERT_FALSE(karerr);
    EXPECT_EQ(heats[k], heats[0]) << k;
  }
  EXPECT_NE(heats[0], 0.0);
}

TEST_F(VorlanScf, OpenShellsAreRefused) {
  const std::string methyl = "C 0.0 1 0.0 1 0.0 1\nH 1.08 1 0.0 1 0.0 1\nH -0.54 1 0.935 1 0.0 1\nH -0.54 1 -0.935 1 0.0 1\n";
  const struct {
    const char* keys;
    std::string geometry;
  } cases[] = {{"PM6 VORLAN 1SCF", methyl}, {"PM6 VORLAN 1SCF OPEN(2,2)", heats_geometry("pm6_acetone")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(job(c.keys, c.geometry));
    set_up_vorlan_arrays();
    EXPECT_TRUE(karerr);
    karerr = false;
  }
}

}  // namespace
}  // namespace karvo::vorlan_test
