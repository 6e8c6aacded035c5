// Output keywords: extra printing, debugging output of single routines,
// extra files, and a few solid-state options.  Sets the log switches.
#include <string>

#include "input/input.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;
using fmt::I;

// The first text of a row is what is looked for, the second is the line printed for it. The
// leading blank ties a match to the start of a word, and the text is often shorter than the name
// shown, so GRAD and GRADIENTS give the same line. A new row must not be the beginning of a word
// that a later row or table explains, or it would claim that word first.
constexpr Gloss prints_before_vectors[] = {
    {" PRTINT", " *  PRTINT   - INTERATOMIC DISTANCES TO BE PRINTED"},
    {" AUX", " *  AUX      - OUTPUT AUXILIARY INFORMATION"},
    {" KARVO", " *  KARVO    - USE OLD KARVO CONVENTION FOR FIRST THREE ATOMS"},
    {" NOINT", " *  NOINTER  - THIS KEYWORD HAS BEEN REPLACED BY PRTINT"},
    {" ISOTOPE", " *  ISOTOPE  - FORCE MATRIX WRITTEN TO DISK (CHAN. 9 )"},
    {" DENOUT", " *  DENOUT   - DENSITY MATRIX OUTPUT ON CHANNEL 10"},
    {" OLDENS", " *  OLDENS   - INITIAL DENSITY MATRIX READ OF DISK"},
    {" CIOSCI", " *  CIOSCI   - PRINT WORKING IN SUBROUTINE CIOSCI"},
    {" ENPART", " *  ENPART   - ENERGY TO BE PARTITIONED INTO COMPONENTS"},
    {" NOXYZ", " *  NOXYZ    - CARTESIAN COORDINATES NOT TO BE PRINTED"},
    {" GRAD", " *  GRADIENTS- ALL GRADIENTS TO BE PRINTED"},
    {" MINI", " *  MINI     - REDUCE OUTPUT BY ONLY PRINTING FLAGGED ATOMS"},
};

// DERI1, DERI2, DERITR and DERIV part only at the fifth letter, and EIGEN shares its first three
// letters with EIGS in a later table. Shortening these texts would let one row claim another's
// word.
constexpr Gloss routines[] = {
    {" EIGEN", " *  EIGEN    - CONVERT LMO's INTO EIGENVECTORS"},
    {" CARTAB", " *  CARTAB   - PRINT ALL THE CHARACTER TABLES"},
    {" CHARST", " *  CHARST   - PRINT DETAILS OF SUBROUTINE CHARST"},
    {" DCART", " *  DCART    - PRINT DETAILS OF SUBROUTINE DCART"},
    {" DERI1", " *  DERI1    - PRINT DETAILS OF SUBROUTINE DERI1"},
    {" DERI2", " *  DERI2    - PRINT DETAILS OF SUBROUTINE DERI2 "},
    {" DERITR", " *  DERITR   - PRINT DETAILS OF SUBROUTINE DERITR"},
    {" DERIV", " *  DERIV    - PRINT DETAILS OF SUBROUTINE DERIV"},
    {" DERNVO", " *  DERNVO   - PRINT DETAILS OF SUBROUTINE DERNVO"},
    {" MAKVEC", " *  MAKVEC   - PRINT DETAILS OF SUBROUTINE MAKVEC"},
    {" DIIS", " *  DIIS     - PRINT DETAILS OF SUBROUTINE DIIS  "},
    {" FLEPO", " *  FLEPO    - PRINT DETAILS OF SUBROUTINE FLEPO "},
    {" FMAT", " *  FMAT     - PRINT DETAILS OF SUBROUTINE FMAT  "},
    {" DFORCE", " *  DFORCE   - PRINT FORCE MATRIX OVER CARTESIAN COORDINATES"},
    {" HCORE", " *  HCORE    - PRINT DETAILS OF SUBROUTINE HCORE "},
    {" MOLDAT", " *  MOLDAT   - PRINT DETAILS OF SUBROUTINE MOLDAT"},
    {" FREQCY", " *  FREQCY   - PRINT DETAILS OF SUBROUTINE FREQCY"},
    {" ITER", " *  ITER     - PRINT DETAILS OF SUBROUTINE ITER  "},
    {" LINMIN", " *  LINMIN   - PRINT DETAILS OF SUBROUTINE LINMIN"},
    {" MOLSYM", " *  MOLSYM   - PRINT DETAILS OF SUBROUTINE MOLSYM"},
    {" SYMOIR", " *  SYMOIR   - PRINT DETAILS OF SUBROUTINE SYMOIR"},
    {" GROUP", " *  GROUP    - PRINT DETAILS OF SUBROUTINE GROUP "},
    {" SYMTRZ", " *  SYMTRZ   - PRINT DETAILS OF SUBROUTINE SYMTRZ"},
    {" DENS", " *  DENSITY  - FINAL DENSITY MATRIX TO BE PRINTED"},
    {" SPIN", " *  SPIN     - FINAL UHF SPIN MATRIX TO BE PRINTED"},
    {" PRNT", " *  PRNT     - EXTRA PRINTING IN EF ROUTINE"},
};

