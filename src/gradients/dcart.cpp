// Cartesian gradient from atom-pair energies: each pair's energy with its
// converged density blocks held fixed, differenced as one atom moves; point
// charges for a solid's far images; the empirical corrections, solvation
// and the restraint after the pairs.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "gradients/gradients.h"
#include "gradients/state.h"
#include "input/keywords.h"
#include "integrals/integrals.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/vector_paths.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

struct Settings {
  int icalcn = INT_MIN;
  double ev = 0.0;
  int ione = 1;
  bool use_ref_geo = false, large = false, debug = false, force = false;
} cfg;

// Switch constants of derp, with the calculation they belong to.
int derp_calc = INT_MIN;
double cr = 0.0, cr2 = 0.0, c0 = 0.0;

// Two-atom densities and positions, reused for every pair.
double pdi[171], padi[171], pbdi[171];
Fixed2<double, 3, 2> cdi;
Fixed1<int, 2> ndi;

void out(const std::string& s) { files::write_line(chanel_c::iw, s); }
std::string symbol(int i) { return elemts_c::elemnt(common_arrays_c::nat(i)); }
std::string row(int n, int blanks, int atom, double x, double y, double z) {
  return fmt::I(n, 6) + std::string(blanks, ' ') + symbol(atom) + fmt::F(x, 13, 6) + fmt::F(y, 13, 6) +
         fmt::F(z, 13, 6);
}

// Two-atom blocks of a conventional density: atom j (rows of its own block),
// then each row of atom i (the elements with j, then its own).  An atom
// with its own image (j = i) takes its own block, read symmetrically.
void conventional_blocks(int i, int j) {
  using namespace common_arrays_c;
  const bool spin = molkst_c::uhf && pb.allocated();
  auto at = [](int k, int l) { return k >= l ? static_cast<long>(k) * (k - 1) / 2 + l : static_cast<long>(l) * (l - 1) / 2 + k; };
  int n = 0;
  auto take = [&](int k, int l) {
    const long e = at(k, l);
    pdi[n] = p(e);
    padi[n] = pa(e);
    pbdi[n] = spin ? pb(e) : pa(e);
    ++n;
  };
  for (int k = nfirst(j); k <= nlast(j); ++k)
    for (int l = nfirst(j); l <= k; ++l) take(k, l);
  for (int k = nfirst(i); k <= nlast(i); ++k) {
    for (int l = nfirst(j); l <= nlast(j); ++l) take(k, l);
    for (int l = nfirst(i); l <= k; ++l) take(k, l);
  }
}

// The same from the atom-pair storage of a VORLAN run (closed shell), the
// pair's block at pij.
void vorlan_blocks(int i, int j, long pij) {
  using common_arrays_c::p;
  using vorlan_c::iorbs;
  int n = 0;
  const long dj = ijbo(j, j), di = ijbo(i, i);
  for (int k = 1, e = 0; k <= iorbs(j); ++k)
    for (int l = 1; l <= k; ++l) pdi[n++] = p(dj + ++e);
  for (int r = 1; r <= iorbs(i); ++r) {
    for (int l = 1; l <= iorbs(j); ++l) pdi[n++] = j == i ? 0.0 : p(pij + (r - 1) * iorbs(j) + l);
    for (int l = 1; l <= r; ++l) pdi[n++] = p(di + r * (r - 1) / 2 + l);
  }
  for (int k = 0; k < 171; ++k) padi[k] = pbdi[k] = 0.5 * pdi[k];
}

// Net charge of atom a as the point-charge pulls take it: its core charge
// less the diagonal of its own block, element by element.
double own_block_charge(View1<const int> nat, View1<const int> iorbs, View1<const double> p, int a) {
  const long b = ijbo(a, a);
  double s = parameters_c::tore(nat(a));
  for (int m = 1; m <= iorbs(a); ++m) s -= p(b + m * (m + 1) / 2);
  return s;
}

// Atoms of the RAPID list (the atoms being optimised).
void mark_listed(Array1<bool>& listed) {
  listed.allocate_fill(false, molkst_c::numat > 0 ? molkst_c::numat : 1);
  if (!vorlan_c::jopt.allocated()) return;
  for (int a : vorlan_c::jopt)
    if (a >= 1 && a <= molkst_c::numat) listed(a) = true;
}

