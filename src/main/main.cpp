// Program entry.
#include <string>

#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"

// The program runs in one thread; a threaded BLAS is told so.
extern "C" void openblas_set_num_threads(int) __attribute__((weak));

int main(int argc, char** argv) {
  using namespace karvo;
  if (openblas_set_num_threads) openblas_set_num_threads(1);
  program_argc = argc;
  program_argv = argv;
  std::string date;
  getdatestamp(date, molkst_c::verson);
  molkst_c::gui = false;
  chanel_c::iw0 = -1;
  run_karvo();
  files::close_all();
  return 0;
}
