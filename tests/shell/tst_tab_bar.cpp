// The page tab bar and its tab buttons: open, switch, close, overflow, reorder, drag out,
// and the joint pictures that make one band of the strip.
#include "shell/custom_tab_widget.h"
#include "shell/maintabbutton.h"
#include "base/page_form.h"
#include "shell/tab_ctrl_widget.h"
#include "test_support.h"
#include "test_main.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedLayout>
#include <QtTest>

namespace shell_tst_tab_bar {

namespace {

// A page that counts how often the tab widget tells it it was opened or closed.
class SpyPage : public PageForm
{
public:
    SpyPage()
        : PageForm(nullptr)
    {
    }
    void initPage() override {}
    void onPageOpened() override { ++opened; }
    void onPageClosed() override { ++closed; }
    int opened = 0;
    int closed = 0;
};

// A tab bar whose drags end at once: dropped on the given bar, or nowhere.
class DragTabWidget : public CCustomTabWidget
{
public:
    CCustomTabWidget* dropOn = nullptr;
    int drags = 0;

protected:
    // Replaces the blocking drag with one that ends at once. With no target the drag is dropped
    // nowhere; otherwise an enter and then a drop, each with the drag's mime data, go
    // synchronously to the target's bar in the order a real drag delivers them.
    void ExecDrag(QDrag* drag) override
    {
        ++drags;
        if (!dropOn)
            return;
        QWidget* bar = dropOn->Bar();
        QDragEnterEvent enter(
            QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &enter);
        QDropEvent drop(
            QPointF(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &drop);
    }
};

// One window: a tab bar over a page stack, sharing the pages of the test.
struct Window
{
    // The stack is handed to the tab widget before InitTabs. Waiting for exposure lets the layout
    // give the bar its real width, which the overflow tests measure.
    Window(const QVector<QWidget*>& pages, bool home, int width)
    {
        auto* layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&tabs);
        auto* body = new QWidget;
        stack = new QStackedLayout(body);
        layout->addWidget(body);
        tabs.pStackedLayout = stack;
        tabs.InitTabs(pages, home);
        widget.resize(width, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
    // The bar's width follows the window through the layout only once events run, so it is polled.
    void Resize(int width)
    {
        widget.resize(width, 300);
        QTRY_COMPARE(tabs.width(), width);
    }
    QWidget widget;
    DragTabWidget tabs;
    QStackedLayout* stack = nullptr;
};

// The page ids of the buttons, in the order given.
QList<TAB_PAGE_E> Pages(const QList<MainTabButton*>& buttons)
{
    QList<TAB_PAGE_E> pages;
    for (const MainTabButton* b : buttons)
        pages << b->GetPage();
    return pages;
}

// The summed width of the buttons, compared against the room the strip has.
int Width(const QList<MainTabButton*>& buttons)
{
    int sum = 0;
    for (const MainTabButton* b : buttons)
        sum += b->width();
    return sum;
}

// Finds the named child of the button and returns its style sheet; the child must exist.
QString Sheet(MainTabButton* button, const char* part)
{
    return button->findChild<QWidget*>(QLatin1String(part))->styleSheet();
}

// The exact style sheet a joint frame carries for the named picture.
QString Picture(const QString& name)
{
    return QStringLiteral("QFrame{background-image:url(:/pic/tab/%1);}").arg(name);
}

// Move events carry no button of their own, only the held buttons, as Qt reports them; the global
// position is derived from the widget.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TstTabBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openSwitchAndClose();
    void closeButtonAndHomeTab();
    void overflowIntoMenu();
    void overflowMenuBringsTabToFront();
    void wideningBringsTabsBack();
    void restoringAppendsInOrder();
    void reorderBySideways();
    void dragOutAndBack();
    void auxiliaryBarEmpties();
    void releaseAllPages();
    void jointsOfStrip();
    void jointStyleTable();
    void buttonOutsideStrip();
    void pointerGestures();

private:
    // init creates the pages in id order, so Page(i) is the page whose id is i.
    SpyPage* Page(int i) { return m_pages.at(i); }
    QVector<QWidget*> Widgets() const
    {
        QVector<QWidget*> w;
        for (SpyPage* p : m_pages)
            w << p;
        return w;
    }
    // A main window's bar: the home tab first.
    Window* MainWindow(int width)
    {
        auto* window = new Window(Widgets(), true, width);
        // The overflow menu is set up before the home page is added and shown, so each main-window
        // test starts with the home tab open and current.
        window->tabs.InitMenu();
        window->tabs.AddPage(TAB_PAGE_HOME, Page(0));
        window->tabs.ShowTab(TAB_PAGE_HOME, false, true);
        m_windows << window;
        return window;
    }

