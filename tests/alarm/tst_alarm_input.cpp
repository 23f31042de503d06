// The alarm input settings of a device: listing, showing, switching and saving.
#include "alarm/alarm_input.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace alarm_tst_alarm_input {

// init gives every test a fresh site, a login and a new form, so no edits or cache carry over
// between tests.
class TestAlarmInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadShowsTheFirstInput();
    void nothingToEdit();
    void switchingDropsUnsavedEdits();
    void saveSendsEachInputsOwnRecord();
    void failedSaveKeepsTheCache();

private:
    // The lookups go by object name and return null if no child has that name.
    QComboBox* combo(const char* name) const { return m_form->findChild<QComboBox*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) const { return m_form->findChild<QLineEdit*>(QLatin1String(name)); }
    // Reads a device's stored settings straight from the service manager, past the form's cache.
    // It returns the record with the given switch id, or a default-constructed one when none
    // matches.
    tagAlarmInputParam stored(long long device, long long switchId) const;

    std::unique_ptr<AlarmInput> m_form;
};

void TestAlarmInput::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    // Registers the list type so QSignalSpy can store the showInputNumberSig argument.
    qRegisterMetaType<std::list<CResourceBean>>();
    m_form.reset(new AlarmInput);
}

tagAlarmInputParam TestAlarmInput::stored(long long device, long long switchId) const
{
    std::list<tagAlarmInputParam> params;
    CServiceManager::GetInstance()->DevGetAlarmInputConfig(device, params);
    for (const tagAlarmInputParam& p : params) {
        if (p.llSwitchId == switchId)
            return p;
    }
    return {};
}

void TestAlarmInput::loadShowsTheFirstInput()
{
    // In the fixture, device 2 has four inputs; the first is enabled, "Front Door", "A01" and N.O.
    QSignalSpy inputs(m_form.get(), &AlarmInput::showInputNumberSig);
    QCOMPARE(m_form->LoadInputs(2), 0);
    QCOMPARE(inputs.count(), 1);
    QCOMPARE(int(inputs.first().first().value<std::list<CResourceBean>>().size()), 4);
    QComboBox* ids = combo("oSwitchInIdCombo");
    QCOMPARE(ids->count(), 4);
    QCOMPARE(ids->itemText(0), QStringLiteral("Alarm Input 1"));
    QCOMPARE(ids->itemText(2), QStringLiteral("Alarm Input 3"));
    QCOMPARE(edit("oAlarmNameEdit")->text(), QStringLiteral("Front Door"));
    QCOMPARE(edit("oAlarmIdEdit")->text(), QStringLiteral("A01"));
    QCOMPARE(combo("oStatusCombo")->currentText(), QStringLiteral("N.O."));
    QVERIFY(m_form->findChild<QCheckBox*>(QStringLiteral("oEnableCheck"))->isChecked());
    // Changing the selected input refills the fields from that input's settings; the second input
    // shows N.C. and "Back_Door".
    ids->setCurrentIndex(1);
    QCOMPARE(combo("oStatusCombo")->currentText(), QStringLiteral("N.C."));
    QCOMPARE(edit("oAlarmNameEdit")->text(), QStringLiteral("Back_Door"));
}

void TestAlarmInput::nothingToEdit()
{
    QCOMPARE(m_form->LoadInputs(2), 0);
    QSignalSpy inputs(m_form.get(), &AlarmInput::showInputNumberSig);
    // No inputs: an empty signal, and the previous device's inputs stay listed.
    QCOMPARE(m_form->LoadInputs(13), 1);
    // The early return of 1 still emits the signal once, with an empty list.
    QCOMPARE(inputs.count(), 1);
    QVERIFY(inputs.first().first().value<std::list<CResourceBean>>().empty());
    QCOMPARE(combo("oSwitchInIdCombo")->count(), 4);
    // Inputs without settings: listed, then 1.
    QCOMPARE(m_form->LoadInputs(3), 1);
    // Device 3 returns 1 like device 13, yet its eight inputs replace the four listed before.
    QCOMPARE(combo("oSwitchInIdCombo")->count(), 8);
    // A failed read returns its code.
    SvcTest::FailNext("DevGetSwitchInList", 2005);
    // The code forced by FailNext is passed through as LoadInputs' result.
    QCOMPARE(m_form->LoadInputs(2), 2005);
}

void TestAlarmInput::switchingDropsUnsavedEdits()
{
    QCOMPARE(m_form->LoadInputs(2), 0);
    edit("oAlarmNameEdit")->setText(QStringLiteral("Edited"));
    // Switching away and back reloads from the form's cache, so the unsaved text is dropped.
    combo("oSwitchInIdCombo")->setCurrentIndex(1);
    combo("oSwitchInIdCombo")->setCurrentIndex(0);
    QCOMPARE(edit("oAlarmNameEdit")->text(), QStringLiteral("Front Door"));
    edit("oAlarmNameEdit")->setText(QStringLiteral("Saved 门"));
    // A successful save updates the cache, so the saved text survives the next switch.
    QCOMPARE(m_form->SaveInput(2), 0);
    combo("oSwitchInIdCombo")->setCurrentIndex(1);
    combo("oSwitchInIdCombo")->setCurrentIndex(0);
    QCOMPARE(edit("oAlarmNameEdit")->text(), QStringLiteral("Saved 门"));
}

void TestAlarmInput::saveSendsEachInputsOwnRecord()
{
    QCOMPARE(m_form->LoadInputs(2), 0);
    const tagAlarmInputParam before = stored(2, 3);
    // In this fixture, combo index n matches switch id n, which is why stored(2, 3) is read back
    // after selecting index 3.
    combo("oSwitchInIdCombo")->setCurrentIndex(3);
    // Status index 0 is stored as nStatus 1.
    combo("oStatusCombo")->setCurrentIndex(0);
    QCOMPARE(m_form->SaveInput(2), 0);
    const tagAlarmInputParam after = stored(2, 3);
    QCOMPARE(after.nStatus, 1);
    QCOMPARE(after.nReserve, before.nReserve); // its own value, not the first input's
    // The fixture gives inputs 0 and 3 different nReserve values, so copying the first input's
    // record would fail here.
    QVERIFY(after.nReserve != stored(2, 0).nReserve);
    // Saving input 3 leaves input 0's stored name alone.
    QCOMPARE(stored(2, 0).strName, std::string("Front Door"));
}

void TestAlarmInput::failedSaveKeepsTheCache()
{
    QCOMPARE(m_form->LoadInputs(2), 0);
    edit("oAlarmNameEdit")->setText(QStringLiteral("Lost"));
    SvcTest::FailNext("DevSetAlarmInputConfig", 2005);
    // A failed save returns the service's code, and neither the cache nor the store takes the
    // edit.
    QCOMPARE(m_form->SaveInput(2), 2005);
    combo("oSwitchInIdCombo")->setCurrentIndex(1);
    combo("oSwitchInIdCombo")->setCurrentIndex(0);
    QCOMPARE(edit("oAlarmNameEdit")->text(), QStringLiteral("Front Door"));
    QCOMPARE(stored(2, 0).strName, std::string("Front Door"));
}

} // namespace alarm_tst_alarm_input

OMNILO_TEST_MAIN(alarm_tst_alarm_input::TestAlarmInput)
#include "tst_alarm_input.moc"
