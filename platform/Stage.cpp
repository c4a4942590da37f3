#include "Stage.h"
#include "GroupAccessible.h"
#include "Platform.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <mutex>

namespace {

QAccessibleInterface *stageAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Stage"))
        if (auto *stage = qobject_cast<Stage *>(object))
            return new GroupAccessible(stage);
    return nullptr;
}

}  // namespace

Stage::Stage(QQuickItem *parent) : QQuickItem(parent)
{
    static std::once_flag factory;
    std::call_once(factory, [] { QAccessible::installFactory(stageAccessibleFactory); });
}

void Stage::componentComplete()
{
    QQuickItem::componentComplete();
    // Reading an Accessible property creates Qt Quick's record of the item,
    // which puts the stage in the tree as a node of its own.
    if (QQmlContext *context = qmlContext(this))
        QQmlProperty(this, QStringLiteral("Accessible.role"), context).read();
    if (Platform::exists())
        Platform::current().screens().attach(qmlEngine(this), m_host, m_persistent);
}
