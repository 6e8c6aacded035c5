// Working keywords: optimisers and their limits, the SCF and its
// convergers, coordinate system, job kind, time limit and restart dumps,
// VORLAN cut-offs and thresholds.  Sets the job's time limit and dump
// interval.
#include <algorithm>
#include <string>

#include "input/input.h"
#include "input/keywords.h"
#include "modules/format.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;
// the glossary's numbers: a value the field cannot hold is written in full
std::string F(double x, int w, int d) { return glossary_F(x, w, d); }
// Meant for thresholds and other numbers of widely varying size: glossary_G turns to an exponent
// where the field overflows or the magnitude is extreme.
std::string G(double x, int w, int d) { return glossary_G(x, w, d); }
// A number too long for its field comes back whole with one blank before it, so 12345 in a field
// of 3 becomes " 12345" and not asterisks.
std::string I(long long v, int w) { return glossary_I(v, w); }

// FORCE ends in a blank so that it does not claim FORCETS, which has its own row. INT ends in one
// because wrtwor runs before wrtout, and a bare INT would match INTERP, explained there. CAMP and
// KING carry the same line, so either word alone is enough to get it.
constexpr Gloss fixed_rows[] = {
    {" EIGINV", " *  EIGINV   - USE HESSIAN EIGENVALUE REVERSION IN EF"},
    {" NONR", " *  NONR     - DO NOT USE NEWTON-RAPHSON STEP IN EF"},
    {" SNAP", " *  SNAP     - INCREASE PRECISION OF SYMMETRY ANGLES"},
    {" PULAY", " *  PULAY    - PULAY'S METHOD TO BE USED IN SCF"},
    {" CAMP", " *  CAMP,KING- THE CAMP-KING CONVERGER TO BE USED"},
    {" KING", " *  CAMP,KING- THE CAMP-KING CONVERGER TO BE USED"},
    {" LET", " *  LET      - OVERRIDE SOME SAFETY CHECKS"},
    {" OLDGEO", " *  OLDGEO   - PREVIOUS GEOMETRY TO BE USED"},
    {" OLDFPC", " *  OLDFPC   - OLD FUNDAMENTAL PHYSICAL CONSTANTS TO BE USED"},
    {" PREC", " *  PRECISE  - CRITERIA TO BE INCREASED BY 100 TIMES"},
    {" NOANCI", " *  NOANCI   - DO NOT USE ANALYTICAL C.I. DERIVATIVES"},
    {" DFP", " *  DFP      - USE DAVIDON FLETCHER POWELL OPTIMIZER"},
    {" XYZ", " *  XYZ      - CARTESIAN COORDINATE SYSTEM TO BE USED"},
    {" RESTART", " *  RESTART  - CALCULATION RESTARTED"},
    {" RSCAL", " *  RSCAL    - SCALE P-RFO STEP IN EF TO TRUST RADIUS"},
    {" SYMAVG", " *  SYMAVG   - AVERAGE SYMMETRY EQUIVALENT ESP CHARGES"},
    {" STO3G", " *  STO3G    - DEORTHOGONALIZE ORBITALS IN STO-3G BASIS"},
    {" FORCE ", " *  FORCE    - FORCE CALCULATION SPECIFIED"},
    {" FORCETS", " *  FORCETS  - VERIFY THAT TRANSITION STATE IS GENUINE"},
    {" BFGS", " *  BFGS     - USE THE BFGS GEOMETRY OPTIMIZER"},
    {" LBFGS", " *  LBFGS    - USE THE LBFGS GEOMETRY OPTIMIZER"},
    {" EF", " *  EF       - USE EF ROUTINE FOR MINIMUM SEARCH"},
    {" TS", " *  TS       - USE EF ROUTINE FOR TS SEARCH"},
    {" NOSYM", " *  NOSYM    - POINT-GROUP SYMMETRY SET TO C1"},
    {" SMOOTH", " *  SMOOTH   - IN A GRID CALCULATION, REMOVE COMPUTATIONAL ARTIFACTS"},
    {" AUTOSYM", " *  AUTOSYM  - SYMMETRY TO BE IMPOSED AUTOMATICALLY"},
    {" 1SCF", " *  1SCF     - DO 1 SCF AND THEN STOP "},
    {" SIGMA", " *  SIGMA    - GEOMETRY TO BE OPTIMIZED USING SIGMA."},
    {" NLLSQ", " *  NLLSQ    - GRADIENTS TO BE MINIMIZED USING NLLSQ."},
    {" SADDLE", " *  SADDLE   - TRANSITION STATE TO BE OPTIMIZED"},
    {" 0SCF", " *  0SCF     - AFTER READING AND PRINTING DATA, STOP"},
    {" QPMEP ", " *  QPMEP    - CHARGES DERIVED FROM WANG-FORD TYPE AM1 MEP"},
    {" NEWGEO", " *  NEWGEO   - USE BOTH INT AND CARTESIAN COORDINATES"},
    {" BIGSCF", " *  BIGSCF   - DO INITIAL FULL SCF WHEN RESTARTING JOB"},
    {" WILLIA", " *  WILLIAMS - USE WILLIAMS SURFACE"},
    {" INT ", " *  INT      - INTERNAL COORDINATE SYSTEM TO BE USED"},
    {" PECI", " *  PECI     - SINGLE AND PAIRED ELECTRON EXCITATIONS ONLY"},
};

