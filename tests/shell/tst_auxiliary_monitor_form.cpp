// Auxiliary monitor windows: opened by a tab dropped outside every bar, closed by their
// close button, a close request or their last tab, maximised and restored, hidden while
// their page shows video full screen; the main window keeps the list.
#include "frame_helpers.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/auxiliary_title_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/maintabbutton.h"
#include "test_main.h"

#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QtTest>

namespace shell_tst_auxiliary_monitor_form {

namespace {

using FrameHelpers::SpyPage;

// What a tab bar does when one of its tabs is dropped where no bar takes it.
void DropOutside(CCustomTabWidget* tabs, TAB_PAGE_E page)
{
    tabs->CloseTab(page, false);
    emit tabs->dragTab_out(page);
    if (tabs->pStackedLayout->count() == 0)
        emit tabs->shut_down_aux();
}

void DragWithLeftButton(QWidget* w, QPoint pos)
{
    QMouseEvent move(
        QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

class TstAuxiliaryMonitorForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void builtAsItsForms();
    void dropOutsideOpensWindow();
    void dragBetweenWindows();
    void closeReleasesPages_data();
    void closeReleasesPages();
    void lastTabClosedClosesWindow();
    void maximiseAndRestore();
    void fullScreenHidesWindow();
    void logoutClosesWindows();

private:
    SpyPage* Spy(TAB_PAGE_E page) { return static_cast<SpyPage*>(m_frame->Page(page)); }
    CCustomTabWidget* MainTabs() { return m_frame->TabWidget(); }
    // A new auxiliary window holding the page, opened the way the operator does it.
    AuxiliaryMonitorForm* DragOut(TAB_PAGE_E page)
    {
        m_frame->OpenPage(page);
        const int before = m_frame->AuxWindows().size();
        DropOutside(MainTabs(), page);
        if (m_frame->AuxWindows().size() != before + 1)
            return nullptr;
        return m_frame->AuxWindows().last();
    }

    Frame* m_frame = nullptr;
};

void TstAuxiliaryMonitorForm::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TstAuxiliaryMonitorForm::init()
{
    FrameHelpers::FreshSite();
    QCOMPARE(FrameHelpers::Login(), 0);
    Frame::SetPageFactory(&FrameHelpers::MakeSpy);
    m_frame = new Frame(nullptr);
    m_frame->MaximizeAndInit();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void TstAuxiliaryMonitorForm::cleanup()
{
    FrameHelpers::DeleteFrame(m_frame);
}

void TstAuxiliaryMonitorForm::builtAsItsForms()
{
    AuxiliaryMonitorForm* window = DragOut(TAB_PAGE_PLAYBACK);
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("CustomTabPane"));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(window->minimumSize(), QSize(1024, 768));
    QVERIFY(window->testAttribute(Qt::WA_Mapped));

    AuxiliaryTitleForm* title = window->Title();
    QCOMPARE(title->minimumHeight(), 36);
    QCOMPARE(title->maximumHeight(), 36);
    QVERIFY(title->findChild<QFrame*>(QStringLiteral("MainFrameTitle")));
    QVERIFY(title->findChild<QPushButton*>(QStringLiteral("FrameClose")));
    QCOMPARE(title->GetMaxButton()->objectName(), QStringLiteral("FrameMaxRestore"));
    QVERIFY(title->GetMaxButton()->isCheckable());
    QCOMPARE(window->TabWidget()->objectName(), QStringLiteral("MainCustomTab"));
    // No home tab in an auxiliary window: the page's tab stands first.
    QCOMPARE(window->TabWidget()->BarButtons().first()->GetPage(), TAB_PAGE_PLAYBACK);
}

void TstAuxiliaryMonitorForm::dropOutsideOpensWindow()
{
    m_frame->OpenPage(TAB_PAGE_EMAP);
    AuxiliaryMonitorForm* window = DragOut(TAB_PAGE_PLAYBACK);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->width() >= 1024 && window->height() >= 768);
    QCOMPARE(window->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_PLAYBACK});
    QCOMPARE(window->GetCurrentTab(), TAB_PAGE_PLAYBACK);
    QVERIFY(Spy(TAB_PAGE_PLAYBACK)->IsInTab());
    QCOMPARE(Spy(TAB_PAGE_PLAYBACK)->window(), window);
    QCOMPARE(MainTabs()->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_EMAP}));

    // Opening the page again raises its window; the main tab bar stays as it is.
    m_frame->OpenPage(TAB_PAGE_HOME);
    m_frame->OpenPage(TAB_PAGE_PLAYBACK);
    QCOMPARE(MainTabs()->GetOpenTabs(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_EMAP}));
    QCOMPARE(MainTabs()->CurrentPage(), TAB_PAGE_HOME);
    QCOMPARE(m_frame->AuxWindows().size(), 1);
}

