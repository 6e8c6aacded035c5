// Input data set and keywords: locating and copying the data set, keyword
// and title lines, reading one data set, file names, and the number and
// keyword-value readers.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modules/array.h"

namespace karvo {

// Locate the data set named on the command line and copy it to the
// working file on channel ir.
void getdat(int ir, int iw);
// A line the intake leaves for the head of the output file (empty: none),
// such as where the archive goes when the data set is the job's archive.
std::string& intake_notice();
// Command-line arguments as the program received them (set by the entry).
inline int program_argc = 0;
inline char** program_argv = nullptr;

// Keyword and title lines of the next data set.
void gettxt();
// File names given as keyword values (SETUP=, SETPI=, EXTERNAL=, PARAMS=,
// GEO_REF=) are looked up and shown as they were typed.  as_typed gives a
// piece of the upper-case keyword line (such as "SETPI=BONDS.TXT") with the
// case it was typed in, found in the keyword text gettxt built with its
// case kept (the SETUP file's line included); the piece itself when that
// text does not hold it.
std::string as_typed(std::string_view piece);
// The file to read for a name as typed in the data file: a relative name
// is taken from the data file's folder first, as typed, then in upper case
// (data sets written for a lookup of the upper-case name); then, as data
// sets written before relied on, from the current folder in the same two
// forms; when none is there, the name in the data file's folder, which
// reports of a missing file name.
std::string file_to_read(std::string_view typed);
// A name written in `file`, as the file system is to take it: a relative
// name is relative to the folder of `file` (the name itself when it is
// absolute or `file` has no folder).
std::string beside(std::string_view file, std::string_view name);
// A file name given as a keyword value without the quotation marks that
// hold a name with blanks ("my file.txt" is my file.txt).
std::string unquoted(std::string_view name);
// Files that keywords of the working copy's data sets name (SETUP=,
// EXTERNAL=, PARAMS=, GEO_REF=, SETPI=, and those that a SETUP file's line
// names), as they are to be read, each with the keyword that names it.
std::vector<std::pair<std::string, std::string>> files_named_by_keywords(int ir);
// Forget the keyword line of the last data set (for drivers that run
// several inputs in one process).
void reset_keyword_memory();
// Why the keyword text that gettxt last read would lose characters other
// than blanks (a line or the joined lines longer than 241 characters); empty
// when it loses none.  Taking it clears it: the keyword check refuses the
// data set with it.
std::string take_keyword_line_fault();
// Lines of the data file that its working copy holds cut to 241 characters
// (more than blanks beyond), by their offset in the copy, as written; the
// keyword reader refuses a keyword line among them.
void note_cut_line(long offset, const std::string& line);
void forget_cut_lines();
// Write the keyword and title lines to a channel.
void wrttxt(int unit);
// Read and check one data set.
void readmo();
// Abandon the rest of a block of the data set: read up to and including
// the next blank line, so that the next data set is read from its start.
void skip_block(int unit);
// The lines of a MICROS block after its heading: n lines, then any further
// lines of occupations alone (the digits 0 and 1 and blanks; a keyword line
// always has a letter), up to the blank line that ends the block (read),
// another line (stepped back over) or the end of the file (`at_end`).
long micros_block_lines(int unit, long n, bool& at_end);
// Steps of readmo built with the keyword check: the calculation heading,
// method flags and keyword glossary; the geometry reports after the path
// points; the closing checks at the end of the data set.
void calculation_heading();
void geometry_reports();
void closing_checks();
// Consistency of the optimisation flags with the coordinate system (a step
// of the geometry reports, after the keyword echo).
void flag_consistency();
// The reference geometry of GEO_REF (a step of readmo after the pi bonds).
void reference_geometry();

// File names of the job from jobnam.
void init_filenames();

// Value of the first number at or after position start (1-based) of text; 0 if none.
double reada(std::string_view text, int start);
// Whether s is a number as written: an optional sign, digits with an
// optional point, an optional exponent (E or D and digits); with `unit` one
// time unit letter (S, M, H, D or W) may follow.
bool written_number(std::string_view s, bool unit = false);
// Whether s is a whole number as written: an optional sign and digits.
bool written_whole(std::string_view s);
// Keyword values.  A value starts right after the "=" or "(" that follows
// the keyword's name (blanks after "=" and one "(" after "=" passed over),
// or right after the "," ";" or ":" that ends the value before it in a
// list, and ends at the next blank, comma, ")", ";" or ":".  `from` is the
// position (1-based) of the blank before the name, of the name, of the "="
// or "(", of the separator, or of the value itself.  The keyword check has
// refused every value that is not a number (or not whole, not finite or out
// of range) before any reader runs.
// Position of the value; 0 when the keyword has none.
int keyword_value_start(std::string_view text, int from);
// Text of the value; empty when the keyword has none.
std::string keyword_value_text(std::string_view text, int from);
// Value of the number written there, as reada reads it; the characters of
// `tail` at its end (a time unit, the "*" of IRC=n*) are not part of it.
// 0 when there is no value or it is not a number.
double keyword_number(std::string_view text, int from, std::string_view tail = {});
// ROOT=n, or ROOT=nLABEL (one digit and a symmetry label, which the keyword
// check has let through): the root, and in `label` the label as written
// (empty for a number).
int keyword_root(std::string_view text, int from, std::string& label);
// Characters first..last of text as a signed decimal number.
double digit(std::string_view text, int first, int last);
// Values of the words among the first n characters of line (tabs and
// commas become blanks in line); at most 40 words.
void nuchar(std::string& line, int n, double* values, int& count);
// Upper-case characters 1..n of text in place (tabs become blanks); the
// file names after EXTERNAL= keep their case.
void upcase(std::string& text, int n);
// Value of option `name` inside the parenthesised keyword opened by `key`.
double wrdkey(std::string_view text, std::string_view key, std::string_view name, double def);
// Nearest integer, halves away from zero, as numbers read from text are
// rounded; values beyond the integer range are held at its ends, NaN gives 0.
// The largest whole number nint gives (and a keyword's whole value may be).
inline constexpr int whole_limit = 2000000000;
inline int nint(double x) {
  if (x != x) return 0;
  if (x <= -whole_limit) return -whole_limit;
  if (x >= whole_limit) return whole_limit;
  return static_cast<int>(std::lround(x));
}

}  // namespace karvo
