// Characters of C.I. states: the operation of a class turns the active
// M.O.s into combinations of each other (T2), and so every microstate into
// a combination of microstates (T4, products of determinants of blocks of
// T2); the character of a state is its expectation value of T4.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ci/meci_c.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"
#include "results/results.h"

namespace karvo {
namespace {

// Work of the current class, built at its first state.
struct ClassWork {
  int nmos = 0, lab = 0;
  std::vector<double> t2;          // nmos x nmos
  std::vector<double> t4;          // lab x lab
  std::vector<double> characters;  // of the computed states
  std::vector<int> iphase;
  std::vector<std::vector<int>> ia, ib;  // occupied M.O.s of each microstate
};
ClassWork work;

double det(std::vector<double>& a, int n) {
  if (n == 0) return 1.0;
  if (n == 1) return a[0];
  if (n == 2) return a[0] * a[3] - a[1] * a[2];
  if (n == 3)
    return a[0] * (a[4] * a[8] - a[5] * a[7]) - a[3] * (a[1] * a[8] - a[2] * a[7]) + a[6] * (a[1] * a[5] - a[2] * a[4]);
  double d = 0.0;
  minv(View1<double>(a.data(), static_cast<long>(a.size())), n, d);
  return d;
}

// Determinant of the block T2(rows of l, columns of k).
double block(const std::vector<int>& l, const std::vector<int>& k, std::vector<double>& scratch) {
  const int n = static_cast<int>(l.size());
  scratch.assign(static_cast<std::size_t>(n) * n, 0.0);
  for (int s = 0; s < n; ++s)
    for (int t = 0; t < n; ++t)
      scratch[static_cast<std::size_t>(t) * n + s] = work.t2[static_cast<std::size_t>(k[t] - 1) * work.nmos + l[s] - 1];
  return det(scratch, n);
}

void print_columns(const std::vector<double>& a, int rows, int cols) {
  for (int j = 0; j < cols; ++j) {
    std::string line;
    for (int i = 0; i < rows; ++i) {
      line += fmt::F(a[static_cast<std::size_t>(j) * rows + i], 12, 6);
      if ((i + 1) % 8 == 0 || i + 1 == rows) {
        files::write_line(chanel_c::iw, line);
        line.clear();
      }
    }
  }
}

void set_up_class(View2<const double> vects, View1<const int> codes, int c, const Mat3& r, int n, bool& rebuild) {
  using namespace meci_c;
  const bool prt = find_keyword(molkst_c::keywrd, "CHARST") > 0 && find_keyword(molkst_c::keywrd, "DEBUG") > 0;
  work.nmos = nmos;
  work.lab = lab;
  // The active M.O.s in the symmetry axes and moved by the operation.
  std::vector<std::vector<double>> u(nmos), v(nmos);
  for (int p = 1; p <= nmos; ++p) orbital_images(vects, codes, p, c, r, n, rebuild, u[p - 1], v[p - 1]);
  work.t2.assign(static_cast<std::size_t>(nmos) * nmos, 0.0);
  for (int p = 1; p <= nmos; ++p)
    for (int q = 1; q <= nmos; ++q) {
      double s = 0.0;
      for (int f = 1; f <= n; ++f) s += u[p - 1][f] * v[q - 1][f];
      work.t2[static_cast<std::size_t>(q - 1) * nmos + p - 1] = s;
    }
  if (prt) {
    files::write_line(chanel_c::iw, " Symmetry Operation in CHARST");
    std::vector<double> e(9);
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 3; ++i) e[static_cast<std::size_t>(j - 1) * 3 + i - 1] = symmetry_c::elem(i, j, c);
    for (int j = 0; j < 3; ++j)
      files::write_line(chanel_c::iw, fmt::F(e[j * 3], 12, 6) + fmt::F(e[j * 3 + 1], 12, 6) + fmt::F(e[j * 3 + 2], 12, 6));
    files::write_line(chanel_c::iw, " Transform of M.O.s");
    print_columns(work.t2, nmos, nmos);
  }
  // Sign of each microstate in the order alpha 1, beta 1, alpha 2, ...
  // against all alpha before all beta, and the occupied M.O.s.
  work.iphase.assign(static_cast<std::size_t>(lab), 1);
  work.ia.assign(static_cast<std::size_t>(lab), {});
  work.ib.assign(static_cast<std::size_t>(lab), {});
  for (int kk = 1; kk <= lab; ++kk) {
    int p = 0;
    for (int q = 1; q <= nmos; ++q)
      for (int m = q; m <= nmos; ++m) p += microa(q, kk) * microb(m, kk);
    work.iphase[static_cast<std::size_t>(kk - 1)] = p % 2 == 0 ? 1 : -1;
    for (int q = 1; q <= nmos; ++q) {
      if (microa(q, kk) == 1) work.ia[static_cast<std::size_t>(kk - 1)].push_back(q);
      if (microb(q, kk) == 1) work.ib[static_cast<std::size_t>(kk - 1)].push_back(q);
    }
  }
  // The determinants depend on the strings only: one table per spin over
  // the distinct strings.
  auto ids = [&](const std::vector<std::vector<int>>& lists, std::vector<std::vector<int>>& distinct) {
    std::map<std::vector<int>, int> seen;
    std::vector<int> id(lists.size());
    for (std::size_t m = 0; m < lists.size(); ++m) {
      auto it = seen.find(lists[m]);
      if (it == seen.end()) {
        it = seen.emplace(lists[m], static_cast<int>(distinct.size())).first;
        distinct.push_back(lists[m]);
      }
      id[m] = it->second;
    }
    return id;
  };
  std::vector<double> scratch;
  auto table = [&](const std::vector<std::vector<int>>& distinct) {
    const std::size_t n = distinct.size();
    std::vector<double> d(n * n, 0.0);
    for (std::size_t l = 0; l < n; ++l)
      for (std::size_t k = 0; k < n; ++k)
        if (distinct[l].size() == distinct[k].size()) d[l * n + k] = block(distinct[l], distinct[k], scratch);
    return d;
  };
  std::vector<std::vector<int>> sa, sb;
  const std::vector<int> ida = ids(work.ia, sa), idb = ids(work.ib, sb);
  const std::vector<double> da = table(sa), db = table(sb);
  work.t4.assign(static_cast<std::size_t>(lab) * lab, 0.0);
  for (int kk = 1; kk <= lab; ++kk)
    for (int l = 1; l <= lab; ++l) {
      if (nalmat(kk) != nalmat(l)) continue;
      const auto k0 = static_cast<std::size_t>(kk - 1), l0 = static_cast<std::size_t>(l - 1);
      if (work.ib[k0].size() != work.ib[l0].size()) continue;
      work.t4[l0 * lab + k0] = da[static_cast<std::size_t>(ida[l0]) * sa.size() + ida[k0]] *
                               db[static_cast<std::size_t>(idb[l0]) * sb.size() + idb[k0]] * work.iphase[k0] *
                               work.iphase[l0];
    }
  if (prt) {
    files::write_line(chanel_c::iw, fmt::ld(" State Transform for State") + fmt::ld(1) + fmt::ld(" under Operation") +
                                        fmt::ld(c));
    const View2<const double> t4(work.t4.data(), lab, lab);
    matout(t4, View1<const double>(work.t4.data(), static_cast<long>(work.t4.size())), lab, lab, lab);
  }
  // The characters of all computed states at once.
  const int ns = labsiz > 0 ? std::min(labsiz, lab) : lab;
  work.characters.assign(static_cast<std::size_t>(ns), 0.0);
  if (lab > 0 && ns > 0) {
    std::vector<double> y(static_cast<std::size_t>(lab) * ns);
    mxm(View1<const double>(work.t4.data(), static_cast<long>(work.t4.size())), lab,
        View1<const double>(conf.data(), static_cast<long>(lab) * ns), lab, View1<double>(y.data(), static_cast<long>(y.size())),
        ns);
    for (int i = 0; i < ns; ++i) {
      double s = 0.0;
      for (int kk = 0; kk < lab; ++kk)
        s += conf(static_cast<long>(i) * lab + kk + 1) * y[static_cast<std::size_t>(i) * lab + kk];
      work.characters[static_cast<std::size_t>(i)] = s;
    }
  }
}

}  // namespace

double charst(View2<const double> vects, View1<const int> codes, int i, int c, const Mat3& r, int n, bool& rebuild) {
  if (i < 0) {
    work = ClassWork();
    return 0.0;
  }
  if (c == 1) return 1.0;
  if (i == 1) set_up_class(vects, codes, c, r, n, rebuild);
  if (i < 1 || i > static_cast<int>(work.characters.size())) return 0.0;
  return work.characters[static_cast<std::size_t>(i - 1)];
}

}  // namespace karvo
