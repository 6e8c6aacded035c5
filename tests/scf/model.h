// Small model systems for the SCF tests: the global state of a molecule
// of s-orbital atoms (a Pariser-Parr-Pople-like chain or ring) with a
// hand-built integral store, an output file to read back, and an
// independent full-matrix SCF for reference energies.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "scf/iter_c.h"
#include "scf/scf.h"
#include "test_name.h"

namespace karvo::test {

// A file name of the running test (tests run in parallel in one directory).
inline std::string test_file(const std::string& stem) {
  const std::string name = test_support::test_name();
  return name.empty() ? stem : stem + "_" + name;
}

// Output file on unit iw; text() reads it back.
class OutputFile {
 public:
  explicit OutputFile(const std::string& stem) : path_(test_file(stem) + ".out") {
    files::open_unit(chanel_c::iw, path_, "replace");
  }
  ~OutputFile() {
    files::close_unit(chanel_c::iw);
    if (!std::getenv("KARVO_KEEP_TEST_OUTPUT")) std::remove(path_.c_str());
  }
  std::string text() const {
    files::flush_unit(chanel_c::iw);
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool has(const std::string& t) const { return text().find(t) != std::string::npos; }
  int count(const std::string& t) const {
    const std::string s = text();
    int c = 0;
    for (std::size_t p = s.find(t); p != std::string::npos; p = s.find(t, p + 1)) ++c;
    return c;
  }

 private:
  std::string path_;
};

// Occupation of a model calculation.
struct Occupancy {
  bool uhf = false;
  int nclose = 0, nopen = 0, nalpha = 0, nbeta = 0;
  double fract = 0.0;
};

inline Occupancy closed_shell(int pairs) { return {false, pairs, pairs, 0, 0, 0.0}; }
inline Occupancy unrestricted(int na, int nb) { return {true, 0, 0, na, nb, 1.0}; }

// A chain (ring = true: a ring) of n s-orbital atoms, each with a core of
// charge 1, neighbours about 1.4 A apart: h(i,i) = -11.16 eV less the
// attraction of the other cores, resonance -2.4 eV between neighbours,
// one-centre gss = 11.13 eV and Ohno two-centre integrals.  Every other site
// carries an extra site energy `alternation` to break the symmetry.
struct Model {
  int n = 0;
  std::vector<double> x, y;
  std::vector<double> hfull;  // n x n
  std::vector<double> gamma;  // n x n
  double gss = 11.13;
};

inline Model make_model(int n, bool ring, double alternation = 0.0) {
  Model m;
  m.n = n;
  m.x.resize(n);
  m.y.resize(n);
  for (int i = 0; i < n; ++i) {
    if (ring) {
      const double r = 1.4 / (2.0 * std::sin(M_PI / n));
      m.x[i] = r * std::cos(2.0 * M_PI * i / n);
      m.y[i] = r * std::sin(2.0 * M_PI * i / n);
    } else {
      m.x[i] = 1.21 * i;
      m.y[i] = (i % 2) * 0.7;
    }
  }
  m.hfull.assign(n * n, 0.0);
  m.gamma.assign(n * n, 0.0);
  const double a = 2.0 * 14.397 / (2.0 * m.gss);
  for (int i = 0; i < n; ++i) {
    m.hfull[i + n * i] = -11.16 + (i % 2 ? alternation : 0.0);
    for (int j = 0; j < n; ++j) {
      const double r = std::hypot(m.x[i] - m.x[j], m.y[i] - m.y[j]);
      m.gamma[i + n * j] = i == j ? m.gss : 14.397 / std::sqrt(r * r + a * a);
      const bool neighbour = std::abs(i - j) == 1 || (ring && std::abs(i - j) == n - 1);
      if (neighbour) m.hfull[i + n * j] = -2.4;
    }
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (j != i) m.hfull[i * (n + 1)] -= m.gamma[i + n * j];
  return m;
}

// Load the model into the global state as a new calculation.
inline void load(const Model& m, const Occupancy& occ, const std::string& keywords) {
  using namespace common_arrays_c;
  namespace mk = molkst_c;
  const int n = m.n;
  mk::keywrd = fixed(" " + keywords, 241);
  mk::numat = n;
  mk::natoms = n;
  mk::norbs = n;
  mk::mpack = n * (n + 1) / 2;
  mk::uhf = occ.uhf;
  mk::rhf = !occ.uhf;
  mk::nclose = occ.nclose;
  mk::nopen = occ.nopen;
  mk::nalpha = occ.nalpha;
  mk::nbeta = occ.nbeta;
  mk::nalpha_open = occ.nalpha;
  mk::nbeta_open = occ.nbeta;
  mk::fract = occ.fract;
  mk::id = 0;
  mk::gnorm = 0.0;
  mk::last = 0;
  mk::limscf = false;
  mk::lxfac = false;
  mk::emin = 0.0;
  mk::nscf = 0;
  mk::enuclr = 0.0;  // the repulsion of the unit cores
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j) mk::enuclr += m.gamma[i + n * j];
  mk::atheat = 0.0;
  mk::karerr = false;
  mk::iflepo = 0;
  mk::vorlan = false;
  ++mk::numcal;
  funcon_c::fpc(3) = 0.5291772083;
  funcon_c::fpc(4) = 27.2113834;
  funcon_c::fpc(9) = 23.060529;
  const int mp = mk::mpack;
  // Geometry lines of carbon atoms at the model's sites, for the final
  // print of a failed SCF.
  setup_karvo_arrays(n, 1);
  for (int i = 1; i <= n; ++i) {
    labels(i) = 6;
    geo(1, i) = m.x[i - 1];
    geo(2, i) = m.y[i - 1];
    geo(3, i) = 0.0;
    na(i) = nb(i) = nc(i) = 0;
    atmass(i) = 12.011;
  }
  nat.allocate(n);
  nfirst.allocate(n);
  nlast.allocate(n);
  pdiag.allocate(n);
  uspd.allocate(n);
  coord.allocate(3, n);
  const int electrons = occ.uhf ? occ.nalpha + occ.nbeta : 2 * occ.nclose + (occ.nopen - occ.nclose) * occ.fract;
  for (int i = 1; i <= n; ++i) {
    nat(i) = 6;
    nfirst(i) = nlast(i) = i;
    pdiag(i) = static_cast<double>(electrons) / n;
    uspd(i) = m.hfull[(i - 1) * (n + 1)];
    coord(1, i) = m.x[i - 1];
    coord(2, i) = m.y[i - 1];
    coord(3, i) = 0.0;
  }
  h.allocate(mp);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) h(ipack(i, j)) = m.hfull[(i - 1) + n * (j - 1)];
  // Store: atom i's pair blocks with j < i (one value each), then its
  // one-centre block.
  mk::n2elec = n * (n - 1) / 2 + n + 10;
  w.allocate(mk::n2elec + 2025);
  int kr = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j < i; ++j) w(++kr) = m.gamma[(i - 1) + n * (j - 1)];
    w(++kr) = m.gss;
  }
  for (auto* a : {&p, &pa, &pb, &f, &fb}) a->allocate(mp);
  c.allocate(n, n);
  cb.allocate(n, n);
  eigs.allocate(n + 1);
  eigb.allocate(n);
  iter_c::pold.allocate(6 * mp);
  iter_c::pold2.allocate(6 * mp);
  iter_c::pold3.allocate(std::max(mp, 400));
  iter_c::pbold.allocate(6 * mp);
  iter_c::pbold2.allocate(6 * mp);
  iter_c::pbold3.allocate(std::max(mp, 400));
}

