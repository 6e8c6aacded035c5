// One-electron matrix, two-electron store and nuclear energy of a VORLAN
// run, in the atom-pair storage: full NDDO terms for near pairs, charges
// and dipoles for intermediate pairs, point charges for far pairs.
#include <algorithm>
#include <cmath>
#include <string>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "input/keywords.h"
#include "integrals/integrals.h"
#include "integrals/overlaps_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "results/results.h"
#include "scf/scf.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

int icalcn = -1;
Fixed2<double, 9, 9> di, dibits;
Fixed1<double, 45> e1b, e2a;
Fixed1<double, 2025> wjd, wkd;

void cut_off_line(std::string text, double value, std::string_view tag) {
  text.resize(56, ' ');
  files::write_line(chanel_c::iw, text + fmt::F(value, 12, 6) + std::string(tag));
}

// Values a pair keeps in w (what the Fock build walks past).
int stored_count(long code, int ni, int nj, int ti, int tj) {
  using vorlan_c::direct;
  using vorlan_c::semidr;
  const bool periodic = molkst_c::id > 0;
  if (code >= 0) {
    if (periodic) return ti * tj;
    return direct ? 0 : ti * tj;
  }
  if (semidr && !periodic) return 0;
  if (ni == 0 || nj == 0) return 0;
  if (code == -1) return 1;
  return ni > 1 && nj > 1 ? 7 : (ni > 1 || nj > 1 ? 4 : 1);
}

}  // namespace

