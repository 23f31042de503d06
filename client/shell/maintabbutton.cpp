/*
 * Draws one tab of the page tab bar and turns mouse input into tab signals. RefreshStyle asks
 * pContainer for the strip order and current page, derives the left, own and right states through
 * StateIn, and restyles only the parts whose states changed since its last call. Hovering restyles
 * the tab and both neighbours. Pressing emits clicked, a left-button move drags the tab sideways,
 * and a release after a move emits drag_completed.
 */
#include "shell/maintabbutton.h"

#include "ui_maintabbutton.h"

#include "base/sys_log.h"
#include "shell/custom_tab_widget.h"
#include "shell/module_btn.h"

#include <QMouseEvent>

namespace {

// Picture name parts indexed by State, so their order must follow the enum's values 0 to 3.
const char* const kStateNames[] = {"null", "hover", "sel", "unsel"};

const char kMiddleSelected[] =
    "QFrame{background-image:url(:/pic/tab/maintab_mid_sel.png);}QLabel{color:#ffffff;}";
const char kMiddleHover[] =
    "QFrame{background-image:url(:/pic/tab/maintab_mid_hover.png);}QLabel{color:#ffffff;}";
const char kMiddleUnselected[] =
    "QFrame{background-image:url(:/pic/tab/maintab_mid_unsel.png);}QLabel{color:#ffffff;}";

// Runs of 40 spaces separate the close button's rules.
#define OMNILO_TAB_GAP "                                        "
// The close button stays 13 by 13 pixels; only its resting picture depends on selection, and the
// hover picture is shared.
#define OMNILO_TAB_CLOSE(picture)                                                                  \
    "QPushButton{max-height:13px;" OMNILO_TAB_GAP "max-width:13px;" OMNILO_TAB_GAP                 \
    "min-height:13px;" OMNILO_TAB_GAP "min-width:13px;" OMNILO_TAB_GAP                             \
    "background-image: url(:/pic/tab/" picture ");border:0px;}" OMNILO_TAB_GAP                     \
    "QPushButton:hover{background-image: url(:/pic/tab/maintab_close_hover.png);}"
const char kCloseSelected[] = OMNILO_TAB_CLOSE("maintab_close_sel.png");
const char kCloseUnselected[] = OMNILO_TAB_CLOSE("maintab_close_unsel.png");
#undef OMNILO_TAB_CLOSE
#undef OMNILO_TAB_GAP

bool validState(int state)
{
    return state >= MainTabButton::StateNone && state <= MainTabButton::StateUnselected;
}

} // namespace

MainTabButton::MainTabButton(TAB_PAGE_E page, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MainTabButton)
    , m_page(page)
{
    ui->setupUi(this);
    ui->label->setText(ModuleBtn::GetPageName(page));
    if (page != TAB_PAGE_HOME)
        connect(ui->btnClose, &QPushButton::clicked, this, &MainTabButton::OnClose);
    else
        ui->btnClose->hide(); // the home tab cannot be closed
}

MainTabButton::~MainTabButton()
{
    delete ui;
}

// Builds the joint picture name from two states. Example: left StateHover (1) and right
// StateUnselected (3) give maintab_hover_unsel.png, and a selected first tab with nothing on its
// left gives maintab_null_sel.png. An out-of-range state gives an empty string, which clears the
// joint's style sheet.
QString MainTabButton::GetJointStyle(int left, int right)
{
    // Two unselected tabs meet at a joint; two tabs in any other equal state never do.
    if (!validState(left) || !validState(right) || (left == right && left != StateUnselected))
        return QString();
    return QStringLiteral("QFrame{background-image:url(:/pic/tab/maintab_%1_%2.png);}")
        .arg(QLatin1String(kStateNames[left]), QLatin1String(kStateNames[right]));
}

// Selected when the button is the container's tab for its current page, otherwise hover or
// unselected by the button's own flag; needs pContainer set, which GetTabState checks first.
int MainTabButton::StateIn(const MainTabButton* button) const
{
    if (button == pContainer->TabButton(pContainer->CurrentPage()))
        return StateSelected;
    return button->IsHover() ? StateHover : StateUnselected;
}

