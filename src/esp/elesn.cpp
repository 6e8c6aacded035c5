// Electrostatic potential of the converged wavefunction at the ESP points:
// the valence orbitals are expanded in Gaussians, the density is taken to
// the non-orthogonal basis with the inverse square root of its overlap,
// and the electronic part is summed over the Gaussian pairs.
#include <cmath>
#include <string>
#include <vector>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "esp/esp_internal.h"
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
#include "numerics/blas.h"
#include "numerics/numerics.h"
#include "scf/scf.h"

namespace karvo {

namespace {

// Principal quantum number of the expansion row for element z.
int shell_row(int z) {
  // The bounds are the noble gases; everything beyond xenon shares row 6.
  if (z <= 2) return 1;
  if (z <= 10) return 2;
  if (z <= 18) return 3;
  if (z <= 36) return 4;
  if (z <= 54) return 5;
  return 6;
}

// One Gaussian: c includes the normalisation, l is 0 for s and 1 for p, and dir is 0 for s or 1 to
// 3 for x, y, z.
struct Primitive {
  double c, e, x, y, z;
  int l, dir, orbital;
};

}  // namespace

// Collects the primitives by type and then lays them out as s, px, py, pz blocks. The expansion
// tables for the current icd and the dex table must be filled first. On false, karend has already
// been called.
bool esp_basis() {
  using namespace esp_c;
  using namespace common_arrays_c;
  using overlaps_c::allc;
  using overlaps_c::allz;
  constexpr double pi = 3.14159265358979323846;
  const double a0 = funcon_c::fpc(3);
  std::vector<Primitive> fn[4];  // by type: s, px, py, pz; icd primitives per function
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const int z = nat(i);
    if (nlast(i) < nfirst(i)) continue;
    int nq = shell_row(z);
    if (icd == 3 && nq > 5) {
      put(" The three-Gaussian (STO3G) expansion has no row for element " + trim(fmt::ld(z)) +
          "; run the ESP without STO3G");
      karend("STO3G ESP NOT AVAILABLE FOR THIS ELEMENT");
      return false;
    }
    const double zs = parameters_c::zs(z), zp = parameters_c::zp(z);
    // At most the first four orbitals of an atom, s and p, are expanded.
    for (int o = nfirst(i); o <= nlast(i) && o <= nfirst(i) + 3; ++o) {
      const int type = o - nfirst(i);
      const int l = type == 0 ? 1 : 2;
      const int row = (l == 2 && nq == 1) ? 2 : nq;  // no 1p row
      for (int k = 1; k <= icd; ++k) {
        Primitive p;
        // The table is for a Slater exponent of 1; another exponent scales the Gaussian exponents
        // by its square.
        p.e = allz(k, row, l) * (l == 1 ? zs * zs : zp * zp);
        const int lq = l - 1;
        // Normalises the primitive. For s the second power is 1 and the lookup is dex(-1), which
        // is why that table starts below zero.
        p.c = allc(k, row, l) * std::pow(2.0 * p.e / pi, 0.75) * std::pow(4.0 * p.e, 0.5 * lq) /
              std::sqrt(dex(2 * lq - 1));
        p.x = esp_c::co(1, i) / a0;
        p.y = esp_c::co(2, i) / a0;
        p.z = esp_c::co(3, i) / a0;
        p.l = lq;
        p.dir = type;
        p.orbital = o;
        fn[type].push_back(p);
      }
    }
  }
  ncc = 0;
  npr = 0;
  int j = 0;
  for (int type = 0; type < 4; ++type) {
    for (std::size_t q = 0; q < fn[type].size(); ++q) {
      const Primitive& p = fn[type][q];
      ++j;
      cc(j) = p.c;
      ex(j) = p.e;
      cen(j, 1) = p.x;
      cen(j, 2) = p.y;
      cen(j, 3) = p.z;
      iam(j, 1) = p.l;
      iam(j, 2) = p.dir;
      ind(j) = j;
      // Every icd-th primitive opens a new contracted function, and indc keeps the atomic orbital
      // it stands for.
      if (q % icd == 0) indc(++ncc) = p.orbital;
    }
    if (type == 0) {
      is_esp = j;
      isc = ncc;
    }
  }
  npr = j;
  ip = j;
  // The three p blocks are equally long. One s-p atom and two hydrogens with six Gaussians give 18
  // s primitives of 36, so ipx = 6 and the px block ends at 24.
  ipx = (npr - is_esp) / 3;
  ipe = is_esp + ipx;
  return true;
}

void boys_tables() {
  using namespace esp_c;
  for (int m = -1; m <= 10; ++m) dex(m) = dex2(m);
  // The table outlives the job, so this test keeps a second run from inverting it back: fac(5) is
  // 24 at first and 1/24 afterwards.
  if (fac(5) > 1.0)
    for (int k = 1; k <= 8; ++k) fac(k) = 1.0 / fac(k);
  for (int m = 0; m <= 8; ++m) {
    // At t = 0 the function is exactly 1/(2m+1). The 820 steps of 0.05 then reach 41, the largest
    // of the limits in tf.
    fv(m, 0) = 1.0 / (2 * m + 1);
    double t = 0.0;
    for (int i = 1; i <= 820; ++i) {
      t += 0.05;
      fsub(m, t, fv(m, i));
    }
  }
}

