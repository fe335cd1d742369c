#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the
# program, or the Debian packages named on its command line. Packages already
# present are left alone.
#   tools/setup.sh [package ...]
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
          fonts-ipafont-gothic fonts-noto-cjk qt6-translations-l10n
          libgtest-dev libbenchmark-dev
          dpkg-dev file appstream desktop-file-utils groff-base)
if (($#)); then
    packages=("$@")
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
