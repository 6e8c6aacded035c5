#!/bin/sh
# Installs the Debian packages KARVO needs to build and test, where missing.
set -e
need="cmake g++ gfortran make libgtest-dev libopenblas-dev libopenblas-serial-dev liblapack-dev liblbfgsb-dev clang libclang-rt-14-dev python3"
missing=""
for p in $need; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends $missing
fi
