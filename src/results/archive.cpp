// Archive file <job>.arc: per call of the final print a summary of the
// results and the final geometry as a data set that reads back as input;
// and the PDB file with PDBOUT.
#include <cmath>
#include <string>

#include "cosmo/cosmo_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "parameters/parameters.h"
#include "paths/maps_c.h"
#include "results/print.h"
#include "results/results.h"
#include "results/results_units.h"
#include "results/writmo_c.h"

namespace karvo {
namespace {

using namespace molkst_c;

// Run state of the archive: the file name remembered at the first opening,
// whether this run has opened (and so emptied) it, and the calculation at
// the last opening.
std::string archive_name = "**NULL**";
bool emptied = false;
int opened_in = 0;
bool unavailable_said = false;  // the run has said that the archive cannot be written

using print::has;
using print::ten;

// Open the archive once per calculation; false when it cannot be opened.
bool open_archive() {
  if (numcal == opened_in) return true;
  if (!connect_archive()) {
    files::write_line(chanel_c::iw, fmt::ld("Could not open archive file, run continuing."));
    return false;
  }
  if (has(" PDBOUT")) {
    std::string name = trim(chanel_c::archive_fn);
    if (name.size() >= 3) name.replace(name.size() - 3, 3, "pdb");
    if (opened_for_writing(files::open_unit(results_units::pdb, name, "replace"), name))
      files::close_unit(results_units::pdb, !pdbout(results_units::pdb));  // no file of a job that ended
  }
  opened_in = numcal;
  return true;
}

}  // namespace

bool open_archive_unit(const std::string& name, std::string_view status, std::string_view position) {
  const int st = files::open_unit(chanel_c::iarc, name, status, "formatted", position);
  if (st == 0) return true;
  // Said once in the run; a link was said as it was refused.
  if (st != 6 && !unavailable_said) {
    unavailable_said = true;
    const std::string why = files::why_unwritable(name, st);
    files::write_line(0, fmt::ld("Could not open archive file, run continuing."));
    files::write_line(0, "    The archive \"" + files::printable(name) + "\" cannot be written" + why +
                             "; the results are in the output file.");
  }
  note_file_unwritten();
  return false;
}

bool connect_archive() {
  using chanel_c::iarc;
  if (files::is_open(iarc)) return true;
  if (archive_name == "**NULL**") archive_name = trim(chanel_c::archive_fn);
  // The first opening of a run starts an empty file, so that no tail of an
  // older, longer archive survives; a later one (the unit was closed in
  // between) adds to what this run has written.
  if (!(emptied ? open_archive_unit(archive_name, "unknown", "append") : open_archive_unit(archive_name, "replace")))
    return false;
  emptied = true;
  return true;
}

void reset_archive_state() {
  archive_name = "**NULL**";
  emptied = false;
  opened_in = 0;
  unavailable_said = false;
}

void archive_entry() {
  using namespace common_arrays_c;
  const int a = chanel_c::iarc;
  if (!open_archive()) return;
  if (karerr) return;
  auto put = [&](const std::string& s) { files::write_line(a, s); };
  auto empty = [&](int n) {
    for (int i = 0; i < n; ++i) put("");
  };

  int st = files::write_line(a, "");
  if (st == 0) st = files::write_line(a, "");
  if (st == 0) st = files::write_line(a, std::string(20, ' ') + " SUMMARY OF " + trim(writmo_c::method_label) + " CALCULATION");
  if (st == 0) st = files::write_line(a, "");
  if (st != 0) {
    files::write_line(chanel_c::iw, fmt::ld("Could not write to archive file, run continuing."));
    return;
  }
  put(std::string(55, ' ') + "KARVO2009 (Version: " + fixed(verson, 7) + ")");
  put(std::string(55, ' ') + writmo_c::date);
  put("");
  put(trim(formula));
  put("");
  wrttxt(a);
  empty(2);
  put("    " + termination_message(iflepo));
  put("    " + scf_message(iscf));
  if (stress <= -0.5) {
    put("");
    put(energy_line("HEAT OF FORMATION       =", escf));
  } else {
    empty(3);
    put(energy_line("FINAL H.O.F PLUS STRESS =", escf));
    put(energy_line("FINAL STRESS            =", stress));
    put(energy_line("HEAT OF FORMATION       =", escf - stress));
    put(ten("TOTAL DISTORTION        =") + fmt::F(numat * writmo_c::distortion, 17, 5) + " Angstroms");
    put(ten("AVERAGE DISTORTION      =") + fmt::F(writmo_c::distortion, 17, 5) + " Angstroms per atom (all atoms)");
  }
  if (id == 3) write_unit_cell_hof(a);
  put(total_energy_line());
  put(ev_line("ELECTRONIC ENERGY       =", elect));
  put(ev_line("CORE-CORE REPULSION     =", enuclr));
  if (cosmo_c::iseps) put(ev_line("DIELECTRIC ENERGY       =", cosmo_c::ediel));
  pressure_lines(a);
  if (writmo_c::lgrad || gnorm > 1.0e-15) put(ten("GRADIENT NORM           =") + fmt::F(gnorm, 17, 5));
  if (maps_c::latom == 0) {
    if (writmo_c::geometry_warning) warning_lines(a);
  } else if (maps_c::lparam == 1 || na(maps_c::latom) == 0) {
    put(ten("FOR REACTION COORDINATE =  ") + fmt::F(writmo_c::rxn_value, 16, 4) + " ANGSTROMS");
    put(ten("REACTION GRADIENT       =") + fmt::F(writmo_c::rxn_gradient, 16, 6) + " KCAL/ANGSTROM");
  } else {
    put(ten("FOR REACTION COORDINATE =") + fmt::F(writmo_c::rxn_value * 57.29577951308232, 16, 4) + " DEGREES");
    put(ten("REACTION GRADIENT       =") + fmt::F(writmo_c::rxn_gradient, 16, 6) + " KCAL/RADIAN  ");
  }
  if (id == 0)
    put(ten("DIPOLE                  =") + fmt::F(writmo_c::dipole_length, 17, 5) +
        (vorlan ? " DEBYE   " : " DEBYE    POINT GROUP:       " + symmetry_c::name));
  if (!uhf) {
    put(ten("NO. OF FILLED LEVELS    =  ") + fmt::I(writmo_c::filled, 9));
    if (writmo_c::open_levels != 0) put(ten("AND NO. OF OPEN LEVELS  =  ") + fmt::I(writmo_c::open_levels, 9));
  } else {
    put(ten("(SZ)                    =  ") + fmt::F(sz, 16, 6));
    if (fract < 1.0e-5 || fract > 0.9999)
      put(ten("(S**2)                  =  ") + fmt::F(ss2, 16, 6));
    else
      put(ten(" Average over configurations used, so (S**2) is not meaningful"));
    put(ten("NO. OF ALPHA ELECTRONS  =  ") + fmt::I(nalpha, 9));
    put(ten("NO. OF BETA  ELECTRONS  =  ") + fmt::I(nbeta, 9));
  }
  if (writmo_c::ci || (nopen != nclose && std::fabs(fract - 2.0) > 1.0e-20 && fract > 1.0e-20))
    put(ten("CONFIGURATION INTERACTION WAS USED"));
  if (writmo_c::total_charge != 0) put(ten("CHARGE ON SYSTEM        =  ") + fmt::I(writmo_c::total_charge, 9));
  if (!vorlan) {
    put(ten("IONIZATION POTENTIAL    =  ") + fmt::F(writmo_c::ip, 16, 6) + " EV");
    frontier_lines(a);
  }
  if (has(" PKA") && no_pka > 0) {
    put("");
    put(std::string(24, ' ') + "    pKa for hydroxyl hydrogens");
    put("");
    pka_table(a);
    put("");
  }
  put(ten("MOLECULAR WEIGHT        =  ") + fmt::F(mol_weight, 13, 3));
  if (id == 3) {
    write_cell(a);
    write_pressure(a);
  }
  if (cosmo_c::fepsi > 1.0e-10 && cosmo_c::area > 0.001) {
    put(ten("COSMO AREA              =") + fmt::F(cosmo_c::area, 14, 2) + " SQUARE ANGSTROMS");
    put(ten("COSMO VOLUME            =") + fmt::F(cosmo_c::cosvol, 14, 2) + " CUBIC ANGSTROMS");
  }
  dimens(coord, a);
  put(ten("SCF CALCULATIONS        =  ") + fmt::I(nscf, 9));
  timout(a, second(1) - time0);
  empty(2);
  put(ten("FINAL GEOMETRY OBTAINED") + std::string(36, ' ') + "CHARGE");
  // A point of a path reads back as the optimisation at that point: its
  // coordinate is archived fixed (the flag -1 asks for a list of points
  // after the geometry, which an entry has not, and the entry was refused).
  const int path_atoms[3] = {maps_c::latom, maps_c::latom1, maps_c::latom2};
  maps_c::latom = maps_c::latom1 = maps_c::latom2 = 0;
  geout(a);
  maps_c::latom = path_atoms[0];
  maps_c::latom1 = path_atoms[1];
  maps_c::latom2 = path_atoms[2];
  if (has(" AIGOUT")) {
    empty(2);
    put("  GEOMETRY IN GAUSSIAN Z-MATRIX STYLE");
    wrttxt(a);
    geoutg(a);
  }
  write_paras_used(a);
  nscf = 0;
}

}  // namespace karvo
