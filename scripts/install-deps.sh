#!/usr/bin/env bash
# Installs every Debian package that building, testing and the demo need: fs-uae for the test that
# checks the Amiga emulator's option names, clang-format for the format check, 7zip for the album
# export (its 7zz), ImageMagick, giflib-tools and tidy to check the album's pictures and pages,
# libvips-tools for the album benchmark's comparison, poppler-utils and qpdf to read back and check
# the certificate PDFs. Does nothing when all of them are present; uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-multimedia-dev
    zlib1g-dev libjpeg62-turbo-dev libpng-dev libgif-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format
    dosbox fs-uae xvfb xauth xdotool icoutils hfsutils python3 rsync pngcheck sox
    7zip imagemagick giflib-tools tidy libvips-tools
    poppler-utils qpdf
    # The kit's forms ask for Tahoma: Wine's metric-compatible font stands in for it.
    fonts-wine
    # The monospaced font of the certificates the launcher renders to PDF itself.
    fonts-dejavu-core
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

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
