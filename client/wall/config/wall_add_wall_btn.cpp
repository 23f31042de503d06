/*
 * Shows one video wall as a caption button with an optional drop-down of Edit and Delete actions.
 * It reports the user's choices as signals that carry the wall's id or a copy of its record. The
 * record is copied in at construction and replaced by OnEditWallInfo, which also redraws the
 * caption. The two static style sheets give the plain and highlighted colours that the owner
 * switches between.
 */
#include "wall/config/wall_add_wall_btn.h"

#include "ui_wall_add_wall_btn.h"

#include "common/my_messag_box.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>

const QString WallAddWallBtn::kUnselectedStyle =
    QStringLiteral("QPushButton{background-color: #263040; color:#93a0b1;}") + QString(38, QLatin1Char(' '))
    + QStringLiteral("QFrame{background-color: #263040;}");
const QString WallAddWallBtn::kSelectedStyle =
    QStringLiteral("QPushButton{background-color: #0089fa; color:#ffffff;}") + QString(38, QLatin1Char(' '))
    + QStringLiteral("QFrame{background-color: #0089fa;}");

WallAddWallBtn::WallAddWallBtn(const CVideoWallInfo& wall, bool withMenu, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallAddWallBtn)
    , m_wall(wall)
{
    ui->setupUi(this);
    setCaption();
    ui->btnWall->setObjectName(QStringLiteral("btnWallOperategrond1"));
    ui->btnText->setObjectName(QStringLiteral("btnWallOperategrond2"));
    ui->frame->setObjectName(QStringLiteral("FrameWallAddWallBtn"));
    setStyleSheet(kUnselectedStyle);
    m_edit = new QAction(tr("Edit"), this);
    m_delete = new QAction(tr("Delete"), this);
    connect(m_edit, &QAction::triggered, this, &WallAddWallBtn::onEditWall);
    connect(m_delete, &QAction::triggered, this, &WallAddWallBtn::onDelWall);
    if (withMenu) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("WallChangeMenu"));
        menu->addAction(m_edit);
        menu->addAction(m_delete);
        ui->btnWall->setMenu(menu);
    } else {
        ui->btnWall->hide();
    }
}

WallAddWallBtn::~WallAddWallBtn()
{
    delete ui;
}

void WallAddWallBtn::setCaption()
{
    const QString name = QString::fromStdString(m_wall.name);
    // Measured with the application's font, the one the style sheet keeps.
    const QFontMetrics metrics(QApplication::font());
    // Elided to the label's width at the time of the call, so the caption is cut only as far as
    // the button is then wide. The tooltip always keeps the full name.
    ui->btnText->setText(metrics.elidedText(name, Qt::ElideRight, ui->btnText->width()));
    ui->btnText->setToolTip(name);
}

void WallAddWallBtn::OnEditWallInfo(CVideoWallInfo wall)
{
    m_wall = wall;
    setCaption();
}

void WallAddWallBtn::setEditVisible(bool visible)
{
    m_edit->setVisible(visible);
}

void WallAddWallBtn::onEditWall()
{
    emit sig_EditWall(m_wall.wallId);
}

void WallAddWallBtn::onDelWall()
{
    // Emits the delete request only when the confirmation box returns 1. Any other answer leaves
    // the wall in place.
    if (MyMessagBox::ShowMessage(1, tr("Deleting the video wall may affect existing services. Continue?")) == 1)
        emit sig_DelWall(m_wall.wallId);
}

void WallAddWallBtn::on_btnText_clicked()
{
    emit sig_SelWall(m_wall);
}
