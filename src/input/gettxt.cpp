#include <string>

#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;
const std::string null_text = fixed("    NULL  ", 241);

// Read the next line of the working copy, 241 characters wide.
bool next_line(std::string& s) { return files::read_line(chanel_c::ir, s, 241) == 0; }

void upcase_all(std::string& s) { upcase(s, len_trim(s)); }

void setup_failure(const std::string& name, bool long_report) {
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
  numcal = 2;
  karend("SETUP FILE MISSING, EMPTY OR CORRUPT");
}

// Text after "SETUP=" up to the next blank, from the case-kept copy.
std::string setup_name(const std::string& cased, int pos) {
  int start = pos + 6;
  int end = index_from(cased, " ", start);
  if (end == 0) end = static_cast<int>(cased.size()) + 1;
  return sub(cased, start, end - 1);
}

// SETUP on a continuation line: append the file's first line when there is one.
// The file is only read; a missing file adds nothing.
void setup_on_continuation(std::string& cased, bool replace_refkey2) {
  std::string name;
  int p = index(keywrd, "SETUP=");
  if (p > 0) {
    name = setup_name(cased, p);
    blank(keywrd, p, p + 5 + len_trim(name));
  } else {
    p = index(keywrd, "SETUP");
    name = "SETUP";
    if (p > 0) blank(keywrd, p, p + 4);
  }
  std::string l;
  if (files::file_exists(name) && files::open_unit(chanel_c::isetup, name, "old", "formatted", "asis", "read") == 0) {
    files::rewind_unit(chanel_c::isetup);
    if (files::read_line(chanel_c::isetup, l, 241) == 0) {
      files::close_unit(chanel_c::isetup);
      append_fixed(keywrd, l, 241);
      if (replace_refkey2) refkey(2) = fixed(l, 241);
    } else {
      files::close_unit(chanel_c::isetup);
    }
  }
  upcase_all(keywrd);
}

void end_of_input(bool previous_had_aux) {
  if (numcal < 2) {
    files::write_line(chanel_c::iw, " ERROR IN READ OF FIRST THREE LINES");
    karend(" ERROR IN READ OF FIRST THREE LINES");
    return;
  }
  if (index(keywrd, "OLDGEO") > 0) return;
  if (previous_had_aux) keywrd = fixed(" AUX", 241);
  karend("JOB ENDED NORMALLY");
}

}  // namespace

