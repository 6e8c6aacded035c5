#!/bin/sh
# Run by hand (never in CI) to renew the Open Babel references of the
# Z-matrix tests: Open Babel 3.1.1 (Debian openbabel).
#   <name>.karvo.gzmat  KARVO's Z-matrix (0SCF AIGOUT) behind "#", title and "0 1"
#   <name>.karvo.xyz    Open Babel's Cartesian coordinates of it (-igzmat -oxyz)
#   <name>.obabel.gzmat Open Babel's own Z-matrix (-ogzmat) of <name>.xyz
set -e
KARVO=${KARVO:-../../../build/release/karvo}
tmp=$(mktemp -d)
for m in ethanol ammonia; do
  cp $m.zmat.kar $tmp/
  (cd $tmp && $OLDPWD/$KARVO $m.zmat.kar > /dev/null)
  # the Z-matrix lines: after the title lines that follow the heading
  awk '/GEOMETRY IN GAUSSIAN Z-MATRIX FORMAT/{f=1;n=0;next} f{n++; if(n>3) print}' $tmp/$m.zmat.arc > $tmp/z
  { printf '#\n\n%s\n\n0 1\n' $m; cat $tmp/z; echo; } > $m.karvo.gzmat
  obabel -igzmat $m.karvo.gzmat -oxyz -O $m.karvo.xyz
done
obabel -ixyz ethanol.xyz -ogzmat -O ethanol.obabel.gzmat
rm -rf $tmp
