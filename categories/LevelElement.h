#pragma once
// One category tile: shows the category's colour, picture, name and
// description, dims itself while the category is not selected, and switches
// the selection on a tap (or opens the content warning, through the screen).
#include "Category.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "PanelGroup.h"

class LevelElement : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *bg MEMBER bg NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *gradient MEMBER gradient NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *icon MEMBER icon NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *title MEMBER title NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *description MEMBER description NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *notSelectedGroup MEMBER notSelectedGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *selectedArea MEMBER selectedArea NOTIFY referencesChanged)
    Q_PROPERTY(bool isSelect READ isSelect NOTIFY selectionChanged)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY selectionChanged)
    // What a screen reader says for the tile: its name and whether it is on.
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY selectionChanged)
public:
    explicit LevelElement(QQuickItem *parent = nullptr);

    QQuickItem *bg = nullptr;
    QQuickItem *gradient = nullptr;
    QQuickItem *icon = nullptr;
    QQuickItem *title = nullptr;
    QQuickItem *description = nullptr;
    PanelGroup *notSelectedGroup = nullptr;
    QQuickItem *selectedArea = nullptr;

    // The category shown; null until Init.
    CategoryPtr Cat;

    bool isSelect() const { return m_isSelect; }
    bool hasCategory() const { return Cat != nullptr; }
    QString accessibleLabel() const;

    void Init(const CategoryPtr &cat);
    void ClickOnCat();
    void ForceSelect(bool select);
    static bool IsInSelectedList(const CategoryPtr &cat);

signals:
    void referencesChanged();
    void selectionChanged();

private:
    void setSelect(bool select);
    void tweenCover();

    bool m_isSelect = false;
};