    // Closed and released pages are given back to this widget as their parent; it is set once in
    // initTestCase.
    QWidget m_pageHome;
    QList<SpyPage*> m_pages;
    QList<Window*> m_windows;
};

void TstTabBar::initTestCase()
{
    TestSupport::FreshSite();
    CCustomTabWidget::SetPageHome(&m_pageHome);
}

void TstTabBar::init()
{
    // Fresh pages for each test keep the open and close counters at zero; the log is cleared for
    // the test that counts log lines.
    for (int i = 0; i < TAB_PAGE_COUNT; ++i) {
        auto* page = new SpyPage;
        page->SetPageId(static_cast<TAB_PAGE_E>(i));
        m_pages << page;
    }
    SvcTest::ClearLog();
}

void TstTabBar::cleanup()
{
    // The pages first: a window's stack holds some of them as its children.
    qDeleteAll(m_pages);
    m_pages.clear();
    // Each deleted page has already left its parent, so deleting the windows afterwards cannot
    // delete it a second time.
    qDeleteAll(m_windows);
    m_windows.clear();
}

void TstTabBar::openSwitchAndClose()
{
    CCustomTabWidget& tabs = MainWindow(1600)->tabs;
    QCOMPARE(tabs.GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});

    // With both flags false each new tab goes right after the home tab and becomes current.
    QVERIFY(tabs.AddTab(TAB_PAGE_PLAYBACK, false, false));
    QVERIFY(tabs.AddTab(TAB_PAGE_WALL, false, false));
    // A new tab goes right after the home tab.
    QCOMPARE(tabs.GetOpenTabs(),
             (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_WALL, TAB_PAGE_PLAYBACK}));
    QCOMPARE(tabs.CurrentPage(), TAB_PAGE_WALL);
    QVERIFY(Page(5)->IsInTab());
    QCOMPARE(Page(5)->opened, 1);

    // Switching to an open tab opens nothing anew and keeps the order.
    QTest::mousePress(tabs.TabButton(TAB_PAGE_PLAYBACK), Qt::LeftButton);
    QCOMPARE(tabs.CurrentPage(), TAB_PAGE_PLAYBACK);
    QCOMPARE(tabs.pStackedLayout->currentWidget(), Page(5));
    // Showing the current tab again still succeeds, but onPageOpened is not called a second time.
    QVERIFY(tabs.SetCurrentTab(TAB_PAGE_PLAYBACK, false, true));
    QCOMPARE(Page(5)->opened, 1);
    QCOMPARE(tabs.GetOpenTabs().size(), 3);

    // Closing any tab shows the home page; with reset the page is told.
    tabs.CloseTab(TAB_PAGE_WALL, true);
    QCOMPARE(tabs.CurrentPage(), TAB_PAGE_HOME);
    QCOMPARE(tabs.GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_PLAYBACK}));
    QVERIFY(!Page(7)->IsInTab());
    QCOMPARE(Page(7)->closed, 1);
    // The closed page leaves the stack, is hidden and goes back under the page home.
    QCOMPARE(Page(7)->parentWidget(), &m_pageHome);
    QVERIFY(Page(7)->isHidden());
    QCOMPARE(tabs.pStackedLayout->indexOf(Page(7)), -1);

    // Closing without reset leaves the page's close counter untouched.
    tabs.CloseTab(TAB_PAGE_PLAYBACK, false);
    QCOMPARE(Page(5)->closed, 0);
    QVERIFY(!Page(5)->IsInTab());

    // Nothing to do for pages without a tab or outside the stack.
    QVERIFY(!tabs.ShowTab(TAB_PAGE_LOG, false, true));
    tabs.CloseTab(TAB_PAGE_LOG, true);
    // An id outside the page range is ignored.
    tabs.AppendTab(TAB_PAGE_COUNT);
    QCOMPARE(tabs.GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});
    QCOMPARE(Page(17)->closed, 0);
}

