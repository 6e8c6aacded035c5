// The keywords as users write them: names, accepted abbreviations and value
// forms.  The keyword check uses them to refuse misspelt words and values
// that do not read; the keyword list of the documentation is made from
// them and the glossary lines the check prints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karvo {

// How the value of a keyword is written.  Every number is finite and lies
// within the keyword's range (`lowest`, `highest`).
enum class KeyValue {
  none,         // no value: NAME=... or NAME(...) is refused
  real,         // NAME=x, x a number
  real_opt,     // NAME or NAME=x
  integer,      // NAME=n, n a whole number
  integer_opt,  // NAME or NAME=n
  half,         // NAME=x, x a whole number or a half (1.5)
  time,         // NAME=x with an optional unit letter S, M, H, D or W
  eps,          // EPS=x or EPS=CRSDEF
  vdw,          // VDW(symbol:radius;...), every radius positive
  aux,          // AUX or AUX(option,...)
  text,         // a value or list of its own form: checked by the keyword's own
                // rule when it has one (C.I., OPEN, FIELD, THERMO, ...), else a
                // name or text the keyword reads itself
};

struct KeywordName {
  std::string_view name;            // as users write it
  int shortest = 0;                 // shortest accepted abbreviation (0: the whole name)
  KeyValue value = KeyValue::none;
  std::string_view example = {};    // a keyword line that shows its glossary line (empty: the name)
  double lowest = -1.0e300;         // smallest accepted value (real and integer values)
  std::string_view form = {};       // how it is written (empty: made from the name and the value)
  double highest = 1.0e300;         // largest accepted value
  bool above = false;               // `lowest` itself is refused: the value must exceed it
};

// Every keyword the program accepts, in the order of the glossary.
const std::vector<KeywordName>& keyword_names();
// How a keyword is written ("GNORM=n.nn"), for messages and the list.
std::string keyword_form(const KeywordName& k);
// The keyword line that shows a keyword's glossary line.
std::string_view keyword_example(const KeywordName& k);
// The values a keyword takes, in words ("a whole number, at least 1"); empty
// for a keyword without a value or with a text.
std::string keyword_values(const KeywordName& k);
// What a keyword does, for the keywords whose glossary line does not say
// (empty for the others).
std::string_view keyword_about(const KeywordName& k);

// Whether `word` (the name part of a keyword, up to "=", "(" or ",") is a
// keyword or one of its accepted abbreviations.
bool known_keyword(std::string_view word);

// Keywords that `word` (its name part) is likely a misspelling of: a known
// keyword with one or two letters changed, or a known keyword (or its
// shortest form) followed by more letters or digits.  Empty when none is
// close or the name is a keyword.  Written as "A", "A or B", "A, B or C".
std::string likely_keywords(std::string_view word);

// Checks of the values of the keyword line, made before any glossary line
// is printed and before any value is read: a bracket that does not close, a
// value that is not a number (or not whole, not finite, outside its range,
// not of the keyword's form), options of AUX(...) and POLAR(...).  Writes
// the message, ends the job and returns false on the first failure.
bool keyword_values_check();
// Checks of the words of the keyword line, after the glossary has blanked
// in allkey the words it took: a word taken for a keyword that it is not,
// two PM6 corrections at once.  Writes the message, ends the job and
// returns false on the first failure.
bool keyword_words(const std::string& allkey);
// The message of the word check's last refusal; empty when it passed (or
// has not run for this keyword line).  The glossary lines written before
// it are taken back.
const std::string& keyword_words_refusal();

// The lines the keyword check writes for one keyword line, for a system of
// three atoms with the translation vectors `molkst_c::id` (used to make the
// keyword list).
std::vector<std::string> glossary_of(std::string_view keywords);

}  // namespace karvo
