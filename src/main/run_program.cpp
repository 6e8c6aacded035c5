// The program: one run of the job driver on the command line's data set,
// and the exit status that says how it went.
#include <string>

#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"

namespace karvo {

int run_program(int argc, char** argv) {
  program_argc = argc;
  program_argv = argv;
  std::string date;
  getdatestamp(date, molkst_c::verson);
  molkst_c::gui = false;
  chanel_c::iw0 = -1;
  run_karvo();
  // 0: every job of the input completed; 1: a job ended with an error or a
  // search that did not converge, or a file could not be written; 2: the
  // input could not be read at all.
  stop_if_signalled();  // (a signal that met no check before the end)
  const bool closed = files::close_all();
  const int status = run_status();
  return status == 0 && !closed ? 1 : status;
}

}  // namespace karvo
