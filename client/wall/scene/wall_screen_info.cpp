/*
 * Collects a wall window's position and size in four number fields, each held to a range built
 * from the decoder's smallest window and the wall's size. Any edit emits the area at once, and
 * finishing X or Y narrows the width or height range to what still fits. OK accepts only when
 * every field is filled and the far edges stay on the wall.
 */
#include "wall/scene/wall_screen_info.h"

#include "ui_wall_screen_info.h"

#include "common/custom_edit.h"
#include "common/pop_info.h"

#include <algorithm>

namespace {

// A null size pointer counts as 0.
int wallPointerValue(const int* value)
{
    return value ? *value : 0;
}

// A number range that never runs below its minimum nor below 0.
void setWallRange(CustomEdit* edit, int max, int min)
{
    // The maximum is raised to the low bound so the range stays valid when the wall is smaller
    // than the minimum window: max 100 with min 200 gives 200 to 200.
    const int low = std::max(0, min);
    edit->SetNumberRange(
        static_cast<quint64>(std::max(low, max)), static_cast<quint64>(low), nullptr);
}

} // namespace

WallScreenInfo::WallScreenInfo(
    int* minWidth, int* minHeight, int* maxWidth, int* maxHeight, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallScreenInfo)
    , m_nMinWidth(wallPointerValue(minWidth))
    , m_nMinHeight(wallPointerValue(minHeight))
    , m_nMaxWidth(wallPointerValue(maxWidth))
    , m_nMaxHeight(wallPointerValue(maxHeight))
{
    ui->setupUi(this);
    SetResizable(false);
    SetTitle(windowTitle());
    setWallRange(ui->edit_X, m_nMaxWidth - m_nMinWidth, 0);
    setWallRange(ui->edit_Y, m_nMaxHeight - m_nMinHeight, 0);
    setWallRange(ui->edit_Width, m_nMaxWidth, m_nMinWidth);
    setWallRange(ui->edit_Height, m_nMaxHeight, m_nMinHeight);
    for (CustomEdit* edit : {ui->edit_X, ui->edit_Y, ui->edit_Width, ui->edit_Height})
        connect(edit, &QLineEdit::textChanged, this, &WallScreenInfo::OnTextChanged);
    connect(ui->edit_X, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartXEditFinished);
    connect(ui->edit_Y, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartYEditFinished);
}

WallScreenInfo::~WallScreenInfo()
{
    delete ui;
}

void WallScreenInfo::setArea(const QRect& area)
{
    ui->edit_X->setText(QStringLiteral("%1").arg(area.left()));
    ui->edit_Y->setText(QStringLiteral("%1").arg(area.top()));
    // Right minus left, not QRect::width(), matches getArea, which puts the far corner at x plus
    // width, so a round trip keeps the numbers.
    ui->edit_Width->setText(QStringLiteral("%1").arg(area.right() - area.left()));
    ui->edit_Height->setText(QStringLiteral("%1").arg(area.bottom() - area.top()));
}

void WallScreenInfo::getArea(QRect& area) const
{
    const int x = ui->edit_X->text().toInt();
    const int y = ui->edit_Y->text().toInt();
    area = QRect(QPoint(x, y),
                 QPoint(x + ui->edit_Width->text().toInt(), y + ui->edit_Height->text().toInt()));
}

bool WallScreenInfo::allFilled() const
{
    return !ui->edit_X->text().isEmpty() && !ui->edit_Y->text().isEmpty() &&
           !ui->edit_Width->text().isEmpty() && !ui->edit_Height->text().isEmpty();
}

void WallScreenInfo::OnStartXEditFinished()
{
    // Width may run only to the wall's right edge: wall 1920 and X 600 allow up to 1320, but never
    // less than the minimum width.
    setWallRange(ui->edit_Width, m_nMaxWidth - ui->edit_X->text().toInt(), m_nMinWidth);
}

void WallScreenInfo::OnStartYEditFinished()
{
    setWallRange(ui->edit_Height, m_nMaxHeight - ui->edit_Y->text().toInt(), m_nMinHeight);
}

void WallScreenInfo::OnTextChanged()
{
    // A zero area at the origin is reported while any field is blank.
    QRect area(QPoint(0, 0), QPoint(0, 0));
    if (allFilled())
        getArea(area);
    emit sig_AreaChanged(area);
}

void WallScreenInfo::on_btnOk_clicked()
{
    if (!allFilled()) {
        PopInfo::Show(0, tr("Please complete the settings."));
        return;
    }
    QRect area;
    getArea(area);
    // The ranges may predate the last X or Y edit, so the far edges are checked again against the
    // wall.
    if (area.right() <= m_nMaxWidth && area.bottom() <= m_nMaxHeight) {
        accept();
        return;
    }
    PopInfo::Show(0, tr("Width/height exceeds the range."));
}

void WallScreenInfo::on_btnCancel_clicked()
{
    reject();
}
