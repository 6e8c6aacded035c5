// Control keywords: method and corrections, charge, spin and C.I.,
// solvation, electrostatics, biomolecules and PDB, VORLAN, optimisation
// flags, pressure, grids and paths, dynamics, external parameter files.
// Besides the glossary this group sets a few run-state values and rejects
// malformed values.
#include <algorithm>
#include <cmath>
#include <string>

#include "ci/meci_c.h"
#include "cosmo/cosmo_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/conref_c.h"
#include "modules/format.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;
// the glossary's numbers: a value the field cannot hold is written in full
std::string F(double x, int w, int d) { return glossary_F(x, w, d); }
std::string I(long long v, int w) { return glossary_I(v, w); }

const std::string pad10(10, ' ');

// OLDGEO keeps the charge of the previous data set unless a CHARGE= is
// given: " CHARGE=n" goes into the first run of blanks that holds it
// (eleven blanks, or one more than the text), never past the line's end.
void carry_charge() {
  // A charge given on the present line wins over the old one. In that case, or without OLDGEO,
  // control goes to the end of the function, where the old charge is dropped.
  if (find_keyword(keywrd, "CHARGE=") == 0 && old_chrge != 0 && has_keyword(" OLDGEO")) {
    const std::string text = " CHARGE=" + std::to_string(old_chrge);
    const int len = static_cast<int>(text.size());
    // The blanks asked for exceed the text, so that the inserted word stays apart from the keyword
    // after it. For a charge of -1 the text has 10 characters and the run is 11; for -12 it has 11
    // and the run is 12.
    const int run = std::max(11, len + 1);
    const int n = static_cast<int>(keywrd.size());
    for (int p = 1; p + len - 1 <= n; ++p) {
      bool room = true;
      // Blanks inside a file name do not count as room, since writing there would change the name.
      // The test stops at the end of the line, so the last run may be shorter than asked for as
      // long as the text itself fits.
      for (int j = p; j < p + run && j <= n && room; ++j) room = keywrd[j - 1] == ' ' && !in_file_name(j);
      if (room) {
        set_sub(keywrd, p, p + len - 1, text);
        // Leaves before the reset below, so old_chrge keeps its value when the charge has been
        // carried over.
        return;
      }
    }
  }
  // Also reached when no run of blanks is long enough: the charge is then not carried over.
  old_chrge = 0;
}

// Each entry pairs the text looked for with the line printed for it. A blank at the end asks for
// the whole word, so " MNDO " does not take MNDOD and " PM6 " leaves PM6-D3 to corrections().
// Without that blank the text is a prefix: " EXCIT" also finds EXCITED.
constexpr Gloss methods[] = {
    {" MNDO ", " *  MNDO     - The MNDO Hamiltonian to be used"},
    {" AM1 ", " *  AM1      - The AM1 Hamiltonian to be used"},
    {" PM3 ", " *  PM3      - The PM3 Hamiltonian to be used"},
    {" MNDOD", " *  MNDOD    - The MNDOD Hamiltonian to be used"},
    {" PM6 ", " *  PM6      - The PM6 Hamiltonian to be used"},
    {" PM7", " *  PM7      - The PM7 Hamiltonian to be used"},
    {" SPARKL", " *  SPARKLE  - Use SPARKLES when they exist."},
    {" RM1 ", " *  RM1      - The RM1 Hamiltonian to be used"},
    {" PM5 ", " *  PM5      - This Hamiltonian is not supported"},
    {" BIRAD", " *  BIRADICAL- SYSTEM HAS TWO UNPAIRED ELECTRONS"},
    {" EXCIT", " *  EXCITED  - FIRST EXCITED STATE IS TO BE OPTIMIZED"},
    {" VELO", " *  VELOCITY - INPUT STARTING VELOCITIES FOR DRC"},
    {" GEO-OK", " *  GEO-OK   - OVERRIDE INTERATOMIC DISTANCE CHECK"},
};

// The prefix PM6-D covers the whole family, and myword takes the word out of allkey, so the
// variant is looked up in keywrd. PM6-DH2X has to be tested before PM6-DH2, which is a prefix of
// it and would match first. PM6-H is tried only when no PM6-D word is present.
void corrections(std::string& allkey) {
  if (myword(allkey, " PM6-D")) {
    if (has_keyword("PM6-DH+"))
      put(" *  PM6-DH+  - CORRECT DISPERSION AND HYDROGEN BOND TERMS USING PM6-DH+");
    else if (has_keyword("PM6-DH2X"))
      put(" *  PM6-DH2X - CORRECT DISPERSION, HALOGEN AND HYDROGEN BOND TERMS USING PM6-DH2X");
    else if (has_keyword("PM6-D2X"))
      put(" *  PM6-D2X  - CORRECT DISPERSION AND HALOGEN BOND TERMS USING PM6-D2X");
    else if (has_keyword("PM6-D3"))
      put(" *  PM6-D3   - CORRECT DISPERSION AND HYDROGEN BOND TERMS (GRIMME'S D3 DISPERSION, unpublished");
    else if (has_keyword("PM6-DH2"))
      put(" *  PM6-DH2  - CORRECT DISPERSION AND HYDROGEN BOND TERMS USING PM6-DH2");
    else
      put(" *  PM6-D    - CORRECT DISPERSION TERMS USING PM6-D");
  } else {
    glossary(allkey, " PM6-H", " *  PM6-H    - CORRECT HYDROGEN BOND TERMS USING PM6-H");
  }
}

