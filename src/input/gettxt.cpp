#include <algorithm>
#include <map>
#include <string>

#include "input/input.h"
#include "input/keyword_names.h"
#include "input/keywords.h"
#include "input/readmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;
const std::string null_text = fixed("    NULL  ", 241);

// Whether the keyword line of the last data set read held AUX (the data-set
// reader blanks keywrd before each read, so it is remembered here).
bool last_had_aux = false;

// The keyword text of the current data set with its case kept (see as_typed).
std::string typed_text;

// The width of the keyword line.
constexpr int width = 241;

// Why the keyword text read last would lose characters (see Keywords).
std::string line_fault;

// The last line read, as long as it was written.
std::string last_line;

// Lines of the data file cut in the working copy, by their offset there.
std::map<long, std::string> cut_lines;

// Read the next line of the working copy, 241 characters wide.
bool next_line(std::string& s) {
  const long at = cut_lines.empty() ? -1 : files::position(chanel_c::ir);
  if (files::read_line(chanel_c::ir, s, width) != 0) return false;
  const auto cut = cut_lines.find(at);
  last_line = cut != cut_lines.end() ? cut->second : s;
  return true;
}

// The word of t that holds position p (1-based), or the first word after it.
std::string word_at(const std::string& t, int p) {
  const int n = len_trim(t);
  int a = std::min(p, n);
  while (a > 1 && t[a - 2] != ' ') --a;
  while (a <= n && t[a - 1] == ' ') ++a;
  int b = a;
  while (b <= n && t[b - 1] != ' ') ++b;
  const std::string w = files::printable(t.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a)));
  return w.size() > 40 ? w.substr(0, 40) + "..." : w;  // a word of a binary file stays readable
}

void upcase_all(std::string& s) { upcase(s, len_trim(s)); }

// The keyword line being built, and a copy of it with the case as typed
// (file names are taken from it).  Both are edited at the same positions.
struct Keywords {
  std::string cased;
  // Keyword lines read so far, and why the keyword text would lose
  // characters other than blanks (empty while it loses none).
  int lines = 1;
  std::string too_long;
  // The line just read (last_line), when it is longer than the `room`
  // characters kept of it; the advice ends the message.
  void check_line(std::string_view what,
                  std::string_view advice = "write fewer blanks, or go on on the next line after \" +\"",
                  int room = width) {
    const int n = len_trim(last_line);
    if (too_long.empty() && n > room)
      too_long = std::string(what) + " is " + std::to_string(n) + " characters long; only " + std::to_string(room) +
                 " are read, and " + word_at(last_line, room + 1) + " would be cut; " + std::string(advice);
  }
  // A comment or title line: it is printed after a blank, which takes one
  // place of the line when it does not begin with one.
  void check_title(std::string_view what) {
    check_line(what, "shorten it", !last_line.empty() && last_line[0] == ' ' ? width : width - 1);
  }
  // The keyword text with `text` from position `at` on, when it is longer
  // than the line.
  void check_joined(int at, const std::string& text) {
    const std::string joined = sub(keywrd, 1, at - 1) + text;
    const int n = len_trim(joined);
    if (!too_long.empty() || n <= width) return;
    const std::string which = lines == 2 ? "lines 1 and 2" : "lines 1 to " + std::to_string(lines);
    too_long = "Keyword " + which + " joined are " + std::to_string(n) + " characters long; only " +
               std::to_string(width) + " are read, and " + word_at(joined, width + 1) +
               " would be cut; write fewer blanks or fewer keywords";
  }
  // Blanks next to "=" go, in both copies, so that every keyword reads its
  // value alike: CHARGE = 1, CHARGE =1 and CHARGE= 1 are CHARGE=1.  A quoted
  // file name keeps its own.
  void close_up_equals() {
    bool quoted = false;
    for (int i = 1; i <= len_trim(keywrd); ++i) {
      const char c = keywrd[i - 1];
      if (c == '"') quoted = !quoted;
      if (quoted || c != '=') continue;
      int a = i;
      while (a > 1 && keywrd[a - 2] == ' ') --a;
      remove(a, i - 1);
      i = a;
      int b = i + 1;
      while (b <= len_trim(keywrd) && keywrd[b - 1] == ' ') ++b;
      if (b > i + 1 && !keyword_after(b)) remove(i + 1, b - 1);
    }
  }
  // Whether a keyword begins at position b: it is never taken for the value
  // of an "=" before it (CHARGE= 1SCF is CHARGE= without a value).
  static bool keyword_after(int b) {
    int e = b;
    while (e <= len_trim(keywrd) && std::string_view(" =(,").find(keywrd[e - 1]) == std::string_view::npos) ++e;
    return known_keyword(sub(keywrd, b, e - 1));
  }
  // Characters i..j taken out of both, the line filled up with blanks.
  void remove(int i, int j) {
    if (j < i) return;
    for (std::string* t : {&keywrd, &cased}) {
      if (static_cast<int>(t->size()) < j) continue;
      const std::size_t n = t->size();
      t->erase(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(j - i + 1));
      t->resize(n, ' ');
    }
  }
  // Blank characters i..j in both.
  void blank_both(int i, int j) {
    blank(keywrd, i, j);
    blank(cased, i, j);
  }
  // Append a line after one blank; the appended part is upper-cased in keywrd.
  void append(const std::string& l) {
    const int at = len_trim(keywrd) + 2;
    std::string up = l;
    upcase_all(up);
    check_joined(at, trim(up));
    set_sub(keywrd, at, 241, trim(up));
    set_sub(cased, at, 241, trim(l));
  }
  // Place a line from position `at` on.
  void place(int at, const std::string& l) {
    check_joined(at, trim(l));
    set_sub(keywrd, at, 241, trim(l));
    set_sub(cased, at, 241, trim(l));
  }
  // The file name after "SETUP=" at position p, case kept: quoted (a name
  // with blanks) or up to the next blank; `end` is its last position.
  std::string setup_name(int p, int& end) const {
    const int start = p + 6;
    end = start > len_trim(keywrd) ? start - 1 : file_name_end(keywrd, start, false);
    return unquoted(sub(cased, start, end));
  }
};

