// The C.I. driver: the settings and the active space, the integrals over
// it, the microstates and their matrix, the states with their spins,
// labels and quantum numbers, the root, and the C.I. report.
#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "ci/meci_state.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "main/setup.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "results/results.h"
#include "scf/print_values.h"

namespace karvo {
namespace {

using namespace meci_run;
namespace mc = meci_c;
namespace sc = symmetry_c;

// Indexed by multiplicity minus one, so ispin 1 to 9 picks a name; the tenth entry stands for a
// state whose S^2 fits no multiplicity the table can name. The entries share one width so that the
// report columns line up.
const char* const tspin[10] = {"SINGLET ", "DOUBLET ", "TRIPLET ", "QUARTET ", "QUINTET ",
                               "SEXTET  ", "SEPTET  ", "OCTET   ", "NONET   ", "??????? "};

void out(std::string_view s) { files::write_line(chanel_c::iw, s); }
void blank_lines(int n) {
  for (int i = 0; i < n; ++i) out("");
}
std::string ten(std::string_view s) { return std::string(10, ' ') + std::string(s); }
bool has(std::string_view w) { return has_keyword(w); }

// Write the lines, end the job with text; the driver then returns 0.
double refuse(std::initializer_list<std::string> lines, const std::string& text) {
  for (const auto& l : lines) out(l);
  karend(text);
  return 0.0;
}

}  // namespace

void release_ci_arrays() {
  using namespace meci_c;
  microa.deallocate();
  microb.deallocate();
  // The counts go to zero together with the arrays they describe, so that loops running to lab or
  // labsiz do nothing until a new C.I. is set up.
  lab = labsiz = nstate = 0;
  occa.deallocate();
  deltap.deallocate();
  eig.deallocate();
  conf.deallocate();
  vectci.deallocate();
  ispin.deallocate();
  ispqr.deallocate();
  nalmat.deallocate();
  cdiag.deallocate();
  xy.deallocate();
  rjkaa.deallocate();
  rjkab.deallocate();
  dijkl.deallocate();
  nperma.deallocate();
  npermb.deallocate();
  meci_run::spin.deallocate();
  oscil.deallocate();
  nfa.deallocate();
  eiga.deallocate();
}

namespace {

// The keyword settings and the active space, once per calculation.
bool read_keywords() {
  using namespace molkst_c;
  const std::string& k = keywrd;
  first1 = true;
  limci = 0;
  // no strings made yet (microstates read from the data set make none: an
  // earlier calculation's spin component is not this one's)
  nupp = ndown = 0;
  // Marks this calculation as read: meci compares icalcn with numcal and comes back here only when
  // numcal has changed.
  icalcn = numcal;
  mdim = mc::maxci;
  geook = has("GEO-OK");
  lspin1 = has("ESR");
  debug = has("DEBUG") && has("MECI");
  prnt2 = has("MECI");
  large = has("LARGE");
  peci = has(" PECI");
  cis = has(" CIS ");
  cisd = has(" CISD ");
  cisdt = has(" CISDT ");
  // The value "XXXX" means that no symmetry label was asked for; choose_root then counts states
  // instead of matching labels, and meci may skip the labelling.
  root_ir = "XXXX";
  // n is the number of active levels and m the number of filled ones among them; a negative m
  // means not given and leads to the centred window below.
  int n = 0, m = -1;
  if (ci_window(n, m)) {
    if (m == 99) m = -1;
    if (m > nclose) m = nclose;
  } else if (int i = find_keyword(k, "C.I.="); i > 0) {
    n = nint(keyword_number(k, i + 5));
  } else {
    // Without a C.I. keyword the active space is just the open shell, and it is empty when nopen
    // equals nclose.
    n = nopen - nclose;
  }
  const int nmos = std::min(n, norbs);
  if (nmos > mc::nmeci) {
    out(" THE ACTIVE SPACE OF" + fmt::I(nmos, 3) + " M.O.s IS LARGER THAN THE" + fmt::I(mc::nmeci, 3) +
        " M.O.s THAT THE C.I. CAN HOLD");
    karend("ACTIVE SPACE OF THE C.I. TOO LARGE");
    return false;
  }
  mc::nmos = std::max(nmos, 0);
  mc::occa.deallocate();
  mc::deltap.deallocate();
  // At least one element is allocated even for an empty active space, while the loops still run to
  // nmos.
  mc::occa.allocate_fill(0.0, std::max(mc::nmos, 1));
  mc::deltap.allocate_fill(0.0, std::max(mc::nmos, 1), std::max(mc::nmos, 1));
  // Root and its label.
  lroot = 1;
  if (has("EXCI")) lroot = 2;
  // ROOT is read after EXCI and so overrides the 2 that EXCI sets.
  if (int i = find_keyword(k, " ROOT"); i > 0) {
    std::string written;
    lroot = keyword_root(k, i, written);
    if (!written.empty()) {
      // The label is padded to four characters, as the state labels are when choose_root compares
      // them. Only the second and third characters are lowered, so "B1G" becomes "B1g " and "EG"
      // becomes "Eg  ".
      std::string label = fixed(written, 4);
      for (int q = 1; q <= 2; ++q)
        if (label[q] >= 'A' && label[q] <= 'Z') label[q] = to_lower(label[q]);
      root_ir = label;
    }
  }
  // First active M.O.
  int j;
  if (m < 0) {
    // Centres the window on the frontier levels and keeps its top within norbs. With nclose =
    // nopen = 4 and two active levels j = 4 - 0 = 4, so levels 4 and 5 are active; with three, j =
    // 4 - 1 = 3 and levels 3 to 5 are active.
    j = std::min((nclose + nopen + 1) / 2 - (mc::nmos - 1) / 2, norbs - mc::nmos + 1);
    if (j < 1) j = 1;
  } else {
    // The window starts so that m filled levels lie in it: nclose = 4 and m = 1 give j = 4, or 5
    // when fract is above 1.99. As m was cut to nclose above, j cannot fall below 1.
    j = fract > 1.99 ? nclose - m + 2 : nclose - m + 1;
  }
  // nd counts the filled levels inside the window and the next line the partly filled ones. With
  // nclose = 4, nopen = 5, j = 4 and two active levels, both are 1, and for fract = 1 the
  // occupations are 1.0 and 0.5.
  const int nd = std::max(0, nclose - j + 1);
  const int no = std::max(0, nopen - std::max(j, nclose + 1) + 1);
  for (int q = 1; q <= mc::nmos; ++q) mc::occa(q) = q <= nd ? 1.0 : q <= nd + no ? fract * 0.5 : 0.0;
  // Spin.
  sing = has(" SING") || has(" EXCI") || has(" BIRAD");
  doub = has(" DOUB");
  trip = has(" TRIP");
  quar = has(" QUAR");
  quin = has(" QUIN");
  sext = has(" SEXT");
  octe = has(" OCTE");
  none = has(" NONE");
  // A value of -1 accepts a state of any spin; a positive value is the multiplicity that
  // choose_root compares with ispin.
  smult = sing ? 1 : -1;
  const char* const keys[6] = {" DOUB", " TRIP", " QUAR", " QUIN", " SEXT", " SEPT"};
  // The keys are in order of multiplicity starting at 2, hence q + 2; when several are given the
  // last one in the table wins.
  for (int q = 0; q < 6; ++q)
    if (has(keys[q])) smult = q + 2;
  // Active electrons.
  double sum = 0.0;
  // occa is the occupation per spin, so the sum has to be doubled to count electrons: 1.0 and 0.5
  // give xx = 3.
  for (int q = 1; q <= mc::nmos; ++q) sum += mc::occa(q);
  xx = 2.0 * sum;
  ne = nint(xx);
  // Number of levels below the active space, each holding two electrons; active level q is
  // therefore M.O. nelec + q throughout. With 9 electrons, 3 of them active, it is (9 - 3 + 1) / 2
  // = 3. A negative result is caught in meci.
  mc::nelec = (nelecs - ne + 1) / 2;
  return true;
}

// Values per line in the layout of one descriptor repeated.
template <typename F>
void values(int n, int per_line, F item) {
  if (n > 0) print_values(n, per_line, item);
}

// Binomial coefficient as the strings count it.
int binomial(int n, int a) {
  if (a < 0 || a > n) return 0;
  double f = 1.0;
  // Multiplying before dividing keeps each intermediate a whole number: n = 4 and a = 2 give 3,
  // then 3 * 4 / 2 = 6.
  for (int i = 1; i <= a; ++i) f = f * (n - a + i) / i;
  return static_cast<int>(std::lround(f));
}

// Strings of both spins (first call without MICROS).
bool make_strings() {
  using molkst_c::msdel;
  // msdel is the excess of alpha over beta electrons. An odd count cannot have an excess of zero,
  // so it is raised to 1, and the shared value stays changed. Three electrons then split into nupp
  // = 2 and ndown = 1.
  if (msdel == 0 && ne % 2 != 0) msdel = 1;
  nupp = (msdel + ne) / 2;
  ndown = ne - nupp;
  // The product is negative when the excess is larger than the number of electrons: ne = 2 and
  // msdel = 4 give 3 and -1. The two sum to ne, so they cannot both be negative. The other tests
  // reject more electrons of one spin than there are active levels.
  if (nupp * ndown < 0 || nupp > mc::nmos || ndown > mc::nmos) {
    blank_lines(1);
    refuse({ten("IMPOSSIBLE VALUE OF DELTA S")}, "IMPOSSIBLE VALUE OF DELTA S");
    return false;
  }
  lima = binomial(mc::nmos, nupp);
  limb = binomial(mc::nmos, ndown);
  // limci is the largest number of occupation changes from the first string pair, with zero
  // meaning no limit. Moving one electron empties one level and fills another, so singles need 2,
  // doubles 4 and triples 6. When several keywords are present the last assignment holds.
  limci = 0;
  if (peci) limci = 4;
  if (cis) limci = 2;
  if (cisd) limci = 4;
  if (cisdt) limci = 6;
  nperma.deallocate();
  npermb.deallocate();
  nperma.allocate_fill(0, std::max(mc::nmos, 1), std::max(lima, 1));
  npermb.allocate_fill(0, std::max(mc::nmos, 1), std::max(limb, 1));
  // The strings are stored as columns with one row per active level. Column 1 of each set is the
  // reference from which from_first measures distance.
  perm(nperma, nupp, mc::nmos, lima, limci);
  perm(npermb, ndown, mc::nmos, limb, limci);
  return true;
}

std::string memory_text() {
  return " A problem occurred during memory assignment. The number of configurations is too large. ";
}

// The configuration count beyond the limit; ends the job, false.  The
// count is given apart from lab when it does not fit an int.
bool too_many(bool with_limit, long long requested = -1) {
  out("");
  out("");
  out("  Too many configurations requested");
  const long long n = requested < 0 ? mc::lab : requested;
  // The field is seven wide, or one wider than the digits when the count is longer, so that a
  // large count prints in full.
  out("  Number requested:" + fmt::I(n, std::max(7, static_cast<int>(std::to_string(n).size()) + 1)));
  if (with_limit) out("  Max. no. allowed:" + fmt::I(mc::maxci, 7));
  karend(" Too many configurations requested");
  return false;
}

// The count of microstates before truncation, printed when asked; beyond
// 10000 the job ends (false), otherwise it becomes lab.
bool considered(long long count, bool print) {
  if (print) {
    blank_lines(2);
    out(ten(" NO OF CONFIGURATIONS CONSIDERED = ") + fmt::I(count, 4));
  }
  if (count > 10000) {
    // The refused count is not kept in lab, as it may not fit an int and no microstates were built
    // for it; too_many receives it separately.
    mc::lab = 0;
    return too_many(false, count);
  }
  mc::lab = static_cast<int>(count);
  return true;
}

// Occupation differences of string column c of s from column 1.
int from_first(const Array2<int>& s, int c) {
  int d = 0;
  // An excitation counts twice, once for the level it leaves and once for the one it enters: 1100
  // against 1010 gives 2.
  for (int m = 1; m <= mc::nmos; ++m) d += std::abs(s(m, c) - s(m, 1));
  return d;
}

void put_pair(int m, int i, int j) {
  for (int q = 1; q <= mc::nmos; ++q) {
    mc::microa(q, m) = nperma(q, i);
    mc::microb(q, m) = npermb(q, j);
  }
}

// Diagonal energy of the microstate of strings i and j, relative to eref.
double pair_energy(int i, int j, double eref) {
  // The views run down one column of the string tables, which have this same row count, at least
  // 1.
  const int n = std::max(mc::nmos, 1);
  return diagi(View1<const int>(&nperma(1, i), n), View1<const int>(&npermb(1, j), n), eiga, mc::xy, mc::nmos) - eref;
}

// The microstates of this call and their diagonal energies.
bool select_microstates(double eref, std::vector<double>& diag, bool print) {
  using namespace meci_c;
  const int n = std::max(nmos, 1);
  // Microstates read from the data set stay fixed, but control still falls through to the energies
  // at the end, because eiga and xy change with the orbitals from call to call.
  if (getmic) {
    // read once; the microstates stay
  } else if (limci != 0) {
    // Only strings within limci of the first can pair; the pairs are
    // visited in scan order; beyond the limit they are only counted.
    std::vector<int> da(static_cast<std::size_t>(lima) + 1), near_b;
    // Distances are kept by 1-based string number. Only beta strings that are within the limit by
    // themselves enter near_b, in ascending order, which fixes the order of the microstates.
    for (int i = 1; i <= lima; ++i) da[static_cast<std::size_t>(i)] = from_first(nperma, i);
    std::vector<int> db(static_cast<std::size_t>(limb) + 1);
    for (int j = 1; j <= limb; ++j) {
      db[static_cast<std::size_t>(j)] = from_first(npermb, j);
      if (db[static_cast<std::size_t>(j)] <= limci) near_b.push_back(j);
    }
    std::vector<std::pair<int, int>> kept;
    long long count = 0;
    if (!peci) {
      // The count from the strings' distances alone: no scan of the pairs
      // when there are too many of them.
      std::vector<long long> at_distance(static_cast<std::size_t>(limci) + 1, 0);
      // Counts the beta strings at each distance. An alpha string at distance da can then take
      // every beta string at distance 0 to limci - da. For singles, with one string at 0 and four
      // at 2 for either spin, that gives 5 + 4 * 1 = 9 pairs.
      for (int j : near_b) ++at_distance[static_cast<std::size_t>(db[static_cast<std::size_t>(j)])];
      for (int i = 1; i <= lima; ++i)
        for (int d = 0; d <= limci - da[static_cast<std::size_t>(i)]; ++d) count += at_distance[static_cast<std::size_t>(d)];
    }
    // Outside PECI the count is already known, so nothing is scanned when it is too large. With
    // PECI the count is formed during the scan, which must run to its end to report the full
    // number.
    for (int i = 1; i <= lima && (peci || count <= 10000); ++i) {
      if (da[static_cast<std::size_t>(i)] > limci) continue;
      for (int j : near_b) {
        const int d = da[static_cast<std::size_t>(i)] + db[static_cast<std::size_t>(j)];
        // PECI keeps the pairs up to a single excitation and, beyond those, only pairs whose alpha
        // and beta occupations are identical, in which electrons have moved as pairs.
        if (peci && d > 2) {
          bool same = true;
          for (int q = 1; q <= nmos && same; ++q) same = nperma(q, i) == npermb(q, j);
          if (!same) continue;
        }
        // The increment is reached only with PECI and only for pairs within the limit. Past 10000
        // the count goes on but the pair is no longer stored.
        if (d <= limci && (!peci || ++count <= 10000)) kept.emplace_back(i, j);
      }
    }
    // Sets lab to the count, which on success equals the number of pairs in kept; the copy loop
    // below relies on this.
    if (!considered(count, print)) return false;
    microa.deallocate();
    microb.deallocate();
    microa.allocate(n, lab);
    microb.allocate(n, lab);
    for (int m = 1; m <= lab; ++m) put_pair(m, kept[m - 1].first, kept[m - 1].second);
  } else {
    // The pair count is formed in 64 bits: it can pass the int range.
    if (!considered(static_cast<long long>(lima) * limb, print)) return false;
    std::vector<double> w(static_cast<std::size_t>(lab));
    std::vector<int> order(static_cast<std::size_t>(lab));
    for (int i = 1; i <= lima; ++i)
      for (int j = 1; j <= limb; ++j) w[static_cast<std::size_t>((i - 1) * limb + j - 1)] = pair_energy(i, j, eref);
    std::iota(order.begin(), order.end(), 0);
    // Only a truncated set is put in order of energy; a set that fits within mdim keeps the scan
    // order. As the energies follow the current orbitals, the selected pairs can differ between
    // calls.
    if (lab > mdim) {
      // The mdim pairs of lowest diagonal energy, ties in scan order.
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return w[a] < w[b]; });
      lab = mdim;
    }
    microa.deallocate();
    microb.deallocate();
    microa.allocate(n, lab);
    microb.allocate(n, lab);
    diag.assign(static_cast<std::size_t>(lab) + 1, 0.0);
    for (int m = 1; m <= lab; ++m) {
      const int o = order[static_cast<std::size_t>(m - 1)];
      // Undoes the index used to fill w: with limb = 6, o = 8 gives i = 2 and j = 3, and (2 - 1) *
      // 6 + 3 - 1 is 8 again.
      put_pair(m, o / limb + 1, o % limb + 1);
      diag[static_cast<std::size_t>(m)] = w[static_cast<std::size_t>(o)];
    }
    return true;
  }
  // Reached by microstates read from the data set and by those chosen within limci; the truncated
  // branch has already stored its energies and returned. Element 0 is unused, so that diag is
  // indexed by microstate number.
  diag.assign(static_cast<std::size_t>(lab) + 1, 0.0);
  for (int m = 1; m <= lab; ++m)
    diag[static_cast<std::size_t>(m)] =
        diagi(View1<const int>(&microa(1, m), n), View1<const int>(&microb(1, m), n), eiga, xy, nmos) - eref;
  // Unlike the unrestricted selection, these two kinds are not cut down to the limit: a set larger
  // than maxci ends the job.
  if (lab > maxci) return too_many(true);
  return true;
}

