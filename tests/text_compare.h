// Compares output text as a user reads it: the same words and layout, and
// every number equal within one unit of its last printed digit (so that
// -0.0000 equals 0.0000, and a last digit moved by another processor's BLAS
// kernels is not a difference).  A number keeps its field: a minus sign or a
// further leading digit may take a blank's column.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace karvo::test_support {

struct Token {
  enum Kind { word, blanks, number } kind = word;
  std::string text;
  int lead = 0;          // a number's blanks before it (its field is lead + text)
  bool integer = false;  // no decimal point and no exponent
  double value = 0;
  double unit = 0;  // one unit of the last printed digit
  int field() const { return lead + static_cast<int>(text.size()); }
};

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Length of the number that starts at s[i], or 0.  A sign belongs to the
// number it stands before; an exponent (E or D) needs its digits.
inline std::size_t number_length(const std::string& s, std::size_t i) {
  std::size_t j = i;
  if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
  std::size_t digits = 0;
  while (j < s.size() && is_digit(s[j])) ++j, ++digits;
  if (j < s.size() && s[j] == '.') {
    ++j;
    while (j < s.size() && is_digit(s[j])) ++j, ++digits;
  }
  if (digits == 0) return 0;
  if (j < s.size() && (s[j] == 'E' || s[j] == 'e' || s[j] == 'D' || s[j] == 'd')) {
    std::size_t k = j + 1;
    if (k < s.size() && (s[k] == '-' || s[k] == '+')) ++k;
    if (k < s.size() && is_digit(s[k])) {
      while (k < s.size() && is_digit(s[k])) ++k;
      j = k;
    }
  }
  return j - i;
}

inline Token make_number(const std::string& t, int lead) {
  Token k;
  k.kind = Token::number;
  k.text = t;
  k.lead = lead;
  std::string c = t;
  const std::size_t e = c.find_first_of("EeDd");
  int exponent = 0;
  if (e != std::string::npos) {
    exponent = std::atoi(c.c_str() + e + 1);
    c[e] = 'E';
  }
  k.value = std::strtod(c.c_str(), nullptr);
  const std::string mantissa = c.substr(0, e);
  const std::size_t dot = mantissa.find('.');
  const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
  k.integer = dot == std::string::npos && e == std::string::npos;
  k.unit = std::pow(10.0, exponent - decimals);
  return k;
}

// Words (runs of other characters), runs of blanks, and numbers with the
// blanks before them.
inline std::vector<Token> tokens(const std::string& s) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t b = i;
    while (b < s.size() && is_blank(s[b])) ++b;
    if (const std::size_t n = b < s.size() ? number_length(s, b) : 0; n > 0) {
      out.push_back(make_number(s.substr(b, n), static_cast<int>(b - i)));
      i = b + n;
    } else if (b > i) {
      Token t;
      t.kind = Token::blanks;
      t.text = s.substr(i, b - i);
      out.push_back(t);
      i = b;
    } else {
      std::size_t e = i;
      while (e < s.size() && !is_blank(s[e]) && (e == i || number_length(s, e) == 0)) ++e;
      Token t;
      t.text = s.substr(i, e - i);
      out.push_back(t);
      i = e;
    }
  }
  return out;
}

// Integers are counts, labels and atom numbers: with `exact_integers` they
// must agree exactly.  Values both within `zero` of 0 are rounding noise of
// a zero (a planar molecule's out-of-plane dipole printed as 0.35D-15).
inline bool same_value(const Token& a, const Token& b, bool exact_integers, double zero = 0) {
  if (a.text == b.text) return true;
  if (exact_integers && a.integer && b.integer) return false;
  if (std::fabs(a.value) <= zero && std::fabs(b.value) <= zero) return true;
  const double tol = std::max(a.unit, b.unit) * (1 + 1e-9);
  return std::fabs(a.value - b.value) <= tol;
}

// A number in the same field: right-aligned, so a sign or another leading
// digit takes a blank's column.
inline bool same_token(const Token& a, const Token& b, bool exact_integers, double zero = 0) {
  if (a.kind != b.kind) return false;
  if (a.kind != Token::number) return a.text == b.text;
  return a.field() == b.field() && same_value(a, b, exact_integers, zero);
}

// Whole lines: the same words, blanks and numbers in the same order.
inline bool same_line(const std::string& want, const std::string& got, bool exact_integers = false,
                      double zero = 0) {
  if (want == got) return true;
  const auto a = tokens(want), b = tokens(got);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same_token(a[i], b[i], exact_integers, zero)) return false;
  return true;
}

