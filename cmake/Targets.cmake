# orvanta_sources(VARIABLE FOLDER): the .cpp files below FOLDER.
function(orvanta_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# orvanta_header_pack(NAME HEADER...): an empty library that owns one precompiled header.
function(orvanta_header_pack name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(ORVANTA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <limits>
    <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view>
    <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
orvanta_header_pack(common_headers ${ORVANTA_COMMON_HEADERS})

# orvanta_library(NAME [DEPENDENCY...]): the folder src/NAME as one library. Its headers are reached
# through a link that only its dependants have on their path, so an upward include does not build.
function(orvanta_library name)
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)

    orvanta_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# orvanta_use_packages(TARGET MODULE...): compiles and links TARGET against pkg-config modules.
# Their definitions are left out, as they would not match the precompiled header.
function(orvanta_use_packages target)
    foreach(module IN LISTS ARGN)
        pkg_check_modules(${module} REQUIRED QUIET ${module})
        target_include_directories(${target} SYSTEM PRIVATE ${${module}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${module}_LIBRARIES})
    endforeach()
endfunction()
