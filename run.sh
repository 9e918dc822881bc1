#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tindral.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_deps "${TINDRAL_RUN_PACKAGES[@]}"
build_tindral
exec ./build/tindral
