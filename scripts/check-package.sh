#!/usr/bin/env bash
# Builds the Debian package in build-package/ the way Debian builds packages
# (dpkg-buildflags with every hardening feature, no build type of CMake's
# own), then checks it: the files it holds (dpkg-deb -c), its control fields
# and dependencies (dpkg-deb -I), the unpacked programs, library and CMake
# package at work, and lintian, which fails the check on any error; its
# warnings and notes are shown. Run by scripts/test.sh; needs the packages of
# scripts/install-dependencies.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-package

# Given on the command line, not through the environment, so that they
# replace what an earlier configuration left in the cache.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DGLYPHKILN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/*.deb
output=$(cd "$build" && cpack 2>&1) || { echo "$output"; exit 1; }
deb=$(echo "$build"/glyphkiln_*.deb)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Exactly these files, where Debian puts them.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected="./usr/bin/gkf
./usr/bin/glyphkiln
./usr/include/glyphkiln/font_file_reader.h
./usr/lib/$multiarch/cmake/glyphkiln/glyphkiln-add-font.cmake
./usr/lib/$multiarch/cmake/glyphkiln/glyphkiln-config-version.cmake
./usr/lib/$multiarch/cmake/glyphkiln/glyphkiln-config.cmake
./usr/lib/$multiarch/cmake/glyphkiln/glyphkiln-targets-none.cmake
./usr/lib/$multiarch/cmake/glyphkiln/glyphkiln-targets.cmake
./usr/lib/$multiarch/libglyphkiln-reader.a
./usr/lib/$multiarch/pkgconfig/glyphkiln-reader.pc
./usr/share/bash-completion/completions/gkf
./usr/share/bash-completion/completions/glyphkiln
./usr/share/doc/glyphkiln/README.md.gz
./usr/share/doc/glyphkiln/changelog.Debian.gz
./usr/share/doc/glyphkiln/copyright
./usr/share/lintian/overrides/glyphkiln
./usr/share/man/man1/gkf.1.gz
./usr/share/man/man1/glyphkiln.1.gz
./usr/share/man/man5/gkf.5.gz"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] ||
  fail "the package holds other files than expected:$(diff <(echo "$expected") <(echo "$files") | grep '^[<>]' | tr '\n' ' ')"

# Its fields agree with the changelog, and it depends on the libraries the
# programs load (gkf, for --kerning, SDL_ttf and HarfBuzz too).
[ "$(dpkg-deb -f "$deb" Version)" = "$(dpkg-parsechangelog -l packaging/changelog -S Version)" ] ||
  fail "version $(dpkg-deb -f "$deb" Version) is not the changelog's"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$(dpkg-parsechangelog -l packaging/changelog -S Maintainer)" ] ||
  fail "maintainer $(dpkg-deb -f "$deb" Maintainer) is not the changelog's"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl1.2debian libsdl-ttf2.0-0 libpng16-16 libpugixml1v5 libharfbuzz0b; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || fail "section $(dpkg-deb -f "$deb" Section)"

# The unpacked programs convert, check and export a font, kerned, and a
# program builds against the unpacked library through its pkg-config file
# (the sysroot points /usr into the unpacked tree).
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked/root"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$unpacked/"
"$unpacked/root/usr/bin/glyphkiln" "$unpacked/DejaVuSans.ttf" 12 256 || fail "glyphkiln exited with $?"
"$unpacked/root/usr/bin/gkf" check "$unpacked/DejaVuSans.gkf" >/dev/null || fail "gkf check exited with $?"
"$unpacked/root/usr/bin/gkf" export --kerning "$unpacked/DejaVuSans.ttf" "$unpacked/DejaVuSans.gkf" \
  "$unpacked/DejaVuSans.fnt" || fail "gkf export --kerning exited with $?"
grep -qx "kerning first=65 second=86 amount=-1" "$unpacked/DejaVuSans.fnt" ||
  fail "the kerned export lacks DejaVu Sans' A V pair at 12 points"
(
  export PKG_CONFIG_SYSROOT_DIR="$unpacked/root" PKG_CONFIG_LIBDIR="$unpacked/root/usr/lib/$multiarch/pkgconfig"
  # shellcheck disable=SC2046  # the flags are meant to split into words
  g++ -std=c++17 tests/install/reader_client.cpp -o "$unpacked/reader_client" \
    $(pkg-config --cflags --libs glyphkiln-reader)
) || fail "the reader client does not build against the package"
"$unpacked/reader_client" "$unpacked/DejaVuSans.gkf" >/dev/null || fail "reader_client exited with $?"

# Its CMake package, found in the multiarch folder of the unpacked tree (so
# away from the /usr it was made for), converts a font with the unpacked
# glyphkiln.
if cmake -S tests/consumer/wrong_arguments -B "$unpacked/consumer" \
     -DCMAKE_PREFIX_PATH="$unpacked/root/usr" -DCMAKE_LIBRARY_ARCHITECTURE="$multiarch" \
     "-DARGUMENTS=sans;FONT;$unpacked/DejaVuSans.ttf;POINT_SIZE;12;TEXTURE_SIZE;256" >/dev/null &&
   cmake --build "$unpacked/consumer" >/dev/null; then
  "$unpacked/root/usr/bin/gkf" check "$unpacked/consumer/sans.gkf" >/dev/null ||
    fail "the package's glyphkiln_add_font wrote no valid sans.gkf"
else
  fail "a project does not build with the package's CMake package"
fi

# Errors fail the check (lintian's default); everything else is shown.
lintian_status=0
report=$(lintian --display-info --tag-display-limit 0 "$deb" 2>&1) || lintian_status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors"

[ "$failures" -eq 0 ] || exit 1
echo "Package checked: $deb"
