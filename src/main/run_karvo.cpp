#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "ci/meci_c.h"
#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "cosmo/cosmo_c.h"
#include "esp/esp.h"
#include "geometry/geometry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "input/readmo_c.h"
#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/memory.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "optimizers/ef_c.h"
#include "optimizers/optimizers.h"
#include "parameters/parameters.h"
#include "paths/maps_c.h"
#include "paths/paths.h"
#include "perception/perception.h"
#include "polar/polar.h"
#include "results/results.h"
#include "scf/scf.h"
#include "vibrations/vibrations.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;

// Open the output file, retrying a few times while it is unavailable
// (a fault that a retry cannot mend, such as a folder that may not be
// written, is not retried).  Returns false when it stays unavailable.
bool open_output() {
  files::close_unit(iw);
  int failures = 0;
  const int tries = std::max(1, files::write_retries);
  for (int attempt = 0; attempt < tries; ++attempt) {
    const int st = files::open_unit(iw, chanel_c::output_fn, "unknown");
    if (st == 0) {
      if (failures > 0) files::write_line(0, " Fault successfully corrected.  Job continuing");
      return true;
    }
    ++failures;
    files::write_line(0, fmt::I(tries - attempt, 3) + " File \"" + trim(chanel_c::output_fn) + "\" is unavailable for use");
    files::write_line(0, "    Correct fault (probably the output file is in use elsewhere)");
    if (st == 2 || st == 6) break;
    if (attempt + 1 < tries) ::sleep(files::write_retry_pause);
  }
  const std::string t = "Job abandoned due to output file being unavailable";
  files::write_line(0, t);
  karend(t);
  return false;
}

// A file of the run whose writes failed (a full disk, a quota, an I/O
// error) ends the run: what was lost cannot be written again.  The message
// goes to the standard error stream and, when it can still be written,
// into the output file; every file written so far stays.  True when the
// run must end.
bool write_failed() {
  int error = 0;
  const std::string name = files::failed_unit(error);
  if (name.empty()) return false;
  const std::string t = "Writing the file \"" + files::printable(name) + "\" failed (" + std::strerror(error) +
                        "): the run ends here.";
  const std::string advice = std::string("    The files written so far are kept; ") +
                             (error == EFBIG ? "raise the file-size limit (ulimit -f)" : "make room on the disk") +
                             " and re-submit.";
  files::write_line(0, " " + t);
  files::write_line(0, advice);
  if (name != trim(chanel_c::output_fn)) {
    files::write_line(iw, "");
    files::write_line(iw, " " + t);
    files::write_line(iw, advice);
  }
  karend(t);
  return true;
}

void delete_stop_file() {
  if (files::file_exists(chanel_c::end_fn)) {
    files::open_unit(chanel_c::iend, chanel_c::end_fn, "unknown");
    files::close_unit(chanel_c::iend, true);
  }
}

// Warning when the input holds data beyond the last data set.
void extra_data_check() {
  int items = 0;
  std::string buf;
  while (items < 15) {
    // each read starts on a new line and skips empty lines
    bool got = false;
    while (files::read_line(chanel_c::ir, buf) == 0) {
      if (len_trim(buf) > 0) {
        got = true;
        break;
      }
    }
    if (!got) break;
    ++items;
    if (items == 14) break;
  }
  if (items >= 14) {
    files::write_line(iw, "");
    files::write_line(iw, "");
    files::write_line(iw, std::string(10, ' ') + " WARNING: There are extra data at the end of the input data set.");
    files::write_line(iw, std::string(10, ' ') + "          There might be an error in the data set.");
    files::write_line(iw, "");
  }
}

// Whether a line other than a blank one follows in the working copy, from
// where reading stopped (the copy is read on to its end).
bool data_follow() {
  std::string l;
  while (files::read_line(chanel_c::ir, l) == 0)
    if (len_trim(l) > 0) return true;
  return false;
}

