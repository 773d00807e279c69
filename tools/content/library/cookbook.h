#pragma once

// The one header a recipe needs.

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "library/image.h"
#include "library/model.h"
#include "library/shapes.h"
#include "library/sound.h"

namespace kerfu::content {

/// An image without alpha that is stored as a .jpg.
struct Jpeg {
    Image image;
};

/// A scene object's description, for a template that has to fit a model exactly.
struct Template {
    std::string json;
};

/// What a recipe makes: a .glb (also from a lone Mesh), a .png, a .wav, or one of the above.
using Asset = std::variant<Model, Image, Sound, Stereo, Jpeg, Template>;

/// All recipes, by the path the game loads them from (no extension). They run in parallel, so a
/// recipe changes nothing outside itself.
class Cookbook {
public:
    struct Recipe {
        std::function<Asset()> make;
        bool previewOnly = false;
    };

    /// Holds what every `Chapter` of the program adds.
    static Cookbook Collect();

    void Add(const std::string& path, std::function<Asset()> make);
    /// Something to look at with --preview that the game doesn't load, such as parts put together.
    void AddPreview(const std::string& path, std::function<Asset()> make);

    std::map<std::string, Recipe> recipes;
};

/// A file's recipes. Define one in its unnamed namespace and the program finds it:
///
///     const Chapter CHAPTER([](Cookbook& book) { book.Add("Models/Barrel", Barrel); });
struct Chapter {
    explicit Chapter(void (*addRecipes)(Cookbook&));
};

}  // namespace kerfu::content
