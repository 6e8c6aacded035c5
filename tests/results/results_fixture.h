// Run state of a converged job, set directly: the output and archive
// channels go to scratch files, and a small molecule is given orbitals,
// density, eigenvectors and energies as an SCF would leave them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "auxfile/to_screen_c.h"
#include "cosmo/cosmo_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "parameters/parameters.h"
#include "paths/maps_c.h"
#include "results/results.h"
#include "vorlan/vorlan_c.h"
#include "test_name.h"

namespace karvo::results_test {

using Lines = std::vector<std::string>;

inline Lines read_file(const std::string& path) {
  Lines v;
  std::ifstream in(path);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

// Position of the first line at or after `from` that contains text; -1 if none.
inline int find(const Lines& l, const std::string& text, int from = 0) {
  for (int i = std::max(from, 0); i < static_cast<int>(l.size()); ++i)
    if (l[i].find(text) != std::string::npos) return i;
  return -1;
}

// The first number after text on the first line holding it.
inline double number_after(const Lines& l, const std::string& text, int from = 0) {
  int i = find(l, text, from);
  if (i < 0) return NAN;
  std::string rest = l[i].substr(l[i].find(text) + text.size());
  return std::strtod(rest.c_str(), nullptr);
}

struct Atom {
  int el;
  double x, y, z;
};

class ResultsTest : public ::testing::Test {
 protected:
  std::string dir, out_path, arc_path;

  void SetUp() override {
    using namespace molkst_c;
    dir = (std::filesystem::temp_directory_path() /
           ("karvo_" + test_support::test_name() + "_" + std::to_string(::getpid())))
              .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    out_path = dir + "/job.out";
    arc_path = dir + "/job.arc";
    ASSERT_EQ(files::open_unit(chanel_c::iw, out_path, "replace"), 0);
    chanel_c::archive_fn = fixed(arc_path, 241);
    chanel_c::brillouin_fn = fixed(dir + "/job.brz", 241);
    chanel_c::end_fn = fixed(dir + "/job.end", 241);
    chanel_c::iw0 = -1;
    reset_clock_state();
    reset_archive_state();
    reset_system_print();  // (the kind of system is printed at a calculation's second conversion)
    second(0);
    keywords("PM6 1SCF");
    for (int i = 1; i <= 6; ++i) refkey(i) = fixed(" NULL", 241);
    refkey(1) = fixed(" PM6 1SCF", 241);
    koment = fixed(" Water", 241);
    title = fixed(" a test molecule", 241);
    jobnam = fixed("job", 240);
    verson = "11.366 ";
    karerr = false;
    gui = false;
    uhf = rhf = vorlan = false;
    method_mndo = method_am1 = method_pm3 = method_rm1 = method_mndod = method_pm7 = false;
    method_pm6 = true;
    dh = "    ";
    id = 0;
    nvar = ndep = 0;
    pressure = 0.0;
    stress = 0.0;
    density = 0.0;
    iflepo = 1;
    iscf = 1;
    nscf = 3;
    scf_cycles = 12;
    no_pka = 0;
    maxtxt = 0;
    mers.fill(0);
    ++numcal;
    time0 = second(1);
    maps_c::latom = 0;
    maps_c::lparam = 0;
    vorlan_c::nres = 0;
    cosmo_c::iseps = cosmo_c::useps = false;
    cosmo_c::fepsi = 0.0;
    cosmo_c::area = cosmo_c::cosvol = 0.0;
    cosmo_c::solv_energy = 0.0;
    symmetry_c::name = "C2v ";
    symmetry_c::state_irred_rep = "    ";
    switch_();
    setup_karvo_arrays(30, 1);
    using namespace parameters_c;
    for (E107* e : {&uss, &upp, &udd, &zs, &zp, &zd, &zsn, &zpn, &zdn, &betas, &betap, &betad, &gss, &gsp, &gpp,
                    &gp2, &hsp})
      e->fill(0.0);
    for (int k = 1; k <= 107; ++k) {
      tore(k) = 0.0;
      natorb(k) = 0;
      dd(k) = 0.0;
      ddp(5, k) = 0.0;
    }
    tore(1) = 1.0;
    natorb(1) = 1;
    tore(6) = 4.0;
    natorb(6) = 4;
    dd(6) = 0.8;
    tore(7) = 5.0;
    natorb(7) = 4;
    dd(7) = 0.7;
    tore(8) = 6.0;
    natorb(8) = 4;
    dd(8) = 0.6;
    tore(17) = 7.0;
    natorb(17) = 9;
    dd(17) = 1.2;
    ddp(5, 17) = 0.9;
  }

  void TearDown() override {
    files::close_unit(chanel_c::iw);
    files::close_unit(chanel_c::iarc);
    files::close_unit(chanel_c::ibrz);
    files::close_unit(chanel_c::iend);
    setup_karvo_arrays(0, 0);
    std::filesystem::remove_all(dir);
  }

  static void keywords(const std::string& k) {
    molkst_c::keywrd = fixed(" " + k, 241);
    molkst_c::refkey(1) = fixed(" " + k, 241);
  }

  // Atoms in Cartesian form, one orbital per hydrogen and four per heavy
  // atom (nine for chlorine), masses 1.008, 12.011, 14.007, 15.999, 35.45.
  static void atoms(const std::vector<Atom>& list) {
    using namespace common_arrays_c;
    using namespace molkst_c;
    natoms = numat = static_cast<int>(list.size());
    int next = 1;
    mol_weight = 0.0;
    for (int i = 1; i <= numat; ++i) {
      const Atom& a = list[i - 1];
      labels(i) = nat(i) = a.el;
      geo(1, i) = coord(1, i) = a.x;
      geo(2, i) = coord(2, i) = a.y;
      geo(3, i) = coord(3, i) = a.z;
      na(i) = nb(i) = nc(i) = 0;
      atmass(i) = a.el == 1 ? 1.008 : a.el == 6 ? 12.011 : a.el == 7 ? 14.007 : a.el == 8 ? 15.999 : 35.45;
      mol_weight += atmass(i);
      l_atom(i) = true;
      nfirst(i) = next;
      next += parameters_c::natorb(a.el);
      nlast(i) = next - 1;
    }
    norbs = next - 1;
    mpack = norbs * (norbs + 1) / 2;
  }

  // Electronic arrays of the current system (as the job's set-up sizes them).
  static void electronic(int electrons) {
    using namespace molkst_c;
    nelecs = electrons;
    nclose = nopen = electrons / 2;
    fract = 0.0;
    nalpha = nbeta = 0;
    nalpha_open = nbeta_open = 0;
    setup_karvo_arrays(1, 2);
  }

  // Water: O at the origin, H on x, H in the xy plane; a density whose
  // diagonal puts 6.9 electrons on O and 0.55 on each H, orbital energies
  // with the HOMO at -12.2 eV.
  static void water() {
    using namespace common_arrays_c;
    using namespace molkst_c;
    atoms({{8, 0.0, 0.0, 0.0}, {1, 0.96, 0.0, 0.0}, {1, -0.2404, 0.9294, 0.0}});
    electronic(8);
    const double diag[6] = {1.8, 1.5, 1.6, 2.0, 0.55, 0.55};
    p.fill(0.0);
    for (int i = 1; i <= 6; ++i) p(ipack(i, i)) = diag[i - 1];
    p(ipack(2, 1)) = 0.12;  // s-px
    p(ipack(3, 1)) = 0.08;  // s-py
    p(ipack(5, 2)) = 0.4;
    p(ipack(6, 3)) = 0.4;
    for (long k = 1; k <= mpack; ++k) pa(k) = 0.5 * p(k);
    const double e[6] = {-36.0, -18.0, -14.0, -12.2, 4.0, 5.5};
    c.fill(0.0);
    for (int i = 1; i <= 6; ++i) {
      eigs(i) = e[i - 1];
      c(i, i) = 1.0;
    }
    escf = -53.4;
    elect = -350.0;
    enuclr = 140.0;
    formula = fixed("           Empirical Formula: H2 O  =     3 atoms", 100);
  }

  Lines output() const {
    files::flush_unit(chanel_c::iw);
    return read_file(out_path);
  }
  Lines archive() const {
    files::flush_unit(chanel_c::iarc);
    return read_file(arc_path);
  }
  // Lines written to the output file from now on: mark(), then since().
  int marked = 0;
  void mark() { marked = static_cast<int>(output().size()); }
  Lines since() const {
    Lines all = output();
    return Lines(all.begin() + std::min<std::size_t>(marked, all.size()), all.end());
  }
};

}  // namespace karvo::results_test
