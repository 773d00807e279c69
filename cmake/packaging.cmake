# What a desktop needs to show the game, and the Debian package. The program and its data follow
# Debian's rules for games (see cmake/resources.cmake); the desktop's files go where the freedesktop
# and AppStream conventions look for them.
set(KERFU_APP_ID org.kerfubrasken.kerfu_brasken)
set(desktop_dir ${CMAKE_BINARY_DIR}/desktop)

configure_file(packaging/kerfu-brasken.desktop.in ${desktop_dir}/${KERFU_APP_ID}.desktop @ONLY)
configure_file(packaging/kerfu-brasken.metainfo.xml.in ${desktop_dir}/${KERFU_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${desktop_dir}/${KERFU_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop_dir}/${KERFU_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# tools/content draws the icon at each of these sizes (recipes/interface/app_icon.cpp).
foreach(size IN ITEMS 16 32 48 64 128 256 512)
    install(FILES ${share_dir}/content/AppIcon/${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${KERFU_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kerfu-brasken)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rag doll game: tumble down an endless mountain")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A rag doll tumbles down an endless mountain, just ahead of the lava. Steer it past spikes, pits "
    "and boulders, tuck to outrun the flow, and take to the air on a glider. Between runs, spend "
    "coins in the cave on skills, costumes and gliders.")
set(CPACK_PACKAGE_CONTACT "Kerfu Brasken developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps finds the libraries that the program links. It cannot see what is opened while
# the game runs: EGL, which SDL loads, the HTTP library, loaded at the first request (7.87 has the
# newest option that curl_http_client.cpp sets), OpenSSL's shared library, loaded at the first
# signature checked, and the fonts that resources/fonts.json names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS libegl1 "libcurl4 (>= 7.87.0)" libssl3 fonts-dejavu-core
    fonts-materialdesignicons-webfont fonts-quicksand)
include(CPack)