// The closing blanks matter for CIS, CISD and CISDT, each of which begins the next, and for ESP,
// which also begins ESPRST and ESPGRID. CHARGES is matched with its S, so the CHARGE= word stays
// in the copy for charge().
constexpr Gloss states[] = {
    {" AIGIN", " *  AIGIN    - GEOMETRY MUST BE IN GAUSSIAN FORMAT"},
    {" ESR", " *  ESR      - RHF SPIN DENSITY CALCULATION REQUESTED"},
    {" NOMM", " *  NOMM     - DO NOT MAKE MM CORRECTION TO CONH BARRIER"},
    {" MMOK", " *  MMOK     - APPLY MM CORRECTION TO CONH BARRIER"},
    {" CIS ", " *  CIS      - C.I. USES 1 ELECTRON EXCITATIONS ONLY"},
    {" CISD ", " *  CISD     - C.I. USES 1 AND 2 ELECTRON EXCITATIONS"},
    {" CISDT ", " *  CISDT    - C.I. USES 1, 2 AND 3 ELECTRON EXCITATIONS"},
    {" SING", " *  SINGLET  - SPIN STATE DEFINED AS A SINGLET"},
    {" DOUB", " *  DOUBLET  - SPIN STATE DEFINED AS A DOUBLET"},
    {" TRIP", " *  TRIPLET  - SPIN STATE DEFINED AS A TRIPLET"},
    {" QUAR", " *  QUARTET  - SPIN STATE DEFINED AS A QUARTET"},
    {" QUIN", " *  QUINTET  - SPIN STATE DEFINED AS A QUINTET"},
    {" SEXT", " *  SEXTET   - SPIN STATE DEFINED AS A SEXTET"},
    {" SEPT", " *  SEPTET   - SPIN STATE DEFINED AS A SEPTET"},
    {" OCTE", " *  OCTET    - SPIN STATE DEFINED AS A OCTET"},
    {" NONE", " *  NONET    - SPIN STATE DEFINED AS A NONET"},
    {" COSCCH", " *  COSCCH   - ADD IN COSMO CHARGE CORRECTIONS"},
    {" FIELD", " *  FIELD    - AN EXTERNAL ELECTRIC FIELD IS TO BE USED"},
    {" NOREOR", " *  NOREOR   - DO NOT REORIENTATE SYSTEM WHEN WORKING OUT THE SYMMETRY"},
    {" INVERT", " *  INVERT   - REVERSE ALL OPTIMIZATION FLAGS"},
    {" ESP ", " *  ESP      - ELECTROSTATIC POTENTIAL CALCULATION"},
    {" NSURF", " *  NSURF    - NUMBER OF LAYERS"},
    {" SCALE", " *  SCALE    - SCALING FACTOR FOR VAN DER WAALS DISTANCE"},
    {" SCINCR", " *  SCINCR   - INCREMENT BETWEEN LAYERS"},
    {" SLOPE", " *  SLOPE    - SLOPE - USED TO SCALE MNDO ESP CHARGES"},
    {" PDBOUT", " *  PDBOUT   - PRINT GEOMETY IN PDB FORMAT"},
    {" XENO", " *  XENO     - FRAGMENTS ARE ATTACHED TO RESIDUES"},
    {" CHARGES", " *  CHARGES  - IDENTIFY AND PRINT CHARGED ATOMS"},
    {" RESEQ", " *  RESEQ    - RESEQUENCE Z-MATIX INTO NORMAL PDB FORMAT"},
};

// START_RES=(...) may hold blanks: it is removed through its ")".
bool start_res(std::string& allkey) {
  int i = find_keyword(keywrd, "START_RES");
  if (i == 0) return true;
  // The search runs over blanks, because the list in parentheses may hold them. Without a closing
  // parenthesis the end of the list is unknown and the job is stopped.
  int j = index_from(keywrd, ")", i);
  if (j == 0) {
    put(" *  START_RES must be followed by open and close parentheses, e.g., START_RES=(1 10)");
    web_message(chanel_c::iw, "start_res.html");
    karend("Keyword START_RES not properly defined");
    return false;
  }
  // Positions found in keywrd are applied to allkey here and in other functions. This works only
  // while words are removed from the copy by blanking them in place, never by closing the gap.
  blank(allkey, i, j + 1);
  put(" *  START_RES- STARTING RESIDUE NUMBERS DEFINED");
  return true;
}

