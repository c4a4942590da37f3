#pragma once
// The partner picker: a panel over the player list that offers the other
// players as the partner of one row's player, and "no partner". A choice is
// handed to the screen that opened it (`chosen`), which marks both ways.
#include "PanelState.h"
#include "PlayerEntry.h"
#include "RowModel.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// One player offered as a partner; `isPartner` while they are the row's partner.
struct PartnerChoice {
    PlayerEntry *entry = nullptr;
    bool isPartner = false;

    static auto roles()
    {
        return std::tuple{RowModel::role("entry", [](const PartnerChoice &c) { return c.entry; }),
                          RowModel::role("strname", [](const PartnerChoice &c) { return c.entry->playerName(); }),
                          RowModel::role("avatarSprite", [](const PartnerChoice &c) { return c.entry->avatarSource(); }),
                          RowModel::role("avatarBgColor", [](const PartnerChoice &c) { return c.entry->avatarColor(); }),
                          RowModel::role("isPartner", &PartnerChoice::isPartner)};
    }
};

class PartnerChoices : public RowList<PartnerChoice> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using RowList::RowList;
};

class PlayerPartnerPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelState *thisGroup READ groupState CONSTANT)
    Q_PROPERTY(PartnerChoices *choices READ choices CONSTANT)
    // The name of the player the panel was opened for, and whether they have
    // a partner now.
    Q_PROPERTY(QString playerName READ playerName NOTIFY openedForChanged)
    Q_PROPERTY(bool hasPartner READ hasPartner NOTIFY openedForChanged)
public:
    explicit PlayerPartnerPanelManager(QQuickItem *parent = nullptr);

    PanelState *const thisGroup = new PanelState(PanelState::Start::Hidden, this);
    // The row the panel was opened for.
    QPointer<::PlayerEntry> PlayerEntry;

    // Opens the panel for `entry`, offering `others` in their order.
    void ShowPanel(::PlayerEntry *entry, const QList<::PlayerEntry *> &others);
    // The offered player at `row` becomes the partner; then the panel closes.
    Q_INVOKABLE void Choose(int row);
    // The row's player has no partner; then the panel closes.
    Q_INVOKABLE void ChooseNone();
    Q_INVOKABLE void ClosePanel();

    PanelState *groupState() const { return thisGroup; }
    PartnerChoices *choices() { return &m_choices; }
    QString playerName() const;
    bool hasPartner() const;

signals:
    void openedForChanged();
    // `partner` null: none.
    void chosen(::PlayerEntry *entry, ::PlayerEntry *partner);

private:
    PartnerChoices m_choices{this};
};
