// One-electron matrix, two-electron integral store and core-core energy of
// the current geometry, with an applied electric field (FIELD) and the
// solvation terms.
#include <algorithm>
#include <new>
#include <string>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "input/input.h"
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
#include "modules/text.h"
#include "results/results.h"
#include "scf/print_values.h"
#include "scf/scf.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

// Builds the one-electron matrix h, the integral store w (with wk beside it for a periodic system)
// and the core-core energy enuclr in one walk over the atoms. Each atom first gets its own
// diagonal and field terms, then one block per partner atom, then its one-centre block. The
// running index kr places those blocks one after another, so the order of the loops is the layout
// of the store. Set-up, including the FIELD keyword, runs once per calculation, when numcal
// differs from icalcn; the rest runs on every call.
int icalcn = -1;
bool debug = false;
int ione = 1;
std::string tmpkey;
Fixed2<double, 9, 9> di, dibits;
Fixed1<double, 3> xj;
Fixed1<double, 45> e1b, e2a;
Fixed1<double, 2025> wjd, wkd;

int orbitals(int i) { return std::max(0, common_arrays_c::nlast(i) - common_arrays_c::nfirst(i) + 1); }

// Values the store layout needs: every pair block (with the self pairs of
// a periodic system) and every one-centre block.
long store_size(bool periodic) {
  // Atoms of 4 and 1 orbitals have d = 10 and 1. A molecule then needs 100 + (1*10 + 1) = 111
  // values, a periodic system 200 + (10 + 1 + 1) = 212. An atom without orbitals adds nothing.
  long total = 0, sum_d = 0;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const long n = orbitals(i), d = n * (n + 1) / 2;
    total += d * sum_d + (periodic ? d * d : 0) + d * d;
    sum_d += d;
  }
  return total;
}

// Grow a store that cannot hold the layout; false when that fails (reported).
bool ensure(Array1<double>& a, long size) {
  // A store that is already large enough keeps its contents; one that has to grow loses them,
  // since it is released before the new allocation.
  if (a.allocated() && static_cast<long>(a.size()) >= size) return true;
  try {
    a.deallocate();
    a.allocate(size);
  } catch (const std::bad_alloc&) {
    memory_error("hcore");
    return false;
  }
  return true;
}

}  // namespace

void print_store(std::string_view title, const Array1<double>& a, int count) {
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, std::string(10, ' ') + std::string(title));
  files::write_line(chanel_c::iw, "");
  print_values(count, 10, [&](int i) { return fmt::F(a(i), 8, 4); });
}

void read_field() {
  using molkst_c::efield;
  tmpkey = molkst_c::keywrd;
  double e[3] = {0.0, 0.0, 0.0};
  // At most one spelling is expected, so the sum is the position of whichever is present, or 0 for
  // neither.
  const int i = index(tmpkey, " FIELD(") + index(tmpkey, " FIELD=(");
  if (i != 0) {
    // Clearing the text before the keyword removes the commas and closing parentheses of earlier
    // keywords, so the searches below find those of FIELD.
    blank(tmpkey, 1, i);
    const int len = static_cast<int>(tmpkey.size());
    const int close = index(tmpkey, ")");
    blank(tmpkey, close > 0 ? close : 1, len);
    e[0] = keyword_number(tmpkey, i);
    for (int k = 1; k <= 2; ++k) {
      const int comma = index(tmpkey, ",");
      if (comma == 0) break;
      // Blanking each comma once used lets the next search find the following one. With only two
      // numbers the loop stops early and the third component stays 0.
      blank(tmpkey, comma, comma);
      e[k] = keyword_number(tmpkey, comma);
    }
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, std::string(10, ' ') + "THE ELECTRIC FIELD IS" + fmt::F(e[0], 10, 5) +
                                        fmt::F(e[1], 10, 5) + fmt::F(e[2], 10, 5) + " VOLTS/ANGSTROM");
    files::write_line(chanel_c::iw, "");
  }
  // This runs without the keyword too, which clears a field left by an earlier calculation. hcore
  // multiplies by the inverse factor, cfield, to get back to the units typed.
  for (int k = 1; k <= 3; ++k) efield(k) = e[k - 1] * funcon_c::fpc(3) / funcon_c::fpc(4);
}