void TstAuxiliaryMonitorForm::dragBetweenWindows()
{
    AuxiliaryMonitorForm* first = DragOut(TAB_PAGE_PLAYBACK);
    QVERIFY(first);
    first->AddTab(TAB_PAGE_WALL);

    // Out of an auxiliary window onto the desktop: yet another window.
    DropOutside(first->TabWidget(), TAB_PAGE_WALL);
    QCOMPARE(m_frame->AuxWindows().size(), 2);
    AuxiliaryMonitorForm* second = m_frame->AuxWindows().at(1);
    QCOMPARE(second->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_WALL});
    QCOMPARE(first->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_PLAYBACK});

    // Its last page dragged onto the main window's strip: the page moves back, the emptied
    // window goes once the drag has finished.
    QPointer<AuxiliaryMonitorForm> emptied(first);
    first->TabWidget()->CloseTab(TAB_PAGE_PLAYBACK, false);
    MainTabs()->OnDropEvent(TAB_PAGE_PLAYBACK);
    emit first->TabWidget()->shut_down_aux();
    QCOMPARE(m_frame->AuxWindows().size(), 2); // queued
    QTRY_VERIFY(emptied.isNull());
    QCOMPARE(m_frame->AuxWindows(), QList<AuxiliaryMonitorForm*>{second});
    QCOMPARE(MainTabs()->CurrentPage(), TAB_PAGE_PLAYBACK);
    QCOMPARE(Spy(TAB_PAGE_PLAYBACK)->window(), m_frame);

    // Out of the only tab of a window onto the desktop: a new window, the old one goes.
    QPointer<AuxiliaryMonitorForm> old(second);
    DropOutside(second->TabWidget(), TAB_PAGE_WALL);
    QTRY_VERIFY(old.isNull());
    QCOMPARE(m_frame->AuxWindows().size(), 1);
    QCOMPARE(m_frame->AuxWindows().first()->GetOpenTabs(), QList<TAB_PAGE_E>{TAB_PAGE_WALL});
    QCOMPARE(Spy(TAB_PAGE_WALL)->closed, 0); // moved, never closed
}

void TstAuxiliaryMonitorForm::closeReleasesPages_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("close button") << true;
    QTest::newRow("close request") << false;
}

void TstAuxiliaryMonitorForm::closeReleasesPages()
{
    QFETCH(bool, byButton);
    AuxiliaryMonitorForm* window = DragOut(TAB_PAGE_PLAYBACK);
    QVERIFY(window);
    window->AddTab(TAB_PAGE_WALL);
    window->AddTab(TAB_PAGE_AUDIO);
    QPointer<AuxiliaryMonitorForm> watched(window);

    if (byButton)
        window->Title()->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click();
    else
        QVERIFY(!window->close()); // refused as an event, handled as the close button

    QVERIFY(m_frame->AuxWindows().isEmpty());
    QTRY_VERIFY(watched.isNull());
    for (TAB_PAGE_E page : {TAB_PAGE_PLAYBACK, TAB_PAGE_WALL, TAB_PAGE_AUDIO}) {
        QCOMPARE(Spy(page)->closed, 1);
        QVERIFY(!Spy(page)->IsInTab());
        QCOMPARE(Spy(page)->parentWidget(), m_frame); // handed back, not destroyed
        QVERIFY(Spy(page)->isHidden());
        QVERIFY(!MainTabs()->GetOpenTabs().contains(page));
    }
    // Opened again, a released page goes to the main window.
    m_frame->OpenPage(TAB_PAGE_WALL);
    QCOMPARE(MainTabs()->CurrentPage(), TAB_PAGE_WALL);
}

void TstAuxiliaryMonitorForm::lastTabClosedClosesWindow()
{
    AuxiliaryMonitorForm* window = DragOut(TAB_PAGE_PLAYBACK);
    QVERIFY(window);
    window->AddTab(TAB_PAGE_WALL);
    QPointer<AuxiliaryMonitorForm> watched(window);

    emit window->TabWidget()->TabButton(TAB_PAGE_WALL)->closeClicked(TAB_PAGE_WALL);
    QTest::qWait(20);
    QVERIFY(!watched.isNull()); // a page is left
    emit window->TabWidget()->TabButton(TAB_PAGE_PLAYBACK)->closeClicked(TAB_PAGE_PLAYBACK);
    QTRY_VERIFY(watched.isNull());
    QVERIFY(m_frame->AuxWindows().isEmpty());
    QCOMPARE(Spy(TAB_PAGE_PLAYBACK)->closed, 1);
}

