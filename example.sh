#!/usr/bin/env bash
# Builds loopsurf (installing the build tools that a fresh Debian machine
# lacks: cmake, g++, make; nothing that only the tests need) and runs it on
# the bundled example, bovine pancreatic trypsin inhibitor (chain I of PDB
# 2PTC) with its disulfide bridge between cysteines 30 and 51. The run happens
# in build/example-run, since loopsurf writes into its working directory.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build build -j "$(nproc)" --target loopsurf > /dev/null
mkdir -p build/example-run
cd build/example-run
../loopsurf ../../examples/2ptc_I.txt 30 51
