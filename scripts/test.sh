#!/usr/bin/env bash
# Installs what is needed, builds glyphkiln and its tests with warnings as
# errors, and runs every test. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake -S . -B build -DGLYPHKILN_BUILD_TESTS=ON -DGLYPHKILN_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
