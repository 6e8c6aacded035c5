// The potential grid file (CUBE or ESPGRID): the exact potential of the
// cores and the Gaussian-expanded valence density on a coarse grid, a
// seven-term-per-atom model fitted to it, and the model written on the
// fine grid.
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "esp/esp_internal.h"
#include "input/input.h"
#include "input/keywords.h"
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
#include "numerics/numerics.h"
#include "scf/scf.h"

namespace karvo {

namespace {

// One contracted s shell (type 0) or p shell (type 1) of an atom. first and last are its orbital
// numbers in the packed density, and coef already includes the normalization of each primitive.
struct Shell {
  int type, atom, first, last;
  double alpha[6], coef[6];
};

// The differences are taken in double and only then narrowed, so nearby points far from the origin
// keep their separation.
inline float sq_dist(double ax, double ay, double az, double bx, double by, double bz) {
  const float dx = static_cast<float>(ax - bx), dy = static_cast<float>(ay - by), dz = static_cast<float>(az - bz);
  return dx * dx + dy * dy + dz * dz;
}

// Gives about one point per bohr, held between 15 and 25 on an axis. A span of 8 gives 15 points
// and a span of 30 gives 25.
int clamp_points(double span) {
  const int n = nint(span);
  return n >= 25 ? 25 : n < 15 ? 15 : n;
}

}  // namespace

// Exact potential (atomic units) of the cores and the valence density p
// (non-orthogonal basis, doubled off-diagonal) at the points xyz (bohr).
void grid_potential(const std::vector<double>& xyz, std::vector<float>& v) {
  using namespace common_arrays_c;
  // The cores come first, as core charge over distance; the electrons are then added shell pair by
  // shell pair with the opposite sign. Both coord and p must already be in the form grid_density
  // leaves them in.
  const int na = molkst_c::numat;
  const std::size_t npts = xyz.size() / 3;
  v.assign(npts, 0.0f);
  for (std::size_t k = 0; k < npts; ++k)
    for (int j = 1; j <= na; ++j) {
      // The floor on the squared distance keeps the term finite when a grid point falls on a
      // nucleus.
      const float r2 = std::max(sq_dist(xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2], coord(1, j), coord(2, j), coord(3, j)),
                                1.0e-12f);
      v[k] += static_cast<float>(parameters_c::tore(nat(j))) / std::sqrt(r2);
    }
  setupg();
  std::vector<Shell> shells;
  int js = 0;
  for (int i = 1; i <= na; ++i) {
    if (nat(i) == 0) continue;
    for (int type = 0; type <= 1; ++type) {
      if (type == 1 && nlast(i) == nfirst(i)) break;
      if (nlast(i) < nfirst(i)) break;
      // js numbers the shells in the order in which zzz and ccc are indexed, so it may advance
      // only for a shell that exists. Atoms with number 0, atoms without orbitals and the p shell
      // of a one-orbital atom take no number.
      ++js;
      Shell s;
      s.type = type;
      s.atom = i;
      s.first = type == 0 ? nfirst(i) : nfirst(i) + 1;
      s.last = type == 0 ? nfirst(i) : nfirst(i) + 3;
      for (int k = 0; k < 6; ++k) {
        s.alpha[k] = overlaps_c::zzz(js, k + 1);
        const double a = s.alpha[k];
        // Normalization of a primitive Gaussian, which depends on its exponent: a to the power 3/4
        // for s and 5/4 for p.
        const double norm = type == 0 ? std::pow(2.0 * a / 3.14159265358979323846, 0.75)
                                      : 1.4254109407099804 * std::pow(a, 1.25);
        s.coef[k] = overlaps_c::ccc(js, k + 1) * norm;
      }
      shells.push_back(s);
    }
  }
  // Cartesian types of the components of a shell: s, or px, py, pz.
  auto comp_type = [](const Shell& s, int m) { return s.type == 0 ? 0 : 1 + (m - s.first); };
  // Each pair of shells is visited once, with J not above I. That is enough because the
  // off-diagonal elements of p are already doubled.
  for (std::size_t I = 0; I < shells.size(); ++I)
    for (std::size_t J = 0; J <= I; ++J) {
      const Shell& si = shells[I];
      const Shell& sj = shells[J];
      const double A[3] = {coord(1, si.atom), coord(2, si.atom), coord(3, si.atom)};
      const double B[3] = {coord(1, sj.atom), coord(2, sj.atom), coord(3, sj.atom)};
      const double r2 = (A[0] - B[0]) * (A[0] - B[0]) + (A[1] - B[1]) * (A[1] - B[1]) + (A[2] - B[2]) * (A[2] - B[2]);
      // The number of quadrature roots grows with the summed angular momentum: one for ss and sp,
      // two for pp.
      const int nroots = (si.type + sj.type) / 2 + 1;
      for (int k = 0; k < 6; ++k)
        for (int l = 0; l < (I == J ? k + 1 : 6); ++l) {
          const double a = si.alpha[k], b = sj.alpha[l], g = a + b;
          const double arg = a * b * r2 / g;
          // At 46 the exponential is about 1e-20, so the pair adds nothing that a float sum could
          // show.
          if (arg >= 46.0) continue;
          double kf = si.coef[k] * sj.coef[l] * std::exp(-arg);
          if (I == J && k != l) kf *= 2.0;
          kf *= 1.1283791670955126 / g;
          // The product of two Gaussians is a Gaussian at this weighted centre, with exponent g.
          const double P[3] = {(a * A[0] + b * B[0]) / g, (a * A[1] + b * B[1]) / g, (a * A[2] + b * B[2]) / g};
          for (std::size_t pt = 0; pt < npts; ++pt) {
            const double* C = &xyz[3 * pt];
            // This floor affects only the argument of the roots; the one-dimensional integrals
            // below still use the true position of the point.
            const float d2 = std::max(sq_dist(P[0], P[1], P[2], C[0], C[1], C[2]), 0.01f);
            double u[4], w[4];
            rys(g * d2, nroots, u, w);
            // One-dimensional integrals of every power combination, per root.
            double ix[2][2][2], iy[2][2][2], iz[2][2][2];
            for (int r = 0; r < nroots; ++r) {
              // Each root adds a weight u at the point C to the Gaussian at P, which gives a
              // sharper exponent and a centre drawn towards C.
              const double gp = g * (1.0 + u[r]);
              const double Pp[3] = {(P[0] + u[r] * C[0]) / (1.0 + u[r]), (P[1] + u[r] * C[1]) / (1.0 + u[r]),
                                    (P[2] + u[r] * C[2]) / (1.0 + u[r])};
              const double sc = 1.0 / std::sqrt(gp);
              for (int pi = 0; pi <= si.type; ++pi)
                for (int pj = 0; pj <= sj.type; ++pj) {
                  vint(ix[r][pi][pj], iy[r][pi][pj], iz[r][pi][pj], pi + 1, pj + 1, Pp[0], Pp[1], Pp[2], A[0], A[1],
                       A[2], B[0], B[1], B[2], sc);
                  // The weight and the minus sign of the electron charge go into the z factor
                  // alone, so each product of x, y and z factors carries them once.
                  iz[r][pi][pj] *= -w[r];
                }
            }
            double sum = 0.0;
            for (int mu = si.first; mu <= si.last; ++mu)
              for (int nu = sj.first; nu <= sj.last; ++nu) {
                // Inside one shell, the pair mu, nu and its mirror are one packed element, already
                // doubled when off-diagonal, so the mirror is skipped.
                if (I == J && nu > mu) continue;
                const int ti = comp_type(si, mu), tj = comp_type(sj, nu);
                double integral = 0.0;
                // The tables jxn, jyn and jzn pick the power of x, y and z for each component; the
                // product of the three factors is summed over the roots.
                for (int r = 0; r < nroots; ++r)
                  integral += ix[r][esp_c::jxn[ti]][esp_c::jxn[tj]] * iy[r][esp_c::jyn[ti]][esp_c::jyn[tj]] *
                              iz[r][esp_c::jzn[ti]][esp_c::jzn[tj]];
                const float val = static_cast<float>(kf * integral);
                // Index into the packed lower triangle, larger orbital first: orbitals 3 and 1
                // give 3 * 2 / 2 + 1 = 4.
                const long pm = std::max(mu, nu), pn = std::min(mu, nu);
                sum += p(pm * (pm - 1) / 2 + pn) * val;
              }
            v[pt] += static_cast<float>(sum);
          }
        }
    }
}

