// Thermochemistry of FORCE THERMO jobs against the closed-form ideal-gas,
// rigid-rotor, harmonic-oscillator values the test works out from the
// printed frequencies and rotational constants; an argon atom against
// CODATA; the list of temperatures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "force_run.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/conref_c.h"
#include "modules/funcon_c.h"
#include "modules/files.h"
#include "modules/text.h"
#include "modules/molkst_c.h"
#include "vibrations/vibrations.h"

namespace karvo::vib_test {
namespace {

// The program's constants (current set): R cal/(K mol), h erg s, k erg/K,
// c cm/s, NA.
constexpr double R = 1.9872065, H = 6.6260755e-27, K = 1.3806503e-16, C = 29979245800.0, NA = 6.0221367e23;

struct Row {
  double q, h, cp, s;
};
struct Table {
  double t;
  Row vib, rot, tra;
  double hof, h, cp, s;
};

std::string fmt_count(int n) {
  std::string s = std::to_string(n);
  return std::string(3 - s.size(), ' ') + s;
}

double value(std::string w) {
  for (char& ch : w)
    if (ch == 'D') ch = 'E';
  return std::stod(w);
}

std::vector<Table> thermo_table(const Output& r) {
  std::vector<Table> v;
  for (std::size_t i = 0; i + 4 < r.lines.size(); ++i) {
    const std::string& l = r.lines[i];
    if (l.size() < 13 || l.substr(7, 6) != "  VIB.") continue;
    auto row = [&](const std::string& s, std::size_t skip) {
      std::istringstream in(s.substr(skip));
      std::string a, b, c, d;
      in >> a >> b >> c >> d;
      return Row{value(a), value(b), value(c), value(d)};
    };
    Table t;
    t.t = std::stod(l.substr(0, 7));
    t.vib = row(l, 13);
    t.rot = row(r.lines[i + 1], 13);
    t.tra = row(r.lines[i + 3], 13);
    std::istringstream in(r.lines[i + 4].substr(13));
    in >> t.hof >> t.h >> t.cp >> t.s;
    v.push_back(t);
  }
  return v;
}

// Closed-form values; frequencies in cm-1, constants a <= b <= c in cm-1
// (only b for a linear molecule), mass in amu.
Table closed_form(double t, const std::vector<double>& freq, double a, double b, double c, bool linear, double sigma,
                  double mass) {
  const double c1 = H * C / K;
  Table x{};
  x.t = t;
  x.vib.q = 1.0;
  for (double f : freq) {
    const double u = c1 * f / t, e = std::exp(-u);
    x.vib.q /= 1.0 - e;
    x.vib.h += R * t * u * e / (1.0 - e);
    x.vib.cp += R * u * u * e / ((1.0 - e) * (1.0 - e));
    x.vib.s += R * (u * e / (1.0 - e) - std::log(1.0 - e));
  }
  if (linear) {
    x.rot.q = t / (c1 * sigma * b);
    x.rot = {x.rot.q, R * t, R, R * (std::log(x.rot.q) + 1.0)};
  } else {
    x.rot.q = std::sqrt(M_PI / (a * b * c)) * std::pow(t / c1, 1.5) / sigma;
    x.rot = {x.rot.q, 1.5 * R * t, 1.5 * R, R * (std::log(x.rot.q) + 1.5)};
  }
  // Sackur-Tetrode at one atmosphere.
  const double m = mass / NA, p = 1.01325e6;
  const double qt = std::pow(2.0 * M_PI * m * K * t / (H * H), 1.5);
  x.tra = {qt, 2.5 * R * t, 2.5 * R, R * (std::log(qt * K * t / p) + 2.5)};
  x.h = x.vib.h + x.rot.h + x.tra.h;
  x.cp = x.vib.cp + x.rot.cp + x.tra.cp;
  x.s = x.vib.s + x.rot.s + x.tra.s;
  return x;
}

// Every printed row of VIB, ROT, TRA and TOT within 2 in the last printed
// digit of the closed form (partition functions: 4 significant digits).
// The translational entropy uses the program's literal constants, which
// differ from Sackur-Tetrode with its constants by up to 3e-4 over
// 200..400 K: its tolerance is 4e-4.
TEST(Thermo, ClosedFormRigidRotorHarmonicOscillator) {
  struct Mol {
    const char* name;
    int sigma;
    bool linear;
  };
  for (const Mol& mol : {Mol{"water", 2, false}, Mol{"ammonia", 3, false}, Mol{"methane", 12, false},
                         Mol{"co2", 2, true}, Mol{"hcn", 1, true}, Mol{"benzene", 12, false}}) {
    SCOPED_TRACE(mol.name);
    const Case& c = cp2k_case(mol.name, "PM6");
    const Output r = run(data_set("PM6 FORCE LARGE THERMO", c.atoms));
    const std::vector<double> all = r.frequencies();
    const int n = 3 * static_cast<int>(c.atoms.size()) - (mol.linear ? 5 : 6);
    ASSERT_GE(static_cast<int>(all.size()), n);
    const std::vector<double> freq(all.begin(), all.begin() + n);
    const std::vector<double> rc = r.abc_after("ROTATIONAL CONSTANTS IN CM(-1)");
    ASSERT_EQ(rc.size(), 3u);
    double mass = 0.0;
    for (const Atom& a : c.atoms) mass += mass_of(a.el);
    EXPECT_TRUE(r.has(mol.linear ? "MOLECULE IS LINEAR" : "MOLECULE IS NOT LINEAR"));
    EXPECT_EQ(static_cast<int>(r.number("SYMMETRY NUMBER FOR POINT-GROUP     =")), mol.sigma) << "symmetry number";
    const std::vector<Table> rows = thermo_table(r);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0].t, 298.0);
    EXPECT_EQ(rows[1].t, 200.0);
    EXPECT_EQ(rows[21].t, 400.0);
    const double h298 = closed_form(298.0, freq, rc[2], rc[1], rc[0], mol.linear, mol.sigma, mass).h;
    for (const Table& t : rows) {
      const Table x = closed_form(t.t, freq, rc[2], rc[1], rc[0], mol.linear, mol.sigma, mass);
      SCOPED_TRACE(t.t);
      for (const auto& [got, want] : {std::pair{t.vib, x.vib}, std::pair{t.rot, x.rot}, std::pair{t.tra, x.tra}}) {
        EXPECT_NEAR(got.q, want.q, 2e-4 * std::pow(10.0, std::ceil(std::log10(want.q + 1e-300))));
        EXPECT_NEAR(got.h, want.h, 2e-4);
        EXPECT_NEAR(got.cp, want.cp, 2e-4);
      }
      EXPECT_NEAR(t.vib.s, x.vib.s, 2e-4);
      EXPECT_NEAR(t.rot.s, x.rot.s, 2e-4);
      EXPECT_NEAR(t.tra.s, x.tra.s, 4e-4);
      EXPECT_NEAR(t.h, x.h, 2e-4);
      EXPECT_NEAR(t.cp, x.cp, 2e-4);
      EXPECT_NEAR(t.s, x.s, 5e-4);
      EXPECT_NEAR(t.hof, rows[0].hof + (x.h - h298) / 1000.0, 2e-3);
    }
    // Zero-point energy: half of NA h c times the sum of the frequencies.
    double sum = 0.0;
    for (double f : freq) sum += f;
    EXPECT_NEAR(r.number("ZERO POINT ENERGY"), 0.5 * NA * H * C * sum / 4.184e10, 0.001);
  }
}

