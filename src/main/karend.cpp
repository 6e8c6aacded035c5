/*
 * Keeps the outcome of the run and routes its messages. A failure's text goes to the output file
 * first; karend then raises karerr, counts the job and sends the end-of-job text through
 * to_screen, which hands it to the auxiliary-file writer. The finite_result guards end in karend,
 * while a file that cannot be opened sets a flag and lets the job go on. Counts, flags and the
 * chosen layout outlive a job, so a process that runs several inputs must call both reset
 * functions between them.
 */
#include <cmath>
#include <set>
#include <string>

#include "auxfile/auxfile.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {
bool first_structured = true;
int aux_layout = 1;
int failed_jobs = 0;
bool input_unreadable = false;
bool file_unwritten = false;
std::set<std::string> unwritten_said;  // the names said in the job unwritten_in (its step_num)
int unwritten_in = -1;

// Whether the job has not said yet that the file cannot be written (an IRC
// opens its trajectory again for its second leg, a restart file is dumped
// again and again): said once a job.
bool first_word_in_job(const std::string& name) {
  // The names are cleared lazily, at the first question asked after step_num has changed.
  if (molkst_c::step_num != unwritten_in) {
    unwritten_said.clear();
    unwritten_in = molkst_c::step_num;
  }
  // The insertion both tests and records the name, so a second call for the same report would
  // return false.
  return unwritten_said.insert(name).second;
}
}  // namespace

// Unreadable input outranks the rest: with two failed jobs and input_unreadable set, the result is
// 2.
int run_status() { return input_unreadable ? 2 : failed_jobs > 0 || file_unwritten ? 1 : 0; }
void note_input_unreadable() { input_unreadable = true; }
void note_file_unwritten() { file_unwritten = true; }
void note_job_not_converged() { ++failed_jobs; }
void reset_run_status() {
  failed_jobs = 0;
  input_unreadable = false;
  file_unwritten = false;
  // Without this, a later input that reaches the same step_num would keep silent about names said
  // in the earlier one.
  unwritten_said.clear();
  unwritten_in = -1;
}

std::string cannot_be_written(std::string_view name, int status) {
  const std::string n = trim(name);
  return "The file \"" + files::printable(n) + "\" cannot be written" + files::why_unwritable(n, status);
}

void unwritable_on_stderr(std::string_view said, std::string_view name, int status) {
  files::write_line(0, std::string(said));
  files::write_line(0, " " + cannot_be_written(name, status) + ".");
}

// The exit status is left to the caller. The names are shared with opened_for_writing, so a reason
// given by either is not repeated by the other in that job.
void say_unwritable(std::string_view said, std::string_view name, int status) {
  files::write_line(chanel_c::iw, " " + std::string(said));
  if (!first_word_in_job(trim(name))) return;
  files::write_line(chanel_c::iw, " " + cannot_be_written(name, status) + ".");
  unwritable_on_stderr(" " + std::string(said), name, status);
}

bool opened_for_writing(int status, std::string_view name) {
  if (status == 0) return true;
  note_file_unwritten();
  const std::string n = trim(name);
  if (!first_word_in_job(n)) return false;
  const std::string t = cannot_be_written(n, status) + "; the job goes on without it.";
  files::write_line(chanel_c::iw, " " + t);
  // (a link was said on the standard error stream as it was refused)
  if (status != 6) files::write_line(0, " " + t);
  return false;
}

void reset_message_state() {
  first_structured = true;
  aux_layout = 1;
  reset_auxfile();
}

void karend(std::string_view message) {
  molkst_c::karerr = true;
  ++failed_jobs;
  std::string m = "To_file:END_OF_JOB" + trim(message);
  to_screen(m);
}

