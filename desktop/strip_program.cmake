# Runs in CPack before it packs the staged files: strips the program as
# Debian's own packages are, without its symbols and without the compilers'
# .comment and .note sections, which nothing reads at run time.
set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_PIXMORA_PROGRAM}")
execute_process(COMMAND "${CPACK_PIXMORA_STRIP}" --remove-section=.comment --remove-section=.note
                        "${program}"
                COMMAND_ERROR_IS_FATAL ANY)