void TstTabBar::closeButtonAndHomeTab()
{
    CCustomTabWidget& tabs = MainWindow(1600)->tabs;
    tabs.AddTab(TAB_PAGE_AUDIO, false, false);
    auto* home = tabs.TabButton(TAB_PAGE_HOME);
    // The home tab cannot be closed, so its close button stays hidden.
    QVERIFY(home->findChild<QPushButton*>(QStringLiteral("btnClose"))->isHidden());
    auto* close =
        tabs.TabButton(TAB_PAGE_AUDIO)->findChild<QPushButton*>(QStringLiteral("btnClose"));
    QVERIFY(close->isVisible());
    close->click();
    QCOMPARE(tabs.GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME});
    QCOMPARE(Page(12)->closed, 1);
}

void TstTabBar::overflowIntoMenu()
{
    Window* window = MainWindow(560);
    CCustomTabWidget& tabs = window->tabs;
    for (int page = 1; page <= 8; ++page)
        tabs.AddTab(static_cast<TAB_PAGE_E>(page), false, false);

    const QList<MainTabButton*> strip = tabs.BarButtons();
    const QList<MainTabButton*> overflow = tabs.OverflowButtons();
    // The strip may use the bar's width less 20 pixels.
    const int room = tabs.width() - 20;
    QVERIFY(!overflow.isEmpty());
    // The strip holds as many tabs as fit: they fit the room, but adding the first overflowed tab
    // would not.
    QVERIFY(Width(strip) <= room);
    QVERIFY(Width(strip) + overflow.first()->width() > room);
    QVERIFY(tabs.OverflowButton()->isVisible());
    // The open-tab order is the strip followed by the overflow list.
    QCOMPARE(tabs.GetOpenTabs(), Pages(strip) + Pages(overflow));
    // The newest tab stands after the home tab; the oldest went into the overflow list.
    QCOMPARE(tabs.GetOpenTabs().at(1), TAB_PAGE_VIEW);
    QCOMPARE(tabs.GetOpenTabs().last(), TAB_PAGE_LIVE1);
    // Only the first tab of the strip shows its left joint.
    QVERIFY(strip.first()->width() >= 152);
    for (int i = 1; i < strip.size(); ++i) {
        QVERIFY(strip.at(i)->width() >= 132);
        QVERIFY(strip.at(i)->findChild<QFrame*>(QStringLiteral("left"))->isHidden());
    }

    QStringList menu;
    const QList<QAction*> actions = tabs.OverflowMenu()->actions();
    for (const QAction* a : actions)
        menu << a->text();
    QStringList titles;
    for (const MainTabButton* b : overflow)
        titles << b->findChild<QLabel*>(QStringLiteral("label"))->text();
    // The overflow menu lists the overflowed tabs' titles in the same order.
    QCOMPARE(menu, titles);

    // Opening one more page pushes the strip's last tab to the front of the overflow list.
    MainTabButton* last = strip.last();
    tabs.AddTab(TAB_PAGE_ALARM_CONFIG, false, false);
    QCOMPARE(tabs.OverflowButtons().first(), last);
    QVERIFY(last->isHidden());
    // A tab moved into the overflow list is hidden and loses its container.
    QVERIFY(!last->pContainer);
}

void TstTabBar::overflowMenuBringsTabToFront()
{
    CCustomTabWidget& tabs = MainWindow(560)->tabs;
    for (int page = 1; page <= 8; ++page)
        tabs.AddTab(static_cast<TAB_PAGE_E>(page), false, false);
    // The last overflowed tab, and the strip's last tab, which should make room for it.
    const TAB_PAGE_E hidden = tabs.OverflowButtons().last()->GetPage();
    MainTabButton* lastInStrip = tabs.BarButtons().last();
    const int opened = Page(hidden)->opened;

    // Triggering its menu entry makes the page current, puts its tab right after the home tab and
    // pushes the strip's last tab to the front of the overflow list, all without opening the page
    // again.
    tabs.OverflowMenu()->actions().last()->trigger();
    QCOMPARE(tabs.CurrentPage(), hidden);
    QCOMPARE(tabs.BarButtons().at(1)->GetPage(), hidden);
    QCOMPARE(tabs.OverflowButtons().first(), lastInStrip);
    QCOMPARE(Page(hidden)->opened, opened);

    // Without move-to-front the page is current but its tab stays where it is.
    const TAB_PAGE_E other = tabs.OverflowButtons().last()->GetPage();
    QVERIFY(tabs.SetCurrentTab(other, false, false));
    QCOMPARE(tabs.CurrentPage(), other);
    QCOMPARE(tabs.OverflowButtons().last()->GetPage(), other);
}

