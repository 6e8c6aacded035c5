// One-based, column-major arrays for the whole program.
//
// Array<T, R> keeps the index conventions of the tables the code works on:
// a(i), a(i, j), a(i, j, k) with the first index running fastest, lower
// bounds 1 unless given otherwise.  Bounds are checked when
// KARVO_BOUNDS_CHECK is defined (debug and sanitizer builds); otherwise
// indexing is a plain multiply-add.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>

namespace karvo {

[[noreturn]] inline void array_bounds_fault(const char* what, long index, long lo, long hi) {
  std::fprintf(stderr, "KARVO internal error: %s index %ld outside %ld..%ld\n", what, index, lo, hi);
  std::abort();
}

template <typename T, int R>
class Array {
  static_assert(R >= 1 && R <= 4, "rank 1 to 4");

 public:
  Array() = default;
  template <typename... N>
  explicit Array(N... n) {
    allocate(n...);
  }
  Array(const Array& o) { copy_from(o); }
  Array& operator=(const Array& o) {
    if (this != &o) copy_from(o);
    return *this;
  }
  Array(Array&& o) noexcept { swap(o); }
  Array& operator=(Array&& o) noexcept {
    swap(o);
    return *this;
  }

  // allocate(n1, ..., nR): extents, lower bounds 1.  Negative extents count as 0.
  // Throws std::bad_alloc on failure; callers that must report it catch it.
  template <typename... N>
  void allocate(N... n) {
    static_assert(sizeof...(N) == R, "one extent per dimension");
    long ext[R] = {static_cast<long>(n)...};
    long lo[R];
    for (int k = 0; k < R; ++k) lo[k] = 1;
    allocate_bounds(lo, ext);
  }

  // Allocate with explicit bounds: allocate_range({{lo1, hi1}, {lo2, hi2}, ...}).
  void allocate_range(std::initializer_list<std::array<long, 2>> ranges) {
    long lo[R], ext[R];
    int k = 0;
    for (auto& r : ranges) {
      if (k >= R) break;
      lo[k] = r[0];
      ext[k] = r[1] - r[0] + 1;
      ++k;
    }
    for (; k < R; ++k) {
      lo[k] = 1;
      ext[k] = 0;
    }
    allocate_bounds(lo, ext);
  }

  // Allocate and fill with a value (Fortran's allocate followed by a = v).
  template <typename... N>
  void allocate_fill(const T& v, N... n) {
    allocate(n...);
    if constexpr (zeroed_by_calloc) {
      const T zero{};
      if (std::memcmp(&v, &zero, sizeof(T)) == 0) return;  // calloc's zeros already
    }
    fill(v);
  }

  // Release; harmless when not allocated.
  void deallocate() {
    data_.reset();
    size_ = 0;
    allocated_ = false;
    for (int k = 0; k < R; ++k) {
      ext_[k] = 0;
      lo_[k] = 1;
    }
  }
  bool allocated() const { return allocated_; }

  std::size_t size() const { return size_; }
  long extent(int dim) const { return ext_[dim - 1]; }
  long lbound(int dim) const { return lo_[dim - 1]; }
  long ubound(int dim) const { return lo_[dim - 1] + ext_[dim - 1] - 1; }

  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  T* begin() { return data_.get(); }
  T* end() { return data_.get() + size_; }
  const T* begin() const { return data_.get(); }
  const T* end() const { return data_.get() + size_; }

  void fill(const T& v) { std::fill(begin(), end(), v); }

  // Element by linear position (1-based) regardless of rank, as when a
  // multi-dimensional array is passed to a routine that sees it as a vector.
  T& flat(long i) {
    check(0, i, 1, static_cast<long>(size_));
    return data_[i - 1];
  }
  const T& flat(long i) const {
    check(0, i, 1, static_cast<long>(size_));
    return data_[i - 1];
  }
  // Pointer to element (i...), for passing a column or a tail to BLAS.
  template <typename... I>
  T* ptr(I... i) {
    return &(*this)(i...);
  }

