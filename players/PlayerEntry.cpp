#include "PlayerEntry.h"
#include "GameData.h"
#include "Logging.h"
#include "Platform.h"
#include "PlayerScreenManager.h"
#include "Ui.h"

#include <QPointer>

PlayerEntry::PlayerEntry(QQuickItem *parent) : ScreenComponent(parent) {}

void PlayerEntry::created()
{
    ui::onClick(deleteBtn, [this] { DeleteThisElement(); });
}

void PlayerEntry::bindRowButtons()
{
    // A name typed but not yet confirmed counts as confirmed when another
    // control of its row is pressed, rather than being saved as "".
    ui::onClick(selectAvatarBtn, [this] {
        CommitTypedName();
        if (auto *screen = PlayerScreenManager::instance.data())
            screen->OpenSelectAvatarPanel(this);
    });
    ui::onClick(selectGenderBtn, [this] {
        CommitTypedName();
        SelectGender();
    });
}

void PlayerEntry::CommitTypedName()
{
    if (hasBeenDelete || !nameInputField || !nameEditable())
        return;
    if (!nameInputField->property("text").toString().trimmed().isEmpty())
        CheckNameLength(nameInputField);
}

void PlayerEntry::InitNewPlayerEntry()
{
    if (auto *screen = PlayerScreenManager::instance.data())
        screen->startSnap();
    bindRowButtons();
    auto player = std::make_shared<ZibClass::Player>();
    // A new player gets an avatar nobody wears yet, so new rows tell apart.
    player->iavatar = PlayerScreenManager::instance ? PlayerScreenManager::instance->FirstFreeAvatar() : 0;
    player->gender = QString();
    player->strname = QStringLiteral("");
    thisPlayer = player;
    UpdateAvatar(player);
    SetupGenderSign(player);
    if (nameInputField)
        nameInputField->forceActiveFocus();
    ui::onEditingFinished(nameInputField, [this] { CheckNameLength(nameInputField); });
    emit playerChanged();
}

void PlayerEntry::InitPlayerEntry(const PlayerPtr &player)
{
    bindRowButtons();
    thisPlayer = player;
    if (nameInputField)
        ui::setProperty(nameInputField, "text", player->strname);
    SetInputInteractableFalse();
    UpdateAvatar(player);
    SetupGenderSign(player);
    emit playerChanged();
}

void PlayerEntry::CheckNameLength(QQuickItem *field)
{
    // The field also ends editing when it loses the focus after its name was
    // accepted or its row was deleted; those ends change nothing.
    if (hasBeenDelete || !field || !nameEditable())
        return;
    // Blanks around a name are not part of it; a name of blanks is no name.
    const QString text = field->property("text").toString().trimmed();
    if (text.isEmpty()) {
        DeleteThisElement();
        return;
    }
    if (text != field->property("text").toString())
        ui::setProperty(field, "text", text);
    thisPlayer->strname = text;
    if (auto *screen = PlayerScreenManager::instance.data())
        screen->SavePlayerList();
    emit playerChanged();
    QPointer<PlayerEntry> self(this);
    Platform::current().clock().callAfter(0.1, [self] {
        if (self && self->isLive())
            self->SetInputInteractableFalse();
    }, this);
}

void PlayerEntry::SetInputInteractableFalse()
{
    // The layout makes the field read-only and not interactive from this.
    if (m_nameEditable) {
        m_nameEditable = false;
        emit nameEditableChanged();
    }
    if (nameInputField)
        nameInputField->setFocus(false);
    // The background and the shown text stay readable but take no touches.
    for (auto *item : {nameInputImg.data(), nameText.data()}) {
        if (!item)
            continue;
        item->setAcceptedMouseButtons(Qt::NoButton);
        item->setAcceptTouchEvents(false);
    }
}

void PlayerEntry::SelectGender()
{
    if (!thisPlayer)
        return;
    if (thisPlayer->gender.isEmpty())
        thisPlayer->gender = QStringLiteral("W");
    else if (thisPlayer->gender == QLatin1String("M"))
        thisPlayer->gender = QStringLiteral("W");
    else
        thisPlayer->gender = QStringLiteral("M");
    SetupGenderSign(thisPlayer);
    if (auto *screen = PlayerScreenManager::instance.data())
        screen->SavePlayerList();
}

void PlayerEntry::SetupGenderSign(const PlayerPtr &player)
{
    if (!player)
        return;
    QUrl sign;
    if (player->gender.isEmpty())
        sign = nullSprite;
    else if (player->gender == QLatin1String("M"))
        sign = maleSprite;
    else
        sign = femaleSprite;
    if (sign != m_genderSource) {
        m_genderSource = sign;
        emit genderSourceChanged();
    }
    emit playerChanged();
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
        emit avatarChanged();
    }
}

void PlayerEntry::DeleteThisElement()
{
    if (hasBeenDelete)
        return;
    hasBeenDelete = true;
    emit playerChanged();
    if (auto *screen = PlayerScreenManager::instance.data()) {
        screen->DeletePlayerEntry(this);
        screen->SavePlayerList();
    }
    QPointer<PlayerEntry> self(this);
    auto hide = [self] {
        if (self)
            self->setVisible(false);
    };
    if (thisGroup)
        Platform::current().tweens().opacity(thisGroup, 0.0, 0.1, hide);
    else
        hide();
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