void hcore_for_vorlan() {
  using namespace common_arrays_c;
  using namespace vorlan_c;
  using molkst_c::efield;
  using molkst_c::enuclr;
  using molkst_c::mpack;
  using molkst_c::numat;
  const bool debug = has_keyword("HCORE");
  add_more_interactions();
  if (molkst_c::karerr) return;
  const bool periodic = molkst_c::id > 0;
  if (molkst_c::numcal != icalcn) {
    if (debug || periodic) {
      cut_off_line(" Overlap Cutoff Distance:", std::sqrt(cutofs), " CUTOFS");
      cut_off_line(" Cutoff for quadrupolar and higher 2-electron integrals:", std::sqrt(overlaps_c::cutof2),
                   " CUTOF2");
      cut_off_line(" Cutoff for dipolar integrals:", std::sqrt(overlaps_c::cutof1), " CUTOF1");
      if (periodic) cut_off_line(" Madelung cutoff:", molkst_c::cutofp, " CUTOFP");
    }
    icalcn = molkst_c::numcal;
    read_field();
  }
  if (mode == 0) {
    enuclr = 0.0;
    for (int k = 1; k <= mpack; ++k) h(k) = 0.0;
  } else if (mode == -1) {
    for (int k = 1; k <= mpack; ++k) h(k) = -h(k);
    enuclr = -enuclr;
  } else {
    for (int k = 1; k <= mpack; ++k) h(k) = parth(k);
    enuclr = refnuc;
  }
  const bool field = std::fabs(efield(1)) > 1.0e-10 || std::fabs(efield(2)) > 1.0e-10 || std::fabs(efield(3)) > 1.0e-10;
  const double cfield = funcon_c::fpc(4) / funcon_c::fpc(3);
  const View1<double> ve1b(e1b.data(), 45), ve2a(e2a.data(), 45);
  int kr = 1, next_i = 1;
  for (int i = 1; i <= numat; ++i) {
    const int ni = nat(i), n_i = iorbs(i), ti = n_i * (n_i + 1) / 2;
    const double* xi = coord.ptr(1, i);
    const long bii = ijbo(i, i);
    bool i_moves = false;
    if (next_i <= numred && jopt(next_i) == i) {
      i_moves = true;
      ++next_i;
    }
    const double phi = field ? cfield * (xi[0] * efield(1) + xi[1] * efield(2) + xi[2] * efield(3)) : 0.0;
    if (mode == 0 && n_i > 0) {
      for (int m = 1; m <= n_i; ++m) {
        for (int k = 1; k < m; ++k) h(bii + m * (m - 1) / 2 + k) = 0.0;
        h(bii + m * (m + 1) / 2) = uspd(nfirst(i) + m - 1) - phi;
      }
      if (field && n_i > 1)
        for (int k = 1; k <= 3; ++k)
          h(bii + (k + 1) * k / 2 + 1) = -funcon_c::fpc(4) * efield(k) * parameters_c::dd(ni);
    }
    if (field && mode == 0) enuclr += phi * parameters_c::tore(ni);
    int next_j = 1;
    const int jmax = periodic ? i : i - 1;
    for (int j = 1; j <= jmax; ++j) {
      const int nj = nat(j), n_j = iorbs(j), tj = n_j * (n_j + 1) / 2;
      bool j_moves = false;
      if (next_j <= numred && jopt(next_j) == j) {
        j_moves = true;
        ++next_j;
      }
      const long code = ijbo(j, i);
      if (!(i_moves || j_moves || mode == 0)) {
        kr += stored_count(code, n_i, n_j, ti, tj);
        continue;
      }
      const double* xj = coord.ptr(1, j);
      const double cc = j == i ? 0.5 : 1.0;
      double enuc = 0.0;
      if (code >= 0 && !periodic) {
        h1elec(ni, nj, xi, xj, View2<double>(di.data(), 9, 9));
        for (int m = 1; m <= n_i; ++m)
          for (int k = 1; k <= n_j; ++k) h(code + (m - 1) * n_j + k) += di(m, k);
        const int k0 = kr;
        rotate(ni, nj, xi, xj, View1<double>(w).from(kr), kr, ve1b, ve2a, enuc);
        if (direct) kr = k0;
      } else if (code >= 0) {
        di.fill(0.0);
        double xx[3];
        for (int l1 = -molkst_c::l1u; l1 <= molkst_c::l1u; ++l1)
          for (int l2 = -molkst_c::l2u; l2 <= molkst_c::l2u; ++l2)
            for (int l3 = -molkst_c::l3u; l3 <= molkst_c::l3u; ++l3) {
              for (int k = 0; k < 3; ++k) xx[k] = xj[k] + l1 * tvec(k + 1, 1) + l2 * tvec(k + 1, 2) + l3 * tvec(k + 1, 3);
              h1elec(ni, nj, xi, xx, View2<double>(dibits.data(), 9, 9));
              for (int c = 1; c <= 9; ++c)
                for (int r = 1; r <= 9; ++r) di(r, c) += dibits(r, c);
            }
        if (j != i) {
          for (int m = 1; m <= n_i; ++m)
            for (int k = 1; k <= n_j; ++k) h(code + (m - 1) * n_j + k) += di(m, k);
        } else {
          for (int m = 1; m <= n_i; ++m)
            for (int k = 1; k <= m; ++k) h(bii + m * (m - 1) / 2 + k) += di(m, k);
        }
        const int k0 = kr;
        solrot(ni, nj, xi, xj, View1<double>(wjd.data(), 2025), View1<double>(wkd.data(), 2025), kr, ve1b, ve2a, enuc);
        for (int k = 0; k < kr - k0; ++k) {
          w(k0 + k) = wjd(k + 1);
          wk(k0 + k) = wkd(k + 1);
        }
      } else if (code == -2) {
        const int k0 = kr;
        outer2(ni, nj, xi, xj, View1<double>(w).from(kr), kr, ve1b, ve2a, enuc, periodic, semidr);
        if (periodic)
          for (int k = k0; k < kr; ++k) wk(k) = 0.0;
      } else {
        if (periodic) wk(kr) = 0.0;
        outer1(ni, nj, xi, xj, View1<double>(w).from(kr), kr, ve1b, ve2a, enuc, periodic, semidr);
      }
      enuclr += enuc;
      for (int k = 1; k <= ti; ++k) h(bii + k) += cc * e1b(k);
      const long bjj = ijbo(j, j);
      for (int k = 1; k <= tj; ++k) h(bjj + k) += cc * e2a(k);
      if (kr > molkst_c::n2elec + 1 && i != numat) {
        files::write_line(chanel_c::iw, " " + fmt::ld(kr) + " " + fmt::ld(molkst_c::n2elec + 101));
        files::write_line(chanel_c::iw, " Running out of storage for W in HCORE ");
        files::write_line(chanel_c::iw, " NUMBER OF ATOMS CALCULATED FOR 'W':" + fmt::ld(i));
        files::write_line(chanel_c::iw, " NUMBER OF ATOMS IN SYSTEM:" + fmt::ld(numat));
        karend("Running out of storage for W in HCORE");
        return;
      }
    }
    if (periodic)
      for (int k = 0; k < ti * ti; ++k) wk(kr + k) = 0.0;
    if (ti > 0) wstore(View1<double>(w).from(kr), kr, ni, ti);
  }
  if (mode == -1) {
    for (int k = 1; k <= mpack; ++k) parth(k) = -h(k);
    refnuc = -enuclr;
  }
  if (cosmo_c::useps) addnucz();
  if (debug) {
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, std::string(10, ' ') + "ONE-ELECTRON MATRIX FROM HCORE");
    if (mode == -1) files::write_line(chanel_c::iw, std::string(10, ' ') + " AFTER REMOVAL OF TERMS FOR MOVING ATOMS");
    if (mode == 1) files::write_line(chanel_c::iw, std::string(10, ' ') + " AFTER ADDITION OF TERMS FOR MOVING ATOMS");
    vecprt_for_vorlan(h, molkst_c::norbs);
    const int used = kr - 1;
    if (used > 2000) files::write_line(chanel_c::iw, " THE TWO-ELECTRON MATRIX IS TOO LARGE TO PRINT");
    const int count = std::min(used, 2000);
    if (!periodic) {
      print_store("TWO-ELECTRON MATRIX IN HCORE", w, count);
    } else {
      print_store("TWO-ELECTRON J MATRIX IN HCORE", w, count);
      print_store("TWO-ELECTRON K MATRIX IN HCORE", wk, count);
    }
  }
}

void reset_hcore_for_vorlan_state() { icalcn = -1; }

}  // namespace karvo
