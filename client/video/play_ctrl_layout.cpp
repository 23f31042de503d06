/*
 * A frameless pop-up with one button per screen layout. A static table ties each layout to its
 * button's object name, caption and slot; buildItems creates the widgets from it, and
 * setLayoutList puts the requested ones in a grid through Arrange, an M*N item alone in the first
 * row. A click closes the pop-up and emits OnClickLayout with the layout. Losing window activation
 * hides it, and ToggleAbove shows it above a point or hides it when it is already shown.
 */
#include "video/play_ctrl_layout.h"
#include "ui_play_ctrl_layout.h"

#include "video/layout_item_widget.h"

#include <QEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// One picker button: its object name, the caption on it, the layout it stands for and the slot its
// click is connected to.
struct PickerItemDesc
{
    const char* objectName;
    const char* caption;
    VIDEO_LAYOUT_E layout;
    void (PlayCtrlLayout::*slot)();
};

// Each entry's layout is distinct, since buildItems keys the widget map by layout.
const PickerItemDesc kPickerItems[] = {
    {"Screen1", "1", LAYOUT_1, &PlayCtrlLayout::OnBtn1Clicked},
    {"Screen2", "2", LAYOUT_2, &PlayCtrlLayout::OnBtn2Clicked},
    {"Screen3", "3", LAYOUT_3, &PlayCtrlLayout::OnBtn3Clicked},
    {"Screen4_1", "4", LAYOUT_4, &PlayCtrlLayout::OnBtn4_1Clicked},
    {"Screen4_2", "4", LAYOUT_4_2, &PlayCtrlLayout::OnBtn4_2Clicked},
    {"Screen5_1", "5", LAYOUT_5_1, &PlayCtrlLayout::OnBtn5_1Clicked},
    {"Screen5_2", "5", LAYOUT_5_2, &PlayCtrlLayout::OnBtn5_2Clicked},
    {"Screen6", "6", LAYOUT_6, &PlayCtrlLayout::OnBtn6Clicked},
    {"Screen7", "7", LAYOUT_7, &PlayCtrlLayout::OnBtn7Clicked},
    {"Screen8", "8", LAYOUT_8, &PlayCtrlLayout::OnBtn8Clicked},
    {"Screen9", "9", LAYOUT_9, &PlayCtrlLayout::OnBtn9Clicked},
    {"Screen10_1", "10", LAYOUT_10_1, &PlayCtrlLayout::OnBtn10_1Clicked},
    {"Screen10_2", "10", LAYOUT_10_2, &PlayCtrlLayout::OnBtn10_2Clicked},
    {"Screen13", "13", LAYOUT_13, &PlayCtrlLayout::OnBtn13Clicked},
    {"Screen16", "16", LAYOUT_16, &PlayCtrlLayout::OnBtn16Clicked},
    {"Screen17", "17", LAYOUT_17, &PlayCtrlLayout::OnBtn17Clicked},
    {"Screen25", "25", LAYOUT_25, &PlayCtrlLayout::OnBtn25Clicked},
    {"Screen32", "32", LAYOUT_32, &PlayCtrlLayout::OnBtn32Clicked},
    {"Screen36", "36", LAYOUT_36, &PlayCtrlLayout::OnBtn36Clicked},
    {"Screen64", "64", LAYOUT_64, &PlayCtrlLayout::OnBtn64Clicked},
};

} // namespace

QList<PlayCtrlLayout::Cell> PlayCtrlLayout::Arrange(QList<VIDEO_LAYOUT_E> layouts,
                                                    const QList<VIDEO_LAYOUT_E>& items)
{
    QList<Cell> cells;
    // LAYOUT_NONE entries are dropped; M*N is taken out and placed alone at row 0, column 0,
    // moving the other rows down by one.
    layouts.removeAll(LAYOUT_NONE);
    int startRow = 0;
    if (layouts.contains(LAYOUT_M_N)) {
        cells.append({LAYOUT_M_N, 0, 0});
        layouts.removeAll(LAYOUT_M_N);
        startRow = 1;
    }
    // Half the remaining layouts, rounded up, so the buttons fill two rows when each layout is a
    // known item listed once; example: 18 layouts give 9 columns, and item i goes to row startRow
    // + i / 9, column i % 9.
    const int columns = (layouts.size() + 1) / 2;
    QList<VIDEO_LAYOUT_E> ordered = items;
    // Placement follows the sorted enum order of the items, not the order the caller listed the
    // layouts in.
    std::sort(ordered.begin(), ordered.end());
    int i = 0;
    for (VIDEO_LAYOUT_E layout : ordered) {
        // A layout with no item takes no cell; columns is 0 only when no layouts remain, and then
        // nothing is placed.
        if (!layouts.contains(layout) || columns == 0)
            continue;
        cells.append({layout, startRow + i / columns, i % columns});
        ++i;
    }
    return cells;
}

PlayCtrlLayout::PlayCtrlLayout(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::PlayCtrl_Layout)
{
    // Registered so the enum can travel in QVariant and queued signal connections.
    qRegisterMetaType<VIDEO_LAYOUT_E>("VIDEO_LAYOUT_E");
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Filters its own events, so eventFilter sees the window's deactivation.
    installEventFilter(this);
    m_ui->gridLayout->setContentsMargins(10, 10, 10, 10);
    m_ui->gridLayout->setSpacing(0);
    buildItems();
    // LAYOUT_2 and LAYOUT_5_1 have buttons but are not in the default list, so they start hidden.
    setLayoutList({LAYOUT_1,  LAYOUT_3,    LAYOUT_4,    LAYOUT_4_2, LAYOUT_5_2, LAYOUT_6,
                   LAYOUT_7,  LAYOUT_8,    LAYOUT_9,    LAYOUT_10_1, LAYOUT_10_2, LAYOUT_13,
                   LAYOUT_16, LAYOUT_17,   LAYOUT_25,   LAYOUT_32,  LAYOUT_36,  LAYOUT_64});
    adjustSize();
}

