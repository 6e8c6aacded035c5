// The keywords as users write them, and the checks of the keyword line's
// words against them: names taken for another keyword, values that do not
// read or lie outside their range, brackets that do not close.
#include "input/keyword_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using V = KeyValue;
constexpr double none_below = -std::numeric_limits<double>::infinity();

const std::vector<KeywordName> names = {
    {"MNDO", 0, V::none, none_below, "MNDO", "MNDO"},
    {"AM1", 0, V::none, none_below, "AM1", "AM1"},
    {"PM3", 0, V::none, none_below, "PM3", "PM3"},
    {"MNDOD", 0, V::none, none_below, "MNDOD", "MNDOD"},
    {"PM6", 0, V::none, none_below, "PM6", "PM6"},
    {"PM7", 0, V::text, none_below, "PM7", "PM7"},
    {"PM7-TS", 0, V::none, none_below, "PM7-TS", "PM7-TS"},
    {"SPARKLE", 6, V::none, none_below, "SPARKLE", "SPARKLE"},
    {"RM1", 0, V::none, none_below, "RM1", "RM1"},
    {"PM5", 0, V::none, none_below, "PM5", "PM5"},
    {"BIRADICAL", 5, V::none, none_below, "BIRADICAL", "BIRADICAL"},
    {"EXCITED", 5, V::none, none_below, "EXCITED", "EXCITED"},
    {"VELOCITY", 4, V::none, none_below, "VELOCITY", "VELOCITY"},
    {"GEO-OK", 0, V::none, none_below, "GEO-OK", "GEO-OK"},
    {"PM6-D", 0, V::text, none_below, "PM6-D or PM6-D(atom list)", "PM6-D"},
    {"PM6-DH+", 0, V::text, none_below, "PM6-DH+ or PM6-DH+(atom list)", "PM6-DH+"},
    {"PM6-DH2X", 0, V::text, none_below, "PM6-DH2X or PM6-DH2X(atom list)", "PM6-DH2X"},
    {"PM6-D2X", 0, V::text, none_below, "PM6-D2X or PM6-D2X(atom list)", "PM6-D2X"},
    {"PM6-D3", 0, V::text, none_below, "PM6-D3", "PM6-D3"},
    {"PM6-DH2", 0, V::text, none_below, "PM6-DH2 or PM6-DH2(atom list)", "PM6-DH2"},
    {"PM6-H", 0, V::text, none_below, "PM6-H or PM6-H(atom list)", "PM6-H"},
    {"AIGIN", 0, V::none, none_below, "AIGIN", "AIGIN"},
    {"ESR", 0, V::none, none_below, "ESR", "ESR"},
    {"NOMM", 0, V::none, none_below, "NOMM", "NOMM"},
    {"MMOK", 0, V::none, none_below, "MMOK", "MMOK"},
    {"CIS", 0, V::none, none_below, "CIS", "CIS"},
    {"CISD", 0, V::none, none_below, "CISD", "CISD"},
    {"CISDT", 0, V::none, none_below, "CISDT", "CISDT"},
    {"SINGLET", 4, V::none, none_below, "SINGLET", "SINGLET"},
    {"DOUBLET", 4, V::none, none_below, "DOUBLET", "DOUBLET"},
    {"TRIPLET", 4, V::none, none_below, "TRIPLET", "TRIPLET"},
    {"QUARTET", 4, V::none, none_below, "QUARTET", "QUARTET"},
    {"QUINTET", 4, V::none, none_below, "QUINTET", "QUINTET"},
    {"SEXTET", 4, V::none, none_below, "SEXTET", "SEXTET"},
    {"SEPTET", 4, V::none, none_below, "SEPTET", "SEPTET"},
    {"OCTET", 4, V::none, none_below, "OCTET", "OCTET"},
    {"NONET", 4, V::none, none_below, "NONET", "NONET"},
    {"COSCCH", 0, V::none, none_below, "COSCCH", "COSCCH"},
    {"FIELD", 0, V::text, none_below, "FIELD=(x,y,z)", "FIELD=(1.0,0.5,0)"},
    {"NOREOR", 0, V::none, none_below, "NOREOR", "NOREOR"},
    {"INVERT", 0, V::none, none_below, "INVERT", "INVERT"},
    {"ESP", 0, V::none, none_below, "ESP", "ESP"},
    {"NSURF", 0, V::real, none_below, "NSURF=n", "NSURF=2"},
    {"SCALE", 0, V::real, none_below, "SCALE=n.nn", "SCALE=1.4"},
    {"SCINCR", 0, V::real, none_below, "SCINCR=n.nn", "SCINCR=0.2"},
    {"SLOPE", 0, V::real, none_below, "SLOPE=n.nn", "SLOPE=1.4"},
    {"PDBOUT", 0, V::none, none_below, "PDBOUT", "PDBOUT"},
    {"XENO", 0, V::text, none_below, "XENO=(text)", "XENO=(A=ZN)"},
    {"CHARGES", 0, V::none, none_below, "CHARGES", "CHARGES"},
    {"RESEQ", 0, V::none, none_below, "RESEQ", "RESEQ"},
    {"START_RES", 0, V::text, none_below, "START_RES=(n1 n2 ...)", "START_RES=(1)"},
    {"CHAINS", 5, V::text, none_below, "CHAINS=(letters)", "CHAINS=(AB)"},
    {"GEOCHK", 0, V::none, none_below, "GEOCHK", "GEOCHK"},
    {"LEWIS", 0, V::none, none_below, "LEWIS", "LEWIS"},
    {"SETPI", 0, V::text, none_below, "SETPI=file", "SETPI=BONDS.TXT"},
    {"PDB", 0, V::text, none_below, "PDB", "PDB"},
    {"VORLAN", 3, V::none, none_below, "VORLAN", "VORLAN"},
    {"RAPID", 0, V::none, none_below, "RAPID", "RAPID"},
    {"PINOUT", 0, V::none, none_below, "PINOUT", "PINOUT"},
    {"REORTH", 0, V::none, none_below, "REORTH", "REORTH"},
    {"RE-LOCAL", 0, V::none, none_below, "RE-LOCAL", "RE-LOCAL"},
    {"GEO_REF", 0, V::text, none_below, "GEO_REF=\"file\"", "GEO_REF=\"/runs/ref.arc\""},
    {"CONNOLLY", 6, V::none, none_below, "CONNOLLY", "CONNOLLY"},
    {"ESPRST", 0, V::none, none_below, "ESPRST", "ESPRST"},
    {"UHF", 0, V::none, none_below, "UHF", "UHF"},
    {"RHF", 0, V::none, none_below, "RHF", "RHF"},
    {"STATIC", 0, V::none, none_below, "STATIC", "STATIC"},
    {"SETUP", 0, V::text, none_below, "SETUP", "SETUP"},
    {"MAX", 0, V::none, none_below, "MAX", "MAX"},
    {"COSWRT", 0, V::none, none_below, "COSWRT", "COSWRT"},
    {"OLDCAV", 0, V::none, none_below, "OLDCAV", "OLDCAV"},
    {"SYMMETRY", 4, V::none, none_below, "SYMMETRY", "SYMMETRY"},
    {"SYM", 0, V::none, none_below, "SYM", "SYM"},
    {"POLAR", 0, V::text, none_below, "POLAR", "POLAR"},
    {"RESIDUES", 4, V::none, none_below, "RESIDUES", "RESIDUES"},
    {"NORES", 0, V::none, none_below, "NORES", "NORES"},
    {"SITE", 0, V::text, none_below, "SITE=(groups)", "SITE=(COOH,NH3)"},
    {"NOOPT", 0, V::none, none_below, "NOOPT", "NOOPT"},
    {"OPT", 0, V::none, none_below, "OPT", "OPT"},
    {"P", 0, V::text, none_below, "P=n.nn", "P=2.5"},
    {"CUBE", 0, V::none, none_below, "CUBE", "CUBE"},
    {"ESPGRID", 0, V::real, none_below, "ESPGRID=n", "ESPGRID=10"},
    {"CHARGE", 0, V::integer, none_below, "CHARGE=n", "CHARGE=-2"},
    {"C.I.", 0, V::text, none_below, "C.I.=n or C.I.=(n1,n2)", "C.I.=2"},
    {"MICROS", 0, V::real, none_below, "MICROS=n", "MICROS=3"},
    {"OPEN", 0, V::text, none_below, "OPEN(n1,n2)", "OPEN(2,2)"},
    {"MS", 0, V::real, none_below, "MS=n", "MS=1"},
    {"ROOT", 0, V::text, none_below, "ROOT=n", "ROOT=2"},
    {"EPS", 0, V::eps, none_below, "EPS=n.nn", "EPS=4.8"},
    {"PKA", 0, V::none, none_below, "PKA", "PKA"},
    {"COSMO", 0, V::none, none_below, "COSMO", "COSMO EPS=78.4"},
    {"DIPL", 0, V::real, none_below, "DIPL=n.nn", "DIPL=1"},
    {"RSOLV", 0, V::real, none_below, "RSOLV=n.nn", "RSOLV=1.3"},
    {"DELSC", 0, V::real, none_below, "DELSC=n.nn", "DELSC=3"},
    {"DISEX", 0, V::real, none_below, "DISEX=n.nn", "DISEX=2"},
    {"N**2", 0, V::real, none_below, "N**2=n.nn", "N**2=1.8"},
    {"NSPA", 0, V::integer, 1, "NSPA=n", "NSPA=92"},
    {"ROTX", 0, V::real, none_below, "ROTX=n", "ROTX=4"},
    {"STEP1", 0, V::real, none_below, "STEP1=n.nn", "STEP1=0.1 POINT1=3"},
    {"STEP2", 0, V::real, none_below, "STEP2=n.nn", "STEP2=0.1 POINT2=3"},
    {"STEP", 0, V::real, none_below, "STEP=n.nn", "STEP=0.1 POINT=5"},
    {"MERS", 0, V::text, none_below, "MERS=(n1,n2,n3)", "MERS=(2,1,1)"},
    {"POINT1", 0, V::real, none_below, "POINT1=n", "POINT1=3 STEP1=0.1"},
    {"POINT2", 0, V::real, none_below, "POINT2=n", "POINT2=3 STEP2=0.1"},
    {"POINT", 0, V::real, none_below, "POINT=n", "POINT=5 STEP=0.1"},
    {"KINETIC", 4, V::real, none_below, "KINETIC=n.nn", "KINETIC=5"},
    {"IRC", 0, V::text, none_below, "IRC or IRC=n", "IRC=1"},
    {"DRC", 0, V::real_opt, none_below, "DRC or DRC=n.nn", "DRC=10"},
    {"EXTERNAL", 0, V::text, none_below, "EXTERNAL=file", "EXTERNAL=/data/p.txt"},
    {"PARAMS", 0, V::text, none_below, "PARAMS=file", "PARAMS=/jobs/p.txt"},
    {"AIDER", 0, V::none, none_below, "AIDER", "AIDER"},
    {"PARASOK", 0, V::none, none_below, "PARASOK", "PARASOK"},
    {"DIPOLE", 0, V::none, none_below, "DIPOLE", "DIPOLE"},
    {"DEN", 0, V::real, none_below, "DEN=n.nn", "DEN=2"},
    {"DIPX", 0, V::real, none_below, "DIPX=n.nn", "DIPX=1.5"},
    {"DIPY", 0, V::real, none_below, "DIPY=n.nn", "DIPY=1.5"},
    {"DIPZ", 0, V::real, none_below, "DIPZ=n.nn", "DIPZ=1.5"},
    {"CCDC", 0, V::none, none_below, "CCDC", "CCDC"},
    {"JCTC", 0, V::none, none_below, "JCTC", "JCTC"},
    {"EIGINV", 0, V::none, none_below, "EIGINV", "EIGINV"},
    {"NONR", 0, V::none, none_below, "NONR", "NONR"},
    {"SNAP", 0, V::none, none_below, "SNAP", "SNAP"},
    {"PULAY", 0, V::none, none_below, "PULAY", "PULAY"},
    {"CAMP", 0, V::none, none_below, "CAMP", "CAMP"},
    {"KING", 0, V::none, none_below, "KING", "KING"},
    {"LET", 0, V::none, none_below, "LET", "LET"},
    {"OLDGEO", 0, V::none, none_below, "OLDGEO", "OLDGEO"},
    {"OLDFPC", 0, V::none, none_below, "OLDFPC", "OLDFPC"},
    {"PRECISE", 4, V::none, none_below, "PRECISE", "PRECISE"},
    {"NOANCI", 0, V::none, none_below, "NOANCI", "NOANCI"},
    {"DFP", 0, V::none, none_below, "DFP", "DFP"},
    {"XYZ", 0, V::none, none_below, "XYZ", "XYZ"},
    {"RESTART", 0, V::none, none_below, "RESTART", "RESTART"},
    {"RSCAL", 0, V::none, none_below, "RSCAL", "RSCAL"},
    {"SYMAVG", 0, V::none, none_below, "SYMAVG", "SYMAVG"},
    {"STO3G", 0, V::none, none_below, "STO3G", "STO3G"},
    {"FORCE", 0, V::none, none_below, "FORCE", "FORCE"},
    {"FORCETS", 0, V::none, none_below, "FORCETS", "FORCETS"},
    {"BFGS", 0, V::none, none_below, "BFGS", "BFGS"},
    {"LBFGS", 0, V::none, none_below, "LBFGS", "LBFGS"},
    {"EF", 0, V::none, none_below, "EF", "EF"},
    {"TS", 0, V::none, none_below, "TS", "TS"},
    {"NOSYM", 0, V::none, none_below, "NOSYM", "NOSYM"},
    {"SMOOTH", 0, V::none, none_below, "SMOOTH", "SMOOTH"},
    {"AUTOSYM", 0, V::none, none_below, "AUTOSYM", "AUTOSYM"},
    {"1SCF", 0, V::none, none_below, "1SCF", "1SCF"},
    {"SIGMA", 0, V::none, none_below, "SIGMA", "SIGMA"},
    {"NLLSQ", 0, V::none, none_below, "NLLSQ", "NLLSQ"},
    {"SADDLE", 0, V::none, none_below, "SADDLE", "SADDLE"},
    {"0SCF", 0, V::none, none_below, "0SCF", "0SCF"},
    {"QPMEP", 0, V::none, none_below, "QPMEP", "QPMEP"},
    {"NEWGEO", 0, V::none, none_below, "NEWGEO", "NEWGEO"},
    {"BIGSCF", 0, V::none, none_below, "BIGSCF", "BIGSCF"},
    {"WILLIAMS", 6, V::none, none_below, "WILLIAMS", "WILLIAMS"},
    {"INT", 0, V::none, none_below, "INT", "INT"},
    {"PECI", 0, V::none, none_below, "PECI", "PECI"},
    {"T", 0, V::time, none_below, "T=n.nn[S,M,H,D,W]", "T=10M"},
    {"DUMP", 0, V::time, none_below, "DUMP=n.nn[S,M,H,D,W]", "DUMP=100"},
    {"CYCLES", 0, V::real, none_below, "CYCLES=n", "CYCLES=10"},
    {"BIGCYCLES", 0, V::real, none_below, "BIGCYCLES=n", "BIGCYCLES=2"},
    {"ALT_A", 0, V::text, none_below, "ALT_A=letter", "ALT_A=B"},
    {"ALT_R", 0, V::text, none_below, "ALT_R=letter", "ALT_R=C"},
    {"VDWM", 0, V::text, none_below, "VDWM(symbol=radius;...)", "VDWM(C=1.8)"},
    {"VDW", 0, V::vdw, none_below, "VDW(symbol:radius;...)", "VDW(C:1.8;H:1.2)"},
    {"METAL", 0, V::text, none_below, "METAL=(symbols)", "METAL=(ZN,FE)"},
    {"CVB", 0, V::text, none_below, "CVB(n1:n2;...)", "CVB(1:2) VORLAN"},
    {"TRANS", 0, V::real_opt, none_below, "TRANS or TRANS=n", "TRANS=1"},
    {"MEP", 0, V::real, none_below, "MEP=1 or MEP=2", "MEP=1"},
    {"IUPD", 0, V::real, none_below, "IUPD=n", "IUPD=2"},
    {"HESS", 0, V::real, none_below, "HESS=n", "HESS=1"},
    {"MODE", 0, V::real, none_below, "MODE=n", "MODE=2"},
    {"RECALC", 0, V::real, none_below, "RECALC=n", "RECALC=5"},
    {"RMAX", 0, V::real, none_below, "RMAX=n.nn", "RMAX=4"},
    {"RMIN", 0, V::real, none_below, "RMIN=n.nn", "RMIN=0.1"},
    {"DDMAX", 0, V::real, none_below, "DDMAX=n.nn", "DDMAX=0.5"},
    {"DDMIN", 0, V::real, none_below, "DDMIN=n.nn", "DDMIN=0.01"},
    {"DMAX", 0, V::real, none_below, "DMAX=n.nn", "DMAX=0.2"},
    {"OMIN", 0, V::real, none_below, "OMIN=n.nn", "OMIN=0.8"},
    {"GNORM", 0, V::real, 0, "GNORM=n.nn", "GNORM=0.1"},
    {"DELTA", 0, V::real, none_below, "DELTA=n.nn", "DELTA=0.001"},
    {"BAR", 0, V::real, none_below, "BAR=n.nn", "BAR=0.1"},
    {"SLOG", 0, V::real_opt, none_below, "SLOG or SLOG=n.nn", "SLOG=0.1"},
    {"RELSCF", 0, V::real, none_below, "RELSCF=n.nn", "RELSCF=0.1"},
    {"SCFCRT", 0, V::real, none_below, "SCFCRT=n.nn", "SCFCRT=1.D-8"},
    {"SHIFT", 0, V::real, none_below, "SHIFT=n.nn", "SHIFT=20"},
    {"FILL", 0, V::real, none_below, "FILL=n", "FILL=2"},
    {"ITRY", 0, V::real, none_below, "ITRY=n", "ITRY=100"},
    {"DAMP", 0, V::real, none_below, "DAMP=n.nn", "DAMP=0.3"},
    {"CUTOFF", 0, V::real, none_below, "CUTOFF=n.nn", "CUTOFF=9"},
    {"CUTOF2", 0, V::real, none_below, "CUTOF2=n.nn", "CUTOF2=8"},
    {"CUTOF1", 0, V::real, none_below, "CUTOF1=n.nn", "CUTOF1=7"},
    {"CUTOFP", 0, V::real, none_below, "CUTOFP=n.nn", "CUTOFP=25"},
    {"NLMO", 0, V::real, none_below, "NLMO=n", "NLMO=40"},
    {"RELTHR", 0, V::real, none_below, "RELTHR=n.nn", "RELTHR=2"},
    {"THRESH", 0, V::real, none_below, "THRESH=n.nn", "THRESH=1E-8"},
    {"NOUPD", 0, V::none, none_below, "NOUPD", "NOUPD"},
    {"NOMALUN", 6, V::none, none_below, "NOMALUN", "NOMALUN"},
    {"NODIRECT", 0, V::none, none_below, "NODIRECT", "NODIRECT"},
    {"SEMIDIRECT", 0, V::none, none_below, "SEMIDIRECT", "SEMIDIRECT"},
    {"CUTOFS", 0, V::real, none_below, "CUTOFS=n.nn", "CUTOFS=7"},
    {"RE-LOC", 0, V::real_opt, none_below, "RE-LOC or RE-LOC=n", "RE-LOC=5"},
    {"PRTINT", 0, V::none, none_below, "PRTINT", "PRTINT"},
    {"AUX", 0, V::aux, none_below, "AUX or AUX(n,COMP,MOS=n,PRECISION=n,V0)", "AUX"},
    {"KARVO", 0, V::none, none_below, "KARVO", "KARVO"},
    {"NOINTER", 5, V::none, none_below, "NOINTER", "NOINTER"},
    {"ISOTOPE", 0, V::none, none_below, "ISOTOPE", "ISOTOPE"},
    {"DENOUT", 0, V::text, none_below, "DENOUT", "DENOUT"},
    {"DENOUTF", 0, V::none, none_below, "DENOUTF", "DENOUTF"},
    {"OLDENS", 0, V::none, none_below, "OLDENS", "OLDENS"},
    {"CIOSCI", 0, V::none, none_below, "CIOSCI", "CIOSCI"},
    {"ENPART", 0, V::text, none_below, "ENPART", "ENPART"},
    {"NOXYZ", 0, V::none, none_below, "NOXYZ", "NOXYZ"},
    {"GRADIENTS", 4, V::none, none_below, "GRADIENTS", "GRADIENTS"},
    {"MINI", 0, V::none, none_below, "MINI", "MINI"},
    {"VECTORS", 3, V::text, none_below, "VECTORS", "VECTORS"},
    {"EIGEN", 0, V::none, none_below, "EIGEN", "EIGEN"},
    {"CARTAB", 0, V::none, none_below, "CARTAB", "CARTAB"},
    {"CHARST", 0, V::none, none_below, "CHARST", "CHARST"},
    {"DCART", 0, V::none, none_below, "DCART", "DCART"},
    {"DERI1", 0, V::none, none_below, "DERI1", "DERI1"},
    {"DERI2", 0, V::none, none_below, "DERI2", "DERI2"},
    {"DERITR", 0, V::none, none_below, "DERITR", "DERITR"},
    {"DERIV", 0, V::none, none_below, "DERIV", "DERIV"},
    {"DERNVO", 0, V::none, none_below, "DERNVO", "DERNVO"},
    {"MAKVEC", 0, V::none, none_below, "MAKVEC", "MAKVEC"},
    {"DIIS", 0, V::none, none_below, "DIIS", "DIIS"},
    {"FLEPO", 0, V::none, none_below, "FLEPO", "FLEPO"},
    {"FMAT", 0, V::none, none_below, "FMAT", "FMAT"},
    {"DFORCE", 0, V::none, none_below, "DFORCE", "DFORCE"},
    {"HCORE", 0, V::none, none_below, "HCORE", "HCORE"},
    {"MOLDAT", 0, V::none, none_below, "MOLDAT", "MOLDAT"},
    {"FREQCY", 0, V::none, none_below, "FREQCY", "FREQCY"},
    {"ITER", 0, V::none, none_below, "ITER", "ITER"},
    {"LINMIN", 0, V::none, none_below, "LINMIN", "LINMIN"},
    {"MOLSYM", 0, V::none, none_below, "MOLSYM", "MOLSYM"},
    {"SYMOIR", 0, V::none, none_below, "SYMOIR", "SYMOIR"},
    {"GROUP", 0, V::none, none_below, "GROUP", "GROUP"},
    {"SYMTRZ", 0, V::none, none_below, "SYMTRZ", "SYMTRZ"},
    {"DENSITY", 4, V::none, none_below, "DENSITY", "DENSITY"},
    {"SPIN", 0, V::none, none_below, "SPIN", "SPIN"},
    {"PRNT", 0, V::real, none_below, "PRNT=n", "PRNT=2"},
    {"DEP", 0, V::none, none_below, "DEP", "DEP"},
    {"TIMES", 0, V::none, none_below, "TIMES", "TIMES"},
    {"BONDS", 0, V::none, none_below, "BONDS", "BONDS"},
    {"ALLBONDS", 5, V::none, none_below, "ALLBONDS", "ALLBONDS VORLAN"},
    {"SYBYL", 0, V::none, none_below, "SYBYL", "SYBYL"},
    {"FOCK", 0, V::none, none_below, "FOCK", "FOCK"},
    {"LARGE", 0, V::text, none_below, "LARGE", "LARGE"},
    {"LOG", 0, V::none, none_below, "LOG", "LOG"},
    {"NOLOG", 0, V::none, none_below, "NOLOG", "NOLOG"},
    {"AIGOUT", 0, V::none, none_below, "AIGOUT", "AIGOUT"},
    {"GRAPH", 4, V::none, none_below, "GRAPH", "GRAPH"},
    {"GRAPHF", 0, V::none, none_below, "GRAPHF", "GRAPHF"},
    {"1ELECTRON", 5, V::none, none_below, "1ELECTRON", "1ELECTRON"},
    {"INTERP", 0, V::none, none_below, "INTERP", "INTERP"},
    {"SUPER", 0, V::none, none_below, "SUPER", "SUPER"},
    {"ALLVEC", 0, V::none, none_below, "ALLVEC", "ALLVEC"},
    {"H-PRIORITY", 6, V::real_opt, none_below, "H-PRIORITY=n.nn", "H-PRIORITY=0.1"},
    {"X-PRIORITY", 6, V::real_opt, none_below, "X-PRIORITY=n.nn", "X-PRIORITY=0.1"},
    {"T-PRIORITY", 6, V::real_opt, none_below, "T-PRIORITY=n.nn", "T-PRIORITY=0.1 DRC"},
    {"COMPFG", 0, V::none, none_below, "COMPFG", "COMPFG"},
    {"MECI", 0, V::none, none_below, "MECI", "MECI"},
    {"HESSIAN", 0, V::none, none_below, "HESSIAN", "HESSIAN EF"},
    {"LOCALIZE", 5, V::none, none_below, "LOCALIZE", "LOCALIZE"},
    {"MULLIKEN", 6, V::none, none_below, "MULLIKEN", "MULLIKEN"},
    {"PI", 0, V::none, none_below, "PI", "PI"},
    {"ECHO", 0, V::none, none_below, "ECHO", "ECHO"},
    {"DEBUG", 0, V::none, none_below, "DEBUG", "DEBUG"},
    {"POTWRT", 0, V::none, none_below, "POTWRT", "POTWRT"},
    {"PMEP", 0, V::none, none_below, "PMEP", "PMEP AM1"},
    {"PMEPR", 0, V::none, none_below, "PMEPR", "PMEPR AM1"},
    {"PRTMEP", 0, V::none, none_below, "PRTMEP", "PRTMEP"},
    {"MINMEP", 0, V::none, none_below, "MINMEP", "MINMEP"},
    {"PL", 0, V::none, none_below, "PL", "PL"},
    {"POPS", 0, V::none, none_below, "POPS", "POPS"},
    {"BCC", 0, V::none, none_below, "BCC", "BCC"},
    {"Z", 0, V::real, none_below, "Z=n", "Z=2"},
    {"EIGS", 0, V::none, none_below, "EIGS", "EIGS"},
    {"HYPERFINE", 6, V::none, none_below, "HYPERFINE", "HYPERFINE"},
    {"THERMO", 0, V::text, none_below, "THERMO or THERMO(t1,t2,step)", "THERMO"},
    {"K", 0, V::text, none_below, "K=(step,atoms)", "K=(0.1,2)"},
    {"COORD", 0, V::none, none_below, "COORD", "COORD"},
    {"SIZE", 0, V::none, none_below, "SIZE", "SIZE"},
    {"NODIIS", 0, V::none, none_below, "NODIIS", "NODIIS"},
    {"ROT", 0, V::none, none_below, "ROT", "ROT"},
};

