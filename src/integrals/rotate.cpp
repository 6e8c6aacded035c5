// Two-electron and electron-core integrals of an atom pair in the molecular
// frame, the local sp integrals of the multipole model, and the one-centre
// block of an atom.
#include <cmath>

#include "integrals/integrals.h"
#include "integrals/mndod_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

// Builds everything one atom pair adds in the molecular frame: the two-electron block, the
// attraction of each atom's electrons to the other's core, and the core repulsion. The driver
// first lets rotatd call reppd and spcore for local-frame values, fill w and leave prot, drot and
// cored in shared storage. Only then can elenuc turn cored into the attraction terms, so that
// order is fixed. The one-centre block of wstore is independent of this path.
void rotate(int ni, int nj, const double* xi, const double* xj, View1<double> w, int& kr, View1<double> e1b,
            View1<double> e2a, double& enuc) {
  using parameters_c::natorb;
  const int na = natorb(ni), nb = natorb(nj);
  const int da = na * (na + 1) / 2, db = nb * (nb + 1) / 2;
  // All 45 entries are cleared because a smaller atom fills fewer (four orbitals fill 10), and
  // solrot adds up all 45.
  for (int k = 1; k <= 45; ++k) {
    e1b(k) = 0.0;
    e2a(k) = 0.0;
  }
  double dx = xi[0] - xj[0], dy = xi[1] - xj[1], dz = xi[2] - xj[2];
  double r2 = dx * dx + dy * dy + dz * dz;
  // The limit is a distance of about 0.0045. Returning here also keeps rotmat from dividing by a
  // zero distance, and makes an atom paired with itself in the home cell contribute nothing.
  if (r2 < 2.0e-5) {
    // Coincident atoms: a full block of zeros keeps the store in step.
    for (int k = 1; k <= da * db; ++k) w(k) = 0.0;
    kr += da * db;
    enuc = 0.0;
    return;
  }
  rotatd(ni, nj, xi, xj, w, kr, enuc);
  // Electron-core attractions from the rotated core integrals.
  double h[171];
  const int nt = na + nb;
  // elenuc adds into h, so the used triangle must start at zero. Two nine-orbital atoms need 18 *
  // 19 / 2 = 171 elements.
  for (int k = 0; k < nt * (nt + 1) / 2; ++k) h[k] = 0.0;
  elenuc(1, na, na + 1, nt, View1<double>(h, 171));
  int k = 0;
  for (int i = 1; i <= na; ++i)
    for (int j = 1; j <= i; ++j) e1b(++k) = h[ipack(i, j) - 1];
  k = 0;
  // The second atom's orbitals follow the first's: with na = 1 and nb = 4, e2a(1) comes from pair
  // (2, 2).
  for (int i = na + 1; i <= nt; ++i)
    for (int j = na + 1; j <= i; ++j) e2a(++k) = h[ipack(i, j) - 1];
  // PM7 is excluded because its values were already blended with the weight from to_point further
  // down the call chain.
  if (molkst_c::id == 3 && !molkst_c::method_pm7) nddo_to_point(w, e1b, e2a, enuc, std::sqrt(r2), ni, nj);
}

