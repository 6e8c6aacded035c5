"""Pieces of the benchmark scripts: a KARVO data set in Cartesian
coordinates, and a KARVO job timed with /usr/bin/time."""
import os
import re
import subprocess


def data_set(keys, title, atoms):
    """The data set: keywords, title, an empty comment line, then one atom a
    line, (element, (x, y, z)) in Angstrom, every coordinate fixed."""
    lines = [keys, title, ""]
    lines += ["%-2s %12.6f %12.6f %12.6f" % (e, x, y, z) for e, (x, y, z) in atoms]
    return "\n".join(lines) + "\n\n"


def run(karvo, folder, name):
    """CPU seconds (user + system), peak memory (kB) and the output text of
    the job name.kar in folder."""
    out = subprocess.run(["/usr/bin/time", "-v", karvo, name + ".kar"], cwd=folder, capture_output=True, text=True)
    err = out.stderr
    user = float(re.search(r"User time \(seconds\): ([0-9.]+)", err).group(1))
    system = float(re.search(r"System time \(seconds\): ([0-9.]+)", err).group(1))
    peak = int(re.search(r"Maximum resident set size \(kbytes\): ([0-9]+)", err).group(1))
    text = open(os.path.join(folder, name + ".out")).read()
    return user + system, peak, text


def output_of(karvo, keys, atoms, digits=10):
    """The output text of a one-thread job on atoms (element, x, y, z) in
    Angstrom, every coordinate a variable, run in a folder of its own."""
    import shutil
    import tempfile
    folder = tempfile.mkdtemp(prefix="karvo")
    with open(os.path.join(folder, "job.kar"), "w") as f:
        f.write(keys + "\nx\n\n")
        for el, x, y, z in atoms:
            f.write(f"{el} {x:.{digits}f} 1 {y:.{digits}f} 1 {z:.{digits}f} 1\n")
    subprocess.run([os.path.abspath(karvo), "job.kar"], cwd=folder, env=dict(os.environ, OPENBLAS_NUM_THREADS="1"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    text = open(os.path.join(folder, "job.out")).read()
    shutil.rmtree(folder)
    return text