// Symmetric eigenvectors of a full n x n matrix (columns), ascending.
inline void eigen(int n, const std::vector<double>& a, std::vector<double>& vec, std::vector<double>& val) {
  std::vector<double> packed(n * (n + 1) / 2);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) packed[ipack(i, j) - 1] = a[(i - 1) + n * (j - 1)];
  vec.assign(n * n, 0.0);
  val.assign(n + 1, 0.0);
  rsp(View1<double>(packed.data(), packed.size()), n, n, View1<double>(val.data(), val.size()),
      View1<double>(vec.data(), vec.size()));
}

// Reference SCF with full matrices and simple damping; returns the
// electronic energy (eV).  wa, wb: occupancy of each orbital of the alpha
// and beta spin (a restricted run passes the same weights, half the
// orbital occupancy, and keeps both densities equal).
inline double reference_energy(const Model& m, const std::vector<double>& wa, const std::vector<double>& wb,
                               bool unrestricted) {
  const int n = m.n;
  std::vector<double> pa(n * n, 0.0), pb(n * n, 0.0), fa(n * n), fb(n * n), vec, val;
  double na = 0.0, nb = 0.0;
  for (double x : wa) na += x;
  for (double x : wb) nb += x;
  for (int i = 0; i < n; ++i) {
    pa[i * (n + 1)] = na / n * (unrestricted ? 1.1 : 1.0);
    pb[i * (n + 1)] = nb / n * (unrestricted ? 0.9 : 1.0);
  }
  double e = 0.0;
  for (int cycle = 0; cycle < 5000; ++cycle) {
    auto fock = [&](const std::vector<double>& ps, const std::vector<double>& po, std::vector<double>& fs) {
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          double v = m.hfull[i + n * j];
          if (i == j) {
            v += po[i * (n + 1)] * m.gss;
            for (int k = 0; k < n; ++k)
              if (k != i) v += (ps[k * (n + 1)] + po[k * (n + 1)]) * m.gamma[i + n * k];
          } else {
            v -= ps[i + n * j] * m.gamma[i + n * j];
          }
          fs[i + n * j] = v;
        }
    };
    fock(pa, pb, fa);
    fock(pb, pa, fb);
    double enew = 0.0;
    for (int k = 0; k < n * n; ++k) enew += 0.5 * ((pa[k] + pb[k]) * m.hfull[k] + pa[k] * fa[k] + pb[k] * fb[k]);
    double change = 0.0;
    auto update = [&](const std::vector<double>& fs, const std::vector<double>& wgt, std::vector<double>& ps) {
      eigen(n, fs, vec, val);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          double s = 0.0;
          for (std::size_t k = 0; k < wgt.size(); ++k) s += wgt[k] * vec[i + n * k] * vec[j + n * k];
          change = std::fmax(change, std::fabs(s - ps[i + n * j]));
          ps[i + n * j] = 0.5 * ps[i + n * j] + 0.5 * s;
        }
    };
    update(fa, wa, pa);
    if (unrestricted)
      update(fb, wb, pb);
    else
      pb = pa;
    if (change < 1.0e-11 && std::fabs(enew - e) < 1.0e-11) return enew;
    e = enew;
  }
  return e;
}

// Largest element of the commutator F P - P F of packed F and P.
inline double commutator(int n, const Array1<double>& f, const Array1<double>& p) {
  auto F = [&](int i, int j) { return f(ipack(std::max(i, j), std::min(i, j))); };
  auto P = [&](int i, int j) { return p(ipack(std::max(i, j), std::min(i, j))); };
  double big = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double s = 0.0;
      for (int k = 1; k <= n; ++k) s += F(i, k) * P(k, j) - P(i, k) * F(k, j);
      big = std::fmax(big, std::fabs(s));
    }
  return big;
}

}  // namespace karvo::test
