#!/usr/bin/env bash
# Measures glyphkiln against the library floor (bench/floor.c, a C program
# that loads no C++ runtime) on the two reference jobs, then gkf's kerning
# pass (bench/kerning_pass.cpp), then runs the micro-benchmarks of the font
# file's loops.
#
#   bash bench/run.sh            # BENCH_RUNS=N sets the timed runs per program (default 31)
#
# For each job it prints, for glyphkiln and for the floor:
# - instructions under valgrind's callgrind: the stable figure, the same from
#   run to run whatever else the machine does, and the one the targets apply to;
# - the median wall time of BENCH_RUNS runs, the two programs run in turn
#   (glyphkiln, floor, glyphkiln, ...) so that drift in the machine's speed
#   touches both alike; noisy on a busy machine, reported beside the above;
# - the peak memory (maximum resident set size, from /usr/bin/time), the
#   largest of five more runs each (timed apart, so that the wrapper's own
#   start-up does not blur the wall times).
# Targets: both jobs at most 1.05 × the floor's instructions, and the heavy
# job at most 40 MiB of peak memory. The kerning pass, for the heavy job's
# font file (224 × 224 pairs of DejaVu Sans at 150 points), at most the
# instructions of glyphkiln's heavy job.
# Exits with status 1 when a target is missed, or when the two programs do not
# produce the same atlas image (then the floor would not be doing the same work).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${BENCH_RUNS:-31}
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

scripts/install-dependencies.sh
# The programs as they ship: the C++ runtime linked in (see bench/README.md).
cmake -S . -B build-bench -DGLYPHKILN_BUILD_BENCHMARKS=ON -DGLYPHKILN_BUILD_TESTS=OFF \
  -DGLYPHKILN_STATIC_CXX_RUNTIME=ON >/dev/null
cmake --build build-bench -j2 >/dev/null
built=$PWD/build-bench
glyphkiln=$built/glyphkiln
floor=$built/glyphkiln_floor
kerning=$built/glyphkiln_kerning_pass

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$font" "$work/font.ttf"
cd "$work"

# Instructions executed by a command under callgrind.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file=callgrind.log "$@" >/dev/null
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' callgrind.log
}

# One run timed by the shell's microsecond clock, its wall seconds appended to
# $1. Every run writes fresh files: freeing the blocks of the previous run's
# files (when they are truncated) would time the filesystem instead.
timed_run() {
  local times=$1
  shift
  rm -f font.gkf font.bmp floor.bmp
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo "$start $end" | awk '{printf "%.6f\n", $2 - $1}' >>"$times"
}

# Peak memory in KiB of one run, as /usr/bin/time reports it, appended to $1.
peak_run() {
  local peaks=$1
  shift
  /usr/bin/time -f %M -o peak.txt "$@" >/dev/null
  cat peak.txt >>"$peaks"
}

median() { sort -g "$1" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
largest() { sort -g "$1" | tail -n 1; }

failed=0
check() {  # check <description> <awk condition>
  if awk "BEGIN {exit !($2)}"; then
    printf '  %-44s met\n' "$1"
  else
    printf '  %-44s MISSED\n' "$1"
    failed=1
  fi
}

# bench_job <name> <instruction target> <peak target in MiB, or 0> <ptsize> <texture> [switches]
bench_job() {
  local name=$1 instruction_target=$2 peak_target=$3 points=$4 texture=$5
  shift 5
  local switches=("$@")
  local tool=("$glyphkiln" font.ttf "$points" "$texture" -bmp "${switches[@]}")
  local base=("$floor" font.ttf "$points" "$texture" floor.bmp "${switches[@]}")

  "${tool[@]}"
  "${base[@]}"
  if ! cmp -s font.bmp floor.bmp; then
    echo "$name job: the floor's image differs from glyphkiln's; the comparison would be meaningless"
    exit 1
  fi

  local tool_instructions base_instructions
  tool_instructions=$(instructions "${tool[@]}")
  base_instructions=$(instructions "${base[@]}")
  last_instructions=$tool_instructions

  rm -f tool.times tool.peaks base.times base.peaks
  "${tool[@]}"
  "${base[@]}"  # one warm-up each, not counted
  for _ in $(seq "$runs"); do
    timed_run tool.times "${tool[@]}"
    timed_run base.times "${base[@]}"
  done
  for _ in 1 2 3 4 5; do
    peak_run tool.peaks "${tool[@]}"
    peak_run base.peaks "${base[@]}"
  done

  echo
  echo "$name job: ${points} points, texture ${texture}, -bmp${switches[*]:+ ${switches[*]}}"
  awk -v ti="$tool_instructions" -v bi="$base_instructions" \
      -v tw="$(median tool.times)" -v bw="$(median base.times)" \
      -v tp="$(largest tool.peaks)" -v bp="$(largest base.peaks)" -v runs="$runs" 'BEGIN {
    printf "  %-32s %15s %15s %8s\n", "", "glyphkiln", "floor", "ratio"
    printf "  %-32s %15d %15d %8.3f\n", "instructions (callgrind)", ti, bi, ti / bi
    printf "  %-32s %13.1f ms %12.1f ms %8.3f\n", "wall time, median of " runs, tw * 1000, bw * 1000, tw / bw
    printf "  %-32s %11.1f MiB %11.1f MiB\n", "peak memory (max RSS)", tp / 1024, bp / 1024
  }'
  check "instructions at most ${instruction_target} x the floor" \
        "$tool_instructions <= $instruction_target * $base_instructions"
  if [ "$peak_target" != 0 ]; then
    check "peak memory at most ${peak_target} MiB" "$(largest tool.peaks) <= $peak_target * 1024"
  fi
}

echo "glyphkiln against the library floor, $(date -u +%Y-%m-%d), $(nproc) cores"
bench_job heavy 1.05 40 150 2048 -ext-charset
heavy_instructions=$last_instructions
bench_job typical 1.05 0 12 256

# The pass alone is what the target applies to: the program around it also
# starts and reads the 4 MiB font file.
"$glyphkiln" font.ttf 150 2048 -ext-charset >/dev/null
pass_instructions=$(instructions --toggle-collect='font_kerning_pairs*' "$kerning" font.ttf font.gkf)
program_instructions=$(instructions "$kerning" font.ttf font.gkf)
echo
echo "kerning pass: the heavy job's font file, 224 x 224 pairs, $("$kerning" font.ttf font.gkf)"
awk -v pass="$pass_instructions" -v program="$program_instructions" -v heavy="$heavy_instructions" 'BEGIN {
  printf "  %-44s %15d %8.3f\n", "instructions, the pass / the heavy job", pass, pass / heavy
  printf "  %-44s %15d\n", "instructions, the whole program", program
}'
check "pass at most the heavy job's instructions" "$pass_instructions <= $heavy_instructions"

echo
echo "Micro-benchmarks on the heavy job's atlas (plane bytes per second):"
# Debian's Google Benchmark warns that the library was built as DEBUG: that is
# the harness's own build; the loops measured are compiled with optimisation.
"$built/glyphkiln_micro_benchmarks" --benchmark_min_time=0.5

exit "$failed"