// The extended print of the active M.O.s, energies and integrals.
void print_integrals() {
  out("");
  out(std::string(5, ' ') + "EIGENVALUES AFTER REMOVAL OF INTER-ELECTRONIC" + " INTERACTIONS");
  out("");
  values(mc::nmos, 8, [](int i) { return fmt::F(eiga(i), 10, 5); });
  for (int kind = 0; kind < 2; ++kind) {
    blank_lines(3);
    out(ten(kind == 0 ? "TWO-ELECTRON J-INTEGRALS" : "TWO-ELECTRON K-INTEGRALS"));
    out("");
    for (int i = 1; i <= mc::nmos; ++i) {
      std::string l;
      // The table shows at most the first ten columns. rjkaa holds J - K, so taking it from the J
      // in rjkab leaves K.
      for (int j = 1; j <= std::min(mc::nmos, 10); ++j)
        l += fmt::F(kind == 0 ? mc::rjkab(i, j) : mc::rjkab(i, j) - mc::rjkaa(i, j), 8, 4);
      out(l);
    }
  }
}

void print_configurations(const std::vector<double>& diag) {
  using namespace meci_c;
  auto numbers = [&](int from, int to) {
    std::string l;
    // Active levels are printed under their numbers in the full set of M.O.s, hence the offset
    // nelec.
    for (int q = from; q <= to; ++q) l += fmt::I(nelec + q, 4);
    return l;
  };
  out("");
  out(" CONFIGURATIONS CONSIDERED IN C.I.      ");
  out("");
  out(" M.O. NUMBER :      " + numbers(1, std::min(nmos, 20)));
  if (nmos > 20) out(std::string(20, ' ') + numbers(21, std::min(nmos, 40)));
  out("          ENERGY");
  auto occupations = [&](const Array2<int>& o, int m, int from, int to) {
    std::string l;
    for (int q = from; q <= to; ++q) l += fmt::I(o(q, m), 4);
    return l;
  };
  // Each microstate takes two rows, alpha occupations beside its number and beta occupations
  // beside its energy. Levels 21 to 40 go on continuation rows.
  for (int m = 1; m <= lab; ++m) {
    out("");
    out(ten(fmt::I(m, 4)) + std::string(6, ' ') + occupations(microa, m, 1, std::min(nmos, 20)));
    if (nmos > 20) out(std::string(20, ' ') + occupations(microa, m, 21, std::min(nmos, 40)));
    out(std::string(6, ' ') + fmt::F(diag[static_cast<std::size_t>(m)], 10, 4) + std::string(4, ' ') +
        occupations(microb, m, 1, std::min(nmos, 20)));
    if (nmos > 20) out(std::string(20, ' ') + occupations(microb, m, 21, std::min(nmos, 40)));
  }
}

