/*
 * Builds the folding overview panel. SetExpanded keeps its width, its button icon and the
 * overview's visibility in step, and emits resize_signal so the parent can place the panel.
 */
#include "map_preview_panel.h"
#include "ui_map_preview_panel.h"

#include "emap/map_prev_wdt.h"

namespace {

const int kPanelButtonW = 12;
// The button width plus the 280-pixel overview.
const int kPanelOpenW = 292;
const int kPanelH = 210;

} // namespace

MapPreviewPanel::MapPreviewPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapPreviewPanel)
{
    ui->setupUi(this);
    m_overview = new MapPrevWdt(this);
    ui->horizontalLayout->insertWidget(1, m_overview);
    m_expandIcon.addFile(QStringLiteral(":/pic/minibtn/left.png"));
    m_foldIcon.addFile(QStringLiteral(":/pic/minibtn/right.png"));
    SetExpanded(true);
    // After the form connected the click by the old name.
    ui->pushButton->setObjectName(QStringLiteral("btnEmapPre"));
}

MapPreviewPanel::~MapPreviewPanel()
{
    delete ui;
}

void MapPreviewPanel::SetExpanded(bool expand)
{
    m_expanded = expand;
    ui->pushButton->setIcon(expand ? m_foldIcon : m_expandIcon);
    m_overview->setVisible(expand);
    const int w = expand ? kPanelOpenW : kPanelButtonW;
    resize(w, kPanelH);
    emit resize_signal(w, kPanelH, expand);
}

void MapPreviewPanel::on_pushButton_clicked()
{
    SetExpanded(!m_expanded);
}

void MapPreviewPanel::hideEvent(QHideEvent* event)
{
    // Hiding folds an open panel, so it shows folded next time and the parent hears the new size.
    if (m_expanded)
        SetExpanded(false);
    QWidget::hideEvent(event);
}
