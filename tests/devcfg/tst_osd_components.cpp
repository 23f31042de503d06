// The OSD page's parts, though the dialog offers no tab for them: the preview's areas and
// drag, the table rows' content choice, and the page loaded and sent over both families.
#include "devcfg/c_dev_encode_cfg.h"
#include "devcfg/c_video_widget.h"
#include "devcfg/custom_combo_box.h"
#include "devcfg/custom_line_edit.h"
#include "devcfg/encode_cfg_rules.h"
#include "devcfg/table_row_data_osd.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"
#include "pane_picture.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace devcfg_tst_osd_components {

namespace {
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The drawing side gives a shown area its extent; here the test does.
void giveExtent(const CVideoWidget& w, int index, QSize size)
{
    const_cast<COSDArea&>(w.area(index)).rcArea.setSize(size);
}

// The preview at the dialog's size, in a shown window.
struct PreviewInPage
{
    QWidget page;
    CVideoWidget preview{&page};
    PreviewInPage()
    {
        page.resize(400, 240);
        preview.resize(366, 206);
        page.show();
    }
};

std::unique_ptr<CDevEncodeCfg> osdPageOf(long long deviceId, long long channel)
{
    for (int i = 0; i < 8; ++i)
        SvcTest::SetChannelState(MakeChannelId(deviceId, i), MakeChannelId(deviceId, i) == channel ? 0 : 2020);
    CDeviceBean device;
    svc()->DevGetElement(deviceId, device);
    auto dialog = std::make_unique<CDevEncodeCfg>(nullptr);
    dialog->setDevice(device);
    if (dialog->LoadOsdPage() != 0)
        return nullptr;
    return dialog;
}

} // namespace

class TstOsdComponents : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
        m_messages.reset(new MessageProbe);
    }
    void cleanup() { m_messages.reset(); }

    void previewUnitsAndDragLimits();
    void previewPicksShownAreasOnly();
    void previewKeepsItsPictureThroughFullScreen();
    void offeredDateCodes();
    void rowContentChoice();
    void freeFamilyPageSendsItsRows();
    void fixedFamilyFollowsItsChecks();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstOsdComponents::previewUnitsAndDragLimits()
{
    PreviewInPage shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.page));
    CVideoWidget& w = shown.preview;
    w.SetAreaInfo(0, QPoint(9999, 0), QStringLiteral("Area1"), 1);
    QCOMPARE(w.area(0).rcArea.left(), 366);
    w.SetAreaInfo(0, QPoint(0, 0), QStringLiteral("Area1"), 1);
    QCOMPARE(w.area(0).nTextLen, 5LL);
    giveExtent(w, 0, QSize(40, 16));
    QSignalSpy moved(&w, &CVideoWidget::sigAreaPosChanged);
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&w, QEvent::MouseMove, QPoint(-200, -200), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w.area(0).rcArea.topLeft(), QPoint(0, 0));
    sendMouse(&w, QEvent::MouseMove, QPoint(2000, 2000), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w.area(0).rcArea.topLeft(), QPoint(366 - 30, 206 - 16));
    // Another button held as well: nothing moves.
    sendMouse(&w, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    QCOMPARE(w.area(0).rcArea.topLeft(), QPoint(336, 190));
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).value<ulong>(), 0ul);
    QCOMPARE(moved.at(0).at(1).toPoint(), QPoint(9179, 9222));
    QCOMPARE(w.area(0).rcArea.size(), QSize(40, 16));
}

void TstOsdComponents::previewPicksShownAreasOnly()
{
    CVideoWidget w;
    w.resize(366, 206);
    w.SetAreaInfo(0, QPoint(0, 0), QString(), 1);        // shown without text
    w.SetAreaInfo(1, QPoint(0, 0), QStringLiteral("B"), 0); // hidden
    w.SetAreaInfo(2, QPoint(0, 0), QStringLiteral("C"), 1);
    w.SetAreaInfo(3, QPoint(0, 0), QStringLiteral("D"), 1);
    for (int i = 0; i < 4; ++i)
        giveExtent(w, i, QSize(30, 16));
    QSignalSpy moved(&w, &CVideoWidget::sigAreaPosChanged);
    // The right button picks too; the release reports the unchanged position.
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(3, 3), Qt::RightButton, Qt::RightButton);
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::RightButton, Qt::NoButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).value<ulong>(), 2ul);
    sendMouse(&w, QEvent::MouseButtonPress, QPoint(200, 150), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&w, QEvent::MouseButtonRelease, QPoint(200, 150), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(moved.count(), 1);
}

