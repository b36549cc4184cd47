#!/usr/bin/env bash
# Installs what is needed, builds glyphkiln, gkf and their tests with warnings
# as errors, fuzzes the font file reader in a separate clang build, and runs
# every test. Ends with CTest's summary of the main build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

# The export's pinned npm clients; reinstalled only when the lock file is
# newer than the last install.
clients=tests/gkf/bmfont
if [ ! -f "$clients/node_modules/.package-lock.json" ] ||
   [ "$clients/package-lock.json" -nt "$clients/node_modules/.package-lock.json" ]; then
  (cd "$clients" && npm ci --no-audit --no-fund --loglevel=error)
fi

# The reader's fuzzer: replays the seed corpus, then a bounded number of runs.
CXX=clang++ cmake -S . -B build-fuzz -DGLYPHKILN_BUILD_TESTS=OFF -DGLYPHKILN_BUILD_FUZZERS=ON \
  -DGLYPHKILN_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target font_file_reader_fuzz
ctest --test-dir build-fuzz -L fuzz --output-on-failure

# The Debian package, built and checked in build-package/.
scripts/check-package.sh

cmake -S . -B build -DGLYPHKILN_BUILD_TESTS=ON -DGLYPHKILN_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
