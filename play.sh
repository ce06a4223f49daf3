#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/Tools/scripts/setup.sh"

install_missing_packages
build play
exec "$root/build/lollyvale" "$@"
