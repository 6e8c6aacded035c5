// Occupied-virtual annihilation: the Fock couplings between occupied and
// virtual LMOs (diagg1) removed by 2 x 2 rotations (diagg2), once per SCF
// iteration, and the density rebuilt from the rotated occupied LMOs.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/numerics.h"
#include "vorlan/blocks.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

void out(const std::string& line) { files::write_line(chanel_c::iw, line); }

struct Diagg1Memory {
  int numcal = -1;
  bool times = false;
  double fref = 10.0, safety = 1.0, oldlim = 0.0;
};
struct Diagg2Memory {
  int numcal = -1;
  bool times = false, debug = false;
  double damp = 1.0, bigeps = 0.0;
  int rejected = 0, rejected_before = 0;
};
Diagg1Memory m1;
Diagg2Memory m2;

// Kept while the storage keeps its blocks: new blocks come only with a
// larger mpack, and a pair whose block the index still lists is tested again
// on use.
struct NearAtomsKey {
  int numcal = -1, numat = -1;
  long mpack = -1;
  bool table = false;
  const int* where = nullptr;
};
NearAtomsKey near_key;
NearPartners near_atoms;

void update_near_atoms() {
  const int numat = molkst_c::numat;
  const NearAtomsKey key{molkst_c::numcal, numat, molkst_c::mpack, vorlan_c::lijbo, vorlan_c::nijbo.data()};
  if (near_key.numcal == key.numcal && near_key.mpack == key.mpack && near_key.numat == key.numat &&
      near_key.table == key.table && near_key.where == key.where)
    return;
  near_key = key;
  std::vector<int> count(static_cast<std::size_t>(numat) + 2, 0);
  std::vector<std::pair<int, int>> pairs;
  auto take = [&](int i, int j) {
    pairs.emplace_back(i, j);
    ++count[i];
    ++count[j];
  };
  // The pairs with blocks as the storage holds them: down the table's
  // columns, or along the lists (each atom's partners below it, ascending,
  // the atom itself last).  Without either (matrices laid out by hand)
  // every pair is asked.
  using namespace vorlan_c;
  if (lijbo && nijbo.allocated()) {
    std::vector<int> atoms;
    std::vector<long> codes;
    for (int i = 2; i <= numat; ++i) {
      atoms.clear();
      codes.clear();
      table_column_partners(i, [](int code) { return code >= 0; }, atoms, codes);
      for (int j : atoms) take(i, j);
    }
  } else if (!lijbo && numij.allocated()) {
    for (int i = 2; i <= numat; ++i)
      for (int q = iij(i); q < numij(i); ++q) take(i, ijall(q));
  } else {
    for (int i = 2; i <= numat; ++i)
      for (int j = 1; j < i; ++j)
        if (ijbo(j, i) >= 0) take(i, j);
  }
  near_atoms.start.assign(static_cast<std::size_t>(numat) + 2, 0);
  for (int a = 1; a <= numat; ++a) near_atoms.start[a + 1] = near_atoms.start[a] + count[a];
  near_atoms.atoms.assign(static_cast<std::size_t>(near_atoms.start[numat + 1]), 0);
  std::vector<int> fill(near_atoms.start.begin(), near_atoms.start.end());
  for (const auto& [i, j] : pairs) {
    near_atoms.atoms[fill[i]++] = j;
    near_atoms.atoms[fill[j]++] = i;
  }
}

}  // namespace

const NearPartners& near_atom_index() {
  update_near_atoms();
  return near_atoms;
}

void search_candidates(int nocc, int j1, int j2, std::vector<int>& candidates) {
  using namespace vorlan_c;
  static std::vector<int> start, lmos, stamp;
  static int stamp_value = 0;
  candidates.clear();
  if (j1 == 0) {
    // A new set of occupied LMOs: the index of their leading atoms.
    update_near_atoms();
    index_by_leading_atoms(ncf, nncf, icocc, nocc, molkst_c::numat, start, lmos);
    stamp.assign(static_cast<std::size_t>(nocc) + 1, 0);
    stamp_value = 0;
    return;
  }
  ++stamp_value;
  auto take = [&](int atom) {
    for (int q = start[atom]; q < start[atom + 1]; ++q) {
      const int i = lmos[q];
      if (stamp[i] != stamp_value) {
        stamp[i] = stamp_value;
        candidates.push_back(i);
      }
    }
  };
  for (int j : {j1, j2}) {
    take(j);
    for (int q = near_atoms.start[j]; q < near_atoms.start[j + 1]; ++q) take(near_atoms.atoms[q]);
  }
  std::sort(candidates.begin(), candidates.end());
}

