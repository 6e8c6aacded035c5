// Electron-attraction sums at the ESP points: es(C) = sum over the
// contracted pairs of P(mu, nu) times the integral of phi_mu phi_nu / |r - C|.
// Phase 1 (naicas) takes every pair with an s function, s functions outer;
// phase 2 (naicap) the pairs of p functions, points outer.  Both dump the
// partial sums to the potential restart file and resume from it (ESPRST).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "esp/esp_internal.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

namespace {

constexpr double pi = 3.14159265358979323846;
// Pairs whose largest possible contribution lies below this are left out.
constexpr double negligible = 1.0e-15;

// The restart file as read at the start of phase 1.
struct Dump {
  bool valid = false;
  int mark = 0, count = 0;
  std::vector<double> es;
};
Dump resume;

void write_dump(int mark, int count) {
  using namespace esp_c;
  const int u = chanel_c::iesr;
  if (files::open_unit(u, trim(chanel_c::esr_fn), "unknown", "unformatted") != 0) return;
  files::rewind_unit(u);
  files::Record head;
  head.i4(mark).i4(count);
  files::write_record(u, head);
  for (int k = 1; k <= nesp; ++k) {
    files::Record r;
    r.r8(es(k));
    files::write_record(u, r);
  }
  files::close_unit(u);
}

// Reads the restart file; on any fault says so and leaves resume invalid.
void read_dump() {
  using namespace esp_c;
  resume = Dump();
  const int u = chanel_c::iesr;
  const std::string name = trim(chanel_c::esr_fn);
  auto fail = [&](const char* why) {
    files::close_unit(u);
    put(" ESPRST: the potential restart file " + name + " " + why + "; the potential is computed afresh");
    resume = Dump();
  };
  if (files::open_unit(u, name, "old", "unformatted", "asis", "read") != 0) return fail("cannot be opened");
  files::RecordReader r;
  std::int32_t mark = 0, count = 0;
  if (files::read_record(u, r) != 0 || !r.i4(mark) || !r.i4(count) || r.remaining() != 0)
    return fail("has no valid header");
  if (mark < 1 || (mark > isc && mark != 2 * isc) || count < 0 || count > nesp || (mark != 2 * isc && count != 0))
    return fail("does not belong to this job");
  resume.es.resize(static_cast<std::size_t>(nesp));
  for (int k = 0; k < nesp; ++k) {
    files::RecordReader v;
    if (files::read_record(u, v) != 0 || !v.r8(resume.es[static_cast<std::size_t>(k)]) || v.remaining() != 0)
      return fail("is too short for this job");
  }
  files::RecordReader extra;
  if (files::read_record(u, extra) != -1) return fail("does not belong to this job");
  files::close_unit(u);
  resume.valid = true;
  resume.mark = mark;
  resume.count = count;
}

// Contracted function of primitive j.
inline int function_of(int j) { return (j - 1) / esp_c::icd + 1; }
// Density weight of the unordered pair of contracted functions m and l.
inline double weight(int m, int l) {
  const double p = esp_c::cespm(esp_c::indc(m), esp_c::indc(l));
  return m == l ? p : 2.0 * p;
}

struct SPair {
  double p, px, py, pz, pre;  // exponent sum, product centre, (2 pi / p) K
  double bx, by, bz;          // centre of the second primitive
  double w, wx, wy, wz;       // s-s weight, or the s-px, s-py, s-pz weights
};

}  // namespace

void naicas() {
  using namespace esp_c;
  put("");
  int first = 1;
  resume = Dump();
  if (index(molkst_c::keywrd, "ESPRST") > 0) {
    read_dump();
    if (resume.valid) {
      if (resume.mark == 2 * isc) return;  // phase 1 finished earlier
      for (int k = 1; k <= nesp; ++k) es(k) = resume.es[static_cast<std::size_t>(k - 1)];
      first = resume.mark + 1;
    }
  }
  const double a0 = funcon_c::fpc(3);
  std::vector<SPair> ss, sp;
  for (int l = first; l <= isc; ++l) {
    const int v = (l - 1) * icd;
    ss.clear();
    sp.clear();
    for (int k = v + 1; k <= v + icd; ++k) {
      const double a = ex(k);
      for (int j = v + 1; j <= ipe; ++j) {
        const double b = ex(j), p = a + b, rp = 1.0 / p;
        const double dx = cen(k, 1) - cen(j, 1), dy = cen(k, 2) - cen(j, 2), dz = cen(k, 3) - cen(j, 3);
        const double r2 = dx * dx + dy * dy + dz * dz;
        const double pre = 2.0 * pi * rp * std::exp(-a * b * rp * r2);
        SPair q;
        q.p = p;
        q.px = (a * cen(k, 1) + b * cen(j, 1)) * rp;
        q.py = (a * cen(k, 2) + b * cen(j, 2)) * rp;
        q.pz = (a * cen(k, 3) + b * cen(j, 3)) * rp;
        q.pre = pre;
        q.bx = cen(j, 1);
        q.by = cen(j, 2);
        q.bz = cen(j, 3);
        const double ckj = cc(k) * cc(j);
        if (j <= is_esp) {
          q.w = ckj * weight(function_of(j), l);
          if (std::fabs(q.w * pre) < negligible) continue;
          ss.push_back(q);
        } else {
          const double bound = std::fabs(ckj * pre) * (1.0 + std::sqrt(r2) + 1.0 / std::sqrt(p));
          if (bound < negligible) continue;
          q.wx = ckj * weight(function_of(j), l);
          q.wy = ckj * weight(function_of(j + ipx), l);
          q.wz = ckj * weight(function_of(j + 2 * ipx), l);
          sp.push_back(q);
        }
      }
    }
    for (int pt = 1; pt <= nesp; ++pt) {
      const double cx = potpt(1, pt) / a0, cy = potpt(2, pt) / a0, cz = potpt(3, pt) / a0;
      double sum = 0.0;
      for (const SPair& q : ss) {
        const double ux = q.px - cx, uy = q.py - cy, uz = q.pz - cz;
        double f[1];
        boys_table(q.p * (ux * ux + uy * uy + uz * uz), 0, f);
        sum += q.w * q.pre * f[0];
      }
      for (const SPair& q : sp) {
        const double ux = q.px - cx, uy = q.py - cy, uz = q.pz - cz;
        double f[2];
        boys_table(q.p * (ux * ux + uy * uy + uz * uz), 1, f);
        const double v0 = q.pre * f[0], v1 = q.pre * f[1];
        sum += q.wx * ((q.px - q.bx) * v0 - ux * v1) + q.wy * ((q.py - q.by) * v0 - uy * v1) +
               q.wz * ((q.pz - q.bz) * v0 - uz * v1);
      }
      es(pt) += sum;
    }
    write_dump(l, 0);
    put("NAICAS DUMPED: " + fmt::F(100.0 * l / isc, 6, 2) + " PERCENT COMPLETE");
  }
}