// An argon atom: one energy evaluation, no vibrations or rotation, and the
// translational entropy of CODATA (154.846 J/(K mol) at 298.15 K and 1 bar,
// taken to 298 K and 1 atm: 36.98042 cal/(K mol)).
TEST(Thermo, ArgonAtomMatchesCodata) {
  const Output r = run("PM6 THERMO\nargon\n\nAr 0.0 0 0.0 0 0.0 0\n\n");
  const double s0 = 154.846 / 4.184 + 2.5 * R * std::log(298.0 / 298.15) - R * std::log(1.01325);
  const std::vector<Table> rows = thermo_table(r);
  ASSERT_FALSE(rows.empty());
  EXPECT_NEAR(rows[0].tra.s, s0, 0.001);
  EXPECT_NEAR(rows[0].tra.cp, 4.9680, 1e-4);
  EXPECT_EQ(rows[0].vib.q, 1.0);
  EXPECT_EQ(rows[0].rot.s, 0.0);
  EXPECT_NEAR(rows[0].hof, r.number("HEAT OF FORMATION ="), 1e-3);
  EXPECT_TRUE(r.has("MOLECULE IS NOT LINEAR"));
  EXPECT_TRUE(r.has("THERE ARE  0 GENUINE VIBRATIONS IN THIS SYSTEM"));
  EXPECT_FALSE(r.has("NaN"));
}

