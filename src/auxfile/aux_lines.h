// Line building shared by the auxiliary-file writers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "auxfile/auxfile_c.h"
#include "modules/array.h"
#include "modules/files.h"
#include "modules/format.h"

namespace karvo::auxfile {

inline void put(int unit, std::string_view s) { files::write_line(unit, s); }

// A count zero-padded to `digits`; a count that needs more digits gets them.
inline std::string count(long long n, int digits) {
  const int need = static_cast<int>(std::to_string(n < 0 ? -n : n).size()) + (n < 0 ? 1 : 0);
  return fmt::I(n, need > digits ? need : digits, digits);
}

// An array key line: literal, count, tail ("]=" unless said).
inline void key(int unit, std::string_view literal, long long n, int digits, std::string_view tail = "]=") {
  put(unit, std::string(literal) + count(n, digits) + std::string(tail));
}

// A text value inside double quotes: a double quote in it becomes two single quotes.
inline std::string quoted(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (c == '"')
      r += "''";
    else
      r += c;
  }
  return r + '"';
}

// A symmetry label of four characters; a double quote and what follows it
// become two single quotes.
inline std::string symmetry_label(std::string_view s) {
  std::string t(s.substr(0, s.size() < 4 ? s.size() : 4));
  const auto q = t.find('"');
  if (q != std::string::npos) t = t.substr(0, q) + "''";
  t.resize(4, ' ');
  return t;
}

inline std::string F(double x, auxfile_c::Real r) { return fmt::F(x, r.w, r.d); }
inline std::string Fsp(double x, auxfile_c::Real r) { return fmt::Fsp(x, r.w, r.d); }
// The scalar form: sign always, D exponent.
inline std::string Dsp(double x, auxfile_c::Real r) { return fmt::Dsp(x, r.w, r.d); }

// A list of n items, per_line to a line, rows running on; an empty list
// gives one empty line.
template <class Item>
void list(int unit, long long n, int per_line, Item item) {
  std::string l;
  int k = 0;
  if (n <= 0) {
    put(unit, "");
    return;
  }
  for (long long i = 1; i <= n; ++i) {
    l += item(i);
    if (++k == per_line) {
      put(unit, l);
      l.clear();
      k = 0;
    }
  }
  if (k > 0) put(unit, l);
}

// The five-line banner with its centred title line.
inline void banner(int unit, std::string_view title_line) {
  put(unit, " ####################################");
  put(unit, " #                                  #");
  put(unit, title_line);
  put(unit, " #                                  #");
  put(unit, " ####################################");
}

// Shared blocks (header_blocks.cpp).
std::string date24();
// Opens <job>.aux on the auxiliary channel; false (and one line in the output) when it cannot be created.
bool open_aux_file();
// The closing speed test of a calculation.
void speed_test(int unit);
// The progress channel that AUX(n) names.
int progress_channel(double n);
// The header's first lines: START, banner, version, date and method.
void opening_lines(int unit);
void set_count_widths();
void xyz_lines(int unit, auxfile_c::Real r, int n, const Array2<double>& xyz);
void translation_vectors(int unit, std::string_view literal);
void density_line(int unit);
// The atoms, their basis, the initial cell and the empirical formula of the header.
void header_structure(int unit);
// The progress block of a geometry cycle after its banner: heat and gradient
// norm (in the format r), coordinates and cell, pushed out on the screen channel.
void updated_geometry(int unit, auxfile_c::Real r);
void residue_letters(int unit);
// Coordinates, charges and gradients of the final results.
void atom_results(int unit);
// Cavity area, volume and dielectric energy when there is a cavity.
void solvation_lines(int unit);
// The ERROR and the END_OF_JOB lines of the two layouts.
void error_line(int unit, std::string_view text);
void end_of_job_line(int unit, std::string_view text);
// One atom's compressed bond lines of the older layout.
void v0_bond_lines(int unit, int atom, std::vector<int> who, std::vector<double> b);

}  // namespace karvo::auxfile
