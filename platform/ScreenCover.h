#pragma once
// A still picture of the screen that is being replaced, laid over the screen
// host while the next screen is built and faded out over it: screens change by
// a short cross-fade and never show a blank frame. The old screen itself is
// gone at once (its components stop), only its picture stays for the fade.
#include <QImage>
#include <QQuickItem>

class ScreenCover : public QQuickItem {
    Q_OBJECT
public:
    static constexpr double FadeSeconds = 0.25;

    explicit ScreenCover(QQuickItem *parent = nullptr);

    // Takes a picture of the window and starts covering the host with it;
    // the fade starts once the next screen is in place (`reveal`).
    void cover(QQuickItem *host);
    void reveal();
    bool covering() const { return m_covering; }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void finish();

    QImage m_image;
    bool m_covering = false;
    bool m_imageChanged = false;
    quint64 m_tween = 0;
};
