/*
 * Turns records into files and back, with optional encryption. A save runs the caller's handler
 * into a memory buffer, seals it if asked, and then writes the bytes, either at once or through a
 * queue per file that a worker empties. A load reads the file, unseals it and lets the handler
 * judge the content. Exceptions from handlers are caught and logged in `Snapshot` and
 * `LoadDataFromStream`, which turn them into plain failures.
 */
#include "core/save/persist.h"

#include <map>
#include <mutex>

#include "core/global.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "platform/settings.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;
using Path = Persist::Path;

/// The writes of one rotated file.
struct WriteQueue {
    // Held for the whole replacement, so that two workers never use the same temporary and backup
    // files at once.
    std::mutex writing;
    std::optional<Bytes> latest;  // Guarded by `queuesMutex`.
};

std::mutex queuesMutex;
// Entries are never erased, and a map leaves its elements in place as it grows, so queued jobs can
// hold a reference to their queue.
std::map<Path, WriteQueue> queues;

WriteQueue& Enqueue(const Path& filePath, Bytes content) {
    const std::scoped_lock lock(queuesMutex);
    WriteQueue& queue = queues[filePath];
    // Replaces content that is still waiting: only the newest snapshot matters.
    queue.latest = std::move(content);
    return queue;
}

// Takes `writing` first and picks the content afterwards, so whoever writes last has the newest.
// If saves A, B and C are queued before a worker starts, the first job writes C, and the other two
// find nothing and count as successful.
bool WriteLatest(WriteQueue& queue, const Path& filePath, const Path& tempPath,
                 const Path& backupPath) {
    const std::scoped_lock writing(queue.writing);
    std::unique_lock lock(queuesMutex);
    const std::optional<Bytes> content = std::exchange(queue.latest, std::nullopt);
    // Released before the disk work, so a new save can be queued while a slow write is running.
    lock.unlock();
    return !content || ReplaceFile(filePath, *content, tempPath, backupPath);
}

Bytes Seal(Bytes record) {
    Bytes envelope = SecureRandomBytes(AES_BLOCK_BYTES);
    // The envelope holds just the random vector at this point and serves as such; the cipher text
    // is appended behind it. If encryption gives no result, `value` throws, and `Snapshot` turns
    // that into a failed save.
    const Bytes cipher = AesEncrypt(Persist::GetCryptoKey(), envelope, record).value();
    envelope.insert(envelope.end(), cipher.begin(), cipher.end());
    return envelope;
}

std::optional<Bytes> SealedRecord(ByteView envelope) {
    return Persist::Unseal(envelope, Persist::GetCryptoKey());
}

/// The file's whole content, as the handler writes it now.
std::optional<Bytes> Snapshot(const Persist::SaveDataHandler& saveData, bool encrypted) {
    // Covers the handler and the sealing. After a failure nothing is queued or written, so the
    // files on disk stay as they were.
    try {
        BinaryWriter writer;
        saveData(writer);
        return encrypted ? Seal(writer.Take()) : writer.Take();
    } catch (const std::exception& exception) {
        Log::Error("a record could not be serialised: {}", exception.what());
        return std::nullopt;
    }
}

template <class Content>
RoutineHandle ReadInBackground(std::function<Content()> read,
                               std::function<void(Content)> callback) {
    // Shared by the worker, which fills it, and the waiter, which hands it to the callback. The
    // worker releases the waiter only after the result is stored.
    const auto content = std::make_shared<Content>();
    RoutineHandle routine;
    const Global::Waiter waiter = Global::CreateWaiter(
        [content, callback = std::move(callback)] { callback(std::move(*content)); }, &routine);
    Workers::Submit([content, waiter, read = std::move(read)] {
        *content = read();
        Global::ReleaseWaiter(waiter);
    });
    return routine;
}

}  // namespace

bool Persist::SaveDataWithBackup(const Path& filePath, const Path& tempPath, const Path& backupPath,
                                 const SaveDataHandler& saveData, bool encrypted) {
    // Runs on the caller's thread, so later changes to the data can't get into this save.
    auto content = Snapshot(saveData, encrypted);
    if (!content) return false;
    // `Enqueue` runs while the job is being built, so content is queued in the order of the calls.
    // The paths are copied because the job outlives them.
    Workers::Submit([=, &queue = Enqueue(filePath, std::move(*content))] {
        WriteLatest(queue, filePath, tempPath, backupPath);
    });
    return true;
}

bool Persist::SaveDataWithBackup(const Path& filePath, const Path& tempPath, const Path& backupPath,
                                 Bytes buffer, bool encrypted) {
    // Capturing by reference is enough, as the snapshot calls the handler before the save returns.
    const auto write = [&](BinaryWriter& output) { output.WriteBytes(buffer); };
    return SaveDataWithBackup(filePath, tempPath, backupPath, write, encrypted);
}

