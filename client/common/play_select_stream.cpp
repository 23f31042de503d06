/*
 * Lets the operator pick one of three streams, numbered 0 to 2, in a combo box whose item data is
 * the stream number. getStreamType reads that data back once the dialog is accepted.
 */
#include "common/play_select_stream.h"
#include "ui_play_select_stream.h"

#include "common/pop_info.h"

#include "common/stream_type_name.h"

#include <QListView>

PlaySelectStream::PlaySelectStream(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PlaySelectStream)
{
    ui->setupUi(this);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->cbxStream->setView(new QListView(ui->cbxStream));
    // Each item shows StreamTypeName of its number and carries the number as item data. Index 0 is
    // then made current, so getStreamType gives 0 unless the operator chooses another.
    for (int stream = 0; stream < 3; ++stream)
        ui->cbxStream->addItem(StreamTypeName(stream), stream);
    ui->cbxStream->setCurrentIndex(0);
}

PlaySelectStream::~PlaySelectStream()
{
    delete ui;
}

int PlaySelectStream::getStreamType() const
{
    return ui->cbxStream->currentData(Qt::UserRole).toInt();
}

void PlaySelectStream::on_btnOK_clicked()
{
    if (ui->cbxStream->currentIndex() < 0) {
        PopInfo::Show(1, tr("Please select a stream."));
        return;
    }
    accept();
}

void PlaySelectStream::on_btnCancel_clicked()
{
    reject();
}
