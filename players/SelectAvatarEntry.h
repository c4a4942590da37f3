#pragma once
// One avatar cell of the avatar picker: the avatar table position it stands
// for, a check mark shown while it is the marked cell, and a cover shown
// over it otherwise.
#include "PanelGroup.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class SelectAvatarEntry : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *checkSymbol MEMBER checkSymbol NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *block MEMBER block NOTIFY referencesChanged)
    // The cell's tap control.
    Q_PROPERTY(QQuickItem *button MEMBER button NOTIFY referencesChanged)
    Q_PROPERTY(bool isSelected READ selected NOTIFY isSelectedChanged)
    // The avatar's picture and disc colour, set from the avatar table.
    Q_PROPERTY(QString picture MEMBER picture NOTIFY referencesChanged)
    Q_PROPERTY(QColor discColor MEMBER discColor NOTIFY referencesChanged)
public:
    explicit SelectAvatarEntry(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    int index = 0;
    QPointer<PanelGroup> checkSymbol;
    QPointer<PanelGroup> block;
    QPointer<QQuickItem> button;
    bool isSelected = false;
    QString picture;
    QColor discColor;

    void Check(int selectedIndex);
    void SelectThisAvatar();
    bool selected() const { return isSelected; }

signals:
    void referencesChanged();
    void isSelectedChanged();

protected:
    void created() override;
};