// The PM6 corrections: only one of them may be asked for.
constexpr std::string_view corrections[] = {"PM6-D", "PM6-DH+", "PM6-DH2X", "PM6-D2X", "PM6-D3", "PM6-DH2", "PM6-H"};

// Options of AUX(...).
constexpr std::string_view aux_options[] = {"COMP", "MOS", "PRECISION", "V0"};

bool accepts(const KeywordName& k, std::string_view w) {
  if (w == k.name) return true;
  return k.shortest > 0 && static_cast<int>(w.size()) >= k.shortest && w.size() < k.name.size() &&
         k.name.substr(0, w.size()) == w;
}

const KeywordName* find_name(std::string_view w) {
  for (const KeywordName& k : names)
    if (accepts(k, w)) return &k;
  return nullptr;
}

// Edits (a letter changed, added, removed, or two neighbours swapped) that
// turn a into b.
int edits(std::string_view a, std::string_view b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[n][m];
}

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// "A", "A or B", "A, B or C" (or "and").
std::string listed(const std::vector<std::string_view>& w, std::string_view last = " or ") {
  std::string s;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (i > 0) s += i + 1 == w.size() ? last : ", ";
    s += w[i];
  }
  return s;
}

// Closest of `choices` to word: those one edit away (a letter changed,
// added, removed, or two swapped); else those whose shortest form begins the
// word, closest first; else, for names of five letters or more, those two
// edits away.  Names of one letter (T=, P=, K=, Z=) are never offered.
template <class Choices, class Name, class Shortest>
std::string closest(std::string_view word, const Choices& choices, Name name, Shortest shortest) {
  std::vector<std::string_view> found;
  for (int stage = 1; stage <= 3 && found.empty(); ++stage) {
    int best = std::numeric_limits<int>::max();
    for (const auto& c : choices) {
      const std::string_view n = name(c);
      if (n.empty() || word.size() < 2 || n == word) continue;
      const int d = edits(word, n);
      bool take = false;
      if (stage == 1) take = d == 1 && n.size() >= 3 && word.size() >= 3;
      if (stage == 2) take = n.size() >= 2 && starts_with(word, n.substr(0, shortest(c) > 0 ? shortest(c) : n.size()));
      if (stage == 3) take = d == 2 && n.size() >= 5;
      if (!take) continue;
      if (d < best) {
        best = d;
        found.clear();
      }
      if (d == best && std::find(found.begin(), found.end(), n) == found.end() && found.size() < 3) found.push_back(n);
    }
  }
  return listed(found);
}

