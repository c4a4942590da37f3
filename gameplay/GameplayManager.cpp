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
#include "UsageCounters.h"

#include <QUrl>
#include <algorithm>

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
    m_picker = ChallengePicker(ownCategory);
    routine::launch(ieLoadOwnChallenge());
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

CategoryPtr GameplayManager::RandomPlayableCategory(bool couples)
{
    const auto selected = GameData::selectedCategories();
    if (!selected || selected->isEmpty())
        return nullptr;
    auto &random = Platform::current().random();
    const auto playable = [couples](const CategoryPtr &c) {
        return hasChallenges(c) && (couples || !IsCouplesCategory(c));
    };
    // The usual case draws one index among all selected categories (and "Our
    // questions" after them while it is in the draw); only a category left
    // out makes it draw again among those that can be played.
    const bool ownInDraw = OwnCategoryInDraw();
    const int index = random.range(0, int(selected->size()) + (ownInDraw ? 1 : 0));
    const CategoryPtr first = index < selected->size() ? selected->at(index) : ownCategory;
    if (playable(first))
        return first;
    QList<CategoryPtr> candidates;
    for (const auto &c : std::as_const(*selected))
        if (playable(c))
            candidates << c;
    if (ownInDraw)
        candidates << ownCategory;
    if (candidates.isEmpty())
        // Own questions all shown keep a game going that has nothing else.
        return hasChallenges(ownCategory) ? ownCategory : nullptr;
    return candidates.at(random.range(0, int(candidates.size())));
}

bool GameplayManager::OwnCategoryInDraw() const
{
    if (!hasChallenges(ownCategory))
        return false;
    return std::any_of(ownCategory->challenges.cbegin(), ownCategory->challenges.cend(),
                       [this](const ChalengePtr &c) { return c && !m_ownShown.contains(c->id); });
}

bool GameplayManager::GroupHasPartners()
{
    const auto players = GameData::PlayerList();
    if (!players)
        return false;
    return std::any_of(players->cbegin(), players->cend(),
                       [](const PlayerPtr &p) { return GameData::PartnerOf(p) != nullptr; });
}

PlayerPtr GameplayManager::TurnPartner() const
{
    if (!IsCouplesCategory(currentCat))
        return nullptr;
    const PlayerPtr current = GameData::CurrentPlayer();
    const PlayerPtr partner = GameData::PartnerOf(current);
    const auto players = GameData::PlayerList();
    return partner && partner != current && players && players->contains(partner) ? partner : nullptr;
}

bool GameplayManager::KeepCouplesForPartners()
{
    if (!IsCouplesCategory(currentCat) || TurnPartner() || !GroupHasPartners())
        return false;
    const CategoryPtr other = RandomPlayableCategory(false);
    if (!other)
        return false;  // nothing else to play: a random second player, as without partners
    qCInfo(lcGame) << GameData::CurrentPlayer()->strname << "has no partner; the turn plays" << other->name;
    currentCat = other;
    return true;
}

void GameplayManager::BackToSelectZib()
{
    if (!isLive())
        return;
    m_challengeShown = false;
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
        emit turnChanged();
        OpenPlayerCanvas();
        if (playerScreenManager)
            playerScreenManager->ShowWarningPanel(QStringLiteral("player"));
        if (!m_waitingForPlayers)
            routine::launch(ieWaitForPlayers());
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
    KeepCouplesForPartners();
    DrawSecondPlayer();

    emit turnChanged();
    emit turnStarted();
}

void GameplayManager::DrawSecondPlayer()
{
    if (const PlayerPtr partner = TurnPartner()) {
        GameData::setSecondPlayer(partner);
        return;
    }
    const auto players = GameData::PlayerList();
    auto &random = Platform::current().random();
    int second = idPlayerSelected;
    while (second == idPlayerSelected)
        second = random.range(0, int(players->size()));
    GameData::setSecondPlayer(players->at(second));
}

void GameplayManager::setPlayerCanvasOpen(bool open)
{
    if (open == m_playerCanvasOpen)
        return;
    m_playerCanvasOpen = open;
    emit playerCanvasOpenChanged();
    if (open) {
        const auto players = GameData::PlayerList();
        m_orderBeforeCanvas = players ? *players : QList<PlayerPtr>{};
    } else {
        FollowPlayerList();
    }
}

