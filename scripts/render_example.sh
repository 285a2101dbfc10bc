#!/usr/bin/env bash
# Renders the picture of the bundled example shown in the README: loopsurf
# writes the picture files of examples/2ptc_I.txt with its bridge 30-51
# (-f 2), and Jmol draws the chain (from the PDB file) with the surface, the
# bridge and the pierced triangle (from the JSmol script) into
# examples/2ptc_I_30_51_jmol.png, turned by 90 degrees about the vertical
# axis so that the pierced triangle faces the viewer. The run happens in
# build/render-example.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j "$(nproc)" --target loopsurf > /dev/null
rm -rf build/render-example
mkdir -p build/render-example
(cd build/render-example && ../loopsurf ../../examples/2ptc_I.txt 30 51 -f 2 > /dev/null)
scripts/jmol_render.sh build/render-example/surface_2ptc_I_30_51.jms \
    examples/2ptc_I_30_51_jmol.png build/render-example/2ptc_I_30_51.pdb 500 "rotate y 90;"
rm -f examples/2ptc_I_30_51_jmol.png.log
echo "examples/2ptc_I_30_51_jmol.png"
