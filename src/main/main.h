// Job control: the job driver, the failure convention, message routing,
// the CPU clock and stop file, shared-array sizing, the molecular set-up
// and the energy-and-gradient hub.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// The program on its command line: runs the job driver once and returns
// the exit status (0 every job completed, 1 a job ended with an error or a
// file could not be written, 2 the input could not be read).
int run_program(int argc, char** argv);
// Job driver, called once by the program entry.
void run_karvo();
// Limits set by a driver that runs many data sets in one process to
// exercise the whole program (the fuzz target), so that each job ends
// quickly: a data set of more than `atoms` real atoms runs as a
// geometry-only job, as with 0SCF, and the jobs of a run share `seconds`
// of CPU time, as with T= (the optimisers, FORCE and the paths stop as they do
// when a job's time runs out; FORCE then keeps no time in hand for its
// restart file), and an SCF stops after `scf_iterations`, as with ITRY=
// (an SCF that cannot converge would otherwise take its 2000 iterations
// twice, whatever the time left: at 200 an open-shell SCF still took 15 s
// in the fuzz build), and the polarizability's iterations after
// `polar_iterations` (a diverging response took its 150 and 500 per
// component, 8 s for 12 atoms under the sanitizers).  The program
// leaves `active` false.
struct DriverLimits {
  bool active = false;
  int atoms = 12;
  double seconds = 1.0;
  int scf_iterations = 60;
  int polar_iterations = 20;
};
inline DriverLimits driver_limits;

// SIGTERM, SIGINT and SIGHUP stop the run: the handlers are installed by
// the program's entry; the run ends at the next check (the CPU clock, the
// start of a data set) with its line in the output and on the standard
// error stream, its working copy and stop file removed, and the exit status
// 128 + the signal.  note_run_files tells the handlers the job's file names
// (after they change).
void install_stop_signals();
void note_run_files();
void stop_if_signalled();
// Fatal-error exit of the current job: sets molkst_c::karerr and routes
// "To_file:END_OF_JOB" with the text.  The caller writes its own message
// to the output file first, then returns; every caller tests karerr.
void karend(std::string_view message);
// The guard of a result about to be used or printed: true when the values
// are all finite numbers.  Otherwise the job ends (karend) with "The <what>
// is not a finite number (NaN): the job ends without a result" (for n
// values "A value of the <what> is not a finite number (NaN at 3 of 9)..."),
// written to the output file first; the caller returns and prints nothing
// of it.  Called where an SCF, a gradient, force constants, frequencies or a
// property become final.
bool finite_result(std::string_view what, const double* values, long n);
bool finite_result(std::string_view what, double value);
// The same for values printed in fixed point, `width` wide with `decimals`
// decimals: a value that does not fit its field (it would print as
// asterisks) is no result either, and ends the job the same way.
bool finite_result(std::string_view what, const double* values, long n, int width, int decimals);
// The same end for a job that stops where its keywords asked it to (LEWIS,
// SITE, CHARGES, the end of the input): the job counts as completed.
void karend_as_asked(std::string_view message);
// A karend inside a trial whose failure the caller takes back (karerr
// cleared, the job going on): the job does not count as failed.
void karend_taken_back();
// A job that ran to its end without reaching what it searched for (a
// search that stopped before its gradient test passed): its results are
// printed, karerr stays clear, and the run's exit status is 1.
void note_job_not_converged();
// How the run went, for the exit status: 0 every job completed, 1 a job
// ended with an error (karend), did not converge, or a file of the run
// could not be written, 2 the input could not be read at all.
int run_status();
// Set by the intake when the data set cannot be found or read.
void note_input_unreadable();
// Set where a file of the run cannot be written while its jobs go on (the
// archive, a restart file of a periodic dump).
void note_file_unwritten();
// The end of every opening of a file that the job writes (open_unit's
// status passed on): true when it opened.  Otherwise the output file and
// the standard error stream say which file and why, once a job for each
// name, the run's exit status becomes 1 (note_file_unwritten), and the job
// goes on without the file.
bool opened_for_writing(int status, std::string_view name);
// "The file "<name>" cannot be written" and why (from open_unit's status
// and what has the name now).
std::string cannot_be_written(std::string_view name, int status);
// The standard error stream's word on a file that could not be written:
// the line `said` (as the output file has it) and the file with why.
void unwritable_on_stderr(std::string_view said, std::string_view name, int status);
// A file of the job that could not be written, where the job ends or goes
// on without it as its caller decides: `said` in the output file, and
// (once a job for each name, as opened_for_writing) the file with why
// there, and both on the standard error stream.
void say_unwritable(std::string_view said, std::string_view name, int status);
// Forget the run's outcome (drivers that run several inputs in one process).
void reset_run_status();
// Router of progress messages: "To_file:..." to the auxiliary-file writer,
// everything else to the screen channel iw0.
void to_screen(std::string_view message);
// Whether the auxiliary file takes a record of every reported DRC or IRC
// point (AUX in the layout that writes them).
bool aux_records_of_paths();
// Forget the auxiliary-file layout chosen by the router (for drivers that
// run several inputs in one process).
void reset_message_state();
// Pointer to a page of the on-line manual.
void web_message(int channel, std::string_view page);
// Base address of the on-line manual (a setting).
inline std::string manual_address = "https://karvo.invalid/manual/";
// Ends the job of a kind that this version does not provide.
void not_available(std::string_view what);
// Energy terms of subsystems not built yet (the C.I. correction, the
// dispersion and hydrogen-bond corrections) end the job rather than give a
// wrong energy.  Tests of their callers that only need the calls (the SCF's
// half-electron convergence, the hub's order of steps) set this to get a
// zero term instead.
inline bool pending_terms_zero_for_tests = false;

