// Symmetry labels: the point group of the current geometry and the
// irreducible representation of every orbital, normal mode or C.I. state.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "ci/meci_c.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

namespace sc = symmetry_c;

// Each printed line is a column of m, with the first index running across the page.
void print_matrix(const Mat3& m) {
  for (int j = 1; j <= 3; ++j)
    files::write_line(chanel_c::iw, fmt::F(m(1, j), 12, 6) + fmt::F(m(2, j), 12, 6) + fmt::F(m(3, j), 12, 6));
}

void print_operations() {
  for (int c = 1; c <= sc::nclass; ++c) {
    files::write_line(chanel_c::iw, fmt::ld("Operation:") + fmt::ld(c));
    Mat3 m;
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 3; ++i) m(i, j) = sc::elem(i, j, c);
    print_matrix(m);
  }
}

// First function and number of functions of every atom, from the codes
// 100 atom + 10 + place.
void atom_functions(View1<const int> codes, int n, std::vector<int>& first, std::vector<int>& count) {
  const int numat = molkst_c::numat;
  first.assign(numat + 1, 0);
  count.assign(numat + 1, 0);
  for (int p = 1; p <= n; ++p) {
    // Integer division drops the place: code 213 belongs to atom 2 and is its fourth function, as
    // places start at 10.
    int a = codes(p) / 100;
    if (a < 1 || a > numat) continue;
    // Storing just the first position is enough because symoir numbers the functions of an atom
    // consecutively; orbital_images relies on that when it adds offsets.
    if (count[a] == 0) first[a] = p;
    ++count[a];
  }
}

// v := m x (u1, u2, u3).
void apply(const Mat3& m, const double u[3], double v[3]) {
  for (int i = 1; i <= 3; ++i) v[i - 1] = m(i, 1) * u[0] + m(i, 2) * u[1] + m(i, 3) * u[2];
}
// For an orthogonal matrix the transpose is the inverse. The callers use it with r to turn
// components from the input axes to the symmetry axes, in which the class matrices are written.
void apply_transpose(const Mat3& m, const double u[3], double v[3]) {
  for (int i = 1; i <= 3; ++i) v[i - 1] = m(1, i) * u[0] + m(2, i) * u[1] + m(3, i) * u[2];
}

Mat3 class_matrix(int c) {
  Mat3 m;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) m(i, j) = sc::elem(i, j, c);
  return m;
}

}  // namespace

// Runs molsym for the point group and orientation r, makopr for the operations, and symoir for the
// labels. An itype of 1 means orbitals, 2 normal modes and 3 C.I. states. Without wanted no labels
// are assigned, but for itype 2 the operations are still made and turned to the input axes. Atom
// types in nat are altered during detection and restored afterwards.
void symtrz(View2<const double> vects, View1<const double> eigs, int itype, bool wanted) {
  static Mat3 r;
  const int n = molkst_c::numat;
  auto& nat = common_arrays_c::nat;
  Array1<int> saved;
  // True while nat holds the altered types. Both this flag and the saved types live outside the
  // try block so that the handler can put nat back if memory runs out.
  bool types = false;
  try {
    // The detection works on a copy; the atom type tells isotopes apart.
    Array2<double> copy(3, std::max(n, 1));
    saved.allocate(std::max(n, 1));
    for (int a = 1; a <= n; ++a) {
      for (int k = 1; k <= 3; ++k) copy(k, a) = common_arrays_c::coord(k, a);
      saved(a) = nat(a);
      // (Masses beyond 1e7 share one type; the type stays within int.)
      const double mass = std::min(std::fabs(common_arrays_c::atmass(a)), 1.0e7);
      // Mass enters the type in steps of 0.05, so isotopes differ: hydrogen of mass 1.008 gets 20
      // + 20 = 40, and of mass 2.014 gets 20 + 40 = 60.
      nat(a) = 20 * nat(a) + static_cast<int>(std::lround(20.0 * mass));
    }
    types = true;
    int ierr = 0;
    molsym(copy, ierr, r);
    // Restoring comes before the error test, so a failed detection does not leave altered types
    // behind.
    for (int a = 1; a <= n; ++a) nat(a) = saved(a);
    types = false;
    if (molkst_c::karerr) return;

    // One size serves each kind of vector, and also the function counts per atom that jndex
    // carries into symoir. Blank labels and running numbers remain if the routine leaves before
    // labelling.
    const int size = std::max({3 * n, meci_c::lab, meci_c::maxci + 20, molkst_c::norbs, 1});
    sc::namo.deallocate();
    sc::jndex.deallocate();
    sc::namo.allocate(size);
    sc::jndex.allocate(size);
    for (int i = 1; i <= size; ++i) {
      sc::namo(i) = "    ";
      sc::jndex(i) = i;
    }

    if (wanted || itype == 2) {
      if (ierr == 0) makopr(n, copy, ierr, r);
      if (itype == 2 && !wanted) {
        // Operations for the force calculation, in the input axes.
        const bool prt = (find_keyword(molkst_c::keywrd, "SYMTRZ") > 0);
        if (prt) {
          files::write_line(chanel_c::iw, " Symmetry Operations in SYMTRZ");
          print_operations();
          files::write_line(chanel_c::iw, " Orientation Matrix");
          print_matrix(r);
        }
        // Class 1 is the identity, which a change of axes does not alter, so the loop starts at 2.
        // When labels are wanted this step is left out, because the character routines turn the
        // vectors instead.
        for (int c = 2; c <= sc::nclass; ++c) mult33(r, c);
        if (prt) {
          files::write_line(chanel_c::iw, " Symmetry Operations for FORCE calculation");
          print_operations();
        }
      }
    }
    if (ierr != 0 || !wanted) return;

    // Functions per atom, kept in jndex until symoir numbers them.
    for (int a = 1; a <= n; ++a)
      sc::jndex(a) = itype == 2 ? 3 : common_arrays_c::nlast(a) - common_arrays_c::nfirst(a) + 1;
    const int nfun = itype == 2 ? 3 * n : molkst_c::norbs;
    if (nfun > 0) symoir(itype, vects, eigs, nfun, r, itype == 3 ? meci_c::lab : nfun);
  } catch (const std::bad_alloc&) {
    if (types)
      for (int a = 1; a <= n; ++a) nat(a) = saved(a);
    memory_error("symtrz");
  }
}

