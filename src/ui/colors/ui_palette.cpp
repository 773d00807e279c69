/*
 * Holds the colours of all palette files in one map, filled at the first lookup, and recolours
 * graphics from it. OnPaletteUpdated writes an edited palette into the map and raises an event for
 * each key that already existed; enabled graphics with that key then look their colour up again.
 */
#include "ui/colors/ui_palette.h"

#include "engine/canvas/graphic.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

using Lookup = std::map<std::string, Color>;

Lookup LoadPalettes() {
    Lookup lookup;
    for (const std::string& path : Resources::List("UIPalettes", ".json")) {
        const auto palette = Resources::LoadUnshared<UIPaletteData>(path);
        // Keeps what follows the last slash. Without a slash, npos + 1 wraps to 0 and the whole
        // path stays.
        palette->name = path.substr(path.rfind('/') + 1);
        // insert leaves an existing key alone, so of two equal keys the one loaded first wins.
        for (const auto& entry : palette->GenerateData()) lookup.insert(entry);
    }
    return lookup;
}

Lookup& ColorLookup() {
    static Lookup lookup = LoadPalettes();
    return lookup;
}

}  // namespace

KERFU_COMPONENT(UIPaletteGraphic);

void UIPaletteData::Declare(Fields<UIPaletteData>& type) {
    type.Field("colors", &UIPaletteData::colors);
}

UIPaletteData::Entries UIPaletteData::GenerateData() const {
    Entries entries;
    for (const auto& [id, color] : colors) entries.emplace_back(name + "." + id, color);
    return entries;
}

std::optional<Color> UIPaletteManager::TryGetColor(const std::string& key) {
    const auto found = ColorLookup().find(key);
    return found == ColorLookup().end() ? std::nullopt : std::optional(found->second);
}

void UIPaletteManager::Refresh() {
    // Replaces the map without raising an event: graphics keep the old colours until their next
    // SyncColor.
    ColorLookup() = LoadPalettes();
}

void UIPaletteManager::OnPaletteUpdated(const UIPaletteData& palette) {
    for (const auto& [key, color] : palette.GenerateData()) {
        const bool isNew = ColorLookup().insert_or_assign(key, color).second;
        if (!isNew) onPaletteColorUpdated.Raise(key);
    }
}

void UIPaletteGraphic::Declare(Fields<UIPaletteGraphic>& type) {
    type.Field("key", &UIPaletteGraphic::key);
}

void UIPaletteGraphic::OnEnable() {
    ListenWhileEnabled(UIPaletteManager::onPaletteColorUpdated, [this](const std::string& updated) {
        if (updated == key) SyncColor();
    });
    // Catches up with edits made while the object was disabled and not listening.
    SyncColor();
}

void UIPaletteGraphic::SyncColor() {
    if (const auto color = UIPaletteManager::TryGetColor(key)) {
        Object()->Require<Graphic>()->SetColor(*color);
    }
}

}  // namespace kerfu
