#!/bin/sh
# Installs what is missing, builds KARVO and runs the example data set.
set -e
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-deps.sh"
mkdir -p "$top/build"
"$top/tools/build.sh" "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DKARVO_TESTS=OFF
work="$top/build/example"
rm -rf "$work" && mkdir -p "$work" && cp "$top/examples/"*.kar "$work/"
cd "$work"
for f in *.kar; do
  "$top/build/release/karvo" "$f"
  cat "${f%.kar}.out"
done
