// The about dialog: what the customisation record decides (copyright line and link,
// version, mobile-app code, title) and the build line revealed by a double-click.
#include "shell/about_dlg.h"
#include "base/dialog_title.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace shell_tst_about_dlg {

namespace {

// Starts from the current CFG_CUSTOMIZED record so that the other fields keep their values,
// overwrites five of them, and installs the result as the record the dialog reads.
CCustomizedInfo Customised(
    const char* product, const char* copyright, const char* web, const char* version, int mobileApp)
{
    CCustomizedInfo info;
    CServiceManager::GetInstance()->GetSysConfig(CFG_CUSTOMIZED, info);
    info.productName = product;
    info.copyright = copyright;
    info.webAddress = web;
    info.version = version;
    info.mobileApp = mobileApp;
    SvcTest::SetCustomizedInfo(info);
    return info;
}

// The label the dialog put right of the copyright mark, if any.
QLabel* CopyrightLabel(const AboutDlg& dialog)
{
    auto* row = dialog.findChild<QHBoxLayout*>(QStringLiteral("leftBottomLayout"));
    QLayoutItem* item = row->itemAt(1);
    // itemAt gives null past the end of the row, and qobject_cast gives null for a missing or
    // non-label widget, so both cases return nullptr.
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

} // namespace

class TstAboutDlg : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::FreshSite(); }

    void copyright_data();
    void copyright();
    void customisedTexts_data();
    void customisedTexts();
    void buildLineOnDoubleClick();
};

void TstAboutDlg::copyright_data()
{
    QTest::addColumn<QByteArray>("copyright");
    QTest::addColumn<QByteArray>("web");
    QTest::addColumn<QString>("text"); // empty: no label and no mark
    QTest::addColumn<bool>("link");
    QTest::newRow("with web address")
        << QByteArray("Copyright 2026 Example") << QByteArray("https://example.com/")
        << "<a href = \"https://example.com/\"> Copyright 2026 Example</a>" << true;
    QTest::newRow("plain") << QByteArray("Copyright 2026 Example") << QByteArray()
                           << "Copyright 2026 Example" << false;
    // In the link, & becomes &amp;, quotes become &quot; and angle brackets become &lt; and &gt;.
    // The non-ASCII bytes pass through unchanged.
    QTest::newRow("markup escaped in the link")
        << QByteArray("A & <B> \xc2\xa9") << QByteArray("https://example.com/?a=1&b=\"2\"")
        << QString::fromUtf8("<a href = \"https://example.com/?a=1&amp;b=&quot;2&quot;\"> A &amp; "
                             "&lt;B&gt; \xc2\xa9</a>")
        << true;
    QTest::newRow("no copyright") << QByteArray() << QByteArray("https://example.com/") << QString()
                                  << false;
}

void TstAboutDlg::copyright()
{
    QFETCH(QByteArray, copyright);
    QFETCH(QByteArray, web);
    QFETCH(QString, text);
    QFETCH(bool, link);
    Customised("Omnilo", copyright.constData(), web.constData(), "", 1);
    AboutDlg dialog(nullptr);
    auto* mark = dialog.findChild<QPushButton*>(QStringLiteral("CopyrightIcon"));
    QVERIFY(mark);
    // The mark is hidden exactly in the rows that expect no text.
    QCOMPARE(mark->isHidden(), text.isEmpty());
    QLabel* label = CopyrightLabel(dialog);
    QCOMPARE(label ? label->text() : QString(), text);
    if (label) {
        QCOMPARE(label->openExternalLinks(), link);
        // Only link rows use rich text and open external links.
        QCOMPARE(label->textFormat(), link ? Qt::RichText : Qt::PlainText);
    }
}

void TstAboutDlg::customisedTexts_data()
{
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("mobileApp");
    QTest::addColumn<QString>("shownVersion");
    // A customised version is shown as given.
    QTest::newRow("customised") << QByteArray("Omnilo Pro") << QByteArray("V5.0.1") << 1
                                << "V5.0.1";
    // An empty version falls back to the built-in version string.
    QTest::newRow("built-in version, no app")
        << QByteArray("Omnilo") << QByteArray() << 0 << "TollarixPro-D1113.1.0.2";
    // Any nonzero mobile-app value, here 2, shows the app label and QR code. An empty product
    // leaves the title as "About ".
    QTest::newRow("empty product, other switch value")
        << QByteArray() << QByteArray() << 2 << "TollarixPro-D1113.1.0.2";
}

void TstAboutDlg::customisedTexts()
{
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, version);
    QFETCH(int, mobileApp);
    QFETCH(QString, shownVersion);
    Customised(product.constData(), "", "", version.constData(), mobileApp);
    AboutDlg dialog(nullptr);
    // The dialog is shown because the checks below test isVisible().
    dialog.show();
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblOutVer"))->text(), shownVersion);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAppName"))->text(),
             QString::fromUtf8(product));
    const QString title = QStringLiteral("About ") + QString::fromUtf8(product);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.titleBar()->findChild<QLabel*>(QStringLiteral("label"))->text(), title);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblApp"))->isVisible(), mobileApp != 0);
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("QRCode"))->isVisible(), mobileApp != 0);
    // Every row expects the same fixed size.
    QCOMPARE(dialog.size(), QSize(424, 240));
}

void TstAboutDlg::buildLineOnDoubleClick()
{
    AboutDlg dialog(nullptr);
    dialog.show();
    auto* build = dialog.findChild<QLabel*>(QStringLiteral("lblBuildTime"));
    // The build line is filled in at construction even while hidden. Its date and time follow the
    // standard __DATE__ and __TIME__ layouts, where the day of the month is padded with a space.
    QVERIFY(QRegularExpression(
                QStringLiteral(
                    R"(^OMNV3\.2\.0\.11 Built on [A-Z][a-z]{2} [ \d]\d \d{4} \d\d:\d\d:\d\d$)"))
                .match(build->text())
                .hasMatch());
    QVERIFY(!build->isVisible());
    // A single click on either label does not reveal the line.
    for (const char* name : {"lblVersion", "lblOutVer"}) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!build->isVisible());
    }
    QTest::mouseDClick(dialog.findChild<QLabel*>(QStringLiteral("lblOutVer")), Qt::LeftButton);
    QVERIFY(build->isVisible());

    // A second, untouched dialog checks that a double-click on lblVersion also reveals its own
    // line.
    AboutDlg other(nullptr);
    other.show();
    QTest::mouseDClick(other.findChild<QLabel*>(QStringLiteral("lblVersion")), Qt::LeftButton);
    QVERIFY(other.findChild<QLabel*>(QStringLiteral("lblBuildTime"))->isVisible());
}

} // namespace shell_tst_about_dlg

OMNILO_TEST_MAIN(shell_tst_about_dlg::TstAboutDlg)
#include "tst_about_dlg.moc"
