#include "engine/render/draw_source.h"

namespace kerfu {
namespace {

// Never destroyed, as sources may still leave while the program's statics end.
std::vector<DrawSource*>& Sources() {
    static auto* sources = new std::vector<DrawSource*>;
    return *sources;
}

}  // namespace

DrawSource::DrawSource() {
    Sources().push_back(this);
}

DrawSource::~DrawSource() {
    std::erase(Sources(), this);
}

std::span<DrawSource* const> DrawSource::All() {
    return Sources();
}

}  // namespace kerfu
