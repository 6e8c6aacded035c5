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
#include "main/main.h"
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
  if (!opened_for_writing(files::open_unit(u, trim(chanel_c::esr_fn), "unknown", "unformatted"), chanel_c::esr_fn))
    return;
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
  if (files::open_to_read(u, name, "unformatted") != 0) return fail("cannot be opened");
  files::RecordReader r;
  std::int32_t mark = 0, count = 0;
  if (files::read_record(u, r) != 0 || !r.i4(mark) || !r.i4(count) || r.remaining() != 0)
    return fail("has no valid header");
  if (mark < 1 || (mark > isc && mark != 2 * isc) || count < 0 || count > nesp || (mark != 2 * isc && count != 0))
    return fail("does not belong to this job");
  resume.es.resize(static_cast<std::size_t>(nesp));
  for (int k = 0; k < nesp; ++k) {
    files::RecordReader v;
    if (files::read_record(u, v) != 0) return fail("is too short for this job");
    if (!v.r8(resume.es[static_cast<std::size_t>(k)]) || v.remaining() != 0) return fail("is corrupt");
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

// A primitive pair of phase 1 with its density weights folded in: an s-s
// pair adds w0 F0(t); an s-p pair adds w0 F0(t) - F1(t) (w . (P - C)),
// with w0 = (2 pi / p) K sum_c w_c (P_c - B_c) and w_c = (2 pi / p) K times
// the weight of component c.
struct SPair {
  double p, px, py, pz;  // exponent sum and product centre
  double w0, wx, wy, wz;
  double root, rp;       // sqrt(pi / p) and 1 / p, for the asymptotic forms
};

// F0(t) and, with two, F1(t) of the table or the asymptotic forms.
inline void boys01(double t, bool two, double& f0, double& f1) {
  using esp_c::fac;
  using esp_c::fv;
  if (t > esp_c::tf(2) || (!two && t > esp_c::tf(1))) {
    const double s = std::sqrt(pi / t);
    f0 = 0.5 * s;
    f1 = 0.25 * s / t;
    return;
  }
  const int i = static_cast<int>(20.0 * t + 0.5);
  const double d = 0.05 * i - t;
  const double* c = &fv(0, i);  // F_0..F_8 at the grid point, consecutive
  double s0 = c[6] * fac(7);
  for (int k = 5; k >= 0; --k) s0 = s0 * d + c[k] * fac(k + 1);
  f0 = t > esp_c::tf(1) ? 0.5 * std::sqrt(pi / t) : s0;
  if (two) {
    double s1 = c[7] * fac(7);
    for (int k = 5; k >= 0; --k) s1 = s1 * d + c[k + 1] * fac(k + 1);
    f1 = s1;
  }
}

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
        q.rp = rp;
        q.root = std::sqrt(pi * rp);
        q.px = (a * cen(k, 1) + b * cen(j, 1)) * rp;
        q.py = (a * cen(k, 2) + b * cen(j, 2)) * rp;
        q.pz = (a * cen(k, 3) + b * cen(j, 3)) * rp;
        const double ckj = cc(k) * cc(j);
        if (j <= is_esp) {
          q.w0 = ckj * weight(function_of(j), l) * pre;
          q.wx = q.wy = q.wz = 0.0;
          if (std::fabs(q.w0) < negligible) continue;
          ss.push_back(q);
        } else {
          const double bound = std::fabs(ckj * pre) * (1.0 + std::sqrt(r2) + 1.0 / std::sqrt(p));
          if (bound < negligible) continue;
          q.wx = ckj * weight(function_of(j), l) * pre;
          q.wy = ckj * weight(function_of(j + ipx), l) * pre;
          q.wz = ckj * weight(function_of(j + 2 * ipx), l) * pre;
          q.w0 = q.wx * (q.px - cen(j, 1)) + q.wy * (q.py - cen(j, 2)) + q.wz * (q.pz - cen(j, 3));
          sp.push_back(q);
        }
      }
    }
    for (int pt = 1; pt <= nesp; ++pt) {
      const double cx = potpt(1, pt) / a0, cy = potpt(2, pt) / a0, cz = potpt(3, pt) / a0;
      double sum = 0.0;
      // Beyond t = 33 (s-s) or 37 (s-p) the asymptotic forms, from 1/|P - C|^2.
      for (const SPair& q : ss) {
        const double ux = q.px - cx, uy = q.py - cy, uz = q.pz - cz, r2 = ux * ux + uy * uy + uz * uz;
        const double t = q.p * r2;
        double f0, f1;
        if (t > tf(1)) {
          f0 = 0.5 * q.root * std::sqrt(1.0 / r2);
        } else {
          boys01(t, false, f0, f1);
        }
        sum += q.w0 * f0;
      }
      for (const SPair& q : sp) {
        const double ux = q.px - cx, uy = q.py - cy, uz = q.pz - cz, r2 = ux * ux + uy * uy + uz * uz;
        const double t = q.p * r2;
        double f0, f1;
        if (t > tf(2)) {
          const double inv = 1.0 / r2, s0 = 0.5 * q.root * std::sqrt(inv);
          f0 = s0;
          f1 = 0.5 * s0 * inv * q.rp;
        } else {
          boys01(t, true, f0, f1);
        }
        sum += q.w0 * f0 - f1 * (q.wx * ux + q.wy * uy + q.wz * uz);
      }
      es(pt) += sum;
    }
    write_dump(l, 0);
    put("NAICAS DUMPED: " + fmt::F(100.0 * l / isc, 6, 2) + " PERCENT COMPLETE");
  }
}