// Labels each vector by comparing its characters, summed over a degenerate set, with the rows of
// the character table. On entry jndex must hold the number of functions of each atom; it is read
// into codes first and then overwritten with the numbers of the vectors.
void symoir(int itype, View2<const double> vects, View1<const double> eigs, int n, const Mat3& r, int m) {
  const int numat = molkst_c::numat;
  const std::string& keywrd = molkst_c::keywrd;
  const int iw = chanel_c::iw;
  Array1<int> codes(n);
  int p = 0;
  for (int a = 1; a <= numat; ++a)
    for (int j = 0; j < sc::jndex(a) && p < n; ++j) codes(++p) = 100 * a + 10 + j;
  const int nvec = itype == 3 ? meci_c::lab : n;

  int icount[25] = {};
  // With a single class every vector takes the one label there is and keeps its own index as
  // number. Otherwise the question marks stay on vectors that match no representation.
  const std::string dflt = sc::nclass == 1 ? fixed(sc::jx(1), 4) : std::string("????");
  for (int i = 1; i <= nvec; ++i) {
    sc::jndex(i) = i;
    sc::namo(i) = dflt;
  }
  if (sc::nclass == 1) return;

  Array2<double> chars(std::max(m, nvec), 20);
  // Makes dtrans build its d matrices at the first request of this call and reuse them for the
  // remaining vectors and classes.
  bool rebuild = true;
  for (int c = 1; c <= sc::nclass; ++c)
    for (int i = 1; i <= nvec; ++i) {
      if (itype == 1)
        chars(i, c) = charmo(vects, codes, i, c, r, n, rebuild);
      else if (itype == 2)
        chars(i, c) = charvi(vects, i, c, r, n);
      else
        chars(i, c) = charst(vects, codes, i, c, r, n, rebuild);
    }
  if (itype == 3) charst(vects, codes, -1, 1, r, n, rebuild);

  const bool prt = (find_keyword(keywrd, "SYMOIR") > 0);
  if (prt) {
    files::write_line(iw, " Characters of Transform");
    for (int i = 1; i <= nvec; ++i) {
      std::string line = fmt::I(i, 5);
      for (int c = 1; c <= sc::nclass; ++c) line += fmt::F(chars(i, c), 12, 6);
      files::write_line(iw, line);
    }
  }

  // Degenerate sets: add vectors until their summed characters match a
  // representation.
  const bool rotation_group = trim(sc::name) == "R3";
  double tchar[20];
  int i = 1;
  while (i <= nvec) {
    const int start = i;
    std::fill(tchar, tchar + 20, 0.0);
    int j = i;
    for (;;) {
      // In C3v, a degenerate pair may have characters (1, -0.5, 1) and (1, -0.5, -1) for the
      // identity, C3 and mirror classes. Neither fits alone, but the sum (2, -1, 0) is that of E.
      for (int c = 1; c <= sc::nclass; ++c) tchar[c - 1] += chars(j, c);
      // The identity contributes 1 per orbital or mode, so this sum counts the set; a sixth member
      // ends the search except in R3, which has larger representations.
      if (tchar[0] > 5.1 && !rotation_group) break;
      int match = 0;
      for (int k = 1; k <= sc::nirred && match == 0; ++k) {
        bool ok = true;
        for (int c = 1; c <= sc::nclass && ok; ++c) ok = std::fabs(tchar[c - 1] - sc::group(k, c)) <= 0.1;
        if (ok) match = k;
      }
      if (match != 0) {
        // All members of a set share one number, counted separately for each representation: both
        // orbitals of the second E pair get 2.
        ++icount[match];
        for (int l = start; l <= j; ++l) {
          sc::namo(l) = fixed(sc::jx(match), 4);
          sc::jndex(l) = icount[match];
        }
        break;
      }
      // A set may grow only while neighbouring eigenvalues are within 0.1, which relies on eigs
      // being in rising order. If it fails to match, the whole set keeps its default labels.
      if (j == nvec || eigs(j + 1) - eigs(j) > 0.1) break;
      ++j;
    }
    i = j + 1;
  }

  // Orbital labels start with a small letter, so A1 becomes a1; modes and states keep the capital.
  if (itype == 1)
    for (int l = 1; l <= nvec; ++l) sc::namo(l)[0] = to_lower(sc::namo(l)[0]);

  if (prt) {
    files::write_line(iw, "");
    files::write_line(iw, " Number of Irreducible Representations of each Class");
    files::write_line(iw, "");
    std::string line;
    for (int k = 1; k <= sc::nirred; ++k) {
      line += fmt::I(icount[k], 5) + " " + fixed(sc::jx(k), 4);
      if (k % 7 == 0 || k == sc::nirred) {
        files::write_line(iw, line);
        line.clear();
      }
    }
  }
}

