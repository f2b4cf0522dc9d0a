#!/usr/bin/env bash
# Builds the peer-bytes fuzzer with clang's libFuzzer and AddressSanitizer and
# runs it for a bounded time from the seed corpus. Usage: fuzz/run.sh [seconds]
set -euo pipefail

seconds="${1:-60}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${ZELTO_FUZZ_BUILD:-$repo/build-fuzz}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"

# The libraries, built by the project's own CMake with clang and coverage hooks.
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS="$flags -fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="$flags -fsanitize=fuzzer-no-link" \
  -DZELTO_SUBSYSTEMS=net -DZELTO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target zelto_net_core zelto_test_support zelto_resources

clang++-14 -std=c++20 $flags -fsanitize=fuzzer \
  -I"$repo/src" -I"$repo/tests/support" -I"$repo/tests/net" \
  "$here/peer_bytes_fuzzer.cpp" \
  "$build/src/CMakeFiles/zelto_resources.dir/__/generated/embedded_resources.cpp.o" \
  "$build/tests/support/libzelto_test_support.a" \
  "$build/src/net/libzelto_net_core.a" \
  "$build/src/libzelto_core.a" \
  $(pkg-config --libs libenet libjpeg) \
  -o "$build/peer_bytes_fuzzer"

# New inputs go to a scratch folder; the seed corpus in the repo stays as it is.
work="$build/corpus"
mkdir -p "$work"
"$build/peer_bytes_fuzzer" -max_total_time="$seconds" -max_len=4200 -timeout=10 \
  -artifact_prefix="$build/" "$work" "$here/corpus"
