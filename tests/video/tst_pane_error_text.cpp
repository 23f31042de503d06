// The error line of a pane keeps the camera's number: the error is cut first.
#include "video/pane_error_text.h"
#include "test_main.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QtTest>

namespace video_tst_pane_error_text {

class TstPaneErrorText : public QObject
{
    Q_OBJECT
private slots:
    void cutsTheErrorBeforeTheName();
};

void TstPaneErrorText::cutsTheErrorBeforeTheName()
{
    const QFontMetrics metrics(QGuiApplication::font());
    const QString name = QStringLiteral("Lobby Camera-Camera 12");
    const QString error = QStringLiteral("Device offline. Check the network.");
    const int nameWidth = metrics.horizontalAdvance(name + QLatin1Char(':'));

    // Room for all.
    QCOMPARE(PaneErrorLine(name, error, metrics, 2000), name + QLatin1Char(':') + error);
    // Room for the name and part of the error: the name whole, the error cut at its end.
    const QString partly = PaneErrorLine(name, error, metrics, nameWidth + 60);
    QVERIFY2(partly.startsWith(name + QLatin1Char(':')), qPrintable(partly));
    QVERIFY(partly.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(partly) <= nameWidth + 60);
    // Not even room for the name: its end, the number, stays.
    const QString narrow = PaneErrorLine(name, error, metrics, nameWidth / 2);
    QVERIFY2(narrow.endsWith(QStringLiteral("12")), qPrintable(narrow));
}

} // namespace video_tst_pane_error_text

OMNILO_TEST_MAIN(video_tst_pane_error_text::TstPaneErrorText)
#include "tst_pane_error_text.moc"
