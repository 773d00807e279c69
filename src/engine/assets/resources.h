#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/base/bytes.h"

namespace kerfu {

/// A packaged resource is missing or malformed. The message names the file and the place.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a record with declared fields from `path` + ".json". Defined in "engine/scene/fields.h".
template <class T>
std::shared_ptr<T> LoadRecord(const std::string& path);

/// The packaged files: the authored resources and the content made from recipes, as one tree.
///
/// An asset is named by its path without extension. Its type either has
/// `static std::shared_ptr<T> LoadResource(const std::string& path)`, which answers null when there
/// is no such file, or is a record with declared fields.
class Resources {
public:
    /// Later roots are searched first.
    static void AddRoot(std::filesystem::path root);

    // These take a file name with its extension, never look outside the roots, and are safe from
    // any thread.
    static std::optional<std::filesystem::path> Find(std::string_view file);
    static std::optional<Bytes> ReadBytes(std::string_view file);
    static std::optional<std::string> ReadText(std::string_view file);

    /// The paths, without `extension`, of the files in and below `folder` that have it; sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// The one shared copy of an asset; null when it does not exist.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if (auto held = Held<T>(path)) return held;
        return Hold(path, LoadUnshared<T>(std::string(path)));
    }

    /// As `Load`, but a missing asset is a `ResourceError`.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view path) {
        auto asset = Load<T>(path);
        if (!asset) ThrowMissing(path);
        return asset;
    }

    /// Lets go of the assets that nothing else holds.
    static void UnloadUnused();

    // The steps of `Load`, for loading in the background.
    template <class T>
    static std::shared_ptr<T> Held(std::string_view path) {
        return std::static_pointer_cast<T>(FindHeld(typeid(T), path));
    }
    template <class T>
    static std::shared_ptr<T> LoadUnshared(const std::string& path) {
        if constexpr (requires { T::LoadResource(path); }) {
            return T::LoadResource(path);
        } else {
            return LoadRecord<T>(path);
        }
    }
    template <class T>
    static std::shared_ptr<T> Hold(std::string_view path, std::shared_ptr<T> asset) {
        return std::static_pointer_cast<T>(AddHeld(typeid(T), path, std::move(asset)));
    }

private:
    [[noreturn]] static void ThrowMissing(std::string_view path);
    static std::shared_ptr<void> FindHeld(std::type_index type, std::string_view path);
    static std::shared_ptr<void> AddHeld(std::type_index type, std::string_view path,
                                         std::shared_ptr<void> asset);
};

}  // namespace kerfu