// PDB has two entries, one ending in a blank and one in "(", so that the plain form and the form
// with user symbols get different lines.
constexpr Gloss biomolecules[] = {
    {" CHAIN", " *  CHAINS   - PDB CHAIN LETTERS EXPLICITLY DEFINED"},
    {" GEOCHK", " *  GEOCHK   - PRINT WORKING IN SUBROUTINE GEOCHK"},
    {" LEWIS", " *  LEWIS    - PRINT OUT LEWIS STRUCTURE, THEN STOP"},
    {" SETPI", " *  SETPI    - SOME OR ALL PI BONDS EXPLICITELY SET BY USER"},
    {" PDB ", " *  PDB      - INPUT GEOMETRY IS IN PDB FORMAT"},
    {" PDB(", " *  PDB(txt) - SYMBOLS IN PDB FILE ARE DEFINED BY USER"},
    {" VOR", " *  VORLAN   - USE LOCALIZED M.O.s IN SOLVING THE SCF EQUATIONS"},
    {" RAPID", " *  RAPID    - IN VORLAN SCF, USE ATOMS BEING OPTIMIZED ONLY"},
    {" PINOUT", " *  PINOUT   - WRITE OUT THE LMOs WHEN READING OR WRITING A '.DEN' FILE"},
    {" REORTH", " *  REORTH   - RE-ORTHOGONALIZE LMOs EACH 10 SCF CALCULATIONS"},
    {" RE-LOCAL", " *  RE-LOCAL - RE-LOCALIZE LMOs AT END OF CALCULATION"},
};

// GEO_REF="file"c: the quoted name (which myword cannot remove, since it
// may hold blanks) and the optional restraint constant after it.
void geo_ref(std::string& allkey) {
  const std::string& k = keywrd;
  const int n = static_cast<int>(k.size());
  int i = find_keyword(k, " GEO_REF");
  if (i == 0) return;
  myword(allkey, " GEO_REF");
  int b = index_from(k, " ", i + 1);
  const int word_end = b > 0 ? b - 1 : n;
  const bool quoted = index(sub(k, i + 1, word_end), "\"") > 0;
  // The opening quote stands at i + 9, after the blank, GEO_REF and "=", so the search for the
  // closing one starts at i + 10. A result of 0 means that there is no closing quote, or no quote
  // in the word at all.
  const int p = quoted ? index_from(k, "\"", i + 10) : 0;
  if (p == 0) {
    // no name: the messages of the reference-geometry reader
    const std::string text = quoted ? " File name after GEO_REF must end with a quotation mark."
                                    : " File name after GEO_REF must be in quotation marks.";
    put("");
    put("");
    put(pad10 + text);
    put("");
    put("");
    karend(text);
    // The faulty word is still cleared from the copy, so that it is not reported a second time as
    // unrecognised.
    blank(allkey, i, word_end);
    return;
  }
  // The slice begins at the G, so 9 characters (GEO_REF= and the quote) are skipped and the
  // closing quote is left off. With i = 10 and the closing quote at p = 21, one character of name
  // remains. as_typed is needed because keywrd is in upper case.
  const std::string name = files::printable(as_typed(sub(k, i + 1, p)).substr(9, static_cast<std::size_t>(p - i - 10)));
  put(" *  GEO_REF   - REFERENCE GEOMETRY IS IN FILE \"" + name + "\"");
  // A name with neither kind of slash has no path and is refused. There is no return, so the
  // restraint constant is still read and the whole keyword is still blanked.
  if (index(name, "/") == 0 && index(name, "\\") == 0) {
    put("");
    put(pad10 + " GEO_REF requires the reference data set path to be used");
    if (at(verson, 7) == 'W')
      put(pad10 + " e.g. geo_ref=\"C:\\myjobs\\" + name + "\"");
    else
      put(pad10 + " e.g. geo_ref=\"/Users/myname/myjobs/" + name + "\"");
    web_message(chanel_c::iw, "geo_ref.html");
    karend("Location of reference file defined by keyword GEO_REF missing");
  }
  // The constant is whatever follows the closing quote directly, up to the next blank. With a 5
  // right after the quote, c is shown as 5; with a blank there, last stays at p + 1 and no line is
  // printed.
  int last = p + 1;
  if (at(k, p + 1) != ' ') {
    int e = index_from(k, " ", p + 1);
    last = e > 0 ? e - 1 : n;
    put(" *  The constant 'c' in perturbation = sum( c*(deltax)**2 is set to " + files::printable(sub(k, p + 1, last)) +
        " kcal.mol-1.A-2");
  }
  blank(allkey, i, last);
}

// The UHF and RHF entries only explain the words. The flags uhf and rhf are set in wrtchk, which
// reads keywrd and so does not depend on their removal from the copy.
constexpr Gloss surfaces[] = {
    {" CONNOL", " *  CONNOLLY - USE CONNOLLY SURFACE"},
    {" ESPRST", " *  ESPRST   - RESTART OF ELECTRIC POTENTIAL CALCULATION"},
    {" UHF", " *  UHF      - UNRESTRICTED HARTREE-FOCK CALCULATION"},
    {" RHF", " *  RHF      - RESTRICTED HARTREE-FOCK CALCULATION"},
    {" STATIC", " *  STATIC   - CALCULATE STATIC FIELD POLARIZABILITIES"},
    {" SETUP", " *  SETUP    - EXTRA KEYWORDS TO BE READ FROM FILE SETUP"},
    {" MAX", " *  MAX      - GRID SIZE 23*23 "},
    {" COSWRT", " *  COSWRT"},
    {" OLDCAV", " *  OLDCAV"},
};

