/*
 * Holds the blacklist and whitelist record pages as tabs, opens on the first tab and clears both
 * together.
 */
#include "face/face_record_form.h"

#include "ui_face_record_form.h"

FaceRecordForm::FaceRecordForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRecordForm)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
}

FaceRecordForm::~FaceRecordForm()
{
    delete ui;
}

void FaceRecordForm::ClearPage()
{
    ui->oBlackRecForm->ClearPage();
    ui->oWhiteRecForm->ClearPage();
}
