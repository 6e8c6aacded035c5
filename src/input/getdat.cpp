#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/keywords.h"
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

// Expand tabs to 8-column stops, at most `most` columns.
std::string expand_tabs(const std::string& in, std::size_t most = 400) {
  std::string out;
  out.reserve(in.size());
  for (char ch : in) {
    if (ch == '\t') {
      std::size_t next = (out.size() / 8 + 1) * 8;
      if (next > most) next = most;
      out.resize(next, ' ');
    } else if (out.size() < most) {
      out.push_back(ch);
    }
  }
  return out;
}

// A line of blanks alone (tabs already expanded), which holds no data.
bool blank_line(const std::string& s) { return s.find_first_not_of(" \t\r\f\v") == std::string::npos; }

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

// An input that cannot be read: its report on the standard error stream
// (framed by `frame` blank lines before and two after, when framed), the
// working copy gone, and no file of the run made.
void intake_fails(int ir, const std::string& karend_text, const std::vector<std::string>& lines, int frame = 0,
                  bool unreadable = true) {
  for (int k = 0; k < frame; ++k) files::write_line(0, "");
  for (const std::string& l : lines) files::write_line(0, l);
  if (frame > 0)
    for (int k = 0; k < 2; ++k) files::write_line(0, "");
  for (const std::string& l : lines)
    if (!l.empty()) to_screen(l);
  files::close_unit(ir, true);  // a failed intake leaves no working copy behind
  karend(karend_text);
  if (unreadable) note_input_unreadable();
}

// A data file that is there but cannot be read, with the reason when one is
// known (open_to_read's status).
void cannot_be_opened(int ir, const std::string& file, int status) {
  const std::string name = files::printable(file);
  std::vector<std::string> l = {std::string(10, ' ') + " Data file: '" + name + "' exists, but it cannot be opened."};
  if (files::path_exists(file) && !files::file_exists(file))
    l.push_back(std::string(10, ' ') + " ('" + name + "' is a folder, not a data set.)");
  else if (status == 2)
    l.push_back(std::string(10, ' ') + " (Permission to read it is denied.)");
  intake_fails(ir, " File '" + name + "' cannot be opened", l, 2);
}

// The headings after which an archive entry holds its data set; the lines
// that end that data set (the parameter table and the Gaussian-style copy
// of the geometry that follow it in the entry).
bool archive_heading(const std::string& s) {
  return contains(s, "FINAL GEOMETRY OBTAINED") || contains(s, "GEOMETRY IN CARTESIAN COORDINATE") ||
         contains(s, "GEOMETRY IN KARVO Z-MATRIX") || contains(s, "GEOMETRY IN GAUSSIAN Z-MATRIX FORMAT");
}
bool archive_entry_ends(const std::string& s) {
  const std::string t = trim_both(s);
  return t == "Parameters used" || t == "GEOMETRY IN GAUSSIAN Z-MATRIX STYLE";
}

// The line that begins an archive entry's summary.
bool summary_line(const std::string& s) {
  const std::string t = trim_both(s);
  return t.rfind("SUMMARY OF ", 0) == 0 && t.size() > 23 && t.compare(t.size() - 12, 12, " CALCULATION") == 0;
}
// The keyword line of a job that writes its geometry alone (0SCF), which
// is such a job's archive entry: no heading and no summary before it.
bool geometry_only_keywords(const std::string& s) {
  std::string t = " " + upper(s) + " ";
  for (char& c : t)
    if (c == '\t') c = ' ';
  return t.find(" 0SCF ") != std::string::npos;
}

// A geometry line as the archive writes it: each value's flag with its
// sign ("C  1.50000000 +1  109.4712206 +1  0.0000000 +0 ...").
bool archive_geometry_line(const std::string& s) {
  std::istringstream in(s);
  std::string w[7];
  for (std::string& x : w)
    if (!(in >> x)) return false;
  for (int k : {2, 4, 6})
    if (w[k].size() != 2 || (w[k][0] != '+' && w[k][0] != '-') || w[k][1] < '0' || w[k][1] > '9') return false;
  return true;
}