constexpr Gloss residues[] = {
    {" POLAR", " *  POLAR    - CALCULATE FIRST, SECOND AND THIRD-ORDER POLARIZABILITIES"},
    {" RESI", " *  RESIDUES - DETERMINE THE SEQUENCE OF RESIDUES"},
    {" NORES", " *  NORES    - DO NOT DETERMINE THE SEQUENCE OF RESIDUES"},
    {" SITE", " *  SITE     - SET IONIZATION LEVELS OF IONIZABLE RESIDUES "},
};

// NOOPT-Xx / OPT-Xx: one line per word of the keyword line.  Returns false
// after an improper word.
bool atom_flags(std::string& allkey, bool no) {
  // The leading blank keeps " OPT" from matching inside NOOPT, so the calls for the two keywords
  // do not take each other's words.
  const std::string_view literal = no ? " NOOPT" : " OPT";
  if (!myword(allkey, literal)) return true;
  const int base = no ? 5 : 3;  // length of the bare word
  const std::string head = no ? " *  NOOPT-" : " *  OPT-";
  const std::string action =
      no ? "- DO NOT OPTIMIZE COORDINATES OF ATOMS OF TYPE " : "- OPTIMIZE COORDINATES OF ATOMS OF TYPE ";
  // A working copy, so that each word can be blanked once it is handled while keywrd stays whole
  // for the functions that follow.
  line = fixed(keywrd, 400);
  for (int i = find_keyword(line, literal); i > 0; i = find_keyword(line, literal)) {
    const int e = index_from(line, " ", i + 1) - 1;  // line is blank beyond the keywords
    if (e < i) break;
    const std::string word = sub(line, i + 1, e);
    const int len = static_cast<int>(word.size());
    // The length decides the form. NOOPT-CL has 8 characters, 5 + 3, and names a two-letter
    // element; NOOPT-H has 7, 5 + 2, and names a one-letter one. The bare word stands for all
    // atoms, and any other length, such as the 9 of NOOPT-ABC, is refused.
    if (len == base + 3) {
      // The second letter is put in lower case for the output, so that CL is shown as Cl.
      line[e - 1] = to_lower(line[e - 1]);
      const std::string symbol = files::printable(sub(line, e - 1, e));
      put(head + symbol + (no ? " " : "   ") + action + symbol);
    } else if (len == base + 2) {
      const std::string letter = files::printable(sub(line, e, e));
      put(head + letter + (no ? "  " : "    ") + action + letter);
    } else if (len == base) {
      put(no ? " *  NOOPT    - DO NOT OPTIMIZE ANY COORDINATES" : " *  OPT      - OPTIMIZE COORDINATES OF ALL ATOMS");
    } else {
      put(std::string(no ? " *  NOOPT    - IMPROPER USE OF NOOPT KEYWORD, KEYWORD USED = '"
                         : " *  OPT      - IMPROPER USE OF OPT KEYWORD, KEYWORD USED = '") +
          word + "'");
      karend("IMPROPER USE OF OPT KEYWORD");
      return false;
    }
    // The search starts again from the beginning of the line each time, so without this the same
    // word would be found for ever.
    blank(line, i, e);
  }
  return true;
}

// What P= means depends on id, which must therefore be known by now: a tension for a polymer (1),
// a value stored as it stands for 2, a pressure for a solid (3). Any other id refuses the keyword,
// and the false result ends wrtcon.
bool pressure_keyword(std::string& allkey) {
  // Cleared first, so that a job without P= does not keep an earlier value.
  pressure = 0.0;
  if (!myword(allkey, " P=")) return true;
  const int i = find_keyword(keywrd, " P=");
  const double v = keyword_number(keywrd, i + 3, "GPA");
  switch (id) {
    case 1:
      put(" *  P=       - TENSION IN POLYMER=" + fmt::G(v, 13, 6) + " NEWTONS PER MOLE");
      // The cast keeps the single-precision rounding of 4.184; a plain double constant would
      // change the late digits of the result. P=1 gives about -2.39E-14.
      pressure = -(v * 1.0e-13 / static_cast<double>(4.184f));
      return true;
    case 2:
      pressure = v;
      return true;
    case 3: {
      int e = index_from(keywrd, " ", i + 1);
      double x = v;
      // The unit is looked for only inside the P= word. P=2.5GPA is printed as 2.500 and becomes
      // 2.5E9 before the conversion; P=2.5 without a unit is taken as newtons per square meter.
      if (index(sub(keywrd, i + 3, e > 0 ? e - 1 : 241), "GP") > 0) {
        put(" *  P=       - PRESSURE ON SOLID=" + F(v, 7, 3) + " GIGAPASCALS");
        x = v * 1.0e9;
      } else {
        put(" *  P=       - PRESSURE ON SOLID=" + fmt::G(v, 13, 6) + " NEWTONS PER SQUARE METER");
      }
      pressure = x * conref_c::fpcref(1, 10) / -4.184e33;
      return true;
    }
    default: {
      const std::string text = " Keyword 'P=n.nn' is not allowed here";
      put(fmt::ld(text));
      karend(text);
      return false;
    }
  }
}

