# shellcheck shell=bash
# Sourced by the scripts that make the test command's builds (scripts/test.sh,
# scripts/test-windows.sh through scripts/lib/windows-build.bash, and the
# window suites' soak, tools/soak-window-suites.sh): what every test build has
# in common.
# shellcheck disable=SC2034 # read by those scripts

# Warnings fail the build.
test_build_settings=(-DPIXMORA_WARNINGS_AS_ERRORS=ON)
# Debug information as line tables only: file and line, what a backtrace and
# the sanitizers' reports name, for about a tenth less compiling than full
# debug information (variables and types too).
test_debug_info=-g1

# The test command's Debug build, the first it tests: the benchmarks are built
# there too, so that the compile commands clang-tidy reads cover their sources.
test_debug_build=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=$test_debug_info" -DPIXMORA_BUILD_BENCHMARKS=ON)