  T& operator()(long i) requires(R == 1) {
    check(1, i, lo_[0], lo_[0] + ext_[0] - 1);
    return data_[i - lo_[0]];
  }
  const T& operator()(long i) const requires(R == 1) {
    check(1, i, lo_[0], lo_[0] + ext_[0] - 1);
    return data_[i - lo_[0]];
  }
  T& operator()(long i, long j) requires(R == 2) { return data_[offset2(i, j)]; }
  const T& operator()(long i, long j) const requires(R == 2) { return data_[offset2(i, j)]; }
  T& operator()(long i, long j, long k) requires(R == 3) { return data_[offset3(i, j, k)]; }
  const T& operator()(long i, long j, long k) const requires(R == 3) { return data_[offset3(i, j, k)]; }
  T& operator()(long i, long j, long k, long l) requires(R == 4) { return data_[offset4(i, j, k, l)]; }
  const T& operator()(long i, long j, long k, long l) const requires(R == 4) {
    return data_[offset4(i, j, k, l)];
  }

 private:
  void allocate_bounds(const long* lo, const long* ext) {
    std::size_t n = 1;
    for (int k = 0; k < R; ++k) {
      long e = ext[k] < 0 ? 0 : ext[k];
      ext_[k] = e;
      lo_[k] = lo[k];
      n *= static_cast<std::size_t>(e);
    }
    if constexpr (zeroed_by_calloc) {
      // Zero bytes are the value-initialised elements; calloc hands large
      // blocks out as fresh pages, so that the parts never written take no
      // memory (stores sized for their largest need).
      void* m = std::calloc(n > 0 ? n : 1, sizeof(T));
      if (!m) throw std::bad_alloc();
      data_.reset(static_cast<T*>(m));
    } else {
      data_.reset(new T[n > 0 ? n : 1]());
    }
    size_ = n;
    allocated_ = true;
  }
  void copy_from(const Array& o) {
    if (!o.allocated_) {
      deallocate();
      return;
    }
    allocate_bounds(o.lo_, o.ext_);
    std::copy(o.begin(), o.end(), begin());
  }
  void swap(Array& o) noexcept {
    std::swap(data_, o.data_);
    std::swap(size_, o.size_);
    std::swap(allocated_, o.allocated_);
    for (int k = 0; k < R; ++k) {
      std::swap(ext_[k], o.ext_[k]);
      std::swap(lo_[k], o.lo_[k]);
    }
  }
#ifdef KARVO_BOUNDS_CHECK
  static void check(int dim, long i, long lo, long hi) {
    if (i < lo || i > hi) {
      const char* names[] = {"flat", "first", "second", "third", "fourth"};
      array_bounds_fault(names[dim], i, lo, hi);
    }
  }
#else
  static void check(int, long, long, long) {}
#endif
  std::size_t offset2(long i, long j) const {
    check(1, i, lo_[0], lo_[0] + ext_[0] - 1);
    check(2, j, lo_[1], lo_[1] + ext_[1] - 1);
    return static_cast<std::size_t>((i - lo_[0]) + ext_[0] * (j - lo_[1]));
  }
  std::size_t offset3(long i, long j, long k) const {
    check(1, i, lo_[0], lo_[0] + ext_[0] - 1);
    check(2, j, lo_[1], lo_[1] + ext_[1] - 1);
    check(3, k, lo_[2], lo_[2] + ext_[2] - 1);
    return static_cast<std::size_t>((i - lo_[0]) + ext_[0] * ((j - lo_[1]) + ext_[1] * (k - lo_[2])));
  }
  std::size_t offset4(long i, long j, long k, long l) const {
    check(1, i, lo_[0], lo_[0] + ext_[0] - 1);
    check(2, j, lo_[1], lo_[1] + ext_[1] - 1);
    check(3, k, lo_[2], lo_[2] + ext_[2] - 1);
    check(4, l, lo_[3], lo_[3] + ext_[3] - 1);
    return static_cast<std::size_t>(
        (i - lo_[0]) + ext_[0] * ((j - lo_[1]) + ext_[1] * ((k - lo_[2]) + ext_[2] * (l - lo_[3]))));
  }

