// Texts an operator must read, in English and Chinese under the client's style sheet: each
// caption shows whole, and each long name shows whole or cut in the middle with the whole
// name as its tool tip.
#include "access/accessctrl_chnform.h"
#include "cloud/dev_cloud_share_info.h"
#include "common/column_fit.h"
#include "common/pop_info.h"
#include "common/screen_placement.h"
#include "devcfg/c_dev_encode_cfg.h"

#include "../access/access_fixture.h"
#include "test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace shell_tst_text_widths {

namespace {

// Captions of the window's shown labels and buttons narrower than their text.
QStringList CutCaptions(QWidget* window)
{
    QStringList cut;
    // A widget counts as cut only when it is visible, has text, and is narrower than its size hint
    // asks for; a button 80 px wide whose hint is 96 px puts its caption in the list.
    const auto check = [&cut](QWidget* w, const QString& text) {
        if (!text.isEmpty() && w->isVisible() && w->width() < w->sizeHint().width())
            cut << text;
    };
    // Word-wrapped labels are skipped, since they can take more lines instead of more width, so a
    // width below the hint does not mean hidden text.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->wordWrap())
            check(label, label->text());
    }
    // Every QAbstractButton is checked, which takes in check boxes, radio buttons and tool buttons
    // as well as push buttons.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button, button->text());
    // An empty list means every shown caption fits, so a failing comparison prints exactly the
    // captions that were cut.
    return cut;
}

} // namespace

class TstTextWidths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void texts_data();
    void texts();

private:
    void UseLanguage(const QString& code);

    // Set only for a "Chs" row and dropped in cleanup, so every row begins with no Chinese catalog
    // installed.
    std::unique_ptr<QTranslator> m_chinese;
    // Registered with PopInfo as the main frame and used to measure the available screen width;
    // the test never shows it.
    QWidget m_mainFrame;
};

void TstTextWidths::initTestCase()
{
    TestSupport::FreshSite();
    AccessFixture::LogIn();
    // The style sheet is applied to the whole application so that fonts and padding in the
    // measured widths match the client; if the file cannot be opened, the rows run with the
    // default style and no error.
    QFile sheet(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_omnilo.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // PopInfo gets its main frame and screen width once here, before any row calls PopInfo::Show.
    PopInfo::GetInstance()->pMainFrame = &m_mainFrame;
    PopInfo::GetInstance()->nScreenWidth = ScreenPlacement::AvailableArea(&m_mainFrame).width();
}

void TstTextWidths::cleanup()
{
    // The translator is uninstalled before it is destroyed, so the next row translates without it.
    if (m_chinese)
        QCoreApplication::removeTranslator(m_chinese.get());
    m_chinese.reset();
}

void TstTextWidths::UseLanguage(const QString& code)
{
    // Any code other than "Chs", including "Eng", leaves the source texts untranslated.
    if (code != QLatin1String("Chs"))
        return;
    m_chinese = std::make_unique<QTranslator>();
    // A catalog that fails to load fails the row instead of quietly testing English twice.
    QVERIFY(m_chinese->load(QCoreApplication::applicationDirPath()
                            + QStringLiteral("/lang/lang_Chs.qm")));
    QCoreApplication::installTranslator(m_chinese.get());
}

void TstTextWidths::texts_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("language");
    // Four widgets in two languages make eight rows, named for example "share dialog, Chs".
    for (const char* language : {"Eng", "Chs"}) {
        for (const char* widget : {"remote configuration", "share dialog", "door names",
                                   "message panel"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(widget),
                                                                  QLatin1String(language))))
                << QString::fromLatin1(widget) << QString::fromLatin1(language);
        }
    }
}

void TstTextWidths::texts()
{
    QFETCH(QString, widget);
    QFETCH(QString, language);
    // The translator is installed before the widget is built, so its captions are translated when
    // it is constructed.
    UseLanguage(language);

    if (widget == QLatin1String("remote configuration")) {
        // "2D Noise Reduction", "[128 ~ 16384]", "Frame Rate(fps)" on every page.
        CDevEncodeCfg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(CutCaptions(&dialog), QStringList());
    } else if (widget == QLatin1String("share dialog")) {
        DevCloudShareInfo dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(CutCaptions(&dialog), QStringList());
    } else if (widget == QLatin1String("door names")) {
        // The alarm host's doors differ only by their end.
        AccessCtrlChnForm form;
        // A fixed size keeps the name column's width the same on every run.
        form.resize(900, 500);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(AccessFixture::Choose(form.Panel(), 51, 4));
        QTableWidget* table = form.Table();
        // Cutting in the middle keeps both ends of a name, and these names differ only at the end.
        QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
        for (int row = 0; row < table->rowCount(); ++row) {
            const QModelIndex name = table->model()->index(row, 1);
            // Row r holds door r+1, so row 0 must end in "-Door 1" and row 3 in "-Door 4".
            QVERIFY(name.data().toString().endsWith(QStringLiteral("-Door %1").arg(row + 1)));
            // QTRY_VERIFY2 waits for the column to be fitted after layout, and it names the door
            // that stays cut.
            QTRY_VERIFY2(!ColumnFit::IsCut(*table, name), qPrintable(name.data().toString()));
        }
        // Narrowed by the operator: cut in the middle, the whole name on hover.
        table->setColumnWidth(1, 80);
        // The last row is used because its name differs from the others only in its end.
        const QModelIndex last = table->model()->index(table->rowCount() - 1, 1);
        QVERIFY(ColumnFit::IsCut(*table, last));
        // The tool-tip event points at the cell's center, given both in viewport coordinates and
        // in global coordinates.
        QHelpEvent hover(QEvent::ToolTip, table->visualRect(last).center(),
                         table->viewport()->mapToGlobal(table->visualRect(last).center()));
        QApplication::sendEvent(table->viewport(), &hover);
        QTRY_COMPARE(QToolTip::text(), last.data().toString());
    } else {
        // The address is long enough that the message cannot fit on one line of the panel.
        const QString text = language == QLatin1String("Chs")
                                 ? QStringLiteral("邮件已成功发送至"
                                                  "[security.desk.north-building@omnilo-demo.example]。")
                                 : QStringLiteral("Successfully sent mail to "
                                                  "[security.desk.north-building@omnilo-demo.example].");
        PopInfo::Show(1, text);
        PopInfo* panel = PopInfo::GetInstance();
        QTRY_VERIFY(panel->isVisible());
        auto* label = panel->findChildren<QLabel*>(QStringLiteral("Infolabel")).at(1);
        // The label must be at least as wide as its minimum size hint, so nothing of it is
        // clipped.
        QVERIFY(label->minimumSizeHint().width() <= label->width());
        QCOMPARE(label->toolTip(), text);
        // PopInfo is a single instance that outlives the row, so it is hidden before the next row.
        panel->hide();
    }
}

} // namespace shell_tst_text_widths

OMNILO_TEST_MAIN(shell_tst_text_widths::TstTextWidths)
#include "tst_text_widths.moc"
