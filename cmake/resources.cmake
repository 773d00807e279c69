# The game looks for its files in ../share/kerfu-brasken, seen from its program. The build folder
# is laid out like an installation, with a link in place of the authored resources.
set(share_dir ${CMAKE_BINARY_DIR}/share/kerfu-brasken)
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

install(DIRECTORY resources ${share_dir}/content DESTINATION share/kerfu-brasken)