PlayCtrlLayout::~PlayCtrlLayout()
{
    delete m_ui;
}

void PlayCtrlLayout::buildItems()
{
    m_custom = new LayoutItemWidget(QStringLiteral("M*N"), QStringLiteral("ScreenMN"), this);
    connect(m_custom->button(), &QPushButton::clicked, this, &PlayCtrlLayout::OnBtnMNClicked);
    for (const PickerItemDesc& desc : kPickerItems) {
        auto* item = new LayoutItemWidget(QString::fromLatin1(desc.caption),
                                          QString::fromLatin1(desc.objectName), this);
        connect(item->button(), &QPushButton::clicked, this, desc.slot);
        m_items.insert(desc.layout, item);
    }
}

LayoutItemWidget* PlayCtrlLayout::item(VIDEO_LAYOUT_E layout) const
{
    // M*N answers from m_custom; a layout without a button gives nullptr.
    return layout == LAYOUT_M_N ? m_custom : m_items.value(layout, nullptr);
}

void PlayCtrlLayout::setLayoutList(const QList<VIDEO_LAYOUT_E>& layouts)
{
    QGridLayout* grid = m_ui->gridLayout;
    // Every item is taken out and hidden first, so a layout left out of the new list disappears;
    // only the ones Arrange returns are added back.
    grid->removeWidget(m_custom);
    for (LayoutItemWidget* w : qAsConst(m_items))
        grid->removeWidget(w);
    m_custom->hide();
    for (LayoutItemWidget* w : qAsConst(m_items))
        w->hide();
    for (const Cell& cell : Arrange(layouts, m_items.keys())) {
        // Never null here, since Arrange yields only LAYOUT_M_N or keys of m_items.
        LayoutItemWidget* w = item(cell.layout);
        grid->addWidget(w, cell.row, cell.column);
        w->show();
    }
    // Resizes the pop-up to fit the new grid.
    adjustSize();
}

bool PlayCtrlLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        // Returning true consumes the event; a click outside the pop-up thus dismisses it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PlayCtrlLayout::OnClickBtn(VIDEO_LAYOUT_E layout)
{
    // Closed first, so that the owner's reaction finds the pop-up gone.
    close();
    emit OnClickLayout(layout);
}

// Each slot forwards its fixed layout; the table connects all but this one, which buildItems
// connects itself.
void PlayCtrlLayout::OnBtnMNClicked() { OnClickBtn(LAYOUT_M_N); }
void PlayCtrlLayout::OnBtn1Clicked() { OnClickBtn(LAYOUT_1); }
void PlayCtrlLayout::OnBtn2Clicked() { OnClickBtn(LAYOUT_2); }
void PlayCtrlLayout::OnBtn3Clicked() { OnClickBtn(LAYOUT_3); }
void PlayCtrlLayout::OnBtn4_1Clicked() { OnClickBtn(LAYOUT_4); }
void PlayCtrlLayout::OnBtn4_2Clicked() { OnClickBtn(LAYOUT_4_2); }
void PlayCtrlLayout::OnBtn5_1Clicked() { OnClickBtn(LAYOUT_5_1); }
void PlayCtrlLayout::OnBtn5_2Clicked() { OnClickBtn(LAYOUT_5_2); }
void PlayCtrlLayout::OnBtn6Clicked() { OnClickBtn(LAYOUT_6); }
void PlayCtrlLayout::OnBtn7Clicked() { OnClickBtn(LAYOUT_7); }
void PlayCtrlLayout::OnBtn8Clicked() { OnClickBtn(LAYOUT_8); }
void PlayCtrlLayout::OnBtn9Clicked() { OnClickBtn(LAYOUT_9); }
void PlayCtrlLayout::OnBtn10_1Clicked() { OnClickBtn(LAYOUT_10_1); }
void PlayCtrlLayout::OnBtn10_2Clicked() { OnClickBtn(LAYOUT_10_2); }
void PlayCtrlLayout::OnBtn13Clicked() { OnClickBtn(LAYOUT_13); }
void PlayCtrlLayout::OnBtn16Clicked() { OnClickBtn(LAYOUT_16); }
void PlayCtrlLayout::OnBtn17Clicked() { OnClickBtn(LAYOUT_17); }
void PlayCtrlLayout::OnBtn25Clicked() { OnClickBtn(LAYOUT_25); }
void PlayCtrlLayout::OnBtn32Clicked() { OnClickBtn(LAYOUT_32); }
void PlayCtrlLayout::OnBtn36Clicked() { OnClickBtn(LAYOUT_36); }
void PlayCtrlLayout::OnBtn64Clicked() { OnClickBtn(LAYOUT_64); }

void PlayCtrlLayout::ToggleAbove(const QPoint& globalTopLeft)
{
    // A call while the pop-up is shown only hides it, so one button can toggle it.
    if (!isHidden()) {
        hide();
        return;
    }
    // The bottom edge lands 5 pixels above the point: height 200 and y 900 put the top at 695.
    move(globalTopLeft.x(), globalTopLeft.y() - height() - 5);
    show();
    raise();
}
