/*
 * Tab buttons sit in a row layout inside a label. Pages sit in a stacked layout. Tab i and page i
 * are added together, so a button's index is also its page's index. A button press goes through
 * on_tabbar_clicked, which emits sendTabIndex and then switches. SetCurrentTab renumbers the
 * buttons, checks the one selected and raises its page.
 */
#include "common/sub_tab_widget.h"

#include "common/sub_tab_button.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOption>

CSubTabWidget::CSubTabWidget(QWidget* parent)
    : QWidget(parent),
      m_tabBar(new QLabel(this)),
      m_tabRow(new QHBoxLayout(m_tabBar)),
      m_pageArea(new QWidget(this))
{
    m_tabBar->setObjectName(QStringLiteral("SubCustomTabBar"));
    m_tabRow->setContentsMargins(5, 0, 5, 0);
    m_tabRow->setSpacing(10);
    // The stretch is added first and buttons are inserted before it, so the tabs stay packed to
    // the left.
    m_tabRow->addStretch();

    m_pages = new QStackedLayout(m_pageArea);
    m_pages->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pageArea);
}

void CSubTabWidget::AddTab(const QString& title, QWidget* page)
{
    auto* button = new CSubTabButton(this);
    button->setObjectName(QStringLiteral("CustomTabBtn"));
    connect(button, qOverload<int>(&CSubTabButton::clicked), this, &CSubTabWidget::on_tabbar_clicked);
    button->SetTabText(title);
    const int n = m_buttons.size();
    button->setIndex(n);
    // Inserting at n, the button count, keeps the stretch after every button.
    m_tabRow->insertWidget(n, button);
    m_buttons.append(button);
    m_pages->addWidget(page);
    // A newly added tab always becomes current.
    SetCurrentTab(n);
}

void CSubTabWidget::SetCurrentTab(int index)
{
    if (index < 0 || index >= m_buttons.size()) {
        qDebug() << "CSubTabWidget::SetCurrentTab error!!!" << index;
        return;
    }
    m_current = index;
    m_tabBar->show();
    for (int i = 0; i < m_buttons.size(); ++i) {
        CSubTabButton* button = m_buttons.at(i);
        // Indexes are reassigned on every switch, so each button's index matches its position.
        button->setIndex(i);
        button->show();
        button->setChecked(i == m_current);
    }
    m_pages->setCurrentIndex(m_current);
}

void CSubTabWidget::on_tabbar_clicked(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    // Emitted before the switch, so receivers still see the previous tab from GetCurrentTab.
    emit sendTabIndex(index);
    SetCurrentTab(index);
}

void CSubTabWidget::SetCurrentWidget(QWidget* page)
{
    if (!page || m_pages->count() == 0)
        return;
    // A page that is not in the stack gives -1 and changes nothing.
    const int index = m_pages->indexOf(page);
    if (index >= 0)
        SetCurrentTab(index);
}

QWidget* CSubTabWidget::GetTabWidget(int index) const
{
    // Bounded by the button count, which matches the page count since AddTab adds one of each.
    if (index < 0 || index >= m_buttons.size())
        return nullptr;
    return m_pages->widget(index);
}

// Deleted later: the press of a tab button may be what led here.
void CSubTabWidget::ClearTabs()
{
    for (CSubTabButton* button : qAsConst(m_buttons)) {
        m_tabRow->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    // Always removes the first page until none are left, because removal shifts the remaining
    // indices down.
    while (m_pages->count() > 0) {
        QWidget* page = m_pages->widget(0);
        m_pages->removeWidget(page);
        page->hide();
        page->deleteLater();
    }
}

// Lets a style sheet background apply to this plain QWidget subclass.
void CSubTabWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
