#!/bin/sh
# ESP charges of n-alkanes (11, 50, 101, 200 atoms), PM6 1SCF ESP on one core,
# beside xtb's ESP (GFN1), in CPU seconds.  The time of the ESP step is the job's time less
# that of the same job without ESP (for xtb: --esp less the plain run).
# usage: bench/esp/run.sh [path to karvo]   (run from the repository root)
set -e
karvo=${1:-build/release/karvo}
karvo=$(readlink -f "$karvo")
here=$(dirname "$(readlink -f "$0")")
. "$here/../common.sh"
work=$(mktemp -d)
export OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1 MKL_NUM_THREADS=1
cd "$work"
# CPU seconds (user + system) and peak memory (MB) of a command, held to
# one core (xtb starts threads of its own whatever OMP_NUM_THREADS says)
pin=""
command -v taskset > /dev/null && pin="taskset -c 0"
measure() {
  /usr/bin/time -v $pin "$@" > run.log 2> time.log || true
  t=$(cpu_seconds time.log)
  m=$(peak_mb time.log "%.0f")
  echo "$t $m"
}
printf "%6s %7s %9s %9s %8s %9s %9s\n" atoms points esp_cpu job_MB xtb_cpu xtb_esp xtb_MB
for n in 3 16 33 66; do
  atoms=$((3 * n + 2))
  python3 "$here/alkane.py" $n esp "PM6 1SCF ESP"
  python3 "$here/alkane.py" $n plain "PM6 1SCF"
  set -- $(measure "$karvo" esp.kar); t_esp=$1; m_esp=$2
  set -- $(measure "$karvo" plain.kar); t_plain=$1
  points=$(awk '/THE NUMBER OF POINTS IS:/ {print $NF}' esp.out)
  xtb_s=-; xtb_e=-; xtb_m=-
  if command -v xtb > /dev/null; then
    set -- $(measure xtb esp.xyz --gfn 1 --esp); x_esp=$1; xtb_m=$2
    set -- $(measure xtb esp.xyz --gfn 1); x_plain=$1
    xtb_e=$(echo "$x_esp - $x_plain" | bc -l); xtb_s=$x_esp
  fi
  printf "%6d %7s %9.2f %9s %8s %9s %9s\n" $atoms "$points" "$(echo "$t_esp - $t_plain" | bc -l)" $m_esp \
    "$xtb_s" "$xtb_e" "$xtb_m"
done
# The potential grid file at 101 atoms.
python3 "$here/alkane.py" 33 cube "PM6 1SCF ESP CUBE"
set -- $(measure "$karvo" cube.kar)
echo "CUBE, 101 atoms: $1 s, $2 MB"
rm -rf "$work"