// CUBE is tried first and ends the function, so ESPGRID is looked at only without it.
bool grid_file(std::string& allkey) {
  if (glossary(allkey, " CUBE", " *  CUBE     - USE GAUSSIAN CUBE FILE FOR ELECTROSTATICS")) return true;
  if (!myword(allkey, " ESPGRID")) return true;
  const int n = nint(keyword_value(" ESPGRID"));
  put(" *  ESPGRID  - GENERATE ELECTROSTATICS CUBE FILE  =" + I(n, 5) + " POINTS ON SIDE");
  // From 2 to 100 points are accepted, and -100 is let through as a special value. So 1 is
  // reported as too small and 101 as too large.
  if (n == -100 || (n >= 2 && n <= 100)) return true;
  put("");
  put("");
  put(n < 2 ? " *   Value of number of points is too small" : " *   Value of number of points is too large");
  put("");
  put("");
  karend(" Number of points in electrostatics is outside limits");
  return false;
}

// Prints the charge and does not store it. A charge carried over by carry_charge is shown here
// too, because it was written into keywrd before the copy was made.
void charge(std::string& allkey) {
  if (!myword(allkey, " CHARGE=")) return;
  const int c = nint(keyword_value(" CHARGE="));
  for (int k = 0; k < 3; ++k) put(" *");
  put(" *" + std::string(15, ' ') + "  CHARGE ON SYSTEM =" + I(c, 6));
  for (int k = 0; k < 3; ++k) put(" *");
}

// Second number of C.I.=(n,m) or OPEN(n,m): after the first comma near
// the keyword that begins at position i; 0 without one.
double second_number(int i) {
  // The window is 11 characters from the blank before the keyword, which keeps commas of later
  // words out. For " C.I.=(4,2)" the comma is the 9th character, so i + 9 is the position of the
  // 2.
  int j = index(sub(keywrd, i, i + 10), ",");
  return j > 0 ? keyword_number(keywrd, i + j) : 0.0;
}

// Sets nmos from either form and checks its range. A C.I. word with neither "=" nor "=(" after it
// is refused, as there is no size to read.
bool configuration_interaction(std::string& allkey) {
  using meci_c::nmos;
  if (find_keyword(allkey, " C.I.") == 0) return true;
  if (!has_keyword(" C.I.=(")) {
    if (!myword(allkey, " C.I.=")) {
      put(" *");
      put(" *      C.I. keyword must be of form 'C.I.=n' or 'C.I.=(n1,n2)' (See manual)");
      karend(" C.I. keyword must be of form 'C.I.=n' or 'C.I.=(n1,n2)'");
      web_message(chanel_c::iw, "CI=nm.html");
      web_message(chanel_c::iw, "CI=n.html");
      return false;
    }
    nmos = itrunc(keyword_value(" C.I.="));
    put(" *  C.I.=N   -" + I(nmos, 2) + " M.O.S TO BE USED IN C.I.");
  } else {
    const int i = find_keyword(keywrd, " C.I.=(");
    nmos = nint(keyword_number(keywrd, i + 7));
    // M is only printed here, while nmos is kept for the C.I.; C.I.=(4) has no comma and shows M
    // as 0.
    const int m = itrunc(second_number(i));
    put(" * C.I.=(N,M)-" + I(m, 3) + " DOUBLY FILLED LEVELS USED IN A");
    put(" *             C.I. INVOLVING " + I(nmos, 2) + " M.O.'S");
    myword(allkey, " C.I.=(");
  }
  // Sizes from 1 to 29 pass, so both 0 and 30 stop the job.
  if (nmos > 29 || nmos <= 0) {
    const std::string text =
        nmos > 29 ? " Maximum size of open space = 29 M.O.s" : " Minimum size of open space = 1 M.O.s";
    put(" *");
    put(" *     " + text);
    put(" *      Size requested:" + I(nmos, 3));
    put(" *");
    karend(text);
    return false;
  }
  return true;
}

void states_of_ci(std::string& allkey) {
  if (myword(allkey, " MICROS"))
    put(" *  MICROS=N -" + I(itrunc(keyword_value(" MICROS")), 4) + " MICROSTATES TO BE SUPPLIED FOR C.I.");
  if (myword(allkey, " OPEN")) {
    const int i = find_keyword(keywrd, " OPEN");
    const int electrons = nint(keyword_number(keywrd, i + 5));
    const int levels = nint(second_number(i));
    put(" *  OPEN(N,N)- THERE ARE" + after_word(I(electrons, 2)) + " ELECTRONS IN" + after_word(I(levels, 2)) + " LEVELS");
  }
  if (myword(allkey, " MS=")) {
    // a half (MS=1.5) is shown as the half the C.I. uses
    const double ms = keyword_value(" MS=");
    put(" *  MS=      - IN MECI, MAGNETIC COMPONENT OF SPIN =" + (ms == std::round(ms) ? I(nint(ms), 3) : F(ms, 5, 1)));
  }
  if (myword(allkey, " ROOT")) {
    std::string label;
    // The label is filled in by keyword_root, but only the root number is used for this line.
    const int root = keyword_root(keywrd, find_keyword(keywrd, " ROOT"), label);
    put(" *  ROOT     - IN A C.I. CALCULATION, ROOT" + after_word(I(root, 2)) + " TO BE OPTIMIZED.");
  }
}

