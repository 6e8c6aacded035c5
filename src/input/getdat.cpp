#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

constexpr int data_unit = 7;
constexpr std::size_t max_comments = 10000;
// Longest extension added to the job name (".temp").
constexpr int longest_extension = 5;

void to_screen_pieces(const std::string& name) {
  int n = len_trim(name);
  for (int first : {161, 81, 1}) {
    if (first > n) continue;
    int last = first == 161 ? 241 : first + 79;
    to_screen(files::printable(sub(name, first, std::min(last, n))));
  }
}

// Open the output file for a message written before the job driver opens it.
void open_output_for_message() {
  if (!files::is_open(chanel_c::iw)) files::open_unit(chanel_c::iw, chanel_c::output_fn, "unknown");
}

void usage_text(int unit) {
  files::write_line(unit, " KARVO: semi-empirical molecular orbital calculations.");
  files::write_line(unit, " KARVO takes one argument, the name of the data set to run, for example");
  files::write_line(unit, "    karvo water.kar");
  files::write_line(unit, " The results are written to the file of the same name ending .out");
  files::write_line(unit, " Options: -h or --help prints this text, --version the version.");
  web_message(unit, "running_karvo.html");
}

void usage() {
  const std::string first = " KARVO: semi-empirical molecular orbital calculations.";
  usage_text(0);
  karend(first);
  note_input_unreadable();
  // Waiting for a reply only makes sense with someone at a terminal: a
  // queued job with an open standard input would wait for ever.
  if (::isatty(0) != 1) return;
  files::write_line(0, " Press (return) to continue");
  std::string reply;
  files::read_line(5, reply);  // end of input is as good as a reply
}

// Options of the command line; true when the argument was one (the run
// then ends, having written no file).
bool command_option(const std::string& arg) {
  if (arg.empty() || arg[0] != '-') return false;
  if (arg == "-h" || arg == "--help") {
    usage_text(6);
  } else if (arg == "--version") {
    files::write_line(6, "KARVO2009 (Version: " + trim(molkst_c::verson) + ")");
  } else {
    files::write_line(0, " Unknown option \"" + files::printable(arg) + "\"");
    usage_text(0);
    karend("Unknown option");
    note_input_unreadable();
  }
  files::flush_unit(6);
  return true;
}

// Where the extension of the data set's file name ends (1-based, the last
// of its four characters), or 0: only the file name's own last suffix
// counts, not a dot in a folder's name.
int known_extension(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || dot < start || name.size() - dot != 4) return 0;
  const std::string ext = upper(name.substr(dot));
  return ext == ".KAR" || ext == ".DAT" || ext == ".ARC" ? static_cast<int>(dot) + 4 : 0;
}

// In a "DATA=" name: the end of the first ".KAR", ".DAT" or ".ARC" that
// ends a word (what follows is not part of the name), or 0.
int extension_ending_word(const std::string& name) {
  const std::string up = upper(name);
  for (std::size_t i = 0; i + 4 <= up.size(); ++i) {
    const std::string e = up.substr(i, 4);
    if ((e == ".KAR" || e == ".DAT" || e == ".ARC") && (i + 4 == up.size() || up[i + 4] == ' '))
      return static_cast<int>(i) + 4;
  }
  return 0;
}

// Takes hold of the job name for this run; false (with the message said)
// when another run holds it or the output file cannot be made.
bool hold_job_name() {
  const std::string out = trim(chanel_c::output_fn);
  const int st = files::hold_job(out);
  if (st == 0) return true;
  std::string t;
  if (st == 7) {
    t = "Job \"" + files::printable(trim(molkst_c::jobnam)) +
        "\" is already running: a second run of it does not start.";
    files::write_line(0, " " + t);
    files::write_line(0, "    Wait for the first run to end, or copy the data set to another name.");
  } else {
    t = "The output file \"" + files::printable(out) + "\" cannot be written" +
        (st == 2 ? " (permission denied)" : "") + ": the run does not start.";
    files::write_line(0, " " + t);
    files::write_line(0, "    Run KARVO in a folder where you may write, or correct the fault, and re-submit.");
  }
  to_screen(" " + t);
  karend(t);
  return false;
}

