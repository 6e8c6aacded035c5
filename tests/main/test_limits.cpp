// Sizes a job cannot have: coordinates beyond any structure, active spaces,
// point counts and systems too large for the memory, a memory limit below
// what the linear-algebra library needs, spin components beyond the
// electrons, electrons beyond the orbitals, a microstate count beyond its
// block.  Each run ends within its CPU time with its message and an exit
// status (no signal, no abort); the data set after the case runs where the
// case lets the run go on; the run writes no file but its job's own.
//
// Cases with a memory limit run under an address-space limit set in the
// child.  The sanitizer build cannot start under such a limit (its shadow
// memory alone passes it), so there the limit becomes a cap on the size of
// one allocation where that shows the same fault, and the case is skipped
// where it does not.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;
using namespace karvo::test_support;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

const std::string water_atoms = "O 0.000 0.000 0.000\nH 0.957 0.000 0.000\nH -0.240 0.927 0.000\n";
const std::string benzene_atoms =
    "C 1.397000 0.000000 0\nC 0.698500 1.209837 0\nC -0.698500 1.209837 0\nC -1.397000 0.000000 0\n"
    "C -0.698500 -1.209837 0\nC 0.698500 -1.209837 0\nH 2.481000 0.000000 0\nH 1.240500 2.148609 0\n"
    "H -1.240500 2.148609 0\nH -2.481000 0.000000 0\nH -1.240500 -2.148609 0\nH 1.240500 -2.148609 0\n";

const std::string formaldehyde_atoms = "C 0 0 0\nO 1.22 0 0\nH -0.55 0.94 0\nH -0.55 -0.94 0\n";

// The refusal of n_e electrons in the six orbitals of water.
std::vector<std::string> beyond_the_orbitals(int n_e) {
  return {" NUMBER OF DOUBLY FILLED PLUS PARTLY FILLED LEVELS", " GREATER THAN TOTAL NUMBER OF ORBITALS.",
          "           Number of electrons in system =" + std::string(11 - std::to_string(n_e).size(), ' ') +
              std::to_string(n_e),
          "           Number of orbitals            =          6"};
}

std::string data_set(const std::string& keys, const std::string& title, const std::string& atoms) {
  return keys + "\n" + title + "\n\n" + atoms + "\n";
}
std::string water(const std::string& keys, const std::string& title = "water") {
  return data_set(keys, title, water_atoms);
}
// The data set that must still run after the case.
const std::string last = water("PM6 1SCF", "still runs after the hostile one");

// A box of n waters 3.1 Angstrom apart.
std::string water_box(int n) {
  std::string s;
  const int side = static_cast<int>(std::cbrt(n)) + 1;
  int made = 0;
  for (int i = 0; i < side && made < n; ++i)
    for (int j = 0; j < side && made < n; ++j)
      for (int k = 0; k < side && made < n; ++k, ++made) {
        const double x = 3.1 * i, y = 3.1 * j, z = 3.1 * k;
        s += "O " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
        s += "H " + std::to_string(x + 0.957) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
        s += "H " + std::to_string(x - 0.240) + " " + std::to_string(y + 0.927) + " " + std::to_string(z) + "\n";
      }
  return s;
}

struct Limit {
  const char* name;
  std::string input;
  long address_space_kb;          // limit of the run, 0 none
  long sanitized_allocation_mb;   // with a limit, in the sanitizer build: the cap on one allocation, 0 skip the case
  std::vector<std::string> out;   // texts of the output file, in this order
  std::vector<std::string> absent;
  bool last_runs;
};

const std::string pdb_hydrogen_at_infinity =
    "PM6 0SCF PDBOUT\nmethionine atoms, one at 1e400\n\n"
    "ATOM      1  N   MET A  41       1.177 -10.035  -3.493  1.00  2.04           N\n"
    "ATOM      2  HA  MET A  41      1e400  -7.946  -3.376  1.00  1.67           H\n\n";

