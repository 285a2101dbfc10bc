#!/usr/bin/env bash
# Installs the build tools that loopsurf needs when they are missing
# (Debian: cmake, g++, make, GoogleTest, the viewers that open the picture
# files, clang for the fuzzers, clang-format for the format check). Does
# nothing when all are present.
set -euo pipefail

# Build and test tools; the viewers and interpreters check the picture files,
# gemmi and rsvg-convert run the README's input and picture recipes, clang with
# its runtime builds the fuzzers, clang-format checks the layout of the sources.
needed=(cmake g++ make libgtest-dev jmol xvfb xauth python3-cairo python3-matplotlib tcl
        python3-gemmi librsvg2-bin
        clang libclang-rt-dev clang-format)
missing=()
for pkg in "${needed[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    sudo_cmd=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
