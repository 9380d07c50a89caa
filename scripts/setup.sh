#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the program need, and only what is missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config
  # the formatting check of the tree
  clang-format
  # libraries the system links
  libsqlite3-dev zlib1g-dev libminizip-dev libpoco-dev
  libgtk-3-dev libwebkit2gtk-4.1-dev
  # HTTP for the hub and the update check (TLS through glib-networking), JSON of the hub's answers
  libsoup-3.0-dev glib-networking libjson-glib-dev
  # the bridge: printed pages drawn from PDF, and the spell checker the web engine uses
  libpoppler-glib-dev libenchant-2-dev hunspell-en-us
  # tests and benchmarks (GTest's CMake files name gmock's library; xvfb-run needs xauth; the benchmarks
  # compare with unzip and a Python script; xdotool drives the pointer and keys; XFixes shows the pointer's
  # shape, compared with the cursor theme's through Xcursor)
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool python3 unzip libxfixes-dev
  libxcursor-dev
  # a program test that fails keeps the program's stacks
  gdb
  # the launcher's tests look at the desktop's defaults as a desktop does: xdg-mime, and gio with the MIME
  # types it tells an .epub by
  xdg-utils libglib2.0-bin shared-mime-info
  # the sanitizer build and the fuzz targets (clang brings libFuzzer and the sanitizer runtimes)
  clang
  # fonts for books in many scripts and the Korean interface texts
  fonts-noto-core fonts-noto-cjk
  # the mono font the view tests name, so their lines measure the same on every machine
  fonts-dejavu-core
  # hyphenation dictionaries that WebKitGTK reads for `hyphens: auto`, for the books' languages
  hyphen-en-us hyphen-en-gb hyphen-fr hyphen-de hyphen-es hyphen-it hyphen-hi
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
