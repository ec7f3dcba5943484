#!/usr/bin/env bash
# Installs the Debian packages Vellmoor needs to build, test and run.
# Safe to run again: it installs only what is missing, and refreshes the
# package lists only when something has to be installed and the lists are old.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  libfontconfig-dev
  xvfb xauth
  fonts-dejavu-core
  # packaging checks (scripts/package-test): the .deb, its desktop entry and metainfo
  dpkg-dev file desktop-file-utils appstream lintian
  # the web build (scripts/build-web) and its test in headless Chromium (scripts/web-test)
  emscripten node-acorn chromium nodejs
)
# npm comes with some builds of nodejs; Debian's own nodejs needs the npm package.
if ! command -v npm >/dev/null 2>&1; then PACKAGES+=(npm); fi

# The web test's JavaScript packages, exactly as tests/web/package-lock.json
# pins them (puppeteer-core drives the Chromium installed above; it downloads
# no browser of its own).
install_web_test_packages() {
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  if [ ! -f "$dir/node_modules/.package-lock.json" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    echo "setup: installing the web test's npm packages"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  install_web_test_packages
  echo "setup: all packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "setup: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# Refresh the lists only when they are missing or older than a day.
lists_age_ok=false
if [ -n "$(find /var/lib/apt/lists -maxdepth 1 -name '*Packages*' -mmin -1440 2>/dev/null | head -n 1)" ]; then
  lists_age_ok=true
fi
if ! $lists_age_ok; then
  "${SUDO[@]}" apt-get update -q
fi
echo "setup: installing ${missing[*]}"
if ! "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  # The lists may be stale even if young; refresh once and try again.
  "${SUDO[@]}" apt-get update -q
  "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
install_web_test_packages
