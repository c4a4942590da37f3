#pragma once
// The fill of the loader's progress bar (0 to 1), which the loader moves and
// its layout draws. Every set is announced by fillSet and kept in history(),
// also when the value repeats, so the sequence of fills can be followed.
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ProgressImage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The loader owns the fill of its bar")
    Q_PROPERTY(float fillAmount READ fillAmount NOTIFY fillAmountChanged)
public:
    explicit ProgressImage(QObject *parent = nullptr) : QObject(parent) {}

    float fillAmount() const { return m_fill; }
    const QList<float> &history() const { return m_history; }
    void setFillAmount(float value)
    {
        const bool changed = value != m_fill;
        m_fill = value;
        m_history.append(value);
        if (changed)
            emit fillAmountChanged();
        emit fillSet(value);
    }

signals:
    void fillAmountChanged();
    void fillSet(float value);

private:
    float m_fill = 0.f;
    QList<float> m_history;
};
