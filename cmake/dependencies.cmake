find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    bullet-float64 freetype2 glesv2 libcrypto libturbojpeg libzstd openal sdl2 stb)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2)
# Only the headers: the library is loaded when the first request is made (curl_http_client.cpp).
pkg_check_modules(HTTP_LIBRARY REQUIRED libcurl)
