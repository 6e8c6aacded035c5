// Matrix and vector printers of the output file: packed lower triangles,
// square matrices of vectors, and eigenvectors with their values and labels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "geometry/symmetry_c.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "results/print.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using print::out;

// Row labels: type label, element symbol and number of each row.
struct Labels {
  std::vector<std::string> type, elem;
  std::vector<int> number;
  explicit Labels(int m) : type(m + 1, "  "), elem(m + 1, "  "), number(m + 1, 0) {
    for (int i = 1; i <= m; ++i) number[i] = i;
  }
};

const char* const upper_types[9] = {" S", "PX", "PY", "PZ", "X2", "XZ", "Z2", "YZ", "XY"};
const char* const lower_types[9] = {"S ", "Px", "Py", "Pz", "x2", "xz", "z2", "yz", "xy"};

using print::symbol;

// Orbital labels for rows 1..m.
void orbital_labels(Labels& l, int m, const char* const* types) {
  using namespace common_arrays_c;
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int j = nfirst(i); j <= nlast(i); ++j) {
      if (j < 1 || j > m) continue;
      const int k = j - nfirst(i);
      l.type[j] = k < 9 ? types[k] : "  ";
      l.elem[j] = symbol(nat(i));
      l.number[j] = i;
    }
}

void atom_labels(Labels& l, int m) {
  for (int i = 1; i <= m; ++i) l.elem[i] = symbol(common_arrays_c::nat(i));
}

// Diagonal scaling: with the largest diagonal element 1000 or more in size,
// the line giving the factor, and the factor 10^-k for the diagonal.
double diagonal_scale(View1<const double> a, int m, int width, int decimals) {
  double d = 1.0;
  for (int i = 1; i <= m; ++i) d = std::max(d, std::fabs(a(ipack(i, i))));
  int k = static_cast<int>(std::log10(d));
  if (k == 1 || k == 2) k = 0;
  const double s = std::pow(10.0, -k);
  if (std::fabs(s - 1.0) > 0.001) {
    out("Diagonal Terms should be Multiplied by" + fmt::F(std::pow(10.0, k), width, decimals));
    return s;
  }
  return 1.0;
}

// Blocks of six columns of the lower triangle, with headings repeated when a
// page of about 50 lines is full.
void print_triangle(View1<const double> a, int m, const Labels& l, double scale) {
  int count = 8;
  for (int ka = 1; ka <= m; ka += 6) {
    const int kb = std::min(m, ka + 5);
    std::string head = std::string(13, ' ');
    for (int j = ka; j <= kb; ++j) head += " " + l.type[j] + " " + l.elem[j] + fmt::I(l.number[j], 3) + "  ";
    std::string rule = " ";
    for (int g = 0; g < 2 * (kb - ka + 1) + 1; ++g) rule += "------";
    auto heading = [&] {
      out("");
      out("");
      out(head);
      out(rule);
    };
    heading();
    for (int i = ka; i <= m; ++i) {
      if (++count > 50) {
        heading();
        count = 4;
      }
      std::string row = " " + l.type[i] + " " + l.elem[i] + fmt::I(l.number[i], 5);
      for (int j = ka; j <= std::min(i, kb); ++j) {
        double v = a(ipack(i, j));
        if (i == j) v *= scale;
        row += fmt::F(v, 11, 6);
      }
      out(row);
    }
    count += 4;
    if (kb < m && count + (m - (kb + 1) + 1) > 50) count = 4;
  }
}

}  // namespace

void vecprt(View1<const double> a, int n) {
  using molkst_c::numat;
  if (molkst_c::vorlan) {
    vecprt_for_vorlan(a, n);
    return;
  }
  const int m = std::abs(n);
  Labels l(m);
  if (numat == 0) {
  } else if (numat == n) {
    atom_labels(l, m);
  } else if (common_arrays_c::nlast(numat) == n) {
    orbital_labels(l, m, upper_types);
  }
  const double scale = n > 0 ? diagonal_scale(a, m, 12, 1) : 1.0;
  print_triangle(a, m, l, scale);
}

