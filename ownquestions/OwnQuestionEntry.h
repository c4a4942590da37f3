#pragma once
// One question row of the own-question editor. The editor names it "Own_" +
// the question's id, binds its buttons ("DeleteButton", and "TruthDareButton"
// and "OnOffBtn" inside "Background") and draws it through these properties,
// to which the row's layout binds.
#include "cOwnQuestion.h"

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class OwnQuestionEntry : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The question as styled text: its <b> and </b> bold, everything else literal.
    Q_PROPERTY(QString content READ content NOTIFY drawn)
    // The question as a screen reader speaks it: the text without tags.
    Q_PROPERTY(QString spokenContent READ spokenContent NOTIFY drawn)
    // 1 on, 0 off; any other value shows neither.
    Q_PROPERTY(int onn READ onn NOTIFY drawn)
    Q_PROPERTY(QColor typeColor READ typeColor NOTIFY drawn)
    Q_PROPERTY(QColor captionColor READ captionColor NOTIFY drawn)
    Q_PROPERTY(QString typeCaption READ typeCaption NOTIFY drawn)
public:
    explicit OwnQuestionEntry(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    void setContent(const QString &stored);
    void setOnn(int onn);
    void setType(const QString &caption, const QColor &background, const QColor &captionColour);

    QString content() const { return m_content; }
    QString spokenContent() const { return m_spoken; }
    int onn() const { return m_onn; }
    QColor typeColor() const { return m_typeColor; }
    QColor captionColor() const { return m_captionColor; }
    QString typeCaption() const { return m_typeCaption; }

signals:
    void drawn();

private:
    QString m_content;
    QString m_spoken;
    int m_onn = 0;
    QColor m_typeColor;
    QColor m_captionColor;
    QString m_typeCaption;
};
