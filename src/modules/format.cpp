/*
 * Turns integers, reals, logicals and text into fixed-width character fields in the Fortran
 * manner, without any shared state. The real-number editors end in one of two workers, fixed_text
 * and exp_text, which first hand NaN and infinities to special and then justify through right. A
 * number too wide for its field comes back as asterisks, so columns keep their places. G and the
 * list-directed ld for reals pick between the two workers by the size of the value.
 */
#include "modules/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace karvo::fmt {
namespace {

std::string stars(int w) { return std::string(w > 0 ? static_cast<std::size_t>(w) : 0, '*'); }

// The test comes before the subtraction, so a negative w ends in stars (an empty string) and never
// becomes a huge unsigned count.
std::string right(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// NaN and infinities the way the Fortran run time writes them.
bool special(double x, int w, bool plus, std::string& out) {
  if (std::isnan(x)) {
    out = w >= 3 ? right("NaN", w) : stars(w);
    return true;
  }
  if (std::isinf(x)) {
    std::string sign = x < 0 ? "-" : (plus ? "+" : "");
    // The sign counts towards the width: minus infinity is "-Infinity" from 9 columns, "-Inf" from
    // 4 to 8, and asterisks below that.
    if (w >= static_cast<int>(8 + sign.size()))
      out = right(sign + "Infinity", w);
    else if (w >= static_cast<int>(3 + sign.size()))
      out = right(sign + "Inf", w);
    else
      out = stars(w);
    return true;
  }
  return false;
}

// Fixed-point text of x with d decimals; the leading zero is dropped when
// that makes the value fit.
std::string fixed_text(double x, int w, int d, bool plus) {
  std::string out;
  if (special(x, w, plus, out)) return out;
  if (d < 0) d = 0;
  char buf[512];
  // The # flag keeps the decimal point even when d is 0, so 3.0 gives "3." and not "3".
  int n = std::snprintf(buf, sizeof buf, "%#.*f", d, x);
  if (n < 0 || n >= static_cast<int>(sizeof buf)) return stars(w);
  std::string s(buf);
  if (plus && s[0] != '-') s = "+" + s;
  if (static_cast<int>(s.size()) > w) {
    // "0.500" -> ".500", "-0.500" -> "-.500"
    std::size_t z = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.') s.erase(z, 1);
  }
  return right(s, w);
}

// Ew.d with scale factor k and exponent digits e (0: the default rule),
// exponent letter c.
std::string exp_text(double x, int w, int d, int k, int e, char c, bool plus) {
  // The digits come from the C library's %e, already rounded, and only the point and exponent are
  // placed anew. 123.456 with d = 4 gives digits 1235 and "0.1235E+03" for k = 0, but digits 12346
  // and "1.2346E+02" for k = 1. A k above d + 1 would make substr throw.
  std::string out;
  if (special(x, w, plus, out)) return out;
  if (d < 0) d = 0;
  // significant digits shown
  int sig = k > 0 ? d + 1 : d + k;
  if (sig < 1) return stars(w);
  int ex10 = 0;  // exponent of the first significant digit
  std::string digits;
  // The sign bit is read instead of comparing with zero, so negative zero keeps its minus.
  bool neg = std::signbit(x);
  if (x == 0.0) {
    digits.assign(static_cast<std::size_t>(sig), '0');
    ex10 = -1 + (k > 0 ? 0 : 0);
  } else {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(x));
    std::string s(buf);
    auto epos = s.find('e');
    std::string mant = s.substr(0, epos);
    ex10 = std::atoi(s.c_str() + epos + 1);
    for (char ch : mant)
      if (ch != '.') digits += ch;
  }
  // value = 0.digits * 10^(ex10+1); printed exponent
  int pexp;
  std::string body;
  if (k > 0) {
    body = digits.substr(0, static_cast<std::size_t>(k)) + "." + digits.substr(static_cast<std::size_t>(k));
    pexp = x == 0.0 ? 0 : ex10 + 1 - k;
  } else {
    body = "0." + std::string(static_cast<std::size_t>(-k), '0') + digits;
    pexp = x == 0.0 ? 0 : ex10 + 1 - k;
  }
  std::string expo;
  int ap = std::abs(pexp);
  char eb[32];
  if (e > 0) {
    if (e > 9) e = 9;  // no exponent field is wider
    std::snprintf(eb, sizeof eb, "%0*d", e, ap);
    // An exponent needing more than e digits, such as 120 with e = 2, fills the whole field with
    // asterisks.
    if (static_cast<int>(std::string(eb).size()) > e) return stars(w);
    expo = std::string(1, c) + (pexp < 0 ? "-" : "+") + eb;
  } else if (ap <= 99) {
    std::snprintf(eb, sizeof eb, "%02d", ap);
    expo = std::string(1, c) + (pexp < 0 ? "-" : "+") + eb;
  } else if (ap <= 999) {
    // A three-digit exponent takes the letter's place, as in "+101", so the exponent part stays
    // four characters wide.
    std::snprintf(eb, sizeof eb, "%03d", ap);
    expo = std::string(pexp < 0 ? "-" : "+") + eb;
  } else {
    return stars(w);
  }
  std::string sign = neg && x != 0.0 ? "-" : (neg ? "-" : (plus ? "+" : ""));
  std::string s = sign + body + expo;
  if (static_cast<int>(s.size()) > w && k <= 0) s = sign + body.substr(1) + expo;  // drop the leading 0
  return right(s, w);
}

}  // namespace

