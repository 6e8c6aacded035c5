// Fixed per-element data that follow from rules: principal quantum
// numbers, main-group flags, d electrons of the Lewis-structure code, and
// the names of the parameter types.
#include "modules/parameters_c.h"

namespace karvo::parameters_c {
namespace {

// Columns 1, 2 and 3 hold the s, p and d shells; 0 means none is assigned.
Fixed2<int, 107, 3> make_npq() {
  Fixed2<int, 107, 3> t;
  for (int e = 1; e <= 107; ++e) {
    int s = 0, p = 0, d = 0;
    // The s ranges stop one short of the p ranges, so a noble gas takes its s shell from the next
    // period: neon gets s = 3 but p = 2.
    if (e <= 2) s = 1;
    else if (e <= 9) s = 2;
    else if (e <= 17) s = 3;
    else if (e <= 35) s = 4;
    else if (e <= 53) s = 5;
    else if (e <= 85) s = 6;
    else if (e == 86) s = 7;
    if (e == 98) s = 1;
    if (e == 102) s = 3;
    if (e == 1) p = 1;
    else if (e <= 10) p = 2;
    else if (e <= 18) p = 3;
    else if (e <= 36) p = 4;
    else if (e <= 54) p = 5;
    else if (e <= 86) p = 6;
    // The d shell moves up after each transition row: element 29 has d = 3, element 30 has d = 4.
    if (e <= 10) d = 0;
    else if (e <= 17 || (e >= 19 && e <= 29)) d = 3;
    else if (e == 18 || (e >= 30 && e <= 35) || (e >= 37 && e <= 47)) d = 4;
    else if (e == 36 || (e >= 48 && e <= 53) || (e >= 55 && e <= 79)) d = 5;
    else if (e == 54 || (e >= 80 && e <= 85)) d = 6;
    else if (e == 86) d = 7;
    t(e, 1) = s;
    t(e, 2) = p;
    t(e, 3) = d;
  }
  return t;
}

// False only for 21-29, 39-47 and 57-79. Zinc, cadmium and mercury therefore count as main group.
Fixed1<bool, 107> make_main_group() {
  Fixed1<bool, 107> t;
  for (int e = 1; e <= 107; ++e)
    t(e) = !((e >= 21 && e <= 29) || (e >= 39 && e <= 47) || (e >= 57 && e <= 79));
  return t;
}

Fixed1<int, 107> make_ndelec() {
  Fixed1<int, 107> t;
  // Counts are even, so neighbours share one: 23 and 24 both get 2.
  for (int e : {23, 24, 41, 42, 73, 74}) t(e) = 2;
  for (int e : {25, 26, 43, 44, 75, 76}) t(e) = 4;
  for (int e : {27, 45, 77}) t(e) = 6;
  for (int e : {28, 46, 78}) t(e) = 8;
  for (int e : {29, 30, 47, 48, 79, 80}) t(e) = 10;
  return t;
}

// The position is the type number that read_file returns and update switches on, so the order must
// not change. The padding to five characters is part of the match: it keeps "ZS   " from matching
// inside ZSN.
Fixed1<std::string, 37> make_partyp() {
  const char* names[37] = {"USS  ", "UPP  ", "UDD  ", "ZS   ", "ZP   ", "ZD   ", "BETAS", "BETAP",
                           "BETAD", "GSS  ", "GSP  ", "GPP  ", "GP2  ", "HSP  ", "F0SD ", "G2SD ",
                           "POC  ", "ALP  ", "ZSN  ", "ZPN  ", "ZDN  ", "FN11 ", "FN21 ", "FN31 ",
                           "FN12 ", "FN22 ", "FN32 ", "FN13 ", "FN23 ", "FN33 ", "FN14 ", "FN24 ",
                           "FN34 ", "ALPB_", "XFAC_", "FN33 ", "NORBS"};
  Fixed1<std::string, 37> t;
  for (int i = 1; i <= 37; ++i) t(i) = names[i - 1];
  return t;
}

}  // namespace

const Fixed2<int, 107, 3> npq = make_npq();
const Fixed1<bool, 107> main_group = make_main_group();
const Fixed1<int, 107> ndelec = make_ndelec();
const Fixed1<std::string, 37> partyp = make_partyp();

// Occupations, masses, atomic heats and covalent radii come from the data
// files: generated_fixed_data.cpp.

}  // namespace karvo::parameters_c
