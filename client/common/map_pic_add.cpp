/*
 * A caption tile that swaps its label's style sheet between a normal and a hover colour as the
 * mouse enters and leaves. It emits pressAddPic on each press before the base handler runs.
 */
#include "map_pic_add.h"
#include "ui_map_pic_add.h"

namespace {
const char kMapPicAddNormal[] = "color: #93a0b1;";
const char kMapPicAddHover[] = "color:#62a8f6;";
} // namespace

MapPicAdd::MapPicAdd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapPicAdd)
{
    ui->setupUi(this);
    // Starts in the normal colour; enterEvent and leaveEvent switch it from then on.
    ui->label->setStyleSheet(QLatin1String(kMapPicAddNormal));
}

MapPicAdd::~MapPicAdd()
{
    delete ui;
}

void MapPicAdd::setText(const QString& text)
{
    ui->label->setText(text);
}

QString MapPicAdd::text() const
{
    return ui->label->text();
}

void MapPicAdd::enterEvent(QEvent* event)
{
    ui->label->setStyleSheet(QLatin1String(kMapPicAddHover));
    QWidget::enterEvent(event);
}

void MapPicAdd::leaveEvent(QEvent* event)
{
    ui->label->setStyleSheet(QLatin1String(kMapPicAddNormal));
    QWidget::leaveEvent(event);
}

void MapPicAdd::mousePressEvent(QMouseEvent* event)
{
    emit pressAddPic();
    QWidget::mousePressEvent(event);
}