// Settles fepsi, the factor derived from the dielectric constant, from EPS=, PKA or a default. It
// returns false for COSMO without EPS=, even when PKA is present, and for a constant below 1.
bool dielectric(std::string& allkey) {
  using cosmo_c::fepsi;
  const bool e = myword(allkey, "EPS=");
  const bool pka = has_keyword(" PKA");
  // EPS= alone switches the solvation model on: COSMO names it, nothing more
  if (has_keyword(" COSMO")) {
    if (!e) {
      const std::string text =
          "COSMO alone does not switch on solvation: give the dielectric constant of the solvent with EPS=n.nn (water: "
          "EPS=78.4)";
      put(" *");
      put(" *  " + text);
      put(" *");
      karend(text);
      return false;
    }
    glossary(allkey, " COSMO", " *  COSMO    - SOLVATION IN A CONTINUUM, THE DIELECTRIC CONSTANT GIVEN BY EPS=");
  }
  if (e || pka) {
    // Tested before any number is read, since the text after "=" is not one here; it also takes
    // precedence over PKA.
    if (has_keyword(" EPS=CRSDEF")) {
      fepsi = 1.0;
      return true;
    }
    // PKA fixes the constant at 78.4 and overrides a value given with EPS=.
    const double eps = pka ? 78.4 : keyword_value("EPS=");
    put(" *  EPS=" + F(eps, 7, 3));
    // For 78.4 this is 77.4 / 78.9, about 0.981, and for a vacuum, 1.0, it is 0. Values below 1
    // would make it negative and are refused just after.
    fepsi = (eps - 1.0) / (eps + 0.5);
    if (eps < 1.0) {
      put(" *  ");
      put(" *  The lower bound of a dielectric is 1.00 = vacuum");
      put(" *  Keywords: " + trim(keywrd));
      put(" *  ");
      karend("Nonsense value of dielectric constant supplied");
      return false;
    }
  } else if (numat < 100) {
    // The same value that EPS=78.4 gives. With 100 atoms or more and neither keyword, fepsi is
    // left as it was.
    fepsi = 77.4 / 78.9;
  }
  return true;
}

// Only NSPA is stored here, with 42 when it is not given; the other values are printed and left in
// keywrd.
void solvation(std::string& allkey) {
  if (myword(allkey, " DIPL")) put(" *  DIPL=" + F(keyword_value(" DIPL"), 7, 3));
  if (myword(allkey, " RSOLV")) put(" *  RSOLV=" + F(keyword_value(" RSOLV"), 7, 3));
  if (myword(allkey, " DELSC")) put(" *  DELSC=" + F(keyword_value(" DELSC"), 7, 3));
  if (myword(allkey, " DISEX")) put(" *  DISEX=" + F(keyword_value(" DISEX"), 7, 3));
  if (myword(allkey, "N**2")) put(" *  n**2 =" + F(keyword_value("N**2"), 7, 3) + " for COSMO-CI");
  if (myword(allkey, " NSPA")) {
    cosmo_c::nspa = nint(keyword_value(" NSPA"));
    put(" *  NSPA=" + I(cosmo_c::nspa, 5));
  } else {
    cosmo_c::nspa = 42;
  }
  if (myword(allkey, " ROTX")) put(" *  ROTX=" + I(nint(keyword_value(" ROTX")), 5));
}

// Returns to the caller without a result, so the step and point checks go on after a missing
// keyword if karend comes back.
void missing_partner(std::string_view name) {
  put("*");
  put(" *           - **** KEYWORD " + std::string(name) + " MISSING ****");
  put("*");
  karend(" KEYWORD " + std::string(name) + " MISSING");
}

// Prints the step sizes, checks that each has its matching POINT keyword, and then compares the
// '-1' optimization flags with the kind of job. Here k is the number of flags expected: 2 for a
// grid, 1 for a path, and 0 when there is nothing to compare.
void step_sizes(std::string& allkey) {
  int k = 0;
  if (myword(allkey, " STEP1")) {
    put(" *  STEP1    - FIRST STEP-SIZE IN GRID =" + F(keyword_value(" STEP1"), 7, 2));
    if (!has_keyword(" POINT1")) missing_partner("POINT1");
    k = 2;
  }
  if (myword(allkey, " STEP2")) {
    put(" *  STEP2    - SECOND STEP-SIZE IN GRID =" + F(keyword_value(" STEP2"), 7, 2));
    if (!has_keyword(" POINT2")) missing_partner("POINT2");
  }
  // STEP1 and STEP2 are gone from the copy: the value is read from the word left
  if (int p = find_keyword(allkey, " STEP"); myword(allkey, " STEP")) {
    // Position p comes from allkey but the number is read from keywrd, where the word is still
    // whole; p + 5 is the character after STEP.
    put(" *  STEP     - STEP-SIZE IN PATH =" + F(keyword_number(keywrd, p + 5), 7, 2));
    if (!has_keyword(" POINT")) missing_partner("POINT");
    k = 1;
  }
  if (k > 0) {
    using common_arrays_c::lopt;
    int flags = 0;
    // Without the array no flag can be counted, so the total stays 0 and the mismatch is reported.
    if (lopt.allocated()) {
      // The smaller of the two sizes keeps the loop inside the array when natoms is larger than
      // its second extent.
      const int atoms = std::min<long>(natoms, lopt.extent(2));
      for (int i = 1; i <= atoms; ++i)
        for (int j = 1; j <= 3; ++j)
          if (lopt(j, i) == -1) ++flags;
    }
    if (flags != k) {
      const std::string text = " The number of optimization flags set to '-1' does not match the keywords used";
      put(fmt::ld(text));
      karend(text);
    }
  }
}