// A first data set that could not be read ends the run: said in the output
// and on the standard error stream when data sets follow it.
void rest_not_run(bool follow) {
  if (!follow) return;
  const std::string t = " The first data set could not be read: the run ends here, and the data sets after it were not run.";
  files::write_line(iw, "");
  files::write_line(iw, t);
  files::write_line(0, t);
}

void final_cleanup() {
  setup_karvo_arrays(0, 0);
  delete_vorlan_arrays();
  delete_stop_file();
  if (files::file_exists(chanel_c::input_fn)) {
    if (!files::is_open(chanel_c::ir)) files::open_unit(chanel_c::ir, chanel_c::input_fn, "unknown");
    files::close_unit(chanel_c::ir, true);
  }
  files::close_unit(iw);
  jobnam = std::string(240, ' ');
}

// Announce a job: both to the output file and the router, or only the router.
void announce(const std::string& title, bool both) {
  if (both) files::write_line(iw, "     " + title);
  to_screen(title);
}

// How a geometry-only job leaves the driver.
enum class After { end_of_job, next_data_set, cleanup_and_stop };

After geometry_only_job() {
  using chanel_c::iarc;
  // Entries of earlier jobs of the run stay in the archive.
  connect_archive();
  if (has_keyword(" XYZ"))
    line = fixed(" GEOMETRY IN CARTESIAN COORDINATES", 400);
  else if (has_keyword(" INT"))
    line = fixed(" GEOMETRY IN KARVO Z-MATRIX FORMAT", 400);
  else
    line = fixed(" GEOMETRY OF SYSTEM SUPPLIED", 400);
  files::write_line(iw, trim(line));
  common_arrays_c::xparam(1) = -1.0;
  // Such a job has a density only when it reads one: what an earlier data
  // set left belongs to another molecule (and its pair index, with VORLAN).
  if (!has_keyword(" OLDEN")) {
    common_arrays_c::p.deallocate();
  } else {
    if (!vorlan) {
      common_arrays_c::p.allocate(mpack);
      common_arrays_c::pa.allocate(mpack);
      common_arrays_c::pb.allocate(mpack);
    } else {
      set_up_vorlan_arrays();
    }
    den_in_out(0);
    if (karerr) return After::end_of_job;  // a density that cannot be read ends this job only
    if (vorlan) density_for_vorlan(common_arrays_c::p, 0, nelecs / 2, common_arrays_c::pa);
  }
  geout(iw);
  if (has_keyword(" AIGOUT")) {
    for (int unit : {iw, iarc}) {
      files::write_line(unit, "");
      files::write_line(unit, "");
      files::write_line(unit, "  GEOMETRY IN GAUSSIAN Z-MATRIX FORMAT");
      wrttxt(unit);
      geoutg(unit);
    }
    return After::end_of_job;
  }
  if (!vorlan && !has_keyword(" PDBOUT") && !has_keyword(" RESEQ")) {
    geout(iarc);
    return After::end_of_job;
  }
  if (!has_keyword(" NORES")) geochk();
  if (has_keyword(" RESEQ")) return After::next_data_set;
  if (karerr) return After::end_of_job;  // a stop or fault of the check ends this job only
  if (has_keyword(" PDBOUT"))
    pdbout(iarc);
  else
    geout(iarc);
  return After::end_of_job;
}

