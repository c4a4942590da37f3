#pragma once
// The avatar picker: a panel over the player list with one cell per avatar of
// the avatar table. It marks the player's current avatar, lets the user mark
// another, and on submit writes the choice into the player and saves.
#include "PanelGroup.h"
#include "ScreenComponent.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class PlayerEntry;
class SelectAvatarEntry;

class PlayerAvatarPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *closeButton MEMBER closeButton NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *submitButton MEMBER submitButton NOTIFY referencesChanged)
    // The cells are copied from this template into the holder, one per
    // avatar of the table, each with its table position as `index`.
    Q_PROPERTY(QQmlComponent *selectAvatarEntry MEMBER selectAvatarEntry NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *avatarHolder MEMBER avatarHolder NOTIFY referencesChanged)
    Q_PROPERTY(int selectedIndex MEMBER selectedIndex NOTIFY selectedIndexChanged)
    // The name of the player the panel was opened for, for the layout's title.
    Q_PROPERTY(QString playerName READ playerName NOTIFY selectedIndexChanged)
public:
    explicit PlayerAvatarPanelManager(QQuickItem *parent = nullptr);
    ~PlayerAvatarPanelManager() override;

    static inline QPointer<PlayerAvatarPanelManager> Instance;

    QPointer<PanelGroup> thisGroup;
    QList<QPointer<SelectAvatarEntry>> selectAvatarEntries;
    QPointer<QQuickItem> closeButton;
    QPointer<QQuickItem> submitButton;
    QPointer<QQmlComponent> selectAvatarEntry;
    QPointer<QQuickItem> avatarHolder;

    // The row the panel was opened for.
    QPointer<::PlayerEntry> PlayerEntry;
    int selectedIndex = 0;

    void ShowPanel(::PlayerEntry *selectedPlayer);
    void CheckSelectedAvatar(int index);
    void SelectThisAvatar(int index);
    void Submit();
    void ClosePanel();

    QString playerName() const;

signals:
    void referencesChanged();
    void selectedIndexChanged();

protected:
    void created() override;

private:
    void BuildAvatarCells();
};
