#include "GameplayManager.h"
#include "GameData.h"
#include "GameLink.h"
#include "GameplayKeys.h"
#include "JsonHelper.h"
#include "Logging.h"
#include "OwnQuestionsInPlay.h"
#include "Platform.h"
#include "QuestionServer.h"
#include "SavedOwnQuestions.h"
#include "SpecialText.h"
#include "Ui.h"
#include "UsageCounters.h"

#include <QHash>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <limits>

namespace {
bool hasChallenges(const CategoryPtr &cat)
{
    return cat && !cat->challenges.isEmpty();
}

int playerCount()
{
    const auto players = GameData::PlayerList();
    return players ? int(players->size()) : 0;
}
}  // namespace

GameplayManager::GameplayManager(QQuickItem *parent) : ScreenComponent(parent) {}

void GameplayManager::MakeSingleton()
{
    if (Instance && Instance->isLive() && Instance != this) {
        removeOwnObject();
        return;
    }
    Instance = this;
    // The own-question editor reloads the game's own questions when it closes.
    OwnQuestionGameLink::registerGame(this, [this] { RefreshOwnQuestion(); });
}

void GameplayManager::created()
{
    MakeSingleton();
    if (Instance != this)
        return;
    GetRateDareString();
    previousCat.reset();
    GameData::setTotalQuestion(0);
    rateUsAt = 11;
    ownCategory = OwnQuestionsInPlay::MakeCategory();
    Special::IncreaseAmountForPushTrigger(GameplayKeys::SceneGameOpened);
    Special::ResetAmountForPushTrigger(GameplayKeys::ChallengeProgressInGame);
    routine::launch(ieLoadOwnChallenge());
    ui::onClick(rateBtn, [this] { Rate(); });
    ui::onClick(customChallengeBtn, [this] { OpenCustomChallengePanel(); });
    ui::onClick(addPlayerButton, [this] { OpenPlayerCanvas(); });
    ui::onClick(backBtn, [this] { Back(); });
}

void GameplayManager::firstRun()
{
    BackToSelectZib();
}

void GameplayManager::GetRateDareString()
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << Special::GetLocText(QStringLiteral("Gameplay/darerate%1").arg(i));
    rateDareString = texts.at(Platform::current().random().range(0, int(texts.size())));
}

CategoryPtr GameplayManager::RandomPlayableCategory()
{
    const auto selected = GameData::selectedCategories();
    if (!selected || selected->isEmpty())
        return nullptr;
    auto &random = Platform::current().random();
    // The usual case draws one index among all selected categories (and "Our
    // questions" after them while it holds any); only a category without
    // challenges makes it draw again among those that have some.
    const bool ownPlayable = hasChallenges(ownCategory);
    const int index = random.range(0, int(selected->size()) + (ownPlayable ? 1 : 0));
    const CategoryPtr first = index < selected->size() ? selected->at(index) : ownCategory;
    if (hasChallenges(first))
        return first;
    QList<CategoryPtr> playable;
    for (const auto &c : std::as_const(*selected))
        if (hasChallenges(c))
            playable << c;
    if (ownPlayable)
        playable << ownCategory;
    if (playable.isEmpty())
        return nullptr;
    return playable.at(random.range(0, int(playable.size())));
}

