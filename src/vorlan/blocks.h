// Products with the blocks of a matrix held in the atom-pair storage.
//
// A diagonal block (a = b) is the lower triangle of the atom's orbitals by
// rows; a pair block has the orbitals of the higher-numbered atom as rows
// and those of the lower-numbered atom as columns, row after row.  blk
// points at the block's first element (element offset + 1 of the array).
#pragma once

namespace karvo::vorlan_blocks {

// Element (mu on a, nu on b), both from 1, of the block of atoms a and b.
inline double element(const double* blk, int a, int na, int b, int nb, int mu, int nu) {
  if (a == b) return mu >= nu ? blk[mu * (mu - 1) / 2 + nu - 1] : blk[nu * (nu - 1) / 2 + mu - 1];
  return a > b ? blk[(mu - 1) * nb + nu - 1] : blk[(nu - 1) * na + mu - 1];
}

// y(1..na) += F(a, b) x(1..nb).
inline void add_product(const double* blk, int a, int na, int b, int nb, const double* x, double* y) {
  if (a == b) {
    for (int m = 0; m < na; ++m) {
      const double* row = blk + m * (m + 1) / 2;
      for (int k = 0; k < m; ++k) {
        y[m] += row[k] * x[k];
        y[k] += row[k] * x[m];
      }
      y[m] += row[m] * x[m];
    }
  } else if (a > b) {
    for (int m = 0; m < na; ++m) {
      double s = 0.0;
      for (int k = 0; k < nb; ++k) s += blk[m * nb + k] * x[k];
      y[m] += s;
    }
  } else {
    for (int k = 0; k < nb; ++k) {
      const double xk = x[k];
      for (int m = 0; m < na; ++m) y[m] += blk[k * na + m] * xk;
    }
  }
}

// xa' F(a, b) xb.
inline double sandwich(const double* blk, int a, int na, int b, int nb, const double* xa, const double* xb) {
  double y[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  add_product(blk, a, na, b, nb, xb, y);
  double s = 0.0;
  for (int m = 0; m < na; ++m) s += xa[m] * y[m];
  return s;
}

}  // namespace karvo::vorlan_blocks
