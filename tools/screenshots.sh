#!/usr/bin/env bash
# Renders the windows, the import menu, a refused import, the first-run box on the offscreen
# platform and copies the pictures into docs/ for the README.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target mainwindow_test entrywindow_test checkwindow_test statswindow_test \
    mainwindow_import_test backtestwindow_test ticketwindow_test toolwindow_test darkpalette_test \
    -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/tests/mainwindow_test looksRight
QT_QPA_PLATFORM=offscreen build/tests/entrywindow_test looksRight
QT_QPA_PLATFORM=offscreen build/tests/checkwindow_test looksRight
QT_QPA_PLATFORM=offscreen build/tests/statswindow_test looksRight
cp build/mainwindow.png build/entrywindow.png build/checkwindow.png build/statswindow.png docs/
QT_QPA_PLATFORM=offscreen build/tests/mainwindow_import_test screenshots
cp build/import-menu.png build/import-refused.png build/first-run.png docs/
# The back-test window is pictured on the whole real history.
QT_QPA_PLATFORM=offscreen LOTO6_SCREENSHOTS=1 build/tests/backtestwindow_test looksRight
cp build/backtestwindow.png docs/
# The 買い目 window on the real history, its kept sets, and its printed page
# (a PDF rendered to PNG with pdftoppm from poppler-utils).
bash tools/setup.sh poppler-utils
QT_QPA_PLATFORM=offscreen build/tests/ticketwindow_test looksRight
pdftoppm -png -r 60 -singlefile build/ticketpage.pdf build/ticketpage
cp build/ticketwindow.png build/ticketwindow-kept.png build/ticketpage.png docs/
# The listing of the 2,097 real draws with whole rows; each analysis window as
# it opens on a 1024 x 768 screen over the main window; every window under a
# dark palette.
QT_QPA_PLATFORM=offscreen build/tests/entrywindow_test listingShowsWholeRows
build/tests/toolwindow_test opensWhollyOnItsScreen
QT_QPA_PLATFORM=offscreen build/tests/darkpalette_test
cp build/entrywindow-listing.png build/{backtest,stats,check}window-1024x768.png docs/
cp build/{main,entry,stats,check,backtest}window-dark.png docs/
