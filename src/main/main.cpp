// Program entry.
#include <string>

#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"

int main(int argc, char** argv) {
  using namespace karvo;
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