namespace {
// Positions count from 1, so 0 means that no bad value was found, which is also the result for n =
// 0. For 1.0, NaN, Infinity the search stops at the second value and reports "NaN at 2 of 3".
bool finite_or_end(std::string_view what, const double* values, long n, bool one) {
  long bad = 0;
  for (long k = 0; k < n && bad == 0; ++k)
    if (!std::isfinite(values[k])) bad = k + 1;
  if (bad == 0) return true;
  const double v = values[bad - 1];
  // NaN is tested first because it fails v > 0.0 and would be named -Infinity.
  const std::string kind = std::isnan(v) ? "NaN" : v > 0.0 ? "Infinity" : "-Infinity";
  const std::string t = (one ? "The " + std::string(what) + " is not a finite number (" + kind
                             : "A value of the " + std::string(what) + " is not a finite number (" + kind + " at " +
                                   std::to_string(bad) + " of " + std::to_string(n)) +
                        "): the job ends without a result";
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, " " + t);
  karend(t);
  return false;
}
}  // namespace

bool finite_result(std::string_view what, const double* values, long n) {
  return finite_or_end(what, values, n, false);
}
bool finite_result(std::string_view what, double value) { return finite_or_end(what, &value, 1, true); }

bool finite_result(std::string_view what, const double* values, long n, int width, int decimals) {
  // This test has already ended the job when it fails, so returning here keeps karend from
  // counting it twice.
  if (!finite_result(what, values, n)) return false;
  long bad = 0;
  for (long k = 0; k < n && bad == 0; ++k)
    if (fmt::F(values[k], width, decimals).find('*') != std::string::npos) bad = k + 1;
  if (bad == 0) return true;
  const std::string t = "A value of the " + std::string(what) + " does not fit its printed field (" +
                        trim_both(fmt::G(values[bad - 1], 14, 6)) + " at " + std::to_string(bad) + " of " +
                        std::to_string(n) + "): the job ends without a result";
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, " " + t);
  karend(t);
  return false;
}

void karend_as_asked(std::string_view message) {
  karend(message);
  // Cancels the count made by karend, but karerr stays set so that callers still unwind.
  --failed_jobs;
}

void karend_taken_back() {
  molkst_c::karerr = false;
  if (failed_jobs > 0) --failed_jobs;
}

namespace {
// The layout of the auxiliary file, chosen at the run's first message for
// it: 0 with V0 in AUX(...), else 1.
int layout_of_aux_file() {
  // The choice holds for later jobs too, whatever their keywords, until reset_message_state.
  if (first_structured) {
    const std::string& key = molkst_c::keywrd;
    first_structured = false;
    aux_layout = 1;
    int i = find_keyword(key, " AUX(");
    if (i > 0) {
      int j = index_from(key, ")", i);
      // V0 counts only up to the closing parenthesis; without one the layout stays 1.
      if (j > 0 && index(sub(key, i, j + 1), "V0") > 0) aux_layout = 0;
    }
  }
  return aux_layout;
}
}  // namespace

// AUX is tested first, so a job without it does not fix the layout for those that follow.
bool aux_records_of_paths() { return find_keyword(molkst_c::keywrd, " AUX") > 0 && layout_of_aux_file() == 1; }

void to_screen(std::string_view message) {
  int n = len_trim(message);
  // Capping at n and padding to 8 lets messages shorter than the prefix be compared.
  std::string head = fixed(message.substr(0, static_cast<std::size_t>(std::min(n, 8))), 8);
  if (head != "To_file:") {
    // A negative iw0 drops the message.
    if (chanel_c::iw0 < 0) return;
    files::write_line(chanel_c::iw0, message.substr(0, static_cast<std::size_t>(n)));
    files::flush_unit(chanel_c::iw0);
    return;
  }
  if (find_keyword(molkst_c::keywrd, " AUX") == 0) return;
  std::string m(message.substr(0, static_cast<std::size_t>(n)));
  if (layout_of_aux_file() == 0)
    version0(m);
  else
    current_version(m);
}

void web_message(int channel, std::string_view page) {
  files::write_line(channel, "");
  files::write_line(channel, std::string(10, ' ') + " For more information, see: " + manual_address + trim(page));
  files::write_line(channel, "");
}

void not_available(std::string_view what) {
  std::string text = std::string(what) + " is not available in this version of KARVO";
  files::write_line(chanel_c::iw, " " + text);
  karend(text);
}

}  // namespace karvo
