find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    bullet-float64 freetype2 glesv2 libturbojpeg libzstd openal sdl2)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2)
# Only the headers: the library is loaded when the first request is made (curl_http_client.cpp).
pkg_check_modules(HTTP_LIBRARY REQUIRED libcurl)
# The few routines of OpenSSL that the saves' seal calls come from its static library; the shared
# one, loaded when the first signature is checked, does the rest (engine/base/crypto.cpp).
pkg_check_modules(CRYPTO_LIBRARY REQUIRED libcrypto)
find_library(CRYPTO_ARCHIVE libcrypto.a HINTS ${CRYPTO_LIBRARY_LIBRARY_DIRS} REQUIRED)
# The sky's faces are decoded a band of rows at a time through the JPEG library's own interface,
# which the shared TurboJPEG library doesn't offer; its static library brings the few routines of
# decoding (engine/render/jpeg_bands.cpp).
pkg_check_modules(JPEG_LIBRARY REQUIRED libjpeg)
find_library(JPEG_ARCHIVE libjpeg.a HINTS ${JPEG_LIBRARY_LIBRARY_DIRS} REQUIRED)