// What an .arc file holds (the file is rewound): archive headings, or
// else the entry of a job that wrote its geometry alone (its keyword line
// first, its geometry as the archive writes it a few lines on).
enum class ArcHolds { headings, geometry_only, neither };
ArcHolds archive_holds(int unit) {
  std::string buf;
  bool headings = false, geometry_only = false;
  int after_keywords = -1;  // lines read after a first keyword line of 0SCF
  for (int n = 0; !headings && files::read_line(unit, buf) == 0;) {
    headings = archive_heading(buf);
    if (n == 0 && !blank_line(buf) && buf[0] != '*') {
      n = 1;
      if (geometry_only_keywords(buf)) after_keywords = 0;
    } else if (after_keywords >= 0 && after_keywords < 8) {
      ++after_keywords;
      geometry_only = geometry_only || archive_geometry_line(buf);
    }
  }
  files::rewind_unit(unit);
  return headings ? ArcHolds::headings : geometry_only ? ArcHolds::geometry_only : ArcHolds::neither;
}

// The files the job writes, by name (the auxiliary and PDB files included).
std::vector<std::string> job_files() {
  using namespace chanel_c;
  std::vector<std::string> v;
  for (const std::string* n : {&output_fn, &archive_fn, &restart_fn, &density_fn, &log_fn, &end_fn, &brillouin_fn,
                               &esp_fn, &ump_fn, &mep_fn, &pol_fn, &gpt_fn, &esr_fn, &xyz_fn, &syb_fn, &cosmo_fn})
    v.push_back(trim(*n));
  const std::string stem = trim(molkst_c::jobnam);
  v.push_back(stem + ".aux");
  const std::string arc = trim(archive_fn);
  v.push_back(arc.substr(0, arc.size() - 3) + "pdb");
  return v;
}

// Whether two names are one file: the same file now, or the same place
// for a file that is not there yet.
bool same_place(const std::string& a, const std::string& b) {
  if (files::same_file(a, b)) return true;
  std::error_code e1, e2;
  const std::filesystem::path x = std::filesystem::weakly_canonical(a, e1), y = std::filesystem::weakly_canonical(b, e2);
  return !e1 && !e2 && !x.empty() && x == y;
}

// The job file, if any, that is one of the files read (`read_name`, the
// name it was read by).
template <class Names>
std::string written_over(const Names& read, std::string& read_name) {
  for (const std::string& out : job_files())
    for (const std::string& in : read)
      if (same_place(out, in)) {
        read_name = in;
        return out;
      }
  return std::string();
}

// The file name after the keyword `key` (without its "=") at position p of
// the upper-case line `up`, taken from the line as written (`line`): quoted
// (a name with blanks), or up to the next blank.  Empty when no "="
// follows the keyword.
std::string value_after(const std::string& line, const std::string& up, std::size_t p, std::size_t key_size,
                        bool quote_then_blank) {
  std::size_t v = p + key_size;
  while (v < up.size() && up[v] == ' ') ++v;
  if (v >= up.size() || up[v] != '=') return std::string();
  ++v;
  while (v < up.size() && up[v] == ' ') ++v;
  if (v >= up.size()) return std::string();
  const std::string k = line.substr(0, up.size());
  const int e = file_name_end(k, static_cast<int>(v) + 1, quote_then_blank);
  return k.substr(v, static_cast<std::size_t>(e) - v);
}

// The files that the keywords of one line name, added to `named`; the
// first line of a SETUP file is looked at too (`setup_lines` times).
void named_in_line(const std::string& line, std::vector<std::pair<std::string, std::string>>& named, int setup_lines) {
  static constexpr const char* keys[] = {"SETUP", "EXTERNAL", "PARAMS", "GEO_REF", "SETPI"};
  const std::string up = upper(line);
  for (const char* key : keys) {
    const std::string k = key;
    for (std::size_t p = up.find(k); p != std::string::npos; p = up.find(k, p + 1)) {
      if (p > 0 && up[p - 1] != ' ') continue;
      const bool external = k == "EXTERNAL" || k == "PARAMS";
      std::string value = value_after(line, up, p, k.size(), external);
      if (value.empty()) continue;
      std::vector<std::string> names;
      if (external) {
        value = unquoted(value);
        for (std::size_t a = 0, b; a <= value.size(); a = b + 1) {
          b = std::min(value.find(';', a), value.size());
          names.push_back(unquoted(value.substr(a, b - a)));
        }
      } else {
        names.push_back(unquoted(value));
      }
      for (const std::string& n : names) {
        if (trim_both(n).empty()) continue;
        const std::string file = file_to_read(n);
        named.emplace_back(file, k + "=");
        if (k == "SETUP" && setup_lines > 0) {
          std::string first;
          if (files::open_to_read(chanel_c::isetup, file) == 0 && files::read_line(chanel_c::isetup, first) == 0)
            named_in_line(first, named, setup_lines - 1);
          files::close_unit(chanel_c::isetup);
        }
      }
    }
  }
}

}  // namespace

