#pragma once

#include "Statement.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace VelmoServices {

// One row of the own-question table as the select endpoint answers it.
struct QuestionRow
{
    qint64 id = 0;
    QString content;
    QString type;
    QString user;
    QString language;
    int onn = 0;
};

struct ReviewCounts
{
    int great = 0;
    int bad = 0;
};

// The services' SQLite file in the data folder: own questions, the soft-mode
// switch and the stored reviews. Every statement is prepared and takes its
// values only through bound parameters.
class ServicesDatabase
{
public:
    ServicesDatabase();
    ~ServicesDatabase();
    ServicesDatabase(const ServicesDatabase &) = delete;
    ServicesDatabase &operator=(const ServicesDatabase &) = delete;

    // Opens (and creates when needed) DIR/velmo-services.sqlite.
    bool open(const QString &dataDir, QString *error);

    std::optional<qint64> insertQuestion(const InsertQuestion &insert);
    std::optional<int> updateQuestion(const UpdateQuestion &update); // rows changed
    std::optional<int> deleteQuestion(const DeleteQuestion &del);    // rows removed
    std::optional<QList<QuestionRow>> selectQuestions(const SelectQuestions &select);

    // The soft value of an app version; 0 when no row exists; empty on a database error.
    std::optional<qint64> softValue(const SelectSoft &select);
    bool setSoft(const QString &app, const QString &version, qint64 platform, qint64 value);

    bool addReview(qint64 challengeId, const QString &verdict);
    std::optional<QHash<qint64, ReviewCounts>> reviewCounts();

    QString lastError() const { return m_lastError; }

private:
    QString m_connection;
    QString m_lastError;
};

} // namespace VelmoServices