// Each integral is a sum of inverse distances between point charges that stand for monopoles,
// dipoles and quadrupoles. Entries needing p orbitals on an atom without them stay zero.
void reppd(int ni, int nj, double r, View1<double> ri, double& gab) {
  using namespace parameters_c;
  const double a0 = funcon_c::fpc(3), e = funcon_c::fpc(4);
  const double rb = r / a0;
  for (int k = 1; k <= 22; ++k) ri(k) = 0.0;
  const double da = dd(ni), qa = qq(ni), db = dd(nj), qb = qq(nj);
  // The additive term is half the reciprocal, so 0.5 gives 1.0; a parameter of zero or less gives
  // 0 instead of a division by zero.
  auto rho = [](double x) { return x > 0.0 ? 0.5 / x : 0.0; };
  const double r0a = rho(am(ni)), r1a = rho(ad(ni)), r2a = rho(aq(ni));
  const double r0b = rho(am(nj)), r1b = rho(ad(nj)), r2b = rho(aq(nj));
  auto sq = [](double x) { return x * x; };
  // The digits are the multipole orders on the first and second atom: a12 joins a dipole on ni
  // with a quadrupole on nj.
  const double a00 = sq(r0a + r0b), a01 = sq(r0a + r1b), a02 = sq(r0a + r2b);
  const double a10 = sq(r1a + r0b), a11 = sq(r1a + r1b), a12 = sq(r1a + r2b);
  const double a20 = sq(r2a + r0b), a21 = sq(r2a + r1b), a22 = sq(r2a + r2b);
  // z shifts the charges along the pair axis, x is their offset across it, and a keeps the value
  // finite at short range.
  auto t = [rb](double z, double x, double a) { return 1.0 / std::sqrt((rb + z) * (rb + z) + x * x + a); };
  gab = e / std::sqrt(rb * rb + sq(po(9, ni) + po(9, nj)));

  const bool pa = natorb(ni) > 1, pb = natorb(nj) > 1;
  double v[23];
  for (double& x : v) x = 0.0;
  v[1] = e * t(0.0, 0.0, a00);
  if (pa) {
    double t20 = t(0.0, 0.0, a20);
    v[2] = e / 2.0 * (t(da, 0.0, a10) - t(-da, 0.0, a10));
    // The quadrupole charges 1/4, -1/2, 1/4 sum to zero, so at long range only the monopole part
    // v[1] remains.
    v[3] = v[1] + e / 4.0 * (t(-2.0 * qa, 0.0, a20) + t(2.0 * qa, 0.0, a20)) - e / 2.0 * t20;
    v[4] = v[1] + e / 2.0 * (t(0.0, 2.0 * qa, a20) - t20);
  }
  if (pb) {
    double t02 = t(0.0, 0.0, a02);
    v[5] = e / 2.0 * (t(-db, 0.0, a01) - t(db, 0.0, a01));
    v[11] = v[1] + e / 4.0 * (t(-2.0 * qb, 0.0, a02) + t(2.0 * qb, 0.0, a02)) - e / 2.0 * t02;
    v[12] = v[1] + e / 2.0 * (t(0.0, 2.0 * qb, a02) - t02);
  }
  // These expressions reuse v[1] to v[5], v[11] and v[12], so the one-sided terms above must be
  // complete first.
  if (pa && pb) {
    const double qa2 = 2.0 * qa, qb2 = 2.0 * qb;
    v[6] = e / 4.0 * (t(da - db, 0.0, a11) + t(db - da, 0.0, a11) - t(-da - db, 0.0, a11) - t(da + db, 0.0, a11));
    v[7] = e / 2.0 * (t(0.0, da - db, a11) - t(0.0, da + db, a11));
    double tm21 = t(-db, 0.0, a21), tp21 = t(db, 0.0, a21);
    v[8] = v[5] -
           e / 8.0 * (t(qa2 + db, 0.0, a21) - t(qa2 - db, 0.0, a21) - t(-qa2 - db, 0.0, a21) + t(db - qa2, 0.0, a21)) -
           e / 4.0 * (tm21 - tp21);
    v[9] = v[5] - e / 4.0 * (tm21 - t(-db, qa2, a21) + t(db, qa2, a21) - tp21);
    v[10] = -e / 4.0 *
            (t(-qa, qa - db, a21) - t(qa, qa - db, a21) + t(qa, qa + db, a21) - t(-qa, qa + db, a21));
    double tp12 = t(da, 0.0, a12), tm12 = t(-da, 0.0, a12);
    v[13] = v[2] -
            e / 8.0 * (t(-da - qb2, 0.0, a12) - t(da - qb2, 0.0, a12) - t(da + qb2, 0.0, a12) + t(qb2 - da, 0.0, a12)) -
            e / 4.0 * (tp12 - tm12);
    v[14] = v[2] - e / 4.0 * (tp12 - t(da, qb2, a12) + t(-da, qb2, a12) - tm12);
    v[15] = -e / 4.0 *
            (t(qb, da - qb, a12) - t(-qb, da - qb, a12) + t(-qb, da + qb, a12) - t(qb, da + qb, a12));
    double t00 = t(0.0, 0.0, a22);
    double tqa = t(qa2, 0.0, a22) + t(-qa2, 0.0, a22);
    double tqb = t(-qb2, 0.0, a22) + t(qb2, 0.0, a22);
    double txa = t(0.0, qa2, a22), txb = t(0.0, qb2, a22);
    // v[3] and v[11] each contain the monopole term v[1], hence one copy is subtracted; v[17],
    // v[18], v[19] and v[21] do the same.
    v[16] = v[3] + v[11] - v[1] +
            e / 16.0 *
                (t(qa2 - qb2, 0.0, a22) + t(qa2 + qb2, 0.0, a22) + t(-qa2 - qb2, 0.0, a22) + t(qb2 - qa2, 0.0, a22)) +
            e / 4.0 * t00 - e / 8.0 * (tqb + tqa);
    v[17] = v[4] + v[11] - v[1] + e / 8.0 * (t(-qb2, qa2, a22) + t(qb2, qa2, a22)) - e / 4.0 * txa + e / 4.0 * t00 -
            e / 8.0 * tqb;
    v[18] = v[3] + v[12] - v[1] + e / 8.0 * (t(qa2, qb2, a22) + t(-qa2, qb2, a22)) - e / 4.0 * txb + e / 4.0 * t00 -
            e / 8.0 * tqa;
    double tdiff = t(0.0, qa2 - qb2, a22), tsum = t(0.0, qa2 + qb2, a22);
    v[19] = v[4] + v[12] - v[1] + e / 8.0 * (tdiff + tsum) - e / 4.0 * (txa + txb) + e / 4.0 * t00;
    v[20] = e / 8.0 *
            (t(qa - qb, qa - qb, a22) - t(qa - qb, qa + qb, a22) - t(qa + qb, qa - qb, a22) + t(qa + qb, qa + qb, a22) -
             t(-qa - qb, qa - qb, a22) + t(-qa - qb, qa + qb, a22) + t(qb - qa, qa - qb, a22) -
             t(qb - qa, qa + qb, a22));
    double ts = t(0.0, std::sqrt(qa2 * qa2 + qb2 * qb2), a22);
    v[21] = v[4] + v[12] - v[1] + e / 4.0 * (ts - txa - txb + t00);
    // This equals half of v[19] - v[21], which keeps results independent of how x and y are turned
    // about the axis. Changing one of the three means changing the others.
    v[22] = e / 16.0 * (tdiff + tsum) - e / 8.0 * ts;
  }

  if (molkst_c::method_pm7) {
    double pc, wt;
    to_point(r, pc, wt);
    constexpr bool monopole[23] = {false, true,  false, true, true, false, false, false, false, false, false, true,
                                   true,  false, false, false, true, true, true,  true,  false, true,  false};
    // The flagged entries are those containing v[1]; they tend to the point-charge value, the
    // others to zero. With wt = 0.25 and pc = 4, a value of 8 becomes 5 if flagged and 2 if not.
    for (int k = 1; k <= 22; ++k) v[k] = monopole[k] ? v[k] * wt + pc * (1.0 - wt) : v[k] * wt;
    gab = gab * wt + pc * (1.0 - wt);
  }
  // Reverse the sign of the integrals with an odd number of sigma functions.
  constexpr int sign[23] = {0, 1, -1, 1, 1, -1, 1, 1, -1, -1, -1, 1, 1, -1, -1, -1, 1, 1, 1, 1, 1, 1, 1};
  // Signs are applied last because v[8] and v[13], among others, are built from the unreversed
  // v[5] and v[2].
  for (int k = 1; k <= 22; ++k) ri(k) = sign[k] * v[k];
}

