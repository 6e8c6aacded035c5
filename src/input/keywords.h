// The keyword check: the glossary line of every keyword used, the
// conflicts between keywords, and the report of words nobody recognises.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"

namespace karvo {

// Glossary and check of the keyword line (the four groups below, in order).
void wrtkey();
// Whether `word` occurs in allkey; if so every occurrence is blanked with
// the value that follows it ("EPS=78.4", "GNORM = 0.01").
bool myword(std::string& allkey, std::string_view word);
// The four groups of the check, each working on the copy allkey.
void wrtcon(std::string& allkey);
void wrtwor(std::string& allkey);
void wrtout(std::string& allkey);
void wrtchk(std::string& allkey);
// The report of what is left in allkey, with the likely keyword of a word
// close to one (last step of wrtchk).
void leftover_check(std::string& allkey);

// Method flags and the PM6 correction name dh, from the keyword line.
void method_flags();

// Keyword searches never look inside a file name given as a keyword value
// (EXTERNAL=, PARAMS=, SETUP=, GEO_REF=, SETPI=), so that a path such as
// /data/UHF/p.txt switches nothing.  find_keyword gives the position
// (1-based) of the first occurrence of word at or after `from` in text
// that does not touch such a name, 0 when there is none; text must be
// aligned with keywrd (keywrd itself, a copy of it, or the scratch line).
int find_keyword(std::string_view text, std::string_view word, int from = 1);
inline bool has_keyword(std::string_view word) { return find_keyword(molkst_c::keywrd, word) > 0; }
// Whether position i (1-based) of keywrd lies inside such a file name.
bool in_file_name(int i);
// Last position of a file name that begins at position v of keywrd: a
// quoted name ends at its closing quote (with quote_then_blank, the first
// quote followed by a blank), any other name before the next blank.
int file_name_end(const std::string& keywrd, int v, bool quote_then_blank);

// Keyword value truncated toward zero, within the range of int (nint,
// in input.h, rounds).
int itrunc(double x);
// Value of a keyword found by `literal` in keywrd: the number after
// `text` when that text begins the keyword's word (" IUPD" with " IUPD=",
// " DMAX" with "DMAX="), otherwise the number after the literal itself.
// Reading after the text keeps digits of a name (STEP1, CUTOF2=) out of
// the value.  0 when the literal is absent.
double keyword_value(std::string_view literal, std::string_view text = {});

// Numbers of the glossary lines: in their field as the format helpers write
// them, or, where the field cannot hold the value, in full after one blank
// (asterisks, or an exponent without its "E", would show a value that was
// not typed).
std::string glossary_I(long long v, int w);
std::string glossary_F(double x, int w, int d);
std::string glossary_G(double x, int w, int d);
// A glossary number that follows a word ("A DAMPING FACTOR OF", "ROOT"):
// one that fills its field is written after a blank, so that it does not
// join the word.
std::string after_word(const std::string& number);

// One line of the output file.
inline void put(std::string_view text) { files::write_line(chanel_c::iw, text); }
// Glossary line of a keyword that needs no value: written when myword
// finds the literal.
inline bool glossary(std::string& allkey, std::string_view word, std::string_view text) {
  if (!myword(allkey, word)) return false;
  put(text);
  return true;
}
// A table of such keywords, tested in order.
struct Gloss {
  std::string_view word;
  std::string_view text;
};
template <std::size_t N>
void glossary(std::string& allkey, const Gloss (&rows)[N]) {
  for (const Gloss& r : rows) glossary(allkey, r.word, r.text);
}

}  // namespace karvo
