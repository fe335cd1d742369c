#!/usr/bin/env bash
# Renders both windows on the offscreen platform and copies the pictures into
# docs/ for the README.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target mainwindow_test entrywindow_test -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/tests/mainwindow_test looksRight
QT_QPA_PLATFORM=offscreen build/tests/entrywindow_test looksRight
cp build/mainwindow.png build/entrywindow.png docs/