// Prepares the shared arrays for the steps that follow. The orbitals are carried back to the
// non-orthogonal basis with the overlap matrix to the power -1/2, and p is rebuilt from them. Both
// p and coord are changed in place, so this must run once, before coarse_grid and grid_potential.
void grid_density() {
  using namespace common_arrays_c;
  const int no = molkst_c::norbs;
  Array2<double> sm(no, no), bm(no, no);
  get_minus_point_five_overlap(sm);
  mult(View1<const double>(c), View1<const double>(sm), bm, no);
  densit(bm, no, no, molkst_c::nclose, 2.0, molkst_c::nopen, molkst_c::fract, p, 2);
  // After this, a sum over the lower triangle alone counts both halves of the symmetric density.
  for (long i = 2; i <= no; ++i)
    for (long j = 1; j < i; ++j) p(i * (i - 1) / 2 + j) *= 2.0;
  // From here on coord is in bohr; a second pass would divide it again.
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int k = 1; k <= 3; ++k) coord(k, i) /= funcon_c::fpc(3);
}

// Lays a box 4 bohr beyond the outermost atoms and returns its corners in lo and hi, which new_esp
// widens further. x runs fastest in xyz. A single atom gives a span of 8, hence 15 points and a
// step of 8 / 14 = 0.571 on each axis.
void coarse_grid(double* lo, double* hi, std::vector<double>& xyz) {
  using common_arrays_c::coord;
  for (int k = 0; k < 3; ++k) {
    lo[k] = 1.0e30;
    hi[k] = -1.0e30;
  }
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], coord(k + 1, i));
      hi[k] = std::max(hi[k], coord(k + 1, i));
    }
  int nc[3];
  double step[3];
  for (int k = 0; k < 3; ++k) {
    lo[k] -= 4.0;
    hi[k] += 4.0;
    nc[k] = clamp_points(hi[k] - lo[k]);
    step[k] = (hi[k] - lo[k]) / (nc[k] - 1);
  }
  xyz.clear();
  for (int kz = 0; kz < nc[2]; ++kz)
    for (int jy = 0; jy < nc[1]; ++jy)
      for (int ix = 0; ix < nc[0]; ++ix) {
        xyz.push_back(lo[0] + ix * step[0]);
        xyz.push_back(lo[1] + jy * step[1]);
        xyz.push_back(lo[2] + kz * step[2]);
      }
}

