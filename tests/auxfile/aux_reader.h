// A reader of auxiliary files written for the tests alone: it knows the
// line grammar a front end relies on and nothing of the writer.  Each line
// is a comment (" #"), the START/END lines of a calculation, a scalar
// KEY[:UNIT]=value, a text KEY="..." or an array key KEY[count]= followed by
// exactly count values (on the key's own line or on the lines after it).
#pragma once

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace karvo::aux_test {

struct Item {
  std::string key;   // without the unit
  std::string unit;  // after the colon, may be empty
  char kind = 's';   // 's' scalar, 't' text, 'a' array
  std::string value; // scalar or text value
  std::vector<std::string> values;
  long count = 0;
  int digits = 0;     // digits of the count
  int line = 0;       // line number of the key
  std::vector<std::string> raw;  // the value lines of an array
};

struct Part {
  std::vector<Item> items;
  bool closed = false;
  const Item* find(const std::string& key, int nth = 1) const {
    for (const Item& i : items)
      if (i.key == key && --nth == 0) return &i;
    return nullptr;
  }
  int count_of(const std::string& key) const {
    int n = 0;
    for (const Item& i : items) n += i.key == key;
    return n;
  }
  std::vector<double> numbers(const std::string& key, int nth = 1) const {
    std::vector<double> v;
    if (const Item* i = find(key, nth))
      for (const std::string& s : i->values) v.push_back(number(s));
    return v;
  }
  double scalar(const std::string& key) const {
    const Item* i = find(key);
    return i ? number(i->value) : 1.0e300;
  }
  static double number(std::string s) {
    for (char& c : s)
      if (c == 'D' || c == 'd') c = 'E';
    return std::strtod(s.c_str(), nullptr);
  }
};

struct File {
  std::vector<Part> parts;
  std::vector<std::string> errors;
  std::vector<std::string> outside;  // data lines outside START/END (the older layout's last line)
};

inline std::vector<std::string> tokens(const std::string& key, const std::string& line) {
  std::vector<std::string> t;
  if (key.find("SYMMETRY_LABELS") != std::string::npos) {
    // number and four-character label, eight columns a pair
    for (std::size_t i = 0; i < line.size(); i += 8)
      t.push_back(line.substr(i, 8));
    return t;
  }
  if (key == "RESIDUE_LETTER") {
    for (char c : line) t.push_back(std::string(1, c));
    return t;
  }
  std::istringstream in(line);
  std::string w;
  while (in >> w) t.push_back(w);
  return t;
}

inline bool key_char(char c) {
  return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
         std::string("_.()*-/^ ,:").find(c) != std::string::npos;
}

inline File read(const std::vector<std::string>& lines) {
  File f;
  Part* part = nullptr;
  auto error = [&](std::size_t n, const std::string& why) {
    f.errors.push_back("line " + std::to_string(n + 1) + ": " + why + ": [" + lines[n] + "]");
  };
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    if (l == " START OF KARVO FILE") {
      if (part && !part->closed) error(n, "START inside an open part");
      f.parts.emplace_back();
      part = &f.parts.back();
      continue;
    }
    if (l == " END OF KARVO FILE") {
      if (!part || part->closed) error(n, "END without START");
      else part->closed = true;
      continue;
    }
    if (l.rfind(" #", 0) == 0) continue;
    Item it;
    it.line = static_cast<int>(n + 1);
    std::string body;
    if (l.rfind("STATE=\"", 0) == 0) {
      body = l;
    } else if (l.size() > 1 && l[0] == ' ' && l[1] != ' ') {
      body = l.substr(1);
    } else {
      error(n, "not a line of the grammar");
      continue;
    }
    const std::size_t eq = body.find('='), br = body.find('[');
    std::string name;
    if (br != std::string::npos && (eq == std::string::npos || br < eq)) {
      name = body.substr(0, br);
      const std::size_t close = body.find(']', br);
      if (close == std::string::npos) {
        error(n, "no ]");
        continue;
      }
      const std::string c = body.substr(br + 1, close - br - 1);
      bool digits = !c.empty();
      for (char ch : c) digits = digits && std::isdigit(static_cast<unsigned char>(ch));
      if (!digits) {
        error(n, "count not digits");
        continue;
      }
      it.kind = 'a';
      it.count = std::atol(c.c_str());
      it.digits = static_cast<int>(c.size());
      std::string rest = body.substr(close + 1);
      if (rest.rfind("=", 0) == 0) rest = rest.substr(1);
      it.key = name;
      std::vector<std::string> same = tokens(name, rest);
      if (!same.empty()) {
        it.values = same;
        if (static_cast<long>(same.size()) != it.count) error(n, "values on the key line differ from the count");
      } else if (it.count == 0) {
        if (n + 1 >= lines.size() || !lines[n + 1].empty()) error(n, "an empty array lacks its empty line");
        else ++n;
      } else {
        while (static_cast<long>(it.values.size()) < it.count) {
          if (++n >= lines.size()) {
            error(n - 1, "file ends inside " + name);
            break;
          }
          if (lines[n].rfind(" #", 0) == 0) continue;  // comments between value groups
          it.raw.push_back(lines[n]);
          for (const std::string& t : tokens(name, lines[n])) it.values.push_back(t);
        }
        if (static_cast<long>(it.values.size()) != it.count)
          error(n, name + ": " + std::to_string(it.values.size()) + " values for a count of " + std::to_string(it.count));
      }
    } else if (eq != std::string::npos) {
      name = body.substr(0, eq);
      std::string v = body.substr(eq + 1);
      if (!v.empty() && v[0] == '"') {
        it.kind = 't';
        if (v.size() < 2 || v.back() != '"' || v.substr(1, v.size() - 2).find('"') != std::string::npos)
          error(n, "text not closed by its one double quote");
        it.value = v.size() >= 2 ? v.substr(1, v.size() - 2) : "";
      } else {
        it.kind = 's';
        while (!v.empty() && v.back() == ' ') v.pop_back();
        while (!v.empty() && v.front() == ' ') v.erase(v.begin());  // a fixed field's blanks
        // one value; the orbital window is a pair
        const bool pair = name.rfind("SET_OF_", 0) == 0;
        if (v.empty() || (!pair && v.find(' ') != std::string::npos)) error(n, "scalar not one value");
        it.value = v;
      }
    } else {
      error(n, "no = and no [");
      continue;
    }
    for (char ch : name)
      if (!key_char(ch)) {
        error(n, "bad key character");
        break;
      }
    const std::size_t colon = name.find(':');
    it.key = colon == std::string::npos ? name : name.substr(0, colon);
    it.unit = colon == std::string::npos ? "" : name.substr(colon + 1);
    if (part && !part->closed)
      part->items.push_back(it);
    else
      f.outside.push_back(l);
  }
  return f;
}

}  // namespace karvo::aux_test