// Gradient v of a pair with blocks (pdi, padi, pbdi, ndi and cdi, j's
// position then i's, set): differences of its energy as atom i moves.
void block_gradient(int i, int j, bool exchange, double weight, double v[3]) {
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  const View1<const double> vp(pdi, 171), vpa(padi, 171), vpb(pbdi, 171);
  const int f1 = nfirst(j), l1 = nlast(j), f2 = nfirst(i), l2 = nlast(i);
  double aa = 0.0, ee = 0.0;
  const double scale = cfg.ev * weight / 1.0e-4;
  if (!cfg.force) {
    for (int k = 1; k <= 3; ++k) cdi(k, 1) += 5.0e-5;
    dhc(vp, vpa, vpb, cdi, ndi, f1, l1, f2, l2, aa, 1, exchange);
    for (int k = 1; k <= 3; ++k) {
      const double x = cdi(k, 2);
      cdi(k, 2) = x + 1.0e-4;
      dhc(vp, vpa, vpb, cdi, ndi, f1, l1, f2, l2, ee, 2, exchange);
      cdi(k, 2) = x;
      v[k - 1] = (aa - ee) * scale;
    }
  } else {
    for (int k = 1; k <= 3; ++k) {
      const double x = cdi(k, 2);
      cdi(k, 2) = x - 5.0e-5;
      dhc(vp, vpa, vpb, cdi, ndi, f1, l1, f2, l2, aa, 1, exchange);
      cdi(k, 2) = x + 5.0e-5;
      dhc(vp, vpa, vpb, cdi, ndi, f1, l1, f2, l2, ee, 2, exchange);
      cdi(k, 2) = x;
      v[k - 1] = (aa - ee) * scale;
    }
  }
}

// The pairs of a VORLAN molecule with a pair index (the table, or the
// lists).  Each atom i takes its partners j < i with blocks from the
// storage (their energies differenced, as for any pair with blocks) and
// the others' point charges in one row (charge_pair_row); the pair terms
// are then summed in the order of the walk over all pairs, so that the
// gradient keeps its bits.  RAPID's modes select pairs as that walk does:
// in_list marks the atoms that move.
void molecule_pairs(Array2<double>& coord, Array2<double>& dxyz, const Array1<bool>& in_list, int mode) {
  using namespace vorlan_c;
  using common_arrays_c::nat;
  using common_arrays_c::p;
  const int numat = molkst_c::numat;
  const std::size_t n1 = static_cast<std::size_t>(numat) + 1;
  // Positions and the net charges delsta takes, by atom number.
  std::vector<double> x(n1, 0.0), y(n1, 0.0), z(n1, 0.0), q(n1, 0.0);
  // The gradient as it grows, and the terms of one row.
  std::vector<double> gx(n1, 0.0), gy(n1, 0.0), gz(n1, 0.0), vx(n1, 0.0), vy(n1, 0.0), vz(n1, 0.0);
  for (int a = 1; a <= numat; ++a) {
    x[a] = coord(1, a);
    y[a] = coord(2, a);
    z[a] = coord(3, a);
    q[a] = own_block_charge(nat, iorbs, p, a);
    gx[a] = dxyz(1, a);
    gy[a] = dxyz(2, a);
    gz[a] = dxyz(3, a);
  }
  std::vector<int> listed;
  if (mode != 0) {
    listed.assign(n1, 0);
    for (int a = 1; a <= numat; ++a) listed[a] = in_list(a) ? 1 : 0;
  }
  // The codes of a row from the lists: -1 but for the listed partners.
  std::vector<int> classes;
  if (!lijbo) classes.assign(n1, -1);
  std::vector<int> atoms;
  std::vector<long> codes;
  ChargeRow row;
  row.x = x.data();
  row.y = y.data();
  row.z = z.data();
  row.q = q.data();
  row.ev = funcon_c::fpc(9);
  row.coulomb = funcon_c::fpc(4);
  row.cut = molkst_c::cutofp;
  row.v[0] = vx.data();
  row.v[1] = vy.data();
  row.v[2] = vz.data();
  const bool vector = use_avx2();
  for (int i = 1; i <= numat; ++i) {
    // mode 1: every pair of a listed atom, the others' pairs with listed
    // partners; mode -1: the pairs of two unlisted atoms.
    if (mode == -1 && in_list(i)) continue;
    const bool filter = mode != 0 && !(mode == 1 && in_list(i));
    row.listed = filter ? listed.data() : nullptr;
    row.want = mode == 1 ? 1 : 0;
    atoms.clear();
    codes.clear();
    if (lijbo) {
      table_column_partners(i, [](int code) { return code >= 0; }, atoms, codes);
      row.codes = nijbo.ptr(1, i) - 1;
    } else {
      for (int k = iij(i); k < numij(i); ++k) {
        atoms.push_back(ijall(k));
        codes.push_back(iijj(k));
        classes[ijall(k)] = iijj(k);
      }
      row.codes = classes.data();
    }
    row.n = i - 1;
    row.xi = x[i];
    row.yi = y[i];
    row.zi = z[i];
    row.half_qi = 0.5 * q[i];
    charge_pair_row(row, vector);
    for (std::size_t k = 0; k < atoms.size(); ++k) {
      const int j = atoms[k];
      if (filter && listed[j] != row.want) continue;
      for (int c = 1; c <= 3; ++c) {
        cdi(c, 1) = coord(c, j);
        cdi(c, 2) = coord(c, i);
      }
      ndi(2) = nat(i);
      ndi(1) = nat(j);
      vorlan_blocks(i, j, codes[k]);
      double v[3];
      block_gradient(i, j, true, 1.0, v);
      vx[j] = v[0];
      vy[j] = v[1];
      vz[j] = v[2];
    }
    // Partner by partner, as the walk adds them.
    double sx = gx[i], sy = gy[i], sz = gz[i];
    for (int j = 1; j < i; ++j) {
      gx[j] += vx[j];
      gy[j] += vy[j];
      gz[j] += vz[j];
      sx -= vx[j];
      sy -= vy[j];
      sz -= vz[j];
    }
    gx[i] = sx;
    gy[i] = sy;
    gz[i] = sz;
    if (!lijbo)
      for (int j : atoms) classes[j] = -1;
  }
  for (int a = 1; a <= numat; ++a) {
    dxyz(1, a) = gx[a];
    dxyz(2, a) = gy[a];
    dxyz(3, a) = gz[a];
  }
}