// Seconds per unit named by the last character of a time value, and the
// unit's name in seven characters.
double time_unit(char c, std::string& name) {
  // Only capital letters are units. Anything else, such as the last digit of T=3600 or an S, falls
  // to the default and counts as seconds.
  switch (c) {
    case 'M': name = "MINUTES"; return 60.0;
    case 'H': name = "HOURS  "; return 3600.0;
    case 'D': name = "DAYS   "; return 86400.0;
    case 'W': name = "WEEKS  "; return 604800.0;
    default: name = "SECONDS"; return 1.0;
  }
}

// Value and unit of T= or DUMP=: the value read after the keyword, the unit
// from the character before the first blank after the first `skip`
// characters of the keyword (none when the keyword starts at `last` or
// later).
double timed_value(std::string_view literal, int skip, int last, double& factor, std::string& name) {
  // The caller has already blanked the word in allkey, so it is looked up again in keywrd. It must
  // be present there, since i is used without a test for 0.
  const int i = find_keyword(keywrd, literal);
  const double v = keyword_number(keywrd, i + static_cast<int>(literal.size()), "SMHDW");
  name = "SECONDS";
  factor = 1.0;
  if (i < last) {
    // With " T=2H " at position 1 the search starts at 4 and finds the blank at 6; b - 2 is then
    // the zero-based index of the H, giving HOURS and 3600. If no blank follows, the unit stays
    // seconds.
    int b = index_from(keywrd, " ", i + skip);
    if (b > 0) factor = time_unit(keywrd[b - 2], name);
  }
  return v;
}

// A time as the glossary shows it: fixed below 99999.9, else with an
// exponent.
std::string time_text(double v, int w, int d) { return v < 99999.9 ? F(v, w, d) : G(v, w, d); }

