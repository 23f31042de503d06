// The name dialog of groups and cameras, and the texts of decoder output formats.
#include "devices/decoder_chn_config.h"
#include "common/group_info.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace devices_tst_group_info {

// Checks GroupInfo's static name check, how OK keeps the dialog open on a refused name, the switch
// from add to modify mode, and the texts of the video output format codes together with the log
// line written for an unknown code. Each test starts from a freshly seeded site; none logs in.
class TestGroupInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nameChecks_data();
    void nameChecks();
    void okKeepsTheDialogOpenOnAFailure();
    void modifyMode();
    void formatTexts_data();
    void formatTexts();
};

void TestGroupInfo::init()
{
    TestSupport::FreshSite();
}

void TestGroupInfo::nameChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("failure");
    // A null string means accepted: 63 characters pass and 64 fail, even though the edit allows
    // 64, and whitespace-only names are not trimmed away.
    QTest::newRow("empty") << QString() << "The name cannot be empty.";
    QTest::newRow("63") << QString(63, QLatin1Char('a')) << QString();
    QTest::newRow("64") << QString(64, QLatin1Char('a')) << "The name too long.";
    QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
}

void TestGroupInfo::nameChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, failure);
    QCOMPARE(GroupInfo::CheckName(name), failure);
}

void TestGroupInfo::okKeepsTheDialogOpenOnAFailure()
{
    MessageProbe messages;
    GroupInfo dialog(nullptr);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"));
    QCOMPARE(edit->maxLength(), 64);
    QCOMPARE(edit->toolTip(), QStringLiteral("1 to 64 characters"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")));
    dialog.show();
    edit->setText(QString(70, QLatin1Char('x'))); // cut to 64 by the edit, then refused
    // The refused name keeps the dialog visible, and the message arrives at level 0.
    dialog.on_oOkBtn_clicked();
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.TakeTyped(), QStringList{QStringLiteral("0: The name too long.")});
    edit->setText(QStringLiteral("  "));
    dialog.on_oOkBtn_clicked();
    // Two spaces are accepted and returned untrimmed.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getGroupName(), QStringLiteral("  "));
}

void TestGroupInfo::modifyMode()
{
    GroupInfo dialog(nullptr);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QCOMPARE(ok->text(), QStringLiteral("Add"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Group Info"));
    // Setting a name switches the dialog to modify mode, and the button text changes from "Add" to
    // "OK".
    dialog.setGroupName(QStringLiteral("大门 Gate"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.getGroupName(), QStringLiteral("大门 Gate"));
}

void TestGroupInfo::formatTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "720*486/30Hz";
    QTest::newRow("13") << 13 << "1920*1080/24Hz(1080P)";
    QTest::newRow("24 after 23") << 24 << "2560*1440/60Hz";
    QTest::newRow("26") << 26 << "3840*2160/60Hz";
    // Codes 0 to 26 have texts; 27 and -1 map to an empty string.
    QTest::newRow("27") << 27 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TestGroupInfo::formatTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // Clearing the log first makes HasLogLine see only this call: the level-3 "Invalid video fmt
    // [n]" line must appear exactly when the text is empty.
    SvcTest::ClearLog();
    QCOMPARE(videoFmtText(code), text);
    const std::string line = "Invalid video fmt [" + std::to_string(code) + "]";
    QCOMPARE(SvcTest::HasLogLine(3, line), text.isEmpty());
}

} // namespace devices_tst_group_info

OMNILO_TEST_MAIN(devices_tst_group_info::TestGroupInfo)
#include "tst_group_info.moc"
