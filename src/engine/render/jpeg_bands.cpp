// Decoding a JPEG a band of rows at a time, through the coding library's own interface: its
// simpler one decodes only whole pictures.

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/render/texture.h"

namespace kerfu {
namespace {

/// Pictures are downloaded too, and a few bytes of header can claim gigabytes.
constexpr JDIMENSION MAX_SIDE = 8192;

/// All that changes once the library may jump back, kept off the stack: after the jump, only
/// what lies in memory that the jump does not touch is sure to hold its last value.
struct Decoding {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf back{};
    std::vector<JSAMPROW> rowStarts;
    std::unique_ptr<Texture> band;
    /// The library reads on past a damaged part, with a warning.
    bool damaged = false;

    ~Decoding() { jpeg_destroy_decompress(&info); }
};

/// The library reports a damaged file by calling this, which must not return: it jumps back
/// into DecodeJpegInBands, past the library's own frames only.
[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(static_cast<Decoding*>(info->client_data)->back, 1);
}

void NoteWarning(j_common_ptr info, int level) {
    if (level < 0) static_cast<Decoding*>(info->client_data)->damaged = true;
}

}  // namespace

bool Texture::DecodeJpegInBands(std::span<const uint8_t> bytes, int rows,
                                const std::function<void(const Texture& band, int top)>& take) {
    if (rows <= 0 || bytes.size() < 2 || bytes[0] != 0xff || bytes[1] != 0xd8) return false;
    const auto state = std::make_unique<Decoding>();
    jpeg_decompress_struct& info = state->info;
    info.err = jpeg_std_error(&state->errors);
    state->errors.error_exit = JumpBack;
    state->errors.emit_message = NoteWarning;
    jpeg_create_decompress(&info);
    info.client_data = state.get();
    if (setjmp(state->back)) return false;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_width > MAX_SIDE || info.image_height == 0 ||
        info.image_height > MAX_SIDE) {
        return false;
    }
    // The colour space and the defaults that decoding a whole picture uses, for the same pixels.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const auto width = static_cast<int>(info.output_width);
    const auto height = static_cast<int>(info.output_height);
    const size_t stride = static_cast<size_t>(width) * 4;
    state->rowStarts.resize(static_cast<size_t>(rows));
    for (int top = 0; top < height; top += rows) {
        const int count = std::min(rows, height - top);
        if (!state->band || state->band->height != count) {
            state->band = std::make_unique<Texture>(width, count);
        }
        // A picture's row 0 is its lowest, and the file runs from the top.
        for (int i = 0; i < count; ++i) {
            state->rowStarts[i] = &state->band->pixels[(count - 1 - i) * stride];
        }
        for (int read = 0; read < count;) {
            const JDIMENSION got = jpeg_read_scanlines(&info, state->rowStarts.data() + read,
                                                       static_cast<JDIMENSION>(count - read));
            if (got == 0) return false;
            read += static_cast<int>(got);
        }
        take(*state->band, top);
    }
    jpeg_finish_decompress(&info);
    return !state->damaged;
}

}  // namespace kerfu
