#pragma once
// The loader's progress bar: an item whose fill amount (0 to 1) its layout
// draws. Every set is announced by fillSet and kept in history(), also when
// the value repeats, so the sequence of fills can be followed.
#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ProgressImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fillAmount READ fillAmount WRITE setFillAmount NOTIFY fillAmountChanged)
public:
    explicit ProgressImage(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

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
