// The COSMO surface file <job>.cos: energies, area and volume, the COSMO
// charge of every atom and the position, charge, area, charge density and
// potential of every segment.  With COSCCH, charge corrections read from
// the data set first shift the potentials and the charges are solved again.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

namespace {
using fmt::F;
using fmt::I;

std::string right(std::string_view s, std::size_t w) {
  return s.size() >= w ? std::string(s) : std::string(w - s.size(), ' ') + std::string(s);
}

// The number that the whole of token is, if it is one (D exponents allowed).
bool number(std::string token, double& v) {
  for (char& ch : token)
    if (ch == 'd' || ch == 'D') ch = 'E';
  if (token.empty()) return false;
  char* end = nullptr;
  v = std::strtod(token.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(v);
}

// Potential at every segment of a charge -dq at point x, added to column 3.
void shift(double dq, const double* x) {
  using namespace cosmo_c;
  for (int k = 1; k <= nps; ++k) {
    const double dx = cosurf(1, k) - x[0], dy = cosurf(2, k) - x[1], dz = cosurf(3, k) - x[2];
    phinet(k, 3) -= dq / std::sqrt(dx * dx + dy * dy + dz * dz);
  }
}

// Charge corrections from the data set: "dq: i j dq" lines (a charge at the
// midpoint of two atoms), then one charge per atom.  They end at the end of
// the file, at a line that cannot be read, or at a blank or non-number line,
// which is left for the next data set.
void charge_corrections() {
  using common_arrays_c::coord;
  const int ir = chanel_c::ir, numat = molkst_c::numat;
  std::string l;
  auto next = [&]() {
    if (files::read_line(ir, l) != 0) return false;
    if (l.size() > 400) l.resize(400);
    molkst_c::line = fixed(l, 400);
    return true;
  };
  if (!next()) return;
  while (l.find("dq:") != std::string::npos) {
    std::istringstream in(l.substr(l.find("dq:") + 3));
    std::string a, b, c;
    double vi = 0.0, vj = 0.0, dq = 0.0;
    if (!(in >> a >> b >> c) || !number(a, vi) || !number(b, vj) || !number(c, dq)) return;
    const long i = std::lround(vi), j = std::lround(vj);
    if (i < 1 || i > numat || j < 1 || j > numat) return;
    const double mid[3] = {(coord(1, i) + coord(1, j)) / 2, (coord(2, i) + coord(2, j)) / 2,
                           (coord(3, i) + coord(3, j)) / 2};
    shift(dq, mid);
    if (!next()) return;
  }
  for (int a = 1; a <= numat; ++a) {
    std::istringstream in(l);
    std::string token;
    double dq = 0.0;
    if (!(in >> token) || !number(token, dq)) {
      files::backspace_unit(ir);
      return;
    }
    const double x[3] = {coord(1, a), coord(2, a), coord(3, a)};
    shift(dq, x);
    if (a < numat && !next()) return;
  }
}

// Decimals of a segment line: fewer for far coordinates; -1 for none.
int decimals(const double* c) {
  int n = 0;
  for (int k = 0; k < 3; ++k) {
    if (c[k] == 0.0) continue;
    const double g = std::log10(std::fabs(c[k]));
    if (g > 4.0) n = std::max(n, static_cast<int>(g - 3.0));
    if (c[k] < 0.0 && g > 3.0) n = std::max(n, static_cast<int>(g - 2.0));
  }
  return n > 2 ? -1 : 6 - n;
}
}  // namespace

void coswrt() {
  using namespace cosmo_c;
  using common_arrays_c::coord;
  using common_arrays_c::nat;
  const int u = chanel_c::iwc;
  if (molkst_c::keywrd.find("COSCCH") != std::string::npos && !molkst_c::vorlan) {
    charge_corrections();
    if (nps > 0)
      coscl2(View1<const double>(amat), View1<const int>(nsetf), View1<double>(&qscnet(1, 3), nps),
             View1<const double>(&phinet(1, 3), nps), nps);
    double s = 0.0;
    for (int k = 1; k <= nps; ++k) {
      qscnet(k, 3) *= -fepsi;
      s += qscnet(k, 3) * phinet(k, 3);
    }
    ediel = 0.5 * funcon_c::fpc(3) * funcon_c::fpc(4) * s;
  }
  if (!files::is_open(u) &&
      !opened_for_writing(files::open_unit(u, trim(chanel_c::cosmo_fn), "unknown"), chanel_c::cosmo_fn))
    return;
  auto put = [&](const std::string& s) { files::write_line(u, s); };
  const std::string& k = molkst_c::keywrd;
  for (int p = 0; p < 3; ++p) put(fixed(k.size() > static_cast<std::size_t>(80 * p) ? k.substr(80 * p, 80) : "", 80));
  put("");
  const std::string ten(10, ' ');
  put(ten + "FINAL HEAT OF FORMATION =" + F(molkst_c::escf, 17, 5) + " KCAL/MOL" + " = " +
      F(molkst_c::escf * 4.184, 12, 5) + " KJ/MOL");
  put(ten + "TOTAL ENERGY            =" + F(molkst_c::elect + molkst_c::enuclr + solv_energy, 17, 5) + " EV");
  put(ten + "DIELECTRIC ENERGY       =" + F(ediel, 17, 5) + " EV");
  put(ten + "COSMO AREA              =" + F(area, 14, 2) + " SQUARE ANGSTROMS");
  put(ten + "COSMO VOLUME            =" + F(cosvol, 14, 2) + " CUBIC ANGSTROMS");
  double total = 0.0;
  for (int s = 1; s <= nps; ++s) total += qscnet(s, 3);
  put(ten + "TOTAL COSMO CHARGE      =" + F(total, 17, 5));
  put("");
  put(ten + "ATOMIC DATA ");
  put(" NR. ELEM." + right("COORDINATES", 24) + right("RADIUS  ", 13) + "COSMO-CHARGE" + right(" AREA ", 12) +
      right("SIGMA", 12));
  for (int a = 1; a <= molkst_c::numat; ++a)
    put(I(a, 5) + I(nat(a), 5) + "    " + F(coord(1, a), 12, 6) + F(coord(2, a), 12, 6) + F(coord(3, a), 12, 6) +
        F(srad(a), 12, 6) + F(qscat(a), 12, 6) + F(arat(a), 12, 6) + F(qscat(a) / std::max(arat(a), 1.0e-10), 12, 6));
  put("");
  put(ten + " SEGMENT DATA: NPS=" + I(nps, 8));
  put(" NR. ATOM ELEM." + right("COORDINATES (X, Y, Z)     ", 36) + right("COSMO-CHARGE", 12) + right(" AREA ", 12) +
      right("SIGMA", 12) + right("POTENTIAL", 12));
  for (int s = 1; s <= nps; ++s) {
    const double c[3] = {cosurf(1, s), cosurf(2, s), cosurf(3, s)};
    const int d = decimals(c);
    if (d < 0) continue;
    const double q = qscnet(s, 3), a = cosurf(4, s);
    put(I(s, 5) + I(iatsp(s), 5) + I(nat(iatsp(s)), 5) + F(c[0], 12, d) + F(c[1], 12, d) + F(c[2], 12, d) +
        F(q, 12, d) + F(a, 12, d) + F(a > 0.0 ? q / a : 0.0, 12, d) + F(phinet(s, 3), 12, d));
  }
}

}  // namespace karvo
