#include "PlayerScreenManager.h"
#include "GameData.h"
#include "LanguageSelectionPanelManager.h"
#include "Logging.h"
#include "Platform.h"
#include "PlayerAvatarPanelManager.h"
#include "PlayerEntry.h"
#include "PlayersKeys.h"
#include "SpecialText.h"
#include "Ui.h"
#include "UsageCounters.h"

#include <QMetaObject>
#include <QUrl>
#include <algorithm>

PlayerScreenManager::PlayerScreenManager(QQuickItem *parent) : ScreenComponent(parent) {}

PlayerScreenManager::~PlayerScreenManager()
{
    for (const auto &c : std::as_const(m_heightWatch))
        disconnect(c);
}

bool PlayerScreenManager::contentOffline() const
{
    return GameData::ContentFromBackup();
}

void PlayerScreenManager::created()
{
    if (instance && instance->isLive() && instance != this) {
        removeOwnObject();
        return;
    }
    instance = this;

    ui::onClick(addNewPlayerBtn, [this] { InitNewPlayerElement(); });
    ui::onClick(playBtn, [this] { GoToLevel(); });
    ui::onClick(languageSelectionBtn, [this] { OpenLanguageSelectionPanel(); });
    ui::onClick(closeWarningButton, [this] { CloseWarningPanel(); });
    ui::onClick(customChallengeBtn, [this] { OpenCustomChallenge(); });
    ui::onClick(mailBtn, [this] { Contact(); });
    ui::onClick(rateBtn, [this] { Rate(); });
    watchHeights();
}

void PlayerScreenManager::firstRun()
{
    // Inside the game the canvas waits hidden until the game opens it.
    if (thisCanvas && Platform::current().screens().currentName() != QLatin1String("Player_New"))
        thisCanvas->hideAtOnce();
    SetupAllPanelAtStart();
    SetupFlagImage();
    Special::IncreaseAmountForPushTrigger(PlayersKeys::SceneOpened);
    LoadPlayerList();
}

void PlayerScreenManager::LoadPlayerList()
{
    GameData::LoadPlayerList();
    // A copy: the rows may not change the list while it is walked.
    const QList<PlayerPtr> players = *GameData::PlayerList();
    m_loadingList = true;
    for (const auto &p : players)
        InitPlayerElement(p);
    m_loadingList = false;
    ScrollToTop();
}

void PlayerScreenManager::InitPlayerElement(const PlayerPtr &player)
{
    auto *row = ui::instantiateAs<PlayerEntry>(playerEntry, playerParent);
    if (!row) {
        qCWarning(lcGame) << "the player row template does not make a PlayerEntry";
        return;
    }
    // A list that is being loaded opens at its first player: only a row
    // added later scrolls the list to its bottom.
    if (!m_loadingList)
        startSnap();
    row->InitPlayerEntry(player);
    playerEntryList.append(row);
}

void PlayerScreenManager::InitNewPlayerElement()
{
    auto *row = ui::instantiateAs<PlayerEntry>(playerEntry, playerParent);
    if (!row) {
        qCWarning(lcGame) << "the player row template does not make a PlayerEntry";
        return;
    }
    row->InitNewPlayerEntry();
    startSnap();
    playerEntryList.append(row);
}

void PlayerScreenManager::SavePlayerList()
{
    auto list = std::make_shared<QList<PlayerPtr>>();
    for (const auto &row : std::as_const(playerEntryList))
        if (row && !row->hasBeenDelete && row->thisPlayer)
            list->append(row->thisPlayer);
    GameData::setPlayerList(list);
    GameData::SavePlayers();
}

void PlayerScreenManager::DeletePlayerEntry(PlayerEntry *entry)
{
    playerEntryList.removeAll(QPointer<PlayerEntry>(entry));
}

void PlayerScreenManager::UpdateAvatar(PlayerEntry *entry)
{
    for (const auto &row : std::as_const(playerEntryList))
        if (row && row == entry)
            row->UpdateAvatar(entry->thisPlayer);
    SavePlayerList();
}

