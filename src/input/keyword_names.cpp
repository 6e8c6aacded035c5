// The keywords as users write them, and the checks of the keyword line's
// words against them: names taken for another keyword, values that do not
// read or lie outside their range, brackets that do not close.
#include "input/keyword_names.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

#include "geometry/elemts_c.h"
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
constexpr double none_below = KeywordName{}.lowest;
constexpr double none_above = KeywordName{}.highest;

const std::vector<KeywordName> names = {
    {"MNDO"}, {"AM1"}, {"PM3"}, {"MNDOD"}, {"PM6"}, {"PM7", 0, V::text}, {"PM7-TS"}, {"SPARKLE", 6}, {"RM1"}, {"PM5"},
    {"BIRADICAL", 5}, {"EXCITED", 5}, {"VELOCITY", 4}, {"GEO-OK"},
    {"PM6-D", 0, V::text, "", none_below, "PM6-D or PM6-D(atom list)"},
    {"PM6-DH+", 0, V::text, "", none_below, "PM6-DH+ or PM6-DH+(atom list)"},
    {"PM6-DH2X", 0, V::text, "", none_below, "PM6-DH2X or PM6-DH2X(atom list)"},
    {"PM6-D2X", 0, V::text, "", none_below, "PM6-D2X or PM6-D2X(atom list)"}, {"PM6-D3", 0, V::text},
    {"PM6-DH2", 0, V::text, "", none_below, "PM6-DH2 or PM6-DH2(atom list)"},
    {"PM6-H", 0, V::text, "", none_below, "PM6-H or PM6-H(atom list)"}, {"AIGIN"}, {"ESR"}, {"NOMM"}, {"MMOK"},
    {"CIS"}, {"CISD"}, {"CISDT"}, {"SINGLET", 4}, {"DOUBLET", 4}, {"TRIPLET", 4}, {"QUARTET", 4}, {"QUINTET", 4},
    {"SEXTET", 4}, {"SEPTET", 4}, {"OCTET", 4}, {"NONET", 4}, {"COSCCH"},
    {"FIELD", 0, V::text, "FIELD=(1.0,0.5,0)", none_below, "FIELD=(x,y,z)"}, {"NOREOR"}, {"INVERT"}, {"ESP"},
    {"NSURF", 0, V::integer, "NSURF=2", 1}, {"SCALE", 0, V::real, "SCALE=1.4", 0, "", 10, true},
    {"SCINCR", 0, V::real, "SCINCR=0.2", 0, "", 10, true}, {"SLOPE", 0, V::real, "SLOPE=1.4", 0, "", none_above, true}, {"PDBOUT"},
    {"XENO", 0, V::text, "XENO=(6,0,0,0,PHENYL)", none_below, "XENO=(nC,nN,nO,nS,name;...)"}, {"CHARGES"}, {"RESEQ"},
    {"START_RES", 0, V::text, "START_RES=(1)", none_below, "START_RES=(n1 n2 ...)"},
    {"CHAINS", 5, V::text, "CHAINS=(AB)", none_below, "CHAINS=(letters)"}, {"GEOCHK"}, {"LEWIS"},
    {"SETPI", 0, V::text, "SETPI=BONDS.TXT", none_below, "SETPI=file"}, {"PDB", 0, V::text, "", none_below, "PDB or PDB(txt)"}, {"VORLAN", 3}, {"RAPID"},
    {"PINOUT"}, {"REORTH"}, {"RE-LOCAL", 0, V::integer_opt, "", 0},
    {"GEO_REF", 0, V::text, "GEO_REF=\"/runs/ref.arc\"", none_below, "GEO_REF=\"file\""}, {"CONNOLLY", 6}, {"ESPRST"},
    {"UHF"}, {"RHF"}, {"STATIC"}, {"SETUP", 0, V::text}, {"MAX"}, {"COSWRT"}, {"OLDCAV"}, {"SYMMETRY", 4}, {"SYM"},
    {"POLAR", 0, V::text, "", none_below, "POLAR or POLAR(options)"}, {"RESIDUES", 4}, {"NORES"},
    {"SITE", 0, V::text, "SITE=(COOH,NH3)", none_below, "SITE=(groups)"}, {"NOOPT"}, {"OPT"},
    {"P", 0, V::text, "P=2.5", none_below, "P=n.nn or P=n.nnGP"}, {"CUBE"},
    {"ESPGRID", 0, V::integer, "ESPGRID=10"}, {"CHARGE", 0, V::integer, "CHARGE=-2"},
    {"C.I.", 0, V::text, "C.I.=2", none_below, "C.I.=n or C.I.=(n1,n2)"},
    // MICROS without its count: the C.I. says so and passes over the block.
    {"MICROS", 0, V::integer_opt, "MICROS=3", 1, "MICROS=n"},
    {"OPEN", 0, V::text, "OPEN(2,2)", none_below, "OPEN(n1,n2)"}, {"MS", 0, V::half, "MS=1", none_below, "MS=n"},
    {"ROOT", 0, V::text, "ROOT=2", none_below, "ROOT=n"}, {"EPS", 0, V::eps, "EPS=4.8", none_below, "EPS=n.nn or EPS=CRSDEF", 1000}, {"PKA"},
    {"COSMO", 0, V::none, "COSMO EPS=78.4"}, {"DIPL", 0, V::real, "DIPL=1"}, {"RSOLV", 0, V::real, "RSOLV=1.3", 0, "", 5},
    {"DELSC", 0, V::real, "DELSC=3"}, {"DISEX", 0, V::real, "DISEX=2", 0, "", none_above, true}, {"N**2", 0, V::real, "N**2=1.8"},
    {"NSPA", 0, V::integer, "NSPA=92", 1}, {"ROTX", 0, V::integer, "ROTX=4"},
    {"STEP1", 0, V::real, "STEP1=0.1 POINT1=3"}, {"STEP2", 0, V::real, "STEP2=0.1 POINT2=3"},
    {"STEP", 0, V::real, "STEP=0.1 POINT=5"}, {"MERS", 0, V::text, "MERS=(2,1,1)", none_below, "MERS=(n1,n2,n3)"},
    {"POINT1", 0, V::integer, "POINT1=3 STEP1=0.1", 1},
    {"POINT2", 0, V::integer, "POINT2=3 STEP2=0.1", 1},
    {"POINT", 0, V::integer, "POINT=5 STEP=0.1", 1}, {"KINETIC", 4, V::real, "KINETIC=5"},
    {"IRC", 0, V::text, "IRC=1", none_below, "IRC or IRC=n"}, {"DRC", 0, V::real_opt, "DRC=10"},
    {"EXTERNAL", 0, V::text, "EXTERNAL=/data/p.txt", none_below, "EXTERNAL=file"},
    {"PARAMS", 0, V::text, "PARAMS=/jobs/p.txt", none_below, "PARAMS=file"}, {"AIDER"}, {"PARASOK"}, {"DIPOLE"},
    {"DEN", 0, V::real, "DEN=2", 0, "", none_above, true}, {"DIPX", 0, V::real, "DIPX=1.5"}, {"DIPY", 0, V::real, "DIPY=1.5"},
    {"DIPZ", 0, V::real, "DIPZ=1.5"}, {"CCDC"}, {"JCTC"}, {"EIGINV"}, {"NONR"}, {"SNAP"}, {"PULAY"}, {"CAMP"},
    {"KING"}, {"LET"}, {"OLDGEO"}, {"OLDFPC"}, {"PRECISE", 4}, {"NOANCI"}, {"DFP"}, {"XYZ"}, {"RESTART"}, {"RSCAL"},
    {"SYMAVG"}, {"STO3G"}, {"FORCE"}, {"FORCETS"}, {"BFGS"}, {"LBFGS"}, {"EF"}, {"TS"}, {"NOSYM"}, {"SMOOTH"},
    {"AUTOSYM"}, {"1SCF"}, {"SIGMA"}, {"NLLSQ"}, {"SADDLE"}, {"0SCF"}, {"QPMEP"}, {"NEWGEO"}, {"BIGSCF"},
    {"WILLIAMS", 6}, {"INT"}, {"PECI"}, {"T", 0, V::time, "T=10M", 0, "T=n.nn[S,M,H,D,W]", none_above, true},
    {"DUMP", 0, V::time, "DUMP=100", 0, "DUMP=n.nn[S,M,H,D,W]", none_above, true},
    {"CYCLES", 0, V::integer, "CYCLES=10", 0},
    {"BIGCYCLES", 0, V::integer, "BIGCYCLES=2", 1},
    {"ALT_A", 0, V::text, "ALT_A=B", none_below, "ALT_A=letter or digit"},
    {"ALT_R", 0, V::text, "ALT_R=C", none_below, "ALT_R=letter or digit"},
    {"VDWM", 0, V::text, "VDWM(C=1.8)", none_below, "VDWM(symbol=radius;...)"},
    {"VDW", 0, V::vdw, "VDW(C:1.8;H:1.2)", none_below, "VDW(symbol:radius;...)"},
    {"METAL", 0, V::text, "METAL=(ZN,FE)", none_below, "METAL=(symbols)"},
    {"CVB", 0, V::text, "CVB(1:2) VORLAN", none_below, "CVB(n1:n2;...)"},
    {"TRANS", 0, V::integer_opt, "TRANS=1", 0},
    {"MEP", 0, V::integer, "MEP=1", 1, "MEP=1 or MEP=2", 2}, {"IUPD", 0, V::integer, "IUPD=2", 0, "", 2},
    {"HESS", 0, V::integer, "HESS=1"}, {"MODE", 0, V::integer, "MODE=2", 1},
    {"RECALC", 0, V::integer, "RECALC=5", 1}, {"RMAX", 0, V::real, "RMAX=4", 0, "", none_above, true},
    {"RMIN", 0, V::real, "RMIN=0.1", 0, "", none_above, true}, {"DDMAX", 0, V::real, "DDMAX=0.5", 0, "", none_above, true}, {"DDMIN", 0, V::real, "DDMIN=0.01", 0, "", none_above, true},
    {"DMAX", 0, V::real, "DMAX=0.2", 0, "", none_above, true}, {"OMIN", 0, V::real, "OMIN=0.8"}, {"GNORM", 0, V::real, "GNORM=0.1", 0},
    {"DELTA", 0, V::real, "DELTA=0.001", 0, "", none_above, true}, {"BAR", 0, V::real, "BAR=0.1", 0, "", none_above, true}, {"SLOG", 0, V::real_opt, "SLOG=0.1", 0, "", none_above, true},
    {"RELSCF", 0, V::real, "RELSCF=0.1", 0, "", none_above, true}, {"SCFCRT", 0, V::real, "SCFCRT=1.D-8", 0, "", none_above, true}, {"SHIFT", 0, V::real, "SHIFT=20", -1000, "", 1000},
    {"FILL", 0, V::integer, "FILL=2", 1}, {"ITRY", 0, V::integer, "ITRY=100", 1},
    {"DAMP", 0, V::real, "DAMP=0.3", 0, "", none_above, true}, {"CUTOFF", 0, V::real, "CUTOFF=9", 0, "", none_above, true}, {"CUTOF2", 0, V::real, "CUTOF2=8", 0, "", none_above, true},
    {"CUTOF1", 0, V::real, "CUTOF1=7", 0, "", none_above, true}, {"CUTOFP", 0, V::real, "CUTOFP=25", 0, "", none_above, true},
    {"NLMO", 0, V::integer, "NLMO=40", 1}, {"RELTHR", 0, V::real, "RELTHR=2", 0, "", none_above, true},
    {"THRESH", 0, V::real, "THRESH=1E-8", 0, "", none_above, true}, {"NOUPD"}, {"NOMALUN", 6}, {"NODIRECT"}, {"SEMIDIRECT"},
    {"CUTOFS", 0, V::real, "CUTOFS=7", 0, "", none_above, true}, {"RE-LOC", 0, V::integer_opt, "RE-LOC=5", 0},
    {"PRTINT"}, {"AUX", 0, V::aux, "", none_below, "AUX or AUX(n,COMP,MOS=n,PRECISION=n,V0)"}, {"KARVO"},
    {"NOINTER", 5}, {"ISOTOPE"}, {"DENOUT", 0, V::integer_opt, "DENOUT=2", 0}, {"DENOUTF"}, {"OLDENS"}, {"CIOSCI"}, {"ENPART", 0, V::text, "", none_below, "ENPART or ENPART(n1,n2,...)"},
    {"NOXYZ"}, {"GRADIENTS", 4}, {"MINI"}, {"VECTORS", 3, V::text, "", none_below, "VECTORS or VECTORS(n1,n2)"}, {"EIGEN"}, {"CARTAB"}, {"CHARST"}, {"DCART"},
    {"DERI1"}, {"DERI2"}, {"DERITR"}, {"DERIV"}, {"DERNVO"}, {"MAKVEC"}, {"DIIS"}, {"FLEPO"}, {"FMAT"}, {"DFORCE"},
    {"HCORE"}, {"MOLDAT"}, {"FREQCY"}, {"ITER"}, {"LINMIN"}, {"MOLSYM"}, {"SYMOIR"}, {"GROUP"}, {"SYMTRZ"},
    {"DENSITY", 4}, {"SPIN"}, {"PRNT", 0, V::integer, "PRNT=2", 0, "", 5}, {"DEP"}, {"TIMES"}, {"BONDS"},
    {"ALLBONDS", 5, V::none, "ALLBONDS VORLAN"}, {"SYBYL"}, {"FOCK"}, {"LARGE", 0, V::integer_opt, "", none_below, "LARGE or LARGE=n"}, {"LOG"}, {"NOLOG"},
    {"AIGOUT"}, {"GRAPH", 4}, {"GRAPHF"}, {"1ELECTRON", 5}, {"INTERP"}, {"SUPER"}, {"ALLVEC"},
    {"H-PRIORITY", 6, V::real_opt, "H-PRIORITY=0.1", 0, "H-PRIORITY or H-PRIORITY=n.nn", none_above, true},
    {"X-PRIORITY", 6, V::real_opt, "X-PRIORITY=0.1", 0, "X-PRIORITY or X-PRIORITY=n.nn", none_above, true},
    {"T-PRIORITY", 6, V::real_opt, "T-PRIORITY=0.1 DRC", 0, "T-PRIORITY or T-PRIORITY=n.nn", none_above, true}, {"COMPFG"}, {"MECI"},
    {"HESSIAN", 0, V::none, "HESSIAN EF"}, {"LOCALIZE", 5}, {"MULLIKEN", 6}, {"PI"}, {"ECHO"}, {"DEBUG"}, {"POTWRT"},
    {"PMEP", 0, V::none, "PMEP AM1"}, {"PMEPR", 0, V::none, "PMEPR AM1"}, {"PRTMEP"}, {"MINMEP"}, {"PL"}, {"POPS"},
    {"BCC"}, {"Z", 0, V::integer, "Z=2", 1}, {"EIGS"}, {"HYPERFINE", 6},
    {"THERMO", 0, V::text, "", none_below, "THERMO or THERMO(t1,t2,step)"},
    {"K", 0, V::text, "K=(0.1,2)", none_below, "K=(step,atoms)"}, {"COORD"}, {"SIZE"}, {"NODIIS"}, {"ROT"},
};

