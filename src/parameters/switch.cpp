// Loading a method's built-in parameter set into the working set.
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/conref_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "parameters/generated_tables.h"
#include "parameters/parameters.h"

namespace karvo {

// Fills the working arrays of parameters_c with the built-in set of one method. switch_() clears
// the arrays, lets the loader of the chosen method copy its tables, overlays sparkles if asked,
// and then completes the pair tables, physical constants and special atoms. That order matters:
// loaders assign only what their set has and rely on the clearing for the rest, while the later
// steps overwrite loaded values. store_pair_set() turns a list of pair rows into the two pair
// tables, writing each row only at the index order given.
void store_pair_set(const PairRow* rows, int count) {
  // Clearing first gives pairs without a row the value zero instead of one left from an earlier
  // set.
  parameters_c::alpb.fill(0.0);
  parameters_c::xfac.fill(0.0);
  for (int n = 0; n < count; ++n) {
    parameters_c::alpb(rows[n].i, rows[n].j) = rows[n].alpb;
    parameters_c::xfac(rows[n].i, rows[n].j) = rows[n].xfac;
  }
}

namespace {

using namespace parameters_c;

enum class Method { mndo, am1, pm3, pm6, pm7, mndod, rm1 };

// The first flag found set wins, and with none set the method is AM1.
Method chosen_method() {
  using namespace molkst_c;
  if (method_mndo) return Method::mndo;
  if (method_pm3) return Method::pm3;
  if (method_pm6) return Method::pm6;
  if (method_pm7) return Method::pm7;
  if (method_mndod) return Method::mndod;
  if (method_rm1) return Method::rm1;
  return Method::am1;
}

// Needed because several sets are incomplete: load_pm3(), for one, never assigns udd, zd or betad,
// and would otherwise leave those of a method loaded before.
void clear_method_arrays() {
  for (E107* a : {&uss, &upp, &udd, &zs, &zp, &zd, &zsn, &zpn, &zdn, &betas, &betap, &betad, &gss, &gsp,
                  &gpp, &gp2, &hsp, &alp, &f0sd, &g2sd, &pocord, &polvol})
    a->fill(0.0);
  guess1.fill(0.0);
  guess2.fill(0.0);
  guess3.fill(0.0);
  alpb.fill(0.0);
  xfac.fill(0.0);
}

void load_mndo() {
  using namespace parameters_for_mndo_c;
  uss = ussm; upp = uppm; udd = uddm; zs = zsm; zp = zpm; zd = zdm;
  zsn = zsnm; zpn = zpnm; zdn = zdnm;
  betas = betasm; betap = betapm; betad = betadm;
  gss = gssm; gsp = gspm; gpp = gppm; gp2 = gp2m; hsp = hspm; alp = alpm;
  f0sd = f0sdm; g2sd = g2sdm; pocord = pocm; polvol = polvolm;
  guess1 = guesm1; guess2 = guesm2; guess3 = guesm3;
  alpb_and_xfac_mndo();
}

void load_am1() {
  using namespace parameters_for_am1_c;
  uss = ussam1; upp = uppam1; udd = uddam1; zs = zsam1; zp = zpam1; zd = zdam1;
  zsn = zsnam1; zpn = zpnam1; zdn = zdnam1;
  betas = betasa; betap = betapa; betad = betada;
  gss = gssam1; gsp = gspam1; gpp = gppam1; gp2 = gp2am1; hsp = hspam1; alp = alpam1;
  f0sd = f0sdam1; g2sd = g2sdam1; polvol = polvolam1;
  guess1 = guesa1; guess2 = guesa2; guess3 = guesa3;
  alpb_and_xfac_am1();
  // Molybdenum's core additive term, the only one of AM1.
  pocord(42) = 1.334;
}

void load_pm3() {
  using namespace parameters_for_pm3_c;
  uss = usspm3; upp = upppm3; zs = zspm3; zp = zppm3;
  betas = betasp; betap = betapp;
  gss = gsspm3; gsp = gsppm3; gpp = gpppm3; gp2 = gp2pm3; hsp = hsppm3; alp = alppm3;
  polvol = polvolpm3;
  guess1 = guesp1; guess2 = guesp2; guess3 = guesp3;
  alpb_and_xfac_pm3();
}

void load_pm6() {
  using namespace parameters_for_pm6_c;
  uss = uss6; upp = upp6; udd = udd6; zs = zs6; zp = zp6; zd = zd6;
  zsn = zsn6; zpn = zpn6; zdn = zdn6;
  betas = betas6; betap = betap6; betad = betad6;
  gss = gss6; gsp = gsp6; gpp = gpp6; gp2 = gp26; hsp = hsp6; alp = alp6;
  f0sd = f0sd6; g2sd = g2sd6; pocord = poc_6; polvol = polvo6;
  guess1 = gues61; guess2 = gues62; guess3 = gues63;
  alpb_and_xfac_pm6();
}

void load_pm7() {
  using namespace parameters_for_pm7_c;
  uss = uss7; upp = upp7; udd = udd7; zs = zs7; zp = zp7; zd = zd7;
  zsn = zsn7; zpn = zpn7; zdn = zdn7;
  betas = betas7; betap = betap7; betad = betad7;
  gss = gss7; gsp = gsp7; gpp = gpp7; gp2 = gp27; hsp = hsp7; alp = alp7;
  f0sd = f0sd7; g2sd = g2sd7; pocord = poc_7; polvol = polvo7;
  guess1 = gues71; guess2 = gues72; guess3 = gues73;
  alpb_and_xfac_pm7();
}

void load_rm1() {
  using namespace parameters_for_rm1_c;
  uss = ussrm1; upp = upprm1; zs = zsrm1; zp = zprm1;
  betas = betasrm1; betap = betaprm1;
  gss = gssrm1; gsp = gsprm1; gpp = gpprm1; gp2 = gp2rm1; hsp = hsprm1; alp = alprm1;
  guess1 = guess1rm1; guess2 = guess2rm1; guess3 = guess3rm1;
  // RM1 has no pair set: the pair tables stay clear.
}

// This set brings no f0sd, g2sd, polvol or Gaussian terms; those arrays stay at zero.
void load_mndod() {
  using namespace parameters_for_mndod_c;
  uss = ussd; upp = uppd; udd = uddd; zs = zsd; zp = zpd; zd = zdd;
  zsn = zsnd; zpn = zpnd; zdn = zdnd;
  betas = betasd; betap = betapd; betad = betadd;
  gss = gssd; gsp = gspd; gpp = gppd; gp2 = gp2d; hsp = hspd; alp = alpd;
  pocord = poc_d;
  alpb_and_xfac_mndod();
}

// Lanthanides of the method's sparkle set become ion cores without
// orbitals; no lanthanide keeps pair parameters.
template <long K>
void apply_sparkles(const E107& salp, const E107& sgss, const Fixed2<double, 107, K>& s1,
                    const Fixed2<double, 107, K>& s2, const Fixed2<double, 107, K>& s3) {
  for (int e = 1; e <= 107; ++e) {
    // A sparkle alpha of 0.1 or less means that the set has no sparkle for this element, whose
    // loaded parameters then stay as they are.
    if (salp(e) <= 0.1) continue;
    for (E107* a : {&zs, &zp, &zd, &zsn, &zpn, &zdn, &uss, &upp, &udd, &betas, &betap, &betad, &gsp, &gpp,
                    &gp2, &hsp, &f0sd, &g2sd, &pocord})
      (*a)(e) = 0.0;
    alp(e) = salp(e);
    // gss describes no orbital here, but refer() takes a value below 0.1 as missing parameters, so
    // a sparkle has to carry one.
    gss(e) = sgss(e);
    for (int k = 1; k <= 4; ++k) {
      // Only the first two Gaussians are taken from the set. The conditional also avoids reading
      // s1, s2 and s3 at k = 3 and 4, so K may be as small as 2; terms 3 and 4 are zeroed to
      // remove those of the loaded method.
      bool from_set = k <= 2;
      guess1(e, k) = from_set ? s1(e, k) : 0.0;
      guess2(e, k) = from_set ? s2(e, k) : 0.0;
      guess3(e, k) = from_set ? s3(e, k) : 0.0;
    }
  }
  // Runs over all of 57 to 71, whether or not the set has a sparkle for the element, and clears
  // both index orders, for example (64, 8) and (8, 64).
  for (int i = 57; i <= 71; ++i) {
    for (int j = 1; j <= 100; ++j) {
      alpb(i, j) = alpb(j, i) = 0.0;
      xfac(i, j) = xfac(j, i) = 0.0;
    }
  }
}

}  // namespace

// Makes elements 85 and 87 orbital-free charges of -0.5 and +0.5. Call it after a set is loaded,
// since each loader replaces the whole of alp and gss. The gss of 10.0 also clears the 0.1 limit
// by which refer() detects missing parameters.
void fractional_metal_ion() {
  tore(85) = -0.5;
  tore(87) = 0.5;
  for (int e : {85, 87}) {
    alp(e) = 3.0;
    gss(e) = 10.0;
    for (E107* a : {&upp, &zs, &zp, &betas, &betap, &gsp, &gpp, &gp2, &hsp}) (*a)(e) = 0.0;
  }
}

void switch_() {
  const std::string& key = molkst_c::keywrd;
  clear_method_arrays();
  Method m = chosen_method();
  switch (m) {
    case Method::mndo: load_mndo(); break;
    case Method::am1: load_am1(); break;
    case Method::pm3: load_pm3(); break;
    case Method::pm6: load_pm6(); break;
    case Method::pm7: load_pm7(); break;
    case Method::mndod: load_mndod(); break;
    case Method::rm1: load_rm1(); break;
  }
  // Only AM1, PM3 and PM6 have a branch here; with the other methods the keyword changes nothing
  // in this routine.
  if (find_keyword(key, " SPARK") > 0) {
    if (m == Method::am1) {
      using namespace parameters_for_am1_sparkles_c;
      apply_sparkles(alpam1sp, gssam1sp, guesam1sp1, guesam1sp2, guesam1sp3);
    } else if (m == Method::pm3) {
      using namespace parameters_for_pm3_sparkles_c;
      apply_sparkles(alppm3sp, gsspm3sp, guespm3sp1, guespm3sp2, guespm3sp3);
    } else if (m == Method::pm6) {
      using namespace parameters_for_pm6_sparkles_c;
      apply_sparkles(alp6sp, gss6sp, gues6sp1, gues6sp2, gues6sp3);
    }
  }
  // Copied after the sparkle step, so the stored arrays hold the zeros of the sparkles too.
  f0sd_store = f0sd;
  g2sd_store = g2sd;
  // The entry with the larger number first is the one that counts: (8, 1) is copied onto (1, 8). A
  // pair supplied only as (1, 8) would be overwritten with the zero at (8, 1), so pair rows must
  // give the heavier element first.
  for (int i = 1; i <= 100; ++i) {
    for (int j = 1; j <= i; ++j) {
      alpb(j, i) = alpb(i, j);
      xfac(j, i) = xfac(i, j);
    }
  }
  // The column of constants depends on the keyword text and not on m.
  int col = (find_keyword(key, " OLDFPC") > 0 || find_keyword(key, " MNDOD") > 0) ? 2 : 1;
  for (int k = 1; k <= 10; ++k) funcon_c::fpc(k) = conref_c::fpcref(col, k);
  fractional_metal_ion();
  // PM5 has no parameter set in any form; PM7's may come from EXTERNAL=.
  if (find_keyword(key, " PM5 ") > 0 || (find_keyword(key, " EXTERNAL") == 0 && uss(1) > -1.0)) {
    // Apart from PM5, hydrogen's uss serves as the sign that a set was loaded: still at its
    // cleared 0.0, it is above -1.0 and the job ends here. EXTERNAL lifts this test because the
    // values may be supplied later.
    files::write_line(chanel_c::iw, "  THE HAMILTONIAN REQUESTED IS NOT AVAILABLE IN THIS PROGRAM");
    karend("THE HAMILTONIAN REQUESTED IS NOT AVAILABLE IN THIS PROGRAM");
  }
}

}  // namespace karvo
