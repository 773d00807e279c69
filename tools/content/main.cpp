/*
 * Runs the content build from the command line: it loads the palette, collects the recipes, drops
 * the unwanted ones and makes the rest on several threads. Each result is either encoded into a
 * file of its own or kept for a single preview sheet. A failing recipe is reported and counted
 * while the others go on, and the count then becomes one exception, which main turns into exit
 * code 1.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "output/contact_sheet.h"
#include "output/formats.h"

namespace kerfu::content {
namespace {

struct Options {
    std::string outputFolder, paletteFile, only, previewFile;
    std::vector<std::pair<float, float>> views{{15, 155}, {25, -30}};
};

void Write(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary);
    // Flushing inside the test brings out errors, such as a full disk, that would otherwise pass
    // unseen when the stream closes.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

/// Makes every recipe on all cores and hands each result to `use`. Reports all failures.
void Cook(const Cookbook& book, const std::function<void(const std::string&, Asset)>& use) {
    // A vector lets the workers pick jobs by index.
    const std::vector<std::pair<std::string, Cookbook::Recipe>> jobs(book.recipes.begin(),
                                                                     book.recipes.end());
    std::atomic<size_t> next = 0, failures = 0;
    const auto work = [&] {
        // The atomic increment gives each index to just one worker, so slow recipes don't hold up
        // the queue. A worker stops once its index is past the end.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const auto& [path, recipe] = jobs[i];
            // An exception that left a thread would end the whole program. `use` is inside the try
            // as well, so a failure to encode or write counts against its recipe.
            try {
                use(path, recipe.make());
            } catch (const std::exception& error) {
                fmt::print(stderr, "error: {}: {}\n", path, error.what());
                ++failures;
            }
        }
    };
    // The core count may be reported as 0 when it is unknown, and at least one worker is needed.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    if (failures > 0) throw std::runtime_error(fmt::format("{} recipes failed", failures.load()));
}

void WriteFiles(const Cookbook& book, const std::filesystem::path& folder) {
    Cook(book, [&](const std::string& path, const Asset& asset) {
        // The visit picks the Encode overload for the kind of asset, which also decides the
        // extension: "Models/Cave/Bat" becomes Models/Cave/Bat.glb.
        const EncodedFile file = std::visit([](const auto& made) { return Encode(made); }, asset);
        Write(folder / (path + file.extension), file.bytes);
    });
}

void WritePreview(const Cookbook& book, const Options& options) {
    std::map<std::string, Asset> assets;
    std::mutex mutex;
    Cook(book, [&](const std::string& path, Asset asset) {
        // The workers call this at the same time, and a map can't take two insertions at once. Its
        // sorting by path makes the sheet's order independent of which recipe finishes first.
        const std::lock_guard lock(mutex);
        assets.emplace(path, std::move(asset));
    });
    std::vector<Vec2> views;
    for (const auto& [pitch, yaw] : options.views) views.emplace_back(pitch, yaw);
    Write(options.previewFile, Encode(ContactSheet(assets, views)).bytes);
}

void Run(const Options& options) {
    LoadPalette(options.paletteFile);
    Cookbook book = Cookbook::Collect();
    const bool previewing = !options.previewFile.empty();
    const std::regex wanted(options.only);
    std::erase_if(book.recipes, [&](const auto& entry) {
        // The expression may match anywhere in the path, so "Cave" keeps "Models/Cave/Bat". If
        // none was given, the empty expression matches every path.
        return !std::regex_search(entry.first, wanted) || (entry.second.previewOnly && !previewing);
    });
    if (book.recipes.empty()) throw std::runtime_error("no recipe matches " + options.only);
    previewing ? WritePreview(book, options) : WriteFiles(book, options.outputFolder);
}

}  // namespace
}  // namespace kerfu::content

int main(int argc, char** argv) {
    kerfu::content::Options options;
    CLI::App app("Makes the game's models, images and sounds.");
    app.add_option("OUTPUT_DIR", options.outputFolder)->required();
    app.add_option("PALETTE_FILE", options.paletteFile)->required();
    app.add_option("--only", options.only, "Only paths that match this regular expression");
    app.add_option("--preview", options.previewFile, "Draw a contact sheet (PNG) instead");
    app.add_option("--view", options.views, "The sheet's camera as PITCH YAW; may be repeated");
    // This macro returns from main by itself after a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        kerfu::content::Run(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
