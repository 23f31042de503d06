#pragma once

#include <QList>
#include <QWidget>

class CSubTabButton;
class QHBoxLayout;
class QLabel;
class QStackedLayout;

// A light tab widget for use inside a page: a left-aligned row of checkable tab buttons
// over a stack of pages. Its whole look comes from the style sheet ("SubCustomTabBar",
// "CustomTabBtn").
class CSubTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CSubTabWidget(QWidget* parent = nullptr);

    void AddTab(const QString& title, QWidget* page);
    void SetCurrentTab(int index);
    void SetCurrentWidget(QWidget* page);
    QWidget* GetTabWidget(int index) const;
    int GetCurrentTab() const { return m_current; }
    void ClearTabs();

    int count() const { return m_buttons.size(); }
    CSubTabButton* tabButton(int index) const { return m_buttons.value(index); }

signals:
    void sendTabIndex(int index);

public slots:
    void on_tabbar_clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CSubTabButton*> m_buttons; // children of the tab bar
    QLabel* m_tabBar;                // owned (child)
    QHBoxLayout* m_tabRow;           // owned by the tab bar
    QStackedLayout* m_pages;         // owned by the page area
    QWidget* m_pageArea;             // owned (child)
    int m_current = -1;
};