// Fills u with vector i and v with its image under operation c, both in the symmetry axes.
// Coefficients of atom a land in v on the atom it is moved to. Both arrays count from 1, so slot 0
// stays idle.
void orbital_images(View2<const double> vects, View1<const int> codes, int i, int c, const Mat3& r, int n,
                    bool& rebuild, std::vector<double>& u, std::vector<double>& v) {
  static std::vector<int> first, count;
  atom_functions(codes, n, first, count);
  u.assign(n + 1, 0.0);
  v.assign(n + 1, 0.0);
  const Mat3 op = class_matrix(c);
  for (int a = 1; a <= molkst_c::numat; ++a) {
    if (count[a] == 0) continue;
    const int b = sc::jelem(c, a), fa = first[a], fb = first[b];
    // An s function has no direction, so its coefficient moves to the other atom unchanged.
    u[fa] = vects(fa, i);
    v[fb] = vects(fa, i);
    if (count[a] > 3) {
      double pc[3] = {vects(fa + 1, i), vects(fa + 2, i), vects(fa + 3, i)}, h[3], moved[3];
      apply_transpose(r, pc, h);
      apply(op, h, moved);
      for (int k = 0; k < 3; ++k) {
        u[fa + 1 + k] = h[k];
        v[fb + 1 + k] = moved[k];
      }
    }
    // Only a full set of nine functions has the five d functions, which follow the s and three p
    // functions. The call to dtrans leaves the turned coefficients in h and replaces d by their
    // image.
    if (count[a] == 9) {
      double d[5], h[5];
      for (int k = 0; k < 5; ++k) d[k] = vects(fa + 4 + k, i);
      dtrans(View1<double>(d, 5), View1<double>(h, 5), c, rebuild, r);
      for (int k = 0; k < 5; ++k) {
        u[fa + 4 + k] = h[k];
        v[fb + 4 + k] = d[k];
      }
    }
  }
}

// The character is the overlap of the vector with its own image: 1 if the operation leaves it
// unchanged, -1 if it changes sign. The identity is answered without work, which takes the vector
// as normalized.
double charmo(View2<const double> vects, View1<const int> codes, int i, int c, const Mat3& r, int n, bool& rebuild) {
  if (c == 1) return 1.0;
  static std::vector<double> u, v;
  orbital_images(vects, codes, i, c, r, n, rebuild, u, v);
  double s = 0.0;
  for (int k = 1; k <= n; ++k) s += u[k] * v[k];
  return s;
}

