#include "GameWindow.h"
#include "Logging.h"
#include "Pictures.h"
#include "Platform.h"
#include "ScreenCatalog.h"

#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>

GameWindow::GameWindow(Platform &platform, QObject *parent) : QObject(parent), m_platform(platform) {}

GameWindow::~GameWindow()
{
    if (m_window) {
        // The window dies with the engine: no event of its teardown reaches the filter.
        m_window->removeEventFilter(this);
        m_window->hide();
    }
    m_engine.reset();
}

bool GameWindow::create(int width, int height)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Qt 6.4 does not look under :/qt/qml by default; every game module lives there.
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->addImageProvider(QStringLiteral("velmo"), new PictureProvider(m_platform.pictures()));
    // The unit is known before the first binding of the window is evaluated.
    m_platform.metrics().setWindowSize(width, height);
    m_engine->setInitialProperties({{QStringLiteral("width"), width}, {QStringLiteral("height"), height}});
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Velmo/App/Main.qml")));
    if (m_engine->rootObjects().isEmpty()) {
        qCCritical(lcScreens) << "the window failed to load";
        return false;
    }
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!m_window)
        return false;
    auto &metrics = m_platform.metrics();
    auto followSize = [this, &metrics] {
        if (m_window)
            metrics.setWindowSize(m_window->width(), m_window->height());
    };
    m_window->installEventFilter(this);
    connect(m_window, &QWindow::widthChanged, this, followSize);
    connect(m_window, &QWindow::heightChanged, this, followSize);
    followSize();
    // The window's stage has handed the screen loader its layers.
    registerGameScreens(m_platform.screens());
    return true;
}

bool GameWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The event type first: reading m_window casts to QQuickWindow, which a
    // window in the middle of being destroyed no longer is.
    if (event->type() == QEvent::KeyPress && watched == m_window) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Escape || key == Qt::Key_Back) && m_platform.screens().goBack())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
