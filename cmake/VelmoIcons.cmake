# The app icon at fixed sizes, rendered at build time from the one drawing
# packaging/velmo.svg with rsvg-convert (Debian's librsvg2-bin).
find_program(VELMO_RSVG_CONVERT rsvg-convert)
set(VELMO_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/velmo.svg)

# velmo_render_icon(<output.png> <pixels>): a build rule for one square PNG.
function(velmo_render_icon output size)
    get_filename_component(dir ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${VELMO_RSVG_CONVERT} --width ${size} --height ${size} --output ${output} ${VELMO_ICON_SVG}
        DEPENDS ${VELMO_ICON_SVG}
        COMMENT "Icon ${size}x${size}"
        VERBATIM)
endfunction()
