// The clip dialog and the stream picker.
#include "service_manager.h"

#include "../tree/panel_probe.h"
#include "test_support.h"
#include "test_main.h"

#include "common/txt_err_code.h"
#include "common/play_select_stream.h"
#include "playback/record_cut.h"

#include "svc_test_control.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace playback_tst_record_cut {

namespace {

// The same id is passed to every RecordCut except the unknown-channel case, and it appears as the
// first field of the download arguments.
const CHN_ID kCamera = MakeChannelId(1, 0); // "Lobby Camera-Camera 1"

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Reads the whole record configuration, changes only the download speed and writes it back, so the
// other record settings are kept. A non-zero return fails the running test.
void storeSpeed(int speed)
{
    CRecordParam param;
    QCOMPARE(svc()->GetSysConfig(CFG_RECORD, param), 0);
    param.m_nDownloadSpeed = speed;
    QCOMPARE(svc()->SetSysConfig(CFG_RECORD, param), 0);
}

int storedSpeed()
{
    // The return code is not checked here. Callers only compare the speed that was read back.
    CRecordParam param;
    svc()->GetSysConfig(CFG_RECORD, param);
    return param.m_nDownloadSpeed;
}

// The arguments of the last download start; empty when none started.
QString lastDownloadArgs()
{
    QString args;
    // The loop goes through every recorded call, and a later match overwrites an earlier one. The
    // result is therefore the most recent start, or empty when no call matched.
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "AvRecordStartDownload")
            args = QString::fromStdString(call.args);
    }
    return args;
}

template<class T> T* named(QWidget* dialog, const char* name)
{
    // Looks the child up by object name. A missing child is only warned about and comes back as
    // null, so callers must check it before use.
    T* w = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

} // namespace

class TestRecordCut : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pickerGivesTheChosenStream_data();
    void pickerGivesTheChosenStream();
    void clipShowsTheChannelAndTimes();
    void equalTimesAreRefused();
    void storedTopSpeedStaysChosen();
    void normalIsStoredForTheNextClip();
    void cancelStartsAndStoresNothing();
    void failedStartKeepsTheDialogOpen();

private:
    QDateTime m_begin;
};

void TestRecordCut::init()
{
    // Each test starts from a reset site, logged in, with m_begin set to 10:00 local time
    // yesterday.
    TestSupport::FreshSite();
    SvcTest::SetLoginStatus(1);
    m_begin = QDateTime(QDate::currentDate().addDays(-1), QTime(10, 0, 0));
}

void TestRecordCut::pickerGivesTheChosenStream_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stream");
    // Row -1 leaves the combo at its default index, so OK reports stream 0. The Cancel row shows
    // that getStreamType() still reports the row chosen, 1, when the dialog is rejected.
    QTest::newRow("OK at once") << -1 << "btnOk" << int(QDialog::Accepted) << 0;
    QTest::newRow("Third") << 2 << "btnOk" << int(QDialog::Accepted) << 2;
    QTest::newRow("Cancel") << 1 << "btnCancel" << int(QDialog::Rejected) << 1;
}

void TestRecordCut::pickerGivesTheChosenStream()
{
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(int, stream);
    PlaySelectStream dialog(nullptr);
    auto* box = named<QComboBox>(&dialog, "cbxStream");
    QVERIFY(box);
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(2), QStringLiteral("Third"));
    if (row >= 0)
        box->setCurrentIndex(row);
    dialog.show();
    auto* press = dialog.findChild<QPushButton*>(button);
    QVERIFY(press);
    press->click();
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.getStreamType(), stream);
}

void TestRecordCut::clipShowsTheChannelAndTimes()
{
    // A stored speed of 1 shows up as oHigh checked. In normalIsStoredForTheNextClip, a speed of 0
    // shows up as oLow checked.
    storeSpeed(1);
    const N_TIME_T begin = N_TIME_T(m_begin.toSecsSinceEpoch());
    RecordCut dialog(kCamera, begin, begin + 30, REC_SRC_CENTER, REC_TYPE_NORMAL, nullptr);
    QCOMPARE(named<QLineEdit>(&dialog, "oCameraName")->text(), QStringLiteral("Lobby Camera-Camera 1"));
    // Both time editors share one object name, and they are expected in child order: the begin
    // time first, then the end time.
    const QList<QDateTimeEdit*> edits =
        dialog.findChildren<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"));
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits[0]->dateTime(), m_begin);
    QCOMPARE(edits[1]->dateTime(), m_begin.addSecs(30));
    QVERIFY(named<QRadioButton>(&dialog, "oHigh")->isChecked());
    QVERIFY(named<QRadioButton>(&dialog, "oInstant")->isHidden());

    // An unknown channel leaves the name empty and the dialog usable.
    RecordCut unknown(MakeChannelId(999, 0), begin, begin + 30, REC_SRC_CENTER,
                      REC_TYPE_NORMAL, nullptr);
    QVERIFY(named<QLineEdit>(&unknown, "oCameraName")->text().isEmpty());
}

