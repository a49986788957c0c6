#!/usr/bin/env bash
# Installs what the build, the tests and the test peers need on Debian 12 and
# does nothing when everything is already there. Runs apt-get as root, or
# through sudo when started by another user.
set -euo pipefail

packages=(
  # toolchain
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config make git
  # libraries the code calls
  libssl-dev libcurl4-openssl-dev libsqlite3-dev libluajit-5.1-dev
  libexpat1-dev rapidjson-dev librapidxml-dev libminizip-dev zlib1g-dev
  libsdl2-dev libfreetype-dev libpng-dev libjpeg-dev
  # fonts the labels are measured with
  fonts-liberation2 fonts-roboto fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libstrophe-dev
  # test peers: a real XMPP server and scripted peers
  prosody python3 python3-slixmpp openssl ca-certificates
  # journeys: a virtual display, real X input, screenshots and reading their text
  xvfb xdotool python3-xlib python3-pil tesseract-ocr tesseract-ocr-eng
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
