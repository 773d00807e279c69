#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kerfu {

class CubeTexture;

/// Builds a cube texture from six packaged JPEG images.
class CubemapResource {
public:
    using Callback = std::function<void(std::shared_ptr<CubeTexture>)>;

    /// Reads `path` + "0.jpg" to "5.jpg" into `existing`, or a new texture; `shrink` halves them.
    /// Without `loadAsync` it is done before it returns; with it, a face takes a frame or more.
    static void LoadFromResources(std::string path, int size, bool shrink,
                                  std::shared_ptr<CubeTexture> existing, bool loadAsync,
                                  Callback onLoaded);
};

}  // namespace kerfu
