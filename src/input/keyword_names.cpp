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
constexpr double none_below = KeywordName{}.lowest;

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
    {"NSURF", 0, V::real, "NSURF=2", none_below, "NSURF=n"}, {"SCALE", 0, V::real, "SCALE=1.4"},
    {"SCINCR", 0, V::real, "SCINCR=0.2"}, {"SLOPE", 0, V::real, "SLOPE=1.4"}, {"PDBOUT"},
    {"XENO", 0, V::text, "XENO=(A=ZN)", none_below, "XENO=(text)"}, {"CHARGES"}, {"RESEQ"},
    {"START_RES", 0, V::text, "START_RES=(1)", none_below, "START_RES=(n1 n2 ...)"},
    {"CHAINS", 5, V::text, "CHAINS=(AB)", none_below, "CHAINS=(letters)"}, {"GEOCHK"}, {"LEWIS"},
    {"SETPI", 0, V::text, "SETPI=BONDS.TXT", none_below, "SETPI=file"}, {"PDB", 0, V::text}, {"VORLAN", 3}, {"RAPID"},
    {"PINOUT"}, {"REORTH"}, {"RE-LOCAL"},
    {"GEO_REF", 0, V::text, "GEO_REF=\"/runs/ref.arc\"", none_below, "GEO_REF=\"file\""}, {"CONNOLLY", 6}, {"ESPRST"},
    {"UHF"}, {"RHF"}, {"STATIC"}, {"SETUP", 0, V::text}, {"MAX"}, {"COSWRT"}, {"OLDCAV"}, {"SYMMETRY", 4}, {"SYM"},
    {"POLAR", 0, V::text}, {"RESIDUES", 4}, {"NORES"},
    {"SITE", 0, V::text, "SITE=(COOH,NH3)", none_below, "SITE=(groups)"}, {"NOOPT"}, {"OPT"},
    {"P", 0, V::text, "P=2.5", none_below, "P=n.nn"}, {"CUBE"},
    {"ESPGRID", 0, V::real, "ESPGRID=10", none_below, "ESPGRID=n"}, {"CHARGE", 0, V::integer, "CHARGE=-2"},
    {"C.I.", 0, V::text, "C.I.=2", none_below, "C.I.=n or C.I.=(n1,n2)"},
    // MICROS without its count: the C.I. says so and passes over the block.
    {"MICROS", 0, V::real_opt, "MICROS=3", none_below, "MICROS=n"},
    {"OPEN", 0, V::text, "OPEN(2,2)", none_below, "OPEN(n1,n2)"}, {"MS", 0, V::real, "MS=1", none_below, "MS=n"},
    {"ROOT", 0, V::text, "ROOT=2", none_below, "ROOT=n"}, {"EPS", 0, V::eps, "EPS=4.8"}, {"PKA"},
    {"COSMO", 0, V::none, "COSMO EPS=78.4"}, {"DIPL", 0, V::real, "DIPL=1"}, {"RSOLV", 0, V::real, "RSOLV=1.3"},
    {"DELSC", 0, V::real, "DELSC=3"}, {"DISEX", 0, V::real, "DISEX=2"}, {"N**2", 0, V::real, "N**2=1.8"},
    {"NSPA", 0, V::integer, "NSPA=92", 1}, {"ROTX", 0, V::real, "ROTX=4", none_below, "ROTX=n"},
    {"STEP1", 0, V::real, "STEP1=0.1 POINT1=3"}, {"STEP2", 0, V::real, "STEP2=0.1 POINT2=3"},
    {"STEP", 0, V::real, "STEP=0.1 POINT=5"}, {"MERS", 0, V::text, "MERS=(2,1,1)", none_below, "MERS=(n1,n2,n3)"},
    {"POINT1", 0, V::real, "POINT1=3 STEP1=0.1", none_below, "POINT1=n"},
    {"POINT2", 0, V::real, "POINT2=3 STEP2=0.1", none_below, "POINT2=n"},
    {"POINT", 0, V::real, "POINT=5 STEP=0.1", none_below, "POINT=n"}, {"KINETIC", 4, V::real, "KINETIC=5"},
    {"IRC", 0, V::text, "IRC=1", none_below, "IRC or IRC=n"}, {"DRC", 0, V::real_opt, "DRC=10"},
    {"EXTERNAL", 0, V::text, "EXTERNAL=/data/p.txt", none_below, "EXTERNAL=file"},
    {"PARAMS", 0, V::text, "PARAMS=/jobs/p.txt", none_below, "PARAMS=file"}, {"AIDER"}, {"PARASOK"}, {"DIPOLE"},
    {"DEN", 0, V::real, "DEN=2"}, {"DIPX", 0, V::real, "DIPX=1.5"}, {"DIPY", 0, V::real, "DIPY=1.5"},
    {"DIPZ", 0, V::real, "DIPZ=1.5"}, {"CCDC"}, {"JCTC"}, {"EIGINV"}, {"NONR"}, {"SNAP"}, {"PULAY"}, {"CAMP"},
    {"KING"}, {"LET"}, {"OLDGEO"}, {"OLDFPC"}, {"PRECISE", 4}, {"NOANCI"}, {"DFP"}, {"XYZ"}, {"RESTART"}, {"RSCAL"},
    {"SYMAVG"}, {"STO3G"}, {"FORCE"}, {"FORCETS"}, {"BFGS"}, {"LBFGS"}, {"EF"}, {"TS"}, {"NOSYM"}, {"SMOOTH"},
    {"AUTOSYM"}, {"1SCF"}, {"SIGMA"}, {"NLLSQ"}, {"SADDLE"}, {"0SCF"}, {"QPMEP"}, {"NEWGEO"}, {"BIGSCF"},
    {"WILLIAMS", 6}, {"INT"}, {"PECI"}, {"T", 0, V::time, "T=10M", none_below, "T=n.nn[S,M,H,D,W]"},
    {"DUMP", 0, V::time, "DUMP=100", none_below, "DUMP=n.nn[S,M,H,D,W]"},
    {"CYCLES", 0, V::real, "CYCLES=10", none_below, "CYCLES=n"},
    {"BIGCYCLES", 0, V::real, "BIGCYCLES=2", none_below, "BIGCYCLES=n"},
    {"ALT_A", 0, V::text, "ALT_A=B", none_below, "ALT_A=letter"},
    {"ALT_R", 0, V::text, "ALT_R=C", none_below, "ALT_R=letter"},
    {"VDWM", 0, V::text, "VDWM(C=1.8)", none_below, "VDWM(symbol=radius;...)"},
    {"VDW", 0, V::vdw, "VDW(C:1.8;H:1.2)", none_below, "VDW(symbol:radius;...)"},
    {"METAL", 0, V::text, "METAL=(ZN,FE)", none_below, "METAL=(symbols)"},
    {"CVB", 0, V::text, "CVB(1:2) VORLAN", none_below, "CVB(n1:n2;...)"},
    {"TRANS", 0, V::real_opt, "TRANS=1", none_below, "TRANS or TRANS=n"},
    {"MEP", 0, V::real, "MEP=1", none_below, "MEP=1 or MEP=2"}, {"IUPD", 0, V::real, "IUPD=2", none_below, "IUPD=n"},
    {"HESS", 0, V::real, "HESS=1", none_below, "HESS=n"}, {"MODE", 0, V::real, "MODE=2", none_below, "MODE=n"},
    {"RECALC", 0, V::real, "RECALC=5", none_below, "RECALC=n"}, {"RMAX", 0, V::real, "RMAX=4"},
    {"RMIN", 0, V::real, "RMIN=0.1"}, {"DDMAX", 0, V::real, "DDMAX=0.5"}, {"DDMIN", 0, V::real, "DDMIN=0.01"},
    {"DMAX", 0, V::real, "DMAX=0.2"}, {"OMIN", 0, V::real, "OMIN=0.8"}, {"GNORM", 0, V::real, "GNORM=0.1", 0},
    {"DELTA", 0, V::real, "DELTA=0.001"}, {"BAR", 0, V::real, "BAR=0.1"}, {"SLOG", 0, V::real_opt, "SLOG=0.1"},
    {"RELSCF", 0, V::real, "RELSCF=0.1"}, {"SCFCRT", 0, V::real, "SCFCRT=1.D-8"}, {"SHIFT", 0, V::real, "SHIFT=20"},
    {"FILL", 0, V::real, "FILL=2", none_below, "FILL=n"}, {"ITRY", 0, V::real, "ITRY=100", none_below, "ITRY=n"},
    {"DAMP", 0, V::real, "DAMP=0.3"}, {"CUTOFF", 0, V::real, "CUTOFF=9"}, {"CUTOF2", 0, V::real, "CUTOF2=8"},
    {"CUTOF1", 0, V::real, "CUTOF1=7"}, {"CUTOFP", 0, V::real, "CUTOFP=25"},
    {"NLMO", 0, V::real, "NLMO=40", none_below, "NLMO=n"}, {"RELTHR", 0, V::real, "RELTHR=2"},
    {"THRESH", 0, V::real, "THRESH=1E-8"}, {"NOUPD"}, {"NOMALUN", 6}, {"NODIRECT"}, {"SEMIDIRECT"},
    {"CUTOFS", 0, V::real, "CUTOFS=7"}, {"RE-LOC", 0, V::real_opt, "RE-LOC=5", none_below, "RE-LOC or RE-LOC=n"},
    {"PRTINT"}, {"AUX", 0, V::aux, "", none_below, "AUX or AUX(n,COMP,MOS=n,PRECISION=n,V0)"}, {"KARVO"},
    {"NOINTER", 5}, {"ISOTOPE"}, {"DENOUT", 0, V::text}, {"DENOUTF"}, {"OLDENS"}, {"CIOSCI"}, {"ENPART", 0, V::text},
    {"NOXYZ"}, {"GRADIENTS", 4}, {"MINI"}, {"VECTORS", 3, V::text}, {"EIGEN"}, {"CARTAB"}, {"CHARST"}, {"DCART"},
    {"DERI1"}, {"DERI2"}, {"DERITR"}, {"DERIV"}, {"DERNVO"}, {"MAKVEC"}, {"DIIS"}, {"FLEPO"}, {"FMAT"}, {"DFORCE"},
    {"HCORE"}, {"MOLDAT"}, {"FREQCY"}, {"ITER"}, {"LINMIN"}, {"MOLSYM"}, {"SYMOIR"}, {"GROUP"}, {"SYMTRZ"},
    {"DENSITY", 4}, {"SPIN"}, {"PRNT", 0, V::real, "PRNT=2", none_below, "PRNT=n"}, {"DEP"}, {"TIMES"}, {"BONDS"},
    {"ALLBONDS", 5, V::none, "ALLBONDS VORLAN"}, {"SYBYL"}, {"FOCK"}, {"LARGE", 0, V::text}, {"LOG"}, {"NOLOG"},
    {"AIGOUT"}, {"GRAPH", 4}, {"GRAPHF"}, {"1ELECTRON", 5}, {"INTERP"}, {"SUPER"}, {"ALLVEC"},
    {"H-PRIORITY", 6, V::real_opt, "H-PRIORITY=0.1", none_below, "H-PRIORITY=n.nn"},
    {"X-PRIORITY", 6, V::real_opt, "X-PRIORITY=0.1", none_below, "X-PRIORITY=n.nn"},
    {"T-PRIORITY", 6, V::real_opt, "T-PRIORITY=0.1 DRC", none_below, "T-PRIORITY=n.nn"}, {"COMPFG"}, {"MECI"},
    {"HESSIAN", 0, V::none, "HESSIAN EF"}, {"LOCALIZE", 5}, {"MULLIKEN", 6}, {"PI"}, {"ECHO"}, {"DEBUG"}, {"POTWRT"},
    {"PMEP", 0, V::none, "PMEP AM1"}, {"PMEPR", 0, V::none, "PMEPR AM1"}, {"PRTMEP"}, {"MINMEP"}, {"PL"}, {"POPS"},
    {"BCC"}, {"Z", 0, V::real, "Z=2", none_below, "Z=n"}, {"EIGS"}, {"HYPERFINE", 6},
    {"THERMO", 0, V::text, "", none_below, "THERMO or THERMO(t1,t2,step)"},
    {"K", 0, V::text, "K=(0.1,2)", none_below, "K=(step,atoms)"}, {"COORD"}, {"SIZE"}, {"NODIIS"}, {"ROT"},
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
    if (!is_number(value))
      return refuse(head + "the radius of " + files::printable(symbol) + " is not a number; write it as " + keyword_form(k));
    if (reada(value, 1) <= 0.0)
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
                  "; write it as " + keyword_form(k));
  }
  return true;
}

bool check_value(const Word& w, const KeywordName& k) {
  const std::string& t = w.text;
  const std::string rest = t.substr(name_part(t).size());
  const std::string form = keyword_form(k);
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

std::string keyword_form(const KeywordName& k) {
  if (!k.form.empty()) return std::string(k.form);
  const std::string n(k.name);
  switch (k.value) {
    case V::real:
    case V::time:
    case V::eps: return n + "=n.nn";
    case V::integer: return n + "=n";
    case V::real_opt: return n + " or " + n + "=n.nn";
    default: return n;
  }
}

std::string_view keyword_example(const KeywordName& k) { return k.example.empty() ? k.name : k.example; }

bool known_keyword(std::string_view word) { return find_name(word) != nullptr; }

std::string likely_keywords(std::string_view word) {
  const std::string_view name = name_part(word);
  if (known_keyword(name)) return "";
  return closest(name, names, [](const KeywordName& k) { return k.name; }, [](const KeywordName& k) { return k.shortest; });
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
