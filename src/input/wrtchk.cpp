// Keyword conflicts and method checks: the wavefunction flags, the
// combinations that cannot work together, obsolete keywords, and the
// report of what is left unrecognised.
#include <string>

#include "input/keyword_names.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;

const std::string pad10(10, ' ');

// Two empty lines, then the text after 10 blanks.
void after_gap(std::string_view text) {
  put("");
  put("");
  put(pad10 + std::string(text));
}
void boxed(std::string_view text) {
  after_gap(text);
  put("");
  put("");
}
void spaced(std::string_view text) {
  put("");
  put(pad10 + std::string(text));
  put("");
}
// Prints the notice and then ends the job through karend. The callers print the particular
// conflict first and return false afterwards, so the reason stands above this line in the output.
void abandon() {
  after_gap(" CALCULATION ABANDONED, SORRY!");
  karend("CALCULATION ABANDONED, SORRY!");
}

// Checks of VORLAN jobs and of keywords that need VORLAN.  False when the
// job is stopped.
bool vorlan_checks() {
  if (!vorlan) {
    // These three keywords let CVB and SETPI through without VORLAN, so the test has to stay ahead
    // of the two refusals below.
    if (has_keyword(" PDBOUT") || has_keyword(" RESID") || has_keyword(" 0SCF")) return true;
    if (has_keyword(" CVB")) {
      boxed(" Keyword CVB only works with VORLAN");
      karend(" Keyword CVB only works with VORLAN");
      return false;
    }
    if (has_keyword(" SETPI")) {
      boxed(" Keyword SETPI only works with VORLAN ");
      karend(" Keyword SETPI only works with VORLAN ");
      return false;
    }
    return true;
  }
  // No return follows this refusal, nor those for ENPART, LOCAL, the C.I. words and RE-LOC. If
  // karend comes back, the later conflicts are still looked for and the function can end with
  // true.
  if (has_keyword(" UHF")) {
    put(" Keyword UHF cannot be used with VORLAN");
    karend(" Keyword UHF cannot be used with VORLAN");
  }
  if (has_keyword(" ENPART")) {
    spaced(" Keyword ENPART is not available with VORLAN");
    karend(" Keyword ENPART is not available with VORLAN");
  }
  if (has_keyword(" LOCAL")) {
    spaced(" Keyword LOCAL is not available with VORLAN");
    karend(" Keyword LOCAL is not available with VORLAN");
  }
  // The localized orbitals give a closed-shell SCF alone: a C.I. asked for
  // would otherwise be passed over, its heat that of the SCF (open shells
  // are refused by the SCF's set-up).
  for (const char* k : {" C.I.", " MECI", " CIS", " EXCI", " BIRAD", " MICROS"}) {
    const int i = find_keyword(keywrd, k);  // the blank before the word
    if (i <= 0) continue;
    // Position i counts from 1 and points at the blank, so used as an index from 0 it is the first
    // letter of the word. The name is cut at a blank, "=" or "(": " C.I.=(4,2)" is reported as
    // C.I. and " EXCITED" in full. With no such character the name runs to the end of the line.
    const std::size_t from = static_cast<std::size_t>(i), end = keywrd.find_first_of(" =(", from);
    const std::string text = " Keyword " + keywrd.substr(from, end - from) + " is not available with VORLAN";
    spaced(text);
    karend(text);
  }
  if (int i = find_keyword(keywrd, " RE-LOC"); i > 0) {
    int b = index_from(keywrd, " ", i + 1);
    // Only the word itself is searched for "=", up to the next blank, so an "=" in a later keyword
    // does not count. RE-LOC=5 is accepted alone, while a bare RE-LOC needs one of the output
    // keywords.
    bool valued = index(sub(keywrd, i, b > 0 ? b : 241), "=") > 0;
    if (!valued && !has_keyword(" DENOUT") && !has_keyword(" VEC") && !has_keyword(" ALLVE")) {
      const char* text = " Keyword RE-LOC only has meaning if DENOUT or VECTORS or ALLVECTORS is present";
      spaced(text);
      karend(text);
    }
  }
  if (id != 0 && has_keyword(" CUTOF")) {
    const char* text = " CUTOFx=n.nn -type keywords do not work with VORLAN for infinite systems";
    boxed(text);
    karend(text);
    return false;
  }
  if (has_keyword(" 1SCF") && has_keyword(" RAPID")) {
    boxed(" RAPID cannot be used with 1SCF");
    karend(" RAPID cannot be used with 1SCF");
    return false;
  }
  return true;
}

// Takes the UHF case first and returns from it, so the test of EXCITED with TRIPLET is reached
// only by jobs without UHF.
bool wavefunction_checks(bool birad, bool excited, bool ci, bool triplet) {
  if (uhf && has_keyword(" MULLIK")) {
    put(" MULLIKEN POPULATION NOT AVAILABLE WITH UHF");
    karend("MULLIKEN POPULATION NOT AVAILABLE WITH UHF");
    return false;
  }
  if (uhf) {
    // There is no return here, so the next test still runs. UHF with C.I. sets rhf as well and
    // gives both messages, while UHF with OPEN leaves rhf unset and passes this point.
    if (rhf) {
      after_gap("UHF and RHF cannot both be used");
      karend(" UHF and RHF cannot both be used");
    }
    if (excited || birad || ci) {
      after_gap(" UHF USED WITH EITHER BIRAD, EXCITED OR C.I. ");
      after_gap(" IMPOSSIBLE OPTION REQUESTED,");
      abandon();
      return false;
    }
    if (has_keyword(" POLAR")) {
      after_gap("POLAR does not work with UHF");
      karend(" POLAR does not work with UHF");
      abandon();
      return false;
    }
    return true;
  }
  if (excited && triplet) {
    after_gap(" EXCITED USED WITH TRIPLET");
    after_gap(" IMPOSSIBLE OPTION REQUESTED");
    abandon();
    return false;
  }
  return true;
}

