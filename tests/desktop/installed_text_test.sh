#!/usr/bin/env bash
# Checks a file installed beside the program as its readers check it; any
# finding fails, as it fails the package's check (scripts/check-package.sh).
#   installed_text_test.sh desktop-entry FILE   desktop-file-validate
#   installed_text_test.sh man-page FILE        man's own warnings, in UTF-8
set -euo pipefail

kind=$1
file=$2
case "$kind" in
    desktop-entry)
        findings=$(desktop-file-validate "$file" 2>&1) || status=$?
        ;;
    man-page)
        findings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
            man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null) || status=$?
        ;;
    *)
        echo "usage: $0 desktop-entry|man-page FILE" >&2
        exit 2
        ;;
esac
if [[ ${status:-0} -ne 0 || -n "$findings" ]]; then
    echo "$kind $file: status ${status:-0}" >&2
    echo "$findings" >&2
    exit 1
fi