void GameplayManager::FollowPlayerList()
{
    // A turn that waits for two players starts by itself; a turn not yet
    // begun has no player to follow.
    if (!isLive() || m_waitingForPlayers || gameJustStart || playerCount() < 2)
        return;
    const auto players = GameData::PlayerList();
    const PlayerPtr current = GameData::CurrentPlayer();
    const int stillListed = int(players->indexOf(current));
    // Partners may have been marked or unmarked on the canvas too.
    const CategoryPtr before = currentCat;
    if (stillListed >= 0) {
        idPlayerSelected = stillListed;
        const bool moved = KeepCouplesForPartners();
        const PlayerPtr partner = TurnPartner();
        const PlayerPtr second = GameData::SecondPlayer();
        if (partner ? second != partner : (!players->contains(second) || second == current)) {
            DrawSecondPlayer();
            emit turnChanged();
        }
        if (moved) {
            previousCat = before;
            emit turnChanged();
            emit categorySelected(currentCat);
            ChangePanelBgColor(currentCat);
        }
        return;
    }
    // The current player was deleted: the next one after them in the order
    // the turn had that is still listed has the turn now.
    const int from = int(m_orderBeforeCanvas.indexOf(current));
    int next = 0;
    for (int step = 1; from >= 0 && step < m_orderBeforeCanvas.size(); ++step) {
        const int at = int(players->indexOf(m_orderBeforeCanvas.at((from + step) % m_orderBeforeCanvas.size())));
        if (at >= 0) {
            next = at;
            break;
        }
    }
    idPlayerSelected = next;
    GameData::setCurrentPlayer(players->at(idPlayerSelected));
    if (KeepCouplesForPartners())
        previousCat = before;
    DrawSecondPlayer();
    qCInfo(lcGame) << "the current player left the list; the turn goes to" << GameData::CurrentPlayer()->strname;
    emit turnChanged();
    emit turnStarted();
}

routine::Task GameplayManager::ieWaitForPlayers()
{
    m_waitingForPlayers = true;
    for (;;) {
        co_await routine::wait(this, 0.2);
        if (playerCount() >= 2 && !m_playerCanvasOpen)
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
    ShowChallenge(currentChallenge ? currentChallenge->truth : isleft);
}

void GameplayManager::ShowChallenge(bool truth)
{
    m_challengeShown = true;
    if (m_ownChallenge && currentChallenge)
        m_ownShown.insert(currentChallenge->id);
    emit turnChanged();
    emit challengeDrawn(truth);
}

bool GameplayManager::HasAnotherChallenge() const
{
    // Only a challenge of the turn's category has others beside it: the
    // rate-the-app dare has none.
    return m_challengeShown && currentCat && currentCat->challenges.contains(currentChallenge)
           && m_picker.HasAnotherChallenge(currentCat, currentChallenge);
}

void GameplayManager::AnotherChallenge()
{
    if (!HasAnotherChallenge())
        return;
    currentChallenge = m_picker.GETAnotherChallenge(currentCat, currentChallenge);
    ShowChallenge(currentChallenge->truth);
}

ChalengePtr GameplayManager::GETNextChallenge(const CategoryPtr &cat, bool isleft)
{
    return m_picker.GETNextChallenge(cat, isleft);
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
    // A tap on the couples tile gives the current player's partner the turn with them.
    if (const PlayerPtr partner = TurnPartner())
        GameData::setSecondPlayer(partner);
    emit turnChanged();
    emit categorySelected(cat);
    ChangePanelBgColor(cat);
}

void GameplayManager::ChangePanelBgColor(const CategoryPtr &cat)
{
    emit panelBgColorChanged(cat);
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
    emit ownCategoryChanged(ownCategory);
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

void GameplayManager::OpenPlayerCanvas()
{
    if (!playerScreenManager) {
        qCInfo(lcGame) << "the game screen has no player canvas";
        return;
    }
    playerScreenManager->OpenInGame();
    playerScreenManager->ShowCanvas();
}
