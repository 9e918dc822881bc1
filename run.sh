#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tindral.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_deps "${TINDRAL_RUN_PACKAGES[@]}"
build_tindral
# Off the Raspberry Pi there is no gpio utility: a stand-in logs the slave-select commands instead.
command -v gpio >/dev/null 2>&1 || export PATH="$PWD/scripts/sim:$PATH"
exec ./build/tindral
