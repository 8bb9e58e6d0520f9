# Sourced by the test command and the package check: the Debian releases
# Pixmora is tested on, and the apt sources of a throw-away root of one of them
# made by mmdebstrap from the mirrors this machine's apt already uses.

# The releases, oldest first: Debian 12 and Debian 13.
debian_releases=(bookworm trixie)

# This machine's release codename, when it is one of them.
this_release() {
    local ID="" VERSION_CODENAME=""
    # shellcheck source=/dev/null
    . /etc/os-release
    local release
    for release in "${debian_releases[@]}"; do
        if [[ "$ID" == debian && "$VERSION_CODENAME" == "$release" ]]; then
            echo "$release"
            return 0
        fi
    done
    echo "debian-roots: this is ${PRETTY_NAME:-an unknown system}, not Debian 12 or 13" >&2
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

# Writes into the folder DIR the apt sources of RELEASE: this machine's Debian
# sources, each suite of this release (bookworm, bookworm-updates,
# bookworm-security) turned into the same suite of RELEASE; sources of other
# archives are left out. Prints the paths of the files written, one a line,
# for mmdebstrap's command line.
write_release_sources() {
    local release=$1 dir=$2 this list
    this=$(this_release) || return 1
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -s "$list" ]] || continue
        sed -n -E "s/^(deb(\s+\[[^]]*\])?\s+\S+\s+)$this(-[a-z]+)?(\s)/\1$release\3\4/p" \
            "$list" >>"$dir/$release.list"
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -s "$list" ]] || continue
        # One stanza a paragraph: those with a suite of this release.
        awk -v RS= -v this="$this" -v release="$release" '{
            keep = 0; out = ""
            n = split($0, lines, "\n")
            for (i = 1; i <= n; i++) {
                line = lines[i]
                if (line ~ /^Suites:/) {
                    words = split(line, suites, " "); line = "Suites:"
                    for (w = 2; w <= words; w++) {
                        suite = suites[w]
                        if (suite == this || index(suite, this "-") == 1) {
                            keep = 1; suite = release substr(suite, length(this) + 1)
                        }
                        line = line " " suite
                    }
                }
                out = out line "\n"
            }
            if (keep) printf "%s\n", out
        }' "$list" >>"$dir/$release.sources"
    done
    local written
    for written in "$dir/$release.list" "$dir/$release.sources"; do
        [[ -s "$written" ]] && echo "$written"
    done
    return 0
}
