#include "PlayerPartnerPanelManager.h"
#include "GameData.h"

PlayerPartnerPanelManager::PlayerPartnerPanelManager(QQuickItem *parent) : ScreenComponent(parent) {}

void PlayerPartnerPanelManager::ShowPanel(::PlayerEntry *entry, const QList<::PlayerEntry *> &others)
{
    PlayerEntry = entry;
    const PlayerPtr partner = entry ? GameData::PartnerOf(entry->thisPlayer) : nullptr;
    QList<PartnerChoice> offered;
    for (auto *other : others)
        offered.append({other, partner && other->thisPlayer == partner});
    m_choices.setRows(offered);
    emit openedForChanged();
    thisGroup->fadeIn(0.2);
}

void PlayerPartnerPanelManager::Choose(int row)
{
    if (row >= 0 && row < m_choices.size() && PlayerEntry)
        emit chosen(PlayerEntry, m_choices.at(row).entry);
    ClosePanel();
}

void PlayerPartnerPanelManager::ChooseNone()
{
    if (PlayerEntry)
        emit chosen(PlayerEntry, nullptr);
    ClosePanel();
}

void PlayerPartnerPanelManager::ClosePanel()
{
    thisGroup->fadeOut(0.2);
}

QString PlayerPartnerPanelManager::playerName() const
{
    return PlayerEntry ? PlayerEntry->playerName() : QString();
}

bool PlayerPartnerPanelManager::hasPartner() const
{
    return PlayerEntry && GameData::PartnerOf(PlayerEntry->thisPlayer);
}
