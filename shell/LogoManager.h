#pragma once
// The logo's two coloured words: the truth word and the dare word in the
// order of the current language ("left zib", "right zib"), each on its own
// colour. The term "Settings/server left" says which word stands on the left:
// "Truth" puts the truth colour there, anything else (or a missing term) the
// dare colour. The layout binds the words and colours below.
#include "ScreenComponent.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

class LogoManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor truthColor MEMBER truthColor NOTIFY referencesChanged)
    Q_PROPERTY(QColor dareColor MEMBER dareColor NOTIFY referencesChanged)

    // What leftText, rightText, leftImage and rightImage show.
    Q_PROPERTY(QString leftText READ leftText NOTIFY logoChanged)
    Q_PROPERTY(QString rightText READ rightText NOTIFY logoChanged)
    Q_PROPERTY(QColor leftColor READ leftColor NOTIFY logoChanged)
    Q_PROPERTY(QColor rightColor READ rightColor NOTIFY logoChanged)
public:
    explicit LogoManager(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    QColor truthColor = QColor(0x1A, 0x78, 0xC2);
    QColor dareColor = QColor(0xD6, 0x33, 0x4A);

    Q_INVOKABLE void SetupLogo();

    QString leftText() const { return m_leftText; }
    QString rightText() const { return m_rightText; }
    QColor leftColor() const { return m_leftColor; }
    QColor rightColor() const { return m_rightColor; }

signals:
    void referencesChanged();
    void logoChanged();

protected:
    void firstRun() override { SetupLogo(); }

private:
    QString m_leftText;
    QString m_rightText;
    QColor m_leftColor;
    QColor m_rightColor;
};
