"""CP2K input files for the by-hand reference runs and the benchmarks: one
semi-empirical molecule, no periodicity.

The functions return text; arguments are put in as they are given, so a
caller may pass "{name}"-style fields and fill them later with str.format.
"""


def section(name, lines, indent):
    """&NAME, its lines one step further in, &END NAME; `lines` are already
    indented relative to the section."""
    pad = " " * indent
    return [pad + "&" + name] + [pad + "  " + l for l in lines] + [pad + "&END " + name]


def geo_opt(optimiser, max_iter, max_force, rms_force, max_dr, rms_dr):
    """A &MOTION section of a minimisation with every convergence criterion given."""
    lines = ["TYPE MINIMIZATION", "OPTIMIZER " + optimiser, "MAX_ITER " + max_iter, "MAX_FORCE " + max_force,
             "RMS_FORCE " + rms_force, "MAX_DR " + max_dr, "RMS_DR " + rms_dr]
    return "\n".join(section("MOTION", section("GEO_OPT", lines, 0), 0)) + "\n"


def cp2k_input(project, run_type, method, coords, print_level=None, between="", charge=True, se_cutoffs=True,
               scf=("SCF_GUESS ATOMIC", "EPS_SCF 1.0E-9", "MAX_SCF 1000"), abc="40.0 40.0 40.0",
               print_kinds=False, after_coords=""):
    """The whole input: &GLOBAL, the text `between` (motion and the like),
    then the &FORCE_EVAL of a neutral singlet (CHARGE and MULTIPLICITY given
    unless `charge` is false) with the integral cut-offs at 100 Angstrom
    (`se_cutoffs`), the &SCF lines `scf`, a cubic box `abc` and `coords`, one
    atom a line, as they stand; `print_kinds` prints the parameters of the
    kinds, and `after_coords` (lines, each with its newline) follows the
    coordinates in &SUBSYS."""
    glob = ["PROJECT " + project, "RUN_TYPE " + run_type] + (["PRINT_LEVEL " + print_level] if print_level else [])
    se = section("COULOMB", ["CUTOFF 100.0"], 0) + section("EXCHANGE", ["CUTOFF 100.0"], 0) if se_cutoffs else []
    dft = (["CHARGE 0", "MULTIPLICITY 1"] if charge else []) + section("QS", ["METHOD " + method] + section("SE", se, 0), 0)
    dft += section("SCF", list(scf), 0) + section("POISSON", ["PERIODIC NONE", "PSOLVER MT"], 0)
    subsys = section("PRINT", section("KINDS", ["SE_PARAMETERS"], 0), 0) if print_kinds else []
    subsys += section("CELL", ["ABC " + abc, "PERIODIC NONE"], 0)
    head = "\n".join(section("GLOBAL", glob, 0)) + "\n" + between
    head += "\n".join(["&FORCE_EVAL", "  METHOD QS"] + section("DFT", dft, 2) + ["  &SUBSYS"] +
                      ["    " + l for l in subsys] + ["    &COORD"]) + "\n"
    return head + coords + "\n    &END COORD\n" + after_coords + "  &END SUBSYS\n&END FORCE_EVAL\n"


def mass_kinds(masses):
    """&KIND sections in &SUBSYS setting the masses: (element, mass as text) pairs."""
    return "".join("    &KIND %s\n      MASS %s\n    &END KIND\n" % pair for pair in masses)
