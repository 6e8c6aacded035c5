#!/bin/sh
# Configures and builds one KARVO build tree: tools/build.sh DIR [cmake options...]
# KARVO_JOBS sets the number of compile jobs (default: every core).
set -e
dir="$1"; shift
top="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$top" -B "$dir" "$@" > "$dir.cmake.log" 2>&1 || { cat "$dir.cmake.log"; exit 1; }
cmake --build "$dir" -j "${KARVO_JOBS:-$(nproc)}"
