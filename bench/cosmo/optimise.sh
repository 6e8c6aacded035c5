#!/bin/sh
# Geometry optimisations in water against the gas phase, two builds side by
# side in one run: NH2-(Ala)n-COOH helices from standard peptide geometry
# (starts/ala3, ala4, ala6: 33, 43 and 63 atoms), all-trans n-alkanes
# C10H22 and C40H82 (32 and 122 atoms), glutathione and sucrose (37 and 45
# atoms, Open Babel structures from SMILES), PM6 EF, BFGS and LBFGS,
# EPS=78.4 and gas phase, GNORM=1 (the default).  One core per run, up to JOBS (default 6)
# runs at once.  Per run: cycles (the CYCLE lines; an optimisation that goes
# on from its end prints none of its later cycles), CPU seconds per cycle,
# the final gradient norm and heat, peak memory (/usr/bin/time -v), and a
# check of the final heat: a 1SCF of the printed geometry (OLDGEO) must give
# it ("1scf" its heat less the printed one), the exit status and the end.
# usage: bench/cosmo/optimise.sh BUILD_A BUILD_B [rows ...]
#   BUILD: a karvo binary, or a git revision of this repository, built
#   (Release) into a folder under $TMPDIR; rows: names below (default all).
set -e
top="$(cd "$(dirname "$0")/../.." && pwd)"
here="$top/bench/cosmo"
. "$top/bench/common.sh"
[ $# -ge 2 ] || { sed -n '2,15p' "$0"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1

binary() {  # BUILD -> path of its karvo
  if [ -x "$1" ] && [ ! -d "$1" ]; then readlink -f "$1"; return; fi
  src="$work/src-$1"
  mkdir -p "$src"
  git -C "$top" archive "$1" | tar -x -C "$src" || { echo "no build or revision: $1" >&2; exit 1; }
  KARVO_JOBS=${KARVO_JOBS:-4} "$src/tools/build.sh" "$src/build" -DCMAKE_BUILD_TYPE=Release > "$work/build-$1.log" 2>&1 \
    || { cat "$work/build-$1.log" >&2; exit 1; }
  echo "$src/build/karvo"
}
a=$(binary "$1")
b=$(binary "$2")
shift 2

# The rows: name, start, keywords.
rows="ala3-ef-water:ala3:PM6 EPS=78.4 EF
ala3-ef-gas:ala3:PM6 EF
ala4-ef-water:ala4:PM6 EPS=78.4 EF
ala4-ef-gas:ala4:PM6 EF
ala6-ef-water:ala6:PM6 EPS=78.4 EF
ala6-ef-gas:ala6:PM6 EF
c10-ef-water:c10:PM6 EPS=78.4 EF
c10-ef-gas:c10:PM6 EF
c40-ef-water:c40:PM6 EPS=78.4 EF
c40-ef-gas:c40:PM6 EF
glut-ef-water:glutathione:PM6 EPS=78.4 EF
glut-ef-gas:glutathione:PM6 EF
sucrose-ef-water:sucrose:PM6 EPS=78.4 EF
sucrose-ef-gas:sucrose:PM6 EF
ala3-lbfgs-water:ala3:PM6 EPS=78.4 LBFGS
ala3-lbfgs-gas:ala3:PM6 LBFGS
ala4-lbfgs-water:ala4:PM6 EPS=78.4 LBFGS
ala4-lbfgs-gas:ala4:PM6 LBFGS
ala6-lbfgs-water:ala6:PM6 EPS=78.4 LBFGS
ala6-lbfgs-gas:ala6:PM6 LBFGS
c10-lbfgs-water:c10:PM6 EPS=78.4 LBFGS
c10-lbfgs-gas:c10:PM6 LBFGS
c40-lbfgs-water:c40:PM6 EPS=78.4 LBFGS
c40-lbfgs-gas:c40:PM6 LBFGS
glut-lbfgs-water:glutathione:PM6 EPS=78.4 LBFGS
glut-lbfgs-gas:glutathione:PM6 LBFGS
sucrose-lbfgs-water:sucrose:PM6 EPS=78.4 LBFGS
sucrose-lbfgs-gas:sucrose:PM6 LBFGS
ala3-bfgs-water:ala3:PM6 EPS=78.4 BFGS
ala3-bfgs-gas:ala3:PM6 BFGS
ala4-bfgs-water:ala4:PM6 EPS=78.4 BFGS
ala4-bfgs-gas:ala4:PM6 BFGS
ala6-bfgs-water:ala6:PM6 EPS=78.4 BFGS
ala6-bfgs-gas:ala6:PM6 BFGS"

geometry() {  # start -> Cartesian lines
  case "$1" in
    c10 | c40)
      python3 "$top/bench/esp/alkane.py" "${1#c}" "$work/$1" "X" > /dev/null
      tail -n +4 "$work/$1.kar" | awk 'NF >= 7 {print $1, $2, 1, $4, 1, $6, 1}' ;;
    *) tail -n +3 "$here/starts/$1.xyz" | awk 'NF == 4 {printf "%s %s 1 %s 1 %s 1\n", $1, $2, $3, $4}' ;;
  esac
}