// A refused keyword line: the rest of the data set's text lines (further
// keyword lines, the two title lines) are passed over, so that the reader
// can go on from the geometry.
void pass_text_lines(int further_keyword_lines) {
  std::string l;
  for (int k = 0; k < further_keyword_lines; ++k)
    if (!next_line(l) || index(l, " + ") == 0) break;
  next_line(l);
  next_line(l);
}

void setup_failure(const std::string& file, bool long_report) {
  const std::string name = files::printable(file);
  files::write_line(chanel_c::iw, " SETUP FILE MISSING, EMPTY OR CORRUPT");
  files::write_line(chanel_c::iw, " (Setup file name: '" + trim(name) + "')");
  if (long_report) {
    files::write_line(0, "");
    files::write_line(0, "");
    files::write_line(0, std::string(30, ' ') + " SETUP FILE MISSING, EMPTY OR CORRUPT");
    files::write_line(0, "   (An attempt was made to open the Setup file named: '" + trim(name) + "')");
    files::write_line(0, "");
    files::write_line(0, "");
  }
  // The failure counts as past the first data set; the counter never goes
  // back (a routine that saw a later calculation would take the next one
  // for its own and keep its settings, such as the C.I. active space).
  numcal = std::max(numcal, 2);
  karend("SETUP FILE MISSING, EMPTY OR CORRUPT");
  pass_text_lines(0);
}

// The first line of the open SETUP file, 241 characters wide.
bool read_setup_line(Keywords& k, std::string& l) {
  if (files::read_line(chanel_c::isetup, l) != 0) return false;
  last_line = l;
  k.check_line("The line of the SETUP file");
  l.resize(width, ' ');
  return true;
}

