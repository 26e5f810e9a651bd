#!/usr/bin/env bash
# Installs the Debian packages the toy shop needs to build, test and run.
# Safe to run again: it does nothing when everything is already present.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config clang-format git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libgl-dev libglvnd-dev libgl1-mesa-dri
  libimgui-dev fonts-dejavu-core
  librecast-dev
  nlohmann-json3-dev
  libsqlite3-dev
  libstb-dev
  libcurl4-openssl-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