void PlayerScreenManager::OpenSelectAvatarPanel(PlayerEntry *entry)
{
    if (selectAvatarCanvas) {
        Platform::current().tweens().opacity(selectAvatarCanvas, 1.0, 0.1);
        // The canvas only carries the picker: its controls take taps once the
        // picker's own panel does, at the end of its fade-in. The canvas itself
        // never holds touches (the layout says so), so the list beneath works
        // again when the picker closes.
        selectAvatarCanvas->setInteractive(true);
        selectAvatarCanvas->setCatchesTouches(true);
    }
    if (selectAvatarManager)
        selectAvatarManager->ShowPanel(entry);
}

void PlayerScreenManager::GoToLevel()
{
    SavePlayerList();
    const auto players = GameData::PlayerList();
    if (!players || players->size() < MinimumPlayers) {
        ShowWarningPanel(QStringLiteral("player"));
        return;
    }
    const bool genderMissing = std::any_of(players->begin(), players->end(),
                                           [](const PlayerPtr &p) { return p->gender.isEmpty(); });
    if (genderMissing && !genderWarningHasBeenShown) {
        ShowWarningPanel(QStringLiteral("gender"));
        return;
    }
    auto &screens = Platform::current().screens();
    if (screens.currentName() == QLatin1String("Player_New"))
        screens.open(QStringLiteral("Level"));
    else
        HideCanvas();
}

void PlayerScreenManager::ShowWarningPanel(const QString &type)
{
    if (!warningPanelGroup)
        return;
    QString text;
    if (type == QLatin1String("gender")) {
        text = Special::GetLocText(QStringLiteral("Player/gender warning"));
        if (!genderWarningHasBeenShown) {
            genderWarningHasBeenShown = true;
            emit genderWarningHasBeenShownChanged();
        }
    } else if (type == QLatin1String("player")) {
        // The message names how many players are still missing.
        text = Special::GetLocText(QStringLiteral("Player/not enough player"), std::max(1, PlayersStillNeeded()));
    }
    setWarningText(text);
    warningPanelGroup->openInteractive(0.1);
}

void PlayerScreenManager::CloseWarningPanel()
{
    if (warningPanelGroup)
        warningPanelGroup->hideAtOnce();
}

void PlayerScreenManager::OpenLanguageSelectionPanel()
{
    if (!languageSelectionPanel)
        return;
    auto *panel = LanguageSelectionPanelManager::of(languageSelectionPanel);
    if (!panel) {
        qCWarning(lcGame) << "the language panel has no LanguageSelectionPanelManager";
        return;
    }
    panel->ShowPanel();
}

void PlayerScreenManager::SetupFlagImage()
{
    const QString name = Special::GetLocText(QStringLiteral("Settings/flagname"));
    const QUrl flag(Platform::current().pictures().resource(QStringLiteral("Flags/") + name).source);
    if (flag != m_flagSource) {
        m_flagSource = flag;
        emit flagSourceChanged();
    }
}

void PlayerScreenManager::setWarningText(const QString &text)
{
    if (text == m_warningText)
        return;
    m_warningText = text;
    emit warningTextChanged();
}

void PlayerScreenManager::setOffersEditorAndLanguage(bool on)
{
    if (on == m_offersEditorAndLanguage)
        return;
    m_offersEditorAndLanguage = on;
    emit offersEditorAndLanguageChanged();
}

int PlayerScreenManager::PlayersStillNeeded() const
{
    const auto players = GameData::PlayerList();
    return std::max(0, MinimumPlayers - int(players ? players->size() : 0));
}

int PlayerScreenManager::FirstFreeAvatar() const
{
    const auto avatars = GameData::AvatarList();
    const int count = avatars ? int(avatars->size()) : 0;
    if (count == 0)
        return 0;
    QList<int> worn(count, 0);
    for (const auto &row : playerEntryList)
        if (row && !row->hasBeenDelete && row->thisPlayer && row->thisPlayer->iavatar >= 0
            && row->thisPlayer->iavatar < count)
            ++worn[row->thisPlayer->iavatar];
    return int(std::min_element(worn.cbegin(), worn.cend()) - worn.cbegin());
}

