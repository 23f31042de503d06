// The face recognition page: its tabs follow rights 21 and 23 after every login, it sends the
// default attribute names each time, and the record form it keeps hidden starts on its
// blacklist.
#include "face_fixture.h"

#include "face/face_form.h"
#include "face/face_record_black.h"
#include "face/face_record_form.h"
#include "face/face_record_passing.h"
#include "face/face_record_white.h"
#include "ui_face_record_black.h"
#include "ui_face_record_form.h"
#include "test_main.h"

#include <QTabWidget>

namespace face_tst_face_form {

using namespace FaceFixture;

namespace {

// Collects the tab texts in index order, so one QCOMPARE checks both which tabs exist and their
// order; a widget with no tabs gives an empty list.
QStringList tabTitles(QTabWidget* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

} // namespace

class TstFaceForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tabsFollowRights_data();
    void tabsFollowRights();
    void everyLoginSendsTheDefaultNames();
    void recordFormStartsOnTheBlacklist();
};

// Each test starts from a fresh fixture site and a login that must return 0; permissions set
// afterwards apply to the pages the test builds later.
void TstFaceForm::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TstFaceForm::tabsFollowRights_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("passing");
    QTest::addColumn<QStringList>("tabs");
    // Each row gives right 21 (live) and right 23 (passing) and the titles expected; with both
    // rights the monitoring tab comes first.
    QTest::newRow("23 alone") << false << true << QStringList{"Pass-Thru Records"};
    QTest::newRow("21 and 23") << true << true
                               << QStringList{"Realtime Monitoring", "Pass-Thru Records"};
    QTest::newRow("neither") << false << false << QStringList{};
}

void TstFaceForm::tabsFollowRights()
{
    QFETCH(bool, live);
    QFETCH(bool, passing);
    QFETCH(QStringList, tabs);
    SvcTest::SetPermission(21, live);
    SvcTest::SetPermission(23, passing);
    FaceForm page;
    QCOMPARE(page.GetPageId(), TAB_PAGE_FACE);
    // Before initPage the widget holds no tabs at all, so every tab seen later comes from
    // initPage.
    QCOMPARE(page.tabs()->count(), 0);
    page.initPage();
    page.initPage(); // a second login adds no tab
    QCOMPARE(tabTitles(page.tabs()), tabs);
    // QTabWidget reports -1 as its current index when it holds no tabs; otherwise the first tab
    // must be selected.
    QCOMPARE(page.tabs()->currentIndex(), tabs.isEmpty() ? -1 : 0);
    QCOMPARE(page.recordForm()->isHidden(), true);
    // With right 23 the passing form is the last tab, whatever precedes it.
    if (passing)
        QCOMPARE(page.tabs()->widget(tabs.size() - 1), static_cast<QWidget*>(page.passingForm()));
}

void TstFaceForm::everyLoginSendsTheDefaultNames()
{
    // Clearing first means the count below covers only this page's construction and its two
    // initPage calls, three calls in all.
    SvcTest::ClearCalls();
    FaceForm page;
    page.initPage();
    page.initPage();
    QCOMPARE(SvcTest::CountCalls("InitCustomProperty"), 3);
    std::list<CCustomProperty> props;
    QCOMPARE(Svc()->GetAllCustomProperty(props), 0);
    QStringList names;
    for (const CCustomProperty& p : props)
        names << QStringLiteral("%1 %2").arg(p.nIndex).arg(QString::fromStdString(p.strName));
    QCOMPARE(names, (QStringList{"1 Attribute1", "2 Attribute2", "3 Attribute3", "4 Attribute4",
                                 "5 Attribute5"}));
}

void TstFaceForm::recordFormStartsOnTheBlacklist()
{
    FaceRecordForm form;
    QCOMPARE(form.form()->tabWidget->currentIndex(), 0);
    QCOMPARE(form.form()->tabWidget->tabText(0), QStringLiteral("Blacklist"));
    QCOMPARE(form.form()->tabWidget->tabText(1), QStringLiteral("Whitelist"));
    // Checking the blacklist's name filter before ClearPage shows that ClearPage both unchecks it
    // and disables its edit box.
    form.form()->oBlackRecForm->form()->oNameChk->setChecked(true);
    form.ClearPage();
    QVERIFY(!form.form()->oBlackRecForm->form()->oNameChk->isChecked());
    QVERIFY(!form.form()->oBlackRecForm->form()->oNameEdit->isEnabled());
}

} // namespace face_tst_face_form

OMNILO_TEST_MAIN(face_tst_face_form::TstFaceForm)
#include "tst_face_form.moc"