// Fills rows 1 to 4 of both columns, with r in bohr; reppd2 supplies rows 5 to 10.
void spcore(int ni, int nj, double r, Fixed2<double, 10, 2>& core) {
  using namespace parameters_c;
  const double e = funcon_c::fpc(4);
  auto u = [r](double z, double x, double rho) { return 1.0 / std::sqrt((r + z) * (r + z) + x * x + rho * rho); };
  // Column k: distributions of atom a with the core of atom o; sgn is the
  // orientation of the dipole along the pair axis.
  auto column = [&](int a, int o, int k, double sgn) {
    const double c = po(9, o), z = tore(o) * e;
    core(1, k) = -z * u(0.0, 0.0, po(1, a) + c);
    if (natorb(a) < 4) {
      core(2, k) = core(3, k) = core(4, k) = 0.0;
      return;
    }
    const double d = ddp(2, a), q = std::sqrt(2.0) * ddp(3, a);
    const double rd = po(2, a) + c, rq = po(3, a) + c, rm = po(7, a) + c;
    // Only this row is odd along the axis, so it alone needs sgn: the second atom's dipole faces
    // the opposite way.
    core(2, k) = -sgn * z * (-0.5 * u(d, 0.0, rd) + 0.5 * u(-d, 0.0, rd));
    double mono = u(0.0, 0.0, rm) - 0.5 * u(0.0, 0.0, rq);
    core(3, k) = -z * (mono + 0.25 * u(-q, 0.0, rq) + 0.25 * u(q, 0.0, rq));
    core(4, k) = -z * (mono + 0.5 * u(0.0, q, rq));
  };
  column(ni, nj, 1, 1.0);
  column(nj, ni, 2, -1.0);
}

