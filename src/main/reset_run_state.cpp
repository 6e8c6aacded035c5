// The run state as the program starts, for drivers that run several inputs
// in one process.
#include <string>

#include "ci/meci_c.h"
#include "ci/meci_state.h"
#include "corrections/corrections_c.h"
#include "cosmo/cosmo_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "gradients/gradients.h"
#include "input/input.h"
#include "input/readmo_c.h"
#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "optimizers/ef_c.h"
#include "optimizers/optimizers.h"
#include "paths/maps_c.h"
#include "paths/paths.h"
#include "results/results.h"
#include "scf/scf.h"
#include "vibrations/vibrations.h"
#include "vorlan/lmo.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

// Files are closed and arrays released first, while the sizes and names of the ended run still
// stand; then the shared variables go back to their starting values, and last come the resets that
// other routines provide. A new global that one run can leave changed needs its line here too.
void reset_run_state() {
  files::close_all();
  // When the first data set has no atoms, run_karvo returns without releasing its arrays, so they
  // are released here. After final_cleanup the same two calls run a second time, so both must bear
  // being repeated.
  setup_karvo_arrays(0, 0);
  delete_vorlan_arrays();
  common_arrays_c::all_comments.deallocate();
  common_arrays_c::pibonds.deallocate();
  // The list holds addresses so that the loop frees the arrays themselves and not copies of them.
  for (Array1<int>* a : {&common_arrays_c::set_a, &common_arrays_c::set_b, &common_arrays_c::acceptor_a,
                         &common_arrays_c::acceptor_b, &common_arrays_c::bonding_a_h, &common_arrays_c::bonding_b_h})
    a->deallocate();
  common_arrays_c::hblist.deallocate();
  corrections_c::reset();
  parameters_c::dh2_a_parameters.fill(0.0);
  common_arrays_c::tvec.fill(0.0);

  {
    using namespace molkst_c;
    // Texts are filled with blanks to a fixed length, not emptied. Code that edits them keeps that
    // length, as optimise_in_own_bonding does when it puts eight blanks over " RESTART".
    keywrd = std::string(241, ' ');
    for (int i = 1; i <= 6; ++i) refkey(i) = std::string(241, ' ');
    koment = std::string(241, ' ');
    title = std::string(241, ' ');
    line = std::string(400, ' ');
    formula = std::string(100, ' ');
    jobnam = std::string(240, ' ');
    dh = std::string(4, ' ');
    maxtxt = 0;
    ltxt = " ";
    ncomments = 0;
    natoms = numat = maxatoms = norbs = mpack = n2elec = lm61 = ispd = 0;
    nelecs = nclose = nopen = nalpha = nbeta = nalpha_open = nbeta_open = 0;
    fract = 0.0;
    msdel = old_chrge = nvar = ndep = id = 0;
    clear_cell_images();
    mers.fill(0);
    nl_atoms = na1 = 0;
    uhf = rhf = false;
    method_mndo = method_am1 = method_pm3 = method_rm1 = method_mndod = method_pm6 = method_pm7 = false;
    method_pm6_dh2 = method_pm6_dh_plus = method_pm6_plus = false;
    vorlan = lxfac = false;
    mm_corrections.fill(false);
    gui = false;  // as the program entry sets it
    escf = elect = enuclr = atheat = emin = gnorm = e_disp = e_hb = zpe = mol_weight = 0.0;
    ux = uy = uz = ss2 = sz = stress = density = pressure = 0.0;
    press.fill(0.0);
    efield.fill(0.0);
    rab = cosine = 0.0;
    // run_karvo tests karerr straight after getdat, before its loop over the data sets clears it,
    // so a flag left true here could end the next run before it reads anything.
    karerr = false;
    // run_karvo raises numcal before it reads and takes the value 1 as the first data set. Left at
    // 3, it would become 4, and the handling of an empty or unreadable first data set would be
    // skipped.
    numcal = step_num = iflepo = iscf = last = nscf = scf_cycles = 0;
    limscf = false;
    isok = true;
    time0 = tleft = tdump = 0.0;
    no_pka = lpars = 0;
    trunc_1 = 7.0;
    trunc_2 = 0.22;
    cutofp = 30.0;
    clower = cupper = step = 0.0;
    run = 1;
    itemp_1 = itemp_2 = 0;
    temp_1 = temp_2 = rjkab1 = 0.0;
  }
  {
    using namespace chanel_c;
    iw0 = -1;  // as the program entry sets it
    idaf = 29;
    irecln = 1023;
    irecst = 0;
    log = false;
  }
  {
    using namespace readmo_c;
    int_ = true;
    cartesian = pdb = end_of_input = old_geometry = passed_over = false;
    idate = std::string(24, ' ');
    ireact = 0;
    path_unit = 1.0;
    data_set_start = geometry_end = 0;
    xyzt.deallocate();
  }
  // A latom other than zero makes run_job choose a path calculation ahead of force constants,
  // single points and optimisations.
  maps_c::latom = maps_c::lparam = maps_c::latom1 = maps_c::lpara1 = maps_c::latom2 = maps_c::lpara2 = 0;
  maps_c::rxn_coord = 1.0e9;
  {
    using namespace cosmo_c;
    iseps = useps = noeps = lpka = false;
    solv_energy = fepsi = ediel = area = cosvol = 0.0;
    nspa = 42;
  }
  vorlan_c::nres = 0;
  vorlan_c::rapid = false;
  vorlan_c::cutofs = 10000.0;
  vorlan_c::noccupied = vorlan_c::nvirtual = 0;
  meci_c::nmos = meci_c::lab = 0;
  meci_c::maxci = 1200;
  ef_c::nstep = 0;
  symmetry_c::igroup = 1;
  symmetry_c::name = "C1  ";
  // The group C1 has one class and one irreducible representation, hence 1 and not 0.
  symmetry_c::nclass = symmetry_c::nirred = 1;
  symmetry_c::nsym = symmetry_c::nent = 0;

  // The count behind bonding_held needs no call here, because each BondingHeld takes back its own
  // increment when its scope ends, also through an exception.
  reset_clock_state();
  reset_run_status();
  reset_message_state();
  reset_keyword_memory();
  reset_system_print();
  reset_write_cell_state();
  reset_archive_state();
  reset_gradient_state();
  reset_analyses_state();
  reset_prtdrc_state();
  reset_drcout_state();
  reset_trajectory_state();
  reset_optimizer_state();
  reset_lmo_state();
  reset_scf_state();
  reset_compfg_state();
  reset_cartab_state();
  reset_axis_state();
  reset_dipole_state();
  reset_h1elec_state();
  reset_point_state();
  reset_solrot_state();
  meci_run::icalcn = -1;
}

}  // namespace karvo