const std::vector<Limit>& cases() {
  static const std::vector<Limit> all = {
      // The own form and the PDB records refuse what no structure holds: the
      // near-atom search once doubled its reach without end on them.
      {"pdb_coordinate_infinite", water("PM6 1SCF") + pdb_hydrogen_at_infinity + last, 0, 0,
       {" Atom    2 has a coordinate out of range: '1E400'", " Line :'ATOM      2  HA  MET A  41      1e400"}, {}, true},
      {"own_form_coordinate_absurd",
       water("PM6 1SCF") + data_set("PM6 0SCF PDBOUT", "one hydrogen 1e300 away", "N 0 0 0\nH 1e300 0 0\n") + last, 0, 0,
       {" Atom    2 has a coordinate out of range: '1E300'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"}, {}, true},
      {"zmatrix_coordinate_infinite",
       water("PM6 1SCF") + "PM6 0SCF AIGIN\nGaussian Z-matrix, a bond of 1e400\n\nO\nH 1 0.96\nH 1 1.0e400 2 104.5\n\n" + last,
       0, 0, {" ATOM   3 HAS A COORDINATE OUT OF RANGE", " THE GEOMETRY DATA-SET CONTAINED  1 ERRORS"}, {}, true},
      // Pair counts beyond the int range: formed in 64 bits, refused.  (Ten
      // electrons of each spin in 20 M.O.s: C(20,10)^2 pairs.)
      {"ci_active_space_20_10", data_set("PM6 1SCF C.I.=(20,10)", "benzene", benzene_atoms) + last, 0, 0,
       {"  Too many configurations requested", "  Number requested: 34134779536"}, {}, true},
      // Up to triple excitations of 11 electrons of each spin in 22 M.O.s:
      // the sum of C(11,a)^2 C(11,b)^2 over a + b <= 3, counted from the
      // strings without a scan of the pairs.
      {"ci_triples_22", data_set("PM6 1SCF C.I.=22 CISDT GEO-OK", "benzene", benzene_atoms) + last, 0, 0,
       {"  Too many configurations requested", "  Number requested: 807434"}, {}, true},
      // The ESP layers are sized before the first point is made.
      {"esp_nsurf", water("PM6 1SCF ESP NSURF=99999999") + last, 0, 0,
       {" ERROR - TO MANY POINTS GENERATED IN SURFAC", "     REDUCE NSURF, SCALE, DEN, OR SCINCR", " NSURF=  99999999"},
       {}, true},
      // Grid and path point counts, sized before the first point.
      {"grid_points",
       "PM6 STEP1=0.1 STEP2=5 POINT1=99999 POINT2=99999\nwater grid\n\nO\nH 0.96 -1 0 0 0 0 1 0 0\n"
       "H 0.96 1 104.5 -1 0 0 1 2 0\n\n" + last,
       0, 0, {" Not enough memory for a grid of POINT1=99999 by POINT2=99999 points", " Reduce POINT1 or POINT2."}, {},
       true},
      {"path_points",
       "PM6 STEP=0.01 POINT=20000000\nwater path\n\nO\nH 0.96 -1 0 0 0 0 1 0 0\nH 0.96 1 104.5 1 0 0 1 2 0\n\n" + last,
       400000, 0, {" Not enough memory for a path of POINT=20000000 points", " Reduce POINT=."}, {}, true},
      // 50,700 atoms: the matrices over all orbitals pass the int range; the
      // estimate ends the job before any is made.
      {"system_beyond_int_range", data_set("PM6 1SCF", "16900 waters", water_box(16900)) + last, 0, 0,
       {" The system is too large for a calculation over all its orbitals at once", " Orbitals:   101400",
        "Use keyword VORLAN"},
       {}, true},
      // 900 atoms under 300 MB: the estimate passes what the limit leaves.
      {"memory_estimate", data_set("PM6 1SCF", "300 waters", water_box(300)) + last, 300000, 0,
       {" Not enough memory for the matrices of this calculation", " Memory needed, estimated:", " Memory available:",
        "Use keyword VORLAN"},
       {}, true},
      // 9,000 atoms of VORLAN under 400 MB: the arrays' estimate passes what
      // the limit leaves, and the job ends before any is made.
      {"vorlan_memory_estimate", data_set("PM6 1SCF VORLAN", "3000 waters", water_box(3000)) + last, 400000, 0,
       {" Not enough memory for the VORLAN arrays of this calculation", " Memory needed, estimated:",
        " Memory available:", "Run the job where more memory is available."},
       {}, true},
      // A refused job's microstate count once sized the next job's symmetry
      // labels (5 GB for water).
      {"refused_ci_then_water", data_set("PM6 1SCF C.I.=16", "benzene", benzene_atoms) + last, 3000000, 3000,
       {"  Too many configurations requested"}, {"Unable to allocate memory"}, true},
      // The library's work area does not fit: it used to retry for ever.
      {"blas_work_area", water("PM6 1SCF") + last, 150000, 100,
       {" Not enough memory for the work area of the linear-algebra library", "raise the memory limit (ulimit -v)"},
       {"== KARVO DONE =="}, false},
      // A spin component beyond the electrons' own, refused as read.
      {"ms_beyond_the_electrons", water("PM6 1SCF MS=99999") + last, 0, 0,
       {"           Number of electrons in system =    8", "Correct the error and re-submit"}, {}, true},
      // More electrons than the orbitals hold (13 and 1008 in water's six),
      // whatever the wavefunction.
      {"electrons_beyond_the_orbitals", water("PM6 1SCF CHARGE=-5") + last, 0, 0, beyond_the_orbitals(13),
       {}, true},
      {"electrons_far_beyond_the_orbitals_ci", water("PM6 1SCF CHARGE=-1000 C.I.=2") + last, 0, 0,
       beyond_the_orbitals(1008), {}, true},
      {"electrons_beyond_the_orbitals_rhf_open_shell", water("PM6 1SCF CHARGE=-5 RHF OPEN(1,1)") + last, 0, 0,
       beyond_the_orbitals(13), {}, true},
      // Twelve electrons fill water's orbitals: a spin component of -1
      // leaves seven of beta spin.
      {"beta_electrons_beyond_the_orbitals", water("PM6 1SCF CHARGE=-4 UHF MS=-1") + last, 0, 0,
       {" SPIN STATE NOT POSSIBLE WITH THE ELECTRONS AND ORBITALS OF THIS SYSTEM", "  Beta levels occupied:     7"},
       {}, true},
      // MICROS=n sized its arrays (two of 16 GB here) before the block was found
      // to hold one microstate.
      {"micros_count_beyond_the_block",
       data_set("AM1 1SCF C.I.=2 MICROS=2000000000", "formaldehyde", formaldehyde_atoms) + "MICROS\n0101\n\n" + last,
       3000000, 3000, {" MICROS=2000000000 BUT THE BLOCK HOLDS 1 MICROSTATES: GIVE THE NUMBER OF ITS LINES"},
       {"memory assignment"}, true},
  };
  return all;
}

