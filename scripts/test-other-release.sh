#!/usr/bin/env bash
# Runs the test command's checks once more on the tested Debian release this
# machine is not (Debian 13 on a Debian 12 machine, and the other way round):
# in a throw-away minimal root of that release, made by mmdebstrap from the
# mirrors this machine's apt uses, with a copy of the source tree. There
# scripts/test.sh installs what it needs, as on a fresh machine, and runs
# every build, suite, display run, clang-tidy and the package check; the
# fuzzers and the benchmarks run on this machine only.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/lib/debian-roots.bash
. "$root/scripts/lib/debian-roots.bash"

release=$(other_release)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(write_release_sources "$release" "$work")
((${#sources[@]} > 0)) || { echo "test-other-release: no Debian mirror found in /etc/apt" >&2; exit 1; }

# The source tree, copied in as /src.
copy_source_tree "$work/src"
# A clean environment, as a new user's shell would have it.
run_checks='chroot "$1" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 ${CI:+CI=$CI} bash /src/scripts/test.sh --release-checks-only'

echo "Debian $release, in a throw-away root from: ${sources[*]}"
mmdebstrap --variant=apt --quiet \
    --customize-hook="copy-in $work/src /" --customize-hook="$run_checks" \
    "$release" /dev/null "${sources[@]}"
