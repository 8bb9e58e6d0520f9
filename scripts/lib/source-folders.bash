# shellcheck shell=bash
# Sourced by the checks of the C++ sources (scripts/check-format.sh,
# scripts/check-tidy.sh): the project's top-level folders of C++ sources, the
# one list that the formatting and clang-tidy check, headers included. A new
# top-level folder of C++ sources (one beside ui/, say) is added to this list,
# and to no other check. build/, desktop/, docs/ and scripts/ hold no C++
# source.
# shellcheck disable=SC2034 # read by those scripts

source_folders=(app bench engine fuzz surface tests tools ui windowing)
