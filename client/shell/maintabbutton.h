#pragma once

#include "base/page_types.h"

#include <QPoint>
#include <QWidget>

class CCustomTabWidget;

namespace Ui {
class MainTabButton;
}

// The tab of one page in a page tab bar. Its two joints show the states of the tab and of
// its neighbours, so that the tabs of a strip draw one continuous band.
class MainTabButton : public QWidget
{
    Q_OBJECT
public:
    // Tab states, as the joint and middle pictures name them.
    enum State { StateNone = 0, StateHover = 1, StateSelected = 2, StateUnselected = 3 };

    MainTabButton(TAB_PAGE_E page, QWidget* parent);
    ~MainTabButton() override;

    TAB_PAGE_E GetPage() const { return m_page; }
    bool IsHover() const { return m_hover; }

    // Restyles the tab from its place in its container's strip and takes its natural size.
    void RefreshStyle();
    void SetHover(bool hover);
    // The state of a tab of this tab's container.
    int GetTabState(const MainTabButton* button) const;
    static QString GetJointStyle(int left, int right);

    // The tab bar whose strip holds the tab; written by the tab bar.
    CCustomTabWidget* pContainer = nullptr; // not owned

signals:
    void clicked(TAB_PAGE_E page);
    void closeClicked(TAB_PAGE_E page);
    void drag_start(TAB_PAGE_E page);
    void drag_completed(int x);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int StateIn(const MainTabButton* button) const;

    Ui::MainTabButton* ui; // owned
    bool m_dragging = false;
    bool m_hover = false;
    QPoint m_pressPos;
    int m_leftState = StateNone;
    int m_ownState = StateNone;
    int m_rightState = StateNone;
    TAB_PAGE_E m_page;
};
