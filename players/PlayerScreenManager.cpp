#include "PlayerScreenManager.h"
#include "GameData.h"
#include "Logging.h"
#include "Platform.h"
#include "PlayersKeys.h"
#include "SpecialText.h"
#include "UsageCounters.h"

#include <algorithm>

PlayerScreenManager::PlayerScreenManager(QQuickItem *parent) : ScreenComponent(parent) {}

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
    if (selectAvatarManager)
        connect(selectAvatarManager, &PlayerAvatarPanelManager::submitted, this, &PlayerScreenManager::UpdateAvatar);
    if (partnerPanelManager)
        connect(partnerPanelManager, &PlayerPartnerPanelManager::chosen, this, &PlayerScreenManager::SetPartner);
}

void PlayerScreenManager::firstRun()
{
    // Inside the game the canvas waits hidden until the game opens it.
    if (Platform::current().screens().currentName() != QLatin1String("Player_New"))
        thisCanvas->hideAtOnce();
    SetupAllPanelAtStart();
    SetupFlagImage();
    Special::IncreaseAmountForPushTrigger(PlayersKeys::SceneOpened);
    LoadPlayerList();
}

QList<PlayerEntry *> PlayerScreenManager::playerEntryList() const
{
    QList<PlayerEntry *> out;
    for (const auto &row : m_rows.rows())
        if (!row.entry->hasBeenDelete)
            out << row.entry;
    return out;
}

void PlayerScreenManager::addRow(const PlayerPtr &player)
{
    auto *entry = new PlayerEntry(this);
    if (player)
        entry->InitPlayerEntry(player);
    else
        entry->InitNewPlayerEntry();
    connect(entry, &PlayerEntry::playerChanged, this, [this, entry] {
        m_rows.update(m_rows.indexOf(entry), [](PlayerRow &) {});
    });
    connect(entry, &PlayerEntry::faded, this, [this, entry] { removeRow(entry); });
    m_rows.append({entry});
}

void PlayerScreenManager::removeRow(PlayerEntry *entry)
{
    m_rows.removeAt(m_rows.indexOf(entry));
    entry->deleteLater();
}

void PlayerScreenManager::clearRows()
{
    for (const auto &row : m_rows.rows())
        row.entry->deleteLater();
    m_rows.setRows({});
}

void PlayerScreenManager::refreshRows()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.update(i, [](PlayerRow &) {});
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
    emit scrollToTop();
}

void PlayerScreenManager::InitPlayerElement(const PlayerPtr &player)
{
    // A list that is being loaded opens at its first player: only a row
    // added later scrolls the list to its bottom.
    if (!m_loadingList)
        startSnap();
    addRow(player);
}

void PlayerScreenManager::InitNewPlayerElement()
{
    // The row starts a snap of its own too.
    addRow(nullptr);
    startSnap();
}

void PlayerScreenManager::SavePlayerList()
{
    auto list = std::make_shared<QList<PlayerPtr>>();
    for (auto *entry : playerEntryList())
        if (entry->thisPlayer)
            list->append(entry->thisPlayer);
    GameData::setPlayerList(list);
    GameData::SavePlayers();
}

void PlayerScreenManager::DeletePlayerEntry(PlayerEntry *entry)
{
    // The row itself is marked deleted: it no longer counts, and it leaves
    // the model once its fade ends.
    if (entry && GameData::PartnerOf(entry->thisPlayer)) {
        GameData::SetPartner(entry->thisPlayer, nullptr);
        refreshRows();
    }
}

void PlayerScreenManager::UpdateAvatar(PlayerEntry *entry)
{
    if (entry && m_rows.indexOf(entry) >= 0)
        entry->UpdateAvatar(entry->thisPlayer);
    SavePlayerList();
}

void PlayerScreenManager::OpenSelectAvatarPanel(PlayerEntry *entry)
{
    // The canvas only carries the picker: its controls take taps once the
    // picker's own panel does, at the end of its fade-in. The canvas itself
    // never holds touches (the layout says so), so the list beneath works
    // again when the picker closes.
    selectAvatarCanvas->setFlags(true, true);
    selectAvatarCanvas->fadeIn(0.1);
    if (selectAvatarManager)
        selectAvatarManager->ShowPanel(entry);
}

void PlayerScreenManager::OpenPartnerPanel(PlayerEntry *entry)
{
    if (!partnerPanelManager || !entry || entry->hasBeenDelete)
        return;
    QList<PlayerEntry *> others = playerEntryList();
    others.removeAll(entry);
    partnerPanelManager->ShowPanel(entry, others);
}

void PlayerScreenManager::SetPartner(PlayerEntry *entry, PlayerEntry *partner)
{
    if (!entry || entry->hasBeenDelete || (partner && partner->hasBeenDelete))
        return;
    GameData::SetPartner(entry->thisPlayer, partner ? partner->thisPlayer : nullptr);
    SavePlayerList();
    refreshRows();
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
    warningPanelGroup->hideAtOnce();
}

void PlayerScreenManager::OpenLanguageSelectionPanel()
{
    if (!languagePanel) {
        qCWarning(lcGame) << "the player list has no language panel";
        return;
    }
    languagePanel->ShowPanel();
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
    for (auto *entry : playerEntryList())
        if (entry->thisPlayer && entry->thisPlayer->iavatar >= 0 && entry->thisPlayer->iavatar < count)
            ++worn[entry->thisPlayer->iavatar];
    return int(std::min_element(worn.cbegin(), worn.cend()) - worn.cbegin());
}

void PlayerScreenManager::OpenCustomChallenge()
{
    emit ownQuestionEditorWanted();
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
    if (!m_inGame) {
        m_inGame = true;
        emit inGameChanged();
    }
    // Rows of deleted players still fading go too.
    clearRows();
    const auto players = GameData::PlayerList();
    if (!players)
        return;
    const QList<PlayerPtr> copy = *players;
    m_loadingList = true;
    for (const auto &p : copy)
        InitPlayerElement(p);
    m_loadingList = false;
    emit scrollToTop();
}

void PlayerScreenManager::ShowCanvas()
{
    thisCanvas->fadeIn(0.1);
}

void PlayerScreenManager::HideCanvas()
{
    if (Platform::current().screens().currentName() == QLatin1String("Gameplay"))
        SavePlayerList();
    thisCanvas->fadeOut(0.1);
}

void PlayerScreenManager::Snaping()
{
    startSnap();
}

void PlayerScreenManager::SetupAllPanelAtStart()
{
    if (languagePanel && languagePanel->thisGroup)
        languagePanel->thisGroup->hideAtOnce();
    selectAvatarCanvas->hideAtOnce();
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
    emit snapToBottom();
}
