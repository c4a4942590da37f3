#include "PlayerEntry.h"
#include "GameData.h"
#include "Logging.h"
#include "Platform.h"
#include "PlayerScreenManager.h"
#include "SpecialText.h"

PlayerEntry::PlayerEntry(PlayerScreenManager *screen) : QObject(screen), m_screen(screen)
{
    // The end of the fade-out of a delete (the row's group stops taking taps).
    connect(&m_group, &PanelState::flagsChanged, this, [this] {
        if (hasBeenDelete && !m_group.interactive())
            emit faded();
    });
}

void PlayerEntry::InitNewPlayerEntry()
{
    if (m_screen)
        m_screen->startSnap();
    auto player = std::make_shared<ZibClass::Player>();
    // A new player gets an avatar nobody wears yet, so new rows tell apart.
    player->iavatar = m_screen ? m_screen->FirstFreeAvatar() : 0;
    player->gender = QString();
    player->strname = QStringLiteral("");
    thisPlayer = player;
    // The row layout gives the name field the text focus while the name is
    // editable, which it is from here until the name is accepted.
    UpdateAvatar(player);
    emit playerChanged();
}

void PlayerEntry::InitPlayerEntry(const PlayerPtr &player)
{
    thisPlayer = player;
    m_typedName = player ? player->strname : QString();
    SetInputInteractableFalse();
    UpdateAvatar(player);
    emit playerChanged();
}

void PlayerEntry::setTypedName(const QString &text)
{
    if (text == m_typedName)
        return;
    const bool hinted = !nameHint().isEmpty();
    m_typedName = text;
    emit typedNameChanged();
    // The word on the name's length makes the row taller or shorter again:
    // the list shows its bottom, where a new row is typed in, once more.
    if (hinted != !nameHint().isEmpty() && m_screen)
        m_screen->startSnap();
}

int PlayerEntry::charactersLeft() const
{
    return std::max(0, NameLimit - int(m_typedName.size()));
}

QString PlayerEntry::nameHint() const
{
    if (!m_nameEditable)
        return {};
    const int left = charactersLeft();
    if (left == 0)
        return Special::GetLocText(QStringLiteral("Player/name limit")).arg(NameLimit);
    if (left <= NameHintFrom)
        return Special::GetLocText(QStringLiteral("Player/name left"), left);
    return {};
}

void PlayerEntry::CommitTypedName()
{
    if (hasBeenDelete || !m_nameEditable)
        return;
    if (!m_typedName.trimmed().isEmpty())
        CheckNameLength();
}

void PlayerEntry::CheckNameLength()
{
    // The field also ends editing when it loses the focus after its name was
    // accepted or its row was deleted; those ends change nothing.
    if (hasBeenDelete || !m_nameEditable || !thisPlayer)
        return;
    // Blanks around a name are not part of it; a name of blanks is no name.
    // A longer text than the field takes (pasted, say) keeps its first characters.
    const QString text = m_typedName.trimmed().left(NameLimit);
    if (text.isEmpty()) {
        DeleteThisElement();
        return;
    }
    setTypedName(text);
    thisPlayer->strname = text;
    if (m_screen)
        m_screen->SavePlayerList();
    emit playerChanged();
    Platform::current().clock().callAfter(0.1, [this] { SetInputInteractableFalse(); }, this);
}

void PlayerEntry::SetInputInteractableFalse()
{
    // The layout shows the name as text from here and drops the field's focus.
    if (!m_nameEditable)
        return;
    m_nameEditable = false;
    emit nameEditableChanged();
    emit typedNameChanged();  // no more hint
}

void PlayerEntry::SelectGender()
{
    CommitTypedName();
    if (!thisPlayer)
        return;
    if (thisPlayer->gender.isEmpty())
        thisPlayer->gender = QStringLiteral("W");
    else if (thisPlayer->gender == QLatin1String("M"))
        thisPlayer->gender = QStringLiteral("W");
    else
        thisPlayer->gender = QStringLiteral("M");
    emit playerChanged();
    if (m_screen)
        m_screen->SavePlayerList();
}

void PlayerEntry::UpdateAvatar(const PlayerPtr &player)
{
    thisPlayer = player;
    if (!player)
        return;
    const auto avatars = GameData::AvatarList();
    const int count = avatars ? int(avatars->size()) : 0;
    // A saved index outside the table (the avatar set changed since) shows
    // the first avatar; the saved index itself is kept.
    int index = player->iavatar;
    if (index < 0 || index >= count) {
        if (count > 0)
            qCWarning(lcGame) << "avatar index" << index << "is outside the avatar table of" << count
                              << "; showing the first avatar";
        index = 0;
    }
    player->avatar = count > 0 ? avatars->at(index) : AvatarPtr();
    const auto &avatar = player->avatar;
    const QUrl source(avatar ? avatar->avatarSprite.source : QString());
    // No avatar table: the layout keeps its own disc colour.
    const QColor colour = avatar ? avatar->avatarBgColor.toQColor() : m_avatarColor;
    if (source != m_avatarSource || colour != m_avatarColor) {
        m_avatarSource = source;
        m_avatarColor = colour;
        emit playerChanged();
    }
}

void PlayerEntry::DeleteThisElement()
{
    if (hasBeenDelete)
        return;
    hasBeenDelete = true;
    emit playerChanged();
    if (m_screen) {
        m_screen->DeletePlayerEntry(this);
        m_screen->SavePlayerList();
    }
    m_group.fadeOut(0.1);
}

void PlayerEntry::OpenAvatarPicker()
{
    CommitTypedName();
    if (m_screen)
        m_screen->OpenSelectAvatarPanel(this);
}

void PlayerEntry::OpenPartnerPicker()
{
    CommitTypedName();
    if (m_screen)
        m_screen->OpenPartnerPanel(this);
}

QString PlayerEntry::playerName() const
{
    return thisPlayer ? thisPlayer->strname : QString();
}

QString PlayerEntry::genderSign() const
{
    if (!thisPlayer || thisPlayer->gender.isEmpty())
        return QString();
    return thisPlayer->gender == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("W");
}

QString PlayerEntry::partnerName() const
{
    const PlayerPtr partner = GameData::PartnerOf(thisPlayer);
    return partner ? partner->strname : QString();
}
