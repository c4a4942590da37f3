#pragma once
// One row of category tiles, copied from a row template. The template lists
// its tiles left to right; the row hands its categories to them one by one.
#include "Category.h"
#include "LevelObject.h"
#include "ScreenComponent.h"

#include <QList>
#include <QQmlListProperty>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

class LevelElement;

class LevelStorageManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    // The row's tiles as the template lists them, left to right.
    Q_PROPERTY(QQmlListProperty<LevelElement> levelElements READ levelElementsProperty)
    // Position inside the block in reference units; y grows downward as it gets
    // more negative (the first row of a block sits at y = -450).
    Q_PROPERTY(QVector3D localPosition READ localPosition NOTIFY localPositionChanged)
public:
    explicit LevelStorageManager(QQuickItem *parent = nullptr);

    ZibClass::LevelObject levelObjects;
    QList<CategoryPtr> catInStorage;

    // The tiles of `levelObjects.levelElements`, left to right.
    QList<LevelElement *> tiles() const;
    void SetupCatInStorage(const QList<CategoryPtr> &catList);

    QVector3D localPosition() const { return m_localPosition; }
    void setLocalPosition(const QVector3D &position);

signals:
    void localPositionChanged();

private:
    QQmlListProperty<LevelElement> levelElementsProperty();
    static void appendElement(QQmlListProperty<LevelElement> *list, LevelElement *element);
    static qsizetype elementCount(QQmlListProperty<LevelElement> *list);
    static LevelElement *elementAt(QQmlListProperty<LevelElement> *list, qsizetype index);
    static void clearElements(QQmlListProperty<LevelElement> *list);

    QVector3D m_localPosition;
};