// Shared arrays: n < 1 releases everything, mode 1 the geometry arrays for
// n geometry lines, other modes the electronic arrays of the current job.
void setup_karvo_arrays(int n, int mode);
// Release the arrays sized by one job (electronic matrices, C.I., symmetry
// labels); the geometry arrays stay for the next data set.
void release_job_arrays();
// Report of a failed allocation in the named routine; sets karerr.
void memory_error(std::string_view name);

// CPU clock: mode 0 resets the origin, 1 plain reading, 2 reading with the
// stop-file check.  Also flushes the output file.
double second(int mode);
// Elapsed-time trace (keyword TIMES).
void timer(std::string_view label);
// "COMPUTATION TIME" line.
void timout(int channel, double seconds);
// Unit letter and value for a time in seconds.
void prttim(double seconds, double& value, char& unit);
// Build stamp and version.
void getdatestamp(std::string& date, std::string& version);
// Forget the clock's run state (for tests that run the driver twice in one process).
void reset_clock_state();
// Return the whole run state to what the program starts with: close every
// file, release every array, reset the run-state values and the routines'
// memories.  For drivers that run several inputs in one process (tests,
// the fuzz target); the program itself runs one input and never needs it.
void reset_run_state();

// Molecular set-up of the current data set (mode 0 prints, other modes quiet).
void moldat(int mode);
// Energy and gradient of the variables xparam.
void compfg(Array1<double>& xparam, bool int_, double& escf, bool fulscf, Array1<double>& grad, bool lgrad);
// Forget the keyword flags compfg keeps for the current calculation.
void reset_compfg_state();

// The bonding the empirical corrections read (bond lists, the flags of the
// nitrogen and Si-O-H terms, the triple-bond term in atheat, the peptide
// linkages of MMOK), made again from coord; with `compare`, true when what
// the heat reads of it changed.  VORLAN runs keep the Lewis structure of
// their start.  compfg remakes it at every evaluation unless a BondingHeld
// lives (optimisers, force constants: their function must be smooth).
bool remake_bonding(bool compare = true);
struct BondingHeld {
  BondingHeld();
  ~BondingHeld();
  BondingHeld(const BondingHeld&) = delete;
  BondingHeld& operator=(const BondingHeld&) = delete;
};
bool bonding_held();
// Runs an optimisation of xparam (heat: where it leaves the heat) with the
// bonding of its start held; when the bonding of the geometry reached
// differs, optimises again from there with that bonding (at most four runs
// in all), so that the heat, gradient and verdict left for the final print
// are those of the final geometry.
void optimise_in_own_bonding(const std::function<void()>& optimise, double& heat);

}  // namespace karvo
