# As Debian's rules for games have it, an installation puts the program in games/ and its files in
# share/games/kerfu-brasken. The program finds them from where it lies, so the build folder is laid
# out the same way, with bin/ for games/ and a link in place of the authored resources.
set(KERFU_PROGRAM_DIR games)
set(KERFU_DATA_DIR share/games/kerfu-brasken)
cmake_path(RELATIVE_PATH KERFU_DATA_DIR BASE_DIRECTORY ${KERFU_PROGRAM_DIR}
           OUTPUT_VARIABLE data_from_program)
set_property(SOURCE src/platform/desktop/folders.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS KERFU_DATA_FROM_PROGRAM="${data_from_program}")
set(share_dir ${CMAKE_BINARY_DIR}/${KERFU_DATA_DIR})
file(MAKE_DIRECTORY ${share_dir})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${share_dir}/resources SYMBOLIC)

set(content_stamp ${CMAKE_BINARY_DIR}/content.stamp)
add_custom_command(
    OUTPUT ${content_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${share_dir}/content
    COMMAND kerfu-content ${share_dir}/content ${PROJECT_SOURCE_DIR}/resources/palette.json
    COMMAND ${CMAKE_COMMAND} -E touch ${content_stamp}
    DEPENDS kerfu-content resources/palette.json
    COMMENT "Making models, images and sounds")
add_custom_target(kerfu_resources DEPENDS ${content_stamp})

install(DIRECTORY resources ${share_dir}/content DESTINATION ${KERFU_DATA_DIR})
