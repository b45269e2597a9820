#!/usr/bin/env bash
# Builds ZAV (Release) when needed and starts it in the current directory,
# passing the arguments on.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/install-deps.sh" run
build="$here/build/release"
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  gen=(); command -v ninja >/dev/null && gen=(-G Ninja)
  cmake -S "$here" -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target zav -j"$(nproc)" >/dev/null
exec "$build/zav" "$@"