void TstTabBar::wideningBringsTabsBack()
{
    Window* window = MainWindow(560);
    CCustomTabWidget& tabs = window->tabs;
    for (int page = 1; page <= 8; ++page)
        tabs.AddTab(static_cast<TAB_PAGE_E>(page), false, false);
    const QList<TAB_PAGE_E> order = tabs.GetOpenTabs();
    const int inStrip = tabs.BarButtons().size();

    // 132 more pixels are exactly the width of one more tab without a left joint, so one tab comes
    // back and the order stays.
    window->Resize(560 + 132);
    QCOMPARE(tabs.BarButtons().size(), inStrip + 1);
    QCOMPARE(tabs.GetOpenTabs(), order);

    // At 1800 pixels every tab fits, so the overflow list empties and its button hides.
    window->Resize(1800);
    QVERIFY(tabs.OverflowButtons().isEmpty());
    QVERIFY(tabs.OverflowButton()->isHidden());
    QCOMPARE(Pages(tabs.BarButtons()), order);
}

void TstTabBar::restoringAppendsInOrder()
{
    CCustomTabWidget& tabs = MainWindow(560)->tabs;
    const QList<TAB_PAGE_E> saved{TAB_PAGE_LOG,
                                  TAB_PAGE_LIVE2,
                                  TAB_PAGE_USER,
                                  TAB_PAGE_EMAP,
                                  TAB_PAGE_AUDIO,
                                  TAB_PAGE_DEVICE,
                                  TAB_PAGE_WALL};
    // Adding with the first flag set places each tab at the end, so a saved order is rebuilt as it
    // was, overflow included.
    for (TAB_PAGE_E page : saved)
        tabs.AddTab(page, true, false);
    // Appending a page that already has a tab adds no second tab and makes that page current.
    tabs.AppendTab(TAB_PAGE_USER);
    QCOMPARE(tabs.GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_HOME} + saved);
    QVERIFY(!tabs.OverflowButtons().isEmpty());
    QCOMPARE(tabs.CurrentPage(), TAB_PAGE_USER);
}

void TstTabBar::reorderBySideways()
{
    CCustomTabWidget& tabs = MainWindow(1600)->tabs;
    for (TAB_PAGE_E page : {TAB_PAGE_LOG, TAB_PAGE_USER, TAB_PAGE_DEVICE})
        tabs.AddTab(page, true, false);
    // The buttons reach their places only after events run, so the positions are polled before any
    // centre is read.
    QTRY_VERIFY(tabs.TabButton(TAB_PAGE_DEVICE)->x() > tabs.TabButton(TAB_PAGE_USER)->x());
    // The centre is the midpoint of the left and right edges, so a button at x 0 of width 132 has
    // its centre at (0 + 131) / 2, which is 65.
    auto centre = [&](TAB_PAGE_E page) {
        const QRect g = tabs.TabButton(page)->geometry();
        return (g.left() + g.left() + g.width() - 1) / 2;
    };

    // Released left of the home tab's centre: right after the home tab.
    tabs.on_tabbar_clicked(TAB_PAGE_DEVICE);
    // The clicked tab is the one moved, and the x passed is where it was released. The home tab
    // stays first, so a release 5 px left of its centre lands right after it.
    tabs.OnMoveHorizonal(centre(TAB_PAGE_HOME) - 5);
    QCOMPARE(tabs.GetOpenTabs(),
             (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_DEVICE, TAB_PAGE_LOG, TAB_PAGE_USER}));

    // Released right of the last tab's centre: at the end.
    QTRY_COMPARE(tabs.TabButton(TAB_PAGE_USER)->x(),
                 tabs.TabButton(TAB_PAGE_LOG)->geometry().right() + 1);
    tabs.on_tabbar_clicked(TAB_PAGE_DEVICE);
    tabs.OnMoveHorizonal(centre(TAB_PAGE_USER) + 1);
    QCOMPARE(tabs.GetOpenTabs(),
             (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_LOG, TAB_PAGE_USER, TAB_PAGE_DEVICE}));

    // Between two centres: between those tabs.
    QTRY_COMPARE(tabs.TabButton(TAB_PAGE_DEVICE)->x(),
                 tabs.TabButton(TAB_PAGE_USER)->geometry().right() + 1);
    tabs.on_tabbar_clicked(TAB_PAGE_LOG);
    // In HOME, LOG, USER, DEVICE, releasing LOG just right of USER's centre but left of DEVICE's
    // puts it between them.
    tabs.OnMoveHorizonal(centre(TAB_PAGE_USER) + 2);
    QCOMPARE(tabs.GetOpenTabs(),
             (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_USER, TAB_PAGE_LOG, TAB_PAGE_DEVICE}));

    // The home tab never moves.
    tabs.on_tabbar_clicked(TAB_PAGE_HOME);
    // Even far beyond the last tab, the home tab keeps its place.
    tabs.OnMoveHorizonal(5000);
    QCOMPARE(tabs.GetOpenTabs().first(), TAB_PAGE_HOME);
}