// S^2 of every computed state, and its spin index.
void state_spins() {
  using namespace meci_c;
  // States beyond labsiz keep 0, which matches no requested multiplicity.
  for (int i = 1; i <= lab; ++i) ispin(i) = 0;
  for (int i = 1; i <= labsiz; ++i) {
    const double s2 = state_s2(&conf(static_cast<long>(i - 1) * lab + 1));
    // Solves S(S + 1) = s2 for S: s2 = 2 gives (3 - 1) / 2 = 1, a multiplicity of 3. The lower
    // bound of zero protects the root from a slightly negative argument.
    const double s = (std::sqrt(std::max(4.0 * s2 + 1.0, 0.0)) - 1.0) / 2.0;
    const double mult = 1.0 + 2.0 * s;
    const int n = static_cast<int>(std::lround(mult));
    // A multiplicity more than 0.2 from a whole number marks the state as having no definite spin:
    // s2 = 1 gives 2.236 and so 10. True multiplicities above 9 share that index.
    ispin(i) = std::fabs(n - mult) > 0.2 ? 10 : std::min(std::max(n, 1), 10);
  }
}

// Consecutive computed states joined into one level (at most 15 states);
// a state of another spin that happens to be degenerate keeps its line.
bool same_level(int j) {
  // Compares state j with the one before it, so j must be at least 2. The energy test is between
  // neighbours, which means a long level can span more than 1.0e-4 from end to end.
  return mc::eig(j) - mc::eig(j - 1) <= 1.0e-4 && sc::jndex(j) == sc::jndex(j - 1) && sc::namo(j) == sc::namo(j - 1) &&
         mc::ispin(j) == mc::ispin(j - 1);
}
int level_end(int i) {
  int j = i;
  while (j + 1 <= mc::labsiz && j + 1 <= i + 14 && same_level(j + 1)) ++j;
  return j;
}

