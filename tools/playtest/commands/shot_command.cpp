/*
 * Draws a picture on demand before reading the screen back, so a shot doesn't depend on frames
 * having been drawn; a failed write fails the command.
 */
#include "engine/base/files.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "playtest/command.h"

namespace kerfu::playtest {
namespace {

const Command SHOT("shot", [](Session& session, const Arguments& arguments) {
    const auto file = std::filesystem::absolute(arguments.Rest(0));
    session.Draw();
    if (!WriteFile(file, Graphics::ReadScreen()->EncodePng())) {
        throw Failure("the picture can't be written");
    }
});

}  // namespace
}  // namespace kerfu::playtest
