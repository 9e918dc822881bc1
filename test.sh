#!/usr/bin/env bash
# Installs what is missing, builds the program, the tests and the benchmarks, and runs every test
# (offscreen, no display or board needed). It installs nothing into the program folder.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_deps "${TINDRAL_TEST_PACKAGES[@]}"
configure_tindral
cmake --build build -j"$(nproc)"
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