constexpr Gloss files_after_times[] = {
    {" SYBYL", " *  SYBYL    - OUTPUT SYBYL FILE"},
    {" FOCK", " *  FOCK     - LAST FOCK MATRIX TO BE PRINTED"},
    {" LARGE", " *  LARGE    - EXPANDED OUTPUT TO BE PRINTED"},
};

// PI and DEBUG end in a blank so that they match as whole words. PL has no such blank and stands
// for any word that starts with those two letters.
constexpr Gloss after_log[] = {
    {" AIGOUT", " *  AIGOUT   - IN ARC FILE, INCLUDE AB-INITIO GEOMETRY"},
    {" GRAP", " *  GRAPH    - GENERATE FILE FOR GRAPHICS"},
    {" 1ELEC", " *  1ELECTRON- FINAL ONE-ELECTRON MATRIX TO BE PRINTED"},
    {" INTERP", " *  INTERP   - PRINT DETAILS OF CAMP-KING CONVERGER"},
    {" SUPER", " *  SUPER    - PRINT SUPERDELOCALIZABILITIES"},
    {" ALLVEC", " *  ALLVEC   - PRINT ALL EIGENVECTORS"},
    {" H-PRIO", " *  H-PRIOR  - HEAT OF FORMATION TAKES PRIORITY IN DRC"},
    {" X-PRIO", " *  X-PRIOR  - GEOMETRY CHANGES TAKE PRIORITY IN DRC"},
    {" T-PRIO", " *  T-PRIOR  - TIME TAKES PRIORITY IN DRC"},
    {" COMPFG", " *  COMPFG   - PRINT HEAT OF FORMATION CALC'D IN COMPFG"},
    {" MECI", " *  MECI     - M.E.C.I. WORKING TO BE PRINTED"},
    {" HESSIAN", " *  HESSIAN  - WRITE OUT HESSIAN FROM GEOMERY OPTIMIZATION"},
    {" LOCAL", " *  LOCALIZE - LOCALIZED ORBITALS TO BE PRINTED"},
    {" MULLIK", " *  MULLIK   - THE MULLIKEN ANALYSIS TO BE PERFORMED"},
    {" PI ", " *  PI       - BONDS MATRIX, SPLIT INTO SIGMA-PI-DELL COMPONENTS, TO BE PRINTED"},
    {" ECHO", " *  ECHO     - ALL INPUT DATA TO BE ECHOED BEFORE RUN"},
    {" DEBUG ", " *  DEBUG    - DEBUG OPTION TURNED ON"},
    {" POTWRT", " *  POTWRT   - WRITE OUT ELECTRIC POT. DATA TO FILE 21"},
    {" PMEP", " *  PMEP     - GENERATE THE WANG-FORD ELECTROSTATIC POTENTIAL"},
    {" PRTMEP", " *  PRTMEP   - MEP CONTOUR DATA OUTPUT TO <FILENAME>.mep"},
    {" MINMEP", " *  MINMEP   - PRINT MEP MINIMA IN THE PLANE DEFINED"},
    {" PL", " *  PL       - MONITOR CONVERGENCE IN DENSITY MATRIX"},
    {" PKA", " *  PKA      - PRINT pKa FOR MOST ACIDIC HYDROGEN"},
    {" POPS", " *  POPS     - PRINT SCF ATOMIC ORBITAL POPULATIONS"},
    {" BCC", " *  BCC      - THE SYSTEM IS BODY-CENTERED CUBIC"},
};

constexpr Gloss last_prints[] = {
    {" EIGS", " *  EIGS     - PRINT ALL EIGENVALUES IN ITER"},
    {" HYPERF", " *  HYPERFINE- HYPERFINE COUPLING CONSTANTS TO BE PRINTED"},
    {" THERMO", " *  THERMO   - THERMODYNAMIC QUANTITIES TO BE CALCULATED"},
};