// What the keywords do whose glossary line does not say.
struct About {
  std::string_view name, text;
};
const About abouts[] = {
    {"CCDC", "Accepted and passed over: it changes nothing"},
    {"JCTC", "Accepted and passed over: it changes nothing"},
    {"MAX", "Accepted and passed over: it changes nothing"},
    {"COSWRT", "With EPS=, writes the COSMO surface, its segments and their charges to <job>.cos"},
    {"OLDCAV", "Accepted and passed over: the COSMO cavity is built as without it"},
    {"EPS", "Switches on COSMO solvation with the dielectric constant of the solvent (water: EPS=78.4); "
            "EPS=CRSDEF gives the conductor-like screening of a dielectric of 1"},
    {"DIPL", "Accepted and passed over: it changes nothing"},
    {"RSOLV", "With EPS=, the radius of a solvent molecule in angstroms (1.3 without it; below 0.5 taken as 0.5)"},
    {"DELSC", "Accepted and passed over: it changes nothing"},
    {"DISEX", "With EPS=, the distance factor within which two COSMO segments interact through their fine points "
              "rather than as point charges (4 without it)"},
    {"NSPA", "With EPS=, the number of COSMO surface segments per atom (42 without it; rounded to 10 m**2 + 2 or "
             "30 m**2 + 2)"},
    {"ROTX", "Accepted and passed over: it changes nothing"},
    {"ALLBONDS", "Needs VORLAN: prints all the significant bond orders of the localized orbitals; without VORLAN "
                 "it is reported as unrecognised"},
    {"LARGE", "Prints more: orbitals, matrices and working; in a reaction path LARGE=n prints every n-th point, "
              "LARGE=-n every n-th point with its table"},
};

