function(kerfu_precompile_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
        <optional> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# A layer is made of folders of src/. Its include path holds links to those folders alone, so
# including a header of a higher layer fails the build.
function(kerfu_add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" FOLDERS)
    set(include_dir ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${include_dir})
    add_library(${target} OBJECT)
    foreach(folder IN LISTS layer_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_dir}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_include_directories(${target} PUBLIC ${include_dir})
    kerfu_precompile_headers(${target})
endfunction()

# A program that holds the whole game.
function(kerfu_add_program target)
    add_executable(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE kerfu)
    add_dependencies(${target} kerfu_resources)
endfunction()
