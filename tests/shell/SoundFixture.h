#pragma once
// What the sound tests share: a harness with a small game (two players, one
// category of truths and dares), the live sound switches of the current
// screen and what the accessibility tree says of a control.
#include "GameHarness.h"
#include "GameplayFixture.h"
#include "managesound.h"

#include <memory>

namespace soundfixture {

inline std::unique_ptr<GameHarness> harness(QSize window = QSize(432, 936), const QString &language = QStringLiteral("English"))
{
    GameHarness::Options o;
    o.windowSize = window;
    o.language = language;
    auto h = std::make_unique<GameHarness>(o);
    GameData::resetForTests();
    fixture::twoPlayersOneCategory();
    return h;
}

inline QList<managesound *> liveSwitches(GameHarness &h)
{
    QList<managesound *> out;
    if (auto *screen = h.platform().screens().currentScreen())
        for (auto *s : screen->findChildren<managesound *>())
            if (s->isLive())
                out << s;
    return out;
}

// A property of the control's Accessible attachment ("checked", "name").
inline QVariant accessible(const QQuickItem *item, const char *property)
{
    if (item)
        for (const QObject *c : item->children())
            if (c->inherits("QQuickAccessibleAttached"))
                return c->property(property);
    return {};
}

// The control a person presses on a switch: its check box.
inline QQuickItem *switchControl(const managesound *s)
{
    if (s)
        for (QQuickItem *child : s->childItems())
            if (accessible(child, "checkable").toBool())
                return child;
    return nullptr;
}

inline QString term(GameHarness &h, const char *key)
{
    return h.platform().localisation().term(QString::fromLatin1(key));
}

}  // namespace soundfixture
