#!/bin/sh
# Sets up the machine, builds the game and starts it. Extra arguments go to
# the game (for example FULLSCREEN).
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zelto
exec ./build/src/app/zelto "$@"