namespace {
struct PPair {
  double p, px, py, pz, pre, rp;
  double ax, ay, az, bx, by, bz;
  double w[3][3];  // weight of component a of the first primitive with b of the second
};
}  // namespace

void naicap() {
  using namespace esp_c;
  const double a0 = funcon_c::fpc(3);
  // Pairs of px primitives (i <= j); py and pz share their data.
  std::vector<PPair> pairs;
  for (int i = 1; i <= ipx; ++i)
    for (int j = i; j <= ipx; ++j) {
      const int ki = is_esp + i, kj = is_esp + j;
      const double a = ex(ki), b = ex(kj), p = a + b, rp = 1.0 / p;
      const double dx = cen(ki, 1) - cen(kj, 1), dy = cen(ki, 2) - cen(kj, 2), dz = cen(ki, 3) - cen(kj, 3);
      const double r2 = dx * dx + dy * dy + dz * dz;
      PPair q;
      q.p = p;
      q.rp = rp;
      q.pre = 2.0 * pi * rp * std::exp(-a * b * rp * r2);
      const double ckj = cc(ki) * cc(kj);
      const double bound = std::fabs(ckj * q.pre) * (1.0 + r2 + 1.0 / p);
      if (bound < negligible) continue;
      q.px = (a * cen(ki, 1) + b * cen(kj, 1)) * rp;
      q.py = (a * cen(ki, 2) + b * cen(kj, 2)) * rp;
      q.pz = (a * cen(ki, 3) + b * cen(kj, 3)) * rp;
      q.ax = cen(ki, 1);
      q.ay = cen(ki, 2);
      q.az = cen(ki, 3);
      q.bx = cen(kj, 1);
      q.by = cen(kj, 2);
      q.bz = cen(kj, 3);
      // Ordered sum over the primitives: a pair of different primitives
      // counts twice, a primitive with itself once.
      const double twice = i == j ? 1.0 : 2.0;
      for (int ca = 0; ca < 3; ++ca)
        for (int cb = 0; cb < 3; ++cb) {
          const int fa = function_of(ki + ca * ipx), fb = function_of(kj + cb * ipx);
          q.w[ca][cb] = twice * ckj * cespm(indc(fa), indc(fb));
        }
      pairs.push_back(q);
    }
  put("");
  int done = 0, dumps = 0;
  if (resume.valid && resume.mark == 2 * isc) {
    for (int k = 1; k <= nesp; ++k) es(k) = resume.es[static_cast<std::size_t>(k - 1)];
    done = resume.count;
    dumps = static_cast<int>(10.0f * static_cast<float>(done) / static_cast<float>(std::max(nesp, 1)));
  }
  resume = Dump();
  const int interval = std::max(1, nesp / 10);
  for (int pt = done + 1; pt <= nesp; ++pt) {
    const double c[3] = {potpt(1, pt) / a0, potpt(2, pt) / a0, potpt(3, pt) / a0};
    double sum = 0.0;
    for (const PPair& q : pairs) {
      const double pp[3] = {q.px, q.py, q.pz}, aa[3] = {q.ax, q.ay, q.az}, bb[3] = {q.bx, q.by, q.bz};
      const double u[3] = {pp[0] - c[0], pp[1] - c[1], pp[2] - c[2]};
      double f[3];
      boys_table(q.p * (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]), 2, f);
      const double v0 = q.pre * f[0], v1 = q.pre * f[1], v2 = q.pre * f[2];
      const double half = 0.5 * q.rp * (v0 - v1);
      for (int ca = 0; ca < 3; ++ca) {
        const double pa = pp[ca] - aa[ca];
        const double as0 = pa * v0 - u[ca] * v1, as1 = pa * v1 - u[ca] * v2;
        for (int cb = 0; cb < 3; ++cb) {
          double val = (pp[cb] - bb[cb]) * as0 - u[cb] * as1;
          if (ca == cb) val += half;
          sum += q.w[ca][cb] * val;
        }
      }
    }
    es(pt) += sum;
    if (pt % interval == 0) {
      write_dump(2 * isc, pt);
      ++dumps;
      put("NAICAP DUMPED: " + fmt::F(std::min(100.0, 10.0 * dumps), 6, 2) + " PERCENT COMPLETE");
    }
  }
}

}  // namespace karvo
