#!/bin/sh
# Installs the Debian packages that building, playing and testing need.
# Only what is missing is installed; run as root or with sudo available.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libjpeg62-turbo-dev libxmp-dev libenet-dev
  libx11-dev libxext-dev libfontconfig-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool imagemagick x11-utils openbox xcompmgr
  xmp openmpt123 iproute2 python3 procps
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
