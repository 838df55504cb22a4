#!/usr/bin/env bash
# Configures (once) and builds the project in build/ (or $ZEL_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZEL_BUILD_DIR:-build}
build_type=${ZEL_BUILD_TYPE:-RelWithDebInfo}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" ${ZEL_CMAKE_ARGS:-}
fi
cmake --build "$build_dir" -j "$(nproc)"
