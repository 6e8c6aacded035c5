// Writes docs/keywords.md: every keyword the program accepts, with the
// lines its keyword check prints for it.  The names come from the keyword
// tables (src/input/keyword_names.cpp), the texts from running the check on
// each keyword's example.
//   keyword_doc > docs/keywords.md      make the list
//   keyword_doc --check docs/keywords.md  fail when the file differs
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "input/keyword_names.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

using namespace karvo;

namespace {

// The glossary text of a printed line: without " *" and runs of blanks.
std::string text_of(const std::string& line) {
  std::string t;
  for (std::size_t i = 2; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' && (t.empty() || t.back() == ' ')) continue;
    t += c == '|' ? '/' : c;
  }
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Lines printed for the example that its partner keywords (the words after
// the first) do not print by themselves.
std::string printed(const KeywordName& k) {
  const std::string example(keyword_example(k));
  const std::size_t blank = example.find(' ');
  const std::string partners = blank == std::string::npos ? "" : example.substr(blank + 1);
  // a pressure needs translation vectors
  molkst_c::id = k.name == "P" ? 1 : 0;
  const std::vector<std::string> base = glossary_of(partners);
  const std::vector<std::string> with = glossary_of(example);
  molkst_c::id = 0;
  std::string s;
  for (const std::string& l : with) {
    if (l.rfind(" *", 0) != 0) continue;
    bool seen = false;
    for (const std::string& b : base) seen = seen || b == l;
    const std::string t = text_of(l);
    if (seen || t.empty()) continue;
    s += (s.empty() ? "" : "; ") + t;
  }
  return s.empty() ? "(no line)" : s;
}

std::string document() {
  std::ostringstream o;
  o << "# Keywords\n\n"
       "Every keyword KARVO accepts, as it is written on the keyword line, with the\n"
       "line the program prints for it in the keyword list at the head of the output\n"
       "(shown for the example value), or what it does where that line does not say.\n"
       "A keyword may be shortened down to its shortest form; a word that is none of\n"
       "these ends the job with a message.\n\n"
       "Keywords are separated by blanks. A comma joins no keywords: a word such\n"
       "as XYZ,1SCF or 1SCF,CHARGE=1 ends the job with a message that names it\n"
       "(commas inside brackets, as in OPEN(2,2) or FIELD=(1,0,0), belong to the\n"
       "value; CAMP,KING is the converger's own name for the pair).\n\n"
       "Values are read as written: a value starts after the \"=\" or \"(\" and ends\n"
       "at the next blank, comma or \")\". Blanks next to \"=\" are passed over, for\n"
       "every keyword alike: CHARGE = 1, CHARGE =1 and CHARGE= 1 are CHARGE=1. A\n"
       "keyword is never taken for a value: CHARGE= 1SCF is CHARGE= without one. A\n"
       "value that is not a number, not a whole number where the keyword counts\n"
       "something, not finite, or outside the range given under Values ends the job\n"
       "before anything is printed for it, with a message that names the keyword and\n"
       "the form to write it in; the next data set runs. Whole numbers lie from\n"
       "-2000000000 to 2000000000 besides.\n\n"
       "A keyword given twice must have the same value both times (the bare form of\n"
       "a keyword, THERMO, and its form with a value, THERMO(100,200), are two\n"
       "values); EXTERNAL= and PARAMS= may be given more than once, each naming a\n"
       "file. The keyword line holds 241 characters, also when it is joined from\n"
       "lines ending in \" +\" or \"&\": a line, or joined lines, that would lose more\n"
       "than blanks beyond them end the job with a message that gives the length.\n\n"
       "This file is made by `tools/keyword_doc.cpp` from the program's keyword\n"
       "tables (`src/input/keyword_names.cpp`); do not edit it by hand. After a\n"
       "change of the tables run `build/release/keyword_doc > docs/keywords.md`.\n\n"
       "| Keyword | Written as | Shortest form | Values | Example | Printed, or what it does |\n"
       "|---|---|---|---|---|---|\n";
  for (const KeywordName& k : keyword_names()) {
    const std::string shortest = k.shortest > 0 ? std::string(k.name.substr(0, k.shortest)) : "";
    const std::string line = printed(k), about(keyword_about(k));
    const std::string does =
        about.empty() ? line : about + (line == "(no line)" ? "; prints no line" : "; prints \"" + line + "\"");
    o << "| " << k.name << " | `" << keyword_form(k) << "` | " << shortest << " | " << keyword_values(k) << " | `"
      << keyword_example(k) << "` | " << does << " |\n";
  }
  return o.str();
}

}  // namespace

int main(int argc, char** argv) {
  chanel_c::iw0 = -1;
  common_arrays_c::lopt.allocate(3, 10);
  common_arrays_c::lopt.fill(1);
  const std::string text = document();
  if (argc == 3 && std::string(argv[1]) == "--check") {
    std::ifstream in(argv[2]);
    std::stringstream file;
    file << in.rdbuf();
    if (file.str() == text) return 0;
    std::istringstream a(file.str()), b(text);
    std::string la, lb;
    int n = 0;
    while (true) {
      const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
      ++n;
      if (!ga && !gb) break;
      if (!ga || !gb || la != lb) {
        std::cerr << argv[2] << " differs from the keyword tables at line " << n << ":\n  file:   " << (ga ? la : "(end)")
                  << "\n  tables: " << (gb ? lb : "(end)") << "\nRegenerate it with keyword_doc > docs/keywords.md\n";
        break;
      }
    }
    return 1;
  }
  std::cout << text;
  return 0;
}
