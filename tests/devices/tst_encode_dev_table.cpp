// The encoding device table: status texts and colours, the address column, the operation
// buttons' hit ranges, hover and presses, checks following the selection and the header
// toggle under a filter.
#include "common/decode_delegate.h"
#include "common/decode_manager_view_ex.h"
#include "devices/encode_dev_model_ex.h"

#include "common/txt_err_code.h"

#include "test_support.h"
#include "test_main.h"

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace devices_tst_encode_dev_table {

namespace {

// Drives the encoding-device table through its model and view, sending raw mouse events to the
// viewport. Each test builds five encoder rows, and the model reads them through a pointer to
// m_devices. Editing m_devices therefore changes what data() reports without a reset. Fixed column
// widths and 36-pixel rows put the painted operation buttons at known positions. The cases cover
// status texts and foreground colours, the address column, the x offsets that map to buttons,
// hover icons and cursor, left and right presses with checks following the selection, rows past
// 64, the header toggle under a filter, and checks kept across a reload.
QList<CDeviceBean> encoders(int n)
{
    QList<CDeviceBean> out;
    for (int i = 0; i < n; ++i) {
        CDeviceBean d;
        d.id = 0x100000000LL + i; // ids above 32 bits stay whole
        // Names are zero-padded to two digits, e.g. i = 7 gives "Encoder 07".
        d.name = QStringLiteral("Encoder %1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        d.address = QStringLiteral("10.1.0.%1").arg(i + 1).toStdString();
        out << d;
    }
    return out;
}

void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& at)
{
    // Moves carry no held button; a press or a release reports the given button as held.
    const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the view has handled the event before the next
    // assertion runs.
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestEncodeDevTable : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_devices = encoders(5);
        m_view.reset(new DecodeManagerViewEx);
        // The model keeps the address of m_devices, which is a member and so outlives both the
        // model and the view.
        m_model.reset(new EncodeDevModelEx(m_view.get(), &m_devices, nullptr));
        m_view->setModel(m_model.get());
        m_view->SetCheckable(true);
        // The delegate is parented to the view and goes away with it in cleanup.
        m_view->setItemDelegate(new DecodeDelegate(m_view.get()));
        m_view->verticalHeader()->setDefaultSectionSize(36);
        // The last column, 150 wide, holds the buttons; ButtonAt offsets reach 119, so the whole
        // strip fits inside it.
        const int widths[] = {25, 120, 100, 100, 60, 60, 60, 150};
        for (int c = 0; c < 8; ++c)
            m_view->setColumnWidth(c, widths[c]);
        m_view->resize(800, 400);
    }
    void cleanup()
    {
        // The view goes first, while the model it shows still exists.
        m_view.reset();
        m_model.reset();
    }

    void statusTextsAndColours_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("online") << 0 << "Online" << "#ffffff";
        QTest::newRow("server mode") << 2014 << "Online(server mode)" << "#ffffff";
        QTest::newRow("alarm binding failed") << 5095 << "Online(bind alarm fail)" << "#ffffff";
        // Only the offline row turns grey, and its text embeds the error text for the same code,
        // so the expectation follows the error text table instead of a fixed string.
        QTest::newRow("offline") << 1000
                                 << QStringLiteral("Offline(%1)").arg(
                                        TxtErrCode::GetInstance()->GetErrTextNoStop(1000))
                                 << "#939fb1";
    }
    void statusTextsAndColours()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        // The status is written into the backing list and read back on data(): column 3 holds the
        // status text, and every column of the row shares one foreground colour.
        m_devices[1].status = status;
        QCOMPARE(m_model->data(m_model->index(1, 3), Qt::DisplayRole).toString(), text);
        for (int column = 0; column < 8; ++column)
            QCOMPARE(m_model->data(m_model->index(1, column), Qt::ForegroundRole)
                         .value<QColor>()
                         .name(),
                     colour);
    }

    void addressColumnPrefersTheSecondAddress()
    {
        // A non-empty second address replaces the first in column 2. Row 1 has none and falls back
        // to its address. Column 7 has no display text, since its buttons are painted.
        m_devices[0].altAddress = "nvr.example";
        QCOMPARE(m_model->data(m_model->index(0, 2), Qt::DisplayRole).toString(),
                 QStringLiteral("nvr.example"));
        QCOMPARE(m_model->data(m_model->index(1, 2), Qt::DisplayRole).toString(),
                 QStringLiteral("10.1.0.2"));
        QVERIFY(!m_model->data(m_model->index(1, 7), Qt::DisplayRole).isValid());
    }

    void buttonHitRanges_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("button");
        // Both arguments are shifted by 500, so the rows test only the offset: 0, 24, 28 and 120
        // hit nothing, while 12, 40, 70 and 119 hit buttons 1 to 4.
        QTest::newRow("left edge") << 0 << 0;
        QTest::newRow("edit") << 12 << 1;
        QTest::newRow("edit's right edge") << 24 << 0;
        QTest::newRow("between") << 28 << 0;
        QTest::newRow("configuration") << 40 << 2;
        QTest::newRow("remote") << 70 << 3;
        QTest::newRow("restart") << 119 << 4;
        QTest::newRow("beyond") << 120 << 0;
    }
    void buttonHitRanges()
    {
        QFETCH(int, dx);
        QFETCH(int, button);
        QCOMPARE(DecodeManagerViewEx::ButtonAt(500 + dx, 500), button);
    }

    void hoverAndPressOnThePaintedButtons()
    {
        showView();
        // The rectangle is known only after the row has been painted, which showView waits for.
        const QRect rect = m_view->rowButtonRect(1);
        QVERIFY(!rect.isNull());
        // The 23-pixel button is centred vertically, e.g. top 36 and bottom 71 give height 36, so
        // (36 - 1 - 23) / 2 = 6 and the button starts at 42.
        QCOMPARE(DecodeDelegate::ButtonTop(rect.top(), rect.bottom()),
                 rect.top() + (rect.height() - 1 - 23) / 2);
        const int y = rect.center().y();
        QWidget* port = m_view->viewport();

        // Offset 40 hovers button 2 and shows a pointing hand; the icon index is the button number
        // minus one, so index 1 turns active while index 0 stays normal.
        sendMouse(port, QEvent::MouseMove, Qt::NoButton, {rect.left() + 40, y});
        QCOMPARE(m_view->hoveredButton(1), 2);
        QCOMPARE(m_view->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(m_view->getOperatorIcon(1, 1), QStringLiteral(":/pic/button/dev_cfg_active.png"));
        QCOMPARE(m_view->getOperatorIcon(1, 0), QStringLiteral(":/pic/button/dev_edit_normal.png"));

        // Offset 28 lies in the gap, which clears the hover and restores the arrow.
        sendMouse(port, QEvent::MouseMove, Qt::NoButton, {rect.left() + 28, y});
        QCOMPARE(m_view->hoveredButton(1), 0);
        QCOMPARE(m_view->cursor().shape(), Qt::ArrowCursor);

        QSignalSpy edit(m_view.get(), &DecodeManagerViewEx::sigDevEdit);
        QSignalSpy cfg(m_view.get(), &DecodeManagerViewEx::sigOpenCfgDlg);
        // Clicks on the edit button's right edge and in the gap must emit neither signal.
        for (int dx : {24, 28}) {
            sendMouse(port, QEvent::MouseButtonPress, Qt::LeftButton, {rect.left() + dx, y});
            sendMouse(port, QEvent::MouseButtonRelease, Qt::LeftButton, {rect.left() + dx, y});
        }
        QCOMPARE(edit.count() + cfg.count(), 0);
    }

    void leftClickOnConfigurationChecksThatRowOnly()
    {
        showView();
        // The press alone, with no release, replaces both checks with row 3, emits one
        // configuration signal, no restart signal, and makes row 3 current.
        m_model->SetCheckedIds({m_devices[0].id, m_devices[4].id});
        QSignalSpy cfg(m_view.get(), &DecodeManagerViewEx::sigOpenCfgDlg);
        QSignalSpy restart(m_view.get(), &DecodeManagerViewEx::sigRestart);
        const QRect rect = m_view->rowButtonRect(3);
        const QPoint at(rect.left() + 40, rect.center().y());
        sendMouse(m_view->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        QCOMPARE(m_model->CheckedIds(), QList<qint64>{m_devices[3].id});
        QCOMPARE(cfg.count(), 1);
        QCOMPARE(restart.count(), 0);
        QCOMPARE(m_view->currentIndex().row(), 3);
    }

    void rightPressChangesNoCheck()
    {
        showView();
        m_model->SetCheckedIds({m_devices[0].id});
        QSignalSpy edit(m_view.get(), &DecodeManagerViewEx::sigDevEdit);
        const QRect rect = m_view->rowButtonRect(2);
        const QPoint at(rect.left() + 10, rect.center().y());
        // A right press on the edit button neither changes the checks nor emits edit.
        sendMouse(m_view->viewport(), QEvent::MouseButtonPress, Qt::RightButton, at);
        QCOMPARE(m_model->CheckedIds(), QList<qint64>{m_devices[0].id});
        QCOMPARE(edit.count(), 0);
        // Its release makes the checks follow the selection.
        sendMouse(m_view->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, at);
        QCOMPARE(m_model->CheckedIds(), QList<qint64>{m_devices[2].id});
    }

    void rowsPast64CarryTheirButtons()
    {
        // The test later reads m_devices[70], which relies on SetDevices writing the 72 rows
        // through to m_devices.
        m_model->SetDevices(encoders(72));
        showView();
        m_view->scrollTo(m_model->index(70, 7));
        m_view->viewport()->repaint();
        // Scrolling alone records nothing; the rectangle appears only once row 70 has been
        // painted, so the check is retried.
        QTRY_VERIFY(!m_view->rowButtonRect(70).isNull());
        const QRect cell = m_view->visualRect(m_model->index(70, 7));
        QCOMPARE(m_view->rowButtonRect(70), cell);
        QSignalSpy edit(m_view.get(), &DecodeManagerViewEx::sigDevEdit);
        QSignalSpy cfg(m_view.get(), &DecodeManagerViewEx::sigOpenCfgDlg);
        sendMouse(m_view->viewport(), QEvent::MouseMove, Qt::NoButton,
                  {cell.left() + 40, cell.center().y()});
        QCOMPARE(m_view->hoveredButton(70), 2);
        QCOMPARE(m_view->getOperatorIcon(70, 1), QStringLiteral(":/pic/button/dev_cfg_active.png"));
        // A press at offset 10 emits edit and one at 40 emits configuration; the checks end on row
        // 70 alone.
        sendMouse(m_view->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
                  {cell.left() + 10, cell.center().y()});
        sendMouse(m_view->viewport(), QEvent::MouseButtonPress, Qt::LeftButton,
                  {cell.left() + 40, cell.center().y()});
        QCOMPARE(edit.count(), 1);
        QCOMPARE(cfg.count(), 1);
        QCOMPARE(m_model->CheckedIds(), QList<qint64>{m_devices[70].id});
    }

    void headerToggleWithTwoOfFiveFilteredOut()
    {
        // Renaming rows 1 and 3 makes them miss the filter; Refresh is needed because the names
        // changed in the backing list.
        m_devices[1].name = "Yard";
        m_devices[3].name = "Yard B";
        m_model->Refresh();
        m_model->SetCheckedIds({m_devices[1].id});
        m_model->Filter(QStringLiteral("Encoder"));
        QVERIFY(m_view->isRowHidden(1) && m_view->isRowHidden(3));
        // Row 1 was checked but is hidden: the first toggle checks only the three visible rows and
        // drops row 1, and the second clears everything.
        m_model->ToggleAllChecks();
        QCOMPARE(m_model->CheckedIds(),
                 (QList<qint64>{m_devices[0].id, m_devices[2].id, m_devices[4].id}));
        m_model->ToggleAllChecks();
        QVERIFY(m_model->CheckedIds().isEmpty());
    }

    void checksSurviveAReload()
    {
        // encoders(4) regenerates the same ids, so the check on row 2 survives, matched by id.
        m_model->SetCheckedIds({m_devices[2].id});
        m_model->SetDevices(encoders(4));
        QCOMPARE(m_model->data(m_model->index(2, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

private:
    void showView()
    {
        m_view->show();
        // The button rectangles are recorded while painting, so the view must be exposed and
        // repainted synchronously before rowButtonRect returns anything.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_view->viewport()->repaint();
        QTRY_VERIFY(!m_view->rowButtonRect(0).isNull());
    }

    QList<CDeviceBean> m_devices;
    std::unique_ptr<DecodeManagerViewEx> m_view;
    std::unique_ptr<EncodeDevModelEx> m_model;
};

} // namespace devices_tst_encode_dev_table

OMNILO_TEST_MAIN(devices_tst_encode_dev_table::TestEncodeDevTable)
#include "tst_encode_dev_table.moc"
