#!/usr/bin/env bash
# Installs, on Debian, the packages that loopsurf's scripts need when they are
# missing; does nothing when all are present. Works on Debian 12 (bookworm)
# and 13 (trixie): every name is one that both releases carry, with no version
# in it.
#
# usage: scripts/setup.sh [build|test]
#   build  what building and running the tool needs: cmake, g++, make
#          (./example.sh)
#   test   the build set and the test tools: GoogleTest, clang with its
#          runtime for the fuzzers (libFuzzer and the sanitizers), and the
#          viewers and interpreters that open the picture files: Jmol (with
#          its Java runtime) under a virtual X server, python3 with cairo and
#          matplotlib, tclsh, gemmi and rsvg-convert for the README's input
#          and picture recipes, clang-format and git for the format check
#          (./test.sh, fuzz/run.sh); the default
set -euo pipefail

set_name=${1:-test}
build=(cmake g++ make)
case $set_name in
build) needed=("${build[@]}") ;;
test)
    needed=("${build[@]}" libgtest-dev clang libclang-rt-dev
            jmol xvfb xauth python3-cairo python3-matplotlib tcl
            python3-gemmi librsvg2-bin clang-format git) ;;
*)
    echo "usage: $0 [build|test]" >&2
    exit 2 ;;
esac

missing=()
for pkg in "${needed[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[ "${#missing[@]}" -gt 0 ] || exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null; then
        echo "setup.sh: missing packages ${missing[*]}; install them as root" \
             "(apt-get install ${missing[*]}) or install sudo" >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
