// Module and page tables, their availability for the demo users, the two module buttons
// and the frame that takes their drops.
#include "shell/drop_frame.h"
#include "shell/frame.h"
#include "shell/icon_btn.h"
#include "shell/module_btn.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QtTest>

namespace shell_tst_module_btn {

namespace {

// QCOMPARE only returns from this helper on failure, so a failed login does not stop the calling
// test at once.
void Login(const char* user, const char* password)
{
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, user, password), 0);
}

// The ids below count that the rule allows.
template<class Id> QVector<int> Allowed(int count, int (*rule)(Id))
{
    QVector<int> allowed;
    for (int i = 0; i < count; ++i) {
        if (rule(static_cast<Id>(i)))
            allowed << i;
    }
    return allowed;
}

// Drags the mime data onto the frame and drops it; true when the frame took the drop.
bool Drop(DropFrame& frame, QMimeData& mime)
{
    // A drop reaches only the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // A drop reaches the frame only after it accepted the drag's entry, so the enter event is sent
    // first.
    QApplication::sendEvent(&frame, &enter);
    QDropEvent event(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The action and the accepted flag are cleared so the result shows only whether the frame's
    // own handling accepted the drop.
    event.setDropAction(Qt::IgnoreAction);
    event.ignore();
    QApplication::sendEvent(&frame, &event);
    return event.isAccepted();
}

QMimeData* Mime(const QVariant& type, int id)
{
    // The caller owns the returned object; the data is carried in dynamic properties, not in mime
    // formats.
    auto* mime = new QMimeData;
    mime->setProperty("type", type);
    mime->setProperty("id", id);
    return mime;
}

} // namespace

class TstModuleBtn : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void moduleTexts();
    void pageTitles();
    void invalidIdsAreLogged();
    void demoUsers_data();
    void demoUsers();
    void twoPermissionModules();
    void capabilityAloneModules();
    void buttonLookAndState();
    void iconBtnMinimumWidth();
    void dragCarriesAreaAndModule();
    void dropFrame_data();
    void dropFrame();
};

void TstModuleBtn::init()
{
    TestSupport::FreshSite();
}

void TstModuleBtn::moduleTexts()
{
    QCOMPARE(ModuleBtn::GetModuleName(PAGE_BTN_HOME), QStringLiteral("Control Panel"));
    // Module 0 has a name but no description and no icon, and asking for it is not logged as an
    // error.
    QVERIFY(ModuleBtn::GetModuleDesc(PAGE_BTN_HOME).isEmpty());
    QVERIFY(ModuleBtn::GetModuleIcon(PAGE_BTN_HOME).isEmpty());
    QCOMPARE(ModuleBtn::GetModuleName(PAGE_BTN_WALL), QStringLiteral("DX Video Wall"));
    QCOMPARE(ModuleBtn::GetModuleDesc(PAGE_BTN_PASSENGER),
             QStringLiteral("Count people that entered/left during a certain period."));
    QCOMPARE(ModuleBtn::GetModuleIcon(PAGE_BTN_PASSENGER),
             QStringLiteral("url(:/pic/control_panel/people_counting.png)"));
    QCOMPARE(ModuleBtn::GetModuleIcon(PAGE_BTN_LOG),
             QStringLiteral("url(:/pic/control_panel/log.png)"));
    QVERIFY(SvcTest::LogLines().empty()); // module 0 is no error
}

void TstModuleBtn::pageTitles()
{
    QCOMPARE(ModuleBtn::GetPageName(TAB_PAGE_HOME), QStringLiteral("Control Panel"));
    QCOMPARE(ModuleBtn::GetPageName(TAB_PAGE_LIVE3), QStringLiteral("Live View(3)"));
    QCOMPARE(ModuleBtn::GetPageName(TAB_PAGE_ALARM_RECORD), QStringLiteral("Alarm Records"));
    QCOMPARE(ModuleBtn::GetPageName(TAB_PAGE_LOG), QStringLiteral("Operation Log"));
}

void TstModuleBtn::invalidIdsAreLogged()
{
    // The page count itself is out of range: the name is empty and the id 18 is logged at level 3.
    QVERIFY(ModuleBtn::GetPageName(TAB_PAGE_COUNT).isEmpty());
    QVERIFY(SvcTest::HasLogLine(3, "Invalid page [18]"));
    QVERIFY(ModuleBtn::GetModuleName(static_cast<PAGE_BTN_E>(-1)).isEmpty());
    QVERIFY(SvcTest::HasLogLine(3, "Invalid model btn [-1]"));
    // The allowed checks return 0 for out-of-range ids and log them at level 4; the four calls
    // here leave exactly four log lines.
    QCOMPARE(Frame::IsModuleAllowed(PAGE_BTN_COUNT), 0);
    QVERIFY(SvcTest::HasLogLine(4, "Invalid btn [16]"));
    QCOMPARE(Frame::IsPageAllowed(static_cast<TAB_PAGE_E>(-2)), 0);
    QVERIFY(SvcTest::HasLogLine(4, "Invalid tab page [-2]"));
    QCOMPARE(SvcTest::LogLines().size(), size_t(4));
}

