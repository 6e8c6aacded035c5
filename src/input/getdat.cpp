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

void usage() {
  const std::string first = " KARVO: semi-empirical molecular orbital calculations.";
  files::write_line(0, first);
  files::write_line(0, " KARVO takes one argument, the name of the data set to run, for example");
  files::write_line(0, "    karvo water.kar");
  files::write_line(0, " The results are written to the file of the same name ending .out");
  web_message(0, "running_karvo.html");
  karend(first);
  files::write_line(0, " Press (return) to continue");
  std::string reply;
  files::read_line(5, reply);  // end of input is as good as a reply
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

bool ends_in_plus(const std::string& s) {
  int e = len_trim(s);
  return e > 0 && s[e - 1] == '+';
}

}  // namespace

void getdat(int ir, int iw) {
  using molkst_c::jobnam;
  using molkst_c::natoms;
  natoms = 0;
  to_screen("To_file: getdat");
  if (program_argc < 2 || program_argv == nullptr) {
    usage();
    return;
  }
  std::string arg = program_argv[1];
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
  std::string up = upper(trim(jobnam));
  int ikar = index(up, ".KAR"), idat = index(up, ".DAT"), iarc = index(up, ".ARC");
  const bool archive = iarc > 0;
  std::string file;
  if (ikar + idat + iarc > 0) {
    file = trim(jobnam);
    blank(jobnam, ikar + idat + iarc, ikar + idat + iarc + 3);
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
  if (file.empty() || !files::path_exists(file)) {
    init_filenames();
    std::string t = " The input data file \"" + trim(jobnam) + "\" does not exist.";
    open_output_for_message();
    files::write_line(iw, t);
    for (int k = 0; k < 3; ++k) files::write_line(0, "");
    files::write_line(0, std::string(10, ' ') + t);
    to_screen(t);
    karend("The input data file does not exist");
    return;
  }

  std::vector<std::string> comments;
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
      return;
    }
    init_filenames();
    files::close_unit(ir);
    if (files::open_unit(ir, chanel_c::input_fn, "unknown") != 0) {
      std::string name = trim(chanel_c::input_fn);
      to_screen(" The file'" + name + "' is busy");
      to_screen(" Correct this problem, and re-submit job");
      karend(" Temporary file '" + name + "' is unavailable for use");
      files::close_unit(data_unit);
      return;
    }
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
    while (files::read_line(data_unit, buf, 241) == 0) {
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
          std::string upn = upper(name);
          for (const char* ext : {".KAR", ".DAT", ".ARC"}) {
            int q = index(upn, ext);
            if (q > 0) {
              name = sub(name, 1, q + 3);
              break;
            }
          }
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
      if (files::write_line(ir, out) != 0) {
        std::string t = " The run-time temporary file \"" + trim(jobnam) + ".temp\" cannot be written to.";
        open_output_for_message();
        files::write_line(iw, t);
        for (int k = 0; k < 3; ++k) files::write_line(0, "");
        files::write_line(0, std::string(10, ' ') + t);
        to_screen(t);
        files::close_unit(ir, true);  // a failed intake leaves no working copy behind
        karend(t);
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
  files::write_line(ir, "");
  files::rewind_unit(ir);
  if (nlines < 3) {
    open_output_for_message();
    files::write_line(iw, " INPUT FILE MISSING OR EMPTY");
    files::close_unit(ir, true);  // a failed intake leaves no working copy behind
    karend("INPUT FILE MISSING OR EMPTY");
    files::close_unit(data_unit);
    return;
  }
  natoms = nlines;
  files::close_unit(data_unit);
}

}  // namespace karvo
