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
echo "Built in $build_dir:"
echo "  lib/libzelvalidator.so                  the engine library"
echo "  share/zel-tagwarden/tagwardV100.cfg     its default configuration"
echo "  bin/zellang, bin/cfgc                   developer tools (see README.md)"
echo "The editor is not part of this build yet."
