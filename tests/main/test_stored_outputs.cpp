// Whole-job outputs against outputs stored from an earlier build: every data
// set of tests/jobs and examples, and geometry-only jobs on proteins of about
// 1,000 and 5,000 atoms and on symmetric grids of water molecules (made here
// from the interleukin-2 structure in data/).  The store (data/stored_outputs/,
// one text file per written file) holds each output with its dates masked and
// the figures of its time lines dropped; a written file must have the same
// lines, the same words, and every number within one unit of its last printed
// digit (see text_compare.h), so that another processor's BLAS kernels pass
// and a real change shows as a line diff.  With KARVO_STORE_OUTPUTS set the
// test writes the running build's texts into the store instead of comparing
// (see data/README.md).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "test_name.h"
#include "text_compare.h"

namespace fs = std::filesystem;

namespace {

const fs::path source_dir = KARVO_SOURCE_DIR;
const fs::path store = source_dir / "tests" / "main" / "data" / "stored_outputs";

std::vector<std::string> read_lines(const fs::path& p) {
  std::vector<std::string> v;
  std::ifstream in(p, std::ios::binary);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A record of unformatted output as text: its byte count, and its
// contents as 8-byte reals to six figures (the integers and texts of such
// files are steady; the reals may move in their last bits).
void binary_lines(const std::string& data, std::vector<std::string>& out) {
  std::size_t p = 0;
  char buf[64];
  while (p + 4 <= data.size()) {
    std::uint32_t n = 0;
    std::memcpy(&n, data.data() + p, 4);
    if (p + 8 + n > data.size()) break;
    std::snprintf(buf, sizeof buf, "record of %u bytes", n);
    out.emplace_back(buf);
    std::string l;
    for (std::size_t k = 0; k + 8 <= n; k += 8) {
      double v;
      std::memcpy(&v, data.data() + p + 4 + k, 8);
      std::snprintf(buf, sizeof buf, " %.5e", v);
      l += buf;
      if (l.size() > 100) out.push_back(std::move(l)), l.clear();
    }
    if (!l.empty()) out.push_back(std::move(l));
    p += 8 + n;
  }
  if (p != data.size()) {
    std::snprintf(buf, sizeof buf, "%zu bytes not in records", data.size() - p);
    out.emplace_back(buf);
  }
}

// A written file as the text that is stored and compared: dates masked,
// the figures of time lines dropped, unformatted files as their records.
std::vector<std::string> steady_text(const fs::path& p) {
  const std::string data = read_file(p);
  std::vector<std::string> out;
  // Restart records carry the run's CPU times: only their size is steady.
  if (p.extension() == ".res") {
    out.push_back("size " + std::to_string(data.size()));
    return out;
  }
  if (data.find('\0') != std::string::npos) {
    binary_lines(data, out);
    return out;
  }
  static const std::regex date("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}");
  std::istringstream in(data);
  std::string l;
  while (std::getline(in, l)) {
    if (std::count(l.begin(), l.end(), ':') >= 2) l = std::regex_replace(l, date, "<date>");
    // The auxiliary file's speed line exists only in runs of over a second.
    if (l.find("CPU_TIME:ARBITRARY_UNITS") != std::string::npos) continue;
    if (l.find("TIME") != std::string::npos)
      std::erase_if(l, [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ' '; });
    // and the words of a time of a minute or more
    if (l.rfind("COMPUTATIONTIME=", 0) == 0) l = "COMPUTATIONTIME=SECONDS";
    // and its CPU time's exponent sign
    if (l.find("CPU_TIME:") != std::string::npos) std::erase_if(l, [](char c) { return c == '+' || c == '-'; });
    while (!l.empty() && (l.back() == ' ' || l.back() == '\r')) l.pop_back();
    out.push_back(l);
  }
  return out;
}

// The stored texts: "group/file" (group "examples", "generated" or
// "jobs/NAME") to the file under data/stored_outputs.
std::map<std::string, fs::path> stored() {
  std::map<std::string, fs::path> m;
  if (!fs::exists(store)) return m;
  for (auto& e : fs::recursive_directory_iterator(store))
    if (e.is_regular_file()) m[fs::relative(e.path(), store).generic_string()] = e.path();
  return m;
}

// Groups: "jobs:NAME" for a job folder, "examples", "generated".  Those of
// the store are compared (job folders added later have no stored outputs);
// when the store is being written, every folder that is not pending.
std::vector<std::string> groups() {
  std::set<std::string> g;
  const char* to = std::getenv("KARVO_STORE_OUTPUTS");
  if (to && *to) {
    g = {"examples", "generated"};
    for (auto& e : fs::directory_iterator(source_dir / "tests" / "jobs")) {
      const fs::path d = e.path();
      if (!e.is_directory() || !fs::exists(d / "expect")) continue;
      bool pending = false;
      for (const auto& l : read_lines(d / "expect")) pending = pending || l.rfind("pending", 0) == 0;
      if (!pending) g.insert("jobs:" + d.filename().string());
    }
  } else {
    for (const auto& [name, path] : stored()) {
      const std::string dir = name.substr(0, name.rfind('/'));
      g.insert(dir.rfind("jobs/", 0) == 0 ? "jobs:" + dir.substr(5) : dir);
    }
  }
  return {g.begin(), g.end()};
}

// ---- the generated data sets ------------------------------------------------

struct Atom {
  std::string el;
  double x, y, z;
};

std::vector<Atom> protein() {
  std::vector<Atom> v;
  auto lines = read_lines(source_dir / "tests" / "main" / "data" / "interleukin2.xyz");
  for (std::size_t i = 2; i < lines.size(); ++i) {
    std::istringstream s(lines[i]);
    Atom a;
    if (s >> a.el >> a.x >> a.y >> a.z) v.push_back(a);
  }
  return v;
}

std::string atom_line(const Atom& a, double dx, double dy, double dz) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%-2s %11.4f 1 %11.4f 1 %11.4f 1\n", a.el.c_str(), a.x + dx, a.y + dy, a.z + dz);
  return buf;
}

// One file of several data sets (keyword lines given) on the same atoms.
void write_jobs(const fs::path& p, const std::vector<std::string>& keywords, const std::string& title,
                const std::string& atoms) {
  std::ofstream out(p);
  for (std::size_t k = 0; k < keywords.size(); ++k) {
    if (k > 0) out << "\n";
    out << keywords[k] << "\n" << title << "\n" << "\n" << atoms;
  }
}

void make_generated(const fs::path& dir) {
  const auto il2 = protein();
  ASSERT_EQ(il2.size(), 2084u);
  // The first 1,000 atoms: the chain from the N terminus with hydrogens.
  std::string a1000;
  for (std::size_t i = 0; i < 1000; ++i) a1000 += atom_line(il2[i], 0, 0, 0);
  write_jobs(dir / "protein_1000.kar", {" AM1 0SCF", " AM1 0SCF NOMM", " PM6 0SCF XYZ MMOK"},
             "interleukin-2, first 1000 atoms", a1000);
  // 5,000 atoms: two whole copies side by side and the first 832 atoms of a third.
  std::string a5000;
  for (int copy = 0; copy < 3; ++copy)
    for (std::size_t i = 0; i < il2.size() && (copy < 2 || i < 832); ++i)
      a5000 += atom_line(il2[i], copy == 1 ? 44.0 : 0.0, copy == 2 ? 46.0 : 0.0, 0.0);
  write_jobs(dir / "protein_5000.kar", {" AM1 0SCF", " PM3 0SCF NOMM XYZ"}, "interleukin-2, tiled to 5000 atoms",
             a5000);
  // A corner of the protein with the distance table and a close pair.
  std::string a40;
  for (std::size_t i = 0; i < 40; ++i) a40 += atom_line(il2[i], 0, 0, 0);
  a40 += atom_line({"H", il2[5].x + 0.15, il2[5].y, il2[5].z}, 0, 0, 0);
  write_jobs(dir / "corner.kar", {" MNDO 0SCF PRTINT", " MNDO 0SCF GEO-OK NOMM"}, "interleukin-2, first 40 atoms",
             a40);
  // The same corner without the close pair through one SCF: the final
  // print with the molecular dimensions and the bond-order request.
  std::string a40_scf;
  for (std::size_t i = 0; i < 40; ++i) a40_scf += atom_line(il2[i], 0, 0, 0);
  write_jobs(dir / "corner_scf.kar", {" MNDO 1SCF BONDS GEO-OK"}, "interleukin-2, first 40 atoms", a40_scf);
  // 6 x 6 x 6 water molecules in one orientation on a cubic grid (C2v), and
  // 6 x 5 x 4 of them (a less regular box of the same group).
  for (int shape = 0; shape < 2; ++shape) {
    const int nx = 6, ny = shape ? 5 : 6, nz = shape ? 4 : 6;
    std::string w;
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j)
        for (int k = 0; k < nz; ++k) {
          const double x = 3.1 * i, y = 3.1 * j, z = 3.1 * k;
          w += atom_line({"O", x, y, z}, 0, 0, 0);
          w += atom_line({"H", x + 0.7572, y, z + 0.5865}, 0, 0, 0);
          w += atom_line({"H", x - 0.7572, y, z + 0.5865}, 0, 0, 0);
        }
    write_jobs(dir / (shape ? "water_box.kar" : "water_cube.kar"), {" PM6 0SCF", " PM6 0SCF XYZ"},
               "water molecules on a grid", w);
  }
  // The grid's water molecules within 12 Angstrom of the centre: the moments
  // of inertia agree by accident, and the point group comes from the
  // distance-weighted moments.
  std::string drop;
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j)
      for (int k = -4; k <= 4; ++k) {
        const double x = 3.1 * i, y = 3.1 * j, z = 3.1 * k;
        if (x * x + y * y + z * z > 144.0) continue;
        drop += atom_line({"O", x, y, z}, 0, 0, 0);
        drop += atom_line({"H", x + 0.7572, y, z + 0.5865}, 0, 0, 0);
        drop += atom_line({"H", x - 0.7572, y, z + 0.5865}, 0, 0, 0);
      }
  write_jobs(dir / "droplet.kar", {" PM6 0SCF"}, "a droplet of water molecules", drop);
}

