#!/usr/bin/env bash
# Builds the program and starts it. The history file loto.dat is read from
# and written beside the executable, build/loto6.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target loto6 -j"$(nproc)"
exec build/loto6