void vecprt_for_vorlan(View1<const double> a, int n) {
  using namespace common_arrays_c;
  using molkst_c::numat;
  constexpr int limit = 200;
  int m = std::abs(n);
  if (m > limit) {
    out(fmt::ld(" VECPRT CAN ONLY PRINT ARRAYS OF SIZE .LE.") + fmt::ld(limit));
    out(fmt::ld(" AN ATTEMPT WAS MADE TO PRINT AN ARRAY OF SIZE") + fmt::ld(m));
    m = limit;
  }
  std::vector<double> w;
  Labels l(m);
  if (numat != 0 && numat == n) {
    // Only the atoms that are printed, in atom order.
    std::vector<int> kept;
    for (int i = 1; i <= m; ++i)
      if (l_atom(i)) kept.push_back(i);
    const int k = static_cast<int>(kept.size());
    w.assign(static_cast<std::size_t>(k) * (k + 1) / 2, 0.0);
    Labels lk(k);
    for (int r = 1; r <= k; ++r) {
      for (int s = 1; s <= r; ++s) w[ipack(r, s) - 1] = a(ipack(kept[r - 1], kept[s - 1]));
      lk.elem[r] = symbol(nat(kept[r - 1]));
      lk.number[r] = molkst_c::gui ? r : kept[r - 1];
    }
    m = k;
    l = lk;
  } else if (numat != 0 && nlast(numat) == n) {
    w.assign(static_cast<std::size_t>(m) * (m + 1) / 2, 0.0);
    const long top = static_cast<long>(m) * (m + 1) / 2;
    for (int i = 1; i <= numat; ++i) {
      for (int j = 1; j <= i; ++j) {
        const long b = ijbo(i, j);
        if (b < 0) continue;
        long e = b;
        for (int p = nfirst(i); p <= nlast(i); ++p) {
          const int qtop = i == j ? p : nlast(j);
          for (int q = nfirst(j); q <= qtop; ++q) {
            ++e;
            const long pos = ipack(p, q);
            if (pos <= top) w[pos - 1] = a(e);
          }
        }
      }
    }
    orbital_labels(l, m, upper_types);
  } else {
    w.resize(static_cast<std::size_t>(m) * (m + 1) / 2);
    for (std::size_t k = 0; k < w.size(); ++k) w[k] = a(static_cast<long>(k) + 1);
  }
  View1<const double> wv(w.data(), static_cast<long>(w.size()));
  const double scale = diagonal_scale(wv, m, 16, 6);
  print_triangle(wv, m, l, scale);
}

void matout(View2<const double> a, View1<const double> b, int nc, int nr, int ndim) {
  using molkst_c::numat;
  int rows = std::abs(nr);
  Labels l(rows);
  if (numat != 0 && nr == common_arrays_c::nlast(numat)) orbital_labels(l, rows, upper_types);
  View2<const double> m(a.data(), ndim, a.cols);
  for (int ka = 1; ka <= nc; ka += 6) {
    const int kb = std::min(nc, ka + 5);
    for (int k = 0; k < 4; ++k) out("");
    std::string head = "    ROOT NO." + fmt::I(ka, 5);
    for (int j = ka + 1; j <= kb; ++j) head += fmt::I(j, 12);
    out(head);
    if (b(1) != 0.0) {
      out("");
      std::string v = std::string(8, ' ');
      for (int j = ka; j <= kb; ++j) v += fmt::F(b(j), 12, 5);
      out(v);
    }
    out("  ");
    for (int i = 1; i <= rows; ++i) {
      if (l.type[i] == " S") out("  ");
      std::string row = " " + l.type[i] + " " + l.elem[i] + fmt::I(l.number[i], 4) + fmt::F(m(i, ka), 10, 5);
      for (int j = ka + 1; j <= kb; ++j) row += fmt::F(m(i, j), 12, 5);
      out(row);
    }
  }
}

