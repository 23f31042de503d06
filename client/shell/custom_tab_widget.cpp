/*
 * Keeps a strip of page tabs above a stacked layout of pages, with at most one MainTabButton and
 * one menu action per page number, made on demand. An open tab sits either in m_barList, shown in
 * the strip, or in m_overflowList, hidden and offered through the overflow button's menu;
 * AdjustTabs moves tabs between the two lists to fit m_width. ShowTab finds a page in
 * pStackedLayout by its id, raises it and places its button. CloseTab and ReleaseAllPages hand
 * pages back to s_pageHome, and a dragged tab leaves until a bar's drop brings it back through
 * OnDropEvent.
 */
#include "shell/custom_tab_widget.h"

#include "shell/maintabbutton.h"
#include "shell/module_btn.h"
#include "base/page_form.h"
#include "shell/tab_ctrl_widget.h"

#include <QAction>
#include <QActionGroup>
#include <QDrag>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QStyleOption>

// Shared by every instance. Being a QPointer, it reads null once that window is destroyed.
QPointer<QWidget> CCustomTabWidget::s_pageHome;

namespace {
// Room kept free at the strip's right end, whether or not the overflow button shows.
const int kReservedWidth = 20;

// Null for an index out of range, or for a widget that is not a PageForm.
PageForm* pageAt(QStackedLayout* stack, int index)
{
    return qobject_cast<PageForm*>(stack->widget(index));
}
} // namespace

// m_width starts at the width before any layout; resizeEvent keeps it current, and AdjustTabs
// measures against it.
CCustomTabWidget::CCustomTabWidget(QWidget* parent)
    : QWidget(parent)
    , m_overflowBtn(new QPushButton(this))
    , m_bar(new TabCtrlWidget(this))
    , m_width(width())
    , m_menu(new QMenu(this))
{
    m_bar->setObjectName(QStringLiteral("CustomTabBar"));
    m_barLayout = new QHBoxLayout(m_bar);
    m_barLayout->setSpacing(0);
    m_barLayout->setContentsMargins(0, 0, 0, 0);
    m_barLayout->addStretch(); // tabs go before it: the strip is left-aligned

    m_overflowBtn->setObjectName(QStringLiteral("MainCustomTabAdd"));
    m_overflowBtn->setMenu(m_menu);
    m_overflowBtn->hide();

    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_bar);
    outer->addWidget(m_overflowBtn);

    connect(m_bar, &TabCtrlWidget::drop_enter, this, &CCustomTabWidget::OnDropEvent);
}

CCustomTabWidget::~CCustomTabWidget()
{
    for (MainTabButton*& button : m_buttons) {
        delete button;
        button = nullptr;
    }
    delete m_bar;
    delete m_menu;
}

void CCustomTabWidget::SetPageHome(QWidget* window)
{
    s_pageHome = window;
}

QWidget* CCustomTabWidget::PageWidget(int page) const
{
    // A page number outside 0 to TAB_PAGE_END - 1 yields null instead of reading past the array.
    return page >= 0 && page < TAB_PAGE_END ? m_pages[page] : nullptr;
}

MainTabButton* CCustomTabWidget::TabButton(TAB_PAGE_E page) const
{
    return page >= 0 && page < TAB_PAGE_END ? m_buttons[page] : nullptr;
}

// Pages past the end of the vector, and null ones, get no button.
void CCustomTabWidget::InitTabs(const QVector<QWidget*>& pages, bool home)
{
    m_home = home;
    for (int i = 0; i < TAB_PAGE_END; ++i) {
        m_pages[i] = i < pages.size() ? pages.at(i) : nullptr;
        if (m_pages[i])
            MakeTabButton(static_cast<TAB_PAGE_E>(i));
    }
}

void CCustomTabWidget::MakeTabButton(TAB_PAGE_E page)
{
    // Before InitMenu the group is null, and InitMenu later collects these actions. After it, new
    // actions join the group directly, so they also reach OnTriggeredAction.
    m_actions[page] = new QAction(ModuleBtn::GetPageName(page), this);
    if (m_group)
        m_group->addAction(m_actions[page]);
    auto* button = new MainTabButton(page, this);
    button->hide();
    m_buttons[page] = button;
    connect(button, &MainTabButton::clicked, this, &CCustomTabWidget::on_tabbar_clicked);
    connect(button, &MainTabButton::closeClicked, this, &CCustomTabWidget::on_tabbar_closeClicked);
    connect(button, &MainTabButton::drag_completed, this, &CCustomTabWidget::OnMoveHorizonal);
    connect(button, &MainTabButton::drag_start, this, &CCustomTabWidget::OnDragStart);
}

