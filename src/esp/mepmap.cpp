// Maps of the PMEP model potential in a plane, written to the MEP file
// with PRTMEP, and the potential minima near each atom (refined with MINMEP).
#include <cmath>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "esp/esp.h"
#include "esp/esp_internal.h"
#include "geometry/elemts_c.h"
#include "input/input.h"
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

// Samples the PMEP potential on a 0.1 Angstrom grid in a plane and reports, atom by atom, the
// lowest negative value found nearest to it. meprot comes first: it reads the plane from the PMEPR
// card, sets up its axes and sizes the map. mepmap then walks the grid, writes it out with PRTMEP,
// drops candidates that lie on a slope, and with MINMEP searches more finely around the rest. The
// potential is always evaluated in molecular coordinates; the plane coordinates in c serve for the
// extents and the listing. unit divides by the length, so it must not be given a zero vector.
void unit(double* v) {
  const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  for (int k = 0; k < 3; ++k) v[k] /= r;
}

// Unit normal of the plane of a and b, with positive z (positive y when z
// is 0, positive x when both are).
void plane_normal(const double* a, const double* b, double* v) {
  v[0] = a[1] * b[2] - a[2] * b[1];
  v[1] = a[2] * b[0] - a[0] * b[2];
  v[2] = a[0] * b[1] - a[1] * b[0];
  unit(v);
  const double tiny = 1.0e-12;
  // The tolerance lets a component that is zero but for rounding leave the choice of sign to the
  // next one: (0, -1, 0) with a z of -1e-17 still turns into (0, 1, 0).
  const bool flip = v[2] < -tiny || (std::fabs(v[2]) <= tiny && (v[1] < -tiny || (std::fabs(v[1]) <= tiny && v[0] < 0.0)));
  if (flip)
    for (int k = 0; k < 3; ++k) v[k] = -v[k];
}

}  // namespace

