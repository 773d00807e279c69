/*
 * Gathers the recipes that chapters register during start-up into one book, and refuses two for
 * the same path.
 */
#include "library/cookbook.h"

#include <stdexcept>

namespace kerfu::content {
namespace {

std::vector<void (*)(Cookbook&)>& Chapters() {
    // Built on first use, because chapters in other source files may register before this file's
    // globals are constructed.
    static std::vector<void (*)(Cookbook&)> chapters;
    return chapters;
}

}  // namespace

Chapter::Chapter(void (*addRecipes)(Cookbook&)) {
    Chapters().push_back(addRecipes);
}

Cookbook Cookbook::Collect() {
    Cookbook book;
    for (const auto addRecipes : Chapters()) addRecipes(book);
    return book;
}

void Cookbook::Add(const std::string& path, std::function<Asset()> make) {
    // emplace leaves an existing recipe in place and reports it.
    if (!recipes.emplace(path, Recipe{std::move(make)}).second) {
        throw std::runtime_error("two recipes make " + path);
    }
}

void Cookbook::AddPreview(const std::string& path, std::function<Asset()> make) {
    Add(path, std::move(make));
    recipes[path].previewOnly = true;
}

}  // namespace kerfu::content
