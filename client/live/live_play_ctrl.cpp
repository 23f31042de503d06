/*
 * Builds the live page's control bar and gives its buttons the object names the page uses to find
 * and connect them through Button(). The bar owns a layout picker, which the layout button toggles
 * above itself and which hides whenever the bar hides. The page drives the bar's state:
 * UpdateSeqButtons enables the sequence buttons and picks Pause or Resume, and SetFullScreenState
 * checks the full-screen button.
 */
#include "live/live_play_ctrl.h"

#include "ui_live_play_ctrl.h"

#include "video/play_ctrl_layout.h"

LivePlayCtrl::LivePlayCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LivePlayCtrl)
{
    ui->setupUi(this);
    // The style sheet styles the buttons by these names; the slots above are connected.
    const struct
    {
        QWidget* widget;
        const char* name;
        const char* tip;
    } names[] = {
        {ui->btnLayout, "btnLayout", QT_TR_NOOP("Layout")},
        {ui->btnSaveAs, "SaveViewAs", QT_TR_NOOP("Save View")},
        {ui->btnStop, "CloseAll", QT_TR_NOOP("Close All Windows")},
        {ui->btnSnapAll, "SnapAll", QT_TR_NOOP("Snapshot All")},
        {ui->btnPause, "Pause", QT_TR_NOOP("Pause")},
        {ui->btnResume, "Resume", QT_TR_NOOP("Resume")},
        {ui->btnPrev, "Previous", QT_TR_NOOP("Previous")},
        {ui->btnNext, "Next", QT_TR_NOOP("Next")},
        {ui->btnFull, "btnFullScreen", nullptr},
        {ui->frame, "PlayCtrlPanel", nullptr},
    };
    for (const auto& n : names) {
        n.widget->setObjectName(QLatin1String(n.name));
        if (n.tip)
            n.widget->setToolTip(tr(n.tip));
    }
    for (QLabel* divider : {ui->divider, ui->divider_1, ui->divider_2, ui->divider_3,
                            ui->divider_4, ui->divider_5})
        divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    // Checkable so that SetFullScreenState can show whether full screen is on.
    ui->btnFull->setCheckable(true);

    // Hidden at first. IsPickerShown reports it to the page, which keeps the bar up while the
    // picker is open.
    m_picker = new PlayCtrlLayout(this);
    m_picker->hide();
    ShowPaused(false);
    SetFullScreenState(false);
}

LivePlayCtrl::~LivePlayCtrl()
{
    delete m_picker;
    delete ui;
}

QPushButton* LivePlayCtrl::Button(const char* name) const
{
    return findChild<QPushButton*>(QLatin1String(name));
}

bool LivePlayCtrl::IsPickerShown() const
{
    return !m_picker->isHidden();
}

void LivePlayCtrl::SetFullScreenState(bool on)
{
    ui->btnFull->setChecked(on);
    ui->btnFull->setToolTip(on ? tr("Exit Full Screen") : tr("Full Screen"));
}

void LivePlayCtrl::UpdateSeqButtons(bool enabled, bool paused)
{
    for (QPushButton* b : {ui->btnNext, ui->btnPrev, ui->btnPause, ui->btnResume})
        b->setEnabled(enabled);
    ShowPaused(paused);
}

void LivePlayCtrl::ShowPaused(bool paused)
{
    ui->btnPause->setVisible(!paused);
    ui->btnResume->setVisible(paused);
}

void LivePlayCtrl::on_btnLayout_clicked()
{
    m_picker->ToggleAbove(ui->btnLayout->mapToGlobal(QPoint(0, 0)));
}

void LivePlayCtrl::on_btnPause_clicked()
{
    // These clicks only swap which of Pause or Resume is visible; the page connects the same
    // clicks to its own slots, which do the pausing.
    ShowPaused(true);
}

void LivePlayCtrl::on_btnResume_clicked()
{
    ShowPaused(false);
}

void LivePlayCtrl::hideEvent(QHideEvent* event)
{
    // Hiding the bar, as happens in full screen when the mouse leaves, closes the picker too.
    m_picker->hide();
    QWidget::hideEvent(event);
}
