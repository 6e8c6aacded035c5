// A small molecule set up directly for the routines of the ESP code: atoms,
// orbital ranges, Slater exponents, core charges and orthonormal orbitals,
// with the output and restart files in a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/conref_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "test_name.h"

namespace karvo::esp_test {

struct Atom {
  int el;
  double x, y, z;
};

// F_m(t) by its series of positive terms in long double.
inline long double boys_reference(int m, long double t) {
  long double term = 1.0L / (2 * m + 1), sum = term;
  for (int k = 1; k < 2000; ++k) {
    term *= 2.0L * t / (2 * m + 2 * k + 1);
    sum += term;
    if (term < sum * 1.0e-22L) break;
  }
  return std::exp(-t) * sum;
}

class EspTest : public ::testing::Test {
 protected:
  std::string dir;

  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() /
           ("karvo_" + test_support::test_name() + "_" + std::to_string(::getpid())))
              .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_EQ(files::open_unit(chanel_c::iw, dir + "/job.out", "replace"), 0);
    chanel_c::esr_fn = fixed(dir + "/job.esr", 241);
    chanel_c::esp_fn = fixed(dir + "/job.esp", 241);
    for (int k = 1; k <= 10; ++k) funcon_c::fpc(k) = conref_c::fpcref(1, k);
    molkst_c::keywrd = fixed(" 1SCF ESP", 241);
    molkst_c::karerr = false;
  }
  void TearDown() override {
    files::close_unit(chanel_c::iw);
    files::close_unit(chanel_c::iesr);
    std::filesystem::remove_all(dir);
  }

  // Atoms (Angstrom) with one s orbital for H and He, s and p otherwise;
  // exponents and core charges as given per element; nclose doubly filled
  // orbitals from a random orthonormal set.
  void molecule(const std::vector<Atom>& atoms, int nclose, unsigned seed = 7) {
    using namespace common_arrays_c;
    const int n = static_cast<int>(atoms.size());
    molkst_c::numat = n;
    molkst_c::natoms = n;
    nat.allocate(n);
    nfirst.allocate(n);
    nlast.allocate(n);
    coord.allocate(3, n);
    int o = 0;
    for (int i = 1; i <= n; ++i) {
      const Atom& a = atoms[i - 1];
      nat(i) = a.el;
      coord(1, i) = a.x;
      coord(2, i) = a.y;
      coord(3, i) = a.z;
      nfirst(i) = o + 1;
      o += a.el <= 2 ? 1 : 4;
      nlast(i) = o;
    }
    molkst_c::norbs = o;
    molkst_c::nclose = nclose;
    molkst_c::nopen = nclose;
    molkst_c::fract = 0.0;
    // Orbitals: Gram-Schmidt of a random matrix.
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    c.allocate(o, o);
    for (int j = 1; j <= o; ++j) {
      for (int i = 1; i <= o; ++i) c(i, j) = u(g);
      for (int k = 1; k < j; ++k) {
        double d = 0.0;
        for (int i = 1; i <= o; ++i) d += c(i, j) * c(i, k);
        for (int i = 1; i <= o; ++i) c(i, j) -= d * c(i, k);
      }
      double s = 0.0;
      for (int i = 1; i <= o; ++i) s += c(i, j) * c(i, j);
      for (int i = 1; i <= o; ++i) c(i, j) /= std::sqrt(s);
    }
    using namespace parameters_c;
    zs(1) = 1.2;
    tore(1) = 1.0;
    zs(6) = 1.8;
    zp(6) = 1.7;
    tore(6) = 4.0;
    zs(7) = 2.2;
    zp(7) = 1.9;
    tore(7) = 5.0;
    zs(8) = 2.6;
    zp(8) = 2.3;
    tore(8) = 6.0;
  }

  // The ESP storage with the atoms in co and the given points (Angstrom).
  void points(const std::vector<std::array<double, 3>>& pts) {
    setup_esp(1);
    for (int i = 1; i <= molkst_c::numat; ++i)
      for (int k = 1; k <= 3; ++k) esp_c::co(k, i) = common_arrays_c::coord(k, i);
    esp_c::nesp = 0;
    for (const auto& p : pts) add_esp_point(p[0], p[1], p[2]);
  }
};

}  // namespace karvo::esp_test