void CCustomTabWidget::SetPageWidget(TAB_PAGE_E page, QWidget* widget)
{
    // The home page can be neither replaced nor removed.
    if (page <= TAB_PAGE_HOME || page >= TAB_PAGE_END)
        return;
    if (widget) {
        m_pages[page] = widget;
        if (!m_buttons[page])
            MakeTabButton(page);
        return;
    }
    // A null widget removes the page: its tab closes without a reset, then its button and action
    // are deleted.
    CloseTab(page, false);
    delete m_buttons[page];
    m_buttons[page] = nullptr;
    delete m_actions[page];
    m_actions[page] = nullptr;
    m_pages[page] = nullptr;
}

void CCustomTabWidget::InitMenu()
{
    m_group = new QActionGroup(this);
    for (QAction* action : m_actions) {
        if (action)
            m_group->addAction(action);
    }
    connect(m_group, &QActionGroup::triggered, this, &CCustomTabWidget::OnTriggeredAction);
}

bool CCustomTabWidget::IsOpen(const MainTabButton* button) const
{
    // Open means listed in the strip or the overflow, so a hidden overflow tab is still open.
    return button && (m_barList.contains(const_cast<MainTabButton*>(button)) ||
                      m_overflowList.contains(const_cast<MainTabButton*>(button)));
}

int CCustomTabWidget::FrontPosition() const
{
    // With a home tab, home holds position 0 and the front for other tabs is 1.
    return m_home ? 1 : 0;
}

void CCustomTabWidget::PutInBar(MainTabButton* button, int position)
{
    // Clamped, so any position past the end appends. Inserting at most at m_barList.size() keeps
    // the layout's trailing stretch after every tab.
    position = qBound(0, position, m_barList.size());
    m_barList.insert(position, button);
    m_barLayout->insertWidget(position, button);
    button->pContainer = this;
    button->show();
}

void CCustomTabWidget::TakeFromBar(MainTabButton* button)
{
    m_barLayout->removeWidget(button);
    m_barList.removeOne(button);
    button->pContainer = nullptr;
}

void CCustomTabWidget::AddPage(TAB_PAGE_E page, QWidget* widget)
{
    // An open page is only brought forward, and its widget is not added to the stack a second
    // time.
    if (IsOpen(TabButton(page))) {
        ShowTab(page, false, true);
        return;
    }
    if (!widget || !pStackedLayout || pStackedLayout->indexOf(widget) >= 0)
        return;
    pStackedLayout->addWidget(widget);
    if (auto* form = qobject_cast<PageForm*>(widget))
        form->SetInTab(true);
}

bool CCustomTabWidget::ShowTab(TAB_PAGE_E page, bool append, bool moveToFront)
{
    if (!pStackedLayout)
        return false;
    int index = -1;
    // The stack is searched by page id, because pages enter it in the order they are opened, not
    // by page number.
    for (int i = 0; i < pStackedLayout->count() && index < 0; ++i) {
        const PageForm* form = pageAt(pStackedLayout, i);
        if (form && form->GetPageId() == page)
            index = i;
    }
    MainTabButton* button = TabButton(page);
    if (index < 0 || !button)
        return false;

    pStackedLayout->setCurrentIndex(index);
    m_currentPage = page;
    // onPageOpened runs only when the tab opens. An appended tab goes to the end of the strip, or
    // after the hidden tabs when the overflow already holds some; otherwise it goes to the front,
    // with home taking position 0 and other pages 1 when there is a home tab.
    if (!IsOpen(button)) {
        pageAt(pStackedLayout, index)->onPageOpened();
        if (append && !m_overflowList.isEmpty()) {
            button->hide();
            m_overflowList.append(button);
        } else if (append) {
            PutInBar(button, m_barList.size());
        } else {
            PutInBar(button, page != TAB_PAGE_HOME && m_home ? 1 : 0);
        }
    } else if (m_overflowList.contains(button) && moveToFront) {
        m_overflowList.removeOne(button);
        PutInBar(button, FrontPosition());
    }
    // Fitting may push tabs, this one included, back into the overflow, so the menu is rebuilt
    // after it.
    AdjustTabs();
    ReFreshMenu();
    return true;
}

bool CCustomTabWidget::SetCurrentTab(TAB_PAGE_E page, bool append, bool moveToFront)
{
    return ShowTab(page, append, moveToFront);
}

