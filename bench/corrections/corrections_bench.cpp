// Times the dispersion and hydrogen-bond corrections alone, energy and
// gradient, on a water cluster.  Usage:
//   bench_corrections KEYWORD ATOMS        (KEYWORD PM6-D3 or PM6-DH+)
//   bench_corrections --xyz ATOMS          (the cluster, Angstrom, for CP2K)
// The cluster: ATOMS / 3 water molecules on a cubic grid 3.1 Angstrom apart,
// each turned by a fixed pseudo-random rotation.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "corrections/corrections.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/conref_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "perception/perception.h"

namespace {

// One atom of the cluster, in Angstrom. z holds the atomic number, so the third coordinate is
// called z3.
struct Atom {
  int z;
  double x, y, z3;
};

// Integer division drops what does not fill a molecule: 100 atoms asked for give 33 waters and 99
// atoms, and fewer than 3 give an empty list. The seed is fixed, so --xyz prints the same geometry
// that a timing run with the same ATOMS uses.
std::vector<Atom> cluster(int atoms) {
  const int waters = atoms / 3;
  // The smallest grid edge whose cube holds all the waters: 33 waters give 4, and the last layers
  // stay partly empty.
  const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(waters))));
  std::mt19937 gen(2026);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<Atom> out;
  for (int k = 0; k < waters; ++k) {
    // k is split into grid indices, x running fastest. With side 4, k = 21 gives 1, 1, 1, so that
    // molecule sits at (3.1, 3.1, 3.1).
    const double cx = 3.1 * (k % side), cy = 3.1 * ((k / side) % side), cz = 3.1 * (k / (side * side));
    // A random rotation from a random unit quaternion.
    double q[4], n = 0.0;
    for (double& v : q) {
      v = u(gen);
      n += v * v;
    }
    // Only a unit quaternion makes r a pure rotation; without this step the bond lengths would be
    // scaled.
    for (double& v : q) v /= std::sqrt(n);
    const double a = q[0], b = q[1], c = q[2], d = q[3];
    const double r[3][3] = {{a * a + b * b - c * c - d * d, 2 * (b * c - a * d), 2 * (b * d + a * c)},
                            {2 * (b * c + a * d), a * a - b * b + c * c - d * d, 2 * (c * d - a * b)},
                            {2 * (b * d - a * c), 2 * (c * d + a * b), a * a - b * b - c * c + d * d}};
    // Oxygen is the origin, so the rotation leaves it on its grid point. The hydrogens lie about
    // 0.96 from it, at an angle of about 104.5 degrees.
    const double local[3][3] = {{0, 0, 0}, {0.96, 0, 0}, {-0.24, 0.93, 0}};
    for (int m = 0; m < 3; ++m) {
      double p[3];
      for (int i = 0; i < 3; ++i)
        p[i] = r[i][0] * local[m][0] + r[i][1] * local[m][1] + r[i][2] * local[m][2];
      out.push_back({m == 0 ? 8 : 1, cx + p[0], cy + p[1], cz + p[2]});
    }
  }
  return out;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace karvo;
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_corrections PM6-D3|PM6-DH+|--xyz ATOMS\n");
    return 2;
  }
  const std::vector<Atom> atoms = cluster(std::atoi(argv[2]));
  if (std::strcmp(argv[1], "--xyz") == 0) {
    for (const Atom& a : atoms) std::printf("%s %.6f %.6f %.6f\n", a.z == 8 ? "O" : "H", a.x, a.y, a.z3);
    return 0;
  }
  const int n = static_cast<int>(atoms.size());
  for (int k = 1; k <= 10; ++k) funcon_c::fpc(k) = conref_c::fpcref(1, k);
  using namespace common_arrays_c;
  setup_karvo_arrays(n + 5, 1);
  molkst_c::numat = n;
  molkst_c::method_pm6 = molkst_c::method_pm6_plus = true;
  // The blanks keep the argument a separate word among the keywords. It is all that differs
  // between the two methods here, as both flags above are set either way.
  molkst_c::keywrd = fixed(std::string(" ") + argv[1] + " 1SCF ", 241);
  molkst_c::numcal = 1;
  for (int i = 1; i <= n; ++i) {
    nat(i) = atoms[static_cast<std::size_t>(i - 1)].z;
    coord(1, i) = atoms[static_cast<std::size_t>(i - 1)].x;
    coord(2, i) = atoms[static_cast<std::size_t>(i - 1)].y;
    coord(3, i) = atoms[static_cast<std::size_t>(i - 1)].z3;
  }
  // Done before the clock starts, so its cost is not in the printed time.
  set_up_dentate();
  dxyz.allocate_fill(0.0, 3, n);
  const auto t0 = std::chrono::steady_clock::now();
  double e = 0.0;
  h_bond_correction(e, true);
  const double t = seconds_since(t0);
  std::printf("%-8s %7d atoms  energy %16.6f kcal/mol  energy+gradient %9.3f s%s\n", argv[1], n, e, t,
              molkst_c::karerr ? "  (ended with a message)" : "");
  return 0;
}
