/*
 * Sets up the shared point-control form for doors. kDoorForm supplies the channel kind, the open
 * and closed state values with their labels, the two door actions, the button and action names,
 * the row slots and a sender that forwards to DoorSetCommand. The constructor builds the UI and
 * hands its widgets to Bind. The row slots pass the clicked widget to SendRow, and the toolbar
 * buttons act on all checked rows through SendChecked.
 */
#include "access/accessctrl_chnform.h"

#include "ui_accessctrl_chnform.h"

#include "service_manager.h"

namespace {

// The action arrives as an int and is cast to tagDoorAction, so it must be one of the door action
// values. DoorSetCommand's return code is passed back unchanged.
int sendDoorSetCommand(int action, std::list<CBatchTaskResult>& items)
{
    return CServiceManager::GetInstance()->DoorSetCommand(static_cast<tagDoorAction>(action),
                                                          items);
}

const PointFormConfig kDoorForm = {
    CHN_DOOR,
    128,
    -1,
    {DOOR_STATE_OPEN,
     QT_TRANSLATE_NOOP("PointCtrlForm", "Open"),
     DOOR_STATE_CLOSED,
     QT_TRANSLATE_NOOP("PointCtrlForm", "Closed")},
    QT_TRANSLATE_NOOP("PointCtrlForm", "Door Status"),
    DOOR_ACTION_OPEN,
    DOOR_ACTION_CLOSE,
    "Action_Open",
    "Action_Close",
    QT_TRANSLATE_NOOP("PointCtrlForm", "Open Door"),
    QT_TRANSLATE_NOOP("PointCtrlForm", "Close Door"),
    SLOT(OnClickOpen()),
    SLOT(OnClickClose()),
    3,
    &sendDoorSetCommand,
};

} // namespace

AccessCtrlChnForm::AccessCtrlChnForm(QWidget* parent)
    : PointCtrlForm(kDoorForm, parent)
    , ui(new Ui::AccessCtrlChnForm)
{
    ui->setupUi(this);
    ui->btnOpen->SetIcons(QStringLiteral(":/pic/button/open_door_normal.png"),
                          QStringLiteral(":/pic/button/open_door_active.png"),
                          QString());
    ui->btnClose->SetIcons(QStringLiteral(":/pic/button/close_door_normal.png"),
                           QStringLiteral(":/pic/button/close_door_active.png"),
                           QString());
    // Bind must come after setupUi, because it takes the generated widgets.
    Bind(ui->oDevicePanel,
         ui->tableWidget,
         ui->btnOpen,
         ui->btnClose,
         ui->btnAccessCtrl,
         ui->splitter);
}

AccessCtrlChnForm::~AccessCtrlChnForm()
{
    delete ui;
}

void AccessCtrlChnForm::OnClickOpen()
{
    // sender() identifies which row's button was clicked, so this slot only works when invoked
    // through a signal.
    SendRow(sender(), DOOR_ACTION_OPEN, OMNILO_LOG_SITE);
}

void AccessCtrlChnForm::OnClickClose()
{
    SendRow(sender(), DOOR_ACTION_CLOSE, OMNILO_LOG_SITE);
}

void AccessCtrlChnForm::on_btnOpen_clicked()
{
    SendChecked(DOOR_ACTION_OPEN);
}

void AccessCtrlChnForm::on_btnClose_clicked()
{
    SendChecked(DOOR_ACTION_CLOSE);
}
