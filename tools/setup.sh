# Shared by ./play and ./check, which source it from the project's root.

# Installs whatever is missing from packages.txt: the game's packages, and those of each section named ("check", "web").
install_packages() {
    local package missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install what packages.txt lists yourself." >&2
        return
    fi
    for package in $(sed -e 's/#.*//' packages.txt | awk -v wanted=" $* " '
        /^\[.*\]/ { section = substr($1, 2, length($1) - 2); next }
        section == "" || index(wanted, " " section " ") { print }'); do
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

# Builds the web game into build/web/site. The desktop build makes the tool that paints the page's icons; the web
# toolchain, made once into a cache outside the clone, builds the rest.
build_web() {
    build release pantry-icon >/dev/null
    build web "$@"
}