void TstTabBar::dragOutAndBack()
{
    DragTabWidget& tabs = MainWindow(1600)->tabs;
    tabs.AddTab(TAB_PAGE_LIVE1, false, false);
    tabs.AddTab(TAB_PAGE_PLAYBACK, false, false);
    QSignalSpy out(&tabs, &CCustomTabWidget::dragTab_out);
    QSignalSpy empty(&tabs, &CCustomTabWidget::shut_down_aux);

    // Dropped where no tab bar takes it: the page leaves every stack and is reported once.
    tabs.OnDragStart(TAB_PAGE_LIVE1);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.at(0).at(0).value<TAB_PAGE_E>(), TAB_PAGE_LIVE1);
    QVERIFY(!Page(1)->IsInTab());
    // The page leaves the tab widget without being told it closed.
    QCOMPARE(Page(1)->closed, 0);
    QCOMPARE(tabs.CurrentPage(), TAB_PAGE_HOME);
    QCOMPARE(tabs.GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_PLAYBACK}));

    // Dropped back on its own strip: a new tab at the front, current, opened once more.
    tabs.AddTab(TAB_PAGE_LIVE1, true, false);
    tabs.dropOn = &tabs;
    const int opened = Page(1)->opened;
    tabs.OnDragStart(TAB_PAGE_LIVE1);
    // A drop on a tab bar does not emit dragTab_out, so the count stays at one.
    QCOMPARE(out.size(), 1);
    QCOMPARE(tabs.GetOpenTabs(),
             (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_LIVE1, TAB_PAGE_PLAYBACK}));
    QCOMPARE(tabs.CurrentPage(), TAB_PAGE_LIVE1);
    QCOMPARE(Page(1)->opened, opened + 1);
    QVERIFY(empty.isEmpty()); // the main window's bar keeps its home tab

    // The tab button starts the drag when the pointer leaves it vertically.
    MainTabButton* button = tabs.TabButton(TAB_PAGE_PLAYBACK);
    tabs.dropOn = nullptr;
    SendMouse(button, QEvent::MouseButtonPress, QPoint(30, 10), Qt::LeftButton);
    // The pointer moves only 2 pixels sideways but ends 30 pixels below the button, which starts
    // the drag.
    SendMouse(button, QEvent::MouseMove, QPoint(32, button->height() + 30), Qt::LeftButton);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.last().at(0).value<TAB_PAGE_E>(), TAB_PAGE_PLAYBACK);
}

void TstTabBar::auxiliaryBarEmpties()
{
    // A bar built without a home tab.
    auto* window = new Window(Widgets(), false, 800);
    m_windows << window;
    DragTabWidget& tabs = window->tabs;
    QSignalSpy empty(&tabs, &CCustomTabWidget::shut_down_aux);
    tabs.AddTab(TAB_PAGE_EMAP, false, false);
    const int firstWidth = tabs.TabButton(TAB_PAGE_EMAP)->width();
    tabs.AddTab(TAB_PAGE_LOG, false, false);
    // Without a home tab new tabs go to the front; the tab behind loses its left joint.
    QCOMPARE(tabs.GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_LOG, TAB_PAGE_EMAP}));
    // The 20 pixels lost are the left joint, which only the first tab shows.
    QCOMPARE(tabs.TabButton(TAB_PAGE_EMAP)->width(), firstWidth - 20);

    tabs.on_tabbar_closeClicked(TAB_PAGE_LOG);
    // Closing one of two tabs keeps the bar alive; shut_down_aux is emitted only when the last tab
    // leaves, whether by drag or by close.
    QVERIFY(empty.isEmpty());
    tabs.OnDragStart(TAB_PAGE_EMAP); // the last page dragged away
    QCOMPARE(empty.size(), 1);

    tabs.AddTab(TAB_PAGE_AUDIO, false, false);
    tabs.on_tabbar_closeClicked(TAB_PAGE_AUDIO); // the last tab closed
    QCOMPARE(empty.size(), 2);
}

