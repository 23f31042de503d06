// The member dialog on the fixture library: attributes 1 to 3 enabled, 4 and 5 disabled.
#include "common/txt_err_code.h"
#include "face/face_libmemberdlg.h"

#include "face_fixture.h"
#include "test_main.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace face_tst_face_libmemberdlg {

using namespace FaceFixture;

namespace {

// A page size of 32 returns the fixture library in one query. index is zero-based in the service's
// order and is not range-checked.
CFaceInfo stored(long long libId, int index)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = 32;
    int total = 0;
    std::list<CFaceInfo> members;
    Svc()->FaceQueryLib(libId, cond, total, members);
    return *std::next(members.begin(), index);
}

QLineEdit* edit(QWidget& dlg, const QString& name)
{
    return dlg.findChild<QLineEdit*>(name);
}

// "caption=value" of the attribute rows the dialog shows.
QStringList shownAttributes(QWidget& dlg)
{
    // Tests isHidden rather than isVisible, because the dialog may never be shown and then every
    // child reports not visible.
    QStringList rows;
    for (int n = 1; n <= 5; ++n) {
        auto* caption = dlg.findChild<QLabel*>(QStringLiteral("labelProperty%1").arg(n));
        if (!caption->isHidden())
            rows << caption->text() + QLatin1Char('=') +
                        edit(dlg, QStringLiteral("oProperty%1").arg(n))->text();
    }
    return rows;
}

} // namespace

class TstFaceLibMemberDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheMember();
    void savesTextsAndKeepsThePhoto();
    void unreadableBirthAndUnknownIdType();
    void messageOrder();
    void refusedSaveKeepsTheInput();
    void cancelSavesNothing();

private:
    std::unique_ptr<MessageProbe> m_messages;
    // The fixture library id, added anew by init for every test.
    long long m_lib = -1;
};

void TstFaceLibMemberDlg::init()
{
    FreshLoggedIn();
    m_lib = SvcTest::AddFixtureFaceLibrary();
    m_messages.reset(new MessageProbe);
}

void TstFaceLibMemberDlg::cleanup()
{
    m_messages.reset();
    SvcTest::ClearFaults();
}

void TstFaceLibMemberDlg::showsTheMember()
{
    const CFaceInfo m = stored(m_lib, 1); // "Person 2": attributes 1, 3 and the disabled 4
    // Built with a null parent and not shown: the fields are filled by the constructor alone.
    FaceLibMemberDlg dlg(int(m_lib), m, nullptr);
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("labelPic"))->pixmap(Qt::ReturnByValue).size(),
             QSize(154, 186));
    QCOMPARE(edit(dlg, "oName")->text(), QStringLiteral("Person 2"));
    QVERIFY(dlg.findChild<QRadioButton*>(QStringLiteral("radioMale"))->isChecked());
    QCOMPARE(dlg.findChild<QDateEdit*>(QStringLiteral("oBirth"))->date(), QDate(1985, 2, 2));
    QCOMPARE(edit(dlg, "oCity")->text(), QStringLiteral("Haidian"));
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("comboIdType"))->currentText(),
             QStringLiteral("Passport"));
    // Only attributes that are enabled and that the member holds appear. Attribute 2 has no value
    // for this member, and attribute 4 is disabled.
    QCOMPARE(shownAttributes(dlg), (QStringList{"Attribute1=A1", "Attribute3=C1"}));
    // The dialog sets no window title.
    QVERIFY(dlg.windowTitle().isEmpty());

    // A member without photo bytes gets no pixmap at all, unlike the failure picture used by the
    // tiles.
    const CFaceInfo noPhoto = stored(m_lib, 6);
    FaceLibMemberDlg empty(int(m_lib), noPhoto, nullptr);
    QVERIFY(
        empty.findChild<QLabel*>(QStringLiteral("labelPic"))->pixmap(Qt::ReturnByValue).isNull());
}

void TstFaceLibMemberDlg::savesTextsAndKeepsThePhoto()
{
    const CFaceInfo before = stored(m_lib, 1);
    FaceLibMemberDlg dlg(int(m_lib), before, nullptr);
    // Shown so that the OK click can close it and set its result.
    dlg.show();
    edit(dlg, "oName")->setText(QStringLiteral("王五"));
    dlg.findChild<QRadioButton*>(QStringLiteral("radioFemale"))->setChecked(true);
    // An ID number of spaces passes the check and is stored as typed, without trimming.
    edit(dlg, "oIdNo")->setText(QStringLiteral("   "));
    // Clearing attribute 3 stores an empty string under key 3 rather than removing the key.
    edit(dlg, "oProperty3")->clear();
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(m_messages->TakeTyped().isEmpty());
    const CFaceInfo after = stored(m_lib, 1);
    QCOMPARE(after.strName, std::string("王五"));
    QCOMPARE(after.nGender, 0);
    QCOMPARE(after.strIdNo, std::string("   "));
    // The photo bytes are written back unchanged.
    QCOMPARE(after.byLibPic, before.byLibPic);
    // The hidden attribute 4 keeps its value, attribute 2 still has none.
    QCOMPARE(after.mapCustomProperty,
             (std::map<long long, std::string>{{1, "A1"}, {3, ""}, {4, "D1"}}));
}

