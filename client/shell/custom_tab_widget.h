#pragma once

#include "base/page_types.h"

#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

class MainTabButton;
class QAction;
class QActionGroup;
class QDrag;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QStackedLayout;
class TabCtrlWidget;

// The page tabs of a window over the window's page stack: open, switch, close, reorder by
// dragging sideways, drag out to another window, and an overflow menu for the tabs that do
// not fit. Every tab bar of the process refers to the same page widgets.
class CCustomTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomTabWidget(QWidget* parent = nullptr);
    ~CCustomTabWidget() override;

    // Where pages go when a tab bar lets them go: the main window.
    static void SetPageHome(QWidget* window);

    // Pages in TAB_PAGE_E order; a missing or null entry has no tab. Not owned.
    void InitTabs(const QVector<QWidget*>& pages, bool home);
    void InitMenu();
    void AddPage(TAB_PAGE_E page, QWidget* widget);
    // A page made or deleted after InitTabs: gives it a tab button, or closes its tab and
    // forgets it when the widget is null.
    void SetPageWidget(TAB_PAGE_E page, QWidget* widget);
    bool ShowTab(TAB_PAGE_E page, bool append, bool moveToFront);
    bool SetCurrentTab(TAB_PAGE_E page, bool append, bool moveToFront);
    bool AddTab(TAB_PAGE_E page, bool append, bool moveToFront);
    void AppendTab(int page);
    void CloseTab(TAB_PAGE_E page, bool reset);
    void ReleaseAllPages();
    QList<TAB_PAGE_E> GetOpenTabs() const;
    void AdjustTabs();

    TAB_PAGE_E CurrentPage() const { return static_cast<TAB_PAGE_E>(m_currentPage); }
    MainTabButton* TabButton(TAB_PAGE_E page) const;
    const QList<MainTabButton*>& BarButtons() const { return m_barList; }
    const QList<MainTabButton*>& OverflowButtons() const { return m_overflowList; }
    QPushButton* OverflowButton() const { return m_overflowBtn; }
    QMenu* OverflowMenu() const { return m_menu; }
    TabCtrlWidget* Bar() const { return m_bar; }

    // The window's page stack, handed over by the window before InitTabs.
    QStackedLayout* pStackedLayout = nullptr; // not owned

signals:
    void dragTab_out(TAB_PAGE_E page);
    void shut_down_aux();

public slots:
    void on_tabbar_clicked(TAB_PAGE_E page);
    void on_tabbar_closeClicked(TAB_PAGE_E page);
    void OnDragStart(TAB_PAGE_E page);
    void OnDropEvent(TAB_PAGE_E page);
    void OnMoveHorizonal(int x);
    void ReFreshMenu();
    void OnTriggeredAction(QAction* action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Runs the drag of a tab; returns when it has ended.
    virtual void ExecDrag(QDrag* drag);

private:
    bool IsOpen(const MainTabButton* button) const;
    void PutInBar(MainTabButton* button, int position);
    void TakeFromBar(MainTabButton* button);
    int FrontPosition() const;
    QWidget* PageWidget(int page) const;
    void MakeTabButton(TAB_PAGE_E page);

    QHBoxLayout* m_barLayout;   // owned by the bar
    QPushButton* m_overflowBtn; // child
    TabCtrlWidget* m_bar;       // owned
    int m_currentPage = TAB_PAGE_HOME;
    MainTabButton* m_buttons[TAB_PAGE_END] = {}; // owned
    QWidget* m_pages[TAB_PAGE_END] = {};         // not owned
    QList<MainTabButton*> m_barList;
    QList<MainTabButton*> m_overflowList;
    bool m_home = true;
    int m_width;
    QMenu* m_menu;                           // owned
    QAction* m_actions[TAB_PAGE_END] = {}; // children
    QActionGroup* m_group = nullptr;         // child

    static QPointer<QWidget> s_pageHome;
};
