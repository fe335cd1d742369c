# The Debian package, built from the build folder by `cpack -G DEB`
# (tools/package.sh): loto6_<version>_<arch>.deb with the files of
# InstallLayout.cmake under /usr and its library dependencies worked out by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME loto6)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Seed 426c715e maintainers")
set(CPACK_PACKAGE_CONTACT
    "Seed 426c715e maintainers <maintainers@users.noreply.c-seed-426c715e.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Loto 6, Loto 7 and Mini Loto helper: proposes numbers, records draws")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

# Installed with /usr as the prefix (into a staging folder as DESTDIR), so
# that the desktop entry written at install time starts /usr/bin/loto6,
# whatever prefix the build folder was configured with.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the program's own component: its manifest is then
# install_manifest_loto6.txt, and the user's install_manifest.txt is kept.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};loto6;/")
set(CPACK_STRIP_FILES ON)
# The manual page gzipped and a changelog, as Debian wants them.
set(CPACK_LOTO6_CHANGELOG "${PROJECT_SOURCE_DIR}/resources/changelog")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebianPackageFiles.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://loto6.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: the SVG icon plugin, the Japanese font the
# windows are written in, and Qt's own Japanese button captions.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libqt6svg6, fonts-noto-cjk | fonts-ipafont-gothic, qt6-translations-l10n")
# The long description under the synopsis (the summary above); CPack indents
# its lines and writes an empty line as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A small desktop program for the Japanese lotteries Loto 6 (six main numbers
and a bonus number out of 1 to 43), Loto 7 (seven main and two bonus numbers
out of 1 to 37) and Mini Loto (five main and a bonus number out of 1 to 31).
For the game chosen it keeps the results of past draws in a history file,
proposes the next draw's numbers by a random pick, the cycle method and the
elimination method, records new draws through an on-screen keypad and imports
published result files; the results of all three games come with it. Without a window it
imports, back-tests the methods, counts the numbers and checks tickets.

ロト６・ロト７・ミニロトの予想支援ソフトです。過去の抽選結果を履歴ファイルに記録し、
神頼み（乱数）、周期法、消去法の三つの方法で次の回の数字を予想します。
新しい抽選結果は画面のキーパッドで入力でき、公開されている抽選結果の
ファイルを取り込むこともできます。")

include(CPack)
