#!/usr/bin/env bash
# Builds the program and starts it. The history is loto.dat in the user's
# data folder (~/.local/share/loto6, see `build/loto6 --version`); a
# build/loto.dat left by earlier versions of this script is moved there once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# The program alone (CMakePresets.json): no tests, no benchmarks.
cmake --preset app
cmake --build --preset app -j"$(nproc)"

# The same folder as the program's QStandardPaths::AppDataLocation.
history=${XDG_DATA_HOME:-$HOME/.local/share}/loto6/loto.dat
if [ -e build/loto.dat ]; then
    if [ -e "$history" ]; then
        echo "Note: build/loto.dat is used, since it lies beside build/loto6; the history in" \
            "$history is not. Keep one of the two." >&2
    else
        mkdir -p "$(dirname "$history")"
        mv -n build/loto.dat "$history"
        echo "Moved the history build/loto.dat to $history (build/ may be deleted at any time)."
    fi
fi
exec build/loto6 "$@"