// The values of keywords whose range the program itself enforces or
// explains, in words for the keyword list.
const About value_notes[] = {
    {"EPS", "a number from 1 (a vacuum: below it the job ends) to 1000 (beyond it the screening is that of a "
            "conductor within 0.15%), or CRSDEF"},
    {"SCALE", "a number above 0 and at most 10 (beyond 10 van der Waals radii the potential is that of the dipole "
              "alone)"},
    {"SCINCR", "a number above 0 and at most 10"},
    {"RSOLV", "a number from 0 to 5 A (below 0.5 taken as 0.5; no solvent molecule is larger)"},
    {"N**2", "a number, at least 0 (below it the job ends)"},
    {"ESPGRID", "a whole number from 2 to 100, or -100 (others end the job)"},
    {"HESS", "a whole number from 0 to 3 (others end an eigenvector-following job)"},
    {"OMIN", "a number from 0 to 1 (others end an eigenvector-following job)"},
    {"GNORM", "a number, at least 0 (below 0.01 taken as 0.01 without LET)"},
    {"TRANS", "a whole number, at least 0, below the number of vibrations (the thermo calculation keeps one)"},
    {"SHIFT", "a number from -1000 to 1000 eV (a shift beyond 1000 eV lies far beyond every valence orbital energy)"},
    {"LARGE", "a whole number (LARGE=0 taken as LARGE=1 in a reaction path)"},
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
    // "GNORM= 0.1" is one word, "CHARGE= 1SCF" two: a keyword is no value
    if (!w.empty() && (next.text[0] == '=' || (w.back().text.back() == '=' && !find_name(name_part(next.text))))) {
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
  const std::string form = k ? " as " + keyword_form(*k) : "";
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
    // the symbol, then its radius after ":" or "=" or straight after it
    std::size_t s = 0;
    while (s < item.size() && std::isalpha(static_cast<unsigned char>(item[s]))) ++s;
    const std::string symbol = item.substr(0, s);
    const std::string value = item.substr(s < item.size() && (item[s] == ':' || item[s] == '=') ? s + 1 : s);
    const std::string head = "Keyword " + files::printable(text) + ": ";
    if (!written_number(value))
      return refuse(head + "the radius of " + files::printable(symbol) + " is not a number; write it as " + keyword_form(k));
    const double r = reada(value, 1);
    if (!std::isfinite(r))
      return refuse(head + "the radius of " + files::printable(symbol) + " is not finite; write it as " + keyword_form(k));
    if (r <= 0.0)
      return refuse(head + "the radius of " + files::printable(symbol) + " must be above 0; write it as " + keyword_form(k));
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
    bool ok = (first && written_whole(item)) || starts_with(name, "COMP") || name == "V0" ||
              (numbered && item[name.size()] == '=' && written_whole(value));
    first = false;
    const std::string number = numbered ? value : item;
    if (ok && std::fabs(reada(number, 1)) > whole_limit)
      return refuse("Keyword " + files::printable(text) + ": " + files::printable(number) + " must be from -" +
                    std::to_string(whole_limit) + " to " + std::to_string(whole_limit) + "; write it as " + keyword_form(k));
    if (ok) continue;
    std::string hint;
    if (!numbered && !written_whole(item)) {
      hint = closest(name, aux_options, [](std::string_view o) { return o; }, [](std::string_view) { return 0; });
      if (!hint.empty()) hint = " (did you mean " + hint + "?)";
    }
    return refuse("Keyword " + files::printable(text) + ": " + files::printable(item) + " is not an option of AUX" + hint +
                  "; write it as " + keyword_form(k));
  }
  return true;
}

