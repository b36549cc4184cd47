#!/usr/bin/env bash
# Installs what is needed, then checks everything, in this order:
# 1. builds glyphkiln, gkf, their tests and the benchmark programs with
#    warnings as errors (build-check/: a folder of its own, so that these
#    settings never reach a build/ configured by hand);
# 2. builds and runs the whole test suite again under AddressSanitizer and
#    UndefinedBehaviorSanitizer (build-asan/), failing on any report;
# 3. fuzzes the font file reader, the whole conversion and gkf's kerning path
#    in a separate clang build (build-fuzz/): each one's seeds, then a
#    bounded number of runs or a bounded time;
# 4. runs clang-tidy over every source file the main build compiles
#    (configuration: .clang-tidy);
# 5. builds the Debian package and checks it, lintian included
#    (build-package/);
# 6. runs every test of the main build, valgrind's memcheck test, the export's
#    client tests and engine tests (which install their npm packages first;
#    a missing engine fails the configuration) and the installation test
#    among them.
# The tests run with a temporary directory of their own, which must be empty
# when they end: a test leaves nothing behind, whether it passes or fails.
# Ends with CTest's summary of the main build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

jobs=$(nproc)
build=build-check

# ctest_leaving_nothing <ctest arguments...>: runs CTest with TMPDIR set to a
# fresh folder, and fails when the tests leave anything in it.
ctest_leaving_nothing() {
  local tmp status=0
  tmp=$(mktemp -d)
  TMPDIR=$tmp ctest "$@" || status=$?
  if [ -n "$(ls -A "$tmp")" ]; then
    echo "The tests left these in the temporary directory:"
    ls -A "$tmp"
    status=1
  fi
  rm -rf "$tmp"
  return "$status"
}

cmake -S . -B "$build" -DGLYPHKILN_BUILD_TESTS=ON -DGLYPHKILN_BUILD_BENCHMARKS=ON \
  -DGLYPHKILN_REQUIRE_ENGINES=ON -DGLYPHKILN_WARNINGS_AS_ERRORS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" -j"$jobs"

echo "== The test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DGLYPHKILN_BUILD_TESTS=ON -DGLYPHKILN_SANITIZERS=ON \
  -DGLYPHKILN_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-asan -j"$jobs"
# A report ends the process with status 86, which glyphkiln never uses, so a
# test expecting status 1 cannot take a report for one of its refusals. The
# options reach the glyphkiln processes the tests start through the environment.
ASAN_OPTIONS=exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=exitcode=86:print_stacktrace=1 \
  ctest_leaving_nothing --test-dir build-asan --output-on-failure -j"$jobs"

echo "== The font file reader, the whole conversion and the kerning under libFuzzer"
# Each fuzzer replays its seeds, then runs for a bounded number of inputs
# (the reader) or a bounded time (the conversion about two minutes, the
# kerning one).
CXX=clang++ cmake -S . -B build-fuzz -DGLYPHKILN_BUILD_TESTS=OFF -DGLYPHKILN_BUILD_FUZZERS=ON \
  -DGLYPHKILN_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target font_file_reader_fuzz conversion_fuzz kerning_fuzz
ctest --test-dir build-fuzz -L fuzz --output-on-failure

echo "== clang-tidy"
# Quiet when clean; on a finding, its whole log (less the colour codes).
tidy_log=$build/clang-tidy.log
if ! run-clang-tidy -p "$build" -quiet -j "$jobs" >"$tidy_log" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$tidy_log"
  echo "clang-tidy found problems (configuration: .clang-tidy)"
  exit 1
fi
echo "clang-tidy: no findings"

echo "== The Debian package"
scripts/check-package.sh

echo "== The test suite"
ctest_leaving_nothing --test-dir "$build" --output-on-failure -j"$jobs"