// SETUP on a continuation line: append the file's first line when there is
// one.  The file is only read; a missing file adds nothing.
void setup_on_continuation(Keywords& k, bool replace_refkey2) {
  std::string name;
  int p = find_keyword(keywrd, "SETUP=");
  if (p > 0) {
    int end = 0;
    name = k.setup_name(p, end);
    k.blank_both(p, end);
  } else {
    p = find_keyword(keywrd, "SETUP");
    name = "SETUP";
    k.blank_both(p, p + 4);
  }
  std::string l;
  if (files::open_to_read(chanel_c::isetup, file_to_read(name)) == 0) {
    files::rewind_unit(chanel_c::isetup);
    const bool got = read_setup_line(k, l);
    files::close_unit(chanel_c::isetup);
    if (got) {
      k.append(l);
      if (replace_refkey2) refkey(2) = fixed(l, 241);
    }
  }
  upcase_all(keywrd);
}

void end_of_input(bool previous_had_aux) {
  readmo_c::end_of_input = true;
  if (numcal < 2) {
    files::write_line(chanel_c::iw, " ERROR IN READ OF FIRST THREE LINES");
    karend(" ERROR IN READ OF FIRST THREE LINES");
    return;
  }
  if (index(keywrd, "OLDGEO") > 0) return;
  if (previous_had_aux) keywrd = fixed(" AUX", 241);
  karend_as_asked("JOB ENDED NORMALLY");
}

// The comment and title lines (the title alone after a keyword line
// continued by "&"); one longer than the line is refused as a keyword line
// is, not cut.
bool read_titles(Keywords& k, bool comment) {
  std::string l;
  if (comment) {
    if (!next_line(l)) return false;
    k.check_title("The comment line");
    koment = l;
  }
  if (!next_line(l)) return false;
  k.check_title("The title line");
  title = l;
  return true;
}

}  // namespace

void reset_keyword_memory() { last_had_aux = false; }

std::string as_typed(std::string_view piece) {
  const std::string want = upper(piece);
  const std::size_t n = want.size();
  if (n == 0 || typed_text.size() < n) return std::string(piece);
  // (upcase also turns tabs into blanks)
  const auto same = [](char typed, char up) { return (typed == '\t' ? ' ' : to_upper(typed)) == up; };
  for (std::size_t p = 0; p + n <= typed_text.size(); ++p) {
    std::size_t j = 0;
    while (j < n && same(typed_text[p + j], want[j])) ++j;
    if (j == n) return typed_text.substr(p, n);
  }
  return std::string(piece);
}

std::string file_to_read(std::string_view typed) {
  const std::string data_file = trim(chanel_c::job_fn), up = upper(typed);
  for (const std::string& name : {beside(data_file, typed), beside(data_file, up), std::string(typed), up})
    if (files::path_exists(name)) return name;
  return beside(data_file, typed);
}

void note_cut_line(long offset, const std::string& line) { cut_lines[offset] = line; }
void forget_cut_lines() { cut_lines.clear(); }

std::string take_keyword_line_fault() {
  std::string f;
  f.swap(line_fault);
  return f;
}