// The bounds of a number when its keyword gives none.
constexpr double unbounded = 1.0e300;

std::string bound_text(double x) {
  char b[32];
  if (x == std::floor(x) && std::fabs(x) < 1.0e15)
    std::snprintf(b, sizeof b, "%.0f", x);
  else
    std::snprintf(b, sizeof b, "%g", x);
  return b;
}

// One number of a keyword value: how it is written and where it lies.
struct Number {
  enum Kind { real, whole, half, time } kind = real;
  double lowest = -unbounded, highest = unbounded;
  bool above = false;  // lowest itself is refused
};

Number real(double lowest = -unbounded, double highest = unbounded) { return {Number::real, lowest, highest, false}; }
Number positive(double highest = unbounded) { return {Number::real, 0.0, highest, true}; }
Number whole(double lowest = -unbounded, double highest = unbounded) { return {Number::whole, lowest, highest, false}; }

// The range of a number in words ("at least 1", "from 1 to 1000"); empty
// when it has none.
std::string range_text(const Number& n) {
  const bool low = n.lowest > -unbounded, high = n.highest < unbounded;
  const std::string l = bound_text(n.lowest), h = bound_text(n.highest);
  if (low && high) return n.above ? "above " + l + " and at most " + h : "from " + l + " to " + h;
  if (low) return (n.above ? "above " : "at least ") + l;
  if (high) return "at most " + h;
  return "";
}

// What is wrong with the written number v, as "is not a number" or "must
// be at least 1"; empty when nothing is.
std::string number_fault(const std::string& v, const Number& n) {
  const bool counted = n.kind == Number::whole;
  if (counted ? !written_whole(v) : !written_number(v, n.kind == Number::time))
    return counted ? "is not a whole number" : "is not a number";
  const double x = reada(v, 1);
  if (!std::isfinite(x)) return "is not finite";
  if (n.kind == Number::half && 2.0 * x != std::round(2.0 * x)) return "is not a whole number or a half";
  if (counted || n.kind == Number::half) {
    // a whole number is read with nint: beyond its range it would be cut
    constexpr double most = whole_limit;
    if (std::fabs(x) > most) {
      const Number within{n.kind, std::max(n.lowest, -most), std::min(n.highest, most), n.above};
      return "must be " + range_text(within);
    }
  }
  if (x < n.lowest || (n.above && x <= n.lowest))
    return (n.above ? "must be above " : "must be at least ") + bound_text(n.lowest);
  if (x > n.highest) return "must be at most " + bound_text(n.highest);
  return "";
}

// The number of a keyword of the tables.
Number number_of(const KeywordName& k) {
  Number n{Number::real, k.lowest, k.highest, k.above};
  if (k.value == V::integer || k.value == V::integer_opt) n.kind = Number::whole;
  if (k.value == V::half) n.kind = Number::half;
  if (k.value == V::time) n.kind = Number::time;
  return n;
}

// A keyword value under check: the word as written, the form to write it
// in, the text after the name, and what its numbers are called in messages
// ("value", "value of E" for an option).
struct Value {
  std::string shown, form, rest, called = "value";
  bool refuse_with(const std::string& what) const {
    return refuse("Keyword " + shown + ": " + what + "; write it as " + form);
  }
  bool needs_value() const { return refuse("Keyword " + shown + " needs a value; write it as " + form); }
};

// "the value", "the second value", "value 12".
std::string named(const Value& v, std::size_t i, std::size_t count) {
  static const char* const words[] = {"first", "second", "third", "fourth", "fifth",
                                      "sixth", "seventh", "eighth", "ninth", "tenth"};
  if (count == 1) return "the " + v.called;
  if (i < 10) return std::string("the ") + words[i] + " " + v.called;
  return v.called + " " + std::to_string(i + 1);
}

// The numbers of a value, each against its spec (the last spec serves the
// numbers beyond it).
bool check_numbers(const Value& v, const std::vector<std::string>& items, const std::vector<Number>& spec) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string f = number_fault(items[i], spec[std::min(i, spec.size() - 1)]);
    if (!f.empty()) return v.refuse_with(named(v, i, items.size()) + " " + f);
  }
  return true;
}

std::vector<std::string> split(const std::string& list, std::string_view separators = ",") {
  std::vector<std::string> items;
  std::size_t p = 0;
  for (;;) {
    const std::size_t e = list.find_first_of(separators, p);
    items.push_back(list.substr(p, e == std::string::npos ? std::string::npos : e - p));
    if (e == std::string::npos) return items;
    p = e + 1;
  }
}

