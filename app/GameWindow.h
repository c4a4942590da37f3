#pragma once
// Builds the window: the QML engine, the stage that hosts screens (and hands
// the screen loader its layers), the picture provider; hands the screen
// loader the catalog.
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <memory>

class QQmlApplicationEngine;
class Platform;

class GameWindow : public QObject {
    Q_OBJECT
public:
    explicit GameWindow(Platform &platform, QObject *parent = nullptr);
    ~GameWindow() override;

    bool create(int width = 432, int height = 936);
    QQuickWindow *window() const { return m_window; }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }

protected:
    // Escape (the back button on Android) goes back as the screen's own back
    // control does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Platform &m_platform;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};
