// The bonding that the empirical corrections read is that of the geometry
// whose heat is worked out: the bond lists (the nitrogen term, the carbon
// C6 of the dispersion, the acceptors of PM6-DH2), the flags of the
// nitrogen and Si-O-H terms, the triple-bond term in atheat and, with MMOK,
// the peptide linkages.  Every energy evaluation makes it afresh from its
// own geometry, except while an optimiser or the force-constant steps run:
// their function must be smooth, so they keep the bonding they started
// with, and an optimisation that ends where the bonding differs goes on
// from there with the bonding of that geometry.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "main/setup.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/molmec_c.h"
#include "perception/perception.h"
#include "results/results.h"

namespace karvo {
namespace {

int holds = 0;

// The geometry of the current variables, into geo and coord.
void coordinates_of_variables() {
  using namespace common_arrays_c;
  for (int i = 1; i <= molkst_c::nvar; ++i) geo(loc(2, i), loc(1, i)) = xparam(i);
  if (molkst_c::ndep != 0) symtry();
  gmetry(geo, coord);
}

// What the heat reads of the bonding, in a list: the centres of the
// nitrogen and Si-O-H terms, the four-bonded carbons of the dispersion, the
// whole bond lists where the PM6-DH2 acceptors read them, and the peptide
// linkages.
std::vector<int> bonding_read() {
  using namespace common_arrays_c;
  using namespace molkst_c;
  std::vector<int> read;
  auto mark = [&read](int n) { read.push_back(-n); };
  if (method_pm6 && mm_corrections(1))
    for (const auto& c : nsp2_centres()) read.insert(read.end(), c.begin(), c.end());
  mark(1);
  if (method_pm7 && mm_corrections(2))
    for (const auto& c : si_o_h_centres()) read.insert(read.end(), c.begin(), c.end());
  mark(2);
  if (has_keyword(" PM6-D") || method_pm7)
    for (int i = 1; i <= numat; ++i)
      if (nat(i) == 6 && nbonds(i) == 4) read.push_back(i);
  mark(3);
  if ((has_keyword(" PM6-DH") || has_keyword(" PM6-H")) && !has_keyword("PM6-DH+") && !method_pm7) {
    read.insert(read.end(), nbonds.data(), nbonds.data() + numat);
    read.insert(read.end(), ibonds.data(), ibonds.data() + ibonds.extent(1) * numat);
  }
  mark(4);
  if (molmec_c::htype != 0.0)
    read.insert(read.end(), molmec_c::nhco.data(), molmec_c::nhco.data() + 4L * molmec_c::nnhco);
  return read;
}

void note(const std::string& first, const std::string& second) {
  setup_lines::out("");
  setup_lines::out(std::string(10, ' ') + first);
  setup_lines::out(std::string(10, ' ') + second);
  setup_lines::out("");
}

}  // namespace

BondingHeld::BondingHeld() { ++holds; }
BondingHeld::~BondingHeld() { --holds; }
bool bonding_held() { return holds > 0; }

bool remake_bonding(bool compare) {
  using namespace common_arrays_c;
  using namespace molkst_c;
  // A VORLAN run builds its localized orbitals on the Lewis structure of
  // its start, which the bond lists then hold.
  if (vorlan || numat < 1 || !nbonds.allocated() || !ibonds.allocated()) return false;
  const std::vector<int> before = compare ? bonding_read() : std::vector<int>();
  const double triple_before = corrections_c::triple_bond_heat;
  set_up_dentate();
  bond_correction_flags();
  corrections_c::triple_bond_heat = c_triple_bond_c();
  atheat += corrections_c::triple_bond_heat - triple_before;
  if (has_keyword("MMOK") && !has_keyword("NOMM")) {
    bool full = false;
    find_peptide_linkages(full);
  }
  return compare && (corrections_c::triple_bond_heat != triple_before || bonding_read() != before);
}

void optimise_in_own_bonding(const std::function<void()>& optimise, double& heat) {
  using namespace molkst_c;
  // The optimisers allow the SCF's rapid exits while they run (an SCF whose
  // heat stays above the lowest one seen is cut short, which serves their
  // line searches); whatever follows them converges its SCFs in full.
  struct RapidExitsEnd {
    ~RapidExitsEnd() { limscf = false; }
  } rapid_exits_end;
  coordinates_of_variables();
  if (karerr) return;
  remake_bonding();
  {
    const BondingHeld held;
    optimise();
  }
  constexpr int most = 4;  // optimisations with the bonding of their start
  for (int done = 1; !karerr && iflepo != -1; ++done) {
    coordinates_of_variables();
    if (karerr || !remake_bonding()) return;
    Array1<double>& grad = common_arrays_c::grad;
    if (done == most) {
      // The heat and gradient are still those of this geometry.
      note("THE BONDING STILL CHANGED AFTER " + std::to_string(most) + " OPTIMIZATIONS: THE RESULTS ARE",
           "THOSE OF THE LAST GEOMETRY WITH ITS OWN BONDING");
      last = 1;
      compfg(common_arrays_c::xparam, true, heat, true, grad, true);
      iflepo = 9;
      return;
    }
    const int verdict = iflepo;
    if (verdict == 13) {
      // A single point after a restart: its heat with its own bonding.
      last = 1;
      compfg(common_arrays_c::xparam, true, heat, true, grad, has_keyword(" GRAD"));
      continue;
    }
    note("THE BONDING OF THE GEOMETRY REACHED DIFFERS FROM THAT OF ITS START:",
         "THE OPTIMIZATION GOES ON WITH THE BONDING OF THE GEOMETRY REACHED");
    // The restart file was read by the first optimisation.
    const std::string keywords = keywrd;
    if (const std::size_t at = keywrd.find(" RESTART"); at != std::string::npos) keywrd.replace(at, 8, 8, ' ');
    {
      const BondingHeld held;
      optimise();
    }
    keywrd = keywords;
    // Gradients small at once: the verdict is that of the optimisation,
    // unless that one fell short of its test, which this one has met.
    if ((iflepo == 1 || iflepo == 2) && !ends_short_of_test(verdict)) iflepo = verdict;
  }
}

}  // namespace karvo
