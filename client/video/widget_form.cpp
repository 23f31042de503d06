/*
 * Places a VideoPlayDlg under a custom title bar in a frameless window and relays the title bar's
 * maximise and close signals and the player's closePlayView. The bMax flag decides whether the
 * maximise button goes to normal or maximised, and every close emits wdtClosedSelf before the base
 * handling.
 */
#include "video/widget_form.h"

#include "ui_widget_form.h"

#include "video/video_play_dlg.h"

#include <QPushButton>

WidgetForm::WidgetForm(bool live, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , ui(new Ui::WidgetForm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WidgetBK"));
    // The window's final kind before the pane's native windows exist (see VideoPlayDlg).
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_playDlg = new VideoPlayDlg(live, this);
    ui->verticalLayout->addWidget(m_playDlg);
    connect(ui->widgetTitle, &WidgetTitle::maxWdtSig, this, &WidgetForm::maxWdtSlot);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &WidgetForm::closeWdtSlot);
    connect(m_playDlg, &VideoPlayDlg::closePlayView, this, &WidgetForm::closePlayView);
}

WidgetForm::~WidgetForm()
{
    delete ui;
}

void WidgetForm::SetTitle(const QString& title)
{
    ui->widgetTitle->SetTitle(title);
}

QString WidgetForm::GetTitle() const
{
    return ui->widgetTitle->GetTitle();
}

void WidgetForm::maxWdtSlot()
{
    if (bMax) {
        showNormal();
        bMax = false;
        // The button's checked state is set explicitly so that it mirrors bMax whatever the click
        // itself toggled.
        ui->widgetTitle->GetMaxButton()->setChecked(false);
    } else {
        showMaximized();
        bMax = true;
        ui->widgetTitle->GetMaxButton()->setChecked(true);
    }
}

void WidgetForm::closeWdtSlot()
{
    close();
}

void WidgetForm::closeEvent(QCloseEvent* event)
{
    // Emitted before the base handler, so the creator hears of every close, including one from the
    // title bar's close button.
    emit wdtClosedSelf(this);
    QWidget::closeEvent(event);
}
