/*
 * Builds the customer service dialog from its form, gives the five contact value labels one shared
 * object name for styling, sets the type of each of the four contact cards and loads the two QR
 * code images from resources.
 */
#include "shell/customer_service_dlg.h"

#include "ui_customer_service_dlg.h"

#include <QPixmap>

CustomerServiceDlg::CustomerServiceDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CustomerServiceDlg)
{
    ui->setupUi(this);
    for (QLabel* value :
         {ui->lblHotLineNum, ui->lblQQLine, ui->lblWeChat, ui->lblSupportLine1, ui->lblSupportMail})
        value->setObjectName(QStringLiteral("CustomLable"));
    ui->ctdQQ->setType(1);
    ui->ctdHotLine->setType(3);
    ui->ctdSupport->setType(4);
    ui->ctdWeChat->setType(2);
    ui->lblQQrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_qqrcode.png")));
    ui->lblWechatrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_wechatrcode.png")));
}

CustomerServiceDlg::~CustomerServiceDlg()
{
    delete ui;
}