// Prints the T= and DUMP= lines whether or not the words were given, and sets tleft and tdump
// afresh on each call, both in seconds. The defaults are 172800 s, or two days, and 7200 s, or two
// hours.
void time_limit(std::string& allkey) {
  tleft = 172800.0;
  std::string name = "SECONDS";
  if (!myword(allkey, " T=")) {
    put(" *  T=       - A TIME OF" + F(tleft, 9, 1) + " " + name + " REQUESTED");
  } else {
    double factor = 1.0;
    const double v = timed_value(" T=", 3, 239, factor, name);
    put(" *  T=       - A TIME OF" + time_text(v, 9, 1) + " " + name + " REQUESTED");
    // The limit is capped after conversion to seconds: T=20W is 12096000 s and becomes 9999999.
    // The line above still shows the value and unit as given, and tdump has no such cap.
    tleft = std::min(v * factor, 9999999.0);
  }
  tdump = 7200.0;
  name = "SECONDS";
  if (!myword(allkey, " DUMP")) {
    put(" *  DUMP=N   - RESTART FILE WRITTEN EVERY" + F(tdump, 10, 3) + " " + name);
  } else {
    double factor = 1.0;
    const double v = timed_value(" DUMP", 6, 236, factor, name);
    // From 99999.9 on, time_text takes its exponent branch, in a field one character wider than
    // the fixed form.
    put(" *  DUMP=N   - RESTART FILE WRITTEN EVERY" + (v < 99999.9 ? F(v, 10, 3) : time_text(v, 11, 3)) + " " + name);
    tdump = v * factor;
  }
}

// Text of VDW(...) or CVB(...): from the keyword's first letter through
// the first ")" and one character more; without ")" the word itself.
std::string bracket_text(std::string_view literal) {
  // Adding 1 steps from the leading blank to the first letter. The text has to come from keywrd
  // because myword has already wiped it from allkey.
  const int i = find_keyword(keywrd, literal) + 1;
  int j = index_from(keywrd, ")", i);
  if (j == 0) {
    int b = index_from(keywrd, " ", i);
    return files::printable(b > 0 ? sub(keywrd, i, b) : sub(keywrd, i));
  }
  return files::printable(sub(keywrd, i, j + 1));
}

// Elements of METAL=(...), in a field of nine characters.
std::string metal_field() {
  const int i = find_keyword(keywrd, " METAL");
  const int b = index_from(keywrd, " ", i + 1);
  // Last character of the METAL word, or of the whole line when no blank follows. It bounds the
  // search for the bracket: a "(" beyond it belongs to a later keyword, and the word itself is
  // shown instead.
  const int end = b > 0 ? b - 1 : static_cast<int>(keywrd.size());
  int open = index_from(keywrd, "(", i);
  std::string text;
  if (open > 0 && open <= end) {
    int close = index_from(keywrd, ")", open);
    text = sub(keywrd, open, close > 0 ? close - 1 : end);
  } else {
    text = sub(keywrd, i + 1, end);
  }
  text = files::printable(text);
  // Nine characters put the hyphen that follows in the same column as on the other lines. A text
  // of more than eight is not cut but gets one blank, which pushes the hyphen to the right.
  return text.size() > 8 ? text + " " : fixed(text, 9);
}

