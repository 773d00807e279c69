#pragma once

#include <map>
#include <string>
#include <vector>

#include "library/cookbook.h"

namespace kerfu::content {

/// One labelled picture of many assets: models from each of `views` ({pitch, yaw} in degrees),
/// images as they are and sounds as waveforms.
Image ContactSheet(const std::map<std::string, Asset>& assets, const std::vector<Vec2>& views);

}  // namespace kerfu::content
