// The reference lines of the parameter sets: for each method and element
// the publication of the element's parameters (journal, volume, first page,
// year).
#include <initializer_list>
#include <string>

#include "geometry/elemts_c.h"
#include "modules/text.h"
#include "parameters/journal_references_c.h"

namespace karvo::journal_references_c {
namespace {

// Builds the table allref of reference lines, indexed by element number and method column, when
// the program's static objects are initialised. Each method has a list that groups the elements
// sharing one publication; enter() spreads a group into one line per element, line() composes the
// text, and make_table() decides which list goes into which column. Cells that no list names keep
// the default value of the table, and refer() treats a blank or empty one as having no reference.
struct Citation {
  // An initializer_list does not own its numbers; their storage lives as long as the object that
  // the braces initialise directly. Keep these entries as brace-initialised arrays at namespace
  // scope: a Citation copied out of a shorter-lived one would dangle.
  std::initializer_list<int> elements;
  const char* text;
};

// Collective extension of MNDO, AM1 and PM3 to further main-group elements.
constexpr const char* extension_2004 = "J. Mol. Model. 10, 155 (2004)";

const Citation mndo[] = {
    {{1, 6, 7, 8}, "J. Am. Chem. Soc. 99, 4899 (1977)"},
    {{4}, "J. Am. Chem. Soc. 100, 777 (1978)"},
    {{5}, "J. Am. Chem. Soc. 99, 5231 (1977)"},
    {{9}, "J. Am. Chem. Soc. 100, 58 (1978)"},
    {{13}, "J. Comput. Chem. 2, 433 (1981)"},
    {{14}, "Organometallics 5, 375 (1986)"},
    {{15}, "J. Am. Chem. Soc. 100, 3607 (1978)"},
    {{16}, "J. Comput. Chem. 7, 140 (1986)"},
    {{17}, "J. Comput. Chem. 4, 158 (1983)"},
    {{30}, "Organometallics 5, 1494 (1986)"},
    {{32}, "Organometallics 6, 186 (1987)"},
    {{35}, "J. Comput. Chem. 4, 542 (1983)"},
    {{50}, "J. Am. Chem. Soc. 106, 6771 (1984)"},
    {{53}, "J. Comput. Chem. 5, 358 (1984)"},
    {{80}, "Organometallics 4, 1964 (1985)"},
    {{82}, "Organometallics 4, 1973 (1985)"},
    {{2, 3, 10, 11, 12, 18, 19, 20, 31, 33, 34, 36, 37, 38, 49, 51, 52, 54, 55, 56, 81, 83}, extension_2004},
};

const Citation am1[] = {
    {{1, 6, 7, 8}, "J. Am. Chem. Soc. 107, 3902 (1985)"},
    {{9, 17, 35, 53}, "J. Mol. Struct. (Theochem) 180, 1 (1988)"},
    {{13}, "Organometallics 9, 508 (1990)"},
    {{14}, "Organometallics 6, 1486 (1987)"},
    {{15}, "J. Mol. Struct. (Theochem) 187, 1 (1989)"},
    {{16}, "Inorg. Chem. 29, 3881 (1990)"},
    {{30}, "Organometallics 7, 522 (1988)"},
    {{32}, "Organometallics 8, 1544 (1989)"},
    {{42}, "J. Phys. Chem. A 104, 4089 (2000)"},
    {{80}, "Organometallics 8, 1547 (1989)"},
    {{2, 3, 4, 10, 11, 12, 18, 19, 20, 31, 33, 34, 36, 37, 38, 49, 50, 51, 52, 54, 55, 56, 81, 82, 83},
     extension_2004},
    {{63, 64, 65}, "Inorg. Chem. 44, 3299 (2005)"},
    {{57, 58, 59, 60, 61, 62, 66, 67, 68, 69, 70, 71}, "Sparkle model of the trivalent ion"},
    {{90}, "Parameters of thorium"},
};

const Citation pm3[] = {
    {{1, 6, 7, 8, 9, 13, 14, 15, 16, 17, 35, 53}, "J. Comput. Chem. 10, 209 (1989)"},
    {{4, 12, 30, 31, 32, 33, 34, 48, 49, 50, 51, 52, 80, 81, 82, 83}, "J. Comput. Chem. 12, 320 (1991)"},
    {{3}, "J. Comput. Chem. 14, 1301 (1993)"},
    {{2, 5, 10, 11, 18, 19, 20, 36, 37, 38, 54, 55, 56}, extension_2004},
    {{57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}, "Sparkle model of the trivalent ion"},
};

// Elements left out here, such as carbon (6), get their line from the MNDO column when refer()
// runs.
const Citation mndod[] = {
    {{11, 12, 13, 14, 15, 16, 17, 30, 48, 80}, "J. Phys. Chem. 100, 616 (1996)"},
    {{35, 53}, "Theor. Chim. Acta 81, 391 (1992)"},
};

const Citation rm1[] = {
    {{1, 6, 7, 8, 9, 15, 16, 17, 35, 53}, "J. Comput. Chem. 27, 1101 (2006)"},
};

const Citation pm6_sparkles[] = {
    {{57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}, "J. Chem. Theory Comput. 6, 2019 (2010)"},
};

// Capped bond and the point charges of +1 and -1 under the older methods.
const Citation special[] = {
    {{102}, "Capped bond: univalent atom that closes a broken bond"},
    {{104}, "Point charge of +1, without orbitals"},
    {{106}, "Point charge of -1, without orbitals"},
};

// The leading blank is part of the format: refer() accepts a line as defined only if its first
// character is a blank and its first four are not all blank.
std::string line(int e, const char* tag, const char* text) {
  return fixed(" " + elemts_c::elemnt(e) + ": (" + tag + "): " + text, ref_length);
}

// N is deduced from the array, so a list can grow without a count to update. A cell entered twice
// keeps the later text.
template <std::size_t N>
void enter(Fixed2<std::string, 107, 7>& t, int col, const char* tag, const Citation (&list)[N]) {
  for (const Citation& c : list)
    for (int e : c.elements) t(e, col) = line(e, tag, c.text);
}

Fixed2<std::string, 107, 7> make_table() {
  Fixed2<std::string, 107, 7> t;
  enter(t, 1, "MNDO", mndo);
  enter(t, 2, "PM6", pm6_sparkles);
  enter(t, 3, "AM1", am1);
  enter(t, 4, "PM3", pm3);
  enter(t, 5, "MNDO/d", mndod);
  enter(t, 6, "RM1", rm1);
  // The special numbers 102, 104 and 106 occur in none of the three method lists, so these calls
  // overwrite nothing.
  enter(t, 1, "MNDO", special);
  enter(t, 3, "AM1", special);
  enter(t, 4, "PM3", special);
  // The filler starts with a blank and its first four characters are " xxx", so it passes
  // refer()'s test of a defined line; under PM7 the value of gss alone then decides whether an
  // element counts as missing.
  for (int e = 1; e <= 107; ++e) t(e, 7) = fixed(" xxxx        Under development", ref_length);
  return t;
}

}  // namespace

Fixed2<std::string, 107, 7> allref = make_table();

}  // namespace karvo::journal_references_c
