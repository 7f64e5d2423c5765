# Shared by ./play, ./check and the scripts in tools/. JOBS limits how many things run at once.
# shellcheck shell=bash

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(nproc)}

PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libbullet-dev libbox2d-dev librecast-dev libboost-dev libsqlite3-dev
    libfreetype-dev fonts-mplus fonts-noto-color-emoji
    libglm-dev libfmt-dev nlohmann-json3-dev libcli11-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
)

die() {
    echo "$*" >&2
    exit 1
}

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || die "$output"
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || {
        echo "This is not Debian; assuming that the likes of these are installed: $*" >&2
        return
    }
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "Please run as root: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # One unreachable source fails the update, though the others may well have all we need.
    "${sudo[@]}" apt-get update -qq >&2 || true
    quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET: sets BUILD to its folder.
configure() {
    install_packages "${PACKAGES[@]}"
    BUILD=$ROOT/build
    [[ $1 == default ]] || BUILD+=-$1
    [[ -f $BUILD/build.ninja ]] || quietly cmake -S "$ROOT" --preset "$1"
}

# build PRESET [TARGET...]: shows one line of progress on a terminal, and otherwise only errors.
build() {
    configure "$1"
    shift
    if [[ -t 2 ]]; then
        ninja -C "$BUILD" -j "$JOBS" "$@" >&2
    else
        quietly ninja -C "$BUILD" -j "$JOBS" "$@"
    fi
}

# sources [FILE...]: the C++ files among those given, or else all of them, as absolute paths.
sources() {
    (($#)) || set -- "$ROOT"/{src,tests,tools}
    realpath -e -- "$@" | xargs -d '\n' -I{} find {} -type f \( -name '*.h' -o -name '*.cpp' \) | sort
}
