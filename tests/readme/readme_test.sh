#!/usr/bin/env bash
# Runs the example sessions of the README as a reader would, from a folder
# standing for the repository's (with `build` leading to the built programs),
# and checks that each command succeeds and prints exactly what the README
# shows after it.
#
# A session is an indented code block whose first line begins with "$ ". Each
# "$ " line is a command, run by bash in that folder with its standard error
# joined to its standard output; the lines up to the next command are what it
# prints. A line "..." stands for any number of printed lines, once in an
# output: the lines before it must begin the output, the lines after it end
# it. The sessions share the folder, in the README's order.
#
# Arguments: the README, the folder holding the built glyphkiln and gkf, the
# folder of the DejaVu fonts (which replaces the README's Debian path).
set -euo pipefail
readme=$(realpath "$1") programs=$(realpath "$2") font_dir=$(realpath "$3")
readme_font_dir=/usr/share/fonts/truetype/dejavu

for program in glyphkiln gkf; do
  [ -x "$programs/$program" ] || { echo "FAIL: no $program in $programs"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$programs" "$work/build"

failures=0
commands=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# check <command> <expected output, one line each>...
check() {
  local command=$1 actual status=0
  shift
  local expected=("$@")
  commands=$((commands + 1))
  actual=$(cd "$work" && bash -c "${command//"$readme_font_dir"/"$font_dir"}" 2>&1) || status=$?
  [ "$status" -eq 0 ] || fail "\$ $command: exit status $status"

  local lines=()
  [ -z "$actual" ] || mapfile -t lines <<<"$actual"
  local head=("${expected[@]}") tail=() i
  for i in "${!expected[@]}"; do
    if [ "${expected[$i]}" = "..." ]; then
      head=("${expected[@]:0:$i}")
      tail=("${expected[@]:$((i + 1))}")
      break
    fi
  done
  local matches=true
  if [ "${#head[@]}" -eq "${#expected[@]}" ]; then
    [ "${#lines[@]}" -eq "${#expected[@]}" ] || matches=false
  else
    [ "${#lines[@]}" -ge $((${#head[@]} + ${#tail[@]})) ] || matches=false
  fi
  if $matches; then
    for i in "${!head[@]}"; do
      [ "${lines[$i]}" = "${head[$i]}" ] || matches=false
    done
    local offset=$((${#lines[@]} - ${#tail[@]}))
    for i in "${!tail[@]}"; do
      [ "${lines[$((offset + i))]}" = "${tail[$i]}" ] || matches=false
    done
  fi
  $matches || fail "\$ $command printed:
$actual
where the README shows:
$(printf '%s\n' "${expected[@]}")"
}

# Reads the README's indented blocks; runs each command once its output ends.
in_session=false
command=""
output=()
flush() {
  if [ -n "$command" ]; then
    check "$command" "${output[@]}"
  fi
  command=""
  output=()
}
previous_blank=true
while IFS= read -r line || [ -n "$line" ]; do
  if [[ $line == "    "* ]]; then
    text=${line:4}
    if ! $in_session && $previous_blank && [[ $text == '$ '* ]]; then
      in_session=true
    fi
    if $in_session; then
      if [[ $text == '$ '* ]]; then
        flush
        command=${text:2}
      else
        output+=("$text")
      fi
    fi
    previous_blank=false
  else
    flush
    in_session=false
    [ -n "$line" ] && previous_blank=false || previous_blank=true
  fi
done <"$readme"
flush

[ "$commands" -gt 0 ] || fail "the README has no example session"
[ "$failures" -eq 0 ] || exit 1
echo "$commands commands of the README print what it shows"