// Same overlap as in charmo, but each atom carries a displacement with three components; atom 2
// owns entries 4 to 6. The displacement is turned and then placed on the image atom.
double charvi(View2<const double> vects, int i, int c, const Mat3& r, int n) {
  if (c == 1) return 1.0;
  static std::vector<double> u, v;
  u.assign(n + 1, 0.0);
  v.assign(n + 1, 0.0);
  const Mat3 op = class_matrix(c);
  for (int a = 1; a <= molkst_c::numat && 3 * a <= n; ++a) {
    const int b = sc::jelem(c, a);
    double x[3] = {vects(3 * a - 2, i), vects(3 * a - 1, i), vects(3 * a, i)}, h[3], moved[3];
    apply_transpose(r, x, h);
    apply(op, h, moved);
    for (int k = 0; k < 3; ++k) {
      u[3 * a - 2 + k] = h[k];
      v[3 * b - 2 + k] = moved[k];
    }
  }
  double s = 0.0;
  for (int k = 1; k <= n; ++k) s += u[k] * v[k];
  return s;
}

// Works in two steps on the five coefficients: h receives d in the symmetry axes, then d is
// overwritten with the image of h under class c. Slot 1 of the stored matrices holds the
// orientation r instead of the identity, which charmo never passes on. The store has room for 12
// classes.
void dtrans(View1<double> d, View1<double> h, int c, bool& rebuild, const Mat3& r) {
  static Array3<double> t1(5, 5, 12);
  static Mat3 s;
  if (rebuild) {
    rebuild = false;
    // A copy is needed because dtran2 overwrites the third column of its argument.
    s = r;
    dtran2(s, t1, 1);
    for (int k = 2; k <= sc::nclass; ++k) {
      s = class_matrix(k);
      dtran2(s, t1, k);
    }
  }
  for (int p = 1; p <= 5; ++p) {
    double t = 0.0;
    for (int q = 1; q <= 5; ++q) t += t1(p, q, 1) * d(q);
    h(p) = t;
  }
  for (int p = 1; p <= 5; ++p) {
    double t = 0.0;
    // The indices are swapped compared with the loop above: there the axes change, here the
    // function itself is moved, which is the inverse substitution.
    for (int q = 1; q <= 5; ++q) t += t1(q, p, c) * h(q);
    d(p) = t;
  }
}

void dtran2(Mat3& s, Array3<double>& t, int k) {
  // The third column becomes the cross product of the first two; an
  // improper operation is the proper one followed by z -> -z.
  const double old[3] = {s(1, 3), s(2, 3), s(3, 3)};
  s(1, 3) = s(2, 1) * s(3, 2) - s(3, 1) * s(2, 2);
  s(2, 3) = s(3, 1) * s(1, 2) - s(1, 1) * s(3, 2);
  s(3, 3) = s(1, 1) * s(2, 2) - s(2, 1) * s(1, 2);
  // For the inversion, the first two columns give a cross product of (0, 0, 1) against an old
  // third column of (0, 0, -1). The product is -1, so it is treated as a half turn about z
  // followed by a reflection.
  const bool improper = old[0] * s(1, 3) + old[1] * s(2, 3) + old[2] * s(3, 3) <= 0.0;

  // The d functions x2-y2, xz, z2, yz, xy as quadratic forms x^T A x, all
  // of the same norm; T(p, q) = <A_p, s^T A_q s> / <A_p, A_p>.
  const double h = 0.8660254037844386;  // sqrt(3) / 2
  double a[5][3][3] = {};
  a[0][0][0] = h;
  a[0][1][1] = -h;
  a[1][0][2] = a[1][2][0] = h;
  a[2][0][0] = a[2][1][1] = -0.5;
  a[2][2][2] = 1.0;
  a[3][1][2] = a[3][2][1] = h;
  a[4][0][1] = a[4][1][0] = h;
  for (int q = 0; q < 5; ++q) {
    double b[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double x = 0.0;
        for (int l = 0; l < 3; ++l)
          for (int m = 0; m < 3; ++m) x += s(l + 1, i + 1) * a[q][l][m] * s(m + 1, j + 1);
        b[i][j] = x;
      }
    for (int p = 0; p < 5; ++p) {
      double x = 0.0;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) x += a[p][i][j] * b[i][j];
      // Each form has squared norm 1.5, for example 0.25 + 0.25 + 1 for z2, so the division turns
      // the product into a coefficient.
      t(p + 1, q + 1, k) = x / 1.5;
    }
  }
  if (improper)
    for (int q = 1; q <= 5; ++q) {
      // Of the five functions only xz and yz are odd in z, so the reflection changes just their
      // rows.
      t(2, q, k) = -t(2, q, k);
      t(4, q, k) = -t(4, q, k);
    }
}

}  // namespace karvo
