# The packaged assets lie in build/assets: links to what assets/ holds, beside generated files.
set(ORVANTA_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ORVANTA_ASSETS})
file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(entry IN LISTS entries)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${ORVANTA_ASSETS}/${entry} SYMBOLIC)
endforeach()

add_custom_target(application_info ALL
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${ORVANTA_ASSETS}/ApplicationInfo.json
            -DVERSION_MAJOR=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
            -DVERSION_MINOR=${PROJECT_VERSION_PATCH}
            -P ${CMAKE_CURRENT_LIST_DIR}/WriteApplicationInfo.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
