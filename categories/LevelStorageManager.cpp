/*
 * Keeps one row's tiles and deals its categories out to them. QML fills levelObjects.levelElements
 * through the list property's static callbacks, and the other methods read it back through
 * tiles(), so the template's tiles must be in place before SetupCatInStorage() runs.
 */
#include "LevelStorageManager.h"
#include "LevelElement.h"

LevelStorageManager::LevelStorageManager(QQuickItem *parent) : ScreenComponent(parent) {}

QList<LevelElement *> LevelStorageManager::tiles() const
{
    QList<LevelElement *> out;
    // The cast yields null for destroyed tiles and other object types, so those are left out.
    for (const auto &e : levelObjects.levelElements)
        if (auto *tile = qobject_cast<LevelElement *>(e.data()))
            out.push_back(tile);
    return out;
}

void LevelStorageManager::SetupCatInStorage(const QList<CategoryPtr> &catList)
{
    const auto rowTiles = tiles();
    // A row whose template has another number of tiles keeps its template look.
    if (catList.size() != rowTiles.size())
        return;
    catInStorage = catList;
    for (qsizetype k = 0; k < catList.size(); ++k)
        rowTiles[k]->Init(catList[k]);
}

void LevelStorageManager::setLocalPosition(const QVector3D &position)
{
    if (position == m_localPosition)
        return;
    m_localPosition = position;
    emit localPositionChanged();
}

QQmlListProperty<LevelElement> LevelStorageManager::levelElementsProperty()
{
    // The list carries this row as its object, which is how the static callbacks find their
    // storage.
    return QQmlListProperty<LevelElement>(this, nullptr, &appendElement, &elementCount, &elementAt, &clearElements);
}

void LevelStorageManager::appendElement(QQmlListProperty<LevelElement> *list, LevelElement *element)
{
    static_cast<LevelStorageManager *>(list->object)->levelObjects.levelElements.push_back(element);
}

qsizetype LevelStorageManager::elementCount(QQmlListProperty<LevelElement> *list)
{
    // Counts destroyed entries too, so it can exceed tiles().size().
    return static_cast<LevelStorageManager *>(list->object)->levelObjects.levelElements.size();
}

LevelElement *LevelStorageManager::elementAt(QQmlListProperty<LevelElement> *list, qsizetype index)
{
    // value() gives a null pointer for an index out of range, so the result is then nullptr.
    return qobject_cast<LevelElement *>(
        static_cast<LevelStorageManager *>(list->object)->levelObjects.levelElements.value(index).data());
}

void LevelStorageManager::clearElements(QQmlListProperty<LevelElement> *list)
{
    // Drops the references only; the tiles themselves are not deleted.
    static_cast<LevelStorageManager *>(list->object)->levelObjects.levelElements.clear();
}
