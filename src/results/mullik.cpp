// Mulliken population analysis over the non-orthogonal atomic orbitals, and
// the graphics file (.gpt unformatted, .mgf formatted) for plotting programs.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "paths/maps_c.h"
#include "results/print.h"
#include "results/results.h"
#include "scf/scf.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;
using chanel_c::igpt;

struct MullikState {
  int icalcn = -1;
  bool graph = false, graphf = false;
};
MullikState state;

// Resonance parameter of orbital k (1..9) of an element: s, p, then d.
double beta_of(int el, int k) {
  using namespace parameters_c;
  return k == 1 ? betas(el) : k <= 4 ? betap(el) : betad(el);
}

// Digits of the running symmetry numbers and of the matrix heading.
int label_width() { return 1 + static_cast<int>(std::log10(norbs + 0.05)); }

// Five values a line in the D form.
void d_lines(const double* v, int n) {
  std::string l;
  for (int k = 0; k < n; ++k) {
    l += fmt::D(v[k], 15, 8);
    if ((k + 1) % 5 == 0) {
      files::write_line(igpt, l);
      l.clear();
    }
  }
  if (!l.empty()) files::write_line(igpt, l);
}

// Orbital window of the formatted file around the highest occupied orbital h.
void window(int h, int& lo, int& hi) {
  if (print::has(" ALLV")) {
    lo = 1;
    hi = norbs;
  } else {
    lo = std::max(1, h - 8);
    hi = std::min(norbs, h + 7);
  }
}

void orbital_block(View2<const double> vec, View1<const double> eig, int lo, int hi, int occupied, int weight) {
  const bool labelled = symmetry_c::namo.allocated() && symmetry_c::jndex.allocated();
  for (int i = lo; i <= hi; ++i) {
    std::string l = " ORBITAL" + fmt::I(i <= occupied ? weight : 0, 2) + " ";
    if (labelled)
      l += fmt::I(symmetry_c::jndex(i), label_width()) + fmt::A(symmetry_c::namo(i), 4);
    else
      l += "NONE";
    files::write_line(igpt, l + fmt::F(eig(i), 10, 4));
    d_lines(&vec(1, i), norbs);
  }
}

void formatted_records(const Array2<double>& sinv) {
  using parameters_c::zs, parameters_c::zp, parameters_c::zd;
  files::write_line(igpt, fmt::I(numat, 5) + " KARVO-Graphical data Version 2009." + verson);
  for (int i = 1; i <= numat; ++i)
    files::write_line(igpt, fmt::I(nat(i), 4) + fmt::F(coord(1, i), 13, 7) + fmt::F(coord(2, i), 12, 7) +
                                fmt::F(coord(3, i), 12, 7) + fmt::F(q(i), 9, 4));
  for (int i = 1; i <= numat; ++i)
    files::write_line(igpt, fmt::F(zs(nat(i)), 11, 7) + fmt::F(zp(nat(i)), 11, 7) + fmt::F(zd(nat(i)), 11, 7));
  int lo, hi;
  window(std::max(nalpha, nclose), lo, hi);
  if (uhf)
    orbital_block(c, eigs, lo, hi, nalpha, 1);
  else
    orbital_block(c, eigs, lo, hi, nclose, 2);
  const int w = label_width();
  files::write_line(igpt, " INVERSE_MATRIX[" + fmt::I(norbs, w) + "x" + fmt::I(norbs, w) + "]=");
  for (int i = 1; i <= norbs; ++i) d_lines(&sinv(1, i), i);
  if (maps_c::rxn_coord < 1.0e8) {
    files::write_line(igpt, " Reaction coordinate:" + fmt::F(maps_c::rxn_coord, 12, 4));
    files::write_line(igpt, " Heat_of_formation:  " + fmt::F(escf, 12, 4));
  }
  std::string k = trim(keywrd);
  if (method_pm6 && !print::has(" PM6")) k += " PM6";
  if (uhf && !print::has(" UHF")) k += " UHF";
  files::write_line(igpt, " Keywords:" + k);
  if (uhf) {
    window(std::max(nbeta, nclose), lo, hi);
    const bool labelled = symmetry_c::namo.allocated();
    Array1<std::string> saved;
    if (labelled) {
      saved = symmetry_c::namo;
      symtrz(cb, eigb, 1, true);
    }
    orbital_block(cb, eigb, lo, hi, nbeta, 1);
    if (labelled) symmetry_c::namo = saved;
  }
}

void unformatted_records(const Array2<double>& sinv) {
  using files::Record;
  using parameters_c::zs, parameters_c::zp, parameters_c::zd;
  Record r1;
  r1.i4(numat).i4(norbs).i4(nelecs);
  for (int i = 1; i <= numat; ++i) r1.r8s(&coord(1, i), 3);
  Record r2;
  for (int i = 1; i <= numat; ++i) r2.i4(nlast(i)).i4(nfirst(i));
  Record r3;
  for (auto* z : {&zs, &zp, &zd})
    for (int i = 1; i <= numat; ++i) r3.r8((*z)(nat(i)));
  for (int i = 1; i <= numat; ++i) r3.i4(nat(i));
  Record r4, r5;
  const std::size_t n2 = static_cast<std::size_t>(norbs) * norbs;
  r4.r8s(c.data(), n2);
  r5.r8s(sinv.data(), n2);
  Record r6;
  r6.i4(id).r8s(tvec.data(), 9);
  for (const Record* r : {&r1, &r2, &r3, &r4, &r5, &r6}) files::write_record(igpt, *r);
}

