#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over the program's own
# sources (history/, predict/, analysis/, texts/, ui/, app/, fuzz/), using build/compile_commands.json.
# Exits non-zero when there is any finding.
#   tools/tidy.sh [file.cpp ...]     (default: every .cpp file of those folders)
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh clang-tidy

build=build
# The fuzz targets' sources are only in a build with the tests (not in one
# configured with the app preset by tools/start.sh).
if [ ! -f "$build/compile_commands.json" ] ||
    grep -q '^LOTO6_BUILD_TESTS:BOOL=OFF' "$build/CMakeCache.txt" 2>/dev/null; then
    cmake --preset default
fi
# The windows' sources need the files Qt generates for them (no such targets
# when the build has no windows).
for target in loto6ui_autogen loto6_autogen; do
    cmake --build "$build" --target "$target" >/dev/null 2>&1 || true
done

if (($#)); then
    files=("$@")
else
    mapfile -t files < <(find history predict analysis texts ui app fuzz -name '*.cpp' | sort)
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
        >"$log" 2>/dev/null || status=$?

# Each finding once, even when a header was reached from several files.
findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u || true)
if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
    grep -v '^[0-9]* warnings\? generated' "$log" || true
    echo
    echo "clang-tidy: $(printf '%s\n' "$findings" | grep -c . || true) finding(s) in ${#files[@]} file(s)." >&2
    exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} file(s)."