void TestRecordCut::equalTimesAreRefused()
{
    MessageProbe messages;
    const N_TIME_T begin = N_TIME_T(m_begin.toSecsSinceEpoch());
    RecordCut dialog(kCamera, begin, begin, REC_SRC_CENTER, REC_TYPE_NORMAL, nullptr);
    dialog.show();
    // Equal begin and end times are refused before any download starts. The dialog stays open, and
    // only the ordering message is shown.
    named<QPushButton>(&dialog, "btnOk")->click();
    QCOMPARE(messages.Take(),
             QStringList{QStringLiteral("The start time should be earlier than the end time.")});
    QVERIFY(dialog.isVisible());
    QVERIFY(lastDownloadArgs().isEmpty());
}

void TestRecordCut::storedTopSpeedStaysChosen()
{
    storeSpeed(2);
    const N_TIME_T begin = N_TIME_T(m_begin.toSecsSinceEpoch());
    RecordCut dialog(kCamera, begin, begin + 4, REC_SRC_CENTER, REC_TYPE_NORMAL, nullptr);
    // With a stored speed of 2, neither oHigh nor oLow is checked. The speed of 2 still reaches
    // the download as the last argument and stays stored.
    QVERIFY(!named<QRadioButton>(&dialog, "oHigh")->isChecked());
    QVERIFY(!named<QRadioButton>(&dialog, "oLow")->isChecked());
    dialog.show();
    named<QPushButton>(&dialog, "btnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The expected string is the channel, two fixed fields, the begin and end seconds, and the
    // speed last.
    QCOMPARE(lastDownloadArgs(), QStringLiteral("%1,1,18,%2,%3,2")
                                     .arg(kCamera)
                                     .arg(begin)
                                     .arg(begin + 4));
    QCOMPARE(storedSpeed(), 2);
}

void TestRecordCut::normalIsStoredForTheNextClip()
{
    storeSpeed(1);
    const N_TIME_T begin = N_TIME_T(m_begin.toSecsSinceEpoch());
    RecordCut dialog(kCamera, begin, begin + 4, REC_SRC_CENTER, REC_TYPE_NORMAL, nullptr);
    named<QRadioButton>(&dialog, "oLow")->setChecked(true);
    dialog.show();
    named<QPushButton>(&dialog, "btnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Choosing oLow sends speed 0 and stores it. The next dialog therefore opens with oLow already
    // checked.
    QVERIFY(lastDownloadArgs().endsWith(QStringLiteral(",0")));
    QCOMPARE(storedSpeed(), 0);
    RecordCut next(kCamera, begin, begin + 4, REC_SRC_CENTER, REC_TYPE_NORMAL, nullptr);
    QVERIFY(named<QRadioButton>(&next, "oLow")->isChecked());
}

void TestRecordCut::cancelStartsAndStoresNothing()
{
    storeSpeed(1);
    const N_TIME_T begin = N_TIME_T(m_begin.toSecsSinceEpoch());
    RecordCut dialog(kCamera, begin, begin + 4, REC_SRC_CENTER, REC_TYPE_NORMAL, nullptr);
    named<QRadioButton>(&dialog, "oLow")->setChecked(true);
    dialog.show();
    // Cancel neither starts a download nor stores the oLow choice, so the speed read back is still
    // the 1 stored beforehand.
    named<QPushButton>(&dialog, "btnCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(lastDownloadArgs().isEmpty());
    QCOMPARE(storedSpeed(), 1);
}

void TestRecordCut::failedStartKeepsTheDialogOpen()
{
    MessageProbe messages;
    storeSpeed(1);
    // Only the next download start fails, with the camera-missing error. The shown message is "0:
    // " followed by that error's text.
    SvcTest::FailNext("AvRecordStartDownload", SVC_ERR_CAMERA_NOT_EXIST);
    const N_TIME_T begin = N_TIME_T(m_begin.toSecsSinceEpoch());
    RecordCut dialog(kCamera, begin, begin + 4, REC_SRC_CENTER, REC_TYPE_NORMAL, nullptr);
    named<QRadioButton>(&dialog, "oLow")->setChecked(true);
    dialog.show();
    named<QPushButton>(&dialog, "btnOk")->click();
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral("0: ")
                         + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CAMERA_NOT_EXIST)});
    QVERIFY(dialog.isVisible());
    // After a failed start the dialog stays open, and the stored speed keeps its old value. The
    // speed is therefore only written after a start succeeds.
    QCOMPARE(storedSpeed(), 1);
}

} // namespace playback_tst_record_cut

OMNILO_TEST_MAIN(playback_tst_record_cut::TestRecordCut)
#include "tst_record_cut.moc"