// Gives the frame of the map: the rows of t are its x axis, its y axis and its normal, r0 is the
// first grid point in molecular coordinates (without the z0 offset), and c holds the atoms in the
// frame, centred on the map. iback = 1 means that the card was refused and the other results must
// not be used. Without PMEPR the axes stay those of the molecule and the map lies at z = 0.
void meprot(View2<double> coord, double* r0, double (&t)[3][3], double& xmax, double& ymax, int& icase, double step,
            View2<double> c, double& z0, int& iback) {
  using fmt::F;
  using fmt::I;
  const int n = molkst_c::numat;
  iback = 0;
  icase = 0;
  z0 = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i][j] = i == j ? 1.0 : 0.0;
  for (int a = 1; a <= n; ++a)
    for (int k = 1; k <= 3; ++k) c(k, a) = coord(k, a);
  int n1 = 1, n2 = 2, n3 = 3;
  double origin[3] = {0.0, 0.0, 0.0};
  if (has_keyword(" PMEPR")) {
    std::string line;
    // A failed read becomes an empty line, which takes the free-format branch, gives ICASE 0 and
    // so is refused below.
    if (files::read_line(chanel_c::ir, line) != 0) line.clear();
    line = fixed(line, 80);
    upcase(line, 80);
    line = trim_both(line);
    if (index(line, "ICASE") == 0) {
      // Free format: ICASE, N1, N2, N3 and, optionally, Z0.
      std::istringstream in(line);
      // If one of the four numbers is missing, ICASE 0 makes the range test refuse the card.
      if (!(in >> icase >> n1 >> n2 >> n3)) icase = 0;
      if (!(in >> z0)) z0 = 0.0;
    } else {
      // The leading blank lets a word at the very start of the card match too. In " N1=5" the
      // match is at the blank, so i + 4 is the 5 and the digit in the name is not taken for the
      // value. A missing atom word gives 0, which the atom test refuses.
      const std::string l = " " + line;
      icase = nint(reada(l, index(l, "ICASE")));
      auto after = [&](const char* w) {
        const int i = index(l, w);
        return i > 0 ? reada(l, i + 4) : 0.0;
      };
      n1 = nint(after(" N1"));
      n2 = nint(after(" N2"));
      n3 = nint(after(" N3"));
      z0 = after(" Z0");
    }
    put("");
    put(" INPUT CARD FOR PMEPR: ICASE,I,J,K,Z0 =" + I(icase, 4) + I(n1, 4) + I(n2, 4) + I(n3, 4) + F(z0, 8, 2));
    if (icase < 1 || icase > 3) {
      put(" ICASE SHOULD BE 1,2, OR 3 AS PMEPR IS SPECIFIED");
      put(" PMEPR WAS NOT EXECUTED");
      iback = 1;
      return;
    }
    if (n1 == n2 || n1 == n3 || n2 == n3 || n1 > n || n2 > n || n3 > n || n1 < 1 || n2 < 1 || n3 < 1) {
      put(" THE THREE REFERENTIAL ATOMS ARE UNREASONABLE, ");
      put(" PMEPR WAS NOT EXECUTED");
      iback = 1;
      return;
    }
    if (icase == 1 && std::fabs(z0) >= 1.0e-4)
      put(" MEPS ARE IN THE PLANE" + F(z0, 6, 2) + " ABOVE THAT DEFINED BY ATOMS" + I(n1, 4) + I(n2, 4) + I(n3, 4));
    else if (icase == 1)
      put(" MEPS ARE IN THE PLANE DEFINED BY ATOMS" + I(n1, 4) + I(n2, 4) + I(n3, 4));
    else if (icase == 2)
      put(" MEPS ARE IN THE PLANE THROUGH ATOMS" + I(n1, 4) + I(n2, 4) + " PERPENDICULAR TO THAT OF ATOMS" + I(n1, 4) +
          I(n2, 4) + I(n3, 4));
    else {
      put(" MEPS ARE IN THE PLANE BISECTING THE ANGLE (" + I(n2, 3) + I(n1, 3) + I(n3, 3) + ")");
      if (std::fabs(z0) >= 1.0e-4) {
        put(fmt::X(5) + "BUT NON-ZERO VALUE Z0=" + F(z0, 6, 2) + " MAKES NO SENSE AND IS IGNORED");
        z0 = 0.0;
      }
    }
    // The frame: atoms relative to N1, a = N2, b = N3.
    double a[3], b[3];
    for (int k = 0; k < 3; ++k) {
      origin[k] = coord(k + 1, n1);
      a[k] = coord(k + 1, n2) - origin[k];
      b[k] = coord(k + 1, n3) - origin[k];
    }
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]),
                 lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    const double cosang = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
    // Refuses angles within about 8 degrees of 0 or 180 (the cosine beyond 0.99), where the cross
    // product hardly defines a plane.
    if (1.0 - std::fabs(cosang) < 0.01) {
      put(" N2-N1-N3=" + F(std::acos(std::max(-1.0, std::min(1.0, cosang))) * 57.29577951308232, 9, 3) +
          " DEGREES, ALMOST LINEAR!");
      karend("Error in PMEP");
      return;
    }
    double e1[3], e2[3], nv[3];
    if (icase == 1) {
      // The plane of the three atoms: e1 along N1-N2, offset along its normal.
      for (int k = 0; k < 3; ++k) e1[k] = a[k] / la;
      plane_normal(a, b, nv);
      // The normal crossed with e1: both are unit vectors at right angles, so e2 needs no scaling.
      // With e1 along x and the normal along z it is y.
      e2[0] = nv[1] * e1[2] - nv[2] * e1[1];
      e2[1] = nv[2] * e1[0] - nv[0] * e1[2];
      e2[2] = nv[0] * e1[1] - nv[1] * e1[0];
    } else {
      // In the other two cases the normal of the three atoms becomes the y axis, so the map stands
      // upright on their plane.
      plane_normal(a, b, e2);
      if (icase == 2) {
        for (int k = 0; k < 3; ++k) e1[k] = a[k] / la;
        // Removes from b its part along N1-N2 and reverses the rest, so the map's normal points
        // away from N3 and a positive Z0 moves the map that way. For a = (2, 0, 0) and b = (1, 1,
        // 0), be is 1 and the normal is (0, -1, 0).
        const double be = b[0] * e1[0] + b[1] * e1[1] + b[2] * e1[2];
        for (int k = 0; k < 3; ++k) nv[k] = -(b[k] - be * e1[k]);
        unit(nv);
      } else {
        // Both bonds are cut to the shorter length. Only for equal lengths does the sum lie on the
        // bisector and the difference at right angles to it.
        const double m = std::min(la, lb);
        double sa[3], sb[3];
        for (int k = 0; k < 3; ++k) {
          sa[k] = a[k] * m / la;
          sb[k] = b[k] * m / lb;
          e1[k] = 0.5 * (sa[k] + sb[k]);
          nv[k] = sb[k] - sa[k];
        }
        unit(e1);
        unit(nv);
      }
    }
    for (int k = 0; k < 3; ++k) {
      t[0][k] = e1[k];
      t[1][k] = e2[k];
      t[2][k] = nv[k];
    }
    for (int at = 1; at <= n; ++at) {
      double r[3];
      for (int k = 0; k < 3; ++k) r[k] = coord(k + 1, at) - origin[k];
      for (int i = 0; i < 3; ++i) c(i + 1, at) = t[i][0] * r[0] + t[i][1] * r[1] + t[i][2] * r[2];
    }
  }
  // Extents of the map around the atoms' plane coordinates.
  double c0[2], half[2];
  for (int ax = 0; ax < 2; ++ax) {
    int lo = 1, hi = 1;
    for (int at = 2; at <= n; ++at) {
      if (c(ax + 1, at) < c(ax + 1, lo)) lo = at;
      if (c(ax + 1, at) > c(ax + 1, hi)) hi = at;
    }
    c0[ax] = 0.5 * (c(ax + 1, lo) + c(ax + 1, hi));
    // Half the span of the atoms plus a margin of 2.0 Angstrom, or 2.4 unless both outermost atoms
    // are hydrogens: a span of 3.0 from a hydrogen to an oxygen gives 1.5 + 2.0 + 0.4 = 3.9.
    half[ax] = c(ax + 1, hi) - c0[ax] + 2.0;
    if (!(common_arrays_c::nat(lo) == 1 && common_arrays_c::nat(hi) == 1)) half[ax] += 0.4;
  }
  for (int at = 1; at <= n; ++at)
    for (int ax = 0; ax < 2; ++ax) c(ax + 1, at) -= c0[ax];
  // Cut down to whole steps so that the grid is symmetric about the centre; the 1.0e-9 keeps a
  // quotient such as 38.9999999999 from losing a step.
  xmax = std::floor(half[0] / step + 1.0e-9) * step;
  ymax = std::floor(half[1] / step + 1.0e-9) * step;
  // An upright map starts at the middle of the atoms' y range and covers only the side above it; a
  // map in the plane starts at its lower edge.
  const double cy = (icase == 2 || icase == 3) ? c0[1] : c0[1] - ymax;
  for (int k = 0; k < 3; ++k) r0[k] = (c0[0] - xmax) * t[0][k] + cy * t[1][k] + origin[k];
}

