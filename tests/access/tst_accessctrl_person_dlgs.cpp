// The person and card dialogs: what they refuse, what they send, and that a failure keeps
// them open with the input.
#include "access/accessctrl_card_dlg.h"
#include "access/accessctrl_person_dlg.h"
#include "service_manager.h"
#include "access_fixture.h"
#include "base/dialog_title.h"
#include "common/custom_edit.h"
#include "common/mulit_line_edit.h"
#include "common/txt_err_code.h"
#include "dialog_driver.h"
#include "test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace access_tst_accessctrl_person_dlgs {

using namespace AccessFixture;

namespace {

// Fills only the id and lets ACS_PERSON_QUERY fill the rest; the return code is not checked, so a
// caller sees whatever the query left in the fields.
CAcsPerson queryPerson(long long id)
{
    CAcsPerson p;
    p.id = id;
    CServiceManager::GetInstance()->ACSPersonCtrl(ACS_PERSON_QUERY, p);
    return p;
}

// Gives the text shown for a service code, so expected messages follow the error table instead of
// a copied string.
QString errText(int rc)
{
    return TxtErrCode::GetInstance()->GetErrText(rc);
}

} // namespace

class TstAccessCtrlPersonDlgs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void blankNameRefused();
    void onlyNameSendsDefaults();
    void editsBoundTheirTexts();
    void editShowsPersonAndSendsMale();
    void failedAddKeepsInputAndSendsAgain();
    void failedEditQueryStillOpens();
    void titleBarCloseRejects();
    void cardNumberChecks();

private:
    // Looks a child up by object name; findChild yields null when no child has that name and type,
    // so a renamed widget surfaces as a null pointer here.
    template<class T>
    T* Child(QWidget* dialog, const char* name)
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }

    // Created in init and deleted in cleanup, so each test starts with no collected messages; Take
    // hands over the messages the dialogs showed.
    MessageProbe* m_messages = nullptr;
};

void TstAccessCtrlPersonDlgs::init()
{
    // Each test gets the fixture site back, since some change person 3 or add persons and cards;
    // calls are cleared last so setup traffic never counts in CallsOf.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = new MessageProbe;
    SvcTest::ClearCalls();
}

void TstAccessCtrlPersonDlgs::cleanup()
{
    delete m_messages;
}

void TstAccessCtrlPersonDlgs::blankNameRefused()
{
    // An id of -1 opens the dialog for a new person, with no query beforehand.
    AccessCtrlPersonDlg dialog(-1, nullptr);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Personal Info"));
    QVERIFY(Child<QPushButton>(&dialog, "Star"));
    // A name of only spaces counts as blank: the prompt is shown, the dialog stays open and no
    // ACSPersonCtrl call is made at all.
    Child<QLineEdit>(&dialog, "lineEditPersonName")->setText(QStringLiteral("   "));
    dialog.on_btnOk_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please enter the name.")});
    QVERIFY(dialog.isVisible());
    QVERIFY(CallsOf("ACSPersonCtrl").isEmpty());
}

void TstAccessCtrlPersonDlgs::onlyNameSendsDefaults()
{
    AccessCtrlPersonDlg dialog(-1, nullptr);
    dialog.show();
    QVERIFY(Child<QRadioButton>(&dialog, "radioBtnMale")->isChecked());
    // The blank check looks past the spaces, but the name is stored as typed; with nothing else
    // touched, gender goes out as 1 (the preset male) and every other text empty.
    Child<QLineEdit>(&dialog, "lineEditPersonName")->setText(QStringLiteral(" 李 Li "));
    dialog.on_btnOk_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_messages->Take().isEmpty());
    const CAcsPerson stored = queryPerson(dialog.Person().id);
    QCOMPARE(QString::fromStdString(stored.name), QStringLiteral(" 李 Li "));
    QCOMPARE(stored.gender, 1);
    for (const std::string* text : {&stored.idNumber, &stored.phoneNumber, &stored.company,
                                    &stored.department, &stored.remarks})
        QVERIFY(text->empty());
}

void TstAccessCtrlPersonDlgs::editsBoundTheirTexts()
{
    AccessCtrlPersonDlg dialog(-1, nullptr);
    dialog.show();
    for (const char* name : {"lineEditPersonName", "lineEditIdentityNo", "lineEdittTelephone",
                             "lineEditCompany", "lineEditDepartment"}) {
        // Each single-line edit holds at most 20 characters, so typing 21 leaves 20; the remarks
        // below keep 40 of 45 typed.
        auto* edit = Child<CustomEdit>(&dialog, name);
        QVERIFY2(edit, name);
        QTest::keyClicks(edit, QString(21, QLatin1Char('x')));
        QCOMPARE(edit->text().size(), 20);
        QCOMPARE(edit->toolTip(), QStringLiteral("1 to 20 characters"));
    }
    auto* remarks = Child<MulitLineEdit>(&dialog, "textEditDescription");
    QTest::keyClicks(remarks, QString(45, QLatin1Char('r')));
    QCOMPARE(remarks->toPlainText().size(), 40);
    QCOMPARE(remarks->toolTip(), QStringLiteral("0 to 40 characters"));
}

