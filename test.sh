#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# No include runs upward or sideways across the order of layers.
python3 tools/check_layers.py
scripts/build.sh
# The tests run as a fresh user whose home and XDG folders live in a
# temporary folder, so that no settings or data of theirs reach the real home
# of whoever runs them (nor pin that user's later runs to this build tree).
test_home=$(mktemp -d "${TMPDIR:-/tmp}/zel-test-home.XXXXXX")
trap 'rm -rf "$test_home"' EXIT
export HOME="$test_home"
export XDG_CONFIG_HOME="$test_home/.config"
export XDG_DATA_HOME="$test_home/.local/share"
export XDG_CACHE_HOME="$test_home/.cache"
export XDG_RUNTIME_DIR="$test_home/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${ZEL_BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
