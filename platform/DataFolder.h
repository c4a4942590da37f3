#pragma once
// The data folder: whole-file reads and writes. Every write replaces the file
// atomically (write to a temporary file, flush, rename), so a crash or a full
// disk never leaves half a file and the old file stays intact on failure.
//
// A file that a reader found unreadable is marked; the next write over it first
// keeps it aside as "<name>.unreadable-<time>" (logged), so no corrupted file is
// ever lost by being replaced. Temporary files that a killed save left behind
// are removed when the folder is opened.
#include <QByteArray>
#include <QString>
#include <optional>

class DataFolder {
public:
    explicit DataFolder(QString folder);

    QString path() const { return m_folder; }
    // Names begin with "/" and are appended to the folder ("/PlayersDrisk.json").
    // Names that would leave the folder (".." parts, back-slashes) are refused.
    QString filePath(const QString &name) const;

    bool exists(const QString &name) const;
    std::optional<QByteArray> readBytes(const QString &name) const;
    std::optional<QString> readText(const QString &name) const;  // UTF-8
    bool writeBytes(const QString &name, const QByteArray &bytes, QString *error = nullptr) const;
    // A file the game can fetch again (a cached icon): replaced atomically
    // like every write, but without waiting for the disk to take it. A crash
    // may leave it damaged, which its reader finds out and fetches it again.
    bool writeCacheBytes(const QString &name, const QByteArray &bytes, QString *error = nullptr) const;
    bool writeText(const QString &name, const QString &text, QString *error = nullptr) const;
    bool remove(const QString &name) const;
    // Marks a file of the folder as unreadable (see markFileUnreadable below).
    void markUnreadable(const QString &name, const QString &why) const;

    // Atomic write of any path; shared by the preferences and the push client.
    // A short write is a failure; `error` then names the system's reason.
    // `toDisk` false skips the wait for the disk (see writeCacheBytes).
    static bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                                    bool toDisk = true);
    // Logs that the file at `path` does not read and makes the next atomic
    // write over it keep it aside first.
    static void markFileUnreadable(const QString &path, const QString &why);
    // Renames the file to "<path>.unreadable-<yyyyMMdd-HHmmss>" (a number added
    // when that name is taken) and logs the new name. False (with the reason)
    // when it could not be renamed; the file then stays where it is.
    static bool keepAside(const QString &path, QString *error = nullptr, QString *keptAs = nullptr);
    // Forgets every mark: a new run of the game reads its files afresh.
    static void forgetUnreadableMarks();
    // Removes "<file>.XXXXXX" temporary files of earlier saves; returns how many.
    int removeLeftoverTemporaryFiles() const;

private:
    bool validName(const QString &name) const;
    bool write(const QString &name, const QByteArray &bytes, QString *error, bool toDisk) const;
    QString m_folder;
};