// Reads up to three repeat counts into mers, where 0 means not given. They are cleared first, so
// counts from an earlier job do not remain.
void unit_cells(std::string& allkey) {
  for (int j = 1; j <= 3; ++j) mers(j) = 0;
  if (!myword(allkey, " MERS")) return;
  const int i = find_keyword(keywrd, " MERS");
  const int b = index_from(keywrd, " ", i + 1);
  const int end = b > 0 ? b - 1 : static_cast<int>(keywrd.size());
  mers(1) = nint(keyword_number(keywrd, i));
  int pos = i;
  for (int j = 2; j <= 3; ++j) {
    int comma = index_from(keywrd, ",", pos + 1);
    // A comma beyond the end of this word belongs to another keyword and must not be used.
    // MERS=(2,3) gives 2, 3 and 0.
    if (comma == 0 || comma > end) break;
    mers(j) = nint(keyword_number(keywrd, comma + 1));
    pos = comma;
  }
  // The limit also keeps the product below within an int: 999 cubed is 997002999. One bad count
  // sets all three back to 0, so no partial set is left.
  for (int j = 1; j <= 3; ++j)
    if (mers(j) < 0 || mers(j) > 999) {
      const std::string text = " MERS=(n1,n2,n3) takes whole numbers of repeat units from 0 to 999";
      put(fmt::ld(text));
      karend(text);
      for (int k = 1; k <= 3; ++k) mers(k) = 0;
      return;
    }
  int cells = 1;
  // Stops at the first 0, so that a count left out does not make the product 0: 2, 3, 0 gives 6
  // cells.
  for (int j = 1; j <= 3 && mers(j) != 0; ++j) cells *= mers(j);
  put(" *  MERS=N   - NUMBER OF FUNDAMENTAL UNIT CELLS USED:" + I(cells, 3));
}

// The counterpart of step_sizes, with the checks the other way round. POINT1 and POINT2 have to be
// taken out first, so that the search of the copy for " POINT" finds only the path keyword.
void point_counts(std::string& allkey) {
  if (myword(allkey, " POINT1")) {
    put(" *  POINT1   - NUMBER OF ROWS IN GRID =" + I(nint(keyword_value(" POINT1")), 3));
    if (!has_keyword(" STEP1")) missing_partner("STEP1");
  }
  if (myword(allkey, " POINT2")) {
    put(" *  POINT2   - NUMBER OF COLUMNS IN GRID =" + I(nint(keyword_value(" POINT2")), 3));
    if (!has_keyword(" STEP2")) missing_partner("STEP2");
  }
  if (int p = find_keyword(allkey, " POINT"); myword(allkey, " POINT")) {
    put(" *  POINT    - NUMBER OF POINTS IN PATH =" + I(nint(keyword_number(keywrd, p + 6)), 3));
    if (!has_keyword(" STEP")) missing_partner("STEP");
  }
}

// For IRC and DRC the form with "=" is tried first, because the bare text would match it too and
// the value would not be printed.
void dynamics(std::string& allkey) {
  if (myword(allkey, " KINE"))
    put(" *  KINETIC= - " + F(keyword_value(" KINE"), 9, 3) + " KCAL KINETIC ENERGY ADDED TO DRC");
  if (myword(allkey, " IRC="))
    put(" *  IRC=N    - INTRINSIC REACTION COORDINATE" +
        after_word(I(nint(keyword_number(keywrd, find_keyword(keywrd, " IRC="), "*")), 3)) + " DEFINED");
  else
    glossary(allkey, " IRC", " *  IRC      - INTRINSIC REACTION COORDINATE CALCULATION");
  if (myword(allkey, " DRC="))
    put(" *  DRC=     - HALF-LIFE FOR KINETIC ENERGY LOSS =" + F(keyword_value(" DRC="), 9, 2) +
        " *10**(-15) SECONDS");
  else
    glossary(allkey, " DRC", " *  DRC      - DYNAMIC REACTION COORDINATE CALCULATION");
}

