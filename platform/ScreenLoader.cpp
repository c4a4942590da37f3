#include "ScreenLoader.h"
#include "Clock.h"
#include "Logging.h"
#include "Platform.h"
#include "Screen.h"
#include "ScreenComponent.h"
#include "Ui.h"
#include "BackKey.h"
#include "ScreenCover.h"

#include <QQmlComponent>
#include <QQmlEngine>

ScreenLoader::ScreenLoader(QObject *parent) : QObject(parent) {}

void ScreenLoader::registerScreen(const QString &name, const QUrl &qml, const QString &path)
{
    m_screens.insert(name, Entry{qml, path});
}

void ScreenLoader::attach(QQmlEngine *engine, QQuickItem *host, QQuickItem *persistentLayer)
{
    m_engine = engine;
    m_host = host;
    m_persistent = persistentLayer;
    // Made a sibling of the host where possible, so that it can be stacked above it.
    if (host && !m_cover)
        m_cover = new ScreenCover(host->parentItem() ? host->parentItem() : host);
}

void ScreenLoader::registerAlias(const QString &alias, const QString &name)
{
    m_aliases.insert(alias, name);
}

// Registered names win over aliases, and aliases over paths; an empty result means nothing
// matched.
QString ScreenLoader::resolve(const QString &nameOrPath) const
{
    if (m_screens.contains(nameOrPath))
        return nameOrPath;
    if (const QString name = m_aliases.value(nameOrPath); m_screens.contains(name))
        return name;
    for (auto it = m_screens.begin(); it != m_screens.end(); ++it)
        if (!it->path.isEmpty() && it->path == nameOrPath)
            return it.key();
    return {};
}

void ScreenLoader::retireCurrent()
{
    if (!m_current)
        return;
    ui::removeObject(m_current);
    m_current = nullptr;
}

void ScreenLoader::open(const QString &nameOrPath)
{
    if (resolve(nameOrPath).isEmpty()) {
        qCWarning(lcScreens) << "no screen of that name is built:" << nameOrPath << "- staying on" << m_currentName;
        return;
    }
    if (m_current && m_cover)
        m_cover->cover(m_host);
    retireCurrent();
    auto &clock = Platform::current().clock();
    if (m_pendingOpen)
        clock.cancel(m_pendingOpen);
    m_pendingOpen = clock.callNextFrame([this, nameOrPath] {
        m_pendingOpen = 0;
        openNow(nameOrPath);
    }, this);
}

bool ScreenLoader::openNow(const QString &nameOrPath)
{
    const QString name = resolve(nameOrPath);
    if (name.isEmpty() || !m_engine || !m_host) {
        qCWarning(lcScreens) << "no screen of that name is built:" << nameOrPath << "- staying on" << m_currentName;
        if (m_cover)
            m_cover->reveal();
        return false;
    }
    QQmlComponent component(m_engine, m_screens.value(name).qml);
    QObject *obj = component.beginCreate(m_engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(obj);
    if (!item) {
        // A layout that does not load is a fault of the build; the screen
        // shown so far stays, unless open() has retired it already.
        qCWarning(lcScreens) << "screen" << name << "failed to load:" << component.errorString();
        delete obj;
        if (m_cover)
            m_cover->reveal();
        return false;
    }
    retireCurrent();
    item->setParentItem(m_host);
    item->setParent(m_host);
    component.completeCreate();
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    m_current = item;
    m_currentName = name;
    qCInfo(lcScreens) << "screen opened:" << name;
    startComponents(item, false);
    if (auto *screen = qobject_cast<Screen *>(item))
        screen->setComponentsStarted();
    if (m_cover)
        m_cover->reveal();
    emit screenOpened(name);
    return true;
}

bool ScreenLoader::goBack()
{
    return BackKey::press(m_persistent) || BackKey::press(m_current);
}

bool ScreenLoader::makeKept(const QUrl &layout)
{
    if (!m_engine || !m_persistent) {
        qCWarning(lcScreens) << "no window to keep" << layout << "in";
        return false;
    }
    QQmlComponent component(m_engine, layout);
    QObject *obj = component.beginCreate(m_engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(obj);
    if (!item) {
        qCWarning(lcScreens) << layout << "failed to load:" << component.errorString();
        delete obj;
        return false;
    }
    item->setParentItem(m_persistent);
    item->setParent(m_persistent);
    component.completeCreate();
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    startComponents(item, true);
    return true;
}

void ScreenLoader::keepAcrossScreens(QQuickItem *item)
{
    if (!item || !m_persistent)
        return;
    // Both parents move, otherwise the item would still be deleted with its old owner.
    item->setParentItem(m_persistent);
    item->setParent(m_persistent);
}
