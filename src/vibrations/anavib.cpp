// Description of the vibrations: the atom pairs that carry each mode's
// energy, the frequency each pair alone would give, and how much of the
// pair's relative motion lies along the bond.
#include <cmath>
#include <string>

#include "auxfile/to_screen_c.h"
#include "geometry/elemts_c.h"
#include "geometry/symmetry_c.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "vibrations/vibrations.h"

namespace karvo {

namespace {

// Bonding radii (Angstrom) by element number.
const double vanrad[107] = {
    0.32, 0.93, 1.23, 0.90, 0.82, 0.77, 0.75, 0.73, 0.72, 0.71, 1.54, 1.36, 1.18, 1.11, 1.06, 1.02, 0.99, 0.98,
    2.03, 1.74, 1.44, 1.32, 1.22, 1.18, 1.17, 1.17, 1.16, 1.15, 1.17, 1.25, 1.26, 1.22, 1.20, 1.16, 1.14, 1.12,
    2.16, 1.91, 1.62, 1.45, 1.34, 1.30, 1.27, 1.25, 1.25, 1.28, 1.34, 1.48, 1.44, 1.41, 1.40, 1.36, 1.33, 1.31,
    2.35, 1.98, 1.69, 1.65, 1.65, 1.64, 1.63, 1.62, 1.85, 1.61, 1.59, 1.59, 1.58, 1.57, 1.56, 1.56, 1.56, 1.44,
    1.34, 1.30, 1.28, 1.26, 1.27, 1.30, 1.34, 1.49, 1.48, 1.47, 1.46, 1.46, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45,
    1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45, 1.45};

void out(const std::string& s) { files::write_line(chanel_c::iw, s); }
std::string sym(int el) { return el >= 1 && el <= 107 ? elemts_c::elemnt(el) : std::string("  "); }
// Index into a packed lower triangle, the same for either order of i and j: (2,3) and (3,2) both
// give 3*2/2 + 2 = 5.
inline long ipk(long i, long j) { return i >= j ? i * (i - 1) / 2 + j : j * (j - 1) / 2 + i; }

}  // namespace

// Elements outside the table get 1.45, the value its last entries also have.
double bonding_radius(int element) { return element >= 1 && element <= 107 ? vanrad[element - 1] : 1.45; }

// Inverse of the pair numbering (i-1)(i-2)/2 + j with i > j. For p = 5 the root gives a = 2, the
// first loop raises it to 3 because 3 < 5, and the result is i = 4, j = 2. The two loops correct
// the estimate, so rounding in the square root can't pick the wrong row.
void pair_of_index(long p, int& i, int& j) {
  long a = static_cast<long>((std::sqrt(8.0 * static_cast<double>(p) + 1.0) - 1.0) * 0.5);
  while (a * (a + 1) / 2 < p) ++a;
  while (a > 1 && (a - 1) * a / 2 >= p) --a;
  i = static_cast<int>(a + 1);
  j = static_cast<int>(p - (a - 1) * a / 2);
}

void anavib(View1<const double> freq, View1<const double> dipt, int nvar, View2<const double> modes,
            View1<double> pair_dist, int nvib, View1<const double> fmatrx, View1<double> pair_energy) {
  using common_arrays_c::coord;
  using common_arrays_c::nat;
  using funcon_c::fpc;
  using to_screen_c::redmas;
  using to_screen_c::travel;
  const int numat = molkst_c::numat;
  (void)nvar;
  for (int i = 2; i <= numat; ++i)
    for (int j = 1; j < i; ++j) {
      const long p = static_cast<long>(i - 1) * (i - 2) / 2 + j;
      double s = 0.0;
      for (int k = 1; k <= 3; ++k) s += (coord(k, i) - coord(k, j)) * (coord(k, i) - coord(k, j));
      // The small addend keeps the later division by this distance finite when two atoms coincide.
      pair_dist(p) = std::sqrt(s) + 1.0e-10;
    }
  const long npairs = static_cast<long>(numat) * (numat - 1) / 2;
  out("");
  out("");
  out(std::string(10, ' ') + "DESCRIPTION OF VIBRATIONS");
  out("");
  using symmetry_c::jndex;
  using symmetry_c::namo;
  // The symmetry arrays may be unallocated or shorter than the mode list; a missing label then
  // reads as an empty string and a missing index as 0.
  auto label_of = [&](int m) { return namo.allocated() && m <= static_cast<long>(namo.size()) ? namo(m) : std::string(); };
  auto index_of = [&](int m) { return jndex.allocated() && m <= static_cast<long>(jndex.size()) ? jndex(m) : 0; };
  // Block of a quadratic form between atoms a and b of mode m.
  auto block = [&](int a, int b, int m) {
    double s = 0.0;
    for (int k = 1; k <= 3; ++k)
      for (int l = 1; l <= 3; ++l) {
        // Each atom owns three consecutive Cartesian rows, so atom a starts at row 3(a-1) + 1.
        const long r = 3 * (a - 1) + k, c = 3 * (b - 1) + l;
        s += fmatrx(ipk(r, c)) * modes(r, m) * modes(c, m);
      }
    return s;
  };
  for (int m = 1; m <= nvib; ++m) {
    double total = 0.0;
    for (int i = 2; i <= numat; ++i)
      for (int j = 1; j < i; ++j) {
        const long p = static_cast<long>(i - 1) * (i - 2) / 2 + j;
        double e = 0.0;
        // Only pairs closer than 1.5 times the sum of their radii count: two carbons must be
        // within 1.5 * 1.54 = 2.31 Angstrom. The diagonal block of an atom enters once for every
        // such pair it belongs to, so total is the sum of the pair terms, not the energy of the
        // mode, and the shares are relative to that sum.
        if (pair_dist(p) < 1.5 * (bonding_radius(nat(i)) + bonding_radius(nat(j))))
          e = 2.0 * block(i, j, m) + block(i, i, m) + block(j, j, m);
        pair_energy(p) = e;
        total += e;
      }
    // In a run of neighbouring modes with equal index and label, only the last is reported.
    if (m != nvib && index_of(m) == index_of(m + 1) && label_of(m) == label_of(m + 1)) continue;
    std::string props[5] = {" FREQ.   " + fmt::F(freq(m), 10, 2), " T-DIPOLE" + fmt::F(dipt(m), 10, 4),
                            " TRAVEL  " + fmt::F(travel(m), 10, 4), " RED. MASS" + fmt::F(redmas(m, 1), 9, 4),
                            " EFF. MASS" + fmt::F(redmas(m, 2), 9, 4)};
    int printed = 0;
    // A total near zero would make the shares meaningless; such a mode gets the plain listing at
    // the end of the loop.
    if (std::fabs(total) >= 1.0e-5) {
      double fij[10];
      long ijf[10];
      for (int k = 0; k < 10; ++k) {
        long best = 0;
        // Starting below zero lets a pair of zero energy be chosen, so best stays 0 only when
        // there are no pairs at all.
        double big = -1.0;
        for (long p = 1; p <= npairs; ++p)
          if (std::fabs(pair_energy(p)) > big) {
            big = std::fabs(pair_energy(p));
            best = p;
          }
        fij[k] = big < 0.0 ? 0.0 : big;
        ijf[k] = best;
        // Marks the pair as taken. With fewer than ten bonded pairs a marked one can be chosen
        // again, but its share is then at most 100 * 1e-9 / 1e-5 = 0.01%, below the printing
        // limit. This overwrites the caller's array.
        if (best > 0) pair_energy(best) = -1.0e-9;
      }
      for (int k = 0; k < 10; ++k) {
        if (ijf[k] == 0) continue;
        const double share = 100.0 * fij[k] / total;
        // The four largest pairs are shown above 0.1%, later ones only above 10%, so a fifth pair
        // at 8% is left out.
        if (!(std::fabs(share) > 10.0 || (k < 4 && std::fabs(share) > 0.1))) continue;
        int i = 0, j = 0;
        pair_of_index(ijf[k], i, j);
        double ratio = 0.0;
        if (freq(m) != 0.0)
          ratio = 100.0 * (std::sqrt(fpc(10) * 1.0e5 * fij[k]) / (2.0 * M_PI * fpc(8))) / freq(m);
        // The limits keep the value within the five characters of its field.
        ratio = std::min(999.0, std::max(-99.9, ratio));
        double dd = 0.0, dr = 0.0;
        for (int c = 1; c <= 3; ++c) {
          const double d = modes(3 * (i - 1) + c, m) - modes(3 * (j - 1) + c, m);
          dd += d * d;
          dr += d * (coord(c, j) - coord(c, i));
        }
        // The cosine of the angle between the relative displacement and the bond. It is squared
        // below, so the direction chosen for the bond doesn't matter: 60 degrees gives 25%. The
        // 1e-30 covers a pair that moves together.
        const double cosr = dr / (std::sqrt(dd + 1.0e-30) * pair_dist(ijf[k]));
        const double radial = 100.0 * cosr * cosr;
        if (printed == 0) {
          out("");
          out(" VIBRATION" + fmt::I(m, 5) + fmt::I(index_of(m), 5) + fixed(label_of(m), 4) +
              "    ATOM PAIR        ENERGY CONTRIBUTION    RADIAL");
        }
        // The first five pair lines carry the mode's properties on their left; further lines are
        // padded to the same 26 characters.
        const std::string left = printed < 5 ? props[printed] + std::string(7, ' ') : std::string(26, ' ');
        out(left + sym(nat(j)) + fmt::I(j, 3) + " -- " + sym(nat(i)) + fmt::I(i, 3) + std::string(6, ' ') +
            fmt::Fsp(share, 9, 1) + "% (" + fmt::F(ratio, 5, 1) + "%)" + fmt::F(radial, 8, 1) + "%");
        ++printed;
      }
    }
    const std::string own[4] = {" T-DIPOLE " + fmt::F(dipt(m), 9, 4), " TRAVEL   " + fmt::F(travel(m), 9, 4),
                                " RED. MASS" + fmt::F(redmas(m, 1), 9, 4),
                                " EFF. MASS" + fmt::F(std::min(9999.9999, std::max(-999.9999, redmas(m, 2))), 9, 4)};
    if (printed == 0) {
      out("");
      out(" VIBRATION" + fmt::I(m, 4));
      out(" FREQ.    " + fmt::F(freq(m), 8, 2));
      for (const std::string& l : own) out(l);
    } else {
      // Prints the properties that found no pair line beside them. own has no frequency entry,
      // hence the shift by one: after two pair lines, k = 2 continues with own[1], the travel.
      for (int k = std::max(printed, 1); k < 5; ++k) out(own[k - 1]);
    }
  }
}

}  // namespace karvo