// Open the graphics file for this calculation; false (job ended) when it cannot be.
bool open_graphics_file() {
  files::close_unit(igpt);
  std::string name = trim(chanel_c::gpt_fn);
  if (state.graphf) name = name.substr(0, name.size() >= 3 ? name.size() - 3 : 0) + "mgf";
  if (const int status = files::open_unit(igpt, name, "unknown", state.graphf ? "formatted" : "unformatted");
      status != 0) {
    const std::string t = " File '" + name + "' is unavailable for use";
    files::write_line(chanel_c::iw, fmt::ld(t));
    unwritable_on_stderr(t, name, status);
    karend(t);
    return false;
  }
  files::rewind_unit(igpt);
  return true;
}

}  // namespace

void reset_analyses_state() { state = MullikState{}; }

void mullik_overlap(View1<const double> h, View1<double> s) {
  for (long k = 1; k <= mpack; ++k) s(k) = 0.0;
  for (int i = 1; i <= numat; ++i) {
    const int ni = nat(i);
    for (int m = nfirst(i); m <= nlast(i); ++m) {
      s(ipack(m, m)) = 1.0;
      for (int j = 1; j < i; ++j) {
        const int nj = nat(j);
        for (int k = nfirst(j); k <= nlast(j); ++k) {
          const double b = beta_of(ni, m - nfirst(i) + 1) + beta_of(nj, k - nfirst(j) + 1);
          s(ipack(m, k)) = (b != 0.0 ? 2.0 * h(ipack(m, k)) / b : 0.0) + 1.0e-14;
        }
      }
    }
  }
}

void mullik() {
  const int n = norbs;
  Array1<double> s, hcopy, e, pop;
  Array2<double> v, sinv;
  try {
    s.allocate(mpack);
    hcopy.allocate(mpack);
    v.allocate(n, n);
    sinv.allocate(n, n);
    e.allocate(n);
    pop.allocate(numat);
  } catch (const std::bad_alloc&) {
    const std::string t = " Unable to allocate memory for eigenvector matrices in MULLIK";
    files::write_line(chanel_c::iw, fmt::ld(t));
    karend(t);
    return;
  }
  if (numcal != state.icalcn) {
    state.graph = print::has("GRAPH");
    state.graphf = print::has("GRAPHF");
    // The row-start table; a longer one that the Fock build made for this
    // calculation is kept, as it is read later in the calculation.
    if (!ifact.allocated() || static_cast<long>(ifact.size()) < n + 1) {
      ifact.deallocate();
      ifact.allocate(n + 1);
    }
    for (long i = 1; i <= static_cast<long>(ifact.size()); ++i) ifact(i) = static_cast<int>(i * (i - 1) / 2);
    if (state.graph && !open_graphics_file()) return;
    state.icalcn = numcal;
  }
  // Net charges from the plain diagonal populations.
  chrge(p, pop);
  for (int i = 1; i <= numat; ++i) q(i) = parameters_c::tore(nat(i)) - pop(i);
  for (long k = 1; k <= mpack; ++k) hcopy(k) = h(k);
  mullik_overlap(hcopy, s);
  // rsp raises diagonal element i by i*1.0e-10; taking that off first makes
  // S^-1/2 the inverse root of the overlap itself, so that the populations
  // add up to the electron count to rounding.
  for (long k = 1; k <= mpack; ++k) h(k) = s(k);
  for (int i = 1; i <= n; ++i) h(ipack(i, i)) -= i * 1.0e-10;
  rsp(h, n, n, e, v);
  // S^-1/2 = V diag(|e|^-1/2) V^T.
  for (int k = 1; k <= n; ++k) {
    const double w = 1.0 / std::sqrt(std::fabs(e(k)));
    for (int i = 1; i <= n; ++i) sinv(i, k) = v(i, k) * w;
  }
  {
    Array2<double> scaled = sinv;
    mxmt(scaled, n, v, n, sinv, n);
  }
  if (state.graph) {
    if (state.graphf)
      formatted_records(sinv);
    else
      unformatted_records(sinv);
  }
  for (long k = 1; k <= mpack; ++k) h(k) = hcopy(k);
  if (state.graph && !print::has("MULLIK")) return;
  // Density over the atomic orbitals from the vectors S^-1/2 C.  A UHF
  // wavefunction has no doubly occupied orbitals: its alpha and beta sets
  // are added, each singly occupied.
  mult(c, sinv, v, n);
  if (!uhf) {
    densit(v, n, n, nclose, 2.0, nopen, fract, pb, 2);
  } else {
    densit(v, n, n, nalpha, 1.0, 0, 0.0, pb, 2);
    mult(cb, sinv, v, n);
    densit(v, n, n, nbeta, 1.0, 0, 0.0, hcopy, 2);
    for (long k = 1; k <= mpack; ++k) pb(k) += hcopy(k);
  }
  for (long k = 1; k <= mpack; ++k) pb(k) *= s(k);
  for (int i = 1; i <= n; ++i) {
    double sum = 0.0;
    for (int j = 1; j <= n; ++j)
      if (j != i) sum += pb(j < i ? ipack(i, j) : ipack(j, i));
    e(i) = sum + pb(ipack(i, i));
  }
  for (int i = 1; i <= n; ++i) pb(ipack(i, i)) = e(i);
}

}  // namespace karvo