// EXTERNAL=name, or EXTERNAL="name with blanks": one pair of lines per
// occurrence.  PARAMS= names files in the same way.
void parameter_files(std::string& allkey, std::string_view literal, std::string_view text) {
  if (!myword(allkey, literal)) return;
  const std::string& k = keywrd;
  // For " EXTERNAL" this is 9: with the blank at i, the "=" is at i + 9 and the value begins at i
  // + 10.
  const int eq = static_cast<int>(literal.size());  // offset of the "=" from the leading blank
  // Runs over keywrd, which is not changed, so each search has to start one past the last hit to
  // move on.
  for (int i = find_keyword(k, literal); i > 0; i = find_keyword(k, literal, i + 1)) {
    std::string name;
    if (at(k, i + eq) == '=') {
      const int v = i + eq + 1;
      const int e = file_name_end(k, v, true);
      // (as typed: the keyword line is upper case)
      const std::string value = as_typed(sub(k, i + 1, e)).substr(static_cast<std::size_t>(eq));
      // The test e > v makes sure that there are two quotes and not one counted twice. A quoted
      // name is blanked in the copy by position, since it may hold blanks at which the removal of
      // a single word ends.
      if (at(k, v) == '"' && e > v && at(k, e) == '"') {
        name = value.substr(1, value.size() - 2);
        blank(allkey, v, e);
      } else {
        name = value;
      }
    }
    // Printed for a bare keyword as well, in which case the name is empty.
    put(text);
    put(std::string(15, ' ') + files::printable(name));
  }
}

// Keywords that other parts of the program act on and that the tables
// above do not explain.
constexpr Gloss more_controls[] = {
    {" AIDER", " *  AIDER    - REFERENCE DERIVATIVES TO BE READ FROM THE DATA SET"},
    {" PARASOK", " *  PARASOK  - ALLOW MIXTURES OF METHODS WHERE PARAMETERS ARE MISSING"},
    {" DIPOLE", " *  DIPOLE   - ESP CHARGES CONSTRAINED TO REPRODUCE THE DIPOLE MOMENT"},
};

}  // namespace

// Works through the keyword groups in order, with two strings: keywrd keeps the full line for
// reading values, and allkey loses each word as it is explained. What remains in allkey is passed
// on to the caller for later checks. A step that returns false ends the function at once, so the
// groups after it are neither printed nor removed.
void wrtcon(std::string& allkey) {
  // LEWIS, RESEQ and CHARGES switch this on as well as VORLAN itself. wrtchk reads the flag to
  // choose its checks, so it has to be set before that runs.
  vorlan = has_keyword(" VOR") || has_keyword(" LEWIS") || has_keyword(" RESEQ") || has_keyword(" CHARGES");
  carry_charge();
  // Must come after carry_charge, which may add a CHARGE= word to keywrd; copied earlier, allkey
  // would lack it and charge() would print nothing.
  allkey = keywrd;
  myword(allkey, " CCDC ");
  glossary(allkey, methods);
  corrections(allkey);
  myword(allkey, " JCTC");
  glossary(allkey, states);
  if (!start_res(allkey)) return;
  glossary(allkey, biomolecules);
  geo_ref(allkey);
  glossary(allkey, surfaces);
  // Done in a statement of its own because "||" would skip the second call when the first
  // succeeds. This way both SYM and SYMM are removed from the copy, and the line is printed once.
  const bool sym = myword(allkey, " SYM ");
  if (myword(allkey, " SYMM") || sym) put(" *  SYMMETRY - SYMMETRY CONDITIONS TO BE IMPOSED");
  glossary(allkey, residues);
  if (!atom_flags(allkey, true)) return;
  if (!atom_flags(allkey, false)) return;
  if (!pressure_keyword(allkey)) return;
  if (!grid_file(allkey)) return;
  charge(allkey);
  if (!configuration_interaction(allkey)) return;
  states_of_ci(allkey);
  if (!dielectric(allkey)) return;
  solvation(allkey);
  step_sizes(allkey);
  unit_cells(allkey);
  point_counts(allkey);
  dynamics(allkey);
  parameter_files(allkey, " EXTERNAL", " *  EXTERNAL - USE ATOMIC PARAMETERS FROM THE FOLLOWING FILE");
  parameter_files(allkey, " PARAMS", " *  PARAMS   - WITH EXTERNAL, USE ATOMIC PARAMETERS FROM THE FOLLOWING FILE");
  glossary(allkey, more_controls);
  // The "=" is part of the text looked for, so DENOUT is not taken for this keyword.
  if (myword(allkey, " DEN="))
    put(" *  DEN=     - DENSITY OF POINTS ON THE ESP SURFACE =" + F(keyword_value(" DEN="), 7, 3) + " PER A**2");
  // Targets of the dipole constraint of the ESP fit, in Debye.
  for (const char* axis : {"X", "Y", "Z"}) {
    const std::string word = std::string(" DIP") + axis + "=";
    if (myword(allkey, word))
      put(" *  DIP" + std::string(axis) + "=    - " + axis + " COMPONENT OF THE DIPOLE FOR THE ESP FIT =" +
          F(keyword_value(word), 9, 4) + " DEBYE");
  }
}

}  // namespace karvo