void TstModuleBtn::demoUsers_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QVector<int>>("modules");
    QTest::addColumn<QVector<int>>("pages");
    QTest::newRow("admin") << QByteArray("admin") << QByteArray("admin123")
                           << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                           << QVector<int>{
                                  0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    // Rights 0, 1, 3, 5, 9, 11, 13 and 33: no wall, alarm configuration, client
    // configuration, devices or users.
    QTest::newRow("operator") << QByteArray("operator") << QByteArray("operator123")
                              << QVector<int>{0, 1, 2, 3, 5, 7, 9, 10, 11, 14, 15}
                              << QVector<int>{0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 16, 17};
}

void TstModuleBtn::demoUsers()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(QVector<int>, modules);
    QFETCH(QVector<int>, pages);
    Login(user.constData(), password.constData());
    // Admin gets every id below PAGE_BTN_COUNT and TAB_PAGE_COUNT; the operator misses modules 4,
    // 6, 8, 12 and 13 and pages 7, 9, 14 and 15.
    QCOMPARE(Allowed(PAGE_BTN_COUNT, &Frame::IsModuleAllowed), modules);
    QCOMPARE(Allowed(TAB_PAGE_COUNT, &Frame::IsPageAllowed), pages);

    // Nothing is cached: the next answer follows the library.
    SvcTest::SetUiCapability(0, false);
    QVERIFY(!Frame::IsModuleAllowed(PAGE_BTN_LIVE));
    QVERIFY(!Frame::IsPageAllowed(TAB_PAGE_LIVE4));
}

void TstModuleBtn::twoPermissionModules()
{
    Login("operator", "operator123");
    // The e-map module is allowed by either permission 3 or permission 4: with 3 withdrawn it
    // follows 4 alone.
    SvcTest::SetPermission(3, false);
    SvcTest::SetPermission(4, true);
    QVERIFY(Frame::IsModuleAllowed(PAGE_BTN_EMAP));
    SvcTest::SetPermission(4, false);
    QVERIFY(!Frame::IsModuleAllowed(PAGE_BTN_EMAP));

    // Without the capability the permissions are not asked at all.
    SvcTest::SetPermission(4, true);
    // UI capability 14 is checked first; when it is off the module is refused before any
    // permission query, so the call count stays at 0.
    SvcTest::SetUiCapability(14, false);
    SvcTest::ClearCalls();
    QVERIFY(!Frame::IsModuleAllowed(PAGE_BTN_EMAP));
    QCOMPARE(SvcTest::CountCalls("SessionQueryUserPermission"), 0);

    // Audio: either of its two rights.
    SvcTest::SetPermission(5, false);
    SvcTest::SetPermission(6, true);
    QVERIFY(Frame::IsModuleAllowed(PAGE_BTN_AUDIO));
}

void TstModuleBtn::capabilityAloneModules()
{
    // Logged out: no right at all, yet these follow their capability alone.
    QVERIFY(!Frame::IsModuleAllowed(PAGE_BTN_LIVE));
    // Each of these module and page pairs is allowed while logged out, with no rights at all,
    // until its own UI capability is turned off.
    for (auto [module, page, capability] :
         {std::tuple{PAGE_BTN_ALARM_RECORD, TAB_PAGE_ALARM_RECORD, 8},
          std::tuple{PAGE_BTN_RECPLAN, TAB_PAGE_RECPLAN, 15},
          std::tuple{PAGE_BTN_LOG, TAB_PAGE_LOG, 16}}) {
        QVERIFY(Frame::IsModuleAllowed(module));
        QVERIFY(Frame::IsPageAllowed(page));
        SvcTest::SetUiCapability(capability, false);
        QVERIFY(!Frame::IsModuleAllowed(module));
        QVERIFY(!Frame::IsPageAllowed(page));
    }
    // The home module and page stay allowed even with UI capability 0 turned off.
    SvcTest::SetUiCapability(0, false);
    QVERIFY(Frame::IsModuleAllowed(PAGE_BTN_HOME));
    QVERIFY(Frame::IsPageAllowed(TAB_PAGE_HOME));
}