std::string spin_name(int i) { return tspin[std::clamp(mc::ispin(i), 1, 10) - 1]; }

void roots_available() {
  out("");
  out("      Roots available:");
  out("");
  for (int i = 1; i <= mc::labsiz;) {
    const int j = level_end(i);
    // A level of more than 15 states is cut into groups by level_end. A group that continues the
    // level before it is skipped here, so that the level is listed once.
    if (!(i > 1 && same_level(i))) out(fmt::I(sc::jndex(i), 6) + "  " + spin_name(i) + " " + fixed(sc::namo(i), 4));
    i = j + 1;
  }
}

// Quantum numbers of the computed states and the root; 0 when none fits,
// -1 when the job was ended.
int choose_root() {
  using namespace meci_c;
  const int n = labsiz;
  std::vector<std::string> labels;
  std::vector<int> spins;
  // Indexed from 1 by label and by spin in the order they are first met, which is why more than 20
  // of either ends the job below.
  int qn[21][21] = {};
  // Keeps the level numbers from before this routine overwrites jndex with quantum numbers; the
  // loop over partners further down needs the old ones to see which states belong together.
  for (int i = 1; i <= n; ++i) nfa(i) = sc::jndex(i);
  int count = 0, previous = 1, root = 0;
  auto wanted = [&](int i) { return smult < 0 || smult == ispin(i); };
  int i = 1;
  while (i <= n) {
    const std::string label = fixed(sc::namo(i), 4);
    int m = static_cast<int>(std::find(labels.begin(), labels.end(), label) - labels.begin()) + 1;
    if (m > static_cast<int>(labels.size())) labels.push_back(label);
    int s = static_cast<int>(std::find(spins.begin(), spins.end(), ispin(i)) - spins.begin()) + 1;
    if (s > static_cast<int>(spins.size())) spins.push_back(ispin(i));
    if (m > 20 || s > 20) {
      out(" An error has ocurred in MECI, here are some diagnostics");
      out("Number of states (lab):              " + fmt::I(lab, 5));
      out("Number of states calculated (labsiz):" + fmt::I(labsiz, 5));
      out("Error ocurred on state number:       " + fmt::I(i, 5));
      out("Value of 'k' and 'm':" + fmt::I(m, 5) + fmt::I(s, 5));
      if (s > 20) {
        out(" Values of ispin");
        values(lab, 10, [](int q) { return fmt::I(ispin(q), 5); });
        out(" Values of irep");
        values(static_cast<int>(spins.size()), 10, [&](int q) { return fmt::I(spins[q - 1], 5); });
      }
      karend("Dimension error in MECI");
      return -1;
    }
    // The quantum number counts levels with the same label and spin from the lowest up, so the
    // second such level gets 2.
    ++qn[m][s];
    sc::jndex(i) = qn[m][s];
    // Without a label the root is found by counting states of the wanted spin: lroot = 2 with
    // singlets wanted and states of spin 1, 3, 1 selects state 3. With a label, lroot is the
    // quantum number within that label.
    if (root == 0 && wanted(i)) {
      ++count;
      if ((count >= lroot && lroot >= previous && root_ir == "XXXX") ||
          (lroot == sc::jndex(i) && root_ir == fixed(sc::namo(i), 4)))
        root = i;
      else
        previous = count;
    }
    int j = i + 1;
    // The further components of a level share its quantum number and are not tested as roots
    // themselves, but they do add to the count.
    while (j <= n && nfa(j) == nfa(j - 1) && sc::namo(j) == sc::namo(j - 1)) {
      sc::jndex(j) = sc::jndex(j - 1);
      if (root == 0 && wanted(j)) ++count;
      ++j;
    }
    i = j;
  }
  return root;
}

