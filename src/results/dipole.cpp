// Dipole moment in debye: the point-charge term of the net atomic charges
// plus the hybridisation term of the one-centre s-p (and p-d) densities.
// Charged systems are taken about the centre of mass.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "auxfile/to_screen_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

constexpr double rt3 = 0.5773502691896258;   // 1/sqrt(3)
constexpr double rt3x2 = 1.1547005383792517; // 2/sqrt(3)

using Table = Fixed2<double, 4, 3>;

// Debye per electron Angstrom, and the hybridisation factor per bohr.
double c1() { return funcon_c::fpc(8) * 1.0e-10 * funcon_c::fpc(1); }
double c2() { return 2.0 * c1() * funcon_c::fpc(3); }

// Once-per-calculation flags of each routine.
struct Flags {
  int icalcn = -1;
  bool chargd = false, force = false;
};

void read_flags(Flags& f) {
  using namespace molkst_c;
  if (f.icalcn == numcal) return;
  double sum = 0.0;
  for (int i = 1; i <= numat; ++i) sum += common_arrays_c::q(i);
  f.chargd = std::fabs(sum) > 0.5;
  f.force = has_keyword("FORCE") || has_keyword(" THERMO") || has_keyword("IRC");
  f.icalcn = numcal;
}

// Subtract the hybridisation term of one atom from column 2, given its
// one-centre density elements pd(a, b) over orbitals 1 (s) .. 9 (xy).
template <typename P>
void hybrid(Table& dip, int norb, double f, double g, P pd) {
  if (norb >= 4) {
    dip(1, 2) -= f * pd(1, 2);
    dip(2, 2) -= f * pd(1, 3);
    dip(3, 2) -= f * pd(1, 4);
  }
  if (norb == 9) {
    dip(1, 2) -= g * (pd(5, 2) + pd(6, 4) + pd(9, 3) - pd(7, 2) * rt3);
    dip(2, 2) -= g * (-pd(5, 3) + pd(8, 4) + pd(9, 2) - pd(7, 3) * rt3);
    dip(3, 2) -= g * (pd(6, 2) + pd(8, 3) + pd(7, 4) * rt3x2);
  }
}

// Table cleared and column 1 filled with the point-charge term.
void point_charge(Table& dip, const Array2<double>& coord) {
  dip.fill(0.0);
  const double f1 = c1();
  for (int k = 1; k <= 3; ++k) {
    double s = 0.0;
    for (int i = 1; i <= molkst_c::numat; ++i) s += common_arrays_c::q(i) * coord(k, i);
    dip(k, 1) = f1 * s;
  }
}

void finish(Table& dip) {
  for (int k = 1; k <= 3; ++k) dip(k, 3) = dip(k, 1) + dip(k, 2);
  for (int j = 1; j <= 3; ++j) dip(4, j) = std::sqrt(dip(1, j) * dip(1, j) + dip(2, j) * dip(2, j) + dip(3, j) * dip(3, j));
}

// The table, when every value fits its field; false (the job ends with the
// finite-result guard's message) when one does not.
bool print(const Table& dip) {
  if (!finite_result("dipole", &dip(1, 1), 12, 10, 3)) return false;
  auto row = [&](const std::string& label, int j) {
    std::string l = label;
    for (int k = 1; k <= 4; ++k) l += fmt::F(dip(k, j), 10, 3);
    files::write_line(chanel_c::iw, l);
  };
  files::write_line(chanel_c::iw, " DIPOLE           X         Y         Z       TOTAL");
  row(" POINT-CHG.", 1);
  row(" HYBRID    ", 2);
  row(" SUM       ", 3);
  return true;
}

// Coordinates about a centre for the duration of a call; the caller's values
// come back exactly.
class Shift {
 public:
  Shift(Array2<double>& coord, const double* centre) : coord_(coord) {
    const int n = molkst_c::numat;
    saved_.assign(coord.data(), coord.data() + 3 * static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= 3; ++k) coord(k, i) -= centre[k - 1];
  }
  ~Shift() { std::copy(saved_.begin(), saved_.end(), coord_.data()); }