// Runs the program in dir on job.kar under the limit and a CPU limit of
// cpu_s (see BoundedRun); the wait status.
int run_limited(const fs::path& dir, long address_space_kb, long allocation_mb, int cpu_s) {
  BoundedRun child(cpu_s, [&] {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    if (!std::freopen("/dev/null", "r", stdin) || !std::freopen("stdout.txt", "w", stdout) ||
        !std::freopen("stderr.txt", "w", stderr))
      ::_exit(126);
    if (sanitized && address_space_kb > 0) {
      std::string o = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
      o += ":allocator_may_return_null=1:max_allocation_size_mb=" + std::to_string(allocation_mb);
      ::setenv("ASAN_OPTIONS", o.c_str(), 1);
    } else if (address_space_kb > 0) {
      const rlimit r{static_cast<rlim_t>(address_space_kb) * 1024, static_cast<rlim_t>(address_space_kb) * 1024};
      if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(126);
    }
    ::setenv("OPENBLAS_NUM_THREADS", "1", 1);
    ::execl(KARVO_BINARY, KARVO_BINARY, "job.kar", static_cast<char*>(nullptr));
    ::_exit(127);
  });
  return child.wait();
}

class SizeLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(SizeLimit, EndsTheJobWithItsMessage) {
  const Limit& c = GetParam();
  if (sanitized && c.address_space_kb > 0 && c.sanitized_allocation_mb == 0)
    GTEST_SKIP() << "shows only under an address-space limit, which the sanitizer build cannot run under";
  const fs::path dir = scratch_folder("karvo_limits_", c.name, "run");
  std::ofstream(dir / "job.kar") << c.input;
  // (the slowest, system_beyond_int_range, takes 14 to 16 s of CPU time under the sanitizers)
  const int status = run_limited(dir, c.address_space_kb, c.sanitized_allocation_mb, 150);
  const std::string out = slurp(dir / "job.out"), err = slurp(dir / "stderr.txt");
  // A job that ended with an error may give status 1; never a signal.
  EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1))
      << "status " << status << "\n" << err << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  // (The sanitizer's warning of an allocation it refused under the cap is
  // no fault.)
  for (const char* bad : {"terminate called", "runtime error", "ERROR: AddressSanitizer", "internal error"})
    EXPECT_EQ(err.find(bad), std::string::npos) << err;
  const std::vector<std::string> lines = lines_of(out);
  expect_in_order(lines, c.out, out);
  for (const std::string& a : c.absent) EXPECT_EQ(out.find(a), std::string::npos) << "holds [" << a << "]\n" << out;
  if (c.last_runs) expect_last_data_set_runs(lines, out);
  // Only the job's own files, and no working or stop file left.
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string f = e.path().filename().string();
    EXPECT_TRUE(f.rfind("job.", 0) == 0 || f == "stdout.txt" || f == "stderr.txt") << f;
  }
  EXPECT_FALSE(fs::exists(dir / "job.temp"));
  EXPECT_FALSE(fs::exists(dir / "job.end"));
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeLimit, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Limit>& i) { return std::string(i.param.name); });

}  // namespace
