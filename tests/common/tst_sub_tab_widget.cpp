// The secondary tab widget and its tab buttons.
#include "common/sub_tab_button.h"
#include "common/sub_tab_widget.h"
#include "test_main.h"

#include <QLabel>
#include <QStackedLayout>
#include <QtTest>

namespace common_tst_sub_tab_widget {

namespace {

// A bare page with an object name, so the tests can tell the pages apart.
QWidget* page(const QString& name)
{
    auto* w = new QWidget;
    w->setObjectName(name);
    return w;
}

// Adds count tabs labelled "Tab i" over pages named "pagei"; each added tab becomes current, so
// the last one added ends up current.
void addTabs(CSubTabWidget& tabs, int count)
{
    for (int i = 0; i < count; ++i)
        tabs.AddTab(QStringLiteral("Tab %1").arg(i), page(QStringLiteral("page%1").arg(i)));
}

// Which buttons carry the check mark, and which page shows.
void verifyCurrent(CSubTabWidget& tabs, int current)
{
    QCOMPARE(tabs.GetCurrentTab(), current);
    for (int i = 0; i < tabs.count(); ++i) {
        // Each button's stored index must match its position, since that is the index a press
        // reports.
        QCOMPARE(tabs.tabButton(i)->index(), i);
        QCOMPARE(tabs.tabButton(i)->isChecked(), i == current);
    }
    // Page visibility can only be checked while the tab widget itself is shown, and every caller
    // shows it before calling this.
    QVERIFY(tabs.GetTabWidget(current)->isVisible());
    for (int i = 0; i < tabs.count(); ++i) {
        if (i != current)
            QVERIFY(!tabs.GetTabWidget(i)->isVisible());
    }
}

} // namespace

class TstSubTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void buttonLooksAndPress();
    void addedTabBecomesCurrent();
    void pressEmitsIndexBeforeTheChange();
    void outOfRangeIndexesChangeNothing_data();
    void outOfRangeIndexesChangeNothing();
    void setCurrentWidget();
    void clearTabsLeavesNothing();
    void clearTabsFromATabsOwnPress();
};

void TstSubTabWidget::buttonLooksAndPress()
{
    CSubTabButton button;
    QVERIFY(button.isCheckable());
    QCOMPARE(button.minimumHeight(), 25);
    QCOMPARE(button.minimumWidth(), 79);
    button.SetTabText(QStringLiteral("Faces"));
    QCOMPARE(button.text(), QStringLiteral("Faces"));
    QCOMPARE(button.toolTip(), QStringLiteral("Faces"));
    button.setIndex(3);

    // qOverload picks the int clicked signal, which carries the button's index; the inherited
    // clicked(bool) must stay silent when the button is clicked.
    QSignalSpy index(&button, qOverload<int>(&CSubTabButton::clicked));
    QSignalSpy inherited(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.at(0).at(0).toInt(), 3);
    QCOMPARE(inherited.count(), 0);
    QVERIFY(!button.isChecked()); // only the tab widget sets the mark
    QVERIFY(!button.isDown());
}

void TstSubTabWidget::addedTabBecomesCurrent()
{
    CSubTabWidget tabs;
    // The tab bar is a QLabel found by object name; it holds the buttons in a horizontal layout.
    QLabel* bar = tabs.findChild<QLabel*>(QStringLiteral("SubCustomTabBar"));
    QVERIFY(bar);
    addTabs(tabs, 3);
    tabs.show();
    QCOMPARE(tabs.count(), 3);
    verifyCurrent(tabs, 2);
    QCOMPARE(tabs.GetTabWidget(0)->objectName(), QStringLiteral("page0"));
    QCOMPARE(tabs.tabButton(1)->objectName(), QStringLiteral("CustomTabBtn"));
    QCOMPARE(tabs.tabButton(1)->text(), QStringLiteral("Tab 1"));
    // Left-aligned: the buttons come in order, then the stretch.
    auto* row = qobject_cast<QHBoxLayout*>(bar->layout());
    // Three buttons plus one trailing spacer make four layout items.
    QCOMPARE(row->count(), 4);
    QCOMPARE(row->itemAt(0)->widget(), tabs.tabButton(0));
    QCOMPARE(row->itemAt(2)->widget(), tabs.tabButton(2));
    QVERIFY(row->itemAt(3)->spacerItem());
}

