#!/bin/sh
# Sets up the machine, builds everything and runs every test: the unit tests
# and the end-to-end tests that drive the real program under Xvfb.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
# Tests that open windows get a private X server; the end-to-end tests start
# servers of their own as well.
xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset default -j2 "$@"