bool CCustomTabWidget::AddTab(TAB_PAGE_E page, bool append, bool moveToFront)
{
    AddPage(page, PageWidget(page));
    return ShowTab(page, append, moveToFront);
}

void CCustomTabWidget::AppendTab(int page)
{
    // Numbers out of range are ignored. The page must already be in the stack, since ShowTab adds
    // nothing.
    if (page >= 0 && page < TAB_PAGE_END)
        ShowTab(static_cast<TAB_PAGE_E>(page), true, false);
}

void CCustomTabWidget::CloseTab(TAB_PAGE_E page, bool reset)
{
    MainTabButton* button = TabButton(page);
    if (!IsOpen(button))
        return;
    // The button is removed from both lists; removing it from the list that does not hold it
    // changes nothing.
    button->hide();
    TakeFromBar(button);
    m_overflowList.removeOne(button);

    // When home is in the stack, it becomes the current page before the closed page is taken out.
    ShowTab(TAB_PAGE_HOME, false, true);

    // The page goes back to the main window, hidden, so that it outlives this window.
    if (pStackedLayout) {
        // i advances only past pages that stay, since removeWidget shifts the later ones down;
        // every widget with this id is released.
        for (int i = 0; i < pStackedLayout->count();) {
            PageForm* form = pageAt(pStackedLayout, i);
            if (!form || form->GetPageId() != page) {
                ++i;
                continue;
            }
            pStackedLayout->removeWidget(form);
            form->setParent(s_pageHome);
            form->hide();
            form->SetInTab(false);
            // Only a close asked for with reset runs onPageClosed; drags and removals keep the
            // page's state.
            if (reset)
                form->onPageClosed();
        }
    }
    AdjustTabs();
}

void CCustomTabWidget::ReleaseAllPages()
{
    if (!pStackedLayout)
        return;
    // Walks backwards, so a removal never shifts a page that is still to be visited.
    for (int i = pStackedLayout->count() - 1; i >= 0; --i) {
        PageForm* form = pageAt(pStackedLayout, i);
        if (!form)
            continue;
        pStackedLayout->removeWidget(form);
        form->SetInTab(false);
        // Every page is reset here, whereas CloseTab resets a page only on request.
        form->onPageClosed();
        form->setParent(s_pageHome);
        form->hide();
    }
}

QList<TAB_PAGE_E> CCustomTabWidget::GetOpenTabs() const
{
    // Strip order first, then overflow order, which is also the menu's order.
    QList<TAB_PAGE_E> tabs;
    for (const MainTabButton* button : m_barList)
        tabs.append(button->GetPage());
    for (const MainTabButton* button : m_overflowList)
        tabs.append(button->GetPage());
    return tabs;
}

void CCustomTabWidget::AdjustTabs()
{
    // Each pass moves one tab; the bound only guards against a width that never settles.
    for (int pass = 0; pass < 4 * TAB_PAGE_END; ++pass) {
        int used = 0;
        // Each tab is restyled and shown before its width is added.
        for (MainTabButton* button : qAsConst(m_barList)) {
            button->RefreshStyle();
            button->show();
            used += button->width();
        }
        const int room = m_width - kReservedWidth;
        // Too wide: the last strip tab moves to the front of the overflow, which keeps
        // strip-then-overflow order, and the pass repeats. For example, with m_width 500 the room
        // is 480; four tabs 120 wide fit, and a fifth one is moved.
        if (used > room && !m_barList.isEmpty()) {
            MainTabButton* last = m_barList.last();
            last->hide();
            TakeFromBar(last);
            m_overflowList.prepend(last);
            ReFreshMenu();
            m_overflowBtn->show();
            continue;
        }
        // With nothing overflowing, the button hides, but kReservedWidth stays reserved.
        if (m_overflowList.isEmpty()) {
            m_overflowBtn->hide();
            break;
        }
        // An overflow tab counts with the width it last had in the strip.
        MainTabButton* first = m_overflowList.first();
        // Otherwise the first overflow tab returns only if it fits whole. With 480 of room and 360
        // used, a 120-wide tab comes back and a 121-wide one stays.
        if (used + first->width() > room)
            break;
        m_overflowList.removeFirst();
        PutInBar(first, m_barList.size());
        ReFreshMenu();
    }
    m_barLayout->update();
}

void CCustomTabWidget::on_tabbar_clicked(TAB_PAGE_E page)
{
    m_currentPage = page;
    ShowTab(page, false, true);
}