void TstSubTabWidget::pressEmitsIndexBeforeTheChange()
{
    CSubTabWidget tabs;
    addTabs(tabs, 3);
    tabs.show();
    QList<int> currentWhenSent;
    // Records both the index sent and the current tab at that moment; sending 0 while tab 2 is
    // still current shows that sendTabIndex fires before the change.
    connect(&tabs, &CSubTabWidget::sendTabIndex, this,
            [&](int index) { currentWhenSent << index << tabs.GetCurrentTab(); });
    QTest::mouseClick(tabs.tabButton(0), Qt::LeftButton);
    QCOMPARE(currentWhenSent, (QList<int>{0, 2}));
    verifyCurrent(tabs, 0);

    // Pressing the tab that is already current still sends its index.
    QTest::mouseClick(tabs.tabButton(0), Qt::LeftButton);
    QCOMPARE(currentWhenSent, (QList<int>{0, 2, 0, 0}));
    verifyCurrent(tabs, 0);

    // An index beyond the three tabs sends nothing.
    tabs.on_tabbar_clicked(7);
    QCOMPARE(currentWhenSent.size(), 4);
}

void TstSubTabWidget::outOfRangeIndexesChangeNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("count") << 3;
}

void TstSubTabWidget::outOfRangeIndexesChangeNothing()
{
    QFETCH(int, index);
    CSubTabWidget tabs;
    addTabs(tabs, 3);
    tabs.show();
    tabs.SetCurrentTab(1);
    // An out-of-range index logs a debug message containing the index; ignoreMessage makes the
    // test fail if that message does not appear.
    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral("CSubTabWidget::SetCurrentTab error!!! %1").arg(index)));
    tabs.SetCurrentTab(index);
    verifyCurrent(tabs, 1);
    // GetTabWidget returns null for indexes outside the tabs.
    QCOMPARE(tabs.GetTabWidget(index), nullptr);
}

void TstSubTabWidget::setCurrentWidget()
{
    CSubTabWidget tabs;
    // A null widget, or a widget that is not one of the pages, is ignored whether or not pages
    // exist, and the current tab stays as it was.
    tabs.SetCurrentWidget(nullptr);
    QWidget stranger;
    tabs.SetCurrentWidget(&stranger); // no pages yet
    addTabs(tabs, 3);
    tabs.show();
    tabs.SetCurrentWidget(tabs.GetTabWidget(0));
    verifyCurrent(tabs, 0);
    tabs.SetCurrentWidget(&stranger);
    tabs.SetCurrentWidget(nullptr);
    verifyCurrent(tabs, 0);
}

void TstSubTabWidget::clearTabsLeavesNothing()
{
    CSubTabWidget tabs;
    addTabs(tabs, 5);
    tabs.show();
    // QPointer becomes null when the page is deleted, which shows that ClearTabs deletes the pages
    // rather than only removing them.
    QPointer<QWidget> firstPage = tabs.GetTabWidget(0);
    // The count drops at once, but the buttons and pages go away through deferred deletion, so the
    // posted DeferredDelete events are run before checking that they are gone.
    tabs.ClearTabs();
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(tabs.GetTabWidget(0), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tabs.findChildren<CSubTabButton*>().isEmpty());
    QVERIFY(firstPage.isNull());
    QCOMPARE(tabs.findChild<QStackedLayout*>()->count(), 0);

    addTabs(tabs, 2); // usable again
    verifyCurrent(tabs, 1);
}

// A tab whose press leads to ClearTabs must survive its own press handler.
void TstSubTabWidget::clearTabsFromATabsOwnPress()
{
    CSubTabWidget tabs;
    addTabs(tabs, 2);
    tabs.show();
    // Connecting ClearTabs to sendTabIndex makes the pressed button's own signal remove all the
    // tabs while the press is still being handled.
    connect(&tabs, &CSubTabWidget::sendTabIndex, &tabs, &CSubTabWidget::ClearTabs);
    // sendTabIndex fires before the change, so when the widget then selects tab 0 the tab is
    // already gone and the out-of-range message is logged.
    QTest::ignoreMessage(QtDebugMsg, "CSubTabWidget::SetCurrentTab error!!! 0");
    QTest::mouseClick(tabs.tabButton(0), Qt::LeftButton);
    QCOMPARE(tabs.count(), 0);
    // Once the posted deletions have run, no tab buttons remain.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tabs.findChildren<CSubTabButton*>().isEmpty());
}

} // namespace common_tst_sub_tab_widget

OMNILO_TEST_MAIN(common_tst_sub_tab_widget::TstSubTabWidget)
#include "tst_sub_tab_widget.moc"
