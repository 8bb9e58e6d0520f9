# shellcheck shell=bash
# Sourced by the scripts that make a throw-away root of a tested Debian
# release or fetch from its mirror: the apt sources of such a root, made by
# mmdebstrap from the mirrors this machine's apt already uses, and the copy of
# the source tree that goes into a root or another folder. The releases
# themselves are those of scripts/lib/debian-release.bash.

# shellcheck source=scripts/lib/debian-release.bash
source "$(dirname "${BASH_SOURCE[0]}")/debian-release.bash"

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

# Copies the source tree into the folder DEST, made if missing, as a fresh
# clone would have it: without Git's own files and without what builds and
# fuzzing leave in it (the build folders and fuzz/artifacts/, as .gitignore
# names them).
copy_source_tree() {
    local dest=$1 tree
    tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    mkdir -p "$dest"
    tar -C "$tree" --exclude='./build*' --exclude=./.git --exclude=./fuzz/artifacts -c . |
        tar -C "$dest" -x
}
