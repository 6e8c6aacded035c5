// Element texts used by every printer: two-character symbols (one-letter
// symbols right-justified: " H", " C") and twelve-character names, by
// element number 1..107 (98 fictitious element, 99 dummy atom, 100, 101 and
// 103-106 point charges, 102 capped bond, 107 translation vector).
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::elemts_c {

// Builds two lookup tables by element number, symbols here and names below, each filled by a
// lambda that is called on the spot. The texts are listed in a plain array counted from 0 and
// copied into a Fixed1 counted from 1. Both tables share one numbering, so an entry must keep the
// same place in each. They are filled during initialization of globals, so initializers in other
// source files cannot count on them being ready.
inline const Fixed1<std::string, 107> elemnt = [] {
  // The explicit size makes a surplus entry a compile error, but a missing one would leave a null
  // pointer at the end, from which no std::string may be made.
  const char* t[107] = {
   " H", "He", "Li", "Be", " B", " C", " N", " O", " F", "Ne", "Na", "Mg", "Al", "Si", " P", " S",
   "Cl", "Ar", " K", "Ca", "Sc", "Ti", " V", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge",
   "As", "Se", "Br", "Kr", "Rb", "Sr", " Y", "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd",
   "In", "Sn", "Sb", "Te", " I", "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd",
   "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", " W", "Re", "Os", "Ir", "Pt", "Au", "Hg",
   "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", " U", "Np", "Pu", "Am", "Cm",
   "Bk", "Mi", "XX", "+3", "-3", "Cb", "++", " +", "--", " -", "Tv"};
  Fixed1<std::string, 107> r;
  // Shifts the base by one: r(6) takes t[5], " C". The assignment copies the characters, so r does
  // not depend on the local array.
  for (int i = 1; i <= 107; ++i) r(i) = t[i - 1];
  return r;
}();

// Names are padded on the left to twelve characters, which "Praseodymium" and "Protactinium" fill
// completely. The last entry has blanks on both sides, so code that compares names must strip both
// ends.
inline const Fixed1<std::string, 107> atom_names = [] {
  const char* t[107] = {
   "    Hydrogen", "      Helium", "     Lithium", "   Beryllium", "       Boron", "      Carbon",
   "    Nitrogen", "      Oxygen", "    Fluorine", "        Neon", "      Sodium", "   Magnesium",
   "    Aluminum", "     Silicon", "  Phosphorus", "      Sulfur", "    Chlorine", "       Argon",
   "   Potassium", "     Calcium", "    Scandium", "    Titanium", "    Vanadium", "    Chromium",
   "   Manganese", "        Iron", "      Cobalt", "      Nickel", "      Copper", "        Zinc",
   "     Gallium", "   Germanium", "     Arsenic", "    Selenium", "     Bromine", "     Krypton",
   "    Rubidium", "   Strontium", "     Yttrium", "   Zirconium", "     Niobium", "  Molybdenum",
   "  Technetium", "   Ruthenium", "     Rhodium", "   Palladium", "      Silver", "     Cadmium",
   "      Indium", "         Tin", "    Antimony", "   Tellurium", "      Iodine", "       Xenon",
   "      Cesium", "      Barium", "   Lanthanum", "      Cerium", "Praseodymium", "   Neodymium",
   "  Promethium", "    Samarium", "    Europium", "  Gadolinium", "     Terbium", "  Dysprosium",
   "     Holmium", "      Erbium", "     Thulium", "   Ytterbium", "    Lutetium", "     Hafnium",
   "    Tantalum", "    Tungsten", "     Rhenium", "      Osmium", "     Iridium", "    Platinum",
   "        Gold", "     Mercury", "    Thallium", "        Lead", "     Bismuth", "    Polonium",
   "    Astatine", "       Radon", "    Francium", "      Radium", "    Actinium", "     Thorium",
   "Protactinium", "     Uranium", "   Neptunium", "   Plutonium", "   Americium", "      Curium",
   "   Berkelium", "     Mithril", "  Dummy atom", "  3+ Sparkle", "  3- Sparkle", " Capped bond",
   "  ++ Sparkle", "   + Sparkle", "  -- Sparkle", "   - Sparkle", "     Tv     "};
  Fixed1<std::string, 107> r;
  // The same shift as for the symbols: r(99) takes t[98], the dummy atom, and r(107) takes t[106],
  // the last entry.
  for (int i = 1; i <= 107; ++i) r(i) = t[i - 1];
  return r;
}();

}  // namespace karvo::elemts_c