  // Arithmetic elements come from calloc (freed by free), others from new[].
  static constexpr bool zeroed_by_calloc = std::is_arithmetic_v<T>;
  struct Release {
    void operator()(T* a) const {
      if constexpr (zeroed_by_calloc)
        std::free(a);
      else
        delete[] a;
    }
  };
  std::unique_ptr<T[], Release> data_;
  std::size_t size_ = 0;
  bool allocated_ = false;
  long ext_[R] = {};
  long lo_[R] = {};
};

// Non-owning one-based views, for routines that take an array argument of
// any origin: an Array, a column of a matrix, a tail of a vector, a raw
// buffer.  n (or rows x cols) is the extent that bounds checks use; 0 means
// unknown (no check).
template <typename T>
struct View1 {
  T* p = nullptr;
  long n = 0;
  View1() = default;
  View1(T* ptr, long size) : p(ptr), n(size) {}
  template <typename U, int R>
  View1(Array<U, R>& a) : p(a.data()), n(static_cast<long>(a.size())) {}
  template <typename U, int R>
  View1(const Array<U, R>& a) requires std::is_const_v<T> : p(a.data()), n(static_cast<long>(a.size())) {}
  template <typename U>
  View1(const View1<U>& o) requires(!std::is_same_v<U, T>) : p(o.p), n(o.n) {}
  T& operator()(long i) const {
#ifdef KARVO_BOUNDS_CHECK
    if (i < 1 || (n > 0 && i > n)) array_bounds_fault("view", i, 1, n);
#endif
    return p[i - 1];
  }
  // View of elements i, i+1, ... (like passing a(i) to an array argument).
  View1 from(long i) const { return View1(p + (i - 1), n > 0 ? n - (i - 1) : 0); }
  T* data() const { return p; }
};

template <typename T>
struct View2 {
  T* p = nullptr;
  long ld = 0;    // leading dimension (rows)
  long cols = 0;  // 0: unknown
  View2() = default;
  View2(T* ptr, long lead, long ncols = 0) : p(ptr), ld(lead), cols(ncols) {}
  template <typename U>
  View2(Array<U, 2>& a) : p(a.data()), ld(a.extent(1)), cols(a.extent(2)) {}
  template <typename U>
  View2(const Array<U, 2>& a) requires std::is_const_v<T> : p(a.data()), ld(a.extent(1)), cols(a.extent(2)) {}
  template <typename U>
  View2(const View2<U>& o) requires(!std::is_same_v<U, T>) : p(o.p), ld(o.ld), cols(o.cols) {}
  T& operator()(long i, long j) const {
#ifdef KARVO_BOUNDS_CHECK
    if (i < 1 || i > ld) array_bounds_fault("view first", i, 1, ld);
    if (j < 1 || (cols > 0 && j > cols)) array_bounds_fault("view second", j, 1, cols);
#endif
    return p[(i - 1) + ld * (j - 1)];
  }
  // Column j as a vector.
  View1<T> col(long j) const { return View1<T>(p + ld * (j - 1), ld); }
  T* data() const { return p; }
};

template <typename T>
using Array1 = Array<T, 1>;
template <typename T>
using Array2 = Array<T, 2>;
template <typename T>
using Array3 = Array<T, 3>;

// Position of element (i, j), i >= j, in a lower triangle packed by rows.
inline constexpr long ipack(long i, long j) { return i * (i - 1) / 2 + j; }

// Fixed-size one-based vector for small tables that are not allocated
// (tvec, fpc, per-element data).  Extent N, lower bound LO.
template <typename T, long N, long LO = 1>
struct Fixed1 {
  T v[N] = {};
  T& operator()(long i) {
#ifdef KARVO_BOUNDS_CHECK
    if (i < LO || i > LO + N - 1) array_bounds_fault("fixed", i, LO, LO + N - 1);
#endif
    return v[i - LO];
  }
  const T& operator()(long i) const {
#ifdef KARVO_BOUNDS_CHECK
    if (i < LO || i > LO + N - 1) array_bounds_fault("fixed", i, LO, LO + N - 1);
#endif
    return v[i - LO];
  }
  T* data() { return v; }
  const T* data() const { return v; }
  static constexpr long size() { return N; }
  void fill(const T& x) { std::fill(v, v + N, x); }
};

// Fixed-size one-based column-major matrix.
template <typename T, long N1, long N2>
struct Fixed2 {
  T v[N1 * N2] = {};
  T& operator()(long i, long j) {
#ifdef KARVO_BOUNDS_CHECK
    if (i < 1 || i > N1) array_bounds_fault("fixed first", i, 1, N1);
    if (j < 1 || j > N2) array_bounds_fault("fixed second", j, 1, N2);
#endif
    return v[(i - 1) + N1 * (j - 1)];
  }
  const T& operator()(long i, long j) const {
#ifdef KARVO_BOUNDS_CHECK
    if (i < 1 || i > N1) array_bounds_fault("fixed first", i, 1, N1);
    if (j < 1 || j > N2) array_bounds_fault("fixed second", j, 1, N2);
#endif
    return v[(i - 1) + N1 * (j - 1)];
  }
  T* data() { return v; }
  const T* data() const { return v; }
  void fill(const T& x) { std::fill(v, v + N1 * N2, x); }
};

}  // namespace karvo
