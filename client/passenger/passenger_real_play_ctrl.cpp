/*
 * Builds the bar under the grid. The close-all and full-screen buttons only pass their clicks on
 * as signals, and the layout button shows or hides a popup placed above it. The full-screen
 * button's check state and tooltip change through SetFullScreenState, so the view can show its own
 * state there.
 */
#include "passenger/passenger_real_play_ctrl.h"
#include "ui_passenger_real_play_ctrl.h"

#include "passenger/passenger_rules.h"

#include "video/play_ctrl_layout.h"

PassengerRealPlayCtrl::PassengerRealPlayCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PassengerRealPlayCtrl)
{
    ui->setupUi(this);
    // These object names are the selectors the stylesheet uses.
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    ui->label_divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    m_layout = new PlayCtrlLayout(this);
    m_layout->hide();
    ui->btnFullScreen->setCheckable(true);
    SetFullScreenToolTip(false);
    connect(ui->btnLayout, &QPushButton::clicked, this, &PassengerRealPlayCtrl::OnBtnLayoutClicked);
    connect(ui->btnCloseAll, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_closeall);
    connect(
        ui->btnFullScreen, &QPushButton::clicked, this, [this](bool) { emit sig_fullscreen(); });
}

PassengerRealPlayCtrl::~PassengerRealPlayCtrl()
{
    delete m_layout;
    delete ui;
}

QPushButton* PassengerRealPlayCtrl::LayoutButton() const
{
    return ui->btnLayout;
}

QPushButton* PassengerRealPlayCtrl::FullScreenButton() const
{
    return ui->btnFullScreen;
}

void PassengerRealPlayCtrl::SetFullScreenState(bool full)
{
    ui->btnFullScreen->setChecked(full);
    SetFullScreenToolTip(full);
}

void PassengerRealPlayCtrl::SetFullScreenToolTip(bool full)
{
    ui->btnFullScreen->setToolTip(full ? tr("Exit Full Screen") : tr("Full Screen"));
}

void PassengerRealPlayCtrl::OnBtnLayoutClicked()
{
    // A second click on the layout button only hides the popup.
    if (!m_layout->isHidden()) {
        m_layout->hide();
        return;
    }
    QWidget* button = ui->btnLayout;
    // The button's position is relative to its parent, so it is mapped from the parent to get the
    // button's global top-left corner.
    const QPoint topLeft = button->parentWidget()->mapToGlobal(button->pos());
    // The popup's own height is passed so that it opens above the button rather than over it.
    m_layout->move(PassengerRules::PopupAboveButton(topLeft, m_layout->height()));
    m_layout->show();
    m_layout->raise();
}