// The list inside "(...)" (after "=" where `equals` allows it, without it
// where `plain` does): false when rest is not written so.
bool bracketed(const std::string& rest, bool plain, bool equals, std::string& list) {
  std::size_t open = std::string::npos;
  if (plain && !rest.empty() && rest[0] == '(') open = 0;
  if (equals && rest.size() > 1 && rest[0] == '=' && rest[1] == '(') open = 1;
  if (open == std::string::npos || rest.back() != ')') return false;
  list = rest.substr(open + 1, rest.size() - open - 2);
  return list.find_first_of("()") == std::string::npos;
}

// Numbers in brackets: `least` to `most` of them.
bool check_list(const Value& v, bool plain, bool equals, std::size_t least, std::size_t most,
                const std::vector<Number>& spec) {
  std::string list;
  if (!bracketed(v.rest, plain, equals, list)) return v.refuse_with("the values must be written in brackets");
  const std::vector<std::string> items = split(list);
  if (items.size() < least || items.size() > most) {
    const std::string n = least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    return v.refuse_with(n + (most == 1 ? " value" : " values") + " must be given in the brackets");
  }
  return check_numbers(v, items, spec);
}

// The rules of the keywords whose values have forms of their own.

bool check_ci(const Value& v) {
  // C.I. without "=": the C.I. check of the glossary says how to write it
  if (v.rest.empty() || v.rest[0] != '=') return true;
  if (v.rest.size() > 1 && v.rest[1] == '(') return check_list(v, false, true, 2, 2, {whole(), whole(0)});
  return check_numbers(v, {v.rest.substr(1)}, {whole()});
}

bool check_open(const Value& v) {
  if (v.rest.empty()) return v.needs_value();
  return check_list(v, true, false, 2, 2, {whole(1)});
}

bool check_root(const Value& v) {
  if (v.rest.size() < 2 || v.rest[0] != '=') return v.needs_value();
  const std::string t = v.rest.substr(1);
  // a root of a symmetry: one digit, then the label (a letter and at most
  // three more characters, one digit at most: E2G, A1', PIU).  A number in
  // exponent form (1E30) is a number, and no label.
  if (t.size() >= 2 && t[0] >= '1' && t[0] <= '9' && t[1] >= 'A' && t[1] <= 'Z') {
    bool label = t.size() <= 5;
    int digits = 0;
    for (std::size_t i = 2; i < t.size(); ++i) {
      label = label && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '\'' || t[i] == '"');
      digits += std::isdigit(static_cast<unsigned char>(t[i])) ? 1 : 0;
    }
    if (label && digits <= 1) return true;
    if (t[1] != 'E' || digits <= 1)
      return v.refuse_with("the value is neither a whole number nor a digit and a symmetry label");
  }
  return check_numbers(v, {t}, {whole(1)});
}

// A field of 10 V/A moves the levels of a molecule by some 10 eV across an
// angstrom: beyond it the SCF describes no state of the molecule.
constexpr double strongest_field = 10.0;

bool check_field(const Value& v) {
  if (v.rest.empty()) return v.needs_value();
  return check_list(v, true, true, 1, 3, {real(-strongest_field, strongest_field)});
}

bool check_thermo(const Value& v) {
  if (v.rest.empty()) return true;
  if (!check_list(v, true, true, 1, 3, {whole(1), whole(), whole(1)})) return false;
  std::string list;
  bracketed(v.rest, true, true, list);
  const std::vector<std::string> t = split(list);
  if (t.size() >= 2 && reada(t[1], 1) < reada(t[0], 1))
    return v.refuse_with("the upper temperature must not be below the lower");
  return true;
}

bool check_mers(const Value& v) {
  if (v.rest.size() < 2 || v.rest[0] != '=') return v.needs_value();
  const std::vector<Number> units = {whole(0, 999)};
  if (v.rest[1] == '(') return check_list(v, false, true, 1, 3, units);
  const std::vector<std::string> items = split(v.rest.substr(1));
  if (items.size() > 3) return v.refuse_with("1 to 3 values must be given");
  return check_numbers(v, items, units);
}

bool check_k(const Value& v) {
  if (v.rest.empty()) return true;  // K alone is left over: reported as unrecognised
  if (v.rest.size() < 2 || v.rest[0] != '=') return v.needs_value();
  const std::vector<Number> spec = {positive(), whole(1)};
  if (v.rest[1] == '(') return check_list(v, false, true, 1, 2, spec);
  const std::vector<std::string> items = split(v.rest.substr(1));
  if (items.size() > 2) return v.refuse_with("1 or 2 values must be given");
  return check_numbers(v, items, spec);
}

bool check_irc(const Value& v) {
  if (v.rest.empty()) return true;
  if (v.rest.size() < 2 || v.rest[0] != '=') return v.needs_value();
  std::string n = v.rest.substr(1);
  if (n.size() > 1 && n.back() == '*') n.pop_back();  // IRC=n*: both directions
  return check_numbers(v, {n}, {whole()});
}

bool check_pressure(const Value& v) {
  if (v.rest.empty()) return true;  // P alone is left over: reported as unrecognised
  if (v.rest.size() < 2 || v.rest[0] != '=') return v.needs_value();
  std::string x = v.rest.substr(1);
  for (std::string_view unit : {"GPA", "GP"})
    if (x.size() > unit.size() && x.compare(x.size() - unit.size(), unit.size(), unit) == 0) {
      x.erase(x.size() - unit.size());
      break;
    }
  return check_numbers(v, {x}, {real()});
}

bool check_vectors(const Value& v) {
  if (v.rest.empty()) return true;
  std::string list;
  if (!bracketed(v.rest, true, true, list)) return v.refuse_with("the values must be written in brackets");
  const std::vector<std::string> items = split(list, ",:");
  if (items.size() > 2) return v.refuse_with("1 or 2 values must be given in the brackets");
  return check_numbers(v, items, {whole(0)});
}

bool check_enpart(const Value& v) {
  if (v.rest.empty()) return true;
  if (v.rest[0] == '(' && v.rest.back() != ')') return true;  // ENPART says so itself
  return check_list(v, true, false, 1, 10, {whole(1)});
}

