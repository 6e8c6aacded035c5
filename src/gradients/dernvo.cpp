// Analytical Cartesian gradient of half-electron and C.I. wavefunctions:
// for each coordinate the derivative at frozen M.O.s and the contribution
// of the first-order relaxation of the M.O.s.
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/elemts_c.h"
#include "gradients/derivs_c.h"
#include "gradients/gradients.h"
#include "gradients/nonvar_c.h"
#include "gradients/state.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"
#include "scf/scf.h"

namespace karvo {
namespace {

using namespace molkst_c;
namespace mc = meci_c;

// The gradient is built in one pass over the 3*numat coordinates. dernvo sizes the scratch, has
// make_pair_lists number the M.O. pairs and calls deri0 once for their scale factors. For each
// coordinate deri1 then gives the frozen-orbital derivative and the pair elements fmooff and
// fmoon, which go on to deri2 for the relaxation part. The lists in nonvar_c fix the order of
// those elements, so they must exist before deri0 or deri1 runs. cfg keeps the keyword switches
// and the unit factor, renewed when numcal changes.
struct Settings {
  int dernvo_calc = INT_MIN, deri1_calc = INT_MIN;
  bool debug = false, large = false, debug1 = false;
  double ev = 23.060529;
} cfg;

void out(const std::string& s) { files::write_line(chanel_c::iw, s); }

// The inter-block pairs and the active-space Fock elements of the blocks.
void make_pair_lists() {
  using namespace nonvar_c;
  const int nclose = molkst_c::nclose, nopen = molkst_c::nopen, norbs = molkst_c::norbs;
  const int nelec = mc::nelec, nmos = mc::nmos;
  // Counts the same pairs that the three block calls below enter. With nclose 3, nopen 5 and norbs
  // 8 it is 2*3 + 3*5 = 21, and the blocks give 6 + 9 + 6.
  minear = (nopen - nclose) * nclose + (norbs - nopen) * nopen;
  inter.deallocate();
  inter.allocate(3, std::max(minear, 1));
  int m = 0;
  // Row 1 holds the upper M.O., row 2 the lower one and row 3 the class. The upper index runs
  // fastest, and print_elements relies on this to find the length of a table row.
  auto block = [&](int lo1, int hi1, int lo2, int hi2, int cls) {
    for (int j = lo1; j <= hi1; ++j)
      for (int i = lo2; i <= hi2; ++i) {
        ++m;
        inter(1, m) = i;
        inter(2, m) = j;
        inter(3, m) = cls;
      }
  };
  block(1, nclose, nclose + 1, nopen, 1);
  block(1, nclose, nopen + 1, norbs, 2);
  block(nclose + 1, nopen, nopen + 1, norbs, 3);
  const int top = std::min(nelec + nmos, norbs);
  std::vector<std::pair<int, int>> on;
  const int first[3] = {1, nclose + 1, nopen + 1}, lastmo[3] = {nclose, nopen, norbs};
  // Pairs each active M.O. with the lower M.O.s of its own block. With nelec 2, nmos 3, nclose 3,
  // nopen 4 and norbs 8 the active M.O.s are 3 to 5, and only (3,1) and (3,2) arise here.
  for (int b = 0; b < 3; ++b)
    for (int i = std::max(first[b], nelec + 1); i <= std::min(lastmo[b], nelec + nmos); ++i)
      for (int j = first[b]; j < i; ++j) on.emplace_back(i, j);
  // When the active space ends inside the virtual block, its virtual M.O.s also pair with the
  // inactive ones above. In the same example this adds (6,5), (7,5) and (8,5).
  if (top < norbs && top > nopen)
    for (int j = nopen + 1; j <= top; ++j)
      for (int i = top + 1; i <= norbs; ++i) on.emplace_back(i, j);
  // The diagonal pairs must stay last: deri1 takes the final nmos elements of fmoon as derivatives
  // of the active orbital energies. The example ends with (3,3), (4,4) and (5,5), so ninear is 8.
  for (int i = nelec + 1; i <= nelec + nmos; ++i) on.emplace_back(i, i);
  // An empty list still gets one entry, left at zero, which deri1 recognises by its first index
  // and gives the value 0.
  ninear = std::max(1, static_cast<int>(on.size()));
  active.deallocate();
  active.allocate_fill(0, 2, ninear);
  for (std::size_t q = 0; q < on.size(); ++q) {
    active(1, static_cast<long>(q) + 1) = on[q].first;
    active(2, static_cast<long>(q) + 1) = on[q].second;
  }
}

// A table of Cartesian derivatives by atom with the sums of its columns.
void print_table(const double* g) {
  out(" ATOM    X           Y           Z");
  // Moving all atoms of an isolated molecule together leaves its energy unchanged, so each column
  // sum measures the numerical error of the gradient.
  double s[3] = {0.0, 0.0, 0.0};
  for (int a = 1; a <= numat; ++a) {
    std::string l = fmt::I(a, 4);
    for (int k = 0; k < 3; ++k) {
      l += fmt::F(g[3 * (a - 1) + k], 12, 7);
      s[k] += g[3 * (a - 1) + k];
    }
    out(l);
  }
  out("");
  out(std::string(10, ' ') + "RESIDUAL ERROR");
  out("    " + fmt::F(s[0], 12, 7) + fmt::F(s[1], 12, 7) + fmt::F(s[2], 12, 7));
}

// The inter-block elements of the first coordinate, block by block, and
// the active-space elements.
void print_elements(View1<const double> fmooff, View1<const double> fmoon) {
  using namespace nonvar_c;
  out(" CONTENTS OF FMOOFF ");
  const char* const names[3] = {" OPEN-CLOSED", " VIRTUAL-CLOSED", " VIRTUAL-OPEN"};
  for (int cls = 1; cls <= 3; ++cls) {
    int m0 = 0, n = 0;
    for (int m = 1; m <= minear; ++m)
      if (inter(3, m) == cls) {
        if (n == 0) m0 = m;
        ++n;
      }
    if (n == 0) continue;
    out(names[cls - 1]);
    // Rows: lower M.O.s; columns: upper M.O.s, six to a table.
    const int lo = inter(1, m0), count = [&] {
      int c = 0;
      for (int m = m0; m < m0 + n && inter(2, m) == inter(2, m0); ++m) ++c;
      return c;
    }();
    for (int c0 = 0; c0 < count; c0 += 6) {
      std::string h = std::string(7, ' ');
      for (int c = c0; c < std::min(count, c0 + 6); ++c) h += c == c0 ? fmt::I(lo + c, 3) : fmt::I(lo + c, 12);
      out(h);
      for (int m = m0; m < m0 + n; m += count) {
        std::string l = fmt::I(inter(2, m), 3);
        for (int c = c0; c < std::min(count, c0 + 6); ++c) l += fmt::F(fmooff(m + c), 12, 6);
        out(l);
      }
    }
  }
  out(" CONTENTS OF FMOON (ACTIVE-SPACE -- ACTIVE SPACE)");
  for (int m = 1; m <= ninear; m += 5) {
    std::string l = " ";
    for (int q = m; q < std::min(ninear + 1, m + 5); ++q) l += fmt::F(fmoon(q), 12, 6);
    out(l);
  }
}

}  // namespace

// Sets the orbital-energy gap times occupancy factor of each inter-block pair, and a scale factor
// from it. The two bounds cross at a diag of about 3.37: a value of 10 uses 7.64 and gives 0.362,
// while 2 uses 0.6 and gives 1.29. Positive gaps below 2.36 thus still have a real root.
void deri0(View1<const double> e, int norbs, View1<double> scalar, View1<double> diag, double fract,
           View1<const int> nbo) {
  (void)norbs;
  (void)nbo;
  using namespace nonvar_c;
  for (int m = 1; m <= minear; ++m) {
    const int i = inter(1, m), j = inter(2, m);
    diag(m) = (e(i) - e(j)) * occupancy_factor(inter(3, m), fract);
    scalar(m) = 1.0 / std::sqrt(std::max(0.3 * diag(m), diag(m) - 2.36));
  }
}

// Moves one atom along one axis, forms the derivative integrals and Fock matrix at fixed density,
// and transforms them with fixed M.O.s. The energy is the fixed-density term plus the expectation
// value of the differentiated C.I. matrix. fmooff and fmoon are left filled for deri2.
void deri1(int ix, double& dg, View1<double> fmooff, int minear, View1<double> fmoon, View1<const double> scalar,
           View1<double> work) {
  using namespace common_arrays_c;
  using derivs_c::fmat;
  using derivs_c::hmat;
  using derivs_c::wmat;
  if (cfg.deri1_calc != numcal) {
    cfg.deri1_calc = numcal;
    const long lab = mc::lab, mx = mc::maxci;
    // wmat serves twice, first for the integral differences from dhcore and later for the packed
    // C.I. matrix of lab*(lab+1)/2 elements, so its length covers both uses.
    const long nw = std::max({mx * (mx + 1) / 2, 20L * mpack, lab * (lab + 1) / 2, static_cast<long>(n2elec) + mpack,
                              2025L * numat});
    const long nh = std::max({lab * (lab + 1) / 2, static_cast<long>(mpack), 20L * minear});
    try {
      wmat.deallocate();
      hmat.deallocate();
      fmat.deallocate();
      wmat.allocate(nw);
      hmat.allocate(nh);
      fmat.allocate(nh);
    } catch (const std::bad_alloc&) {
      memory_error("deri1");
      return;
    }
    cfg.ev = funcon_c::fpc(9);
    cfg.debug1 = has_keyword("DERI1");
  }
  if (cfg.debug1) timer("BEFORE DERI1");
  // Coordinates count x, y, z within each atom: ix 5 gives atom 2 and axis 2, its y.
  const int a = (ix - 1) / 3 + 1, k = ix - 3 * (a - 1);
  // dhcore returns the value at plus step less the value at minus step, so the derivative is that
  // difference times 1/(2*step), here 500.
  const double step = 0.001, s = 0.5 / step;
  double enuc = 0.0;
  dhcore(coord, hmat, wmat, enuc, a, k, step);
  for (long q = 1; q <= mpack; ++q) fmat(q) = hmat(q);
  dfock2(fmat, p, pa, wmat, numat, nfirst, nlast, a);
  if (karerr) return;
  // hmat and fmat are both still raw differences here. Scaling fmat before this call would mix
  // units in helect, so the factor is applied to the energy now and to fmat afterwards.
  dg = (enuc + helect(norbs, p, hmat, fmat)) * s;
  for (long q = 1; q <= mpack; ++q) fmat(q) *= s;
  // The solvent's Fock elements move with the cavity (the energy at the
  // frozen density takes that from the solvent gradient; the orbitals'
  // response and the active orbital energies need it here).
  if (cosmo_c::useps) dfock_solvent(a, k, fmat);
  // c_i F' c_j for the pairs of M.O.s the lists hold.
  const long nn = static_cast<long>(norbs) * norbs;
  std::vector<double> fsq(static_cast<std::size_t>(nn)), mo(static_cast<std::size_t>(nn));
  for (int i = 1; i <= norbs; ++i)
    for (int j = 1; j <= i; ++j)
      fsq[static_cast<std::size_t>(j - 1) * norbs + i - 1] = fsq[static_cast<std::size_t>(i - 1) * norbs + j - 1] =
          fmat(ipack(i, j));
  // Only lower M.O.s up to the top of the active space or the open shell
  // appear as the second index.
  const int kmax = std::max(nopen, std::min(mc::nelec + mc::nmos, norbs));
  const View1<const double> vc(c.data(), nn);
  // work receives F' times C for the first kmax M.O.s, and the next call multiplies by the
  // transposed C. work is free again once mo is filled.
  mxm(View1<const double>(fsq.data(), nn), norbs, vc, norbs, work, kmax);
  mtxm(vc, norbs, View1<const double>(work.data(), nn), norbs, View1<double>(mo.data(), nn), kmax);
  auto element = [&](int i, int j) { return mo[static_cast<std::size_t>(j - 1) * norbs + i - 1]; };
  for (int m = 1; m <= minear; ++m) fmooff(m) = element(nonvar_c::inter(1, m), nonvar_c::inter(2, m)) * scalar(m);
  if (cfg.debug1) {
    out(" F IN DERI1");
    std::string l;
    for (int m = 1; m <= std::min(20, minear); ++m) {
      l += fmt::F(fmooff(m), 12, 6);
      if (m % 5 == 0) {
        out(l);
        l.clear();
      }
    }
    if (!l.empty()) out(l);
  }
  const int ninear = nonvar_c::ninear, nmos = mc::nmos, nelec = mc::nelec;
  for (int m = 1; m <= ninear; ++m)
    fmoon(m) = nonvar_c::active(1, m) == 0 ? 0.0 : element(nonvar_c::active(1, m), nonvar_c::active(2, m));
  // Integrals over the active M.O.s at frozen M.O.s.
  if (nmos >= 1) {
    const long np = std::max(1L, static_cast<long>(lm61));
    std::vector<double> pij(static_cast<std::size_t>(np)), cij(static_cast<std::size_t>(np));
    // This must come before mecih, which overwrites the integral differences in wmat. Those
    // differences are unscaled, so xy takes the factor s afterwards.
    dijkl1(View2<const double>(&c(1, nelec + 1), norbs, nmos), norbs, a, wmat, View1<double>(pij.data(), np),
           View1<double>(cij.data(), np), View1<double>(pij.data(), np), mc::xy);
    for (long q = 1; q <= static_cast<long>(mc::xy.size()); ++q) mc::xy.flat(q) *= s;
  }
  // The C.I. matrix of the derivatives and its expectation value.
  const int lab = mc::lab;
  double gse = 0.0;
  // Starts at the diagonal pairs that close the active list; with ninear 8 and nmos 3 it views
  // elements 6 to 8.
  const View1<const double> de = fmoon.from(ninear - nmos + 1);
  Array1<double> e(std::max(nmos, 1));
  mecid(de, gse, e, work, mc::xy);
  if (cfg.debug1) {
    std::string l1 = " GSE:" + fmt::ld(gse), l2 = " EIGB:", l3 = " WORK:";
    for (int i = 1; i <= std::min(10, nmos); ++i) l2 += fmt::ld(e(i));
    for (int i = 1; i <= std::min(10, lab); ++i) l3 += fmt::ld(work(i));
    out(l1);
    out(l2);
    out(l3);
  }
  // The first lab elements of work come from mecid and enter the matrix built here, so work must
  // not be reused between the two calls.
  mecih(View1<const double>(work.data(), lab), wmat, nmos, lab, mc::xy);
  double sum = 0.0;
  std::vector<double> hv(static_cast<std::size_t>(std::max(lab, 1)));
  // The C.I. vectors stay fixed, so each state contributes v'H'v, with H' the derivative matrix.
  // Vectors lie one after another in vectci, lab apart, and the sum is averaged over nstate before
  // conversion from eV to kcal/mol.
  for (int st = 1; st <= mc::nstate; ++st) {
    const View1<const double> v(mc::vectci.data() + static_cast<long>(st - 1) * lab, lab);
    supdot(View1<double>(hv.data(), lab), wmat, v, lab);
    sum += dot(v, View1<const double>(hv.data(), lab), lab);
  }
  dg = (sum / std::max(mc::nstate, 1) + dg) * cfg.ev;
  if (cfg.debug1) {
    out(" * * * GRADIENT COMPONENT NUMBER" + fmt::I(ix, 4));
    out(" NON-RELAXED C.I-ACTIVE FOCK EIGENVALUES DERIVATIVES (E.V.)");
    std::string l;
    for (int i = 1; i <= nmos; ++i) {
      l += fmt::F(de(i), 10, 4);
      if (i % 8 == 0) {
        out(l);
        l.clear();
      }
    }
    if (!l.empty()) out(l);
    print_active_integrals(" NON-RELAXED 2-ELECTRONS DERIVATIVES (E.V.)", "    I    J    K    L       d<I(1)J(1)|K(2)L(2)>");
    out(" NON-RELAXED GRADIENT COMPONENT" + fmt::F(dg, 10, 4) + " KCAL/MOLE");
    timer("AFTER DERI1");
  }
}

// Lists each symmetry-distinct integral once, because the pair (k,l) never runs past (i,j). Two
// active M.O.s give 1 + 2 + 3 = 6 lines. The M.O. numbers are shifted by nelec, but xy is indexed
// from the first active M.O.
void print_active_integrals(const std::string& title, const std::string& heading) {
  const int nmos = mc::nmos, nelec = mc::nelec;
  out(title);
  out("");
  out("");
  out(heading);
  for (int i = 1; i <= nmos; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= i; ++k)
        for (int l = 1; l <= (k == i ? j : k); ++l)
          out(fmt::I(nelec + i, 5) + fmt::I(nelec + j, 5) + fmt::I(nelec + k, 5) + fmt::I(nelec + l, 5) +
              fmt::F(mc::xy(i, j, k, l), 20, 10));
}

// Leaves the sum of both parts in dxyz. If karerr is set or memory runs out, it returns early,
// before the relaxation terms are added.
void dernvo() {
  using namespace common_arrays_c;
  using namespace nonvar_c;
  mc::nbo.deallocate();
  mc::nbo.allocate(3);
  mc::nbo(1) = nclose;
  mc::nbo(2) = nopen - nclose;
  mc::nbo(3) = norbs - nopen;
  make_pair_lists();
  const long lab = mc::lab;
  std::vector<double> diag, scalar, fmooff, fmoon, store, relax, work;
  try {
    diag.assign(static_cast<std::size_t>(std::max(minear, 1)), 0.0);
    scalar.assign(diag.size(), 0.0);
    fmooff.assign(2 * diag.size(), 0.0);
    fmoon.assign(static_cast<std::size_t>(std::max(ninear, mc::nmos * norbs + 1)), 0.0);
    store.assign(static_cast<std::size_t>(std::max(20L * mc::nmos * norbs, static_cast<long>(ninear))), 0.0);
    relax.assign(static_cast<std::size_t>(3 * numat), 0.0);
    work.assign(static_cast<std::size_t>(std::max({static_cast<long>(norbs) * norbs + 45L * lm61, lab * (lab + 1) / 2,
                                                   static_cast<long>(n2elec) + mpack, 1L})),
                0.0);
  } catch (const std::bad_alloc&) {
    memory_error("dernvo");
    return;
  }
  if (cfg.dernvo_calc != numcal) {
    cfg.dernvo_calc = numcal;
    cfg.debug = has_keyword("DERNVO");
    cfg.large = has_keyword("LARGE");
  }
  const auto v = [](std::vector<double>& x) { return View1<double>(x.data(), static_cast<long>(x.size())); };
  // The scale factors depend on orbital energies and occupancies, not on the coordinate, so one
  // call serves the whole loop.
  deri0(eigs, norbs, v(scalar), v(diag), fract, mc::nbo);
  // (The scratch of the coordinates' routines is obtained here too.)
  try {
    for (int ix = 1; ix <= 3 * numat; ++ix) {
      double dg = 0.0;
      coordinate = ix;
      deri1(ix, dg, v(fmooff), minear, v(fmoon), v(scalar), v(work));
      if (karerr) return;
      dxyz.flat(ix) = dg;
      if (cfg.debug && cfg.large && ix == 1) print_elements(v(fmooff), v(fmoon));
      deri2(minear, v(fmooff), v(fmoon), v(store), ninear, 1, relax[static_cast<std::size_t>(ix - 1)], 1.0e-5,
            v(diag), v(scalar), v(work));
      if (karerr) return;
    }
  } catch (const std::bad_alloc&) {
    memory_error("dernvo");
    return;
  }
  if (cfg.debug) {
    out(" CARTESIAN DERIVATIVES DUE TO FROZEN CORE");
    print_table(dxyz.data());
    out(" CARTESIAN DERIVATIVES DUE TO RELAXING CORE");
    print_table(relax.data());
  }
  // Joined only after the loop, so that the debug tables can show the two contributions apart.
  for (int i = 1; i <= 3 * numat; ++i) dxyz.flat(i) += relax[static_cast<std::size_t>(i - 1)];
  if (cfg.debug) {
    out(" CARTESIAN DERIVATIVES FROM ANALYTICAL C.I. CALCULATION");
    print_table(dxyz.data());
  }
}

// The calculation marks return to INT_MIN, so the next run reads its keywords and sizes the work
// arrays afresh.
void reset_dernvo_state() { cfg = Settings{}; }

}  // namespace karvo
