/*
 * Turns the text of keyword lines and data lines into numbers. Two kinds of reading stand side by
 * side. reada is lenient: it searches forward for a number, reads as far as the characters fit and
 * gives 0 when it finds none. The keyword routines are strict: keyword_value_start finds the
 * value, keyword_value_text cuts it out, and keyword_number passes it to reada only if
 * written_number accepts the whole text. Positions in a text count from 1 and position 0 means not
 * found.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "input/input.h"
#include "modules/text.h"

namespace karvo {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_exp(char c) { return c == 'D' || c == 'E' || c == 'd' || c == 'e'; }

// Where a number begins: a digit, a sign or point before a digit, a sign
// before a point and a digit.
bool number_starts(std::string_view s, int i) {
  const char c = at(s, i), c1 = at(s, i + 1), c2 = at(s, i + 2);
  return is_digit(c) || ((c == '+' || c == '-') && (is_digit(c1) || (c1 == '.' && is_digit(c2)))) ||
         (c == '.' && is_digit(c1));
}

// What ends a keyword value.
bool ends_value(char c) { return c == ' ' || c == ',' || c == ')' || c == ';' || c == ':'; }

}  // namespace

// Exponent letters and units must be capitals, so text has to be upper case before it comes here.
bool written_number(std::string_view s, bool unit) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t e = 0;
    while (j < s.size() && is_digit(s[j])) ++j, ++e;
    // Without digits after it the letter is left unread, so that it can still be a unit: with
    // `unit`, "5D" passes as 5 and a unit, while "5D2" is a number with an exponent.
    if (e > 0) i = j;
  }
  if (unit && i + 1 == s.size() && std::string_view("SMHDW").find(s[i]) != std::string_view::npos) return true;
  return i == s.size();
}

// Any count of digits passes, so the range has to be checked separately.
bool written_whole(std::string_view s) {
  std::size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!is_digit(s[i])) return false;
  return true;
}

int keyword_value_start(std::string_view text, int from) {
  const int n = static_cast<int>(text.size());
  int p = std::max(from, 1);
  while (p <= n && text[p - 1] == ' ') ++p;
  if (p > n) return 0;
  // `from` may already stand on the value.
  if (number_starts(text, p)) return p;
  if (text[p - 1] == ',' || text[p - 1] == ';' || text[p - 1] == ':') {
    ++p;  // the separator before a value of a list
  } else {
    // the name, up to its "=" or "("; "GNORM = 0.1" has blanks before "="
    while (p <= n && text[p - 1] != '=' && text[p - 1] != '(' && !ends_value(text[p - 1])) ++p;
    if (p <= n && text[p - 1] == ' ') {
      while (p <= n && text[p - 1] == ' ') ++p;
      // A blank after the name ends the keyword unless "=" follows. From the start of "UHF EPS=4"
      // the result is 0, not the value of EPS.
      if (p > n || text[p - 1] != '=') return 0;
    }
    if (p > n || (text[p - 1] != '=' && text[p - 1] != '(')) return 0;
    if (text[p - 1] == '=') {
      ++p;
      while (p <= n && text[p - 1] == ' ') ++p;
      if (p <= n && text[p - 1] == '(') ++p;
    } else {
      ++p;
    }
    return p <= n ? p : 0;
  }
  while (p <= n && text[p - 1] == ' ') ++p;
  return p <= n ? p : 0;
}

std::string keyword_value_text(std::string_view text, int from) {
  const int p = keyword_value_start(text, from);
  if (p == 0) return std::string();
  int e = p;
  while (e <= static_cast<int>(text.size()) && !ends_value(text[e - 1])) ++e;
  return std::string(text.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(e - p)));
}

// A missing value and one that does not read both give 0; a caller that must tell them apart has
// to test the text itself.
double keyword_number(std::string_view text, int from, std::string_view tail) {
  std::string v = keyword_value_text(text, from);
  while (!v.empty() && !tail.empty() && tail.find(v.back()) != std::string_view::npos) v.pop_back();
  // the value as reada reads it, so that a number gives the same bits
  return written_number(v) ? reada(v, 1) : 0.0;
}

int keyword_root(std::string_view text, int from, std::string& label) {
  const std::string v = keyword_value_text(text, from);
  // A letter in second place makes the rest a label: "2B1" gives 2 and "B1". This goes before any
  // exponent, so "1E2" gives 1 and "E2".
  if (v.size() > 1 && v[1] >= 'A' && v[1] <= 'Z') {
    label = v.substr(1);
    return v[0] - '0';
  }
  label.clear();
  return nint(keyword_number(text, from));
}

// Reads a plain decimal between two positions, without exponent. In the whole part blanks and plus
// signs are skipped; another character ends the reading and what was read so far is returned.
double digit(std::string_view s, int first, int last) {
  if (last < first) return 0.0;
  double value = 0.0;
  bool neg = false;
  int k = first;
  for (; k <= last; ++k) {
    char c = at(s, k);
    if (is_digit(c)) {
      value = value * 10.0 + (c - '0');
    } else if (c == ' ' || c == '+') {
    } else if (c == '-') {
      neg = true;
    } else if (c == '.') {
      ++k;
      break;
    } else {
      return neg ? -value : value;
    }
  }
  // "-1.25" gives 1, then adds 2 * 0.1 and 5 * 0.01, and the sign is applied last.
  double scale = 0.1;
  for (; k <= last; ++k) {
    char c = at(s, k);
    if (is_digit(c)) {
      value += (c - '0') * scale;
      scale *= 0.1;
    } else if (c == ' ') {
    } else {
      break;
    }
  }
  return neg ? -value : value;
}

double reada(std::string_view s, int start) {
  const int n = static_cast<int>(s.size());
  if (start < 1) start = 1;
  int j = 0;
  for (int i = start; i <= n; ++i)
    if (number_starts(s, i)) {
      j = i;
      break;
    }
  if (j == 0) return 0.0;
  int end = j;  // last character of the number
  int kexp = 0;
  for (int i = j + 1; i <= n; ++i) {
    char c = s[i - 1];
    char c1 = at(s, i + 1), c2 = at(s, i + 2);
    bool ok = false;
    if (is_digit(c)) {
      ok = true;
    } else if (c == '.' && (is_digit(c1) || is_exp(c1))) {
      // A point counts only before a digit or an exponent letter, so "5." ends at the 5 with the
      // same value.
      ok = true;
    } else if (is_exp(c) && kexp == 0) {
      ok = true;
      kexp = i;
    } else if ((c == '+' || c == '-') && kexp != 0 &&
               (is_digit(c1) || (c1 == '.' && (is_digit(c2) || is_exp(c2))))) {
      ok = true;
    }
    if (!ok) break;
    end = i;
  }
  if (kexp == end) {  // a trailing exponent letter is dropped
    --end;
    kexp = 0;
  }
  if (kexp == 0) return digit(s, j, end);
  double m = digit(s, j, kexp - 1);
  double x = digit(s, kexp + 1, end);
  // "1.5D-3" has kexp at the D: 1.5 times 10 to the power -3. A huge exponent gives infinity,
  // which path_points refuses.
  return m * std::pow(10.0, x);
}

// Changes the caller's line: tabs and commas become blanks. `values` must have room for 40
// numbers; later words are ignored. A word without a number also gets a value, so path_points
// tests the words separately.
void nuchar(std::string& line, int n, double* values, int& count) {
  count = 0;
  if (n < 1) return;
  if (n > static_cast<int>(line.size())) n = static_cast<int>(line.size());
  for (int i = 0; i < n; ++i)
    if (line[i] == '\t' || line[i] == ',') line[i] = ' ';
  for (int j = 1; j <= n && count < 40; ++j) {
    if (line[j - 1] != ' ' && (j == 1 || line[j - 2] == ' ')) {
      values[count] = reada(line, j);
      ++count;
    }
  }
}

void upcase(std::string& text, int n) {
  std::string before = text;
  if (n > static_cast<int>(text.size())) n = static_cast<int>(text.size());
  for (int i = 0; i < n; ++i) {
    if (text[i] == '\t')
      text[i] = ' ';
    else
      text[i] = to_upper(text[i]);
  }
  // The file name after EXTERNAL= gets its typed case back, as case can matter in a path. The name
  // begins 9 places after the E.
  int i = index(text, "EXTERNAL");
  if (i > 0) {
    int j = index_from(text, " ", i + 1);
    if (j > i)
      for (int k = i + 9; k <= j && k <= static_cast<int>(text.size()); ++k) text[k - 1] = before[k - 1];
  }
}

double wrdkey(std::string_view text, std::string_view key, std::string_view name, double def) {
  int i = index(text, key);
  if (i == 0) return def;
  // The search stops at the closing bracket, so that the same name in a later keyword is not
  // taken.
  int j = index_from(text, ") ", i);
  std::string option = j > 0 ? sub(text, i, j + 1) : sub(text, i);
  int k = index(option, name);
  // `def` stands for an absent key or name only; a name whose value does not read gives 0.
  if (k == 0) return def;
  return keyword_number(text, i + k);  // from the name's second character
}

}  // namespace karvo
