/*
 * Hosts the picture viewer in the Image tab and wires it: picture requests and resets from outside
 * go in as signals, and the viewer's result comes back out as this widget's own signal.
 */
#include "alarm/alarmrecord_link_action.h"
#include "ui_alarmrecord_link_action.h"

#include "alarm/alarmrecord_linkpicture.h"

AlarmRecordLinkAction::AlarmRecordLinkAction(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkAction)
    , m_picture(nullptr)
{
    ui->setupUi(this);
    m_picture = new AlarmRecordLinkPicture(ui->tabWidget);
    ui->tabWidget->addTab(m_picture, tr("Image"));
    connect(this, &AlarmRecordLinkAction::openPictureSignal, m_picture,
            &AlarmRecordLinkPicture::openPictureSlot);
    connect(m_picture, &AlarmRecordLinkPicture::openPictureResultSignal, this,
            &AlarmRecordLinkAction::openPictureResultSignal);
    connect(this, &AlarmRecordLinkAction::ResetCtrlSignal, m_picture,
            &AlarmRecordLinkPicture::ResetCtrl);
}

AlarmRecordLinkAction::~AlarmRecordLinkAction()
{
    delete ui;
}
