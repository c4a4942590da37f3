#pragma once
// The data folder: whole-file reads and writes. Every write replaces the file
// atomically (write to a temporary file, flush, rename), so a crash or a full
// disk never leaves half a file and the old file stays intact on failure.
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
    bool writeText(const QString &name, const QString &text, QString *error = nullptr) const;
    bool remove(const QString &name) const;

    // Atomic write of any path; shared by the preferences and the push client.
    static bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

private:
    bool validName(const QString &name) const;
    QString m_folder;
};
