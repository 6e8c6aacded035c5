// Electrostatic potential of the PMEP model at a point: screened cores and
// the electrons of each atom's diagonal density block, with the
// electron-point interactions of the multipole model.
#include <cmath>
#include <vector>

#include "esp/esp.h"
#include "esp/esp_internal.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

// Gives the two constants of the core screening factor used in pmepco. For an element without an
// entry both are zero, which would make that factor 2 at every distance; pmep reads the zero alpw
// as unsupported.
void mep_screening(int z, double& alpw, double& aw) {
  switch (z) {
    case 1: alpw = 2.92; aw = 0.05; break;
    case 6: alpw = 4.36; aw = 0.63; break;
    case 7: alpw = 6.95; aw = 0.64; break;
    case 8: alpw = 9.22; aw = 0.67; break;
    case 9: alpw = 5.53; aw = 0.29; break;
    case 15: alpw = 2.30; aw = 0.45; break;
    case 16: alpw = 2.60; aw = 0.37; break;
    case 17: alpw = 3.32; aw = 0.31; break;
    case 35: alpw = 3.32; aw = 0.31; break;
    default: alpw = 0.0; aw = 0.0;
  }
}

// Interaction of a unit charge at xj with the core and the s and p orbitals of the atom at xi. e1b
// is a packed lower triangle in the order s, x, y, z. For an atom with p orbitals rij must not be
// zero, since the direction is divided by it.
void drotat(int ni, const double* xi, const double* xj, double* e1b, double& enuc, double rij) {
  using namespace parameters_c;
  const double rb = rij / funcon_c::fpc(3), h = funcon_c::fpc(4);
  const double ss0 = h / std::sqrt(rb * rb + std::pow(0.5 / am(ni), 2));
  e1b[0] = -ss0;
  enuc = tore(ni) * ss0;
  // Returns with only e1b[0] set, so the caller must clear the other elements beforehand.
  if (natorb(ni) < 3) return;
  const double da = dd(ni), qa = 2.0 * qq(ni), ade = std::pow(0.5 / ad(ni), 2), aqe = std::pow(0.5 / aq(ni), 2);
  const double s2 = std::sqrt((rb + da) * (rb + da) + ade), s3 = std::sqrt((rb - da) * (rb - da) + ade);
  const double s4 = std::sqrt((rb + qa) * (rb + qa) + aqe), s5 = std::sqrt((rb - qa) * (rb - qa) + aqe);
  const double s6 = std::sqrt(rb * rb + aqe), s7 = std::sqrt(rb * rb + qa * qa + aqe);
  // The sp term is a dipole made of two half charges at distance da on either side of the atom.
  // The pp terms add a quadrupole to the ss term, along the line to the point (pps) or across it
  // (ppp).
  const double sps = h / (2 * s2) - h / (2 * s3);
  const double pps = h / (4 * s4) + h / (4 * s5) + ss0 - h / (2 * s6);
  const double ppp = h / (2 * s7) + ss0 - h / (2 * s6);
  double d[3] = {(xi[0] - xj[0]) / rij, (xi[1] - xj[1]) / rij, (xi[2] - xj[2]) / rij};
  double txx, txy, tyy, txz, tyz, tzz;
  // The t values project onto the plane across the line to the point. When that line is almost
  // along z, the plane is taken as exactly xy.
  if (std::fabs(d[2]) <= 0.99999) {
    txx = 1.0 - d[0] * d[0];
    txy = -d[0] * d[1];
    tyy = 1.0 - d[1] * d[1];
    txz = -d[2] * d[0];
    tyz = -d[2] * d[1];
    tzz = 1.0 - d[2] * d[2];
  } else {
    d[2] = d[2] > 0.0 ? 1.0 : -1.0;
    txx = 1.0;
    txy = 0.0;
    tyy = 1.0;
    txz = tyz = tzz = 0.0;
  }
  e1b[1] = -sps * d[0];
  e1b[3] = -sps * d[1];
  e1b[6] = -sps * d[2];
  // Turns the local terms into molecular axes. With the line along x, d is (1, 0, 0) and the xx
  // element is -pps, while yy and zz are -ppp.
  e1b[2] = -(pps * d[0] * d[0] + txx * ppp);
  e1b[4] = -(pps * d[0] * d[1] + txy * ppp);
  e1b[5] = -(pps * d[1] * d[1] + tyy * ppp);
  e1b[7] = -(pps * d[2] * d[0] + txz * ppp);
  e1b[8] = -(pps * d[2] * d[1] + tyz * ppp);
  e1b[9] = -(pps * d[2] * d[2] + tzz * ppp);
}

void pmepco(View1<const double> pb, View1<const double> dist, const double* point, double& pot,
            View2<const double> coord, int lb, int iflag) {
  using common_arrays_c::nat;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  // pos runs through pb across all atoms, so the blocks must be packed in the order atom_blocks
  // writes them. lb bounds the reading.
  double core = 0.0, elec = 0.0;
  long pos = 0;
  for (int a = 1; a <= molkst_c::numat; ++a) {
    const int z = nat(a);
    const double* xa = &coord(1, a);
    const double r = iflag == 1 ? dist(a) : std::sqrt(dist2(xa, point));
    double alpw, aw;
    mep_screening(z, alpw, aw);
    // The factor tends to 1 far away and is 2 at r = aw. For hydrogen at r = 1.0 it is 1 +
    // exp(-2.774), about 1.06.
    const double g = 1.0 + std::exp(-alpw * (r - aw));
    double e1b[10] = {0.0}, enuc = 0.0;
    drotat(z, xa, point, e1b, enuc, r);
    core += g * enuc;
    const int n = nlast(a) - nfirst(a) + 1;
    int k = 0;
    for (int mu = 1; mu <= n; ++mu)
      for (int nu = 1; nu <= mu; ++nu) {
        ++pos;
        if (pos > lb) break;
        // An off-diagonal element is stored once but stands for two, hence the factor 2.
        elec += pb(pos) * e1b[k] * (mu == nu ? 1.0 : 2.0);
        ++k;
      }
  }
  pot = (core + elec) * funcon_c::fpc(9);
}

void atom_blocks(Array1<double>& pb) {
  using namespace common_arrays_c;
  long len = 0;
  for (int a = 1; a <= molkst_c::numat; ++a) {
    const long n = nlast(a) - nfirst(a) + 1;
    len += n * (n + 1) / 2;
  }
  // The length is at least 1, so the array is allocated even when no atom has orbitals.
  pb.allocate_fill(0.0, std::max(len, 1L));
  long k = 0;
  // Copies each atom's own triangle out of the packed density. With a one-orbital atom first,
  // pb(1) is p(1) and pb(2), the first element of the next atom, is p(3).
  for (int a = 1; a <= molkst_c::numat; ++a)
    for (long i = nfirst(a); i <= nlast(a); ++i)
      for (long j = nfirst(a); j <= i; ++j) pb(++k) = p(i * (i - 1) / 2 + j);
}

}  // namespace karvo