void TstFaceLibMemberDlg::unreadableBirthAndUnknownIdType()
{
    // Stores a birth date with dashes and an ID type that matches no combo entry, then reloads the
    // member so the dialog sees the stored form.
    CFaceInfo odd = stored(m_lib, 0);
    odd.strBirth = "1980-05-06";
    odd.nIdType = 5;
    QCOMPARE(Svc()->FaceEditInfo(m_lib, odd), 0);
    odd = stored(m_lib, 0);
    FaceLibMemberDlg dlg(int(m_lib), odd, nullptr);
    // A date the dialog cannot read leaves the edit at a default QDateEdit's date. ID type 5
    // leaves the combo at index -1.
    const QDate initial = QDateEdit().date();
    QCOMPARE(dlg.findChild<QDateEdit*>(QStringLiteral("oBirth"))->date(), initial);
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("comboIdType"))->currentIndex(), -1);
    dlg.show();
    dlg.on_btnOk_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const CFaceInfo saved = stored(m_lib, 0);
    // Saving writes that default date in yyyy/M/d form and stores ID type 0 for the empty combo.
    QCOMPARE(QString::fromStdString(saved.strBirth), initial.toString(QStringLiteral("yyyy/M/d")));
    QCOMPARE(saved.nIdType, 0);
}

void TstFaceLibMemberDlg::messageOrder()
{
    FaceLibMemberDlg dlg(int(m_lib), stored(m_lib, 0), nullptr);
    dlg.show();
    // With both fields empty only the name message appears, so the name is checked first.
    edit(dlg, "oName")->clear();
    edit(dlg, "oIdNo")->clear();
    dlg.on_btnOk_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Please enter a name."});
    // A single space satisfies the name check, which lets the ID-number check report next; the
    // dialog stays open and nothing is saved.
    edit(dlg, "oName")->setText(QStringLiteral(" "));
    dlg.on_btnOk_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Please enter an ID number."});
    QVERIFY(dlg.isVisible());
    QCOMPARE(SvcTest::CountCalls("FaceEditInfo"), 0);
}

void TstFaceLibMemberDlg::refusedSaveKeepsTheInput()
{
    // Member 5's ID number already exists in the library, so saving it for member 0 is refused by
    // the service.
    const CFaceInfo other = stored(m_lib, 5);
    FaceLibMemberDlg dlg(int(m_lib), stored(m_lib, 0), nullptr);
    dlg.show();
    edit(dlg, "oIdNo")->setText(QString::fromStdString(other.strIdNo));
    edit(dlg, "oCountry")->setText(QStringLiteral("Japan"));
    dlg.on_btnOk_clicked();
    // The refused save keeps the dialog open with the typed country, while the stored record still
    // holds its old country.
    QVERIFY(dlg.isVisible());
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FACE_ID_NO_EXISTS)});
    QCOMPARE(edit(dlg, "oCountry")->text(), QStringLiteral("Japan"));
    QCOMPARE(stored(m_lib, 0).strCountry, std::string("China"));
}

void TstFaceLibMemberDlg::cancelSavesNothing()
{
    FaceLibMemberDlg dlg(int(m_lib), stored(m_lib, 0), nullptr);
    dlg.show();
    edit(dlg, "oName")->setText(QStringLiteral("Changed"));
    // Cancel rejects the dialog, and OnCloseWindow hides the second one. Neither path calls
    // FaceEditInfo, so the stored name is the fixture's.
    dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    FaceLibMemberDlg closed(int(m_lib), stored(m_lib, 0), nullptr);
    closed.show();
    edit(closed, "oName")->setText(QStringLiteral("Changed"));
    closed.OnCloseWindow();
    QVERIFY(!closed.isVisible());
    QCOMPARE(SvcTest::CountCalls("FaceEditInfo"), 0);
    QCOMPARE(stored(m_lib, 0).strName, std::string("张三"));
}

} // namespace face_tst_face_libmemberdlg

// Builds the test main around this class; the moc include is needed because Q_OBJECT is declared
// in this .cpp file.
OMNILO_TEST_MAIN(face_tst_face_libmemberdlg::TstFaceLibMemberDlg)
#include "tst_face_libmemberdlg.moc"
