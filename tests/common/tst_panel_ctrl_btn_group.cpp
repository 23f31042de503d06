/*
 * Tests PanelCtrlBtnGroup and PanelCtrlBtnGroupPanel. PanelCtrlBtnGroup is a side-bar group of
 * checkable buttons, each showing one panel of a stack, plus a point button that folds or unfolds
 * the group. PanelCtrlBtnGroupPanel couples such groups so that opening one closes the others.
 * SideGroup builds one group with two panels, two buttons and a point, and reads the group's state
 * from its stack's visibility, the point's style sheet and which buttons are checked. init shows
 * two coupled groups on a page so each test starts with group one open on its first button and
 * group two closed; the tests then click, remove and re-add buttons and watch the signals and the
 * log.
 */
#include "common/panel_ctrl_btn_group.h"
#include "common/panel_ctrl_btn_group_panel.h"
#include "common/panelctrl_btn.h"

#include "test_support.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace common_tst_panel_ctrl_btn_group {

namespace {

// The point's style sheet is how the tests tell an open group from a closed one, so these must
// match the group's text exactly.
const QString kOpenPoint = QStringLiteral("background: url(:/pic/button/pull_down.png)center no-repeat;");
const QString kClosedPoint = QStringLiteral("background: url(:/pic/button/pull_up.png)center no-repeat;");

// One side-bar group: its stack with two panels, two buttons and the point.
struct SideGroup
{
    PanelCtrlBtnGroup* group;
    QStackedWidget* stack;
    QList<QWidget*> panels;
    QList<PanelCtrlBtn*> buttons;
    PanelCtrlBtn* point;

    // Each button gets its panel and the stack before AddButton, since a button without them is
    // logged when clicked, as missingPanelIsLogged shows. The point opens the first panel.
    SideGroup(QWidget* parent, QLayout* layout)
        : group(new PanelCtrlBtnGroup(parent))
        , stack(new QStackedWidget(parent))
        , point(new PanelCtrlBtn(group))
    {
        layout->addWidget(group);
        layout->addWidget(stack);
        for (int i = 0; i < 2; ++i) {
            panels << new QWidget;
            stack->addWidget(panels.last());
            auto* button = new PanelCtrlBtn(group);
            button->setCheckable(true);
            button->panel = panels.last();
            button->parentPanel = stack;
            buttons << button;
        }
        point->panel = panels.first();
        point->parentPanel = stack;
        for (PanelCtrlBtn* button : qAsConst(buttons))
            group->AddButton(button);
        group->SetPointButton(point);
        group->Init();
    }

    bool isOpen() const { return stack->isVisible() && point->styleSheet() == kOpenPoint; }
    // A closed group also requires that none of its buttons stays checked.
    bool isClosed() const
    {
        return !stack->isVisible() && point->styleSheet() == kClosedPoint && !buttons[0]->isChecked()
               && !buttons[1]->isChecked();
    }
};

} // namespace

class TestPanelCtrlBtnGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buttonOfOtherGroupClosesThisOne();
    void pointClosesAndOpens();
    void checkedButtonClickedAgain();
    void removingButtons();
    void addingTwiceChangesNothing();
    void missingPanelIsLogged();

private:
    QWidget* m_page = nullptr;
    SideGroup* m_one = nullptr;
    SideGroup* m_two = nullptr;
};

void TestPanelCtrlBtnGroup::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

// Group one open on its first button, group two closed, as a page starts.
void TestPanelCtrlBtnGroup::init()
{
    m_page = new QWidget;
    auto* layout = new QVBoxLayout(m_page);
    m_one = new SideGroup(m_page, layout);
    m_two = new SideGroup(m_page, layout);
    // The coupling object only links the groups and is expected to stay invisible.
    auto* coupling = new PanelCtrlBtnGroupPanel(m_page);
    coupling->AddGroup(m_one->group);
    coupling->AddGroup(m_two->group);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    m_two->point->click(); // folding group two opens group one
    QVERIFY(m_one->isOpen());
    QVERIFY(m_two->isClosed());
    QVERIFY(!coupling->isVisible());
}

// SideGroup owns no widgets, so deleting it frees only the struct. Deleting the page then frees
// every widget, because each one is parented to the page directly or through a group or stack.
void TestPanelCtrlBtnGroup::cleanup()
{
    delete m_one;
    delete m_two;
    delete m_page;
}

