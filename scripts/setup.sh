# shellcheck shell=bash
# What ./play and ./check share: the packages and the build. Sourced from the repository's root.

# install_packages play|check
install_packages() {
    local last='$'
    [ "$1" = play ] && last='/^\[check\]/'
    local wanted missing=()
    mapfile -t wanted < <(sed -n "1,${last}p" scripts/packages.txt | grep '^[a-z]')

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        # Elsewhere CMake is the judge of what is missing; see build().
        return
    fi

    local installed package
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        [[ $installed$'\n' == *"installed $package"$'\n'* && $installed$'\n' != *"-installed $package"$'\n'* ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target]...
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ] && ! cmake --preset "$preset" --log-level=WARNING; then
        echo "The build needs your system's equivalents of these Debian packages:" >&2
        grep '^[a-z]' scripts/packages.txt | xargs >&2
        exit 1
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