// Least-squares fit of seven coefficients per atom, through normal equations solved by a pivoted
// QR factorization. The coefficients are returned counted from 1, and element 0 of coef is unused.
double fit_grid_model(const std::vector<double>& xyz, const std::vector<float>& v, std::vector<float>& coef) {
  using common_arrays_c::coord;
  const int na = molkst_c::numat;
  // Window of the fit: the threshold doubles until nearly every point lies below it.
  const long npts = static_cast<long>(v.size());
  double t = 0.9;
  long count = 0;
  for (int pass = 0; pass < 60; ++pass) {
    for (float x : v)
      if (std::fabs(x) > 1.0e-4 && std::fabs(x) < t) ++count;
    if (count > npts - 10) break;
    t *= 2.0;
  }
  t *= 0.5;
  // Normal equations of the model.
  const int m = 7 * na;
  std::vector<double> atoms(static_cast<std::size_t>(3) * na);
  for (int i = 1; i <= na; ++i)
    for (int k = 0; k < 3; ++k) atoms[3 * (i - 1) + k] = coord(k + 1, i);
  Array1<float> a(static_cast<long>(m) * m), rhs(m), f(m), qraux(m), work(m), bcoef(m), dummy(m);
  Array1<int> jpvt(m);
  a.fill(0.0f);
  rhs.fill(0.0f);
  jpvt.fill(0);
  for (long k = 0; k < npts; ++k) {
    // Written as a negated test so that a potential that is not a number is left out as well.
    if (!(std::fabs(v[k]) > 1.0e-4 && std::fabs(v[k]) < t)) continue;
    evec(f.data(), xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2], atoms.data(), na);
    for (int j = 1; j <= m; ++j) {
      rhs(j) += f(j) * v[k];
      for (int i = 1; i <= m; ++i) a(i + (j - 1) * m) += f(i) * f(j);
    }
  }
  // Job 1 asks for column pivoting, and the zeros in jpvt leave each column free to move. The
  // diagonal of the factor then falls in size, which the rank test below relies on.
  sqrdc(a, m, m, m, qraux, jpvt, work, 1);
  int rank = 0;
  const float r11 = std::fabs(a(1));
  for (int i = 1; i <= m; ++i) {
    // Columns from the first small diagonal onward are taken as dependent. With a leading element
    // of 200, the cut lies at 0.002.
    if (std::fabs(a(i + (i - 1) * m)) < 1.0e-5f * r11) break;
    ++rank;
  }
  bcoef.fill(0.0f);
  int info = 0;
  // Only bcoef is kept; the other results go to dummy.
  if (rank > 0) sqrsl(a, m, m, rank, qraux, rhs, dummy, dummy, bcoef, dummy, dummy, 111, info);
  coef.assign(static_cast<std::size_t>(m) + 1, 0.0f);
  // Undoes the pivoting: if jpvt(1) is 9, the first solution value belongs to term 9. Terms beyond
  // the rank keep a zero coefficient.
  for (int j = 1; j <= rank; ++j) coef[jpvt(j)] = bcoef(j);
  return t;
}

