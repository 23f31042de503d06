/*
 * Builds the layout bar. Each of the four quick buttons emits OnClickLayout with a fixed layout,
 * while the layout button toggles a pop-up that offers every layout from LAYOUT_1 to LAYOUT_64.
 * The pop-up is created hidden in the constructor and deleted in the destructor.
 */
#include "live/view_layout.h"
#include "ui_view_layout.h"

namespace {
const int kViewLayoutPopupLeft = 115;
const int kViewLayoutPopupGap = 5;
} // namespace

ViewLayout::ViewLayout(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewLayout)
    , m_popup(nullptr)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btn1->setObjectName(QStringLiteral("Screen1"));
    ui->btn4->setObjectName(QStringLiteral("Screen4_1"));
    ui->btn9->setObjectName(QStringLiteral("Screen9"));
    ui->btn16->setObjectName(QStringLiteral("Screen16"));

    m_popup = new PlayCtrlLayout(this);
    QList<VIDEO_LAYOUT_E> layouts;
    // Every integer from LAYOUT_1 through LAYOUT_64 is cast to a layout, so the pop-up lists them
    // in enum order.
    for (int id = LAYOUT_1; id <= LAYOUT_64; ++id)
        layouts.append(VIDEO_LAYOUT_E(id));
    m_popup->setLayoutList(layouts);
    m_popup->hide();
}

ViewLayout::~ViewLayout()
{
    delete m_popup;
    delete ui;
}

void ViewLayout::on_btn1_clicked()
{
    emit OnClickLayout(LAYOUT_1);
}

void ViewLayout::on_btn4_clicked()
{
    emit OnClickLayout(LAYOUT_4);
}

void ViewLayout::on_btn9_clicked()
{
    emit OnClickLayout(LAYOUT_9);
}

void ViewLayout::on_btn16_clicked()
{
    emit OnClickLayout(LAYOUT_16);
}

void ViewLayout::on_btnLayout_clicked()
{
    if (!m_popup->isHidden()) {
        m_popup->hide();
        return;
    }
    const QPoint at = mapToGlobal(ui->btnLayout->pos());
    // Placed 115 pixels left of the button, with its bottom 5 pixels above the button's top: with
    // the button at global y 700 and a pop-up 200 high, the pop-up goes to y 495.
    m_popup->move(at.x() - kViewLayoutPopupLeft, at.y() - m_popup->height() - kViewLayoutPopupGap);
    m_popup->show();
    m_popup->raise();
}
