// Header and per-atom blocks shared by the two layouts.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "auxfile/aux_lines.h"
#include "cosmo/cosmo_c.h"
#include "geometry/elemts_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"

namespace karvo::auxfile {

namespace ac = auxfile_c;
using namespace molkst_c;
using namespace common_arrays_c;
using namespace parameters_c;

// Writes the descriptive parts of the file as tagged lines on the unit the caller passes: opening
// lines, atoms and basis, geometry, charges, gradients, solvation and messages. Blocks with many
// values pair key, which announces a name and a count, with a list or loop that has to deliver
// that many values. Widths and formats are shared through auxfile_c, so set_count_widths and the
// format setup must run before header_structure or a later block. open_aux_file comes before any
// output to the auxiliary file and reports failure both by its result and by the flag failed.
std::string date24() {
  std::time_t now = std::time(nullptr);
  char buf[64];
  if (ctime_r(&now, buf) == nullptr) return std::string(24, ' ');
  // The text from ctime_r has 24 characters followed by a line end, which the cut to 24 removes.
  return fixed(buf, 24);
}

bool open_aux_file() {
  std::string name = trim(chanel_c::output_fn);
  // Takes off an extension of three letters with its dot: "job.out" becomes "job" and then
  // "job.aux". A name of fewer than four characters is kept whole.
  if (name.size() >= 4) name = name.substr(0, name.size() - 4);
  name += ".aux";
  if (opened_for_writing(files::open_unit(ac::hook, name, "replace"), name)) return true;
  // current_version tests this flag first, so the opening is not tried again at every message.
  ac::failed = true;
  return false;
}

void speed_test(int unit) {
  // A driver that runs many short jobs in one process (the fuzz target) has
  // no use for a measure of the machine, which would cost seconds a job.
  if (driver_limits.active) return;
  const double t0 = second(2);
  // A fixed load of 142083 * 1000 * 9, about 1.28e9, additions. The sums go into the shared array
  // bi, which gives the loop a lasting effect; their values are not results.
  for (int rep = 0; rep < 142083; ++rep)
    for (int i = 1; i <= 1000; ++i)
      for (int k = 1; k <= 9; ++k) ac::bi(k) += 1.0 / i;
  // The job's time is expressed in units of this loop: time0 = 30 s with dt = 1.5 s gives 20.00.
  const double dt = second(2) - t0;
  // No elapsed time gives no finite speed: the line is left out.
  if (dt > 0.0) put(unit, " CPU_TIME:ARBITRARY_UNITS[1]=" + fmt::F(time0 / dt, 12, 2));
}

// The first flag that is set decides. An empty name makes opening_lines leave out the METHOD line.
std::string method_name() {
  if (method_mndo) return "MNDO";
  if (method_am1) return "AM1";
  if (method_pm3) return "PM3";
  if (method_pm6) return "PM6";
  if (method_rm1) return "RM1";
  if (method_mndod) return "MNDOD";
  return "";
}

// Progress channel named by AUX(n): 0 standard error, 6 standard output; every
// other number, files of the job among them, means the auxiliary file.
int progress_channel(double v) {
  // Rounding comes before the choice: 5.6 becomes 6, standard output. Negative numbers become 0,
  // standard error, and 250 is cut to 100 and so means the auxiliary file.
  long n = std::lround(v);
  if (n < 0) n = 0;
  if (n > 100) n = 100;
  if (n == 0 || n == 6) return static_cast<int>(n);
  return ac::hook;
}

// Takes no count width or real format from auxfile_c, which is why it can run before the options
// are read.
void opening_lines(int unit) {
  put(unit, " START OF KARVO FILE");
  banner(unit, " #       Start of Input data        #");
  put(unit, " KARVO_VERSION=KARVO2009." + fixed(verson, 7));
  ac::idate = date24();
  put(unit, " DATE=\"" + ac::idate + "\"");
  const std::string meth = method_name();
  if (!meth.empty()) put(unit, " METHOD=" + meth);
}

void set_count_widths() {
  // 334 atoms is the first size whose coordinate count passes 999: 3 * 333 = 999, but 3 * 334 =
  // 1002. orbs2 is two places wider because it serves packed triangles, where 100 orbitals already
  // give 5050 elements.
  const bool big = numat >= 334;
  ac::atoms = ac::paras = ac::orbs = big ? 6 : 4;
  ac::orbs2 = big ? 8 : 6;
}

void xyz_lines(int unit, ac::Real r, int n, const Array2<double>& xyz) {
  for (int i = 1; i <= n; ++i) put(unit, F(xyz(1, i), r) + F(xyz(2, i), r) + F(xyz(3, i), r));
}

void translation_vectors(int unit, std::string_view literal) {
  // Three numbers for each of the id vectors. With at most three directions the count is at most
  // 9, so one digit is enough.
  key(unit, literal, 3 * id, 1);
  for (int k = 1; k <= id; ++k)
    put(unit, F(tvec(1, k), ac::fmt9p4) + F(tvec(2, k), ac::fmt9p4) + F(tvec(3, k), ac::fmt9p4));
}

void density_line(int unit) {
  if (density > 0.1) put(unit, " DENSITY:G/CM^3=" + fmt::D(density, ac::fmt13p6.w, ac::fmt13p6.d));
}

void atoms_and_basis(int unit) {
  key(unit, " ATOM_EL[", numat, ac::atoms);
  list(unit, numat, 40, [](long long i) { return " " + fixed(elemts_c::elemnt(nat(i)), 2); });
  key(unit, " ATOM_CORE[", numat, ac::atoms);
  list(unit, numat, 40, [](long long i) { return " " + fmt::I(std::lround(tore(nat(i))), 2); });
  key(unit, " ATOM_X:ANGSTROMS[", 3LL * numat, ac::paras);
  xyz_lines(unit, ac::fmt10p4, numat, coord);
  if (norbs > 0) {
    // One element more than norbs, so that orbital numbers counted from 1 can be used directly as
    // indices.
    std::vector<int> atom_of(norbs + 1), type_of(norbs + 1);
    for (int i = 1; i <= numat; ++i)
      for (int j = nfirst(i); j <= nlast(i); ++j) {
        atom_of[j] = i;
        // Place of the orbital within its atom, from 1: with nfirst(i) = 5, orbital 7 has type 3
        // and is labelled PY.
        type_of[j] = j - nfirst(i) + 1;
      }
    static const char* const atorbs[9] = {" S", "PX", "PY", "PZ", "X2", "XZ", "Z2", "YZ", "XY"};
    key(unit, " AO_ATOMINDEX[", norbs, ac::orbs);
    list(unit, norbs, 25, [&](long long j) { return fmt::I(atom_of[j], 5); });
    key(unit, " ATOM_SYMTYPE[", norbs, ac::orbs);
    list(unit, norbs, 40, [&](long long j) { return std::string(" ") + atorbs[std::clamp(type_of[j], 1, 9) - 1]; });
    auto zeta = [&](long long j) {
      const int z = nat(atom_of[j]);
      const int t = type_of[j];
      // Type 1 is s, 2 to 4 are p and the rest d, so orbitals of the same kind on an atom share
      // one exponent. pqn below divides the types in the same way.
      return t == 1 ? zs(z) : t <= 4 ? zp(z) : zd(z);
    };
    auto pqn = [&](long long j) {
      const int t = type_of[j];
      return npq(nat(atom_of[j]), t == 1 ? 1 : t <= 4 ? 2 : 3);
    };
    key(unit, " AO_ZETA[", norbs, ac::orbs);
    list(unit, norbs, 10, [&](long long j) { return F(zeta(j), ac::fmt8p4); });
    key(unit, " ATOM_PQN[", norbs, ac::orbs);
    list(unit, norbs, 40, [&](long long j) { return fmt::I(pqn(j), 2); });
    put(unit, " NUM_ELECTRONS=" + count(nelecs, ac::orbs));
  }
}

void header_structure(int unit) {
  atoms_and_basis(unit);
  if (id > 0) {
    translation_vectors(unit, " INITIAL_TRANS_VECTS:ANGSTROMS[");
    density_line(unit);
  }
  put(unit, " EMPIRICAL_FORMULA=\"" + quoted(trim(sub(formula, 31))));
}

// The format r applies to the energy and gradient only; coordinates and translation vectors keep
// their own formats.
void updated_geometry(int unit, ac::Real r) {
  put(unit, " HEAT_OF_FORM_UPDATED:KCAL/MOL=" + Dsp(escf, r));
  put(unit, " GRADIENT_UPDATED:KCAL/MOL/ANG=" + Dsp(gnorm, r));
  key(unit, " ATOM_X_UPDATED:ANGSTROMS[", 3LL * numat, ac::paras);
  xyz_lines(unit, ac::fmt10p4, numat, coord);
  if (id > 0) {
    translation_vectors(unit, " TRANS_VECTS_UPDATED:ANGSTROMS[");
    density_line(unit);
  }
  if (unit == 0) files::flush_unit(0);
}

void residue_letters(int unit) {
  static const char* const tyres[23] = {"GLY", "ALA", "VAL", "LEU", "ILE", "SER", "THR", "ASP",
                                        "ASN", "LYS", "GLU", "GLN", "ARG", "HIS", "PHE", "CYS",
                                        "TRP", "TYR", "MET", "PRO", "PRO", "PRO", "UNK"};
  // Letter j belongs to name j of tyres, so the two tables have to be changed together: GLU is
  // entry 10, counted from 0, and gives E.
  static const std::string tyr = "GAVLISTDNKEQRHFCWYMPPP?";
  if (!txtatm.allocated()) return;
  std::string letters;
  bool any = false;
  for (int i = 1; i <= numat && i <= static_cast<int>(txtatm.size()); ++i) {
    // Padding the label to 41 characters makes positions 8 to 11 exist even when the label is
    // short.
    const std::string part = sub(fixed(txtatm(i), 41), 8, 11);
    char c = '?';
    for (int j = 0; j < 23; ++j)
      if (contains(part, tyres[j])) {
        c = tyr[static_cast<std::size_t>(j)];
        // One recognised name is enough for the block to be written, and UNK counts as one
        // although its letter is '?'.
        any = true;
        break;
      }
    letters += c;
  }
  if (!any) return;
  // Atoms beyond the end of txtatm get '?', so there is one letter for each of the numat atoms
  // announced.
  letters.resize(static_cast<std::size_t>(numat), '?');
  key(unit, " RESIDUE_LETTER[", numat, ac::atoms);
  list(unit, numat, 100, [&](long long i) { return std::string(1, letters[static_cast<std::size_t>(i - 1)]); });
}

void atom_results(int unit) {
  key(unit, " ATOM_X_OPT:ANGSTROMS[", 3LL * numat, ac::paras);
  xyz_lines(unit, ac::fmt10p4, numat, coord);
  key(unit, " ATOM_CHARGES[", numat, ac::atoms);
  list(unit, numat, 10, [](long long i) { return Fsp(q(i), ac::fmt9p5); });
  if (nvar <= 0 || !grad.allocated()) return;
  // Magnitudes are added, so positive and negative components cannot cancel and hide a gradient. A
  // total of 1.0e-4 or less leaves the block out.
  double s = 0.0;
  for (int i = 1; i <= nvar; ++i) s += std::fabs(grad(i));
  if (s <= 1.0e-4) return;
  key(unit, " GRADIENTS:KCAL/MOL/ANGSTROM[", nvar, ac::paras);
  list(unit, nvar, 10, [](long long i) { return F(grad(i), ac::fmt9p4); });
}

void solvation_lines(int unit) {
  // Without a surface area there was no solvation cavity, so volume and energy are left out as
  // well.
  if (cosmo_c::area <= 1.0e-6) return;
  put(unit, " AREA:SQUARE ANGSTROMS=" + Dsp(cosmo_c::area, ac::fmt13p6));
  put(unit, " VOLUME:CUBIC ANGSTROMS=" + Dsp(cosmo_c::cosvol, ac::fmt13p6));
  if (std::fabs(cosmo_c::solv_energy) > 1.0e-6) put(unit, " DIEL_ENER:EV=" + Dsp(cosmo_c::solv_energy, ac::fmt13p6));
}

// The lead-in "To_file: ERROR: " takes 16 characters, so the message proper begins at position 17.
void error_line(int unit, std::string_view text) { put(unit, " ERROR=\"" + quoted(trim(sub(text, 17)))); }

// The wording of the message picks the key: only a text with "JOB ENDED NORM" is filed as a
// termination message, any other as an error.
void end_of_job_line(int unit, std::string_view text) {
  const char* k = contains(text, "JOB ENDED NORM") ? " TERMINATION_MESSAGE=\"" : " ERROR_MESSAGE=\"";
  put(unit, k + quoted(trim(sub(text, 19))));
}

}  // namespace karvo::auxfile
