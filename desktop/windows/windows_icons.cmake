# The program's icon for Windows, made at build time from desktop/pixmora.svg:
# PNG files at the sizes Windows shows (the window icon, which Qt reads
# without its SVG engine), and the ICO that the program file carries as a
# resource for Explorer, the Start menu and the installer, beside the
# program's version information and its application manifest.

include(${PROJECT_SOURCE_DIR}/desktop/icon_pictures.cmake)
find_program(PIXMORA_ICOTOOL icotool REQUIRED)

set(PIXMORA_WINDOWS_ICON_SIZES 16 20 24 32 40 48 64 128 256)

# Makes the icon files in the calling folder's build folder: the PNG files go
# to the library WINDOW_TARGET, which sets the window icon, as the resources
# under :/pixmora/icons/; the ICO and the version information go to the
# program PROGRAM_TARGET through its resource script. Sets
# PIXMORA_WINDOWS_ICON_PNG_32 in the caller: the 32-pixel picture.
function(pixmora_windows_icons window_target program_target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
    pixmora_icon_pictures(pngs ${dir}/{size}.png ${PIXMORA_WINDOWS_ICON_SIZES})
    foreach(png ${pngs})
        get_filename_component(name ${png} NAME)
        set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    # Windows takes PNG-compressed pictures in an ICO only at 256 pixels; the
    # smaller ones go in as bitmaps.
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/pixmora.ico)
    set(bitmaps ${pngs})
    list(FILTER bitmaps EXCLUDE REGEX "/256\\.png$")
    add_custom_command(
        OUTPUT ${ico}
        COMMAND ${PIXMORA_ICOTOOL} --create --output=${ico} ${bitmaps} --raw=${dir}/256.png
        DEPENDS ${pngs}
        VERBATIM)
    qt_add_resources(${window_target} pixmora_icons PREFIX /pixmora/icons FILES ${pngs})

    set(PIXMORA_ICO ${ico})
    set(PIXMORA_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/pixmora.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/pixmora.manifest ${PIXMORA_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/pixmora.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/pixmora.rc @ONLY)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/pixmora.rc PROPERTIES
                                OBJECT_DEPENDS "${ico};${PIXMORA_MANIFEST}")
    target_sources(${program_target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/pixmora.rc)
    set(PIXMORA_WINDOWS_ICON_PNG_32 ${dir}/32.png PARENT_SCOPE)
endfunction()