// Runs the whole job: density and units, coarse grid, exact potential, fit, then the model on an n
// by n by n grid written to the .grd file. The order matters, since each step reads what the one
// before left in coord, p or the local arrays.
void new_esp() {
  using namespace common_arrays_c;
  const int na = molkst_c::numat;
  const double a0 = funcon_c::fpc(3);
  try {
    grid_density();
    double lo[3], hi[3];
    std::vector<double> xyz;
    coarse_grid(lo, hi, xyz);
    std::vector<float> v, coef;
    grid_potential(xyz, v);
    fit_grid_model(xyz, v, coef);
    const int m = 7 * na;
    std::vector<double> atoms(static_cast<std::size_t>(3) * na);
    for (int i = 1; i <= na; ++i)
      for (int k = 0; k < 3; ++k) atoms[3 * (i - 1) + k] = coord(k + 1, i);
    Array1<float> f(m);
    // Fine grid.
    int n = 60;
    const int q = find_keyword(molkst_c::keywrd, " ESPGR");
    // The step of 8 passes the blank and the seven letters of ESPGRID to reach the value. Requests
    // below 60 are raised to 60; the work grows as the cube of n, with 216000 points at the least.
    if (q > 0) n = std::max(60, nint(keyword_number(molkst_c::keywrd, q + 8)));
    double fs[3];
    // The box now reaches 8 bohr beyond the atoms, while the fit sampled only 4, so the outer part
    // is extrapolated by the model. For a single atom and 60 points the step is 16 / 59 = 0.271.
    for (int k = 0; k < 3; ++k) {
      lo[k] -= 4.0;
      hi[k] += 4.0;
      fs[k] = (hi[k] - lo[k]) / (n - 1);
    }
    // Takes a point in bohr. f is shared scratch that each call overwrites, and its terms must be
    // in the order used in the fit.
    auto model = [&](double x, double y, double z) {
      evec(f.data(), x, y, z, atoms.data(), na);
      float s = 0.0f;
      for (int i = 1; i <= m; ++i) s += coef[i] * f(i);
      return s;
    };
    const int u = chanel_c::iesp;
    const std::string name = trim(molkst_c::jobnam) + ".grd";
    if (!opened_for_writing(files::open_unit(u, name, "unknown"), name)) return;
    files::rewind_unit(u);
    using fmt::F;
    using fmt::I;
    // The CUBE form keeps lengths in bohr: atom count and origin, one line per axis with its step
    // vector, then the atoms.
    if (has_keyword(" CUBE")) {
      files::write_line(u, " 4 Density");
      files::write_line(u, " Electron density from Total SCF Density");
      files::write_line(u, I(na, 5) + F(lo[0], 12, 6) + F(lo[1], 12, 6) + F(lo[2], 12, 6));
      files::write_line(u, I(n, 5) + F(fs[0], 12, 6) + F(0.0, 12, 6) + F(0.0, 12, 6));
      files::write_line(u, I(n, 5) + F(0.0, 12, 6) + F(fs[1], 12, 6) + F(0.0, 12, 6));
      files::write_line(u, I(n, 5) + F(0.0, 12, 6) + F(0.0, 12, 6) + F(fs[2], 12, 6));
      for (int i = 1; i <= na; ++i)
        files::write_line(u, I(nat(i), 5) + F(nat(i), 12, 6) + F(coord(1, i), 12, 6) + F(coord(2, i), 12, 6) +
                                 F(coord(3, i), 12, 6));
      // z runs fastest and x slowest. Lines of five values continue across rows of z and are
      // broken off only at the end of an x plane: 60 points give 720 full lines per plane, 61 give
      // 744 and one line with a single value.
      for (int ix = 0; ix < n; ++ix) {
        std::string line;
        int on_line = 0;
        for (int jy = 0; jy < n; ++jy)
          for (int kz = 0; kz < n; ++kz) {
            line += fmt::E(model(lo[0] + ix * fs[0], lo[1] + jy * fs[1], lo[2] + kz * fs[2]), 13, 5);
            if (++on_line == 5) {
              files::write_line(u, line);
              line.clear();
              on_line = 0;
            }
          }
        if (on_line > 0) files::write_line(u, line);
      }
    } else {
      // The other form gives lengths multiplied by a0, back in the unit coord had before
      // grid_density, and writes one value per line with x running fastest, the reverse of the
      // CUBE order.
      files::write_line(u, F(lo[0] * a0, 12, 6) + F(lo[1] * a0, 12, 6) + F(lo[2] * a0, 12, 6));
      for (int k = 0; k < 3; ++k)
        files::write_line(u, I(n, 5) + F(fs[k] * a0, 12, 6) + F(fs[k] * a0, 12, 6) + F(fs[k] * a0, 12, 6));
      for (int kz = 0; kz < n; ++kz)
        for (int jy = 0; jy < n; ++jy)
          for (int ix = 0; ix < n; ++ix)
            files::write_line(u, fmt::E(model(lo[0] + ix * fs[0], lo[1] + jy * fs[1], lo[2] + kz * fs[2]), 13, 5));
    }
    files::close_unit(u);
  } catch (const std::bad_alloc&) {
    memory_error("new_esp");
  }
}

}  // namespace karvo