bool combination_checks() {
  if (has_keyword(" PMEP") && !method_am1) {
    put(" PMEP only works with AM1");
    karend("PMEP only works with AM1");
    return false;
  }
  // The blank after INT keeps longer words that begin with INT from matching.
  if (has_keyword(" INT ") && has_keyword(" XYZ")) {
    put(fmt::ld(" INT cannot be used with XYZ"));
    karend("INT cannot be used with XYZ");
  }
  if (find_keyword(keywrd, "EPS=") > 0 && id > 0) {
    static const char* const kinds[] = {" COSMO cannot be used with polymers", " COSMO cannot be used with layer systems",
                                        " COSMO cannot be used with solids"};
    // The table has entries for id 1 to 3 only, so the bound guards the index; id = 2 picks the
    // layer message. The job is ended for a larger id too, without this line.
    if (id <= 3) put(fmt::ld(kinds[id - 1]));
    karend("COSMO cannot be used with systems with Tv");
  }
  if (has_keyword(" T-PRIO") && !has_keyword(" DRC")) {
    after_gap("T-PRIO AND NO DRC");
    after_gap(" IMPOSSIBLE OPTION REQUESTED");
    abandon();
    return false;
  }
  // Counts the method flags that are set. None or one passes; AM1 together with PM3 gives 2 and
  // stops the job.
  int methods = 0;
  for (bool m : {method_mndo, method_mndod, method_am1, method_pm3, method_pm6, method_pm7, method_rm1})
    if (m) ++methods;
  if (methods > 1) {
    after_gap(" ONLY ONE OF MNDO, MNDOD, AM1, PM3, RM1, AND PM6 ALLOWED");
    after_gap(" IMPOSSIBLE OPTION REQUESTED");
    karend(" IMPOSSIBLE OPTION REQUESTED");
    return false;
  }
  int options = 0;
  // The leading blank keeps " BFGS" from matching inside LBFGS, which would otherwise count as two
  // options.
  for (const char* o : {" FORCE", " BFGS", " LBFGS", " EF", " TS", " SIGMA", " NLLSQ"})
    if (has_keyword(o)) ++options;
  if (options > 1) {
    put("");
    put("");
    put(pad10 + "MORE THAN ONE GEOMETRY OPTION HAS BEEN SPECIFIED");
    put(pad10 + "CONFLICT MUST BE RESOLVED BEFORE JOB WILL RUN");
    karend("MORE THAN ONE GEOMETRY OPTION HAS BEEN SPECIFIED. CONFLICT MUST BE RESOLVED BEFORE JOB WILL RUN.");
    return false;
  }
  // The count above does not cover this: HESSIAN with TS counts one option and gets here, where
  // the missing EF stops it.
  if (has_keyword(" HESSIAN") && !has_keyword(" EF")) {
    put(" Keyword EF must be present if HESSIAN is used");
    karend(" Keyword EF must be present if HESSIAN is used");
    return false;
  }
  if (has_keyword(" PKA") && !method_pm6) {
    put(" *");
    put(" *  The pKa option only works with PM6.");
    put(" *  Either remove keyword pKa or change method to PM6.");
    put(" *");
    karend(" The pKa option only works with PM6. Calculation abandoned.");
    return false;
  }
  return true;
}

}  // namespace

// Sets uhf and rhf, then runs the three groups of checks, each of which can end the work by
// returning false. Only after that are the last known words taken out of allkey and the rest
// reported. It relies on wrtcon having set vorlan and having copied the keyword line into allkey.
void wrtchk(std::string& allkey) {
  const bool birad = has_keyword(" BIRAD");
  const bool excited = has_keyword(" EXCI");
  const bool ci = has_keyword(" C.I.");
  const bool triplet = has_keyword(" TRIP");
  uhf = has_keyword(" UHF");
  // Must follow the assignment of uhf, which it reads: OPEN implies RHF only when UHF is absent.
  // MECI and C.I. imply it in either case, which is how UHF with MECI is caught later.
  rhf = has_keyword(" RHF") || has_keyword(" MECI") || ci || (!uhf && has_keyword(" OPEN"));
  if (!vorlan_checks()) return;
  if (!wavefunction_checks(birad, excited, ci, triplet)) return;
  if (!combination_checks()) return;
  // Taken out without a line of output, so that the final check does not report them as unknown.
  myword(allkey, " SETUP");
  myword(allkey, "&");
  myword(allkey, " +");
  glossary(allkey, " NODIIS", " *  NODIIS   - THIS IS AN OBSOLETE KEYWORD, IT WILL BE IGNORED");
  glossary(allkey, " ROT", " *  ROT      - THIS IS AN OBSOLETE KEYWORD, IT WILL BE IGNORED");
  // With karerr already set, keyword_words is not called at all, and the clearing of file names
  // and the leftover check still run.
  if (!karerr && !keyword_words(allkey)) return;
  // what is left of a file name after its keyword went (the words of a
  // quoted name with blanks) is no keyword
  for (int i = 1; i <= static_cast<int>(allkey.size()); ++i)
    if (in_file_name(i)) allkey[static_cast<std::size_t>(i - 1)] = ' ';
  leftover_check(allkey);
}

}  // namespace karvo
