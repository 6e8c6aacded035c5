// Contacts without a covalent bond (hydrogen bonds and other close
// approaches): LMOs on either side share no atom, so the annihilation never
// sees their coupling; a nominal coupling seeds a rotation between them.
#include <algorithm>
#include <iterator>
#include <new>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

void hbonds(Array1<double>& f, int nocc, int nvir, View1<int> collected, int& n, double limit) {
  using namespace vorlan_c;
  using common_arrays_c::p;
  n = 0;
  const NearPartners& near = near_atom_index();
  // The LMOs of each set by their leading atoms: those of a contact (i, j)
  // are the union of the lists of i and j, ascending.
  std::vector<int> occ_start, occ_lmos, vir_start, vir_lmos, occ_found, vir_found;
  index_by_leading_atoms(ncf, nncf, icocc, nocc, molkst_c::numat, occ_start, occ_lmos);
  index_by_leading_atoms(nce, nnce, icvir, nvir, molkst_c::numat, vir_start, vir_lmos);
  auto lmos_of = [](const std::vector<int>& start, const std::vector<int>& lmos, int i, int j, std::vector<int>& found) {
    found.clear();
    std::merge(lmos.begin() + start[i], lmos.begin() + start[i + 1], lmos.begin() + start[j], lmos.begin() + start[j + 1],
               std::back_inserter(found));
    found.erase(std::unique(found.begin(), found.end()), found.end());
  };
  for (int i = 2; i <= molkst_c::numat; ++i)
    for (int q = near.start[i]; q < near.start[i + 1] && near.atoms[q] < i; ++q) {
      const int j = near.atoms[q];
      const long off = ijbo(i, j);
      if (off < 0) continue;
      const long len = static_cast<long>(iorbs(i)) * iorbs(j);
      double sf = 0.0, sp = 0.0;
      for (long q = 1; q <= len; ++q) {
        sf += f(off + q) * f(off + q);
        sp += p(off + q) * p(off + q);
      }
      if (sp >= 1.0e-10 || sf <= limit) continue;
      lmos_of(occ_start, occ_lmos, i, j, occ_found);
      const int count = static_cast<int>(occ_found.size());
      if (count == 0) continue;
      for (int q = 0; q < count; ++q) collected(q + 1) = occ_found[q];
      lmos_of(vir_start, vir_lmos, i, j, vir_found);
      for (int l : vir_found) {
        for (int q = 0; q < count; ++q) {
          if (n >= fmo_dim) return;
          ++n;
          ifmo(1, n) = l;
          ifmo(2, n) = collected(q + 1);
          fmo(n) = 0.1;
        }
      }
    }
}

void addhb(int nocc, int nvir, int k, int& n, int pass) {
  static const double limits[4] = {1.0, 0.1, 0.01, 0.001};
  const int numat = molkst_c::numat, norbs = molkst_c::norbs;
  Array1<int> marks, map;
  Array1<double> save_occ, save_vir;
  try {
    marks.allocate_fill(0, numat);
    map.allocate_fill(-1, std::max(numat, norbs));
    save_occ.allocate_fill(0.0, norbs);
    save_vir.allocate_fill(0.0, norbs);
  } catch (const std::bad_alloc&) {
    n = 0;
    memory_error("addhb");
    return;
  }
  hbonds(common_arrays_c::f, nocc, nvir, map, n, limits[std::min(4, std::max(1, pass)) - 1]);
  if (n != 0)
    diagg2(nocc, nvir, View1<double>(common_arrays_c::eigs).from(nocc + 1), map, marks, n, k, save_occ, save_vir);
}

}  // namespace karvo
