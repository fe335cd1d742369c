#!/usr/bin/env bash
# Builds the Debian package loto6_<version>_<arch>.deb into build/package/
# with CPack (prefix /usr, dependencies worked out by dpkg-shlibdeps).
# Install it with
#   sudo apt install ./build/package/loto6_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset app
cmake --build --preset app -j"$(nproc)"
rm -rf build/package
(cd build && cpack -G DEB -B package)
rm -rf build/package/_CPack_Packages
echo "Package: $(ls build/package/*.deb)"
