// Electron count, spin state, occupancy and the default C.I. active space.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "main/setup.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace setup_lines;

// Print the lines, end the job with text.
void refuse(std::initializer_list<std::string> lines, const std::string& text) {
  // Control comes back after karend, so each caller has to return by itself straight after
  // refuse().
  for (const auto& l : lines) out(l);
  karend(text);
}

// The index k is the number of unpaired electrons, which is twice the spin component: " TRIP" is
// entry 2 and leads to msdel = 2. Both tables must keep the same order.
const char* const spin_keys[9] = {" SING", " DOUB", " TRIP", " QUAR", " QUIN", " SEXT", " SEPT", " OCTE", " NONE"};
const char* const spin_names[9] = {"SINGLET", "DOUBLET", "TRIPLET", "QUARTET", "QUINTET",
                                   "SEXTET",  "SEPTET",  "OCTET",   "NONET"};
// Marks msdel as not set; zero cannot do this, since a singlet or MS=0 asks for it.
constexpr int ms_not_given = 100000;

}  // namespace

// With "OPEN(2,3)" at i = 10, n is read from position 15. The comma is the seventh character, so j
// = 7 and m is read from position 16, the comma itself.
void pair_after(int i, int open_len, int& n, int& m) {
  n = nint(keyword_number(keywrd, i + open_len));
  int j = index(sub(keywrd, i, i + 10), ",");
  m = nint(keyword_number(keywrd, i + j - 1));
}