std::string_view name_part(std::string_view w) { return w.substr(0, std::min(w.find_first_of("=(,"), w.size())); }

// A number as the keyword readers take it: sign, digits with an optional
// point, an optional exponent (E or D); `unit` allows one time unit after it.
bool is_number(std::string_view s, bool unit = false) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t e = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++e;
    if (e > 0) i = j;
  }
  if (unit && i + 1 == s.size() && std::string_view("SMHDW").find(s[i]) != std::string_view::npos) return true;
  return i == s.size();
}

bool is_whole(std::string_view s) {
  std::size_t i = s.size() > 0 && (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

bool refuse(const std::string& text) {
  put(" *");
  put(" *  " + text);
  put(" *");
  karend(text);
  return false;
}

// One word of the keyword line: its text without blanks, and its first and
// last positions in keywrd.
struct Word {
  std::string text;
  int first, last;
};

bool separator(const std::string& k, int i) { return k[i - 1] == ' ' && !in_file_name(i); }

// Words of keywrd.  "GNORM = 0.1" and "GNORM= 0.1" are one word, and so is
// START_RES=(...), which may hold blanks.
std::vector<Word> words_of(const std::string& k) {
  std::vector<Word> w;
  const int n = len_trim(k);
  for (int i = 1; i <= n;) {
    if (separator(k, i)) {
      ++i;
      continue;
    }
    int j = i;
    while (j < n && !separator(k, j + 1)) ++j;
    Word next{std::string(sub(k, i, j)), i, j};
    if (!w.empty() && (next.text[0] == '=' || w.back().text.back() == '=')) {
      w.back().text += next.text;
      w.back().last = j;
    } else {
      w.push_back(next);
    }
    i = j + 1;
  }
  for (std::size_t a = 0; a < w.size(); ++a) {
    if (!starts_with(w[a].text, "START_RES")) continue;
    while (a + 1 < w.size() && w[a].text.find(')') == std::string::npos) {
      w[a].text += " " + w[a + 1].text;
      w[a].last = w[a + 1].last;
      w.erase(w.begin() + static_cast<long>(a) + 1);
    }
  }
  return w;
}

// Brackets of a word, file names left out.
bool brackets_close(const Word& w) {
  int depth = 0;
  for (int i = w.first; i <= w.last; ++i) {
    if (in_file_name(i)) continue;
    const char c = molkst_c::keywrd[i - 1];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
  }
  return depth == 0;
}

// Keywords that report a bracket left open themselves.
constexpr std::string_view own_brackets[] = {"START_RES", "ENPART", "CVB"};

bool check_brackets(const Word& w, const KeywordName* k) {
  if (brackets_close(w)) return true;
  for (std::string_view o : own_brackets)
    if (starts_with(w.text, o)) return true;
  const std::string& kw = molkst_c::keywrd;
  const std::string text = files::printable(w.text);
  const std::string form = k ? " as " + std::string(k->form) : "";
  // a ")" further on, before any other "(": the list was written with blanks
  const int close = index_from(kw, ")", w.last + 1), open = index_from(kw, "(", w.last + 1);
  if (close > 0 && !in_file_name(close) && (open == 0 || open > close))
    return refuse("Keyword " + files::printable(trim(sub(kw, w.first, close))) +
                  ": blanks are not allowed inside the brackets; write it" + (k ? form : " without them"));
  return refuse("Keyword " + text + ": the bracket is not closed; add the \")\"" + (k ? " and write it" + form : ""));
}

bool check_vdw(const std::string& text, const KeywordName& k) {
  const std::size_t open = text.find('(');
  if (open == std::string::npos) return true;
  const std::string list = text.substr(open + 1, text.find(')', open) - open - 1);
  std::size_t p = 0;
  while (p <= list.size()) {
    std::size_t e = std::min(list.find_first_of(";,", p), list.size());
    std::string item = list.substr(p, e - p);
    p = e + 1;
    if (!item.empty() && item[0] == ':') item.erase(0, 1);
    if (item.empty()) continue;
    const std::size_t s = item.find_first_of(":=");
    const std::string symbol = item.substr(0, s);
    const std::string value = s == std::string::npos ? "" : item.substr(s + 1);
    const std::string head = "Keyword " + files::printable(text) + ": ";
    if (!is_number(value))
      return refuse(head + "the radius of " + files::printable(symbol) + " is not a number; write it as " + std::string(k.form));
    if (reada(value, 1) <= 0.0)
      return refuse(head + "the radius of " + files::printable(symbol) + " must be above 0; write it as " + std::string(k.form));
  }
  return true;
}

bool check_aux(const std::string& text, const KeywordName& k) {
  const std::size_t open = text.find('(');
  if (open == std::string::npos) return true;
  const std::string list = text.substr(open + 1, text.find(')', open) - open - 1);
  std::size_t p = 0;
  bool first = true;
  while (p <= list.size()) {
    std::size_t e = std::min(list.find(',', p), list.size());
    const std::string item = list.substr(p, e - p);
    p = e + 1;
    const std::string name(name_part(item));
    const std::string value = item.size() > name.size() ? item.substr(name.size() + 1) : "";
    const bool numbered = name == "MOS" || name == "PRECISION";
    bool ok = (first && is_whole(item)) || starts_with(name, "COMP") || name == "V0" ||
              (numbered && item[name.size()] == '=' && is_whole(value));
    first = false;
    if (ok) continue;
    std::string hint;
    if (!numbered && !is_whole(item)) {
      hint = closest(name, aux_options, [](std::string_view o) { return o; }, [](std::string_view) { return 0; });
      if (!hint.empty()) hint = " (did you mean " + hint + "?)";
    }
    return refuse("Keyword " + files::printable(text) + ": " + files::printable(item) + " is not an option of AUX" + hint +
                  "; write it as " + std::string(k.form));
  }
  return true;
}

bool check_value(const Word& w, const KeywordName& k) {
  const std::string& t = w.text;
  const std::string rest = t.substr(name_part(t).size());
  const std::string form(k.form);
  const std::string shown = files::printable(t);
  switch (k.value) {
    case V::none:
    case V::text:
      return true;
    case V::vdw:
      return check_vdw(t, k);
    case V::aux:
      return check_aux(t, k);
    default:
      break;
  }
  if (rest.empty() && k.value == V::real_opt) return true;
  if (rest.size() < 2 || rest[0] != '=') return refuse("Keyword " + shown + " needs a value; write it as " + form);
  const std::string v = rest.substr(1);
  if (k.value == V::eps && v == "CRSDEF") return true;
  if (k.value == V::integer ? !is_whole(v) : !is_number(v, k.value == V::time))
    return refuse("Keyword " + shown + ": the value is not " + (k.value == V::integer ? "a whole number" : "a number") +
                  "; write it as " + form);
  if (reada(v, 1) < k.lowest) {
    char low[32];
    std::snprintf(low, sizeof low, "%g", k.lowest);
    return refuse("Keyword " + shown + ": the value must be at least " + low + "; write it as " + form);
  }
  return true;
}

}  // namespace

const std::vector<KeywordName>& keyword_names() { return names; }

bool known_keyword(std::string_view word) { return find_name(word) != nullptr; }

std::string likely_keywords(std::string_view word) {
  return closest(word, names, [](const KeywordName& k) { return k.name; }, [](const KeywordName& k) { return k.shortest; });
}

bool keyword_words(const std::string& allkey) {
  const std::string& kw = molkst_c::keywrd;
  std::vector<std::string_view> pm6;
  for (const Word& w : words_of(kw)) {
    if (w.text[0] == '+' || w.text[0] == '&') continue;
    const std::string_view name = name_part(w.text);
    const KeywordName* k = find_name(name);
    if (!check_brackets(w, k)) return false;
    // the atom flags and the D3 correction explain their own misuse
    if (name.empty() || starts_with(name, "NOOPT-") || starts_with(name, "OPT-") ||
        (starts_with(name, "PM6-D3") && name != "PM6-D3"))
      continue;
    const bool taken = at(allkey, w.first) == ' ';
    if (!k) {
      if (!taken) continue;  // left over: reported as unrecognised
      const std::string hint = likely_keywords(name);
      return refuse(files::printable(std::string(name)) + " is not a keyword" +
                    (hint.empty() ? "" : "; did you mean " + hint + "?"));
    }
    if (!check_value(w, *k)) return false;
    // a correction left over is reported as unrecognised
    if (taken && std::find(std::begin(corrections), std::end(corrections), k->name) != std::end(corrections) &&
        std::find(pm6.begin(), pm6.end(), k->name) == pm6.end())
      pm6.push_back(k->name);
  }
  if (pm6.size() > 1) return refuse("Keywords " + listed(pm6, " and ") + " cannot be used together: choose one PM6 correction");
  return true;
}

std::vector<std::string> glossary_of(std::string_view keywords) {
  char dir[] = "/tmp/karvo_glossary_XXXXXX";
  std::vector<std::string> lines;
  if (mkdtemp(dir) == nullptr) return lines;
  const std::string out = std::string(dir) + "/glossary.out";
  using namespace molkst_c;
  karerr = false;
  numcal = 2;
  natoms = numat = 3;
  old_chrge = 0;
  keywrd = fixed(" " + std::string(keywords), 241);
  if (files::open_unit(chanel_c::iw, out, "replace") == 0) {
    method_flags();
    wrtkey();
    files::close_unit(chanel_c::iw);
    std::ifstream in(out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  std::remove(out.c_str());
  rmdir(dir);
  karerr = false;
  return lines;
}

}  // namespace karvo
