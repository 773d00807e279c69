#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Image;

/// What the two loaders share: a packaged PNG or JPEG, named after the object, is read off the main
/// thread and shown when it has come. A file that is missing or no picture leaves the object
/// hidden.
class AsyncResourceLoader : public Component {
public:
    static void Declare(Fields<AsyncResourceLoader>& type);

    /// Used in place of the object's name.
    std::string overrideImageName;

protected:
    /// The file's path, with "{0}" for the name.
    virtual std::string GetResourceFormat() const { return "{0}"; }
    std::string ImageName() const;
};

/// Shows the picture on the `Image` of its object.
class BaseAsyncResourceImageLoader : public AsyncResourceLoader {
public:
    static void LoadImage(Image* image, const std::string& filepath);

private:
    void OnStart() override;
};

/// Shows the picture on the `MeshRenderer` of its object.
class BaseAsyncResourceTextureLoader : public AsyncResourceLoader {
protected:
    /// Tried in order. With folders, the format has "{0}" for the folder and "{1}" for the name.
    virtual std::vector<std::string> GetFolders() const { return {}; }
    /// The material that the renderer gets a copy of.
    virtual std::string GetMaterialPath() const { return "Materials/Transparent"; }

    void OnStart() override;
};

}  // namespace kerfu
