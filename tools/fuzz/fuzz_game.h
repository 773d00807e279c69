#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/base/bytes.h"

namespace kerfu {

/// What the fuzz targets share: the game, set up once as the tests set it up, in a folder of its
/// own that is removed at exit.
class FuzzGame {
public:
    /// Sets the game up on the first call.
    static void Start();
    static const std::filesystem::path& Folder();
    /// Lets the engine run one frame, so that work waiting for the main thread is done.
    static void Frame();
};

inline ByteView AsView(const uint8_t* data, size_t size) {
    return {data, size};
}

inline std::string_view AsString(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kerfu