// Vectors of the root r and of the states within 0.01 eV above it; false
// when one of them was not computed.
bool root_set(int r) {
  using namespace meci_c;
  // Becomes the first state more than 0.01 above the root, or stays 0 if there is none among the
  // 22 that follow.
  int stop = 0;
  for (int j = r; j <= std::min(r + 22, lab); ++j)
    if (std::fabs(eig(j) - eig(r)) > 0.01) {
      stop = j;
      break;
    }
  // k is one past the last state of the set. Energies 0, 0.005 and 0.5 with r = 1 give stop = 3,
  // so k = 3, two vectors are copied and nstate is 2. Without a stop the set is limited to the
  // root and four more states.
  k = stop != 0 ? stop : std::min(lab, r + 4) + 1;
  const int last_vector = stop != 0 ? stop - 1 : std::min(r + 22, lab);
  // conf holds only labsiz vectors. On false, meci computes all the states and tries again.
  if (last_vector > labsiz) return false;
  nstate = k - r;
  // The root goes first in vectci. At most 23 vectors are copied, which fits the 30 that meci
  // allocates.
  for (int v = 1; v <= last_vector - r + 1; ++v)
    for (int m = 1; m <= lab; ++m)
      vectci(static_cast<long>(v - 1) * lab + m) = conf(static_cast<long>(r + v - 2) * lab + m);
  return true;
}

double no_root() {
  out(" ROOT REQUESTED DOES NOT EXIST IN C.I.");
  karend("ROOT REQUESTED DOES NOT EXIST IN C.I.");
  out("  Root requested:" + fmt::I(lroot, 5) + root_ir);
  const bool flags[8] = {sing, doub, trip, quar, quin, sext, octe, none};
  const char* const names[8] = {"Singlet", "Doublet", "Triplet", "Quartet", "Quintet", "Sextet", "Octet", "Nonet"};
  for (int q = 0; q < 8; ++q)
    if (flags[q]) out(std::string("  State requested must be a ") + names[q] + ".");
  if (smult < -0.1) out("  State requested can have any spin.");
  roots_available();
  return 0.0;
}

// The state table with the transition dipoles.
void state_table() {
  using namespace meci_c;
  for (int i = 1; i <= labsiz;) {
    const int j = level_end(i);
    if (!(i > 1 && same_level(i))) {
      double w[3] = {0.0, 0.0, 0.0};
      bool root_here = false;
      for (int b = i; b <= j; ++b) {
        // Squares are summed over the whole level, because degenerate states can mix freely and
        // only the sum is independent of the mixture. The square root is taken when printing.
        for (int c = 0; c < 3; ++c) w[c] += oscil(c + 1, b) * oscil(c + 1, b);
        root_here = root_here || b == kroot;
      }
      const std::string tex = root_here ? "+" : " ";
      // Levels with no transition dipole to speak of get no polarisation columns.
      k = w[0] + w[1] + w[2] > 1.0e-9 ? 3 : 0;
      std::string l = fmt::I(i, 5) + tex + fmt::F(eig(i), 12, 6) + fmt::F(eig(i) - eig(1), 12, 6) +
                      fmt::I(sc::jndex(i), 6) + tex + "  " + spin_name(i) + "    " + fixed(sc::namo(i), 4);
      for (int c = 0; c < k; ++c) l += fmt::F(std::sqrt(w[c]), 8, 4);
      out(l);
    }
    i = j + 1;
  }
  // With an excess of msdel alpha electrons, states of spin lower than msdel / 2 cannot appear, so
  // a lower state may exist outside this table.
  if (molkst_c::msdel != 0) {
    out(" 'RELATIVE ENERGY' Is relative to the lowest state calculated.");
    out(" This may or may not be the ground state.");
  }
  out(" The \"+\" symbol indicates the root used.");
}

void spin_densities() {
  using namespace meci_c;
  using common_arrays_c::c;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  if (ne % 2 == 0) out("   ESR SPECIFIED FOR AN EVEN-ELECTRON SYSTEM");
  // Covers the root and up to three states above it, as far as their vectors were computed.
  for (int s = kroot; s <= kroot + std::min(lab - kroot, 3) && s <= labsiz; ++s) {
    const double* v = &conf(static_cast<long>(s - 1) * lab + 1);
    blank_lines(2);
    out("      MICROSTATE CONTRIBUTIONS TO STATE EIGENFUNCTION" + fmt::I(s, 3));
    values(lab, 5, [&](int m) { return fmt::F(v[m - 1], 13, 6); });
    std::vector<double> rho(static_cast<std::size_t>(nmos) + 1, 0.0);
    // Each microstate adds its alpha minus beta occupation of the level, weighted by its squared
    // coefficient.
    for (int q = 1; q <= nmos; ++q)
      for (int m = 1; m <= lab; ++m) rho[q] += (microa(q, m) - microb(q, m)) * v[m - 1] * v[m - 1];
    out("");
    out("    SPIN DENSITIES FROM EACH M.O., ENERGY:" + fmt::F(eig(s), 7, 3));
    values(nmos, 5, [&](int q) { return fmt::F(rho[q], 12, 6); });
    out("");
    out("      SPIN DENSITIES FROM EACH ATOMIC ORBITAL");
    bool d = false;
    for (int a = 1; a <= molkst_c::numat; ++a) d = d || nlast(a) - nfirst(a) + 1 > 6;
    out(d ? " Atom   s        p(x)      p(y)      p(z)     d(x2-y2)   d(xz)     d(z2)     d(yz)     d(xy)     TOTAL"
          : " Atom   s        p(x)      p(y)      p(z)      TOTAL");
    out("");
    for (int a = 1; a <= molkst_c::numat; ++a) {
      const int n = nlast(a) - nfirst(a) + 1;
      std::string l = fmt::I(a, 4);
      double total = 0.0;
      for (int mu = nfirst(a); mu <= nlast(a); ++mu) {
        double x = 0.0;
        // A level's spin density is shared among the atomic orbitals by their squared
        // coefficients; nelec + q turns the active index into the M.O. column.
        for (int q = 1; q <= nmos; ++q) x += c(mu, nelec + q) * c(mu, nelec + q) * rho[q];
        total += x;
        l += fmt::F(x, 10, 6);
      }
      // The padding brings every total to the same column: four orbitals use 40 characters and get
      // 50 more, one uses 10 and gets 80, matching the 90 of a nine-orbital atom.
      if (n == 9)
        out(l + fmt::F(total, 10, 6));
      else if (n == 4)
        out(l + std::string(50, ' ') + fmt::F(total, 10, 6));
      else if (n == 1)
        out(l + std::string(80, ' ') + fmt::F(total, 10, 6));
    }
  }
}

