#!/usr/bin/env bash
# Installs what is missing, builds, and checks the pages given (a small sample
# page when none is given) with zelcheck. The editor (build/bin/zel) is
# built too; run.sh starts it instead once it opens pages. Pages are named
# as from the folder run.sh is started in.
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
exec "$build_dir/bin/zelcheck" "$@"