std::string beside(std::string_view file, std::string_view name) {
  const std::string n(name);
  if (n.empty() || n[0] == '/' || n[0] == '\\' || (n.size() > 1 && n[1] == ':')) return n;
  const std::string f(file);
  const std::size_t slash = f.find_last_of("/\\");
  if (slash == std::string::npos) return n;
  std::size_t from = 0;
  while (n.compare(from, 2, "./") == 0) from += 2;
  return f.substr(0, slash + 1) + n.substr(from);
}

std::string unquoted(std::string_view name) {
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') return std::string(name.substr(1, name.size() - 2));
  return std::string(name);
}

std::vector<std::pair<std::string, std::string>> files_named_by_keywords(int ir) {
  std::vector<std::pair<std::string, std::string>> named;
  files::rewind_unit(ir);
  std::string line;
  while (files::read_line(ir, line) == 0) named_in_line(line, named, 1);
  files::rewind_unit(ir);
  return named;
}

std::string& intake_notice() {
  static std::string notice;
  return notice;
}

void getdat(int ir, int iw) {
  using molkst_c::jobnam;
  using molkst_c::natoms;
  natoms = 0;
  forget_cut_lines();
  intake_notice().clear();
  to_screen("To_file: getdat");
  if (program_argc < 2 || program_argv == nullptr) {
    usage();
    return;
  }
  std::string arg = program_argv[1];
  if (program_argc > 2) {
    // One data set a run: a second name is refused rather than passed over,
    // and the first is not run either.
    files::write_line(0, " KARVO runs one data set at a time: \"" + files::printable(arg) + "\" was not run, nor \"" +
                             files::printable(program_argv[2]) + "\"" +
                             (program_argc > 3 ? " and the names after it" : ""));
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
  if (trim_both(arg).empty()) {
    const std::string t = "The name of the data set is empty: nothing was run.";
    files::write_line(0, " " + t);
    usage_text(0);
    karend(t);
    note_input_unreadable();
    return;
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

  // Extension and existence.  Nothing is made for a data set that is not
  // there or cannot be read.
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
    else if (files::path_exists(bare))
      file = bare;  // a folder, or a file that may not be read: said below
  }
  init_filenames();
  if (file.empty() || !files::path_exists(file)) {
    // (named as typed: job.kar, not the job name job; .kar, not "")
    const std::string typed = ext_end > 0 ? file : trim(jobnam);
    std::string t = " The input data file \"" + files::printable(typed) + "\" does not exist.";
    for (int k = 0; k < 3; ++k) files::write_line(0, "");
    files::write_line(0, std::string(10, ' ') + t);
    to_screen(t);
    karend("The input data file does not exist");
    note_input_unreadable();
    return;
  }
  if (const int st = files::open_to_read(data_unit, file); st != 0) {
    cannot_be_opened(ir, file, st);
    return;
  }
  files::close_unit(data_unit);
  if (!hold_job_name()) {
    natoms = 0;
    return;
  }

  std::vector<std::string> comments;
  std::string working;  // the working copy's name
  bool collect = true;
  std::set<std::string> visited;
  int nlines = 0;
  long copied = 0;  // lines of data written to the working copy
  for (;;) {
    // File loop.
    to_screen("Preparing to read the following KARVO file: ");
    to_screen_pieces(fixed(file, 241));
    chanel_c::job_fn = fixed(file, 241);
    bool again = false;  // a DATA= chain that comes back, by any name
    for (const std::string& v : visited) again = again || v == file || files::same_file(v, file);
    visited.insert(file);
    if (again) {
      intake_fails(ir, "INPUT FILE MISSING OR EMPTY",
                   {" The DATA= lines lead back to '" + files::printable(file) +
                        "', a data file read before: the data files name each other and hold no data set."});
      files::close_unit(data_unit);
      return;
    }
    if (!files::path_exists(file)) {
      intake_fails(ir, "INPUT FILE MISSING OR EMPTY",
                   {std::string(10, ' ') + " Data file: '" + files::printable(file) + "', named by DATA=, does not exist."},
                   2);
      return;
    }
    if (const int st = files::open_to_read(data_unit, file); st != 0) {
      cannot_be_opened(ir, file, st);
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
    note_run_files();
    files::rewind_unit(ir);
    files::endfile_unit(ir);
    files::rewind_unit(ir);
    files::rewind_unit(data_unit);

    // An archive (named so on the command line, or as the target of DATA=)
    // is read as the data sets of its entries: each from its heading to the
    // end of its geometry, without the summary before it and the parameter
    // table after it.
    const int file_ext = known_extension(file);
    bool as_archive = archive || (file_ext > 0 && upper(file.substr(static_cast<std::size_t>(file_ext - 4))) == ".ARC");
    const ArcHolds holds = as_archive ? archive_holds(data_unit) : ArcHolds::neither;
    if (as_archive && holds == ArcHolds::geometry_only) {
      as_archive = false;  // (the entry is the job's data set as it was read)
    } else if (as_archive && holds == ArcHolds::neither) {
      files::write_line(0, "The data set was defined as an ARC file");
      files::write_line(0, "but it does not appear to an archive file");
      files::write_line(0, "An attempt will be made to read it as a normal data set");
      as_archive = false;
    }
    bool in_entry = !as_archive, in_summary = false, geometry_only_entry = false;

    molkst_c::ncomments = 0;
    nlines = 0;
    copied = 0;
    int pending_blanks = 0;  // blank lines not yet copied: none after the last data
    std::string next_file;
    bool data_line = false;
    bool failed = false;
    std::string buf;
    std::string whole;  // the line as written
    while (files::read_line(data_unit, whole) == 0) {
      buf = fixed(whole, 241);
      ++nlines;
      if (as_archive) {
        if (archive_heading(buf)) {
          if (in_entry) pending_blanks = 1;  // (an entry without its table)
          in_entry = true;
          in_summary = geometry_only_entry = false;
          continue;
        }
        if (geometry_only_entry && summary_line(buf)) {
          // the next entry's summary ends the data set of a 0SCF job
          pending_blanks = 1;
          in_entry = geometry_only_entry = false;
        }
        if (!in_entry) {
          in_summary = in_summary || summary_line(buf);
          // (a 0SCF job's entry is its data set alone, outside a summary)
          if (in_summary || !geometry_only_keywords(buf)) continue;
          in_entry = geometry_only_entry = true;
        }
        if (archive_entry_ends(buf)) {
          // The geometry's own blank line ends the entry's data set.
          pending_blanks = 1;
          in_entry = false;
          continue;
        }
      }
      if (nlines == 1 && !as_archive && index(upper(buf), "DATA=") > 0) {
        // A pointer line: the file it names holds the data set.
        const int p = index(upper(buf), "DATA=");
        data_line = true;
        int e = len_trim(buf);
        std::string name = sub(buf, p + 5, e);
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
        // (a quoted name, which may hold blanks, ends at its closing quote)
        if (const std::string t = trim_both(name); t.size() > 1 && t[0] == '"' && t.find('"', 1) != std::string::npos)
          name = t.substr(1, t.find('"', 1) - 1);
        else if (const int q = extension_ending_word(name); q > 0)
          name = sub(name, 1, q);
        for (auto& ch : name)
          if (ch == '\\') ch = '/';
        for (auto& ch : jobnam)
          if (ch == '\\') ch = '/';
        name = trim_both(name);
        if (index(name, "/") == 0) {
          const std::string t = "INPUT FILE PATH MUST BE DEFINED IN \"DATA=<file plus path>\" ";
          files::close_unit(data_unit);
          intake_fails(ir, t,
                       {" " + t, "    (For the file " + files::printable(name) + " in the folder of '" +
                                     files::printable(file) + "', write DATA=./" + files::printable(name) + ")"});
          return;
        }
        to_screen("Preparing to read the following KARVO file: ");
        to_screen("  ");
        std::string quoted = "'" + files::printable(name) + "'";
        for (std::size_t i = 0; i < quoted.size(); i += 80) to_screen(quoted.substr(i, 80));
        to_screen("  ");
        // (a relative name is taken from this file's folder; from the
        // current folder, as before, when only that one has it)
        next_file = beside(file, name);
        if (!files::path_exists(next_file) && files::path_exists(name)) next_file = name;
        break;
      }
      if (buf[0] == '*') {
        if (collect && comments.size() < max_comments) comments.push_back(fixed(buf, 80));
        if (collect) ++molkst_c::ncomments;
        continue;
      }
      std::string out = fixed(expand_tabs(buf), 241);
      collect = false;
      // Blank lines are copied once data follows them: those after the last
      // data hold no data set.
      if (blank_line(out)) {
        ++pending_blanks;
        continue;
      }
      for (; pending_blanks > 0; --pending_blanks)
        if (files::write_line(ir, std::string(241, ' ')) != 0) break;
      // the keyword reader refuses a keyword line that loses its end
      // (as it reads, tabs taken to their columns: tabs alone may take a
      // line beyond its width)
      if (const std::string read = expand_tabs(whole, std::string::npos); pending_blanks == 0 && len_trim(read) > 241)
        note_cut_line(files::position(ir), read);
      if (pending_blanks > 0 || files::write_line(ir, out) != 0) {
        working_copy_unwritable(ir, iw);
        files::close_unit(data_unit);
        return;
      }
      ++copied;
    }
    if (failed) {
      files::close_unit(data_unit);
      intake_fails(ir, "INPUT FILE MISSING OR EMPTY",
                   {" INPUT FILE MISSING OR EMPTY",
                    "    (The DATA= line of '" + files::printable(file) + "' is continued with \"+\", but no line follows.)"});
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
  files::close_unit(data_unit);
  const std::string shown = files::printable(trim(chanel_c::job_fn));
  if (copied == 0) {
    intake_fails(ir, "INPUT FILE MISSING OR EMPTY",
                 {" INPUT FILE MISSING OR EMPTY", "    (The data file '" + shown + "' holds no data set.)"});
    return;
  }
  if (nlines < 3) {
    intake_fails(ir, "INPUT FILE MISSING OR EMPTY",
                 {" The data file '" + shown + "' holds " + (nlines == 1 ? "one line" : "two lines") +
                  ": a data set is a keyword line, two title lines and a geometry."});
    return;
  }

  // No file of the job is written over a file the run reads: the archive of
  // a job read from its own archive goes to <job>.new.arc; any other such
  // file refuses the run.
  std::string read_name;
  std::string over = written_over(visited, read_name);
  if (!over.empty() && over == trim(chanel_c::archive_fn)) {
    const std::string moved = trim(jobnam) + ".new.arc";
    chanel_c::archive_fn = fixed(moved, 241);
    intake_notice() = " The data set \"" + files::printable(read_name) +
                      "\" is the job's archive: the archive of this run is written to \"" + files::printable(moved) +
                      "\".";
    over = written_over(visited, read_name);
  }
  if (!over.empty()) {
    const std::string t = "The data file \"" + files::printable(read_name) + "\" is the job's file \"" +
                          files::printable(over) + "\", which the run writes: the run does not start.";
    intake_fails(ir, t, {" " + t, "    Give the data file another name, or the job another name, and re-submit."});
    return;
  }
  // Nor over a file that a keyword names for the jobs to read.
  const auto named = files_named_by_keywords(ir);
  for (const auto& [file, key] : named) {
    const std::string o = written_over(std::vector<std::string>{file}, read_name);
    if (o.empty()) continue;
    const std::string t = "The file \"" + files::printable(file) + "\", named by " + key + ", is the job's file \"" +
                          files::printable(o) + "\", which the run writes: the run does not start.";
    intake_fails(ir, t, {" " + t, "    Give the file another name, or the job another name, and re-submit."}, 0, false);
    return;
  }
  natoms = nlines;
}

}  // namespace karvo
