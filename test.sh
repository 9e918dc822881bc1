#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (offscreen, no display or board needed).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_deps
build_tindral
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
