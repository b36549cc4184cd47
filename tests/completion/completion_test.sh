#!/usr/bin/env bash
# Loads the bash completions of glyphkiln and gkf into a plain bash (no
# bash-completion package, no start-up files) and checks what they offer for
# partial command lines, in a folder of known files.
#
# Arguments: the folder holding glyphkiln.bash and gkf.bash.
set -euo pipefail
completion_dir=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir fonts "old fonts"
touch Sans.ttf Serif.OTF Mono.ttc "My Font.ttf" notes.txt a.gkf B.GKF fonts/Inner.ttf

# Each case: the command line up to the cursor, a tab, then what is offered,
# sorted and separated by "|" (nothing when nothing is offered).
cases=$(cat <<'CASES'
glyphkiln 	Mono.ttc|My Font.ttf|Sans.ttf|Serif.OTF|fonts|old fonts
glyphkiln S	Sans.ttf|Serif.OTF
glyphkiln fonts/	fonts/Inner.ttf
glyphkiln old	old fonts
glyphkiln Sans.ttf 	
glyphkiln Sans.ttf 12 	1024|128|2048|256|512
glyphkiln Sans.ttf 12 2	2048|256
glyphkiln Sans.ttf 12 256 	-b|-bmp|-ext-charset|-grid|-i|-solid|-u
glyphkiln Sans.ttf 12 256 -b	-b|-bmp
glyphkiln Sans.ttf 12 256 -bmp -grid -	-b|-ext-charset|-i|-solid|-u
glyphkiln Sans.ttf 12 256 -e	-ext-charset
gkf 	--help|--version|check|export|info|render|texture
gkf e	export
gkf --	--help|--version
gkf check 	B.GKF|a.gkf|fonts|old fonts
gkf check a.gkf 	B.GKF|a.gkf|fonts|old fonts
gkf info --	--help|--json|--version
gkf check --	--fit|--help|--version
gkf info a	a.gkf
gkf texture a.gkf 	B.GKF|Mono.ttc|My Font.ttf|Sans.ttf|Serif.OTF|a.gkf|fonts|notes.txt|old fonts
gkf render a.gkf 	
gkf render a.gkf Hello n	notes.txt
gkf export --json a.gkf n	notes.txt
gkf export --	--format|--help|--json|--kerning|--version
gkf export --format 	binary|json|text|xml
gkf export --format x	xml
gkf export --format xml a.gkf n	notes.txt
gkf export a.gkf --format binary 	B.GKF|Mono.ttc|My Font.ttf|Sans.ttf|Serif.OTF|a.gkf|fonts|notes.txt|old fonts
gkf export -- --json 	B.GKF|Mono.ttc|My Font.ttf|Sans.ttf|Serif.OTF|a.gkf|fonts|notes.txt|old fonts
gkf export --kerning 	Mono.ttc|My Font.ttf|Sans.ttf|Serif.OTF|fonts|old fonts
gkf export --kerning S	Sans.ttf|Serif.OTF
gkf export --kerning Sans.ttf 	B.GKF|a.gkf|fonts|old fonts
gkf export a.gkf --kerning Sans.ttf 	B.GKF|Mono.ttc|My Font.ttf|Sans.ttf|Serif.OTF|a.gkf|fonts|notes.txt|old fonts
gkf export --format xml --kerning Sans.ttf a.gkf n	notes.txt
gkf render --	--help|--kerning|--version
gkf render --kerning fonts/	fonts/Inner.ttf
gkf render --kerning Sans.ttf a.gkf 	
gkf render a.gkf --kerning Sans.ttf Hello n	notes.txt
gkf render -- a.gkf --kerning n	notes.txt
gkf frobnicate 	
CASES
)

# Runs in a fresh bash, so that one case's state cannot reach the next.
offered() {
  bash --norc --noprofile -c '
    set -u
    source "$1/glyphkiln.bash"
    source "$1/gkf.bash"
    line=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line COMP_POINT=${#line}
    # The function the command is completed by, as bash would find it.
    read -r -a registration <<<"$(complete -p "${COMP_WORDS[0]}")"
    function=${registration[2]}
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd "|"
  ' completion "$completion_dir" "$1"
}

failures=0
while IFS=$'\t' read -r line expected; do
  actual=$(offered "$line")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: '$line<TAB>' offers '$actual', expected '$expected'"
    failures=$((failures + 1))
  fi
done <<<"$cases"

for command in glyphkiln gkf; do
  registration=$(bash --norc --noprofile -c 'source "$1/$2.bash"; complete -p "$2"' completion "$completion_dir" "$command")
  [ "$registration" = "complete -F _$command $command" ] || { echo "FAIL: $command is completed by: $registration"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] || exit 1
echo "completion: $(wc -l <<<"$cases") command lines offer what they should"
