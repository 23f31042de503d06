// The home page: the stored arrangement read back and written, modules the user may not
// use, and the drops that move buttons between and within the two areas.
#include "common/pop_info.h"
#include "shell/custom_form.h"
#include "shell/drop_frame.h"
#include "shell/icon_btn.h"
#include "shell/module_btn.h"
#include "shell/user_state_file.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QCursor>
#include <QGridLayout>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace shell_tst_custom_form {

namespace {

using BtnList = BtnLayout::BtnList;

// These are ids 1, 2, 4, 7, 10, 11 and 12, the Common area when nothing valid is stored; the
// remaining default ids follow this order after any stored ones.
const BtnList kDefaultCommon = {PAGE_BTN_LIVE,
                                PAGE_BTN_PLAYBACK,
                                PAGE_BTN_WALL,
                                PAGE_BTN_ALARM_RECORD,
                                PAGE_BTN_AUDIO,
                                PAGE_BTN_PASSENGER,
                                PAGE_BTN_DEVICE};
// These are ids 3, 5, 6, 8, 9, 13, 14 and 15, the Basic area's defaults, which also fill in after
// its stored ids.
const BtnList kDefaultBasic = {PAGE_BTN_EMAP,
                               PAGE_BTN_VIEW,
                               PAGE_BTN_ALARM_CONFIG,
                               PAGE_BTN_SYS_CONFIG,
                               PAGE_BTN_SEQUENCE,
                               PAGE_BTN_USER,
                               PAGE_BTN_RECPLAN,
                               PAGE_BTN_LOG};

// The raw ints are cast without a range check, so expected orders can be written compactly as
// plain numbers.
BtnList Ids(std::initializer_list<int> ids)
{
    BtnList list;
    for (int id : ids)
        list.append(static_cast<PAGE_BTN_E>(id));
    return list;
}

// A null text leaves the key out.
void Store(const QString& common, const QString& basic)
{
    // The test writes the same INI file and group the page reads; each key holds ids joined by
    // underscores, and an empty string still writes the key, unlike a null one.
    QSettings settings(UserStateFile::ConfigPath(), QSettings::IniFormat);
    settings.beginGroup(UserStateFile::GroupName());
    if (!common.isNull())
        settings.setValue(QStringLiteral("Common_btn"), common);
    if (!basic.isNull())
        settings.setValue(QStringLiteral("Base_btn"), basic);
}

QString Stored(const char* key)
{
    QSettings settings(UserStateFile::ConfigPath(), QSettings::IniFormat);
    settings.beginGroup(UserStateFile::GroupName());
    // A missing key gives an invalid value, which converts to an empty string.
    return settings.value(QLatin1String(key)).toString();
}

// The modules of the grid's shown buttons, row by row.
BtnList GridIds(const QGridLayout* grid, int columns)
{
    BtnList ids;
    // Cells are read in row-major order, with cell i at row i / columns and column i % columns;
    // any cell that is not a module button, or is hidden, makes the result empty so the comparison
    // fails.
    for (int i = 0; i < grid->count(); ++i) {
        auto* button =
            qobject_cast<ModuleBtnBase*>(grid->itemAtPosition(i / columns, i % columns)->widget());
        if (!button || button->isHidden())
            return {};
        ids.append(button->GetId());
    }
    return ids;
}

} // namespace

class TstCustomForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void loadStored_data();
    void loadStored();
    void unavailableModuleIsNeitherShownNorSaved();
    void dropsBetweenAreas();
    void dropsWithinArea_data();
    void dropsWithinArea();
    void clickReportsModule();

private:
    // A page of the logged-in admin, laid out and shown, loaded from what is stored.
    void ShowPage();
    // A button counts as Common only if it is a ModuleBtn, and any other ModuleBtnBase counts as
    // Basic; the first match is returned, or nullptr if there is none.
    ModuleBtnBase* Button(PAGE_BTN_E id, bool common) const;
    QPoint CenterOf(PAGE_BTN_E id, bool common) const;
    // Drops a module button's drag from area `from` on `frame` with the cursor at `global`.
    void Drop(const char* frame, const char* from, PAGE_BTN_E id, const QPoint& global);
    QStringList Messages();

    QScopedPointer<CustomForm> m_page;
    QWidget m_mainFrame; // the message panel shows messages only with a main window
    QStringList m_messages;
};

