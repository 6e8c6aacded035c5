// The potential restart file: a job resumed from the dump of any phase-1
// function or phase-2 tenth gives the uninterrupted potentials; a missing,
// short or foreign file is reported and the potential computed afresh.
#include <fstream>

#include "esp_fixture.h"
#include "modules/files.h"

namespace karvo::esp_test {
namespace {

class Restart : public EspTest {
 protected:
  void SetUp() override {
    EspTest::SetUp();
    molecule({{8, 0.0, 0.0, 0.0}, {6, 1.25, 0.1, -0.2}, {1, -0.5, 0.8, 0.1}, {1, 1.8, -0.8, 0.4}}, 5);
    std::vector<std::array<double, 3>> pts;
    for (int k = 0; k < 95; ++k)
      pts.push_back({2.5 * std::cos(0.37 * k), 2.5 * std::sin(0.37 * k), 0.05 * k - 2.0});
    points(pts);
    elesn();  // builds the basis and the density; its own potentials are the reference
    full.assign(esp_c::es.begin(), esp_c::es.begin() + esp_c::nesp);
    molkst_c::keywrd = fixed(" 1SCF ESP ESPRST", 241);
  }
  std::vector<double> es() const { return {esp_c::es.begin(), esp_c::es.begin() + esp_c::nesp}; }
  void clear() {
    for (int k = 1; k <= esp_c::nesp; ++k) esp_c::es(k) = 0.0;
  }
  void dump(int mark, int count, const std::vector<double>& v, int values) {
    files::open_unit(chanel_c::iesr, trim(chanel_c::esr_fn), "replace", "unformatted");
    files::Record h;
    h.i4(mark).i4(count);
    files::write_record(chanel_c::iesr, h);
    for (int k = 0; k < values; ++k) {
      files::Record r;
      r.r8(v[k]);
      files::write_record(chanel_c::iesr, r);
    }
    files::close_unit(chanel_c::iesr);
  }
  std::string output() {
    files::flush_unit(chanel_c::iw);
    std::ifstream in(dir + "/job.out");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::vector<double> full;
};

TEST_F(Restart, ResumedFromEveryDumpGivesTheUninterruptedPotential) {
  using namespace esp_c;
  const int all = isc;
  ASSERT_EQ(all, 4);
  // Phase 1 stopped after s function l: the dump that run leaves behind.
  for (int l = 1; l <= all; ++l) {
    molkst_c::keywrd = fixed(" 1SCF ESP", 241);
    clear();
    isc = l;
    naicas();
    isc = all;
    molkst_c::keywrd = fixed(" 1SCF ESP ESPRST", 241);
    clear();
    naicas();
    naicap();
    const auto v = es();
    for (int k = 0; k < nesp; ++k) ASSERT_NEAR(v[k], full[k], 1.0e-12) << "function " << l << " point " << k + 1;
  }
  // Phase 2 after each tenth: points done so far hold their final sums.
  molkst_c::keywrd = fixed(" 1SCF ESP", 241);
  clear();
  naicas();
  const auto phase1 = es();
  for (int count = 9; count <= 90; count += 9) {
    std::vector<double> state(phase1);
    for (int k = 0; k < count; ++k) state[k] = full[k];
    dump(2 * all, count, state, nesp);
    molkst_c::keywrd = fixed(" 1SCF ESP ESPRST", 241);
    clear();
    naicas();
    naicap();
    const auto v = es();
    for (int k = 0; k < nesp; ++k) ASSERT_NEAR(v[k], full[k], 1.0e-12) << "count " << count << " point " << k + 1;
  }
  EXPECT_EQ(output().find("computed afresh"), std::string::npos);
}

TEST_F(Restart, MissingShortOrForeignFilesStartAfresh) {
  using namespace esp_c;
  struct Case {
    int mark, count, values;
    const char* says;
  } cases[] = {{0, 0, -1, "cannot be opened"},
               {2 * isc, 40, 30, "is too short for this job"},
               {2 * isc, 40, 96, "does not belong to this job"},
               {17, 0, 95, "does not belong to this job"},
               {2 * isc, 200, 95, "does not belong to this job"}};
  for (const Case& k : cases) {
    std::filesystem::remove(trim(chanel_c::esr_fn));
    if (k.values >= 0) dump(k.mark, k.count, std::vector<double>(200, 1.0), k.values);
    clear();
    naicas();
    naicap();
    const auto v = es();
    for (int i = 0; i < nesp; ++i) ASSERT_NEAR(v[i], full[i], 1.0e-12) << k.says;
    EXPECT_NE(output().find(std::string("ESPRST: the potential restart file ") + trim(chanel_c::esr_fn) + " " + k.says),
              std::string::npos)
        << k.says;
  }
}

}  // namespace
}  // namespace karvo::esp_test