// Runs in a fixed order: electron count, wavefunction, spin, occupancy, active space. Each stage
// relies on the one before, and the first refusal leaves with the values set so far. Refusals are
// printed even when quiet is set, and 0SCF relaxes several of the checks, since no wavefunction is
// computed then.
void set_up_occupancy(double electrons, bool quiet) {
  const bool zero_scf = has_keyword(" 0SCF");
  if (has_keyword("C.I.") && uhf) {
    empty_lines(2);
    refuse({indent(10, "C.I. NOT ALLOWED WITH UHF ")}, "C.I. NOT ALLOWED WITH UHF");
    return;
  }
  nalpha = 0;
  nbeta = 0;
  {
    // A negative total, from a charge larger than the core charges, counts as no electrons.
    double e = std::max(electrons, 0.0);
    // More electrons than the orbitals hold fill more levels than there
    // are, whatever the wavefunction (a geometry-only job computes none).
    const long long count = std::llround(e);
    // An orbital holds two electrons. The comparison is made in 64 bits, so neither a huge total
    // nor the doubled orbital count can overflow it.
    if (!zero_scf && count > 2LL * norbs) {
      refuse({" NUMBER OF DOUBLY FILLED PLUS PARTLY FILLED LEVELS", " GREATER THAN TOTAL NUMBER OF ORBITALS.",
              indent(10, " Number of electrons in system =" + fmt::I(count, 11)),
              indent(10, " Number of orbitals            =" + fmt::I(norbs, 11))},
             "NUMBER OF DOUBLY FILLED PLUS PARTLY FILLED LEVELS GREATER THAN TOTAL NUMBER OF ORBITALS");
      return;
    }
    // Matters with 0SCF, where an excess is let through: 25 electrons in 10 orbitals are cut to
    // 20, so the counts derived below stay within the orbitals.
    nelecs = std::min(nint(e), 2 * norbs);
  }
  const bool odd = nelecs % 2 != 0;

  // Wavefunction.
  if (!rhf && !uhf) {
    // Without a keyword for either wavefunction, an odd count selects UHF and an even one RHF. The
    // choice is stored in the shared flags, so later stages cannot tell it from a keyword.
    if (odd) {
      uhf = true;
      if (has_keyword(" POLAR")) {
        empty_lines(2);
        refuse({indent(10, " Keyword POLAR used with an odd-electron system."),
                indent(10, " By default, UHF is used for odd-electron systems."),
                indent(10, " POLAR does not work with UHF."),
                indent(10, " To correct this fault, add RHF to the keyword line, and re-run.")},
               " POLAR used with odd-electron system.  Add keyword RHF and re-run");
        return;
      }
    } else {
      rhf = true;
    }
  }

  // Spin keyword: the first of SINGLET .. NONET present decides.
  bool spin_given = false;
  msdel = ms_not_given;
  for (int k = 0; k < 9; ++k) {
    if (!has_keyword(spin_keys[k])) continue;
    spin_given = true;
    std::string name = spin_names[k];
    // k unpaired electrons need a total of the same parity: 7 electrons with TRIPLET give 7 - 2 =
    // 5, which is odd and refused. An even k can fail only with an odd count, so the parity of k
    // alone picks the message.
    if ((nelecs - k) % 2 != 0) {
      std::string text = name + (k % 2 == 0 ? " SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT"
                                            : " SPECIFIED WITH EVEN NUMBER OF ELECTRONS, CORRECT FAULT");
      empty_lines(2);
      refuse({indent(10, text + " ")}, text);
      return;
    }
    msdel = k;
    if (!quiet) {
      empty_lines(2);
      out(" " + name + " STATE CALCULATION");
    }
    break;
  }

  // MS=: twice the spin component.
  if (int i = find_keyword(keywrd, " MS"); i > 0) {
    // Both would set msdel, so the two ways of giving the spin exclude each other even when they
    // agree.
    if (spin_given) {
      const std::string l1 = " MS cannot be used with other keywords that define spin";
      const std::string l2 = " Specify either MS or other keyword, but not both.";
      to_screen(l1);
      to_screen(l2);
      refuse({l1, l2}, l1);
      return;
    }
    double value = keyword_number(keywrd, i);
    // Doubling turns half-integral components into whole numbers: MS=1.5 gives 3, which suits 7
    // electrons, while MS=1 gives 2 and fails the parity test.
    int twice = nint(2.0 * value);
    // A spin component beyond any the electrons can have is as inconsistent
    // as one of the wrong parity (and would pass the int range below).
    if (((twice - nelecs) % 2 != 0 || std::abs(static_cast<long long>(twice)) > 2LL * nelecs) && !zero_scf) {
      refuse({indent(10, " Number of electrons in system =" + fmt::I(nelecs, 5)),
              indent(10, " Value of MS supplied =" + fmt::F(value, 5, 1)), indent(10, "Correct the error and re-submit")},
             "Value of MS not consistent with number of electrons");
      return;
    }
    // With 0SCF the value of MS is not taken over, and msdel falls back to zero below.
    if (!zero_scf) msdel = twice;
  }
  if (msdel == ms_not_given) msdel = 0;

  if (uhf) {
    // Integer division gives the odd electron to alpha: 7 electrons with msdel = 0 make nbeta = 3
    // and nalpha = 4, and with msdel = 3 they make 2 and 5.
    nbeta = (nelecs - msdel) / 2;
    nalpha = nelecs - nbeta;
    nclose = 0;
    nopen = 0;
    fract = 0.0;
    nalpha_open = nalpha;
    nbeta_open = nbeta;
    if (!quiet && !vorlan) {
      empty_lines(2);
      out(indent(10, "UHF CALCULATION, NO. OF ALPHA ELECTRONS =" + fmt::I(nalpha, 5)));
      out(indent(27, "NO. OF BETA  ELECTRONS =" + fmt::I(nbeta, 5)));
    }
    meci_c::nmos = 0;
    if (int i = find_keyword(keywrd, "OPEN("); i > 0) {
      int n, m;
      pair_after(i, 5, n, m);
      // m is the divisor of fract below, so zero levels must be refused first.
      if (m == 0) {
        const std::string t = " NUMBER OF M.O.s IN OPEN(M,N) IS ZERO!";
        refuse({t}, t);
        return;
      }
      // Spreads n of the alpha electrons evenly over m levels. With nalpha = 5, OPEN(1,3) gives
      // fract = 1/3, nalpha = 4 full levels and nalpha_open = 7, so levels 5 to 7 hold a third
      // each.
      meci_c::nmos = m;
      fract = static_cast<double>(n) / m;
      nalpha -= n;
      nalpha_open = nalpha + m;
      nbeta_open = nbeta;
    }
    // Occupying fewer than no levels, or more levels than there are
    // orbitals, cannot be set up.
    if (!zero_scf && (nbeta < 0 || nalpha < 0 || nalpha_open > norbs || nbeta_open > norbs)) {
      const std::string t = " SPIN STATE NOT POSSIBLE WITH THE ELECTRONS AND ORBITALS OF THIS SYSTEM";
      refuse({"", t, indent(10, " Alpha levels occupied:" + fmt::I(nalpha_open, 6)),
              indent(10, "  Beta levels occupied:" + fmt::I(nbeta, 6)),
              indent(10, "    Number of orbitals:" + fmt::I(norbs, 6))},
             t);
      return;
    }
  } else if (rhf) {
    fract = 0.0;
    int nopen_electrons = 0;
    if (has_keyword("BIRAD") || has_keyword(" EXCI")) {
      meci_c::nmos = 0;
      if (!quiet) {
        empty_lines(2);
        out(" SYSTEM IS A BIRADICAL");
        if (has_keyword(" EXCI")) {
          empty_lines(2);
          out(" EXCITED STATE CALCULATION");
        }
      }
      // Two electrons are about to be put in open levels and the rest paired, which an odd total
      // does not allow.
      if (odd) {
        empty_lines(2);
        refuse({indent(10, "SYSTEM SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT ")},
               "SYSTEM SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT");
        return;
      }
      nopen_electrons = 2;
      meci_c::nmos = 2;
    } else {
      nopen_electrons = odd ? 1 : 0;
      meci_c::nmos = nopen_electrons;
    }
    // OPEN(n,m) replaces both defaults set above, those of a biradical included.
    if (int i = find_keyword(keywrd, "OPEN("); i > 0) pair_after(i, 5, nopen_electrons, meci_c::nmos);
    const int n = nopen_electrons;
    // Starts from the closed-shell picture; with open-shell electrons both counts are corrected
    // below.
    nclose = nelecs / 2;
    nopen = nelecs - 2 * nclose;
    if (n != 0) {
      // The electrons outside the open shell must form pairs, so n and the total need the same
      // parity.
      if ((n - nelecs) % 2 != 0 && !zero_scf) {
        refuse({" IMPOSSIBLE NUMBER OF OPEN SHELL ELECTRONS", " NUMBER OF ELECTRONS IN SYSTEM:    " + fmt::I(nelecs, 5),
                " NUMBER OF ELECTRONS IN OPEN SHELL:" + fmt::I(n, 5)},
               "IMPOSSIBLE NUMBER OF OPEN SHELL ELECTRONS");
        return;
      }
      // 10 electrons with OPEN(2,3) give nclose = 5 - 1 = 4, nopen = 3 and fract = 2/3. With 9
      // electrons and n = 1, n / 2 is 0 and nclose stays 4, as the division above already left the
      // odd electron out.
      nclose -= n / 2;
      nopen = meci_c::nmos;
      if (nclose + nopen > norbs) {
        refuse({" NUMBER OF DOUBLY FILLED PLUS PARTLY FILLED LEVELS", " GREATER THAN TOTAL NUMBER OF ORBITALS."},
               "NUMBER OF DOUBLY FILLED PLUS PARTLY FILLED LEVELS GREATER THAN TOTAL NUMBER OF ORBITALS");
        return;
      }
      // Must come before the division by nopen that gives fract.
      if (nopen == 0) {
        const std::string t = " NUMBER OF M.O.s IN OPEN(M,N) IS ZERO!";
        refuse({t}, t);
        return;
      }
      fract = static_cast<double>(n) / nopen;
      if (nclose < 0 && !zero_scf) {
        refuse({" IMPOSSIBLE NUMBER OF CLOSED SHELLS"}, "IMPOSSIBLE NUMBER OF CLOSED SHELLS");
        return;
      }
      if (!quiet) {
        out("");
        out(indent(6, "THERE ARE" + fmt::I(nclose, 5) + " DOUBLY FILLED LEVELS"));
      }
    }
    if (!quiet && !vorlan) {
      empty_lines(2);
      out(indent(6, "RHF CALCULATION, NO. OF DOUBLY OCCUPIED LEVELS =" + fmt::I(nclose, 5)));
      out("");
      if (nopen != 0) {
        // An occupancy within 1.0e-4 of one is reported as singly occupied; any other is printed
        // with its value.
        double dev = std::fabs(fract - 1.0);
        if (dev < 1.0e-4) {
          out("");
          out(indent(23, "NO. OF SINGLY OCCUPIED LEVELS =" + fmt::I(nopen, 5)));
        } else if (dev > 1.0e-4) {
          out("");
          out(indent(23, "NO. OF LEVELS WITH OCCUPANCY" + fmt::F(fract, 6, 3) + "  =" + fmt::I(nopen, 3)));
        }
      }
    }
    if (int nci, mci; ci_window(nci, mci)) {
      // k is a trimmed copy: mci itself is not changed, and the active-space stage below reads the
      // window again.
      int k = mci;
      if (mci > nclose) {
        out(indent(7, "NUMBER OF DOUBLY FILLED LEVELS IN C.I. RESET TO" + fmt::I(nclose, 3)));
        k = nclose;
      }
      // Levels of the window above its doubly filled ones. With nci = 4 and mci = 2, a is 2, so up
      // to two open levels fit, and nclose + 2 may not exceed norbs.
      const int a = nci - k;
      if (nopen > a) {
        empty_lines(2);
        refuse({" NUMBER OF OPEN-SHELLS ALLOWED IN C.I. IS LESS ", "    THAN THAT SPECIFIED BY OTHER KEYWORDS"},
               "NUMBER OF OPEN-SHELLS ALLOWED IN C.I. IS LESS THAN THAT SPECIFIED BY OTHER KEYWORDS");
        return;
      }
      if (a + nclose > norbs) {
        refuse({" NUMBER OF M.O.s REQUESTED IN C.I. IS GREATER THAN THE NUMBER OF ORBITALS", ""},
               "NUMBER OF M.O.s REQUESTED IN C.I. IS GREATER THAN THE NUMBER OF ORBITALS");
        return;
      }
    } else if (int i = find_keyword(keywrd, "C.I.="); i > 0 && nint(keyword_number(keywrd, i + 5)) > norbs) {
      // C.I.=n beyond the orbitals: the C.I. would use fewer M.O.s than asked.
      refuse({" NUMBER OF M.O.s REQUESTED IN C.I. IS GREATER THAN THE NUMBER OF ORBITALS", ""},
             "NUMBER OF M.O.s REQUESTED IN C.I. IS GREATER THAN THE NUMBER OF ORBITALS");
      return;
    }
    // From here on nopen is the number of the last partly filled level, no longer a count: 4
    // closed and 3 open levels give 7. Code after this point has to use nopen - nclose for the
    // count, and the checks above must stay before this line.
    nopen += nclose;
  }

  // Default active space and whether it spans the spin component.
  if (has_keyword(" CIS")) {
    // CIS overrides any spin component set by a keyword and passes over the check of the active
    // space.
    msdel = 0;
  } else if (msdel != 0 && !uhf) {
    int f = 0;
    bool general = true;
    if (int nci, mci; ci_window(nci, mci)) {
      meci_c::nmos = nci;
      // f is the first level of the active space: nclose = 5 and mci = 2 give f = 4, so levels 4
      // and 5 are its doubly filled ones. When mci is 99 this value is dropped and the general
      // placement below is used.
      f = nclose - mci + 1;
      general = mci == 99;
    } else if (int i = find_keyword(keywrd, "C.I.="); i > 0) {
      meci_c::nmos = nint(keyword_number(keywrd, i + 5));
    } else {
      // Without a C.I. keyword the active space is just the partly filled levels.
      meci_c::nmos = std::min(nopen - nclose, norbs);
    }
    const int nmos = meci_c::nmos;
    if (general) {
      // Centres the space on the open shell. With nclose = 4, nopen = 6 and nmos = 4, f = 5 - 1 =
      // 4, so levels 4 to 7 hold one closed, two open and one empty level. The next line moves a
      // space that would leave the range 1 to norbs back inside.
      f = (nclose + nopen + 1) / 2 - (nmos - 1) / 2;
      f = std::max(std::min(f, norbs - nmos + 1), 1);
    }
    // Electrons in the active space: those of the open levels plus two for each closed level from
    // f up; 0.5 rounds the fractional product. The case above with fract = 1 gives 2 + 2 = 4, and
    // msdel = 2 splits it into a = 3 and b = 1.
    const int e = static_cast<int>(std::max(0.0, (nopen - nclose) * fract) + 0.5 + 2 * std::max(0, nclose - f + 1));
    const int a = (msdel + e) / 2;
    const int b = e - a;
    // A level takes one electron of each spin, so neither count may exceed nmos. Two electrons in
    // two levels with QUINTET give a = (4 + 2) / 2 = 3, which is refused.
    if (a < 0 || b < 0 || a > nmos || b > nmos) {
      out(" SPECIFIED SPIN COMPONENT NOT SPANNED BY ACTIVE SPACE");
      out(" Number of alpha electrons in active space:" + fmt::I(a, 3));
      out("  Number of beta electrons in active space:" + fmt::I(b, 3));
      out("                      Size of active space:" + fmt::I(nmos, 3));
      web_message(chanel_c::iw, has_keyword(" MS") ? "ms.html" : "active_space.html");
      karend("SPECIFIED SPIN COMPONENT NOT SPANNED BY ACTIVE SPACE");
      return;
    }
  }

  // Open-shell C.I. gradients of solids need NOANCI.
  const bool usedci = has_keyword("C.I.") || (nclose < nopen && std::fabs(fract - 2.0) > 1.0e-20 && std::fabs(fract) > 1.0e-20);
  // ROOT=1 asks for the lowest state and so does not count as excited.
  const bool excited = has_keyword("EXCI") || (has_keyword("ROOT") && !has_keyword("ROOT=1"));
  // By now nopen is above nclose only for an open-shell RHF system, as UHF leaves both at zero;
  // UHF without a C.I. keyword therefore never gets here.
  if (usedci && !excited && id != 0 && !has_keyword(" NOANCI") && !zero_scf) {
    refuse({"", " 'NOANCI' MUST BE USED FOR RHF OPEN-SHELL SYSTEMS", " THAT INVOLVE TRANSLATION VECTORS"},
           "\"NOANCI\" MUST BE USED FOR RHF OPEN-SHELL SYSTEMS THAT INVOLVE TRANSLATION VECTORS");
  }
}

}  // namespace karvo