int MainTabButton::GetTabState(const MainTabButton* button) const
{
    if (!pContainer) {
        OMNILO_LOG(4, QStringLiteral("pContainer is null"));
        return StateNone;
    }
    return StateIn(button);
}

void MainTabButton::RefreshStyle()
{
    if (!pContainer) {
        OMNILO_LOG(3, QStringLiteral("pContainer is null"));
        return;
    }
    const QList<MainTabButton*>& strip = pContainer->BarButtons();
    // i is -1 when the tab is not in the strip; both neighbours then count as StateNone and the
    // left edge is hidden.
    const int i = strip.indexOf(this);
    const int left = i > 0 ? StateIn(strip.at(i - 1)) : StateNone;
    const int own = StateIn(this);
    const int right = (i >= 0 && i < strip.size() - 1) ? StateIn(strip.at(i + 1)) : StateNone;

    // Only the first tab draws its left edge; the others are drawn by their left neighbour.
    ui->left->setVisible(i == 0);
    if (i == 0 && (left != m_leftState || own != m_ownState))
        ui->left->setStyleSheet(GetJointStyle(left, own));
    // The middle and the close button depend only on the tab's own state, so they are restyled
    // just when it changed.
    if (own != m_ownState) {
        const bool selected = own == StateSelected;
        const char* middle = selected            ? kMiddleSelected
                             : own == StateHover ? kMiddleHover
                                                 : kMiddleUnselected;
        ui->middle->setStyleSheet(QLatin1String(middle));
        ui->btnClose->setStyleSheet(QLatin1String(selected ? kCloseSelected : kCloseUnselected));
    }
    if (right != m_rightState || own != m_ownState)
        ui->right->setStyleSheet(GetJointStyle(own, right));
    // Kept for the next call's comparison; a joint whose two states are unchanged keeps its
    // earlier style sheet.
    m_leftState = left;
    m_ownState = own;
    m_rightState = right;
    adjustSize();
}

void MainTabButton::SetHover(bool hover)
{
    m_hover = hover;
    RefreshStyle();
    if (!pContainer) {
        OMNILO_LOG(3, QStringLiteral("pContainer is null"));
        return;
    }
    // The neighbours' joints show this tab's state too.
    const QList<MainTabButton*>& strip = pContainer->BarButtons();
    const int i = strip.indexOf(this);
    if (i < 0)
        return;
    if (i > 0)
        strip.at(i - 1)->RefreshStyle();
    if (i < strip.size() - 1)
        strip.at(i + 1)->RefreshStyle();
}

void MainTabButton::OnClose()
{
    emit closeClicked(m_page);
}

void MainTabButton::mousePressEvent(QMouseEvent* event)
{
    // Raising keeps a dragged tab drawn above its siblings.
    raise();
    m_pressPos = event->pos();
    // A drag that left the tab ended elsewhere: its release never came here.
    m_dragging = false;
    emit clicked(m_page);
}

void MainTabButton::mouseMoveEvent(QMouseEvent* event)
{
    // Only left-button moves drag, and the home tab never moves. Example: pressed at x=10 in the
    // tab with the pointer now at x=25, the tab moves 15 pixels right.
    if (!(event->buttons() & Qt::LeftButton) || m_page == TAB_PAGE_HOME)
        return;
    // Follow the pointer sideways, keeping the press point under it.
    move(x() + event->pos().x() - m_pressPos.x(), y());
    m_dragging = true;
    // Compares the pointer's y in the tab with the tab's top and bottom in its parent's
    // coordinates; every move that qualifies emits drag_start again.
    const int y = event->pos().y();
    if (y > geometry().bottom() || y < geometry().top())
        emit drag_start(m_page);
}

void MainTabButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no move since the press was a plain click and emits nothing.
    if (!m_dragging)
        return;
    m_dragging = false;
    // The pointer's x in the parent: a tab at x=120 released 30 pixels into it gives 150.
    emit drag_completed(x() + event->pos().x());
}

void MainTabButton::enterEvent(QEvent*)
{
    SetHover(true);
}

void MainTabButton::leaveEvent(QEvent*)
{
    SetHover(false);
}
