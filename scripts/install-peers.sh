#!/usr/bin/env bash
# Installs the peers bench/peers.sh times zelcheck against, and only those
# that are missing: Debian's tidy, a headless Java runtime, and the npm
# package vnu-jar into $1 (a folder of the build). Prints what it could not
# install; a missing peer leaves its column empty.
set -uo pipefail
prefix=${1:?usage: install-peers.sh FOLDER}

apt_install() {
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"
  else
    echo "Installing $* needs root. Run: sudo apt-get install $*" >&2
    return 1
  fi
}

missing=()
command -v tidy >/dev/null 2>&1 || missing+=(tidy)
command -v java >/dev/null 2>&1 || missing+=(default-jre-headless)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  apt_install "${missing[@]}" >&2 || echo "Could not install: ${missing[*]}" >&2
fi

if [ ! -f "$prefix/node_modules/vnu-jar/build/dist/vnu.jar" ] && command -v npm >/dev/null 2>&1; then
  mkdir -p "$prefix"
  npm install --prefix "$prefix" --no-audit --no-fund vnu-jar >&2 || echo "Could not install vnu-jar" >&2
fi
exit 0