// POLAR(...): NAME=value options, E=(energies) among them.
constexpr double highest_photon_energy = 100.0;
bool check_polar(const Value& v) {
  if (v.rest.empty()) return true;
  if (v.rest[0] != '(' || v.rest.back() != ')') return v.refuse_with("the options must be written in brackets");
  const std::string list = v.rest.substr(1, v.rest.size() - 2);
  static constexpr std::string_view options[] = {"E", "BETA", "GAMMA", "IWFLB", "MAXITU", "MAXITA", "BTOL", "TOL"};
  std::size_t p = 0;
  while (p <= list.size()) {
    // the option runs to the next comma outside brackets
    std::size_t e = p;
    for (int depth = 0; e < list.size() && (depth > 0 || list[e] != ','); ++e) depth += list[e] == '(' ? 1 : list[e] == ')' ? -1 : 0;
    const std::string item = list.substr(p, e - p);
    p = e + 1;
    const std::size_t eq = item.find('=');
    const std::string name = item.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
    const bool known = std::find(std::begin(options), std::end(options), name) != std::end(options);
    if (!known || value.empty()) {
      std::string hint;
      if (!known) hint = closest(name, options, [](std::string_view o) { return o; }, [](std::string_view) { return 0; });
      return v.refuse_with(files::printable(item) + " is not an option of POLAR" +
                           (hint.empty() ? "" : " (did you mean " + hint + "?)"));
    }
    const Value option{v.shown, v.form, "=" + value, "value of " + name};
    if (name == "E") {
      // photon energies in eV, 0 for the static case; far beyond the
      // valence excitations (tens of eV) the response describes nothing
      // the method holds, and the printed fields overflow
      if (!check_list(option, false, true, 1, 1000, {real(0.0, highest_photon_energy)})) return false;
    } else {
      const Number n = name == "BTOL" || name == "TOL" ? positive() : name.rfind("MAXIT", 0) == 0 ? whole(1) : whole();
      if (!check_numbers(option, {value}, {n})) return false;
    }
  }
  return true;
}

// START_RES=(n1 n2 ...): whole numbers apart by blanks or commas, or joined
// by "-" (a sign may follow it).
bool check_start_res(const Value& v) {
  if (v.rest.size() < 3 || v.rest.compare(0, 2, "=(") != 0 || v.rest.back() != ')') return true;  // says so itself
  std::vector<std::string> numbers;
  for (const std::string& piece : split(v.rest.substr(2, v.rest.size() - 3), " ,")) {
    if (piece.empty()) continue;
    std::size_t p = 0;
    while (p < piece.size()) {
      std::size_t e = p + (piece[p] == '+' || piece[p] == '-' ? 1 : 0);
      while (e < piece.size() && piece[e] != '-') ++e;
      numbers.push_back(piece.substr(p, e - p));
      p = e + (e < piece.size() ? 1 : 0);
      if (e + 1 == piece.size()) numbers.emplace_back();  // a "-" at the end
    }
  }
  return check_numbers(v, numbers, {whole()});
}

// CVB(a:b;...): pairs of atom numbers.
bool check_cvb(const Value& v) {
  if (v.rest.empty() || v.rest[0] != '(' || v.rest.back() != ')') return true;  // CVB says so itself
  std::vector<std::string> numbers;
  for (const std::string& pair : split(v.rest.substr(1, v.rest.size() - 2), ";,")) {
    const std::vector<std::string> two = split(pair, ":");
    if (two.size() != 2) return true;  // CVB says what it expected
    numbers.insert(numbers.end(), two.begin(), two.end());
  }
  return check_numbers(v, numbers, {whole()});
}

// VDWM(symbol=radius;...), the radii above 0.
bool check_vdwm(const Value& v) {
  if (v.rest.empty() || v.rest[0] != '(' || v.rest.back() != ')') return v.refuse_with("the radii must be written in brackets");
  for (const std::string& item : split(v.rest.substr(1, v.rest.size() - 2), ";,:")) {
    if (item.empty()) continue;
    const std::size_t eq = item.find('=');
    const std::string symbol = item.substr(0, eq);
    const Value radius{v.shown, v.form, "", "radius of " + files::printable(symbol)};
    if (!check_numbers(radius, {eq == std::string::npos ? "" : item.substr(eq + 1)}, {positive()})) return false;
  }
  return true;
}

// PDB(symbol:number,...): the atomic numbers of the symbols of the file.
bool check_pdb(const Value& v) {
  if (v.rest.empty()) return true;
  if (v.rest[0] != '(' || v.rest.back() != ')') return v.refuse_with("the symbols must be written in brackets");
  for (const std::string& item : split(v.rest.substr(1, v.rest.size() - 2))) {
    const std::size_t colon = item.find(':');
    if (colon == std::string::npos) return true;  // the PDB reader says the keyword is incorrect
    const Value z{v.shown, v.form, "", "atomic number of " + files::printable(item.substr(0, colon))};
    if (!check_numbers(z, {item.substr(colon + 1)}, {whole(0, 107)})) return false;
  }
  return true;
}

// XENO=(c,n,o,s,name;...): the carbon, nitrogen, oxygen and sulfur atoms of
// each group, then its name.
bool check_xeno(const Value& v) {
  std::string list;
  if (!bracketed(v.rest, false, true, list)) return v.refuse_with("the groups must be written in brackets");
  for (const std::string& group : split(list, ";")) {
    std::vector<std::string> parts = split(group);
    if (parts.size() != 5 || parts[4].empty()) return v.refuse_with("each group is four counts of atoms and a name");
    parts.pop_back();
    if (!check_numbers(v, parts, {whole(0)})) return false;
  }
  return true;
}

// GEO_REF="file"c: the restraint constant c after the closing quotation mark.
bool check_geo_ref(const Value& v) {
  const std::size_t open = v.rest.find('"');
  const std::size_t close = open == std::string::npos ? open : v.rest.find('"', open + 1);
  if (close == std::string::npos || close + 1 == v.rest.size()) return true;  // the reference reader says so
  const Value c{v.shown, v.form, "", "constant after the file name"};
  return check_numbers(c, {v.rest.substr(close + 1)}, {real(0.0)});
}

// ALT_A=c, ALT_R=c: the one character of the PDB column that marks the
// alternative to keep.
bool check_alternative(const Value& v) {
  if (v.rest.size() < 2 || v.rest[0] != '=') return v.needs_value();
  const std::string c = v.rest.substr(1);
  if (c.size() != 1 || !std::isalnum(static_cast<unsigned char>(c[0])))
    return v.refuse_with("the value must be one letter or digit");
  return true;
}

