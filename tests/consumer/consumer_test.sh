#!/usr/bin/env bash
# Builds the consumer project in tests/consumer/ with glyphkiln taken each way
# a project can take it, and checks that every way behaves the same:
# 1. installed: `cmake --install` of the build into a prefix that is then
#    moved (the package must not depend on where it was installed), found
#    with find_package through CMAKE_PREFIX_PATH;
# 2. vendored: glyphkiln's source tree added with add_subdirectory, whose
#    tests, install rules and package stay out of the consumer's build;
# 3. vendored through FetchContent.
# Each build converts its fonts and runs font_check, the consumer's program,
# which reads them through glyphkiln::reader. The first two builds are built
# again with nothing changed (nothing may be converted), after touching one
# font and then another, whose path holds a space and a semicolon (exactly
# its conversions run again), and after touching the glyphkiln program (all
# of them run again); all three write the same bytes. Then the
# installed function's refusals of wrong arguments, and a build that fails on
# a file that is no font.
#
# Arguments: glyphkiln's build folder, cmake, glyphkiln's source folder, the
# folder of the DejaVu fonts.
set -euo pipefail
build_dir=$(realpath "$1") cmake=$2 source_dir=$(realpath "$3") font_dir=$(realpath "$4")
consumer=$source_dir/tests/consumer

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The fonts are copies, so that one can be touched; whatever a build wrote
# beside them would show in this folder. The last is DejaVuSans again, under a
# path with a space and a semicolon, which the build must keep whole.
mkdir "$work/fonts" "$work/fonts/fonts dir"
cp "$font_dir/DejaVuSans.ttf" "$font_dir/DejaVuSerif.ttf" "$work/fonts/"
spaced_font="$work/fonts/fonts dir/My Font;1.ttf"
cp "$font_dir/DejaVuSans.ttf" "$spaced_font"
fonts_before=$(ls -AR "$work/fonts")

"$cmake" --install "$build_dir" --prefix "$work/installing" >/dev/null
mv "$work/installing" "$work/prefix"
if grep -rlF -e "$work/installing" -e "$build_dir" -e "$source_dir" "$work/prefix/lib/cmake"; then
  fail "the files above name the folder they were installed into or built in"
fi

outputs=(sans_12.gkf sans_12.bmp sans_12.json sans_12.png sans_24.gkf sans_24.fnt sans_24.png
         fonts/serif_bold.gkf fonts/serif_bold.fnt fonts/serif_bold.png spaced.gkf spaced.fnt spaced.png)

# The conversions a build log shows, by output name, sorted, on one line.
conversions() {
  sed -n 's/.*glyphkiln: converting .* into \(.*\)\.gkf$/\1/p' "$1" | sort | paste -sd ' '
}

# Modification times (to the nanosecond) of the outputs of the build in $1.
output_times() {
  (cd "$1" && stat -c '%n %y' "${outputs[@]}")
}

