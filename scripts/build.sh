#!/usr/bin/env bash
# Configures (once) and builds the project in build/ (or $ZEL_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZEL_BUILD_DIR:-build}
# Without ZEL_BUILD_TYPE the project chooses: Debug for the sanitizer builds,
# RelWithDebInfo otherwise.
build_type_arg=()
if [ -n "${ZEL_BUILD_TYPE:-}" ]; then
  build_type_arg=(-DCMAKE_BUILD_TYPE="$ZEL_BUILD_TYPE")
fi
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja "${build_type_arg[@]}" ${ZEL_CMAKE_ARGS:-}
fi
cmake --build "$build_dir" -j "${ZEL_JOBS:-$(nproc)}"
