#!/usr/bin/env bash
# Removes what `cmake --install build` installed: the files listed in
# build/install_manifest.txt, or in the manifest named on the command line.
# No game's history is ever removed: none is in the list, and a loto.dat,
# loto7.dat or miniloto.dat, or its .bak, is kept even if a list names one.
#   tools/uninstall.sh [install_manifest.txt]
set -euo pipefail
if (($#)); then
    manifest=$(realpath -m -- "$1")
else
    manifest=$(realpath -m -- "$(dirname "$0")/../build/install_manifest.txt")
fi
if [ ! -f "$manifest" ]; then
    echo "uninstall: there is no $manifest: nothing was installed from that build folder." >&2
    exit 1
fi

removed=0
# The manifest's last line has no line end.
while IFS= read -r file || [ -n "$file" ]; do
    [ -n "$file" ] || continue
    case "${file##*/}" in
    loto.dat | loto.dat.bak | loto7.dat | loto7.dat.bak | miniloto.dat | miniloto.dat.bak)
        echo "kept the history $file"
        continue
        ;;
    esac
    if [ -f "$file" ] || [ -L "$file" ]; then
        rm -f -- "$file"
        echo "removed $file"
        removed=$((removed + 1))
    fi
    # The program's own folders (share/doc/loto6) go once they are empty;
    # shared ones such as bin/ and share/applications/ stay.
    folder=$(dirname -- "$file")
    if [ "${folder##*/}" = loto6 ]; then
        rmdir --ignore-fail-on-non-empty -- "$folder" 2>/dev/null || true
    fi
done <"$manifest"
echo "Removed $removed file(s) listed in $manifest. The histories (loto.dat, loto7.dat, miniloto.dat) were left where they are."