void PlayerScreenManager::OpenCustomChallenge()
{
    if (!canvasOwnQuestion) {
        qCInfo(lcGame) << "the layout gives no own-question editor template";
        return;
    }
    ui::instantiate(canvasOwnQuestion, this);
}

void PlayerScreenManager::Rate()
{
    Special::RateUs();
}

void PlayerScreenManager::Contact()
{
    SpecialHelper::ContactUs::ContactDev();
}

void PlayerScreenManager::OpenInGame()
{
    // The layout hides the own-question and language buttons on this.
    setOffersEditorAndLanguage(false);
    playerEntryList = {};
    if (playerParent) {
        // Rows that were deleted and only hidden go too.
        const auto children = playerParent->childItems();
        for (auto *child : children)
            ui::removeObject(child);
    }
    const auto players = GameData::PlayerList();
    if (!players)
        return;
    const QList<PlayerPtr> copy = *players;
    m_loadingList = true;
    for (const auto &p : copy)
        InitPlayerElement(p);
    m_loadingList = false;
    ScrollToTop();
}

void PlayerScreenManager::ShowCanvas()
{
    if (thisCanvas)
        thisCanvas->fadeIn(0.1);
}

void PlayerScreenManager::HideCanvas()
{
    if (Platform::current().screens().currentName() == QLatin1String("Gameplay"))
        SavePlayerList();
    if (thisCanvas)
        thisCanvas->fadeOut(0.1);
}

void PlayerScreenManager::Snaping()
{
    startSnap();
}

void PlayerScreenManager::SetupAllPanelAtStart()
{
    if (languageSelectionPanel)
        languageSelectionPanel->hideAtOnce();
    if (selectAvatarCanvas)
        selectAvatarCanvas->hideAtOnce();
    if (warningPanelGroup)
        warningPanelGroup->hideAtOnce();
}

void PlayerScreenManager::startSnap()
{
    routine::launch(ieSnaping());
}

routine::Task PlayerScreenManager::ieSnaping()
{
    // One frame, so the layout has placed the new row.
    co_await routine::nextFrame(this);
    SnapToBottom();
}

namespace {
// Lays out a positioner holder (Column) now rather than at the next polish.
void layOut(QQuickItem *holder)
{
    if (holder && holder->metaObject()->indexOfMethod("forceLayout()") >= 0)
        QMetaObject::invokeMethod(holder, "forceLayout");
}
}  // namespace

void PlayerScreenManager::SnapToBottom()
{
    if (!rectPlayerContainer || !playerParent || !scrollArea)
        return;
    layOut(playerParent);
    UpdateScrollAreaHeight();
    const double C = rectPlayerContainer->height();
    const double L = playerParent->height();
    // The viewport scrolls its content; moving the content up by L - C shows
    // the bottom of the list.
    if (L > C)
        ui::setProperty(scrollArea, "contentY", L - C);
}

void PlayerScreenManager::ScrollToTop()
{
    if (scrollArea)
        ui::setProperty(scrollArea, "contentY", 0.0);
}

void PlayerScreenManager::UpdateScrollAreaHeight()
{
    if (!rectPlayerContainer || !playerParent || !scrollArea)
        return;
    const double height = std::min(rectPlayerContainer->height(), playerParent->height());
    scrollArea->setHeight(height);
    // A list that got shorter (a row deleted) never leaves the viewport
    // scrolled past its end.
    const double maxY = std::max(0.0, playerParent->height() - height);
    if (scrollArea->property("contentY").toDouble() > maxY)
        ui::setProperty(scrollArea, "contentY", maxY);
}

void PlayerScreenManager::watchHeights()
{
    // The viewport's height follows the two heights whenever either changes,
    // which is every frame in which it could change, without ticking the
    // clock while nothing moves.
    for (auto *item : {rectPlayerContainer.data(), playerParent.data()})
        if (item)
            m_heightWatch << connect(item, &QQuickItem::heightChanged, this,
                                     &PlayerScreenManager::UpdateScrollAreaHeight);
    UpdateScrollAreaHeight();
}
