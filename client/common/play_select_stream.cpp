#include "common/play_select_stream.h"
#include "ui_play_select_stream.h"

#include "common/pop_info.h"

#include <QCoreApplication>
#include <QListView>

namespace {

// The stream names of the patrol list, in its translation context.
const char* const kSelectStreamNames[] = {
    QT_TRANSLATE_NOOP("PatrolList", "Main"),
    QT_TRANSLATE_NOOP("PatrolList", "Sub"),
    QT_TRANSLATE_NOOP("PatrolList", "Third"),
};

} // namespace

PlaySelectStream::PlaySelectStream(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PlaySelectStream)
{
    ui->setupUi(this);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->cbxStream->setView(new QListView(ui->cbxStream));
    for (int stream = 0; stream < 3; ++stream)
        ui->cbxStream->addItem(
            QCoreApplication::translate("PatrolList", kSelectStreamNames[stream]), stream);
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
