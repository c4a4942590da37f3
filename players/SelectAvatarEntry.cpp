#include "SelectAvatarEntry.h"
#include "PlayerAvatarPanelManager.h"

SelectAvatarEntry::SelectAvatarEntry(int index, const QUrl &picture, const QColor &disc, PlayerAvatarPanelManager *panel)
    : QObject(panel), index(index), picture(picture), discColor(disc), m_panel(panel)
{
}

void SelectAvatarEntry::Check(int selectedIndex)
{
    const bool was = isSelected;
    isSelected = (index == selectedIndex);
    if (was != isSelected)
        emit isSelectedChanged();
}

void SelectAvatarEntry::SelectThisAvatar()
{
    if (m_panel)
        m_panel->SelectThisAvatar(index);
}
