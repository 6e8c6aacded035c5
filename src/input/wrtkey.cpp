// The keyword check as a whole: the blanking search, the searches that
// skip file names, and the report of unrecognised words.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "input/input.h"
#include "input/keyword_names.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

// Working copy of the keyword line; rewritten for every data set.
std::string allkey(241, ' ');

// Positions of keywrd that hold a file name given as a keyword value,
// marked 'F'; made afresh whenever keywrd changes.
std::string mask_for;
std::string mask;

void make_mask() {
  static constexpr std::string_view keys[] = {"EXTERNAL=", "PARAMS=", "SETUP=", "GEO_REF=", "SETPI="};
  const std::string& k = molkst_c::keywrd;
  const int n = static_cast<int>(k.size());
  mask_for = k;
  mask.assign(k.size(), ' ');
  for (std::string_view key : keys) {
    const bool external = key == "EXTERNAL=" || key == "PARAMS=";
    for (int i = index(k, key); i > 0; i = index_from(k, key, i + 1)) {
      if (mask[i - 1] == 'F') continue;
      int v = i + static_cast<int>(key.size());
      if (v > n) continue;
      int e = file_name_end(k, v, external);
      for (int j = v; j <= e; ++j) mask[j - 1] = 'F';
    }
  }
}

const std::string& file_mask() {
  if (mask_for.size() != molkst_c::keywrd.size() || mask_for != molkst_c::keywrd) make_mask();
  return mask;
}

}  // namespace

int file_name_end(const std::string& k, int v, bool quote_then_blank) {
  const int n = static_cast<int>(k.size());
  if (at(k, v) == '"') {
    for (int j = v + 1; j <= n; ++j)
      if (k[j - 1] == '"' && (!quote_then_blank || j == n || k[j] == ' ')) return j;
  }
  int b = index_from(k, " ", v);
  return b > 0 ? b - 1 : n;
}

bool in_file_name(int i) {
  const std::string& m = file_mask();
  return i >= 1 && i <= static_cast<int>(m.size()) && m[i - 1] == 'F';
}

int find_keyword(std::string_view text, std::string_view word, int from) {
  const std::string& m = file_mask();
  const int nm = static_cast<int>(m.size());
  for (int p = index_from(text, word, from); p > 0; p = index_from(text, word, p + 1)) {
    bool clear = true;
    const int last = std::min(p + static_cast<int>(word.size()) - 1, nm);
    for (int j = p; j <= last && clear; ++j) clear = m[j - 1] != 'F';
    if (clear) return p;
  }
  return 0;
}

namespace {
// x with an exponent after one blank, its digits `d`.
std::string exponent_form(double x, int d) { return " " + trim_both(fmt::ES(x, 30, d, 3)); }
bool overflows(const std::string& s) { return s.find('*') != std::string::npos; }
}  // namespace

std::string glossary_I(long long v, int w) {
  const std::string s = fmt::I(v, w);
  return overflows(s) ? " " + std::to_string(v) : s;
}

std::string glossary_F(double x, int w, int d) {
  const std::string s = fmt::F(x, w, d);
  if (!overflows(s)) return s;
  const std::string wide = trim_both(fmt::F(x, 40, d));
  return overflows(wide) || std::fabs(x) >= 1.0e30 ? exponent_form(x, d) : " " + wide;
}

std::string after_word(const std::string& number) {
  return number.empty() || number[0] == ' ' ? number : " " + number;
}

std::string glossary_G(double x, int w, int d) {
  // beyond 1E99 G keeps three exponent digits and drops the "E"
  const double a = std::fabs(x);
  if (a != 0.0 && (a >= 1.0e98 || a < 1.0e-98)) return exponent_form(x, d);
  const std::string s = fmt::G(x, w, d);
  return overflows(s) ? exponent_form(x, d) : s;
}