// Adds to h, which the caller must clear. Column 1 of cored serves ia..ib and column 2 serves
// jc..jd; a range whose end lies below its start is skipped.
void elenuc(int ia, int ib, int jc, int jd, View1<double> h) {
  using mndod_c::cored;
  using mndod_c::drot;
  using mndod_c::prot;
  // One atom: orbitals first..last (s, p, d in molecular order) with the
  // core integrals of column k.
  auto atom = [&](int first, int last, int k) {
    const int n = last - first + 1;
    // Molecular orbital o (1..9) in local orbital a: R(a, o).
    auto value = [&](int mu, int nu) -> double {
      // mu >= nu, orbital numbers within the atom.
      auto shell = [](int o) { return o == 1 ? 0 : o <= 4 ? 1 : 2; };
      int lm = shell(mu), ln = shell(nu);
      if (lm == 0) return cored(1, k);
      if (lm == 1 && ln == 0) return cored(2, k) * prot(1, mu - 1);
      // Symmetry about the axis couples only like components: row 3 weights the sigma product, and
      // row 4 both pi products alike.
      if (lm == 1)
        return cored(3, k) * prot(1, mu - 1) * prot(1, nu - 1) +
               cored(4, k) * (prot(2, mu - 1) * prot(2, nu - 1) + prot(3, mu - 1) * prot(3, nu - 1));
      int dm = mu - 4;
      if (ln == 0) return cored(5, k) * drot(1, dm);
      if (ln == 1)
        return cored(6, k) * drot(1, dm) * prot(1, nu - 1) +
               cored(8, k) * (drot(2, dm) * prot(2, nu - 1) + drot(3, dm) * prot(3, nu - 1));
      int dn = nu - 4;
      // Rows 7, 9 and 10 are the sigma, pi and delta parts; row 8, used above, is the mixed p-d pi
      // part.
      return cored(7, k) * drot(1, dm) * drot(1, dn) +
             cored(9, k) * (drot(2, dm) * drot(2, dn) + drot(3, dm) * drot(3, dn)) +
             cored(10, k) * (drot(4, dm) * drot(4, dn) + drot(5, dm) * drot(5, dn));
    };
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= i; ++j) h(ipack(first + i - 1, first + j - 1)) += value(i, j);
  };
  if (ib >= ia) atom(ia, ib, 1);
  if (jd >= jc) atom(jc, jd, 2);
}

// Writes from w(1) as a d by d block, column by column; kr is only advanced, never used as an
// offset.
void wstore(View1<double> w, int& kr, int ni, int d) {
  using namespace parameters_c;
  for (int k = 1; k <= d * d; ++k) w(k) = 0.0;
  auto at = [&](int r, int c) -> double& { return w((c - 1) * d + r); };
  at(1, 1) = gss(ni);
  if (d >= 10) {
    // Packed positions i(i-1)/2 + j: p squares, s-p products and mixed p products. For example,
    // orbitals 4 and 2 give 6 + 2 = 8.
    const int pd[3] = {3, 6, 10}, ps[3] = {2, 4, 7}, pq[3] = {5, 8, 9};
    for (int k = 0; k < 3; ++k) {
      at(1, pd[k]) = at(pd[k], 1) = gsp(ni);
      at(pd[k], pd[k]) = gpp(ni);
      at(ps[k], ps[k]) = hsp(ni);
      // Rotational invariance fixes this value: gpp = 12 and gp2 = 10 give 1.
      at(pq[k], pq[k]) = 0.5 * (gpp(ni) - gp2(ni));
      for (int l = 0; l < k; ++l) at(pd[l], pd[k]) = at(pd[k], pd[l]) = gp2(ni);
    }
  }
  // These are assignments, so they must follow the sp part: a position listed here takes the repd
  // value.
  if (d == 45)
    for (int k = 1; k <= 243; ++k) at(mndod_c::intij(k), mndod_c::intkl(k)) = mndod_c::repd(mndod_c::intrep(k), ni);
  kr += d * d;
}

}  // namespace karvo