void mepmap(View2<double> coord) {
  using namespace common_arrays_c;
  using fmt::F;
  using fmt::I;
  using fmt::X;
  const int n = molkst_c::numat;
  const double step = 0.1;
  put("");
  put("");
  put("");
  put(X(13) + "MOLECULAR ELECTROSTATIC POTENTIAL");
  put("");
  double r0[3], t[3][3], xmax = 0.0, ymax = 0.0, z0 = 0.0;
  int icase = 0, iback = 0;
  Array2<double> c(3, n);
  meprot(coord, r0, t, xmax, ymax, icase, step, c, z0, iback);
  if (iback == 1 || molkst_c::karerr) return;
  // The map file is made only when the map is written to it (PRTMEP): a
  // file with nothing to hold is not left behind.
  const bool prt = has_keyword(" PRTMEP") &&
                   opened_for_writing(files::open_unit(chanel_c::imep, trim(chanel_c::mep_fn), "unknown", "formatted",
                                                       "asis"),
                                      chanel_c::mep_fn);
  const bool refine = has_keyword(" MINMEP");
  Array1<double> pb, dist(n);
  atom_blocks(pb);
  const int lb = static_cast<int>(pb.size());
  const int nx = 2 * static_cast<int>(xmax / step + 1.0e-9) + 1;
  int ny;
  if (icase == 2 || icase == 3) {
    // The upright map reaches 3.0 Angstrom further up: ymax = 2.4 becomes 5.4, which makes 55
    // points from 0 on.
    ymax += 3.0;
    ny = static_cast<int>(ymax / step + 1.0e-9) + 1;
  } else {
    ny = 2 * static_cast<int>(ymax / step + 1.0e-9) + 1;
  }
  const double ystart = (icase == 2 || icase == 3) ? 0.0 : -ymax;
  const int u = chanel_c::imep;
  if (prt) {
    files::write_line(u, " " + I(n, 5) + I(nx, 5) + I(ny, 5) + F(-xmax, 8, 2) + F(ystart, 8, 2) + F(step, 8, 2));
    files::write_line(u, "");
    files::write_line(u, X(22) + "INSTRUCTION");
    files::write_line(u, " 1) NX*NY = " + I(nx, 3) + "*" + I(ny, 3) + " =" + I(static_cast<long long>(nx) * ny, 6) + " GRIDS;");
    files::write_line(u, " 2) NY VALUES IN EACH OF THE NX BLOCKS;");
    files::write_line(u, " 3) X,Y COORDINATES (Z=" + F(z0, 6, 2) + " ) OF THE GRIDS:");
    files::write_line(u, X(9) + "X(I)=" + F(-xmax, 8, 2) + "+" + F(step, 6, 2) + "*(I-1)    I=1,2,...,NX");
    files::write_line(u, X(9) + "Y(J)=" + F(ystart, 8, 2) + "+" + F(step, 6, 2) + "*(J-1)    I=1,2,...,NY");
    files::write_line(u, " 4) THE MOLECULAR COORDINATES (X,Y) ON THE 2D-MEP CONTOUR MAP");
    for (int a = 1; a <= n; ++a) files::write_line(u, X(9) + I(a, 4) + I(nat(a), 4) + F(c(1, a), 12, 5) + F(c(2, a), 12, 5));
  }
  // 999 stands for an atom that has no grid point yet; being positive, it is passed over by the
  // later loops.
  std::vector<double> umin(n + 1, 999.0);
  std::vector<std::array<double, 3>> where(n + 1);
  std::vector<int> mi(n + 1, 0), mj(n + 1, 0);
  long evaluations = 0;
  // Offsets count from 0 at r0, while mi and mj count from 1, hence the - 1 at the calls. Offsets
  // outside the grid are allowed.
  auto point_at = [&](double di, double dj, double* w) {
    for (int k = 0; k < 3; ++k) w[k] = r0[k] + z0 * t[2][k] + di * step * t[0][k] + dj * step * t[1][k];
  };
  // The potential at w unless w lies within the exclusion of an atom.
  auto value = [&](const double* w, double& v, int& nearest) {
    // Squared distances: a point 9 Angstrom or more from every atom is credited to none, though
    // its potential is still computed and mapped.
    double best = 81.0;
    nearest = 0;
    for (int a = 1; a <= n; ++a) {
      const double d2 = dist2(w, &coord(1, a));
      // No value within 0.5 Angstrom of a hydrogen or 0.6 of another atom. v is then left
      // untouched, so callers must test the result first.
      if (d2 < (nat(a) == 1 ? 0.25 : 0.36)) return false;
      dist(a) = std::sqrt(d2);
      if (d2 < best) {
        best = d2;
        nearest = a;
      }
    }
    pmepco(pb, dist, w, v, coord, lb, 1);
    ++evaluations;
    return true;
  };
  std::vector<double> row(static_cast<std::size_t>(ny));
  for (int i = 1; i <= nx; ++i) {
    for (int j = 1; j <= ny; ++j) {
      double w[3], v = 999.0;
      int nearest = 0;
      point_at(i - 1, j - 1, w);
      if (!value(w, v, nearest)) v = 999.0;
      else if (nearest > 0 && v < umin[nearest]) {
        umin[nearest] = v;
        where[nearest] = {w[0], w[1], w[2]};
        mi[nearest] = i;
        mj[nearest] = j;
      }
      row[j - 1] = v;
    }
    if (prt)
      for (int j = 0; j < ny; j += 6) {
        std::string l;
        for (int k = j; k < std::min(ny, j + 6); ++k) l += F(row[k], 11, 5);
        files::write_line(u, l);
      }
  }
  put("");
  put(" GRIDS NX*NY=" + I(nx, 3) + " *" + I(ny, 3));
  // A minimum on a slope of the grid is no minimum.
  int found = 0;
  for (int a = 1; a <= n; ++a) {
    if (umin[a] > 0.0) continue;
    bool slope = false;
    // Neighbours beyond the edge of the map are evaluated as well, so a lowest value on the border
    // is dropped when the potential still falls outside. Excluded neighbours do not count, and a
    // drop of up to 0.001 is tolerated.
    for (int di = -1; di <= 1 && !slope; ++di)
      for (int dj = -1; dj <= 1; ++dj) {
        double w[3], v;
        int nearest;
        point_at(mi[a] - 1 + di, mj[a] - 1 + dj, w);
        if (value(w, v, nearest) && v < umin[a] - 0.001) {
          slope = true;
          break;
        }
      }
    // Positive, so the refinement and the listing both skip this atom.
    if (slope) umin[a] = 99.0;
    else ++found;
  }
  if (found == 0) {
    put(fmt::ld("NO MEP MINIMUM FOUND IN THIS PLANE"));
    return;
  }
  if (refine) {
    for (int a = 1; a <= n; ++a) {
      if (umin[a] >= 0.0) continue;
      // The corner one step back along both axes. From it 11 x 11 points at 0.02 Angstrom cover
      // 0.1 Angstrom to each side, with i = j = 5 on the grid minimum itself. It is fixed before
      // the search because where[a] moves as lower values turn up.
      const double base[3] = {where[a][0] - step * (t[0][0] + t[1][0]), where[a][1] - step * (t[0][1] + t[1][1]),
                              where[a][2] - step * (t[0][2] + t[1][2])};
      for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j) {
          double w[3], v;
          int nearest;
          for (int k = 0; k < 3; ++k) w[k] = base[k] + 0.2 * step * (i * t[0][k] + j * t[1][k]);
          if (value(w, v, nearest) && v < umin[a]) {
            umin[a] = v;
            where[a] = {w[0], w[1], w[2]};
          }
        }
    }
    put(" TOTAL NUMBER OF THE POINTS CALCULATED " + I(evaluations, 8));
  }
  put("");
  put(" MINIMA IN THE SPECIFIED PLANE");
  put(X(5) + "ATOM       UMIN      DISTANCE" + X(10) + "XYZ COORDINATE");
  put(X(15) + "KCAL/MOL     ANG" + X(14) + "IN MOL COORD");
  for (int a = 1; a <= n; ++a) {
    if (umin[a] >= 0.0) continue;
    const double d = std::sqrt(dist2(where[a].data(), &coord(1, a)));
    put(X(3) + I(a, 3) + X(2) + fmt::A(elemts_c::elemnt(nat(a)), 2) + X(2) + F(umin[a], 9, 1) + X(4) + F(d, 6, 2) +
        X(4) + F(where[a][0], 9, 3) + F(where[a][1], 9, 3) + F(where[a][2], 9, 3));
  }
}

}  // namespace karvo
