/*
 * Reads and writes the player's profile as one binary file: a version, then achievements, boards
 * and saved games, each a counted list of keyed entries. Save and Parse must agree on the order
 * and width of each field. Load tries the current file and then the old one, and AddScore keeps a
 * board sorted, short and free of equal values, in memory only.
 */
#include "platform/games/games_profile.h"

#include <algorithm>

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/storage.h"

namespace kerfu {
namespace {

// Parse refuses any other number as damage, so a change of layout needs a new one here.
constexpr int32_t FORMAT_VERSION = 1;

std::filesystem::path ProfileFile(std::string_view suffix = "") {
    return Storage::dataFolder / std::string("games-profile").append(suffix);
}

/// A count, then each entry's key and whatever `writeValue` writes.
void WriteEntries(BinaryWriter& out, const auto& entries, auto writeValue) {
    out.Write<int32_t>(static_cast<int32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        out.WriteString(key);
        writeValue(value);
    }
}

// The key is read before `readValue` runs, as the file has them. Should a key occur twice, the
// later entry overwrites the earlier.
void ReadEntries(BinaryReader& in, auto& entries, auto readValue) {
    for (size_t left = in.ReadCount(1); left > 0; --left) readValue(entries[in.ReadString()]);
}

GamesProfile Parse(ByteView bytes) {
    BinaryReader in(bytes);
    if (in.Read<int32_t>() != FORMAT_VERSION) throw FormatError("unknown version");
    GamesProfile profile;
    ReadEntries(in, profile.achievements, [&](double& percent) {
        percent = in.Read<double>();
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!(percent >= 0 && percent <= 100)) throw FormatError("not a percentage");
    });
    ReadEntries(in, profile.boards, [&](std::vector<GamesProfile::Score>& scores) {
        scores.resize(in.ReadCount(2 * sizeof(int64_t)));
        for (auto& score : scores) {
            // Braces evaluate from left to right, which keeps the value ahead of the date, as Save
            // writes them.
            score = {in.Read<int64_t>(), DateTime::FromTicks(in.Read<int64_t>())};
        }
    });
    ReadEntries(in, profile.savedGames, [&](GamesProfile::SavedGame& game) {
        game.playedTime = TimeSpan(in.Read<int64_t>());
        game.description = in.ReadString();
        const ByteView data = in.ReadBytes(in.ReadCount(1));
        game.data.assign(data.begin(), data.end());
    });
    return profile;
}

}  // namespace

GamesProfile GamesProfile::Load() {
    for (const auto& file : {ProfileFile(), ProfileFile(".old")}) {
        try {
            // A file that gives no bytes is passed over silently; one that Parse refuses is logged
            // first. Only a FormatError leads on to the next file.
            if (const auto bytes = ReadFile(file)) return Parse(*bytes);
        } catch (const FormatError& error) {
            Log::Warning("{} is damaged: {}", file.string(), error.what());
        }
    }
    return {};
}

bool GamesProfile::Save() const {
    BinaryWriter out;
    out.Write<int32_t>(FORMAT_VERSION);
    WriteEntries(out, achievements, [&](double percent) { out.Write<double>(percent); });
    WriteEntries(out, boards, [&](const std::vector<Score>& scores) {
        out.Write<int32_t>(static_cast<int32_t>(scores.size()));
        for (const Score& score : scores) {
            out.Write<int64_t>(score.value);
            out.Write<int64_t>(score.date.Ticks());
        }
    });
    WriteEntries(out, savedGames, [&](const SavedGame& game) {
        out.Write<int64_t>(game.playedTime.count());
        out.WriteString(game.description);
        out.Write<int32_t>(static_cast<int32_t>(game.data.size()));
        out.WriteBytes(game.data);
    });
    return ReplaceFile(ProfileFile(), out.Data(), ProfileFile(".tmp"), ProfileFile(".old"));
}

bool GamesProfile::AddScore(const std::string& boardId, Score score) {
    std::vector<Score>& scores = boards[boardId];
    // Finds the first held score that is not better. With 90, 70 and 50 on the board, 80 goes in
    // before 70, while another 70 is refused. On a full board a score below all five lands at
    // place 5 and is refused as well.
    const auto place =
        std::ranges::find_if(scores, [&](const Score& held) { return held.value <= score.value; });
    const bool isHeld = place != scores.end() && place->value == score.value;
    if (isHeld || static_cast<size_t>(place - scores.begin()) >= MAX_SCORES) return false;
    scores.insert(place, score);
    // The insertion can make six, and the last is the lowest.
    if (scores.size() > MAX_SCORES) scores.resize(MAX_SCORES);
    return true;
}

}  // namespace kerfu