// The temperatures of THERMO(...): 298 K first, then the range.
TEST(Thermo, TemperatureList) {
  struct Row {
    const char* keys;
    std::size_t count;
    double second, last;
  };
  for (const Row& c : {Row{" FORCE THERMO", 22, 200, 400}, Row{" FORCE THERMO(300,1000)", 16, 300, 1000},
                       Row{" FORCE THERMO(298,298)", 1, 298, 298}, Row{" FORCE THERMO(50,400,25)", 14, 100, 400},
                       Row{" FORCE THERMO(100,1000,1)", 902, 100, 1000}, Row{" FORCE THERMO(250,100)", 22, 250, 450},
                       Row{" FORCE THERMO(200,300,0)", 102, 200, 300}}) {
    SCOPED_TRACE(c.keys);
    molkst_c::keywrd = std::string(c.keys) + std::string(241 - std::string(c.keys).size(), ' ');
    const std::vector<double> t = thermo_temperatures();
    ASSERT_EQ(t.size(), c.count);
    EXPECT_EQ(t[0], 298.0);
    EXPECT_EQ(t[c.count > 1 ? 1 : 0], c.second);
    EXPECT_EQ(t.back(), c.last);
  }
}

// Bad THERMO and TRANS values: the low bound raised with a warning, a
// range of 901 temperatures printed whole (TRANS=0 deletes none); TRANS=
// that would delete every mode is refused before the force constants.
TEST(Thermo, BadValuesAreMended) {
  const Case& c = cp2k_case("water", "PM6");
  const Output low = run(data_set("PM6 FORCE THERMO(50,400,25)", c.atoms));
  EXPECT_TRUE(low.has("TEMPERATURE RANGE STARTS TOO LOW, LOWER BOUND IS RESET TO 100K"));
  const std::vector<Table> rows = thermo_table(low);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[1].t, 100.0);
  const Output many = run(data_set("PM6 FORCE THERMO(100,1000,1)", c.atoms));
  EXPECT_EQ(thermo_table(many).size(), 902u);
  for (const auto& [keys, used] : {std::pair{"TRANS=0", 3}, std::pair{"TRANS=2", 1}, std::pair{"TRANS=1", 2}}) {
    SCOPED_TRACE(keys);
    const Output r = run(data_set(std::string("PM6 FORCE THERMO ") + keys, c.atoms));
    EXPECT_TRUE(r.has("THERE ARE" + fmt_count(used) + " GENUINE VIBRATIONS IN THIS SYSTEM"));
    EXPECT_TRUE(r.has(" == KARVO DONE =="));
  }
  const Output all = run(data_set("PM6 FORCE THERMO TRANS=99", c.atoms), 1);
  EXPECT_TRUE(all.has(" Keyword TRANS=99: the system has 3 vibrations; at most 2 can be deleted from the thermo calculation"));
  EXPECT_FALSE(all.has("GENUINE VIBRATIONS"));
}

// A frequency that is not a finite number gives quantities that are not,
// and a temperature of 10,000 K or more does not fit its printed field
// (asterisks were printed, exit status 0): the job ends with what they are
// (exit status 1) before their row.
TEST(Thermo, QuantitiesThatAreNotFiniteOrDoNotFitEndTheJob) {
  struct Row {
    const char* keys;
    double freq2;
    const char* said;
    bool row_298 = true;  // the rows that fit are printed before
  };
  for (const Row& c :
       {Row{" PM6 FORCE THERMO", std::nan(""),
            " A value of the thermodynamic quantities at 298.00 K is not a finite number (NaN at 1 of 16): "
            "the job ends without a result",
            false},
        Row{" PM6 FORCE THERMO(100000,200000,50000)", 2600.0,
            " A value of the thermodynamic quantities at 100000.00 K does not fit its printed field (100000. at 1 of "
            "1): the job ends without a result"}}) {
    SCOPED_TRACE(c.keys);
    const std::string out = (std::filesystem::temp_directory_path() /
                             ("karvo_thermo_" + std::to_string(c.row_298) + "_" + std::to_string(::getpid()) + ".out"))
                                .string();
    ASSERT_EQ(files::open_unit(chanel_c::iw, out, "replace"), 0);
    molkst_c::keywrd = fixed(c.keys, 241);
    molkst_c::mol_weight = 18.015;
    for (int k = 1; k <= 10; ++k) funcon_c::fpc(k) = conref_c::fpcref(1, k);
    molkst_c::karerr = false;
    reset_run_status();
    Array1<double> freq(3);
    freq(1) = 1600.0;
    freq(2) = c.freq2;
    freq(3) = 3800.0;
    thermo(9.5, 14.5, 27.0, false, 2.0, View1<double>(freq.data(), 3), 3, -54.0);
    EXPECT_TRUE(molkst_c::karerr);
    EXPECT_EQ(run_status(), 1);
    files::close_unit(chanel_c::iw);
    const std::string all = test_support::slurp(out);
    EXPECT_NE(all.find(c.said), std::string::npos) << all;
    EXPECT_EQ(all.find("*******  VIB."), std::string::npos) << all;
    EXPECT_EQ(all.find(" 298.00  VIB.") != std::string::npos, c.row_298) << all;
    std::filesystem::remove(out);
    molkst_c::karerr = false;
    reset_run_status();
  }
}

}  // namespace
}  // namespace karvo::vib_test
