# The Debian packages that ./play and ./check need, and how they get them.
# shellcheck shell=bash disable=SC2034

PLAY_PACKAGES=(
    g++ cmake ninja-build libsdl2-dev libstb-dev
    libpng-dev libgif-dev abcmidi fluidsynth musescore-general-soundfont-small vorbis-tools
)
CHECK_PACKAGES=("${PLAY_PACKAGES[@]}" libgtest-dev libgmock-dev xvfb xauth xdotool)
CHECK_ALL_PACKAGES=(
    "${CHECK_PACKAGES[@]}" clang-format clang-tidy googletest g++-powerpc-linux-gnu qemu-user libpixman-1-dev
)

# Installs those of the given packages that are missing. On another system it only names them.
install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's counterparts of: $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        if [[ $(dpkg-query --show --showformat='${Status}\n' "$package" 2>/dev/null) != *"ok installed"* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    # One unreachable source fails the update, though the packages may well be in the others.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
}
