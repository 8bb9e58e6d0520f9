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
# shellcheck source=scripts/debian-roots.sh
. "$root/scripts/debian-roots.sh"

release=$(other_release)
sources_dir=$(mktemp -d)
trap 'rm -rf "$sources_dir"' EXIT
mapfile -t sources < <(write_release_sources "$release" "$sources_dir")
((${#sources[@]} > 0)) || { echo "test-other-release: no Debian mirror found in /etc/apt" >&2; exit 1; }

# The source tree without what builds and fuzzing runs leave in it.
copy_source='mkdir "$1/src" && tar -C "'$root'" --exclude=./build --exclude=./.git --exclude=./fuzz/artifacts -c . | tar -C "$1/src" -x'
# A clean environment, as a new user's shell would have it.
run_checks='chroot "$1" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 ${CI:+CI=$CI} bash /src/scripts/test.sh --release-checks-only'

echo "Debian $release, in a throw-away root from: ${sources[*]}"
mmdebstrap --variant=apt --quiet \
    --customize-hook="$copy_source" --customize-hook="$run_checks" \
    "$release" /dev/null "${sources[@]}"
