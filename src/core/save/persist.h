#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/scene/routine.h"

namespace kerfu {

/// Record files that survive a crash, optionally inside the AES envelope: a random 16-byte vector,
/// then the record in AES-256-CBC. Nothing here throws: every failure is a false or empty answer.
class Persist {
public:
    using Path = std::filesystem::path;
    using SaveDataHandler = std::function<void(BinaryWriter& output)>;
    /// True when the record was accepted. It may also throw to refuse it.
    using LoadDataHandler = std::function<bool(BinaryReader& input)>;

    /// Takes a snapshot now and writes it in the background, as `SaveDataWithBackupSync` does. Of
    /// saves that pile up for one file only the latest is written. True when it was queued.
    static bool SaveDataWithBackup(const Path& filePath, const Path& tempPath,
                                   const Path& backupPath, const SaveDataHandler& saveData,
                                   bool encrypted);
    static bool SaveDataWithBackup(const Path& filePath, const Path& tempPath,
                                   const Path& backupPath, Bytes buffer, bool encrypted);

    /// Writes `tempPath` and swaps it in; the previous file becomes `backupPath`.
    static bool SaveDataWithBackupSync(const Path& filePath, const Path& tempPath,
                                       const Path& backupPath, const SaveDataHandler& saveData,
                                       bool encrypted);

    /// Tries the file, then the temporary file (which is swapped in if it reads), then the backup
    /// (a copy of which then replaces a file that was refused).
    static bool LoadDataOrBackup(const Path& filePath, const Path& tempPath, const Path& backupPath,
                                 const LoadDataHandler& loadData, bool encrypted);

    static bool LoadDataFromPath(const Path& filePath, const LoadDataHandler& loadData,
                                 bool encrypted);
    static bool LoadDataFromStream(ByteView input, const LoadDataHandler& loadData, bool encrypted);
    /// At once, and without a backup.
    static bool SaveDataToPath(const Path& filePath, const SaveDataHandler& saveData,
                               bool encrypted);

    static std::optional<Bytes> ReadAllBytes(const Path& filePath, bool encrypted);
    static std::optional<std::string> ReadAllText(const Path& filePath, bool encrypted);
    static bool WriteAllBytes(const Path& filePath, ByteView bytes, bool encrypted);
    static bool WriteAllText(const Path& filePath, std::string_view contents, bool encrypted);

    // These read in the background and call back on the main thread, on a later frame.
    static RoutineHandle ReadAllBytesAsync(const Path& filePath,
                                           std::function<void(std::optional<Bytes>)> callback,
                                           bool encrypted);
    static RoutineHandle ReadAllTextAsync(const Path& filePath,
                                          std::function<void(std::optional<std::string>)> callback,
                                          bool encrypted);

    /// The record in an envelope, or nothing when the envelope does not open under `key`.
    static std::optional<Bytes> Unseal(ByteView envelope, ByteView key);
    static Bytes GetCryptoKey();
    /// The key of the build, which a settings.json in the data folder may have replaced.
    static Bytes GetBuiltInCryptoKey();
};

}  // namespace kerfu
