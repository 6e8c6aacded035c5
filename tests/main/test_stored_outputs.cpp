// Whole-job outputs against outputs stored from an earlier build: every data
// set of tests/jobs and examples, and geometry-only jobs on proteins of about
// 1,000 and 5,000 atoms and on symmetric grids of water molecules (made here
// from the interleukin-2 structure in data/).  Dates and the figures on time
// lines are masked; everything else must agree byte for byte.  The store
// (data/stored_outputs.txt) holds a 64-bit FNV-1a hash of every file a group
// of jobs writes (a time line keeps only its words).  With KARVO_STORE_OUTPUTS
// set the test appends the hashes of the running build to that file instead
// of comparing (see data/README.md).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_name.h"

namespace fs = std::filesystem;

namespace {

const fs::path source_dir = KARVO_SOURCE_DIR;
const fs::path store = source_dir / "tests" / "main" / "data" / "stored_outputs.txt";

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

// Hash of a file with its dates and the figures of its time lines masked.
std::string steady_hash(const fs::path& p) {
  static const std::regex date("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}");
  std::uint64_t h = 1469598103934665603ull;
  auto add = [&](const std::string& s) {
    for (unsigned char c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
  };
  std::istringstream in(read_file(p));
  std::string l;
  while (std::getline(in, l)) {
    if (std::count(l.begin(), l.end(), ':') >= 2) l = std::regex_replace(l, date, "<date>");
    // The auxiliary file's speed line exists only in runs of over a second.
    if (l.find("CPU_TIME:ARBITRARY_UNITS") != std::string::npos) continue;
    if (l.find("TIME") != std::string::npos)
      std::erase_if(l, [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == ' '; });
    // and its CPU time's exponent sign
    if (l.find("CPU_TIME:") != std::string::npos) std::erase_if(l, [](char c) { return c == '+' || c == '-'; });
    add(l);
    add("\n");
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// The stored hashes: "group/file hash" per line.
std::map<std::string, std::string> stored() {
  std::map<std::string, std::string> m;
  for (const auto& l : read_lines(store)) {
    if (l.empty() || l[0] == '#') continue;
    auto sp = l.find(' ');
    m[l.substr(0, sp)] = l.substr(sp + 1);
  }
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
    for (const auto& [name, hash] : stored()) {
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

void run(const fs::path& work, const std::string& name) {
  std::string cmd = "cd '" + work.string() + "' && timeout 300 '" + KARVO_BINARY + "' " + name +
                    " < /dev/null > stdout.txt 2> stderr.txt";
  { const int rc = std::system(cmd.c_str()); EXPECT_TRUE(WIFEXITED(rc) && (WEXITSTATUS(rc) == 0 || WEXITSTATUS(rc) == 1)) << "karvo " << name << " ended with " << rc; }
}

// Runs the group in a scratch folder; returns the hashes of the files it wrote.
std::map<std::string, std::string> run_group(const std::string& group, const fs::path& work) {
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
  std::map<std::string, std::string> hashes;
  const std::string prefix = group.rfind("jobs:", 0) == 0 ? "jobs/" + group.substr(5) : group;
  for (auto& e : fs::directory_iterator(work)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name == "stdout.txt" || name == "stderr.txt") continue;
    auto b = before.find(name);
    if (b != before.end() && b->second == read_file(e.path())) continue;
    // Restart records carry the run's CPU times: only their size is steady.
    hashes[prefix + "/" + name] = e.path().extension() == ".res" ? "size " + std::to_string(fs::file_size(e.path()))
                                                                 : steady_hash(e.path());
  }
  return hashes;
}

class StoredOutput : public ::testing::TestWithParam<std::string> {};

TEST_P(StoredOutput, SameAsStored) {
  const std::string group = GetParam();
  const std::string prefix = group.rfind("jobs:", 0) == 0 ? "jobs/" + group.substr(5) : group;
  const fs::path work =
      fs::temp_directory_path() / ("karvo_stored_" + prefix.substr(prefix.rfind('/') + 1) + "_" + std::to_string(::getpid()));
  const auto got = run_group(group, work);
  if (const char* to = std::getenv("KARVO_STORE_OUTPUTS"); to && *to) {
    std::ofstream out(to, std::ios::app);
    for (const auto& [name, hash] : got) out << name << " " << hash << "\n";
    fs::remove_all(work);
    return;
  }
  const auto want = stored();
  std::set<std::string> names;
  for (const auto& [name, hash] : want)
    if (name.rfind(prefix + "/", 0) == 0) names.insert(name);
  for (const auto& [name, hash] : got) names.insert(name);
  for (const auto& name : names) {
    auto w = want.find(name);
    auto g = got.find(name);
    if (w == want.end())
      ADD_FAILURE() << name << " is written but not stored";
    else if (g == got.end())
      ADD_FAILURE() << name << " is stored but not written";
    else
      EXPECT_EQ(g->second, w->second) << name << " differs from the stored output (the run is kept in " << work << ")";
  }
  if (!HasFailure()) fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(All, StoredOutput, ::testing::ValuesIn(groups()), karvo::test_support::ParamName());

}  // namespace
