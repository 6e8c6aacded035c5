// Run state and output file for tests of the molecular set-up and the hub:
// the output channel goes to a scratch file, the parameters that the set-up
// reads are set for a few elements, atoms are placed directly.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ci/meci_c.h"
#include "corrections/corrections_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/molmec_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "test_name.h"

namespace karvo::setup_test {

struct Atom {
  int el;
  double x, y, z;
};

class SetupTest : public ::testing::Test {
 protected:
  std::string path;

  void SetUp() override {
    using namespace molkst_c;
    path = (std::filesystem::temp_directory_path() /
            ("karvo_" + test_support::test_name() + "_" + std::to_string(::getpid()) + ".out"))
               .string();
    ASSERT_EQ(files::open_unit(chanel_c::iw, path, "replace"), 0);
    keywords("");
    karerr = false;
    uhf = rhf = vorlan = false;
    method_mndo = method_am1 = method_pm3 = method_rm1 = method_mndod = method_pm7 = false;
    method_pm6 = true;
    // PM6's own core terms and corrections stay off unless a case asks for
    // them (as the program starts; a case that turns them on must not leave
    // them to the next one)
    method_pm6_plus = method_pm6_dh2 = method_pm6_dh_plus = false;
    corrections_c::triple_bond_heat = 0.0;  // as the driver sets it with atheat
    id = 0;
    nvar = ndep = 0;
    ++numcal;
    mm_corrections.fill(false);
    meci_c::nmos = 0;
    molmec_c::nnhco = 0;
    molmec_c::htype = 0.0;
    setup_karvo_arrays(60, 1);
    using namespace parameters_c;
    for (int k = 1; k <= 107; ++k) {
      uss(k) = upp(k) = udd(k) = 0.0;
      zs(k) = zp(k) = zd(k) = 0.0;
      gss(k) = 0.0;
      tore(k) = 0.0;
      natorb(k) = 0;
    }
    element(1, -11.4, 0.0, 1.2, 0.0, 0.0, 1.0);
    element(6, -51.0, -39.0, 2.0, 1.7, 0.0, 4.0);
    element(7, -57.0, -49.0, 2.4, 2.0, 0.0, 5.0);
    element(8, -91.0, -78.0, 5.4, 2.3, 0.0, 6.0);
    element(14, -27.0, -20.0, 1.6, 1.3, 0.0, 4.0);
    element(26, -82.0, -3.0, 1.4, 1.2, 1.5, 8.0);
    element(17, -59.0, -56.0, 2.1, 2.1, 0.0, 7.0);
    molkst_c::escf = 0.0;
  }

  void TearDown() override {
    files::close_unit(chanel_c::iw);
    std::filesystem::remove(path);
    setup_karvo_arrays(0, 0);
  }

  static void element(int el, double s_energy, double p_energy, double s_exp, double p_exp, double d_exp,
                      double core) {
    using namespace parameters_c;
    uss(el) = s_energy;
    upp(el) = p_energy;
    udd(el) = p_energy + 5.0;
    zs(el) = s_exp;
    zp(el) = p_exp;
    zd(el) = d_exp;
    gss(el) = 10.0;  // present, so the parameter check passes
    tore(el) = core;
  }

  static void keywords(const std::string& k) { molkst_c::keywrd = fixed(" " + k, 241); }

  // Geometry lines in Cartesian form; masses 1 amu per atom.
  static void atoms(const std::vector<Atom>& list) {
    using namespace common_arrays_c;
    molkst_c::natoms = static_cast<int>(list.size());
    for (int i = 1; i <= molkst_c::natoms; ++i) {
      const Atom& a = list[i - 1];
      labels(i) = a.el;
      geo(1, i) = a.x;
      geo(2, i) = a.y;
      geo(3, i) = a.z;
      na(i) = nb(i) = nc(i) = 0;
      atmass(i) = 1.0;
    }
  }

  // Lines written to the output file so far (the channel stays open).
  std::vector<std::string> output() const {
    files::flush_unit(chanel_c::iw);
    std::vector<std::string> v;
    std::ifstream in(path);
    std::string l;
    while (std::getline(in, l)) v.push_back(l);
    return v;
  }
  bool printed(const std::string& text) const {
    for (const auto& l : output())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  bool line_printed(const std::string& text) const {
    for (const auto& l : output())
      if (trim(l) == trim(text)) return true;
    return false;
  }
};

// Methane: carbon at the origin, hydrogens on alternate corners of a cube.
inline std::vector<Atom> methane() {
  const double a = 0.6276;
  return {{6, 0, 0, 0}, {1, a, a, a}, {1, -a, -a, a}, {1, -a, a, -a}, {1, a, -a, -a}};
}

}  // namespace karvo::setup_test