bool Persist::SaveDataWithBackupSync(const Path& filePath, const Path& tempPath,
                                     const Path& backupPath, const SaveDataHandler& saveData,
                                     bool encrypted) {
    auto content = Snapshot(saveData, encrypted);
    // A background job may already have taken this content. `WriteLatest` then waits for that job
    // to finish and answers true, without knowing how its write went.
    return content &&
           WriteLatest(Enqueue(filePath, std::move(*content)), filePath, tempPath, backupPath);
}

// The handler may be called up to three times, so it must leave nothing half applied when it
// refuses a record.
bool Persist::LoadDataOrBackup(const Path& filePath, const Path& tempPath, const Path& backupPath,
                               const LoadDataHandler& loadData, bool encrypted) {
    if (LoadDataFromPath(filePath, loadData, encrypted)) return true;
    // A temporary file that reads is a save that was written but not yet swapped in.
    if (LoadDataFromPath(tempPath, loadData, encrypted)) {
        std::ignore =
            PromoteFile(tempPath, filePath, backupPath);  // The record is good either way.
        return true;
    }
    if (!LoadDataFromPath(backupPath, loadData, encrypted)) return false;
    // The next save would move the refused file over the good backup: a copy of the backup takes
    // its place, so that there are two good files again.
    if (std::error_code error; fs::exists(filePath, error)) {
        if (const auto backup = ReadFile(backupPath)) std::ignore = ReplaceFile(filePath, *backup);
    }
    return true;
}

bool Persist::LoadDataFromPath(const Path& filePath, const LoadDataHandler& loadData,
                               bool encrypted) {
    const auto content = ReadFile(filePath);
    return content && LoadDataFromStream(*content, loadData, encrypted);
}

bool Persist::LoadDataFromStream(ByteView input, const LoadDataHandler& loadData, bool encrypted) {
    // Declared outside the `try` because the reader works on these bytes; unencrypted input is
    // read directly, without a copy.
    std::optional<Bytes> record;
    if (encrypted) {
        record = SealedRecord(input);
        if (!record) return false;
    }
    try {
        BinaryReader reader(record ? *record : input);
        return loadData(reader);
    } catch (const std::exception& error) {
        Log::Warning("a stored record was refused: {}", error.what());
        return false;
    }
}

// Bypasses the write queues, so it isn't ordered with background saves to the same path.
bool Persist::SaveDataToPath(const Path& filePath, const SaveDataHandler& saveData,
                             bool encrypted) {
    const auto content = Snapshot(saveData, encrypted);
    return content && ReplaceFile(filePath, *content);
}

std::optional<Bytes> Persist::ReadAllBytes(const Path& filePath, bool encrypted) {
    const auto content = ReadFile(filePath);
    // The condition groups as `(content && encrypted)`, so a file that couldn't be read passes
    // through as an empty answer.
    return content && encrypted ? SealedRecord(*content) : content;
}

std::optional<std::string> Persist::ReadAllText(const Path& filePath, bool encrypted) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const auto bytes = ReadAllBytes(filePath, encrypted);
    if (!bytes) return std::nullopt;
    const std::string_view text = AsText(*bytes);
    // The mark is three bytes long: a file of EF BB BF followed by `Hi` gives `Hi`.
    return std::string(text.substr(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0));
}

bool Persist::WriteAllBytes(const Path& filePath, ByteView bytes, bool encrypted) {
    return SaveDataToPath(
        filePath, [&](BinaryWriter& output) { output.WriteBytes(bytes); }, encrypted);
}

bool Persist::WriteAllText(const Path& filePath, std::string_view contents, bool encrypted) {
    return WriteAllBytes(filePath, AsBytes(contents), encrypted);
}

RoutineHandle Persist::ReadAllBytesAsync(const Path& filePath,
                                         std::function<void(std::optional<Bytes>)> callback,
                                         bool encrypted) {
    // The path is captured by value, since the caller's argument may be gone when the worker runs.
    return ReadInBackground<std::optional<Bytes>>([=] { return ReadAllBytes(filePath, encrypted); },
                                                  std::move(callback));
}

RoutineHandle Persist::ReadAllTextAsync(const Path& filePath,
                                        std::function<void(std::optional<std::string>)> callback,
                                        bool encrypted) {
    return ReadInBackground<std::optional<std::string>>(
        [=] { return ReadAllText(filePath, encrypted); }, std::move(callback));
}

std::optional<Bytes> Persist::Unseal(ByteView envelope, ByteView key) {
    // Too short to hold even the vector. A 48-byte envelope splits into 16 bytes of vector and 32
    // of cipher text.
    if (envelope.size() < AES_BLOCK_BYTES) return std::nullopt;
    return AesDecrypt(key, envelope.first(AES_BLOCK_BYTES), envelope.subspan(AES_BLOCK_BYTES));
}

Bytes Persist::GetCryptoKey() {
    return Settings::GetMaskedKey("saveKey");
}

// Compared with `GetCryptoKey`, this tells the loader of the save game whether a second key is
// worth trying.
Bytes Persist::GetBuiltInCryptoKey() {
    return Settings::GetBuiltInMaskedKey("saveKey");
}

}  // namespace kerfu
