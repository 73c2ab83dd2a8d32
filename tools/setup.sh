# Shared by ./play and ./check, which source it from the project's root.

# Installs whatever is missing from packages.txt: the game's packages, or with "check" all of them.
install_packages() {
    local stop='/^\[check\]/,$d' package missing=()
    [[ ${1:-} == check ]] && stop='/^\[check\]/d'
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install what packages.txt lists yourself." >&2
        return
    fi
    for package in $(sed -e "$stop" -e 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages, and no sudo to install them: as root, run apt-get install ${missing[*]}" >&2
            return 1
        fi
        root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