void debug_print(const Array2<double>& dxyz) {
  using molkst_c::l123;
  using molkst_c::numat;
  auto title = [] {
    out("");
    out("");
    out(std::string(10, ' ') + "CARTESIAN COORDINATE DERIVATIVES");
    out("");
  };
  auto summed = [&](int blanks) {
    for (int a = 1; a <= numat; ++a) {
      double s[3] = {0.0, 0.0, 0.0};
      for (int c = 1; c <= l123; ++c)
        for (int k = 0; k < 3; ++k) s[k] += dxyz(k + 1, (a - 1) * l123 + c);
      out(row(a, blanks, a, s[0], s[1], s[2]));
    }
  };
  title();
  out("   NUMBER  ATOM " + std::string(5, ' ') + "X" + std::string(12, ' ') + "Y" + std::string(12, ' ') + "Z");
  out("");
  if (l123 == 1) {
    for (int a = 1; a <= numat; ++a) out(row(a, 4, a, dxyz(1, a), dxyz(2, a), dxyz(3, a)));
  } else if (cfg.large) {
    for (int m = 1; m <= numat * l123; ++m) out(row(m, 4, (m - 1) / l123 + 1, dxyz(1, m), dxyz(2, m), dxyz(3, m)));
  } else {
    summed(4);
  }
  if (molkst_c::id == 0) return;
  title();
  out("  NO. AT.     X            Y            Z");
  out("");
  if (!cfg.large) {
    summed(0);
    return;
  }
  Array2<double> sums(3, numat);
  sums.fill(0.0);
  for (int a = 1; a <= numat; ++a) {
    int c = 0;
    for (int ii = -molkst_c::l1u; ii <= molkst_c::l1u; ++ii)
      for (int jj = -molkst_c::l2u; jj <= molkst_c::l2u; ++jj)
        for (int kk = -molkst_c::l3u; kk <= molkst_c::l3u; ++kk) {
          const int col = (a - 1) * l123 + ++c;
          const double x = dxyz(1, col), y = dxyz(2, col), z = dxyz(3, col);
          if (std::fabs(x) + std::fabs(y) + std::fabs(z) > 1.0e-5)
            out(row(a, 0, a, x, y, z) + fmt::I(ii, 4) + fmt::I(jj, 4) + fmt::I(kk, 4));
          sums(1, a) += x;
          sums(2, a) += y;
          sums(3, a) += z;
        }
  }
  out(" Central Unit Cell Derivatives");
  for (int a = 1; a <= numat; ++a) out(row(a, 0, a, sums(1, a), sums(2, a), sums(3, a)));
  if (molkst_c::id == 3) xyzcry(common_arrays_c::tvec, numat, View2<double>(sums), chanel_c::iw);
}

}  // namespace