void GameplayManager::BackToSelectZib()
{
    if (!isLive())
        return;
    const CategoryPtr next = RandomPlayableCategory();
    if (!next) {
        // Nothing can be drawn: no selected category, or none with challenges.
        qCInfo(lcGame) << "no selected category holds a challenge; back to the category screen";
        Back();
        return;
    }
    previousCat = currentCat;
    currentCat = next;
    HideShowRateAndAddPlayerBtn(true);

    const auto players = GameData::PlayerList();
    if (playerCount() < 2) {
        // The second-player draw needs two players: the player canvas opens
        // with its warning and the turn starts once it closes with two or more.
        if (zibPanelManager && zibPanelManager->thisGroup)
            zibPanelManager->thisGroup->hideAtOnce();
        OpenPlayerCanvas();
        if (playerScreenManager)
            playerScreenManager->ShowWarningPanel(QStringLiteral("player"));
        if (!m_waitingForPlayers)
            routine::launch(ieWaitForPlayers());
        emit turnChanged();
        return;
    }

    if (gameJustStart) {
        idPlayerSelected = 0;
        gameJustStart = false;
    } else {
        ++idPlayerSelected;
    }
    if (idPlayerSelected >= players->size())
        idPlayerSelected = 0;
    GameData::setCurrentPlayer(players->at(idPlayerSelected));

    auto &random = Platform::current().random();
    int second = idPlayerSelected;
    while (second == idPlayerSelected)
        second = random.range(0, int(players->size()));
    GameData::setSecondPlayer(players->at(second));

    emit turnChanged();
    emit turnStarted();
    if (zibPanelManager)
        zibPanelManager->ShowZibPanel();
}

routine::Task GameplayManager::ieWaitForPlayers()
{
    m_waitingForPlayers = true;
    for (;;) {
        co_await routine::wait(this, 0.2);
        const bool canvasOpen = playerScreenManager && playerScreenManager->thisCanvas
                                && (playerScreenManager->thisCanvas->interactive()
                                    || playerScreenManager->thisCanvas->opacity() > 0.0);
        if (playerCount() >= 2 && !canvasOpen)
            break;
    }
    m_waitingForPlayers = false;
    BackToSelectZib();
}

void GameplayManager::ClickZib(bool isleft)
{
    showratedare = false;
    if (!hasChallenges(currentCat)) {
        const CategoryPtr other = RandomPlayableCategory();
        if (!other) {
            Back();
            return;
        }
        previousCat = currentCat;
        currentCat = other;
        ChangePanelBgColor(currentCat);
    }
    currentChallenge = GETNextChallenge(currentCat, isleft);
    m_ownChallenge = currentCat == ownCategory;
    if (GameData::TotalQuestion() == rateUsAt
        && Platform::current().preferences().getInt(GameplayKeys::ShowRateDare) == 1 && !isleft) {
        showratedare = true;
        auto rate = std::make_shared<ZibClass::Chalenge>();
        rate->truth = false;
        rate->like = 0;
        rate->dislike = 0;
        rate->id = 0;
        rate->text = rateDareString;
        currentChallenge = rate;
        m_ownChallenge = false;
    }
    emit turnChanged();
    emit challengeDrawn(currentChallenge ? currentChallenge->truth : isleft);
    if (zibPanelManager)
        zibPanelManager->HideZibPanel();
}

QString GameplayManager::SeenKey(int categoryId)
{
    return GameplayKeys::SeenListPrefix + QString::number(categoryId);
}

namespace {
// How often each challenge id stands in a seen list.
QHash<int, int> countIds(const std::vector<int> &seen)
{
    QHash<int, int> count;
    for (int id : seen)
        ++count[id];
    return count;
}
}  // namespace

