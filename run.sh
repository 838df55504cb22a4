#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
build_dir=${ZEL_BUILD_DIR:-build}
if [ -x "$build_dir/bin/zel" ]; then
  exec "$build_dir/bin/zel" "$@"
fi
echo "Built in $build_dir: the utility library (lib/libzelutil.a) and its tests (bin/)."
echo "The editor is not part of this build yet."