// Handles the keywords whose line depends on a value. In each case myword blanks the word together
// with its value in allkey, and the value is then read from keywrd. Apart from that blanking it
// only prints: no value read here is stored.
void valued(std::string& allkey) {
  if (myword(allkey, " CYCLES"))
    put(" *  CYCLES=  - DO A MAXIMUM OF" + after_word(I(nint(keyword_value(" CYCLES")), 6)) + " STEPS");
  if (myword(allkey, " BIGCYCLES"))
    put(" *  BIGCYCLES= DO A MAXIMUM OF" + after_word(I(nint(keyword_value(" BIGCYCLES")), 6)) + " BIG STEPS");
  // Both names are six characters long with their blank, so i + 6 is where an "=" would stand and
  // i + 7 the letter after it. ALT_A=B gives B; without the "=" a blank is shown. Character 5 of
  // the name, A or R, picks the wording.
  for (const char* alt : {" ALT_A", " ALT_R"}) {
    const int i = find_keyword(keywrd, alt);
    if (!myword(allkey, alt)) continue;
    const std::string c = files::printable(std::string(1, at(keywrd, i + 6) == '=' ? at(keywrd, i + 7) : ' '));
    put(std::string(" *  ") + (alt + 1) + "=" + c +
        (alt[5] == 'A' ? "  - USE ALTERNATIVE ATOMS WHERE APPROPRIATE" : "  - USE ALTERNATIVE RESIDUES WHERE APPROPRIATE"));
  }
  if (myword(allkey, " VDW"))
    put(" *  " + bracket_text(" VDW") + "  USER-DEFINED ATOMIC OR VAN DER WAALS RADII");
  if (myword(allkey, " METAL"))
    put(" *  " + metal_field() + "- ELEMENTS DEFINED AS FULLY IONIZED METALS FOR LEWIS STRUCTURE");
  if (myword(allkey, " CVB"))
    put(" *  " + bracket_text(" CVB") + "  USER-DEFINED EXPLICIT COVALENT BONDS");
  // The form with "=" must be tried first. The shorter text also matches TRANS=3, and would blank
  // the 3 and print the line for a single vibration. SLOG= and SLOG below follow the same order.
  if (myword(allkey, " TRANS="))
    put(" *  TRANS=   - " + I(nint(keyword_value(" TRANS=")), 4) +
        " VIBRATIONS ARE TO BE DELETED FROM THE THERMO CALCULATION");
  else
    glossary(allkey, " TRANS", " *  TRANS    - THE REACTION VIBRATION TO BE DELETED FROM THE THERMO CALCULATION");
  // Any value other than 1 after rounding gets the second line.
  if (myword(allkey, "MEP="))
    put(nint(keyword_value("MEP=")) == 1 ? " *  MEP=1    - MEP IN A CUBIC GRID" : " *  MEP=2    - MEP IN CONNOLLY SURFACE");
  // A value outside 0 to 2 prints nothing, but the word is gone from allkey all the same, so
  // leftover_check will not report it as unrecognised.
  if (myword(allkey, " IUPD")) {
    switch (nint(keyword_value(" IUPD", " IUPD="))) {
      case 0: put(" *  IUPD=0   - HESSIAN WILL NOT BE UPDATED"); break;
      case 1: put(" *  IUPD=1   - HESSIAN WILL BE UPDATED USING POWELL"); break;
      case 2: put(" *  IUPD=2   - HESSIAN WILL BE UPDATED USING BFGS"); break;
      default: break;
    }
  }
  // The "=" is part of the text so that HESSIAN stays in allkey for the table in wrtout.
  if (myword(allkey, " HESS=")) {
    switch (nint(keyword_value(" HESS="))) {
      case 0: put(" *  HESS=0   - DIAGONAL HESSIAN USED AS INITIAL GUESS"); break;
      case 1: put(" *  HESS=1   - INITIAL HESSIAN WILL BE CALCULATED"); break;
      case 2: put(" *  HESS=2   - INITIAL HESSIAN READ FROM DISK"); break;
      case 3: put(" *  HESS=3   - INITIAL HESSIAN READ FROM INPUT"); break;
      default: break;
    }
  }
  // "MODE=" has no leading blank and so is found one place after " MODE", a distance keyword_value
  // accepts. For " MODE=3" at position 1 it is found at 2, and the number is read from 7.
  if (myword(allkey, " MODE"))
    put(" *  MODE=    - FOLLOW HESSIAN MODE" + after_word(I(nint(keyword_value(" MODE", "MODE=")), 3)) + " TOWARD TS");
  if (myword(allkey, " RECALC"))
    put(" *  RECALC=  - DO" + after_word(I(nint(keyword_value(" RECALC", "RECALC")), 4)) + " CYCLES BETWEEN HESSIAN RECALC");
  // after_word matters when a number fills its field: 100.000 takes all seven characters and would
  // run into "TS", while 1.500 already has blanks before it.
  if (myword(allkey, " RMAX"))
    put(" *  RMAX=    - MAX. CALC./PRED. ENERGY STEP IN TS" + after_word(F(keyword_value(" RMAX", " RMAX="), 7, 3)));
  if (myword(allkey, " RMIN"))
    put(" *  RMIN=    - MIN. CALC./PRED. ENERGY STEP IN TS" + after_word(F(keyword_value(" RMIN", " RMIN="), 7, 3)));
  if (myword(allkey, " DDMAX"))
    put(" *  DDMAX=   - MAXIMUM TRUST RADIUS" + after_word(F(keyword_value(" DDMAX", " DDMAX="), 7, 3)) + " ANG/RAD");
  if (myword(allkey, " DDMIN"))
    put(" *  DDMIN=   - MINIMUM TRUST RADIUS" + after_word(F(keyword_value(" DDMIN", " DDMIN="), 7, 3)) + " ANG/RAD");
  // DDMAX= contains "DMAX=", but the leading blank keeps myword off it. keyword_value also ignores
  // a "DMAX=" that is not at the keyword found or one place after it, so the value of a later
  // DDMAX= is not taken.
  if (myword(allkey, " DMAX"))
    put(" *  DMAX=    - STARTING TRUST RADIUS" + after_word(F(keyword_value(" DMAX", "DMAX="), 7, 3)) + " ANG/RAD");
  if (myword(allkey, " OMIN"))
    put(" *  OMIN=    - MINIMUM EIGENVECTOR OVERLAP IN TS" + after_word(F(keyword_value(" OMIN", "OMIN="), 7, 3)));
  // Written with G because a small limit would vanish in a fixed field: 0.0001 with three decimals
  // shows as 0.000.
  if (myword(allkey, " GNORM"))
    put(" *  GNORM=   - EXIT WHEN GRADIENT NORM DROPS BELOW " + G(keyword_value(" GNORM"), 8, 3));
  if (myword(allkey, " DELTA"))
    put(" *  DELTA=   - EXIT WHEN ENERGY DIFFERENCE DROPS BELOW " + G(keyword_value(" DELTA"), 8, 3));
  if (myword(allkey, " BAR"))
    put(" *  BAR=     - REDUCE BAR LENGTH BY A MAX. OF" + after_word(F(keyword_value(" BAR"), 7, 2)));
  if (myword(allkey, " SLOG="))
    put(" *  SLOG=n   - DEFAULT STEP SIZE IN BFGS:" + F(keyword_value(" SLOG="), 5, 2));
  else
    glossary(allkey, " SLOG", " *  SLOG     - DEFAULT STEP SIZE IN BFGS: 0.25");
  if (myword(allkey, " RELSCF")) {
    put(" *  RELSCF   - DEFAULT SCF CRITERION MULTIPLIED BY" + G(keyword_value(" RELSCF"), 12, 3));
    put(" *             (DEFAULT SCFCRT=" + F(0.0001, 8, 5) + ")");
  }
  if (myword(allkey, " SCFCRT"))
    put(" *  SCFCRT   - DEFAULT SCF CRITERION REPLACED BY" + G(keyword_value(" SCFCRT"), 12, 3));
  if (myword(allkey, " SHIFT"))
    put(" *  SHIFT    - A DAMPING FACTOR OF" + after_word(F(keyword_value(" SHIFT"), 8, 2)) + " DEFINED");
  if (myword(allkey, " FILL"))
    put(" *  FILL=    - IN RHF CLOSED SHELL, FORCE M.O." + I(nint(keyword_value(" FILL")), 3) + " TO BE FILLED");
  if (myword(allkey, " ITRY"))
    put(" *  ITRY=    - DO A MAXIMUM OF" + after_word(I(nint(keyword_value(" ITRY")), 6)) + " ITERATIONS FOR SCF");
  if (myword(allkey, " DAMP="))
    put(" *  DAMP=    - DAMP SCF OSCILLATIONS USING DAMP=" + F(keyword_value(" DAMP="), 6, 2));
  if (myword(allkey, " CUTOFF="))
    put(" *  CUTOFF=  - CUTOFF FOR NDDO AND DIPOLE INTERACTIONS =" + F(keyword_value(" CUTOFF="), 6, 2) + "A");
  if (myword(allkey, " CUTOF2="))
    put(" *  CUTOF2=  - CUTOFF FOR NDDO INTERACTIONS =" + F(keyword_value(" CUTOF2="), 6, 2) + "A");
  if (myword(allkey, " CUTOF1="))
    put(" *  CUTOF1=  - CUTOFF FOR DIPOLE INTERACTIONS =" + F(keyword_value(" CUTOF1="), 6, 2) + "A");
  if (myword(allkey, " CUTOFP="))
    put(" *  CUTOFP=  - CUTOFF FOR POLYMER ELECTROSTATICS =" + F(keyword_value(" CUTOFP="), 6, 2) + "A");
  if (myword(allkey, " NLMO="))
    put(" *  NLMO=N   - AVERAGE NUMBER OF ATOMS PER LMO =" + I(nint(keyword_value(" NLMO=")), 4));
  // The lower bound of 1.0e-12 applies to the number printed here and is not stored. With four
  // decimals a factor that small shows as 0.0000. THRESH below is bounded in the same way at
  // 1.0e-25, but G keeps it visible.
  if (myword(allkey, " RELTHR")) {
    put(" *  RELTHR   - DEFAULT THRESHOLD FOR LMO's MULTIPLIED BY" +
        F(std::max(keyword_value(" RELTHR"), 1.0e-12), 9, 4));
    put(" *             (DEFAULT WAS 1.D-13)");
  }
  if (myword(allkey, " THRESH"))
    put(" *  THRESH   - DEFAULT THRESHOLD FOR LMO's:" + G(std::max(keyword_value(" THRESH"), 1.0e-25), 12, 3));
}

