# Runs the program once, with no display and no Qt platform in the environment,
# and checks its exit status and what it prints on each stream.
#   cmake -DPROGRAM=path -DEXIT=status -DOUTPUT=regex -DERRORS=regex
#         -DLOCALE=name -P command_line_test.cmake -- [argument...]
# An empty ERRORS lets the error stream be whatever it is. LOCALE is the one
# locale in the environment (LANG); empty, there is none.
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{LC_ALL})
unset(ENV{LC_CTYPE})
if(LOCALE STREQUAL "")
    unset(ENV{LANG})
else()
    set(ENV{LANG} "${LOCALE}")
endif()

set(arguments)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
    if(CMAKE_ARGV${index} STREQUAL "--")
        math(EXPR first "${index} + 1")
    endif()
endforeach()
if(first LESS_EQUAL last)
    foreach(index RANGE ${first} ${last})
        list(APPEND arguments "${CMAKE_ARGV${index}}")
    endforeach()
endif()

execute_process(COMMAND "${PROGRAM}" ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 60)
set(report "pixmora ${arguments}\nexit status: ${status}\noutput:\n${output}\nerrors:\n${errors}")
if(NOT status STREQUAL EXIT)
    message(FATAL_ERROR "expected exit status ${EXIT}\n${report}")
endif()
if(NOT output MATCHES "${OUTPUT}")
    message(FATAL_ERROR "output does not match '${OUTPUT}'\n${report}")
endif()
if(NOT ERRORS STREQUAL "" AND NOT errors MATCHES "${ERRORS}")
    message(FATAL_ERROR "errors do not match '${ERRORS}'\n${report}")
endif()
