#pragma once

#include "engine/assets/resources.h"
#include "engine/scene/routine.h"

namespace kerfu {

/// `Resources::Load` with the reading and decoding done on a worker thread; `onLoaded` runs on the
/// main thread. For assets that load no others, such as textures and sounds.
template <class T>
Routine LoadAsync(std::string path, std::function<void(std::shared_ptr<T>)> onLoaded) {
    const auto asset = std::make_shared<std::shared_ptr<T>>(Resources::Held<T>(path));
    std::function<void()> load = [asset, path] {
        if (!*asset) *asset = Resources::LoadUnshared<T>(path);
    };
    co_await OnWorker(std::move(load));
    onLoaded(Resources::Hold(path, std::move(*asset)));
}

}  // namespace kerfu
