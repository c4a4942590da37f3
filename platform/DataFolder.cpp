#include "DataFolder.h"
#include "Logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Paths of files that were found unreadable and not yet kept aside.
QMutex g_unreadableLock;
QSet<QString> g_unreadable;

// Taking the mark also clears it, so a caller that then fails to keep the file aside has to set it
// again.
bool takeUnreadableMark(const QString &path)
{
    QMutexLocker lock(&g_unreadableLock);
    return g_unreadable.remove(QFileInfo(path).absoluteFilePath());
}
}  // namespace

DataFolder::DataFolder(QString folder) : m_folder(std::move(folder))
{
    if (!QDir().mkpath(m_folder))
        qCWarning(lcStore) << "cannot create data folder" << m_folder;
}

bool DataFolder::validName(const QString &name) const
{
    // "/a/b.json" passes; "b.json", "/", "/a//b" and "/../b" are refused, so a name can't climb
    // out of the folder through its parts.
    if (!name.startsWith(u'/') || name.size() < 2 || name.contains(u'\\'))
        return false;
    const auto parts = name.mid(1).split(u'/');
    for (const auto &p : parts)
        if (p.isEmpty() || p == u"." || p == u"..")
            return false;
    return true;
}

QString DataFolder::filePath(const QString &name) const
{
    if (!validName(name)) {
        qCWarning(lcStore) << "refused data file name" << name;
        return {};
    }
    // The name brings its own leading slash, so no separator is added.
    return m_folder + name;
}

bool DataFolder::exists(const QString &name) const
{
    const QString p = filePath(name);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

std::optional<QByteArray> DataFolder::readBytes(const QString &name) const
{
    const QString p = filePath(name);
    if (p.isEmpty())
        return std::nullopt;
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

std::optional<QString> DataFolder::readText(const QString &name) const
{
    auto bytes = readBytes(name);
    if (!bytes)
        return std::nullopt;
    // An empty file gives an empty string, not nullopt. Invalid UTF-8 doesn't fail either: it is
    // decoded with replacement characters.
    return QString::fromUtf8(*bytes);
}

void DataFolder::markFileUnreadable(const QString &path, const QString &why)
{
    qCWarning(lcStore).noquote() << "unreadable file" << path << "(" << why << "); it is kept aside before anything replaces it";
    QMutexLocker lock(&g_unreadableLock);
    g_unreadable.insert(QFileInfo(path).absoluteFilePath());
}

void DataFolder::forgetUnreadableMarks()
{
    QMutexLocker lock(&g_unreadableLock);
    g_unreadable.clear();
}

void DataFolder::markUnreadable(const QString &name, const QString &why) const
{
    const QString p = filePath(name);
    if (!p.isEmpty())
        markFileUnreadable(p, why);
}

bool DataFolder::keepAside(const QString &path, QString *error, QString *keptAs)
{
    const QString base = path + QStringLiteral(".unreadable-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    // The time stamp has whole seconds, so a second file kept aside within the same second gets
    // "-2" appended, the next one "-3".
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + u'-' + QString::number(n);
    QFile f(path);
    // QFile::rename() doesn't overwrite an existing target, so a copy kept earlier survives even
    // if the name was taken after the check above.
    if (!f.rename(target)) {
        const QString why = f.errorString();
        qCWarning(lcStore).noquote() << "could not keep the unreadable" << path << "aside:" << why;
        if (error)
            *error = why;
        return false;
    }
    qCWarning(lcStore).noquote() << "kept the unreadable" << path << "as" << target;
    if (keptAs)
        *keptAs = target;
    return true;
}

// A save in progress uses the same kind of name, so this must not run while one is under way.
// "data.json.a1B2c3" is removed, "data.json" stays.
int DataFolder::removeLeftoverTemporaryFiles() const
{
    // QSaveFile writes "<file>.XXXXXX" beside the file and renames it at the
    // end; a save killed in between leaves that file behind.
    static const QRegularExpression leftover(QStringLiteral(R"(^[^.].*\.(json|png)\.[A-Za-z0-9_-]{6}$)"));
    int removed = 0;
    const QDir dir(m_folder);
    // Lists only the folder itself; subfolders are not searched.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!leftover.match(name).hasMatch())
            continue;
        if (QFile::remove(dir.filePath(name))) {
            qCInfo(lcStore) << "removed the temporary file of an unfinished save" << dir.filePath(name);
            ++removed;
        }
    }
    return removed;
}

namespace {
// Writes all of `bytes` to a file opened unbuffered, so a short write (full
// disk, size limit) shows in write()'s count; "" or the reason. A short write
// reports no reason; the write of the rest fails at once and names it ("No
// space left on device").
QString writeAll(QFileDevice &f, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return f.errorString();
        written += n;
    }
    return {};
}

// Written through QSaveFile (a temporary file, synchronised to the disk, then
// renamed over the target); "" or the reason it failed.
QString writeSynced(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    // Unbuffered: a buffered QSaveFile can commit a truncated file as a success.
    QString why = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ? writeAll(f, bytes) : f.errorString();
    if (why.isEmpty() && !f.commit())
        why = f.errorString();
    if (!why.isEmpty())
        f.cancelWriting();
    return why;
}

// The same without the disk synchronisation.
QString writeWithoutSync(const QString &path, const QByteArray &bytes)
{
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));  // a free name, removed unless renamed
    if (!temp.open())
        return temp.errorString();
    temp.close();
    QFile f(temp.fileName());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return f.errorString();
    if (const QString why = writeAll(f, bytes); !why.isEmpty())
        return why;
    f.close();
    // rename(2) replaces the target in one step (QFile::rename refuses to).
    if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    temp.setAutoRemove(false);
    return {};
}
}  // namespace

bool DataFolder::writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error, bool toDisk)
{
    // A file found unreadable is never lost by being written over.
    if (takeUnreadableMark(path) && QFileInfo::exists(path)) {
        QString why;
        if (!keepAside(path, &why)) {
            markFileUnreadable(path, QStringLiteral("still unread"));
            if (error)
                *error = why;
            return false;
        }
    }
    const QString why = toDisk ? writeSynced(path, bytes) : writeWithoutSync(path, bytes);
    if (why.isEmpty())
        return true;
    qCWarning(lcStore).noquote() << "write failed" << path << why;
    if (error)
        *error = why;
    return false;
}

bool DataFolder::write(const QString &name, const QByteArray &bytes, QString *error, bool toDisk) const
{
    const QString p = filePath(name);
    if (p.isEmpty()) {
        if (error)
            *error = QStringLiteral("invalid file name");
        return false;
    }
    return writeFileAtomically(p, bytes, error, toDisk);
}

bool DataFolder::writeBytes(const QString &name, const QByteArray &bytes, QString *error) const
{
    return write(name, bytes, error, true);
}

bool DataFolder::writeCacheBytes(const QString &name, const QByteArray &bytes, QString *error) const
{
    return write(name, bytes, error, false);
}

bool DataFolder::writeText(const QString &name, const QString &text, QString *error) const
{
    return writeBytes(name, text.toUtf8(), error);
}

bool DataFolder::remove(const QString &name) const
{
    const QString p = filePath(name);
    // False means a refused name as well as a file that is missing or can't be removed.
    return !p.isEmpty() && QFile::remove(p);
}
