// Fixed-length text helpers with one-based positions, as the keyword and
// geometry code uses them: index() returns 1..n or 0, sub() takes
// characters i..j inclusive, fixed() pads with blanks or cuts.
#pragma once

#include <string>
#include <string_view>

namespace karvo {

// Position (1-based) of the first occurrence of sub in s, 0 when absent.
inline int index(std::string_view s, std::string_view sub) {
  if (sub.empty()) return 1;
  auto p = s.find(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}
// Position of the first occurrence at or after position from (1-based), 0 when absent.
inline int index_from(std::string_view s, std::string_view sub, int from) {
  if (from < 1) from = 1;
  if (from > static_cast<int>(s.size())) return 0;
  auto p = s.find(sub, static_cast<std::size_t>(from - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}
// Position of the last occurrence of sub, 0 when absent.
inline int index_back(std::string_view s, std::string_view sub) {
  auto p = s.rfind(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Length without trailing blanks.
inline int len_trim(std::string_view s) {
  auto p = s.find_last_not_of(' ');
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}
inline std::string trim(std::string_view s) { return std::string(s.substr(0, len_trim(s))); }
// Leading blanks moved to the end.
inline std::string adjustl(std::string_view s) {
  auto p = s.find_first_not_of(' ');
  if (p == std::string_view::npos) return std::string(s.size(), ' ');
  std::string r(s.substr(p));
  r.append(p, ' ');
  return r;
}
// Leading and trailing blanks removed.
inline std::string trim_both(std::string_view s) {
  auto a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return std::string();
  auto b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}

// s padded with blanks or cut to exactly n characters.
inline std::string fixed(std::string_view s, std::size_t n) {
  std::string r(s.substr(0, n));
  r.resize(n, ' ');
  return r;
}

// Characters i..j (1-based, inclusive); positions outside s read as blanks,
// an empty range gives "".
inline std::string sub(std::string_view s, int i, int j) {
  if (j < i) return std::string();
  std::string r(static_cast<std::size_t>(j - i + 1), ' ');
  for (int k = i; k <= j; ++k)
    if (k >= 1 && k <= static_cast<int>(s.size())) r[k - i] = s[k - 1];
  return r;
}
// Characters i to the end.
inline std::string sub(std::string_view s, int i) { return sub(s, i, static_cast<int>(s.size())); }

// Character at position i (1-based); a blank outside the text.
inline char at(std::string_view s, int i) {
  return (i >= 1 && i <= static_cast<int>(s.size())) ? s[i - 1] : ' ';
}

// s(i:j) = v, Fortran style: v is padded or cut to the length of the
// range; nothing is written outside s.
inline void set_sub(std::string& s, int i, int j, std::string_view v) {
  for (int k = i; k <= j; ++k) {
    if (k < 1 || k > static_cast<int>(s.size())) continue;
    std::size_t off = static_cast<std::size_t>(k - i);
    s[k - 1] = off < v.size() ? v[off] : ' ';
  }
}
// Blank characters i..j of s.
inline void blank(std::string& s, int i, int j) { set_sub(s, i, j, ""); }

// Append text after the last non-blank character of a fixed field of
// width n (after `gap` blanks), never past the field.
inline void append_fixed(std::string& s, std::string_view v, std::size_t n, int gap = 1) {
  std::string r = trim(s);
  r.append(static_cast<std::size_t>(gap), ' ');
  r.append(v);
  s = fixed(r, n);
}

inline bool contains(std::string_view s, std::string_view sub) { return s.find(sub) != std::string_view::npos; }

inline char to_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
inline char to_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
inline std::string upper(std::string_view s) {
  std::string r(s);
  for (auto& c : r) c = to_upper(c);
  return r;
}

}  // namespace karvo
