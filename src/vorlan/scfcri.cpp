// SCF criterion of a VORLAN run and its self-consistency test.
#include <algorithm>
#include <cmath>
#include <string>

#include "input/input.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

int icalcn = -1;
// Heats of formation of the last cycles on one side of emin, and whether
// the previous cycle met the test.
double escf0[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
bool scf1 = false;

void criterion_line(double v) {
  files::write_line(chanel_c::iw, "  SCF CRITERION =" + fmt::G(v, 14, 4));
  if (v < 1.0e-5) {
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, "   THERE IS A RISK OF INFINITE LOOPING WITH THE SCFCRT LESS THAN 1.D-5");
  }
}

}  // namespace

void scfcri(double& selcon) {
  using vorlan_c::scfref;
  const auto& efield = molkst_c::efield;
  if (molkst_c::numcal == icalcn) {
    if (std::fabs(efield(1)) + std::fabs(efield(2)) + std::fabs(efield(3)) > 1.0e-6) selcon = 1.0e-4;
    if (scfref != 0.0) selcon = scfref;
    return;
  }
  icalcn = molkst_c::numcal;
  selcon = has_keyword(" TS") || has_keyword(" FORCETS") || has_keyword(" IRC=") ? 0.001 : 0.01;
  if (int i = find_keyword(molkst_c::keywrd, " RELSCF"); i > 0) {
    scfref = selcon * keyword_number(molkst_c::keywrd, i + 7);
    selcon = scfref;
    criterion_line(scfref);
  }
  if (int i = find_keyword(molkst_c::keywrd, " SCFCRT"); i > 0) {
    scfref = keyword_number(molkst_c::keywrd, i + 7);
    selcon = scfref;
    criterion_line(scfref);
  }
  if (has_keyword(" PRECIS")) {
    selcon *= 0.01;
    scfref = selcon;
  }
  if (has_keyword(" POLAR") && scfref == 0.0) selcon = 1.0e-4;
  // Orbital energies follow the density to first order (the heat only to
  // second): at 0.01 they stood up to 0.04 eV from the converged ones, at
  // 0.001 within 0.003 eV.
  if (has_keyword(" EIGEN") && scfref == 0.0) selcon = std::min(selcon, 1.0e-3);
}

void isitsc(double escf, double selcon, double emin, int& iemin, int& iemax, bool& okscf, int niter, int itrmax) {
  const bool met = 5.0 * selcon > vorlan_c::ovmax && std::fabs(vorlan_c::energy_diff) < selcon;
  if (met && scf1) {
    okscf = true;
    molkst_c::iscf = 1;
    return;
  }
  if (niter > itrmax) {
    okscf = true;
    molkst_c::iscf = scf1 ? 1 : 2;
    return;
  }
  scf1 = met;
  okscf = false;
  if (emin == 0.0) return;
  // Cycles on one side of emin: the last five heats.
  int& counter = escf < emin ? iemin : iemax;
  (escf < emin ? iemax : iemin) = 0;
  if (counter == 5)
    for (int k = 0; k < 4; ++k) escf0[k] = escf0[k + 1];
  else
    ++counter;
  escf0[counter - 1] = escf;
  if (counter <= 3) return;
  // A run of cycles that barely moves, away from emin: stop.
  for (int k = 0; k + 1 < counter; ++k)
    if (std::fabs(escf0[k + 1] - escf0[k]) > 0.1 * std::fabs(escf - emin)) return;
  okscf = true;
  molkst_c::iscf = 1;
}

void reset_scfcri_state() { icalcn = -1; }

}  // namespace karvo
