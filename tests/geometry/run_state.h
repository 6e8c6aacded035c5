// A clean run state for tests of the readers and the geometry code: the
// geometry arrays, the output file on a scratch file, and an input text on
// the working channel.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "geometry/geometry.h"
#include "input/input.h"
#include "input/readmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "paths/maps_c.h"

namespace karvo::test_support {

class RunState : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  static constexpr int capacity = 60;

  void SetUp() override {
    using namespace molkst_c;
    static int serial = 0;
    dir = std::filesystem::temp_directory_path() /
          ("karvo_unit_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    setup_karvo_arrays(0, 0);
    setup_karvo_arrays(capacity, 1);
    common_arrays_c::lopt.allocate(3, capacity);
    common_arrays_c::l_atom.fill(true);
    common_arrays_c::nat.fill(0);
    common_arrays_c::pibonds.deallocate();
    maxatoms = capacity;
    natoms = numat = nvar = ndep = 0;
    numcal = 5;
    karerr = false;
    isok = true;
    id = l11 = l21 = l31 = 0;
    step = 0.0;
    maxtxt = 0;
    ncomments = 0;
    keywrd = std::string(241, ' ');
    maps_c::latom = maps_c::lparam = maps_c::latom1 = maps_c::lpara1 = maps_c::latom2 = maps_c::lpara2 = 0;
    readmo_c::int_ = true;
    readmo_c::cartesian = false;
    chanel_c::input_fn = fixed((dir / "job.temp").string(), 241);
    chanel_c::job_fn = fixed((dir / "job.kar").string(), 241);  // the data file, beside its working copy
    chanel_c::restart_fn = fixed((dir / "job.res").string(), 241);
    files::open_unit(chanel_c::iw, (dir / "job.out").string(), "replace");
  }
  void TearDown() override {
    files::close_unit(chanel_c::iw);
    files::close_unit(chanel_c::ir);
    files::close_unit(chanel_c::ires);
    std::filesystem::remove_all(dir);
    molkst_c::karerr = false;
  }

  // Geometry arrays for n lines in place of the default capacity.
  void capacity_for(int n) {
    setup_karvo_arrays(0, 0);
    setup_karvo_arrays(n, 1);
    common_arrays_c::lopt.allocate(3, n);
    common_arrays_c::l_atom.fill(true);
    molkst_c::maxatoms = n;
  }

  // Keyword line as the data-set reader leaves it: upper case, leading blank.
  void keywords(const std::string& k) { molkst_c::keywrd = fixed(" " + upper(k), 241); }

  std::string path(const std::string& name) const { return (dir / name).string(); }

  void write_file(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }

  // The text becomes the working copy of the data set on channel ir.
  void input(const std::string& text) {
    write_file("job.temp", text);
    files::open_unit(chanel_c::ir, path("job.temp"), "old");
  }

  std::string output() const {
    files::flush_unit(chanel_c::iw);
    std::ifstream in(dir / "job.out", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool printed(const std::string& text) const { return output().find(text) != std::string::npos; }

  // Read a geometry block with the given keywords.
  void read_geometry(const std::string& block, const std::string& keys = "") {
    using namespace common_arrays_c;
    keywords(keys);
    input(block);
    bool int_ = false;
    getgeo(chanel_c::ir, labels, geo, coord, lopt, na, nb, nc, int_);
    readmo_c::int_ = int_;
  }
};

}  // namespace karvo::test_support
