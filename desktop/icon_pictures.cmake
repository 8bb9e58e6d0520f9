# The program's icon as PNG pictures, rendered at build time from
# desktop/pixmora.svg: for the icon theme beside the SVG (desktop/), and for
# Windows (desktop/windows/), which has no SVG engine.
include_guard(GLOBAL)

find_program(PIXMORA_RSVG_CONVERT rsvg-convert REQUIRED)

# Renders the icon once for each of the sizes given after PATTERN, a file path
# in which every "{size}" stands for the size in pixels, and sets OUT_VAR in
# the caller to the pictures' paths, in the order of the sizes. The pictures
# are outputs of custom commands of the calling folder: a target there must
# depend on them.
function(pixmora_icon_pictures out_var pattern)
    set(svg ${PROJECT_SOURCE_DIR}/desktop/pixmora.svg)
    set(pngs)
    foreach(size ${ARGN})
        string(REPLACE "{size}" "${size}" png "${pattern}")
        get_filename_component(folder ${png} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${PIXMORA_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
            DEPENDS ${svg}
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    set(${out_var} ${pngs} PARENT_SCOPE)
endfunction()
