#!/usr/bin/env bash
# install-deps.sh [run|test]: installs from Debian's packages what is missing, and nothing
# that is already there. "run" (the default) is what building and running the program
# needs; "test" adds what the tests, the benchmarks, fuzzing and packaging need. Needs root
# (or sudo) only when something is missing.
set -euo pipefail
profile=${1:-run}

run_packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    # the Excel export
    libxlsxwriter-dev
    # running headless and looking at the window
    xvfb xauth x11-utils imagemagick
    # Chinese text: Song (serif) faces and sans CJK faces; AR PL UMing has SimSun's
    # one-em line pitch, which the main window's notes are laid out for
    fonts-arphic-uming fonts-noto-cjk fonts-wqy-microhei
)
test_packages=(
    # compiler cache for the several builds of the test command
    ccache
    # fuzzing (clang with libFuzzer and the sanitizer runtimes)
    clang libclang-rt-14-dev
    # the start-up benchmark talks to the X server itself
    libx11-dev
    # desktop integration checks and packaging
    desktop-file-utils appstream dpkg-dev file
    # the file type: building a MIME database from the package file, reading its XML
    shared-mime-info libxml2-utils
    # reading PDF files in tests
    poppler-utils
    # reading the Excel export back in tests
    python3-openpyxl
    # recalculating the Excel export's formulas in tests
    libreoffice-calc-nogui
    # the model compiled for Windows, as a check that it holds no Linux-only call
    g++-mingw-w64-x86-64-posix
)

case $profile in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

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
