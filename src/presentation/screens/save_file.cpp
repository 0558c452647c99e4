/*
 * Keeps the game slots and their directory in one file, and never writes into the old save itself.
 * write first makes a complete draft beside it, and then replaceWith renames the draft over the
 * save. The condition that read leaves behind decides whether write refuses at once or first moves
 * a damaged file aside.
 */
#include "presentation/screens/save_file.h"

#include <span>

#include "rt/console.h"
#include "rt/resources.h"

namespace {

void reportError(const jstring& message) {
    logTagged(u"ERROR GRAVE", message);
}

[[noreturn]] void failOn(const JFile& file) {
    throwException(JException::IOException, "IOException: " + toUtf8(file.path));
}

void move(const JFile& from, const JFile& to) {
    if (!from.renameTo(to)) failOn(to);
}

void writeToDisk(const JFile& file, const Bytes& store, const SaveSlotDirectory& directory) {
    JFileOutputStream out(file.path);
    out.writeBytes(store, 0, store.length);
    out.writeBytes(directory, 0, directory.length);
    // The rename must come after the data has reached the disk, or a power cut could leave the
    // save's name on half a file.
    out.sync();
    out.close();
}

}  // namespace

void SaveFile::read(std::unique_ptr<Bytes>& store, SaveSlotDirectory& directory) {
    const std::unique_ptr<Bytes> content = readFileBytes(nativePath(file.path));
    if (!content) {
        // A file that exists but gives no content may still hold games, so write will refuse to
        // replace it.
        condition = file.isPresent() ? Condition::Unreadable : Condition::Replaceable;
    } else if (content->length != Length) {
        condition = Condition::Corrupt;
        reportError(u"Los datos guardados están corruptos. ");
        store.reset();
        directory.fill(0);
    } else {
        condition = Condition::Replaceable;
        const std::span<const signed char> bytes(content->begin(), content->end());
        store = std::make_unique<Bytes>(bytes.first(StoreLength));
        directory = SaveSlotDirectory(bytes.subspan(StoreLength));
    }
}

bool SaveFile::write(const Bytes& store, const SaveSlotDirectory& directory) {
    const JFile draft(file.path + u".new");
    try {
        // It may hold games that `store` knows nothing of.
        if (condition == Condition::Unreadable) failOn(file);
        // A save that was cut short may have left one.
        draft.deleteFile();
        writeToDisk(draft, store, directory);
        replaceWith(draft);
        return true;
    } catch (const JException& exception) {
        draft.deleteFile();
        reportError(u"Error al grabar el fichero. " + exception.toString());
        return false;
    }
}

void SaveFile::replaceWith(const JFile& draft) {
    if (condition == Condition::Corrupt) move(file, freeNameForCorrupt());
    // This waits for the move above: if that throws, the next write tries again to set the damaged
    // file aside.
    condition = Condition::Replaceable;
    move(draft, file);
}

JFile SaveFile::freeNameForCorrupt() const {
    constexpr int32_t MostKept = 999;
    for (int32_t number = 1; number <= MostKept; ++number) {
        JFile candidate(file.path + u".bad" + number);
        if (!candidate.isPresent()) return candidate;
    }
    // With .bad1 to .bad999 all taken, saving fails rather than overwrite one of them.
    failOn(file);
}