run() {  # name start keywords build label
  d="$work/$5/$1"
  mkdir -p "$d"
  { echo "$3"; echo "$1"; echo; geometry "$2"; } > "$d/job.kar"
  (cd "$d" && /usr/bin/time -v "$4" job.kar > stdout 2> time.txt; echo $? > status) || true
  # The printed geometry again, as a 1SCF.
  solvent=$(echo "$3" | grep -o "EPS=[0-9.]*" || true)
  printf 'PM6 1SCF %s\ncheck\n\n' "$solvent" > "$d/check.kar"
  # The last geometry of the archive (none after a stop for cycles or
  # time): after the last copy of the keywords.
  [ -f "$d/job.arc" ] || return 0
  awk -v k="$3" '$0 == k {n = NR} {l[NR] = $0} END {for (i = n + 3; i <= NR && l[i] ~ /[0-9]/; i++) print l[i]}' \
    "$d/job.arc" >> "$d/check.kar"
  (cd "$d" && "$4" check.kar > /dev/null 2>&1) || true
}

todo=${*:-$(echo "$rows" | cut -d: -f1)}
jobs=${JOBS:-6}
n=0
for name in $todo; do
  line=$(echo "$rows" | grep "^$name:")
  start=$(echo "$line" | cut -d: -f2)
  keys=$(echo "$line" | cut -d: -f3)
  for side in A B; do
    if [ $side = A ]; then bin=$a; else bin=$b; fi
    run "$name" "$start" "$keys" "$bin" "$side" &
    n=$((n + 1))
    if [ $n -ge "$jobs" ]; then wait; n=0; fi
  done
done
wait

field() { awk -v t="$2" 'index($0, t) {v = $NF} END {print v}' "$1"; }
echo "A: $a"
echo "B: $b"
printf '%-19s %-2s %6s %8s %9s %13s %6s %9s %4s  %s\n' row "" cycles s/cycle gnorm heat MB 1scf exit end
for name in $todo; do
  for side in A B; do
    d="$work/$side/$name"
    out="$d/job.out"
    cycles=$(grep -c "CYCLE:" "$out" || true)
    cpu=$(cpu_seconds "$d/time.txt")
    gnorm=$(awk '/GRADIENT NORM           =/ {v = $4} END {print v}' "$out")
    heat=$(awk '/FINAL HEAT OF FORMATION =/ {v = $6} END {print v}' "$out")
    check=$(awk '/FINAL HEAT OF FORMATION =/ {v = $6} END {print v}' "$d/check.out" 2> /dev/null || true)
    # The verdict of the end (a run that went on from an earlier end printed
    # that end's messages too).
    end="NOT PASSED"
    grep -q "GEOMETRY OPTIMISED USING\|TEST WAS SATISFIED\|INITIALLY ACCEPTABLY SMALL" "$out" && end="passed"
    grep -q "EXCESS NUMBER OF OPTIMIZATION CYCLES\|NUMBER OF CYCLES EXCEEDED" "$out" && end="cycle limit"
    [ -n "$heat" ] || heat=$(awk '/CURRENT VALUE OF HEAT OF FORMATION/ {v = $NF} END {print v}' "$out")
    # BFGS ends on its own tests (Herbert's, Peters', the heat or the
    # step), which can pass above GNORM.
    [ "$end" = passed ] && echo "$gnorm" | awk '{exit !($1 >= 1.0)}' && end="passed, above GNORM"
    printf '%-19s %-2s %6s %8.3f %9s %13s %6s %9s %4s  %s\n' "$name" "$side" "$cycles" \
      "$(echo "$cpu $cycles" | awk '{print ($2 > 0 ? $1 / $2 : 0)}')" "$gnorm" "$heat" "$(peak_mb "$d/time.txt" %.1f)" \
      "$(echo "$check $heat" | awk 'NF == 2 {printf "%.5f", $1 - $2} NF < 2 {printf "-"}')" "$(cat "$d/status" 2> /dev/null)" "$end"
  done
done
