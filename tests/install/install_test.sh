#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses what was installed as a
# user and a program would: the installed glyphkiln converts a real font, the
# installed gkf checks the result and exports it kerned by the font (which
# loads SDL_ttf and HarfBuzz), a small program built with nothing but
# pkg-config's flags reads it through the installed reader, and the manual
# pages are found by man and render without a warning.
#
# Arguments: the build folder, cmake, the C++ compiler, the folder of the
# test fonts, the client program's source. The environment gives the project
# version and the install folders, relative to the prefix: BINDIR, LIBDIR,
# INCLUDEDIR, MANDIR, DOCDIR, DATADIR.
set -euo pipefail
build_dir=$(realpath "$1") cmake=$2 cxx=$3 font_dir=$(realpath "$4") client_source=$(realpath "$5")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null

for file in "$BINDIR/glyphkiln" "$BINDIR/gkf" \
            "$MANDIR/man1/glyphkiln.1" "$MANDIR/man1/gkf.1" "$MANDIR/man5/gkf.5" \
            "$INCLUDEDIR/glyphkiln/font_file_reader.h" "$LIBDIR/libglyphkiln-reader.a" \
            "$LIBDIR/pkgconfig/glyphkiln-reader.pc" "$DOCDIR/README.md" "$DOCDIR/LICENSE" \
            "$LIBDIR/cmake/glyphkiln/glyphkiln-config.cmake" \
            "$LIBDIR/cmake/glyphkiln/glyphkiln-config-version.cmake" \
            "$DATADIR/bash-completion/completions/glyphkiln" \
            "$DATADIR/bash-completion/completions/gkf"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

# The installed programs, on a copy of a real font: outputs go beside it.
mkdir "$work/fonts"
cp "$font_dir/DejaVuSans.ttf" "$work/fonts/"
cd "$work"
output=$("$prefix/$BINDIR/glyphkiln" fonts/DejaVuSans.ttf 12 256 -bmp) ||
  fail "glyphkiln exited with status $?: $output"
[ -z "$output" ] || fail "glyphkiln printed: $output"
[ -s fonts/DejaVuSans.bmp ] || fail "glyphkiln wrote no image"
verdict=$("$prefix/$BINDIR/gkf" check fonts/DejaVuSans.gkf) || fail "gkf check exited with status $?"
[ "$verdict" = "fonts/DejaVuSans.gkf: ok" ] || fail "gkf check said: $verdict"
# DejaVu Sans at 12 points (15 pixels) kerns A V by −131 of its 2048 units:
# −0.96 pixels, so −1.
output=$("$prefix/$BINDIR/gkf" export --kerning fonts/DejaVuSans.ttf fonts/DejaVuSans.gkf fonts/DejaVuSans.fnt 2>&1) ||
  fail "gkf export --kerning exited with status $?: $output"
[ -z "$output" ] || fail "gkf export --kerning printed: $output"
grep -qx "kerning first=65 second=86 amount=-1" fonts/DejaVuSans.fnt ||
  fail "the kerned export lacks the pair A V: $(grep -c '^kerning ' fonts/DejaVuSans.fnt) pairs"
version_line=$("$prefix/$BINDIR/gkf" --version | head -n 1)
[ "$version_line" = "gkf (glyphkiln) $VERSION" ] || fail "gkf --version begins: $version_line"

# A program using the reader, built only with what pkg-config says, and held
# against what the installed gkf reads from the same file.
export PKG_CONFIG_PATH=$prefix/$LIBDIR/pkgconfig
[ "$(pkg-config --modversion glyphkiln-reader)" = "$VERSION" ] ||
  fail "pkg-config gives version $(pkg-config --modversion glyphkiln-reader)"
# shellcheck disable=SC2046  # the flags are meant to split into words
if "$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Werror \
     "$client_source" -o reader_client $(pkg-config --cflags --libs glyphkiln-reader); then
  # Compared without white space, which the JSON's layout is free to place.
  info=$("$prefix/$BINDIR/gkf" info --json fonts/DejaVuSans.gkf | tr -d ' \n')
  read_back=$(./reader_client fonts/DejaVuSans.gkf) || fail "reader_client exited with status $?"
  while IFS= read -r line; do
    grep -qF -- "$(tr -d ' ' <<<"$line")" <<<"$info" ||
      fail "gkf info --json does not hold the client's $line"
  done <<<"$read_back"
  refusal=$(./reader_client fonts/DejaVuSans.ttf) && fail "reader_client took a .ttf file"
  [ "$refusal" = 'fonts/DejaVuSans.ttf: magic at offset 0 is not "GKF "' ] ||
    fail "reader_client refused the .ttf file with: $refusal"
else
  fail "the reader client does not build with pkg-config's flags"
fi

# The manual pages: where man looks for them, and clean under groff's warnings.
export MAN_DISABLE_SECCOMP=1 LC_ALL=C.UTF-8 MANWIDTH=80
for page in glyphkiln.1 gkf.1 gkf.5; do
  name=${page%.*} section=${page##*.}
  [ "$(man -M "$prefix/$MANDIR" -w "$section" "$name")" = "$prefix/$MANDIR/man$section/$page" ] ||
    fail "man does not find $name($section) in the prefix"
  warnings=$( { man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/$MANDIR/man$section/$page" >/dev/null; } 2>&1)
  [ -z "$warnings" ] || fail "$name($section) renders with warnings: $warnings"
  warnings=$(groff -man -Tutf8 -ww -z "$prefix/$MANDIR/man$section/$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns on $name($section): $warnings"
done

[ "$failures" -eq 0 ] || exit 1
echo "installed tree works"
