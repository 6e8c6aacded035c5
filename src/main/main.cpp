// Program entry.
#include <signal.h>

#include "main/main.h"

// The program runs in one thread; a threaded BLAS is told so.
extern "C" void openblas_set_num_threads(int) __attribute__((weak));

int main(int argc, char** argv) {
  if (openblas_set_num_threads) openblas_set_num_threads(1);
  // A write past a file-size limit (ulimit -f) fails with EFBIG and is
  // reported as a full disk is, rather than ending the process unannounced
  // with its files half written.
  ::signal(SIGXFSZ, SIG_IGN);
  karvo::install_stop_signals();
  return karvo::run_program(argc, argv);
}
