#pragma once

#include "base/page_types.h"
#include "base/title_drag.h"

#include <QWidget>

#include <string>

class CCustomTabWidget;
class QAction;
class QMenu;

namespace Ui {
class FrameTitle;
}

// The title bar of the main window: system menu, product title, user switch, lock, user
// manual, window buttons, and the page tab bar under them. It drags the window; everything
// that concerns the main window becomes a signal.
class FrameTitle : public QWidget
{
    Q_OBJECT
public:
    explicit FrameTitle(QWidget* parent);
    ~FrameTitle() override;

    // Rebuilds the menus for the logged-in user.
    void InitSysMenu();
    void SetMaxState(bool maximised);
    CCustomTabWidget* TabWidget() const { return m_tabWidget; }
    bool IsMaximised() const { return m_maximised; }

signals:
    void showMax(bool maximise);
    void showMin();
    void homeBtn_clicked(int module);
    // A system menu entry of a page the main window makes on demand.
    void menuPage_clicked(TAB_PAGE_E page);
    void switch_user();
    void lock_user();
    void exit_signal();
    void switch_device();

public slots:
    void userManual_slots();
    void custService_slots();
    void aboutDlg_slots();
    void OnSetMaxMized(bool maximise);
    void on_lockBtn_clicked();
    void OnSwitchUserSlot();
    void OnLockUIAction();
    void OnActionClick();
    void OnSwitchDeviceAction();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateActions();
    void AddModuleEntries(QMenu* menu, std::initializer_list<PAGE_BTN_E> modules);
    // The menu pages listed after the module (PAGE_BTN_COUNT: those listed on their own).
    void AddMenuPageEntries(QMenu* menu, PAGE_BTN_E after);

    Ui::FrameTitle* ui;            // owned
    CCustomTabWidget* m_tabWidget; // owned
    TitleDrag m_drag;
    bool m_maximised = false;
    std::string m_language;
    QAction* m_moduleActions[PAGE_BTN_COUNT] = {}; // children
    QAction* m_pageActions[TAB_PAGE_END] = {};     // children; system menu pages only
    QAction* m_lockAction = nullptr;               // child
    QAction* m_switchUserAction = nullptr;         // child
    QAction* m_exitAction = nullptr;               // child
    QAction* m_userManualAction = nullptr;         // child
    QAction* m_aboutAction = nullptr;              // child
    QAction* m_switchDeviceAction = nullptr;       // child
};