// Keywords that other parts of the program act on and that the tables
// above do not explain.
constexpr Gloss more_prints[] = {
    {" COORD", " *  COORD    - GEOMETRY PRINTED WITH ANGLES AS STORED"},
    {" SIZE", " *  SIZE     - PRINT THE C.I. STATES WITH MECI OR ESR"},
};

// Explains K=step,atoms. Presence is tested on allkey, where myword blanks the word and its value,
// so both numbers have to be read from keywrd, which stays whole.
void brillouin_zone(std::string& allkey) {
  const int i = find_keyword(keywrd, " K=");
  if (!myword(allkey, " K=")) return;
  put(" *   K=      - BRILLOUIN ZONE STRUCTURE TO BE CALCULATED");
  put(" *             STEP SIZE IN SAMPLING ZONE:" + fmt::F(keyword_number(keywrd, i + 3), 8, 4));
  // The search starts at i + 1 because position i is itself the blank in front of K.
  const int b = index_from(keywrd, " ", i + 1);
  const int comma = index_from(keywrd, ",", i);
  // A comma counts only if it lies inside this word; one after the next blank belongs to another
  // keyword, and the count is then 0. With " K=0.05,4 " at position 1 the comma is at 8 and the
  // blank at 10, so the atoms are read from position 9. When b is 0 the word runs to the end of
  // the line and any comma found is its own.
  const int atoms = comma > 0 && (b == 0 || comma < b) ? nint(keyword_number(keywrd, comma + 1)) : 0;
  put(" *             NO. OF ATOMS IN FUNDAMENTAL UNIT CELL:" + I(atoms, 6));
}

}  // namespace

// Goes through the output keywords in the order their lines are to appear, which is why the fixed
// texts are split into several tables with the special cases between them. wrtkey calls it after
// wrtwor, so words explained there are already blank in allkey. Characters of allkey may be
// blanked but never moved, because find_keyword applies the file name mask of keywrd to it
// position by position.
void wrtout(std::string& allkey) {
  glossary(allkey, prints_before_vectors);
  glossary(allkey, " VEC",
           vorlan ? " *  VECTORS  - FINAL MOLECULAR ORBITALS TO BE PRINTED" : " *  VECTORS  - FINAL EIGENVECTORS TO BE PRINTED");
  glossary(allkey, routines);
  // The closing blank limits this to the bare word DEP.
  glossary(allkey, " DEP ", " *  DEP      - OUTPUT FORTRAN CODE FOR BLOCK-DATA");
  glossary(allkey, " TIMES", " *  TIMES    - TIMES OF VARIOUS STAGES TO BE PRINTED");
  // ALLBONDS is looked for only when vorlan is set; otherwise no row of this function explains it.
  if (vorlan) {
    glossary(allkey, " BONDS", " *  BONDS    - NON-HYDROGEN BOND-ORDERS TO BE PRINTED");
    glossary(allkey, " ALLBO", " *  ALLBONDS - ALL SIGNIFICANT BOND-ORDERS TO BE PRINTED");
  } else {
    glossary(allkey, " BONDS", " *  BONDS    - FINAL BOND-ORDER MATRIX TO BE PRINTED");
  }
  glossary(allkey, files_after_times);
  // Cleared on each call, so a LOG given for an earlier data set does not carry over. iw0 is not
  // reset here and keeps its value when neither LOG nor NOLOG is given.
  chanel_c::log = false;
  if (glossary(allkey, " LOG", " *  LOG      - GENERATE A LOG FILE")) {
    chanel_c::log = true;
    chanel_c::iw0 = 0;
  }
  // Tested after LOG, so that with both words present iw0 ends at -1, while log stays true.
  if (glossary(allkey, " NOLOG", " *  NOLOG    - SUPPRESS LOG FILE")) chanel_c::iw0 = -1;
  glossary(allkey, after_log);
  // i is 0 when the word is absent, but then myword fails and i is not used. The number is read
  // from i + 2, the position of the "=" itself.
  if (int i = find_keyword(keywrd, " Z="); myword(allkey, " Z="))
    put(" *  Z=" + I(nint(keyword_number(keywrd, i + 2)), 2) + "   - NUMBER OF FORMULA UNITS IN UNIT CELL");
  glossary(allkey, last_prints);
  brillouin_zone(allkey);
  glossary(allkey, more_prints);
}

}  // namespace karvo
