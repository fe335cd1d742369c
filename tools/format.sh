#!/usr/bin/env bash
# Checks that the program's own C++ sources (history/, predict/, analysis/, texts/,
# ui/, app/, tests/, bench/, fuzz/) are formatted as .clang-format says;
# exits non-zero and lists the places when one is not.
#   tools/format.sh        check (part of tools/test.sh)
#   tools/format.sh -i     format them in place
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh clang-format

mapfile -t files < <(find history predict analysis texts ui app tests bench fuzz \
    -path fuzz/corpus -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [ "${1:-}" = -i ]; then
    clang-format -i "${files[@]}"
    echo "clang-format: formatted ${#files[@]} file(s)."
    exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "clang-format: not formatted as .clang-format says (bash tools/format.sh -i formats them)." >&2
    exit 1
fi
echo "clang-format: ${#files[@]} file(s) formatted."