// Keywords that other parts of the program act on and that the tables
// above do not explain.
constexpr Gloss more_working[] = {
    {" NOUPD", " *  NOUPD    - DO NOT UPDATE THE TRUST RADIUS IN EF"},
    {" NOMALU", " *  NOMALUN  - DO NOT RE-USE ENERGIES IN THE BFGS LINE SEARCH"},
    {" NODIRECT", " *  NODIRECT - IN VORLAN SCF, STORE ALL TWO-ELECTRON INTEGRALS"},
    {" SEMIDIRECT", " *  SEMIDIRECT- IN VORLAN SCF, STORE TWO-ELECTRON INTEGRALS OF NEAR PAIRS ONLY"},
};

// Runs last in wrtwor, for two keywords with values that valued does not cover. RE-LOC may stand
// with or without a number, and the lines differ.
void more_valued(std::string& allkey) {
  if (myword(allkey, " CUTOFS="))
    put(" *  CUTOFS=  - CUTOFF FOR OVERLAP INTEGRALS =" + F(keyword_value(" CUTOFS="), 6, 2) + "A");
  const int i = find_keyword(keywrd, " RE-LOC");
  if (!myword(allkey, " RE-LOC")) return;
  const int b = index_from(keywrd, " ", i + 1);
  // The "=" is sought only up to the blank that ends the word, so that one from a later keyword is
  // not taken for it. e counts from i: with the word at 21 the "=" is at 28, e is 8, and i + e is
  // 29, the first character of the value.
  if (int e = index(sub(keywrd, i, b > 0 ? b : 241), "="); e > 0)
    put(" *  RE-LOC=n - RE-LOCALIZE LMOs EVERY" + after_word(I(nint(keyword_number(keywrd, i + e)), 6)) + " SCF CALCULATIONS");
  else
    put(" *  RE-LOC   - RE-LOCALIZE LMOs AT END OF CALCULATION");
}

}  // namespace

// Called by wrtkey once wrtcon has passed without an error, and before wrtout. The order of the
// calls is the order of the printed lines. Words explained here are blanked in allkey in place, so
// its positions still agree with keywrd for the steps that follow.
void wrtwor(std::string& allkey) {
  glossary(allkey, fixed_rows);
  time_limit(allkey);
  valued(allkey);
  glossary(allkey, more_working);
  more_valued(allkey);
}

}  // namespace karvo