std::string I(long long v, int w, int m) {
  std::string s;
  if (m == 0 && v == 0) return std::string(static_cast<std::size_t>(w), ' ');
  // Negating in unsigned arithmetic also gives the right magnitude for the smallest long long,
  // whose negation would overflow as signed.
  unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  s = std::to_string(a);
  if (m > 0 && static_cast<int>(s.size()) < m) s = std::string(static_cast<std::size_t>(m) - s.size(), '0') + s;
  if (v < 0) s = "-" + s;
  return right(s, w);
}

std::string F(double x, int w, int d) { return fixed_text(x, w, d, false); }

// Counts the widest value as printed with its leading zero and adds one column for a blank in
// front: -12.5 with d = 2 is six characters, so the result is at least 7. It is never less than w.
int fitting_width(const double* x, long n, int w, int d) {
  // 400 columns hold any finite double with up to 80 decimals
  std::size_t widest = 0;
  for (long k = 0; k < n; ++k) {
    const std::string s = fixed_text(x[k], 400, d, false);
    widest = std::max(widest, s.size() - std::min(s.find_first_not_of(' '), s.size()));
  }
  return std::max(w, static_cast<int>(widest) + 1);
}
std::string Fsp(double x, int w, int d) { return fixed_text(x, w, d, true); }
std::string E(double x, int w, int d, int k, int e) { return exp_text(x, w, d, k, e, 'E', false); }
std::string D(double x, int w, int d, int k) { return exp_text(x, w, d, k, 0, 'D', false); }
std::string Dsp(double x, int w, int d) { return exp_text(x, w, d, 0, 0, 'D', true); }
std::string ES(double x, int w, int d, int e) { return exp_text(x, w, d, 1, e, 'E', false); }

std::string G(double x, int w, int d) {
  std::string out;
  if (special(x, w, false, out)) return out;
  if (x == 0.0) return fixed_text(x, w - 4, d - 1, false) + "    ";
  char buf[64];
  // Rounding comes before the choice of form: 9.996 with d = 3 becomes 1.00e+01, so kdig is 2 and
  // the result reads "10.0". The four trailing blanks stand where an exponent would be.
  std::snprintf(buf, sizeof buf, "%.*e", d > 0 ? d - 1 : 0, std::fabs(x));
  int ex10 = std::atoi(std::string(buf).substr(std::string(buf).find('e') + 1).c_str());
  int kdig = ex10 + 1;  // digits before the point after rounding to d significant digits
  if (kdig >= 0 && kdig <= d) return fixed_text(x, w - 4, d - kdig, false) + "    ";
  return exp_text(x, w, d, 0, 0, 'E', false);
}

// Text that is too long keeps its first w characters instead of turning into asterisks.
std::string A(std::string_view s, int w) {
  if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<std::size_t>(w)));
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + std::string(s);
}
std::string A(std::string_view s) { return std::string(s); }
std::string X(int n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }
std::string L(bool b, int w) { return right(b ? "T" : "F", w); }

std::string ld(long long v) { return I(v, 21); }
std::string ld(int v) { return I(v, 12); }
std::string ld(bool b) { return b ? " T" : " F"; }
std::string ld(std::string_view s) { return " " + std::string(s); }
// Without this overload a string literal would convert to bool and print as " T".
std::string ld(const char* s) { return " " + std::string(s); }

// Shows 17 significant digits in 26 columns: 1234.5 has kdig 4 and so 13 decimals, followed by
// five blanks. 1e20 has kdig 21 and takes the exponent form with three exponent digits.
std::string ld(double x) {
  std::string out;
  if (special(x, 26, false, out)) return out;
  double a = std::fabs(x);
  if (a == 0.0) return fixed_text(x, 21, 16, false) + "     ";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.16e", a);
  int ex10 = std::atoi(std::string(buf).substr(std::string(buf).find('e') + 1).c_str());
  int kdig = ex10 + 1;
  if (kdig >= 0 && kdig <= 17) return fixed_text(x, 21, 17 - kdig, false) + "     ";
  return exp_text(x, 26, 16, 1, 3, 'E', false);
}

}  // namespace karvo::fmt
