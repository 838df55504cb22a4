#!/usr/bin/env bash
# Installs what is missing, builds, and checks the pages given (a small sample
# page when none is given) with zelcheck, until the editor is part of the
# build; then it starts the editor instead. Pages are named as from the
# folder run.sh is started in.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build_dir=${ZEL_BUILD_DIR:-build}
case "$build_dir" in
  /*) ;;
  *) build_dir="$root/$build_dir" ;;
esac
if [ -x "$build_dir/bin/zel" ]; then
  exec "$build_dir/bin/zel" "$@"
fi
if [ "$#" -eq 0 ]; then
  set -- "$root/data/sample.html"
fi
exec "$build_dir/bin/zelcheck" "$@"
