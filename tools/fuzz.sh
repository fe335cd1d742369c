#!/usr/bin/env bash
# Fuzzes the reading of the history file loto.dat and every method run on it.
#   tools/fuzz.sh [seconds]     (default 60)
# Builds fuzz/history_fuzzer with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, writes a seed corpus of history
# files into build-fuzz/seeds, runs the fuzzer for the given time and prints
# how many inputs it tried. Inputs that make it fail are kept in
# build-fuzz/artifacts; the script then exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds]" >&2
    exit 2
fi

bash tools/setup.sh clang libclang-rt-14-dev cmake make

build=build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DLOTO6_FUZZ=ON -DLOTO6_BUILD_UI=OFF -DLOTO6_BUILD_TESTS=OFF -DLOTO6_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target history_fuzzer -j"$(nproc)"

# ---- Seed corpus: history files, good and bad, made here every run. ----
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus" "$build/artifacts"

state=12345
# Sets n to a number from 0 to $1 - 1 (a fixed sequence, so seeds never vary).
next() {
    state=$(((state * 1103515245 + 12345) % 2147483648))
    n=$(((state / 65536) % $1))
}
# Sets line to a record "05,32,11,40,07,23,18," with fields from $1 to $2.
record() {
    line=""
    local k
    for ((k = 0; k < 7; ++k)); do
        next $(($2 - $1 + 1))
        printf -v line '%s%02d,' "$line" $(($1 + n))
    done
}
# records <count> <line end> <lowest> <highest>
records() {
    local i
    for ((i = 0; i < $1; ++i)); do
        record "$3" "$4"
        printf '%s%b' "$line" "$2"
    done
}

records 30 '\r\n' 1 43 >"$seeds/well-formed-crlf"
records 30 '\n' 1 43 >"$seeds/lf-only"
records 30 '\r' 1 43 >"$seeds/cr-only"
{ records 12 '\r\n' 1 43; record 1 43; printf '%s' "$line"; } >"$seeds/no-final-line-end"
{ records 5 '\r\n' 1 43; printf '\r\n\r\n'; records 5 '\r\n' 1 43; printf '\n\r\r\n'; } >"$seeds/blank-lines"
records 25 '\r\n' 44 99 >"$seeds/fields-44-to-99"
records 25 '\r\n' 0 99 >"$seeds/fields-0-to-99"
{ records 3 '\r\n' 1 43; head -c 3000 /dev/zero | tr '\0' '7'; printf '\r\n';
  for ((i = 0; i < 200; ++i)); do printf '12,'; done; printf '\r\n'; } >"$seeds/long-lines"
records 600 '\r\n' 1 43 >"$seeds/600-lines"
records 601 '\r\n' 1 43 >"$seeds/601-lines"
records 640 '\r\n' 1 43 >"$seeds/640-lines"
{ records 4 '\r\n' 1 43; printf ' 5, 7,1 ,xx,4x, 9,\r\n5,32,11\r\n,,,,,,,\r\n1\r\n\r\n'; } >"$seeds/odd-fields"
{ records 3 '\r\n' 1 43; records 3 '\n' 1 43; records 3 '\r' 1 43; records 3 '\n\r' 1 43; } >"$seeds/mixed-line-ends"
: >"$seeds/empty"
printf '\r\n' >"$seeds/one-blank-line"

echo "Seeds: $(ls "$seeds" | wc -l) files in $seeds"

# ---- Run. ----
# Each input runs the cycle method for 19 periods, some 1.6 million random
# draws under the sanitizers, so the fuzzer runs in several processes at once
# (FUZZ_JOBS, default one per processor; 1 runs a single process).
jobs=${FUZZ_JOBS:-$(nproc)}
parallel=()
if [ "$jobs" -gt 1 ]; then parallel=(-fork="$jobs"); fi
log=$build/fuzz.log
set +e
"$build/history_fuzzer" "$build/corpus" "$seeds" "${parallel[@]}" \
    -max_total_time="$seconds" -max_len=20000 -timeout=25 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/" 2>&1 | tee "$log" |
    grep -E "^#[0-9]+:? .*(INITED|DONE|pulse|cov:)|ERROR|SUMMARY|Done|crash-|exiting"
status=${PIPESTATUS[0]}
set -e

# One process ends with "Done N runs", several with a last "#N: cov: ..." line.
execs=$(sed -nE 's/^Done ([0-9]+) runs.*/\1/p' "$log" | tail -n 1)
if [ -z "$execs" ]; then
    execs=$(sed -nE 's/^#([0-9]+): cov:.*/\1/p' "$log" | tail -n 1)
fi
echo "Fuzzed for $seconds s in $jobs process(es): ${execs:-?} inputs tried, corpus now $(ls "$build/corpus" | wc -l) files."
if [ "$status" -ne 0 ]; then
    echo "The fuzzer found a fault (exit $status); see $log and $build/artifacts/." >&2
    exit "$status"
fi
echo "No fault found."