void hcore() {
  using namespace common_arrays_c;
  using molkst_c::efield;
  using molkst_c::enuclr;
  using parameters_c::dd;
  using parameters_c::tore;
  const bool periodic = molkst_c::id != 0;
  const long needed = store_size(periodic);
  if (molkst_c::numcal != icalcn) {
    icalcn = molkst_c::numcal;
    vorlan_c::cutofs = 10000.0;
    overlaps_c::cutof1 = 225.0;
    overlaps_c::cutof2 = 1.0e10;
    ione = 1;
    if (periodic) {
      wk.deallocate();
      if (!ensure(wk, std::max<long>(molkst_c::n2elec, needed))) return;
      // With ione = 0 the partner loop runs to j = i, so an atom also interacts with its own
      // periodic images.
      ione = 0;
    }
    debug = has_keyword("HCORE");
    read_field();
  }
  // The store must hold the whole layout, whatever the set-up counted.
  if (!ensure(w, needed + 2025)) return;
  if (periodic && !ensure(wk, needed)) return;
  const bool field = efield(1) != 0.0 || efield(2) != 0.0 || efield(3) != 0.0;
  const double cfield = field ? funcon_c::fpc(4) / funcon_c::fpc(3) : 0.0;
  for (int k = 1; k <= molkst_c::mpack; ++k) h(k) = 0.0;
  enuclr = 0.0;
  int kr = 1;
  const int numat = molkst_c::numat;
  for (int i = 1; i <= numat; ++i) {
    const int ia = nfirst(i), ib = nlast(i), ni = nat(i);
    const View1<const double> xi(coord.ptr(1, i), 3);
    // Plain assignment works because atom i's block is still zero here: pair terms reach it only
    // in its own partner loop below or in those of later atoms.
    for (int a = ia; a <= ib; ++a) h(ipack(a, a)) = uspd(a);
    if (field) {
      const double phi = -(xi(1) * efield(1) + xi(2) * efield(2) + xi(3) * efield(3)) * cfield;
      for (int a = ia; a <= ib; ++a) h(ipack(a, a)) += phi;
      if (ib - ia >= 3)
        for (int k = 1; k <= 3; ++k) h(ipack(ia + k, ia)) = -cfield * dd(ni) * funcon_c::fpc(3) * efield(k);
      enuclr -= phi * tore(ni);
    }
    for (int j = 1; j <= i - ione; ++j) {
      const int ja = nfirst(j), jb = nlast(j), nj = nat(j);
      const View1<const double> xjj(coord.ptr(1, j), 3);
      // For a self pair e1b and e2a both go to the same atom, so each counts half.
      const double half = j == i ? 0.5 : 1.0;
      if (!periodic) {
        h1elec(ni, nj, xi.data(), xjj.data(), View2<double>(di.data(), 9, 9));
      } else {
        // The one-electron block is summed over all cells from -l1u to l1u, and likewise in the
        // other two directions, before it goes into h.
        di.fill(0.0);
        for (int t1 = -molkst_c::l1u; t1 <= molkst_c::l1u; ++t1)
          for (int t2 = -molkst_c::l2u; t2 <= molkst_c::l2u; ++t2)
            for (int t3 = -molkst_c::l3u; t3 <= molkst_c::l3u; ++t3) {
              for (int k = 1; k <= 3; ++k) xj(k) = xjj(k) + t1 * tvec(k, 1) + t2 * tvec(k, 2) + t3 * tvec(k, 3);
              h1elec(ni, nj, xi.data(), xj.data(), View2<double>(dibits.data(), 9, 9));
              for (int c = 1; c <= 9; ++c)
                for (int r = 1; r <= 9; ++r) di(r, c) += dibits(r, c);
            }
      }
      for (int a = ia; a <= ib; ++a)
        for (int b = ja; b <= std::min(a, jb); ++b) h(ipack(a, b)) += di(a - ia + 1, b - ja + 1);
      double enuc = 0.0;
      const View1<double> ve1b(e1b.data(), 45), ve2a(e2a.data(), 45);
      if (!periodic) {
        rotate(ni, nj, xi.data(), xjj.data(), View1<double>(w).from(kr), kr, ve1b, ve2a, enuc);
      } else {
        const int k0 = kr;
        solrot(ni, nj, xi.data(), xjj.data(), View1<double>(wjd.data(), 2025), View1<double>(wkd.data(), 2025), kr, ve1b, ve2a,
               enuc);
        // solrot has moved kr past the new block, so kr - k0 is its length, and J and K go to the
        // same positions in w and wk.
        for (int k = 0; k < kr - k0; ++k) {
          w(k0 + k) = wjd(k + 1);
          wk(k0 + k) = wkd(k + 1);
        }
      }
      enuclr += enuc;
      int q = 0;
      for (int a = ia; a <= ib; ++a)
        for (int b = ia; b <= a; ++b) h(ipack(a, b)) += half * e1b(++q);
      q = 0;
      for (int a = ja; a <= jb; ++a)
        for (int b = ja; b <= a; ++b) h(ipack(a, b)) += half * e2a(++q);
    }
    const int n = std::max(0, ib - ia + 1), d = n * (n + 1) / 2;
    // The K part of a one-centre block is zero. It is cleared before wstore receives kr, while kr
    // still marks the start of the block.
    if (periodic)
      for (int k = 0; k < d * d; ++k) wk(kr + k) = 0.0;
    if (d > 0) wstore(View1<double>(w).from(kr), kr, ni, d);
  }
  if (cosmo_c::useps) {
    addnuc();
    addhcr();
  }
  if (debug) {
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, std::string(10, ' ') + "ONE-ELECTRON MATRIX FROM HCORE");
    vecprt(h, molkst_c::norbs);
    if (!periodic) {
      print_store("TWO-ELECTRON MATRIX IN HCORE", w, kr - 1);
    } else {
      print_store("TWO-ELECTRON J MATRIX IN HCORE", w, kr - 1);
      print_store("TWO-ELECTRON K MATRIX IN HCORE", wk, kr - 1);
    }
  }
}

void reset_hcore_state() { icalcn = -1; }

}  // namespace karvo