// Choose and run the job; returns the reference time for the CPU-time line.
void run_job(double& tref) {
  using namespace common_arrays_c;
  if (has_keyword(" SADDLE")) {
    announce(" Transition state geometry calculated using SADDLE", false);
    react1();
  } else if (has_keyword(" STEP1")) {
    announce(" Grid calculation", false);
    grid();
    iflepo = -1;
  } else if (maps_c::latom != 0) {
    announce(" Path calculation", false);
    if (has_keyword(" STEP") && has_keyword(" POINT"))
      pathk();
    else
      paths();
    iflepo = -1;
  } else if (has_keyword(" FORCE") || has_keyword(" IRC=") || has_keyword(" THERM") || has_keyword(" DFORCE")) {
    announce(" Force constant calculation", false);
    last = 1;
    force();
    iflepo = -1;
  } else if (has_keyword(" DRC") || has_keyword(" IRC")) {
    announce(" Reaction coordinate calculation", false);
    for (int i = 1; i <= static_cast<int>(na.size()); ++i) na(i) = 0;
    if (!maps_c::react.allocated()) maps_c::react.allocate_fill(0.0, 3 * numat);
    drc(maps_c::react, maps_c::react);
    iflepo = -1;
  } else if (has_keyword(" NLLSQ")) {
    announce(" Transition state refinement using NLLSQ", true);
    optimise_in_own_bonding([] { nllsq(); }, escf);
  } else if (has_keyword(" SIGMA")) {
    announce(" Transition state refinement using SIGMA", true);
    optimise_in_own_bonding([] { powsq(); }, escf);
  } else if (has_keyword(" 1SCF") || nvar == 0) {
    iflepo = 1;
    iscf = 1;
    last = 1;
    bool lgrad = has_keyword(" GRAD");
    for (int i = 1; i <= nvar; ++i) grad(i) = 0.0;
    ++numcal;
    to_screen(" Single point calculation");
    tref = second(2);
    compfg(xparam, true, escf, true, grad, lgrad);
    iflepo = 1;
  } else if (has_keyword(" DFP") || has_keyword(" FLEPO") || has_keyword(" BFGS") || nvar == 1) {
    announce(" Geometry optimization using BFGS", true);
    optimise_in_own_bonding([] { flepo(xparam, nvar, escf); }, escf);
  } else if (has_keyword(" TS")) {
    announce(" Transition state refinement using EF", true);
    optimise_in_own_bonding([] { ef(xparam, escf); }, escf);
  } else if (has_keyword(" LBFGS") || has_keyword(" GEO_REF") || (nvar > 2000 && !has_keyword(" EF"))) {
    announce(" Geometry optimization using L-BFGS", true);
    optimise_in_own_bonding([] { lbfgs(xparam, escf); }, escf);
  } else {
    announce(" Geometry optimization using EF", true);
    optimise_in_own_bonding([] { ef(xparam, escf); }, escf);
  }
}

}  // namespace

