#pragma once
// One category tile: shows the category's colour, picture, name and
// description, dims itself while the category is not selected, and switches
// the selection on a tap (or opens the content warning, through the screen).
// What the tile shows is bound in QML to the properties below; the layout's
// references (bg, title, ...) name the items that show it.
#include "Category.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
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
    // The inks the layout offers for text on the category colour, and the
    // opaque colour that a translucent category colour is drawn over.
    Q_PROPERTY(QColor lightInk READ lightInk WRITE setLightInk NOTIFY inkChanged)
    Q_PROPERTY(QColor darkInk READ darkInk WRITE setDarkInk NOTIFY inkChanged)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor NOTIFY inkChanged)

    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY categoryChanged)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryChanged)
    Q_PROPERTY(QString categoryDescription READ categoryDescription NOTIFY categoryChanged)
    Q_PROPERTY(QColor categoryColor READ categoryColor NOTIFY categoryChanged)
    Q_PROPERTY(QUrl categoryPicture READ categoryPicture NOTIFY categoryChanged)
    // Text colour on the category colour, and the black laid over the colour
    // when neither ink would read on it (transparent otherwise).
    Q_PROPERTY(QColor inkColor READ inkColor NOTIFY inkChanged)
    Q_PROPERTY(QColor shadeColor READ shadeColor NOTIFY inkChanged)

    Q_PROPERTY(bool isSelect READ isSelect NOTIFY selectionChanged)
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
    QString categoryName() const;
    QString categoryDescription() const;
    QColor categoryColor() const;
    QUrl categoryPicture() const;
    QColor inkColor() const { return m_ink; }
    QColor shadeColor() const { return m_shade; }
    QString accessibleLabel() const;

    QColor lightInk() const { return m_lightInk; }
    void setLightInk(const QColor &colour);
    QColor darkInk() const { return m_darkInk; }
    void setDarkInk(const QColor &colour);
    QColor baseColor() const { return m_baseColor; }
    void setBaseColor(const QColor &colour);

    void Init(const CategoryPtr &cat);
    void ClickOnCat();
    void ForceSelect(bool select);
    static bool IsInSelectedList(const CategoryPtr &cat);

signals:
    void referencesChanged();
    void categoryChanged();
    void inkChanged();
    void selectionChanged();

private:
    void setSelect(bool select);
    void tweenCover();
    void chooseInk();

    bool m_isSelect = false;
    QColor m_lightInk = Qt::white;
    QColor m_darkInk = Qt::black;
    QColor m_baseColor = Qt::black;
    QColor m_ink = Qt::white;
    QColor m_shade = QColor(0, 0, 0, 0);
};