# check_form <name> <glyphkiln's path in the form> <configure arguments...>:
# configures, builds and runs the consumer, and builds it again as the header
# says.
check_form() {
  local form=$1 program=$2
  shift 2
  local build=$work/$form log=$work/$form.log
  if ! "$cmake" -S "$consumer" -B "$build" -DFONT_DIR="$work/fonts" "$@" >"$log" 2>&1 ||
     ! "$cmake" --build "$build" -j2 >>"$log" 2>&1; then
    cat "$log"
    fail "$form: the consumer does not build"
    return
  fi
  [ "$(conversions "$log")" = "sans_12 sans_24 serif_bold spaced" ] ||
    fail "$form: the first build converted: $(conversions "$log")"
  "$build/font_check" || fail "$form: font_check failed"
  cmp -s "$build/spaced.gkf" "$build/sans_12.gkf" ||
    fail "$form: the font under a path with a semicolon did not convert as its copy did"
  # Kerned by that font: DejaVu Sans at 12 points (15 pixels) kerns A V by
  # −131 of its 2048 units, −0.96 pixels.
  grep -qx "kerning first=65 second=86 amount=-1" "$build/spaced.fnt" ||
    fail "$form: spaced.fnt lacks the kerning of the font under a path with a semicolon"
  [ "$(ls -AR "$work/fonts")" = "$fonts_before" ] || fail "$form: files appeared beside the fonts"

  [ "$form" = fetchcontent ] && return
  local before
  before=$(output_times "$build")
  "$cmake" --build "$build" -j2 >"$log" 2>&1 || fail "$form: the second build failed"
  [ -z "$(conversions "$log")" ] || fail "$form: the second build converted: $(conversions "$log")"
  grep -q "gkf: exporting" "$log" && fail "$form: the second build exported"
  [ "$(output_times "$build")" = "$before" ] || fail "$form: the second build changed outputs"

  touch "$work/fonts/DejaVuSans.ttf"
  "$cmake" --build "$build" -j2 >"$log" 2>&1 || fail "$form: the build after touching a font failed"
  [ "$(conversions "$log")" = "sans_12 sans_24" ] ||
    fail "$form: touching DejaVuSans.ttf converted: '$(conversions "$log")', expected 'sans_12 sans_24'"
  grep -qF "gkf: exporting sans_24.gkf as sans_24.fnt (xml, kerned) and sans_24.png" "$log" ||
    fail "$form: touching DejaVuSans.ttf did not export sans_24 again, kerned by it"
  touch "$spaced_font"
  "$cmake" --build "$build" -j2 >"$log" 2>&1 || fail "$form: the build after touching a font failed"
  [ "$(conversions "$log")" = "spaced" ] ||
    fail "$form: touching My Font;1.ttf converted: '$(conversions "$log")', expected 'spaced'"
  "$build/font_check" || fail "$form: font_check failed after the font was touched"

  touch "$program"
  "$cmake" --build "$build" -j2 >"$log" 2>&1 || fail "$form: the build after touching glyphkiln failed"
  [ "$(conversions "$log")" = "sans_12 sans_24 serif_bold spaced" ] ||
    fail "$form: touching glyphkiln converted: '$(conversions "$log")', expected all four"
}

check_form installed "$work/prefix/bin/glyphkiln" -DCMAKE_PREFIX_PATH="$work/prefix"
check_form subdirectory "$work/subdirectory/glyphkiln/glyphkiln" -DGLYPHKILN_FROM=subdirectory -DGLYPHKILN_SOURCE_DIR="$source_dir"
check_form fetchcontent "" -DGLYPHKILN_FROM=fetchcontent -DGLYPHKILN_SOURCE_DIR="$source_dir"

for form in subdirectory fetchcontent; do
  for output in "${outputs[@]}"; do
    cmp -s "$work/installed/$output" "$work/$form/$output" ||
      fail "$form: $output differs from the installed form's"
  done
done

# Vendored, glyphkiln adds no test, no install rule and no package to the
# consumer's build.
vendored=$work/subdirectory
[ ! -e "$vendored/glyphkiln/CTestTestfile.cmake" ] || fail "vendored glyphkiln added its tests"
[ ! -e "$vendored/CPackConfig.cmake" ] || fail "vendored glyphkiln added its Debian package"
"$cmake" --install "$vendored" --prefix "$work/vendored-install" >/dev/null
[ -z "$(find "$work/vendored-install" -type f 2>/dev/null)" ] ||
  fail "installing the consumer installs glyphkiln's files: $(find "$work/vendored-install" -type f | head -3)"

