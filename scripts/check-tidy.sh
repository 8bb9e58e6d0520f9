#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every C++ source file,
# with the compile commands of the Debug build in BUILD_DIR; any finding
# fails, naming the files and the command that runs clang-tidy again on them.
#   check-tidy.sh BUILD_DIR
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/lib/source-folders.bash
source "$root/scripts/lib/source-folders.bash"

if (($# != 1)); then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(realpath "$1")

bash "$root/scripts/install-deps.sh" test

# The words given as a command line to paste: each quoted where the shell
# would read it otherwise.
shell_words() {
    local word words=()
    for word in "$@"; do
        if [[ "$word" =~ ^[A-Za-z0-9_./=:+-]+$ ]]; then
            words+=("$word")
        else
            words+=("'${word//\'/\'\\\'\'}'")
        fi
    done
    echo "${words[*]}"
}

# The fuzzers build only with clang, so the Debug build has no commands for
# them: clang-tidy takes those of their neighbours, which serve, as the
# fuzzers need only the project's own headers. The project's headers are
# checked where they are included; the header filter, made from
# source_folders, takes those of its folders and leaves out the headers that
# the build generates. The counts of warnings in system headers, which are
# not checked, are left out.
# A .clang-tidy that does not parse would leave clang-tidy on its own defaults.
if ! (cd "$root" && clang-tidy --list-checks) 2>&1 | grep 'bugprone-' >/dev/null; then
    echo "clang-tidy does not take .clang-tidy" >&2
    exit 1
fi
tidy=(clang-tidy -p "$build" --quiet
    "--header-filter=(^|/)($(IFS='|'; echo "${source_folders[*]}"))/([a-z]+/)*[a-z_]+\.h\$")
mapfile -d '' -t tidy_files < <(cd "$root" && find "${source_folders[@]}" -name '*.cpp' -print0 | sort -z)
# File by file, so that a failure can name the files to check again; each
# file's report is kept in its own log and shown in the files' order.
tidy_logs="$build/clang-tidy"
rm -rf "$tidy_logs"
mkdir -p "$tidy_logs"
# shellcheck disable=SC2016 # expanded by the bash that xargs starts
tidy_one='file=${!#}
    "${@:1:$#-1}" "$file" >"$0/${file//\//_}.log" 2>&1 || echo "$file" >>"$0/failed"'
(cd "$root" && printf '%s\0' "${tidy_files[@]}" |
    xargs -0 -P "$(nproc)" -n 1 bash -c "$tidy_one" "$tidy_logs" "${tidy[@]}")
for file in "${tidy_files[@]}"; do
    grep -v -E 'warnings? generated\.$' "$tidy_logs/${file//\//_}.log" || true
done
if [[ -s "$tidy_logs/failed" ]]; then
    mapfile -t tidy_failed < <(sort "$tidy_logs/failed")
    {
        echo "clang-tidy failed on ${#tidy_failed[@]} of ${#tidy_files[@]} files: ${tidy_failed[*]}"
        echo "To run it again on those files:"
        echo "  cd $(shell_words "$root") && $(shell_words "${tidy[@]}" "${tidy_failed[@]}")"
        echo "On every file (the Debug build in $(shell_words "$build") must be there):"
        echo "  cd $(shell_words "$root") && find $(shell_words "${source_folders[@]}") -name '*.cpp' -print0 |" \
            "xargs -0 -P $(nproc) -n 1 $(shell_words "${tidy[@]}")"
    } >&2
    exit 1
fi
echo "No finding in ${#tidy_files[@]} files."
