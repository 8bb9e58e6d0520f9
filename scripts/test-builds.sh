# shellcheck shell=bash
# Sourced by the scripts that make the test command's builds (scripts/test.sh,
# scripts/test-windows.sh): what every test build has in common.
# shellcheck disable=SC2034 # read by those scripts

# Warnings fail the build.
test_build_settings=(-DPIXMORA_WARNINGS_AS_ERRORS=ON)
# Debug information as line tables only: file and line, what a backtrace and
# the sanitizers' reports name, for about a tenth less compiling than full
# debug information (variables and types too).
test_debug_info=-g1