ChalengePtr GameplayManager::GETNextChallenge(const CategoryPtr &cat, bool isleft)
{
    if (!hasChallenges(cat))
        return nullptr;
    auto &platform = Platform::current();
    auto &prefs = platform.preferences();
    auto &random = platform.random();

    // Own questions belong to no soft set and keep a seen list of their own.
    const bool own = cat == ownCategory;
    const bool soft = !own && Special::GetLocText(QStringLiteral("Settings/language support")) == QLatin1String("English")
                          ? GameData::Soft()
                          : false;

    const QString key = own ? OwnQuestionsInPlay::SeenKey : SeenKey(cat->id);
    std::vector<int> seen;
    if (prefs.hasKey(key)) {
        if (auto stored = JsonHelper::readBackList<int>(prefs.getString(key)))
            seen = std::move(*stored);
    }

    // The challenges that fit: of the chosen kind and content set, asking no
    // gender the two players lack. Only when the category has none of those,
    // the genders are let go, then the content set, then the kind.
    const auto player1 = GameData::CurrentPlayer();
    const auto player2 = GameData::SecondPlayer();
    const std::function<bool(const ChalengePtr &)> tiers[] = {
        [&](const ChalengePtr &c) { return c->truth == isleft && c->soft == soft && QuestionIsOk(c, player1, player2); },
        [&](const ChalengePtr &c) { return c->truth == isleft && c->soft == soft; },
        [&](const ChalengePtr &c) { return c->truth == isleft; },
        [](const ChalengePtr &) { return true; },
    };
    QList<ChalengePtr> fitting;
    for (const auto &fits : tiers) {
        for (const ChalengePtr &c : std::as_const(cat->challenges))
            if (c && fits(c))
                fitting << c;
        if (!fitting.isEmpty())
            break;
    }
    if (fitting.isEmpty())
        return nullptr;

    // The seen list may hold an id more than once: a challenge is drawn
    // uniformly among the fitting ones seen least often, so none comes again
    // before every fitting one was shown, whoever the players of the turn.
    const QHash<int, int> count = countIds(seen);
    int fewest = std::numeric_limits<int>::max();
    for (const ChalengePtr &c : std::as_const(fitting))
        fewest = std::min(fewest, count.value(c->id));
    QList<ChalengePtr> candidates;
    for (const ChalengePtr &c : std::as_const(fitting))
        if (count.value(c->id) == fewest)
            candidates << c;
    const ChalengePtr found = candidates.at(random.range(0, int(candidates.size())));

    seen.push_back(found->id);
    // Once every challenge of the drawn one's kind that this group can be
    // given (of the content set in use, with genders some two players have)
    // was seen, each is forgotten once, which keeps how often each was seen
    // against the others. The list never outgrows four times the category
    // (the oldest go first).
    PlayerListPtr group = GameData::PlayerList();
    if (!group || group->size() < 2)
        group = std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{player1, player2});
    QSet<int> ids;
    for (const ChalengePtr &c : std::as_const(cat->challenges))
        if (c && c->truth == found->truth && c->soft == soft && FitsSomePair(c, group))
            ids.insert(c->id);
    ids.insert(found->id);
    for (;;) {
        const QHash<int, int> now = countIds(seen);
        const bool all = std::all_of(ids.cbegin(), ids.cend(), [&](int id) { return now.value(id) > 0; });
        if (!all)
            break;
        for (int id : std::as_const(ids))
            seen.erase(std::find(seen.begin(), seen.end(), id));
    }
    const std::size_t cap = std::size_t(4 * cat->challenges.size());
    if (seen.size() > cap)
        seen.erase(seen.begin(), seen.begin() + std::ptrdiff_t(seen.size() - cap));
    prefs.setString(key, JsonHelper::ToJson(seen));

    GameData::setTotalQuestion(GameData::TotalQuestion() + 1);
    Special::IncreaseAmountForPushTrigger(GameplayKeys::ChallengeProgressInGame);
    Special::IncreaseAmountForPushTrigger(GameplayKeys::TotalChallengeCount);
    return found;
}

bool GameplayManager::FitsSomePair(const ChalengePtr &q, const PlayerListPtr &players)
{
    if (!q || !players)
        return false;
    for (qsizetype a = 0; a < players->size(); ++a)
        for (qsizetype b = 0; b < players->size(); ++b)
            if (a != b && QuestionIsOk(q, players->at(a), players->at(b)))
                return true;
    return false;
}

bool GameplayManager::QuestionIsOk(const ChalengePtr &q, const PlayerPtr &p1, const PlayerPtr &p2)
{
    if (!q)
        return false;
    if (q->id == -1)
        return true;
    const auto demands = [](const QString &wanted, const PlayerPtr &p) {
        const QString gender = p ? p->gender : QString();
        if (wanted == QLatin1String("M") && gender != QLatin1String("M"))
            return false;
        if (wanted == QLatin1String("W") && gender != QLatin1String("W"))
            return false;
        return true;
    };
    return demands(q->p1, p1) && demands(q->p2, p2);
}

