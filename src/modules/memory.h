// What memory a job may still take: the machine's available memory and the
// room left under the process's address-space limit, and the check of a
// job's estimate against them.
#pragma once

#include <string_view>

namespace karvo {

// Bytes that new allocations can still obtain: the smaller of the memory
// the system reports available (with free swap) and what the address-space
// limit leaves beside the space already mapped.  A very large number when
// neither is known.
double memory_available();

// True when `bytes` fit what is available.  Otherwise the job ends: the
// lines give the estimate, what is available and the remedy (`hint`, may
// be empty), and karend gets the first line.
bool memory_fits(double bytes, std::string_view what, std::string_view hint);

// The linear-algebra library's work area: the library takes it at its first
// level-3 call and retries without end when the address space cannot hold
// it.  Makes the library take it now; when there is no room the run is ended
// with a message (false).
bool reserve_blas_work_area();

}  // namespace karvo
