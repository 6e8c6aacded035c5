#!/bin/sh
# The cost of the auxiliary file's records of a DRC and an IRC: PM6 DRC of
# the n-alkanes C10H22 and C30H62 (300 and 100 steps) and the PM6 IRC of the
# 2-hydroxypyridine to 2-pyridone shift (from its transition state, FORCE
# included), each with and without AUX, one core: CPU seconds and the
# number of records.  Give two builds to compare them.  Not run in CI.
#   sh bench/paths/aux_records.sh [build/release/karvo ...]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../common.sh"
[ $# -gt 0 ] || set -- build/release/karvo
work=$(mktemp -d)
export OPENBLAS_NUM_THREADS=1
for k in "$@"; do
  karvo=$(cd "$(dirname "$k")" && pwd)/$(basename "$k")
  (
    cd "$work"
    python3 "$here/../esp/alkane.py" 10 c10 "PM6 DRC CYCLES=300"
    python3 "$here/../esp/alkane.py" 30 c30 "PM6 DRC CYCLES=100"
    cat > irc.kar <<'END'
PM6 IRC=1 FORCE CYCLES=60
2-hydroxypyridine to 2-pyridone, from the transition state

N   1.33106238 1  0.07908311 1 -0.00651991 1
C   0.56447674 1  1.27230675 1  0.00150182 1
C  -0.83810525 1  1.24260042 1  0.00815599 1
C  -1.43030921 1 -0.01653332 1  0.00655152 1
C  -0.66365292 1 -1.19944818 1 -0.00142580 1
C   0.73637220 1 -1.13618703 1 -0.00802164 1
O   1.51938813 1  2.14520949 1  0.00004370 1
H   2.38053014 1  1.01648563 1 -0.00817005 1
H  -1.41068647 1  2.16411262 1  0.01417616 1
H  -2.52059873 1 -0.09458760 1  0.01162025 1
H  -1.16081516 1 -2.16460890 1 -0.00247985 1
H   1.36419722 1 -2.03239945 1 -0.01435772 1

END
    for j in c10 c30; do sed -i 's/ 0 / 1 /g; s/ 0$/ 1/' $j.kar; done
    echo "$karvo"
    for j in c10 c30 irc; do
      sed '1s/$/ AUX/' $j.kar > ${j}_aux.kar
      for v in $j ${j}_aux; do
        /usr/bin/time -v "$karvo" $v.kar > /dev/null 2> $v.time
        records=$( [ -f $v.aux ] && grep -c REF_POINT $v.aux || echo 0)
        echo "  $v: CPU $(cpu_seconds $v.time "%.2f") s, $records records"
      done
    done
  )
done
rm -rf "$work"
