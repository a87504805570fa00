# Installs the build into a scratch prefix and checks what a desktop needs from it.
file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE_DIR}
                RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/quenlor
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/quenlor.1.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path ${expected})
    if(NOT EXISTS ${STAGE_DIR}/${path})
        message(FATAL_ERROR "missing from the install tree: ${path}")
    endif()
endforeach()
execute_process(COMMAND test -x ${STAGE_DIR}/bin/quenlor RESULT_VARIABLE notExecutable)
if(notExecutable)
    message(FATAL_ERROR "bin/quenlor is not executable")
endif()

execute_process(COMMAND desktop-file-validate ${STAGE_DIR}/share/applications/${APP_ID}.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result OR output MATCHES "error")
    message(FATAL_ERROR "desktop-file-validate: ${output}")
endif()
# From AppStream 1.0 on the validator asks for a homepage, which the project does not have; it
# lets exactly that tag be made a note. Older validators know no such tag.
execute_process(COMMAND appstreamcli --version OUTPUT_VARIABLE version)
set(overrides)
if(version MATCHES "version: ([0-9.]+)" AND CMAKE_MATCH_1 VERSION_GREATER_EQUAL 1.0)
    set(overrides --override=url-homepage-missing=info)
endif()
execute_process(COMMAND appstreamcli validate --no-net --pedantic ${overrides}
                        ${STAGE_DIR}/share/metainfo/${APP_ID}.metainfo.xml
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
    message(FATAL_ERROR "appstreamcli validate --pedantic: ${output}")
endif()
message(STATUS "appstreamcli validate --pedantic ${overrides}: ${output}")
message(STATUS "install tree complete, desktop entry and metainfo valid")