double derp(double r) {
  using molkst_c::clower;
  using molkst_c::cupper;
  using molkst_c::cutofp;
  if (derp_calc != molkst_c::numcal) {
    derp_calc = molkst_c::numcal;
    trunk(0.0);  // the point-charge switch of this calculation sets clower and cupper
    const double a = clower / cutofp, b = cupper / cutofp - a;
    cr = a / b + 1.0;
    cr2 = -1.0 / (2.0 * cutofp * b);
    c0 = -(a * a * 0.5 * cutofp) / b;
  }
  if (r <= clower) return -1.0 / (r * r);
  if (r > cupper) return 0.0;
  const double f = (cr2 * r + cr) * r + c0;
  return -(cr + 2.0 * cr2 * r) / (f * f);
}

void delsta(View1<const int> nat, View1<const int> iorbs, View1<const double> p, const Fixed2<double, 3, 2>& xyz,
            double g[3], int i, int j) {
  double r2 = 0.0;
  for (int k = 1; k <= 3; ++k) r2 += (xyz(k, 1) - xyz(k, 2)) * (xyz(k, 1) - xyz(k, 2));
  const double r = std::sqrt(r2);
  if (r > molkst_c::cutofp) {
    g[0] = g[1] = g[2] = 0.0;
    return;
  }
  const double qi = own_block_charge(nat, iorbs, p, i), qj = own_block_charge(nat, iorbs, p, j);
  const double c = 0.5 * qi * qj * funcon_c::fpc(9) * funcon_c::fpc(4) / (r * r);
  for (int k = 1; k <= 3; ++k) g[k - 1] = -(xyz(k, 1) - xyz(k, 2)) / r * c;
}

