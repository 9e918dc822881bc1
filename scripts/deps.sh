# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by run.sh and test.sh.

TINDRAL_PACKAGES=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

# Only for running the program: the messages and some captions are Japanese, and the firmware
# update runs the AVR programmer utility.
TINDRAL_RUN_PACKAGES=(fonts-noto-cjk avrdude)

# Only for the tests and benchmarks: the serial-line benchmark's peer is a pyserial loop.
TINDRAL_TEST_PACKAGES=(python3-serial)

ensure_deps() {
    local missing=()
    local p
    for p in "${TINDRAL_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# Extra arguments go to CMake, as -DCMAKE_INSTALL_PREFIX=... from run.sh.
configure_tindral() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}