void TstCustomForm::initTestCase()
{
    // The main frame must be set before any message is raised, and each shown message's text is
    // collected into m_messages.
    PopInfo::GetInstance()->pMainFrame = &m_mainFrame;
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) {
        m_messages << msg.strMsg;
    });
}

void TstCustomForm::cleanupTestCase()
{
    PopInfo::DelInstance();
}

void TstCustomForm::init()
{
    TestSupport::FreshSite();
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"),
             0);
    // The previous test's page is destroyed only after the fresh site and the login.
    m_page.reset();
}

void TstCustomForm::loadStored_data()
{
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<BtnList>("wantCommon");
    QTest::addColumn<BtnList>("wantBasic");
    QTest::newRow("nothing stored") << QString() << QString() << kDefaultCommon << kDefaultBasic;
    QTest::newRow("empty texts") << QString(QLatin1String("")) << QString(QLatin1String(""))
                                 << kDefaultCommon << kDefaultBasic;
    // Stored ids come first in their stored order, then the rest of each area's defaults follow: 3
    // moves to Common, 2 moves to Basic, and each leaves its default area.
    QTest::newRow("own order, rest by default")
        << QStringLiteral("3_1") << QStringLiteral("2") << Ids({3, 1, 4, 7, 10, 11, 12})
        << Ids({2, 5, 6, 8, 9, 13, 14, 15});
    // A repeated id or an unknown id rejects the whole stored arrangement, so both areas fall back
    // to their defaults, even though no Basic text was stored.
    QTest::newRow("repeat and unknown id")
        << QStringLiteral("1_1_20") << QString() << kDefaultCommon << kDefaultBasic;
    // Common claims id 5, so Basic keeps only its 3, first in the order it was stored, followed by
    // its defaults without 5.
    QTest::newRow("id in both keys")
        << QStringLiteral("5") << QStringLiteral("5_3") << Ids({5, 1, 2, 4, 7, 10, 11, 12})
        << Ids({3, 6, 8, 9, 13, 14, 15});
    // Loading accepts all fifteen ids in Common, more than the eight a drop allows, and leaves
    // Basic empty.
    QTest::newRow("everything in Common")
        << QStringLiteral("15_14_13_12_11_10_9_8_7_6_5_4_3_2_1") << QString()
        << Ids({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) << BtnList();
    // Unlike a repeat, an id that is not a number or is negative is skipped and the rest is kept;
    // "_" has no valid id, so Basic gets its defaults without 6.
    QTest::newRow("not a number, negative")
        << QStringLiteral("x_-2_6") << QStringLiteral("_") << Ids({6, 1, 2, 4, 7, 10, 11, 12})
        << Ids({3, 5, 8, 9, 13, 14, 15});
}

void TstCustomForm::loadStored()
{
    QFETCH(QString, common);
    QFETCH(QString, basic);
    QFETCH(BtnList, wantCommon);
    QFETCH(BtnList, wantBasic);
    Store(common, basic);
    CustomForm page;
    page.LoadBtnLayout();
    page.initPage();
    QCOMPARE(page.CommonList(), wantCommon);
    QCOMPARE(page.BasicList(), wantBasic);
    // Four to a row in Common, one row in Basic, in list order.
    QCOMPARE(GridIds(page.findChild<QGridLayout*>(QStringLiteral("grid1")), 4), wantCommon);
    QCOMPARE(GridIds(page.findChild<QGridLayout*>(QStringLiteral("grid3")), 100), wantBasic);
    // Only the negative id is expected to be logged, at level 4.
    if (common.contains(QLatin1Char('-')))
        QVERIFY(SvcTest::HasLogLine(4, "Invalid btn [-2]"));
}

void TstCustomForm::unavailableModuleIsNeitherShownNorSaved()
{
    Store(QStringLiteral("4_1"), QStringLiteral("3"));
    // These two overrides hide module 4 in Common and module 3 in Basic.
    SvcTest::SetPermission(7, false);    // the video wall's right
    SvcTest::SetUiCapability(14, false); // the e-map's capability
    CustomForm page;
    page.LoadBtnLayout();
    page.initPage();
    QCOMPARE(page.CommonList(), Ids({1, 2, 7, 10, 11, 12}));
    QCOMPARE(page.BasicList(), Ids({5, 6, 8, 9, 13, 14, 15}));
    QCOMPARE(GridIds(page.findChild<QGridLayout*>(QStringLiteral("grid1")), 4), page.CommonList());
    // Saving writes only the ids on show, so the stored texts lose 4 and 3.
    page.SaveBtnLayout();
    QCOMPARE(Stored("Common_btn"), QStringLiteral("1_2_7_10_11_12"));
    QCOMPARE(Stored("Base_btn"), QStringLiteral("5_6_8_9_13_14_15"));

    // Allowed again, each comes back at the end of its default area.
    SvcTest::ClearOverrides();
    page.LoadBtnLayout();
    QCOMPARE(page.CommonList(), Ids({1, 2, 7, 10, 11, 12, 4}));
    QCOMPARE(page.BasicList(), Ids({5, 6, 8, 9, 13, 14, 15, 3}));
}

void TstCustomForm::ShowPage()
{
    m_page.reset(new CustomForm);
    // A fixed size keeps the button positions used as drop points predictable.
    m_page->resize(1209, 545);
    m_page->LoadBtnLayout();
    m_page->initPage();
    m_page->show();
    // The test waits until the window is exposed so mapToGlobal gives the real screen positions.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.data()));
    // Any message raised while loading is discarded, so only the drops' messages are counted.
    m_messages.clear();
}

QStringList TstCustomForm::Messages()
{
    // Closing the panel hands on each queued message, and each one emits the signal connected in
    // initTestCase.
    PopInfo::GetInstance()->on_btnClose_clicked(); // hands every queued message on
    const QStringList all = m_messages;
    m_messages.clear();
    return all;
}

ModuleBtnBase* TstCustomForm::Button(PAGE_BTN_E id, bool common) const
{
    const QList<ModuleBtnBase*> buttons = m_page->findChildren<ModuleBtnBase*>();
    for (ModuleBtnBase* button : buttons) {
        const bool isCommon = qobject_cast<ModuleBtn*>(button) != nullptr;
        if (button->GetId() == id && isCommon == common)
            return button;
    }
    return nullptr;
}

QPoint TstCustomForm::CenterOf(PAGE_BTN_E id, bool common) const
{
    ModuleBtnBase* button = Button(id, common);
    return button->mapToGlobal(button->rect().center());
}

void TstCustomForm::Drop(const char* frame, const char* from, PAGE_BTN_E id, const QPoint& global)
{
    auto* target = m_page->findChild<DropFrame*>(QLatin1String(frame));
    QVERIFY(target);
    QCursor::setPos(global);
    // The cursor is placed at the drop point and checked, so code reading QCursor::pos sees the
    // same point the events carry.
    QCOMPARE(QCursor::pos(), global);
    QMimeData mime;
    // The source area and the module id travel as dynamic properties on the mime object, not as
    // mime formats.
    mime.setProperty("type", QString::fromLatin1(from));
    mime.setProperty("id", static_cast<int>(id));
    const QPoint local = target->mapFromGlobal(global);
    // The enter event is sent before the drop, as in a real drag; the drop must end up accepted.
    QDragEnterEvent enter(local, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(local, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

void TstCustomForm::dropsBetweenAreas()
{
    ShowPage();
    auto* grid1 = m_page->findChild<QGridLayout*>(QStringLiteral("grid1"));

    // Onto the third of seven: inserted third, the area wraps to two full rows.
    Drop(
        "NormalCentralFrameBg", "BaseCentralFrameBg", PAGE_BTN_EMAP, CenterOf(PAGE_BTN_WALL, true));
    const BtnList eight = Ids({1, 2, 3, 4, 7, 10, 11, 12});
    QCOMPARE(m_page->CommonList(), eight);
    QCOMPARE(m_page->BasicList(), Ids({5, 6, 8, 9, 13, 14, 15}));
    QCOMPARE(GridIds(grid1, 4), eight);
    QVERIFY(Messages().isEmpty());

    // Full: refused with the message, nothing moves.
    Drop(
        "NormalCentralFrameBg", "BaseCentralFrameBg", PAGE_BTN_VIEW, CenterOf(PAGE_BTN_LIVE, true));
    QCOMPARE(Messages(), QStringList{QStringLiteral("The Common area is full.")});
    QCOMPARE(m_page->CommonList(), eight);
    QCOMPARE(m_page->BasicList(), Ids({5, 6, 8, 9, 13, 14, 15}));

    // From the full Common area to an empty part of the Basic row: appended at its end.
    auto* basic = m_page->findChild<DropFrame*>(QStringLiteral("BaseCentralFrameBg"));
    Drop("BaseCentralFrameBg",
         "NormalCentralFrameBg",
         PAGE_BTN_LIVE,
         basic->mapToGlobal(QPoint(basic->width() - 5, basic->height() - 5)));
    QCOMPARE(m_page->CommonList(), Ids({2, 3, 4, 7, 10, 11, 12}));
    QCOMPARE(m_page->BasicList(), Ids({5, 6, 8, 9, 13, 14, 15, 1}));

    // Each list is saved in its current order, joined by underscores.
    m_page->SaveBtnLayout();
    QCOMPARE(Stored("Common_btn"), QStringLiteral("2_3_4_7_10_11_12"));
    QCOMPARE(Stored("Base_btn"), QStringLiteral("5_6_8_9_13_14_15_1"));
}

void TstCustomForm::dropsWithinArea_data()
{
    QTest::addColumn<bool>("common");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("target"); // -1: the gap right of the first button
    QTest::addColumn<BtnList>("want");
    // Within one area a drop swaps the two buttons (5 and 9 trade places), whereas a drop from the
    // other area inserts at the target.
    QTest::newRow("Basic swap") << false << 5 << 9 << Ids({3, 9, 6, 8, 5, 13, 14, 15});
    QTest::newRow("Basic onto itself") << false << 5 << 5 << kDefaultBasic;
    QTest::newRow("Basic gap") << false << 5 << -1 << kDefaultBasic;
    // Module 1 at position 0 in row 0 trades places with module 11 at position 5 in row 1.
    QTest::newRow("Common swap across rows") << true << 1 << 11 << Ids({11, 2, 4, 7, 10, 1, 12});
    QTest::newRow("Common gap") << true << 1 << -1 << kDefaultCommon;
}

void TstCustomForm::dropsWithinArea()
{
    QFETCH(bool, common);
    QFETCH(int, dragged);
    QFETCH(int, target);
    QFETCH(BtnList, want);
    ShowPage();
    const char* area = common ? "NormalCentralFrameBg" : "BaseCentralFrameBg";
    QPoint at;
    if (target >= 0) {
        at = CenterOf(static_cast<PAGE_BTN_E>(target), common);
    } else {
        const BtnList& list = common ? m_page->CommonList() : m_page->BasicList();
        ModuleBtnBase* first = Button(list.first(), common);
        // This point is 2 px right of the first button at half its height, between it and the
        // second button, and dropping there moves nothing.
        at = first->mapToGlobal(QPoint(first->width() + 2, first->height() / 2));
    }
    Drop(area, area, static_cast<PAGE_BTN_E>(dragged), at);
    QCOMPARE(common ? m_page->CommonList() : m_page->BasicList(), want);
    // A drop within one area must leave the other area at its defaults.
    QCOMPARE(common ? m_page->BasicList() : m_page->CommonList(),
             common ? kDefaultBasic : kDefaultCommon);
}

void TstCustomForm::clickReportsModule()
{
    ShowPage();
    // Each area has its own button group; a click must emit exactly once, on its own group, with
    // the module id as the button id.
    QSignalSpy common(m_page->CommonGroup(), &QButtonGroup::idClicked);
    QSignalSpy basic(m_page->BasicGroup(), &QButtonGroup::idClicked);
    QTest::mouseClick(Button(PAGE_BTN_PASSENGER, true), Qt::LeftButton);
    QTest::mouseClick(Button(PAGE_BTN_LOG, false), Qt::LeftButton);
    QCOMPARE(common.size(), 1);
    QCOMPARE(common.at(0).at(0).toInt(), int(PAGE_BTN_PASSENGER));
    QCOMPARE(basic.size(), 1);
    QCOMPARE(basic.at(0).at(0).toInt(), int(PAGE_BTN_LOG));
}

} // namespace shell_tst_custom_form

OMNILO_TEST_MAIN(shell_tst_custom_form::TstCustomForm)
#include "tst_custom_form.moc"