// Needs the point list and the converged orbitals. The tables come before the basis, which reads
// them, and the basis before the overlap. Leaves the potential in esp_array and the sums for the
// charge fit in b_esp.
void elesn() {
  using namespace esp_c;
  using common_arrays_c::nat;
  const double a0 = funcon_c::fpc(3);
  boys_tables();
  if (has_keyword("STO3G")) {
    icd = 3;
    setup3();
  } else {
    icd = 6;
    setupg();
  }
  if (!esp_basis()) return;
  const int n = ncc;
  // Overlap of the contracted functions, then in atomic-orbital order.
  for (int j = 1; j <= n; ++j) ovlp(j);
  // The functions are grouped by type, the orbitals by atom. For an s-p atom followed by two
  // hydrogens indc is 1, 5, 6, 2, 3, 4. cespm2 only holds the reordered matrix until it is copied
  // back.
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b) cespm2(indc(a), indc(b)) = ovl(a, b);
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b) ovl(a, b) = cespm2(a, b);
  // Eigenvectors of S (without the eigensolver's lift of the diagonal,
  // which would cost the density its trace to 1e-9).
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b) cespml(a + (b - 1) * n) = ovl(a, b);
  {
    const char jobz = 'V', uplo = 'L';
    int info = 0, lwork = -1;
    double query = 0.0;
    // With lwork = -1 this call only returns the best workspace size. The second call overwrites
    // cespml with the eigenvectors, by columns, and puts the eigenvalues in temp.
    dsyev_(&jobz, &uplo, &n, cespml.data(), &n, temp.data(), &query, &lwork, &info, 1, 1);
    lwork = static_cast<int>(query);
    std::vector<double> work(static_cast<std::size_t>(std::max(lwork, 1)));
    dsyev_(&jobz, &uplo, &n, cespml.data(), &n, temp.data(), work.data(), &lwork, &info, 1, 1);
  }
  // Inverse square root, eigenvalues floored at 1.0e-10.
  for (int m = 1; m <= n; ++m) temp(m) = 1.0 / std::sqrt(std::max(std::fabs(temp(m)), 1.0e-10));
  // Sums vector times vector over the root of the eigenvalue. The result is symmetric, so the
  // lower triangle is computed and mirrored.
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= a; ++b) {
      double s = 0.0;
      for (int m = 1; m <= n; ++m) s += cespml(a + (m - 1) * n) * cespml(b + (m - 1) * n) * temp(m);
      cesp(a + (b - 1) * n) = s;
      cesp(b + (a - 1) * n) = s;
    }
  // Deorthogonalised orbitals and density.
  mult(View1<const double>(common_arrays_c::c), cesp, cespml, n);
  Array1<double> packed(static_cast<long>(n) * (n + 1) / 2);
  densit(cespml, n, n, molkst_c::nclose, 2.0, molkst_c::nopen, molkst_c::fract, packed, 2);
  long l = 0;
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= a; ++b) {
      // The packed triangle runs (1,1), (2,1), (2,2) and so on; l advances here only, and the next
      // line reuses the same element.
      cespm(a, b) = packed(++l);
      cespm(b, a) = packed(l);
    }
  // Electronic potential.
  if (es.size() < static_cast<std::size_t>(std::max(nesp, 1))) es.allocate(std::max(nesp, 1));
  // The arrays are enlarged when too short and never shrunk, so nesp, not their size, gives the
  // number of valid points.
  if (esp_array.size() < static_cast<std::size_t>(std::max(nesp, 1))) esp_array.allocate(std::max(nesp, 1));
  for (int k = 1; k <= nesp; ++k) es(k) = 0.0;
  naicas();
  if (molkst_c::karerr) return;
  naicap();
  if (molkst_c::karerr) return;
  // Total potential and the right-hand side of the fit.
  const int na = molkst_c::numat;
  // Entries past the atoms are cleared too, but the loop below fills only those of the atoms.
  for (int j = 1; j <= na + 4 && j <= static_cast<int>(b_esp.size()); ++j) b_esp(j) = 0.0;
  Array1<double> rinv(na);
  for (int k = 1; k <= nesp; ++k) {
    double vnuc = 0.0;
    for (int a = 1; a <= na; ++a) {
      const double r = std::sqrt(dist2(potpt.ptr(1, k), co.ptr(1, a))) / a0;
      rinv(a) = 1.0 / r;
      vnuc += parameters_c::tore(nat(a)) * rinv(a);
    }
    // es is subtracted, so it holds the electrons' part as a positive number. A core charge of 6
    // at 2 bohr with es = 2.5 leaves 0.5, which adds 0.25 to that atom's entry in b_esp.
    esp_array(k) = vnuc - es(k);
    for (int a = 1; a <= na; ++a) b_esp(a) += esp_array(k) * rinv(a);
  }
  if (has_keyword("POTWRT")) {
    const int u = chanel_c::iesp;
    if (!opened_for_writing(files::open_unit(u, trim(chanel_c::esp_fn), "unknown", "formatted", "asis"),
                            chanel_c::esp_fn))
      return;
    // The file may already exist, so writing starts from its beginning: the point count, then the
    // potential and the position in bohr for each point.
    files::rewind_unit(u);
    files::write_line(u, fmt::I(nesp, 5));
    for (int k = 1; k <= nesp; ++k)
      files::write_line(u, " " + fmt::E(esp_array(k), 16, 7) + fmt::E(potpt(1, k) / a0, 16, 7) +
                               fmt::E(potpt(2, k) / a0, 16, 7) + fmt::E(potpt(3, k) / a0, 16, 7));
    files::close_unit(u);
  }
}

}  // namespace karvo
