# Sourced by install-deps.sh and package.sh: the names of the Debian packages
# that differ between the tested releases.

# Qt's SVG icon engine, which draws the window icon from its SVG file: in
# libqt6svg6 on Debian 12 (and Ubuntu 24.04), in a package of its own from
# Debian 13 on.
svg_icon_engine_package() {
    local ID="" VERSION_ID=""
    # shellcheck source=/dev/null
    . /etc/os-release
    if [[ "$ID" == debian && "${VERSION_ID%%.*}" -ge 13 ]]; then
        echo qt6-svg-plugins
    else
        echo libqt6svg6
    fi
}