void run_karvo() {
  using namespace common_arrays_c;
  using parameters_c::tore;
  // Run set-up.
  for (int k = 1; k <= 107; ++k)
    tore(k) = static_cast<double>(parameters_c::ios(k) + parameters_c::iop(k) + parameters_c::iod(k));
  fbx();
  fordd();
  trunc_1 = 7.0;
  trunc_2 = 0.22;
  getdat(chanel_c::ir, iw);
  note_run_files();
  stop_if_signalled();
  to_screen("To_file: Start of reading in data");
  if (natoms == 0 || karerr) {
    files::close_unit(iw);
    files::close_unit(chanel_c::ir);
    return;
  }
  if (!open_output()) {
    final_cleanup();
    return;
  }
  files::rewind_unit(iw);
  if (!intake_notice().empty()) {
    files::write_line(iw, intake_notice());
    files::write_line(iw, "");
  }
  if (!reserve_blas_work_area()) {
    final_cleanup();
    return;
  }
  isok = true;
  double tref = second(1);
  const double run_start = tref;
  if (karerr) {
    final_cleanup();
    return;
  }
  natoms += 200;
  setup_karvo_arrays(natoms, 1);
  maxatoms = natoms;
  if (karerr) {
    final_cleanup();
    return;
  }

  for (;;) {
    stop_if_signalled();
    // Per-data-set resets.
    karerr = false;
    gnorm = 0.0;
    press.fill(0.0);
    e_hb = 0.0;
    cosmo_c::solv_energy = 0.0;
    // (the cavity of an earlier data set, solvated or a gas-phase trial, is
    // not this one's: a job that makes none would print its area)
    cosmo_c::area = cosmo_c::cosvol = cosmo_c::fepsi = cosmo_c::ediel = 0.0;
    // (the step count of an earlier optimisation numbers the cell lines)
    ef_c::nstep = 0;
    reset_write_cell_state();
    ++numcal;
    nscf = scf_cycles = 0;  // (a job without an SCF prints its cycles)
    ++step_num;
    e_disp = 0.0;
    limscf = false;  // (an optimisation of an earlier data set set it)
    vorlan_c::nres = 0;
    meci_c::nmos = 0;
    symmetry_c::state_irred_rep = std::string(4, ' ');  // the C.I. state of an earlier data set
    // The arrays and counts sized by the last job go with it (also one that
    // left the loop early): a refused job must not leave its sizes here.
    release_job_arrays();
    stress = 0.0;
    na1 = 0;
    cosmo_c::lpka = false;
    no_pka = 0;
    time0 = second(1);
    mm_corrections.fill(false);
    if (numcal > 1) to_screen("To_file: Leaving KARVO");

    // (readmo raises numcal when an empty first geometry sends it looking
    // for an archive's data set)
    const bool first_data_set = numcal == 1;
    try {
      readmo();
    } catch (const std::bad_alloc&) {
      memory_error("readmo");
    } catch (const std::length_error&) {
      memory_error("readmo");
    }
    if (first_data_set) {
      if (natoms == 0) {
        files::write_line(0, "");
        files::write_line(0, "");
        files::write_line(0, std::string(10, ' ') + " Data set exists, but does not contain any atoms.");
        files::write_line(0, "");
        files::write_line(0, "");
        karend(" Data set exists, but does not contain any atoms.");
        files::write_line(0, "     (Check the first few lines of the data-set for an extra blank line.");
        files::write_line(0, "      If there is an extra line, delete it and re-submit.)");
        // (what follows the blank line that ended its text lines)
        files::reposition(chanel_c::ir, readmo_c::data_set_start);
        std::string l;
        while (files::read_line(chanel_c::ir, l) == 0 && len_trim(l) > 0) {
        }
        rest_not_run(data_follow());
        // The run stops here, without the clean-up of the arrays; it leaves
        // no working or stop file behind.  (Returning rather than ending the
        // process keeps a driver that runs several inputs alive.)
        delete_stop_file();
        files::close_unit(chanel_c::ir, true);
        files::close_all();
        return;
      }
      // A first data set refused for what it asks (its keywords, its restart
      // file, no real atom) was passed over in full, as a later one is: the
      // next data set runs.  One that could not be read ends the run.
      if (karerr && !readmo_c::passed_over) {
        const long at = files::position(chanel_c::ir);
        const bool follow = data_follow();
        files::reposition(chanel_c::ir, at);
        extra_data_check();
        rest_not_run(follow);
        final_cleanup();
        write_failed();
        return;
      }
    }
    if (natoms == 0) break;
    if (karerr) continue;

    to_screen(" Keywords used: " + trim(keywrd));
    lxfac = has_keyword(" XFAC");
    bool end_of_job = false;
    bool run_ends = false;
    bool next_at_once = false;

    // No allocation failure ends the run: one that reaches here (a size the
    // routine did not test) ends this job with the memory message.
    const char* step = "switch";
    try {
      switch_();
      if (!karerr && has_keyword(" EXTERNAL")) datin(iw);
      if (karerr) end_of_job = true;
      if (!end_of_job) {
        for (int k = 57; k <= 71; ++k)
          if (parameters_c::zs(k) < 0.1) tore(k) = 3.0;
        step = "moldat";
        moldat(0);
        if (!karerr) calpar();
        if (karerr) end_of_job = true;
      }
      if (!end_of_job) {
        to_screen("To_file: Data read in");
        const bool too_big_for_driver = driver_limits.active && numat > driver_limits.atoms;
        if (driver_limits.active)
          tleft = std::min(tleft, std::max(0.0, driver_limits.seconds - (second(1) - run_start)));
        if (has_keyword(" 0SCF") || has_keyword(" RESEQ") || too_big_for_driver) {
          After a = geometry_only_job();
          run_ends = a == After::cleanup_and_stop;
          next_at_once = a == After::next_data_set;
        } else {
          // Prepare the calculation.
          cosmo_c::useps = false;
          // (a job that ended before its first solvated SCF leaves no pending one)
          cosmo_c::noeps = false;
          cosmo_c::iseps = has_keyword(" EPS=") || has_keyword(" PKA");
          step = "setup_karvo_arrays";
          setup_karvo_arrays(1, 2);
          cosmo_c::iseps = has_keyword(" EPS=");
          if (!karerr) {
            nw.deallocate();
            nw.allocate(numat);
            if (numat >= 1) nw(1) = 1;
            for (int i = 1; i < numat; ++i) {
              int m = nlast(i) - nfirst(i) + 1;
              nw(i + 1) = nw(i) + m * (m + 1) / 2;
            }
            atheat = 0.0;
            for (int i = 1; i <= numat; ++i) {
              int e = nat(i);
              double heat = parameters_c::eheat(e);
              if (has_keyword(" SPARKL") && e >= 57 && e <= 71 && parameters_c::zs(e) < 0.1)
                heat = parameters_c::eheat_sparkles(e - 56);
              atheat += heat - parameters_c::eisol(e) * funcon_c::fpc(9);
            }
            corrections_c::triple_bond_heat = c_triple_bond_c();
            atheat += corrections_c::triple_bond_heat;
            maps_c::rxn_coord = 1.0e9;
            if (vorlan) {
              geochk();
              if (karerr) continue;  // straight to the next data set
              vorlan_c::rapid = has_keyword(" RAPID");
              step = "set_up_vorlan_arrays";
              set_up_vorlan_arrays();
              if (!karerr) {  // a failed set-up ends this job only
                picopt(-1);
                if (vorlan_c::rapid) set_up_rapid();
              }
            }
            if (!run_ends && !karerr) {
              step = "run_karvo";
              run_job(tref);
              if (!karerr) {
                last = 1;
                if (iflepo >= 0) {
                  step = "writmo";
                  writmo();
                  step = "polar";
                  if (!karerr && has_keyword(" POLAR")) polar();
                  if (!karerr && has_keyword(" STATIC")) {
                    ++numcal;
                    static_polarizability();
                  }
                  step = "pmep";
                  if (!karerr && has_keyword("PMEP")) pmep();
                  step = "esp";
                  if (!karerr && has_keyword(" ESP")) esp();
                }
              }
            }
          }
        }
      }
    } catch (const std::bad_alloc&) {
      memory_error(step);
      end_of_job = true;
    } catch (const std::length_error&) {
      memory_error(step);
      end_of_job = true;
    }
    if (run_ends) {
      final_cleanup();
      return;
    }
    if (next_at_once) {
      ncomments = 0;
      continue;
    }
    // End of the job.
    double t = second(2) - tref;
    if (t > 1.0e7) t -= 1.0e7;
    files::write_line(iw, "");
    files::write_line(iw, "");
    files::write_line(iw, "");
    files::write_line(iw, " TOTAL CPU TIME: " + fmt::F(t, 16, 2) + " SECONDS");
    files::write_line(iw, "");
    files::write_line(iw, " == KARVO DONE ==");
    release_job_arrays();
    maps_c::react.deallocate();
    delete_stop_file();
    ncomments = 0;
    if (write_failed()) {
      final_cleanup();
      return;
    }
  }

  // End of input.
  extra_data_check();
  final_cleanup();
  write_failed();
}

}  // namespace karvo