void TstAuxiliaryMonitorForm::maximiseAndRestore()
{
    AuxiliaryMonitorForm* window = DragOut(TAB_PAGE_PLAYBACK);
    QVERIFY(window);
    window->resize(1100, 800);
    window->move(60, 40);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint normalPos = window->pos();
    QPushButton* maxBtn = window->Title()->GetMaxButton();
    const QRect screen = window->screen()->availableGeometry();
    // The test screen is smaller than the window's minimum size: either may win.
    const auto fillsScreen = [window, screen] {
        const QRect g = window->geometry();
        return g.topLeft() == screen.topLeft() &&
               (g.size() == screen.size() ||
                g.size() == screen.size().expandedTo(window->minimumSize()));
    };

    maxBtn->click();
    QVERIFY(window->IsMaximised());
    QVERIFY(window->Title()->IsMaximized());
    QVERIFY(maxBtn->isChecked());
    QTRY_VERIFY(fillsScreen());
    window->resize(1300, 900); // a maximised window cannot be resized
    QTRY_VERIFY(fillsScreen());
    // Dragging the title of a maximised window does not move it.
    QTest::mousePress(window->Title(), Qt::LeftButton, {}, QPoint(300, 10));
    DragWithLeftButton(window->Title(), QPoint(350, 30));
    QTest::mouseRelease(window->Title(), Qt::LeftButton, {}, QPoint(350, 30));
    QVERIFY(fillsScreen());

    maxBtn->click();
    QVERIFY(!window->IsMaximised());
    QVERIFY(!maxBtn->isChecked());
    QTRY_COMPARE(window->size(), QSize(1100, 800));
    QCOMPARE(window->pos(), normalPos);
    // In the normal state the title drags the window along.
    QTest::mousePress(window->Title(), Qt::LeftButton, {}, QPoint(300, 10));
    DragWithLeftButton(window->Title(), QPoint(350, 30));
    QTest::mouseRelease(window->Title(), Qt::LeftButton, {}, QPoint(350, 30));
    QTRY_COMPARE(window->pos(), normalPos + QPoint(50, 20));

    // A double click on the title toggles the same way.
    QTest::mouseDClick(window->Title(), Qt::LeftButton, {}, QPoint(300, 10));
    QVERIFY(window->IsMaximised());
    QTRY_VERIFY(fillsScreen());
    QTest::mouseDClick(window->Title(), Qt::LeftButton, {}, QPoint(300, 10));
    QVERIFY(!window->IsMaximised());
    QTRY_COMPARE(window->size(), QSize(1100, 800));
}

void TstAuxiliaryMonitorForm::fullScreenHidesWindow()
{
    AuxiliaryMonitorForm* window = DragOut(TAB_PAGE_LIVE1);
    QVERIFY(window);
    window->AddTab(TAB_PAGE_PLAYBACK);
    QCOMPARE(window->GetCurrentTab(), TAB_PAGE_PLAYBACK);

    // Only the window whose current page it is.
    emit Spy(TAB_PAGE_LIVE1)->sig_full_screen(TAB_PAGE_LIVE1, true);
    QVERIFY(window->isVisible());
    emit Spy(TAB_PAGE_PLAYBACK)->sig_full_screen(TAB_PAGE_PLAYBACK, true);
    QVERIFY(window->isHidden());
    QVERIFY(m_frame->isVisible()); // the main window does not hold the page
    emit Spy(TAB_PAGE_PLAYBACK)->sig_full_screen(TAB_PAGE_PLAYBACK, false);
    QVERIFY(window->isVisible());
}

void TstAuxiliaryMonitorForm::logoutClosesWindows()
{
    AuxiliaryMonitorForm* first = DragOut(TAB_PAGE_PLAYBACK);
    AuxiliaryMonitorForm* second = DragOut(TAB_PAGE_WALL);
    QVERIFY(first && second);
    QPointer<AuxiliaryMonitorForm> a(first), b(second);

    m_frame->HideAll();
    QVERIFY(first->isHidden() && second->isHidden());
    m_frame->show();
    m_frame->SetLoggedIn(false);
    QVERIFY(m_frame->AuxWindows().isEmpty());
    QCOMPARE(Spy(TAB_PAGE_PLAYBACK)->closed, 1);
    QCOMPARE(Spy(TAB_PAGE_WALL)->closed, 1);
    QTRY_VERIFY(a.isNull() && b.isNull());
}

} // namespace shell_tst_auxiliary_monitor_form

OMNILO_TEST_MAIN(shell_tst_auxiliary_monitor_form::TstAuxiliaryMonitorForm)
#include "tst_auxiliary_monitor_form.moc"
