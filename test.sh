#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, with no display and no sound card.
# With --sanitize they run under AddressSanitizer and UBSan. Other arguments go to ctest.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/Tools/scripts/setup.sh"

preset=test
if [[ ${1-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_missing_packages
build $preset
cd "$root"
unset DISPLAY WAYLAND_DISPLAY
SDL_AUDIODRIVER=dummy ctest --preset $preset --parallel "$(nproc)" "$@"