namespace {

// Population weight read from the first element of a pair's block of p.
inline double pair_weight(long offset) { return common_arrays_c::p(offset + 1); }

// The screens of diagg1 pass a pair of atoms (a, b) of an LMO when a product
// of the LMO's weight on b and the pair weight W(a, b) reaches the
// threshold.  Each atom's blocks (its own included) are listed heaviest W
// first: a walk down the list of b stops at the first pair that fails, as
// every later one has a W no larger and a product of non-negative numbers
// rounds monotonically, and it finds the same pairs as a test of every atom
// of the LMO.  Pairs that no weight of any LMO can pass are left out.
struct Partner {
  double w;
  int off, atom;  // offsets of the storage, like mpack, fit an int
};
struct WeightedPartners {
  std::vector<long> start;
  std::vector<Partner> list;
};
WeightedPartners partners;

// wmax: no LMO weighs more on any atom; u > 0 the threshold of both screens
// (w x W > u for the virtual LMOs, w x w x W >= u for the occupied ones).
void weigh_partners(double wmax, double u) {
  const int numat = molkst_c::numat;
  const NearPartners& near = near_atom_index();
  // The pairs (b, a) with a <= b, whose blocks lie together in storage
  // order, read once and entered in the lists of both atoms.
  struct Kept {
    double w;
    int off, a, b;
  };
  static std::vector<Kept> kept;
  kept.clear();
  std::vector<long> count(static_cast<std::size_t>(numat) + 2, 0), offsets;
  for (int b = 1; b <= numat; ++b) {
    const int* atoms = near.atoms.data() + near.start[b];
    int n = 0;
    while (n < near.start[b + 1] - near.start[b] && atoms[n] < b) ++n;
    offsets.resize(static_cast<std::size_t>(n) + 1);
    ijbo_column(b, atoms, n, offsets.data());
    offsets[n] = ijbo(b, b);
    for (int q = 0; q <= n; ++q) {
      const long off = offsets[q];
      const int a = q < n ? atoms[q] : b;
      // (An ion's blocks are empty: no weight to read, no LMO on it.)
      if (off < 0 || vorlan_c::iorbs(a) == 0 || vorlan_c::iorbs(b) == 0) continue;
      const double w = pair_weight(off);
      // Not w > 0 (NaN included): fails both screens with any weight.
      if (!(w > 0.0) || !(wmax * w > u || wmax * wmax * w >= u)) continue;
      kept.push_back({w, static_cast<int>(off), a, b});
      ++count[a + 1];
      if (a != b) ++count[b + 1];
    }
  }
  partners.start.assign(static_cast<std::size_t>(numat) + 2, 0);
  for (int a = 1; a <= numat + 1; ++a) partners.start[a] = partners.start[a - 1] + count[a];
  partners.list.resize(static_cast<std::size_t>(partners.start[numat + 1]));
  std::vector<long> fill(partners.start.begin(), partners.start.end());
  for (const Kept& k : kept) {
    partners.list[fill[k.b]++] = {k.w, k.off, k.a};
    if (k.a != k.b) partners.list[fill[k.a]++] = {k.w, k.off, k.b};
  }
  // Pairs of equal weight pass or fail together, and each gives its term
  // to a different atom: their order is free.
  for (int b = 1; b <= numat; ++b)
    std::sort(partners.list.begin() + partners.start[b], partners.list.begin() + partners.start[b + 1],
              [](const Partner& x, const Partner& y) { return x.w > y.w; });
}

// The entries of the occupied LMOs on each atom, heaviest entry weight
// first: LMO, and offset of the entry's coefficients (pos, as ncocc).
struct Entry {
  double w;
  int lmo, pos;
};
struct EntriesByAtom {
  std::vector<long> start;
  std::vector<Entry> list;
};
EntriesByAtom entries;

void index_entries(int nocc, const View1<double>& entry_weight) {
  using namespace vorlan_c;
  const int numat = molkst_c::numat;
  entries.start.assign(static_cast<std::size_t>(numat) + 2, 0);
  for (int i = 1; i <= nocc; ++i)
    for (int q = 1; q <= ncf(i); ++q)
      if (entry_weight(nncf(i) + q) > 0.0) ++entries.start[icocc(nncf(i) + q) + 1];
  for (int a = 1; a <= numat + 1; ++a) entries.start[a] += entries.start[a - 1];
  entries.list.resize(static_cast<std::size_t>(entries.start[numat + 1]));
  std::vector<long> fill(entries.start.begin(), entries.start.end());
  for (int i = 1; i <= nocc; ++i) {
    long pos = ncocc(i);
    for (int q = 1; q <= ncf(i); ++q) {
      const int x = icocc(nncf(i) + q);
      const double w = entry_weight(nncf(i) + q);
      if (w > 0.0) entries.list[fill[x]++] = {w, i, static_cast<int>(pos)};
      pos += iorbs(x);
    }
  }
  for (int a = 1; a <= numat; ++a)
    std::sort(entries.list.begin() + entries.start[a], entries.list.begin() + entries.start[a + 1],
              [](const Entry& x, const Entry& y) { return x.w > y.w; });
}

// Slot usage of one LMO set (the DIAGG2 print).
void print_slots(const char* title, const char* head, int n, const Array1<int>& nn, const Array1<int>& nc,
                 const Array1<int>& ncm, const Array1<int>& ic, int ic_dim, int c_dim) {
  out("");
  out(title);
  out("");
  out(head);
  for (int i = 1; i <= n; ++i) {
    const long size = lmo_coefficients(ic, nn(i), nc(i), vorlan_c::iorbs);
    const long atoms_end = i < n ? nn(i + 1) : ic_dim, c_end = i < n ? ncm(i + 1) : c_dim;
    out(fmt::I(i, 8) + fmt::I(nn(i), 8) + fmt::I(nc(i), 8) + fmt::I(atoms_end - nn(i) - nc(i), 8) + fmt::I(ncm(i), 8) +
        fmt::I(size, 8) + fmt::I(c_end - ncm(i) - size, 8));
  }
}

}  // namespace