void CCustomTabWidget::on_tabbar_closeClicked(TAB_PAGE_E page)
{
    CloseTab(page, true);
    // An empty strip emits shut_down_aux; tabs left only in the overflow do not count.
    if (m_barList.isEmpty())
        emit shut_down_aux();
}

void CCustomTabWidget::OnDragStart(TAB_PAGE_E page)
{
    // Closed without a reset, so the page keeps its state and waits with s_pageHome while it is
    // dragged.
    CloseTab(page, false);
    QWidget* widget = PageWidget(page);

    auto* mime = new QMimeData;
    // A drop target reads these properties, not MIME formats: type marks a tab drag and id carries
    // the page number.
    mime->setProperty("type", TabCtrlWidget::kTabDragType);
    mime->setProperty("id", static_cast<int>(page));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (widget) {
        const QPixmap snapshot = widget->grab();
        // The drag image is the page's snapshot at half size.
        drag->setPixmap(snapshot.scaled(snapshot.width() / 2,
                                        snapshot.height() / 2,
                                        Qt::KeepAspectRatio,
                                        Qt::FastTransformation));
    }
    // A drop on any tab bar, this one included, has taken the page before this returns.
    ExecDrag(drag);
    delete drag;

    const auto* form = qobject_cast<const PageForm*>(widget);
    // A page that no drop has put back into a tab is reported as dragged out.
    if (form && !form->IsInTab())
        emit dragTab_out(page);
    // A stack left empty also asks for shut_down_aux.
    if (pStackedLayout && pStackedLayout->count() == 0)
        emit shut_down_aux();
}

void CCustomTabWidget::ExecDrag(QDrag* drag)
{
    // Blocks in Qt's drag loop until the drop or the cancel.
    drag->exec(Qt::MoveAction);
}

void CCustomTabWidget::OnDropEvent(TAB_PAGE_E page)
{
    // The number comes from a drag's id property, so it is range-checked before m_pages is
    // indexed.
    if (page < 0 || page >= TAB_PAGE_END)
        return;
    AddPage(page, m_pages[page]);
    ShowTab(page, false, true);
}

void CCustomTabWidget::OnMoveHorizonal(int x)
{
    // The dragged tab is taken to be the current one. For home, or a tab not in the strip, the
    // strip is only laid out again.
    MainTabButton* moved = TabButton(CurrentPage());
    if (m_currentPage == TAB_PAGE_HOME || !moved || !m_barList.contains(moved)) {
        m_barLayout->update();
        return;
    }
    TakeFromBar(moved);
    // Centres of the other tabs as the last layout pass placed them.
    QVector<int> centres;
    for (const MainTabButton* button : qAsConst(m_barList)) {
        const int left = button->geometry().x();
        const int right = left + button->width() - 1;
        centres.append((left + right) / 2);
    }
    const int n = centres.size();
    int position = FrontPosition();
    // Centres 50, 150, 250 with a home tab: x 100 gives position 1, x 30 falls back to
    // FrontPosition 1, and x 260 gives 3. Without a home tab, x 30 gives 0.
    if (n == 0 || x >= centres.last()) {
        position = n;
    } else {
        for (int i = 1; i < n; ++i) {
            if (centres.at(i - 1) <= x && x < centres.at(i)) {
                position = i;
                break;
            }
        }
    }
    PutInBar(moved, position);
    AdjustTabs();
}

void CCustomTabWidget::ReFreshMenu()
{
    m_menu->clear();
    for (const MainTabButton* button : qAsConst(m_overflowList)) {
        // clear() only unlists the actions, since this widget owns them; the menu lists the
        // overflow tabs in order.
        if (QAction* action = m_actions[button->GetPage()])
            m_menu->addAction(action);
    }
    m_overflowBtn->setMenu(m_menu);
}

void CCustomTabWidget::OnTriggeredAction(QAction* action)
{
    for (int i = 0; i < TAB_PAGE_END; ++i) {
        // The page is found by comparing actions; a null or unknown action does nothing.
        if (action && m_actions[i] == action) {
            ShowTab(static_cast<TAB_PAGE_E>(i), false, true);
            return;
        }
    }
}

void CCustomTabWidget::paintEvent(QPaintEvent*)
{
    // Lets a style-sheet background apply to the bar.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CCustomTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Every resize fits the strip again to the new width.
    m_width = event->size().width();
    AdjustTabs();
}
