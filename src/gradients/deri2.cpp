// Relaxation of the M.O.s of a half-electron or C.I. wavefunction for one
// Cartesian coordinate: the coupled-perturbed equations of the inter-block
// rotations solved in a growing subspace, the first-order rotation of the
// M.O.s, and what it adds to the derivative of the C.I. energy.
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
#include "geometry/geometry.h"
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

// Row stride of the subspace matrix bab, whose leading nb by nb block is the part in use. maxite
// never exceeds 60, so a growing subspace stays inside the 70 by 70 store; raising that cap above
// 70 would need a larger stride here.
constexpr int bab_size = 70;

// Limits kept between calls, since deri2 runs once per coordinate while these depend on the
// calculation alone. icalcn starts at INT_MIN so that the first comparison with numcal differs and
// set_up runs.
struct Settings {
  int icalcn = INT_MIN;
  int limci = 0, ib = 0, maxite = 0;
  long nbv = 0, nab = 0;
  bool debug = false, debu = false;
  double ev = 23.060529;
} cfg;

void out(const std::string& s) { files::write_line(chanel_c::iw, s); }

// item is called with 1-based indices and returns one formatted field. A last line shorter than
// per fields is still written, and n = 0 writes nothing.
template <typename F>
void lines_of(int n, int per, F item) {
  std::string l;
  for (int i = 1; i <= n; ++i) {
    l += item(i);
    if (i % per == 0) {
      out(l);
      l.clear();
    }
  }
  if (!l.empty()) out(l);
}

// Per-calculation limits and the basis arrays; false when the job ends.
bool set_up(int minear, int ninear, int ncoord) {
  using derivs_c::ab;
  using derivs_c::b;
  using derivs_c::fb;
  cfg.icalcn = numcal;
  const long lab = mc::lab, mx = mc::maxci;
  // Upper limit on the number of trial vectors, checked after each extension of the subspace;
  // max(ninear, 1) avoids a division by zero when there are no active pairs.
  cfg.limci = static_cast<int>(20L * norbs * mc::nmos / std::max(ninear, 1));
  cfg.ib = std::max(mc::lab, 20);
  cfg.debug = has_keyword(" DERI2");
  cfg.debu = has_keyword("DEBU");
  cfg.ev = funcon_c::fpc(9);
  // x counts doubles, not columns. The term 20 * minear guarantees that x / nm is at least 20
  // whenever minear is positive. With lab = 20, mpack = 1275 and minear = 100 the candidates are
  // 210, 1275 and 2000, so x = 2000, ab gets 40 columns and maxite is at most 20.
  const long x = std::max({lab * (lab + 1) / 2, static_cast<long>(mpack), 20L * minear});
  // With no inter-block rotations the columns are given length 1, so that the divisions below stay
  // defined.
  const long nm = std::max(minear, 1);
  cfg.nbv = std::max({mx * (mx + 1) / 2, 20L * mpack, lab * (lab + 1) / 2}) / nm;
  cfg.nab = 2 * x / nm;
  const long nmeci = mc::nmeci;
  // The smallest of four caps wins: 60, nmeci to the power 3/2 (nmeci = 4 gives 8), 20000 /
  // ncoord, and x / nm. The last one ties the iteration to the storage: the residual goes to
  // column nb + 1 of ab, which has room because ab holds about twice x / nm columns.
  cfg.maxite = static_cast<int>(std::min({60L, static_cast<long>(std::sqrt(static_cast<double>(nmeci * nmeci * nmeci))),
                                          20000L / ncoord, x / nm}));
  try {
    b.deallocate();
    ab.deallocate();
    fb.deallocate();
    b.allocate(nm * cfg.nbv);
    ab.allocate(nm * cfg.nab);
    // fb serves twice in deri2, first for one projection per trial vector and later for ninear
    // relaxation elements, so it must fit the longer of the two.
    fb.allocate(std::max(cfg.nbv, static_cast<long>(ninear)));
  } catch (const std::bad_alloc&) {
    memory_error("deri2");
    return false;
  }
  return true;
}

