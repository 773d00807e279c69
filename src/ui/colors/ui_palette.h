#pragma once

#include <map>
#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kerfu {

/// Named colours, in a file of the folder "UIPalettes". A colour's key is "<palette>.<ID>".
struct UIPaletteData {
    using Entries = std::vector<std::pair<std::string, Color>>;

    static void Declare(Fields<UIPaletteData>& type);

    Entries GenerateData() const;

    /// The file's name.
    std::string name;
    std::map<std::string, Color> colors;
};

/// The colours of all palettes, by key.
class UIPaletteManager {
public:
    static std::optional<Color> TryGetColor(const std::string& key);
    /// Reads the palettes again.
    static void Refresh();
    /// Takes over an edited palette.
    static void OnPaletteUpdated(const UIPaletteData& palette);

    static inline Event<const std::string&> onPaletteColorUpdated;
};

/// Colours the graphic on its object from a palette, and follows edits to that colour.
class UIPaletteGraphic : public Component {
public:
    static void Declare(Fields<UIPaletteGraphic>& type);

    /// An unknown key leaves the colour as it is.
    void SyncColor();

    std::string key;

private:
    void OnEnable() override;
    void OnFieldsAnimated() override { SyncColor(); }
};

}  // namespace kerfu
