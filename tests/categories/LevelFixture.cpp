#include "LevelFixture.h"
#include "CategoriesKeys.h"
#include "GameData.h"
#include "JsonHelper.h"
#include "LevelManager.h"
#include "SpecialColours.h"
#include "TestFiles.h"
#include "Ui.h"

#include <QFile>
#include <QTest>
#include <algorithm>

using namespace ZibClass;

namespace levelfixture {
namespace {
Picture iconOf(int oldId)
{
    // Wraps the id into 1 to 8: 8 stays 8, 9 becomes 1 and 20 becomes 4. The id has to be at least
    // 1, since 0 would give 0.
    const int shipped = (oldId - 1) % 8 + 1;
    return Platform::current().pictures().fromBytes(
        readFile(QStringLiteral(VELMO_SHIPPED_CONTENT_DIR "/icons/icon_new_%1.png").arg(shipped)));
}
}  // namespace

QStringList shippedLanguages()
{
    return {QStringLiteral("English"), QStringLiteral("French"), QStringLiteral("Italian"), QStringLiteral("Spanish"),
            QStringLiteral("German")};
}

QStringList shippedColourCodes()
{
    QStringList codes;
    for (const auto &language : shippedLanguages())
        for (const auto &c : shippedContent(language))
            if (!codes.contains(c->color_code))
                codes << c->color_code;
    return codes;
}

QList<CategoryPtr> shippedContent(const QString &language)
{
    const QString text = QString::fromUtf8(readFile(QStringLiteral(VELMO_SHIPPED_CONTENT_DIR "/%1.json").arg(language)));
    const auto cats = JsonHelper::getJsonArray<CategoryPtr, QList<CategoryPtr>>(text);
    if (!cats)
        return {};
    for (const auto &c : *cats)
        c->color = Special::GetColorFromString(c->color_code);
    return *cats;
}

QList<CategoryPtr> madeUpContent(const QList<std::pair<QString, int>> &groupsAndIds)
{
    static const QStringList colours = {"4FC3F7", "FF7043", "EC407A", "AB47BC", "66BB6A", "26A69A", "5C6BC0", "FFA726"};
    QList<CategoryPtr> out;
    for (const auto &[group, id] : groupsAndIds) {
        auto c = std::make_shared<Category>();
        // Category 3 gets id 103 and old_id 3, so a test notices when the two are mixed up.
        c->id = 100 + id;
        c->old_id = id;
        c->name = QStringLiteral("Category %1").arg(id);
        c->description = QStringLiteral("Made up for a test");
        c->group = group;
        // Ids 1 to 8 take the colours in order and 9 starts again at the first. Adding the size
        // keeps id 0 in range: (0 - 1 + 8) % 8 = 7, the last colour.
        c->color_code = colours[(id - 1 + colours.size()) % colours.size()];
        c->color = Special::GetColorFromString(c->color_code);
        out.push_back(c);
    }
    return out;
}

QList<CategoryPtr> madeUpContent(int n, const QString &group)
{
    QList<std::pair<QString, int>> ids;
    for (int i = 1; i <= n; ++i)
        ids.push_back({group, i});
    return madeUpContent(ids);
}

void install(const QList<CategoryPtr> &levels, int players)
{
    // Icons need the live platform, so they are decoded here, as the loader
    // does: a picture of an earlier harness names nothing in this one's store.
    for (const auto &c : levels)
        c->sprite = iconOf(c->old_id);
    GameData::setLevels(std::make_shared<QList<CategoryPtr>>(levels));
    auto list = std::make_shared<QList<PlayerPtr>>();
    for (int i = 0; i < players; ++i) {
        auto p = std::make_shared<Player>();
        p->strname = QStringLiteral("Player %1").arg(i + 1);
        list->push_back(p);
    }
    GameData::setPlayerList(list);
}

LevelManager *manager(GameHarness &h)
{
    return h.component<LevelManager>();
}

std::pair<int, int> tileAt(GameHarness &h, int oldId)
{
    if (auto *m = manager(h))
        for (int g = 0; g < m->_levelGroups.size(); ++g)
            if (auto *tiles = m->_levelGroups.at(g).tiles.data())
                for (int t = 0; t < tiles->size(); ++t)
                    if (tiles->at(t).Cat && tiles->at(t).Cat->old_id == oldId)
                        return {g, t};
    return {-1, -1};
}

LevelElement tile(GameHarness &h, int oldId)
{
    const auto [g, t] = tileAt(h, oldId);
    return g < 0 ? LevelElement{} : manager(h)->_levelGroups.at(g).tiles->at(t);
}

QList<int> tileIds(GameHarness &h)
{
    QList<int> out;
    if (auto *m = manager(h))
        for (const auto &t : m->allTiles())
            out.push_back(t.Cat ? t.Cat->old_id : -1);
    return out;
}

QList<int> selectedIds(GameHarness &h)
{
    QList<int> out;
    if (auto *m = manager(h))
        for (const auto &t : m->allTiles())
            if (t.isSelect && t.Cat)
                out.push_back(t.Cat->old_id);
    return out;
}

QList<QQuickItem *> items(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> out;
    if (!root)
        return out;
    for (auto *child : root->childItems()) {
        if (child->objectName() == objectName)
            out << child;
        out += items(child, objectName);
    }
    return out;
}

QQuickItem *item(QQuickItem *root, const QString &objectName)
{
    return items(root, objectName).value(0);
}

QQuickItem *tileItem(GameHarness &h, int oldId)
{
    for (auto *t : items(h.platform().screens().currentScreen(), QStringLiteral("categoryTile")))
        if (t->property("old_id").toInt() == oldId)
            return t;
    return nullptr;
}

QList<QQuickItem *> blockItems(GameHarness &h)
{
    auto blocks = items(h.platform().screens().currentScreen(), QStringLiteral("levelGroup"));
    std::sort(blocks.begin(), blocks.end(),
              [](QQuickItem *a, QQuickItem *b) { return a->property("index").toInt() < b->property("index").toInt(); });
    return blocks;
}

void scrollTo(GameHarness &h, QQuickItem *item)
{
    auto *flick = ui::findChildItem(h.platform().screens().currentScreen(), QStringLiteral("levelScroll"));
    auto *content = flick ? qvariant_cast<QQuickItem *>(flick->property("contentItem")) : nullptr;
    if (!item || !content)
        return;
    const QPointF centre = item->mapToItem(content, QPointF(item->width() / 2, item->height() / 2));
    // The furthest scroll is 0 when the content is shorter than the view, which also keeps the
    // clamp's bounds in order. With a view of 600, content of 1000 and a centre at 900, y would be
    // 600 and is cut to 400.
    const double maxY = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
    const double y = std::clamp(centre.y() - flick->height() / 2, 0.0, maxY);
    ui::setProperty(flick, "contentY", y);
    // A frame is stepped here so that a press right after it meets the scrolled layout.
    h.stepFrames(1);
}

bool pressTile(GameHarness &h, int oldId)
{
    auto *drawn = tileItem(h, oldId);
    if (!drawn)
        return false;
    scrollTo(h, drawn);
    return h.press(tile(h, oldId).accessibleLabel());
}

QString savedSelection(GameHarness &h)
{
    auto &prefs = h.platform().preferences();
    // The marker keeps a selection that was never saved apart from one saved as an empty string.
    return prefs.hasKey(CategoriesKeys::Selection) ? prefs.getString(CategoriesKeys::Selection)
                                                    : QStringLiteral("<absent>");
}

}  // namespace levelfixture
