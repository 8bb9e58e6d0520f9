# Writes the user's guide as a web page: the HTML that cmark-gfm makes of the
# Markdown, GitHub's tables included, in the page PAGE, titled with the
# guide's first heading. Raw HTML in the Markdown (the markers around its
# generated parts) is left out, as cmark-gfm leaves it out by default.
#   cmake -DCMARK_GFM=PROGRAM -DMARKDOWN=FILE -DPAGE=FILE -DOUTPUT=FILE -P guide_html.cmake
execute_process(
    COMMAND ${CMARK_GFM} --extension table --table-prefer-style-attributes ${MARKDOWN}
    OUTPUT_VARIABLE PIXMORA_GUIDE_BODY
    ERROR_VARIABLE complaints
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
    message(FATAL_ERROR "cmark-gfm could not read ${MARKDOWN} (${status}): ${complaints}")
endif()
if(NOT PIXMORA_GUIDE_BODY MATCHES "<h1>([^\n]*)</h1>")
    message(FATAL_ERROR "${MARKDOWN} has no first heading to name the page after")
endif()
string(REGEX REPLACE "<[^>]*>" "" PIXMORA_GUIDE_TITLE "${CMAKE_MATCH_1}")
configure_file(${PAGE} ${OUTPUT} @ONLY)