void TstTabBar::releaseAllPages()
{
    auto* window = new Window(Widgets(), false, 800);
    m_windows << window;
    window->tabs.AddTab(TAB_PAGE_EMAP, false, false);
    window->tabs.AddTab(TAB_PAGE_WALL, false, false);
    window->tabs.ReleaseAllPages();
    // Releasing every page empties the stack; each page is told once that it closed and goes back
    // under the page home.
    QCOMPARE(window->stack->count(), 0);
    for (int page : {6, 7}) {
        QVERIFY(!Page(page)->IsInTab());
        QCOMPARE(Page(page)->closed, 1);
        QCOMPARE(Page(page)->parentWidget(), &m_pageHome);
    }
}

void TstTabBar::jointsOfStrip()
{
    CCustomTabWidget& tabs = MainWindow(1600)->tabs;
    tabs.AddTab(TAB_PAGE_PLAYBACK, true, false);
    tabs.AddTab(TAB_PAGE_WALL, true, false);
    // Home is selected and the playback tab unselected, and the enter event below marks the wall
    // tab as hovered.
    tabs.on_tabbar_clicked(TAB_PAGE_HOME);
    MainTabButton* home = tabs.TabButton(TAB_PAGE_HOME);
    MainTabButton* second = tabs.TabButton(TAB_PAGE_PLAYBACK);
    MainTabButton* third = tabs.TabButton(TAB_PAGE_WALL);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(third, &enter);

    // Each joint picture is named after the states on its two sides, with null for no neighbour.
    // Home's left is null then selected and its right is selected then unselected, continuing to
    // the wall tab's right edge, which is hovered then null.
    QCOMPARE(Sheet(home, "left"), Picture(QStringLiteral("maintab_null_sel.png")));
    QVERIFY(Sheet(home, "middle").contains(QLatin1String("maintab_mid_sel.png")));
    QVERIFY(home->findChild<QWidget*>(QStringLiteral("left"))->isVisible());
    QCOMPARE(Sheet(home, "right"), Picture(QStringLiteral("maintab_sel_unsel.png")));
    // Only the first tab of the strip shows its left joint.
    QVERIFY(second->findChild<QWidget*>(QStringLiteral("left"))->isHidden());
    QVERIFY(Sheet(second, "middle").contains(QLatin1String("maintab_mid_unsel.png")));
    QCOMPARE(Sheet(second, "right"), Picture(QStringLiteral("maintab_unsel_hover.png")));
    QVERIFY(Sheet(third, "middle").contains(QLatin1String("maintab_mid_hover.png")));
    QCOMPARE(Sheet(third, "right"), Picture(QStringLiteral("maintab_hover_null.png")));
    QCOMPARE(second->GetTabState(third), int(MainTabButton::StateHover));

    // The selected tab carries the selected close picture; every close button hovers alike.
    tabs.on_tabbar_clicked(TAB_PAGE_PLAYBACK);
    const QString close = Sheet(second, "btnClose");
    QVERIFY(close.contains(QLatin1String("maintab_close_sel.png")));
    QVERIFY(close.contains(QLatin1String(
        "QPushButton:hover{background-image: url(:/pic/tab/maintab_close_hover.png);}")));
    // The check pins the sheet's exact text, including the 40 spaces between the two size rules,
    // so reformatting the sheet breaks this test.
    QVERIFY(close.contains(QLatin1String("max-height:13px;") + QString(40, QLatin1Char(' ')) +
                           QLatin1String("max-width:13px;")));
    QVERIFY(Sheet(home, "btnClose").isEmpty() ||
            Sheet(home, "btnClose").contains(QLatin1String("close_unsel")));
    // Selecting the playback tab turns home's right joint to unselected then selected.
    QCOMPARE(Sheet(home, "right"), Picture(QStringLiteral("maintab_unsel_sel.png")));
}

