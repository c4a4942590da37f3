/*
 * Passes a tapped cell's index to the avatar picker panel, and swaps check mark and cover when
 * Check is given the marked index.
 */
#include "SelectAvatarEntry.h"
#include "PlayerAvatarPanelManager.h"
#include "Ui.h"

void SelectAvatarEntry::created()
{
    ui::onClick(button, [this] { SelectThisAvatar(); });
}

void SelectAvatarEntry::Check(int selectedIndex)
{
    const bool was = isSelected;
    isSelected = (index == selectedIndex);
    if (checkSymbol)
        checkSymbol->setOpacity(isSelected ? 1.0 : 0.0);
    if (block)
        block->setOpacity(isSelected ? 0.0 : 1.0);
    // Checking a cell again without a change of state emits nothing.
    if (was != isSelected)
        emit isSelectedChanged();
}

void SelectAvatarEntry::SelectThisAvatar()
{
    if (auto *panel = PlayerAvatarPanelManager::Instance.data())
        panel->SelectThisAvatar(index);
}
