#!/usr/bin/env bash
# Regenerates resources/loto6-32.png, the 32 x 32, 256-colour icon, from the
# drawing resources/loto6.svg. Needs rsvg-convert (librsvg2-bin) and convert
# (imagemagick); both are installed when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v rsvg-convert >/dev/null || missing+=(librsvg2-bin)
command -v convert >/dev/null || missing+=(imagemagick)
if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert --width 32 --height 32 resources/loto6.svg --output "$work/full.png"
# A palette of at most 256 colours with on/off transparency; -strip drops the
# time stamps, so the same drawing always gives the same file.
convert "$work/full.png" -strip -colors 256 PNG8:resources/loto6-32.png
file resources/loto6-32.png 2>/dev/null || true