void TstTabBar::jointStyleTable()
{
    int pictures = 0;
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            const QString style = MainTabButton::GetJointStyle(a, b);
            // Equal states on both sides have no joint picture, except two unselected tabs.
            if (a == b && a != MainTabButton::StateUnselected) {
                QVERIFY(style.isEmpty());
                continue;
            }
            ++pictures;
            QVERIFY(
                style.startsWith(QLatin1String("QFrame{background-image:url(:/pic/tab/maintab_")));
        }
    }
    // Of the 16 state pairs, (0, 0), (1, 1) and (2, 2) have no picture, leaving 13; (3, 3) is the
    // unselected pair.
    QCOMPARE(pictures, 13);
    QCOMPARE(MainTabButton::GetJointStyle(3, 3),
             Picture(QStringLiteral("maintab_unsel_unsel.png")));
    QCOMPARE(MainTabButton::GetJointStyle(0, 2), Picture(QStringLiteral("maintab_null_sel.png")));
    QCOMPARE(MainTabButton::GetJointStyle(3, 1),
             Picture(QStringLiteral("maintab_unsel_hover.png")));
    // A state outside 0 to 3 gives no style.
    QVERIFY(MainTabButton::GetJointStyle(4, 0).isEmpty());
}

void TstTabBar::buttonOutsideStrip()
{
    MainTabButton button(TAB_PAGE_PLAYBACK, nullptr);
    // A button outside any strip has no container, and each call that needs one logs the same
    // line.
    button.RefreshStyle();
    QCOMPARE(SvcTest::LogLines().size(), size_t(1));
    button.SetHover(true);
    QVERIFY(button.IsHover());
    // SetHover and IsHover together add two log lines, making three.
    QCOMPARE(SvcTest::LogLines().size(), size_t(3));
    QCOMPARE(button.GetTabState(&button), 0);
    const std::vector<SvcTest::LogLine> lines = SvcTest::LogLines();
    QCOMPARE(lines.size(), size_t(4));
    for (size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(QString::fromStdString(lines[i].text), QStringLiteral("pContainer is null"));
        // The first three lines are logged at level 3, and the one from GetTabState at level 4.
        QCOMPARE(lines[i].level, i < 3 ? 3 : 4);
    }
}

void TstTabBar::pointerGestures()
{
    CCustomTabWidget& tabs = MainWindow(1600)->tabs;
    tabs.AddTab(TAB_PAGE_LOG, true, false);
    MainTabButton* log = tabs.TabButton(TAB_PAGE_LOG);
    QSignalSpy clicked(log, &MainTabButton::clicked);
    QSignalSpy completed(log, &MainTabButton::drag_completed);

    // A press without a move: only the click.
    SendMouse(log, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
    SendMouse(log, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::NoButton);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(completed.isEmpty());

    // A sideways move follows the pointer; the release reports where it ended, once.
    const int x0 = log->x();
    SendMouse(log, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
    SendMouse(log, QEvent::MouseMove, QPoint(60, 10), Qt::LeftButton);
    // A sideways move drags the button by the pointer's 40-pixel shift.
    QCOMPARE(log->x(), x0 + 40);
    SendMouse(log, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::NoButton);
    QCOMPARE(completed.size(), 1);
    // The release reports the button's new left edge plus the 20-pixel press offset, x0 + 60.
    QCOMPARE(completed.at(0).at(0).toInt(), x0 + 40 + 20);
    SendMouse(log, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::NoButton);
    // A release without a new press reports nothing more.
    QCOMPARE(completed.size(), 1);

    // The home tab never follows the pointer and never starts a drag.
    MainTabButton* home = tabs.TabButton(TAB_PAGE_HOME);
    QSignalSpy homeDrag(home, &MainTabButton::drag_start);
    const QPoint at = home->pos();
    SendMouse(home, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
    SendMouse(home, QEvent::MouseMove, QPoint(80, 200), Qt::LeftButton);
    // The home tab stays put, even after a move far down and to the side.
    QCOMPARE(home->pos(), at);
    QVERIFY(homeDrag.isEmpty());
}

} // namespace shell_tst_tab_bar

OMNILO_TEST_MAIN(shell_tst_tab_bar::TstTabBar)
#include "tst_tab_bar.moc"
