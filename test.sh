#!/usr/bin/env bash
# Builds ZAV and runs every test: unit and screen tests (with address and
# undefined-behaviour sanitizers) and the end-to-end tests in tmux.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/install-deps.sh"
jobs="$(nproc)"
gen=(); command -v ninja >/dev/null && gen=(-G Ninja)

release="$here/build/release"
cmake -S "$here" -B "$release" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" --target zav -j"$jobs"

tests="$here/build/test"
cmake -S "$here" -B "$tests" "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug -DZAV_TESTS=ON -DZAV_SANITIZE=ON \
  -DZAV_E2E_BIN="$release/zav" >/dev/null
cmake --build "$tests" -j"$jobs"
cd "$tests"
ctest --output-on-failure -j"$jobs"
