#!/bin/bash
# Installs the Debian packages that building, running and testing need.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config binutils
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql
  libsqlite3-dev sqlite3 libgtest-dev libgmock-dev
  postgresql postgresql-client iproute2 util-linux bc
  xvfb xauth xdg-utils fonts-dejavu-core
)

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
# The server package must not start Debian's own cluster; the tests start their own.
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
