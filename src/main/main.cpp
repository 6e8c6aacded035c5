// Program entry.
#include "main/main.h"

// The program runs in one thread; a threaded BLAS is told so.
extern "C" void openblas_set_num_threads(int) __attribute__((weak));

int main(int argc, char** argv) {
  if (openblas_set_num_threads) openblas_set_num_threads(1);
  return karvo::run_program(argc, argv);
}
