set(KERFU_PRECOMPILED_HEADERS
    algorithm array chrono cmath coroutine filesystem functional map memory optional span string
    unordered_map variant vector fmt/format.h glm/glm.hpp glm/gtc/quaternion.hpp)

function(kerfu_precompile_headers target)
    list(TRANSFORM KERFU_PRECOMPILED_HEADERS PREPEND "<" OUTPUT_VARIABLE headers)
    list(TRANSFORM headers APPEND ">")
    target_precompile_headers(${target} PRIVATE ${headers} ${ARGN})
endfunction()

# Builds the sources for size. A precompiled header is only good at the level it was made at, so
# they read the same headers themselves.
function(kerfu_build_for_size)
    list(TRANSFORM KERFU_PRECOMPILED_HEADERS PREPEND "-include;" OUTPUT_VARIABLE included)
    set_property(SOURCE ${ARGN} TARGET_DIRECTORY kerfu_engine kerfu_platform kerfu_game kerfu_app
                 APPEND PROPERTY COMPILE_OPTIONS -Os ${included})
    set_property(SOURCE ${ARGN} TARGET_DIRECTORY kerfu_engine kerfu_platform kerfu_game kerfu_app
                 PROPERTY SKIP_PRECOMPILE_HEADERS ON)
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
