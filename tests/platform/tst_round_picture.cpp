// The round picture: a picture cut to the circle of its square, on a smooth
// edge, and nothing at all for a picture that does not load.
#include "RoundPicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

class TestRoundPicture : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Paints the item as the scene graph would, onto a transparent image.
    static QImage painted(RoundPicture &p, QSize size)
    {
        p.setSize(size);
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        p.paint(&painter);
        return out;
    }

private slots:
    // A square picture in red fills the circle and nothing beyond it; in a
    // wider item the circle stays round, centred.
    void cutsToItsCircle_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("square") << QSize(80, 80);
        QTest::newRow("wider than tall") << QSize(120, 80);
    }
    void cutsToItsCircle()
    {
        QFETCH(QSize, size);
        QImage red(64, 64, QImage::Format_ARGB32);
        red.fill(Qt::red);
        const QString file = m_dir.filePath(QStringLiteral("red.png"));
        QVERIFY(red.save(file));
        RoundPicture p;
        p.setSource(QUrl::fromLocalFile(file));
        const QImage out = painted(p, size);
        const int side = std::min(size.width(), size.height());
        const QPoint centre(size.width() / 2, size.height() / 2);
        QCOMPARE(out.pixelColor(centre), QColor(Qt::red));
        // Just inside the circle at its foot: the picture reaches the edge.
        QCOMPARE(out.pixelColor(centre.x(), centre.y() + side / 2 - 3), QColor(Qt::red));
        // The square's corners lie outside the circle.
        const int left = (size.width() - side) / 2;
        QCOMPARE(out.pixelColor(left + 2, 2).alpha(), 0);
        QCOMPARE(out.pixelColor(left + side - 3, side - 3).alpha(), 0);
        // The edge is smoothed: some pixel on it is partly covered.
        bool partly = false;
        for (int x = left; x < left + side; ++x) {
            const int a = out.pixelColor(x, side / 5).alpha();
            partly = partly || (a > 0 && a < 255);
        }
        QVERIFY(partly);
    }

    // A missing picture draws nothing and is named in the debug log.
    void missingPictureDrawsNothing()
    {
        RoundPicture p;
        p.setSource(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("none.png"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("round picture .*none\\.png.* does not load")));
        const QImage out = painted(p, QSize(40, 40));
        QCOMPARE(out.pixelColor(20, 20).alpha(), 0);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestRoundPicture tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_round_picture.moc"
