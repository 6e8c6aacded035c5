# Sourced by the set-up scripts: the number of build and test jobs, from the
# script's argument, else KARVO_JOBS, else every core; exported as KARVO_JOBS
# for tools/build.sh.
jobs="${1:-${KARVO_JOBS:-$(nproc)}}"
case "$jobs" in
  ''|*[!0-9]*|0) echo "The number of jobs must be a whole number above 0, not \"$jobs\"." >&2; exit 2 ;;
esac
export KARVO_JOBS="$jobs"
