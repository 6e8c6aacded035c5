// The program's own AVX2 and AVX-512 code paths, and the switch that turns
// them off: with KARVO_NO_AVX set in the environment (to anything but "" or
// "0") every kernel takes its plain form, whatever the processor has.  The
// plain and vector forms of a kernel give the same numbers; the switch is
// there to show it, and to run the program as a processor without these
// instructions would.
#pragma once

namespace karvo {

// AVX2 (or AVX-512) may be used: the processor has it and it is not switched off.
bool use_avx2();
bool use_avx512();

}  // namespace karvo

// One kernel in several instruction sets, chosen once when it is first
// called: the body is NAME_impl (inlined into each form), the forms
// NAME_avx512 (where asked for), NAME_avx2 and NAME_plain, and NAME picks one.
// PARAMS is the parameter list in brackets, ARGS the argument list.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KARVO_VECTOR_BODY static inline __attribute__((always_inline))
#define KARVO_AVX2_KERNEL(ret, name, params, args)                                                   \
  __attribute__((target("avx2"))) static ret name##_avx2 params { return name##_impl args; }       \
  static ret name##_plain params { return name##_impl args; }                                      \
  ret name params {                                                                                  \
    static ret(*const pick) params = ::karvo::use_avx2() ? name##_avx2 : name##_plain;             \
    return pick args;                                                                                \
  }
#define KARVO_AVX512_KERNEL(ret, name, params, args)                                                 \
  __attribute__((target("avx512f"))) static ret name##_avx512 params { return name##_impl args; } \
  __attribute__((target("avx2"))) static ret name##_avx2 params { return name##_impl args; }       \
  static ret name##_plain params { return name##_impl args; }                                      \
  ret name params {                                                                                  \
    static ret(*const pick) params = ::karvo::use_avx512() ? name##_avx512                          \
                                     : ::karvo::use_avx2() ? name##_avx2                             \
                                                           : name##_plain;                           \
    return pick args;                                                                                \
  }
#else
#define KARVO_VECTOR_BODY static inline
#define KARVO_AVX2_KERNEL(ret, name, params, args) \
  ret name params { return name##_impl args; }
#define KARVO_AVX512_KERNEL(ret, name, params, args) KARVO_AVX2_KERNEL(ret, name, params, args)
#endif