int itrunc(double x) {
  constexpr double big = std::numeric_limits<int>::max();
  if (std::isnan(x)) return 0;
  if (x >= big) return std::numeric_limits<int>::max();
  if (x <= -big) return -std::numeric_limits<int>::max();
  return static_cast<int>(x);
}

double keyword_value(std::string_view literal, std::string_view text) {
  const std::string& k = molkst_c::keywrd;
  int p = find_keyword(k, literal);
  if (p == 0) return 0.0;
  if (!text.empty()) {
    int q = find_keyword(k, text, p);
    if (q == p || q == p + 1) return keyword_number(k, q + static_cast<int>(text.size()));
  }
  return keyword_number(k, p + static_cast<int>(literal.size()));
}

bool myword(std::string& key, std::string_view word) {
  const int n = static_cast<int>(key.size());
  int i = find_keyword(key, word);
  if (i == 0) return false;
  for (;;) {
    while (i <= n && key[i - 1] == ' ') ++i;
    while (i <= n && key[i - 1] != '=' && key[i - 1] != ' ') key[i++ - 1] = ' ';
    if (i > n) return true;
    if (key[i - 1] == '=') {  // the value follows
      key[i++ - 1] = ' ';
      continue;
    }
    int k = i;  // "GNORM = 0.01": an "=" after blanks still brings its value
    while (k <= n && key[k - 1] == ' ') ++k;
    if (k <= n && key[k - 1] == '=') {
      key[k - 1] = ' ';
      i = k + 1;
      continue;
    }
    i = find_keyword(key, word);
    if (i == 0) return true;
  }
}

void leftover_check(std::string& key) {
  const int n = static_cast<int>(key.size());
  if (n == 0 || len_trim(key) == 0) return;
  // runs of blanks become one blank, trailing blanks vanish
  std::string kept;
  for (int i = 1; i < n; ++i)
    if (key[i - 1] != ' ' || key[i] != ' ') kept += key[i - 1];
  if (key[n - 1] != ' ') kept += key[n - 1];
  kept = files::printable(kept);
  if (has_keyword(" DEBUG")) {
    put(" *  DEBUG KEYWORDS USED:  " + kept);
    return;
  }
  const std::string pad(10, ' ');
  for (int k = 0; k < 3; ++k) put("");
  put(pad + "UNRECOGNIZED KEY-WORDS: (" + kept + ")");
  to_screen("UNRECOGNIZED KEY-WORDS: ");
  to_screen(kept);
  for (int k = 0; k < 3; ++k) put("");
  put(pad + "IF THESE ARE DEBUG KEYWORDS, ADD THE KEYWORD \"DEBUG\"");
  // a word close to a keyword: name the likely one
  for (std::size_t p = 0, e; p < kept.size(); p = e + 1) {
    e = std::min(kept.find(' ', p), kept.size());
    const std::string word = kept.substr(p, e - p);
    if (const std::string hint = likely_keywords(word); !hint.empty())
      put(pad + word + ": did you mean " + hint + "?");
  }
  karend("IF THESE ARE DEBUG KEYWORDS, ADD THE KEYWORD \"DEBUG\".");
}

void wrtkey() {
  // Every value is checked before a glossary line shows it or a reader
  // takes it.
  if (!keyword_values_check()) return;
  const long start = files::position(chanel_c::iw);
  wrtcon(allkey);
  if (molkst_c::karerr) return;
  wrtwor(allkey);
  wrtout(allkey);
  wrtchk(allkey);
  // A word refused by the word check after the glossary took it (CYCLES:5,
  // TRIPLTE) would leave the line of the keyword it is not: the glossary
  // is taken back and the refusal alone stays.
  if (molkst_c::karerr && start >= 0 && !keyword_words_refusal().empty()) {
    files::reposition(chanel_c::iw, start);
    files::endfile_unit(chanel_c::iw);
    const std::string text = keyword_words_refusal();
    put(" *");
    put(" *  " + text);
    put(" *");
  }
}

}  // namespace karvo