// Ends the job through karend and then prints the geometry reached. Control comes back from here,
// so each caller has to return at once.
void overflow() {
  out(" Derivatives cannot be evaluated using analytical methods");
  karend(" Derivatives cannot be evaluated using analytical methods");
  out(" Use \"NOANCI\", however, this will slow down the calculation.");
  out("");
  out(std::string(10, ' ') + "FINAL GEOMETRY");
  geout(chanel_c::iw);
}

}  // namespace

// Condenses the m columns of a, each minear long, into at most nfirst orthonormal columns in
// vectors, and sets count to their number. If v is an eigenvector of A^T A with eigenvalue s, then
// A v / sqrt(s) has unit length. For the single-column calls made by deri2 this is plain
// normalisation: a = (3, 4) gives G = -25, a factor of 0.2 and the vector (0.6, 0.8), up to sign.
void deri21(View1<const double> a, int m, int minear, int nfirst, View1<double> g, View1<double> eig,
            View1<double> vectors, int& count) {
  // G = -(A^T A), packed.
  mtxmc(a, m, a, minear, g);
  const long np = static_cast<long>(m) * (m + 1) / 2;
  // Negating turns the largest eigenvalue of A^T A into the lowest of G, so the loop below,
  // starting at k = 1, meets the dominant directions first when the eigenvalues come in ascending
  // order.
  for (long q = 1; q <= np; ++q) g(q) = -g(q);
  // The squared length is too small to divide by its root, so a fixed factor is used: a vector of
  // length 1E-15 comes out with length 1, and a zero vector stays zero though count is still 1.
  if (m == 1 && std::fabs(g(1)) < 1.0e-28) {
    for (int i = 1; i <= minear; ++i) vectors(i) = 1.0e15 * a(i);
    count = 1;
    return;
  }
  std::vector<double> vec(static_cast<std::size_t>(m) * m);
  rsp(g, m, m, eig, View1<double>(vec.data(), static_cast<long>(vec.size())));
  // The eigenvalues of G are negative or zero, so total is the positive trace of A^T A, against
  // which each direction's share is measured.
  double total = 0.0;
  for (int k = 1; k <= m; ++k) total -= eig(k);
  double fraction = 0.0;
  count = 0;
  for (int k = 1; k <= m; ++k) {
    fraction += -eig(k) / total;
    const double s = 1.0 / std::sqrt(std::fabs(eig(k)));
    for (int r = 0; r < m; ++r) vec[static_cast<std::size_t>(k - 1) * m + r] *= s;
    count = k;
    // Directions are taken until they hold 85 per cent of the trace or nfirst of them are kept.
    // Shares of 0.7, 0.2 and 0.1 stop at count = 2, since 0.9 passes the limit, provided nfirst is
    // at least 2.
    if (fraction >= 0.85 || k >= nfirst) break;
  }
  mxm(a, minear, View1<const double>(vec.data(), static_cast<long>(vec.size())), m, vectors, count);
}

