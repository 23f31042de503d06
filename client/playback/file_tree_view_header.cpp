/*
 * Paints a 30-pixel horizontal header itself: each section gets a fill, a centred translated title
 * and a bottom line. Only sections 0 to 2 have titles.
 */
#include "playback/file_tree_view_header.h"

#include <QPainter>

FileTreeViewHeader::FileTreeViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(30);
}

QString FileTreeViewHeader::SectionText(int section)
{
    switch (section) {
    case 0:
        return tr("Start Time");
    case 1:
        return tr("Time Span");
    case 2:
        return tr("Recording Type");
    default:
        // Sections 3 and above, the download column among them, show no title.
        return QString();
    }
}

void FileTreeViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, QColor(QStringLiteral("#dce1e4")));
    painter->setPen(QColor(QStringLiteral("#3f4447")));
    painter->drawText(rect, Qt::AlignCenter, SectionText(logicalIndex));
    painter->setPen(QColor(QStringLiteral("#b2b6b9")));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}
