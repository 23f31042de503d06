/*
 * Lets the user name a tag. SetTagInfo fills in the time and a starting name, OK accepts only a
 * non-empty name, and cancel or the title's close button close the dialog, which QDialog handles
 * as a reject. GetTagName then reads the name.
 */
#include "playback/playback_custom_tag.h"
#include "ui_playback_custom_tag.h"

#include "common/pop_info.h"

#include "common_util.h"

PlaybackCustomTag::PlaybackCustomTag(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PlaybackCustomTag)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    ui->widgetTitle->HideMaxButton();
    ui->widgetTitle->SetTitle(tr("Add Tag"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEdit_tagName->SetEditType(CustomEdit::Text, 12, 1);
    connect(ui->btnOK, &QPushButton::clicked, this, &PlaybackCustomTag::OnBtnOk);
    connect(ui->btnCancel, &QPushButton::clicked, this, &PlaybackCustomTag::OnCancel);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &PlaybackCustomTag::OnCancel);
}

PlaybackCustomTag::~PlaybackCustomTag()
{
    delete ui;
}

void PlaybackCustomTag::SetTagInfo(const QString& name, N_TIME_T time)
{
    // The time field shows the tag time as a local time string.
    ui->lineEdit_tagTime->setText(QString::fromUtf8(CCommonUtil::GetLocalTimeString(time).c_str()));
    ui->lineEdit_tagName->setText(name);
}

void PlaybackCustomTag::GetTagName(QString& out) const
{
    out = ui->lineEdit_tagName->text();
}

void PlaybackCustomTag::OnBtnOk()
{
    // An empty name shows a message and keeps the dialog open.
    if (ui->lineEdit_tagName->text().isEmpty()) {
        PopInfo::Show(0, tr("Please enter the tag name."));
        return;
    }
    accept();
}

void PlaybackCustomTag::OnCancel()
{
    close();
}

void PlaybackCustomTag::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to the name field, so typing starts at once.
    ui->lineEdit_tagName->setFocus(Qt::OtherFocusReason);
}