// ---- running a group ----------------------------------------------------------

// The jobs run on the baseline kernels that every x86-64 processor executes:
// OpenBLAS's Prescott kernels, the program's own vector paths off and the C
// library's mathematical functions without FMA.  Outputs that follow rounding
// beyond their printed digits (optimised geometries, the order of equal
// distances, the signs of degenerate vectors) are then the same on every
// machine, whatever kernels the rest of the suite runs on.
const char* const baseline = "OPENBLAS_CORETYPE=Prescott KARVO_NO_AVX=1 GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4 ";

void run(const fs::path& work, const std::string& name) {
  std::string cmd = "cd '" + work.string() + "' && " + baseline + "'" + KARVO_BINARY + "' " + name +
                    " < /dev/null > stdout.txt 2> stderr.txt";
  // Any exit status of the program's own (the job tests check which); never
  // a signal or the time limit.
  // (the slowest group, "generated", takes 45 to 60 s of CPU time under the sanitizers)
  const int rc = karvo::test_support::run_bounded(cmd, 450);
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) <= 2) << "karvo " << name << " ended with " << rc;
}

// Runs the group in a scratch folder; returns the steady text of each file
// it wrote.
std::map<std::string, std::vector<std::string>> run_group(const std::string& group, const fs::path& work) {
  fs::remove_all(work);
  fs::create_directories(work);
  fs::path src;
  if (group == "generated")
    make_generated(work);
  else
    src = group == "examples" ? source_dir / "examples" : source_dir / "tests" / "jobs" / group.substr(5);
  if (!src.empty())
    for (auto& e : fs::directory_iterator(src))
      fs::copy(e.path(), work / e.path().filename(), fs::copy_options::recursive);
  // The data sets in the order the job folder gives, or all in name order.
  std::vector<std::string> runs;
  if (fs::exists(work / "expect"))
    for (const auto& l : read_lines(work / "expect"))
      if (l == "run" || l.rfind("run ", 0) == 0) runs.push_back(l.size() > 4 ? l.substr(4) : "");
  std::map<std::string, std::string> before;
  for (auto& e : fs::directory_iterator(work))
    if (e.is_regular_file()) before[e.path().filename().string()] = read_file(e.path());
  if (runs.empty())
    for (auto& [name, text] : before)
      if (fs::path(name).extension() == ".kar") runs.push_back(name);
  for (const auto& r : runs) run(work, r);
  std::map<std::string, std::vector<std::string>> texts;
  const std::string prefix = group.rfind("jobs:", 0) == 0 ? "jobs/" + group.substr(5) : group;
  for (auto& e : fs::directory_iterator(work)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name == "stdout.txt" || name == "stderr.txt") continue;
    auto b = before.find(name);
    if (b != before.end() && b->second == read_file(e.path())) continue;
    texts[prefix + "/" + name] = steady_text(e.path());
  }
  return texts;
}