// out = S^2 c over the microstates.
void s2_times(const double* c, double* out) {
  using namespace meci_c;
  // The diagonal part of S^2, built from the values microstate_terms stored. Two electrons paired
  // in one level give 1 - 0.25 * 4 = 0, two parallel ones 1 + 0.25 * 4 = 2.
  for (int m = 1; m <= lab; ++m) out[m - 1] = (xx / 2.0 - 0.25 * meci_run::spin(m)) * c[m - 1];
  for (int m = 1; m <= lab; ++m)
    for (int p = 2; p <= ispqr(m, 1); ++p) {
      // Entries 2 to ispqr(m, 1) list the partners of m, with each pair stored under one member
      // only, so the term of 1 is added in both directions. Two open-shell partners with diagonal
      // 1 thus give S^2 = 2 for their sum and 0 for their difference.
      const int q = ispqr(m, p);
      out[m - 1] += c[q - 1];
      out[q - 1] += c[m - 1];
    }
}

// States degenerate to rounding may come out of the eigensolver as any
// mixture, also of different spins: such a set is turned into states of
// pure spin.
void pure_spins() {
  using namespace meci_c;
  // Walks over runs of states whose neighbours lie closer than 1.0e-7; a state on its own is left
  // as it is.
  for (int i = 1; i <= labsiz;) {
    int j = i;
    while (j + 1 <= labsiz && eig(j + 1) - eig(j) < 1.0e-7) ++j;
    const int g = j - i + 1;
    if (g > 1) {
      std::vector<double> s(static_cast<std::size_t>(g) * (g + 1) / 2), vals(static_cast<std::size_t>(g)),
          u(static_cast<std::size_t>(g) * g), work(static_cast<std::size_t>(lab)), rotated(static_cast<std::size_t>(lab) * g, 0.0);
      for (int b = 1; b <= g; ++b) {
        // Forms the matrix of S^2 between the states of the set, lower triangle only. Its
        // eigenvectors are the combinations with definite spin.
        s2_times(&conf(static_cast<long>(i + b - 2) * lab + 1), work.data());
        for (int a = b; a <= g; ++a) {
          double x = 0.0;
          const double* ca = &conf(static_cast<long>(i + a - 2) * lab + 1);
          for (int m = 0; m < lab; ++m) x += ca[m] * work[static_cast<std::size_t>(m)];
          s[static_cast<std::size_t>(ipack(a, b) - 1)] = x;
        }
      }
      rsp(View1<double>(s.data(), static_cast<long>(s.size())), g, g, View1<double>(vals.data(), g),
          View1<double>(u.data(), static_cast<long>(u.size())));
      // The new vectors are built in a separate buffer, since every one of them needs all the old
      // vectors of the set. The energies are left alone, as the members agree to within rounding.
      for (int k = 1; k <= g; ++k)
        for (int a = 1; a <= g; ++a) {
          const double f = u[static_cast<std::size_t>(k - 1) * g + a - 1];
          const double* ca = &conf(static_cast<long>(i + a - 2) * lab + 1);
          for (int m = 0; m < lab; ++m) rotated[static_cast<std::size_t>(k - 1) * lab + m] += f * ca[m];
        }
      for (int k = 1; k <= g; ++k)
        for (int m = 1; m <= lab; ++m) conf(static_cast<long>(i + k - 2) * lab + m) = rotated[static_cast<std::size_t>(k - 1) * lab + m - 1];
    }
    i = j + 1;
  }
}

// Eigenvalues and the first labsiz vectors of a copy of the matrix.
void diagonalise(const std::vector<double>& matrix) {
  // The caller's matrix must survive, because meci may diagonalise it a second time for all the
  // states.
  std::vector<double> a(matrix);
  rsp(View1<double>(a.data(), static_cast<long>(a.size())), mc::lab, mc::labsiz, mc::eig, mc::conf);
  // Has to come before the spins and labels are worked out, which would otherwise be taken from
  // arbitrary mixtures.
  pure_spins();
  if (cosmo_c::iseps && cosmo_c::useps && !molkst_c::vorlan) {
    // The solvent's optical response to each root's density change.
    Array2<double> d(mc::nmos, mc::nmos), cd(molkst_c::norbs, mc::nmos);
    dmecip(common_arrays_c::c, d, cd, mc::eig, mc::vectci, mc::conf);
  }
}

}  // namespace

void microstate_terms() {
  using namespace meci_c;
  for (int m = 1; m <= lab; ++m) {
    int na = 0, both = 0;
    for (int q = 1; q <= nmos; ++q) {
      na += microa(q, m);
      both += microa(q, m) * microb(q, m);
    }
    nalmat(m) = na;
    // Stores four times the doubly occupied levels minus the square of the spin excess, so that xx
    // / 2 - 0.25 * spin is the diagonal of S^2. One alpha and one beta electron in different
    // levels give 0 and hence a diagonal of 1.
    meci_run::spin(m) = 4.0 * both - (xx - 2.0 * na) * (xx - 2.0 * na);
  }
}

// Expectation value of S^2 for one vector of lab coefficients. The vector must be normalised, as
// the constant xx / 2 is not weighted. The partner sum is doubled because ispqr lists each pair
// once. The terms from microstate_terms and the partner lists have to be in place first.
double state_s2(const double* c) {
  using namespace meci_c;
  double s2 = xx / 2.0;
  for (int m = 1; m <= lab; ++m) {
    s2 -= 0.25 * c[m - 1] * c[m - 1] * meci_run::spin(m);
    double partners = 0.0;
    for (int p = 2; p <= ispqr(m, 1); ++p) partners += c[ispqr(m, p) - 1];
    s2 += 2.0 * c[m - 1] * partners;
  }
  return s2;
}

// Leaves n and m untouched when the keyword is absent; read_keywords counts on this for its
// defaults.
bool ci_window(int& n, int& m) {
  const std::string& k = molkst_c::keywrd;
  const int i = find_keyword(k, "C.I.=(");
  if (i < 1) return false;
  pair_after(i, 6, n, m);
  return true;
}