void TstModuleBtn::buttonLookAndState()
{
    const QString sheet = ModuleBtnBase::StyleSheetFor(PAGE_BTN_HOME);
    // The sheet template is 184 characters; putting module 0's empty icon in place of the two
    // characters of "%1" leaves 182.
    QCOMPARE(sheet.size(), 184 - 2); // "%1" replaced by the empty icon of module 0
    QVERIFY(sheet.startsWith(QStringLiteral("QLabel#name{font-weight:bold; color: #ffffff;}") +
                             QString(37, QLatin1Char(' ')) + QStringLiteral("QLabel#desc{")));

    QWidget area;
    // The object name of the parent area decides which look the button gets and which area its
    // drag reports.
    area.setObjectName(QStringLiteral("NormalCentralFrameBg"));
    ModuleBtn big(PAGE_BTN_PLAYBACK, &area);
    QCOMPARE(big.findChild<QLabel*>(QStringLiteral("name"))->text(), QStringLiteral("Playback"));
    QCOMPARE(big.findChild<QLabel*>(QStringLiteral("desc"))->text(),
             QStringLiteral("Search for and play back recordings."));
    QVERIFY(big.styleSheet().endsWith(
        QStringLiteral("QPushButton #icon{border-image: url(:/pic/control_panel/playback.png);}")));
    QVERIFY(big.hasMouseTracking());
    // A large button shows a solid colour at rest, while a small one starts fully transparent.
    QCOMPARE(big.StateColor(), QColor(0x31, 0x42, 0x5b));

    IconBtn small(PAGE_BTN_AUDIO, &area);
    QCOMPARE(small.StateColor().alpha(), 0);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&small, &enter);
    // Entering sets the hover colour; pressing and releasing sets the pressed colour, which stays
    // until the cursor leaves and the state returns to 0.
    QCOMPARE(small.StateColor(), QColor(0x5a, 0x70, 0x91));
    QTest::mousePress(&small, Qt::LeftButton);
    QTest::mouseRelease(&small, Qt::LeftButton);
    QCOMPARE(small.StateColor(), QColor(0x4f, 0x63, 0x81)); // stays until the cursor leaves
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&small, &leave);
    QCOMPARE(small.GetState(), 0);
}

void TstModuleBtn::iconBtnMinimumWidth()
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    // Starts at 1 because module 0 is the home module. Names wider than 70 pixels get 10 pixels of
    // margin, for example 100 → 110, and narrower ones a minimum of 80.
    for (int i = 1; i < PAGE_BTN_COUNT; ++i) {
        const auto id = static_cast<PAGE_BTN_E>(i);
        IconBtn button(id, nullptr);
        const int nameWidth = metrics.boundingRect(ModuleBtn::GetModuleName(id)).width();
        QCOMPARE(button.minimumWidth(), nameWidth > 70 ? nameWidth + 10 : 80);
    }
}

void TstModuleBtn::dragCarriesAreaAndModule()
{
    QWidget basic;
    basic.setObjectName(QStringLiteral("BaseCentralFrameBg"));
    IconBtn button(PAGE_BTN_USER, &basic);
    // The drag carries the parent area's object name as "type" and the module id as "id", with no
    // mime formats at all.
    QScopedPointer<QMimeData> mime(button.CreateMimeData());
    QCOMPARE(mime->property("type").toString(), QStringLiteral("BaseCentralFrameBg"));
    QCOMPARE(mime->property("id").toInt(), int(PAGE_BTN_USER));
    QVERIFY(mime->formats().isEmpty());

    // A move above or below the button, measured against its place in the area, starts it.
    button.setGeometry(10, 200, 96, 100);
    QVERIFY(button.StartsDrag(QPoint(5, 20)));
    QVERIFY(!button.StartsDrag(QPoint(5, 250)));
    QVERIFY(button.StartsDrag(QPoint(5, 301)));
}

void TstModuleBtn::dropFrame_data()
{
    QTest::addColumn<QVariant>("type");
    // The frame is named NormalCentralFrameBg, so a button of the same area moves within it and
    // one from the basic area is dropped in as new.
    QTest::addColumn<int>("changed"); // 1 changepos, 2 drop_start, 0 nothing
    QTest::newRow("own area") << QVariant(QStringLiteral("NormalCentralFrameBg")) << 1;
    QTest::newRow("other area") << QVariant(QStringLiteral("BaseCentralFrameBg")) << 2;
    // Any other text, a number type such as 1002 or 1003, or a missing type is ignored and the
    // drop is not accepted.
    QTest::newRow("other text") << QVariant(QStringLiteral("CustomTabBar")) << 0;
    QTest::newRow("main tab") << QVariant(1003) << 0;
    QTest::newRow("tree node") << QVariant(1002) << 0;
    QTest::newRow("no type") << QVariant() << 0;
}

void TstModuleBtn::dropFrame()
{
    QFETCH(QVariant, type);
    QFETCH(int, changed);
    DropFrame frame(nullptr);
    frame.setObjectName(QStringLiteral("NormalCentralFrameBg"));
    QVERIFY(frame.acceptDrops());
    QSignalSpy moved(&frame, &DropFrame::drop_start_changepos);
    QSignalSpy dropped(&frame, &DropFrame::drop_start);
    QScopedPointer<QMimeData> mime(Mime(type, PAGE_BTN_VIEW));
    const bool accepted = Drop(frame, *mime);
    QCOMPARE(moved.size(), changed == 1 ? 1 : 0);
    QCOMPARE(dropped.size(), changed == 2 ? 1 : 0);
    QCOMPARE(accepted, changed != 0);
    // Picks the spy that should have fired, whose first argument must be the dragged module id.
    QSignalSpy& spy = changed == 1 ? moved : dropped;
    if (changed)
        QCOMPARE(spy.at(0).at(0).value<PAGE_BTN_E>(), PAGE_BTN_VIEW);
}

} // namespace shell_tst_module_btn

OMNILO_TEST_MAIN(shell_tst_module_btn::TstModuleBtn)
#include "tst_module_btn.moc"