void write_lines(const fs::path& p, const std::vector<std::string>& lines) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  for (const auto& l : lines) out << l << "\n";
}

class StoredOutput : public ::testing::TestWithParam<std::string> {};

TEST_P(StoredOutput, SameAsStored) {
  const std::string group = GetParam();
  const std::string prefix = group.rfind("jobs:", 0) == 0 ? "jobs/" + group.substr(5) : group;
  const fs::path work =
      fs::temp_directory_path() / ("karvo_stored_" + prefix.substr(prefix.rfind('/') + 1) + "_" + std::to_string(::getpid()));
  const auto got = run_group(group, work);
  if (const char* to = std::getenv("KARVO_STORE_OUTPUTS"); to && *to) {
    fs::remove_all(store / prefix);
    for (const auto& [name, text] : got) write_lines(store / name, text);
    fs::remove_all(work);
    return;
  }
  const auto want = stored();
  std::set<std::string> names;
  for (const auto& [name, path] : want)
    if (name.rfind(prefix + "/", 0) == 0) names.insert(name);
  for (const auto& [name, text] : got) names.insert(name);
  for (const auto& name : names) {
    auto w = want.find(name);
    auto g = got.find(name);
    if (w == want.end())
      ADD_FAILURE() << name << " is written but not stored";
    else if (g == got.end())
      ADD_FAILURE() << name << " is stored but not written";
    else if (const std::string diff = karvo::test_support::text_diff(read_lines(w->second), g->second); !diff.empty())
      ADD_FAILURE() << name << " differs from the stored output (the run is kept in " << work << "):\n" << diff;
  }
  if (!HasFailure()) fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(All, StoredOutput, ::testing::ValuesIn(groups()), karvo::test_support::ParamName());

}  // namespace

namespace {

// The program reads 80 columns of a data set's lines: an example whose line
// is longer loses its end in the output.
TEST(Examples, LinesFitInEightyColumns) {
  for (auto& e : fs::directory_iterator(source_dir / "examples")) {
    if (e.path().extension() != ".kar") continue;
    int n = 0;
    for (const auto& l : read_lines(e.path())) {
      ++n;
      EXPECT_LE(l.size(), 80u) << e.path().filename().string() << " line " << n << ": " << l;
    }
  }
}

}  // namespace