void gettxt() {
  koment = null_text;
  title = null_text;
  for (int i = 1; i <= 6; ++i) refkey(i) = null_text;
  const bool previous_had_aux = index(keywrd, "AUX") > 0;
  std::string l;
  if (!next_line(l)) return end_of_input(previous_had_aux);
  refkey(1) = l;
  keywrd = l;
  std::string cased = l;
  upcase_all(keywrd);

  // Default SETUP file: in the directory of the working file.
  std::string dir;
  {
    std::string in = trim(chanel_c::input_fn);
    int k = std::max(index_back(in, "/"), index_back(in, "\\"));
    dir = k > 0 ? in.substr(0, static_cast<std::size_t>(k)) : std::string();
  }
  std::string default_setup = dir.size() >= 3 ? dir + "SETUP" : "SETUP";

  if (index(refkey(1), "SETUP") > 0 || index(keywrd, "SETUP") > 0) {
    // SETUP on the first line.
    std::string name;
    int p = index(keywrd, "SETUP=");
    if (p > 0) {
      name = setup_name(cased, p);
      blank(keywrd, p, p + 5 + len_trim(name));
    } else {
      name = default_setup;
      p = index(keywrd, "SETUP");
      blank(keywrd, p, p + 5);
    }
    if (!files::file_exists(name)) return setup_failure(name, true);
    if (files::open_unit(chanel_c::isetup, name, "old", "formatted", "asis", "read") != 0) {
      karend("COULD NOT OPEN SETUP FILE: " + trim(name));
      return;
    }
    std::string s;
    int st = files::read_line(chanel_c::isetup, s, 241);
    files::close_unit(chanel_c::isetup);
    if (st != 0) return setup_failure(name, false);
    upcase_all(s);
    append_fixed(keywrd, s, 241);
    refkey(1) = fixed(trim(keywrd), 241);
    refkey(2) = null_text;
    if (len_trim(s) == 0) return setup_failure(name, false);
    if (!next_line(l)) return end_of_input(previous_had_aux);
    koment = l;
    if (!next_line(l)) return end_of_input(previous_had_aux);
    title = l;
  } else if (index(sub(keywrd, 1, len_trim(keywrd)), " +") > 0) {
    // Continued with " +".
    int p = index(keywrd, " +");
    blank(keywrd, p, p + 1);
    if (!next_line(l)) return end_of_input(previous_had_aux);
    refkey(2) = l;
    int from = len_trim(keywrd) + 1;  // the blank before the appended part
    std::string part = l;
    upcase_all(part);
    append_fixed(keywrd, part, 241);
    cased = fixed(trim(cased) + " " + trim(l), 241);
    if (index(keywrd, "SETUP") > 0) {
      setup_on_continuation(cased, true);
    } else if (index(sub(keywrd, from), " +") > 0) {
      if (!next_line(l)) return end_of_input(previous_had_aux);
      refkey(3) = l;
      if (index(l, " + ") > 0) {
        files::write_line(chanel_c::iw, " A maximum of three lines of keywords are allowed.");
        files::write_line(chanel_c::iw, " On the third line of keywords is a '+' sign, implying more lines of keywords.");
        files::write_line(chanel_c::iw, " Remove the '+' sign from the third line of keywords, and re-run.");
        web_message(chanel_c::iw, "plus.html");
        karend(" A maximum of three lines of keywords are allowed.");
        return;
      }
      int q = index(keywrd, " +");
      blank(keywrd, q, q + 1);
      append_fixed(keywrd, l, 241);
      upcase_all(keywrd);
    }
    if (!next_line(l)) return end_of_input(previous_had_aux);
    koment = l;
    if (!next_line(l)) return end_of_input(previous_had_aux);
    title = l;
  } else if (index(keywrd, "&") > 0) {
    // Continued with "&": the second line is keywords, not a comment.
    int p = index(keywrd, "&");
    int first_end = len_trim(keywrd);
    keywrd[p - 1] = ' ';
    if (!next_line(l)) return end_of_input(previous_had_aux);
    refkey(2) = l;
    append_fixed(keywrd, l, 241);
    cased = fixed(trim(cased) + " " + trim(l), 241);
    upcase_all(keywrd);
    if (index(keywrd, "SETUP") > 0) {
      setup_on_continuation(cased, false);
      if (!next_line(l)) return end_of_input(previous_had_aux);
      title = l;
    } else if (index(sub(keywrd, first_end), "&") > 0) {
      if (!next_line(l)) return end_of_input(previous_had_aux);
      refkey(3) = l;
      int e = len_trim(keywrd);
      // the third line goes in from the last non-blank character on
      set_sub(keywrd, e, 241, trim(l));
      upcase_all(keywrd);
    } else {
      if (!next_line(l)) return end_of_input(previous_had_aux);
      title = l;
    }
  } else {
    if (!next_line(l)) return end_of_input(previous_had_aux);
    koment = l;
    if (!next_line(l)) return end_of_input(previous_had_aux);
    title = l;
  }
  upcase(keywrd, 241);
}

void wrttxt(int unit) {
  for (int i = 1; i <= 6; ++i) {
    if (index(refkey(i), " NULL") > 0) break;
    std::string t = trim(refkey(i));
    files::write_line(unit, t.empty() ? " " : t);
  }
  if (index(koment, " NULL ") == 0) files::write_line(unit, trim(koment));
  if (index(title, " NULL ") == 0) files::write_line(unit, trim(title));
}

}  // namespace karvo
