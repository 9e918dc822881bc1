# Puts the gpio stand-in on the PATH when there is no gpio utility (off the Pi, or on a Pi without
# WiringPi), and says so: without either, no slave could be selected. Sourced by run.sh from the
# repository folder.

use_gpio_stand_in_if_missing() {
    command -v gpio >/dev/null 2>&1 && return 0
    echo "run.sh: no gpio utility found: scripts/sim/gpio stands in for it and only logs the commands it takes, the pins' modes and levels" >&2
    export PATH="$PWD/scripts/sim:$PATH"
}