void GameplayManager::SelectCatInGame(const CategoryPtr &cat)
{
    if (!cat)
        return;
    if (!hasChallenges(cat)) {
        // A tile of an empty category cannot become the turn's category.
        qCInfo(lcGame) << "category" << cat->name << "holds no challenge; the turn keeps its category";
        return;
    }
    previousCat = currentCat;
    currentCat = cat;
    emit turnChanged();
    if (zibPanelManager)
        zibPanelManager->HighlightCat(cat);
    ChangePanelBgColor(cat);
}

void GameplayManager::ChangePanelBgColor(const CategoryPtr &cat)
{
    if (zibPanelManager)
        zibPanelManager->ChangeBackgroundColorFromCat(cat);
    if (contentPanelManager)
        contentPanelManager->ChangeBackgroundColorFromCat(cat);
}

void GameplayManager::HideShowRateAndAddPlayerBtn(bool isShow)
{
    if (m_rateAndAddPlayerShown == isShow)
        return;
    m_rateAndAddPlayerShown = isShow;
    emit rateAndAddPlayerShownChanged();
}

void GameplayManager::RefreshOwnQuestion()
{
    routine::launch(ieLoadOwnChallenge());
}

QString GameplayManager::OwnQuestionSelect(const QString &language, const QString &writerId)
{
    return Special::CreateSelectString(language, writerId, true);
}

// No QStringLiteral in routines: GCC 12 cannot build its static data inside a coroutine.
routine::Task GameplayManager::ieLoadOwnChallenge()
{
    listOwnChalenges = {};
    auto &platform = Platform::current();
    const QString query = OwnQuestionSelect(platform.localisation().currentLanguage(), GameData::WriterId());
    const QUrl url = Special::SelectEndpoint();
    FormFields form;
    form.append({QString::fromLatin1("query"), query});
    const WebResult result = co_await platform.web().post(this, url, form, 10.0);
    bool givenUp = false;
    if (!result.ok()) {
        qCInfo(lcGame) << "own questions not loaded from" << url.toString() << ":" << result.error;
    } else if (const auto list = Special::ReadOwnQuestions(result.text())) {
        listOwnChalenges = *list;
    } else {
        // Only a bare array of records is an answer; anything else ([1,2]
        // too) is given up without the tag.
        givenUp = true;
    }
    if (!result.ok() || givenUp)  // the questions last loaded on this device
        listOwnChalenges = SavedOwnQuestions::SwitchedOn(platform.localisation().currentLanguage(),
                                                         GameData::WriterId());
    // "Our questions" follows the list: a tile while it holds any.
    OwnQuestionsInPlay::Fill(ownCategory, listOwnChalenges, platform.localisation().currentLanguage());
    if (zibPanelManager)
        zibPanelManager->ShowOwnCategory(ownCategory);
    if (givenUp)
        co_return;
    emit ownQuestionsLoaded();
    platform.push().sendTag(GameplayKeys::OwnQuestionAmount, QString::number(listOwnChalenges.size()));
}

void GameplayManager::Back()
{
    Platform::current().screens().open(QStringLiteral("Scenes/NewScene/Level"));
}

void GameplayManager::Rate()
{
    Special::RateUs();
}

void GameplayManager::OpenCustomChallengePanel()
{
    if (!canvasOwnQuestion) {
        qCInfo(lcGame) << "the layout gives no own-question editor template";
        return;
    }
    ui::instantiate(canvasOwnQuestion, parentItem() ? parentItem() : this);
}

void GameplayManager::OpenPlayerCanvas()
{
    if (!playerScreenManager) {
        qCInfo(lcGame) << "the game screen has no player canvas";
        return;
    }
    playerScreenManager->OpenInGame();
    playerScreenManager->ShowCanvas();
}
