#pragma once
// What the "Level" screen tests share: the shipped content (or a made-up one)
// installed in GameData as the loader installs it, players, and ways to reach
// the screen's tiles and press them as a person would (scrolled into view).
#include "Category.h"
#include "GameHarness.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <utility>

#include "LevelElement.h"

class LevelManager;

namespace levelfixture {

// The shipped content of `language` with its colours, as the loader reads it.
QList<CategoryPtr> shippedContent(const QString &language = QStringLiteral("English"));
// The five languages the game ships content in.
QStringList shippedLanguages();
// Every colour code of the shipped content, in all languages, once each.
QStringList shippedColourCodes();
// Categories 1..n named "Category <old_id>" in `group`, or (group, old_id)
// pairs in content order.
QList<CategoryPtr> madeUpContent(int n, const QString &group = QStringLiteral("party"));
QList<CategoryPtr> madeUpContent(const QList<std::pair<QString, int>> &groupsAndIds);
// Installs `levels` (each with the icon of a shipped category) and `players`
// players in GameData (after resetForTests, with the harness running).
void install(const QList<CategoryPtr> &levels, int players = 4);

LevelManager *manager(GameHarness &h);
// The tile of the category `oldId` as the model holds it now (no category
// when there is none), and where it is: its block and its row in that
// block's tiles.
LevelElement tile(GameHarness &h, int oldId);
std::pair<int, int> tileAt(GameHarness &h, int oldId);
// old_id of every tile in screen order, and of the selected ones.
QList<int> tileIds(GameHarness &h);
QList<int> selectedIds(GameHarness &h);

// What the window draws: the items under `root` (visual children, in tree
// order) named `objectName`, and the first of them.
QList<QQuickItem *> items(QQuickItem *root, const QString &objectName);
QQuickItem *item(QQuickItem *root, const QString &objectName);
// The drawn tile of the category `oldId`; the drawn blocks, top to bottom.
QQuickItem *tileItem(GameHarness &h, int oldId);
QList<QQuickItem *> blockItems(GameHarness &h);
// Scrolls the tile into the middle of the view and presses it by its name.
bool pressTile(GameHarness &h, int oldId);
// Scrolls the screen's list so that `item` is in view.
void scrollTo(GameHarness &h, QQuickItem *item);

// The saved selection, or "<absent>".
QString savedSelection(GameHarness &h);

}  // namespace levelfixture
