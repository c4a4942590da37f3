#pragma once
// One avatar cell of the avatar picker: the avatar table position it stands
// for and whether it is the marked cell (the layout shows a check mark on
// it then, and a cover over it otherwise). The picker owns its cells and
// lists them as a model (AvatarCells).
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PlayerAvatarPanelManager;

class SelectAvatarEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The avatar picker makes its cells")
    Q_PROPERTY(int index READ cellIndex CONSTANT)
    Q_PROPERTY(bool isSelected READ selected NOTIFY isSelectedChanged)
public:
    SelectAvatarEntry(int index, const QUrl &picture, const QColor &disc, PlayerAvatarPanelManager *panel);

    const int index;
    // The avatar's picture and disc colour, from the avatar table.
    const QUrl picture;
    const QColor discColor;
    bool isSelected = false;

    void Check(int selectedIndex);
    // The cell's tap: the picker marks this cell's avatar.
    Q_INVOKABLE void SelectThisAvatar();

    int cellIndex() const { return index; }
    bool selected() const { return isSelected; }

signals:
    void isSelectedChanged();

private:
    QPointer<PlayerAvatarPanelManager> m_panel;
};
