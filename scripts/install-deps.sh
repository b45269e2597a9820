#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, run and test ZAV.
# clang (with its libFuzzer runtime) is optional: without it the fuzz tests
# are left out, with it the tests fuzz the key decoder and the reading of
# the save files for a few seconds each.
# With the argument "run", only what building and running ZAV needs.
set -euo pipefail
testing=1; [ "${1:-}" = run ] && testing=0
need=()
have_file() { local f; for f in "$@"; do [ -e "$f" ] && return 0; done; return 1; }
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v ninja >/dev/null || need+=(ninja-build)
# The wide-character curses (header and library) with terminfo.
{ have_file /usr/include/ncursesw/curses.h /usr/include/curses.h &&
  have_file /usr/lib/*/libncursesw.so /usr/lib/libncursesw.so; } || need+=(libncurses-dev)
# The JSON library of the round history (header only).
have_file /usr/include/nlohmann/json.hpp || need+=(nlohmann-json3-dev)
optional=()
if [ $testing = 1 ]; then
  have_file /usr/include/gtest/gtest.h || need+=(libgtest-dev)
  command -v tmux >/dev/null || need+=(tmux)
  command -v pgrep >/dev/null || need+=(procps)
  # The published pages are checked in a headless browser.
  command -v chromium >/dev/null || need+=(chromium)
  command -v python3 >/dev/null || need+=(python3)
  # The Debian package: its dependencies computed, then checked.
  command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
  command -v lintian >/dev/null || need+=(lintian)
  command -v clang++ >/dev/null || optional+=(clang libclang-rt-dev)
fi

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  [ ${#need[@]} -eq 0 ] && [ ${#optional[@]} -eq 0 ] && exit 0
  echo "Installing: ${need[*]} ${optional[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq "${need[@]}" >/dev/null
  if [ ${#optional[@]} -gt 0 ]; then
    apt-get install -y -qq "${optional[@]}" >/dev/null 2>&1 ||
      echo "clang could not be installed: the fuzz test is left out" >&2
  fi
elif [ ${#need[@]} -gt 0 ]; then
  echo "ZAV needs these packages: ${need[*]}" >&2
  echo "Install them (for example: sudo apt-get install ${need[*]}) and run again." >&2
  exit 1
fi
