/*
 * Decides whether a vector kernel may run by combining the environment switch with the processor's
 * reported features; builds for other platforms or compilers always get false.
 */
#include "numerics/vector_paths.h"

#include <cstdlib>
#include <cstring>

namespace karvo {
namespace {

bool switched_off() {
  // Evaluated once, so changing the variable after the first call has no effect.
  static const bool off = [] {
    const char* v = std::getenv("KARVO_NO_AVX");
    return v && *v && std::strcmp(v, "0") != 0;
  }();
  return off;
}

}  // namespace

bool use_avx2() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool yes = !switched_off() && __builtin_cpu_supports("avx2");
  return yes;
#else
  return false;
#endif
}

bool use_avx512() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool yes = !switched_off() && __builtin_cpu_supports("avx512f");
  return yes;
#else
  return false;
#endif
}

}  // namespace karvo
