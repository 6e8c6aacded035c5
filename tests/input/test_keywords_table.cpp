// Every keyword that the program acts on is known to the keyword check:
// given alone (with the partner a conflict check needs) it is explained
// and nothing is left over.  The debug-only keywords pass with DEBUG.
#include "keyword_fixture.h"

using namespace karvo;
using namespace karvo::testing_keywords;

namespace {

// Only the keyword text is required, so most rows are a single string; path_flags and tv supply
// the state that a few keywords are checked against.
struct Known {
  const char* keywords;
  // Counts atoms from 1 upwards, each flagged on its first coordinate: 2 for the STEP1/STEP2 row
  // sets lopt(1, 1) and lopt(1, 2), while 1 for STEP with POINT sets lopt(1, 1) alone.
  int path_flags = 0;  // optimisation flags set to -1
  // Copied to molkst_c::id before the check. The P rows cover 1, 2 and 3: P=2.0GPA with 3 must be
  // explained, P=2.0 with 2 need not be.
  int tv = 0;          // translation vectors
  // Waives only the count of explaining lines; a silent row must still be recognized, raise no
  // error and stay out of the debug list.
  bool silent = false;  // removed without a glossary line
};

// A row with several words is checked as one keyword line, so a partner such as VORLAN after SETPI
// or AM1 after PMEP is there when the check runs. A failure in such a row can come from either
// word.
const Known known[] = {
    // method, corrections, state
    {"MNDO"}, {"AM1"}, {"PM3"}, {"MNDOD"}, {"PM6"}, {"PM7"}, {"PM7-TS"}, {"SPARKLE"}, {"RM1"}, {"PM5"},
    {"BIRADICAL"}, {"EXCITED"}, {"VELOCITY"}, {"GEO-OK"}, {"PM6-D"}, {"PM6-DH+"}, {"PM6-DH2X"}, {"PM6-D2X"},
    {"PM6-D3"}, {"PM6-DH2"}, {"PM6-H"}, {"AIGIN"}, {"ESR"}, {"NOMM"}, {"MMOK"}, {"CIS"}, {"CISD"}, {"CISDT"},
    {"SINGLET"}, {"DOUBLET"}, {"TRIPLET"}, {"QUARTET"}, {"QUINTET"}, {"SEXTET"}, {"SEPTET"}, {"OCTET"},
    {"NONET"}, {"COSCCH"}, {"FIELD=(1.0,0.5,0)"}, {"FIELD(1,2,3)"}, {"NOREOR"}, {"INVERT"}, {"ESP"},
    {"NSURF=2"}, {"SCALE=1.4"}, {"SCINCR=0.2"}, {"SLOPE=1.4"}, {"PDBOUT"}, {"XENO=(6,0,0,0,PHENYL)"}, {"CHARGES"},
    {"RESEQ"}, {"START_RES=(1 20)"}, {"CHAINS=(AB)"}, {"GEOCHK"}, {"LEWIS"}, {"SETPI VORLAN"},
    {"SETPI=BONDS.TXT 0SCF"}, {"PDB"}, {"PDB(CA:6)"}, {"VORLAN"}, {"RAPID"}, {"PINOUT"}, {"REORTH"},
    {"RE-LOCAL"}, {"GEO_REF=\"/JOBS/REF.ARC\""}, {"GEO_REF=\"/JOBS/MY REF.ARC\"5"}, {"CONNOLLY"}, {"ESPRST"},
    {"UHF"}, {"RHF"}, {"STATIC"}, {"SETUP"}, {"MAX"}, {"COSWRT"}, {"OLDCAV"}, {"SYMMETRY"}, {"SYM"},
    {"POLAR"}, {"POLAR(E=(0.1,0.2),BETA=1)"}, {"RESIDUES"}, {"NORES"}, {"SITE=(COOH,NH3(+))"}, {"NOOPT"},
    {"NOOPT-H"}, {"NOOPT-CL"}, {"OPT"}, {"OPT-C"}, {"OPT-BR"}, {"P=1.0", 0, 1}, {"P=2.0GPA", 0, 3},
    {"P=2.0", 0, 2, true}, {"CUBE"}, {"ESPGRID=10"}, {"CHARGE=-2"}, {"C.I.=2"}, {"C.I.=(4,1)"}, {"MICROS=3"},
    {"OPEN(2,2)"}, {"MS=1"}, {"ROOT=2"}, {"EPS=4.8"}, {"PKA"}, {"EPS=CRSDEF", 0, 0, true}, {"DIPL=1"},
    {"RSOLV=1.3"}, {"DELSC=3"}, {"DISEX=2"}, {"N**2=1.8"}, {"NSPA=92"}, {"ROTX=4"},
    {"STEP1=0.1 POINT1=5 STEP2=0.1 POINT2=5", 2}, {"STEP=0.1 POINT=5", 1}, {"MERS=(2,1,1)"}, {"KINETIC=5"},
    {"IRC=1"}, {"IRC"}, {"DRC=10"}, {"DRC"}, {"EXTERNAL=/JOBS/P.TXT"}, {"EXTERNAL=\"/MY JOBS/P.TXT\""},
    {"EXTERNAL PARAMS=/JOBS/P.TXT;/JOBS/Q.TXT"}, {"AIDER"}, {"PARASOK"}, {"DEN=2"}, {"DIPOLE"}, {"DIPX=1.5"}, {"DIPY=-0.2 DIPZ=0"}, {"CCDC", 0, 0, true},
    {"JCTC", 0, 0, true},
    // optimisers, SCF, job kinds, limits
    {"EIGINV"}, {"NONR"}, {"SNAP"}, {"PULAY"}, {"CAMP"}, {"KING"}, {"LET"}, {"OLDGEO"}, {"OLDFPC"},
    {"PRECISE"}, {"NOANCI"}, {"DFP"}, {"XYZ"}, {"RESTART"}, {"RSCAL"}, {"SYMAVG"}, {"STO3G"}, {"FORCE"},
    {"FORCETS"}, {"BFGS"}, {"LBFGS"}, {"EF"}, {"TS"}, {"NOSYM"}, {"SMOOTH"}, {"AUTOSYM"}, {"1SCF"},
    {"SIGMA"}, {"NLLSQ"}, {"SADDLE"}, {"0SCF"}, {"QPMEP"}, {"NEWGEO"}, {"BIGSCF"}, {"WILLIAMS"}, {"INT"},
    {"PECI"}, {"T=10M"}, {"DUMP=100"}, {"CYCLES=10"}, {"BIGCYCLES=2"}, {"ALT_A=B"}, {"ALT_R=C"},
    {"VDW(C=1.8;H=1.2)"}, {"VDWM(C=1.8)"}, {"METAL=(ZN,FE)"}, {"CVB(1:2) VORLAN"}, {"TRANS=1"}, {"TRANS"},
    {"MEP=1"}, {"MEP=2"}, {"IUPD=2"}, {"HESS=1"}, {"MODE=2"}, {"RECALC=5"}, {"RMAX=4"}, {"RMIN=0.1"},
    {"DDMAX=0.5"}, {"DDMIN=0.01"}, {"DMAX=0.2"}, {"OMIN=0.8"}, {"GNORM=0.1"}, {"DELTA=0.001"}, {"BAR=0.1"},
    {"SLOG=0.1"}, {"SLOG"}, {"RELSCF=0.1"}, {"SCFCRT=1.D-8"}, {"SHIFT=20"}, {"FILL=2"}, {"ITRY=100"},
    {"DAMP=0.3"}, {"CUTOFF=9"}, {"CUTOF2=8"}, {"CUTOF1=7"}, {"CUTOFP=25"}, {"NLMO=40"}, {"RELTHR=2"},
    {"THRESH=1E-8"}, {"NOUPD"}, {"NOMALUN"}, {"NODIRECT"}, {"SEMIDIRECT"}, {"CUTOFS=7"}, {"RE-LOC=5"},
    {"RE-LOC"},
    // printing, files, solids
    {"PRTINT"}, {"AUX"}, {"AUX(V0,PRECISION=9)"}, {"KARVO"}, {"NOINTER"}, {"ISOTOPE"}, {"DENOUT"}, {"DENOUTF"},
    {"DENOUT=2"}, {"OLDENS"}, {"CIOSCI"}, {"ENPART"}, {"NOXYZ"}, {"GRADIENTS"}, {"MINI"}, {"VECTORS"},
    {"EIGEN"}, {"CARTAB"}, {"CHARST"}, {"DCART"}, {"DERI1"}, {"DERI2"}, {"DERITR"}, {"DERIV"}, {"DERNVO"},
    {"MAKVEC"}, {"DIIS"}, {"FLEPO"}, {"FMAT"}, {"DFORCE"}, {"HCORE"}, {"MOLDAT"}, {"FREQCY"}, {"ITER"},
    {"LINMIN"}, {"MOLSYM"}, {"SYMOIR"}, {"GROUP"}, {"SYMTRZ"}, {"DENSITY"}, {"SPIN"}, {"PRNT=2"}, {"DEP"},
    {"TIMES"}, {"BONDS"}, {"ALLBONDS VORLAN"}, {"SYBYL"}, {"FOCK"}, {"LARGE"}, {"LARGE=-1"}, {"LOG"}, {"NOLOG"},
    {"AIGOUT"}, {"GRAPH"}, {"GRAPHF"}, {"1ELECTRON"}, {"INTERP"}, {"SUPER"}, {"ALLVEC"}, {"H-PRIORITY=0.1"},
    {"X-PRIORITY=0.1"}, {"T-PRIORITY=0.1 DRC"}, {"COMPFG"}, {"MECI"}, {"HESSIAN EF"}, {"LOCALIZE"},
    {"MULLIK"}, {"PI"}, {"ECHO"}, {"DEBUG"}, {"POTWRT"}, {"PMEP AM1"}, {"PMEPR AM1"}, {"PRTMEP"},
    {"MINMEP"}, {"PL"}, {"POPS"}, {"BCC"}, {"Z=2"}, {"EIGS"}, {"HYPERFINE"}, {"THERMO"},
    {"THERMO(300,400,10)"}, {"K=(0.1,2)"}, {"COORD"}, {"SIZE"},
    // removed by the conflict group
    {"NODIIS"}, {"ROT"}, {"XYZ &", 0, 0, true}, {"XYZ +", 0, 0, true},
};

// Keywords for debugging and parameter development that the check
// accepts only together with DEBUG.
const char* const debug_only[] = {"XFAC", "POP=1,2,0", "HYBRID", "POWSQ", "DIAGG2", "TIDY", "DIAG"};

}  // namespace

