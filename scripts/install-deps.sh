#!/usr/bin/env bash
# Installs the Debian packages the project needs to build and test, and only
# those that are missing. Shared by run.sh and test.sh.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config python3
  libicu-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  libqscintilla2-qt6-dev
  libqt6svg6
  xvfb
  qtkeychain-qt6-dev
  libhunspell-dev hunspell-en-us
  desktop-file-utils
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Tests format numbers under a German locale; generating it needs root.
german_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' && return 0
  if [ "$(id -u)" -eq 0 ] && command -v localedef >/dev/null 2>&1; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null ||
      echo "Could not generate the de_DE.UTF-8 locale; its tests are skipped." >&2
  fi
  return 0
}

if [ ${#missing[@]} -eq 0 ]; then
  german_locale
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "These packages are missing and installing them needs root. Run:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
german_locale
