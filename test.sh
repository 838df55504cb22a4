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
# The settings and data folders of the real user, as they stand before the
# run: the run must leave them as they are.
real_folders=("${XDG_CONFIG_HOME:-$HOME/.config}/zel-tagwarden" "${XDG_DATA_HOME:-$HOME/.local/share}/Bramwick")
snapshot() { { find "${real_folders[@]}" -printf '%p %s %T@\n' 2>/dev/null || true; } | sort; }
real_before=$(snapshot)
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
status=0
ctest --test-dir "${ZEL_BUILD_DIR:-build}" --output-on-failure -j "${ZEL_JOBS:-$(nproc)}" || status=$?
if [ "$(snapshot)" != "$real_before" ]; then
  echo "test.sh: the tests changed the real user's folders: ${real_folders[*]}" >&2
  diff <(echo "$real_before") <(snapshot) >&2 || true
  status=1
fi
exit "$status"
