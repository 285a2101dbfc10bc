#!/usr/bin/env bash
# Renders the picture of the bundled example shown in the README: loopsurf
# writes the picture files of examples/2ptc_I.txt with its bridge 30-51
# (-f 2), and Jmol draws the chain (from the PDB file) with the surface, the
# bridge and the pierced triangle (from the JSmol script), turned by 90
# degrees about the vertical axis so that the pierced triangle faces the
# viewer. The run and the picture stay in build/render-example.
#
# The tracked examples/2ptc_I_30_51_jmol.png is replaced only when its pixels
# differ from the new picture's: a PNG of Jmol carries Jmol's version, the
# time it was made and the state of the scene with this machine's paths, and
# its compressed pixel data may differ between Jmol versions for the same
# pixels, so the bytes of two renderings of one picture differ while the
# picture does not. Comparing the decoded pixels (python3-cairo) leaves the
# checkout clean unless the picture itself has changed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j "$(nproc)" --target loopsurf > /dev/null
rm -rf build/render-example
mkdir -p build/render-example
(cd build/render-example && ../loopsurf ../../examples/2ptc_I.txt 30 51 -f 2 > /dev/null)
picture=build/render-example/2ptc_I_30_51_jmol.png
tracked=examples/2ptc_I_30_51_jmol.png
scripts/jmol_render.sh build/render-example/surface_2ptc_I_30_51.jms \
    "$picture" build/render-example/2ptc_I_30_51.pdb 500 "rotate y 90;"
if [ -f "$tracked" ] && /usr/bin/python3 - "$picture" "$tracked" <<'PY'
import sys
import cairo

def pixels(name):
    image = cairo.ImageSurface.create_from_png(name)
    image.flush()
    return image.get_format(), image.get_width(), image.get_height(), bytes(image.get_data())

sys.exit(0 if pixels(sys.argv[1]) == pixels(sys.argv[2]) else 1)
PY
then
    echo "$tracked: the same picture as $picture, left as it is"
else
    cp "$picture" "$tracked"
    echo "$tracked: replaced by $picture"
fi
