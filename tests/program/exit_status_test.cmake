# Reads the exit statuses the man page gives, rendered as man renders it, and
# runs the program for each case the page names, with no display and no Qt
# platform in the environment: the status the program ends with must be the
# page's.
#   cmake -DMAN_PAGE=pixmora.1 -DPROGRAM=path -DPROBE=path -P exit_status_test.cmake
# PROBE is the program itself, which closes its main window once it has
# painted (tests/desktop/first_paint_probe.cpp), for the window the user closes.
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANWIDTH} 80)

# Told to, man marks bold by overstriking, as Debian 12's does of itself, not by
# the terminal's escape sequences, as Debian 13's does; col, which man-db
# itself needs, takes the overstriking out.
set(ENV{GROFF_NO_SGR} 1)
execute_process(COMMAND man -E UTF-8 -l -Tutf8 ${MAN_PAGE}
                COMMAND col -bx
                RESULT_VARIABLE rendered OUTPUT_VARIABLE page ERROR_VARIABLE page_errors)
if(NOT rendered EQUAL 0)
    message(FATAL_ERROR "man cannot render ${MAN_PAGE}: ${page_errors}")
endif()

# Each status of the page's EXIT STATUS section, with its text on one line.
# A semicolon would split the lines CMake lists are made of.
string(REPLACE ";" "," page "${page}")
string(REPLACE "\n" ";" lines "${page}")
set(statuses)
set(in_section FALSE)
set(status "")
foreach(line IN LISTS lines)
    if(line MATCHES "^EXIT STATUS$")
        set(in_section TRUE)
    elseif(in_section AND line MATCHES "^[^ ]")
        break()
    elseif(in_section AND line MATCHES "^ +([0-9]+)( +(.*))?$")
        set(status ${CMAKE_MATCH_1})
        list(APPEND statuses ${status})
        set(text_${status} "${CMAKE_MATCH_3}")
    elseif(in_section AND NOT status STREQUAL "")
        string(STRIP "${line}" line)
        string(APPEND text_${status} " ${line}")
    endif()
endforeach()
if(NOT statuses)
    message(FATAL_ERROR "${MAN_PAGE} gives no exit status:\n${page}")
endif()
foreach(status IN LISTS statuses)
    string(REGEX REPLACE " +" " " text_${status} "${text_${status}}")
    set(cases_${status} 0)
endforeach()

# The cases a page may name: what it says, and how the program meets it.
#   run_case(NAME PHRASE [ENV VAR=VALUE...] [PROGRAM path] [ARGS argument...])
set(failures "")
function(run_case name phrase)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PROGRAM" "ENV;ARGS")
    if(NOT arg_PROGRAM)
        set(arg_PROGRAM ${PROGRAM})
    endif()
    set(given "")
    foreach(status IN LISTS statuses)
        if(text_${status} MATCHES "${phrase}")
            list(APPEND given ${status})
            math(EXPR count "${cases_${status}} + 1")
            set(cases_${status} ${count} PARENT_SCOPE)
        endif()
    endforeach()
    list(LENGTH given count)
    if(count EQUAL 0)
        message(STATUS "the page does not name ${name}")
        return()
    endif()
    set(command pixmora ${arg_ARGS})
    list(JOIN command " " command)
    if(count GREATER 1)
        string(APPEND failures "the page gives statuses ${given} for ${name} (${command})\n")
        set(failures "${failures}" PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${arg_ENV} ${arg_PROGRAM}
                            ${arg_ARGS}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors TIMEOUT 120)
    if(NOT status STREQUAL given)
        string(APPEND failures "the page gives exit status ${given} for ${name}, but ${command} "
                               "ends with status ${status}:\n  the page: ${text_${given}}\n"
                               "  the program's errors: ${errors}\n")
        set(failures "${failures}" PARENT_SCOPE)
        return()
    endif()
    message(STATUS "${name}: ${command} ends with status ${status}, as the page says")
endfunction()

run_case("a window the user closed" "window was closed" ENV QT_QPA_PLATFORM=offscreen
         PROGRAM ${PROBE})
run_case("the help printed" "the help" ARGS --help)
run_case("the version printed" "the version" ARGS --version)
run_case("an option the program does not take" "an option[^.,]* the program does not take"
         ARGS --frobnicate)
run_case("an argument the program does not take" "an argument the program does not take"
         ARGS line.png)
run_case("an option that lacks its value" "an option lacks its value" ARGS -platform)
run_case("no display" "no display")
run_case("a platform named that is not there" "the platform named is not there"
         ARGS -platform bogus)

foreach(status IN LISTS statuses)
    if(cases_${status} EQUAL 0)
        string(APPEND failures "the page's exit status ${status} names no case this check runs: "
                               "${text_${status}}\n")
    endif()
endforeach()
if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${MAN_PAGE} and the program disagree on its exit statuses:\n${failures}")
endif()
