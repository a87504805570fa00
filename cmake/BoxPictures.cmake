# Pictures drawn at build time to the size of their box, once for each scale the program meets,
# and compiled into TARGET as Qt resources under PREFIX: NAME.png and NAME@2x.png.
# quenlor_add_box_pictures(TARGET PREFIX NAME SOURCE WIDTH HEIGHT)
function(quenlor_add_box_pictures target prefix name source width height)
    set(outputs)
    # Ninja makes the folder of an output, make does not.
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pictures)
    foreach(scale 1 2)
        set(suffix "")
        if(NOT scale EQUAL 1)
            set(suffix "@${scale}x")
        endif()
        set(output ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}${suffix}.png)
        # The tool needs no display, and the same locale whatever the builder's shell has (Qt
        # warns under one that is not UTF-8); a sanitized build of it must not fail on Qt's own
        # leaks.
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
                    ASAN_OPTIONS=detect_leaks=0
                    $<TARGET_FILE:quenlor_render_picture> ${source} ${width} ${height} ${scale}
                    ${output}
            DEPENDS quenlor_render_picture ${source}
            COMMENT "Drawing ${name}${suffix}.png" VERBATIM)
        set_source_files_properties(${output} PROPERTIES QT_RESOURCE_ALIAS ${name}${suffix}.png)
        list(APPEND outputs ${output})
    endforeach()
    qt_add_resources(${target} ${name}_pictures PREFIX ${prefix} FILES ${outputs})
endfunction()
