# Fails unless the newest entry of the Debian changelog is the project's version, which a package
# build would otherwise stop on.
execute_process(COMMAND dpkg-parsechangelog --file ${CHANGELOG} --show-field Version
                OUTPUT_VARIABLE changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "dpkg-parsechangelog could not read ${CHANGELOG}")
endif()
if(NOT changelog_version STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG} names the version ${changelog_version}, CMakeLists.txt "
                        "${VERSION}: give both the same version")
endif()
message(STATUS "debian/changelog and CMakeLists.txt both name ${VERSION}")
