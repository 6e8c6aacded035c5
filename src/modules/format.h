// Fortran edit descriptors for building output lines.
//
//   fmt::I(n, w)        Iw      fmt::I(n, w, m)  Iw.m
//   fmt::F(x, w, d)     Fw.d    fmt::Fsp(...)    SP,Fw.d
//   fmt::E(x, w, d)     Ew.d    (scale factor k: kPEw.d, exponent digits e: Ew.dEe)
//   fmt::D(x, w, d)     Dw.d    fmt::Dsp(x, w, d) SP,Dw.d
//   fmt::G(x, w, d)     Gw.d
//   fmt::A(s, w)        Aw      fmt::X(n)        nX
//   fmt::L(b, w)        Lw
//   fmt::ld(...)        list-directed item (leading blank)
//
// A value that does not fit its field gives w asterisks, as Fortran does;
// the line keeps its layout.
#pragma once

#include <string>
#include <string_view>

namespace karvo::fmt {

std::string I(long long v, int w, int m = -1);
std::string F(double x, int w, int d);
std::string Fsp(double x, int w, int d);
std::string E(double x, int w, int d, int k = 0, int e = 0);
std::string D(double x, int w, int d, int k = 0);
std::string Dsp(double x, int w, int d);
std::string ES(double x, int w, int d, int e = 0);
std::string G(double x, int w, int d);
std::string A(std::string_view s, int w);
std::string A(std::string_view s);
std::string X(int n);
std::string L(bool b, int w);

// The width of an Fw.d field that holds each of the n values with a blank
// before it: w, or wider when a value needs it.  A table of coordinates
// keeps its layout for normal values and widens for a large one, where
// Fw.d would print asterisks or join the value to the one before it.
int fitting_width(const double* x, long n, int w, int d);

// List-directed items: each begins with the blank that separates it.
std::string ld(long long v);
std::string ld(int v);
std::string ld(double x);
std::string ld(std::string_view s);
std::string ld(const char* s);
std::string ld(bool b);

}  // namespace karvo::fmt