// EXPECT rather than ASSERT lets the loop go on after a failing row, so one run reports every bad
// keyword; the streamed text names the row and dumps its lines.
TEST_F(KeywordTest, EveryKeywordTheProgramUsesIsKnown) {
  // These two lines are no explanation of the keyword under test and would make an unexplained one
  // pass, so the count below leaves them out. The whole text is compared, so T=10M and DUMP=100
  // count through lines with other values.
  const std::string time_lines[] = {" *  T=       - A TIME OF 172800.0 SECONDS REQUESTED",
                                    " *  DUMP=N   - RESTART FILE WRITTEN EVERY  7200.000 SECONDS"};
  for (const Known& k : known) {
    // The flags are shared by all rows; without this reset the -1 set for a STEP row would still
    // be there for the rows after it.
    common_arrays_c::lopt.fill(1);
    for (int f = 0; f < k.path_flags; ++f) common_arrays_c::lopt(1, f + 1) = -1;
    // Assigned for every row, zero included, so the value of a P row does not carry over to the
    // next one.
    molkst_c::id = k.tv;
    auto lines = check(k.keywords);
    EXPECT_FALSE(any_contains(lines, "UNRECOGNIZED")) << k.keywords << "\n" << dump(lines);
    // The row DEBUG has to pass this too: the word itself must not be listed as a debug keyword.
    EXPECT_FALSE(any_contains(lines, "DEBUG KEYWORDS USED")) << k.keywords << "\n" << dump(lines);
    EXPECT_FALSE(molkst_c::karerr) << k.keywords << "\n" << dump(lines);
    if (!k.silent) {
      int explained = 0;
      // rfind with position 0 can match only at the start of the line, so this counts lines that
      // begin with " *" and ignores a star further on.
      for (const auto& l : lines)
        if (l != time_lines[0] && l != time_lines[1] && l.rfind(" *", 0) == 0) ++explained;
      EXPECT_GT(explained, 0) << k.keywords << "\n" << dump(lines);
    }
  }
}