# Wrong arguments, each refused while configuring with the function's name
# and the argument: the call's arguments (a CMake list, FONT given as @FONT@)
# and the message expected, its lines joined by spaces.
sans=$work/fonts/DejaVuSans.ttf
wrong_calls=$(cat <<'CASES'
sans;POINT_SIZE;12;TEXTURE_SIZE;256	glyphkiln_add_font(sans): FONT is missing
sans;FONT;@FONT@;TEXTURE_SIZE;256	glyphkiln_add_font(sans): POINT_SIZE is missing
sans;FONT;@FONT@;POINT_SIZE;12	glyphkiln_add_font(sans): TEXTURE_SIZE is missing
sans;POINT_SIZE;12;TEXTURE_SIZE;256;FONT	glyphkiln_add_font(sans): FONT is given without a value
sans;FONT;@FONT@;POINT_SIZE;0;TEXTURE_SIZE;256	glyphkiln_add_font(sans): POINT_SIZE "0" is not a whole number from 1 to 150
sans;FONT;@FONT@;POINT_SIZE;151;TEXTURE_SIZE;256	glyphkiln_add_font(sans): POINT_SIZE "151" is not a whole number from 1 to 150
sans;FONT;@FONT@;POINT_SIZE;12pt;TEXTURE_SIZE;256	glyphkiln_add_font(sans): POINT_SIZE "12pt" is not a whole number from 1 to 150
sans;FONT;@FONT@;POINT_SIZE;12;TEXTURE_SIZE;300	glyphkiln_add_font(sans): TEXTURE_SIZE "300" is not one of 128, 256, 512, 1024, 2048
sans;FONT;@FONT@;POINT_SIZE;12;TEXTURE_SIZE;4096	glyphkiln_add_font(sans): TEXTURE_SIZE "4096" is not one of 128, 256, 512, 1024, 2048
sans;FONT;@FONT@;POINT_SIZE;12;TEXTURE_SIZE;256;BLOD	glyphkiln_add_font(sans): unknown argument "BLOD"
sans;FONT;@FONT@;POINT_SIZE;12;TEXTURE_SIZE;256;BMFONT_FORMAT;xml	glyphkiln_add_font(sans): BMFONT_FORMAT is given without BMFONT
sans;FONT;@FONT@;POINT_SIZE;12;TEXTURE_SIZE;256;BMFONT;BMFONT_FORMAT;yaml	glyphkiln_add_font(sans): BMFONT_FORMAT "yaml" is not one of text, xml, binary, json
sans;FONT;@FONT@;POINT_SIZE;12;TEXTURE_SIZE;256;KERNING	glyphkiln_add_font(sans): KERNING is given without BMFONT; the kerning pairs go into the BMFont descriptor
sans;FONT;@FONT@.missing;POINT_SIZE;12;TEXTURE_SIZE;256	glyphkiln_add_font(sans): FONT @FONT@.missing does not exist
fonts/sans;FONT;@FONT@;POINT_SIZE;12;TEXTURE_SIZE;256	glyphkiln_add_font(fonts/sans): the name may hold only letters, digits and _ . + -
CASES
)
wrong=$work/wrong_arguments
while IFS=$'\t' read -r call expected; do
  call=${call//@FONT@/$sans} expected=${expected//@FONT@/$sans}
  rm -rf "$wrong"
  if "$cmake" -S "$consumer/wrong_arguments" -B "$wrong" -DCMAKE_PREFIX_PATH="$work/prefix" \
       "-DARGUMENTS=$call" >"$work/wrong.log" 2>&1; then
    fail "glyphkiln_add_font($call) was taken"
  else
    message=$(tr -s ' \n' '  ' <"$work/wrong.log")
    grep -qF -- "$expected" <<<"$message" || fail "glyphkiln_add_font($call) said: $message"
  fi
done <<<"$wrong_calls"

# The limits agree with glyphkiln's own: a point size or texture size is
# taken here exactly when glyphkiln takes it (and then fails only on the font).
for size in 0 1 150 151 64:texture 128:texture 2048:texture 300:texture; do
  point_size=12 texture_size=256
  case $size in
    *:texture) texture_size=${size%:texture} ;;
    *) point_size=$size ;;
  esac
  rm -rf "$wrong"
  taken_here=yes
  "$cmake" -S "$consumer/wrong_arguments" -B "$wrong" -DCMAKE_PREFIX_PATH="$work/prefix" \
    "-DARGUMENTS=sans;FONT;$sans;POINT_SIZE;$point_size;TEXTURE_SIZE;$texture_size" \
    >/dev/null 2>&1 || taken_here=no
  taken_by_glyphkiln=no
  [ "$("$build_dir/glyphkiln" "$work/no-such-font.ttf" "$point_size" "$texture_size")" = "Error loading font" ] &&
    taken_by_glyphkiln=yes
  [ "$taken_here" = "$taken_by_glyphkiln" ] ||
    fail "point size $point_size, texture size $texture_size: taken here: $taken_here, by glyphkiln: $taken_by_glyphkiln"
done

# A conversion that fails fails the build, with glyphkiln's own message.
echo "not a font" >"$work/not-a-font.ttf"
rm -rf "$wrong"
"$cmake" -S "$consumer/wrong_arguments" -B "$wrong" -DCMAKE_PREFIX_PATH="$work/prefix" \
  "-DARGUMENTS=broken;FONT;$work/not-a-font.ttf;POINT_SIZE;12;TEXTURE_SIZE;256" >/dev/null
if "$cmake" --build "$wrong" >"$work/broken.log" 2>&1; then
  fail "the build converting a file that is no font succeeded"
else
  grep -qx "Error loading font" "$work/broken.log" ||
    fail "the failed build does not show glyphkiln's message: $(cat "$work/broken.log")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the consumer builds alike with glyphkiln installed, added with add_subdirectory and with FetchContent"