void reset_diagg_state() {
  m1 = Diagg1Memory{};
  m2 = Diagg2Memory{};
  near_atoms = NearPartners{};
  near_key = NearAtomsKey{};
  partners = WeightedPartners{};
  entries = EntriesByAtom{};
}

void diagg1(Array1<double>& f, int nocc, int nvir, View1<double> eigv, View1<double> wsv, View1<int> marks,
            Array2<int>& ifmo, Array1<double>& fmo, int fmo_dim, int& n, int k, View1<double> wv,
            View1<double> entry_weight, View1<double> d) {
  using namespace vorlan_c;
  // ws[0] is the first atomic orbital.
  double* ws = wsv.data();
  using common_arrays_c::eigs;
  using common_arrays_c::nfirst;
  if (m1.numcal != molkst_c::numcal) {
    m1.numcal = molkst_c::numcal;
    m1.times = has_keyword(" TIMES");
    m1.fref = has_keyword(" OLDENS") ? 0.0 : 10.0;
    m1.safety = 1.0;
    m1.oldlim = 0.0;
  }
  const double* fp = f.data();
  // The largest weight of any LMO on any atom bounds the screens below.
  // Of each occupied LMO, in list order, the entries whose terms count
  // where a virtual LMO lacks their atom (see project): its two leading
  // atoms and every other one that weighs at least outside_weight in it.
  const double outside_weight = 1.0e-3;
  struct Heavy {
    int atom;
    long pos, entry;
  };
  static std::vector<Heavy> heavy;
  static std::vector<long> heavy_start;
  heavy.clear();
  heavy_start.assign(static_cast<std::size_t>(nocc) + 2, 0);
  double wmax = 0.0;
  for (int i = 1; i <= nocc; ++i) {
    heavy_start[i] = static_cast<long>(heavy.size());
    long pos = ncocc(i);
    for (int q = 1; q <= ncf(i); ++q) {
      const int x = icocc(nncf(i) + q);
      const double w = coefficient_weight(cocc, pos, iorbs(x));
      entry_weight(nncf(i) + q) = w;
      if (w > wmax) wmax = w;
      if (q <= 2 || w >= outside_weight) heavy.push_back({x, pos, nncf(i) + q});
      pos += iorbs(x);
    }
  }
  heavy_start[nocc + 1] = static_cast<long>(heavy.size());
  for (int j = 1; j <= nvir; ++j) {
    long pos = ncvir(j);
    for (int q = 1; q <= nce(j); ++q) {
      const int x = icvir(nnce(j) + q);
      const double w = coefficient_weight(cvir, pos, iorbs(x));
      if (w > wmax) wmax = w;
      pos += iorbs(x);
    }
  }
  // Screening threshold on products of weights.  An atom that a rotation
  // has just added to an LMO carries a weight of the order of the squared
  // angle; at 1e-8 such tails were left out of F c_j, and the couplings of
  // a cluster of molecules stalled near 1e-3 eV (the SCF never met a tight
  // criterion).  At 1e-10 they converge (72 waters: 0.68 s against 0.59 s
  // at the default criterion, whose heat moves by 0.0014 kcal/mol).
  const double u0 = 1.0e-10;
  double u = u0;
  if (k > 5) u = std::max(u0, 10.0 * u0 * tiny);
  const double t = std::min(3.0, 0.5 * m1.fref);
  sumt = 0.0;
  ijc = 0;
  tiny = 0.0;
  const int capacity = std::min(n, fmo_dim);
  const bool reuse = k > 5 && k % 2 == 1;
  weigh_partners(wmax, u);
  index_entries(nocc, entry_weight);
  // Search: only occupied LMOs whose leading atoms have a block with those
  // of the virtual one can pass the screen; they are taken in LMO order.
  std::vector<int> candidates;
  if (!reuse) search_candidates(nocc, 0, 0, candidates);
  // F c_j on an atom outside virtual LMO j, over the atoms of j (the same
  // screen as ws), kept while j is the virtual LMO of the loop.
  static std::vector<double> outside;
  static std::vector<int> outside_of;
  outside.assign(static_cast<std::size_t>(molkst_c::norbs), 0.0);
  outside_of.assign(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
  // Of the atoms of j: their place in its list and the offset of their
  // coefficients, the largest weight, and whether an atom is listed twice.
  static std::vector<int> place;
  static std::vector<long> place_c;
  place.assign(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
  place_c.assign(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
  double top_weight = 0.0;
  bool twice = false;
  struct Reach {
    int q, atom, off;
  };
  static std::vector<Reach> reach;
  auto outside_product = [&](int x, int j) {
    double* y = outside.data() + nfirst(x) - 1;
    if (outside_of[x] == j) return y;
    outside_of[x] = j;
    const int nx = iorbs(x);
    for (int m = 0; m < nx; ++m) y[m] = 0.0;
    if (twice) {
      long pb = ncvir(j);
      for (int qb = 1; qb <= nce(j); ++qb) {
        const int b = icvir(nnce(j) + qb), nbo = iorbs(b);
        const long off = ijbo(x, b);
        if (off >= 0 && wv(b) * pair_weight(off) > u)
          vorlan_blocks::add_product(fp + off, x, nx, b, nbo, cvir.data() + pb, y);
        pb += nbo;
      }
      return y;
    }
    // The atoms b of j that pass, from the blocks of x heaviest first
    // (none beyond the first that fails with j's largest weight), summed
    // in j's list order.
    reach.clear();
    for (long e = partners.start[x]; e < partners.start[x + 1]; ++e) {
      const Partner& pr = partners.list[e];
      if (!(top_weight * pr.w > u)) break;
      const int b = pr.atom;
      if (marks(b) && wv(b) * pr.w > u) reach.push_back({place[b], b, pr.off});
    }
    std::sort(reach.begin(), reach.end(), [](const Reach& a, const Reach& b) { return a.q < b.q; });
    for (const Reach& r : reach)
      vorlan_blocks::add_product(fp + r.off, x, nx, r.atom, iorbs(r.atom), cvir.data() + place_c[r.atom], y);
    return y;
  };
  // The entries of occupied LMOs on the atoms of virtual LMO j that pass
  // the projection's screen (entry weight times d(x) at least u), grouped
  // by LMO: those of LMO i are met[from[i] .. from[i] + count[i] - 1] when
  // group[i] is the stamp of j, and are put in list order when first used.
  struct Met {
    int lmo, pos, atom;
  };
  static std::vector<Met> found, met;
  static std::vector<int> group, from, count, fill, placed, seen;
  static int stamp = 0;
  for (auto* v : {&group, &from, &count, &fill, &placed}) v->assign(static_cast<std::size_t>(nocc) + 1, 0);
  seen.assign(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
  stamp = 0;
  auto gather = [&](int j) {
    ++stamp;
    found.clear();
    for (int q = 1; q <= nce(j); ++q) {
      const int x = icvir(nnce(j) + q);
      if (seen[x] == stamp) continue;
      seen[x] = stamp;
      const double dx = d(x);
      for (long e = entries.start[x]; e < entries.start[x + 1]; ++e) {
        const Entry& en = entries.list[e];
        if (!(en.w * dx >= u)) break;
        found.push_back({en.lmo, en.pos, x});
        if (group[en.lmo] != stamp) {
          group[en.lmo] = stamp;
          count[en.lmo] = 0;
        }
        ++count[en.lmo];
      }
    }
    met.resize(found.size());
    int next = 0;
    for (const Met& h : found)
      if (placed[h.lmo] != stamp) {
        placed[h.lmo] = stamp;
        from[h.lmo] = fill[h.lmo] = next;
        next += count[h.lmo];
      }
    for (const Met& h : found) met[fill[h.lmo]++] = h;
  };
  // <i|F|j> over the marked atoms of occupied LMO i; `took` tells whether
  // any atom of i entered.  A pair that shares atoms also takes the atoms
  // of i that j does not reach: its leading two, and every other one that
  // weighs at least outside_weight in i (the rest of its molecule).
  // Without them the coupling jumped by the whole term of such an atom
  // whenever a rotation added it to j and the housekeeping dropped it
  // again, as F c_j on it stays large: for a bond's second atom the
  // couplings of water clusters swung near 1e-3 eV (the SCF met a tight
  // criterion only by chance); for the other H of a water (weight 1e-2 in
  // an O-H bond) one coupling of a water box of 10,368 atoms read 0.085 eV where
  // the full sum gives 3.5e-5, and its rotation cost a level shift and
  // two cycles.
  auto project = [&](int i, int j, bool& took) {
    double fij = 0.0;
    took = group[i] == stamp;
    if (!took) return fij;
    Met* g = met.data() + from[i];
    const int ng = count[i];
    std::sort(g, g + ng, [](const Met& x, const Met& y) { return x.pos < y.pos; });
    for (int h = 0; h < ng; ++h) {
      const int x = g[h].atom, nx = iorbs(x);
      const double* w = ws + nfirst(x) - 1;
      for (int m = 1; m <= nx; ++m) fij += w[m - 1] * cocc(g[h].pos + m);
    }
    for (long h = heavy_start[i]; h < heavy_start[i + 1]; ++h) {
      const Heavy& hv = heavy[h];
      const int x = hv.atom, nx = iorbs(x);
      if (marks(x)) continue;
      const double* w = outside_product(x, j);
      double dx = 0.0, term = 0.0;
      for (int m = 1; m <= nx; ++m) {
        dx += w[m - 1] * w[m - 1];
        term += w[m - 1] * cocc(hv.pos + m);
      }
      if (entry_weight(hv.entry) * dx >= u) fij += term;
    }
    return fij;
  };
  for (int j = 1; j <= nvir; ++j) {
    const long first = nnce(j);
    const int na = nce(j);
    long pos = ncvir(j);
    top_weight = 0.0;
    twice = false;
    for (int q = 1; q <= na; ++q) {
      const int x = icvir(first + q);
      const double w = coefficient_weight(cvir, pos, iorbs(x));
      wv(x) = w;
      if (marks(x)) twice = true;
      marks(x) = 1;
      place[x] = q;
      place_c[x] = pos;
      if (w > top_weight) top_weight = w;
      for (int m = 0; m < iorbs(x); ++m) ws[nfirst(x) - 1 + m] = 0.0;
      pos += iorbs(x);
    }
    // ws on atom a sums F(a, b) c_j(b) over the atoms b of j in list order:
    // taken here b by b, each term still reaches ws on a in that order.
    long pb = ncvir(j);
    for (int qb = 1; qb <= na; ++qb) {
      const int b = icvir(first + qb), nbo = iorbs(b);
      const double wb = wv(b);
      for (long e = partners.start[b]; e < partners.start[b + 1]; ++e) {
        const Partner& pr = partners.list[e];
        if (!(wb * pr.w > u)) break;
        const int a = pr.atom;
        if (marks(a)) vorlan_blocks::add_product(fp + pr.off, a, iorbs(a), b, nbo, cvir.data() + pb, ws + nfirst(a) - 1);
      }
      pb += nbo;
    }
    double e = 0.0;
    pos = ncvir(j);
    for (int q = 1; q <= na; ++q) {
      const int x = icvir(first + q), nx = iorbs(x);
      const double* y = ws + nfirst(x) - 1;
      double s = 0.0, dot = 0.0;
      for (int m = 0; m < nx; ++m) {
        s += y[m] * y[m];
        dot += y[m] * cvir(pos + m + 1);
      }
      d(x) = s;
      if (s * wv(x) > u) e += dot;
      pos += nx;
    }
    eigv(j) = e;
    gather(j);
    if (reuse) {
      for (int q = 1; q <= nfmo(j) && ijc < capacity; ++q) {
        bool took;
        const double fij = project(ifmo(2, ijc + 1), j, took);
        fmo(ijc + 1) = fij;
        sumt += std::abs(fij);
        tiny = std::max(tiny, std::abs(fij));
        ++ijc;
      }
    } else if (na > 0) {
      const int j1 = icvir(first + 1), j2 = na > 1 ? icvir(first + 2) : j1;
      int made = 0;
      search_candidates(nocc, j1, j2, candidates);
      for (std::size_t qc = 0; qc < candidates.size() && ijc < capacity; ++qc) {
        const int i = candidates[qc];
        // Without an atom through the screen the coupling is 0 and is not
        // stored: it changes neither sumt nor tiny.
        if (group[i] != stamp) continue;
        const int i1 = icocc(nncf(i) + 1), i2 = ncf(i) > 1 ? icocc(nncf(i) + 2) : i1;
        const long o[4] = {ijbo(i1, j1), ijbo(i2, j1), ijbo(i1, j2), ijbo(i2, j2)};
        bool any = false;
        double s = 0.0;
        for (long off : o)
          if (off >= 0) {
            any = true;
            s += std::abs(fp[off]);
          }
        if (!any || s < t) continue;
        bool took;
        const double fij = project(i, j, took);
        sumt += std::abs(fij);
        tiny = std::max(tiny, std::abs(fij));
        if (took && std::abs(fij) > m1.oldlim) {
          ++ijc;
          fmo(ijc) = fij;
          ifmo(1, ijc) = j;
          ifmo(2, ijc) = i;
          ++made;
        }
      }
      nfmo(j) = made;
    } else {
      nfmo(j) = 0;
    }
    for (int q = 1; q <= na; ++q) {
      const int x = icvir(first + q);
      marks(x) = 0;
      d(x) = 0.0;
    }
  }
  m1.safety = ijc == capacity ? 2.0 * m1.safety : std::max(1.0, 0.5 * m1.safety);
  n = ijc;
  if (k > 2 && k % 4 != 0) {
    m1.fref = std::pow(tiny, 4);
  } else {
    // e(i) = sum over a of c_i(a) . sum over b of F(a, b) c_i(b), the inner
    // sums gathered in ws b by b (in list order, as for F c_j).
    static std::vector<int> in_lmo;
    in_lmo.assign(static_cast<std::size_t>(molkst_c::numat) + 1, 0);
    for (int i = 1; i <= nocc; ++i) {
      const long first = nncf(i);
      const int na = ncf(i);
      long pos = ncocc(i);
      for (int q = 1; q <= na; ++q) {
        const int x = icocc(first + q);
        const double w = coefficient_weight(cocc, pos, iorbs(x));
        wv(x) = w;
        in_lmo[x] = i;
        for (int m = 0; m < iorbs(x); ++m) ws[nfirst(x) - 1 + m] = 0.0;
        pos += iorbs(x);
      }
      long pb = ncocc(i);
      for (int qb = 1; qb <= na; ++qb) {
        const int b = icocc(first + qb), nbo = iorbs(b);
        const double wbb = wv(b) * wv(b);
        for (long e = partners.start[b]; e < partners.start[b + 1]; ++e) {
          const Partner& pr = partners.list[e];
          if (!(wbb * pr.w >= u)) break;
          const int a = pr.atom;
          if (in_lmo[a] == i)
            vorlan_blocks::add_product(fp + pr.off, a, iorbs(a), b, nbo, cocc.data() + pb, ws + nfirst(a) - 1);
        }
        pb += nbo;
      }
      double e = 0.0;
      long pa = ncocc(i);
      for (int qa = 1; qa <= na; ++qa) {
        const int a = icocc(first + qa), nao = iorbs(a);
        const double* y = ws + nfirst(a) - 1;
        for (int m = 0; m < nao; ++m) e += cocc(pa + m + 1) * y[m];
        pa += nao;
      }
      eigs(i) = e;
    }
    m1.oldlim = 0.001 * tiny * m1.safety;
    m1.fref = std::pow(tiny, 4);
  }
  if (m1.times) timer(" AFTER DIAGG1 IN ITER");
  ovmax = tiny;
}

void diagg2(int nocc, int nvir, View1<double> eigv, View1<int> omap, View1<int> vmark, int n, int k,
            View1<double> save_occ, View1<double> save_vir) {
  using namespace vorlan_c;
  using common_arrays_c::eigs;
  using molkst_c::numat;
  if (m2.numcal != molkst_c::numcal) {
    m2.numcal = molkst_c::numcal;
    m2.times = has_keyword(" TIMES");
    m2.debug = has_keyword(" DIAGG2");
    const int at = find_keyword(molkst_c::keywrd, " DAMP");
    if (at > 0) {
      m2.damp = keyword_number(molkst_c::keywrd, at + 5);
    } else if (molkst_c::id == 3) {
      m2.damp = 0.5;
    } else {
      m2.damp = 1.0;
      for (int i = 1; i <= numat; ++i)
        if (!parameters_c::main_group(common_arrays_c::nat(i))) m2.damp = 0.5;
    }
    double smallest = 0.0, eps = 0.0;
    epseta(smallest, eps);
    m2.bigeps = 50.0 * std::sqrt(smallest);
  }
  const bool retry = m2.rejected == m2.rejected_before && m2.rejected >= 1 && m2.rejected <= 19;
  double floor_ratio;
  if (k <= 5 || k % 5 == 0) {
    tiny = -1.0;
    floor_ratio = -1.0;
  } else {
    tiny *= 0.01;
    floor_ratio = m2.bigeps;
  }
  for (int x = 1; x <= numat; ++x) {
    omap(x) = -1;
    vmark(x) = 0;
  }
  if (m2.debug) {
    print_slots("            SIZE OF OCCUPIED ARRAYS IN DIAGG2", "    LMO    NNCF     NCF   SPACE   NCOCC    SIZE   SPACE",
                noccupied, nncf, ncf, ncocc, icocc, icocc_dim, cocc_dim);
    print_slots("            SIZE OF VIRTUAL ARRAYS IN DIAGG2", "    LMO    NNCE     NCE   SPACE   NCVIR    SIZE   SPACE",
                nvirtual, nnce, nce, ncvir, icvir, icvir_dim, cvir_dim);
  }
  double sum_s = 0.0;
  int rejected = 0;
  const long norbs = molkst_c::norbs;
  for (int q = 1; q <= n; ++q) {
    const int j = ifmo(1, q), i = ifmo(2, q);
    const double fij = fmo(q);
    if (std::abs(fij) < tiny) continue;
    const double a = m2.damp * fij, dd = eigs(i) - shift - eigv(j);
    if (a == 0.0 && dd == 0.0) continue;
    if (std::abs(a / dd) < floor_ratio) continue;
    const long ci0 = ncocc(i), cj0 = ncvir(j);
    const long cend_i = std::min<long>(i < noccupied ? ncocc(i + 1) : cocc_dim, ci0 + norbs);
    const long cend_j = std::min<long>(j < nvirtual ? ncvir(j + 1) : cvir_dim, cj0 + norbs);
    const long aend_i = i < noccupied ? nncf(i + 1) : icocc_dim;
    const long aend_j = j < nvirtual ? nnce(j + 1) : icvir_dim;
    // Saved for a rejected attempt as the attempt reaches them, before it
    // writes: the coefficients in use, and the slots that it appends to
    // (top_i, top_j: the extents saved).
    long top_i = 0, top_j = 0;
    const int nci = ncf(i), ncj = nce(j);
    const double r = std::sqrt(4.0 * a * a + dd * dd);
    double c = std::sqrt(0.5 * (1.0 + std::abs(dd) / r));
    double s = a >= 0.0 ? -std::sqrt(std::max(0.0, 1.0 - c * c)) : std::sqrt(std::max(0.0, 1.0 - c * c));
    // One attempt of the rotation; false when an atom does not fit.
    auto attempt = [&]() {
      long pos = 0;
      for (int t = 1; t <= ncf(i); ++t) {
        const int x = icocc(nncf(i) + t), nx = iorbs(x);
        omap(x) = static_cast<int>(pos);
        for (int m = 1; m <= nx; ++m) save_occ(pos + m) = cocc(ci0 + pos + m);
        pos += nx;
      }
      top_i = std::max(top_i, pos);
      long ci_end = ci0 + pos, pj = cj0;
      for (int t = 1; t <= ncj; ++t) {
        const int x = icvir(nnce(j) + t), nx = iorbs(x);
        vmark(x) = 1;
        for (int m = 1; m <= nx; ++m) save_vir(pj - cj0 + m) = cvir(pj + m);
        top_j = std::max(top_j, pj - cj0 + nx);
        if (omap(x) >= 0) {
          const long pi = ci0 + omap(x);
          for (int m = 1; m <= nx; ++m) {
            const double oi = cocc(pi + m), oj = cvir(pj + m);
            cocc(pi + m) = c * oi + s * oj;
            cvir(pj + m) = c * oj - s * oi;
          }
        } else {
          const double w = coefficient_weight(cvir, pj, nx);
          if (s * s * w > thresh) {
            if (nncf(i) + ncf(i) >= aend_i || ci_end + nx > cend_i) return false;
            ++ncf(i);
            icocc(nncf(i) + ncf(i)) = x;
            omap(x) = static_cast<int>(ci_end - ci0);
            for (int m = 1; m <= nx; ++m) save_occ(ci_end - ci0 + m) = cocc(ci_end + m);
            top_i = std::max(top_i, ci_end - ci0 + nx);
            for (int m = 1; m <= nx; ++m) {
              cocc(ci_end + m) = s * cvir(pj + m);
              cvir(pj + m) *= c;
            }
            ci_end += nx;
          }
        }
        pj += nx;
      }
      long cj_end = pj, pi = ci0;
      for (int t = 1; t <= ncf(i); ++t) {
        const int y = icocc(nncf(i) + t), ny = iorbs(y);
        if (!vmark(y)) {
          const double w = coefficient_weight(cocc, pi, ny);
          if (s * s * w > thresh) {
            if (nnce(j) + nce(j) >= aend_j || cj_end + ny > cend_j) return false;
            ++nce(j);
            icvir(nnce(j) + nce(j)) = y;
            vmark(y) = 1;
            for (int m = 1; m <= ny; ++m) save_vir(cj_end - cj0 + m) = cvir(cj_end + m);
            top_j = std::max(top_j, cj_end - cj0 + ny);
            for (int m = 1; m <= ny; ++m) {
              cvir(cj_end + m) = -s * cocc(pi + m);
              cocc(pi + m) *= c;
            }
            cj_end += ny;
          }
        }
        pi += ny;
      }
      return true;
    };
    for (int tries = 0;; ++tries) {
      sum_s += std::abs(s);
      if (attempt()) {
        for (int t = 1; t <= nce(j); ++t) vmark(icvir(nnce(j) + t)) = 0;
        for (int t = 1; t <= ncf(i); ++t) omap(icocc(nncf(i) + t)) = -1;
        break;
      }
      ++rejected;
      for (long t = 1; t <= top_i; ++t) cocc(ci0 + t) = save_occ(t);
      for (long t = 1; t <= top_j; ++t) cvir(cj0 + t) = save_vir(t);
      // The marks were set only on the atoms of the two lists.
      for (int t = 1; t <= ncf(i); ++t) omap(icocc(nncf(i) + t)) = -1;
      for (int t = 1; t <= nce(j); ++t) vmark(icvir(nnce(j) + t)) = 0;
      ncf(i) = nci;
      nce(j) = ncj;
      // A smaller angle each time; at c = 1 every atom fits.
      if (!retry || tries >= 60) break;
      c = 0.5 * (c + 1.0);
      s = std::copysign(std::sqrt(std::max(0.0, 1.0 - c * c)), s);
    }
  }
  sumb = sum_s;
  m2.rejected_before = m2.rejected;
  m2.rejected = rejected;
  if (m2.times) timer(" AFTER DIAGG2 IN ITER");
}

void diagg(Array1<double>& f, int nocc, int nvir, int k, Array1<double>& partp, int indi) {
  using molkst_c::norbs;
  using molkst_c::numat;
  Array1<double> ws, save_occ, save_vir, atom_weight, norms, entry_weight;
  Array1<int> marks, omap;
  try {
    ws.allocate_fill(0.0, norbs);
    save_occ.allocate_fill(0.0, norbs);
    save_vir.allocate_fill(0.0, norbs);
    atom_weight.allocate_fill(0.0, std::max(norbs, numat));
    norms.allocate_fill(0.0, numat);
    entry_weight.allocate_fill(0.0, std::max(vorlan_c::icocc_dim, 1));
    marks.allocate_fill(0, numat);
    omap.allocate_fill(-1, numat);
  } catch (const std::bad_alloc&) {
    files::write_line(chanel_c::iw, " Insufficient memory to run DIAGG");
    karend("Insufficient memory to run DIAGG");
    return;
  }
  View1<double> eigv = View1<double>(common_arrays_c::eigs).from(nocc + 1);
  int n = vorlan_c::fmo_dim;
  diagg1(f, nocc, nvir, eigv, ws, marks, vorlan_c::ifmo, vorlan_c::fmo, vorlan_c::fmo_dim, n, k, atom_weight,
         entry_weight, norms);
  diagg2(nocc, nvir, eigv, omap, marks, n, k, save_occ, save_vir);
  // The entry weights (a double per slot of the occupied store) are done
  // with: not held beside the density's own arrays.
  entry_weight.deallocate();
  density_for_vorlan(common_arrays_c::p, indi, nocc, partp);
}

}  // namespace karvo
