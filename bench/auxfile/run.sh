#!/bin/sh
# AUX with LARGE of an 800-atom PM6 alkane (C266H534): the LARGE job with and without
# the auxiliary file, CPU time and peak memory of each, the size of the file
# and the number of values in it.  Not run in CI.
#   sh bench/auxfile/run.sh [build/release/karvo]
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../common.sh"
karvo=$(cd "$(dirname "${1:-build/release/karvo}")" && pwd)/$(basename "${1:-build/release/karvo}")
work=$(mktemp -d)
cd "$work"
export OPENBLAS_NUM_THREADS=1
python3 "$here/../esp/alkane.py" 266 plain "PM6 1SCF LARGE"
python3 "$here/../esp/alkane.py" 266 large "PM6 1SCF AUX LARGE"
for job in plain large; do
  /usr/bin/time -v "$karvo" $job.kar 2> $job.time > /dev/null
  cpu=$(cpu_seconds $job.time "%.2f")
  mem=$(peak_mb $job.time "%d MB")
  echo "$job: CPU $cpu s, peak memory $mem"
done
echo "aux file: $(wc -c < large.aux) bytes, $(wc -l < large.aux) lines"
awk '!/^ #/ && !/=/ {n += NF} END {print "values on value lines:", n}' large.aux
grep -n "CPU_TIME" large.aux
rm -rf "$work"
