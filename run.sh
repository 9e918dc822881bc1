#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), installs it into its program folder
# and starts it from there. TINDRAL_HOME, when set, names the program folder instead of the default
# $HOME/Tindral; build/ keeps the choice for later runs.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
source scripts/gpio.sh
ensure_deps "${TINDRAL_RUN_PACKAGES[@]}"
if [ -n "${TINDRAL_HOME:-}" ]; then
    configure_tindral "-DCMAKE_INSTALL_PREFIX=$(realpath -m "$TINDRAL_HOME")"
else
    configure_tindral
fi
cmake --build build --target tindral -j"$(nproc)"
cmake --install build
folder=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' build/CMakeCache.txt)
use_gpio_stand_in_if_missing
# Started in its folder, so that a save dialog opens where the scripts are.
cd "$folder"
exec ./tindral