void TstOsdComponents::previewKeepsItsPictureThroughFullScreen()
{
    // The preview is itself the window the library draws into, and becomes a window of its
    // own for full screen: its id must stay the one it was given, in and out.
    PreviewInPage shown;
    QWidget& page = shown.page;
    CVideoWidget& w = shown.preview;
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const long long channel = MakeChannelId(1, 0);
    QVERIFY(SvcTest::SetChannelState(channel, 0));
    SvcTest::SetVideoClock(true);
    const WId handle = w.winId();
    w.StartPreview(channel, reinterpret_cast<void*>(handle));
    PanePicture::VerifyShown(handle, &w, &page);
    for (int round = 0; round < 2 && !QTest::currentTestFailed(); ++round) {
        w.m_FullScreen_slot();
        QVERIFY(w.isFullScreen());
        PanePicture::VerifyShown(handle, &w, &w);
        w.m_RestoreScreen_slot();
        PanePicture::VerifyShown(handle, &w, &page);
    }
    w.StopPreview(reinterpret_cast<void*>(handle));
}

void TstOsdComponents::offeredDateCodes()
{
    const int32_t codes[] = {0, 100, 7};
    QCOMPARE(EncodeCfgRules::OfferedCodes(codes, 3, 15, &EncodeCfgRules::DateFormatText),
             (QList<int>{0, 100}));
    // A count beyond the list's room is clamped.
    QCOMPARE(EncodeCfgRules::OfferedCodes(codes, 1000, 3, &EncodeCfgRules::DateFormatText).size(), 2);
    const int32_t times[] = {4, 5};
    QCOMPARE(EncodeCfgRules::OfferedCodes(times, 2, 7, &EncodeCfgRules::TimeFormatText), QList<int>{5});
}

void TstOsdComponents::rowContentChoice()
{
    TableRowDataOsd row(3);
    std::unique_ptr<QWidget> owner(new QWidget); // the table's part, here a plain parent
    row.m_pAreaCombo->setParent(owner.get());
    row.m_pContentCombo->setParent(owner.get());
    row.SetAreaCount(3);
    QCOMPARE(row.m_pAreaCombo->count(), 4);
    QCOMPARE(row.m_pAreaCombo->itemText(3), QStringLiteral("Area3"));
    const int codes[] = {6, 1, 99, 2};
    row.SetContentTypes(codes, 4);
    QCOMPARE(row.m_pContentCombo->count(), 3); // 99 has no text
    row.m_pContentCombo->setCurrentIndex(-1);
    QSignalSpy changed(&row, &TableRowDataOsd::signalContentChanged);
    QSignalSpy selected(&row, &TableRowDataOsd::signalSelectRow);
    row.m_pContentCombo->setCurrentIndex(0); // "<Zoom>"
    QCOMPARE(changed.count(), 1);
    QCOMPARE(row.m_strContent, QStringLiteral("<Zoom>"));
    // "<Custom>" with a listed text accepted leaves the edit empty and sends nothing.
    row.m_pContentCombo->setCurrentIndex(1);
    QCOMPARE(row.m_pContentCombo->currentIndex(), -1);
    QCOMPARE(row.m_pContentCombo->currentText(), QString());
    QCOMPARE(changed.count(), 1);
    // A typed text of a listed item is sent, and the editable combo selects that item.
    row.m_pContentEdit->setText(QStringLiteral("<Date & Time>"));
    emit row.m_pContentEdit->editingFinished();
    QVERIFY(changed.count() >= 2);
    QCOMPARE(row.m_strContent, QStringLiteral("<Date & Time>"));
    const int sent = changed.count();
    emit row.m_pContentEdit->editingFinished(); // unchanged: nothing
    QCOMPARE(changed.count(), sent);
    QTest::mouseClick(row.m_pContentEdit, Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 3);
    const int before = row.m_pAreaCombo->currentIndex();
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(row.m_pAreaCombo, &wheel);
    QCOMPARE(row.m_pAreaCombo->currentIndex(), before);
    delete row.m_pItem;
    owner.reset();
}

