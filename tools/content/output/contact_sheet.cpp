/*
 * Lays out many assets as a grid of labelled square pictures. CellMaker first turns each asset
 * into cells that hold a label and a function for drawing, because the size of a picture is only
 * known once all cells are counted. ContactSheet then picks the grid, draws each cell at that size
 * and prints its label underneath. The functions may refer to images and sounds in the asset map,
 * so the cells must not outlive it.
 */
#include "output/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <stb/stb_easy_font.h>

#include "library/rasteriser.h"

namespace kerfu::content {
namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int LARGEST_CELL = 700;
// Holds the two lines that each label has: a name and its figures.
constexpr int LABEL_HEIGHT = 26;

struct Cell {
    std::string label;
    std::function<Image(int size)> draw;
};

// Scales by picking the nearest pixel, up or down, until the longer side fills the square. An
// image of 200 x 100 in a size of 100 covers the top 50 rows, and the rest keeps the blank image's
// pixels.
Image Fit(const Image& image, int size) {
    Image fitted(size, size);
    const int longest = std::max(image.width, image.height);
    for (int y = 0; y < size * image.height / longest; ++y) {
        for (int x = 0; x < size * image.width / longest; ++x) {
            fitted.At(x, y) = image.At(x * longest / size, y * longest / size);
        }
    }
    return fitted;
}

Image Waveform(const Sound& sound, int size) {
    Image image(size, size);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // Full scale is the top row and -1 the bottom one, so silence in a picture of 401 rows
        // runs along row 200.
        const int y =
            static_cast<int>(Ramp(1, -1, sound.samples[i]) * static_cast<float>(size - 1));
        image.At(static_cast<int>(i * size / sound.samples.size()), y) = Colour();
    }
    return image;
}

/// Turns each kind of asset into cells.
struct CellMaker {
    void operator()(const Model& model) {
        // Nodes that all sit at the origin are alternatives; placed ones make up a whole.
        if (std::ranges::any_of(model.nodes, [](auto& node) { return node.position != Vec3(0); })) {
            return AddViews(path, model.Assembled());
        }
        for (const Model::Node& node : model.nodes) {
            AddViews(model.nodes.size() > 1 ? path + "#" + node.name : path, node.mesh);
        }
    }

    void operator()(const Image& image) {
        cells.push_back({fmt::format("{}\n{} x {}", path, image.width, image.height),
                         [&image](int size) { return Fit(image, size); }});
    }

    void operator()(const Sound& sound) {
        cells.push_back(
            {fmt::format("{}\n{:.2f} s, peak {:.2f}", path, sound.Seconds(), sound.Peak()),
             [&sound](int size) { return Waveform(sound, size); }});
    }

    // Only the left channel is drawn.
    void operator()(const Stereo& sound) { (*this)(sound.left); }
    void operator()(const Jpeg& jpeg) { (*this)(jpeg.image); }
    // Templates have nothing to draw, but the visit needs an overload for every kind of asset.
    void operator()(const Template&) {}

    void AddViews(const std::string& name, const Mesh& mesh) {
        const Vec3 extent = mesh.GetBounds().Size();
        for (const Vec2 view : views) {
            cells.push_back({fmt::format("{}\n{} faces, {:.1f} x {:.1f} x {:.1f} m", name,
                                         mesh.faces.size(), extent.x, extent.y, extent.z),
                             [=](int size) { return Photograph(mesh, size, view); }});
        }
    }

    const std::string& path;
    const std::vector<Vec2>& views;
    std::vector<Cell>& cells;
};

// Takes the text by value because the font library wants a pointer to characters it could change.
void Print(Image& image, std::string text, int left, int top) {
    // The library writes 16 bytes per corner: x, y, z and a packed colour. That is the size of a
    // vec4, of which only x and y are read here.
    std::vector<glm::vec4> corners(text.size() * 64);
    const int quads =
        stb_easy_font_print(static_cast<float>(left), static_cast<float>(top), text.data(), nullptr,
                            corners.data(), static_cast<int>(corners.size() * sizeof(glm::vec4)));
    for (int quad = 0; quad < quads; ++quad) {
        // Corners 0 and 2 of a quad lie opposite each other, so they span the rectangle to fill.
        const glm::ivec2 from(corners[quad * 4]), to(corners[quad * 4 + 2]);
        for (int y = from.y; y < std::min(to.y, image.height); ++y) {
            for (int x = from.x; x < std::min(to.x, image.width); ++x) image.At(x, y) = Colour();
        }
    }
}

}  // namespace

Image ContactSheet(const std::map<std::string, Asset>& assets, const std::vector<Vec2>& views) {
    std::vector<Cell> cells;
    for (const auto& [path, asset] : assets) std::visit(CellMaker{path, views, cells}, asset);

    const int count = static_cast<int>(cells.size()), group = static_cast<int>(views.size());
    // Rounds the columns up to whole groups of views, so that a sheet of models keeps the views of
    // each one in the same row. With 12 cells and 2 views, sqrt(16.8) / 2 rounds up to 3 groups: 6
    // columns, 2 rows and pictures 300 wide.
    const int groups = static_cast<int>(std::ceil(std::sqrt(count * 1.4) / group));
    const int columns = std::min(count, groups * group), rows = (count + columns - 1) / columns;
    const int size = std::min(SHEET_WIDTH / columns, LARGEST_CELL);
    Image sheet(columns * size, rows * (size + LABEL_HEIGHT), "#66788c");
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * size, top = i / columns * (size + LABEL_HEIGHT);
        const Image picture = cells[i].draw(size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) sheet.Blend(left + x, top + y, picture.At(x, y));
        }
        Print(sheet, cells[i].label, left + 4, top + size);
    }
    return sheet;
}

}  // namespace kerfu::content