void dcart(Array2<double>& coord, Array2<double>& dxyz) {
  using namespace common_arrays_c;
  using molkst_c::id;
  using molkst_c::l123;
  using molkst_c::numat;
  using vorlan_c::mode;
  if (cfg.icalcn != molkst_c::numcal) {
    cfg.icalcn = molkst_c::numcal;
    cfg.ev = funcon_c::fpc(9);
    cfg.ione = id == 0 ? 1 : 0;
    cfg.use_ref_geo = has_keyword(" GEO_REF");
    cfg.large = has_keyword("LARGE");
    cfg.debug = has_keyword("DCART");
    // " PREC" with its blank: a bare "PREC" is also found in AUX(PRECISION=n),
    // an option of the aux file's print, which then changed the gradient.
    cfg.force = has_keyword(" PREC") || has_keyword("FORCE");
  }
  const bool saved_useps = cosmo_c::useps;
  cosmo_c::useps = false;
  const bool vorlan = molkst_c::vorlan;
  const long ncol = static_cast<long>(numat) * l123;
  Array1<double> qnet(numat > 0 ? numat : 1);
  if (!vorlan) {
    dxyz.fill(0.0);
    chrge(p, qnet);
    mode = 0;
  } else {
    if (mode == 1) {
      for (long c = 1; c <= ncol; ++c)
        for (int k = 1; k <= 3; ++k) dxyz(k, c) = vorlan_c::part_dxyz(k, c);
    } else {
      dxyz.fill(0.0);
    }
    chrge_for_vorlan(p, qnet);
  }
  for (int i = 1; i <= numat; ++i) qnet(i) = parameters_c::tore(nat(i)) - qnet(i);

  const double far2 = std::pow(2.0 * molkst_c::cutofp / 3.0, 2);
  const double coulomb = funcon_c::fpc(9) * funcon_c::fpc(4) * funcon_c::fpc(3);
  const int central = (l123 + 1) / 2;
  // RAPID: mode 1 takes every pair with a listed (moving) atom, since each
  // of them changes as those atoms move; mode -1 the pairs of two unlisted
  // atoms, which alone make the frozen part.
  const bool partial = vorlan && mode != 0;
  Array1<bool> in_list;
  if (partial) mark_listed(in_list);
  // A VORLAN molecule with a pair index takes each atom's partners from
  // it; solids, conventional densities and storage without an index walk
  // every pair.
  const bool indexed = vorlan_c::nijbo.allocated() || (!vorlan_c::lijbo && vorlan_c::numij.allocated());
  if (vorlan && id == 0 && indexed) {
    molecule_pairs(coord, dxyz, in_list, mode);
  } else {
    for (int i = 1; i <= numat; ++i) {
      const long ci = static_cast<long>(i - 1) * l123 + central;
      for (int j = 1; j <= i - cfg.ione; ++j) {
        if (partial && (in_list(i) || in_list(j)) != (mode == 1)) continue;
        const double weight = j == i ? 0.5 : 1.0;
        for (int k = 1; k <= 3; ++k) cdi(k, 2) = coord(k, i);
        ndi(2) = nat(i);
        ndi(1) = nat(j);
        bool stored = true;
        if (!vorlan) {
          conventional_blocks(i, j);
        } else if (const long pij = ijbo(i, j); pij < 0) {
          stored = false;
        } else {
          vorlan_blocks(i, j, pij);
        }
        // A solid's pair exchanges with its nearest image only, and an atom
        // never with its own images (as the periodic integral store does).
        int nearest = 0;
        if (id != 0 && j != i) {
          double best = 0.0;
          int n = 0;
          for (int ii = -molkst_c::l1u; ii <= molkst_c::l1u; ++ii)
            for (int jj = -molkst_c::l2u; jj <= molkst_c::l2u; ++jj)
              for (int kk = -molkst_c::l3u; kk <= molkst_c::l3u; ++kk) {
                ++n;
                double r2 = 0.0;
                for (int k = 1; k <= 3; ++k) {
                  const double d = coord(k, j) + ii * tvec(k, 1) + jj * tvec(k, 2) + kk * tvec(k, 3) - coord(k, i);
                  r2 += d * d;
                }
                if (nearest == 0 || r2 < best) {
                  best = r2;
                  nearest = n;
                }
              }
        }
        int n = 0;
        for (int ii = -molkst_c::l1u; ii <= molkst_c::l1u; ++ii)
          for (int jj = -molkst_c::l2u; jj <= molkst_c::l2u; ++jj)
            for (int kk = -molkst_c::l3u; kk <= molkst_c::l3u; ++kk) {
              ++n;
              if (j == i && ii == 0 && jj == 0 && kk == 0) continue;
              double r2 = 0.0;
              for (int k = 1; k <= 3; ++k) {
                cdi(k, 1) = coord(k, j) + ii * tvec(k, 1) + jj * tvec(k, 2) + kk * tvec(k, 3);
                r2 += (cdi(k, 1) - cdi(k, 2)) * (cdi(k, 1) - cdi(k, 2));
              }
              double v[3];
              if (id != 0 && r2 > far2) {
                const double r = std::sqrt(r2);
                const double s = derp(r) * qnet(i) * qnet(j) * coulomb * weight;
                for (int k = 1; k <= 3; ++k) v[k - 1] = s * (cdi(k, 1) - cdi(k, 2)) / r;
              } else if (!stored) {
                delsta(nat, vorlan_c::iorbs, p, cdi, v, i, j);
              } else {
                block_gradient(i, j, id == 0 || n == nearest, weight, v);
              }
              const long cj = static_cast<long>(j - 1) * l123 + n;
              for (int k = 1; k <= 3; ++k) {
                dxyz(k, cj) += v[k - 1];
                dxyz(k, ci) -= v[k - 1];
              }
            }
      }
    }
  }

  if (vorlan && mode == -1) {
    // The frozen part holds pair terms only: the corrections, solvation and
    // restraint are added afresh at every later call.
    vorlan_c::part_dxyz = dxyz;
    cosmo_c::useps = saved_useps;
    return;
  }
  correction_gradients(coord, dxyz);
  cosmo_c::useps = saved_useps;
  if (cosmo_c::useps) diegrd(dxyz);
  if (cfg.use_ref_geo) restraint_gradient(dxyz);
  if (cfg.debug) debug_print(dxyz);
}

void reset_dcart_state() {
  cfg.icalcn = INT_MIN;
  derp_calc = INT_MIN;
}

}  // namespace karvo