// METAL=(symbols): the elements taken as fully ionised metals.
bool check_metal(const Value& v) {
  if (v.rest.empty()) return v.needs_value();
  std::string list;
  if (!bracketed(v.rest, true, true, list)) return v.refuse_with("the symbols must be written in brackets");
  const std::vector<std::string> symbols = split(list, ",;");
  for (const std::string& s : symbols) {
    bool element = false;
    for (int e = 1; e <= 83 && !element; ++e) element = !s.empty() && s == upper(trim_both(elemts_c::elemnt(e)));
    if (!element)
      return v.refuse_with(s.empty() ? "a symbol is missing" : files::printable(s) + " is not the symbol of an element");
  }
  return true;
}

struct Rule {
  std::string_view name;
  bool (*check)(const Value&);
  std::string_view values;  // in words, for the keyword list
};

const Rule rules[] = {
    {"C.I.", check_ci, "whole numbers: n or n1, the M.O.s of the active space, from 1 to 29; n2, the doubly filled levels among them, at least 0"},
    {"OPEN", check_open, "n1 electrons, at least 1, in n2 levels, at least 1"},
    {"ROOT", check_root, "a whole number, at least 1, or one digit and a symmetry label (ROOT=2B1U)"},
    {"FIELD", check_field, "1 to 3 components, from -10 to 10 V/A each (beyond 10 V/A the SCF describes no state of the molecule)"},
    {"THERMO", check_thermo, "whole numbers: t1 above 0 K (below 100 K taken as 100 K), t2 not below t1, step at least 1 K"},
    {"MERS", check_mers, "1 to 3 whole numbers, from 0 to 999"},
    {"K", check_k, "step above 0; atoms a whole number, at least 1"},
    {"IRC", check_irc, "a whole number (IRC=n* runs both directions)"},
    {"P", check_pressure, "a number, in N per mole (polymers) or N per square metre (solids), GP after it for gigapascals"},
    {"VECTORS", check_vectors, "1 or 2 whole numbers, at least 0"},
    {"ENPART", check_enpart, "1 to 10 whole numbers, at least 1"},
    {"POLAR", check_polar,
     "options E=(x,...) photon energies from 0 to 100 eV; BETA=n, GAMMA=n, IWFLB=n whole; MAXITU=n, MAXITA=n at least 1; "
     "BTOL=x, TOL=x above 0"},
    {"START_RES", check_start_res, "whole numbers (from -2 on)"},
    {"CVB", check_cvb, "pairs of whole atom numbers"},
    {"VDWM", check_vdwm, "radii above 0"},
    {"PDB", check_pdb, "atomic numbers from 0 to 107"},
    {"XENO", check_xeno, "counts of atoms, at least 0, and a name for each group"},
    {"ALT_A", check_alternative, "one letter or digit, as in the PDB file"},
    {"ALT_R", check_alternative, "one letter or digit, as in the PDB file"},
    {"METAL", check_metal, "symbols of elements up to Bi"},
    {"GEO_REF", check_geo_ref, "the restraint constant c, at least 0 kcal/mol/A**2 (3 without it)"},
};

const Rule* rule_of(const KeywordName& k) {
  for (const Rule& r : rules)
    if (r.name == k.name) return &r;
  return nullptr;
}

bool check_value(const Word& w, const KeywordName& k) {
  const std::string& t = w.text;
  const Value v{files::printable(t), keyword_form(k), t.substr(name_part(t).size())};
  switch (k.value) {
    case V::none:
      // a value given to a keyword that takes none would be dropped without a word
      if (!v.rest.empty() && (v.rest[0] == '=' || v.rest[0] == '('))
        return refuse("Keyword " + v.shown + ": " + std::string(k.name) + " takes no value; write it as " + v.form);
      return true;
    case V::text: {
      const Rule* r = rule_of(k);
      return r == nullptr || r->check(v);
    }
    case V::vdw:
      return check_vdw(t, k);
    case V::aux:
      return check_aux(t, k);
    default:
      break;
  }
  if (v.rest.empty() && (k.value == V::real_opt || k.value == V::integer_opt)) return true;
  if (v.rest.size() < 2 || v.rest[0] != '=') return v.needs_value();
  const std::string x = v.rest.substr(1);
  if (k.value == V::eps && x == "CRSDEF") return true;
  return check_numbers(v, {x}, {number_of(k)});
}

// A comma outside brackets that begins another keyword word, or that stands
// right after the keyword's name or a closing bracket: keywords are
// separated by blanks, and what follows the comma would be passed over
// ("XYZ,1SCF" runs an optimisation).  A comma inside a value is the value's
// own business (EPS=78,4 is not a number; MERS=2,1,1).
bool check_joined(const Word& w, const KeywordName* k) {
  if (w.text == "CAMP,KING") return true;  // the converger's own name for the pair
  const std::string& kw = molkst_c::keywrd;
  int depth = 0;
  for (int i = w.first; i <= w.last; ++i) {
    if (in_file_name(i)) continue;
    const char c = kw[i - 1];
    depth += c == '(' ? 1 : c == ')' && depth > 0 ? -1 : 0;
    if (c != ',' || depth > 0) continue;
    const std::string before = trim_both(sub(kw, w.first, i - 1));
    const std::string after = trim_both(sub(kw, i + 1, w.last));
    const std::string_view name = name_part(w.text);
    const bool after_name = before == name, after_bracket = !before.empty() && before.back() == ')';
    if ((after_name && (k || find_name(name_part(after)))) || after_bracket || find_name(name_part(after)))
      return refuse("Keyword " + files::printable(w.text) + ": the word is more than the keyword " +
                    files::printable(std::string(name)) +
                    "; keywords are separated by blanks, not by commas");
    return true;
  }
  return true;
}

// A word that begins with "(" or ",": a value in brackets parted from its
// keyword by a blank (THERMO (100,200)), or a keyword behind a comma; it was
// left over as unrecognised with no word on what was meant.
bool check_alone(const std::vector<Word>& words, std::size_t at) {
  const Word& w = words[at];
  if (w.text[0] != '(' && w.text[0] != ',') return true;
  const std::string text = files::printable(w.text);
  if (w.text[0] == ',')
    return refuse("Keyword word " + text + " begins with a comma; keywords are separated by blanks, not by commas");
  const std::string before = at > 0 ? words[at - 1].text : "";
  const KeywordName* k = before.find_first_of("=(") == std::string::npos ? find_name(before) : nullptr;
  if (!k || keyword_form(*k).find(std::string(k->name) + "(") == std::string::npos)
    return refuse("Keyword word " + text + " is no keyword: a value in brackets is written right after its keyword's name");
  return refuse("Keyword " + files::printable(before) + " " + text +
                ": a value in brackets is written right after the keyword's name, as " + files::printable(before) + text);
}

