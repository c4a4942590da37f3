#pragma once
// Opens screens by name or by path ("Level" and "Scenes/NewScene/Level" are
// one screen) into the window's screen host, replacing the current screen;
// keeps chosen objects across screen changes.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <QQmlEngine>

class ScreenCover;

class ScreenLoader : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentName READ currentName NOTIFY screenOpened)
public:
    explicit ScreenLoader(QObject *parent = nullptr);

    void registerScreen(const QString &name, const QUrl &qml, const QString &path = {});
    // One more name that opens the screen `name` (which keeps its own name).
    void registerAlias(const QString &alias, const QString &name);
    void attach(QQmlEngine *engine, QQuickItem *host, QQuickItem *persistentLayer);

    // Opens the screen at the start of the next frame, as a platform scene
    // load does; the old screen and its components are no longer live from
    // this call on. A name no screen answers to is written to the debug log
    // and changes nothing: the player stays where they are.
    void open(const QString &nameOrPath);
    // Opens at once (the app's first screen, tests); false, with the current
    // screen left as it is, for a name no screen answers to.
    bool openNow(const QString &nameOrPath);

    QString currentName() const { return m_currentName; }
    QQuickItem *currentScreen() const { return m_current; }

    // The back key: presses the topmost control marked with BackKey on the
    // objects kept across screens, then on the current screen. False when
    // nothing there answers the key.
    bool goBack();

    // Keeps `item` alive and shown across screen changes.
    void keepAcrossScreens(QQuickItem *item);
    // Makes an object of a layout file in the layer kept above the screens;
    // its components get "created" at once and "first runs" at the next
    // frame. False without a window or when the layout does not build.
    bool makeKept(const QUrl &layout);
    QQuickItem *persistentLayer() const { return m_persistent; }
    QQuickItem *host() const { return m_host; }
    QQmlEngine *engine() const { return m_engine; }

signals:
    void screenOpened(const QString &name);

private:
    QString resolve(const QString &nameOrPath) const;
    void retireCurrent();

    struct Entry { QUrl qml; QString path; };
    QHash<QString, Entry> m_screens;
    QHash<QString, QString> m_aliases;
    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_host;
    QPointer<QQuickItem> m_persistent;
    QPointer<QQuickItem> m_current;
    QPointer<ScreenCover> m_cover;
    QString m_currentName;
    quint64 m_pendingOpen = 0;
};
