#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include "TestFiles.h"

// The content of tests/services/fixtures/content and what the services make
// of it: small helpers for tests that load content and send reviews.
namespace FixtureContent {

using json = nlohmann::json;

// Seeds of the fixture: 101 has 5 likes and 3 dislikes, 102 150 and 20
// (English), 201 7 and 1 (French).
QString fixtureDirectory();
// --content-dir of the fixture
QStringList fixtureArgs();
json fixtureDocument(const QString &language);
// The game's load form for a language.
QByteArray loadForm(const QString &language);
// The category array inside a load answer, as the game's loader takes it out:
// the prefix removed and the last character dropped.
json unwrap(const QByteArray &answer);
// like and dislike of one challenge in a category array; -1, -1 when absent.
QPair<int, int> counts(const json &document, int challengeId);
// A JSON value as text for QCOMPARE: a string as it is, anything else dumped.
QString t(const json &j);

} // namespace FixtureContent