void TstAccessCtrlPersonDlgs::editShowsPersonAndSendsMale()
{
    // Person 3 is first given gender 7, neither the 1 sent for male nor the 0 sent for female: the
    // dialog shows it as male and OK writes 1 back.
    CAcsPerson zed = queryPerson(3);
    zed.gender = 7;
    QCOMPARE(CServiceManager::GetInstance()->ACSPersonCtrl(ACS_PERSON_MODIFY, zed), 0);
    AccessCtrlPersonDlg dialog(3, nullptr);
    dialog.show();
    QCOMPARE(Child<QLineEdit>(&dialog, "lineEditPersonName")->text(), QStringLiteral("Zed"));
    QCOMPARE(Child<QLineEdit>(&dialog, "lineEdittTelephone")->text(), QStringLiteral("555-0103"));
    QVERIFY(Child<QRadioButton>(&dialog, "radioBtnMale")->isChecked());
    dialog.on_btnOk_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(queryPerson(3).gender, 1);

    // Never shown, yet its fields are filled, so the person is read before show; person 1 is
    // stored female.
    AccessCtrlPersonDlg anna(1, nullptr);
    QVERIFY(Child<QRadioButton>(&anna, "radioBtnFemale")->isChecked());
    QCOMPARE(Child<MulitLineEdit>(&anna, "textEditDescription")->toPlainText(),
             QStringLiteral("Day shift"));
}

void TstAccessCtrlPersonDlgs::failedAddKeepsInputAndSendsAgain()
{
    AccessCtrlPersonDlg dialog(-1, nullptr);
    dialog.show();
    Child<QLineEdit>(&dialog, "lineEditPersonName")->setText(QStringLiteral("Ola"));
    Child<QRadioButton>(&dialog, "radioBtnFemale")->setChecked(true);
    Child<QLineEdit>(&dialog, "lineEditCompany")->setText(QStringLiteral("Acme"));
    // The next ACSPersonCtrl call fails: its error text is shown, the dialog stays open with every
    // field, and the second OK sends the whole form again, two calls in all, storing the
    // department added between them.
    SvcTest::FailNext("ACSPersonCtrl", SVC_ERR_DB_OPERATE);
    dialog.on_btnOk_clicked();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_DB_OPERATE)});
    QVERIFY(dialog.isVisible());
    QCOMPARE(Child<QLineEdit>(&dialog, "lineEditCompany")->text(), QStringLiteral("Acme"));
    Child<QLineEdit>(&dialog, "lineEditDepartment")->setText(QStringLiteral("Gate"));
    dialog.on_btnOk_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(CallsOf("ACSPersonCtrl").size(), 2);
    const CAcsPerson stored = queryPerson(dialog.Person().id);
    QCOMPARE(stored.gender, 0);
    QCOMPARE(QString::fromStdString(stored.department), QStringLiteral("Gate"));
}

void TstAccessCtrlPersonDlgs::failedEditQueryStillOpens()
{
    // In edit mode the first ACSPersonCtrl call is the query; when it fails its text is shown, the
    // dialog still opens and the name stays empty.
    SvcTest::FailNext("ACSPersonCtrl", SVC_ERR_NOT_FOUND);
    AccessCtrlPersonDlg dialog(1, nullptr);
    dialog.show();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_NOT_FOUND)});
    QVERIFY(dialog.isVisible());
    QVERIFY(Child<QLineEdit>(&dialog, "lineEditPersonName")->text().isEmpty());
}

void TstAccessCtrlPersonDlgs::titleBarCloseRejects()
{
    AccessCtrlPersonDlg dialog(-1, nullptr);
    Child<QLineEdit>(&dialog, "lineEditPersonName")->setText(QStringLiteral("Never"));
    // OnNext runs the click once the next AccessCtrlPersonDlg is up, so exec() returns; the title
    // bar's FrameClose rejects and sends nothing, though a name was entered.
    DialogDriver::OnNext<AccessCtrlPersonDlg>(
        [](AccessCtrlPersonDlg* d) { d->titleBar()->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(CallsOf("ACSPersonCtrl").isEmpty());
}

void TstAccessCtrlPersonDlgs::cardNumberChecks()
{
    // Adds a card for person 3; the name passed in is shown as it is.
    AccessCtrlCardDlg dialog(3, QStringLiteral("Zed"), nullptr);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Card"));
    QCOMPARE(Child<QLabel>(&dialog, "lblName")->text(), QStringLiteral("Zed"));
    auto* number = Child<CustomEdit>(&dialog, "lineEditCardNo");
    QCOMPARE(number->maxLength(), 20);

    // Blank input is refused before any call; C-003 is already in use, so the service answers
    // SVC_ERR_NAME_IN_USE, its text is shown, the dialog stays open, and the one recorded call
    // carries the person id and the number.
    number->setText(QStringLiteral("  "));
    dialog.on_btnOk_clicked();
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("Please enter the card number.")});
    number->setText(QStringLiteral("C-003"));
    dialog.on_btnOk_clicked();
    QCOMPARE(m_messages->Take(), QStringList{errText(SVC_ERR_NAME_IN_USE)});
    QVERIFY(dialog.isVisible());
    QCOMPARE(CallsOf("AddACSPersonCardInfo"), QStringList{QStringLiteral("3,C-003")});

    // The number is sent untrimmed; afterwards person 3 has exactly this one card, so the refused
    // C-003 was never added.
    number->setText(QStringLiteral(" C-77 "));
    dialog.on_btnOk_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::list<CAcsPersonCard> cards;
    QCOMPARE(CServiceManager::GetInstance()->GetACSPersonCardList(3, cards), 0);
    QCOMPARE(int(cards.size()), 1);
    QCOMPARE(QString::fromStdString(cards.front().cardNumber), QStringLiteral(" C-77 "));
}

} // namespace access_tst_accessctrl_person_dlgs

OMNILO_TEST_MAIN(access_tst_accessctrl_person_dlgs::TstAccessCtrlPersonDlgs)
#include "tst_accessctrl_person_dlgs.moc"
