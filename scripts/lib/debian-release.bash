# shellcheck shell=bash
# Sourced by every script that needs this machine's Debian release: the only
# reader of /etc/os-release, the releases Pixmora is tested on, and the names
# of the packages that differ between releases. A package named differently
# by a new release gets its function here.

# The tested releases, oldest first: Debian 12 and Debian 13.
debian_releases=(bookworm trixie)

# This machine's os-release fields, read once by read_os_release.
os_release_read=false
os_release_id=""
os_release_codename=""
os_release_version=""
os_release_name=""

read_os_release() {
    [[ $os_release_read == true ]] && return 0
    local fields
    # In a subshell, so that none of the file's other variables is left set.
    # shellcheck disable=SC1091
    mapfile -t fields < <(
        . /etc/os-release
        printf '%s\n' "${ID:-}" "${VERSION_CODENAME:-}" "${VERSION_ID:-}" "${PRETTY_NAME:-}"
    )
    os_release_id=${fields[0]:-}
    os_release_codename=${fields[1]:-}
    os_release_version=${fields[2]:-}
    os_release_name=${fields[3]:-}
    os_release_read=true
}

# This machine's release codename, when it is one of the tested ones.
this_release() {
    read_os_release
    local release
    for release in "${debian_releases[@]}"; do
        if [[ "$os_release_id" == debian && "$os_release_codename" == "$release" ]]; then
            echo "$release"
            return 0
        fi
    done
    echo "debian-release: this is ${os_release_name:-an unknown system}, not Debian 12 or 13" >&2
    return 1
}

# The tested release that this machine is not.
other_release() {
    local this release
    this=$(this_release) || return 1
    for release in "${debian_releases[@]}"; do
        if [[ "$release" != "$this" ]]; then
            echo "$release"
            return 0
        fi
    done
}

# Whether this is Debian 13 or later. Debian's testing and unstable, which
# come after the last release, name no version.
debian_13_or_later() {
    read_os_release
    [[ "$os_release_id" == debian ]] &&
        { [[ -z "$os_release_version" ]] || ((${os_release_version%%.*} >= 13)); }
}

# Qt's SVG icon engine, which draws the window icon from its SVG file: in
# libqt6svg6 on Debian 12 (and Ubuntu 24.04), in a package of its own from
# Debian 13 on.
svg_icon_engine_package() {
    if debian_13_or_later; then
        echo qt6-svg-plugins
    else
        echo libqt6svg6
    fi
}
