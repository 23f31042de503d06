/*
 * Wraps the designed bar of icon buttons under a wall grid. It gives them object names and
 * tooltips, shows either the bind pair or the splice pair, and hands the buttons to the owner,
 * which connects them.
 */
#include "wall/config/wall_layout.h"

#include "ui_wall_layout.h"

WallLayout::WallLayout(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallLayout)
{
    ui->setupUi(this);
    // The widget and its frame share one object name, so a style rule keyed on that name applies
    // to both.
    setObjectName(QStringLiteral("walllayout_background"));
    ui->frame->setObjectName(QStringLiteral("walllayout_background"));
    ui->btnUnbind->setObjectName(QStringLiteral("Unbind"));
    ui->btnBindAll->setObjectName(QStringLiteral("BindAll"));
    ui->btnSplice->setObjectName(QStringLiteral("splice"));
    ui->btnUnsplice->setObjectName(QStringLiteral("unsplice"));
    ui->btnUnbind->setToolTip(tr("Unbind All"));
    ui->btnBindAll->setToolTip(tr("Bind All"));
    ui->btnSplice->setToolTip(tr("Splice"));
    ui->btnUnsplice->setToolTip(tr("Unsplice"));
}

WallLayout::~WallLayout()
{
    delete ui;
}

void WallLayout::showBindButtons()
{
    ui->btnUnbind->show();
    ui->btnBindAll->show();
    ui->btnSplice->hide();
    ui->btnUnsplice->hide();
}

// In splice mode exactly one of Splice and Unsplice shows, chosen by unspliceable; outside splice
// mode neither shows. actionable enables or disables both whether or not they are visible, and the
// bind pair is always hidden here.
void WallLayout::showSpliceButtons(bool spliceMode, bool unspliceable, bool actionable)
{
    ui->btnSplice->setVisible(spliceMode && !unspliceable);
    ui->btnUnsplice->setVisible(spliceMode && unspliceable);
    ui->btnSplice->setEnabled(actionable);
    ui->btnUnsplice->setEnabled(actionable);
    ui->btnBindAll->hide();
    ui->btnUnbind->hide();
}

QPushButton* WallLayout::unbindButton() const
{
    return ui->btnUnbind;
}

QPushButton* WallLayout::bindAllButton() const
{
    return ui->btnBindAll;
}

QPushButton* WallLayout::spliceButton() const
{
    return ui->btnSplice;
}

QPushButton* WallLayout::unspliceButton() const
{
    return ui->btnUnsplice;
}
