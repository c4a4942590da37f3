#pragma once
// The preferences store: int and text values by key, kept in one JSON object in
// <data-dir>/preferences.json (ints as numbers, texts as strings). Every change
// is written to disk at once and atomically. An absent int reads 0, an absent
// text "". Whoever writes a key, `changed` says so, so a typed preference
// that a screen shows (see GamePreferences) follows every writer.
#include <QJsonObject>
#include <QObject>
#include <QString>

class Preferences : public QObject {
    Q_OBJECT
public:
    explicit Preferences(QString filePath);

    int getInt(const QString &key) const;
    QString getString(const QString &key) const;
    bool hasKey(const QString &key) const;

    // Each returns false when the value could not be written to disk; the
    // value is kept in memory all the same, so the running game goes on.
    bool setInt(const QString &key, int value);
    bool setString(const QString &key, const QString &value);
    bool deleteKey(const QString &key);

    QString filePath() const { return m_path; }

signals:
    // The value of `key` changed (written with another value, or deleted).
    void changed(const QString &key);

private:
    bool store(const QString &key, const QJsonValue &value);
    bool save();
    QString m_path;
    QJsonObject m_values;
};
