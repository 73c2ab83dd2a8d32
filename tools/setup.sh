# Shared by ./play and ./check, which source it from the project's root.

# The packages of packages.txt that the game needs, and those of each section named, such as "check".
packages_of() {
    awk -v wanted=" $* " '
        /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
        { sub(/#.*/, "") }
        section == "" || index(wanted, " " section " ") { for (i = 1; i <= NF; i++) print $i }' packages.txt
    if [[ " $* " == *" web "* ]]; then
        npm_if_lacking
    fi
}

# npm, which the browser playtest's client comes from, when there is none: Debian 12's nodejs comes without it, and
# its npm package would clash with a node that brings its own.
npm_if_lacking() {
    command -v npm >/dev/null && return
    local provides
    if [[ -z $(not_installed nodejs) ]]; then
        provides=$(dpkg-query -W -f='${Provides}' nodejs)
    else # The nodejs that would be installed.
        provides=$(apt-cache show --no-all-versions nodejs 2>/dev/null | sed -n 's/^Provides://p')
    fi
    [[ $provides == *npm* ]] || echo npm
}

# Those of the packages named that are not installed.
not_installed() {
    local package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || echo "$package"
    done
}

# Whether this user may install through sudo: at once, or after a password typed at a terminal.
may_sudo() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    [[ -t 0 && -t 2 ]] && sudo -v
}

# install_packages [SECTION...]: installs whatever is missing of the game's packages, and of those sections.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install what packages.txt lists yourself." >&2
        return
    fi
    local missing
    missing=$(not_installed $(packages_of "$@"))
    [[ -n $missing ]] || return 0

    local root=()
    if ((EUID != 0)); then
        if ! may_sudo; then
            # One line, which covers ./check and its web build too, so that nobody is sent back to root a second time.
            echo "Missing packages, and this user may not install them: as root, run" \
                "apt-get update && apt-get install -y --no-install-recommends" \
                $(not_installed $(packages_of check web "$@")) >&2
            return 1
        fi
        root=(sudo)
    fi
    echo "Installing:" $missing
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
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