// The keywords that may be given more than once: each names one more file.
constexpr std::string_view repeatable[] = {"EXTERNAL", "PARAMS"};

// Whether two words of one keyword give the same value: the same text, or
// the same number written differently (CHARGE=1 and CHARGE=+1).
bool same_value(const std::string& a, const std::string& b) {
  const std::string x(a.substr(name_part(a).size())), y(b.substr(name_part(b).size()));
  if (x == y) return true;
  if (x.size() < 2 || y.size() < 2 || x[0] != '=' || y[0] != '=') return false;
  const std::string u = x.substr(1), v = y.substr(1);
  return written_number(u) && written_number(v) && reada(u, 1) == reada(v, 1);
}

// A keyword given twice with two values: the readers take the first and
// the second would be passed over without a word.
bool check_repeated(const std::vector<Word>& words, std::size_t at, const KeywordName& k) {
  if (std::find(std::begin(repeatable), std::end(repeatable), k.name) != std::end(repeatable)) return true;
  for (std::size_t b = 0; b < at; ++b) {
    const Word& w = words[b];
    if (w.text[0] == '+' || w.text[0] == '&' || find_name(name_part(w.text)) != &k) continue;
    if (same_value(w.text, words[at].text)) continue;
    return refuse("Keyword " + std::string(k.name) + " is given twice, as " + files::printable(w.text) + " and as " +
                  files::printable(words[at].text) + "; give it once, with the value meant");
  }
  return true;
}

}  // namespace

const std::vector<KeywordName>& keyword_names() { return names; }

std::string keyword_form(const KeywordName& k) {
  if (!k.form.empty()) return std::string(k.form);
  const std::string n(k.name);
  switch (k.value) {
    case V::real:
    case V::time:
    case V::eps: return n + "=n.nn";
    case V::integer: return n + "=n";
    case V::real_opt: return n + " or " + n + "=n.nn";
    case V::integer_opt: return n + " or " + n + "=n";
    default: return n;
  }
}

std::string_view keyword_example(const KeywordName& k) { return k.example.empty() ? k.name : k.example; }

std::string keyword_values(const KeywordName& k) {
  for (const About& a : value_notes)
    if (a.name == k.name) return std::string(a.text);
  const std::string range = range_text(number_of(k));
  const std::string within = range.empty() ? "" : ", " + range;
  switch (k.value) {
    case V::real:
    case V::real_opt: return "a number" + within;
    case V::integer:
    case V::integer_opt: return "a whole number" + within;
    case V::half: return "a whole number or a half" + within;
    case V::time: return "a time" + within + ", in seconds or with a unit S, M, H, D or W";
    case V::eps: return "a number" + within + ", or CRSDEF";
    case V::vdw: return "radii above 0";
    case V::aux: return "n, MOS=n and PRECISION=n whole numbers";
    case V::text:
      if (const Rule* r = rule_of(k)) return std::string(r->values);
      return "";
    default: return "";
  }
}

std::string_view keyword_about(const KeywordName& k) {
  for (const About& a : abouts)
    if (a.name == k.name) return a.text;
  return {};
}

bool known_keyword(std::string_view word) { return find_name(word) != nullptr; }

std::string likely_keywords(std::string_view word) {
  const std::string_view name = name_part(word);
  if (known_keyword(name)) return "";
  return closest(name, names, [](const KeywordName& k) { return k.name; }, [](const KeywordName& k) { return k.shortest; });
}

namespace {

// The atom flags and the D3 correction explain their own misuse.
bool own_words(std::string_view name) {
  return name.empty() || starts_with(name, "NOOPT-") || starts_with(name, "OPT-") ||
         (starts_with(name, "PM6-D3") && name != "PM6-D3");
}

}  // namespace

namespace {
// The last refusal of the word check, empty when it passed.
std::string word_refusal;
bool refuse_word(const std::string& text) {
  word_refusal = text;
  return refuse(text);
}
}  // namespace

bool keyword_values_check() {
  word_refusal.clear();
  if (const std::string f = take_keyword_line_fault(); !f.empty()) return refuse(f);
  const std::vector<Word> words = words_of(molkst_c::keywrd);
  for (std::size_t a = 0; a < words.size(); ++a) {
    const Word& w = words[a];
    if (w.text[0] == '+' || w.text[0] == '&') continue;
    const std::string_view name = name_part(w.text);
    const KeywordName* k = find_name(name);
    if (!check_brackets(w, k)) return false;
    if (!check_alone(words, a)) return false;
    if (own_words(name)) continue;
    if (!check_joined(w, k)) return false;
    if (k && !check_value(w, *k)) return false;
    if (k && !check_repeated(words, a, *k)) return false;
  }
  return true;
}

const std::string& keyword_words_refusal() { return word_refusal; }

bool keyword_words(const std::string& allkey) {
  word_refusal.clear();
  const std::string& kw = molkst_c::keywrd;
  std::vector<std::string_view> pm6;
  for (const Word& w : words_of(kw)) {
    if (w.text[0] == '+' || w.text[0] == '&') continue;
    const std::string_view name = name_part(w.text);
    if (own_words(name)) continue;
    const KeywordName* k = find_name(name);
    const bool taken = at(allkey, w.first) == ' ';
    if (!k) {
      if (!taken) continue;  // left over: reported as unrecognised
      const std::string hint = likely_keywords(name);
      return refuse_word(files::printable(std::string(name)) + " is not a keyword" +
                    (hint.empty() ? "" : "; did you mean " + hint + "?"));
    }
    // a correction left over is reported as unrecognised
    if (taken && std::find(std::begin(corrections), std::end(corrections), k->name) != std::end(corrections) &&
        std::find(pm6.begin(), pm6.end(), k->name) == pm6.end())
      pm6.push_back(k->name);
  }
  if (pm6.size() > 1) return refuse_word("Keywords " + listed(pm6, " and ") + " cannot be used together: choose one PM6 correction");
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