 private:
  Array2<double>& coord_;
  std::vector<double> saved_;
};

// Element (a, b) of a symmetric matrix packed by rows.
long packed(int a, int b) { return a >= b ? ipack(a, b) : ipack(b, a); }

Flags dipole_flags, vorlan_flags;
Table vorlan_dip;
Fixed1<double, 107> hyf;
double wtmol_loc = 0.0;

}  // namespace

double dipole(View1<const double> p, Array2<double>& coord, View1<double> dipvec, int mode) {
  using namespace common_arrays_c;
  using molkst_c::numat;
  Table& dip = to_screen_c::dip;
  read_flags(dipole_flags);
  double centre[3] = {0.0, 0.0, 0.0};
  std::optional<Shift> about_centre;
  if (dipole_flags.chargd && !dipole_flags.force) {
    for (int i = 1; i <= numat; ++i)
      for (int k = 1; k <= 3; ++k) centre[k - 1] += atmass(i) * coord(k, i);
    for (double& c : centre) c /= molkst_c::mol_weight;
    about_centre.emplace(coord, centre);
  }
  point_charge(dip, coord);
  const double f2 = c2();
  for (int i = 1; i <= numat; ++i) {
    const int first = nfirst(i), norb = nlast(i) - nfirst(i) + 1;
    if (norb <= 1) continue;
    const int el = nat(i);
    auto pd = [&](int a, int b) { return p(packed(first + a - 1, first + b - 1)); };
    hybrid(dip, norb, f2 * parameters_c::dd(el), norb == 9 ? f2 * parameters_c::ddp(5, el) : 0.0, pd);
  }
  finish(dip);
  if (dipole_flags.force)
    for (int k = 1; k <= 3; ++k) dipvec(k) = dip(k, 3);
  if (mode == 1 && !print(dip)) return dip(4, 3);
  molkst_c::ux = dip(1, 3);
  molkst_c::uy = dip(2, 3);
  molkst_c::uz = dip(3, 3);
  return dip(4, 3);
}

double dipole_for_vorlan(View1<double> dipvec, int mode) {
  using namespace common_arrays_c;
  using molkst_c::numat;
  using vorlan_c::iorbs;
  Table& dip = vorlan_dip;
  if (vorlan_flags.icalcn != molkst_c::numcal) {
    read_flags(vorlan_flags);
    for (int e = 1; e <= 107; ++e) hyf(e) = c2() * parameters_c::dd(e);
    wtmol_loc = 0.0;
    for (int i = 1; i <= numat; ++i) wtmol_loc += parameters_c::ams(nat(i));
  }
  double centre[3] = {0.0, 0.0, 0.0};
  std::optional<Shift> about_centre;
  if (vorlan_flags.chargd) {
    for (int i = 1; i <= numat; ++i)
      for (int k = 1; k <= 3; ++k) centre[k - 1] += parameters_c::ams(nat(i)) * coord(k, i);
    for (double& c : centre) c /= wtmol_loc;
    about_centre.emplace(coord, centre);
  }
  point_charge(dip, coord);
  const double f2 = c2();
  for (int i = 1; i <= numat; ++i) {
    const int norb = iorbs(i);
    if (norb < 4) continue;
    const long b = ijbo(i, i);
    auto pd = [&](int r, int c) { return p(b + packed(r, c)); };
    const int el = nat(i);
    hybrid(dip, norb, hyf(el), norb == 9 ? f2 * parameters_c::ddp(5, el) : 0.0, pd);
  }
  finish(dip);
  if (vorlan_flags.force)
    for (int k = 1; k <= 3; ++k) dipvec(k) = dip(k, 3);
  if (mode != 0) print(dip);
  return dip(4, 3);
}

void reset_dipole_state() { dipole_flags = vorlan_flags = Flags{}; }

}  // namespace karvo
