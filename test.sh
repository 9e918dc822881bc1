#!/usr/bin/env bash
# Installs what is missing, builds the program, the tests and the benchmarks, and runs every test
# (offscreen, no display or board needed). It installs nothing into the program folder.
# With --sanitize it builds, in build-sanitize/ instead, the tests and the programs they use (not
# the benchmarks) with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test there.
set -euo pipefail
cd "$(dirname "$0")"
sanitize=false
if [ "$*" = --sanitize ]; then
    sanitize=true
elif [ $# -gt 0 ]; then
    echo "usage: $0 [--sanitize]" >&2
    exit 2
fi
source scripts/deps.sh
ensure_deps "${TINDRAL_TEST_PACKAGES[@]}"
if ! $sanitize; then
    configure_tindral
    cmake --build build -j"$(nproc)"
    cd build
else
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINDRAL_SANITIZE=ON
    # A leak fails the test; so does a stack variable used after its function has returned (as
    # after its scope) and a static read before it is made. Undefined behaviour stops the test at
    # once. Set for the build as well, whose last step runs the test program to list the tests.
    export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    cmake --build build-sanitize --target tindral_tests -j"$(nproc)"
    cd build-sanitize
fi
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
