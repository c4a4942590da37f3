#pragma once
// What the daily-prompt tests share: a harness whose prompts are not yet
// seen, a small game (two players, one category) so that the category screen
// and the game screen open for real, and the prompt on the current screen.
#include "GameHarness.h"
#include "GameplayFixture.h"
#include "ManageWarning.h"
#include "ManagetipsObj.h"

#include <QDateTime>
#include <memory>

namespace promptfixture {

inline const QDateTime kToday(QDate(2026, 12, 23), QTime(20, 0, 0));

inline std::unique_ptr<GameHarness> harness(QSize window = QSize(432, 936), bool tablet = false)
{
    GameHarness::Options o;
    o.time = kToday;
    o.dailyPromptsSeen = false;
    o.windowSize = window;
    o.device = tablet ? DeviceInfo::tablet() : DeviceInfo::phone();
    auto h = std::make_unique<GameHarness>(o);
    GameData::resetForTests();
    fixture::twoPlayersOneCategory();
    return h;
}

// The live prompt of type T on the current screen, or nullptr.
template<class T>
T *live(GameHarness &h)
{
    auto *screen = h.platform().screens().currentScreen();
    if (!screen)
        return nullptr;
    for (auto *p : screen->findChildren<T *>())
        if (p->isLive())
            return p;
    return nullptr;
}

template<class T>
bool shownOn(GameHarness &h)
{
    auto *p = live<T>(h);
    return p && GameHarness::shown(p);
}

inline QString dayText(const QDateTime &t)
{
    return t.date().toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace promptfixture