namespace {

// Columns below and above the highest occupied orbital from VECTORS: the
// word from its leading blank up to the next blank (at most 21 characters);
// "(p)" prints p columns, "(p,q)" p - 1 below and q above.
void vectors_window(int& below, int& above) {
  const std::string& k = molkst_c::keywrd;
  const int i = index(k, " VECTORS");
  if (i == 0) {
    below = 9;
    above = 7;
    return;
  }
  int j = i + 20;
  for (int c = i + 1; c <= i + 20; ++c)
    if (at(k, c) == ' ') {
      j = c;
      break;
    }
  const std::string word = sub(k, i, j);
  below = 8;
  above = 7;
  if (index(word, ")") == 0) return;
  std::vector<int> nums;
  for (std::size_t c = 0; c < word.size() && nums.size() < 2;) {
    if (word[c] >= '0' && word[c] <= '9') {
      int v = 0;
      while (c < word.size() && word[c] >= '0' && word[c] <= '9') {
        v = std::min(v * 10 + (word[c] - '0'), 1000000);
        ++c;
      }
      nums.push_back(v);
    } else {
      ++c;
    }
  }
  if (nums.size() == 2) {
    below = nums[0] - 1;
    above = nums[1];
  } else if (nums.size() == 1) {
    above = nums[0] / 2;
    below = nums[0] - 1 - nums[0] / 2;
  }
}

}  // namespace

void matou1(View2<const double> a, View1<const double> b, int nc, int nr, int nb, int kind) {
  using namespace common_arrays_c;
  using molkst_c::numat;
  const int rows = std::abs(nr);
  Labels l(rows);
  if (kind == 2 && numat != 0 && nr == nlast(numat)) {
    orbital_labels(l, rows, lower_types);
  } else if (kind == 5 && numat != 0 && nr == 3 * numat) {
    for (int i = 1; i <= numat; ++i)
      for (int c = 0; c < 3; ++c) {
        const int r = 3 * i - 2 + c;
        l.type[r] = c == 0 ? " x" : c == 1 ? " y" : " z";
        l.elem[r] = symbol(nat(i));
        l.number[r] = i;
      }
  }
  int first = 1, last = nc;
  if (kind == 2 && !has_keyword("ALLVEC")) {
    const int h = std::max(molkst_c::nclose, molkst_c::nalpha);
    int below = 0, above = 0;
    vectors_window(below, above);
    first = molkst_c::norbs > 16 ? std::max(1, h - below) : 1;
    last = nc > 16 ? std::min(h + above, nc) : nc;
  }
  using symmetry_c::jndex;
  using symmetry_c::namo;
  auto species = [&](int k) {
    const std::string name = namo.allocated() && k <= static_cast<long>(namo.size()) ? namo(k) : "";
    const int n = jndex.allocated() && k <= static_cast<long>(jndex.size()) ? jndex(k) : 0;
    return fmt::I(n, 5) + " " + fixed(name, 4);
  };
  View2<const double> m(a.data(), rows, a.cols);
  for (int ka = first; ka <= last; ka += 8) {
    const int kb = std::min(last, ka + 7);
    out("");
    out("");
    std::string head = "   Root No." + fmt::I(ka, 8);
    for (int j = ka + 1; j <= kb; ++j) head += fmt::I(j, 10);
    out(head);
    if (kind == 2 || kind == 5) {
      out("");
      std::string s = std::string(13, ' ');
      for (int j = ka; j <= kb; ++j) s += species(j);
      out(s);
    }
    if (nb >= 1 && b(1) != 0.0) {
      out("");
      std::string v = std::string(12, ' ');
      for (int j = ka; j <= kb; ++j) v += fmt::F(b(j), 10, kind == 5 ? 1 : 3);
      out(v);
    }
    out("  ");
    for (int i = 1; i <= rows; ++i) {
      if (l.type[i] == "S ") out("  ");
      std::string row = "  " + l.type[i] + " " + l.elem[i] + fmt::I(l.number[i], 5);
      for (int j = ka; j <= kb; ++j) row += fmt::F(m(i, j), 10, 4);
      out(row);
    }
  }
}

}  // namespace karvo