// Applies the scaled coupled-perturbed matrix to one trial vector. bvec gives a density change,
// fock2 its two-electron matrix, and the transformation to M.O.s yields both the product a over
// the inter-block pairs and fmoon over the active pairs. work must hold norbs * norbs values and
// is overwritten; bvec is changed during the call and put back at its end.
void deri22(View2<const double> c, View1<double> bvec, View1<double> work, View1<double> work_f, View1<double> a,
            int minear, View1<double> fmoon, View1<const double> w, View1<const double> diag,
            View1<const double> scalar, int ninear) {
  using namespace nonvar_c;
  std::vector<double> wm, pm;
  try {
    wm.assign(static_cast<std::size_t>(norbs) * norbs, 0.0);
    pm.assign(static_cast<std::size_t>(norbs) * norbs, 0.0);
  } catch (const std::bad_alloc&) {
    memory_error("deri22");
    return;
  }
  // The trial vector is scaled on the way in and the product on the way out, so the matrix seen by
  // deri2 is S A S. Scaling both sides keeps it symmetric, which the filling of bab relies on. The
  // allocations come first, so a failure there leaves bvec unscaled.
  for (int m = 1; m <= minear; ++m) bvec(m) *= scalar(m);
  // The density change P = c X c^T, X symmetric with X(i, j) = X(j, i) =
  // x(m) for each pair (i upper, j lower): with R(i, j) = x(m) over the
  // upper M.O.s nclose+1..norbs and the lower ones 1..nopen, P = A + A^T,
  // A = (c_upper R) c_lower^T.  Pa = P / 2.
  const long nn = static_cast<long>(norbs) * norbs;
  const int nu = norbs - nclose, nl = nopen;
  const View2<double> r(work.data(), nu, nl);
  for (long q = 1; q <= static_cast<long>(nu) * nl; ++q) work(q) = 0.0;
  // Upper M.O.s are numbered from nclose + 1, hence the shift to a row of r. With nclose = 8, the
  // pair (11, 5) goes to row 3, column 5; pairs outside the list keep the zero set above.
  for (int m = 1; m <= minear; ++m) r(inter(1, m) - nclose, inter(2, m)) = bvec(m);
  const View1<const double> vc(c.data(), nn);
  mxm(View1<const double>(c.data() + static_cast<long>(nclose) * norbs, static_cast<long>(norbs) * nu), norbs,
      View1<const double>(work.data(), static_cast<long>(nu) * nl), nu, View1<double>(wm.data(), nn), nl);
  // wm holds c_upper R at this point, norbs by nl; multiplying by the transposed lower M.O.s gives
  // the square matrix A in pm.
  mxmt(View1<const double>(wm.data(), nn), norbs, vc, nl, View1<double>(pm.data(), nn), norbs);
  // The factor in wm is no longer needed once pm is formed, so its storage takes the packed
  // density. In the same way pm takes half the density after the packing loop has read it; the two
  // loops cannot be merged, because the second overwrites elements of pm that the first still has
  // to read.
  double* p = wm.data();
  for (int mu = 1; mu <= norbs; ++mu)
    for (int nu2 = 1; nu2 <= mu; ++nu2)
      p[ipack(mu, nu2) - 1] = pm[static_cast<std::size_t>(nu2 - 1) * norbs + mu - 1] +
                              pm[static_cast<std::size_t>(mu - 1) * norbs + nu2 - 1];
  double* ph = pm.data();
  for (long q = 0; q < mpack; ++q) ph[q] = 0.5 * p[q];
  for (long q = 1; q <= mpack; ++q) work_f(q) = 0.0;
  int n_at = numat;
  const View1<const double> vp(p, mpack), vph(ph, mpack);
  // A density change: the solvent adds its response to it alone, and the
  // converged state's screening (which the solvent gradient and the
  // printed dielectric energy read) stays as it is.
  const bool solvent = cosmo_c::useps;
  cosmo_c::useps = false;
  fock2(work_f, vp, vph, w, w, w, n_at, common_arrays_c::nfirst, common_arrays_c::nlast, 2);
  cosmo_c::useps = solvent;
  if (solvent) addfck_response(work_f, vp);
  // The elements c_i F c_j for the M.O.s j the lists need.
  const int kmax = std::max(nopen, std::min(mc::nelec + mc::nmos, norbs));
  // The packed matrix is unpacked over the start of work, which destroys the view r; the density
  // has already been taken from it.
  const View2<double> xs(work.data(), norbs, norbs);
  for (int i = 1; i <= norbs; ++i)
    for (int j = 1; j <= i; ++j) xs(i, j) = xs(j, i) = work_f(ipack(i, j));
  mxm(View1<const double>(work.data(), nn), norbs, vc, norbs, View1<double>(pm.data(), nn), kmax);
  mtxm(vc, norbs, View1<const double>(pm.data(), nn), norbs, View1<double>(wm.data(), nn), kmax);
  const View2<const double> mo(wm.data(), norbs, kmax);
  auto element = [&](int i, int j) { return mo(i, j); };
  const int nmos = mc::nmos;
  // A zero first index marks an empty slot, which still gets a defined value. The last nmos slots
  // are stored with the opposite sign, and deri23 later takes them as the relaxation of the active
  // eigenvalues.
  for (int m = 1; m <= ninear; ++m) {
    const int i = active(1, m), j = active(2, m);
    if (i == 0) {
      fmoon(m) = 0.0;
    } else {
      fmoon(m) = m > ninear - nmos ? -element(i, j) : element(i, j);
    }
  }
  for (int m = 1; m <= minear; ++m) {
    a(m) = element(inter(1, m), inter(2, m));
    // bvec already carries one factor of scalar, so the diagonal term and the two-electron term
    // are on the same footing before the second factor is applied.
    a(m) = (diag(m) * bvec(m) + a(m)) * scalar(m);
  }
  // deri2 still needs the unscaled trial vector for bab and for the final solution. The division
  // requires every scalar(m) to be nonzero.
  for (int m = 1; m <= minear; ++m) bvec(m) /= scalar(m);
}