void TestPanelCtrlBtnGroup::buttonOfOtherGroupClosesThisOne()
{
    // Clicking a button of the closed group opens that group on the button's panel, unchecks the
    // sibling button and closes group one.
    m_two->buttons[1]->click();
    QVERIFY(m_one->isClosed());
    QVERIFY(m_two->isOpen());
    QVERIFY(m_two->buttons[1]->isChecked());
    QVERIFY(!m_two->buttons[0]->isChecked());
    QCOMPARE(m_two->stack->currentWidget(), m_two->panels[1]);
    QCOMPARE(m_two->group->CurrentButton(), m_two->buttons[1]);
}

void TestPanelCtrlBtnGroup::pointClosesAndOpens()
{
    m_one->point->click(); // open group: closes, the other opens on its first button
    QVERIFY(m_one->isClosed());
    QVERIFY(m_two->isOpen());
    QVERIFY(m_two->buttons[0]->isChecked());
    QCOMPARE(m_two->stack->currentWidget(), m_two->panels[0]);

    m_one->point->click(); // closed group: opens on the point's panel, the other closes
    QVERIFY(m_one->isOpen());
    QVERIFY(m_one->buttons[0]->isChecked());
    QCOMPARE(m_one->stack->currentWidget(), m_one->panels[0]);
    QVERIFY(m_two->isClosed());
}

void TestPanelCtrlBtnGroup::checkedButtonClickedAgain()
{
    // Clicking the button that is already checked must not ask the coupling to switch groups.
    QSignalSpy mutex(m_one->group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    m_one->buttons[0]->click();
    QCOMPARE(mutex.count(), 0);
    QVERIFY(m_one->buttons[0]->isChecked());
    QVERIFY(m_one->isOpen());
}

void TestPanelCtrlBtnGroup::removingButtons()
{
    m_one->buttons[1]->click();
    // Removing the checked button hides and unchecks it, and the group falls back to its first
    // button and panel.
    m_one->group->RemoveButton(m_one->buttons[1]);
    QVERIFY(m_one->buttons[1]->isHidden());
    QVERIFY(!m_one->buttons[1]->isChecked());
    QVERIFY(m_one->buttons[0]->isChecked());
    QCOMPARE(m_one->stack->currentWidget(), m_one->panels[0]);

    m_two->point->hide();
    // Group two's point was hidden just before, and it stays hidden once group one disappears,
    // while group two is left open on its first button.
    m_one->group->RemoveButton(m_one->buttons[0]); // the last one: the group hides
    QVERIFY(m_one->group->isHidden());
    QVERIFY(!m_one->stack->isVisible());
    QVERIFY(m_two->point->isHidden());
    QVERIFY(m_two->buttons[0]->isChecked());
    QVERIFY(m_two->stack->isVisible());

    m_two->buttons[1]->click();
    // Re-adding a button shows the group again and the other group shows its point. Group two is
    // then expected back on its first button and panel, even though button 1 was clicked just
    // before.
    m_one->group->AddButton(m_one->buttons[0]); // shown again: the others show their points
    QVERIFY(!m_one->group->isHidden());
    QVERIFY(!m_two->point->isHidden());
    QVERIFY(m_two->buttons[0]->isChecked());
    QCOMPARE(m_two->stack->currentWidget(), m_two->panels[0]);
}

void TestPanelCtrlBtnGroup::addingTwiceChangesNothing()
{
    QSignalSpy shown(m_one->group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint);
    // Adding a button that is already in the group keeps the count at 2, emits nothing and adds no
    // second connection.
    m_one->group->AddButton(m_one->buttons[0]);
    QCOMPARE(m_one->group->Buttons().size(), 2);
    QCOMPARE(shown.count(), 0);
    QSignalSpy mutex(m_one->group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    m_one->buttons[1]->click(); // one connection only: one emission
    QCOMPARE(mutex.count(), 1);
}

void TestPanelCtrlBtnGroup::missingPanelIsLogged()
{
    auto* lost = new PanelCtrlBtn(m_two->group);
    lost->setCheckable(true);
    m_two->group->AddButton(lost);
    // The log is cleared so the line checked below can only come from this click; it reports both
    // the panel and the parent panel as 0.
    SvcTest::ClearLog();
    lost->click();
    QVERIFY(SvcTest::HasLogLine(4, "Invalid param (panel: 0, parent panel: 0)"));
    QVERIFY(m_one->isClosed());
    // Despite the error the button becomes checked, group one is closed and group two's other
    // button is unchecked.
    QVERIFY(lost->isChecked());
    QVERIFY(!m_two->buttons[0]->isChecked());
}

} // namespace common_tst_panel_ctrl_btn_group

OMNILO_TEST_MAIN(common_tst_panel_ctrl_btn_group::TestPanelCtrlBtnGroup)
#include "tst_panel_ctrl_btn_group.moc"