// Expand tabs to 8-column stops, at most 400 columns.
std::string expand_tabs(const std::string& in) {
  std::string out;
  out.reserve(in.size());
  for (char ch : in) {
    if (ch == '\t') {
      std::size_t next = (out.size() / 8 + 1) * 8;
      if (next > 400) next = 400;
      out.resize(next, ' ');
    } else if (out.size() < 400) {
      out.push_back(ch);
    }
  }
  return out;
}

// The working copy of the data set cannot be written: said in the output
// and on the standard error stream; the copy goes, and the job ends.
void working_copy_unwritable(int ir, int iw) {
  const std::string t = " The run-time temporary file \"" + trim(chanel_c::input_fn) + "\" cannot be written to.";
  open_output_for_message();
  files::write_line(iw, t);
  for (int k = 0; k < 3; ++k) files::write_line(0, "");
  files::write_line(0, std::string(10, ' ') + t);
  to_screen(t);
  files::close_unit(ir, true);  // a failed intake leaves no working copy behind
  karend(t);
}

bool ends_in_plus(const std::string& s) {
  int e = len_trim(s);
  return e > 0 && s[e - 1] == '+';
}

}  // namespace

void getdat(int ir, int iw) {
  using molkst_c::jobnam;
  using molkst_c::natoms;
  natoms = 0;
  forget_cut_lines();
  to_screen("To_file: getdat");
  if (program_argc < 2 || program_argv == nullptr) {
    usage();
    return;
  }
  std::string arg = program_argv[1];
  if (program_argc > 2) {
    // One data set a run: a second name is refused rather than passed over.
    files::write_line(0, " KARVO runs one data set at a time: \"" + files::printable(program_argv[2]) +
                             "\" and any name after it were not run");
    usage_text(0);
    karend("More than one argument");
    note_input_unreadable();
    return;
  }
  if (command_option(arg)) return;
  while (!arg.empty()) {
    unsigned char c = static_cast<unsigned char>(arg.back());
    if (c >= 40 && c <= 125) break;
    arg.pop_back();
  }
  natoms = 1;
  if (static_cast<int>(arg.size()) + longest_extension > 241 || arg.size() > 240) {
    std::string t = "The job name is too long: a job name may have at most " +
                    std::to_string(241 - longest_extension) + " characters";
    files::write_line(0, " " + t);
    karend(t);
    natoms = 0;
    return;
  }
  jobnam = fixed(arg, 240);

  // Extension and existence.
  const int ext_end = known_extension(trim(jobnam));
  const bool archive = ext_end > 0 && upper(sub(jobnam, ext_end - 3, ext_end)) == ".ARC";
  std::string file;
  if (ext_end > 0) {
    file = trim(jobnam);
    blank(jobnam, ext_end - 3, ext_end);
  } else {
    std::string bare = trim(jobnam);
    bool bare_ok = files::file_exists(bare);
    if (bare_ok) {
      int st = files::open_to_read(data_unit, bare);
      if (st == 2) bare_ok = false;
      files::close_unit(data_unit);
    }
    if (bare_ok)
      file = bare;
    else if (files::file_exists(bare + ".kar"))
      file = bare + ".kar";
    else if (files::file_exists(bare + ".dat"))
      file = bare + ".dat";
  }
  init_filenames();
  const bool held = hold_job_name();
  if (file.empty() || !files::path_exists(file)) {
    std::string t = " The input data file \"" + trim(jobnam) + "\" does not exist.";
    if (held) {
      open_output_for_message();
      files::write_line(iw, t);
    }
    for (int k = 0; k < 3; ++k) files::write_line(0, "");
    files::write_line(0, std::string(10, ' ') + t);
    to_screen(t);
    karend("The input data file does not exist");
    note_input_unreadable();
    return;
  }
  if (!held) {
    natoms = 0;
    return;
  }

  std::vector<std::string> comments;
  std::string working;  // the working copy's name
  bool collect = true;
  std::set<std::string> visited;
  int nlines = 0;
  for (;;) {
    // File loop.
    to_screen("Preparing to read the following KARVO file: ");
    to_screen_pieces(fixed(file, 241));
    chanel_c::job_fn = fixed(file, 241);
    if (!visited.insert(file).second) {  // a DATA= chain that comes back
      open_output_for_message();
      files::write_line(iw, " INPUT FILE MISSING OR EMPTY");
      files::close_unit(ir, true);  // a failed intake leaves no working copy behind
      karend("INPUT FILE MISSING OR EMPTY");
      note_input_unreadable();
      return;
    }
    if (files::open_to_read(data_unit, file) != 0) {
      std::string name = files::printable(trim(chanel_c::job_fn));
      files::write_line(0, "");
      files::write_line(0, "");
      files::write_line(0, std::string(10, ' ') + " Data file: '" + name + "' exists, but it cannot be opened.");
      files::write_line(0, "");
      files::write_line(0, "");
      to_screen(" File '" + name + "' cannot be opened");
      files::close_unit(ir, true);  // a failed intake leaves no working copy behind
      karend(" File '" + name + "' cannot be opened");
      note_input_unreadable();
      return;
    }
    init_filenames();
    // The working copy has a name of its own, made new, so that it can
    // meet no other file (a data file, a link, a copy of another run).
    if (working.empty()) {
      if (files::open_unique(ir, trim(jobnam), ".temp", working) != 0) {
        std::string name = trim(chanel_c::input_fn);
        files::write_line(0, " The working copy of the data set, \"" + files::printable(name) +
                                 "...\", cannot be created: the run does not start.");
        files::write_line(0, "    Run KARVO in a folder where you may write, and re-submit.");
        to_screen(" The file'" + name + "' is busy");
        to_screen(" Correct this problem, and re-submit job");
        karend(" Temporary file '" + name + "' is unavailable for use");
        files::close_unit(data_unit);
        return;
      }
    }
    // (Its six random characters may take the name past the width of the
    // other names.)
    chanel_c::input_fn = fixed(working, std::max<std::size_t>(241, working.size()));
    files::rewind_unit(ir);
    files::endfile_unit(ir);
    files::rewind_unit(ir);
    files::rewind_unit(data_unit);

    std::string buf;
    if (archive) {
      bool found = false;
      while (files::read_line(data_unit, buf) == 0) {
        if (contains(buf, "FINAL GEOMETRY OBTAINED") || contains(buf, "GEOMETRY IN CARTESIAN COORDINATE") ||
            contains(buf, "GEOMETRY IN KARVO Z-MATRIX")) {
          found = true;
          break;
        }
      }
      if (!found) {
        files::write_line(0, "The data set was defined as an ARC file");
        files::write_line(0, "but it does not appear to an archive file");
        files::write_line(0, "An attempt will be made to read it as a normal data set");
        files::rewind_unit(data_unit);
      }
    }

    molkst_c::ncomments = 0;
    nlines = 0;
    std::string next_file;
    bool data_line = false;
    bool failed = false;
    std::string whole;  // the line as written
    while (files::read_line(data_unit, whole) == 0) {
      buf = fixed(whole, 241);
      ++nlines;
      if (nlines == 1) {
        int p = index(upper(buf), "DATA=");
        // A data file of a single line is always taken as a pointer line.
        std::string probe;
        bool single = false;
        {
          // Look ahead: is there a second line?
          int st = files::read_line(data_unit, probe);
          if (st == 0)
            files::backspace_unit(data_unit);
          else
            single = true;
        }
        if (p > 0 || single) {
          data_line = true;
          int e = len_trim(buf);
          std::string name = p > 0 ? sub(buf, p + 5, e) : std::string();
          // Continuation lines of the name.
          for (int part = 0; part < 2 && ends_in_plus(name); ++part) {
            std::string cont;
            if (files::read_line(data_unit, cont, 120) != 0) {
              failed = true;
              break;
            }
            ++nlines;
            // the character before the "+" and the "+" are replaced by the next line
            int k = len_trim(name);
            name = sub(name, 1, k - 2) + trim(cont);
          }
          if (failed) break;
          if (const int q = extension_ending_word(name); q > 0) name = sub(name, 1, q);
          for (auto& ch : name)
            if (ch == '\\') ch = '/';
          for (auto& ch : jobnam)
            if (ch == '\\') ch = '/';
          name = trim_both(name);
          if (index(name, "/") == 0) {
            std::string t = "INPUT FILE PATH MUST BE DEFINED IN \"DATA=<file plus path>\" ";
            // Said on the standard error stream too: nothing else tells the user.
            files::write_line(0, " " + t);
            files::close_unit(ir, true);  // a failed intake leaves no working copy behind
            karend(t);
            note_input_unreadable();
            files::close_unit(data_unit);
            return;
          }
          to_screen("Preparing to read the following KARVO file: ");
          to_screen("  ");
          std::string quoted = "'" + files::printable(name) + "'";
          for (std::size_t i = 0; i < quoted.size(); i += 80) to_screen(quoted.substr(i, 80));
          to_screen("  ");
          next_file = name;
          break;
        }
      }
      if (buf[0] == '*') {
        if (collect && comments.size() < max_comments) comments.push_back(fixed(buf, 80));
        if (collect) ++molkst_c::ncomments;
        continue;
      }
      std::string out = fixed(expand_tabs(buf), 241);
      // the keyword reader refuses a keyword line that loses its end
      if (len_trim(whole) > 241 && len_trim(expand_tabs(whole)) > 241) note_cut_line(files::position(ir), whole);
      if (files::write_line(ir, out) != 0) {
        working_copy_unwritable(ir, iw);
        files::close_unit(data_unit);
        return;
      }
      collect = false;
    }
    if (failed) {
      files::close_unit(data_unit);
      open_output_for_message();
      files::write_line(iw, " INPUT FILE MISSING OR EMPTY");
      files::close_unit(ir, true);  // a failed intake leaves no working copy behind
      karend("INPUT FILE MISSING OR EMPTY");
      note_input_unreadable();
      return;
    }
    if (data_line) {
      files::close_unit(data_unit);
      file = next_file;
      continue;
    }
    break;
  }

  // End of the data file.
  if (molkst_c::ncomments > static_cast<int>(max_comments)) molkst_c::ncomments = static_cast<int>(max_comments);
  common_arrays_c::all_comments.allocate(molkst_c::ncomments + 3);
  for (auto& c : common_arrays_c::all_comments) c = std::string(80, ' ');
  for (int i = 1; i <= molkst_c::ncomments; ++i) common_arrays_c::all_comments(i) = comments[i - 1];
  // The tail of the copy still in the stream's buffer reaches the file
  // here: a copy cut short (a full disk, a file-size limit) would be read
  // as a shorter data set.
  if (files::write_line(ir, "") != 0 || !files::flush_unit(ir)) {
    working_copy_unwritable(ir, iw);
    files::close_unit(data_unit);
    return;
  }
  files::rewind_unit(ir);
  if (nlines < 3) {
    open_output_for_message();
    files::write_line(iw, " INPUT FILE MISSING OR EMPTY");
    files::close_unit(ir, true);  // a failed intake leaves no working copy behind
    karend("INPUT FILE MISSING OR EMPTY");
    note_input_unreadable();
    files::close_unit(data_unit);
    return;
  }
  natoms = nlines;
  files::close_unit(data_unit);
}

}  // namespace karvo
