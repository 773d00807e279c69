# What ./play, ./check and the other scripts share. Sourced from the top of the project.

# Installs those Debian packages that the given lists name and the machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not a Debian system: make sure the counterparts of $* are installed." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2> /dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Builds a preset; further arguments go to the build.
build() {
    local preset=$1
    shift
    # Without these, ccache would not keep files that use a precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING > /dev/null
    cmake --build --preset "$preset" "$@" >&2
}