// Fills the antisymmetric matrix u of first-order M.O. rotations, and the eigenvalue relaxations
// in erelax. Elements named in neither pair list are left alone, so u must arrive zeroed.
void deri23(View1<const double> x, View1<const double> fmoon, View1<const double> e, View1<const double> r,
            View2<double> u, View1<double> erelax, int ninear, int minear) {
  using namespace nonvar_c;
  const int nmos = mc::nmos, nelec = mc::nelec;
  for (int m = 1; m <= ninear - nmos; ++m) {
    const int i = active(1, m), j = active(2, m);
    if (i == 0) continue;
    const double de = e(i) - e(j);
    // Rotation within a block, from the fixed part less the relaxation over the orbital energy
    // gap. A difference of 0.4 over a gap of 2.0 gives v = 0.2, hence u(i, j) = -0.2 and u(j, i) =
    // 0.2. Pairs closer than 1E-4 get no rotation, as the quotient would blow up.
    const double v = std::fabs(de) <= 1.0e-4 ? 0.0 : (fmoon(m) - r(m)) / de;
    u(i, j) = -v;
    u(j, i) = v;
  }
  for (int q = 1; q <= nmos; ++q) {
    u(nelec + q, nelec + q) = 0.0;
    erelax(nelec + q) = r(ninear - nmos + q);
  }
  for (int m = 1; m <= minear; ++m) {
    const int i = inter(1, m), j = inter(2, m);
    // x was solved per pair; the occupancy factor of the pair's class, inter(3, m), turns it into
    // the actual rotation.
    const double phi = occupancy_factor(inter(3, m), fract);
    u(i, j) = -x(m) * phi;
    u(j, i) = x(m) * phi;
  }
}

