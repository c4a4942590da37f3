#include "DataFolder.h"
#include "Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

DataFolder::DataFolder(QString folder) : m_folder(std::move(folder))
{
    if (!QDir().mkpath(m_folder))
        qCWarning(lcStore) << "cannot create data folder" << m_folder;
}

bool DataFolder::validName(const QString &name) const
{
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
    return QString::fromUtf8(*bytes);
}

bool DataFolder::writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile f(path);
    QString why;
    // Unbuffered, so a short write (full disk, size limit) shows in write()'s
    // count: a buffered QSaveFile can commit a truncated file as a success.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        why = f.errorString();
    else if (f.write(bytes) != bytes.size())
        why = f.errorString();
    if (why.isEmpty() && !f.commit())
        why = f.errorString();
    if (why.isEmpty())
        return true;
    f.cancelWriting();
    qCWarning(lcStore) << "write failed" << path << why;
    if (error)
        *error = why;
    return false;
}

bool DataFolder::writeBytes(const QString &name, const QByteArray &bytes, QString *error) const
{
    const QString p = filePath(name);
    if (p.isEmpty()) {
        if (error)
            *error = QStringLiteral("invalid file name");
        return false;
    }
    return writeFileAtomically(p, bytes, error);
}

bool DataFolder::writeText(const QString &name, const QString &text, QString *error) const
{
    return writeBytes(name, text.toUtf8(), error);
}

bool DataFolder::remove(const QString &name) const
{
    const QString p = filePath(name);
    return !p.isEmpty() && QFile::remove(p);
}