// `want` stands somewhere in `got`, as a text would: its first token may end
// a longer one of the line and its last token begin one (a number at its end
// may be printed with more digits, compared within the digits `want` gives).
// Integers must agree exactly.
inline bool line_contains(const std::string& got, const std::string& want) {
  if (got.find(want) != std::string::npos) return true;
  const auto w = tokens(want), g = tokens(got);
  if (w.empty() || w.size() > g.size()) return false;
  auto fits = [&](const Token& a, const Token& b, bool first, bool last) {
    if (a.kind != b.kind) return false;
    if (a.kind == Token::word) {
      if (a.text == b.text) return true;
      if (first && last) return b.text.find(a.text) != std::string::npos;
      if (first)
        return b.text.size() >= a.text.size() &&
               b.text.compare(b.text.size() - a.text.size(), a.text.size(), a.text) == 0;
      return last && b.text.compare(0, a.text.size(), a.text) == 0;
    }
    if (a.kind == Token::blanks) return (first || last) ? b.text.size() >= a.text.size() : a.text == b.text;
    if (a.integer) return a.text == b.text && (first ? b.field() >= a.field() : b.lead == a.lead);
    if (last && !first) {
      // The same start (or a sign in the blank before it), as many digits as given.
      const bool start = b.lead == a.lead || (b.lead + 1 == a.lead && b.text[0] == '-') || b.field() == a.field();
      return start && std::fabs(a.value - b.value) <= std::max(a.unit, b.unit) * (1 + 1e-9);
    }
    if (first) return b.field() >= a.field() && same_value(a, b, true);
    return same_token(a, b, true);
  };
  for (std::size_t i = 0; i + w.size() <= g.size(); ++i) {
    bool ok = true;
    for (std::size_t k = 0; k < w.size() && ok; ++k) ok = fits(w[k], g[i + k], k == 0, k + 1 == w.size());
    if (ok) return true;
  }
  return false;
}

// The lines that differ, as a short diff ("-" stored, "+" written), empty
// when the texts agree; at most `limit` differing lines are shown.  After a
// difference the two texts are brought back into step: a changed line when
// the lines after it agree, else at the nearest place where two lines in a
// row agree, so that a line put in or left out shows as itself.
inline std::string text_diff(const std::vector<std::string>& want, const std::vector<std::string>& got,
                             bool exact_integers = false, std::size_t limit = 12) {
  auto same = [&](std::size_t i, std::size_t j) {
    return i < want.size() && j < got.size() && same_line(want[i], got[j], exact_integers);
  };
  auto in_step = [&](std::size_t i, std::size_t j) {
    for (std::size_t k = 0; k < 2; ++k) {
      if (i + k >= want.size() && j + k >= got.size()) return true;
      if (!same(i + k, j + k)) return false;
    }
    return true;
  };
  std::ostringstream out;
  std::size_t shown = 0, differ = 0, i = 0, j = 0;
  auto line = [&](char mark, std::size_t k, const std::string& text) {
    ++differ;
    if (shown++ < limit) out << mark << " " << text << "   (line " << k + 1 << ")\n";
  };
  while (i < want.size() || j < got.size()) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    // The nearest point where both texts go on alike: a lines of the store
    // and b of the run skipped, a + b as small as possible.
    std::size_t a = want.size() - i, b = got.size() - j;
    if (i < want.size() && j < got.size() && (same(i + 1, j + 1) || (i + 1 == want.size() && j + 1 == got.size())))
      a = b = 1;
    else
      for (std::size_t d = 1; d <= 200 && a + b > d - 1; ++d)
        for (std::size_t x = 0; x <= d; ++x)
          if (i + x <= want.size() && j + d - x <= got.size() && in_step(i + x, j + d - x)) {
            a = x, b = d - x, d = 201;
            break;
          }
    for (std::size_t k = 0; k < a; ++k) line('-', i + k, want[i + k]);
    for (std::size_t k = 0; k < b; ++k) line('+', j + k, got[j + k]);
    i += a, j += b;
  }
  if (differ == 0) return {};
  if (want.size() != got.size()) out << want.size() << " lines stored, " << got.size() << " written\n";
  if (differ > limit) out << "(" << differ - limit << " more differing lines)\n";
  return out.str();
}

}  // namespace karvo::test_support