// Each keyword is checked twice, alone and with DEBUG, so the test fails both when the check is
// too lenient and when DEBUG does not unlock the keyword.
TEST_F(KeywordTest, DebugOnlyKeywordsNeedDebug) {
  for (const char* k : debug_only) {
    auto lines = check(k);
    EXPECT_TRUE(molkst_c::karerr) << k;
    // The closing parenthesis right after the name shows that the keyword is left over whole and
    // last: POP=1,2,0 must appear as "( POP=1,2,0)", not cut at a comma.
    EXPECT_TRUE(any_contains(lines, "UNRECOGNIZED KEY-WORDS: ( " + std::string(k) + ")")) << k << "\n" << dump(lines);
    lines = check(std::string(k) + " DEBUG");
    // The call before left karerr true and nothing here clears it, so this also relies on check
    // starting each call with a fresh error flag.
    EXPECT_FALSE(molkst_c::karerr) << k << "\n" << dump(lines);
    EXPECT_TRUE(any_contains(lines, " *  DEBUG KEYWORDS USED:   " + std::string(k))) << k << "\n" << dump(lines);
  }
  // a debug keyword whose name begins with DEBUG is one by itself
  auto lines = check("DEBUGPULAY");
  // No separate DEBUG is given, yet no error may be raised, unlike XFAC alone above.
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *  DEBUG KEYWORDS USED:   DEBUGPULAY")) << dump(lines);
}