// Adds the relaxation part of one coordinate to grad. fmooff enters as the right-hand side, in the
// same scaling as the products of deri22, and leaves holding the unscaled solution. store keeps
// ninear active elements for each trial vector. The early returns after an error leave grad
// unchanged.
void deri2(int minear, View1<double> fmooff, View1<const double> fmoon, View1<double> store, int ninear, int ncoord,
           double& grad, double throld, View1<const double> diag, View1<const double> scalar, View1<double> work) {
  using common_arrays_c::c;
  using derivs_c::ab;
  using derivs_c::b;
  using derivs_c::fb;
  if (cfg.icalcn != numcal && !set_up(minear, ninear, ncoord)) return;
  std::vector<double> bab(bab_size * bab_size), inv(bab_size * bab_size), bcoef(static_cast<std::size_t>(
                                                                              std::max(bab_size, norbs) + 1));
  const double t0 = cfg.debug ? second(1) : 0.0;
  // f is a view of fmooff, not a copy, so fmooff may be overwritten only after the last residual
  // and projection have been formed.
  const View1<const double> f(fmooff.data(), minear);
  auto bcol = [&](int k) { return View1<double>(b.data() + static_cast<long>(k - 1) * minear, minear); };
  auto abcol = [&](int k) { return View1<double>(ab.data() + static_cast<long>(k - 1) * minear, minear); };
  auto scol = [&](int k) { return View1<double>(store.data() + static_cast<long>(k - 1) * ninear, ninear); };
  double g1 = 0.0, e1 = 0.0;
  int nb = 0;
  bool converged = false, singular = false, failed = false;
  double rmax = 0.0;
  const int nmat = std::max(norbs * norbs, static_cast<int>(mpack));
  std::vector<double> work_f(static_cast<std::size_t>(nmat));
  // Without M.O.s in different blocks nothing changes the density: only
  // the rotations within the blocks remain.
  const bool iterate = minear > 0;
  if (iterate) {
    // The normalised right-hand side is the first trial vector; g1 and e1 are mere scratch for the
    // 1 by 1 eigenproblem.
    deri21(f, 1, minear, 1, View1<double>(&g1, 1), View1<double>(&e1, 1), bcol(1), nb);
    if (nb > cfg.limci) {
      overflow();
      return;
    }
  }
  // Vectors before ifirst already have their products, their rows in bab and their entries in fb,
  // so each cycle works on the new ones alone.
  int ifirst = 1;
  for (; iterate;) {
    if (nb > cfg.ib) {
      overflow();
      return;
    }
    for (int k = ifirst; k <= nb; ++k) {
      deri22(View2<const double>(c), bcol(k), work, View1<double>(work_f.data(), nmat), abcol(k), minear, scol(k),
             common_arrays_c::w, diag, scalar, ninear);
      // Without the product the relaxation cannot go on.
      if (karerr) return;
      for (int j = 1; j <= nb; ++j) bab[(k - 1) * bab_size + j - 1] = dot(abcol(k), bcol(j), minear);
      // Only row k is computed; the matching column for the older vectors is copied, using the
      // symmetry of the scaled matrix, which saves a second set of products.
      for (int j = 1; j < ifirst; ++j) bab[(j - 1) * bab_size + k - 1] = bab[(k - 1) * bab_size + j - 1];
    }
    // Inverse of the leading nb x nb block; near-dependent vectors at the
    // end are dropped.
    double det = 0.0;
    for (;;) {
      // osinv overwrites its argument, so the block is copied afresh for each attempt. The stride
      // of inv is nb, not bab_size, and changes when a vector is dropped.
      for (int k = 1; k <= nb; ++k)
        for (int j = 1; j <= nb; ++j) inv[(k - 1) * nb + j - 1] = bab[(k - 1) * bab_size + j - 1];
      osinv(View1<double>(inv.data(), nb * nb), nb, det);
      // A determinant below 1E-20 removes the last vector and tries again, possibly down to none
      // at all. Having dropped a vector ends the iteration, but the coefficients of the remaining
      // subspace are still computed first.
      if (std::fabs(det) >= 1.0e-20) break;
      if (nb != 1) {
        out(" THE BAB MATRIX OF ORDER" + fmt::I(nb, 3) + " IS SINGULAR IN DERI2");
        out(" THE RELAXATION IS STOPPED AT THIS POINT.");
      }
      singular = true;
      if (--nb == 0) break;
    }
    for (int k = ifirst; k <= nb; ++k) fb(k) = dot(f, bcol(k), minear);
    if (nb > 0) mxm(View1<const double>(inv.data(), nb * nb), nb, View1<const double>(fb.data(), nb), nb,
                    View1<double>(bcoef.data(), nb), 1);
    if (singular) break;
    // Residual r = f - sum of BCOEF(k) A b_k, kept as the candidate.
    const View1<double> r = abcol(nb + 1);
    for (int i = 1; i <= minear; ++i) r(i) = f(i);
    for (int k = 1; k <= nb; ++k) {
      const View1<double> ak = abcol(k);
      const double s = bcoef[static_cast<std::size_t>(k - 1)];
      for (int i = 1; i <= minear; ++i) r(i) -= s * ak(i);
    }
    rmax = 0.0;
    for (int i = 1; i <= minear; ++i) rmax = std::max(rmax, std::fabs(r(i)));
    if (cfg.debug) out(" TEST:" + fmt::ld(rmax));
    int fresh = 0;
    if (rmax <= throld) {
      converged = true;
    } else if (nb == cfg.maxite) {
      failed = true;
    } else if (nb >= cfg.maxite - 1) {
      // One short of maxite the subspace stops growing, and a looser limit applies. With throld =
      // 0.002 a residual up to 0.01 is accepted, with throld = 0.02 one up to 0.04.
      if (rmax <= std::max(0.01, 2.0 * throld)) converged = true;
    } else {
      fresh = 1;
    }
    if (fresh == 0) break;
    ifirst = nb + 1;
    int nadd = 0;
    std::vector<double> g(1), ev(1);
    std::vector<double> cand(r.data(), r.data() + minear);
    // No explicit orthogonalisation is needed: the coefficients solve the projected equations, so
    // b_j . r = 0 for the vectors already in the subspace, apart from rounding, and normalising r
    // is enough.
    deri21(View1<const double>(cand.data(), minear), 1, minear, 1, View1<double>(g.data(), 1),
           View1<double>(ev.data(), 1), bcol(nb + 1), nadd);
    nb += nadd;
    if (nb > cfg.limci) {
      overflow();
      return;
    }
  }
  (void)converged;
  if (cfg.debug || singular) {
    out(" RELAXATION ENDED IN DERI2 AFTER" + fmt::I(nb, 3) + " CYCLES");
    out(" REQUIRED CONVERGENCE THRESHOLD ON RESIDUALS =" + fmt::F(throld, 12, 9));
    out(" HIGHEST RESIDUAL ON" + fmt::I(ncoord, 3) + " GRADIENT COMPONENTS = " + fmt::F(rmax, 12, 9));
  }
  // No vector survived the singularity test. Testing iterate as well keeps out the valid case
  // without inter-block pairs, where nb is 0 because nothing was solved.
  if (nb == 0 && iterate) {
    out(" ANALYTIC C.I. DERIVATIVES DO NOT WORK FOR THIS SYSTEM");
    out(" ADD KEYWORD 'NOANCI' AND RESUBMIT");
    karend("ANALYTIC C.I. DERIVATIVES DO NOT WORK FOR THIS SYSTEM.  ADD  KEYWORD \"NOANCI\" AND RESUBMIT");
    return;
  }
  const double t1 = cfg.debug ? second(1) : 0.0;
  if (cfg.debug || singular) out(" ELAPSED TIME IN RELAXATION" + fmt::F(t1 - t0, 15, 3) + " SECOND");
  if (failed) {
    out(" ANALYTICAL DERIVATIVES TOO INACCURATE FOR THIS");
    out(" WORK.  JOB STOPPED HERE.  SEE MANUAL FOR IDEAS");
    karend("ANALYTICAL DERIVATIVES TOO INACCURATE FOR THIS WORK.  JOB STOPPED HERE.  SEE MANUAL FOR IDEAS");
    return;
  }
  // Solution X = S y, and the relaxation of the active-space elements.
  for (int i = 1; i <= minear; ++i) {
    double s = 0.0;
    for (int k = 1; k <= nb; ++k) s += bcoef[static_cast<std::size_t>(k - 1)] * bcol(k)(i);
    // The solution y belongs to the scaled equations, so one factor of scalar brings it back to
    // the original unknowns.
    fmooff(i) = s * scalar(i);
  }
  // The active elements are linear in the trial vector, so the coefficients of the solution
  // combine the stored columns directly and no further Fock build is needed. fb is free for this,
  // since its projections have been used.
  for (int m = 1; m <= ninear; ++m) {
    double s = 0.0;
    for (int k = 1; k <= nb; ++k) s += bcoef[static_cast<std::size_t>(k - 1)] * scol(k)(m);
    fb(m) = s;
  }
  const int nmos = mc::nmos, nelec = mc::nelec, lab = mc::lab;
  std::vector<double> u(static_cast<std::size_t>(norbs) * norbs, 0.0);
  std::vector<double> erelax(static_cast<std::size_t>(std::max(nelec + nmos, 1)), 0.0);
  const View2<double> vu(u.data(), norbs, norbs);
  deri23(fmooff, fmoon, common_arrays_c::eigs, View1<const double>(fb.data(), ninear), vu,
         View1<double>(erelax.data(), static_cast<long>(erelax.size())), ninear, minear);
  // The pointer skips nelec columns of u, so that dijkl2 sees the rotations of the active M.O.s
  // alone. It must run before the C.I. matrix is built below.
  if (nmos >= 1) dijkl2(View2<const double>(&u[static_cast<std::size_t>(nelec) * norbs], norbs, nmos));
  if (cfg.debug) {
    out(" * * * GRADIENT COMPONENT NUMBER" + fmt::I(nonvar_c::coordinate, 4));
    if (cfg.debu) {
      out(" C.I-ACTIVE M.O. DERIVATIVES IN M.O BASIS, IN ROW.");
      for (int q = 1; q <= nmos; ++q) lines_of(norbs, 8, [&](int p) { return fmt::F(vu(p, nelec + q), 10, 4); });
    }
    out(" C.I-ACTIVE FOCK EIGENVALUES RELAXATION (eigs.V.)");
    lines_of(nmos, 8, [&](int q) { return fmt::F(erelax[static_cast<std::size_t>(nelec + q - 1)], 10, 4); });
    print_active_integrals(" 2-ELECTRON INTEGRALS RELAXATION (eigs.V.)",
                           "    I    J    K    L       d<I(1)J(1)|K(2)L(2)> RELAXATION ONLY");
  }
  // The C.I. matrix of the relaxation and its expectation value.
  double gse = 0.0;
  Array1<double> e(std::max(nmos, 1));
  // The eigenvalue relaxations take the place of the orbital energies, so the matrix built is the
  // change of the C.I. matrix and not the matrix itself. mecid puts its diagonal in work, which
  // mecih then combines with mc::xy into the packed triangle hr.
  mecid(View1<const double>(erelax.data() + nelec, nmos), gse, e, work, mc::xy);
  std::vector<double> hr(static_cast<std::size_t>(std::max(1L, static_cast<long>(lab) * (lab + 1) / 2)));
  mecih(View1<const double>(work.data(), lab), View1<double>(hr.data(), static_cast<long>(hr.size())), nmos, lab,
        mc::xy);
  std::vector<double> hv(static_cast<std::size_t>(std::max(lab, 1)));
  double sum = 0.0, first_last = 0.0;
  for (int st = 1; st <= mc::nstate; ++st) {
    const View1<const double> v(mc::vectci.data() + static_cast<long>(st - 1) * lab, lab);
    supdot(View1<double>(hv.data(), lab), View1<const double>(hr.data(), static_cast<long>(hr.size())), v, lab);
    // For fixed C.I. vectors the first-order change of a state's energy is v^T H v. The nstate
    // states count equally: changes of 0.01, 0.02 and 0.03 eV average to 0.02 eV, about 0.46
    // kcal/mol.
    sum += dot(v, View1<const double>(hv.data(), lab), lab);
    // This is used by the debug print alone; with a single state it equals sum.
    if (st == mc::nstate) first_last = dot(View1<const double>(mc::vectci.data(), lab), View1<const double>(hv.data(), lab), lab);
  }
  grad += cfg.ev * sum / std::max(mc::nstate, 1);
  if (cfg.debug) {
    out(" RELAXATION OF THE GRADIENT COMPONENT" + fmt::F(cfg.ev * first_last, 10, 4) + " KCAL/MOLE");
    out(" ELAPSED TIME IN C.I-ENERGY RELAXATION" + fmt::F(second(1) - t1, 15, 3) + " SECOND");
  }
}

// Restoring icalcn makes the next deri2 call run set_up again, which also releases and resizes the
// basis arrays.
void reset_deri2_state() { cfg = Settings{}; }

}  // namespace karvo
