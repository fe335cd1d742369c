#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build (build/),
# once under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/), with the configurations of CMakePresets.json. Then the
# sources are checked for their format (tools/format.sh) and with clang-tidy
# (tools/tidy.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

# The format first: it takes a second and needs no build.
bash tools/format.sh

cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

# The program's own code stays clean under the checks in .clang-tidy.
bash tools/tidy.sh
