#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (build/bin/zel)
# with the pages given (a small sample page when none is given) in tabs.
# Pages are named as from the folder run.sh is started in; while an editor
# runs already, they open in it. build/bin/zelcheck checks pages from the
# command line.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build_dir=${ZEL_BUILD_DIR:-build}
case "$build_dir" in
  /*) ;;
  *) build_dir="$root/$build_dir" ;;
esac
if [ "$#" -eq 0 ]; then
  set -- "$root/data/sample.html"
fi
exec "$build_dir/bin/zel" "$@"