// Returns the energy of the chosen root, or 0 when there is nothing to do or the job was ended.
// Settings are read once per calculation, but integrals, microstate energies, matrix and states
// are rebuilt at each call because the orbitals change. The steps depend on each other in the
// order written: bare energies need xy, the diagonal needs the bare energies, and the root needs
// spins and labels.
double meci() {
  using namespace molkst_c;
  using common_arrays_c::c;
  using common_arrays_c::eigs;
  if (numat == 0) {
    release_ci_arrays();
    return 0.0;
  }
  // (Tests of the SCF alone leave the C.I. term out.)
  if (pending_terms_zero_for_tests) return 0.0;
  // A C.I. after an SCF has a new density to correct; the final print's
  // call works on the density the energy hub may already have corrected.
  if (last != 3) density_added = false;
  if (numcal != icalcn && !read_keywords()) return 0.0;
  // Stays 0 on every early return below, so a root from an earlier call is not left standing.
  kroot = 0;
  const bool working = prnt2 && (debug || last == 3);
  const bool extended = large && working;
  const bool spin_print = lspin1 && last == 3;
  const int nmos = mc::nmos, nelec = mc::nelec, n1 = std::max(nmos, 1);
  if (nelec < 0) {
    const std::string t = " NUMBER OF ELECTRONS IN M.O.S BELOW ACTIVE SPACE IS LESS THAN ZERO";
    return refuse({t + "!"}, t);
  }
  if (nelec + nmos > norbs) {
    const std::string t = " UPPER BOUND OF ACTIVE SPACE IS GREATER THAN THE NUMBER OF ORBITALS!";
    return refuse({t}, t);
  }
  try {
    eiga.deallocate();
    eiga.allocate_fill(0.0, n1);
    // A fresh copy of the active energies is needed at each call, since bare_energies later
    // overwrites eiga.
    for (int i = 1; i <= nmos; ++i) eiga(i) = eigs(nelec + i);
    if (extended) {
      out("  INITIAL EIGENVALUES");
      values(nmos, 5, [](int i) { return fmt::F(eiga(i), 12, 6); });
      blank_lines(2);
      out(ten("NUMBER OF ELECTRONS IN C.I. =") + fmt::F(xx, 5, 1));
    }
    // A window edge inside a degenerate set would give energies that
    // depend on which partner falls inside.
    if (!geook && nelec > 0 &&
        (std::fabs(eigs(nelec + 1) - eigs(nelec)) < 0.02 ||
         (nelec + nmos + 1 < norbs && std::fabs(eigs(nelec + nmos + 1) - eigs(nelec + nmos)) < 0.02))) {
      blank_lines(3);
      out(ten("DEGENERATE ENERGY LEVELS DETECTED IN MECI"));
      out(ten("SOME OF THESE LEVELS WOULD BE TREATED BY MECI,"));
      out(ten("WHILE OTHERS WOULD NOT.  THIS WOULD RESULT IN"));
      out(ten("NON-REPRODUCIBLE ELECTRONIC ENERGIES."));
      auto list = [&](const char* what, int from, int to) {
        out("");
        out("  " + std::string(what));
        values(to - from + 1, 8, [&](int i) { return fmt::F(eigs(from + i - 1), 10, 4); });
      };
      list("EIGENVALUES OF ACTIVE SPACE", nelec + 1, nelec + nmos);
      // Shows up to six levels below and five above, clipped to those that exist; an empty range
      // prints only its heading.
      list("EIGENVALUES BELOW ACTIVE SPACE", std::max(1, nelec - 5), nelec);
      list("EIGENVALUES ABOVE ACTIVE SPACE", nelec + nmos + 1, std::min(nelec + nmos + 5, norbs));
      out("");
      out(ten("  JOB STOPPED.   TO CONTINUE, SPECIFY \"GEO-OK\""));
      karend("JOB STOPPED. TO CONTINUE, SPECIFY \"GEO-OK\".");
      return 0.0;
    }
    // A view of the active columns of c without copying. The bound keeps the start column inside c
    // when nelec equals norbs and the active space is empty.
    const View2<const double> cact(&c(1, std::min(nelec + 1, norbs)), norbs, nmos);
    if (extended) {
      blank_lines(2);
      out(ten("EIGENVECTORS"));
      out("");
      for (int j = 1; j <= norbs; ++j) values(nmos, 6, [&](int i) { return fmt::F(c(j, nelec + i), 12, 6); });
    }
    // Integrals over the active M.O.s.
    mc::xy.deallocate();
    mc::dijkl.deallocate();
    mc::rjkab.deallocate();
    mc::rjkaa.deallocate();
    mc::xy.allocate_fill(0.0, n1, n1, n1, n1);
    // First index any M.O., second an active one, third a pair of active levels numbered l(l -
    // 1)/2 + m, so the pair (3, 2) is number 5.
    mc::dijkl.allocate_fill(0.0, norbs, n1, n1 * (n1 + 1) / 2);
    mc::rjkab.allocate_fill(0.0, n1, n1);
    mc::rjkaa.allocate_fill(0.0, n1, n1);
    {
      Array1<double> w1(std::max(lm61, 1)), w2(std::max(lm61, 1)), w3(std::max(lm61, 1));
      ijkl(cact, common_arrays_c::c, nelec, nmos, mc::dijkl, w1, w2, w3, mc::xy);
    }
    for (int i = 1; i <= nmos; ++i)
      for (int j = 1; j <= nmos; ++j) {
        // The Coulomb integral J; the next line stores J minus the exchange integral K, which is
        // zero for i = j.
        mc::rjkab(i, j) = mc::xy(i, i, j, j);
        mc::rjkaa(i, j) = mc::xy(i, i, j, j) - mc::xy(i, j, i, j);
      }
    // Works in place: from here on eiga no longer holds the SCF eigenvalues but those with the
    // electron interaction within the active space removed.
    bare_energies(eiga, eiga, mc::xy);
    if (extended) print_integrals();
    // Microstates.
    if (first1) {
      // The choice between read microstates and generated strings is made once and kept in getmic
      // for later calls.
      getmic = has("MICROS");
      if (getmic) {
        if (!read_microstates(working)) return 0.0;
      } else if (!make_strings()) {
        return 0.0;
      }
    }
    if (working) out(ten("COMPONENT OF SPIN  = ") + fmt::F((nupp - ndown) * 0.5, 4, 1));
    // The zero of the microstate energies. It is needed before the selection, which subtracts it
    // from each diagonal element.
    eref = reference_energy(eiga, mc::xy);
    std::vector<double> diag;
    if (!select_microstates(eref, diag, working)) return 0.0;
    // Taken only now, because the selection may have set or truncated lab.
    const int lab = mc::lab;
    mc::nalmat.deallocate();
    meci_run::spin.deallocate();
    mc::eig.deallocate();
    mc::vectci.deallocate();
    mc::ispin.deallocate();
    oscil.deallocate();
    mc::ispqr.deallocate();
    nfa.deallocate();
    mc::conf.deallocate();
    mc::nalmat.allocate_fill(0, lab);
    meci_run::spin.allocate_fill(0.0, lab);
    mc::eig.allocate_fill(0.0, lab + 1);
    mc::vectci.allocate_fill(0.0, 30L * lab);
    mc::ispin.allocate_fill(0, lab);
    oscil.allocate_fill(0.0, 3, lab + 4);
    // The large negative filling makes the partner loops, which run from 2 to the first entry, do
    // nothing for a row that has not been filled.
    mc::ispqr.allocate_fill(-99999, lab, mc::nmeci + 1);
    nfa.allocate_fill(0, std::max({nmos + 3, mc::nmeci, mc::maxci, lab}));
    // Room for all lab vectors even if only a few are computed at first, so the second pass of the
    // loop below needs no new allocation.
    mc::conf.allocate_fill(0.0, static_cast<long>(lab) * lab);
    microstate_terms();
    if (lroot > lab) {
      blank_lines(2);
      out(ten("C.I. IS OF SIZE LESS THAN ROOT SPECIFIED"));
      out(ten("MODIFY SIZE OF C.I. OR ROOT NUMBER"));
      karend("C.I. IS OF SIZE LESS THAN ROOT SPECIFIED. MODIFY SIZE OF C.I. OR ROOT NUMBER.");
      return 0.0;
    }
    mc::cdiag.deallocate();
    mc::cdiag.allocate(lab);
    for (int m = 1; m <= lab; ++m) mc::cdiag(m) = diag[static_cast<std::size_t>(m)];
    if (working) print_configurations(diag);
    std::vector<double> matrix(static_cast<std::size_t>(lab) * (lab + 1) / 2);
    // Element 0 of diag is unused, hence the offset of one; the matrix is a packed triangle of
    // lab(lab + 1)/2 elements.
    mecih(View1<const double>(diag.data() + 1, lab), View1<double>(matrix.data(), static_cast<long>(matrix.size())),
          nmos, lab, mc::xy);
    if (working) {
      blank_lines(2);
      if (extended) {
        out(" C.I. MATRIX");
        vecprt(View1<const double>(matrix.data(), static_cast<long>(matrix.size())), -lab);
      } else {
        out(" DIAGONAL OF C.I. MATRIX");
        values(lab, 5, [&](int i) { return fmt::F(matrix[static_cast<std::size_t>(ipack(i, i) - 1)], 13, 6); });
      }
    }
    // Two states degenerate within rounding keep a reproducible order.
    for (int i = 1; i <= lab; ++i) matrix[static_cast<std::size_t>(ipack(i, i) - 1)] += (i % 2 == 0 ? 1 : -1) * i * 1.0e-10;
    // Every state for the state table or a root chosen by its label;
    // otherwise the lowest lroot + 10, enough for the root in most cases
    // (a root or root set beyond them makes the loop below compute all).
    const bool all_states = (last == 3 && prnt2) || root_ir != "XXXX";
    // For a root of 1 in a C.I. of 400 this computes 11 vectors instead of 400.
    mc::labsiz = all_states ? lab : std::min(lroot + 10, lab);
    // Runs at most twice: a second pass is made only after labsiz was raised to lab, and that pass
    // ends in a break or a return.
    for (;;) {
      diagonalise(matrix);
      const bool labels = extended || last > 0 || root_ir != "XXXX";
      if (labels) {
        symtrz(cact, mc::eig, 3, true);
        if (karerr) return 0.0;
      }
      if (!sc::namo.allocated() || sc::namo.size() < static_cast<std::size_t>(lab) ||
          sc::jndex.size() < static_cast<std::size_t>(lab)) {
        sc::namo.deallocate();
        sc::jndex.deallocate();
        sc::namo.allocate(std::max(lab, mc::maxci + 20));
        sc::jndex.allocate(std::max(lab, mc::maxci + 20));
        // Blank labels with a different number for each state keep neighbours from being joined
        // into one level.
        for (long i = 1; i <= static_cast<long>(sc::namo.size()); ++i) {
          sc::namo(i) = "    ";
          sc::jndex(i) = static_cast<int>(i);
        }
      }
      // States never computed get no label.
      for (int i = 1; i <= lab; ++i)
        if (i > mc::labsiz || (last == 0 && root_ir == "XXXX")) {
          // Also clears labels and quantum numbers left from an earlier pass or call, which
          // choose_root would otherwise read as current.
          sc::namo(i) = "    ";
          sc::jndex(i) = i;
        }
      // choose_root compares ispin with the wanted multiplicity, so the spins must be known first.
      state_spins();
      const int root = choose_root();
      if (root < 0) return 0.0;
      if (root > 0 && root_set(root)) {
        kroot = root;
        break;
      }
      // Either no state fitted or the root's set reached past the computed vectors; all the states
      // are then computed before the root is given up.
      if (mc::labsiz < lab) {
        mc::labsiz = lab;
        continue;
      }
      if (root == 0) return no_root();
      kroot = root;
      break;
    }
    if (extended) {
      blank_lines(2);
      out(std::string(20, ' ') + "STATE VECTORS");
      blank_lines(2);
      const View2<const double> vectors(mc::conf.data(), lab, lab);
      if (last == 3)
        matou1(vectors, mc::eig, lab, lab, lab, 4);
      else
        matout(vectors, mc::eig, lab, lab, lab);
    }
    const double energy = mc::eig(kroot);
    // Label, spin and quantum number of the root are left in the shared symmetry data beside the
    // returned energy.
    sc::state_irred_rep = fixed(sc::namo(kroot), 4);
    sc::state_spin = spin_name(kroot);
    sc::state_qn = sc::jndex(kroot);
    if (working) {
      out("");
      out("  STATE       ENERGY (EV)        Q.N.  SPIN   SYMMETRY     POLARIZATION");
      out("         ABSOLUTE     RELATIVE" + std::string(28, ' ') + "X       Y       Z");
      out("");
      // Fills oscil, from which state_table takes the polarisations, so the two calls must keep
      // this order.
      ciosci(cact, kroot, oscil, mc::conf);
      if (karerr) return 0.0;
      state_table();
    }
    if (spin_print) spin_densities();
    // Cleared only when a call completes, so a call that ended early lets the next one set up its
    // strings or microstates again.
    first1 = false;
    return energy;
  } catch (const std::bad_alloc&) {
    return refuse({memory_text()}, memory_text());
  }
}

}  // namespace karvo
