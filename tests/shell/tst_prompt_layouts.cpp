// The daily warning and tip at every window shape the game supports: the card
// fits (nothing of it outside the window, nothing cut, its button at least
// 48 px, no control beneath it that a tap could reach) and its texts stand out
// from the card. Screenshots are saved as Prompt-<which>-<w>x<h>.png.
#include "LayoutCheck.h"
#include "PromptFixture.h"
#include "Ui.h"

#include <QQuickItem>
#include <QTest>

using namespace promptfixture;

namespace {

QString term(GameHarness &h, const QString &key)
{
    return h.platform().localisation().term(key);
}

bool inside(const QQuickItem *outer, const QQuickItem *item)
{
    for (auto *i = item; i; i = i->parentItem())
        if (i == outer)
            return true;
    return false;
}

QColor colourOf(QQuickItem *item, const char *property)
{
    return item->property(property).value<QColor>();
}

// The nearest rectangle behind `item` that is not transparent: what the text stands on.
QColor backdropOf(QQuickItem *item)
{
    for (auto *i = item->parentItem(); i; i = i->parentItem())
        if (i->inherits("QQuickRectangle") && colourOf(i, "color").alpha() == 255)
            return colourOf(i, "color");
    return {};
}

}  // namespace

class TestPromptLayouts : public QObject {
    Q_OBJECT
private slots:
    void promptsFitEveryShape_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tablet");
        const QList<std::tuple<const char *, QSize, bool>> shapes{
            {"phone", {432, 936}, false}, {"small phone", {360, 640}, false}, {"tablet", {768, 1000}, true},
            {"landscape", {1024, 768}, true}, {"large landscape", {1920, 1200}, true}};
        for (const char *which : {"warning", "tip"})
            for (const auto &[shape, size, tablet] : shapes)
                QTest::addRow("%s %s", which, shape) << which << "English" << size << tablet;
        // The longest texts of the game's languages, on the smallest window.
        QTest::addRow("warning German small phone") << "warning" << "German" << QSize(360, 640) << false;
        QTest::addRow("warning French small phone") << "warning" << "French" << QSize(360, 640) << false;
    }
    void promptsFitEveryShape()
    {
        QFETCH(QString, which);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        auto h = harness(size, tablet);
        if (language != QLatin1String("English"))
            QVERIFY(h->platform().localisation().setCurrentLanguage(language));
        const bool warning = which == QLatin1String("warning");
        QVERIFY(h->open(warning ? QStringLiteral("Level") : QStringLiteral("Gameplay")));
        h->step(0.5);
        QVERIFY(warning ? shownOn<ManageWarning>(*h) : shownOn<ManagetipsObj>(*h));
        const QString prefix = warning ? QStringLiteral("Prompt/warning ") : QStringLiteral("Prompt/tip ");
        const QStringList names{term(*h, prefix + "title"), term(*h, prefix + "text"), term(*h, prefix + "ok"),
                                warning ? term(*h, prefix + "permission") : QString()};
        for (const QString &n : names)
            if (!n.isEmpty())
                QVERIFY2(h->find(n), qPrintable(n));

        h->screenshot(QStringLiteral("Prompt-%1%2-%3x%4.png")
                          .arg(which, language == QLatin1String("English") ? QString() : QLatin1Char('-') + language)
                          .arg(size.width()).arg(size.height()));
        QQuickItem *prompt = warning ? static_cast<QQuickItem *>(live<ManageWarning>(*h)) : live<ManagetipsObj>(*h);
        const QStringList problems = layoutcheck::problems(h->window(), 48, prompt);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        // Whatever lies beneath takes no tap while the prompt is up.
        for (const auto &node : layoutcheck::exposed(h->window()))
            if (layoutcheck::isControl(node.role) && node.item && ui::takesTaps(node.item))
                QVERIFY2(inside(prompt, node.item), qPrintable(node.name));
        // Nor is it offered to a screen reader.
        const QStringList beneath = layoutcheck::problems(h->window()).filter(QStringLiteral("under the cover"));
        QVERIFY2(beneath.isEmpty(), qPrintable(beneath.join(QLatin1Char('\n'))));

        // Contrast: the button's label on its colour, the texts on the card.
        QQuickItem *ok = nullptr;
        for (QQuickItem *candidate : h->findAll(names[2]))
            if (inside(prompt, candidate) && candidate->property("accentColor").isValid())
                ok = candidate;
        QVERIFY(ok);
        QVERIFY(layoutcheck::contrast(colourOf(ok, "labelColor"), colourOf(ok, "accentColor")) >= 4.5);
        for (const QString &n : names)
            if (!n.isEmpty() && n != names[2]) {
                QQuickItem *text = h->find(n);
                const double c = layoutcheck::contrast(colourOf(text, "color"), backdropOf(text));
                QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(n).arg(c)));
            }
    }
};

VELMO_TEST_MAIN(TestPromptLayouts)
#include "tst_prompt_layouts.moc"