namespace {
// A pair of px primitives (i <= j) with the density weights of its nine
// component pairs folded in: with u = P - C it adds
// F0 c0 - F1 (e . u + c1) + F2 (u . W u), all terms carrying (2 pi / p) K.
struct PPair {
  double p, px, py, pz;
  double c0, c1, e[3], w[3][3];
};
}  // namespace

void naicap() {
  using namespace esp_c;
  const double a0 = funcon_c::fpc(3);
  std::vector<PPair> pairs;
  for (int i = 1; i <= ipx; ++i)
    for (int j = i; j <= ipx; ++j) {
      const int ki = is_esp + i, kj = is_esp + j;
      const double a = ex(ki), b = ex(kj), p = a + b, rp = 1.0 / p;
      const double dx = cen(ki, 1) - cen(kj, 1), dy = cen(ki, 2) - cen(kj, 2), dz = cen(ki, 3) - cen(kj, 3);
      const double r2 = dx * dx + dy * dy + dz * dz;
      const double pre = 2.0 * pi * rp * std::exp(-a * b * rp * r2);
      const double ckj = cc(ki) * cc(kj);
      if (std::fabs(ckj * pre) * (1.0 + r2 + 1.0 / p) < negligible) continue;
      PPair q;
      q.p = p;
      const double pc[3] = {(a * cen(ki, 1) + b * cen(kj, 1)) * rp, (a * cen(ki, 2) + b * cen(kj, 2)) * rp,
                            (a * cen(ki, 3) + b * cen(kj, 3)) * rp};
      q.px = pc[0];
      q.py = pc[1];
      q.pz = pc[2];
      double pa[3], pb[3];
      for (int c = 0; c < 3; ++c) {
        pa[c] = pc[c] - cen(ki, c + 1);
        pb[c] = pc[c] - cen(kj, c + 1);
      }
      // Ordered sum over the primitives: a pair of different primitives
      // counts twice, a primitive with itself once.
      const double twice = i == j ? 1.0 : 2.0;
      double trace = 0.0;
      q.c0 = 0.0;
      for (int c = 0; c < 3; ++c) q.e[c] = 0.0;
      for (int ca = 0; ca < 3; ++ca)
        for (int cb = 0; cb < 3; ++cb) {
          const int fa = function_of(ki + ca * ipx), fb = function_of(kj + cb * ipx);
          const double w = twice * ckj * pre * cespm(indc(fa), indc(fb));
          q.w[ca][cb] = w;
          q.c0 += w * pa[ca] * pb[cb];
          q.e[ca] += w * pb[cb];
          q.e[cb] += w * pa[ca];
          if (ca == cb) trace += w;
        }
      q.c0 += 0.5 * rp * trace;
      q.c1 = 0.5 * rp * trace;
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
      const double u[3] = {q.px - c[0], q.py - c[1], q.pz - c[2]};
      double f[3];
      boys_table(q.p * (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]), 2, f);
      double quad = 0.0;
      for (int ca = 0; ca < 3; ++ca) quad += u[ca] * (q.w[ca][0] * u[0] + q.w[ca][1] * u[1] + q.w[ca][2] * u[2]);
      sum += f[0] * q.c0 - f[1] * (q.e[0] * u[0] + q.e[1] * u[1] + q.e[2] * u[2] + q.c1) + f[2] * quad;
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
