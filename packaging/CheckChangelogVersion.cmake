# Fails unless the newest entry of the Debian changelog and the built manual page's header both
# name the project's version; a package build would otherwise stop on the changelog, and the
# manual page would tell a user of another version than the program's.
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

# The header's fourth field, as in .TH QUENLOR 1 DATE "Quenlor 1.04" "User Commands".
file(STRINGS ${MANUAL_PAGE} header REGEX "^\\.TH ")
if(NOT header MATCHES "^\\.TH [^ ]+ [^ ]+ [^ ]+ \"Quenlor ([^\"]*)\"")
    message(FATAL_ERROR "${MANUAL_PAGE} has no header naming \"Quenlor <version>\": ${header}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "${MANUAL_PAGE} names the version ${CMAKE_MATCH_1}, CMakeLists.txt "
                        "${VERSION}: the manual page must be generated from the project's version")
endif()
message(STATUS "debian/changelog, the manual page and CMakeLists.txt all name ${VERSION}")