void TstOsdComponents::freeFamilyPageSendsItsRows()
{
    const auto dialog = osdPageOf(25, 25); // the Cloud NVR, type 36868
    QVERIFY(dialog);
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->rowCount(), 6);
    const auto content = [&table](int row) {
        return qobject_cast<QComboBox*>(table->cellWidget(row, 2));
    };
    const auto area = [&table](int row) {
        return qobject_cast<QComboBox*>(table->cellWidget(row, 1));
    };
    // Seeded: date and time on area 1, the name on area 2, a free text on area 3.
    QCOMPARE(content(0)->currentText(), QStringLiteral("<Date & Time>"));
    QCOMPARE(content(2)->currentText(), QStringLiteral("云录像机 Cloud"));
    QCOMPARE(area(2)->currentText(), QStringLiteral("Area3"));
    // A second row on the first area, with a free text equal to the first item's text.
    area(3)->setCurrentIndex(1);
    content(3)->setCurrentIndex(-1);
    content(3)->setCurrentText(QStringLiteral("<Custom>"));
    emit qobject_cast<QLineEdit*>(content(3)->lineEdit())->editingFinished();
    QCOMPARE(m_messages->Take(), QStringList());
    tagOsdContent stored;
    QCOMPARE(svc()->DevGetOsdContentInfo(25, stored), 0);
    QCOMPARE(stored.stArea[0].stItem[0].nType, 2);
    QCOMPARE(stored.stArea[0].stItem[1].nType, 1);
    QCOMPARE(EncodeCfgRules::ReadOsdText(stored.stArea[0].stItem[1].szText), QStringLiteral("<Custom>"));
    QCOMPARE(stored.stArea[3].bEnable, 0);
    QCOMPARE(m_messages->Take(), QStringList());
}

void TstOsdComponents::fixedFamilyFollowsItsChecks()
{
    // Hall Sub-device (type 36865) counts people: area 2 follows "Count People".
    const auto dialog = osdPageOf(35, 35);
    QVERIFY(dialog);
    auto* showName = dialog->findChild<QCheckBox*>(QStringLiteral("oShowNameCbx"));
    auto* count = dialog->findChild<QCheckBox*>(QStringLiteral("oPeocountCbx"));
    QVERIFY(!count->isHidden());
    QVERIFY(showName->isChecked());
    QVERIFY(!count->isChecked());
    count->setChecked(true);
    emit count->clicked(true);
    tagOsdContent stored;
    QCOMPARE(svc()->DevGetOsdContentInfo(35, stored), 0);
    QCOMPARE(stored.stArea[2].bEnable, 1);
    QCOMPARE(stored.stArea[0].bEnable, 1);
    showName->setChecked(false);
    emit showName->clicked(false);
    QCOMPARE(svc()->DevGetOsdContentInfo(35, stored), 0);
    QCOMPARE(stored.stArea[0].bEnable, 0);
    // The name edit sends only while "Show Name" is ticked.
    SvcTest::ClearCalls();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("oNvrCamnameEdit"));
    name->setText(QStringLiteral("大厅 Hall"));
    emit name->editingFinished();
    QCOMPARE(SvcTest::CountCalls("DevSetOsdContentInfo"), 0);
    showName->setChecked(true);
    emit showName->clicked(true);
    QCOMPARE(svc()->DevGetOsdContentInfo(35, stored), 0);
    QCOMPARE(EncodeCfgRules::ReadOsdText(stored.stArea[0].stItem[0].szText), QStringLiteral("大厅 Hall"));
}

} // namespace devcfg_tst_osd_components

OMNILO_TEST_MAIN(devcfg_tst_osd_components::TstOsdComponents)
#include "tst_osd_components.moc"