void gettxt() {
  line_fault.clear();
  koment = null_text;
  title = null_text;
  for (int i = 1; i <= 6; ++i) refkey(i) = null_text;
  const bool previous_had_aux = last_had_aux || index(keywrd, "AUX") > 0;
  readmo_c::end_of_input = false;
  std::string l;
  typed_text.clear();
  if (!next_line(l)) return end_of_input(previous_had_aux);
  refkey(1) = l;
  keywrd = l;
  typed_text = l;
  Keywords k{l, 1, {}};
  k.check_line("Keyword line 1");
  upcase_all(keywrd);
  k.close_up_equals();  // before SETUP= is looked for

  // Default SETUP file: in the data file's folder.
  const std::string default_setup = file_to_read("SETUP");

  bool ok = true;
  if (find_keyword(keywrd, "SETUP") > 0) {
    // SETUP on the first line; " +" and "&" are then not continuation marks.
    std::string name;
    int p = find_keyword(keywrd, "SETUP=");
    if (p > 0) {
      int end = 0;
      name = k.setup_name(p, end);
      k.blank_both(p, end);
    } else {
      name = default_setup;
      p = find_keyword(keywrd, "SETUP");
      k.blank_both(p, p + 5);
    }
    const std::string file = file_to_read(name);
    if (!files::file_exists(file)) return setup_failure(name, true);
    if (files::open_to_read(chanel_c::isetup, file) != 0) {
      // Said in the output too: nothing else there would tell why the job ended.
      const std::string t = "COULD NOT OPEN SETUP FILE: " + files::printable(trim(name));
      files::write_line(chanel_c::iw, " " + t);
      karend(t);
      pass_text_lines(0);
      return;
    }
    std::string s;
    const int st = read_setup_line(k, s) ? 0 : 1;
    files::close_unit(chanel_c::isetup);
    if (st != 0) return setup_failure(name, false);
    k.append(s);
    refkey(1) = fixed(trim(keywrd), 241);
    refkey(2) = null_text;
    if (len_trim(s) == 0) return setup_failure(name, false);
    ok = read_titles(k, true);
  } else if (index(sub(keywrd, 1, len_trim(keywrd)), " +") > 0) {
    // Continued with " +".
    int p = index(keywrd, " +");
    k.blank_both(p, p + 1);
    if (!next_line(l)) return end_of_input(previous_had_aux);
    refkey(2) = l;
    k.lines = 2;
    k.check_line("Keyword line 2");
    const int from = len_trim(keywrd) + 1;  // the blank before the appended part
    k.append(l);
    if (find_keyword(keywrd, "SETUP") > 0) {
      setup_on_continuation(k, true);
    } else if (index(sub(keywrd, from), " +") > 0) {
      if (!next_line(l)) return end_of_input(previous_had_aux);
      refkey(3) = l;
      k.lines = 3;
      k.check_line("Keyword line 3");
      if (index(l, " + ") > 0) {
        files::write_line(chanel_c::iw, " A maximum of three lines of keywords are allowed.");
        files::write_line(chanel_c::iw, " On the third line of keywords is a '+' sign, implying more lines of keywords.");
        files::write_line(chanel_c::iw, " Remove the '+' sign from the third line of keywords, and re-run.");
        web_message(chanel_c::iw, "plus.html");
        karend(" A maximum of three lines of keywords are allowed.");
        pass_text_lines(3);
        return;
      }
      const int q = index(keywrd, " +");
      k.blank_both(q, q + 1);
      k.append(l);
      upcase_all(keywrd);
    }
    ok = read_titles(k, true);
  } else if (index(keywrd, "&") > 0) {
    // Continued with "&": the second line is keywords, not a comment.
    const int p = index(keywrd, "&");
    const int first_end = len_trim(keywrd);
    k.blank_both(p, p);
    if (!next_line(l)) return end_of_input(previous_had_aux);
    refkey(2) = l;
    k.lines = 2;
    k.check_line("Keyword line 2");
    k.append(l);
    upcase_all(keywrd);
    if (find_keyword(keywrd, "SETUP") > 0) {
      setup_on_continuation(k, false);
      ok = read_titles(k, false);
    } else if (index(sub(keywrd, first_end), "&") > 0) {
      if (!next_line(l)) return end_of_input(previous_had_aux);
      refkey(3) = l;
      k.lines = 3;
      k.check_line("Keyword line 3");
      // the third line goes in from the last non-blank character on
      k.place(len_trim(keywrd), l);
      upcase_all(keywrd);
    } else {
      ok = read_titles(k, false);
    }
  } else {
    ok = read_titles(k, true);
  }
  if (!ok) return end_of_input(previous_had_aux);
  // the keyword check refuses the data set, after its geometry is read
  line_fault = k.too_long;
  k.close_up_equals();
  typed_text = k.cased;  // file names are taken from it as closed up
  upcase(keywrd, 241);
  last_had_aux = index(keywrd, "AUX") > 0;
}

void wrttxt(int unit) {
  for (int i = 1; i <= 6; ++i) {
    if (index(refkey(i), " NULL") > 0) break;
    std::string t = files::printable(trim(refkey(i)));
    files::write_line(unit, t.empty() ? " " : t);
  }
  if (index(koment, " NULL ") == 0) files::write_line(unit, files::printable(trim(koment)));
  if (index(title, " NULL ") == 0) files::write_line(unit, files::printable(trim(title)));
}

}  // namespace karvo
