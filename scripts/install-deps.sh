#!/usr/bin/env bash
# Installs whatever the build, the tests and the program need from Debian's packages,
# and nothing that is already there. Needs root (or sudo) only when something is missing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    # fuzzing (clang with libFuzzer and the sanitizer runtimes)
    clang libclang-rt-14-dev
    # running headless and looking at the window
    xvfb xauth x11-utils imagemagick
    # Chinese text: Song (serif) faces and sans CJK faces; AR PL UMing has SimSun's
    # one-em line pitch, which the main window's notes are laid out for
    fonts-arphic-uming fonts-noto-cjk fonts-wqy-microhei
    # reading back the plan's PDF in the tests
    poppler-utils
    # desktop integration checks and packaging
    desktop-file-utils appstream dpkg-dev file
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

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
