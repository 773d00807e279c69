#include "core/global.h"
#include "engine/scene/fields.h"
#include "ui/loaders/async_resource_loaders.h"

namespace kerfu {

/// Puts the map picture named after its object on that object's mesh.
class IslandTextureLoader : public BaseAsyncResourceTextureLoader {
    std::string GetResourceFormat() const override {
        return Global::ResourceRoot() + "/Map/{0}.png";
    }
};

KERFU_COMPONENT(IslandTextureLoader);

}  // namespace kerfu
