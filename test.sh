#!/usr/bin/env bash
# Builds ZAV and runs every test: unit and screen tests (with address and
# undefined-behaviour sanitizers), the key decoder and the save files'
# reading fuzzed for a few seconds each when clang is there, and the
# end-to-end tests in tmux. The Release build compiles the tests too, so
# both builds stay warning-free with them; when clang++ is there, a clang
# Release tree is built too and its unit tests run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/install-deps.sh"
jobs="$(nproc)"
gen=(); command -v ninja >/dev/null && gen=(-G Ninja)

release="$here/build/release"
cmake -S "$here" -B "$release" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release -DZAV_TESTS=ON -DZAV_FUZZ=OFF >/dev/null
cmake --build "$release" -j"$jobs"

if command -v clang++ >/dev/null; then
  clang="$here/build/clang"
  cmake -S "$here" -B "$clang" "${gen[@]}" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DZAV_TESTS=ON \
    -DZAV_FUZZ=OFF >/dev/null
  cmake --build "$clang" -j"$jobs"
  ctest --test-dir "$clang" -LE e2e --output-on-failure -j"$jobs"
fi

tests="$here/build/test"
cmake -S "$here" -B "$tests" "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug -DZAV_TESTS=ON -DZAV_SANITIZE=ON \
  -DZAV_E2E_BIN="$release/zav" >/dev/null
cmake --build "$tests" -j"$jobs"
cd "$tests"
ctest --output-on-failure -j"$jobs"
